// The drawing area's plain message handlers and its selection steps: the wheel goes to the
// form, timers and double clicks to the element under the mouse, the right button opens the
// area's menu (or the element's own handler), file drops go to the drop targets; a press
// moves the focus and starts a selection that the release completes.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoRubberBand.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoScrollControl2.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCommands.h"

#include <algorithm>

namespace {
// Pixels added to the cursor position in both directions to place the area's pop-up menu.
const int kMenuOffset = 10;
const int kScrollLeft = vo_cmd::kScrollLeft;

POINT ClientPoint(LPARAM lParam) {
  // The casts to short keep negative coordinates negative, which happens when the mouse is
  // captured and lies left of or above the client area.
  POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
  return p;
}

bool IsEditKind(VoPanelControlElement* e) {
  // Matches the exact class name, so a class with any other name is not counted as an edit
  // element, even one derived from these.
  static const char* const kEditKinds[] = {"VoPanelEditElement", "VoPanelMultiLineEditElement",
                                           "VoPanelSuusikiEditElement", "VoPanelSuusikiComboEditElement",
                                           "VoPanelTableEditElement"};
  for (const char* kind : kEditKinds) {
    if (strcmp(e->GetMyClassName(), kind) == 0) return true;
  }
  return false;
}

// A header label of either kind. Forms name the headers of their fixed row and column in both
// ways: the table sheet pins "row header" labels (its column titles) into the fixed row, other
// forms pin "column header" labels there; a sweep over a fixed band selects its labels either way.
bool IsHeaderLabelKind(VoPanelControlElement* e) {
  static const char* const kHeaderKinds[] = {"VoPanelColumnHeaderLabelElement", "VoPanelRowHeaderLabelElement",
                                             "VoPanelRowHeaderSecondNameLabelElement"};
  for (const char* kind : kHeaderKinds) {
    if (strcmp(e->GetMyClassName(), kind) == 0) return true;
  }
  return false;
}
}  // namespace

int VoCanpusPanelXArea::OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Sent synchronously to the parent, which does the scrolling. This area scrolls nothing itself.
  SendMessageA(GetParent(hwnd), WM_MOUSEWHEEL, wParam, lParam);
  return 1;
}

int VoCanpusPanelXArea::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only the element under the mouse sees timer ticks.
  if (mouseOnElement) mouseOnElement->OnTimer(hwnd, wParam, lParam);
  return 1;
}

int VoCanpusPanelXArea::OnLbuttonDclick(HWND hwnd, WPARAM, LPARAM) {
  if (!mouseOnElement) return 1;
  mouseOnElement->OnLbuttonDclick(hwnd, 0, 0);
  // The element may have changed its look (a button pressed again) or gone with its form.
  if (IsWindow(hwnd) && memHDC && mouseOnElement) {
    mouseOnElement->Draw(memHDC);
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return 1;
}

// Losing focus changes nothing in the area.
int VoCanpusPanelXArea::OnKillFocus(HWND, WPARAM, LPARAM) { return 1; }

int VoCanpusPanelXArea::OnRButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // With no area menu id, the right button belongs to the element under the mouse.
  if (rMenu == 0) {
    if (mouseOnElement) mouseOnElement->OnRButtonUp(hwnd, 0, 0);
    return 1;
  }
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(rMenu));
  if (!menu) return 1;  // an id the library has no menu for opens nothing
  HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    // Each entry in unenableMenuList is a VoIntXElement holding a command id, and each of these
    // items is greyed by command.
    for (VoListXElement* n = unenableMenuList->GetFirstElement(); n; n = n->GetNextElement()) {
      EnableMenuItem(popup, (UINT) static_cast<VoIntXElement*>(n)->GetNum(), MF_BYCOMMAND | MF_GRAYED);
    }
    POINT pt;
    GetCursorPos(&pt);
    // TrackPopupMenu returns once the menu closes. A chosen item arrives as WM_COMMAND to hwnd.
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, hwnd, nullptr);
  }
  // Destroying the menu destroys its pop-up with it.
  DestroyMenu(menu);
  return 1;
}

int VoCanpusPanelXArea::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The fixed drop element and the element under the cursor each get the same message. The cursor
  // position is read when the message is handled.
  if (dropFileElm) dropFileElm->OnDropFiles(hwnd, wParam, lParam);
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  VoPanelControlElement* target = dropFileList->GetPointElement(p);
  if (target) target->OnDropFiles(hwnd, wParam, lParam);
  return 1;
}

// ---- the steps of a press and a release ----

