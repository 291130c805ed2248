// Colour items: the text form of the colour, clamped channels, the tool tip, and the chooser,
// answered once through the colour-dialog slot and once through Wine's real dialog.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <string>
#include <vector>
#include "DialogAnswerer.h"
#include "HangGuard.h"
#include "RecordingWindow.h"
#include "input/VoColorItem.h"

namespace VoColorItem_test {

namespace {
char kEmpty[] = "";

// A control object standing for an existing window (the listener).
class WindowStandIn : public VoControl {
 public:
  explicit WindowStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// What the chooser asked of the dialog, and the answer the dialog gives.
struct DialogCall {
  DWORD structSize;
  HWND owner;
  COLORREF initial;
  DWORD flags;
  bool hasCustom;
};
std::vector<DialogCall> gCalls;
BOOL gAnswerOk = FALSE;
COLORREF gAnswerColour = 0;

BOOL WINAPI AnsweringDialog(CHOOSECOLORA* choose) {
  gCalls.push_back(
      {choose->lStructSize, choose->hwndOwner, choose->rgbResult, choose->Flags, choose->lpCustColors != nullptr});
  if (gAnswerOk) choose->rgbResult = gAnswerColour;
  return gAnswerOk;
}

// Puts a dialog in the slot for one test and the previous one back after it.
struct DialogSwap {
  explicit DialogSwap(VoColorDialogProc proc) : previous(VoSetColorDialog(proc)) { gCalls.clear(); }
  ~DialogSwap() { VoSetColorDialog(previous); }
  VoColorDialogProc previous;
};

TEST(VoColorItem, ParsesTheTextForm) {
  struct Case {
    const char* id;
    const char* text;
    int r, g, b;
  };
  const Case cases[] = {
      {"plain", "255,128,0", 255, 128, 0},
      {"two-fields", "1,2", 1, 0, 2},
      {"over-255-clamped", "300,256,999", 255, 255, 255},
      {"no-digits", "x,,", 0, 0, 0},
      {"leading-digits", "12ab,7 ,3x", 12, 7, 3},
      {"four-fields", "1,2,3,4", 1, 2, 4},
      {"negative-reads-zero", "-5,10,20", 0, 10, 20},
      {"long-field-cut", "1,2,0000000000000000000000000000000000000000000000000000000000000000000000000009", 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoColorItem item(kEmpty, 0, 0, 20, 20);
    std::string text = c.text;
    item.SetRGBs(&text[0]);
    EXPECT_EQ(item.GetRmyColor(), c.r);
    EXPECT_EQ(item.GetGmyColor(), c.g);
    EXPECT_EQ(item.GetBmyColor(), c.b);
  }
}

TEST(VoColorItem, ChannelsAboveAByteAreClamped) {
  VoColorItem item(kEmpty, 0, 0, 20, 20);
  item.SetMyCR(300, -4, 128);
  EXPECT_EQ(item.GetMyCR(), RGB(255, 0, 128));
  EXPECT_STREQ(item.GetCaption(), "255,0,128");
}

TEST(VoColorItem, TextCaptionAndToolTipFollowTheColour) {
  RecordingWindow parent(40, 40, 200, 100);
  VoColorItem item(kEmpty, 10, 10, 20, 20);
  EXPECT_STREQ(item.GetCaption(), "0,0,0");
  item.Show(parent.hwnd(), 8);
  ASSERT_NE(item.GetHTool(), nullptr);
  char text[] = "255,128,0";
  item.SetRGBs(text);
  EXPECT_STREQ(item.GetCaption(), "255,128,0");
  EXPECT_STREQ(item.GetValueText(), "255,128,0");
  EXPECT_EQ(SendMessageA(item.GetHTool(), TTM_GETTOOLCOUNT, 0, 0), 1);
  char tip[64] = "";
  TOOLINFOA info = {};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.hwnd = item.GetHWND();
  info.lpszText = tip;
  SendMessageA(item.GetHTool(), TTM_GETTEXTA, sizeof(tip), (LPARAM)&info);
  EXPECT_STREQ(tip, "255,128,0");
  DestroyWindow(item.GetHWND());
}

TEST(VoColorItemChooser, ClickTakesTheDialogsColourOrNothingWhenCancelled) {
  struct Case {
    const char* id;
    BOOL ok;
    COLORREF answer;
    const char* caption;  // afterwards
    int reports;          // to the parent, and as many to the listener
  };
  const Case cases[] = {
      {"chosen", TRUE, RGB(12, 34, 56), "12,34,56", 1},
      {"chosen-black", TRUE, RGB(0, 0, 0), "0,0,0", 1},
      {"cancelled", FALSE, RGB(99, 99, 99), "7,8,9", 0},
  };
  DialogSwap swap(AnsweringDialog);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    gCalls.clear();
    gAnswerOk = c.ok;
    gAnswerColour = c.answer;
    RecordingWindow parent(40, 40, 200, 100);
    RecordingWindow listenerWindow(300, 40, 100, 100);
    parent.Record(WM_COMMAND);
    listenerWindow.Record(WM_COMMAND);
    WindowStandIn listener(listenerWindow.hwnd());
    VoColorItemChooser chooser(kEmpty, 10, 10, 20, 20);
    chooser.SetListener(&listener);
    chooser.Show(parent.hwnd(), 370);
    HWND h = chooser.GetHWND();
    ASSERT_NE(h, nullptr);
    chooser.SetMyCR(7, 8, 9);

    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));

