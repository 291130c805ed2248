// The one-line label.
#include "base/VoCompat.h"
#include "frame/VoLabel.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

// str is emptied before the copy, then filled from the caption; a later SetStr changes what is
// drawn, not the window text.
VoLabel::VoLabel(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {
  str[0] = '\0';
  VoStrCopyTo(str, caption);
  // Light grey unless the owner changes it.
  backGroundC->SetDefCr(RGB(244, 244, 244));
}

void VoLabel::SetStr(char* text) { VoStrCopyTo(str, text); }

void VoLabel::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("volabel", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoLabel::Draw(HDC hdc, RECT* rect) {
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  VoSelectObject font(hdc, GetMenuFont());
  // The label's own background: a fresh paint DC holds the white stock brush.
  VoGdiObject<HBRUSH> back(CreateSolidBrush(backGroundC->GetDefCr()));
  {
    VoSelectObject brush(hdc, back);
    // Fills from the origin to the rect's right and bottom with the label's brush, before the text
    // goes on transparently.
    PatBlt(hdc, 0, 0, rect->right, rect->bottom, PATCOPY);
  }
  RECT text = *rect;
  DrawTextA(hdc, str, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
  // The DC's background mode is put back as found.
  SetBkMode(hdc, oldMode);
}
