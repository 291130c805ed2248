// Select button element: opening, collapsing and closing its shared pop-up, and its face.
#include "base/VoCompat.h"
#include "canvas/VoPanelSelectButtonElement.h"

#include <initializer_list>

#include "base/VoScopeGuard.h"
#include "canvas/VoPanelElementHit.h"
#include "frame/VoPopupControl.h"
#include "gdi/VoStateColour.h"
#include "gdi/VoSharedResources.h"
#include "window/VoPanelElementList.h"

namespace {
// Gives nullptr both when there is no pop-up and when its window was never made, so each caller
// needs only one test before touching the window.
HWND PopupWindow(VoPopupControl* p) { return p ? p->GetHWND() : nullptr; }
}  // namespace

// The two arrow colour sets start grey, and the disabled shades of the background, the frame and
// the text come from the shared greys.
VoPanelSelectButtonElement::VoPanelSelectButtonElement()
    : polpenC(new Colorable()),
      polbuckC(new Colorable()),
      popUp(nullptr),
      unused1(0),
      slideInterval(kSlideInterval),
      comboPopHeight(100),
      unused2(0),
      openedHeight(100),
      comboPopWidth(150),
      unused3(0),
      comboMinusLeft(0),
      ueSlideBl(0) {
  for (POINT& p : arrow) p = POINT{0, 0};
  comboPoint = POINT{0, 0};
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  GetBackGroundC()->SetEnableCr(GetGray3Cr());
  GetPenC()->SetEnableCr(GetGray2Cr());
  GetFontable()->GetFontC()->SetEnableCr(GetGray1Cr());
}

VoPanelSelectButtonElement::~VoPanelSelectButtonElement() {
  delete polbuckC;
  delete polpenC;
}

void VoPanelSelectButtonElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelSelectButtonElement");
}

// The triangle is worked out again on each drawing from the centre of the drawn rectangle. For
// example, a 20 by 10 element drawn at (100, 50) has its centre at (110, 55) and gets the points
// (110, 56), (107, 53) and (113, 53): the apex is lowest, so it points down.
void VoPanelSelectButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  // Points down also when the pop-up opens upward.
  int cx = r.left + GetWidth() / 2;
  int cy = r.top + GetHeight() / 2;
  arrow[0] = POINT{cx, cy + 1};
  arrow[1] = POINT{cx - 3, cy - 2};
  arrow[2] = POINT{cx + 3, cy - 2};
  // The selected flag marks the pop-up as open, which the face does not show.
  VoDrawState state = VoPickDrawState(isEnable(), 0, 0, 0, isMouseOver());
  VoDrawArrowFace(dc, r, GetPenC(), GetBackGroundC(), arrow, 3, polpenC, polbuckC, state);
}

bool VoPanelSelectButtonElement::CursorInside(HWND area) { return VoCursorStrictlyInside(this, area); }

void VoPanelSelectButtonElement::CollapsePopup() {
  if (!PopupWindow(popUp)) return;
  int y = ueSlideBl ? comboPoint.y : comboPoint.y + GetHeight();
  popUp->Move(comboPoint.x, y, comboPopWidth, 0, 1);
}

int VoPanelSelectButtonElement::OnLButtonDown(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  ReleaseCapture();
  if (!CursorInside(area)) return 1;
  isOnLbtDown(1);
  // A second press on an open button marks it closed and folds the pop-up to height 0 without
  // hiding its window.
  if (isSelect()) {
    isSelect(0);
    CollapsePopup();
    return 1;
  }
  // The listener hears this before the previous user of the pop-up is closed and before the anchor
  // is worked out.
  SendToListener(kVoSelectButtonOpening);
  // A previous user of the shared pop-up hears that it lost it and closes. That may be this
  // button itself, whose handler marks it closed: so it is marked open only afterwards.
  HWND popup = PopupWindow(popUp);
  if (popup) popUp->OnKillFocus(popup, 0, 0);
  isSelect(1);
  RECT r = VoElementDrawnRect(this);
  // Anchor: the drawn left edge minus comboMinusLeft, and the top or the bottom, turned into
  // screen coordinates. For example, a drawn left of 40 with comboMinusLeft 10 gives x 30 on the
  // area, before the conversion.
  comboPoint.x = r.left - comboMinusLeft;
  comboPoint.y = ueSlideBl ? r.top : r.bottom;
  ClientToScreen(area, &comboPoint);
  // Without a pop-up window the button stays marked open, and only its anchor has changed.
  if (!popup) return 1;
  popUp->SetListener((VoPanelControlElement*)this);
  popUp->SetComboPopHeight(comboPopHeight);
  popUp->SetMaxHeight(comboPopHeight);
  openedHeight = comboPopHeight;
  // A width of 0 is replaced by the element's width once, and that width is kept for later
  // openings.
  if (comboPopWidth == 0) comboPopWidth = GetWidth();
  popUp->SetComboPopWidth(comboPopWidth);
  popUp->SetUeSlideBl(ueSlideBl);
  popUp->SetComboPoint(comboPoint);
  ShowWindow(popup, SW_SHOW);
  // The pop-up's own slide timer grows it open, one step every slideInterval ms.
  SetTimer(popup, VoPopupControl::kSlideTimer, slideInterval, nullptr);
  // The pop-up needs the focus so that losing it later reaches OnKillFocus and closes it.
  SetFocus(popup);
  return 1;
}

int VoPanelSelectButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  isOnLbtDown(0);
  HWND popup = PopupWindow(popUp);
  if (!popUp) return 1;
  if (popup == nullptr || (HWND)lParam != popup) return 1;
  // The button stays marked open until the pop-up loses the focus.
  CollapsePopup();
  SendToForm(kVoElementRedraw);
  // A choice is reported with no high word, which tells it apart from a close without a choice.
  SendToListener(kVoElementValueChanged);
  return 1;
}

int VoPanelSelectButtonElement::OnKillFocus(HWND area, WPARAM wParam, LPARAM lParam) {
  VoPanelControlElement::OnKillFocus(area, wParam, lParam);
  HWND popup = PopupWindow(popUp);
  if (popup == nullptr || (HWND)lParam != popup) return 1;
  // The button is marked closed even when the pop-up is already hidden; the nested call in
  // OnLButtonDown depends on this.
  isSelect(0);
  // A hidden pop-up is not hidden, folded or reported a second time.
  if (!IsWindowVisible(popup)) return 1;
  ShowWindow(popup, SW_HIDE);
  CollapsePopup();
  SendToForm(kVoElementRedraw);
  // The high word kVoSelectButtonLeft tells the listener that the pop-up closed without a choice.
  SendToListener(MAKEWPARAM(kVoElementValueChanged, kVoSelectButtonLeft));
  return 1;
}

VoPanelSelectButtonElement* VoPanelElementList::CreateVoPanelSelectButtonElement(char* name, int x, int y, int width,
                                                                                 int height) {
  return CreateElementOf<VoPanelSelectButtonElement>(name, x, y, width, height);
}
