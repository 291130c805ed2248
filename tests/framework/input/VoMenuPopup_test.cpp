// The shared pop-up menu: a click reports the row last drawn highlighted, and nothing before
// any row was highlighted.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "RecordingWindow.h"
#include "input/VoMenuPopup.h"
#include "window/VoCommands.h"

namespace VoMenuPopup_test {

namespace {
// The controls' constructors are handed a writable char array, so the empty name is kept in one
// rather than passed as a literal.
char kEmpty[] = "";

// Wraps an existing window handle as a VoControl so it can be set as the menu's listener. Show
// does nothing, so the handle given here is the only one it carries.
class WindowStandIn : public VoControl {
 public:
  explicit WindowStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// A menu of five rows placed at 300,300, 120 wide and 100 high, shown under the owner; the fifth
// row lies below the window's bottom edge.
struct Menu {
  explicit Menu(RecordingWindow& owner) : menu(kEmpty, 300, 300, 120, 100) {
    char rows[][8] = {"切取り", "コピー", "貼付け", "削除", "全選択"};
    for (auto& r : rows) menu.GetMenuSl()->CreateStringElm(r);
    menu.Show(owner.hwnd(), 9);
  }
  // Destroys the menu's window only if Show made one.
  ~Menu() {
    if (menu.GetHWND()) DestroyWindow(menu.GetHWND());
  }
  VoMenuPopup menu;
};

TEST(VoMenuPopup, ClickBeforeAnyHighlightSendsNothing) {
  RecordingWindow owner(20, 20, 200, 100);
  owner.Record(WM_COMMAND);
  WindowStandIn listener(owner.hwnd());
  Menu m(owner);
  m.menu.SetListener(&listener);
  // The release is sent straight to the menu with no tracking loop and no row lit. Being
  // synchronous, any WM_COMMAND has already reached the owner when the count is read.
  SendMessageA(m.menu.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(owner.Count(WM_COMMAND), 0);
  EXPECT_STREQ(m.menu.GetSelStr(), "");
}

TEST(VoMenuPopup, ClickAfterARowWasLitReportsThatRow) {
  struct Case {
    const char* id;
    int row;
    const char* text;
  };
  const Case cases[] = {
      {"second-row", 1, "コピー"},
      {"third-row", 2, "貼付け"},
      {"fourth-row", 3, "削除"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case gets a fresh owner and menu, so FindCommand cannot pick up a report left by an
    // earlier case.
    RecordingWindow owner(20, 20, 200, 100);
    owner.Record(WM_COMMAND);
    WindowStandIn listener(owner.hwnd());
    Menu m(owner);
    m.menu.SetListener(&listener);
    HWND hwnd = m.menu.GetHWND();
    m.menu.SetMovingRow(c.row);
    // The drawn highlight is what the click reports, so the row is drawn before the release; the
    // report's lParam names the menu's window.
    m.menu.Draw();
    SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    const RecordedMessage* cmd = owner.FindCommand(vo_cmd::kMenuChosen);
    ASSERT_NE(cmd, nullptr) << owner.Dump();
    EXPECT_EQ(cmd->lParam, (LPARAM)hwnd);
    EXPECT_STREQ(m.menu.GetSelStr(), c.text);
  }
}

TEST(VoMenuPopup, RowsBelowTheWindowAreNeverChosen) {
  RecordingWindow owner(20, 20, 200, 100);
  WindowStandIn listener(owner.hwnd());
  Menu m(owner);
  m.menu.SetListener(&listener);
  // The fifth row would lie from 100 to 125: the selected text keeps the last row drawn lit.
  m.menu.SetMovingRow(3);
  m.menu.Draw();
  EXPECT_STREQ(m.menu.GetSelStr(), "削除");
  m.menu.SetMovingRow(4);
  m.menu.Draw();
  EXPECT_STREQ(m.menu.GetSelStr(), "削除");
}

// Focus alone drives visibility here: losing it hides the window and gaining it shows it again,
// with no listener set.
TEST(VoMenuPopup, FocusShowsAndHides) {
  RecordingWindow owner(20, 20, 200, 100);
  Menu m(owner);
  HWND hwnd = m.menu.GetHWND();
  SendMessageA(hwnd, WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  SendMessageA(hwnd, WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(IsWindowVisible(hwnd));
}
}  // namespace

}  // namespace VoMenuPopup_test
