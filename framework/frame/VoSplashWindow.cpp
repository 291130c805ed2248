// Splash windows and the start-up progress thread.
#include "base/VoCompat.h"
#include "frame/VoSplashWindow.h"

#include "base/VoCounters.h"
#include "base/VoWindowCountedHook.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
// The splash is always this size and is centred by the constructor, whatever position and size it
// is given.
const int kSplashWidth = 500;
const int kSplashHeight = 300;
// The dots after the caption advance once the thread's accumulated sleeps reach this many
// milliseconds; after kMaxDots dots they go back to none.
const int kDotStepMs = 1000;
const int kMaxDots = 3;
// Size of the stack buffer in which VoSplashWindow2::Draw builds the caption with its dots.
const int kCaptionBuffer = 512;

// The desktop rectangle, for centring.
RECT DesktopRect() {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(GetDesktopWindow(), &r);
  return r;
}
}  // namespace

VoSplashWindow::VoSplashWindow(char* caption, int, int, int, int)
    : VoBitMapControl(caption, 0, 0, kSplashWidth, kSplashHeight), myBitMap(nullptr), labelDraw(1), labelRc() {
  RECT desk = DesktopRect();
  // Centring example: on a 1920 x 1080 desktop, left = (1920 - 500) / 2 = 710 and top = (1080 -
  // 300) / 2 = 390.
  left = (desk.right - desk.left - kSplashWidth) / 2;
  top = (desk.bottom - desk.top - kSplashHeight) / 2;
  // White caption text, aligned right and bottom in the label rectangle, over the gray brush that
  // the base Draw fills the label with.
  fontable->GetFontC()->SetDefCr(RGB(255, 255, 255));
  fontable->SetFormat(DT_RIGHT | DT_BOTTOM);
  backGroundC->SetDefCr(GetGray5Cr());
}

VoSplashWindow::~VoSplashWindow() {
  // The back DC may still hold the owner's picture; deleting the DC leaves the picture alone.
  if (memHDC) DeleteDC(memHDC);
  memHDC = nullptr;
}

void VoSplashWindow::Show(HWND owner, int) {
  // The window is a visible popup owned by owner, so it stays above it. It uses the centred left
  // and top, and id plays no part.
  hWnd = CreateVoControlWindow("vosplashwindow", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner,
                               nullptr, VoWindowInstance(owner), nullptr);
}

void VoSplashWindow::SetBitMap(HBITMAP bitmap) {
  myBitMap = bitmap;
  // If the back DC already exists, the picture is selected into it now; otherwise SelectPicture
  // selects it when the DC is made. BackPicture() is what gets selected, and in VoSplashWindow2 it
  // prefers sprBitMap.
  if (memHDC && BackPicture()) SelectObject(memHDC, BackPicture());
}

void VoSplashWindow::SelectPicture(HWND hwnd) {
  // The earlier back DC is deleted first, so repeated calls keep only one DC alive.
  if (memHDC) DeleteDC(memHDC);
  // memHBIT stays null: the base would delete it, and the picture is the owner's.
  memHBIT = nullptr;
  VoWindowDC windowDC(hwnd);
  memHDC = CreateCompatibleDC(windowDC);
  if (BackPicture()) SelectObject(memHDC, BackPicture());
}

void VoSplashWindow::CreateControlBitMap(HWND hwnd) {
  SelectPicture(hwnd);
  // The bitmap size comes from the fixed window size, not from the picture.
  bitWidth = width;
  bitHeight = height;
}

void VoSplashWindow::ReSizeBitMap(HWND hwnd) {
  GetClientRect(hwnd, &rect);
  // The back DC is rebuilt only when the client size changed or no DC exists yet; otherwise the DC
  // keeps its current picture.
  if (bitWidth == rect.right && bitHeight == rect.bottom && memHDC) return;
  bitWidth = width = rect.right;
  bitHeight = height = rect.bottom;
  SelectPicture(hwnd);
}

