// Window object base: binding at WM_NCCREATE, the message switch's result kinds, captions,
// Move without a window, key navigation to the parent, the erase fill and the control list.
// Every case drives a real window of a class registered by CreateVoControlWindow.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DialogAnswerer.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "window/VoControl.h"
#include "window/VoControlList.h"
#include "base/VoCounters.h"
#include "gdi/VoSharedResources.h"

namespace VoControl_test {

namespace {

// A control that only knows how to create its window: child of a parent, or top-level.
class PlainControl : public VoControl {
 public:
  // The defaults give a 60 by 40 window at (10, 10) captioned "plain". The const_cast is there
  // because the base constructor takes char*.
  PlainControl(const std::string& className, const char* caption = "plain", int x = 10, int y = 10, int w = 60,
               int h = 40)
      : VoControl(const_cast<char*>(caption), x, y, w, h), className_(className) {}

  void Show(HWND parent, int id) override {
    // The id becomes the menu handle before creation, so the child window's control id matches it.
    // Test TwoObjectsOfOneClassBothGetWindows checks this with 312.
    SetHMenu((HMENU)(INT_PTR)id);
    HINSTANCE inst = (HINSTANCE)GetWindowLongPtrA(parent, GWLP_HINSTANCE);
    SetHWND(CreateVoControlWindow(className_.c_str(), GetCaption(), WS_CHILD | WS_VISIBLE, GetLeft(), GetTop(),
                                  GetWidth(), GetHeight(), parent, GetHMenu(), inst, nullptr));
  }

