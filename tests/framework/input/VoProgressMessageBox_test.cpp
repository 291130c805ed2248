// Progress box: its bar and text line laid out across the box at two sizes, the text line's
// style, and a face that is only the background.
#include "base/VoCompat.h"
#include "input/VoProgressMessageBox.h"
#include "DibDC.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoProgressMessageBox_test {

namespace {
// A writable char array rather than a string literal, so it converts to char* with no cast.
char kMessage[] = "Message";

// Gives the child's place as "left,top,width,height" in its parent's client coordinates.
// MapWindowPoints from nullptr (the screen) converts both corners, which is why the RECT is passed
// as two POINTs. For example, a bar 10 in and 80 down, 380 wide and 15 tall, reads "10,80,380,15".
std::string ChildRect(VoControl* c) {
  RECT r;
  GetWindowRect(c->GetHWND(), &r);
  MapWindowPoints(nullptr, GetParent(c->GetHWND()), (POINT*)&r, 2);
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
         std::to_string(r.bottom - r.top);
}
}  // namespace

TEST(VoProgressMessageBox, BarAndLineAreLaidAcrossTheBox) {
  struct Case {
    const char* id;
    int w, h;
    const char* bar;
    const char* label;
  };
  // At both sizes the bar and the line leave 10 pixels on each side: 400 - 20 = 380 and 301 - 20 =
  // 281. The line's top is 25 below the bar's top, which is 10 below the 15-pixel bar: 80 + 25 =
  // 105 and 55 + 25 = 80.
  const Case cases[] = {
      {"400x200", 400, 200, "10,80,380,15", "10,105,380,25"},
      {"301x151", 301, 151, "10,55,281,15", "10,80,281,25"},
  };
  RecordingWindow base(40, 40, 600, 400);
  VoProgressMessageBox box(kMessage, 100, 100, 400, 200);
  box.SetBaseHWND(base.hwnd());
  box.Show(base.hwnd(), 0);
  ASSERT_NE(box.GetHWND(), nullptr);
  char cls[32] = "";
  GetClassNameA(box.GetHWND(), cls, sizeof(cls));
  EXPECT_STREQ(cls, "voprogressmessagebox");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // MoveWindow sends WM_SIZE before it returns, so the box has laid out its children again by
    // the time the next lines read them.
    MoveWindow(box.GetHWND(), 100, 100, c.w, c.h, TRUE);
    EXPECT_EQ(ChildRect(box.GetVoProgressBar()), c.bar);
    EXPECT_EQ(ChildRect(box.GetLabel()), c.label);
    // The bar keeps control ID 1 at every size, not only after the first layout.
    EXPECT_EQ(GetDlgCtrlID(box.GetVoProgressBar()->GetHWND()), 1);
  }
  DestroyWindow(box.GetHWND());
}

TEST(VoProgressMessageBox, LineIsRightAlignedNinePointBlackAndTheTitleEmpty) {
  VoProgressMessageBox box(kMessage, 0, 0, 400, 200);
  Fontable* f = box.GetLabel()->GetFontable();
  EXPECT_EQ(f->GetFontC()->GetDefCr(), RGB(0, 0, 0));
  EXPECT_EQ(f->GetLeftIndent(), 2);
  EXPECT_EQ(f->GetFontSize(), 9);
  EXPECT_EQ(f->GetFormat(), 0x8026u);
  EXPECT_EQ(f->GetVIchi(), 4u);
  EXPECT_EQ(f->GetHIchi(), 2u);
  EXPECT_STREQ(box.GetTitleBar()->GetCaption(), "");
}

TEST(VoProgressMessageBox, FaceIsTheBackgroundOnly) {
  VoProgressMessageBox box(kMessage, 0, 0, 200, 120);
  box.GetBackGroundC()->SetDefCr(RGB(10, 20, 30));
  box.GetFontable()->GetFontC()->SetDefCr(RGB(255, 0, 0));
  // The surface starts blue and the text colour is red, so any pixel the box left unpainted, or
  // any text it drew, would break the count below.
  DibDC surface(200, 120, RGB(0, 0, 255));
  RECT r = {0, 0, 200, 120};
  box.Draw(surface.dc(), &r);
  // Every one of the 200 * 120 = 24000 pixels must be the background colour.
  EXPECT_EQ(surface.Image().Count(RGB(10, 20, 30)), 200 * 120);
}

TEST(VoProgressMessageBox, LineTakesTheBoxColoursWhenShown) {
  RecordingWindow base(40, 40, 600, 400);
  VoProgressMessageBox box(kMessage, 100, 100, 400, 200);
  box.GetBackGroundC()->SetDefCr(RGB(250, 240, 230));
  box.GetPenC()->SetDefCr(RGB(1, 2, 3));
  box.SetBaseHWND(base.hwnd());
  box.Show(base.hwnd(), 0);
  // The colours were set before Show, so this shows that Show passes the box's background and pen
  // colours on to the line.
  EXPECT_EQ(box.GetLabel()->GetBackGroundC()->GetDefCr(), RGB(250, 240, 230));
  EXPECT_EQ(box.GetLabel()->GetPenC()->GetDefCr(), RGB(1, 2, 3));
  DestroyWindow(box.GetHWND());
}

}  // namespace VoProgressMessageBox_test
