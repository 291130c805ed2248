// Check box and radio button elements. Both change their state on the press, not the release,
// and only while enabled. The check box reports a press with its own command id to the area
// (which passes it to the form) and Enter as a redraw request to the form; the radio button
// reports 427 either way, which makes the area clear the rest of the area's radio group. The
// element list's factories for these kinds live here too, so the list only names the classes.
#include "base/VoCompat.h"
#include "canvas/VoPanelCheckElements.h"

#include <string.h>

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "gdi/VoSharedResources.h"
#include "window/VoElementDraw.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"
#include "canvas/VoPanelElementHit.h"

namespace {
// Item values are handed out as texts the caller must not keep or change.
char kCheckedValue[] = "1";
char kUncheckedValue[] = "0";
// The menu item greyed on a disabled box: "以下同値".
const UINT kSameBelowItem = 354;
const int kMenuOffset = 10;
const int kRadioLabelGap = 2 + 19 + 2;

bool IsOne(const char* text) { return text != nullptr && strcmp(text, "1") == 0; }

// The box fill and tick colours the two kinds share.
void SetFillColours(Colorable* c) {
  c->SetDefCr(RGB(255, 255, 255));
  c->SetOverCr(RGB(255, 255, 255));
  c->SetSelectCr(RGB(255, 255, 255));
  c->SetOnLbtDownCr(RGB(244, 244, 244));
  c->SetEnableCr(GetGray3Cr());
}

void SetTickColours(Colorable* c) {
  c->SetDefCr(GetGray2Cr());
  c->SetOverCr(RGB(178, 178, 178));
  c->SetSelectCr(RGB(138, 138, 138));
  c->SetOnLbtDownCr(RGB(244, 244, 244));
  c->SetEnableCr(GetGray2Cr());
}

void SendCommand(HWND to, WPARAM number, VoPanelControlElement* e) {
  if (to) SendMessageA(to, WM_COMMAND, number, (LPARAM)e);
}
}  // namespace

// ---- check box ----

VoPanelCheckBoxElement::VoPanelCheckBoxElement()
    : nakaC(new Colorable()), checkC(new Colorable()), rMenu(0), checkBoxLeft(2), checkBoxTop(2), checkBoxTitle{} {
  SetFillColours(nakaC);
  SetTickColours(checkC);
}

VoPanelCheckBoxElement::~VoPanelCheckBoxElement() {
  delete checkC;
  delete nakaC;
}

void VoPanelCheckBoxElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelCheckBoxElement");
}

void VoPanelCheckBoxElement::SetCaption(char* text) { isSelect(IsOne(text) ? 1 : 0); }

void VoPanelCheckBoxElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  DrawVoCheckBoxX(dc, &r, checkBoxLeft, checkBoxTop, GetPenC(), GetBackGroundC(), GetFuchiC(), nakaC, checkC,
                  GetFontable(), checkBoxTitle, isSelect(), isMouseOver(), isEnable(), isOnLbtDown(), isFocus());
}

int VoPanelCheckBoxElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isOnLbtDown(1);
  isSelect(isSelect() ? 0 : 1);
  SendCommand(host, LOWORD((UINT_PTR)GetHMenu()), this);
  SendToListener(kVoElementValueChanged);
  return 1;
}

int VoPanelCheckBoxElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  if (isEnable()) isOnLbtDown(0);
  return 1;
}

int VoPanelCheckBoxElement::OnKeyDown(HWND host, WPARAM wParam, LPARAM) {
  if (wParam != VK_RETURN || !isFocus() || !isEnable()) return 1;
  isSelect(isSelect() ? 0 : 1);
  SendCommand(host ? GetParent(host) : nullptr, kVoElementRedraw, this);
  SendToListener(kVoElementValueChanged);
  return 1;
}

int VoPanelCheckBoxElement::OnRButtonUp(HWND host, WPARAM, LPARAM) {
  if (rMenu == 0) return 0;
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(rMenu));
  if (!menu) return 0;  // an id the library holds no menu for: the host may handle the click
  HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    if (!isEnable()) EnableMenuItem(popup, kSameBelowItem, MF_BYCOMMAND | MF_GRAYED);
    POINT pt;
    GetCursorPos(&pt);
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, host, nullptr);
  }
  // Destroying the menu destroys its pop-up with it.
  DestroyMenu(menu);
  return 1;
}

int VoPanelCheckBoxElement::IsUpdate() { return isSelect() != GetInitSelect() ? 1 : 0; }

char* VoPanelCheckBoxElement::GetKoumokuValue() { return isSelect() ? kCheckedValue : kUncheckedValue; }

void VoPanelCheckBoxElement::SetKoumokuValue(char* value) { isSelect(IsOne(value) ? 1 : 0); }

void VoPanelCheckBoxElement::InitControl() { isSelect(0); }

void VoPanelCheckBoxElement::SetCheckBoxTitle(char* title) { VoStrCopy(checkBoxTitle, sizeof checkBoxTitle, title); }

