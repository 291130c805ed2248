// The hover step of the controls' capture loops under the real pointer. A loop that holds the
// mouse while the pointer rests on its control gets, through the capture, a press made anywhere:
// a press off the control (a tap: the move that leaves and the press come together) reaches the
// window under the pointer instead, and the loop gets the move that ends it; a press on a
// pop-up laid over the control reaches the pop-up; a press on the control stays the loop's own.
// A press the loop reads after its look (the race) is handed on only to a window that takes
// input, never to one disabled under a modal box.
#include "base/VoCompat.h"
#include "window/VoCaptureLoop.h"
#include "DialogAnswerer.h"
#include "HangGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <windowsx.h>
#include <vector>

namespace VoCaptureLoopInput_test {

namespace {

const char kHolderClass[] = "VoCaptureLoopInputHolder";

HWND PlainChild(HWND parent, int x, int y, int width, int height) {
  HINSTANCE inst = GetModuleHandleA(nullptr);
  WNDCLASSA wc;
  if (!GetClassInfoA(inst, kHolderClass, &wc)) {
    ZeroMemory(&wc, sizeof(wc));
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = inst;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = kHolderClass;
    RegisterClassA(&wc);
  }
  return CreateWindowA(kHolderClass, "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent, nullptr, inst, nullptr);
}

struct Seen {
  UINT message;
  POINT at;  // the holder's client point
};

// A hover loop at its simplest: it holds the mouse, takes every message of the holder as its
// own without looking where the pointer is, and ends at its first press, or when the capture
// has gone after a message it handed on.
std::vector<Seen> RunHoverLoop(HWND holder) {
  std::vector<Seen> seen;
  SetCapture(holder);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(holder, &msg)) break;
    if (msg.hwnd == holder) {
      seen.push_back({msg.message, {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)}});
      if (msg.message == WM_LBUTTONDOWN) break;
      continue;
    }
    if (!VoCaptureLoopDispatch(holder, &msg)) break;
    if (GetCapture() != holder) break;
  }
  if (GetCapture() == holder) ReleaseCapture();
  return seen;
}

int Count(const std::vector<Seen>& seen, UINT message) {
  int n = 0;
  for (const Seen& s : seen) n += s.message == message ? 1 : 0;
  return n;
}

POINT ScreenOf(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return client;
}

// The race: a tap's press queued for the holder between the loop's look for a press and its
// read. A marker posted to the holder is what the look sees; the read that takes it finds the
// press in its place, at a screen point off the holder, as the capture would have brought it.
const UINT kLateTapMarker = WM_APP + 0x31;
POINT gLateTapAt;  // screen

