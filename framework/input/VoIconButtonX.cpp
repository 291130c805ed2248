// Icon buttons draw only their state icon over the state-coloured background that the erase
// step paints; the captioned kinds add one text under the icon.
#include "base/VoCompat.h"
#include "input/VoIconButtonX.h"

#include "base/VoScopeGuard.h"
#include "gdi/VoGradient.h"
#include "gdi/VoSharedResources.h"
#include "base/VoSjis.h"
#include "window/VoHitTest.h"
#include "window/VoWindowInstance.h"

void VoNotifyClick(VoStateControl* control, HWND hwnd) {
  // The id is the low word of hMenu, as VoShowChild stored it when the control was shown.
  WPARAM id = (WPARAM)LOWORD((UINT_PTR)control->GetHMenu());
  SendMessageA(GetParent(hwnd), WM_COMMAND, id, (LPARAM)hwnd);
  // The parent may have destroyed the control in its handler.
  VoControl* listener = IsWindow(hwnd) ? control->GetListener() : nullptr;
  // A listener whose window does not exist yet gets nothing. The listener sees the same id and the
  // control's window as the parent.
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_COMMAND, id, (LPARAM)hwnd);
}

void VoShowChild(VoControl* control, const char* className, HWND parent, int id) {
  // The id is stored as hMenu on the control as well as passed to creation, so VoNotifyClick can
  // read it back later.
  control->SetHMenu((HMENU)(INT_PTR)id);
  HINSTANCE instance = VoWindowInstance(parent);
  // Position and size come from the control's own fields. The created window is stored as the
  // control's window.
  control->SetHWND(control->CreateVoControlWindow(className, control->GetCaption(), WS_CHILD | WS_VISIBLE,
                                                  control->GetLeft(), control->GetTop(), control->GetWidth(),
                                                  control->GetHeight(), parent, (HMENU)(INT_PTR)id, instance, nullptr));
}