void VoSplashWindow::ReNewBitMap(HWND hwnd) {
  GetClientRect(hwnd, &rect);
  // Unlike ReSizeBitMap, this always rebuilds the back DC and adopts the client size as the window
  // size.
  bitWidth = width = rect.right;
  bitHeight = height = rect.bottom;
  SelectPicture(hwnd);
}

int VoSplashWindow::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

int VoSplashWindow::OnPaint(HWND hwnd, WPARAM, LPARAM) {
  RECT client;
  GetClientRect(hwnd, &client);
  {
    // The paint DC is scoped so that EndPaint runs before Draw draws through its own window DC.
    VoPaintDC dc(hwnd);
    const RECT& area = dc.Paint().rcPaint;
    // Only the invalid area is copied, from the same coordinates of the back DC. A client of zero
    // width, or a missing back DC, skips the copy.
    if (client.right > 0 && memHDC) {
      BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memHDC, area.left, area.top,
             SRCCOPY);
    }
  }
  // Draw then redraws the whole client: the picture and label here, or the bar, dots and version
  // in VoSplashWindow2.
  if (client.right > 0) Draw();
  return 1;
}

void VoSplashWindow::PlaceLabel(const RECT& client) {
  // The label is placed only once: a nonzero left, set here or by a caller through GetLabelRc,
  // keeps its current place. A 500 x 300 client gives {10, 250, 480, 270}.
  if (labelRc.left != 0) return;
  labelRc.left = client.left + 10;
  labelRc.top = client.bottom - 50;
  labelRc.right = client.right - 20;
  labelRc.bottom = client.bottom - 30;
}

void VoSplashWindow::Draw() {
  // Nothing is drawn before Show has made the window and the back DC exists.
  if (!hWnd || !memHDC) return;
  RECT client;
  GetClientRect(hWnd, &client);
  VoWindowDC windowDC(hWnd);
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  VoSelectObject selectBrush(memHDC, brush);
  // The picture is selected again in case SetBitMap or SetSprBitMap changed it after the DC was
  // made.
  if (BackPicture()) SelectObject(memHDC, BackPicture());
  if (client.left >= 0) BitBlt(windowDC, 0, 0, client.right, client.bottom, memHDC, 0, 0, SRCCOPY);
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(memHDC, fontable));
  VoSelectObject selectFont(memHDC, font);
  int oldMode = SetBkMode(memHDC, fontable->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(memHDC, fontable->GetFontC()->GetDefCr());
  // With labelDraw at 0, only the picture is shown.
  if (labelDraw) {
    PlaceLabel(client);
    // Into the picture: the text reaches the screen with the next paint.
    FillRect(memHDC, &labelRc, brush);
    DrawTextA(memHDC, caption, -1, &labelRc, fontable->GetFormat());
  }
  SetTextColor(memHDC, oldColour);
  SetBkMode(memHDC, oldMode);
}

VoSplashWindow2::VoSplashWindow2(char* caption, int x, int y, int width, int height)
    : VoSplashWindow(caption, x, y, width, height),
      position(0),
      thFlag(0),
      fuchiCr(RGB(56, 56, 56)),
      backCr(RGB(255, 255, 255)),
      progCr(RGB(133, 133, 133)),
      progLeft(20),
      progTop(230),
      progWidth(460),
      progHeight(10),
      spare1(0),
      sprBitMap(nullptr),
      progBrush(nullptr),
      progPen(nullptr),
      spare2(0),
      canmaCnt(0),
      sleepTotalTime(0),
      sleepTime(50) {
  // The version starts empty, so Draw shows no version text until SetVersion is called.
  memset(version, 0, sizeof version);
  // A bar drawn before the owner picks a colour uses the default one.
  SetProgCR(progCr);
}

VoSplashWindow2::~VoSplashWindow2() {
  // The thread reads this object, so it is stopped and joined before anything is released.
  StopThread();
  if (progBrush) DeleteObject(progBrush);
  if (progPen) DeleteObject(progPen);
}

void VoSplashWindow2::Show(HWND owner, int) {
  hWnd = CreateVoControlWindow("VoSplashWindow2", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner,
                               nullptr, VoWindowInstance(owner), nullptr);
}

