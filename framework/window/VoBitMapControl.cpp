// Off-screen bitmap control. The memory DC keeps the bitmap selected for the life of the
// window; WM_PAINT copies only the invalid rectangle from it, and every size change remakes
// DC and bitmap at the client size before Draw() paints the picture again.
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"

#include <cstdio>

#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"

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

// Frees the old memory DC and bitmap and makes new ones of width x height, compatible with the
// window, the bitmap selected and filled with back.
void RemakeBitmap(HWND hwnd, int width, int height, COLORREF back, HDC* memHDC, HBITMAP* memHBIT) {
  if (*memHDC) DeleteDC(*memHDC);
  if (*memHBIT) DeleteObject(*memHBIT);
  VoWindowDC windowDC(hwnd);
  *memHDC = CreateCompatibleDC(windowDC);
  *memHBIT = CreateCompatibleBitmap(windowDC, width, height);
  SelectObject(*memHDC, *memHBIT);
  FillBack(*memHDC, back, width, height);
}
}  // namespace

void VoBitMapControl::CreateControlBitMap(HWND hwnd) {
  RemakeBitmap(hwnd, width, height, backGroundC->GetDefCr(), &memHDC, &memHBIT);
  bitWidth = width;
  bitHeight = height;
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
  // width and height, not bitWidth and bitHeight: only a dimension that changed was taken over.
  RemakeBitmap(hwnd, width, height, backGroundC->GetDefCr(), &memHDC, &memHBIT);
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
    MessageBoxA(VoModalOwner(hwnd), text, "Moveメソッドエラー", MB_OK);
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
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memHDC, area.left, area.top, SRCCOPY);
  return 1;
}

int VoBitMapControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  Draw();
  return 1;
}

int VoBitMapControl::OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base unbinds the object and counts the handle; the bitmap is this class's own.
  VoControl::OnDestroy(hwnd, wParam, lParam);
  if (memHDC) DeleteDC(memHDC);
  if (memHBIT) DeleteObject(memHBIT);
  memHDC = nullptr;
  memHBIT = nullptr;
  return 1;
}

void VoBitMapControl::Move(int x, int y, int w, int h, int repaint) {
  // rect takes the new size before the base's MoveWindow, whose WM_SIZE remakes the bitmap and
  // draws; without a window the base only shows its error box.
  if (hWnd) {
    rect.right = w;
    rect.bottom = h;
  }
  VoControl::Move(x, y, w, h, repaint);
}

void VoBitMapControl::SetCaption(char* text) {
  ReplaceCaption(text);
  if (hWnd) {
    SetWindowTextA(hWnd, caption);
    Draw();
    InvalidateRect(hWnd, nullptr, FALSE);
  }
}
