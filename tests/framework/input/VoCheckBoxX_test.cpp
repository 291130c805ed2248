// Check boxes and radio buttons without the cursor: keys, the radio group's selection and
// reports, the colours of disabled boxes, and the quit request that the controls' own mouse
// loops hand back.
#include "base/VoCompat.h"
#include "input/VoButtonX.h"
#include "input/VoCheckBoxX.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>

namespace VoCheckBoxX_test {

namespace {
char kCaption[] = "■■■■";
// Caption for controls whose text is never looked at.
char kEmpty[] = "";

// Wraps an existing window in a control object through SetHWND, so a box's listener reports land
// in a RecordingWindow. Show does nothing, so no window is made for it.
class ListenerControl : public VoControl {
 public:
  explicit ListenerControl(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};
}  // namespace

// kNothing means no report anywhere. kTicked means a WM_COMMAND to the parent naming the box's
// window, plus one to the listener. The other two mean the key is passed to the parent, carrying
// either the box's object pointer or the original key data in lParam.
enum class KeyExpect { kNothing, kTicked, kKeyWithObject, kKeyWithLParam };

// result is what SendMessageA must return for WM_KEYDOWN, and tickedAfter is the box's value after
// the key.
struct CheckKeyCase {
  const char* id;
  WPARAM key;
  int enabled;
  int ticked;  // before the key
  LRESULT result;
  KeyExpect expect;
  int tickedAfter;
};
inline void PrintTo(const CheckKeyCase& c, std::ostream* os) { *os << c.id; }

class VoCheckBoxXKeys : public testing::TestWithParam<CheckKeyCase> {};

TEST_P(VoCheckBoxXKeys, KeyActsAndReports) {
  const CheckKeyCase& c = GetParam();
  RecordingWindow parent(40, 40, 200, 100);
  RecordingWindow listenerWindow(300, 40, 100, 100);
  ListenerControl listener(listenerWindow.hwnd());
  VoCheckBoxXStr box(kCaption, 10, 10, 120, 20);
  box.SetListener(&listener);
  box.Show(parent.hwnd(), 51);
  box.isSelect(c.ticked);
  box.isEnable(c.enabled);
  HWND h = box.GetHWND();
  // A fixed key-data value, so the forwarding cases can check that it reaches the parent
  // unchanged.
  const LPARAM keyData = 0x3D0001;
  EXPECT_EQ(c.result, SendMessageA(h, WM_KEYDOWN, c.key, keyData));
  EXPECT_EQ(c.tickedAfter, box.isSelect());
  switch (c.expect) {
    case KeyExpect::kNothing:
      // The two counts are summed, so a stray command and a stray forwarded key both fail this
      // case.
      EXPECT_EQ(0, parent.Count(WM_COMMAND) + parent.Count(WM_KEYDOWN)) << parent.Dump();
      EXPECT_EQ(0, listenerWindow.Count(WM_COMMAND));
      break;
    case KeyExpect::kTicked: {
      const RecordedMessage* m = parent.FindCommand(51, 0);
      ASSERT_NE(nullptr, m) << parent.Dump();
      EXPECT_EQ((LPARAM)h, m->lParam);
      EXPECT_EQ(1, listenerWindow.CountCommands(51));
      break;
    }
    case KeyExpect::kKeyWithObject: {
      const RecordedMessage* m = parent.Find(WM_KEYDOWN);
      ASSERT_NE(nullptr, m) << parent.Dump();
      // The box's address is converted to VoControl* before the LPARAM cast, so the comparison
      // uses the pointer as that base type.
      EXPECT_EQ((LPARAM)(VoControl*)&box, m->lParam);
      break;
    }
    case KeyExpect::kKeyWithLParam: {
      const RecordedMessage* m = parent.Find(WM_KEYDOWN);
      ASSERT_NE(nullptr, m) << parent.Dump();
      EXPECT_EQ(keyData, m->lParam);
      break;
    }
  }
  DestroyWindow(h);
}

// Enter ticks only an unticked, enabled box and never clears one. Tab and Down pass the object
// pointer. F3 and F4 pass the key data even while the box is disabled. Space returns 1, reports
// nothing and leaves the value as it was.
INSTANTIATE_TEST_SUITE_P(Cases, VoCheckBoxXKeys,
                         testing::Values(CheckKeyCase{"enter_ticks", VK_RETURN, 1, 0, 0, KeyExpect::kTicked, 1},
                                         CheckKeyCase{"enter_never_clears", VK_RETURN, 1, 1, 0, KeyExpect::kNothing, 1},
                                         CheckKeyCase{"enter_disabled", VK_RETURN, 0, 0, 0, KeyExpect::kNothing, 0},
                                         CheckKeyCase{"tab_with_object", VK_TAB, 1, 0, 0, KeyExpect::kKeyWithObject, 0},
                                         CheckKeyCase{"down_with_object", VK_DOWN, 1, 1, 0, KeyExpect::kKeyWithObject,
                                                      1},
                                         CheckKeyCase{"f3_with_key_data", VK_F3, 1, 0, 0, KeyExpect::kKeyWithLParam, 0},
                                         CheckKeyCase{"f4_with_key_data", VK_F4, 0, 0, 0, KeyExpect::kKeyWithLParam, 0},
                                         CheckKeyCase{"space_nothing", VK_SPACE, 1, 0, 1, KeyExpect::kNothing, 0}),
                         [](const testing::TestParamInfo<CheckKeyCase>& info) { return std::string(info.param.id); });

// Each control type registers its own window class name; the last checks read the default font
// format, indent and colours of a bare box.
TEST(VoCheckBoxX, ClassNamesAndDefaults) {
  RecordingWindow parent(40, 40, 300, 100);
  VoCheckBoxX bare(kEmpty, 0, 0, 20, 20);
  VoCheckBoxXStr str(kCaption, 0, 20, 100, 20);
  VoCheckBoxXStrPopup pop(kCaption, 0, 40, 100, 20);
  VoRadioButtonX radio(kCaption, 0, 60, 100, 20);
  struct {
    VoControl* c;
    const char* name;
  } rows[] = {
      {&bare, "vocheckboxx"}, {&str, "vocheckbuttonxstr"}, {&pop, "vocheckboxxstrpopup"}, {&radio, "voradiobuttonx"}};
  int id = 1;
  for (auto& row : rows) {
    row.c->Show(parent.hwnd(), id++);
    // The buffer starts empty, so a failed GetClassNameA compares as an empty name.
    char name[40] = "";
    GetClassNameA(row.c->GetHWND(), name, sizeof name);
    EXPECT_STREQ(row.name, name);
  }
  EXPECT_EQ(0x8024u, bare.GetFontable()->GetFormat());
  EXPECT_EQ(2, bare.GetFontable()->GetLeftIndent());
  EXPECT_EQ(RGB(138, 138, 138), bare.GetCheckC()->GetSelectCr());
  EXPECT_EQ(RGB(244, 244, 244), bare.GetNakaC()->GetOnLbtDownCr());
  for (auto& row : rows) DestroyWindow(row.c->GetHWND());
}

// A disabled radio button keeps its caption in the normal text colour and draws its dot in
// the disabled tick colour; a disabled check box with caption greys its caption.
TEST(VoCheckBoxX, DisabledColours) {
  // A red default caption colour, a blue SetEnableCr caption colour and a green tick colour keep
  // the three cases apart in the pixels.
  RecordingWindow parent(40, 40, 300, 100);
  VoRadioButtonX radio(kCaption, 10, 10, 120, 22);
  radio.GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
  radio.GetFontable()->GetFontC()->SetEnableCr(RGB(0, 0, 200));
  radio.GetCheckC()->SetEnableCr(RGB(0, 150, 0));
  radio.Show(parent.hwnd(), 1);
  // The radio button is selected before being disabled, so a dot is drawn. Pixel (9, 10) must then
  // show the green tick colour.
  radio.isSelect(1);
  radio.isEnable(0);
  PixelImage image = ReadWindow(radio.GetHWND());
  EXPECT_TRUE(SameColour(RGB(0, 150, 0), image.At(9, 10)));
  EXPECT_GT(image.Count(RGB(200, 0, 0), 60), 5);
  EXPECT_EQ(0, image.Count(RGB(0, 0, 200), 60));

  VoCheckBoxXStr box(kCaption, 10, 40, 120, 22);
  box.GetFontable()->GetFontC()->SetDefCr(RGB(200, 0, 0));
  box.GetFontable()->GetFontC()->SetEnableCr(RGB(0, 0, 200));
  box.Show(parent.hwnd(), 2);
  // For the captioned check box the result is the reverse: the colour set through SetEnableCr
  // appears and the default one does not.
  box.isEnable(0);
  image = ReadWindow(box.GetHWND());
  EXPECT_GT(image.Count(RGB(0, 0, 200), 60), 5);
  EXPECT_EQ(0, image.Count(RGB(200, 0, 0), 60));
  DestroyWindow(radio.GetHWND());
  DestroyWindow(box.GetHWND());
}

// Three buttons are added to the panel's control list and shown as children of the panel with ids
// 71 to 73, and the panel is shown under the parent with id 70. TearDown destroys only the panel's
// window, and Windows destroys its child windows with it.
class RadioGroup : public testing::Test {
 protected:
  void SetUp() override {
    panel.Show(parent.hwnd(), 70);
    for (int i = 0; i < 3; ++i) {
      panel.GetControlList()->AddControl(&buttons[i]);
      buttons[i].Show(panel.GetHWND(), 71 + i);
    }
  }
  void TearDown() override { DestroyWindow(panel.GetHWND()); }

