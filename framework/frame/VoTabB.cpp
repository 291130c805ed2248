// The tabs of VoTabControlB and their list.
#include "base/VoCompat.h"
#include "frame/VoTabB.h"
#include "base/VoScopeGuard.h"
#include "frame/VoTabDragOff.h"
#include "frame/VoTabFamily.h"
#include "window/VoWindowInstance.h"

namespace {
const int kTabIndent = 4;
}  // namespace

// ---- VoTabB ----

VoTabB::VoTabB(char* caption, int x, int y, int width, int height)
    : VoStateControlListXElement(caption, x, y, width, height), hidden(0) {
  // The shared tab-text setup runs first, and the left indent of 4 is applied to its result.
  votab::SetUpTabText(fontable);
  fontable->SetLeftIndent(kTabIndent);
}

VoTabB::~VoTabB() {}

void VoTabB::ShowAs(const char* className, HWND parent, int id) {
  // The id becomes the child window's control id.
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoTabB::Show(HWND parent, int id) { ShowAs("votabb", parent, id); }

void VoTabB::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  const RECT& r = *rect;
  Colorable* text = fontable->GetFontC();
  // A selected tab takes the select colour even under the mouse; hover wins only over the default
  // colour.
  COLORREF colour = isSelect() ? text->GetSelectCr() : isMouseOver() ? text->GetOverCr() : text->GetDefCr();
  VoGdiObject<HPEN> normalPen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoGdiObject<HPEN> selectPen(CreatePen(PS_SOLID, 1, penC->GetSelectCr()));
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  {
    VoSelectObject usePen(hdc, normalPen);
    // The right edge is always drawn with the normal pen.
    MoveToEx(hdc, r.right - 1, r.top, nullptr);
    LineTo(hdc, r.right - 1, r.bottom - 1);
    // The top line is drawn only on an unselected tab.
    if (!isSelect()) {
      MoveToEx(hdc, r.left, r.top, nullptr);
      LineTo(hdc, r.right, r.top);
    }
  }
  if (isSelect()) {
    VoSelectObject usePen(hdc, selectPen);
    // A selected tab instead gets its bottom row in the select colour.
    MoveToEx(hdc, r.left, r.bottom - 1, nullptr);
    LineTo(hdc, r.right, r.bottom - 1);
  }
  // The background mode is restored before the early return below, so the DC is left as it was
  // found either way.
  SetBkMode(hdc, oldMode);
  // No font is made for a tab without a caption.
  if (caption == nullptr || caption[0] == '\0') return;
  // A font is made for each draw and deleted when font goes out of scope after the caption is
  // drawn.
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  votab::DrawTabCaption(hdc, caption, fontable, rect, colour, font);
}

// ---- VoTabMoveB ----

VoTabMoveB::VoTabMoveB(char* caption, int x, int y, int width, int height)
    : VoTabB(caption, x, y, width, height), cursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)), moveValue(0) {}

VoTabMoveB::~VoTabMoveB() {}

void VoTabMoveB::Show(HWND parent, int id) { ShowAs("VoTabMoveB", parent, id); }

// Whatever VoRunTabDragOff returns is this handler's result.
int VoTabMoveB::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunTabDragOff(this, hwnd, cursor); }

// ---- VoTabBList ----

VoTabBList::VoTabBList() {}

VoTabBList::~VoTabBList() {
  // The tabs are released first, then the list itself is reset.
  Release();
  initialize();
}

VoTabB* VoTabBList::CreateTab(char* caption) {
  VoTabB* tab = new VoTabB(caption, 0, 0, 0, 0);
  AppendElement(tab);
  return tab;
}

VoTabMoveB* VoTabBList::CreateMoveTab(char* caption) {
  VoTabMoveB* tab = new VoTabMoveB(caption, 0, 0, 0, 0);
  AppendElement(tab);
  return tab;
}

VoTabB* VoTabBList::GetFirstTab() { return votab::FirstTab<VoTabB>(this); }

VoTabB* VoTabBList::GetNextTab(VoTabB* tab) { return votab::NextTab(tab); }

// Looks a tab up by its caption, not by a number.
VoTabB* VoTabBList::GetIndexTab(char* caption) { return votab::TabByCaption<VoTabB>(this, caption); }

VoTabB* VoTabBList::GetTab(HWND hwnd) { return votab::TabByWindow<VoTabB>(this, hwnd); }

void VoTabBList::ClearSelect() { votab::ClearSelect<VoTabB>(this); }

void VoTabBList::Release() { votab::ReleaseTabs<VoTabB>(this); }

void VoTabBList::Delete(int) {}

void VoTabBList::DeleteElm(VoListXElement*) {}
