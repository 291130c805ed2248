// Cells are found by their numbers, never by their place in the lists: rows are recycled, so
// the n-th row list holds whatever number its row shows now.
#include "base/VoCompat.h"
#include "table/VoTableX2CPXArea.h"

#include <algorithm>

#include "canvas/VoCanpusPanelXAreaModel.h"
#include "canvas/VoScrollControl2.h"
#include "lists/VoTypedListElements.h"
#include "table/SelectionIdListHave.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoWindowInstance.h"

namespace {

// GetKeyState sets the high bit of its SHORT result while the key is down, so a negative value
// means Ctrl is held; Ctrl decides whether a click or drag adds to the selection or replaces it.
bool CtrlHeld() { return GetKeyState(VK_CONTROL) < 0; }

// Lets callers unwrap entries that may be null without testing each one first.
VoPanelControlElement* ElementOf(VoPanelControlWrapElement* entry) {
  return entry != nullptr ? entry->GetVoPanelControlElement() : nullptr;
}

}  // namespace

VoTableX2CPXArea::VoTableX2CPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                                   VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli)
    : VoCanpusPanelXArea(caption, x, y, width, height, elements, vertical, horizontal, apli),
      selectionHolder(nullptr),
      dragStartRow(0),
      dragStartColumn(0),
      rowListList(nullptr),
      dragging(0) {}

VoTableX2CPXArea::~VoTableX2CPXArea() {}

void VoTableX2CPXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTableX2CPXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

// Finds the row list whose first cell shows the row number, then scans that list for the column.
// For example, GetRowColControl(3, 2) skips lists whose first cell shows 7 or 2. It returns null
// if the row-3 list has no column 2.
VoPanelControlWrapElement* VoTableX2CPXArea::GetRowColControl(int row, int column) {
  if (rowListList == nullptr) return nullptr;
  for (VoListXElement* r = rowListList->GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
    VoPanelControlWrapList* cells = static_cast<VoPanelControlWrapList*>(r);
    VoPanelControlElement* first = ElementOf(cells->GetFirstElement());
    if (first == nullptr || first->GetRowNum() != row) continue;
    for (VoListXElement* c = cells->GetFirstElement(); c != nullptr; c = c->GetNextElement()) {
      VoPanelControlWrapElement* entry = static_cast<VoPanelControlWrapElement*>(c);
      if (ElementOf(entry) != nullptr && ElementOf(entry)->GetColNum() == column) return entry;
    }
    // Only the first list whose first cell shows the row is searched, and a missing column there
    // gives null.
    return nullptr;
  }
  return nullptr;
}

void VoTableX2CPXArea::PrepareMouseOnElmLbt(HWND hwnd, UINT message, LPARAM lParam) {
  VoCanpusPanelXArea::PrepareMouseOnElmLbt(hwnd, message, lParam);
  // The flag is set even when the press hit no element, so the release still runs its clean-up.
  // The start numbers then keep their last values, which are zero after a completed release.
  dragging = 1;
  if (mouseOnElement == nullptr) return;
  dragStartRow = mouseOnElement->GetRowNum();
  dragStartColumn = mouseOnElement->GetColNum();
  if (selectionHolder != nullptr) selectionHolder->StartSelect();
}

void VoTableX2CPXArea::CeheckSelectionMouseonElm() {
  if (selectionHolder == nullptr || mouseOnElement == nullptr) return;
  // Without Ctrl the old selection is cleared and redrawn before the clicked cell is added; with
  // Ctrl the cell joins what is already selected.
  if (!CtrlHeld()) {
    selectionHolder->SelectionClear();
    selectionHolder->UpdateSelectionIdList();
    Draw();
  }
  // A one-cell rectangle: both ranges start and end at the element's own row and column numbers.
  selectionHolder->SelectionData(mouseOnElement->GetRowNum(), mouseOnElement->GetRowNum(), mouseOnElement->GetColNum(),
                                 mouseOnElement->GetColNum());
}

