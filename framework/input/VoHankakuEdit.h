// Half-width fields: the input method is taken off the window at every focus gain, so no
// Japanese can be typed; should the user have switched it to a Japanese mode, the next key
// puts it back to alphanumeric and its character is dropped. The border-less forms live
// inside framed boxes and table cells and tell their parent of focus gain and loss.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API VoHankakuEdit : public VoEdit {
 public:
  VoHankakuEdit(char* caption, int x, int y, int width, int height);
  ~VoHankakuEdit() override;

  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The window told (32908) of each focus loss of the border-less forms.
  void SetListenerhWnd(HWND window) { listenerhWnd = window; }
  HWND GetListenerhWnd() { return listenerhWnd; }

 protected:
  int switched;  // the last key switched the mode: its character is dropped
  DWORD saveConversion;
  DWORD saveSentence;
  HWND listenerhWnd;  // not owned
};

class VOFC_API VoNoBorderHankakuEdit : public VoHankakuEdit {
 public:
  VoNoBorderHankakuEdit(char* caption, int x, int y, int width, int height);
  ~VoNoBorderHankakuEdit() override;

  void Show(HWND parent, int id) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoNoBorderHankakuKeyEdit : public VoNoBorderHankakuEdit {
 public:
  VoNoBorderHankakuKeyEdit(char* caption, int x, int y, int width, int height);
  ~VoNoBorderHankakuKeyEdit() override;
};