LRESULT CALLBACK TurnMarkerIntoLateTap(int code, WPARAM wParam, LPARAM lParam) {
  MSG* msg = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && (wParam & PM_REMOVE) && msg->message == kLateTapMarker) {
    POINT client = gLateTapAt;
    ScreenToClient(msg->hwnd, &client);
    msg->message = WM_LBUTTONDOWN;
    msg->wParam = MK_LBUTTON;
    msg->lParam = MAKELPARAM((WORD)(SHORT)client.x, (WORD)(SHORT)client.y);
    msg->pt = gLateTapAt;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CountPresses(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count) {
  if (message == WM_LBUTTONDOWN) ++*reinterpret_cast<int*>(count);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

TEST(VoCaptureLoopInput, APressHandedOnAfterTheRaceReachesOnlyAWindowThatTakesInput) {
  struct Case {
    const char* id;
    bool underABox;  // the window under the press is the owner of a standing message box
    int handedOn;    // presses the window under the press gets
    int loopsPress;  // presses the loop keeps as its own
  };
  const Case cases[] = {
      {"a window that takes input gets the press", false, 1, 0},
      {"a window disabled under a box gets none: the press stays the loop's", true, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    // The box stands in the middle of the screen: both windows stay clear of it.
    RecordingWindow covered(40, 40, 260, 160);
    int presses = 0;
    HWND inside = PlainChild(covered.hwnd(), 20, 20, 200, 100);
    ASSERT_NE(inside, nullptr);
    SetWindowSubclass(inside, CountPresses, 1, reinterpret_cast<DWORD_PTR>(&presses));
    RecordingWindow other(360, 40, 240, 160);
    HWND holder = PlainChild(other.hwnd(), 10, 10, 200, 140);
    ASSERT_NE(holder, nullptr);
    PumpMessages(50);
    gLateTapAt = ScreenOf(inside, {100, 50});
    const POINT rest = ScreenOf(holder, {100, 60});

    bool disabled = false;
    std::vector<Seen> seen;
    auto tapLate = [&] {
      disabled = !IsWindowEnabled(covered.hwnd());
      SetCursorPos(rest.x, rest.y);
      PumpMessages(50);
      HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, TurnMarkerIntoLateTap, nullptr, GetCurrentThreadId());
      PostMessageA(holder, kLateTapMarker, 0, 0);
      HangGuard guard("the hover loop", 10000);
      seen = RunHoverLoop(holder);
      guard.Disarm();
      UnhookWindowsHookEx(hook);
      PumpMessages(100);
    };
    if (k.underABox) {
      DialogAnswerer answerer;
      answerer.AnswerWith([&](HWND) {
        tapLate();
        return IDOK;
      });
      MessageBoxA(covered.hwnd(), "box", "VoCaptureLoopInput", MB_OK);
      ASSERT_EQ(answerer.count(), 1);
      EXPECT_TRUE(disabled) << "the box's owner is disabled while it stands";
    } else {
      tapLate();
      EXPECT_FALSE(disabled);
    }
    EXPECT_EQ(presses, k.handedOn);
    EXPECT_EQ(Count(seen, WM_LBUTTONDOWN), k.loopsPress);
    EXPECT_NE(GetCapture(), holder);
    RemoveWindowSubclass(inside, CountPresses, 1);
    DestroyWindow(inside);
    DestroyWindow(holder);
  }
  SetCursorPos(0, 0);
}

TEST(VoCaptureLoopInput, APressThatTheCaptureBringsFromOffTheControlReachesTheWindowUnderThePointer) {
  enum Where { kOnTheControl, kBesideIt, kOnAPopupOverIt };
  struct Case {
    const char* id;
    Where where;
  };
  const Case cases[] = {
      {"on the control: the loop's own", kOnTheControl},
      {"beside it, on an edit", kBesideIt},
      {"on a pop-up laid over it", kOnAPopupOverIt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    SetCursorPos(0, 0);
    RecordingWindow parent(40, 40, 400, 240);
    HWND holder = PlainChild(parent.hwnd(), 10, 10, 200, 200);
    HWND edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 240, 20, 140, 24, parent.hwnd(), nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(edit, nullptr);
    // A top-level pop-up over the holder's lower half, as a drop-down list or a side page lies
    // over a control; it takes the driver's raise, so that it stays in front.
    RecordingWindow popup(60, 160, 120, 40, WS_POPUP | WS_BORDER);
    popup.Record(WM_LBUTTONDOWN);
    SetFocus(parent.hwnd());
    PumpMessages(50);

    POINT press = {};  // screen
    HWND front = parent.hwnd();
    switch (k.where) {
      case kOnTheControl: {
        press = ScreenOf(holder, {60, 40});
        break;
      }
      case kBesideIt: {
        press = ScreenOf(edit, {30, 12});
        break;
      }
      case kOnAPopupOverIt: {
        press = ScreenOf(popup.hwnd(), {60, 20});
        front = popup.hwnd();
        break;
      }
    }
    // The pointer rests on the holder; then the tap: one move and the press, back to back.
    POINT rest = ScreenOf(holder, {100, 60});
    POINT tap = press;
    ScreenToClient(front, &tap);
    InputDriver input(front);
    input.StepGap(0)
        .MoveToFound([=] {
          return POINT{rest.x - 2, rest.y};
        })
        .Pause(60)
        .MoveToFound([=] { return rest; })
        .Pause(150)
        .Tap(tap.x, tap.y);
    input.Start();
    HangGuard guard("the hover loop", 10000);
    std::vector<Seen> seen = RunHoverLoop(holder);
    guard.Disarm();
    ASSERT_TRUE(input.Finish()) << input.error();
    PumpMessages(100);

    POINT pressInHolder = press;
    ScreenToClient(holder, &pressInHolder);
    if (k.where == kOnTheControl) {
      ASSERT_EQ(Count(seen, WM_LBUTTONDOWN), 1);
      EXPECT_EQ(seen.back().at.x, pressInHolder.x);
      EXPECT_EQ(seen.back().at.y, pressInHolder.y);
    } else {
      EXPECT_EQ(Count(seen, WM_LBUTTONDOWN), 0) << "the holder took a press made off it";
    }
    if (k.where == kBesideIt) {
      // The loop ends on a move at the press's place, as when the pointer leaves.
      ASSERT_FALSE(seen.empty());
      EXPECT_EQ(seen.back().message, (UINT)WM_MOUSEMOVE);
      EXPECT_EQ(seen.back().at.x, pressInHolder.x);
      EXPECT_EQ(seen.back().at.y, pressInHolder.y);
      EXPECT_EQ(GetFocus(), edit) << "the edit took its press";
    }
    if (k.where == kOnAPopupOverIt) {
      EXPECT_EQ(popup.Count(WM_LBUTTONDOWN), 1) << popup.Dump();
    }
    EXPECT_NE(GetCapture(), holder);
    DestroyWindow(edit);
    DestroyWindow(holder);
  }
  SetCursorPos(0, 0);
}

}  // namespace VoCaptureLoopInput_test
