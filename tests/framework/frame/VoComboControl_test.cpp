// The captioned drop-down list on real windows: entries added before and after the window, the
// box placed after the caption and the control sized around it, a new choice told to the
// listener with the selected text kept whole or cut at a character boundary, and the box a
// Move without a window shows.
#include "base/VoCompat.h"
#include "frame/VoComboControl.h"
#include "ComboPopupTestSupport.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoComboControl_test {

namespace {
char kCaption[] = "大きさ:";  // 7 bytes: the box starts at 7 * 7 + 10 - 10 = 49
const int kId = 70;

std::vector<std::string> Items(HWND box) {
  std::vector<std::string> items;
  int n = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
  for (int i = 0; i < n; ++i) {
    char text[64] = "";
    SendMessageA(box, CB_GETLBTEXT, i, (LPARAM)text);
    items.push_back(text);
  }
  return items;
}

RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

int ChoicesTold(const RecordingWindow& w, HWND from) {
  int n = 0;
  for (const RecordedMessage& m : w.messages())
    if (m.msg == WM_COMMAND && m.wParam == MAKEWPARAM(kId, 0x111) && (HWND)m.lParam == from) ++n;
  return n;
}
}  // namespace

TEST(VoComboControl, EntriesBeforeAndAfterTheWindowAndTheFirstChosen) {
  RecordingWindow parent(40, 40, 300, 100);
  VoComboControl c(kCaption, 165, 2, 40, 20);
  c.AddString(const_cast<char*>("A4"));
  c.AddString(const_cast<char*>("A3"));
  c.Show(parent.hwnd(), kId);
  ASSERT_NE(nullptr, c.GetHWND());
  HWND box = c.GetComboBox()->GetHWND();
  ASSERT_NE(nullptr, box);
  char cls[64] = "";
  GetClassNameA(c.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("vocombocontrol", cls);
  GetClassNameA(box, cls, sizeof cls);
  EXPECT_STREQ("ComboBox", cls);
  EXPECT_EQ(kId + 1, GetDlgCtrlID(box));
  EXPECT_EQ(CBS_DROPDOWNLIST, GetWindowLongA(box, GWL_STYLE) & 3);
  EXPECT_EQ((std::vector<std::string>{"A4", "A3"}), Items(box));
  EXPECT_EQ(0, SendMessageA(box, CB_GETCURSEL, 0, 0));
  c.AddString(const_cast<char*>("B5"));
  EXPECT_EQ((std::vector<std::string>{"A4", "A3", "B5"}), Items(box));
  EXPECT_EQ(3, c.GetStringList()->GetElmCount());
  DestroyWindow(c.GetHWND());
}

TEST(VoComboControl, TheBoxFollowsTheCaptionAndTheControlSizesItselfAroundIt) {
  RecordingWindow parent(40, 40, 400, 100);
  VoComboControl c(kCaption, 0, 0, 40, 20);
  c.Show(parent.hwnd(), kId);
  c.Move(10, 20, 500, 500, 1);
  RECT box = RectIn(c.GetComboBox()->GetHWND(), c.GetHWND());
  EXPECT_EQ(49, box.left);
  EXPECT_EQ(0, box.top);
  EXPECT_EQ(40, box.right - box.left);
  RECT whole = RectIn(c.GetHWND(), parent.hwnd());
  EXPECT_EQ(10, whole.left);
  EXPECT_EQ(20, whole.top);
  EXPECT_EQ(49 + 40 + 5, whole.right - whole.left);
  EXPECT_EQ(21, whole.bottom - whole.top);
  DestroyWindow(c.GetHWND());
}

TEST(VoComboControl, ANewChoiceIsToldWithItsTextKeptWithinTheField) {
  RecordingWindow parent(40, 40, 400, 100);
  RecordingWindow listenerWindow(40, 200, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  VoComboControl c(kCaption, 0, 0, 120, 20);
  c.AddString(const_cast<char*>("標準"));
  c.AddString(const_cast<char*>("拡大+25％"));
  // 16 bytes: cut to the 14 that end at a character boundary (15 would split "う").
  c.AddString(const_cast<char*>("ABCDEFGHIJあいう"));
  c.SetListener(&listener);
  c.Show(parent.hwnd(), kId);
  HWND box = c.GetComboBox()->GetHWND();
  EXPECT_STREQ("", c.GetSelectStr());

  struct {
    int index;
    const char* text;
  } cases[] = {{1, "拡大+25％"}, {2, "ABCDEFGHIJあい"}, {0, "標準"}};
  int told = 0;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    SendMessageA(box, CB_SETCURSEL, k.index, 0);
    // What the list sends its parent when the user picks an entry.
    SendMessageA(c.GetHWND(), WM_COMMAND, MAKEWPARAM(kId + 1, CBN_SELCHANGE), (LPARAM)box);
    EXPECT_STREQ(k.text, c.GetSelectStr());
    EXPECT_EQ(++told, ChoicesTold(listenerWindow, c.GetHWND()));
  }
  // The framework's own changed-choice command is passed on as it came.
  SendMessageA(c.GetHWND(), WM_COMMAND, MAKEWPARAM(kId, 0x111), 0);
  EXPECT_EQ(++told, ChoicesTold(listenerWindow, c.GetHWND()));
  // Other notifications of the list are no choice.
  SendMessageA(c.GetHWND(), WM_COMMAND, MAKEWPARAM(kId + 1, CBN_DROPDOWN), (LPARAM)box);
  EXPECT_EQ(told, ChoicesTold(listenerWindow, c.GetHWND()));
  DestroyWindow(c.GetHWND());
}

TEST(VoComboControl, AMoveWithoutAWindowShowsTheErrorBoxAndChangesNothing) {
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  VoComboControl c(kCaption, 3, 4, 40, 20);
  c.Move(10, 20, 0, 0, 1);
  ASSERT_EQ(1, answerer.count());
  EXPECT_EQ("エラー", answerer.last()->caption);
  EXPECT_EQ("VoControl::Move__hWndがNULLです。", answerer.last()->text);
  EXPECT_EQ(3, c.GetLeft());
  EXPECT_EQ(4, c.GetTop());
}

}  // namespace VoComboControl_test
