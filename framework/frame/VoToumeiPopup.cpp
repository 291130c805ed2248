// The translucent popup base.
#include "base/VoCompat.h"
#include "frame/VoToumeiPopup.h"

#include "window/VoWindowInstance.h"

namespace {
// Opacity of the whole layered window: 220 of 255, so the popup stays slightly see-through.
const BYTE kAlpha = 220;
}

VoToumeiPopup::VoToumeiPopup(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      listenerCtrl(nullptr),
      accordWidth(1),
      layerCr(RGB(105, 105, 105)),
      lastWidth(0),
      lastHeight(0) {
  backGroundC->SetDefCr(layerCr);
}

VoToumeiPopup::~VoToumeiPopup() {}

void VoToumeiPopup::Show(HWND parent, int id) {
  // A popup has no child id, so the id is only kept in hMenu and the window is created without a
  // menu.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "VoToumeiPopup", caption, WS_POPUP | WS_VISIBLE, left, top, width,
                                 height, parent, nullptr, VoWindowInstance(parent), nullptr);
  // A layered window is not drawn until its attributes are set, so this step must follow creation.
  if (hWnd) SetLayeredWindowAttributes(hWnd, layerCr, kAlpha, LWA_ALPHA);
}

int VoToumeiPopup::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The system uses the low four bits of wParam, so they are masked off before the comparison with
  // SC_CLOSE.
  if ((wParam & 0xFFF0) != SC_CLOSE) return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
  if (listenerCtrl && listenerCtrl->GetHWND()) {
    SetFocus(hwnd);
    SendMessageA(listenerCtrl->GetHWND(), WM_SYSCOMMAND, wParam, (LPARAM)this);
  }
  return 0;
}
