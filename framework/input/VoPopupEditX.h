// Fields that explain themselves in a balloon while the mouse rests on them. A mouse move
// starts a hover loop holding the capture; the balloon's wait starts at the first move inside
// and its closing when the pointer leaves. Such fields no longer pass mouse moves to their
// parent.
#pragma once
#include "base/VoCompat.h"
#include "frame/Popupable.h"
#include "input/VoEdit.h"

class VOFC_API VoPopupEditX : public VoEdit, public Popupable {
 public:
  VoPopupEditX(char* caption, int x, int y, int width, int height);
  ~VoPopupEditX() override;

  void Show(HWND parent, int id) override;
  // Not delivered by the edit's routing: a caller that wants the balloon kept in place calls it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  // Creates the window with the style and gives the balloon its window.
  void ShowWithStyle(HWND parent, int id, DWORD style);
};

class VOFC_API VoNoBorderPopupEditX : public VoPopupEditX {
 public:
  VoNoBorderPopupEditX(char* caption, int x, int y, int width, int height);
  ~VoNoBorderPopupEditX() override;

  void Show(HWND parent, int id) override;
};
