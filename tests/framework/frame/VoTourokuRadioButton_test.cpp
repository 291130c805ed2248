// The register / modify / delete selector over real Win32 radio buttons: the mode after
// creation, each check by click or by program, the report to the parent and the field's
// colours; and the Win32 button wrapper's keys.
#include "base/VoCompat.h"
#include "frame/VoTourokuRadioButton.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "LookPause.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoTourokuRadioButton_test {

namespace {
char kEmpty[] = "";
}

// One row per check: which of the three buttons gets checked and how, the mode GetSelectBt must
// then return, and the colour expected in the field around the buttons.
struct ModeCase {
  const char* id;
  int button;  // 0 register, 1 modify, 2 delete
  bool click;  // BM_CLICK as a user's click, else the program's BM_SETCHECK 1
  int mode;
  COLORREF field;
};
// Lets gtest name a failing case by its id instead of printing the struct's bytes.
inline void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.id; }

class VoTourokuMode : public testing::TestWithParam<ModeCase> {};

// Every row starts from a new selector in register mode (32830, add button checked). It then
// checks one button and verifies the mode, the checked states, the report to the parent and the
// painted colours.
TEST_P(VoTourokuMode, CheckSwitchesModeColoursAndReports) {
  const ModeCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 100);
  VoTourokuRadioButton selector(kEmpty, 10, 10, 200, 30);
  selector.Show(parent.hwnd(), 90);
  ASSERT_NE(nullptr, selector.GetHWND());
  EXPECT_EQ(32830, selector.GetSelectBt());
  EXPECT_EQ(1, selector.GetAddButton()->GetValue());
  VoRadioButton* buttons[3] = {selector.GetAddButton(), selector.GetUpdButton(), selector.GetDelButton()};
  if (c.button != 0) {
    // Start from another mode so that every row shows a change.
    SendMessageA(buttons[0]->GetHWND(), BM_CLICK, 0, 0);
  }
  // Clearing the log means the report found below can only come from the check under test, not
  // from creation or the preparing click.
  parent.Clear();
  HWND target = buttons[c.button]->GetHWND();
  if (c.click) {
    SendMessageA(target, BM_CLICK, 0, 0);
  } else {
    SendMessageA(target, BM_SETCHECK, 1, 0);
  }
  EXPECT_EQ(c.mode, selector.GetSelectBt());
  // A click unchecks the rest of the group; a program's BM_SETCHECK checks only its button.
  for (int i = 0; i < 3; ++i) {
    // For example, modify_by_click expects buttons 0, 1 and 2 to read 0, 1 and 0.
    // Modify_by_program tests only button 1, since button 0 may still read 1.
    if (c.click || i == c.button) EXPECT_EQ(i == c.button ? 1 : 0, buttons[i]->GetValue()) << "button " << i;
  }
  bool reported = false;
  // The report is a BM_SETCHECK to the parent with wParam 1 and the checked button's window in
  // lParam, the same shape the table-in radios use.
  for (const RecordedMessage& m : parent.messages())
    if (m.msg == BM_SETCHECK && m.wParam == 1 && (HWND)m.lParam == target) reported = true;
  EXPECT_TRUE(reported) << parent.Dump();
  // RDW_UPDATENOW with RDW_ALLCHILDREN paints the selector and its buttons before the read, so the
  // image already shows the new mode's colour.
  RedrawWindow(selector.GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PixelImage image = ReadWindow(selector.GetHWND());
  // x 195 lies past the third button, which ends at 120 + 50 = 170, and still inside the 200-wide
  // selector.
  EXPECT_TRUE(SameColour(c.field, image.At(195, 15))) << "field right of the buttons";
  // Behind a button's caption the field's colour too (the focused button takes the plain
  // background instead): the last column of a button that has no focus.
  for (VoRadioButton* b : buttons) {
    if (GetFocus() == b->GetHWND()) continue;
    EXPECT_TRUE(SameColour(c.field, image.At(b->GetLeft() + b->GetWidth() - 1, b->GetTop() + 1)))
        << "behind " << b->GetCaption();
  }
  PauseToLook();
  DestroyWindow(selector.GetHWND());
}

// The generator turns each id into the test name's suffix, e.g.
// Cases/VoTourokuMode.CheckSwitchesModeColoursAndReports/delete_by_click.
INSTANTIATE_TEST_SUITE_P(Cases, VoTourokuMode,
                         testing::Values(ModeCase{"register_by_program", 0, false, 32830, RGB(240, 248, 255)},
                                         ModeCase{"modify_by_click", 1, true, 32831, RGB(255, 255, 224)},
                                         ModeCase{"modify_by_program", 1, false, 32831, RGB(255, 255, 224)},
                                         ModeCase{"delete_by_click", 2, true, 32832, RGB(255, 174, 185)}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.id); });

