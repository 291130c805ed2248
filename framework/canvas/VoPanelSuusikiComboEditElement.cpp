// The formula drop-down element: the list is opened anchored under the element (above it when
// it opens upward) and slides open on its own timer; the list reports a pick with
// OnLButtonUp and its loss of the focus with OnKillFocus, each with its own window as lParam,
// which is how the element tells the list's reports from the edit's.
#include "base/VoCompat.h"
#include "canvas/VoPanelSuusikiComboEditElement.h"

#include <string.h>

#include "base/VoScopeGuard.h"
#include "frame/VoPopupControl.h"
#include "gdi/VoSharedResources.h"
#include "input/ComboPopupable.h"
#include "input/VoEdit.h"
#include "window/VoPanelElementList.h"

// Defaults: slide steps every 20 ms, a list 150 wide and 100 high, rows 20 high, and an arrow zone
// 50 px wide at the right edge.
VoPanelSuusikiComboEditElement::VoPanelSuusikiComboEditElement()
    : polpenC(new Colorable()),
      polbuckC(new Colorable()),
      comboPopup(nullptr),
      slideInterval(20),
      ueSlideBl(0),
      comboPopWidth(150),
      anchor{0, 0},
      comboPopHeight(100),
      spare(0),
      shownHeight(100),
      rowHeight(20),
      stringList(new VoStringList()),
      sansyoList(nullptr),
      rSakujyoBl(0),
      rMenu(kMenuResource),
      arrowRight(50) {
  // Both sets get the same three greys. Their enable and focus shades, which DrawPoligon can also
  // pick, stay as Colorable sets them.
  for (Colorable* c : {polpenC, polbuckC}) {
    c->SetDefCr(RGB(0xB2, 0xB2, 0xB2));
    c->SetOverCr(RGB(0x8A, 0x8A, 0x8A));
    c->SetSelectCr(RGB(0x6F, 0x6F, 0x6F));
  }
  VoFillDefaultStrings(stringList);
}

VoPanelSuusikiComboEditElement::~VoPanelSuusikiComboEditElement() {
  delete stringList;
  delete polpenC;
  delete polbuckC;
}

void VoPanelSuusikiComboEditElement::Show(HWND area, int id) {
  VoPanelSuusikiEditElement::Show(area, id);
  SetMyClassName("VoPanelSuusikiComboEditElement");
}

// The qualified call runs VoPanelEditElement's handling, not a version from a class between it and
// this one.
void VoPanelSuusikiComboEditElement::isFocus(int focus) { VoPanelEditElement::isFocus(focus); }

// The height is also passed to the list when one is attached, so the list and the element agree.
void VoPanelSuusikiComboEditElement::SetComboPopRowHeight(int h) {
  rowHeight = h;
  if (comboPopup) comboPopup->SetRowHeight(h);
}

void VoPanelSuusikiComboEditElement::RenewPopup() { VoRenewComboPopup(comboPopup); }

// ---- drawing ----

void VoPanelSuusikiComboEditElement::Draw(HDC dc) {
  VoPanelSuusikiEditElement::Draw(dc);
  // Both the full drawing and the back-only drawing paint the triangle, so that redrawing the back
  // alone does not wipe it out.
  DrawPoligon();
}

void VoPanelSuusikiComboEditElement::DrawElementBack() {
  VoPanelControlElement::DrawElementBack();
  DrawPoligon();
}

void VoPanelSuusikiComboEditElement::DrawPoligon() {
  HDC dc = GetMemHDC();
  // The triangle is drawn only into the memory DC; when there is none, nothing is drawn.
  if (!dc) return;
  // One shade is picked, and the same getter is used for both the pen and the fill set. The order
  // is: disabled, pressed, selected (the default shade), focused, then hovered.
  COLORREF (Colorable::*pick)() const = &Colorable::GetDefCr;
  if (!isEnable()) {
    pick = &Colorable::GetEnableCr;
  } else if (isOnLbtDown()) {
    pick = &Colorable::GetSelectCr;
  } else if (isSelection()) {
    pick = &Colorable::GetDefCr;
  } else if (isFocus()) {
    pick = &Colorable::GetFocusCr;
  } else if (isMouseOver()) {
    pick = &Colorable::GetOverCr;
  }
  // x1 is the drawn right edge and m is the drawn vertical middle. For example, x1 200 and m 30
  // give (190,28), (196,28) and (193,31): a triangle 6 px wide, pointing down, 4 to 10 px inside
  // the right edge.
  int x1 = GetLeft() + GetWidth() - GetDrawLeft();
  int m = GetTop() + GetHeight() / 2 - GetDrawTop();
  POINT corners[3] = {{x1 - 10, m - 2}, {x1 - 4, m - 2}, {x1 - 7, m + 1}};
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, (polpenC->*pick)()));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush((polbuckC->*pick)()));
  VoSelectObject selectPen(dc, pen);
  VoSelectObject selectBrush(dc, brush);
  Polygon(dc, corners, 3);
}

// ---- the list ----

