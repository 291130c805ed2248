// Owner-drawn label.
#include "base/VoCompat.h"
#include "input/VoLabelX.h"
#include "base/VoScopeGuard.h"

VoLabelX::VoLabelX(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {
  fontable->GetFontC()->SetDefCr(RGB(0, 0, 0));
  fontable->SetLeftIndent(2);
  fontable->SetFontSize(9);
}

VoLabelX::~VoLabelX() {}

void VoLabelX::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
  hWnd = CreateVoControlWindow("volabelx", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoLabelX::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Rectangle(hdc, 0, 0, rect->right, rect->bottom);
  }
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  RECT r = *rect;
  r.left += fontable->GetLeftIndent();
  r.right -= fontable->GetLeftIndent();
  DrawTextA(hdc, caption, -1, &r, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

int VoLabelX::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }
