// The floating label.
#include "base/VoCompat.h"
#include "frame/VoPopupLabel.h"

#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"

// The key colour differs from the text colour by one in blue, so the text is not keyed out along
// with the background.
VoPopupLabel::VoPopupLabel(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      spare1(0),
      crKey(RGB(255, 255, 1)),
      keyBrush(CreateSolidBrush(RGB(255, 255, 1))),
      spare2(0),
      spare3(0) {
  backGroundC->SetDefCr(crKey);
  fontable->GetFontC()->SetDefCr(RGB(255, 255, 0));
  fontable->SetLeftIndent(10);
  fontable->SetFontSize(9);
  fontable->SetFormat(0x2010);
}

// The key brush made in the constructor is freed here.
VoPopupLabel::~VoPopupLabel() {
  if (keyBrush) DeleteObject(keyBrush);
}

void VoPopupLabel::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "popuplabel", caption, WS_POPUP | WS_VISIBLE, left, top, width, height,
                                 parent, nullptr, VoWindowInstance(parent), nullptr);
  // The colour key is set only when the window exists. Pixels of exactly crKey then show what lies
  // below.
  if (hWnd) SetLayeredWindowAttributes(hWnd, crKey, 0, LWA_COLORKEY);
}

int VoPopupLabel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
}

// Null dc or rect draws nothing. The text goes into a copy of the rect, so the caller's rect stays
// unchanged. The text colour and background mode are restored afterwards.
void VoPopupLabel::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  RECT r = *rect;
  DrawTextA(hdc, caption, -1, &r, fontable->GetFormat());
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}
