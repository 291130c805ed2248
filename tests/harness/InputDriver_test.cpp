// Input sent with SendInput from the driver thread reaches the window at the client point the
// test named, in order, while the UI thread pumps or sits in a modal loop; a failed script
// leaves no button down.
#include "base/VoCompat.h"
#include "DialogAnswerer.h"
#include "HangGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <atomic>

namespace InputDriver_test {

namespace {

// Index of the first recorded msg, or -1.
int IndexOf(const RecordingWindow& rec, UINT msg) {
  const auto& log = rec.messages();
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].msg == msg) return (int)i;
  }
  return -1;
}

}  // namespace

TEST(InputDriver, ClicksArriveAtTheClientPoint) {
  struct Case {
    const char* id;
    int x, y;
    bool right;
  };
  const Case cases[] = {
      {"top-left", 0, 0, false},
      {"bottom-right", 319, 239, false},
      {"odd point", 37, 151, false},
      {"right button", 200, 99, true},
  };
  RecordingWindow rec(60, 60, 320, 240);
  for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDBLCLK}) rec.Record(m);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    rec.Clear();
    InputDriver driver(rec.hwnd());
    if (c.right) {
      driver.RightClick(c.x, c.y);
    } else {
      driver.LeftClick(c.x, c.y);
    }
    ASSERT_TRUE(driver.Run()) << driver.error();
    UINT down = c.right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    UINT up = c.right ? WM_RBUTTONUP : WM_LBUTTONUP;
    ASSERT_EQ(rec.Count(down), 1);
    ASSERT_EQ(rec.Count(up), 1);
    EXPECT_LT(IndexOf(rec, down), IndexOf(rec, up));
    EXPECT_EQ(rec.Find(down)->lParam, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(rec.Find(up)->lParam, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(rec.Count(WM_LBUTTONDBLCLK), 0);
  }
}

// Set on the UI thread when it takes the move to (10, 10) from its queue, read by the driver.
std::atomic<bool> gFirstMoveTaken{false};

LRESULT CALLBACK NoteFirstMove(int code, WPARAM removed, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && removed == PM_REMOVE && msg->message == WM_MOUSEMOVE && msg->lParam == MAKELPARAM(10, 10)) {
    gFirstMoveTaken = true;
  }
  return CallNextHookEx(nullptr, code, removed, lParam);
}

TEST(InputDriver, MovesArriveAtTheClientPointsInOrder) {
  RecordingWindow rec(100, 80, 200, 150);
  rec.Record(WM_MOUSEMOVE);
  // Moves that reach a queue before the thread takes the first are merged into the last, as
  // Windows does: on two busy cores the move to (10, 10) was merged away. The script holds the
  // second move until the first was taken, which is the order this case is about.
  gFirstMoveTaken = false;
  HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, NoteFirstMove, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  InputDriver driver(rec.hwnd());
  driver.MoveTo(10, 10).WaitUntil([] { return gFirstMoveTaken.load(); }).MoveTo(150, 120);
  bool ran = driver.Run();
  UnhookWindowsHookEx(hook);
  ASSERT_TRUE(ran) << driver.error();
  int first = -1;
  int second = -1;
  const auto& log = rec.messages();
  for (size_t i = 0; i < log.size(); ++i) {
    if (first < 0 && log[i].lParam == MAKELPARAM(10, 10)) first = (int)i;
    if (log[i].lParam == MAKELPARAM(150, 120)) second = (int)i;
  }
  ASSERT_GE(first, 0) << rec.Dump();
  EXPECT_GT(second, first) << rec.Dump();
}

