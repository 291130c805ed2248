// Status bars and the wait picture's thread.
#include "base/VoCompat.h"
#include "frame/VoStatusBar.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoAnimatedPicture.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

#include <mutex>

namespace {
// The command the picture's thread posts; OnCommand turns it into a redraw instead of passing it
// to the parent.
const int kPictureTick = vo_cmd::kStatusBarRedraw;
const DWORD kPicturePeriodMs = 100;
const int kGap = 10;
// With the picture shown, the comment starts 36 px after the progress bar instead of 10: a 10 px
// gap, the 16 px picture, then 10 px more.
const int kGapWithPicture = 36;
const int kPictureSide = 16;
const int kPictureTop = 4;
const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// A writable empty string for the progress bar's char* caption parameter.
char kEmpty[] = "";

// The guard of the picture's thread state: the thread decides to end and says so in one step,
// so a flag set again in between always finds either a running thread or none.
std::mutex& WaitLock() {
  // A function-local static, so one lock is shared by every status bar and built on first use.
  static std::mutex lock;
  return lock;
}
}  // namespace

VoStatusBar::VoStatusBar(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      controlList(new VoControlList()),
      ctrlLeft(10),
      lineCr(RGB(224, 224, 224)) {
  backGroundC->SetDefCr(RGB(244, 244, 244));
  fontable->GetFontC()->SetDefCr(RGB(0, 0, 0));
}

VoStatusBar::~VoStatusBar() { delete controlList; }

void VoStatusBar::ShowAs(const char* className, HWND parent, int id) {
  // The id travels as the child window's menu handle, as Windows does for child control ids;
  // OnCreate reads it back and gives the progress bar id + 1.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoStatusBar::Show(HWND parent, int id) { ShowAs("vostatusbar", parent, id); }

void VoStatusBar::DrawCaption(HDC hdc, RECT* rect) {
  SetBkMode(hdc, TRANSPARENT);
  // Mode and colour are set before the early return, so text drawn after this uses them even
  // without a caption.
  SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  if (!caption || !caption[0]) return;
  RECT r = {rect->left, rect->top, rect->right - kGap, rect->bottom};
  DrawTextA(hdc, caption, -1, &r, DT_RIGHT | kTextFormat);
}

void VoStatusBar::DrawTopLine(HDC hdc) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, lineCr));
  VoSelectObject selectPen(hdc, pen);
  MoveToEx(hdc, 0, 0, nullptr);
  // The line runs along y = 0 across the stored width.
  LineTo(hdc, width, 0);
}

void VoStatusBar::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoSelectObject selectFont(hdc, Get18mhFont());
  DrawCaption(hdc, rect);
  DrawTopLine(hdc);
}

int VoStatusBar::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

VoOperateStatusBar::VoOperateStatusBar(char* caption, int x, int y, int width, int height)
    : VoStatusBar(caption, x, y, width, height),
      progressBar(new VoProgressBarX(kEmpty, 0, 0, 120, 10)),
      waitImg(nullptr),
      imgX(0),
      imgY(0),
      imgWidth(0),
      imgHeight(0),
      waitFlag(0),
      frameIndex(0),
      frameCount(0),
      frameDimension(),
      threadRunning(0),
      commentJobs(0) {
  memset(message, 0, sizeof message);
  memset(progComment, 0, sizeof progComment);
  // The loader fills frameDimension and frameCount; if the file is missing, waitImg stays null and
  // Draw skips the picture.
  waitImg = VoLoadPictureFromCurrentDir("loading.gif", &frameDimension, &frameCount);
}

VoOperateStatusBar::~VoOperateStatusBar() {
  // The thread reads this object, so it ends before the bar and the picture are released.
  StopWaitThread();
  if (progressBar) {
    // The child window is destroyed only if it still exists, since the parent's destruction may
    // already have removed it.
    if (progressBar->GetHWND() && IsWindow(progressBar->GetHWND())) DestroyWindow(progressBar->GetHWND());
    delete progressBar;
  }
  VoDisposePicture(waitImg);
}

void VoOperateStatusBar::Show(HWND parent, int id) { ShowAs("vooperatestatusbar", parent, id); }

void VoOperateStatusBar::SetProgressBar(VoProgressBarX* bar) {
  // Passing the current bar is a no-op; otherwise it would be deleted and then stored.
  if (bar == progressBar) return;
  if (progressBar) {
    if (progressBar->GetHWND() && IsWindow(progressBar->GetHWND())) DestroyWindow(progressBar->GetHWND());
    delete progressBar;
  }
  progressBar = bar;
}

void VoOperateStatusBar::SetProgComment(char* text) { VoStrCopyTo(progComment, text ? text : ""); }

// Without a bar, the comment and the picture start at x = 10.
int VoOperateStatusBar::ProgressRight() { return progressBar ? progressBar->GetLeft() + progressBar->GetWidth() : 0; }