  // Creates a top-level window with no parent and no id. A top-level window is sent
  // WM_GETMINMAXINFO before WM_NCCREATE, and this is what
  // MessagesBeforeNcCreateGetZeroAndReachNoHandler relies on.
  void ShowTopLevel() {
    SetHWND(CreateVoControlWindow(className_.c_str(), GetCaption(), WS_OVERLAPPEDWINDOW, GetLeft(), GetTop(),
                                  GetWidth(), GetHeight(), nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
  }

  void DestroyOwnWindow() {
    // Destroys only the window. The object's handle field is left as it was, which
    // LiveWindowCounterFollowsCreateAndDestroy checks.
    if (GetHWND()) DestroyWindow(GetHWND());
  }

 private:
  std::string className_;
};

// Records what reaches the object's message switch, and lets each handler of the result
// table answer a chosen value while counting its calls.
class ProbeControl : public PlainControl {
 public:
  using PlainControl::PlainControl;

  // The list gets each message that reaches the object's switch, in order. The map counts handler
  // calls, keyed by message, and answer is what every handler returns.
  std::vector<UINT> seen;
  std::map<UINT, int> calls;
  int answer = 0;

  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
    seen.push_back(message);
    // Logs first and then hands the message to the base unchanged, so the base switch's mapping of
    // handler results is what gets measured.
    return VoControl::VoControlWndProc(hwnd, message, wParam, lParam);
  }

  int Answer(UINT message) {
    // Each handler is keyed by the message the table sends for it. OnRadioBtClicked is filed under
    // WM_NULL because the "null-one" row sends WM_NULL and expects that handler to run.
    calls[message]++;
    return answer;
  }
  int OnRadioBtClicked(HWND, WPARAM, LPARAM) override { return Answer(WM_NULL); }
  int OnCommand(HWND, WPARAM, LPARAM) override { return Answer(WM_COMMAND); }
  int OnTimer(HWND, WPARAM, LPARAM) override { return Answer(WM_TIMER); }
  int OnMouseMove(HWND, WPARAM, LPARAM) override { return Answer(WM_MOUSEMOVE); }
  int OnSetFocus(HWND, WPARAM, LPARAM) override { return Answer(WM_SETFOCUS); }
  int OnKeyDown(HWND, WPARAM, LPARAM) override { return Answer(WM_KEYDOWN); }
  int OnLButtonDown(HWND, WPARAM, LPARAM) override { return Answer(WM_LBUTTONDOWN); }
  int OnSysCommand(HWND, WPARAM, LPARAM) override { return Answer(WM_SYSCOMMAND); }
  int OnWindowPosChanging(HWND, WPARAM, LPARAM) override { return Answer(WM_WINDOWPOSCHANGING); }
  int OnNcHitTest(HWND, WPARAM, LPARAM) override { return Answer(WM_NCHITTEST); }
  int OnEraseBkgnd(HWND, WPARAM, LPARAM) override { return Answer(WM_ERASEBKGND); }
  int OnQueriDragIcon(HWND, WPARAM, LPARAM) override { return Answer(WM_QUERYDRAGICON); }
  int OnCTLColorBtn(HWND, WPARAM, LPARAM) override { return Answer(WM_CTLCOLORBTN); }
  int OnCTLColorEdit(HWND, WPARAM, LPARAM) override { return Answer(WM_CTLCOLOREDIT); }
  int OnChar(HWND, WPARAM, LPARAM) override { return Answer(WM_CHAR); }
};

// Messages that windows of the watched class processed, in order, seen from outside the
// window procedure.
std::vector<UINT> g_processed;
// Only windows of this class are recorded by the hook. It is empty whenever no test is watching.
std::string g_watchedClass;

// A WH_CALLWNDPROCRET hook runs after each sent message has been processed, so it sees messages
// the object may never have received. Class names longer than 127 characters would be cut off and
// would not match.
LRESULT CALLBACK CallRetProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const CWPRETSTRUCT* ret = (const CWPRETSTRUCT*)lParam;
    char name[128] = {0};
    GetClassNameA(ret->hwnd, name, sizeof(name));
    if (g_watchedClass == name) g_processed.push_back(ret->message);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class VoControlTest : public ::testing::Test {
 protected:
  RecordingWindow parent_;
  std::string className_ = UniqueName("voctltest");
};

TEST_F(VoControlTest, MessagesBeforeNcCreateGetZeroAndReachNoHandler) {
  ProbeControl probe(className_, "top", 50, 50, 200, 150);
  g_processed.clear();
  g_watchedClass = className_;
  // The hook is set only around ShowTopLevel, so g_processed holds the creation messages alone.
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, CallRetProc, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  probe.ShowTopLevel();
  UnhookWindowsHookEx(hook);
  g_watchedClass.clear();
  ASSERT_NE(probe.GetHWND(), nullptr);

  // A top-level window gets WM_GETMINMAXINFO before WM_NCCREATE ...
  ASSERT_GE(g_processed.size(), 2u);
  // WM_GETMINMAXINFO was processed first, yet probe.seen starts at WM_NCCREATE. So the message was
  // answered without reaching the object.
  EXPECT_EQ(g_processed[0], (UINT)WM_GETMINMAXINFO);
  // ... and nothing reached the object before it was bound at WM_NCCREATE.
  ASSERT_FALSE(probe.seen.empty());
  EXPECT_EQ(probe.seen.front(), (UINT)WM_NCCREATE);
  EXPECT_EQ(GetWindowLongPtrA(probe.GetHWND(), GWLP_USERDATA), (LONG_PTR)&probe);
  // Once creation has finished, the static VoControl::VoCtrl is null again, and only the window's
  // user data links it to the object.
  EXPECT_EQ(VoControl::VoCtrl, nullptr);

  // After the base OnDestroy the window is detached: WM_NCDESTROY reaches nobody.
  probe.DestroyOwnWindow();
  // The last message the object sees is WM_DESTROY. After the base OnDestroy detaches it,
  // WM_NCDESTROY no longer gets through.
  EXPECT_EQ(probe.seen.back(), (UINT)WM_DESTROY);
}

TEST_F(VoControlTest, UnboundWindowGetsZeroWithoutDefWindowProc) {
  // Hooks do not report results of messages sent during creation on every platform, so the
  // state of a window before WM_NCCREATE (no object in its user data) is reproduced on a live
  // window.
  PlainControl control(className_, "abc");
  control.Show(parent_.hwnd(), 300);
  HWND hwnd = control.GetHWND();
  ASSERT_NE(hwnd, nullptr);
  // Clearing the user data puts a live window back into the state it had before WM_NCCREATE, when
  // it had no object.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  MINMAXINFO info = {};
  EXPECT_EQ(SendMessageA(hwnd, WM_GETMINMAXINFO, 0, (LPARAM)&info), 0);
  // DefWindowProc would answer the text length; nobody answers.
  EXPECT_EQ(DefWindowProcA(hwnd, WM_GETTEXTLENGTH, 0, 0), 3);
  // DefWindowProc alone answers 3 for "abc", but the procedure answers 0. So an unbound window
  // gets 0 without DefWindowProc being called.
  EXPECT_EQ(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0), 0);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)&control);
  // With the object restored, the same message goes through the switch, which answers 1 for a
  // message it does not list.
  EXPECT_EQ(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0), 1);
  control.DestroyOwnWindow();
}

struct ResultCase {
  const char* id;
  UINT message;
  int handlerAnswer;
  LRESULT expected;
};

TEST_F(VoControlTest, MessageSwitchMapsHandlerResults) {
  // Each row gives the handler's answer and the LRESULT the switch must return. Some messages
  // always give 1, some turn any nonzero answer into 1 and zero into 0, WM_ERASEBKGND passes its
  // answer through, and some always give 0. For example, HTCAPTION (nonzero) becomes 1 and
  // HTNOWHERE (0) becomes 0.
  const ResultCase cases[] = {
      {"null-one", WM_NULL, 0, 1},
      {"command-one", WM_COMMAND, 0, 1},
      {"timer-one", WM_TIMER, 0, 1},
      {"mousemove-one", WM_MOUSEMOVE, 0, 1},
      {"char-one", WM_CHAR, 0, 1},
      {"setfocus-flag-set", WM_SETFOCUS, 7, 1},
      {"setfocus-flag-clear", WM_SETFOCUS, 0, 0},
      {"keydown-flag-clear", WM_KEYDOWN, 0, 0},
      {"lbuttondown-flag-set", WM_LBUTTONDOWN, 3, 1},
      {"syscommand-flag-clear", WM_SYSCOMMAND, 0, 0},
      {"poschanging-flag-set", WM_WINDOWPOSCHANGING, 9, 1},
      {"hittest-caption-flag", WM_NCHITTEST, HTCAPTION, 1},
      {"hittest-nowhere-flag", WM_NCHITTEST, HTNOWHERE, 0},
      {"erase-result-7", WM_ERASEBKGND, 7, 7},
      {"erase-result-0", WM_ERASEBKGND, 0, 0},
      {"dragicon-zero", WM_QUERYDRAGICON, 5, 0},
      {"ctlcolorbtn-zero", WM_CTLCOLORBTN, 1, 0},
      {"ctlcoloredit-zero", WM_CTLCOLOREDIT, 1, 0},
  };
  ProbeControl probe(className_);
  probe.Show(parent_.hwnd(), 301);
  ASSERT_NE(probe.GetHWND(), nullptr);
  WINDOWPOS pos = {};
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.id);
    // The calls are cleared for each row, so each row checks that exactly one handler call was
    // made for its message.
    probe.calls.clear();
    probe.answer = c.handlerAnswer;
    // WM_WINDOWPOSCHANGING's lParam points to a WINDOWPOS, so that row gets a real structure and
    // the other rows get 0.
    LPARAM lParam = c.message == WM_WINDOWPOSCHANGING ? (LPARAM)&pos : 0;
    LRESULT result = SendMessageA(probe.GetHWND(), c.message, 0, lParam);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(probe.calls[c.message], 1);
  }
  probe.DestroyOwnWindow();
}

TEST_F(VoControlTest, UnlistedMessageReturnsOneAfterDefWindowProc) {
  PlainControl control(className_, "abcdef");
  control.Show(parent_.hwnd(), 302);
  HWND hwnd = control.GetHWND();
  ASSERT_NE(hwnd, nullptr);
  // DefWindowProc gives the text length; the switch still answers 1.
  EXPECT_EQ(DefWindowProcA(hwnd, WM_GETTEXTLENGTH, 0, 0), 6);
  // DefWindowProc would give 6 for "abcdef", but the switch still returns 1 for a message it does
  // not list.
  EXPECT_EQ(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0), 1);
  // DefWindowProc did run: WM_SETTEXT changed the text.
  EXPECT_EQ(SendMessageA(hwnd, WM_SETTEXT, 0, (LPARAM) "xyz"), 1);
  char text[32] = {0};
  DefWindowProcA(hwnd, WM_GETTEXT, sizeof(text), (LPARAM)text);
  EXPECT_STREQ(text, "xyz");
  control.DestroyOwnWindow();
}