void VoTableX2CPXArea::DragAndRenewSelectionList(HWND hwnd) {
  // The selection is rebuilt only when a press started this drag.
  if (selectionHolder != nullptr && dragging) {
    if (!CtrlHeld()) selectionHolder->SelectionClear();
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    VoPanelControlElement* under = mouseCheckList->GetPointElement(p);
    if (under != nullptr) {
      // The ranges are normalised so the drag may run in any direction. For example, a start at
      // (5,3) and a release over (2,1) give rows 2..5 and columns 1..3.
      int top = std::min(dragStartRow, under->GetRowNum()), bottom = std::max(dragStartRow, under->GetRowNum());
      int leftColumn = std::min(dragStartColumn, under->GetColNum());
      int rightColumn = std::max(dragStartColumn, under->GetColNum());
      // Row 0 holds the column headers and column 0 the row headers. A nonzero top and left make a
      // cell rectangle. A nonzero top with left 0 means the drag touched the row header, so whole
      // rows top..bottom are selected.
      if (top != 0) {
        if (leftColumn != 0) {
          selectionHolder->SelectionData(top, bottom, leftColumn, rightColumn);
        } else {
          for (int r = top; r <= bottom; ++r) selectionHolder->SelectionRow(r);
        }
      } else if (bottom == 0 && leftColumn == 0 && rightColumn == 0) {
        selectionHolder->SelectionAllRowColumn();
      } else {
        for (int c = leftColumn; c <= rightColumn; ++c) selectionHolder->SelectionColumn(c);
      }
    }
    selectionHolder->UpdateSelectionIdList();
    // Cleared so the next drag starts from its own press, not from this one.
    dragStartRow = 0;
    dragStartColumn = 0;
  }
  dragging = 0;
  // Collapses the rubber-band window to nothing.
  if (dragArea != nullptr && dragArea->GetHWND()) dragArea->Move(0, 0, 0, 0, 1);
  if (mouseOnElement != nullptr) mouseOnElement->OnLButtonUp(hwnd, 0, 0);
}

void VoTableX2CPXArea::DragAndRenewFocus(HWND hwnd) {
  // The area takes the keyboard only when something is selected, so Delete and Ctrl+C reach
  // OnKeyDown.
  if (selectionHolder != nullptr && selectionHolder->GetSelectionIdList()->GetFirstElement() != nullptr) SetFocus(hwnd);
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
}

void VoTableX2CPXArea::MoveFocusTo(HWND hwnd, VoPanelControlWrapElement* entry) {
  VoPanelControlElement* old = ElementOf(focusWrapElement);
  if (old != nullptr) {
    old->isFocus(0);
    RedrawElm(old);
  }
  // Callers pass only entries they have already checked against null.
  ElementOf(entry)->OnSetFocus(hwnd, 0, 0);
  DrawGazouPnlList();
  // Stored after the cell takes focus, so the next key press moves on from this cell.
  focusWrapElement = entry;
  InvalidateRect(hwnd, nullptr, FALSE);
}

void VoTableX2CPXArea::KeepFocus(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  VoPanelControlElement* focused = ElementOf(focusWrapElement);
  // Applying the focus again draws it at the cell's position after the scroll.
  if (focused != nullptr) focused->OnSetFocus(hwnd, 0, 0);
  DrawGazouPnlList();
  InvalidateRect(hwnd, nullptr, FALSE);
}

void VoTableX2CPXArea::ScrollBar(VoScrollControl2* bar, bool horizontal, int command, int amount) {
  if (bar == nullptr || bar->GetHWND() == nullptr) return;
  // A bar of zero thickness is hidden and gets nothing. The horizontal bar's thickness is its
  // height; the vertical bar's is its width.
  if ((horizontal ? bar->GetHeight() : bar->GetWidth()) <= 0) return;
  // The amount travels in lParam, so the bar moves by the next cell's width or height.
  SendMessageA(bar->GetHWND(), WM_COMMAND, command, amount);
}

