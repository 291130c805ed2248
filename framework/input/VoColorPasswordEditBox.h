// The password field: a framed box whose edit shows "*" for every character, with an eye
// button beside it that shows the password in clear only while the left button is held on
// it. Any release, a lost capture or a lost focus hides it again.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"
#include "input/VoColorEditBox.h"
#include "window/VoStateControl.h"

class VOFC_API VoPasswordViewButtonX : public VoStateControl, public IconOverWriter {
 public:
  static const char kPasswordChar = '*';

  VoPasswordViewButtonX(char* caption, int x, int y, int width, int height);
  ~VoPasswordViewButtonX() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  // Routes the loss of the mouse capture, which ends a press without a release here.
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Shows the password and keeps the mouse until the button is released anywhere.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetEdit(VoEdit* e) { edit = e; }
  VoEdit* GetEdit() { return edit; }
  // Masks the edit again; nothing when it is masked already.
  void Conceal();

 protected:
  VoEdit* edit;  // not owned: the password box's inner edit
};

class VOFC_API VoColorPasswordEditBox : public VoColorEditBox {
 public:
  static const int kEyeButtonId = 1;
  static const int kEyeButtonWidth = 20;

  VoColorPasswordEditBox(char* caption, int x, int y, int width, int height);
  // Destroys the eye button first, then the edit.
  ~VoColorPasswordEditBox() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Leaving the field never leaves the password in clear.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPasswordViewButtonX* GetViewButton() { return button; }

 protected:
  VoPasswordViewButtonX* button;  // owned
};