TEST_F(VoControlTest, TwoObjectsOfOneClassBothGetWindows) {
  int liveBefore = GetHandleCount();
  PlainControl first(className_, "one", 0, 0, 50, 20);
  PlainControl second(className_, "two", 0, 30, 50, 20);
  first.Show(parent_.hwnd(), 311);
  second.Show(parent_.hwnd(), 312);
  ASSERT_NE(first.GetHWND(), nullptr);
  ASSERT_NE(second.GetHWND(), nullptr);
  EXPECT_NE(first.GetHWND(), second.GetHWND());
  // Two objects of one class each get their own window. The handle count rises by 2 and falls back
  // once both are destroyed.
  EXPECT_EQ(GetHandleCount(), liveBefore + 2);
  EXPECT_STREQ(first.GetMyClassName(), className_.c_str());
  EXPECT_EQ(GetDlgCtrlID(second.GetHWND()), 312);
  EXPECT_EQ((INT_PTR)second.GetHMenu(), 312);
  EXPECT_EQ(second.GetHInst(), (HINSTANCE)GetWindowLongPtrA(parent_.hwnd(), GWLP_HINSTANCE));
  // Each window's user data points to its own object, so the shared class procedure sends each
  // message to the right object.
  EXPECT_EQ(GetWindowLongPtrA(first.GetHWND(), GWLP_USERDATA), (LONG_PTR)&first);
  EXPECT_EQ(GetWindowLongPtrA(second.GetHWND(), GWLP_USERDATA), (LONG_PTR)&second);
  first.DestroyOwnWindow();
  second.DestroyOwnWindow();
  EXPECT_EQ(GetHandleCount(), liveBefore);
}

TEST_F(VoControlTest, CaptionCopiesAndUpdateFlag) {
  PlainControl control(className_, "start");
  char* one = control.GetCaption();
  char* two = control.GetCaption();
  // Each GetCaption() call returns a separate buffer with the same text, so two calls never give
  // the same pointer.
  EXPECT_NE(one, two);
  EXPECT_STREQ(two, "start");

  control.Show(parent_.hwnd(), 321);
  ASSERT_NE(control.GetHWND(), nullptr);
  // SetInitCaption changes the caption without raising the update flag.
  control.SetInitCaption(const_cast<char*>("a"));
  EXPECT_EQ(control.IsUpdate(), 0);
  EXPECT_STREQ(control.GetCaption(), "a");
  control.SetCaption(const_cast<char*>("b"));
  // SetCaption to a caption that differs from the initial one raises the flag and sets the window
  // text. Setting "a" again clears it, so the flag compares with the caption given to
  // SetInitCaption.
  EXPECT_EQ(control.IsUpdate(), 1);
  char text[16] = {0};
  DefWindowProcA(control.GetHWND(), WM_GETTEXT, sizeof(text), (LPARAM)text);
  EXPECT_STREQ(text, "b");
  control.SetCaption(const_cast<char*>("a"));
  EXPECT_EQ(control.IsUpdate(), 0);
  char out[16] = {0};
  // This overload copies the caption into the caller's buffer.
  control.GetCaption(out);
  EXPECT_STREQ(out, "a");
  control.DestroyOwnWindow();
}

struct WidthCase {
  const char* id;
  const char* caption;
  int expected;
};

TEST_F(VoControlTest, CaptionWidthCountsCodePageBytes) {
  // The width is 7 per byte of the code-page caption plus 10. An empty caption gives 10, "abc"
  // gives 3 × 7 + 10 = 31, the two double-byte characters give 4 × 7 + 10 = 38, and "株A" gives 3
  // bytes, so 31.
  const WidthCase cases[] = {
      {"empty", "", 10},
      {"ascii", "abc", 3 * 7 + 10},
      {"double-byte", "日本", 4 * 7 + 10},
      {"mixed", "株A", 3 * 7 + 10},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.id);
    PlainControl control(className_, c.caption);
    EXPECT_EQ(control.GetCaptionWidth(), c.expected);
  }
}

