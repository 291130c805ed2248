// The chosen row is whatever text was last drawn highlighted: Draw() copies it into the
// selected text, so a click reports the row the user saw lit, and a click before any row was
// lit reports nothing.
#include "base/VoCompat.h"
#include "input/VoMenuPopup.h"
#include "window/VoCaptureLoop.h"
#include "window/VoHitTest.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

#include <cstring>

VoMenuPopup::VoMenuPopup(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      listener(nullptr),
      menuSl(new VoStringList()),
      movingRow(0),
      rowHeight(25),
      tabWidth(0) {
  selStr[0] = '\0';
  fontable->SetFontSize(9);
  fontable->SetLeftIndent(10);
  fontable->SetFormat(0x8024);
  fontable->SetVIchi(4);
  fontable->SetHIchi(0);
}

VoMenuPopup::~VoMenuPopup() { delete menuSl; }

void VoMenuPopup::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoMenuPopup", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, parent, nullptr,
                               VoWindowInstance(parent), nullptr);
}

int VoMenuPopup::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }
int VoMenuPopup::OnActivate(HWND, WPARAM, LPARAM) { return 1; }

int VoMenuPopup::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  ShowWindow(hwnd, SW_SHOW);
  return 1;
}

int VoMenuPopup::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  ShowWindow(hwnd, SW_HIDE);
  return 1;
}

void VoMenuPopup::OpenUnder(HWND anchor, const char* const* items, int count, int openEdge, VoControl* chosenListener) {
  if (hWnd == nullptr) return;
  menuSl->Release();
  menuSl->initialize();
  for (int i = 0; i < count; ++i) menuSl->CreateStringElm(const_cast<char*>(items[i]));
  tabWidth = openEdge;
  listener = chosenListener;
  RECT r = {0, 0, 0, 0};
  if (anchor != nullptr) GetWindowRect(anchor, &r);
  MoveWindow(hWnd, r.left, r.bottom - 5, 250, rowHeight * count, TRUE);
  ShowWindow(hWnd, SW_SHOW);
  SetFocus(hWnd);
}

int VoMenuPopup::ChosenRow(const char* const* items, int count) {
  for (int i = 0; i < count; ++i) {
    if (strcmp(selStr, items[i]) == 0) return i;
  }
  return -1;
}

int VoMenuPopup::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  if (listener && listener->GetHWND() && selStr[0] != '\0') {
    SendMessageA(listener->GetHWND(), WM_COMMAND, vo_cmd::kMenuChosen, (LPARAM)hwnd);
  }
  return 1;
}

// The loop reads every message of the thread; a quit request it takes is posted again.
int VoMenuPopup::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  // Lights the row under a client point; false off the menu, where the tracking ends.
  auto track = [this, hwnd](POINT pt) {
    int row = VoRowAt(hwnd, pt, rowHeight, 0);
    if (row < 0) return false;
    if (row != movingRow) {
      movingRow = row;
      Draw();
      InvalidateRect(hwnd, nullptr, FALSE);
    }
    return true;
  };
  // The move that starts the tracking lights its row too: a quick hand clicks after one move.
  if (!track({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 1;
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    // The message's own position: the pointer may be elsewhere by the time it is read.
    POINT pt = msg.pt;
    ScreenToClient(hwnd, &pt);
    if (msg.message == WM_MOUSEMOVE) {
      if (!track(pt)) {
        ReleaseCapture();
        return 1;
      }
      continue;
    }
    if (msg.message == WM_LBUTTONUP) {
      ReleaseCapture();
      // The release chooses the row under it, wherever the moves before it were merged.
      track(pt);
      PostMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 1;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    // A handler may have destroyed the menu; its object may be gone with it.
    if (!IsWindow(hwnd)) return 1;
  }
}

void VoMenuPopup::Draw() {
  if (!memHDC || !hWnd) return;
  RECT r;
  GetClientRect(hWnd, &r);
  {
    VoGdiObject<HBRUSH> face(CreateSolidBrush(backGroundC->GetDefCr()));
    VoSelectObject selectBrush(memHDC, face);
    PatBlt(memHDC, r.left, r.top, r.right - r.left, r.bottom - r.top, PATCOPY);
  }
  {
    VoGdiObject<HPEN> border(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
    VoSelectObject selectPen(memHDC, border);
    // The first tab-width pixels of the top edge stay open to join the tab above.
    MoveToEx(memHDC, 0, r.top, nullptr);
    LineTo(memHDC, 0, r.bottom - 1);
    LineTo(memHDC, r.right - 1, r.bottom - 1);
    LineTo(memHDC, r.right - 1, r.top);
    LineTo(memHDC, tabWidth + r.left, r.top);
  }
  if (!menuSl) return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(memHDC, fontable));
  VoSelectObject selectFont(memHDC, font);
  int oldMode = SetBkMode(memHDC, fontable->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(memHDC, fontable->GetFontC()->GetDefCr());
  int indent = fontable->GetLeftIndent();
  int lightTop = movingRow == 0 ? r.top + 1 : movingRow * rowHeight - 1;
  int lightBottom = (movingRow + 1) * rowHeight - 1;
  if (lightBottom <= r.bottom) {
    VoGdiObject<HBRUSH> lightFace(CreateSolidBrush(backGroundC->GetOverCr()));
    VoGdiObject<HPEN> lightFrame(CreatePen(PS_SOLID, 1, penC->GetOverCr()));
    VoSelectObject selectBrush(memHDC, lightFace);
    VoSelectObject selectPen(memHDC, lightFrame);
    Rectangle(memHDC, r.left + indent + 1, lightTop, r.right - 1, lightBottom);
  }
  int i = 0;
  for (VoStringElement* e = menuSl->GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm(), ++i) {
    RECT band = {r.left + 2 * indent + 1, r.top + i * rowHeight, r.right - 1 - indent, r.top + (i + 1) * rowHeight};
    if (band.bottom > r.bottom) break;
    DrawTextA(memHDC, e->GetStr(), -1, &band, fontable->GetFormat());
    if (i == movingRow) VoStrCopyTo(selStr, e->GetStr());
  }
  SetTextColor(memHDC, oldColour);
  SetBkMode(memHDC, oldMode);
}
