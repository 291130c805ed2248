// The table-in buttons, the icon radio buttons and the label under the real pointer and
// keyboard: clicks report checks to the parent (wParam 1, or the id for icon radios), a check
// box reports every change, the arrows reach the parent unmapped with the button's window,
// Enter clicks; the icon radio shows its icon and the label its text on its background.
#include "base/VoCompat.h"
#include "frame/VoLabel.h"
#include "frame/VoTableInButton.h"
#include "gdi/VoSharedResources.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoTableInButtonInput_test {

namespace {

char* T(const char* s) { return const_cast<char*>(s); }

struct ButtonsInput : testing::Test {
  void SetUp() override {
    SetCursorPos(0, 0);
    parent.Record(BM_SETCHECK);
    radioA.Show(parent.hwnd(), 11);
    radioB.Show(parent.hwnd(), 12);
    check.Show(parent.hwnd(), 13);
    iconA.Show(parent.hwnd(), 14);
    iconB.Show(parent.hwnd(), 15);
    push.Show(parent.hwnd(), 16);
    label.Show(parent.hwnd(), 17);
    label.SetStr(T("ラベル"));
    InvalidateRect(label.GetHWND(), nullptr, TRUE);
    PumpMessages(50);
  }
  void TearDown() override {
    for (VoControl* c : {(VoControl*)&radioA, (VoControl*)&radioB, (VoControl*)&check, (VoControl*)&iconA,
                         (VoControl*)&iconB, (VoControl*)&push, (VoControl*)&label}) {
      DestroyWindow(c->GetHWND());
    }
    SetCursorPos(0, 0);
  }
  void Click(VoControl* c) {
    InputDriver d(c->GetHWND());
    d.StepGap(50)
        .MoveTo(c->GetWidth() / 2 - 3, c->GetHeight() / 2)
        .MoveTo(c->GetWidth() / 2, c->GetHeight() / 2)
        .LeftDown()
        .LeftUp();
    ASSERT_TRUE(d.Run()) << d.error();
    PumpMessages(80);
  }
  int Checks(WPARAM wParam, HWND from) {
    int n = 0;
    for (const RecordedMessage& m : parent.messages())
      n += m.msg == BM_SETCHECK && m.wParam == wParam && m.lParam == (LPARAM)from;
    return n;
  }
  RecordingWindow parent{40, 40, 400, 200};
  VoTableInRadioButtonGroup radioA{T("左"), 10, 10, 60, 20};
  VoTableInRadioButton radioB{T("右"), 80, 10, 60, 20};
  VoTableInCheckbox check{T("表示する"), 150, 10, 100, 20};
  VoIconRadioButtonGroup iconA{T("上"), 10, 50, 40, 40, GetDriveIcon()};
  VoIconRadioButton iconB{T("下"), 60, 50, 40, 40, GetFileIcon()};
  VoTableInButton push{T("押す"), 110, 50, 80, 30};
  VoLabel label{T("x"), 200, 50, 120, 25};
};

TEST_F(ButtonsInput, ClicksReportChecksAndChanges) {
  Click(&radioB);
  EXPECT_EQ(1, Checks(1, radioB.GetHWND())) << parent.Dump();
  EXPECT_EQ(1, radioB.GetValue());
  Click(&radioA);
  EXPECT_EQ(1, Checks(1, radioA.GetHWND()));
  EXPECT_EQ(0, radioB.GetValue());
  EXPECT_EQ(0, Checks(0, radioB.GetHWND())) << "an unchecked radio reports nothing";

  Click(&iconB);
  EXPECT_EQ(1, Checks(15, iconB.GetHWND())) << parent.Dump();
  EXPECT_EQ(1, iconB.GetValue());
  EXPECT_EQ(1, radioA.GetValue()) << "the icon radios are a group of their own";

  // A click: the box's own report and the standard button's BN_CLICKED, both with id 13.
  int before = parent.CountCommands(13);
  Click(&check);
  EXPECT_EQ(before + 2, parent.CountCommands(13));
  EXPECT_EQ(1, check.GetValue());
  check.InvertValue();
  EXPECT_EQ(before + 3, parent.CountCommands(13));
  EXPECT_EQ(0, check.GetValue());
}

TEST_F(ButtonsInput, ArrowsGoToTheTableUnmappedAndEnterClicks) {
  SetFocus(push.GetHWND());
  InputDriver keys(push.GetHWND());
  keys.StepGap(40).Key(VK_RIGHT).Key(VK_LEFT).Key(VK_TAB);
  ASSERT_TRUE(keys.Run()) << keys.error();
  PumpMessages(50);
  std::vector<WPARAM> seen;
  for (const RecordedMessage& m : parent.messages()) {
    if (m.msg == WM_KEYDOWN) {
      seen.push_back(m.wParam);
      EXPECT_EQ((LPARAM)push.GetHWND(), m.lParam);
    }
  }
  EXPECT_EQ((std::vector<WPARAM>{VK_RIGHT, VK_LEFT}), seen);

  SetFocus(radioB.GetHWND());
  InputDriver enter(radioB.GetHWND());
  enter.StepGap(40).Key(VK_RETURN);
  ASSERT_TRUE(enter.Run()) << enter.error();
  PumpMessages(50);
  EXPECT_EQ(1, radioB.GetValue());
}

TEST_F(ButtonsInput, TheIconRadioShowsItsIconAndTheLabelItsText) {
  EXPECT_EQ(GetDriveIcon(), (HICON)SendMessageA(iconA.GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));
  ASSERT_NE(nullptr, iconA.GetToolTip());
  EXPECT_EQ(1, (int)SendMessageA(iconA.GetToolTip(), TTM_GETTOOLCOUNT, 0, 0));
  PixelImage shown = ReadWindow(label.GetHWND());
  int back = shown.Count(RGB(244, 244, 244));
  int ink = shown.width() * shown.height() - back;
  EXPECT_GT(back, shown.width() * shown.height() / 2);
  EXPECT_GT(ink, 10) << "the text is drawn";
}

// An icon radio's tip goes with its button: a page that shows its icon radios again keeps one
// tip per button, not one more each time.
TEST_F(ButtonsInput, AnIconRadiosTipGoesWithItsButton) {
  for (VoIconRadioButton* button : {(VoIconRadioButton*)&iconA, &iconB}) {
    HWND tip = button->GetToolTip();
    ASSERT_TRUE(IsWindow(tip));
    DestroyWindow(button->GetHWND());
    EXPECT_FALSE(IsWindow(tip)) << button->GetCaption();
    EXPECT_EQ(nullptr, button->GetToolTip());
  }
  iconB.Show(parent.hwnd(), 15);
  HWND again = iconB.GetToolTip();
  ASSERT_TRUE(IsWindow(again));
  EXPECT_EQ(1, (int)SendMessageA(again, TTM_GETTOOLCOUNT, 0, 0));
  DestroyWindow(iconB.GetHWND());
  EXPECT_FALSE(IsWindow(again));
}

}  // namespace

}  // namespace VoTableInButtonInput_test
