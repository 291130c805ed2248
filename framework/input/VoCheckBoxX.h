// Owner-drawn check boxes and radio buttons. The value is the selected state; a check box
// toggles on the press (not the release) and a radio button can only be switched on by the
// user. Every change reaches the parent, then the listener, as WM_COMMAND with the command
// id and the control's window. VoRadioButtonPanel keeps one button of its group selected.
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/Popupable.h"
#include "frame/VoPanelX.h"
#include "window/VoControlList.h"
#include "window/VoStateControl.h"

class VOFC_API VoCheckBoxX : public VoStateControl {
 public:
  VoCheckBoxX(char* caption, int x, int y, int width, int height);
  ~VoCheckBoxX() override;

  // 1 when the selection differs from the value set with SetInitSelect.
  int IsUpdate() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation: a repaint hook the hover-explaining box calls; empty here.
  virtual void Draw();

  void SetFocusPen(HPEN pen) { focusPen = pen; }
  HPEN GetFocusPen() { return focusPen; }
  Colorable* GetFuchiC() { return fuchiC; }
  Colorable* GetNakaC() { return nakaC; }
  Colorable* GetCheckC() { return checkC; }

 protected:
  void ShowAs(const char* className, HWND parent, int id);
  // WM_COMMAND to the parent, then to the listener's window.
  void NotifyChange(HWND hwnd);
  // Frame and interior by state: disabled, pressed, hover, normal.
  COLORREF BoxColour(Colorable* c);
  void DrawCaptionText(HDC hdc, RECT* rect, COLORREF colour);

  HPEN focusPen;      // not owned: a shared pen
  Colorable* fuchiC;  // owned
  Colorable* nakaC;   // owned
  Colorable* checkC;  // owned
  RECT boxRect;
};

class VOFC_API VoCheckBoxXStr : public VoCheckBoxX {
 public:
  VoCheckBoxXStr(char* caption, int x, int y, int width, int height);
  ~VoCheckBoxXStr() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  using VoCheckBoxX::Draw;
};

class VOFC_API VoCheckBoxXStrPopup : public VoCheckBoxXStr, public Popupable {
 public:
  VoCheckBoxXStrPopup(char* caption, int x, int y, int width, int height);
  ~VoCheckBoxXStrPopup() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoRadioButtonX : public VoCheckBoxX {
 public:
  VoRadioButtonX(char* caption, int x, int y, int width, int height);
  ~VoRadioButtonX() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  using VoCheckBoxX::Draw;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  RECT dotRect;
};

class VOFC_API VoRadioButtonPanel : public VoPanelX {
 public:
  VoRadioButtonPanel(char* caption, int x, int y, int width, int height);
  ~VoRadioButtonPanel() override;
  void Show(HWND parent, int id) override;
  // A button of the group reported itself: the others are cleared, the report passes on.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, after InitPanel.
  // Selects the button, clears the rest of the group and reports the button to the panel's
  // parent, even when it was selected already; returns 1.
  virtual int SelectBt(VoRadioButtonX* button);
  virtual void Enable(int v);

  // The group: the program adds its buttons here; the list does not own them.
  VoControlList* GetControlList() { return group; }

 protected:
  VoControlList* group;  // owned (entries only)
};
