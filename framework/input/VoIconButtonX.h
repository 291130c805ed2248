// Buttons that show an icon instead of a face: one icon per state (optionally a toggle), the
// same with a caption under the icon, icons that change under the mouse with a hover balloon,
// and a selectable row of a small icon and a text. Every click is reported to the parent and
// the listener, enabled or not.
#pragma once
#include "base/VoCompat.h"
#include <commctrl.h>
#include "gdi/VoIconWriter.h"
#include "input/VoItemPopup.h"
#include "window/VoStateControl.h"

class VOFC_API VoIconButtonX : public VoStateControl, public IconEnableSelectWriter {
 public:
  VoIconButtonX(char* caption, int x, int y, int width, int height);
  ~VoIconButtonX() override;

  int IsUpdate() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetSelectSwitch(int v) { selectSwitch = v; }
  TOOLINFOA GetToolInfo() { return toolInfo; }
  HWND GetHTool() { return hTool; }

 protected:
  void DrawStateIcon(HDC hdc);

  int selectSwitch;
  TOOLINFOA toolInfo;  // held for the programs; nothing here fills it
  HWND hTool;          // not owned
};

class VOFC_API VoIconButtonXStr : public VoIconButtonX {
 public:
  VoIconButtonXStr(char* caption, int x, int y, int width, int height);
  ~VoIconButtonXStr() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  RECT* GetMojiRect() { return &mojiRect; }

 private:
  RECT mojiRect;
};

class VOFC_API VoIconOverButtonX : public VoItemPopup, public IconOverWriter {
 public:
  VoIconOverButtonX(char* caption, int x, int y, int width, int height);
  ~VoIconOverButtonX() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  void DrawOverIcon(HDC hdc);
};

class VOFC_API VoIconOverButtonXStr : public VoIconOverButtonX {
 public:
  VoIconOverButtonXStr(char* caption, int x, int y, int width, int height);
  ~VoIconOverButtonXStr() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  RECT* GetMojiRect() { return &mojiRect; }

 private:
  RECT mojiRect;
};

class VOFC_API VoIconString : public VoStateControl {
 public:
  VoIconString(char* caption, int x, int y, int width, int height);
  ~VoIconString() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;

  HICON GetIcon() { return icon; }
  void SetIcon(HICON i) { icon = i; }
  int GetIconWidth() { return iconWidth; }
  void SetIconWidth(int v) { iconWidth = v; }
  int GetIconHeight() { return iconHeight; }
  void SetIconHeight(int v) { iconHeight = v; }
  HFONT GetFont() { return font; }
  void SetFont(HFONT f) { font = f; }

 private:
  HICON icon;  // not owned
  int iconWidth;
  int iconHeight;
  HFONT font;  // not owned: a shared font
};

// Sends the click report (the control's id, its window) to the parent and then the listener.
VOFC_API void VoNotifyClick(VoStateControl* control, HWND hwnd);
// Shows a framework control as a visible child of parent with the given class and id.
VOFC_API void VoShowChild(VoControl* control, const char* className, HWND parent, int id);
