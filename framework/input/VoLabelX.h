// The owner-drawn label: a framed box with one line of text in the Fontable's font, format and
// indent. It paints the same in every state and reacts to no input.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoLabelX : public VoControl {
 public:
  // Text colour black, left indent 2, 9 points.
  VoLabelX(char* caption, int x, int y, int width, int height);
  ~VoLabelX() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  // Draw() covers the whole client, so erasing would only flicker.
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
