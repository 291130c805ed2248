// The notice popup.
#include "base/VoCompat.h"
#include "input/VoApliPopup.h"

#include "base/VoCounters.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "window/VoMainWindow.h"
#include "window/VoCommands.h"

namespace {
const int kCloseId = 32898;
const int kTitleBuffer = 256;
char kEmpty[] = "";
char kOpenCaption[] = "開く";
char kTitleFace[] = "ＭＳ Ｐゴシック";

// The window is destroyed only while its handle is still a live window, because a child window
// goes with its parent. The object is deleted either way.
void DestroyAndDelete(VoControl* c) {
  if (!c) return;
  if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
  delete c;
}
}  // namespace

VoApliPopup::VoApliPopup(char* caption, int x, int y, int width, int height)
    : VoToumeiPopup(caption, x, y, width, height),
      closeBt(new VoCloseWindowItem(kEmpty, 0, 0, 0, 0)),
      openLb(new VoLabelButtonX(kOpenCaption, 0, 0, 0, 0)) {
  // Zeroed so that Draw skips the notice text until SetComment supplies one.
  memset(comment, 0, sizeof comment);
  // The close item and every state of the open button take the popup's background colour. The open
  // button's pen takes it too, so its rectangle shows no visible frame.
  COLORREF back = backGroundC->GetDefCr();
  closeBt->GetBackGroundC()->SetDefCr(back);
  for (Colorable* c : {openLb->GetBackGroundC(), openLb->GetPenC()}) {
    c->SetDefCr(back);
    c->SetOverCr(back);
    c->SetSelectCr(back);
    c->SetFocusCr(back);
  }
  // Open button caption: bold, size 15.
  Fontable* f = openLb->GetFontable();
  f->SetFontSize(15);
  f->SetFontWeight(700);
  f->SetFormat(0x8021);
  f->SetVIchi(0);
  f->SetHIchi(1);
}

VoApliPopup::~VoApliPopup() {
  DestroyAndDelete(closeBt);
  DestroyAndDelete(openLb);
}

void VoApliPopup::Show(HWND parent, int id) { VoToumeiPopup::Show(parent, id); }

int VoApliPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Default processing runs first. The back bitmap is then made before the child controls appear.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  CreateControlBitMap(hwnd);
  // The close item's id is kCloseId, which OnCommand matches; the open button reports
  // vo_cmd::kNoticeClicked.
  closeBt->Show(hwnd, kCloseId);
  openLb->Show(hwnd, vo_cmd::kNoticeClicked);
  return 1;
}

int VoApliPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The bitmap is resized before Draw paints into it. For a 300 by 200 client, the close item then
  // lands at x 258 and the open button at (10, 160).
  ReSizeBitMap(hwnd);
  Draw();
  RECT r;
  GetClientRect(hwnd, &r);
  if (closeBt->GetHWND()) closeBt->Move(r.right - 42, r.top, 40, 30, 1);
  if (openLb->GetHWND()) openLb->Move(r.left + 10, r.bottom - 40, 70, 35, 1);
  return 1;
}

int VoApliPopup::OnCommand(HWND, WPARAM wParam, LPARAM) {
  // Without a listener, both clicks are swallowed and the popup itself does nothing.
  HWND listener = listenerCtrl ? listenerCtrl->GetHWND() : nullptr;
  switch (LOWORD(wParam)) {
    case vo_cmd::kNoticeClicked: {
      if (listener) SendMessageA(listener, WM_COMMAND, wParam, (LPARAM)this);
      return 1;
    }
    case kCloseId: {
      // The hover look is cleared and the item repainted before the listener may hide or close the
      // popup.
      closeBt->isMouseOver(0);
      if (closeBt->GetHWND()) InvalidateRect(closeBt->GetHWND(), nullptr, TRUE);
      if (listener) SendMessageA(listener, WM_SYSCOMMAND, SC_CLOSE, (LPARAM)this);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

void VoApliPopup::SetComment(char* text) {
  // Null text becomes an empty notice, which Draw skips.
  VoStrCopyTo(comment, text ? text : "");
  // Before the window exists only the text is stored; the Draw in OnSize paints it later.
  if (hWnd) {
    Draw();
    InvalidateRect(hWnd, nullptr, FALSE);
  }
}

void VoApliPopup::Draw() {
  // Needs the back bitmap's DC from CreateControlBitMap and a window whose client area sizes the
  // drawing.
  if (!memHDC || !hWnd) return;
  RECT r;
  GetClientRect(hWnd, &r);
  {
    // A new notice replaces the old one rather than drawing over it.
    VoGdiObject<HBRUSH> back(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(memHDC, &r, back);
  }
  int oldMode = SetBkMode(memHDC, fontable->GetMojiBKMode());
  // Without an icon the notice starts at the top. With one it starts 30 pixels down, below the
  // 28-pixel title line.
  int commentTop = r.top;
  {
    VoGdiObject<HFONT> titleFont(CreateFontA(24, 0, 0, 0, 900, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, kTitleFace));
    VoSelectObject selectTitle(memHDC, titleFont);
    SetTextColor(memHDC, fontable->GetFontC()->GetSelectCr());
    if (defIcon) {
      DrawIconEx(memHDC, defIconLeft, defIconTop, defIcon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
      char title[kTitleBuffer];
      VoStrCopy(title, sizeof title, GetApliTitle());
      // The title begins 5 pixels right of the icon, bottom-aligned in the top 28 pixels, and is
      // cut with an ellipsis.
      RECT t = {defIconLeft + defIconWidth + 5, r.top, r.right, r.top + 28};
      DrawTextA(memHDC, title, -1, &t, DT_END_ELLIPSIS | DT_SINGLELINE | DT_BOTTOM);
      commentTop = r.top + 30;
    }
  }
  if (comment[0]) {
    VoGdiObject<HFONT> textFont(
        CreateFontA(20, 0, 0, 0, 500, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, fontable->GetFontMenu()));
    VoSelectObject selectText(memHDC, textFont);
    SetTextColor(memHDC, fontable->GetFontC()->GetDefCr());
    // The notice wraps between a 15-pixel left margin and a 20-pixel right margin, down to the
    // bottom edge.
    RECT c = {r.left + 15, commentTop, r.right - 20, r.bottom};
    DrawTextA(memHDC, comment, -1, &c, DT_EDITCONTROL | DT_WORDBREAK);
  }
  SetBkMode(memHDC, oldMode);
}