TEST_F(VoControlTest, MoveWithoutWindowShowsBoxAndKeepsGeometry) {
  PlainControl control(className_, "nowindow", 5, 6, 7, 8);
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  // With no window, Move shows one error box. Its text starts with the expected prefix and ends in
  // digits only, and the stored geometry stays (5, 6, 7, 8).
  control.Move(1, 2, 3, 4, 1);
  ASSERT_EQ(answerer.count(), 1);
  const AnsweredDialog* box = answerer.last();
  EXPECT_TRUE(box->expected);
  EXPECT_EQ(box->caption, "Moveメソッドエラー");
  const std::string prefix = "エラークラス::エラー番号:";
  ASSERT_EQ(box->text.compare(0, prefix.size(), prefix), 0) << box->text;
  std::string number = box->text.substr(prefix.size());
  ASSERT_FALSE(number.empty());
  EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << number;
  EXPECT_EQ(control.GetLeft(), 5);
  EXPECT_EQ(control.GetTop(), 6);
  EXPECT_EQ(control.GetWidth(), 7);
  EXPECT_EQ(control.GetHeight(), 8);
}

TEST_F(VoControlTest, MoveWithWindowStoresAndMoves) {
  PlainControl control(className_, "moving", 5, 6, 70, 80);
  control.Show(parent_.hwnd(), 331);
  ASSERT_NE(control.GetHWND(), nullptr);
  // Right and bottom are derived from the new values: 11 + 33 = 44 and 12 + 44 = 56. The real
  // window rectangle is checked against them in the parent's client coordinates.
  control.Move(11, 12, 33, 44, 1);
  EXPECT_EQ(control.GetRight(), 44);
  EXPECT_EQ(control.GetBottom(), 56);
  RECT r;
  GetWindowRect(control.GetHWND(), &r);
  MapWindowPoints(nullptr, parent_.hwnd(), (POINT*)&r, 2);
  EXPECT_EQ(r.left, 11);
  EXPECT_EQ(r.top, 12);
  EXPECT_EQ(r.right - r.left, 33);
  EXPECT_EQ(r.bottom - r.top, 44);
  control.DestroyOwnWindow();
}

struct KeyCase {
  const char* id;
  WPARAM key;
  bool forwarded;
  // forwarded means the parent gets WM_KEYDOWN and the control answers 0. An unforwarded key
  // answers 1 and the parent gets nothing.
  bool withObject;  // lParam to the parent: the object, or the received lParam
};

TEST_F(VoControlTest, NavigationKeysGoToParent) {
  // Tab, Up and Down reach the parent with the object's address as lParam. F3 and F4 reach it with
  // the lParam the control received. Letters, Left and Return are not passed on.
  const KeyCase cases[] = {
      {"tab", VK_TAB, true, true},     {"up", VK_UP, true, true},           {"down", VK_DOWN, true, true},
      {"f3", VK_F3, true, false},      {"f4", VK_F4, true, false},          {"letter", 'A', false, false},
      {"left", VK_LEFT, false, false}, {"return", VK_RETURN, false, false},
  };
  PlainControl control(className_, "keys");
  control.Show(parent_.hwnd(), 341);
  ASSERT_NE(control.GetHWND(), nullptr);
  // Any value works here as long as it differs from the object's address, so the two kinds of
  // forwarded lParam can be told apart.
  const LPARAM received = 0x00470001;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    // The parent's record is cleared for each row, so only that row's WM_KEYDOWN is counted.
    parent_.Clear();
    LRESULT result = SendMessageA(control.GetHWND(), WM_KEYDOWN, c.key, received);
    EXPECT_EQ(result, c.forwarded ? 0 : 1);
    if (!c.forwarded) {
      EXPECT_EQ(parent_.Count(WM_KEYDOWN), 0);
      continue;
    }
    ASSERT_EQ(parent_.Count(WM_KEYDOWN), 1);
    const RecordedMessage* m = parent_.Find(WM_KEYDOWN);
    EXPECT_EQ(m->wParam, c.key);
    EXPECT_EQ(m->lParam, c.withObject ? (LPARAM)&control : received);
  }
  control.DestroyOwnWindow();
}

