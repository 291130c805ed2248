// The library's own push buttons: a gradient face in a rounded frame (VoButtonX), a flat
// framed rectangle (VoLabelButtonX) and an ellipse (VoMaruButtonX, and VoMaruButtonXMovable,
// which the user drags around its parent). All are painted entirely by Draw, report a click (a
// release strictly inside an enabled button, or Enter) to the parent and then the listener
// as WM_COMMAND, and hand Tab, the arrows, F3 and F4 to the parent for focus moves.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"

class VOFC_API VoButtonX : public VoStateControl {
 public:
  VoButtonX(char* caption, int x, int y, int width, int height);
  ~VoButtonX() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  // Draw covers the whole client area.
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  Colorable* GetTopC() { return topC; }
  Colorable* GetBottomC() { return bottomC; }
  Colorable* GetFuchiC() { return fuchiC; }

 protected:
  // Registers and creates the child window under the given class name.
  void ShowAs(const char* className, HWND parent, int id);
  // Colour of a set for the painting state: disabled, focused, pressed, hover, normal.
  COLORREF PaintColor(Colorable* c);
  // The caption in the Fontable's font and format over rect, in the given colour; nothing
  // for an empty caption.
  void DrawCaption(HDC hdc, RECT* rect, COLORREF colour);
  // WM_COMMAND to the parent, then to the listener's window.
  void NotifyClick(HWND hwnd);

  Colorable* topC;     // owned
  Colorable* bottomC;  // owned
  Colorable* fuchiC;   // owned
};

class VOFC_API VoLabelButtonX : public VoButtonX {
 public:
  VoLabelButtonX(char* caption, int x, int y, int width, int height);
  ~VoLabelButtonX() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
};

class VOFC_API VoMaruButtonX : public VoButtonX {
 public:
  VoMaruButtonX(char* caption, int x, int y, int width, int height);
  ~VoMaruButtonX() override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;

 protected:
  // The colours of the round buttons: disabled, then focus (text left as it is), then hover
  // or normal, a pressed button taking its selected colours over either.
  struct RoundColours {
    COLORREF top;
    COLORREF bottom;
    COLORREF frame;
    COLORREF text;
    bool keepText;
  };
  RoundColours PickRoundColours();
};

class VOFC_API VoMaruButtonXMovable : public VoMaruButtonX {
 public:
  VoMaruButtonXMovable(char* caption, int x, int y, int width, int height);
  ~VoMaruButtonXMovable() override;
  void Show(HWND parent, int id) override;
  // Hover tracking, and dragging while the left button is held: the button's centre follows
  // the cursor as long as the cursor stays inside the parent's client area.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 private:
  void DragTo(HWND hwnd);
};
