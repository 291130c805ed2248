// A frameless main window dressed in the framework's chrome, used as a person would use it with
// the real mouse: a splash shows its start-up progress while WM_CREATE builds the chrome and
// goes at the first WM_SIZE; the tabbed title bar moves the window, the four size bars resize
// it from every edge and corner, the status bar follows its bottom edge, and the window items
// maximise, restore, minimise and close it. With VO_DEMO_HOLD_MS set, the splash and then the
// window stay on screen that long each, so that they can be looked at.
#include "base/VoCompat.h"
#include "base/VoCounters.h"
#include "frame/VoOwnedWindow.h"
#include "frame/VoSizeBar.h"
#include "frame/VoSplashWindow.h"
#include "frame/VoStatusBar.h"
#include "input/VoApplicationTitleBar.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ScreenAnchor.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <string>
#include <thread>

namespace VoMainChromeDemoInput_test {

namespace {
char kTitle[] = "Quillmarket";
char kEmpty[] = "";
char kFileName[] = "日経平均株価.qmc";
const char* const kTabs[] = {"ホーム", "日経平均", "トヨタ自動車", "分析", "設定"};
const char kClassName[] = "VoMainChromeDemo";
const int kEdge = 3;
const int kTitleHeight = 31;
const int kStatusHeight = 24;
// Windows the chrome makes: the title bar, its tab row, five tabs and four items; four size
// bars and their shadows; the status bar and its progress bar; the splash itself.
const int kStartupWindows = 22;
char kLoading[] = "設定を読み込んでいます";
char kBuilding[] = "画面を作成しています";
char kReady[] = "準備完了";
char kVersion[] = "Version 1.0.0";

// The splash picture: a plain field in the chrome's colour with the program's name.
HBITMAP MakeSplashPicture() {
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, 500, 300);
  ReleaseDC(nullptr, screen);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  RECT all = {0, 0, 500, 300};
  HBRUSH brush = CreateSolidBrush(RGB(0x2B, 0x3A, 0x55));
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  HFONT font = CreateFontA(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "IPAGothic");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT name = {0, 80, 500, 160};
  DrawTextA(dc, kTitle, -1, &name, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, old);
  DeleteDC(dc);
  return picture;
}
const COLORREF kChrome = RGB(0x2B, 0x3A, 0x55);
const COLORREF kEdgeColour = RGB(0x80, 0x80, 0x80);

// The main window as the programs make it: a popup at (100, 100), 1000 by 700, whose own
// window procedure builds the chrome at WM_CREATE and lays it out at every WM_SIZE.
class DemoMainWindow {
 public:
  DemoMainWindow() {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    RegisterClassExA(&wc);
    title.GetBackGroundC()->SetDefCr(kChrome);
    title.GetTabControl()->GetBackGroundC()->SetDefCr(kChrome);
    title.SetFileName(kFileName);
    VoTabXList* tabs = title.GetTabControl()->GetList();
    int i = 0;
    for (VoTabX* t = tabs->GetFirstTab(); t; t = tabs->GetNextTab(t), ++i) {
      t->SetCaption(const_cast<char*>(kTabs[i]));
      t->SetLeft(i * 90);
      t->SetWidth(90);
    }
    VoSizeBar* bars[] = {&left, &right, &top, &bottom};
    for (VoSizeBar* b : bars) b->GetBackGroundC()->SetDefCr(kEdgeColour);
    splashPicture_ = MakeSplashPicture();
    splash.SetSprBitMap(splashPicture_);
    splash.SetVersion(kVersion);
    status.SetProgComment(kReady);
    status.GetProgressBar()->SetPosition(100);
    savedTotal_ = GetAllHandleCount();
    hwnd_ = CreateWindowExA(0, kClassName, kTitle, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 1000, 700,
                            nullptr, nullptr, GetModuleHandleA(nullptr), this);
  }
  ~DemoMainWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
    splash.StopThread();
    VoDestroyOwnWindow(&splash);
    DeleteObject(splashPicture_);
    SetAllHWNDCount(savedTotal_);
    UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
  }
  DemoMainWindow(const DemoMainWindow&) = delete;
  DemoMainWindow& operator=(const DemoMainWindow&) = delete;

  HWND hwnd() const { return hwnd_; }