  RecordingWindow parent{40, 40, 300, 120};
  VoRadioButtonPanel panel{kEmpty, 0, 0, 300, 100};
  VoRadioButtonX buttons[3] = {{kCaption, 5, 5, 90, 22}, {kCaption, 5, 30, 90, 22}, {kCaption, 5, 55, 90, 22}};
};

// SelectBt returns 1, leaves only the given button selected and reports its id and window to the
// parent. After the parent is cleared, a second SelectBt on the same button still reports once.
TEST_F(RadioGroup, SelectBtSelectsOneAndNotifiesEvenWhenAlreadySelected) {
  buttons[0].isSelect(1);
  EXPECT_EQ(1, panel.SelectBt(&buttons[1]));
  EXPECT_EQ(0, buttons[0].isSelect());
  EXPECT_EQ(1, buttons[1].isSelect());
  EXPECT_EQ(0, buttons[2].isSelect());
  const RecordedMessage* m = parent.FindCommand(72, 0);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)buttons[1].GetHWND(), m->lParam);
  parent.Clear();
  EXPECT_EQ(1, panel.SelectBt(&buttons[1]));
  EXPECT_EQ(1, parent.CountCommands(72)) << parent.Dump();
  EXPECT_EQ(1, buttons[1].isSelect());
}

