// First-generation scroll bars. The thumb's place is computed from the position on every
// layout; track clicks and drags go the other way, from a thumb offset to a position, through
// the shared arithmetic of VoScrollMath.
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"

#include <windowsx.h>

#include <initializer_list>

#include "frame/VoOwnedWindow.h"
#include "frame/VoScrollMath.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include "window/VoHitTest.h"

namespace {
char kTop[] = "topbutton";
char kBottom[] = "bottombutton";
char kLeft[] = "leftbutton";
char kRight[] = "rightbutton";
char kVThumb[] = "vscrollSrider";
char kHThumb[] = "hscrollSrider";
const int kUp = 32780, kDown = 32781, kLeftKind = 32778, kRightKind = 32779, kThumbId = 32782;

}  // namespace

VoScrollControl::VoScrollControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      smallBt(nullptr),
      largeBt(nullptr),
      srider(nullptr),
      position(1),
      step(1),
      minimum(1),
      maximum(1),
      focusable(1) {
  backGroundC->SetDefCr(GetGray2Cr());
}

VoScrollControl::~VoScrollControl() {
  for (VoControl* c : {(VoControl*)srider, (VoControl*)largeBt, (VoControl*)smallBt}) {
    if (!c) continue;
    VoDestroyOwnWindow(c);
    delete c;
  }
  // OnDestroy leaves the window bound; a window that outlives the object must not reach it.
  if (hWnd && IsWindow(hWnd) && GetWindowLongPtrA(hWnd, GWLP_USERDATA) == (LONG_PTR)this) {
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
  }
}

int VoScrollControl::OnDestroy(HWND, WPARAM, LPARAM) { return 1; }

void VoScrollControl::SriderPositionUpdate() {}

void VoScrollControl::Report(HWND hwnd) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)position);
}

void VoScrollControl::MoveBy(HWND hwnd, int direction, LPARAM amount) {
  if (focusable) SetFocus(hwnd);
  int n = amount ? (int)amount : step;
  position = VoScrollClamp(position + direction * n, minimum, maximum);
  SriderPositionUpdate();
  Report(hwnd);
}

int VoScrollControl::OnSridbtAddMsg(HWND hwnd, UINT, LPARAM lParam) {
  MoveBy(hwnd, 1, lParam);
  return 1;
}

int VoScrollControl::OnSridbtRedMsg(HWND hwnd, UINT, LPARAM lParam) {
  MoveBy(hwnd, -1, lParam);
  return 1;
}

int VoScrollControl::OnSriderMsg(HWND, UINT, LPARAM) { return 1; }

int VoScrollControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  switch (id) {
    case kLeftKind:
    case kUp: {
      if (position != minimum) OnSridbtRedMsg(hwnd, id, lParam);
      return 1;
    }
    case kRightKind:
    case kDown: {
      if (position != maximum) OnSridbtAddMsg(hwnd, id, lParam);
      return 1;
    }
    case kThumbId: {
      OnSriderMsg(hwnd, id, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

void VoScrollControl::SetMaxRimit(int n) {
  if (n <= 0) {
    maximum = 1;
    position = 1;
    return;
  }
  maximum = n;
  if (position > maximum) position = maximum;
}

void VoScrollControl::SetSriderPosition(int n) { position = VoScrollClamp(n, minimum, maximum); }
void VoScrollControl::AddSriderCount() { AddSriderCount(step); }
void VoScrollControl::AddSriderCount(int n) { position = VoScrollClamp(position + n, minimum, maximum); }
void VoScrollControl::ReduceSriderCount() { ReduceSriderCount(step); }
void VoScrollControl::ReduceSriderCount(int n) { position = VoScrollClamp(position - n, minimum, maximum); }
int VoScrollControl::GetSriderMovableRange() { return GetSridMinRimit() + GetSridMaxRimit(); }

void VoScrollControl::SetFocusable(int v) {
  focusable = v;
  smallBt->SetFocusable(v);
  largeBt->SetFocusable(v);
  srider->SetFocusable(v);
}

// ---- vertical ----

VoVerticalScroll::VoVerticalScroll(char* caption, int x, int y, int width, int height)
    : VoScrollControl(caption, x, y, width, height) {
  smallBt = new VoScrollButton(kTop, 0, 0, SCROLLMARGE, SCROLLMARGE);
  smallBt->SetPoint(kUp);
  largeBt = new VoScrollButton(kBottom, 0, 0, SCROLLMARGE, SCROLLMARGE);
  largeBt->SetPoint(kDown);
  srider = new VoScrollSrider(kVThumb, 1, 0, 15, kVoScrollThumbFloor, 1);
}

VoVerticalScroll::~VoVerticalScroll() {}

void VoVerticalScroll::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voverticalscroll", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoVerticalScroll::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  smallBt->Show(hwnd, kUp);
  largeBt->Show(hwnd, kDown);
  srider->Show(hwnd, kThumbId);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoVerticalScroll::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  if (smallBt->GetHWND()) smallBt->Move(0, 0, SCROLLMARGE, SCROLLMARGE, 1);
  if (largeBt->GetHWND()) largeBt->Move(0, client.bottom - SCROLLMARGE, SCROLLMARGE, SCROLLMARGE, 1);
  SriderPositionUpdate();
  return 1;
}

int VoVerticalScroll::GetRange() {
  RECT client = {0, 0, 0, 0};
  if (hWnd) GetClientRect(hWnd, &client);
  return client.bottom - smallBt->GetHeight() - largeBt->GetHeight();
}

void VoVerticalScroll::SriderPositionUpdate() {
  if (!srider->GetHWND()) return;
  int track = GetRange();
  int length = VoScrollThumbLength(track, minimum, maximum);
  int offset = VoScrollThumbOffset(track, length, position, maximum);
  int thumbTop = SCROLLMARGE + offset;
  if (SCROLLMARGE + offset + length > largeBt->GetTop()) thumbTop = largeBt->GetTop() - length;
  srider->Move(srider->GetLeft(), thumbTop, 15, length, 1);
}

int VoVerticalScroll::GetSridMinRimit() { return srider->GetTop() - smallBt->GetHeight(); }
int VoVerticalScroll::GetSridMaxRimit() { return largeBt->GetTop() - srider->GetTop() - srider->GetHeight(); }

int VoVerticalScroll::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  if (focusable) SetFocus(hwnd);
  int y = GET_Y_LPARAM(lParam);
  // Only the thumb's recorded place moves; its window follows at the next layout.
  if (y > srider->GetBottom()) {
    srider->SetTop(y - srider->GetHeight());
  } else {
    srider->SetTop(y);
  }
  position = VoScrollPositionAt(srider->GetTop() - smallBt->GetHeight(), GetSriderMovableRange(), minimum, maximum);
  InvalidateRect(hwnd, nullptr, TRUE);
  Report(hwnd);
  return 1;
}

int VoVerticalScroll::OnSriderMsg(HWND hwnd, UINT, LPARAM) {
  int t = VoCursorIn(hwnd).y - smallBt->GetHeight() - srider->GetClickPoint().y;
  int freeTrack = GetSriderMovableRange();
  if (t <= 1) t = 0;
  if (t > freeTrack) t = freeTrack;
  srider->SetTop(t + smallBt->GetHeight());
  position = VoScrollPositionAt(t, freeTrack, minimum, maximum);
  OnSize(hwnd, 0, 0);
  Report(hwnd);
  return 1;
}

// ---- horizontal ----

VoHorizonScroll::VoHorizonScroll(char* caption, int x, int y, int width, int height)
    : VoScrollControl(caption, x, y, width, height) {
  smallBt = new VoScrollButton(kLeft, 0, 0, SCROLLMARGE, SCROLLMARGE);
  smallBt->SetPoint(kLeftKind);
  largeBt = new VoScrollButton(kRight, 0, 0, SCROLLMARGE, SCROLLMARGE);
  largeBt->SetPoint(kRightKind);
  srider = new VoScrollSrider(kHThumb, 0, 1, kVoScrollThumbFloor, 15, 0);
}

VoHorizonScroll::~VoHorizonScroll() {}

void VoHorizonScroll::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vohorizonscroll", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoHorizonScroll::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  smallBt->Show(hwnd, kLeftKind);
  largeBt->Show(hwnd, kRightKind);
  srider->Show(hwnd, kThumbId);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

int VoHorizonScroll::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  if (smallBt->GetHWND()) smallBt->Move(0, 0, SCROLLMARGE, SCROLLMARGE, 1);
  if (largeBt->GetHWND()) largeBt->Move(client.right - SCROLLMARGE, 0, SCROLLMARGE, SCROLLMARGE, 1);
  SriderPositionUpdate();
  return 1;
}

// The bar's width field, not its client: the owner's Move keeps it current.
int VoHorizonScroll::GetRange() { return width - smallBt->GetWidth() - largeBt->GetWidth(); }

void VoHorizonScroll::SriderPositionUpdate() {
  if (!srider->GetHWND()) return;
  int track = GetRange();
  int length = VoScrollThumbLength(track, minimum, maximum);
  int offset = VoScrollThumbOffset(track, length, position, maximum);
  int thumbLeft = SCROLLMARGE + offset;
  if (SCROLLMARGE + offset + length > largeBt->GetLeft()) thumbLeft = largeBt->GetLeft() - length;
  srider->Move(thumbLeft, srider->GetTop(), length, 15, 1);
}

int VoHorizonScroll::GetSridMinRimit() { return srider->GetLeft() - smallBt->GetWidth(); }
int VoHorizonScroll::GetSridMaxRimit() { return largeBt->GetLeft() - srider->GetLeft() - srider->GetWidth(); }

int VoHorizonScroll::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  if (focusable) SetFocus(hwnd);
  int x = GET_X_LPARAM(lParam);
  int target = x > srider->GetRight() ? x - srider->GetWidth() : x;
  // The thumb goes only half-way toward the click.
  srider->SetLeft(srider->GetLeft() + (target - srider->GetLeft()) / 2);
  position = VoScrollPositionAt(srider->GetLeft() - smallBt->GetWidth(), GetSriderMovableRange(), minimum, maximum);
  InvalidateRect(hwnd, nullptr, TRUE);
  Report(hwnd);
  return 1;
}

int VoHorizonScroll::OnSriderMsg(HWND hwnd, UINT, LPARAM) {
  int t = VoCursorIn(hwnd).x - smallBt->GetWidth() - srider->GetClickPoint().x;
  int freeTrack = GetSriderMovableRange();
  if (t <= 1) t = 0;
  if (t > freeTrack) t = freeTrack;
  srider->SetLeft(t + smallBt->GetWidth());
  position = VoScrollPositionAt(t, freeTrack, minimum, maximum);
  OnSize(hwnd, 0, 0);
  Report(hwnd);
  return 1;
}