void VoCanpusPanelXArea::PrepareDragStart(HWND hwnd, UINT, LPARAM lParam) {
  POINT p = ClientPoint(lParam);
  RECT window;
  GetWindowRect(hwnd, &window);
  // The content point adds the scroll offsets: with drawLeft 200 and a press at x 30, the start is
  // at 230. The screen point is used only to place the rubber band.
  dragStartContent.x = GetDrawLeft() + p.x;
  dragStartContent.y = GetDrawTop() + p.y;
  dragStartScreen.x = window.left + p.x;
  dragStartScreen.y = window.top + p.y;
  if (dragArea->GetHWND()) {
    dragArea->Move(dragStartScreen.x + kVoBandPressOffset, dragStartScreen.y + kVoBandPressOffset, 1, 1, 1);
  }
  Empty(resizeColumnFixList);
  Empty(resizeRowFixList);
  // The header-row flag wins when the press hits both fixed lists.
  if (fixRowElmList->GetPointElement(p)) {
    headerRowDrag = 1;
  } else if (fixColumnElmList->GetPointElement(p)) {
    headerColumnDrag = 1;
  }
  // With Ctrl held, the existing selection is kept so the sweep can add to it.
  if (VoCtrlHeld()) return;
  bool inBand = false;
  int drawTop = GetDrawTop(), drawLeft = GetDrawLeft();
  VoForEachWrapped(selectionList, [&](VoPanelControlElement* e) {
    if (!e->isSelection()) return;
    e->isSelection(0);
    RedrawElm(e);
    // RedrawElm skips elements under a fixed band, so when any cleared element lay there, the
    // bands are repainted to show the change.
    if (e->GetLeft() - drawLeft < fixLeft || e->GetTop() - drawTop < fixTop) inBand = true;
  });
  if (inBand) {
    DrawFix();
    DrawRightFix();
  }
}

void VoCanpusPanelXArea::PrepareMouseOnElmLbt(HWND hwnd, UINT, LPARAM) {
  // Without Ctrl, the selection is emptied. The edit list is emptied on every press.
  if (!VoCtrlHeld()) Empty(selectionTrueList);
  Empty(editElmList);
  if (!mouseOnElement) return;
  // Focus moves only to elements in focusElmList. The old holder loses its focus flag and is
  // redrawn first.
  VoPanelControlWrapElement* entry = focusElmList->GetControlWrapElement(mouseOnElement);
  if (entry) {
    VoPanelControlElement* old = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
    if (old) {
      old->isFocus(0);
      RedrawElm(old);
    }
    focusWrapElement = entry;
  }
  if (mouseOnElement->GetLeft() - GetDrawLeft() < fixLeft && horizonBar && horizonBar->GetHWND()) {
    // An element whose left edge lies under the fixed column asks the horizontal bar to scroll
    // left by the element's width.
    SendMessageA(horizonBar->GetHWND(), WM_COMMAND, kScrollLeft, mouseOnElement->GetWidth());
  }
  mouseOnElement->OnLButtonDown(hwnd, 0, 0);
  // mouseOnElement is checked again because the element's own press handler runs first. The bands
  // are then painted over the element, and the pressed element joins the selection last.
  if (memHDC && mouseOnElement) mouseOnElement->Draw(memHDC);
  DrawFix();
  DrawRightFix();
  InvalidateRect(hwnd, nullptr, FALSE);
  CeheckSelectionMouseonElm();
}

void VoCanpusPanelXArea::CeheckSelectionMouseonElm() {
  // The pressed element is added only if it is not already in the list, is not a header label and
  // Ctrl is not held.
  if (!mouseOnElement || selectionTrueList->GetControlWrapElement(mouseOnElement)) return;
  if (IsHeaderLabelKind(mouseOnElement)) return;
  if (VoCtrlHeld()) return;
  selectionTrueList->AddVoPanelControlWrapElement(mouseOnElement);
}