TEST_F(VoControlTest, EraseFillsOwnColourAndLeavesClassBrush) {
  PlainControl red(className_, "red", 0, 0, 40, 30);
  PlainControl blue(className_, "blue", 50, 0, 40, 30);
  red.GetBackGroundC()->SetDefCr(RGB(200, 30, 40));
  blue.GetBackGroundC()->SetDefCr(RGB(20, 40, 210));
  red.Show(parent_.hwnd(), 351);
  blue.Show(parent_.hwnd(), 352);
  ASSERT_NE(red.GetHWND(), nullptr);
  ASSERT_NE(blue.GetHWND(), nullptr);
  // Both controls share the class brush COLOR_WINDOW + 1. The later check shows that per-object
  // colours never replace it.
  const ULONG_PTR classBrush = GetClassLongPtrA(red.GetHWND(), GCLP_HBRBACKGROUND);
  EXPECT_EQ(classBrush, (ULONG_PTR)(COLOR_WINDOW + 1));

  // Erase into a DC of our own, one window after the other, twice round.
  for (int round = 0; round < 2; ++round) {
    // The windows are erased alternately, twice round, so a colour left over from the other window
    // would show up. Each erase must return nonzero and fill all 40 × 30 pixels.
    for (PlainControl* control : {&red, &blue}) {
      DibDC target(40, 30);
      EXPECT_NE(SendMessageA(control->GetHWND(), WM_ERASEBKGND, (WPARAM)target.dc(), 0), 0);
      PixelImage image = target.Image();
      EXPECT_EQ(image.Count(control->GetBackGroundC()->GetDefCr()), 40 * 30) << control->GetCaption();
    }
  }
  // And through a real paint: BeginPaint erases each window in its own colour.
  for (PlainControl* control : {&red, &blue}) {
    // Invalidating with TRUE makes BeginPaint erase through WM_ERASEBKGND, so the real paint path
    // has to show each window's own colour.
    InvalidateRect(control->GetHWND(), nullptr, TRUE);
    PixelImage image = ReadWindow(control->GetHWND());
    ASSERT_FALSE(image.empty());
    EXPECT_TRUE(SameColour(control->GetBackGroundC()->GetDefCr(), image.At(20, 15)));
    EXPECT_EQ(image.Count(control->GetBackGroundC()->GetDefCr()), image.width() * image.height());
  }
  EXPECT_EQ(GetClassLongPtrA(blue.GetHWND(), GCLP_HBRBACKGROUND), classBrush);
  red.DestroyOwnWindow();
  blue.DestroyOwnWindow();
}

TEST_F(VoControlTest, ButtonColourPreparesDcWithBackgroundOrFocusBrush) {
  PlainControl control(className_, "colour");
  control.GetBackGroundC()->SetDefCr(RGB(1, 2, 3));
  control.Show(parent_.hwnd(), 361);
  ASSERT_NE(control.GetHWND(), nullptr);
  DibDC target(4, 4);

  // Some other button: the background colour, and Windows gets no brush.
  SetFocus(parent_.hwnd());
  ASSERT_EQ(GetFocus(), parent_.hwnd());
  // In both states WM_CTLCOLORBTN returns 0, so Windows gets no brush back. When the control is
  // not focused, the DC is prepared as opaque with the stock DC brush set to the background
  // colour.
  EXPECT_EQ(SendMessageA(control.GetHWND(), WM_CTLCOLORBTN, (WPARAM)target.dc(), (LPARAM)control.GetHWND()), 0);
  EXPECT_EQ(GetBkMode(target.dc()), OPAQUE);
  EXPECT_EQ(GetCurrentObject(target.dc(), OBJ_BRUSH), GetStockObject(DC_BRUSH));
  EXPECT_EQ(GetDCBrushColor(target.dc()), RGB(1, 2, 3));

  // The focused one: the shared focus brush.
  SetFocus(control.GetHWND());
  ASSERT_EQ(GetFocus(), control.GetHWND());
  EXPECT_EQ(SendMessageA(control.GetHWND(), WM_CTLCOLORBTN, (WPARAM)target.dc(), (LPARAM)control.GetHWND()), 0);
  // When the control has focus, the shared focus brush is selected into the DC instead.
  EXPECT_EQ(GetCurrentObject(target.dc(), OBJ_BRUSH), (HGDIOBJ)GetFocusBtnBrush());
  // Selects a stock brush back, so the shared focus brush is no longer held by the DC when target
  // goes away.
  SelectObject(target.dc(), GetStockObject(WHITE_BRUSH));
  control.DestroyOwnWindow();
}