  VoTabHaveApplicationTitleBar title{kTitle, 0, 0, 0, 0};
  VoLeftSizeBar left{kEmpty, 0, 0, 0, 0};
  VoRightSizeBar right{kEmpty, 0, 0, 0, 0};
  VoTopSizeBar top{kEmpty, 0, 0, 0, 0};
  VoBottomSizeBar bottom{kEmpty, 0, 0, 0, 0};
  VoOperateStatusBar status{kTitle, 0, 0, 0, 0};
  VoSplashWindow2 splash{kLoading, 0, 0, 0, 0};
  // What the splash showed while WM_CREATE ran.
  bool splashShownAtCreate = false;
  int splashThreadAtCreate = 0;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)((CREATESTRUCTA*)lParam)->lpCreateParams);
    }
    auto* self = (DemoMainWindow*)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
      case WM_CREATE: {
        self->hwnd_ = hwnd;
        self->Build(hwnd);
        return 0;
      }
      case WM_SIZE: {
        // The first size ends the start-up: the splash's thread stops and the splash goes.
        if (self->splash.IsThFlag()) self->splash.StopThread();
        if (self->splash.GetHWND()) ShowWindow(self->splash.GetHWND(), SW_HIDE);
        if (wParam != SIZE_MINIMIZED) self->Layout(LOWORD(lParam), HIWORD(lParam));
        return 0;
      }
      case WM_NCDESTROY: {
        self->hwnd_ = nullptr;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        break;
      }
      default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  // As the programs' WM_CREATE: the splash and its progress thread first, then the chrome,
  // telling the splash what is being done.
  void Build(HWND hwnd) {
    SetAllHWNDCount(GetHandleCount() + kStartupWindows);
    splash.Show(hwnd, 0);
    splash.RunThread();
    UpdateWindow(splash.GetHWND());
    splashShownAtCreate = IsWindowVisible(splash.GetHWND()) != FALSE;
    splashThreadAtCreate = splash.IsThFlag();
    if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpMessages((DWORD)atoi(hold));
    splash.SetCaption(kBuilding);
    UpdateWindow(splash.GetHWND());
    title.Show(hwnd, 10);
    left.Show(hwnd, 11);
    right.Show(hwnd, 12);
    top.Show(hwnd, 13);
    bottom.Show(hwnd, 14);
    status.Show(hwnd, 15);
  }

  void Layout(int w, int h) {
    left.Move(0, 0, kEdge, h, TRUE);
    right.Move(w - kEdge, 0, kEdge, h, TRUE);
    top.Move(kEdge, 0, w - 2 * kEdge, kEdge, TRUE);
    bottom.Move(kEdge, h - kEdge, w - 2 * kEdge, kEdge, TRUE);
    title.Move(kEdge, kEdge, w - 2 * kEdge, kTitleHeight, TRUE);
    status.Move(kEdge, h - kEdge - kStatusHeight, w - 2 * kEdge, kStatusHeight, TRUE);
  }

  HWND hwnd_ = nullptr;              // owned
  HBITMAP splashPicture_ = nullptr;  // owned; the splash only borrows it
  int savedTotal_ = 0;               // the program's expected window total, put back at the end
};

// Where a grip of the window's frame lies on screen, for the window's rectangle r.
enum class Grip { kLeft, kRight, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight };
POINT GripPoint(Grip g, const RECT& r) {
  int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
  switch (g) {
    case Grip::kLeft:
      return {r.left + 1, midY};
    case Grip::kRight:
      return {r.right - 2, midY};
    case Grip::kTop:
      return {midX, r.top + 1};
    case Grip::kBottom:
      return {midX, r.bottom - 2};
    case Grip::kTopLeft:
      return {r.left + 1, r.top + 5};
    case Grip::kTopRight:
      return {r.right - 2, r.top + 5};
    case Grip::kBottomLeft:
      return {r.left + 1, r.bottom - 6};
    default:
      return {r.right - 2, r.bottom - 6};
  }
}

// A window item's centre on screen: the title bar lies at (3, 3), as wide as the window less
// the side bars; the items are 40 wide from the bar's right end (offset 120, 80 or 40).
POINT ItemPoint(HWND main, int fromRight) {
  RECT r = WindowRect(main);
  return {r.right - kEdge - fromRight + 20, r.top + kEdge + 15};
}

bool Click(HWND anchor, POINT p) {
  InputDriver input(anchor);
  input.StepGap(40);
  input.MoveTo(p.x - 5, p.y).MoveTo(p.x, p.y).Pause(60).LeftClick(p.x, p.y).Pause(80);
  input.MoveTo(1200, 1000).Pause(100);
  bool ok = input.Run();
  EXPECT_TRUE(ok) << input.error();
  PumpMessages(50);
  return ok;
}
}  // namespace