TEST_F(RadioGroup, ReportFromAButtonClearsTheOthersAndPassesOn) {
  buttons[0].isSelect(1);
  buttons[2].isSelect(1);
  // A WM_COMMAND sent to the panel with a button's id and window acts as that button's report: the
  // panel clears every other button and passes the message on to its parent.
  SendMessageA(panel.GetHWND(), WM_COMMAND, 72, (LPARAM)buttons[1].GetHWND());
  EXPECT_EQ(0, buttons[0].isSelect());
  EXPECT_EQ(0, buttons[2].isSelect());
  const RecordedMessage* m = parent.FindCommand(72, 0);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)buttons[1].GetHWND(), m->lParam);
}

TEST_F(RadioGroup, EnableReachesEveryButton) {
  panel.Enable(0);
  for (auto& b : buttons) EXPECT_EQ(0, b.isEnable());
  panel.Enable(1);
  for (auto& b : buttons) EXPECT_EQ(1, b.isEnable());
}

// A program's quit request taken by a control's own mouse loop is posted again for the
// program's loop, and the loop lets the mouse go.
TEST(VoCheckBoxX, MouseLoopsHandTheQuitRequestBack) {
  // PostQuitMessage queues WM_QUIT before the mouse move. The move makes the control run its own
  // loop, which takes the quit request. The test then requires WM_QUIT to be back in the queue
  // with exit code 17 and no window to hold the mouse.
  RecordingWindow parent(40, 40, 300, 100);
  VoCheckBoxXStrPopup box(kCaption, 10, 10, 120, 22);
  VoMaruButtonXMovable round(kEmpty, 150, 10, 40, 40);
  box.Show(parent.hwnd(), 1);
  round.Show(parent.hwnd(), 2);
  struct {
    const char* id;
    HWND h;
    WPARAM keys;  // a held left button makes the round button's loop read the queue at once
  } rows[] = {{"check_box_balloon", box.GetHWND(), 0}, {"movable_drag", round.GetHWND(), MK_LBUTTON}};
  for (auto& row : rows) {
    PostQuitMessage(17);
    SendMessageA(row.h, WM_MOUSEMOVE, row.keys, MAKELPARAM(5, 5));
    MSG msg;
    // PM_REMOVE takes the quit request out of the queue, so the next row starts without one.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << row.id;
    EXPECT_EQ(17, (int)msg.wParam) << row.id;
    EXPECT_EQ(nullptr, GetCapture()) << row.id;
  }
  DestroyWindow(box.GetHWND());
  DestroyWindow(round.GetHWND());
}

}  // namespace VoCheckBoxX_test
