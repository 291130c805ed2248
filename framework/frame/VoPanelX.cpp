// Container panel and its rounded variant.
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

// The panel starts with an empty focus list, an empty update list and no listener. Its frame and
// background both default to the third grey.
VoPanelX::VoPanelX(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      focusList(new VoControlList()),
      updateList(new VoControlList()),
      listenerCtrl(nullptr) {
  backGroundC->SetDefCr(GetGray3Cr());
  penC->SetDefCr(GetGray3Cr());
}

// Deletes the two lists made by the constructor, in the reverse of their creation order.
VoPanelX::~VoPanelX() {
  delete updateList;
  delete focusList;
}

// The id is stored as hMenu, which a WS_CHILD window uses as its child id. The module instance is
// taken from the parent.
void VoPanelX::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow(className, GetCaption(), WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoPanelX::Show(HWND parent, int id) { ShowAs("vopanelx", parent, id); }

// Stops at the first member that reports an edit. An empty list, or entries without a control,
// give 0.
int VoPanelX::IsUpdate() {
  for (VoControlListElement* e = updateList->GetFirstControlElm(); e; e = e->GetNextElement()) {
    if (e->GetControl() && e->GetControl()->IsUpdate()) return 1;
  }
  return 0;
}

void VoPanelX::InitPanel() {}

// The command passes on unchanged to the parent window, so a panel nested in panels still lets
// notifications reach the outer window.
int VoPanelX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

int VoPanelX::OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_MOUSEWHEEL, wParam, lParam);
  return 1;
}

// A click gives the panel's own window the focus.
int VoPanelX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetFocus(hwnd);
  return 1;
}

namespace {
// A control counts as focusable only when it has a window and that window is enabled. Visibility
// is not checked.
bool Focusable(VoControlListElement* e) {
  VoControl* c = e->GetControl();
  return c && c->GetHWND() && IsWindowEnabled(c->GetHWND());
}
}  // namespace

// Other keys return 1 and leave the focus alone. An unknown lParam also returns 1. Once the sender
// is found, the result is 0 whether or not the focus moved.
int VoPanelX::OnKeyDown(HWND, WPARAM wParam, LPARAM lParam) {
  if (wParam != VK_TAB && wParam != VK_UP && wParam != VK_DOWN) return 1;
  VoControlListElement* found = nullptr;
  for (VoControlListElement* e = focusList->GetFirstControlElm(); e; e = e->GetNextElement()) {
    if ((LPARAM)e->GetControl() == lParam) {
      found = e;
      break;
    }
  }
  if (!found) return 1;
  // No wrapping: from the first entry, Up finds nothing and the focus stays put.
  if (wParam == VK_UP) {
    // The walk ends at the head entry, which holds no control.
    for (VoControlListElement* e = found->GetPrevElement(); e; e = e->GetPrevElement()) {
      if (Focusable(e)) {
        SetFocus(e->GetControl()->GetHWND());
        return 0;
      }
    }
    return 0;
  }
  // Shift is not consulted: Shift+Tab moves forward too.
  for (VoControlListElement* e = found->GetNextElement(); e; e = e->GetNextElement()) {
    if (Focusable(e)) {
      SetFocus(e->GetControl()->GetHWND());
      return 0;
    }
  }
  return 0;
}

// Rect right and bottom are exclusive, so the outline runs on the last pixel inside them. The
// guards unselect the pen before deleting it.
void VoPanelX::Draw(HDC hdc, RECT* rect) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject selected(hdc, pen);
  MoveToEx(hdc, rect->left, rect->top, nullptr);
  LineTo(hdc, rect->left, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, rect->top);
  LineTo(hdc, rect->left, rect->top);
}

VoRoundPanelX::VoRoundPanelX(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height), inCr(RGB(250, 250, 252)) {}

void VoRoundPanelX::Show(HWND parent, int id) { ShowAs("VoRoundPanelX", parent, id); }

// The corners are the rect minus the rounded region, filled in the background colour. The rounded
// region is filled with the inner colour. The ring is the rounded region minus a copy one pixel
// smaller, which leaves a one-pixel frame in the pen colour.
void VoRoundPanelX::Draw(HDC hdc, RECT* r) {
  VoGdiObject<HBRUSH> frame(CreateSolidBrush(penC->GetDefCr()));
  VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
  VoGdiObject<HBRUSH> inner(CreateSolidBrush(inCr));
  VoGdiObject<HRGN> client(CreateRectRgn(r->left, r->top, r->right, r->bottom));
  VoGdiObject<HRGN> round(CreateRoundRectRgn(r->left, r->top, r->right, r->bottom, 15, 15));
  // Clips the rounded region to the rect, so nothing is painted outside it.
  CombineRgn(round, client, round, RGN_AND);
  VoGdiObject<HRGN> corners(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(corners, client, round, RGN_XOR);
  FillRgn(hdc, corners, ground);
  FillRgn(hdc, round, inner);
  VoGdiObject<HRGN> ring(CreateRoundRectRgn(r->left + 1, r->top + 1, r->right - 1, r->bottom - 1, 15, 15));
  CombineRgn(ring, ring, round, RGN_XOR);
  FillRgn(hdc, ring, frame);
}
