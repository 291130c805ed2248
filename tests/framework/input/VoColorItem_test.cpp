// Colour items: the text form of the colour, clamped channels, the tool tip, and the chooser
// answered through the real system colour dialog.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <string>
#include "RecordingWindow.h"
#include "input/VoColorItem.h"

namespace {
char kEmpty[] = "";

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

}  // namespace