TEST(VoMainChromeDemo, AFramelessMainWindowUsedWithTheRealMouse) {
  SetCursorPos(1200, 1000);
  ScreenAnchor anchor;
  DemoMainWindow main;
  HWND w = main.hwnd();
  ASSERT_NE(w, nullptr);
  PumpMessages(50);
  // The splash showed with its thread running while the chrome was built, and went at the first
  // size with its thread stopped.
  EXPECT_TRUE(main.splashShownAtCreate);
  EXPECT_EQ(main.splashThreadAtCreate, 1);
  EXPECT_FALSE(IsWindowVisible(main.splash.GetHWND()));
  EXPECT_EQ(main.splash.IsThFlag(), 0);

  // Move: grab the caption and drag it by (+60, +40).
  {
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    input.MoveTo(200, 118).LeftDown().MoveTo(201, 118).MoveTo(230, 138).MoveTo(260, 158).Pause(60).LeftUp();
    input.MoveTo(1200, 1000).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(50);
    RECT r = WindowRect(w);
    EXPECT_EQ(r.left, 160);
    EXPECT_EQ(r.top, 140);
    EXPECT_EQ(r.right - r.left, 1000);
    EXPECT_EQ(r.bottom - r.top, 700);
  }

  // Resize from every edge and corner: the dragged edges land on the pointer, the others stay.
  struct Case {
    const char* id;
    Grip grip;
    POINT travel;
    bool l, t, r, b;  // the edges this grip drags
  };
  const Case cases[] = {
      {"left_edge", Grip::kLeft, {-40, 10}, true, false, false, false},
      {"right_edge", Grip::kRight, {30, -10}, false, false, true, false},
      {"top_edge", Grip::kTop, {15, -30}, false, true, false, false},
      {"bottom_edge", Grip::kBottom, {-15, 40}, false, false, false, true},
      {"top_left_corner", Grip::kTopLeft, {-20, -20}, true, true, false, false},
      {"top_right_corner", Grip::kTopRight, {25, -15}, false, true, true, false},
      {"bottom_left_corner", Grip::kBottomLeft, {-15, 25}, true, false, false, true},
      {"bottom_right_corner", Grip::kBottomRight, {-120, -90}, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RECT before = WindowRect(w);
    POINT from = GripPoint(c.grip, before);
    POINT to = {from.x + c.travel.x, from.y + c.travel.y};
    InputDriver input(anchor.window.hwnd());
    input.StepGap(40);
    input.MoveTo(from.x, from.y).Pause(40).LeftDown().MoveTo(from.x + c.travel.x / 2, from.y + c.travel.y / 2);
    input.MoveTo(to.x, to.y).Pause(60).LeftUp().MoveTo(1200, 1000).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(50);
    RECT r = WindowRect(w);
    EXPECT_EQ(r.left, c.l ? to.x : before.left);
    EXPECT_EQ(r.top, c.t ? to.y : before.top);
    EXPECT_EQ(r.right, c.r ? to.x : before.right);
    EXPECT_EQ(r.bottom, c.b ? to.y : before.bottom);
    // The chrome follows: the right bar and the close item sit at the new right edge.
    RECT bar = WindowRect(main.right.GetHWND());
    EXPECT_EQ(bar.right, r.right);
    RECT close = WindowRect(main.title.GetCloseButton()->GetHWND());
    EXPECT_EQ(close.right, r.right - kEdge);
    RECT status = WindowRect(main.status.GetHWND());
    EXPECT_EQ(status.bottom, r.bottom - kEdge);
  }

  // Maximise onto the work area, restore, minimise, and restore as the task bar would.
  const RECT normal = WindowRect(w);
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  ASSERT_TRUE(Click(anchor.window.hwnd(), ItemPoint(w, 80)));
  RECT r = WindowRect(w);
  EXPECT_EQ(r.left, work.left);
  EXPECT_EQ(r.top, work.top);
  EXPECT_EQ(r.right, work.right);
  EXPECT_EQ(r.bottom, work.bottom);
  EXPECT_TRUE(IsWindowVisible(main.title.GetRestoreButton()->GetHWND()));
  ASSERT_TRUE(Click(anchor.window.hwnd(), ItemPoint(w, 80)));
  r = WindowRect(w);
  EXPECT_EQ(r.left, normal.left);
  EXPECT_EQ(r.top, normal.top);
  EXPECT_EQ(r.right, normal.right);
  EXPECT_EQ(r.bottom, normal.bottom);
  EXPECT_TRUE(IsWindowVisible(main.title.GetMaximumButton()->GetHWND()));
  ASSERT_TRUE(Click(anchor.window.hwnd(), ItemPoint(w, 120)));
  EXPECT_TRUE(IsIconic(w));
  ShowWindow(w, SW_RESTORE);
  PumpMessages(50);
  EXPECT_FALSE(IsIconic(w));
  r = WindowRect(w);
  EXPECT_EQ(r.left, normal.left);
  EXPECT_EQ(r.right, normal.right);

  if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpMessages((DWORD)atoi(hold));

  // Close: the window goes.
  ASSERT_TRUE(Click(anchor.window.hwnd(), ItemPoint(w, 40)));
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(GetCapture(), nullptr);
  SetCursorPos(0, 0);
}

// A window of the program's thread that keeps the thread busy for a while when asked, as a
// long draw or a database read would.
LRESULT CALLBACK BusyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_APP) {
    Sleep((DWORD)wParam);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool SendMouse(DWORD flags, POINT p) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_MOVE) {
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    in.mi.dx = (LONG)(((long long)p.x * 65536 + cx - 1) / cx);
    in.mi.dy = (LONG)(((long long)p.y * 65536 + cy - 1) / cy);
    in.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
  }
  return SendInput(1, &in, sizeof(INPUT)) == 1;
}

