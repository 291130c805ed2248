// The message-row area: a redraw without frame, pictures or right band, and a selection made of
// whole rows. The band of a drag is read from the rubber band window itself, so that what is
// selected is what the user saw covered.
#include "base/VoCompat.h"
#include "canvas/VoMessageRowCPXArea.h"

#include <algorithm>

#include "base/VoScopeGuard.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoRubberBand.h"
#include "canvas/VoScrollControl2.h"
#include "window/VoCommands.h"
#include "window/VoWindowInstance.h"

namespace {
// Takes a width and height, not far edges; DrawFix passes edge coordinates as sizes, which agree
// only because a client rectangle from GetClientRect starts at 0,0.
void Fill(HDC dc, HBRUSH brush, int x, int y, int w, int h) {
  RECT r = {x, y, x + w, y + h};
  FillRect(dc, &r, brush);
}
}  // namespace

VoMessageRowCPXArea::VoMessageRowCPXArea(char* caption, int x, int y, int width, int height,
                                         VoPanelElementList* elements, VoScrollControl2* vertical,
                                         VoScrollControl2* horizontal, VoApliElement* apli)
    : VoCanpusPanelXArea(caption, x, y, width, height, elements, vertical, horizontal, apli) {}

VoMessageRowCPXArea::~VoMessageRowCPXArea() {}

