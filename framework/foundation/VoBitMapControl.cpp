// Off-screen bitmap control. The memory DC keeps the bitmap selected for the life of the
// window; WM_PAINT copies only the invalid rectangle from it, and every size change remakes
// DC and bitmap at the client size before Draw() paints the picture again.
#include "VoCompat.h"
#include "VoBitMapControl.h"

#include <cstdio>

#include "VoCounters.h"
#include "VoScopeGuard.h"

VoBitMapControl::VoBitMapControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), memHDC(nullptr), memHBIT(nullptr), bitWidth(0), bitHeight(0) {
  rect.left = 0;
  rect.top = 0;
  rect.right = 0;
  rect.bottom = 0;
}

VoBitMapControl::~VoBitMapControl() {
  // The owner destroys the window first, which frees both; this covers an object whose window
  // never got WM_DESTROY.
  if (memHDC) DeleteDC(memHDC);
  if (memHBIT) DeleteObject(memHBIT);
}

namespace {
// Fills 0, 0, width, height of the DC with a solid colour.
void FillBack(HDC hdc, COLORREF cr, int width, int height) {
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(cr));
  VoSelectObject select(hdc, brush);
  PatBlt(hdc, 0, 0, width, height, PATCOPY);
}
}  // namespace

void VoBitMapControl::CreateControlBitMap(HWND hwnd) {
  if (memHDC) DeleteDC(memHDC);
  if (memHBIT) DeleteObject(memHBIT);
  VoWindowDC windowDC(hwnd);
  memHDC = CreateCompatibleDC(windowDC);
  memHBIT = CreateCompatibleBitmap(windowDC, width, height);
  bitWidth = width;
  bitHeight = height;
  SelectObject(memHDC, memHBIT);
  FillBack(memHDC, backGroundC->GetDefCr(), width, height);
}

void VoBitMapControl::ReSizeBitMap(HWND hwnd) {
  GetClientRect(hwnd, &rect);
  if (bitWidth == rect.right && bitHeight == rect.bottom) return;
  if (bitWidth != rect.right) {
    bitWidth = rect.right;
    width = rect.right;
  }
  if (bitHeight != rect.bottom) {
    bitHeight = rect.bottom;
    height = rect.bottom;
  }
  if (memHDC) DeleteDC(memHDC);
  if (memHBIT) DeleteObject(memHBIT);
  VoWindowDC windowDC(hwnd);
  memHDC = CreateCompatibleDC(windowDC);
  memHBIT = CreateCompatibleBitmap(windowDC, width, height);
  SelectObject(memHDC, memHBIT);
  FillBack(memHDC, backGroundC->GetDefCr(), width, height);
}

void VoBitMapControl::ReNewBitMap(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (client.right != bitWidth) width = client.right;
  if (client.bottom != bitHeight) height = client.bottom;
  bitWidth = width;
  bitHeight = height;
  // Only the recorded dimension follows; the bitmap keeps its pixel size.
  if (!SetBitmapDimensionEx(memHBIT, width, height, nullptr)) {
    char text[16];
    snprintf(text, sizeof(text), "%lu", GetLastError());
    MessageBoxA(nullptr, text, "Moveメソッドエラー", MB_OK);
    return;
  }
  SelectObject(memHDC, memHBIT);
  FillBack(memHDC, backGroundC->GetDefCr(), width, height);
}

void VoBitMapControl::Draw() {}

int VoBitMapControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  // No Draw() here: the first WM_SIZE draws.
  CreateControlBitMap(hwnd);
  return 1;
}

int VoBitMapControl::OnPaint(HWND hwnd, WPARAM, LPARAM) {
  VoPaintDC dc(hwnd);
  const RECT& area = dc.Paint().rcPaint;
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memHDC, area.left, area.top,
         SRCCOPY);
  return 1;
}

int VoBitMapControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  Draw();
  return 1;
}

int VoBitMapControl::OnDestroy(HWND hwnd, WPARAM, LPARAM) {
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  VoDecrementHandleCount();
  if (memHDC) DeleteDC(memHDC);
  if (memHBIT) DeleteObject(memHBIT);
  memHDC = nullptr;
  memHBIT = nullptr;
  return 1;
}

void VoBitMapControl::Move(int x, int y, int w, int h, int repaint) {
  if (!hWnd) {
    ShowMoveError();
    return;
  }
  left = x;
  top = y;
  width = w;
  height = h;
  rect.right = w;
  rect.bottom = h;
  // The resulting WM_SIZE remakes the bitmap and draws.
  MoveWindow(hWnd, x, y, w, h, repaint);
}

void VoBitMapControl::SetCaption(char* text) {
  ReplaceCaption(text);
  if (hWnd) {
    SetWindowTextA(hWnd, caption);
    Draw();
    InvalidateRect(hWnd, nullptr, FALSE);
  }
}