int VoTableX2CPXArea::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelControlElement* focused = ElementOf(focusWrapElement);
  // Negative numbers are raised to 0; with no focus cell, every move below finds no next cell and
  // does nothing.
  int r = focused != nullptr ? std::max(0, focused->GetRowNum()) : 0;
  int c = focused != nullptr ? std::max(0, focused->GetColNum()) : 0;
  switch (wParam) {
    case VK_TAB:
    case VK_RIGHT: {
      VoPanelControlWrapElement* next = focused != nullptr ? GetRowColControl(r, c + 1) : nullptr;
      if (next == nullptr) return 1;
      VoPanelControlElement* e = ElementOf(next);
      // fixRight, when positive, marks the right edge of the scrolled part; otherwise the area's
      // own right edge is used.
      int visibleRight = fixRight > 0 ? fixRight : left + width;
      // The cell is hidden on the right, so the view scrolls by its width and the old focus stays.
      // The next key press moves onto the cell once it is visible.
      if (e->GetRight() - GetDrawLeft() > visibleRight) {
        ScrollBar(horizonBar, true, kVoScrollRight, e->GetWidth());
        KeepFocus(hwnd);
      } else {
        MoveFocusTo(hwnd, next);
      }
      return 1;
    }
    case VK_RETURN:
    case VK_DOWN: {
      VoPanelControlWrapElement* next = focused != nullptr ? GetRowColControl(r + 1, c) : nullptr;
      if (next == nullptr) return 1;
      VoPanelControlElement* e = ElementOf(next);
      // The check is done in view coordinates. For example, bottom 220, draw top 40 and height 180
      // give 181 > 180, so the view scrolls down instead of moving.
      if (e->GetBottom() - GetDrawTop() + 1 <= height) {
        MoveFocusTo(hwnd, next);
      } else {
        ScrollBar(verticalBar, false, kVoScrollDown, e->GetHeight());
        KeepFocus(hwnd);
      }
      return 1;
    }
    case VK_LEFT: {
      VoPanelControlWrapElement* next = focused != nullptr ? GetRowColControl(r, c - 1) : nullptr;
      if (next == nullptr) return 1;
      VoPanelControlElement* e = ElementOf(next);
      // Scrolls left only when the view is scrolled by at least 2 pixels and the cell starts
      // before fixLeft.
      if (GetDrawLeft() >= 2 && e->GetLeft() - GetDrawLeft() + 1 < fixLeft) {
        ScrollBar(horizonBar, true, kVoScrollLeft, e->GetWidth());
        KeepFocus(hwnd);
      } else {
        MoveFocusTo(hwnd, next);
      }
      return 1;
    }
    case VK_UP: {
      VoPanelControlWrapElement* next = focused != nullptr ? GetRowColControl(r - 1, c) : nullptr;
      if (next == nullptr) return 1;
      VoPanelControlElement* e = ElementOf(next);
      // A cell above fixTop is under the fixed part or out of view, so the view scrolls up by its
      // height.
      if (e->GetTop() - GetDrawTop() + 1 >= fixTop) {
        MoveFocusTo(hwnd, next);
      } else {
        ScrollBar(verticalBar, false, kVoScrollUp, e->GetHeight());
        KeepFocus(hwnd);
      }
      return 1;
    }
    case VK_DELETE: {
      if (selectionHolder != nullptr) selectionHolder->SelectionDelete();
      return 1;
    }
    default:
      break;
  }
  // For letter keys, wParam is the upper-case virtual-key code.
  if (wParam == 'C' && CtrlHeld()) {
    if (selectionHolder != nullptr) selectionHolder->SelectionCopy();
    return 1;
  }
  if (wParam == 'V' && CtrlHeld()) {
    SetFocus(hwnd);
    // The focus cell is dropped before pasting, so later keys are not sent to a single cell.
    focusWrapElement = nullptr;
    if (selectionHolder != nullptr) selectionHolder->SelectionPaste();
    return 1;
  }
  // Any other key, such as typed text, goes to the focus cell; every path reports the key as
  // handled.
  if (focused != nullptr) focused->OnKeyDown(hwnd, wParam, lParam);
  return 1;
}
