// Drag windows: layered, owned pop-ups that never take part in the drag themselves beyond
// passing a pointer move on to the window that runs it.
#include "base/VoCompat.h"
#include "input/DragArea.h"
#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"
#include "window/VoStandbyPopup.h"

namespace {
HWND CreateLayered(VoControl* c, const char* className, const char* caption, HWND parent, COLORREF key, BYTE alpha) {
  HWND hwnd =
      c->CreateVoControlWindowEx(WS_EX_LAYERED, className, caption, WS_POPUP, c->GetLeft(), c->GetTop(), c->GetWidth(),
                                 c->GetHeight(), parent, nullptr, VoWindowInstance(parent), nullptr);
  // On failure the null handle is returned with no alpha set and no standby registration.
  if (!hwnd) return hwnd;
  // Only LWA_ALPHA is passed, so the whole window is drawn at alpha and the key argument has no
  // effect.
  SetLayeredWindowAttributes(hwnd, key, alpha, LWA_ALPHA);
  VoKeepStandbyPopup(hwnd);
  return hwnd;
}
}  // namespace

// ---- DragArea ----

DragArea::DragArea(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      colorKey(RGB(0, 0, 0)),
      brush(CreateSolidBrush(RGB(0, 0, 0))),
      listener(nullptr) {
  // The background's default colour is the key colour (black), the same as the member brush.
  backGroundC->SetDefCr(colorKey);
}

DragArea::~DragArea() { DeleteObject(brush); }

void DragArea::ShowLayered(const char* className, HWND parent, int id) {
  // The id is only kept in hMenu; the window itself is created without a menu.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateLayered(this, className, caption, parent, colorKey, kAlpha);
}

void DragArea::Show(HWND parent, int id) { ShowLayered("dragarea", parent, id); }

int DragArea::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (listener && listener->GetHWND()) {
    // The move is sent synchronously to the listener's window with the band's own lParam. Without
    // a listener window it gets default handling, and 1 is returned either way.
    SendMessageA(listener->GetHWND(), WM_MOUSEMOVE, wParam, lParam);
  } else {
    DefWindowProcA(hwnd, WM_MOUSEMOVE, wParam, lParam);
  }
  return 1;
}

// ---- SetsumeiArea ----

SetsumeiArea::SetsumeiArea(char* caption, int x, int y, int width, int height)
    : DragArea(caption, x, y, width, height) {
  // Text defaults to white, drawn over the black key fill.
  fontable->GetFontC()->SetDefCr(RGB(255, 255, 255));
}

void SetsumeiArea::Show(HWND parent, int id) { ShowLayered("SetsumeiArea", parent, id); }

void SetsumeiArea::Draw() {
  if (!memHDC) return;
  RECT r;
  // The client rectangle is used once the window exists; before that, the control's own size from
  // 0,0.
  if (hWnd) {
    GetClientRect(hWnd, &r);
  } else {
    SetRect(&r, 0, 0, width, height);
  }
  // A temporary brush of the key colour clears the bitmap first; it is freed at the end of the
  // scope, apart from the member brush.
  VoGdiObject<HBRUSH> key(CreateSolidBrush(colorKey));
  FillRect(memHDC, &r, key);
  // The selection guard is declared after the font, so it is destroyed first and puts back the old
  // font before the font is deleted.
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(memHDC, fontable));
  VoSelectObject selected(memHDC, font);
  int oldMode = SetBkMode(memHDC, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(memHDC, fontable->GetFontC()->GetDefCr());
  // The left indent trims both sides; the top indent trims only the top.
  r.left += fontable->GetLeftIndent();
  r.right -= fontable->GetLeftIndent();
  r.top += fontable->GetTopIndent();
  DrawTextA(memHDC, caption ? caption : "", -1, &r, fontable->GetFormat());
  // The text colour and background mode are restored by hand; the font is restored by its guard.
  SetTextColor(memHDC, oldText);
  SetBkMode(memHDC, oldMode);
}

// ---- DragLine ----

DragLine::DragLine(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      colorKey(RGB(0, 0, 0)),
      brush(CreateSolidBrush(RGB(0, 0, 0))),
      listener(nullptr) {
  backGroundC->SetDefCr(colorKey);
}

DragLine::~DragLine() { DeleteObject(brush); }

void DragLine::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // Uses the same "dragarea" class and alpha as DragArea.
  hWnd = CreateLayered(this, "dragarea", caption, parent, colorKey, DragArea::kAlpha);
}