TEST(VoTourokuRadioButton, ButtonsLaidOutInARow) {
  RecordingWindow parent(40, 40, 300, 100);
  VoTourokuRadioButton selector(kEmpty, 10, 10, 200, 30);
  selector.Show(parent.hwnd(), 90);
  char name[32] = "";
  GetClassNameA(selector.GetHWND(), name, sizeof name);
  EXPECT_STREQ("votourokuradiobutton", name);
  EXPECT_EQ(3, selector.GetControlList()->GetCount());
  // Buttons are 50 wide, 55 apart and start at x 10. Each one sits 5 pixels below the top of the
  // 30-high selector.
  int expectedLeft[3] = {10, 65, 120};
  int ids[3] = {32830, 32831, 32832};
  VoRadioButton* buttons[3] = {selector.GetAddButton(), selector.GetUpdButton(), selector.GetDelButton()};
  for (int i = 0; i < 3; ++i) {
    RECT r;
    GetWindowRect(buttons[i]->GetHWND(), &r);
    // Mapping from the desktop (nullptr) turns the screen rectangle into selector client
    // coordinates, with both corners handled as two POINTs.
    MapWindowPoints(nullptr, selector.GetHWND(), (POINT*)&r, 2);
    EXPECT_EQ(expectedLeft[i], r.left);
    EXPECT_EQ(5, r.top);
    EXPECT_EQ(50, r.right - r.left);
    EXPECT_EQ(ids[i], GetDlgCtrlID(buttons[i]->GetHWND()));
  }
  DestroyWindow(selector.GetHWND());
}

// One key sent to a VoButton: which key, if any, the parent then receives, and whether its lParam
// is the button object or the original key data. It also records whether the key makes a
// BN_CLICKED.
struct ButtonKeyCase {
  const char* id;
  WPARAM key;
  WPARAM sentKey;  // 0: nothing reaches the parent as a key
  bool objectAsLParam;
  bool clicks;
};
inline void PrintTo(const ButtonKeyCase& c, std::ostream* os) { *os << c.id; }

class VoButtonKeys : public testing::TestWithParam<ButtonKeyCase> {};

TEST_P(VoButtonKeys, FilterHandsKeysOn) {
  const ButtonKeyCase& c = GetParam();
  RecordingWindow parent(40, 40, 200, 100);
  char caption[] = "OK";
  VoButton button(caption, 10, 10, 80, 30);
  button.Show(parent.hwnd(), 77);
  HWND h = button.GetHWND();
  // A distinctive key-data value, so the parent's lParam shows whether the original key data was
  // passed on.
  const LPARAM keyData = 0x3D0001;
  // The filter returns 0 for every key in the table, whether it forwards, clicks or drops it.
  EXPECT_EQ(0, SendMessageA(h, WM_KEYDOWN, c.key, keyData));
  const RecordedMessage* key = parent.Find(WM_KEYDOWN);
  if (c.sentKey == 0) {
    EXPECT_EQ(nullptr, key) << parent.Dump();
  } else {
    ASSERT_NE(nullptr, key) << parent.Dump();
    EXPECT_EQ(c.sentKey, key->wParam);
    EXPECT_EQ(c.objectAsLParam ? (LPARAM)(VoControl*)&button : keyData, key->lParam);
  }
  // Only Enter produces a BN_CLICKED with id 77. Space, the arrows, Tab and F4 produce none.
  EXPECT_EQ(c.clicks ? 1 : 0, parent.CountCommands(77, BN_CLICKED)) << parent.Dump();
  DestroyWindow(h);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoButtonKeys,
                         testing::Values(ButtonKeyCase{"enter_clicks", VK_RETURN, 0, false, true},
                                         ButtonKeyCase{"space_does_not_click", VK_SPACE, 0, false, false},
                                         ButtonKeyCase{"right_as_down", VK_RIGHT, VK_DOWN, true, false},
                                         ButtonKeyCase{"left_as_up", VK_LEFT, VK_UP, true, false},
                                         ButtonKeyCase{"tab_with_object", VK_TAB, VK_TAB, true, false},
                                         ButtonKeyCase{"f4_with_key_data", VK_F4, VK_F4, false, false}),
                         [](const testing::TestParamInfo<ButtonKeyCase>& info) { return std::string(info.param.id); });

}  // namespace VoTourokuRadioButton_test