void VoSplashWindow2::SetProgCR(COLORREF c) {
  // The old pen and brush are deleted before the new pair is made, so only one pair is ever alive.
  progCr = c;
  if (progBrush) DeleteObject(progBrush);
  if (progPen) DeleteObject(progPen);
  progBrush = CreateSolidBrush(c);
  progPen = CreatePen(PS_SOLID, 1, c);
}

// A null text stores the empty string, which hides the version line in Draw.
void VoSplashWindow2::SetVersion(char* text) { VoStrCopyTo(version, text ? text : ""); }

void VoSplashWindow2::SetCaption(char* text) {
  ReplaceCaption(text);
  // Resetting the count and the accumulated time makes the new caption start with no dots and wait
  // a full second for the first one.
  canmaCnt = 0;
  sleepTotalTime = 0;
  if (hWnd) {
    SetWindowTextA(hWnd, caption);
    // The splash is drawn at once on the calling thread, and the invalidation makes the next paint
    // draw it again.
    Draw();
    InvalidateRect(hWnd, nullptr, FALSE);
  }
}

void VoSplashWindow2::GetDottedCaption(char* out, int size) {
  if (!out || size <= 0) return;
  static const char* const kDots[] = {"", ".", "..", "..."};
  int dots = canmaCnt;
  // An out-of-range count shows no dots instead of reading past kDots.
  if (dots < 0 || dots > kMaxDots) dots = 0;
  VoStrCopy(out, (size_t)size, caption);
  VoStrAppend(out, (size_t)size, kDots[dots]);
}

