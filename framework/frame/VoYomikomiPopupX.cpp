// Eight-dot waiting spinner.
#include "base/VoCompat.h"
#include "frame/VoYomikomiPopupX.h"
#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

namespace {
// Command the thread posts to light a dot; lParam carries the dot index, 0 to 7.
const int kLightCommand = vo_cmd::kStatusBarRedraw;
const DWORD kStepMs = 100;
const int kDots = 8;
// Index of the ninth element: the backdrop behind the eight dots.
const int kBackdrop = 8;
const COLORREF kLit = RGB(138, 138, 138);
const COLORREF kDark = RGB(32, 32, 32);
char kEmpty[] = "";
}  // namespace

VoYomikomiElm::VoYomikomiElm(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height), brush(CreateSolidBrush(RGB(0, 0, 0))), crKey(RGB(0, 0, 0)) {
  backGroundC->SetDefCr(RGB(0, 0, 0));
}

VoYomikomiElm::~VoYomikomiElm() {
  if (brush) DeleteObject(brush);
}

void VoYomikomiElm::Show(HWND parent, int) {
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "voyomikomielm", caption, WS_POPUP | WS_VISIBLE, left, top, width,
                                 height, parent, nullptr, instance, nullptr);
  // The element starts fully transparent. ShowElement makes it visible.
  SetOpacity(0);
}

void VoYomikomiElm::SetOpacity(int alpha) {
  if (hWnd) SetLayeredWindowAttributes(hWnd, crKey, (BYTE)alpha, LWA_ALPHA);
}

void VoYomikomiElm::Draw() {
  if (!memHDC) return;
  RECT r = {0, 0, bitWidth, bitHeight};
  VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
  // The element's face is just its background colour, which LightDot switches between the lit and
  // dark greys.
  FillRect(memHDC, &r, ground);
}

VoYomikomiPopupX::VoYomikomiPopupX(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      crKey(RGB(0, 0, 0)),
      spare(0),
      elmCount(9),
      threadHandle(nullptr),
      run(0) {
  backGroundC->SetDefCr(crKey);
  // Nine elements: eight dots at indexes 0 to 7, and the backdrop at 8.
  for (int i = 0; i < 9; ++i) elms[i] = new VoYomikomiElm(kEmpty, 0, 0, 0, 0);
}

VoYomikomiPopupX::~VoYomikomiPopupX() {
  StopThread();
  for (int i = 0; i < 9; ++i) {
    if (elms[i]->GetHWND() && IsWindow(elms[i]->GetHWND())) DestroyWindow(elms[i]->GetHWND());
    delete elms[i];
  }
}

void VoYomikomiPopupX::Show(HWND parent, int) {
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "voyomikomipopupx", caption, WS_POPUP | WS_VISIBLE, left, top, width,
                                 height, parent, nullptr, instance, nullptr);
  // Black is the colour key: the popup's own face is see-through.
  if (hWnd) SetLayeredWindowAttributes(hWnd, crKey, 50, LWA_COLORKEY);
}

void VoYomikomiPopupX::Draw(HDC, RECT*) {}

int VoYomikomiPopupX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The id does not matter here, since the element's Show ignores it.
  for (int i = 0; i < 9; ++i) elms[i]->Show(hwnd, 1);
  return 0;
}

int VoYomikomiPopupX::OnSize(HWND, WPARAM, LPARAM lParam) {
  int w = LOWORD(lParam), h = HIWORD(lParam);
  // The elements are popups, so they are placed in screen coordinates from the popup's own left
  // and top, not at 0, 0.
  int x = left, y = top;
  // Cells are a third of the size less 4 pixels. For 150 by 150, each cell is 46 by 46, and the
  // columns and rows fall at offsets 0, 50 and 100.
  int dw = w / 3 - 4, dh = h / 3 - 4;
  int col[3] = {x, x + dw + 4, x + 2 * (dw + 4)};
  int row[3] = {y, y + dh + 4, y + 2 * (dh + 4)};
  // Clockwise from the top-left corner.
  const int cells[kDots][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  if (elms[kBackdrop]->GetHWND()) MoveWindow(elms[kBackdrop]->GetHWND(), x, y, 150, 150, TRUE);
  for (int i = 0; i < kDots; ++i) {
    if (elms[i]->GetHWND()) MoveWindow(elms[i]->GetHWND(), col[cells[i][0]], row[cells[i][1]], dw, dh, TRUE);
  }
  return 1;
}

int VoYomikomiPopupX::OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The colour key never changes from black, so the stock brush is the key's brush and no
  // brush is left behind in the class.
  SetClassBrush((HBRUSH)GetStockObject(BLACK_BRUSH));
  return (int)DefWindowProcA(hwnd, WM_ERASEBKGND, wParam, lParam);
}

