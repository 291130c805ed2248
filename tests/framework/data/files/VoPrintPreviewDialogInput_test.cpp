// The print preview under the real mouse and keyboard: a click on "横" turns the sheet, a zoom
// picked from the open list with the keys changes the view, and the page buttons in the top bar
// bring a fresh sheet for every new page. With VO_DEMO_HOLD_MS set, the turned preview stays
// on screen that long.
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "gdi/VoSharedResources.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PrintPreviewTestSupport.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace VoPrintPreviewDialogInput_test {

using namespace preview_test;

namespace {
// Returns the centre of the child window's rectangle, given in the coordinates of the window in.
POINT CentreIn(HWND child, HWND in) {
  RECT r = RectIn(child, in);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class PrintPreviewInput : public testing::Test {
 protected:
  // The dialog is built without an owner handle but shown on owner_. Messages are pumped so the
  // first layout finishes, then the update counter is zeroed so each test counts only its own
  // updates.
  void SetUp() override {
    dialog_ = new CountingPreview(60, 60, 700, 500, nullptr, &set_);
    dialog_->Show(owner_.hwnd(), 101);
    ASSERT_NE(nullptr, dialog_->GetHWND());
    PumpMessages(30);
    dialog_->updates = 0;
  }
  void TearDown() override {
    // The window is destroyed only if it still exists, because a test may already have closed it.
    if (dialog_->GetHWND() && IsWindow(dialog_->GetHWND())) DestroyWindow(dialog_->GetHWND());
    delete dialog_;
  }
  // Moves the real mouse to the child's centre, presses, holds for 40 ms, releases and waits 80
  // ms. A failed run is added as a non-fatal failure and returns false, so the caller's ASSERT
  // stops the test.
  bool Click(HWND child) {
    POINT p = CentreIn(child, dialog_->GetHWND());
    InputDriver input(dialog_->GetHWND());
    input.MoveTo(p.x, p.y).LeftDown().Pause(40).LeftUp().Pause(80);
    bool ok = input.Run();
    if (!ok) ADD_FAILURE() << input.error();
    PumpMessages(20);
    return ok;
  }

  RecordingWindow owner_{10, 10, 200, 100};
  VoDataSet set_;
  CountingPreview* dialog_ = nullptr;
};
}  // namespace

TEST_F(PrintPreviewInput, AClickOnLandscapeTurnsTheSheetAndPortraitTurnsItBack) {
  PaperDirection* d = dialog_->GetPaperDirection();
  ASSERT_TRUE(Click(d->GetHorizonRadio()->GetHWND()));
  EXPECT_EQ(d->GetHorizonRadio(), d->GetSelectRadio());
  EXPECT_EQ(0, d->GetVerticalRadio()->GetValue());
  EXPECT_EQ(0, dialog_->GetPaper()->IsVertical());
  RECT r;
  GetWindowRect(dialog_->GetPaper()->GetHWND(), &r);
  // Turned to landscape, the sheet window is 1122 pixels wide. Turning it back to portrait below
  // gives 793.
  EXPECT_EQ(1122, r.right - r.left);
  EXPECT_GE(dialog_->updates, 1);
  // Holds the preview on screen for the number of milliseconds in the variable, with messages
  // still pumping, before it is turned back.
  if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpMessages((DWORD)atoi(hold));
  ASSERT_TRUE(Click(d->GetVerticalRadio()->GetHWND()));
  EXPECT_EQ(1, dialog_->GetPaper()->IsVertical());
  GetWindowRect(dialog_->GetPaper()->GetHWND(), &r);
  EXPECT_EQ(793, r.right - r.left);
}

TEST_F(PrintPreviewInput, AZoomPickedFromTheOpenListChangesTheView) {
  HWND box = dialog_->GetZoomCombo()->GetComboBox()->GetHWND();
  POINT p = CentreIn(box, dialog_->GetHWND());
  InputDriver input(dialog_->GetHWND());
  // The click opens the list, VK_DOWN moves the selection from item 0 to item 1, and VK_RETURN
  // confirms it and closes the list.
  input.MoveTo(p.x, p.y).LeftClick(p.x, p.y).Pause(150).Key(VK_DOWN).Pause(60).Key(VK_RETURN).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(30);
  EXPECT_EQ(1, SendMessageA(box, CB_GETCURSEL, 0, 0));
  EXPECT_STREQ("拡大+25％", dialog_->GetZoomCombo()->GetSelectStr());
  EXPECT_FLOAT_EQ(1.0f, dialog_->GetPaper()->GetScale());
  // At scale 1.0 the view is 10 + 1122 + 20 = 1152 pixels tall: the sheet's height plus 10 above
  // and 20 below.
  EXPECT_EQ(10 + 1122 + 20, dialog_->GetBuckPanel()->GetViewHeight());
  EXPECT_FALSE(SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(PrintPreviewInput, ThePageButtonsBringAFreshSheetForEveryNewPage) {
  PageControl* pages = dialog_->GetPageControl();
  // With the last page set to 2, there are only two pages to move between.
  SetWindowTextA(pages->GetLastEdit()->GetHWND(), "2");
  HWND paper = dialog_->GetPaper()->GetHWND();
  struct {
    const char* id;
    VoIconButton* button;
    const char* page;
    int updates;
  } steps[] = {{"next", pages->GetNextButton(), "2", 1},
               {"next at the end", pages->GetNextButton(), "2", 1},
               {"first", pages->GetTopButton(), "1", 2}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    // The sheet is painted black before each click.
    FillBlack(paper);
    ASSERT_TRUE(Click(s.button->GetHWND()));
    EXPECT_EQ(s.page, Text(pages->GetNowEdit()->GetHWND()));
    EXPECT_EQ(s.updates, dialog_->updates);
  }
}

}  // namespace VoPrintPreviewDialogInput_test