void VoCanpusPanelXArea::DragAndRenewSelectionList(HWND hwnd) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  dragEndContent.x = GetDrawLeft() + p.x;
  dragEndContent.y = GetDrawTop() + p.y;
  // The corners are put in order, so a sweep from (300,50) to (120,90) gives x from 120 to 300 and
  // y from 50 to 90.
  int x0 = std::min(dragStartContent.x, dragEndContent.x), x1 = std::max(dragStartContent.x, dragEndContent.x);
  int y0 = std::min(dragStartContent.y, dragEndContent.y), y1 = std::max(dragStartContent.y, dragEndContent.y);
  if (!VoCtrlHeld()) Empty(selectionTrueList);

  if (headerRowDrag || headerColumnDrag) {
    // A sweep over header cells selects the headers it covers and the cells linked to them.
    bool rows = headerRowDrag != 0;
    VoPanelControlWrapList* headers = rows ? fixRowElmList : fixColumnElmList;
    int lo = 0, hi = 0;
    bool any = false;
    VoForEachWrapped(headers, [&](VoPanelControlElement* e) {
      int a = rows ? e->GetLeft() : e->GetTop();
      int b = a + (rows ? e->GetWidth() : e->GetHeight());
      // The first pass finds the span, along the header's axis, of every header touching the
      // sweep; the ends count as touching.
      if (b >= (rows ? x0 : y0) && a <= (rows ? x1 : y1)) {
        lo = any ? std::min(lo, a) : a;
        hi = any ? std::max(hi, b) : b;
        any = true;
      }
    });
    if (any) {
      VoForEachWrapped(headers, [&](VoPanelControlElement* e) {
        int a = rows ? e->GetLeft() : e->GetTop();
        int b = a + (rows ? e->GetWidth() : e->GetHeight());
        // The second pass takes every header label lying wholly inside that span, including ones
        // the sweep never touched. Fixed-row headers only go to resizeColumnFixList; fixed-column
        // headers are also selected.
        if (!IsHeaderLabelKind(e) || a < lo || b > hi) return;
        (rows ? resizeColumnFixList : resizeRowFixList)->AddVoPanelControlWrapElement(e);
        if (!rows) {
          e->isSelection(1);
          selectionTrueList->AddVoPanelControlWrapElement(e);
        }
        // Only a real header has cells: an element of another kind may carry the name text.
        VoPanelHeaderLabelElement* header = dynamic_cast<VoPanelHeaderLabelElement*>(e);
        if (!header) return;
        VoForEachWrapped(header->GetLinkedList(), [this](VoPanelControlElement* cell) {
          cell->isSelection(1);
          selectionTrueList->AddVoPanelControlWrapElement(cell);
        });
      });
    }
  } else {
    bool any = false;
    RECT box = {0, 0, 0, 0};
    VoForEachWrapped(selectionList, [&](VoPanelControlElement* e) {
      // The first pass builds the box enclosing every selectable element touching the sweep.
      if (e->GetRight() >= x0 && e->GetBottom() >= y0 && e->GetLeft() <= x1 && e->GetTop() <= y1) {
        if (!any) {
          SetRect(&box, e->GetLeft(), e->GetTop(), e->GetRight(), e->GetBottom());
          any = true;
        } else {
          box.left = std::min<LONG>(box.left, e->GetLeft());
          box.top = std::min<LONG>(box.top, e->GetTop());
          box.right = std::max<LONG>(box.right, e->GetRight());
          box.bottom = std::max<LONG>(box.bottom, e->GetBottom());
        }
      }
    });
    if (any) {
      // Everything wholly inside the box is selected, even an element the sweep missed. For
      // example, touching A (0,0,50,20) and B (100,40,150,60) gives the box (0,0,150,60), which
      // also takes in C at (60,25,90,35).
      VoForEachWrapped(selectionList, [&](VoPanelControlElement* e) {
        if (e->GetLeft() < box.left || e->GetTop() < box.top || e->GetRight() > box.right ||
            e->GetBottom() > box.bottom) {
          return;
        }
        e->isSelection(1);
        selectionTrueList->AddVoPanelControlWrapElement(e);
        if (IsEditKind(e)) editElmList->AddVoPanelControlWrapElement(e);
      });
    }
  }
  // A zero size hides the rubber band. The element under the mouse gets its release only after the
  // selection is built.
  if (dragArea->GetHWND()) dragArea->Move(0, 0, 0, 0, 1);
  if (mouseOnElement) mouseOnElement->OnLButtonUp(hwnd, 0, 0);
}

void VoCanpusPanelXArea::DragAndRenewFocus(HWND hwnd) {
  HWND focus = GetFocus();
  // A missing focus, the area, either scroll bar or the shared edit all count as editing. The
  // focus moves to the area only when more than one element is selected, and the whole bitmap is
  // repainted every time.
  bool editing = focus == nullptr || focus == hwnd;
  if (verticalBar && focus == verticalBar->GetHWND()) editing = true;
  if (horizonBar && focus == horizonBar->GetHWND()) editing = true;
  if (SharedEditFocused(focus)) editing = true;
  if (editing && selectionTrueList->GetCount() > 1) SetFocus(hwnd);
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
}

int VoCanpusPanelXArea::IsDraggingElement() { return 0; }

VoPanelControlElement* VoCanpusPanelXArea::GetSelectionLeftTopElm() {
  VoPanelControlElement* corner = nullptr;
  VoForEachWrapped(selectionTrueList, [&corner](VoPanelControlElement* q) {
    // An element replaces the pick only when it is neither right of nor below it, and on a tie the
    // later one wins. When no element is both leftmost and topmost, the result depends on list
    // order. An empty list gives nullptr.
    if (!corner || (corner->GetLeft() >= q->GetLeft() && corner->GetTop() >= q->GetTop())) corner = q;
  });
  return corner;
}

VoPanelControlElement* VoCanpusPanelXArea::GetSelectionRightBottomElm() {
  VoPanelControlElement* corner = nullptr;
  VoForEachWrapped(selectionTrueList, [&corner](VoPanelControlElement* q) {
    // An element replaces the pick only when it is at or beyond it on both the right and bottom
    // edges, so ties go to the later element. An empty list gives nullptr.
    if (!corner || (q->GetRight() >= corner->GetRight() && q->GetBottom() >= corner->GetBottom())) corner = q;
  });
  return corner;
}
