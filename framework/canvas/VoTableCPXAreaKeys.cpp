// The ruled table's keys. The focus moves over the key grid from stop to stop: a cell with a
// size that is enabled. A cell hidden by a merge is no stop, but a move that enters a merge
// from outside (a row below its top, a column right of its left) lands on the merge's top-left
// cell. Scrolling comes before the move; moving down past the bottom only scrolls, and the
// next key moves.
#include "base/VoCompat.h"
#include "canvas/VoTableCPXArea.h"

#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoCanpusPanelXAreaModel.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoScrollControl2.h"

namespace {
// Where a move that reaches e lands: e itself when it is a stop, the merge's top-left cell when
// e is hidden under a merge entered from another row (horizontal) or column (vertical), else
// nowhere (the search goes on).
VoPanelControlElement* Landing(VoPanelControlElement* e, bool horizontal) {
  if (VoKeyGridUsable(e)) return e;
  VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
  if (!cell || !cell->isConnectHideElm()) return nullptr;
  VoPanelTableEditElement* topLeft = cell->GetLeftTopElement();
  if (!topLeft) return nullptr;
  if (horizontal && topLeft->GetTop() != cell->GetTop()) return topLeft;
  if (!horizontal && topLeft->GetLeft() != cell->GetLeft()) return topLeft;
  return nullptr;
}
}  // namespace

int VoTableCPXArea::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPanelControlElement* focused = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
  switch (wParam) {
    case VK_TAB:
    case VK_RIGHT:
    case VK_LEFT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN: {
      if (!focused) return 0;
      return MoveOverTable(hwnd, (int)wParam);
    }
    case VK_DELETE: {
      if (!focused) return 0;
      SendMessageA(GetParent(hwnd), WM_COMMAND, vo_cmd::kTableDelete, 0);
      return 1;
    }
    default: {
      break;
    }
  }
  if (VoCtrlHeld()) {
    int command = wParam == 'C'   ? vo_cmd::kTableCopy
                  : wParam == 'X' ? vo_cmd::kTableCut
                  : wParam == 'V' ? vo_cmd::kTablePaste
                                  : 0;
    if (command) {
      SendMessageA(GetParent(hwnd), WM_COMMAND, command, 0);
      return 1;
    }
    if (wParam == 'A') {
      SelectAll(hwnd);
      return 1;
    }
  }
  if (focused) focused->OnKeyDown(hwnd, wParam, lParam);
  return 1;
}

void VoTableCPXArea::SelectAll(HWND hwnd) {
  Empty(selectionTrueList);
  VoForEachWrapped(selectionList, [this](VoPanelControlElement* e) {
    e->isSelection(1);
    selectionTrueList->AddVoPanelControlWrapElement(e);
  });
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
}

void VoTableCPXArea::ScrollBy(int command, int amount) {
  bool horizontal = command == kVoScrollLeft || command == kVoScrollRight;
  VoScrollControl2* bar = horizontal ? horizonBar : verticalBar;
  if (bar && bar->GetHWND()) SendMessageA(bar->GetHWND(), WM_COMMAND, command, amount);
}

void VoTableCPXArea::MoveFocusTo(HWND hwnd, VoPanelControlElement* target, int scrollCommand) {
  VoPanelControlElement* old = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
  if (old) {
    old->isFocus(0);
    RedrawElm(old);
  }
  if (scrollCommand) {
    bool horizontal = scrollCommand == kVoScrollLeft || scrollCommand == kVoScrollRight;
    ScrollBy(scrollCommand, horizontal ? target->GetWidth() : target->GetHeight());
    if (!IsWindow(hwnd)) return;
  }
  target->OnSetFocus(hwnd, 0, 0);
  DrawGazouPnlList();
  focusWrapElement = keyDownListList->GetControlWrapElement(target);
}

int VoTableCPXArea::MoveOverTable(HWND hwnd, int key) {
  VoPanelControlElement* f = focusWrapElement->GetVoPanelControlElement();
  int r = keyDownListList->GetControlWrapElementIndex(f);
  VoPanelControlWrapList* row = VoGridRow(keyDownListList, r);
  if (!row) return 1;
  int c = row->GetControlWrapElementIndex(f);
  int drawLeft = GetDrawLeft(), drawTop = GetDrawTop();
  switch (key) {
    case VK_TAB:
    case VK_RIGHT: {
      for (int k = c + 1; k <= row->GetCount(); ++k) {
        VoPanelControlElement* t = Landing(VoGridElement(row, k), true);
        if (!t || t == f) continue;
        int scroll = t->GetRight() - drawLeft > left + width ? kVoScrollRight : 0;
        MoveFocusTo(hwnd, t, scroll);
        return 1;
      }
      return 1;
    }
    case VK_LEFT: {
      for (int k = c - 1; k >= 1; --k) {
        VoPanelControlElement* t = Landing(VoGridElement(row, k), true);
        if (!t || t == f) continue;
        int scroll = t->GetLeft() - drawLeft < fixLeft ? kVoScrollLeft : 0;
        MoveFocusTo(hwnd, t, scroll);
        return 1;
      }
      return 0;
    }
    case VK_RETURN:
    case VK_DOWN:
    case VK_UP: {
      bool down = key != VK_UP;
      if (!down && r < 2) return 1;
      for (int k = down ? r + 1 : r - 1; k >= 1 && k <= keyDownListList->GetCount(); k += down ? 1 : -1) {
        VoPanelControlWrapList* next = VoGridRow(keyDownListList, k);
        VoPanelControlElement* e = VoGridElement(next, c);
        // The row right after the focus cell's gives its last cell when it is shorter.
        if (!e && k == (down ? r + 1 : r - 1) && next->GetCount() > 0) e = VoGridElement(next, next->GetCount());
        if (!e) return 1;
        VoPanelControlElement* t = Landing(e, false);
        if (!t || t == f) continue;
        if (!down) {
          MoveFocusTo(hwnd, t, t->GetTop() - drawTop < fixTop ? kVoScrollUp : 0);
          return 1;
        }
        if (t->GetBottom() - drawTop > height) {
          // Only the view moves; the focus cell shows again where it now lies.
          ScrollBy(kVoScrollDown, t->GetHeight());
          if (!IsWindow(hwnd)) return 1;
          f->OnSetFocus(hwnd, 0, 0);
          DrawGazouPnlList();
          return 1;
        }
        MoveFocusTo(hwnd, t, 0);
        return 1;
      }
      return 1;
    }
    default: {
      return 1;
    }
  }
}
