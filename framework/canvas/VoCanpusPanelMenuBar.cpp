// Canvas menu bar: a black bar whose window region rounds its corners.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelMenuBar.h"

#include "window/VoWindowInstance.h"

VoCanpusPanelMenuBar::VoCanpusPanelMenuBar(char* caption, int x, int y, int width, int height,
                                           VoApliElement* apliElement)
    : VoControl(caption, x, y, width, height), apli(apliElement), barCr(0), barBrush(CreateSolidBrush(0)) {
  backGroundC->SetDefCr(barCr);
}

VoCanpusPanelMenuBar::~VoCanpusPanelMenuBar() {
  if (barBrush) DeleteObject(barBrush);
}

void VoCanpusPanelMenuBar::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoCanpusPanelMenuBar", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoCanpusPanelMenuBar::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoCanpusPanelMenuBar::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  HRGN region = CreateRoundRectRgn(0, 0, client.right, client.bottom, kCorner, kCorner);
  if (!region) return 1;
  // Once the window holds the region it is the system's: deleting it would free what the window
  // still clips with. Only a region the window refused is ours to delete.
  if (!SetWindowRgn(hwnd, region, TRUE)) DeleteObject(region);
  return 1;
}
