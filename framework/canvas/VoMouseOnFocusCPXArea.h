// A drawing area that gives its window the keyboard focus as soon as the mouse reaches a new
// element. Instead of following the pointer in a capture loop of its own, each mouse move
// handles one further message of the thread's queue: a button message is handed back to the
// area, a move lights the element under the pointer, anything else is dispatched.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"

class VOFC_API VoMouseOnFocusCPXArea : public VoCanpusPanelXArea {
 public:
  VoMouseOnFocusCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                        VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);
  ~VoMouseOnFocusCPXArea() override;

  void Show(HWND parent, int id) override;
  // One step (see above); a quit request taken from the queue is posted again.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  void DragMoveStep(HWND hwnd, POINT p);
  void HoverStep(HWND hwnd, POINT p);
};
