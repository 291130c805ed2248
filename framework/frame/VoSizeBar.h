// Size bars: the thin child windows along the edges of a frameless window by which the user
// resizes it. A press lays a dark translucent rectangle (ShadowAppli) over the owner window, the
// drag reshapes that rectangle only, and the release moves the owner onto it. Each bar has three
// zones: its two 15-pixel ends act as corners, the middle as the edge. Field and virtual order
// are a contract with the programs that derive from them.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoFutiBar.h"
#include "window/VoControl.h"

// The dark translucent rectangle shown over a window while it is being resized.
class VOFC_API ShadowAppli : public VoControl {
 public:
  ShadowAppli(char* caption, int x, int y, int width, int height);
  // Deletes the brush, then as VoControl.
  ~ShadowAppli() override;
  // A layered popup owned by owner's top-level window at the stored rectangle, opacity 100 of
  // 255; the id is only stored.
  void Show(HWND owner, int id) override;

  COLORREF GetCrKey() { return crKey; }

 protected:
  COLORREF crKey;  // also the background colour: black
  HBRUSH brush;    // owned: solid black
};

// Limits of a resized rectangle (screen): at least kVoMinSize wide and high, and its left and top
// edges never past the owner's right and bottom edges less that.
const int kVoMinSize = 200;
VOFC_API void VoLimitSizeRect(const RECT& owner, int* x, int* y, int* width, int* height);

class VOFC_API VoSizeBar : public VoFutiBar {
 public:
  // Zone codes of the side bars (top end, middle, bottom end) and of the top and bottom bars
  // (left end, middle, right end).
  static const int kWidthFirst = 32886;
  static const int kWidthMiddle = 32887;
  static const int kWidthSecond = 32888;
  static const int kHeightFirst = 32889;
  static const int kHeightMiddle = 32890;
  static const int kHeightSecond = 32891;

  VoSizeBar(char* caption, int x, int y, int width, int height);
  // Destroys the shadow's window and deletes it, then as VoFutiBar.
  ~VoSizeBar() override;

  // A bare size bar has no window and no picture of its own.
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  // Shows the shadow (hidden) and takes the owner's rectangle.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover: a loop of its own under capture that keeps the zone's cursor until the pointer
  // leaves; with the button held, a drag step.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Shadow over the owner, focus, capture, zone and cursor.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hides the shadow and moves the owner onto the new rectangle.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operations appended after VoControl's, in their contract order.
  // One drag step: the new rectangle from the zone, the cursor and the owner, then the shadow.
  virtual void ResizeWindowSize(HWND hwnd);
  // Chooses and sets the cursor and the zone for a point in the bar's client coordinates.
  virtual void SelectCursor(POINT p);

  int isMouseOver() { return mouseOver; }
  void isMouseOver(int v) { mouseOver = v; }
  int isFuchiLine() { return fuchiLine; }
  void isFuchiLine(int v) { fuchiLine = v; }
  void SetFuchiPen(HPEN pen) { fuchiPen = pen; }
  int GetSelectArea() { return selectArea; }
  int GetCornerLength() { return cornerLength; }
  ShadowAppli* GetShadow() { return shadow; }
  // The rectangle the owner goes to at the release: x, y, width, height (screen).
  RECT GetNewRect() { return RECT{newLeft, newTop, newWidth, newHeight}; }

 protected:
  // Creates the bar's child window of the given class at the stored rectangle.
  void ShowAs(const char* className, HWND parent, int id);
  // The owner whose edges the bar drags: its parent window.
  HWND Owner(HWND hwnd);
  // Takes the owner's current place and size as the new rectangle.
  void TakeOwnerRect(HWND hwnd);
  // The zone for one coordinate along the bar of the given length.
  void PickZone(int along, int length, int first, int middle, int second);
  // Stores a rule's result (a RECT with right = x + width) after the limits and moves the shadow.
  void ApplyNewRect(const RECT& owner, const RECT& result);
  // The bar's client rectangle; the stored size while it has no window.
  RECT BarRect();
  // The cursors of the middle zone and of the two ends.
  void SetZoneCursors(LPCSTR edge, LPCSTR corner1, LPCSTR corner2);
  // The edge line in the edge colour through the points, when the bar draws one.
  void DrawEdgeLine(HDC hdc, const POINT* points, int count);
  // The screen point of the drag's move being handled: the move's own point, not the cursor's
  // present place, which on a busy machine may already lie past the release. The cursor's
  // place when no move is being handled.
  POINT DragPoint();
  // One drag step of a bar family: rule(cursor, bar's client rectangle, owner's window
  // rectangle, result) for the current zone, then the result as the new rectangle. Nothing
  // without a zone.
  template <class Rule>
  void DragStep(HWND hwnd, Rule rule) {
    if (!selectArea) return;
    RECT owner, bar;
    GetWindowRect(Owner(hwnd), &owner);
    GetClientRect(hwnd, &bar);
    POINT p = DragPoint();
    RECT result = {0, 0, 0, 0};
    rule(p, bar, owner, &result);
    ApplyNewRect(owner, result);
  }

  HCURSOR defCursor;      // not owned: system cursors
  HCURSOR edgeCursor;     // middle zone
  HCURSOR corner1Cursor;  // top (side bars) or left end
  HCURSOR corner2Cursor;  // the other end
  int newLeft;            // the owner's rectangle at the release, screen
  int newTop;
  int newWidth;
  int newHeight;
  int mouseOver;
  int selectArea;    // zone code, 0 none
  int cornerLength;  // 15
  int reserved1;     // kept for the layout; no operation uses them
  int reserved2;
  ShadowAppli* shadow;  // owned
  int fuchiLine;        // draw the edge line
  HPEN fuchiPen;        // not owned: a shared pen; the edge line is drawn in the edge colour
};

// Left and right bars: the zone follows y, the middle drags the vertical edge.
class VOFC_API VoWidthBar : public VoSizeBar {
 public:
  VoWidthBar(char* caption, int x, int y, int width, int height);
  void ResizeWindowSize(HWND hwnd) override;
  void SelectCursor(POINT p) override;

  // Rectangle rules, in their contract order: the cursor, the bar's client rectangle, the
  // owner's window rectangle (twice) and the result (right = x + width, bottom = y + height).
  virtual void ResizeTop(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result);
  virtual void ResizeBottom(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result);
  virtual void ResizeWidth(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result);
};

// Top and bottom bars: the zone follows x, the middle drags the horizontal edge.
class VOFC_API VoHeightBar : public VoSizeBar {
 public:
  VoHeightBar(char* caption, int x, int y, int width, int height);
  void ResizeWindowSize(HWND hwnd) override;
  void SelectCursor(POINT p) override;

  virtual void ResizeLeft(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result);
  virtual void ResizeRight(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result);
  virtual void ResizeHeight(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result);
};

class VOFC_API VoLeftSizeBar : public VoWidthBar {
 public:
  VoLeftSizeBar(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  void ResizeTop(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeBottom(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeWidth(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
};

class VOFC_API VoRightSizeBar : public VoWidthBar {
 public:
  VoRightSizeBar(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  void ResizeTop(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeBottom(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeWidth(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
};

class VOFC_API VoTopSizeBar : public VoHeightBar {
 public:
  VoTopSizeBar(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  void ResizeLeft(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeRight(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeHeight(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
};

class VOFC_API VoBottomSizeBar : public VoHeightBar {
 public:
  VoBottomSizeBar(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  void ResizeLeft(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeRight(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
  void ResizeHeight(POINT p, RECT bar, RECT owner, RECT owner2, RECT* result) override;
};
