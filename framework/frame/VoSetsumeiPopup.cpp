// The explanation balloon paints its grey face and yellow text into its back bitmap; the
// window is layered so the control under it stays partly visible.
#include "base/VoCompat.h"
#include "frame/VoSetsumeiPopup.h"

#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"

namespace {
const COLORREF kFace = 0xA0A0A0;
const COLORREF kText = 0x00FFFF;
const BYTE kAlpha = 200;
}  // namespace

VoSetsumeiPopup::VoSetsumeiPopup(char* caption, int x, int y, int width, int height)
    : VoPopupControl(caption, x, y, width, height), pen(CreatePen(PS_SOLID, 1, kFace)), brush(CreateSolidBrush(kFace)) {
  backGroundC->SetDefCr(kFace);
  penC->SetDefCr(kFace);
  fontable->GetFontC()->SetDefCr(kText);
  fontable->SetFontSize(9);
  fontable->SetLeftIndent(10);
  fontable->SetFormat(0x2010);
}

VoSetsumeiPopup::~VoSetsumeiPopup() {
  DeleteObject(pen);
  DeleteObject(brush);
}

void VoSetsumeiPopup::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "voSetsumeipopup", caption, WS_POPUP | WS_VISIBLE, left, top, width,
                                 height, owner, nullptr, VoWindowInstance(owner), nullptr);
  if (hWnd) SetLayeredWindowAttributes(hWnd, 0, kAlpha, LWA_ALPHA);
}

void VoSetsumeiPopup::SetCaption(char* text) {
  ReplaceCaption(text);
  if (hWnd) {
    Draw();
    InvalidateRect(hWnd, nullptr, FALSE);
  }
}

void VoSetsumeiPopup::Draw() {
  if (!memHDC || !hWnd) return;
  RECT r;
  GetClientRect(hWnd, &r);
  {
    VoGdiObject<HBRUSH> face(CreateSolidBrush(backGroundC->GetDefCr()));
    VoSelectObject selectBrush(memHDC, face);
    VoSelectObject selectPen(memHDC, pen);
    Rectangle(memHDC, r.left, r.top, r.right, r.bottom);
  }
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(memHDC, fontable));
  VoSelectObject selectFont(memHDC, font);
  int oldMode = SetBkMode(memHDC, TRANSPARENT);
  COLORREF oldColor = SetTextColor(memHDC, fontable->GetFontC()->GetDefCr());
  // The left indent is the margin on every side, so a long explanation wraps inside it.
  int margin = fontable->GetLeftIndent();
  RECT text = {r.left + margin, r.top + margin, r.right - margin, r.bottom - margin};
  DrawTextA(memHDC, caption, -1, &text, fontable->GetFormat());
  SetTextColor(memHDC, oldColor);
  SetBkMode(memHDC, oldMode);
}