// ---- radio button ----

VoPanelRadioButtonElement::VoPanelRadioButtonElement()
    : nakaC(new Colorable()),
      checkC(new Colorable()),
      dotRect{6, 7, 15, 16},
      circleRect{2, 3, 19, 20},
      otherRadioWrapList(new VoPanelControlWrapList()) {
  SetFillColours(nakaC);
  SetTickColours(checkC);
  Fontable* font = GetFontable();
  font->SetFormat(0x8024);
  font->SetVIchi(DT_VCENTER);
  font->SetHIchi(DT_LEFT);
  font->SetLeftIndent(2);
}

VoPanelRadioButtonElement::~VoPanelRadioButtonElement() {
  delete otherRadioWrapList;
  delete checkC;
  delete nakaC;
}

void VoPanelRadioButtonElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelRadioButtonElement");
}

void VoPanelRadioButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, GetPenC()->GetDefCr()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(GetBackGroundC()->GetDefCr()));
    VoSelectObject sp(dc, pen);
    VoSelectObject sb(dc, brush);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  }
  VoDrawState state = !isEnable()     ? VoDrawState::kDisabled
                      : isOnLbtDown() ? VoDrawState::kHeld
                      : isMouseOver() ? VoDrawState::kOver
                                      : VoDrawState::kNormal;
  {
    VoGdiObject<HPEN> ring(CreatePen(PS_SOLID, 1, VoStateColour(GetFuchiC(), state)));
    VoGdiObject<HBRUSH> fill(CreateSolidBrush(VoStateColour(nakaC, state)));
    VoSelectObject sp(dc, ring);
    VoSelectObject sb(dc, fill);
    Ellipse(dc, r.left + circleRect.left, r.top + circleRect.top, r.left + circleRect.right, r.top + circleRect.bottom);
  }
  if (isSelect()) {
    COLORREF dotCr = isEnable() ? checkC->GetSelectCr() : checkC->GetEnableCr();
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, dotCr));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(dotCr));
    VoSelectObject sp(dc, pen);
    VoSelectObject sb(dc, brush);
    Ellipse(dc, r.left + dotRect.left, r.top + dotRect.top, r.left + dotRect.right, r.top + dotRect.bottom);
  }
  Fontable* font = GetFontable();
  RECT text = r;
  text.left = r.left + kRadioLabelGap + font->GetLeftIndent();
  VoGdiObject<HFONT> face(VoCreateElementFont(dc, font, font->GetFontSize(), 72));
  VoSelectObject sf(dc, face);
  int oldMode = SetBkMode(dc, font->GetMojiBKMode());
  // The label keeps the normal text colour in every state, disabled included.
  COLORREF oldColour = SetTextColor(dc, font->GetFontC()->GetDefCr());
  DrawTextA(dc, GetCaption(), -1, &text, font->GetFormat());
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

bool VoPanelRadioButtonElement::Choose() {
  if (isSelect()) return false;
  isSelect(1);
  for (VoListXElement* n = otherRadioWrapList->GetFirstElement(); n; n = n->GetNextElement()) {
    VoPanelControlElement* other = static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement();
    if (other && other != this) other->isSelect(0);
  }
  return true;
}

int VoPanelRadioButtonElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isOnLbtDown(1);
  if (!Choose()) return 1;
  SendCommand(host, kVoAreaRadioChosen, this);
  SendToListener(kVoElementValueChanged);
  return 1;
}

int VoPanelRadioButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  if (isEnable()) isOnLbtDown(0);
  return 1;
}

int VoPanelRadioButtonElement::OnKeyDown(HWND host, WPARAM wParam, LPARAM) {
  if (wParam != VK_RETURN || !isFocus() || !isEnable()) return 1;
  if (!Choose()) return 1;
  SendCommand(host ? GetParent(host) : nullptr, kVoAreaRadioChosen, this);
  SendToListener(kVoElementValueChanged);
  return 1;
}

int VoPanelRadioButtonElement::IsUpdate() { return isSelect() != GetInitSelect() ? 1 : 0; }

char* VoPanelRadioButtonElement::GetKoumokuValue() { return isSelect() ? kCheckedValue : kUncheckedValue; }

void VoPanelRadioButtonElement::SetKoumokuValue(char* value) { isSelect(IsOne(value) ? 1 : 0); }

// ---- the element list's factories for these kinds ----

VoPanelCheckBoxElement* VoPanelElementList::CreateVoPanelCheckBoxElement(char* name, int x, int y, int width,
                                                                         int height) {
  return CreateElementOf<VoPanelCheckBoxElement>(name, x, y, width, height);
}

VoPanelRadioButtonElement* VoPanelElementList::CreateVoPanelRadioButtonElement(char* name, int x, int y, int width,
                                                                               int height) {
  return CreateElementOf<VoPanelRadioButtonElement>(name, x, y, width, height);
}