void VoPanelSuusikiComboEditElement::OpenList() {
  // Anchor: the drawn left edge, and the bottom (or the top when the list opens upward), in screen
  // coordinates.
  POINT origin = {GetLeft() - GetDrawLeft(), (ueSlideBl ? GetTop() : GetBottom()) - GetDrawTop()};
  if (GetHWND()) ClientToScreen(GetHWND(), &origin);
  anchor = origin;
  if (!comboPopup || !comboPopup->GetHWND()) return;
  HWND list = comboPopup->GetHWND();
  // The element that used the list before hears that it lost it, and closes it.
  comboPopup->OnKillFocus(list, 0, 0);
  comboPopup->SetListener((VoPanelControlElement*)this);
  comboPopup->SetComboPopHeight(comboPopHeight);
  comboPopup->SetRowHeight(rowHeight);
  VoStringList* rows = sansyoList ? sansyoList : stringList;
  comboPopup->SetStringList(rows);
  comboPopup->SetMovingRow(0);
  comboPopup->SetStartRow(0);
  if (comboPopWidth == 0) comboPopWidth = GetWidth();
  // The rows' total height, capped at the list height. For example, 3 rows of 20 give 60, which is
  // below 100, so 60; 8 rows give 160, so 100; no rows give 0.
  int all = rows->GetElmCount() * rowHeight;
  shownHeight = all < comboPopHeight ? all : comboPopHeight;
  // Saves the caption so that ReportChange can compare against it after a pick or a fold.
  PreparePrevCaption();
  comboPopup->SetMaxHeight(shownHeight);
  comboPopup->SetUeSlideBl(ueSlideBl);
  comboPopup->SetComboPopWidth(comboPopWidth);
  comboPopup->SetComboPoint(anchor);
  ShowWindow(list, SW_SHOW);
  SetTimer(list, VoPopupControl::kSlideTimer, slideInterval, nullptr);
  // The list takes the focus, so losing it later comes back here as OnKillFocus with the list's
  // window as lParam.
  SetFocus(list);
}

void VoPanelSuusikiComboEditElement::FoldList() {
  if (!comboPopup || !comboPopup->GetHWND()) return;
  comboPopup->Move(anchor.x, anchor.y, comboPopWidth, 0, 1);
  VoVerticalScroll* bar = comboPopup->GetVertScroll();
  if (bar && bar->GetHWND()) bar->Move(comboPopWidth - bar->GetWidth(), 0, bar->GetWidth(), 0, 1);
}

void VoPanelSuusikiComboEditElement::ReportChange() {
  char* prev = GetPrevCaption();
  // Nothing is reported without a listener or a saved caption. The saved caption is renewed after
  // reporting, so the same change is never sent twice.
  if (!GetListener() || prev == nullptr) return;
  if (strcmp(GetCaption(), prev) == 0) return;
  SendToListener(kVoElementValueChanged);
  PreparePrevCaption();
}

// ---- input ----

int VoPanelSuusikiComboEditElement::OnLButtonDown(HWND area, WPARAM, LPARAM) {
  // A disabled element returns 0, unlike every other path here, which returns 1.
  if (!isEnable()) return 0;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(area, &p);
  ReleaseCapture();
  int left = GetLeft() - GetDrawLeft();
  int top = GetTop() - GetDrawTop();
  int right = left + GetWidth();
  int bottom = top + GetHeight();
  // Strict test, so the edges count as outside. For example, left 10 and width 100 accept x from
  // 11 to 109.
  if (!(left < p.x && p.x < right && top < p.y && p.y < bottom)) return 1;
  // Only the arrow zone, arrowRight px wide at the right, opens the list; the rest starts editing.
  if (p.x < right - arrowRight) {
    isFocus(1);
    return 1;
  }
  OpenList();
  return 1;
}

int VoPanelSuusikiComboEditElement::OnLButtonUp(HWND area, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  if (!comboPopup || !comboPopup->GetHWND() || (HWND)lParam != comboPopup->GetHWND()) return 1;
  // The whole selected row becomes the caption, uncut.
  SetCaption(comboPopup->GetSelStr());
  // Repaints the whole area without erasing it first.
  if (area) InvalidateRect(area, nullptr, FALSE);
  FoldList();
  SendToForm(kVoElementRedraw);
  ReportChange();
  return 1;
}

int VoPanelSuusikiComboEditElement::OnKillFocus(HWND, WPARAM, LPARAM lParam) {
  // Only the base flag is cleared here. The edit's own ending waits for the check below.
  VoPanelControlElement::isFocus(0);
  SendToForm(kVoElementRedraw);
  HWND lost = (HWND)lParam;
  if (comboPopup && comboPopup->GetHWND() && lost == comboPopup->GetHWND()) {
    isSelect(0);
    FoldList();
    SendToForm(kVoElementRedraw);
    ReportChange();
    return 1;
  }
  VoEdit* edit = GetVoEdit();
  // When the edit lost the focus, the full isFocus(0) ends the editing.
  if (edit && edit->GetHWND() && lost == edit->GetHWND()) isFocus(0);
  return 1;
}

int VoPanelSuusikiComboEditElement::OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  // Keys other than Enter, and Enter when not focused, return 1 even while the element is
  // disabled.
  if (wParam != VK_RETURN || !isFocus()) return 1;
  if (!isEnable()) return 0;
  OpenList();
  return 1;
}

int VoPanelSuusikiComboEditElement::OnRButtonUp(HWND area, WPARAM, LPARAM) {
  // The menu is loaded on each right click and destroyed after tracking; a missing resource shows
  // nothing.
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(rMenu));
  if (!menu) return 1;
  HMENU popup = GetSubMenu(menu, 0);
  bool enabled = rSakujyoBl != 0 && isEnable();
  // The delete item is greyed unless deleting is allowed and the element is enabled.
  EnableMenuItem(popup, kDeleteCommand, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  POINT pt;
  GetCursorPos(&pt);
  // Opens 10 px to the right of and below the cursor. Without TPM_RETURNCMD the chosen item goes
  // to the area as WM_COMMAND.
  TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, pt.x + 10, pt.y + 10, 0, area, nullptr);
  DestroyMenu(menu);
  return 1;
}

// ---- the element list's factory ----

VoPanelSuusikiComboEditElement* VoPanelElementList::CreateVoPanelSuusikiComboEditElement(char* name, int x, int y,
                                                                                         int width, int height) {
  return CreateElementOf<VoPanelSuusikiComboEditElement>(name, x, y, width, height);
}