int VoYomikomiPopupX::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kLightCommand) LightDot((int)lParam);
  return 1;
}

void VoYomikomiPopupX::LightDot(int index) {
  // Any index outside 0 to 7 is ignored.
  if (index < 0 || index >= kDots) return;
  // The dot lit on the previous step is darkened. Index 0 follows dot 7.
  int previous = index == 0 ? kDots - 1 : index - 1;
  elms[index]->GetBackGroundC()->SetDefCr(kLit);
  elms[previous]->GetBackGroundC()->SetDefCr(kDark);
  for (int i : {index, previous}) {
    // Only the two dots that changed are redrawn.
    elms[i]->Draw();
    if (elms[i]->GetHWND()) InvalidateRect(elms[i]->GetHWND(), nullptr, FALSE);
  }
}

void VoYomikomiPopupX::ShowElement() {
  if (hWnd) ShowWindow(hWnd, SW_SHOWNOACTIVATE);
  // Every element, backdrop included, is set to opacity 100.
  for (int i = 0; i < 9; ++i) elms[i]->SetOpacity(100);
}

void VoYomikomiPopupX::ShowElement(RECT r) {
  if (!hWnd) return;
  RECT now;
  GetWindowRect(hWnd, &now);
  // Centres the popup on r. For example, r of 800 by 600 at 0, 0 with a 150-pixel window gives
  // left 325 and top 225.
  left = r.left + (r.right - r.left) / 2 - (now.right - now.left) / 2;
  top = r.top + (r.bottom - r.top) / 2 - (now.bottom - now.top) / 2;
  MoveWindow(hWnd, left, top, 150, 150, TRUE);
  // MoveWindow sends no WM_SIZE when the size stays 150 by 150. OnSize is called directly so the
  // dot popups follow the new position.
  OnSize(hWnd, SIZE_RESTORED, MAKELPARAM(150, 150));
  InvalidateRect(hWnd, nullptr, TRUE);
  for (int i = 0; i < 9; ++i) elms[i]->SetOpacity(100);
  // The backdrop is set to half the dots' opacity.
  elms[kBackdrop]->SetOpacity(50);
}

void VoYomikomiPopupX::HideElement() {
  for (int i = 0; i < 9; ++i) elms[i]->SetOpacity(0);
}

void VoYomikomiPopupX::HideElementZero() {
  // The window shrinks to 1 by 1 in place, and the elements become transparent.
  if (hWnd) MoveWindow(hWnd, left, top, 1, 1, TRUE);
  HideElement();
}

void VoYomikomiPopupX::RunThread() {
  // Same rule as the waiting box: a running thread is kept, and a finished one is joined before it
  // is replaced.
  if (animator.joinable() && run) return;
  if (animator.joinable()) animator.join();
  run = 1;
  animator = std::thread(DrawVoYomikomiThread, this);
}

void VoYomikomiPopupX::StopThread() {
  run = 0;
  if (animator.joinable()) animator.join();
}

void VoYomikomiPopupX::Animate() {
  // PostMessage lets the thread run without waiting on the UI thread, so StopThread's join from
  // that thread does not block.
  HWND hwnd = hWnd;
  int i = 0;
  while (run) {
    PostMessageA(hwnd, WM_COMMAND, kLightCommand, i);
    Sleep(kStepMs);
    // Each step lights the next dot clockwise; one full turn of the eight dots takes about 800 ms.
    i = (i + 1) % kDots;
  }
}

void DrawVoYomikomiThread(VoYomikomiPopupX* p) {
  if (p) p->Animate();
}