void VoSplashWindow2::Draw() {
  if (!hWnd || !memHDC) return;
  RECT client;
  GetClientRect(hWnd, &client);
  // Nothing is drawn while the client has no width, or while the window's left edge on screen is
  // at 0 or further left.
  if (client.right < 1) return;
  RECT onScreen;
  GetWindowRect(hWnd, &onScreen);
  if (onScreen.left < 1) return;
  VoWindowDC windowDC(hWnd);
  if (BackPicture()) SelectObject(memHDC, BackPicture());
  // Unlike the base Draw, everything here goes straight to the window DC: first the picture, then
  // the bar and text over it.
  BitBlt(windowDC, 0, 0, client.right, client.bottom, memHDC, 0, 0, SRCCOPY);
  // Filled width, less one pixel: with progWidth 460 and position 50, 460 * 50 / 100 - 1 = 229, so
  // the bar runs from x 20 to 249.
  int filled = progWidth * position / 100 - 1;
  if (position > 0 && filled > 0) {
    VoSelectObject selectPen(windowDC, progPen);
    VoSelectObject selectBrush(windowDC, progBrush);
    // The bottom is progHeight + 1 because Rectangle leaves out its right and bottom edges.
    Rectangle(windowDC, progLeft, progTop, progLeft + filled, progTop + progHeight + 1);
  }
  bool withCaption = labelDraw && caption && caption[0];
  // With neither caption nor version there is nothing more to draw, so no font is made.
  if (!withCaption && !version[0]) return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(windowDC, fontable));
  VoSelectObject selectFont(windowDC, font);
  int oldMode = SetBkMode(windowDC, fontable->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(windowDC, fontable->GetFontC()->GetDefCr());
  if (withCaption) {
    PlaceLabel(client);
    char text[kCaptionBuffer];
    GetDottedCaption(text, sizeof text);
    DrawTextA(windowDC, text, -1, &labelRc, fontable->GetFormat());
  }
  if (version[0]) {
    // The version goes in an 80 x 20 box near the top right: a 500-wide client gives x 400 to 480
    // and y 10 to 30.
    RECT r = {client.right - 100, client.top + 10, client.right - 20, client.top + 30};
    DrawTextA(windowDC, version, -1, &r, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
  SetTextColor(windowDC, oldColour);
  SetBkMode(windowDC, oldMode);
}

namespace {
// The splash whose progress thread runs, and whether it moved since the splash was last drawn.
// The thread only sets these; the user-interface thread draws.
std::atomic<VoSplashWindow2*> g_followingSplash(nullptr);
std::atomic<bool> g_splashStale(false);

// Called by the window base on the creating thread for every new window. While start-up keeps
// the user-interface thread from painting, the splash is drawn here, on its own thread, when its
// numbers moved.
void PaintStaleSplash() {
  VoSplashWindow2* splash = g_followingSplash;
  if (!splash) return;
  HWND hwnd = splash->GetHWND();
  // Only the thread that made the splash window draws it here; windows created on other threads
  // leave it alone.
  if (!hwnd || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return;
  // The exchange both reads and clears the flag, so each move is drawn once however many windows
  // follow.
  if (!g_splashStale.exchange(false)) return;
  splash->Draw();
  // Validating drops the paint that the thread's InvalidateRect queued, since the splash has just
  // been drawn.
  ValidateRect(hwnd, nullptr);
  // What is drawn on a window's DC outside WM_PAINT reaches the screen when the thread next
  // looks at its queue.
  MSG msg;
  PeekMessageA(&msg, hwnd, WM_PAINT, WM_PAINT, PM_NOREMOVE | PM_NOYIELD);
}
}  // namespace

void VoSplashWindow2::RunThread() {
  // A thread that is still running is kept; one that ended by itself without being joined is
  // joined before a new one starts.
  if (progressThread.joinable() && thFlag) return;
  if (progressThread.joinable()) progressThread.join();
  thFlag = 1;
  // The flag is raised before the thread starts, so a StopThread right after still stops it.
  progressThread = std::thread(&VoSplashWindow2::FollowHandleCount, this);
}

void VoSplashWindow2::StopThread() {
  thFlag = 0;
  if (progressThread.joinable()) progressThread.join();
}

void VoSplashWindow2::FollowHandleCount() {
  // A sleepTime of zero or below falls back to 50 ms.
  const int period = sleepTime > 0 ? sleepTime : 50;
  int last = 0;
  // Publishes this splash and hooks window creation, so the UI thread can draw it while start-up
  // keeps it busy.
  g_followingSplash = this;
  VoSetWindowCountedHook(PaintStaleSplash);
  while (thFlag) {
    int total = GetAllHandleCount();
    // Nothing to measure progress against: no position, no division.
    if (total <= 0) break;
    int n = GetHandleCount();
    bool changed = false;
    if (n != last) {
      // The fraction is cut, not rounded: 30 of 120 gives 25, and 119 of 120 gives 99.
      int p = (int)((float)n / (float)total * 100.0f);
      if (p > 100) p = 100;
      if (p != position) {
        // A move of the bar restarts the dot timer, so the dots step only after a second without
        // progress.
        sleepTotalTime = 0;
        SetPosition(p);
        changed = true;
      }
    }
    // With the 50 ms default, 20 passes make 1000 ms, and the count goes 0, 1, 2, 3 and back to 0.
    if (sleepTotalTime >= kDotStepMs) {
      canmaCnt = canmaCnt >= kMaxDots ? 0 : canmaCnt + 1;
      sleepTotalTime = 0;
      changed = true;
    }
    // The window is drawn by the UI thread when it paints, or when it next creates a window.
    if (changed && hWnd) {
      // The stale flag is set before the invalidation, so whichever comes first, paint or window
      // creation, finds it.
      g_splashStale = true;
      InvalidateRect(hWnd, nullptr, FALSE);
    }
    // Reaching the total ends the loop right after the last position is stored, with no final
    // sleep.
    if (n >= total) break;
    Sleep(period);
    sleepTotalTime += period;
    last = n;
  }
  VoSplashWindow2* self = this;
  // The global is cleared only if it still points here, so a splash that took over meanwhile stays
  // published.
  g_followingSplash.compare_exchange_strong(self, nullptr);
  thFlag = 0;
}

DWORD WINAPI CreateSplashHandleThread(LPVOID window) {
  VoSplashWindow2* w = (VoSplashWindow2*)window;
  if (!w) return 0;
  // Called directly through CreateThread, the routine raises the run flag itself; clearing the
  // flag later ends the loop.
  w->IsThFlag(1);
  w->FollowHandleCount();
  return 0;
}