TEST_F(VoControlTest, LiveWindowCounterFollowsCreateAndDestroy) {
  int before = GetHandleCount();
  PlainControl control(className_, "count");
  control.Show(parent_.hwnd(), 371);
  ASSERT_NE(control.GetHWND(), nullptr);
  EXPECT_EQ(GetHandleCount(), before + 1);
  control.DestroyOwnWindow();
  EXPECT_EQ(GetHandleCount(), before);
  // The window is detached from the object but the field keeps the old handle.
  EXPECT_NE(control.GetHWND(), nullptr);
  // Overwriting the counter does not depend on live windows.
  VoSetHandleCount(0);
  EXPECT_EQ(GetHandleCount(), 0);
  // The counter is set back to its earlier value, so the counts in later tests stay consistent.
  VoSetHandleCount(before);
}

TEST(VoControlListTest, EntriesInOrderAndLookup) {
  // These controls never make a window, so their class names are never registered.
  PlainControl a("unused_a"), b("unused_b"), c("unused_c");
  VoControlList list;
  EXPECT_EQ(list.GetFirstControlElm(), nullptr);
  VoControlListElement* ea = list.AddControl(&a);
  list.AddControl(&b);
  VoControlListElement* ec = list.AddControl(&c);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetFirstControlElm(), ea);
  EXPECT_EQ(list.GetLastControlElm(), ec);
  // Indexes run from 1 to the count. Index 0, an index past the count and a negative index all
  // give null, and so does looking up a null control.
  EXPECT_EQ(list.GetIndexElement(2)->GetControl(), &b);
  EXPECT_EQ(list.GetIndexElement(3), ec);
  EXPECT_EQ(list.GetIndexElement(0), nullptr);
  EXPECT_EQ(list.GetIndexElement(4), nullptr);
  EXPECT_EQ(list.GetIndexElement(-1), nullptr);
  EXPECT_EQ(list.GetControlElement(&c), ec);
  EXPECT_EQ(ec->GetPrevElement()->GetControl(), &b);
  EXPECT_EQ(list.GetControlElement(nullptr), nullptr);
}

TEST(VoControlListTest, ReleaseThenReuseOrDelete) {
  PlainControl a("unused_a"), b("unused_b");
  {
    VoControlList list;
    list.AddControl(&a);
    list.AddControl(&b);
    // Release removes the entries but keeps the count at 2 until initialize() resets it. An entry
    // added afterwards is at index 1.
    list.Release();
    // Entries are gone; the count is left for initialize() to reset.
    EXPECT_EQ(list.GetFirstControlElm(), nullptr);
    EXPECT_EQ(list.GetCount(), 2);
    list.initialize();
    EXPECT_EQ(list.GetCount(), 0);
    VoControlListElement* e = list.AddControl(&b);
    EXPECT_EQ(list.GetIndexElement(1), e);
    EXPECT_EQ(list.GetCount(), 1);
    // Released and then deleted without initialize(): nothing is freed twice.
    list.Release();
  }
  // The controls themselves were never touched.
  EXPECT_STREQ(a.GetCaption(), "plain");
  // The list never owned the controls, so both keep their default caption after the list has gone.
  EXPECT_STREQ(b.GetCaption(), "plain");
}

}  // namespace

}  // namespace VoControl_test
