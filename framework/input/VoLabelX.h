// Static texts: the framed one-line label, its long-text, word-wrapping, line-break and
// hover-balloon kinds, and a label that is one stretched icon. Labels paint the same in every
// state and erase nothing themselves, so they never flicker.
#pragma once
#include "base/VoCompat.h"
#include "input/VoItemPopup.h"
#include "window/VoControl.h"

class VOFC_API VoLabelX : public VoControl {
 public:
  VoLabelX(char* caption, int x, int y, int width, int height);
  ~VoLabelX() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

// Draws a label face: frame, fill and one text narrowed by the left indent on both sides.
VOFC_API void VoDrawLabelFace(HDC hdc, RECT* rect, VoControl* label, char* text);

class VOFC_API VoMultiLineLabelX : public VoLabelX {
 public:
  VoMultiLineLabelX(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};

class VOFC_API VoLabelXKaigyo : public VoLabelX {
 public:
  VoLabelXKaigyo(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};

class VOFC_API VoLabelXPopup : public VoItemPopup {
 public:
  VoLabelXPopup(char* caption, int x, int y, int width, int height);
  ~VoLabelXPopup() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};

class VOFC_API VoIconLabel : public VoControl {
 public:
  VoIconLabel(char* caption, int x, int y, int width, int height);
  ~VoIconLabel() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  void SetMyIcon(HICON i) { icon = i; }

 private:
  HICON icon;  // not owned
};
