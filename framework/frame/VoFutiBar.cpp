// Edge strip: a plain child window; its colour is the background the base class erases with.
#include "base/VoCompat.h"
#include "frame/VoFutiBar.h"
#include "window/VoWindowInstance.h"

VoFutiBar::VoFutiBar(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), fuchiC(new Colorable()) {
  fuchiC->SetDefCr(RGB(178, 178, 178));
}

VoFutiBar::~VoFutiBar() { delete fuchiC; }

void VoFutiBar::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vofutibar", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}
