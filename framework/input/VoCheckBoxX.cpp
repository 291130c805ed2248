// Check boxes, radio buttons and the radio group panel.
#include "base/VoCompat.h"
#include "input/VoCheckBoxX.h"
#include "base/VoScopeGuard.h"
#include "frame/VoSetsumeiPopup.h"
#include "gdi/VoSharedResources.h"
#include "input/VoItemPopup.h"
#include "window/VoCaptureLoop.h"
#include "window/VoElementDraw.h"
#include "window/VoHitTest.h"
#include "window/VoWindowInstance.h"

namespace {
const unsigned kLeftAlignedLine = 0x8024;  // DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS

}  // namespace

// Each owned set gets a colour for every state BoxColour can pick (normal, hover, pressed,
// disabled) plus a selected colour, which only the tick and the radio dot use; the enable colours
// are the ones shown while the control is disabled.
VoCheckBoxX::VoCheckBoxX(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      focusPen(VoGetCheckMarkPen()),
      fuchiC(new Colorable()),
      nakaC(new Colorable()),
      checkC(new Colorable()),
      boxRect{2, 2, 16, 16} {
  // The frame is gray2 in every state except hover, where it turns a lighter grey.
  fuchiC->SetDefCr(GetGray2Cr());
  fuchiC->SetOverCr(RGB(178, 178, 178));
  fuchiC->SetSelectCr(GetGray2Cr());
  fuchiC->SetOnLbtDownCr(GetGray2Cr());
  fuchiC->SetEnableCr(GetGray2Cr());
  // The interior stays white and dims only while the mouse button is held on it; it turns gray3
  // when disabled.
  nakaC->SetDefCr(RGB(255, 255, 255));
  nakaC->SetOverCr(RGB(255, 255, 255));
  nakaC->SetSelectCr(RGB(255, 255, 255));
  nakaC->SetOnLbtDownCr(RGB(244, 244, 244));
  nakaC->SetEnableCr(GetGray3Cr());
  checkC->SetDefCr(GetGray2Cr());
  checkC->SetOverCr(RGB(178, 178, 178));
  // The select colour is the tick of an enabled box and the enable colour the tick of a disabled
  // one.
  checkC->SetSelectCr(RGB(138, 138, 138));
  checkC->SetOnLbtDownCr(RGB(244, 244, 244));
  checkC->SetEnableCr(GetGray2Cr());
  // backGroundC, penC and fontable come from VoStateControl; only their disabled colours and the
  // caption layout change here.
  backGroundC->SetEnableCr(GetGray3Cr());
  penC->SetEnableCr(GetGray2Cr());
  fontable->GetFontC()->SetEnableCr(RGB(178, 178, 178));
  fontable->SetFormat(kLeftAlignedLine);
  fontable->SetVIchi(4);
  fontable->SetHIchi(0);
  fontable->SetLeftIndent(2);
}

// Only the three sets allocated by the constructor are deleted; focusPen is shared and left alone.
VoCheckBoxX::~VoCheckBoxX() {
  delete fuchiC;
  delete nakaC;
  delete checkC;
}

// Example: after SetInitSelect(1), clearing the box makes this 1, and ticking it again brings it
// back to 0.
int VoCheckBoxX::IsUpdate() { return isSelect() != GetInitSelect() ? 1 : 0; }

// hMenu is set before the window exists because it is passed as the child id and NotifyChange
// later sends its low word back as the command id.
void VoCheckBoxX::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoCheckBoxX::Show(HWND parent, int id) { ShowAs("vocheckboxx", parent, id); }

// Empty hook; the popup variant's hover loop calls it before each hover-state repaint.
void VoCheckBoxX::Draw() {}

// Disabled wins over pressed and pressed over hover, so a pressed box under the pointer shows its
// pressed colour.
COLORREF VoCheckBoxX::BoxColour(Colorable* c) {
  if (!isEnable()) return c->GetEnableCr();
  if (isOnLbtDown()) return c->GetOnLbtDownCr();
  if (isMouseOver()) return c->GetOverCr();
  return c->GetDefCr();
}

// The rect argument is ignored: the box is drawn in boxRect, a 14-pixel square at (2,2), and a
// copy is passed so boxRect stays as set whatever DrawCheckBox does with its rectangle.
void VoCheckBoxX::Draw(HDC hdc, RECT*) {
  if (!hdc) return;
  COLORREF tick = isEnable() ? checkC->GetSelectCr() : checkC->GetEnableCr();
  RECT box = boxRect;
  DrawCheckBox(hdc, &box, BoxColour(fuchiC), BoxColour(nakaC), tick, isSelect());
}

// The font lives only for this call, held by the scope guards; the background mode and text colour
// are put back by hand in reverse order.
void VoCheckBoxX::DrawCaptionText(HDC hdc, RECT* rect, COLORREF colour) {
  // A null or empty caption draws nothing and creates no font.
  if (caption == nullptr || caption[0] == '\0') return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, colour);
  DrawTextA(hdc, caption, -1, rect, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

// The command id is the id given to Show; lParam carries the control's own window so receivers can
// tell which box changed.
void VoCheckBoxX::NotifyChange(HWND hwnd) {
  WPARAM command = (WPARAM)LOWORD((INT_PTR)hMenu);
  SendMessageA(GetParent(hwnd), WM_COMMAND, command, (LPARAM)hwnd);
  // The parent may have destroyed the control in its handler.
  if (listener && IsWindow(hwnd) && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_COMMAND, command, (LPARAM)hwnd);
}

// The box toggles on the press, not the release, and takes the capture so the release reaches
// OnLButtonUp even when the pointer has left the box.
int VoCheckBoxX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  SetCapture(hwnd);
  SetFocus(hwnd);
  isOnLbtDown(1);
  // A press counts only when VoCursorStrictlyInside accepts the cursor; otherwise the box is only
  // marked pressed and repainted.
  if (VoCursorStrictlyInside(hwnd, width, height)) {
    isSelect(!isSelect());
    NotifyChange(hwnd);
  }
  // A handler reached through NotifyChange may have destroyed the window, so it is checked before
  // the repaint.
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

// Ends a press: capture released and the pressed flag cleared, so BoxColour goes back to the hover
// or normal colours.
int VoCheckBoxX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  ReleaseCapture();
  isOnLbtDown(0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoCheckBoxX::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    // Both paths return 0, whether or not the box changed.
    case VK_RETURN: {
      // Enter only ever ticks: it never clears a box.
      if (isEnable() && !isSelect()) {
        isSelect(1);
        NotifyChange(hwnd);
        if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    default: {
      // The navigation keys every control hands to its parent.
      return VoControl::OnKeyDown(hwnd, wParam, lParam);
    }
  }
}

// Repaints on focus changes so the control is redrawn from its current state.
int VoCheckBoxX::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoCheckBoxX::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

VoCheckBoxXStr::VoCheckBoxXStr(char* caption, int x, int y, int width, int height)
    : VoCheckBoxX(caption, x, y, width, height) {}

VoCheckBoxXStr::~VoCheckBoxXStr() {}

void VoCheckBoxXStr::Show(HWND parent, int id) { ShowAs("vocheckbuttonxstr", parent, id); }

// Example: with boxRect.right at 16 and the left indent of 2, the caption starts at x = 16 + 2 + 2
// = 20; a disabled box draws it in the font's disabled grey.
void VoCheckBoxXStr::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoCheckBoxX::Draw(hdc, rect);
  RECT text = *rect;
  text.left = boxRect.right + 2 + fontable->GetLeftIndent();
  Colorable* c = fontable->GetFontC();
  DrawCaptionText(hdc, &text, isEnable() ? c->GetDefCr() : c->GetEnableCr());
}

VoCheckBoxXStrPopup::VoCheckBoxXStrPopup(char* caption, int x, int y, int width, int height)
    : VoCheckBoxXStr(caption, x, y, width, height), Popupable() {}

VoCheckBoxXStrPopup::~VoCheckBoxXStrPopup() {}

void VoCheckBoxXStrPopup::Show(HWND parent, int id) { ShowAs("vocheckboxxstrpopup", parent, id); }

// Default creation runs before the popup part sets itself up.
int VoCheckBoxXStrPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return popOnCreate(hwnd, wParam, lParam);
}

int VoCheckBoxXStrPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  return popOnSize(hwnd, wParam, lParam);
}

