// The icon windows on real windows: the icon at the top left on the light background, the
// switch icon's two pictures, the on/off icon's tip and its grey mark while on; and the
// check-in button's face.
#include "base/VoCompat.h"
#include "frame/VoCheckInButton.h"
#include "frame/VoIcon.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "SolidIcon.h"
#include "LookPause.h"
#include <gtest/gtest.h>
#include <string>

namespace VoIcon_test {

using canvas_rig::BoxOf;
using canvas_rig::SolidIcon;

namespace {
char kEmpty[] = "";
char kTip[] = "自動更新";
// This is the light background painted around each icon; points outside the picture are checked
// against it.
const COLORREF kBack = RGB(244, 244, 244);
const COLORREF kIconA = RGB(200, 30, 30);
const COLORREF kIconB = RGB(30, 30, 200);
// This is the grey of the rounded mark that the on/off icon paints behind its picture while on.
const COLORREF kMark = RGB(198, 198, 198);

// Returns the class name as a std::string so EXPECT_EQ compares text, not pointers. Names longer
// than 63 characters would be cut.
std::string ClassOf(HWND hwnd) {
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  return cls;
}
}  // namespace

TEST(VoIcon, TheIconSitsAtTheTopLeftOnTheLightBackground) {
  RecordingWindow parent(40, 40, 200, 100);
  SolidIcon a(kIconA);
  VoIcon icon(kEmpty, 10, 10, 24, 24);
  icon.SetIcon(a);
  icon.Show(parent.hwnd(), 5);
  ASSERT_NE(nullptr, icon.GetHWND());
  EXPECT_EQ("voicon", ClassOf(icon.GetHWND()));
  EXPECT_EQ(5, GetDlgCtrlID(icon.GetHWND()));
  PixelImage image = ReadWindow(icon.GetHWND());
  // The red picture covers 0 to 16 on both axes of the 24 x 24 window, so (20, 20) lies outside
  // it.
  RECT box = BoxOf(image, kIconA);
  EXPECT_EQ(0, box.left);
  EXPECT_EQ(0, box.top);
  EXPECT_EQ(16, box.right);
  EXPECT_EQ(16, box.bottom);
  EXPECT_TRUE(SameColour(kBack, image.At(20, 20)));
  DestroyWindow(icon.GetHWND());
}

TEST(VoSwitchIcon, OnAndOffPickThePictureTheNextPaintShows) {
  RecordingWindow parent(40, 40, 200, 100);
  SolidIcon a(kIconA), b(kIconB);
  VoSwitchIcon icon(kEmpty, 10, 10, 20, 20);
  icon.SetOnIcon(a);
  icon.SetOffIcon(b);
  icon.Show(parent.hwnd(), 6);
  EXPECT_EQ("voswitchicon", ClassOf(icon.GetHWND()));
  // Before On or Off is called, no picture is chosen.
  EXPECT_EQ(nullptr, icon.GetIcon());
  icon.On();
  EXPECT_EQ((HICON)a, icon.GetIcon());
  // The window is repainted before it is read, so (5, 5) shows the picture that On chose.
  InvalidateRect(icon.GetHWND(), nullptr, TRUE);
  EXPECT_TRUE(SameColour(kIconA, ReadWindow(icon.GetHWND()).At(5, 5)));
  icon.Off();
  EXPECT_EQ((HICON)b, icon.GetIcon());
  InvalidateRect(icon.GetHWND(), nullptr, TRUE);
  EXPECT_TRUE(SameColour(kIconB, ReadWindow(icon.GetHWND()).At(5, 5)));
  DestroyWindow(icon.GetHWND());
}

TEST(VoOnOffIcon, TheTipTellsItsCaptionAndTheMarkShowsWhileOn) {
  RecordingWindow parent(40, 40, 200, 100);
  SolidIcon a(kIconA);
  VoOnOffIcon icon(kTip, 10, 10, 20, 20);
  EXPECT_STREQ("自動更新", icon.GetToolText());
  icon.SetIcon(a);
  icon.Show(parent.hwnd(), 7);
  EXPECT_EQ("voonofficon", ClassOf(icon.GetHWND()));
  ASSERT_NE(nullptr, icon.GetToolWindow());
  TTTOOLINFOA info = {};
  info.cbSize = sizeof(info);
  char text[80] = "";
  info.lpszText = text;
  // Index 0 asks for the first tool. The tooltip copies its text into the buffer and fills in the
  // window the tool belongs to and its rectangle, here the icon's whole 20 x 20 area.
  ASSERT_TRUE(SendMessageA(icon.GetToolWindow(), TTM_ENUMTOOLSA, 0, (LPARAM)&info));
  EXPECT_STREQ("自動更新", text);
  EXPECT_EQ(icon.GetHWND(), info.hwnd);
  EXPECT_EQ(20, info.rect.right);
  EXPECT_EQ(20, info.rect.bottom);
  PixelImage off = ReadWindow(icon.GetHWND());
  // Unlike the plain icon, this one draws its picture 2 pixels in from the top left.
  EXPECT_EQ(2, BoxOf(off, kIconA).left);
  EXPECT_EQ(2, BoxOf(off, kIconA).top);
  EXPECT_TRUE(SameColour(kBack, off.At(1, 10)));
  icon.SetOn(1);
  InvalidateRect(icon.GetHWND(), nullptr, TRUE);
  PixelImage on = ReadWindow(icon.GetHWND());
  // (1, 10) shows the background while off and the mark while on, and the picture at (10, 10)
  // still lies above the mark.
  EXPECT_TRUE(SameColour(kMark, on.At(1, 10)));
  // Without a pen the rounded mark ends a pixel before the right edge.
  EXPECT_TRUE(SameColour(kMark, on.At(18, 10)));
  EXPECT_TRUE(SameColour(kIconA, on.At(10, 10)));
  PauseToLook();
  // The tip's handle is read while the icon still exists, so IsWindow can check it after the icon
  // window is destroyed.
  HWND tip = icon.GetToolWindow();
  DestroyWindow(icon.GetHWND());
  EXPECT_FALSE(IsWindow(tip)) << "the tip goes with the icon";
}

TEST(VoCheckInButton, TheBoxSitsInsideAndTheFaceFollowsTheSelection) {
  RecordingWindow parent(40, 40, 300, 100);
  parent.Record(WM_COMMAND);
  VoCheckInButton button(const_cast<char*>("自動で取り込む"), 10, 10, 160, 26);
  button.Show(parent.hwnd(), 70);
  ASSERT_NE(nullptr, button.GetHWND());
  EXPECT_EQ("vocheckinbutton", ClassOf(button.GetHWND()));
  HWND box = button.GetCheckBox()->GetHWND();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(button.GetHWND(), GetParent(box));
  // The box is a child of the button and takes the id after the button's, 71 for 70. It sits at
  // (10, 6) in the button's client area and is 13 x 13.
  EXPECT_EQ(71, GetDlgCtrlID(box));
  RECT r;
  GetWindowRect(box, &r);
  MapWindowPoints(nullptr, button.GetHWND(), (POINT*)&r, 2);
  EXPECT_EQ(10, r.left);
  EXPECT_EQ(6, r.top);
  EXPECT_EQ(13, r.right - r.left);
  EXPECT_EQ(13, r.bottom - r.top);
  PixelImage plain = ReadWindow(button.GetHWND());
  // The lower half of the face runs to the grey bottom; the corner is the panel's background.
  COLORREF low = plain.At(120, 22);
  EXPECT_LT(GetBValue(low), 240);
  EXPECT_EQ(GetRValue(low), GetBValue(low)) << "grey, not blue";
  button.isSelect(1);
  // FALSE repaints without erasing first, so the pixel read is the face painted for the selection.
  InvalidateRect(button.GetHWND(), nullptr, FALSE);
  PixelImage chosen = ReadWindow(button.GetHWND());
  COLORREF blue = chosen.At(120, 22);
  EXPECT_GT(GetBValue(blue), GetRValue(blue) + 60) << "the selected face runs to RGB(0, 191, 255)";
  PauseToLook();
  // InvertValue ticks the box only.
  button.isSelect(0);
  // InvertValue flips the box's value. It neither selects the button nor sends the parent the
  // WM_COMMAND 70 that a click sends.
  button.InvertValue();
  EXPECT_EQ(1, button.GetValue());
  EXPECT_EQ(0, button.isSelect());
  EXPECT_EQ(0, parent.CountCommands(70));
  DestroyWindow(button.GetHWND());
}

}  // namespace VoIcon_test
