// The faint windows an owner moves over the screen while the user drags: the rubber band of a
// drawing area's selection (DragArea), the line that shows a new column or row edge
// (DragLine) and the label that shows the size being set (SetsumeiArea). They are layered
// pop-ups at alpha 50 owned by the dragging window and placed in screen coordinates; a size of
// 0 by 0 hides them. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"
#include "window/VoControl.h"

class VOFC_API DragArea : public VoBitMapControl {
 public:
  static const BYTE kAlpha = 50;

  DragArea(char* caption, int x, int y, int width, int height);
  // Deletes the brush.
  ~DragArea() override;

  // A layered pop-up of class "dragarea" owned by parent.
  void Show(HWND parent, int id) override;
  // Hands the move to the listener's window (coordinates stay the band's own), so a drag
  // continues when the pointer runs over the band.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoControl* c) { listener = c; }
  VoControl* GetListenerCtrl() { return listener; }
  COLORREF GetColorKey() { return colorKey; }

 protected:
  // Creates the layered window of the given class.
  void ShowLayered(const char* className, HWND parent, int id);

  COLORREF colorKey;
  HBRUSH brush;         // owned
  VoControl* listener;  // not owned
};

class VOFC_API SetsumeiArea : public DragArea {
 public:
  SetsumeiArea(char* caption, int x, int y, int width, int height);

  // A layered pop-up of class "SetsumeiArea".
  void Show(HWND parent, int id) override;
  // The caption in white on the black key colour.
  void Draw() override;
  using DragArea::Draw;
};

class VOFC_API DragLine : public VoControl {
 public:
  DragLine(char* caption, int x, int y, int width, int height);
  // Deletes the brush.
  ~DragLine() override;

  // A layered pop-up of class "dragarea".
  void Show(HWND parent, int id) override;

  void SetListenerCtrl(VoControl* c) { listener = c; }
  VoControl* GetListenerCtrl() { return listener; }

 protected:
  COLORREF colorKey;
  HBRUSH brush;         // owned
  VoControl* listener;  // not owned; kept for the owner, the line never calls it
};