void VoMessageRowCPXArea::Show(HWND parent, int id) {
  // A child window's id travels in the menu-handle slot, so the id is stored as hMenu before the
  // window is made.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoMessageRowCPXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

void VoMessageRowCPXArea::Draw() {
  // Nothing can be drawn without both the memory DC and the window, so either missing makes the
  // redraw a no-op.
  if (!memHDC || !hWnd) return;
  GetClientRect(hWnd, &rect);
  {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    VoSelectObject selectBrush(memHDC, brush);
    PatBlt(memHDC, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
  }
  // Each element is handed a copy of the client rectangle, so the callbacks never touch the member
  // rect.
  RECT client = rect;
  VoForEachElement(elmList, [this, &client](VoPanelControlElement* e) { DrawIfVisible(e, &client); });
  // The fixed band is drawn last so that it covers any scrolled element passing beneath it.
  DrawFix();
}

void VoMessageRowCPXArea::DrawFix() {
  if (!memHDC || !hWnd) return;
  RECT r;
  GetClientRect(hWnd, &r);
  int headerBottom = 0, headerTop = 0, columnRight = 0, columnLeft = 0;
  int drawTop = GetDrawTop(), drawLeft = GetDrawLeft();
  // Header elements are tested against the right edge after horizontal scrolling but not vertical
  // scrolling, and every one widens the header bounds even when it is not drawn.
  if (fixTop != 0) {
    bool first = true;
    VoForEachWrapped(fixRowElmList, [&](VoPanelControlElement* e) {
      if (first) {
        headerTop = e->GetTop();
        first = false;
      }
      if (e->GetLeft() - drawLeft < r.right && e->GetTop() < r.bottom) e->Draw(memHDC);
      headerBottom = std::max(headerBottom, e->GetBottom());
      headerTop = std::min(headerTop, e->GetTop());
    });
  }
  if (fixLeft != 0) {
    bool first = true;
    VoForEachWrapped(fixColumnElmList, [&](VoPanelControlElement* e) {
      // Unlike the header loop, a column element that is off the client area is skipped entirely
      // and does not count towards the column bounds.
      if (e->GetLeft() >= r.right || e->GetTop() - drawTop >= r.bottom) return;
      e->Draw(memHDC);
      if (first) {
        columnLeft = e->GetLeft();
        first = false;
      }
      columnRight = std::max(columnRight, e->GetRight());
      columnLeft = std::min(columnLeft, e->GetLeft());
    });
  }
  if (fixTop == 0 && fixLeft == 0) return;
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  // With a corner element, two strips are cleared: columnRight wide above the header, and
  // columnLeft wide down to the header's bottom; then the corner is drawn over them. For example,
  // with headerTop 10 and columnRight 80, an 80x10 strip above the header is cleared.
  if (fixCornerElm) {
    Fill(memHDC, brush, r.left, r.top, columnRight, headerTop);
    Fill(memHDC, brush, r.left, r.top, columnLeft, headerBottom);
    fixCornerElm->Draw(memHDC);
  } else {
    // Without a corner, one rectangle columnRight wide and headerBottom tall is cleared where the
    // header and the column meet, for example 80x24.
    Fill(memHDC, brush, r.left, r.top, columnRight, headerBottom);
  }
}

void VoMessageRowCPXArea::PrepareMouseOnElmLbt(HWND hwnd, UINT, LPARAM) {
  // The edit list is always emptied; without Ctrl, the selection is emptied too.
  bool ctrl = VoCtrlHeld();
  if (!ctrl) Empty(selectionTrueList);
  Empty(editElmList);
  if (!mouseOnElement) return;
  VoPanelControlWrapElement* entry = focusElmList->GetControlWrapElement(mouseOnElement);
  // Focus moves only to an element the focus list knows; the old focus is unset and redrawn first.
  if (entry) {
    VoPanelControlElement* old = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
    if (old) {
      old->isFocus(0);
      if (memHDC) old->Draw(memHDC);
    }
    focusWrapElement = entry;
  }
  // A row that starts under the fixed column band is scrolled into view by sending the horizontal
  // bar a left scroll of the row's width.
  if (mouseOnElement->GetLeft() - GetDrawLeft() < fixLeft && horizonBar && horizonBar->GetHWND()) {
    SendMessageA(horizonBar->GetHWND(), WM_COMMAND, vo_cmd::kScrollLeft, mouseOnElement->GetWidth());
  }
  VoPanelControlElement* pressed = mouseOnElement;
  pressed->OnLButtonDown(hwnd, 0, 0);
  // The element's handler may have destroyed the area window, so nothing is drawn after that.
  if (!IsWindow(hwnd)) return;
  if (memHDC) pressed->Draw(memHDC);
  DrawFix();
  InvalidateRect(hwnd, nullptr, FALSE);
  // With Ctrl the row's own handler decides whether it joins the selection.
  if (!ctrl) selectionTrueList->AddVoPanelControlWrapElement(pressed);
}

bool VoMessageRowCPXArea::IsUnstretchedBand(const RECT& band) {
  return band.left == dragStartScreen.x + kVoBandPressOffset && band.top == dragStartScreen.y + kVoBandPressOffset &&
         band.right - band.left <= 1 && band.bottom - band.top <= 1;
}

void VoMessageRowCPXArea::DragAndRenewSelectionList(HWND hwnd) {
  HWND band = dragArea ? dragArea->GetHWND() : nullptr;
  if (band) {
    bool ctrl = VoCtrlHeld();
    RECT b, area;
    GetWindowRect(band, &b);
    GetWindowRect(hwnd, &area);
    // The band is turned into area coordinates with an inclusive right edge and a bottom edge 2
    // pixels in. For example, a band at screen 105,205 to 155,245 over an area at 100,200 gives
    // 5,5 to 54,43.
    int x0 = b.left - area.left, y0 = b.top - area.top;
    int x1 = x0 + (b.right - b.left) - 1, y1 = y0 + (b.bottom - b.top) - 2;
    if (IsUnstretchedBand(b)) {
      // A click: the band is still the press's mark 5 pixels off the press, which for a press
      // in a row's last pixels lies in the next row or below every row. The pressed point
      // alone is the band then.
      x0 = x1 = dragStartScreen.x - area.left;
      // A one-pixel-high band at the pressed point.
      y0 = dragStartScreen.y - area.top;
      y1 = y0 + 1;
    }
    int drawLeft = GetDrawLeft(), drawTop = GetDrawTop();
    RECT box = {0, 0, 0, 0};
    // The first pass clears the old selection marks unless Ctrl is held, and grows box around
    // every selectable element the band touches. For example, a row at content top 40 that is 20
    // high, with drawTop 0, gives t 41 and bt 61. A band from y 50 to 52 touches it, so box spans
    // 41 to 61.
    VoForEachWrapped(selectionList, [&](VoPanelControlElement* e) {
      if (!ctrl) e->isSelect(0);
      int l = e->GetLeft() - drawLeft + 1, t = e->GetTop() - drawTop + 1;
      int rt = l + e->GetWidth(), bt = t + e->GetHeight();
      if (rt < x0 || bt < y0 || l > x1 || t >= y1) return;
      // 0 stands for a side not set yet.
      box.left = box.left == 0 ? l : std::min<LONG>(box.left, l);
      box.top = box.top == 0 ? t : std::min<LONG>(box.top, t);
      box.right = std::max<LONG>(box.right, rt);
      box.bottom = std::max<LONG>(box.bottom, bt);
    });
    if (!ctrl) Empty(selectionTrueList);
    // The second pass selects every element lying inside box, so the whole of each touched row
    // joins. An element with left 40 and width 20 has l 41 and a far edge of 60, which is below
    // box.right 61, so it is included.
    VoForEachWrapped(selectionList, [&](VoPanelControlElement* e) {
      int l = e->GetLeft() - drawLeft + 1, t = e->GetTop() - drawTop + 1;
      if (l < box.left || t < box.top || e->GetLeft() - drawLeft + e->GetWidth() >= box.right ||
          e->GetTop() - drawTop + e->GetHeight() >= box.bottom) {
        return;
      }
      e->isSelect(1);
      // Under Ctrl the element may already be listed, so it is added only once.
      if (!selectionTrueList->GetControlWrapElement(e)) selectionTrueList->AddVoPanelControlWrapElement(e);
    });
    // The band window is shrunk to nothing once the selection is taken.
    dragArea->Move(0, 0, 0, 0, 1);
  }
  // The release reaches the element under the mouse whether or not a band existed.
  if (mouseOnElement) mouseOnElement->OnLButtonUp(hwnd, 0, 0);
}

void VoMessageRowCPXArea::SelectionElem(VoPanelControlElement* e) {
  // Every selectable element is unmarked first; a null element leaves nothing selected.
  Empty(selectionTrueList);
  VoForEachWrapped(selectionList, [](VoPanelControlElement* s) { s->isSelect(0); });
  if (!e) return;
  e->isSelect(1);
  selectionTrueList->AddVoPanelControlWrapElement(e);
}