void VoOperateStatusBar::SetProgCommentRect(RECT* out) {
  if (!out) return;
  RECT client = {0, 0, width, height};
  // Before Show there is no window, so the stored width and height give the client size.
  if (hWnd) GetClientRect(hWnd, &client);
  out->left = ProgressRight() + kGap;
  out->top = client.top + 2;
  out->right = client.right - kGap;
  out->bottom = client.bottom - 2;
}

int VoOperateStatusBar::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  if (progressBar) progressBar->Show(hwnd, LOWORD((UINT_PTR)hMenu) + 1);
  return 1;
}

int VoOperateStatusBar::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  if (progressBar && progressBar->GetHWND()) {
    int h = progressBar->GetHeight();
    // Keeps the bar at x 10 and centred vertically: a 20 px client and a 10 px bar give y = 10 - 5
    // = 5.
    progressBar->Move(10, client.bottom / 2 - h / 2, progressBar->GetWidth(), h, 1);
  }
  imgX = ProgressRight() + kGap;
  imgY = client.top + kPictureTop;
  imgWidth = kPictureSide;
  imgHeight = kPictureSide;
  return 1;
}

int VoOperateStatusBar::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kPictureTick) {
    // TRUE erases the background, so the previous frame does not show through the transparent
    // parts of the next one.
    InvalidateRect(hwnd, nullptr, TRUE);
    return 1;
  }
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

void VoOperateStatusBar::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoSelectObject selectFont(hdc, Get18mhFont());
  DrawCaption(hdc, rect);
  int gap = kGap;
  if (waitFlag && waitImg) {
    VoDrawPictureFrame(hdc, waitImg, &frameDimension, frameCount, frameIndex, imgX, imgY, imgWidth, imgHeight);
    gap = kGapWithPicture;
  }
  if (progComment[0]) {
    RECT r = {ProgressRight() + gap, rect->top + 2, rect->right - kGap, rect->bottom - 2};
    DrawTextA(hdc, progComment, -1, &r, DT_LEFT | kTextFormat);
  }
  DrawTopLine(hdc);
}

void VoOperateStatusBar::IsWaitThread(int flag) {
  {
    std::lock_guard<std::mutex> hold(WaitLock());
    waitFlag = flag;
    // Clearing the flag only asks the running thread to stop; setting it while a thread runs keeps
    // that thread.
    if (!flag || threadRunning) return;
    // Marking the thread as running under the lock keeps a second caller from starting another one
    // before this one exists.
    threadRunning = 1;
  }
  // The previous thread, if any, has already said it ends: joining it is short.
  if (waitThread.joinable()) waitThread.join();
  waitThread = std::thread(&VoOperateStatusBar::AnimateWaitImg, this);
}

void VoOperateStatusBar::StopWaitThread() {
  {
    std::lock_guard<std::mutex> hold(WaitLock());
    waitFlag = 0;
  }
  // The join happens outside the lock, since the thread takes the lock on every pass.
  if (waitThread.joinable()) waitThread.join();
}

void VoOperateStatusBar::WaitTick() {
  // Without a picture or a window, the pass only waits and counts.
  if (waitImg && hWnd) PostMessageA(hWnd, WM_COMMAND, kPictureTick, 0);
  Sleep(kPicturePeriodMs);
  // Only the number moves here; Draw selects the frame on the UI thread.
  unsigned next = frameIndex + 1;
  // The index wraps around: with 8 frames, 7 goes to 0. With no frames it stays at 0.
  frameIndex = (frameCount == 0 || next >= frameCount) ? 0 : next;
}

void VoOperateStatusBar::AnimateWaitImg() {
  frameIndex = 0;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(WaitLock());
      // The decision to end and the clearing of threadRunning happen under one lock, as WaitLock
      // describes.
      if (!waitFlag) {
        threadRunning = 0;
        return;
      }
    }
    WaitTick();
  }
}

void VoOperateStatusBar::RunCallerWaitThread() {
  bool animates;
  {
    std::lock_guard<std::mutex> hold(WaitLock());
    if (!waitFlag) return;
    // The bar's own thread, or another caller's, already plays the picture: a second player
    // would post 612 twice per period and race it on the frame number.
    animates = !threadRunning;
    // This caller becomes the player; otherwise it just waits below for the flag to clear.
    if (animates) threadRunning = 1;
  }
  if (animates) {
    AnimateWaitImg();
    return;
  }
  while (waitFlag) Sleep(kPicturePeriodMs);
}

DWORD WINAPI DrawStatusBarWaitImg(LPVOID bar) {
  VoOperateStatusBar* b = (VoOperateStatusBar*)bar;
  // Runs on the caller's own thread and returns only once the flag is cleared.
  if (b) b->RunCallerWaitThread();
  return 0;
}