namespace {

void DrawIconAt(HDC hdc, HICON icon, IconWriter* writer) {
  // A state with no icon set draws nothing, and the erased background shows through.
  if (!icon) return;
  DrawIconEx(hdc, writer->GetDefIconLeft(), writer->GetDefIconTop(), icon, writer->GetDefIconWidth(),
             writer->GetDefIconHeight(), 0, nullptr, DI_NORMAL);
}

// The caption rectangle sits under the icon, as wide as the icon plus two pixels on the left.
RECT CaptionUnderIcon(IconWriter* writer) {
  RECT r;
  // With the place from SetIconPlace (5, 5, 32, 32), this gives left 3, top 39, right 37 and
  // bottom 81.
  r.left = writer->GetDefIconLeft() - 2;
  r.top = writer->GetDefIconTop() + writer->GetDefIconHeight() + 2;
  r.right = writer->GetDefIconLeft() + writer->GetDefIconWidth();
  r.bottom = r.top + writer->GetDefIconHeight() + 10;
  return r;
}

// The indent moves a copy of the rectangle, so repeated repaints draw at the same place.
void DrawCaption(HDC hdc, Fontable* font, char* text, RECT mojiRect, COLORREF colour) {
  // The created font is declared before the selection guard, so the old font is selected back
  // before the created one is deleted.
  VoGdiObject<HFONT> hfont(VoCreateFontFromFontable(hdc, font));
  VoSelectObject selectFont(hdc, hfont);
  int oldMode = SetBkMode(hdc, font->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(hdc, colour);
  mojiRect.left += font->GetLeftIndent();
  mojiRect.right += font->GetLeftIndent();
  DrawTextA(hdc, text, -1, &mojiRect, font->GetFormat());
  // Text colour and background mode are restored so the DC leaves this call as it came in.
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

void SetIconPlace(IconWriter* writer) {
  // Every icon kind here draws a 32 by 32 icon 5 pixels in from the top-left corner.
  writer->SetDefIconLeft(5);
  writer->SetDefIconTop(5);
  writer->SetDefIconWidth(32);
  writer->SetDefIconHeight(32);
}
}  // namespace

VoIconButtonX::VoIconButtonX(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      IconEnableSelectWriter(),
      selectSwitch(0),
      toolInfo(),
      hTool(nullptr) {
  // Set in the constructor body, so the caption rectangle that the Str subclasses compute in their
  // initialisers already sees this place.
  SetIconPlace(this);
  // The enable colours are the ones Draw uses when the button is disabled: grey background, pen
  // and caption.
  backGroundC->SetEnableCr(GetGray3Cr());
  penC->SetEnableCr(GetGray3Cr());
  fontable->GetFontC()->SetEnableCr(RGB(178, 178, 178));
}

VoIconButtonX::~VoIconButtonX() {}

// Reports a change when the selected state differs from the state recorded as initial.
int VoIconButtonX::IsUpdate() { return isSelect() != GetInitSelect() ? 1 : 0; }
void VoIconButtonX::Show(HWND parent, int id) { VoShowChild(this, "voiconbuttonx", parent, id); }

void VoIconButtonX::DrawStateIcon(HDC hdc) {
  // Precedence is disabled, then selected, then hovered, then default. A selected button under the
  // mouse shows the select icon.
  HICON icon = GetDefIcon();
  if (!isEnable()) {
    icon = GetEnableIcon();
  } else if (isSelect()) {
    icon = GetSelectIcon();
  } else if (isMouseOver()) {
    icon = GetOverIcon();
  }
  DrawIconAt(hdc, icon, this);
}

void VoIconButtonX::Draw(HDC hdc, RECT*) { DrawStateIcon(hdc); }

int VoIconButtonX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // Capture keeps the release coming to this window even when the mouse has left, so OnLButtonUp
  // can tell an outside release.
  SetCapture(hwnd);
  SetFocus(hwnd);
  return 1;
}

int VoIconButtonX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  // Only a release strictly inside counts as a click. A release after dragging out just repaints.
  if (VoCursorStrictlyInside(hwnd, width, height)) {
    // In toggle mode each click flips the selection; otherwise a click always leaves it
    // unselected.
    if (selectSwitch) {
      isSelect(!isSelect());
    } else {
      isSelect(0);
    }
    VoNotifyClick(this, hwnd);
  }
  // The parent's or listener's handler may have destroyed the window during the notification.
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

VoIconButtonXStr::VoIconButtonXStr(char* caption, int x, int y, int width, int height)
    : VoIconButtonX(caption, x, y, width, height), mojiRect(CaptionUnderIcon(this)) {
  fontable->SetFormat(0x2011);
  // The caption font is made smaller than the default for the text under the icon.
  fontable->SetFontSize(9);
}

VoIconButtonXStr::~VoIconButtonXStr() {}
void VoIconButtonXStr::Show(HWND parent, int id) { VoShowChild(this, "voiconbuttonxstr", parent, id); }

void VoIconButtonXStr::Draw(HDC hdc, RECT*) {
  DrawStateIcon(hdc);
  Colorable* text = fontable->GetFontC();
  // Disabled buttons draw their caption in the grey set by the base constructor.
  DrawCaption(hdc, fontable, caption, mojiRect, isEnable() ? text->GetDefCr() : text->GetEnableCr());
}

VoIconOverButtonX::VoIconOverButtonX(char* caption, int x, int y, int width, int height)
    : VoItemPopup(caption, x, y, width, height), IconOverWriter() {
  SetIconPlace(this);
}

VoIconOverButtonX::~VoIconOverButtonX() {}
void VoIconOverButtonX::Show(HWND parent, int id) { VoShowChild(this, "voiconoverbuttonx", parent, id); }

// Only two looks here, hover and default. The select state does not change the icon.
void VoIconOverButtonX::DrawOverIcon(HDC hdc) { DrawIconAt(hdc, isMouseOver() ? GetOverIcon() : GetDefIcon(), this); }
void VoIconOverButtonX::Draw(HDC hdc, RECT*) { DrawOverIcon(hdc); }

int VoIconOverButtonX::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  SetFocus(hwnd);
  // A visible hover balloon is closed before the press takes effect.
  if (IsVisiblePopup()) StopPopup(GetSetsumeiPopup()->GetHWND());
  // Selected only while the button is held: OnLButtonUp clears it wherever the release happens.
  isSelect(1);
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoIconOverButtonX::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  isSelect(0);
  if (VoCursorStrictlyInside(hwnd, width, height)) VoNotifyClick(this, hwnd);
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

VoIconOverButtonXStr::VoIconOverButtonXStr(char* caption, int x, int y, int width, int height)
    : VoIconOverButtonX(caption, x, y, width, height), mojiRect(CaptionUnderIcon(this)) {
  fontable->SetFormat(0x2011);
  fontable->SetFontSize(9);
}

VoIconOverButtonXStr::~VoIconOverButtonXStr() {}
void VoIconOverButtonXStr::Show(HWND parent, int id) { VoShowChild(this, "voiconoverbuttonxstr", parent, id); }

void VoIconOverButtonXStr::Draw(HDC hdc, RECT*) {
  DrawOverIcon(hdc);
  // Drawn in the default text colour whatever the enabled state.
  DrawCaption(hdc, fontable, caption, mojiRect, fontable->GetFontC()->GetDefCr());
}

VoIconString::VoIconString(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), icon(nullptr), iconWidth(16), iconHeight(16), font(GetMenuFont()) {}

VoIconString::~VoIconString() {}
void VoIconString::Show(HWND parent, int id) { VoShowChild(this, "voiconstring", parent, id); }

void VoIconString::Draw(HDC hdc, RECT*) {
  RECT client;
  GetClientRect(hWnd, &client);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  VoSelectObject selectFont(hdc, font);
  // The text starts one pixel right of the icon, with its top at the icon's top. With a 30-pixel
  // client and a 16-pixel icon it runs from 7 to the bottom, and DT_VCENTER centres it in that
  // span.
  RECT text = {iconWidth + 1, (client.bottom - iconHeight) / 2, client.right, client.bottom};
  VoGdiObject<HBRUSH> face(CreateSolidBrush(backGroundC->GetDefCr()));
  VoSelectObject selectPen(hdc, GetGray1Pen());
  VoSelectObject selectBrush(hdc, face);
  bool gradient = false;
  // Hover and select each paint a gradient. Select is painted second, so it is the one that shows
  // when both hold.
  if (isMouseOver()) {
    TwoColorsGlossGradient(hdc, &client, RGB(255, 255, 255), RGB(135, 206, 250), 128);
    gradient = true;
  }
  if (isSelect()) {
    TwoColorsGlossGradient(hdc, &client, RGB(255, 255, 255), RGB(0, 191, 255), 128);
    gradient = true;
  }
  // After a gradient, the brush becomes hollow so Rectangle draws only the grey outline. Without a
  // gradient, the face brush fills the client with the background colour.
  if (gradient) SelectObject(hdc, GetStockObject(HOLLOW_BRUSH));
  SelectObject(hdc, GetGray1Pen());
  Rectangle(hdc, client.left, client.top, client.right, client.bottom);
  if (icon) DrawIconEx(hdc, 0, (client.bottom - iconHeight) / 2, icon, iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
  char shown[64];
  // The caption is copied into a 64-byte buffer with its size given. An empty caption skips
  // drawing, and a long one ends in an ellipsis.
  VoStrCopy(shown, sizeof(shown), caption);
  if (shown[0] != '\0') DrawTextA(hdc, shown, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  SetBkMode(hdc, oldMode);
}
