// Framed waiting box with a creeping bar.
#include "base/VoCompat.h"
#include "frame/VoYomikomiPopup.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
// Command the thread posts; lParam carries the bar position.
const int kRedrawCommand = 609;
const DWORD kStepMs = 10;
const int kTextBytes = 32;
char kEmpty[] = "";

// Top-left corner that centres a 150 by 80 box on the desktop. For example, a 1920 by 1080 desktop
// gives 885, 500.
RECT DesktopCentred() {
  RECT d;
  GetWindowRect(GetDesktopWindow(), &d);
  int w = d.right - d.left, h = d.bottom - d.top;
  return RECT{(w - 150) / 2, (h - 80) / 2, 150, 80};
}
}  // namespace

// The position and size arguments are ignored: the box is always 150 by 80 and centred.
VoYomikomiPopup::VoYomikomiPopup(char* caption, int, int, int, int)
    : VoBitMapControl(caption, DesktopCentred().left, DesktopCentred().top, 150, 80),
      progressBar(new VoProgressBar(kEmpty, 15, 50, 120, 10)),
      running(0) {
  backGroundC->SetDefCr(GetGray3Cr());
}

VoYomikomiPopup::~VoYomikomiPopup() {
  // The thread must be stopped and joined before the bar and the object go, since it posts to this
  // popup's window while it runs.
  StopThread();
  if (progressBar->GetHWND() && IsWindow(progressBar->GetHWND())) DestroyWindow(progressBar->GetHWND());
  delete progressBar;
}

void VoYomikomiPopup::Show(HWND parent, int id) {
  // Kept for the bar's id: a popup window has no child id.
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("voyomikomipopup", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, instance, nullptr);
}

int VoYomikomiPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The bar's child id is one more than the id kept in Show.
  progressBar->Show(hwnd, (int)(INT_PTR)hMenu + 1);
  return VoBitMapControl::OnCreate(hwnd, wParam, lParam);
}

int VoYomikomiPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnSize(hwnd, wParam, lParam);
  // HIWORD of lParam is the client height. The bar sits 30 pixels above the bottom, which is y 50
  // for the 80-pixel box, the same as in the constructor.
  if (progressBar->GetHWND()) MoveWindow(progressBar->GetHWND(), 15, HIWORD(lParam) - 30, 120, 10, TRUE);
  return 1;
}

int VoYomikomiPopup::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kRedrawCommand) return 1;
  // The box and the bar are both drawn into their bitmaps and then invalidated, so the next paint
  // shows the new position.
  progressBar->SetPosition((int)lParam);
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  if (progressBar->GetHWND()) {
    progressBar->Draw();
    InvalidateRect(progressBar->GetHWND(), nullptr, FALSE);
  }
  return 1;
}

void VoYomikomiPopup::Draw() {
  if (!memHDC) return;
  RECT r = {0, 0, bitWidth, bitHeight};
  VoGdiObject<HBRUSH> ground(CreateSolidBrush(backGroundC->GetDefCr()));
  FillRect(memHDC, &r, ground);
  int w = bitWidth, h = bitHeight;
  {
    VoGdiObject<HPEN> light(CreatePen(PS_SOLID, 1, RGB(250, 250, 250)));
    VoSelectObject sel(memHDC, light);
    // Two light lines run along the left and top edges. LineTo leaves out its end point, so the
    // lines run to w - i.
    for (int i = 0; i < 2; ++i) {
      MoveToEx(memHDC, i, h - 1 - i, nullptr);
      LineTo(memHDC, i, i);
      LineTo(memHDC, w - i, i);
    }
  }
  {
    VoGdiObject<HPEN> dark(CreatePen(PS_SOLID, 1, RGB(138, 138, 138)));
    VoSelectObject sel(memHDC, dark);
    for (int i = 0; i < 2; ++i) {
      MoveToEx(memHDC, w - 1 - i, i, nullptr);
      LineTo(memHDC, w - 1 - i, h - 1 - i);
      // The end x of i - 1 is one past the left end, so the bottom line still covers column i.
      LineTo(memHDC, i - 1, h - 1 - i);
    }
  }
  if (!running) return;
  // Caption and dots share one small buffer: the caption is cut first so the dots always fit.
  char text[kTextBytes];
  VoStrCopy(text, kTextBytes - 3, caption ? caption : "");
  VoStrAppend(text, kTextBytes, Dots(progressBar->GetPosition(), progressBar->GetWidth()));
  RECT t = {20, 20, 110, 40};
  int oldMode = SetBkMode(memHDC, TRANSPARENT);
  VoSelectObject font(memHDC, GetEditFont());
  DrawTextA(memHDC, text, -1, &t, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  SetBkMode(memHDC, oldMode);
}

const char* VoYomikomiPopup::Dots(int position, int barWidth) {
  // The dots follow the position against the bar width. For example, with a width of 120, one dot
  // is shown below 80 and two below 160.
  if (position < (2 * barWidth) / 3) return ".";
  if (position < (4 * barWidth) / 3) return "..";
  return "...";
}

int VoYomikomiPopup::NextPosition(int position, int barWidth) {
  // The position is capped at 100. With a width of 120, it climbs by one each step and then stays
  // at 100.
  int next = position < 2 * barWidth ? position + 1 : 1;
  return next > 100 ? 100 : next;
}

void VoYomikomiPopup::RunThread() {
  // A thread that is still running is kept. A finished thread must be joined before a new one is
  // assigned, because assigning to a joinable std::thread terminates the program.
  if (animator.joinable() && running) return;
  if (animator.joinable()) animator.join();
  progressBar->SetPosition(0);
  progressBar->IsThFlag(1);
  running = 1;
  animator = std::thread(VoProgressBarThread, this);
}

void VoYomikomiPopup::StopThread() {
  running = 0;
  progressBar->IsThFlag(0);
  if (animator.joinable()) animator.join();
}

void VoYomikomiPopup::Animate() {
  // The window handle is read once. PostMessage does not wait for the UI thread, so StopThread can
  // join from that thread without both of them waiting on each other.
  HWND hwnd = hWnd;
  int barWidth = progressBar->GetWidth();
  int position = 0;
  while (running) {
    position = NextPosition(position, barWidth);
    Sleep(kStepMs);
    // Each step is about 10 ms; reaching 100 takes about one second.
    PostMessageA(hwnd, WM_COMMAND, kRedrawCommand, position);
  }
}

void VoProgressBarThread(VoYomikomiPopup* p) {
  if (p) p->Animate();
}