int VoCheckBoxXStrPopup::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) { return popOnTimer(hwnd, wParam, lParam); }

// The popup part handles the focus loss first, then the base repaint follows.
int VoCheckBoxXStrPopup::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  popOnKillFocus(hwnd, wParam, lParam);
  return VoCheckBoxX::OnKillFocus(hwnd, wParam, lParam);
}

// The balloon's hover loop, with the box's own bitmap drawn before each hover-state repaint.
int VoCheckBoxXStrPopup::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  // The control is passed twice: once as the state control whose hover is tracked, once as the
  // popup that shows the balloon.
  return VoRunPopupHover(this, this, hwnd, false,
                         [](VoStateControl* box) { static_cast<VoCheckBoxXStrPopup*>(box)->Draw(); });
}

// The circle spans (2,3)-(17,18) and the dot (6,7)-(13,14); both centre on (9.5, 10.5), so the dot
// sits in the middle of the circle.
VoRadioButtonX::VoRadioButtonX(char* caption, int x, int y, int width, int height)
    : VoCheckBoxX(caption, x, y, width, height), dotRect{6, 7, 13, 14} {
  boxRect = RECT{2, 3, 17, 18};
}

VoRadioButtonX::~VoRadioButtonX() {}

void VoRadioButtonX::Show(HWND parent, int id) { ShowAs("voradiobuttonx", parent, id); }