// On a busy machine the last moves of a drag wait in the queue while the pointer goes on past
// the release. Here the program's thread is kept busy while the drag ends and the pointer moves
// away, so that it reads those moves only after the pointer has left: the window still ends
// where the button was released.
TEST(VoMainChromeDemo, ADragReadLateEndsWhereTheButtonWasReleased) {
  SetCursorPos(1200, 1000);
  ScreenAnchor anchor;
  DemoMainWindow main;
  HWND w = main.hwnd();
  ASSERT_NE(w, nullptr);
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = BusyProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "VoMainChromeDemoBusy";
  RegisterClassExA(&wc);
  HWND busy = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(busy, nullptr);
  PumpMessages(50);
  const DWORD ui = GetCurrentThreadId();
  {
    const POINT travel = {50, 30};
    RECT before = WindowRect(w);
    POINT from = {before.left + 100, before.top + 18};
    POINT to = {from.x + travel.x, from.y + travel.y};
    POINT away = {1200, 1000};
    std::atomic<int> done{0};
    std::string failed;
    // The program's thread pumps (or sits in the drag's own loop) while this thread moves the
    // pointer, as a person's hand would.
    std::thread hand([&] {
      auto step = [&](DWORD flags, POINT p, DWORD ms) {
        if (!SendMouse(flags, p)) failed = "SendInput failed";
        Sleep(ms);
      };
      step(MOUSEEVENTF_MOVE, from, 150);
      step(MOUSEEVENTF_LEFTDOWN, from, 0);
      for (int i = 0; i < 100 && !ThreadInputState(ui).hwndCapture; i++) Sleep(20);
      if (!ThreadInputState(ui).hwndCapture) failed = "the press took no capture";
      step(MOUSEEVENTF_MOVE, POINT{from.x + travel.x / 2, from.y + travel.y / 2}, 200);
      PostMessageA(busy, WM_APP, 600, 0);
      Sleep(100);
      step(MOUSEEVENTF_MOVE, to, 30);
      step(MOUSEEVENTF_LEFTUP, to, 30);
      step(MOUSEEVENTF_MOVE, away, 900);
      // A last small move once the program has caught up: the bar's loop, entered again
      // by the move Wine makes when the window moves under the pointer, ends at the next move.
      step(MOUSEEVENTF_MOVE, POINT{away.x + 1, away.y + 1}, 100);
      step(MOUSEEVENTF_MOVE, away, 100);
      done = 1;
    });
    while (!done) PumpMessages(20);
    hand.join();
    ASSERT_EQ(failed, "");
    PumpMessages(600);
    RECT r = WindowRect(w);
    EXPECT_EQ(r.left, before.left + travel.x);
    EXPECT_EQ(r.top, before.top + travel.y);
    EXPECT_EQ(r.right - r.left, before.right - before.left);
    EXPECT_EQ(r.bottom - r.top, before.bottom - before.top);
    EXPECT_EQ(GetCapture(), nullptr);
  }
  DestroyWindow(busy);
  SetCursorPos(0, 0);
}

}  // namespace VoMainChromeDemoInput_test
