// The plain first-generation container: a child window that holds controls without a focus
// list, passes their commands and keys on to its parent and takes the focus when its empty
// ground is clicked.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoContaner : public VoControl {
 public:
  VoContaner(char* caption, int x, int y, int width, int height);
  ~VoContaner() override;

  void Show(HWND parent, int id) override;
  // The same WM_COMMAND to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The focus to the container's own window.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The same WM_KEYDOWN to the parent, so that a child's forwarded key reaches the panel above.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