    ASSERT_EQ(gCalls.size(), 1u);
    // The dialog opens over the chooser's window on black, fully open, with scratch custom
    // colours.
    EXPECT_EQ(gCalls[0].structSize, (DWORD)sizeof(CHOOSECOLORA));
    EXPECT_EQ(gCalls[0].owner, parent.hwnd());
    EXPECT_EQ(gCalls[0].initial, RGB(0, 0, 0));
    EXPECT_EQ(gCalls[0].flags, (DWORD)(CC_RGBINIT | CC_FULLOPEN));
    EXPECT_TRUE(gCalls[0].hasCustom);
    EXPECT_STREQ(chooser.GetCaption(), c.caption);
    // The click toggles the selection whether or not a colour comes back.
    EXPECT_EQ(chooser.isSelect(), 1);
    EXPECT_EQ(parent.CountCommands(370), c.reports) << parent.Dump();
    EXPECT_EQ(listenerWindow.CountCommands(370), c.reports) << listenerWindow.Dump();
    if (c.reports) {
      EXPECT_EQ(parent.FindCommand(370)->lParam, (LPARAM)h);
      EXPECT_EQ(listenerWindow.FindCommand(370)->lParam, (LPARAM)h);
    }
    DestroyWindow(h);
  }
}

TEST(VoColorItemChooser, SlotFallsBackToTheSystemDialog) {
  VoColorDialogProc original = VoSetColorDialog(AnsweringDialog);
  EXPECT_NE(original, nullptr);
  EXPECT_EQ(VoSetColorDialog(nullptr), AnsweringDialog);
  VoSetColorDialog(original);
}

// The real dialog of the system, answered from its own modal loop: the answerer types the
// colour into the dialog's red, green and blue fields and presses OK, or presses Cancel. Under
// Wine the dialog asks its owner (the chooser's window) whether OK may close it; one that said no
// would leave the dialog open for good, which the hang guard turns into a failure.
TEST(VoColorItemChooser, RealDialogIsAnsweredFromItsModalLoop) {
  struct Case {
    const char* id;
    int button;
    const char* caption;
    int reports;
  };
  const Case cases[] = {
      {"ok", IDOK, "200,100,50", 1},
      {"cancel", IDCANCEL, "7,8,9", 0},
  };
  const int kRedField = 706, kGreenField = 707, kBlueField = 708;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 200, 100);
    parent.Record(WM_COMMAND);
    VoColorItemChooser chooser(kEmpty, 10, 10, 20, 20);
    chooser.Show(parent.hwnd(), 370);
    HWND h = chooser.GetHWND();
    ASSERT_NE(h, nullptr);
    chooser.SetMyCR(7, 8, 9);
    DialogAnswerer answerer;
    answerer.AnswerWith([&](HWND dialog) {
      SetDlgItemInt(dialog, kRedField, 200, FALSE);
      SetDlgItemInt(dialog, kGreenField, 100, FALSE);
      SetDlgItemInt(dialog, kBlueField, 50, FALSE);
      return c.button;
    });
    {
      HangGuard guard("colour dialog", 15000);
      SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
      guard.Disarm();
      ASSERT_FALSE(guard.fired());
    }
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_TRUE(answerer.last()->expected);
    EXPECT_EQ(answerer.last()->pressed, c.button);
    EXPECT_STREQ(chooser.GetCaption(), c.caption);
    EXPECT_EQ(chooser.isSelect(), 1);
    EXPECT_EQ(parent.CountCommands(370), c.reports) << parent.Dump();
    DestroyWindow(h);
  }
}

}  // namespace

}  // namespace VoColorItem_test