// A press handler that reads the pointer's place itself, after some work of its own (a busy
// machine), still finds the pointer where the press was: the script's next move waits until
// the press was handled. Without that wait the handler read the next move's place.
TEST(InputDriver, APressIsHandledBeforeTheScriptMovesOn) {
  RecordingWindow rec(100, 80, 200, 150);
  POINT atPress = {-1, -1};
  int presses = 0;
  rec.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg != WM_LBUTTONDOWN) return false;
    ++presses;
    Sleep(300);
    GetCursorPos(&atPress);
    ScreenToClient(hwnd, &atPress);
    return false;
  });
  InputDriver driver(rec.hwnd());
  driver.MoveTo(20, 30).LeftDown().MoveTo(120, 100).LeftUp();
  ASSERT_TRUE(driver.Run()) << driver.error();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(atPress.x, 20);
  EXPECT_EQ(atPress.y, 30);
}

TEST(InputDriver, KeysReachTheFocusedWindow) {
  RecordingWindow rec;
  for (UINT m : {WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS}) rec.Record(m);
  InputDriver driver(rec.hwnd());
  driver.Key('A').Key(VK_LEFT);
  SetFocus(rec.hwnd());
  ASSERT_TRUE(driver.Run()) << driver.error();
  const auto& log = rec.messages();
  std::vector<UINT> downs;
  for (const auto& m : log) {
    if (m.msg == WM_KEYDOWN) downs.push_back((UINT)m.wParam);
  }
  ASSERT_EQ(downs.size(), 2u) << rec.Dump();
  EXPECT_EQ(downs[0], (UINT)'A');
  EXPECT_EQ(downs[1], (UINT)VK_LEFT);
  EXPECT_EQ(rec.Count(WM_KEYUP), 2);
  const RecordedMessage* ch = rec.Find(WM_CHAR);
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->wParam, (WPARAM)'a');
  // The arrow key is an extended key: bit 24 of lParam.
  const RecordedMessage* arrow = nullptr;
  for (const auto& m : log) {
    if (m.msg == WM_KEYDOWN && m.wParam == VK_LEFT) arrow = &m;
  }
  EXPECT_TRUE(arrow->lParam & (1 << 24));
}

namespace {

// A visible dialog-class window of the thread, or nullptr; safe from another thread.
HWND FindThreadDialog(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND hwnd, LPARAM param) {
        char cls[16] = "";
        GetClassNameA(hwnd, cls, sizeof(cls));
        if (lstrcmpA(cls, "#32770") != 0 || !IsWindowVisible(hwnd)) return TRUE;
        *(HWND*)param = hwnd;
        return FALSE;
      },
      (LPARAM)&found);
  return found;
}

}  // namespace

