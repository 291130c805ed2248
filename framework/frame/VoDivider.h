// The draggable bar between the two panes of a splitter panel. While the user drags it a dark
// translucent copy (the shadow) follows the pointer; on release the bar takes the new place,
// the panel lays its panes out again and hears WM_COMMAND 32912. A fold button at one end of
// the bar collapses a pane and brings it back. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoCommands.h"

class VOFC_API ShadowDivider : public VoControl {
 public:
  static const BYTE kAlpha = 100;

  ShadowDivider(char* caption, int x, int y, int width, int height);
  // Deletes the brush.
  ~ShadowDivider() override;

  // A layered popup at the alpha above.
  void Show(HWND parent, int id) override;

 protected:
  COLORREF colorKey;
  HBRUSH brush;  // owned
};

class VOFC_API Divider : public VoControl {
 public:
  static const int kReleased = vo_cmd::kDividerMoved;  // reported to the parent after every release
  static const int kEdgeGap = 10;                      // a vertical bar stops this far inside the right edge
  static const int kBottomGap = 6;                     // a horizontal bar stops this far above the bottom

  Divider(char* caption, int x, int y, int width, int height, int vertical);
  // Destroys the shadow's window and deletes the shadow.
  ~Divider() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover and drag: a local loop under capture that sets the cursors and moves the shadow.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Four values kept for the owner; the bar never reads them.
  void SetLine(int a, int b, int c, int d) {
    line[0] = a;
    line[1] = b;
    line[2] = c;
    line[3] = d;
  }
  int GetDragLeft() { return dragLeft; }
  void SetDragLeft(int x) { dragLeft = x; }
  int GetPrevPosition() { return prevPosition; }
  void SetPrevPosition(int v) { prevPosition = v; }
  void SetAcording(int v) { acording = v; }
  int IsVertical() { return vertical; }
  ShadowDivider* GetShadow() { return shadow; }

 protected:
  // The cursor in the bar's client coordinates.
  POINT CursorInBar(HWND hwnd);
  // The press or release lies on the fold button (enabled or not).
  bool InFoldZone(HWND hwnd, POINT p);
  // The place a release outside the fold zone gives, clamped to the parent.
  int DragReleasePlace(HWND hwnd);
  // The fold button's place for a horizontal bar: to the parent's bottom and back.
  int HorizontalFoldPlace(HWND hwnd);
  // Takes the new place, relays the parent out and reports.
  void FinishRelease(HWND hwnd, int place);

  int line[4];
  HCURSOR sizeCursor;   // not owned: a system cursor
  HCURSOR arrowCursor;  // not owned: a system cursor
  int vertical;
  int dragTop;            // horizontal bars
  int dragLeft;           // vertical bars
  ShadowDivider* shadow;  // owned
  int prevPosition;       // where a folded bar goes back to
  int acordingLength;     // length of the fold button
  int acording;           // the fold button is on
};

class VOFC_API Divider2 : public Divider {
 public:
  Divider2(char* caption, int x, int y, int width, int height, int vertical);
  ~Divider2() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // 1 folds toward the right edge (the left pane stays), 2 toward the left edge.
  void SetMainP(int v) { mainP = v; }
  int GetMainP() { return mainP; }
  int IsCloseBl() { return closeBl; }
  void IsCloseBl(int v) { closeBl = v; }

 protected:
  int mainP;
  int closeBl;  // folded
};