void VoRadioButtonX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, BoxColour(fuchiC)));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(BoxColour(nakaC)));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Ellipse(hdc, boxRect.left, boxRect.top, boxRect.right, boxRect.bottom);
  }
  if (isSelect()) {
    COLORREF dot = isEnable() ? checkC->GetSelectCr() : checkC->GetEnableCr();
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, dot));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(dot));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Ellipse(hdc, dotRect.left, dotRect.top, dotRect.right, dotRect.bottom);
  }
  RECT text = *rect;
  // Example: 17 + 2 + 2 + an indent of 2 puts the caption at x = 23, leaving after the circle the
  // same margin it has on its left.
  text.left = boxRect.right + boxRect.left + 2 + fontable->GetLeftIndent();
  // The caption keeps its normal colour whether or not the button is enabled.
  DrawCaptionText(hdc, &text, fontable->GetFontC()->GetDefCr());
}

int VoRadioButtonX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  SetFocus(hwnd);
  isOnLbtDown(1);
  // A selected radio button stays selected and says nothing.
  if (VoCursorStrictlyInside(hwnd, width, height) && isEnable() && !isSelect()) {
    isSelect(1);
    NotifyChange(hwnd);
  }
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

// Ends the press and repaints; the selection is left as the press set it.
int VoRadioButtonX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  isOnLbtDown(0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

// The group list is allocated empty; the program fills it through GetControlList.
VoRadioButtonPanel::VoRadioButtonPanel(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height), group(new VoControlList()) {}

VoRadioButtonPanel::~VoRadioButtonPanel() { delete group; }

void VoRadioButtonPanel::Show(HWND parent, int id) { ShowAs("voradiobuttonpanel", parent, id); }

// The button that sent the command, identified by its window in lParam, keeps its selection; every
// other member is cleared and repainted before the report goes up unchanged.
int VoRadioButtonPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  for (VoControlListElement* e = group->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoRadioButtonX* button = (VoRadioButtonX*)e->GetControl();
    if (!button || button->GetHWND() == (HWND)lParam) continue;
    button->isSelect(0);
    if (button->GetHWND()) InvalidateRect(button->GetHWND(), nullptr, TRUE);
  }
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

// A null button clears the whole group and reports nothing; the report also needs the panel's
// window, since it goes to that window's parent.
int VoRadioButtonPanel::SelectBt(VoRadioButtonX* chosen) {
  for (VoControlListElement* e = group->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoRadioButtonX* button = (VoRadioButtonX*)e->GetControl();
    if (!button) continue;
    button->isSelect(button == chosen ? 1 : 0);
    if (button->GetHWND()) InvalidateRect(button->GetHWND(), nullptr, TRUE);
  }
  if (chosen && hWnd)
    SendMessageA(GetParent(hWnd), WM_COMMAND, (WPARAM)LOWORD((INT_PTR)chosen->GetHMenu()), (LPARAM)chosen->GetHWND());
  return 1;
}

// Only the group's members change state; the panel itself is left as it is.
void VoRadioButtonPanel::Enable(int v) {
  for (VoControlListElement* e = group->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoControl* button = e->GetControl();
    if (!button) continue;
    button->isEnable(v);
    if (button->GetHWND()) InvalidateRect(button->GetHWND(), nullptr, TRUE);
  }
}