TEST(InputDriver, DrivesAModalLoopOfTheUiThread) {
  RecordingWindow rec;
  InputDriver driver(rec.hwnd());
  // The box's thread is the test's: the driver thread waits until the box is up.
  DWORD uiThread = GetCurrentThreadId();
  driver.WaitUntil([uiThread] { return FindThreadDialog(uiThread) != nullptr; }).Key(VK_RETURN);
  // Only a safety net: if the key went astray, the box must not hang the test. It answers
  // later than the key could need (its timer is queued behind the key's messages).
  UINT_PTR rescue = SetTimer(nullptr, 0, 8000, [](HWND, UINT, UINT_PTR, DWORD) {
    HWND box = FindThreadDialog(GetCurrentThreadId());
    if (box) PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  driver.Start();
  int rc = MessageBoxA(rec.hwnd(), "Enter で閉じる", "入力", MB_OKCANCEL);
  KillTimer(nullptr, rescue);
  ASSERT_TRUE(driver.Finish()) << driver.error();
  EXPECT_EQ(rc, IDOK);
}

// A window's place known only once the script runs (a dialog an earlier click opened): the move
// takes the point where the window is when the step comes, not where it was when the script
// was written.
TEST(InputDriver, AMoveToAFoundPointTakesThePlaceAtItsStep) {
  RecordingWindow rec(60, 60, 200, 150);
  rec.Record(WM_LBUTTONDOWN);
  rec.Record(WM_LBUTTONUP);
  std::atomic<int> moved{0};
  InputDriver driver(rec.hwnd());
  driver.WaitUntil([&] { return moved.load() != 0; })
      .MoveToFound([&] {
        RECT r;
        GetWindowRect(rec.hwnd(), &r);
        return POINT{r.right - 30, r.bottom - 20};
      })
      .LeftDown()
      .LeftUp();
  driver.Start();
  SetWindowPos(rec.hwnd(), nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  moved = 1;
  ASSERT_TRUE(driver.Finish()) << driver.error();
  RECT client;
  GetClientRect(rec.hwnd(), &client);
  RECT frame;
  GetWindowRect(rec.hwnd(), &frame);
  POINT at = {frame.right - 30, frame.bottom - 20};
  ScreenToClient(rec.hwnd(), &at);
  ASSERT_EQ(rec.Count(WM_LBUTTONDOWN), 1) << rec.Dump();
  EXPECT_EQ(rec.Find(WM_LBUTTONDOWN)->lParam, MAKELPARAM(at.x, at.y));

  // No point found: the step fails instead of clicking somewhere.
  InputDriver lost(rec.hwnd());
  lost.MoveToFound([] { return POINT{-1, -1}; }).LeftDown().LeftUp();
  EXPECT_FALSE(lost.Run());
  EXPECT_NE(lost.error().find("step 0"), std::string::npos) << lost.error();
  EXPECT_EQ(rec.Count(WM_LBUTTONDOWN), 1);
}

TEST(InputDriver, FailedScriptReleasesTheButton) {
  RecordingWindow rec;
  rec.Record(WM_LBUTTONDOWN);
  rec.Record(WM_LBUTTONUP);
  InputDriver driver(rec.hwnd());
  driver.MoveTo(20, 20).LeftDown().WaitUntil([] { return false; }, 100).LeftUp();
  EXPECT_FALSE(driver.Run());
  EXPECT_NE(driver.error().find("step 2"), std::string::npos) << driver.error();
  EXPECT_EQ(rec.Count(WM_LBUTTONDOWN), 1);
  EXPECT_EQ(rec.Count(WM_LBUTTONUP), 1);
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
}

// A control under the resting pointer starts a hover loop of its own on the first move it is
// given, and only a move off it ends that loop: if the driver dispatched the queue before its
// thread ran (while taking the desktop or the foreground), the loop would wait for a move the
// script never gets to send.
TEST(InputDriver, AHoverLoopUnderTheRestingPointerEndsWithTheScript) {
  RecordingWindow rec(100, 100, 200, 150);
  int loops = 0;
  bool leftByMove = false;
  rec.SetHandler([&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    if (msg != WM_MOUSEMOVE || loops > 0) return false;
    ++loops;
    SetCapture(hwnd);
    MSG m;
    BOOL got;
    while ((got = GetMessageA(&m, nullptr, 0, 0)) > 0) {
      if (m.message == WM_MOUSEMOVE && m.hwnd == hwnd) {
        POINT p = {(SHORT)LOWORD(m.lParam), (SHORT)HIWORD(m.lParam)};
        RECT area;
        GetClientRect(hwnd, &area);
        if (!PtInRect(&area, p)) {
          leftByMove = true;
          break;
        }
        continue;
      }
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (got == 0) PostQuitMessage((int)m.wParam);
    ReleaseCapture();
    *result = 0;
    return true;
  });
  POINT centre = {100, 75};
  ClientToScreen(rec.hwnd(), &centre);
  // The window gets a move for the pointer set onto it, as one shown under a resting pointer does.
  SetCursorPos(centre.x, centre.y);
  HangGuard guard("hover loop under the resting pointer", 8000);
  InputDriver driver(rec.hwnd());
  driver.MoveTo(-40, 20);
  EXPECT_TRUE(driver.Run()) << driver.error();
  guard.Disarm();
  EXPECT_FALSE(guard.fired());
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(leftByMove);
}

}  // namespace InputDriver_test
