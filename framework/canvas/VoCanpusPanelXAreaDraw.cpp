// Painting the drawing area's back bitmap. Only elements that meet the visible content window
// are drawn, each at its content position less the form's scroll offsets; pictures lie above
// the ordinary elements and the fixed header bands above everything. The window is then
// invalidated without erase, so a repaint only copies the bitmap.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "base/VoScopeGuard.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"

namespace {
// Converts a position and a size into the RECT that FillRect wants; FillRect leaves out the right
// and bottom edges, so exactly w by h pixels are painted.
void PaintBand(HDC dc, HBRUSH brush, int x, int y, int w, int h) {
  RECT r = {x, y, x + w, y + h};
  FillRect(dc, &r, brush);
}
}  // namespace

// The strict comparisons skip an element that only touches the window's edge. For example, with
// drawTop 100 and a client height of 300, an element whose top is 400 fails 400 < 400 and is not
// drawn.
void VoCanpusPanelXArea::DrawIfVisible(VoPanelControlElement* e, RECT* client) {
  int x = e->GetLeft(), y = e->GetTop(), w = e->GetWidth(), h = e->GetHeight();
  int drawTop = GetDrawTop(), drawLeft = GetDrawLeft();
  if (drawTop < y + h && y < drawTop + client->bottom && drawLeft < x + w && x < drawLeft + client->right) {
    e->Draw(memHDC);
  }
}

void VoCanpusPanelXArea::Draw() {
  if (!memHDC || !hWnd) return;
  // Refreshes the member rect, whose origin is always 0,0 in client coordinates, before the
  // background is painted.
  GetClientRect(hWnd, &rect);
  {
    // The block scope deselects and deletes the brush and pen before any element draws. Rectangle
    // fills the client area with the brush and outlines it with the pen.
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
    VoSelectObject selectBrush(memHDC, brush);
    VoSelectObject selectPen(memHDC, pen);
    Rectangle(memHDC, rect.left, rect.top, rect.right, rect.bottom);
  }
  RECT client = rect;
  VoForEachElement(elmList, [this, &client](VoPanelControlElement* e) { DrawIfVisible(e, &client); });
  DrawGazouPnlList();
  DrawFix();
  DrawRightFix();
}

void VoCanpusPanelXArea::DrawGazouPnlList() {
  if (!memHDC || !hWnd) return;
  RECT client;
  // Takes its own client rect instead of reading rect, so it can also be called without Draw.
  GetClientRect(hWnd, &client);
  VoForEachElement(gazouList, [this, &client](VoPanelControlElement* e) { DrawIfVisible(e, &client); });
}

void VoCanpusPanelXArea::DrawFix() {
  if (!memHDC || !hWnd) return;
  RECT r;
  GetClientRect(hWnd, &r);
  int headerBottom = 0, headerTop = 0, columnRight = 0, columnLeft = 0;
  int drawTop = GetDrawTop(), drawLeft = GetDrawLeft();
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));

  // The fixed row ignores vertical scrolling: its cells are tested only against the client size,
  // and only their left edge is shifted by drawLeft.
  if (fixTop != 0) {
    PaintBand(memHDC, brush, r.left, r.top, r.right, fixTop);
    bool first = true;
    // The first cell seeds headerTop. headerBottom ends as the lowest bottom of all the cells,
    // whether drawn or not.
    VoForEachWrapped(fixRowElmList, [&](VoPanelControlElement* e) {
      if (first) {
        headerTop = e->GetTop();
        first = false;
      }
      if (e->GetLeft() - drawLeft < r.right && e->GetTop() < r.bottom) e->Draw(memHDC);
      if (e->GetBottom() > headerBottom) headerBottom = e->GetBottom();
      if (e->GetTop() < headerTop) headerTop = e->GetTop();
    });
  }
  if (fixLeft != 0) {
    // columnLeft starts from the first entry even if that entry is off screen. After that, only
    // cells that get drawn can lower it, and only those can raise columnRight.
    VoPanelControlWrapElement* firstEntry = fixColumnElmList->GetFirstElement();
    if (firstEntry && firstEntry->GetVoPanelControlElement())
      columnLeft = firstEntry->GetVoPanelControlElement()->GetLeft();
    VoForEachWrapped(fixColumnElmList, [&](VoPanelControlElement* e) {
      if (e->GetLeft() < r.right && drawTop < e->GetBottom() && e->GetTop() < drawTop + r.bottom) {
        e->Draw(memHDC);
        if (e->GetRight() > columnRight) columnRight = e->GetRight();
        if (e->GetLeft() < columnLeft) columnLeft = e->GetLeft();
      }
    });
    // The header cells above the fixed column stay on top of it.
    if (fixTop != 0) {
      VoForEachWrapped(fixRowElmList, [&](VoPanelControlElement* e) {
        if (e->GetLeft() < columnRight) e->Draw(memHDC);
      });
    }
  }
  if (fixTop == 0 && fixLeft == 0) return;

  if (fixCornerElm) {
    // With a corner element, the strip above the header row (as wide as the column) and the strip
    // left of the column (as tall as the header) are cleared separately. If headerTop stayed 0,
    // the corner's own top is used as the strip height.
    PaintBand(memHDC, brush, r.left, r.top, columnRight, headerTop != 0 ? headerTop : fixCornerElm->GetTop());
    PaintBand(memHDC, brush, r.left, r.top, columnLeft, headerBottom);
    fixCornerElm->Draw(memHDC);
  } else {
    // Without a corner, one block of columnRight by headerBottom is cleared over the top-left
    // overlap.
    PaintBand(memHDC, brush, r.left, r.top, columnRight, headerBottom);
  }
}

void VoCanpusPanelXArea::DrawRightFix() {
  if (!memHDC || !hWnd || fixRight == 0) return;
  RECT r;
  GetClientRect(hWnd, &r);
  int drawTop = GetDrawTop();
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  // PaintBand receives the client width and height as its size, so the cleared block starts at x =
  // fixRight and covers the full client height.
  PaintBand(memHDC, brush, fixRight, r.top, r.right, r.bottom);
  VoForEachWrapped(rightFixColumnElmList, [&](VoPanelControlElement* e) {
    if (e->GetLeft() < r.right && drawTop < e->GetBottom() && e->GetTop() < drawTop + r.bottom) e->Draw(memHDC);
  });
}

// The bitmap is changed only when the element is not hidden under its band, but the window is
// invalidated either way. For example, a fixed-column cell at top 130 with drawTop 100 and fixTop
// 40 sits at 30, which is less than 40, so it is skipped.
void VoCanpusPanelXArea::RedrawElm(VoPanelControlElement* e) {
  if (!e || !hWnd) return;
  int drawTop = GetDrawTop(), drawLeft = GetDrawLeft();
  bool draw;
  if (fixColumnElmList->GetControlWrapElement(e)) {
    draw = e->GetTop() - drawTop >= fixTop;
  } else if (fixRowElmList->GetControlWrapElement(e)) {
    draw = e->GetLeft() - drawLeft >= fixLeft;
  } else if (rightFixColumnElmList->GetControlWrapElement(e)) {
    draw = e->GetTop() - drawTop >= fixBottom;
  } else if (bottomFixRowElmList->GetControlWrapElement(e)) {
    draw = e->GetLeft() - drawLeft >= fixRight;
  } else {
    // Ordinary elements get one pixel of slack against both fixed bands.
    draw = e->GetTop() - drawTop >= fixTop - 1 && e->GetLeft() - drawLeft >= fixLeft - 1;
  }
  if (draw && memHDC) e->Draw(memHDC);
  InvalidateRect(hWnd, nullptr, FALSE);
}
