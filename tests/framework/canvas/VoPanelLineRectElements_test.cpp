// Line and rectangle elements on a real form, read back from the drawing area's bitmap: where
// a line and a table line's second segment start and end (both end pixels drawn, the vertical
// end one short), the ruled line's switch, box and rule, the rectangles' frames in every state,
// and which factories register their elements for the mouse.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "CanvasFormRig.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelLineRectElements_test {

using canvas_rig::CommandForm;
using canvas_rig::Listener;

namespace {
// Writable name handed to every factory, which takes char*.
char kName[] = "";
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 160, 0);
const COLORREF kWhite = RGB(255, 255, 255);

struct Pt {
  int x, y;
};

struct LineCase {
  const char* id;
  bool table;
  RECT own;  // x, y, width, height
  int vertical;
  int hidden;
  // control1 and control2 link the hidden cell as the table line's first or second control.
  // control is that cell's box.
  bool control1, control2;
  RECT control;  // x, y, width, height of the control followed
  // Points that must be red and points that must not be, in area-bitmap coordinates.
  std::vector<Pt> drawn;
  std::vector<Pt> blank;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.id; }

// A form on a real window: the elements are drawn into its area's bitmap at offsets (1, 1).
struct FormRig {
  // Members are built in order: the parent, the listener on it, then the form.
  RecordingWindow parent{40, 40, 340, 260};
  Listener listener{parent.hwnd()};
  CommandForm<300, 200> form;
  HWND area = nullptr;
  // WM_SIZE lays out the drawing area, whose window handle is taken only after Show.
  void Show() {
    form.Show(parent.hwnd(), 7);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    area = form.GetCanpusPanelArea()->GetHWND();
  }
  // Redraws the whole area into its memory bitmap and reads that bitmap back.
  PixelImage Drawn() {
    form.GetCanpusPanelArea()->Draw();
    return ReadBitmap(form.GetCanpusPanelArea()->GetMemHBIT());
  }
  // Only a shown form has a window to destroy.
  ~FormRig() {
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};
}  // namespace

class VoPanelLineDraw : public testing::TestWithParam<LineCase> {};

TEST_P(VoPanelLineDraw, SegmentsStartAndEndWhereTheRectanglesSay) {
  const LineCase& c = GetParam();
  FormRig rig;
  VoPanelLineElement* line;
  if (c.table) {
    VoPanelTableLineElement* t =
        rig.form.CreateVoPanelTableLineElement(kName, c.own.left, c.own.top, c.own.right, c.own.bottom);
    if (c.control1 || c.control2) {
      // The cell is the rectangle whose edge the table line's second segment follows.
      VoPanelLabelElement* cell =
          rig.form.CreateVoPanelLabelElement(kName, c.control.left, c.control.top, c.control.right, c.control.bottom);
      cell->isHidden(1);  // only the line's pixels count
      if (c.control1) t->SetControl1(cell);
      if (c.control2) t->SetControl2(cell);
    }
    line = t;
  } else {
    line = rig.form.CreateVoPanelLineElement(kName, c.own.left, c.own.top, c.own.right, c.own.bottom);
  }
  line->GetPenC()->SetDefCr(kRed);
  line->SetMyPenCr(kBlue);  // the plain line never draws in its own colour
  line->SetVertical(c.vertical);
  line->isHidden(c.hidden);
  rig.Show();
  PixelImage img = rig.Drawn();
  for (const Pt& p : c.drawn) EXPECT_TRUE(SameColour(kRed, img.At(p.x, p.y))) << p.x << "," << p.y;
  for (const Pt& p : c.blank) EXPECT_FALSE(SameColour(kRed, img.At(p.x, p.y))) << p.x << "," << p.y;
  // A hidden line leaves no red pixel anywhere, and neither line kind ever draws in its own
  // colour.
  if (c.hidden) EXPECT_EQ(img.Count(kRed), 0);
  EXPECT_EQ(img.Count(kBlue), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelLineDraw,
    testing::Values(LineCase{"horizontal",
                             false,
                             {10, 20, 100, 0},
                             0,
                             0,
                             false,
                             false,
                             {},
                             {{9, 19}, {60, 19}, {109, 19}},
                             {{8, 19}, {110, 19}, {60, 20}}},
                    LineCase{"vertical_end_one_short",
                             false,
                             {10, 20, 0, 50},
                             1,
                             0,
                             false,
                             false,
                             {},
                             {{9, 19}, {9, 40}, {9, 68}},
                             {{9, 18}, {9, 69}, {10, 40}}},
                    LineCase{"hidden_draws_nothing", false, {10, 20, 100, 0}, 0, 1, false, false, {}, {}, {{60, 19}}},
                    LineCase{"table_vertical_right_edge_of_control1",
                             true,
                             {200, 100, 0, 20},
                             1,
                             0,
                             true,
                             false,
                             {10, 10, 80, 20},
                             {{89, 9}, {89, 28}, {199, 99}, {199, 118}},
                             {{89, 8}, {89, 29}, {88, 20}, {199, 119}}},
                    LineCase{"table_horizontal_bottom_edge_of_control1",
                             true,
                             {200, 100, 30, 0},
                             0,
                             0,
                             true,
                             false,
                             {10, 10, 80, 20},
                             {{9, 29}, {89, 29}, {229, 99}},
                             {{8, 29}, {90, 29}, {50, 28}}},
                    LineCase{"table_vertical_left_edge_of_control2",
                             true,
                             {200, 100, 0, 20},
                             1,
                             0,
                             false,
                             true,
                             {10, 10, 80, 20},
                             {{9, 9}, {9, 28}},
                             {{9, 29}, {89, 20}}},
                    LineCase{"table_horizontal_top_edge_of_control2",
                             true,
                             {200, 100, 30, 0},
                             0,
                             0,
                             false,
                             true,
                             {10, 10, 80, 20},
                             {{9, 9}, {89, 9}},
                             {{9, 29}, {90, 9}}},
                    LineCase{"table_without_controls_keeps_its_own_line",
                             true,
                             {200, 100, 30, 0},
                             0,
                             0,
                             false,
                             false,
                             {},
                             {{199, 99}, {229, 99}},
                             {{50, 9}}},
                    LineCase{"table_hidden_draws_neither",
                             true,
                             {200, 100, 30, 0},
                             0,
                             1,
                             true,
                             false,
                             {10, 10, 80, 20},
                             {},
                             {{50, 29}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.id); });

TEST(VoPanelKeisenLine, TwoPressesSwitchTheRuleOnAndOffAndReportEachTime) {
  FormRig rig;
  // Box (21, 21) 40 x 20 drawn at (20, 20)-(60, 40). The rule is blue and 3 pixels thick.
  VoPanelKeisenLineElement* k = rig.form.CreateVoPanelKeisenLineElement(kName, 21, 21, 40, 20);
  k->GetPenC()->SetDefCr(kGreen);
  k->GetBackGroundC()->SetDefCr(kWhite);
  k->SetMyPenCr(kBlue);
  k->SetPenWidth(3);
  rig.Show();
  // The id 77 and the listener let each press reach both the form and the parent.
  k->Show(rig.area, 77);
  k->SetListener(&rig.listener);

  PixelImage off = rig.Drawn();
  EXPECT_EQ(off.Count(kBlue), 0);
  EXPECT_TRUE(SameColour(kGreen, off.At(20, 30))) << "box frame";

  // Each press returns 1, flips the selection and marks the button held; the release clears the
  // hold.
  EXPECT_EQ(k->OnLButtonDown(rig.area, 0, 0), 1);
  EXPECT_EQ(k->isSelect(), 1);
  EXPECT_EQ(k->isOnLbtDown(), 1);
  EXPECT_EQ(k->OnLButtonUp(rig.area, 0, 0), 1);
  EXPECT_EQ(k->isOnLbtDown(), 0);
  PixelImage on = rig.Drawn();
  // Box (20, 20)-(60, 40): the horizontal rule runs through y = 30, 3 pixels thick.
  EXPECT_TRUE(SameColour(kBlue, on.At(40, 30)));
  EXPECT_TRUE(SameColour(kBlue, on.At(25, 29)));
  EXPECT_TRUE(SameColour(kWhite, on.At(40, 25)));

  k->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(k->isSelect(), 0);
  EXPECT_EQ(rig.Drawn().Count(kBlue), 0);
  // Two presses give two reports to the form under id 77 and two value-changed commands to the
  // parent; the release reports nothing.
  EXPECT_EQ(rig.form.Count(77, k), 2);
  EXPECT_EQ(canvas_rig::CountCommand(rig.parent, kVoElementValueChanged, k), 2);
}

TEST(VoPanelKeisenLine, VerticalRuleRunsThroughTheMiddleColumn) {
  FormRig rig;
  // Box (20, 20)-(40, 60), so the vertical rule lies on x 30 and x 32 stays clear.
  VoPanelKeisenLineElement* k = rig.form.CreateVoPanelKeisenLineElement(kName, 21, 21, 20, 40);
  k->SetMyPenCr(kBlue);
  k->SetVertical(1);
  k->isSelect(1);
  rig.Show();
  PixelImage img = rig.Drawn();
  // Box (20, 20)-(40, 60): x = 30.
  EXPECT_TRUE(SameColour(kBlue, img.At(30, 40)));
  EXPECT_FALSE(SameColour(kBlue, img.At(32, 40)));
  EXPECT_FALSE(SameColour(kBlue, img.At(40, 30)));
}

TEST(VoPanelKeisenLine, DisabledIgnoresThePressAndShowsNoRule) {
  FormRig rig;
  VoPanelKeisenLineElement* k = rig.form.CreateVoPanelKeisenLineElement(kName, 21, 21, 40, 20);
  k->GetPenC()->SetEnableCr(kRed);
  k->GetBackGroundC()->SetEnableCr(kGreen);
  k->SetMyPenCr(kBlue);
  k->isSelect(1);
  k->isEnable(0);
  rig.Show();
  k->Show(rig.area, 77);
  k->SetListener(&rig.listener);
  // A disabled element still returns 1 but neither toggles, holds nor reports. It draws in the
  // enable colours and hides the rule even though it is selected.
  EXPECT_EQ(k->OnLButtonDown(rig.area, 0, 0), 1);
  EXPECT_EQ(k->isSelect(), 1);
  EXPECT_EQ(k->isOnLbtDown(), 0);
  EXPECT_EQ(rig.form.Count(77, k), 0);
  EXPECT_EQ(canvas_rig::CountCommand(rig.parent, kVoElementValueChanged, k), 0);
  PixelImage img = rig.Drawn();
  EXPECT_EQ(img.Count(kBlue), 0);
  EXPECT_TRUE(SameColour(kRed, img.At(20, 30)));
  EXPECT_TRUE(SameColour(kGreen, img.At(40, 30)));
}

struct RectCase {
  const char* id;
  int kind;  // 0 rectangle, 1 rounded, 2 mouse-on
  // Flags for isMouseOver, isSelect, isSelection and isOnLbtDown.
  int over, select, selection, focusPressed;
};
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.id; }

class VoPanelRectDraw : public testing::TestWithParam<RectCase> {};

TEST_P(VoPanelRectDraw, FramesInTheNormalColoursWhateverTheState) {
  const RectCase& c = GetParam();
  FormRig rig;
  VoPanelControlElement* e;
  if (c.kind == 0)
    e = rig.form.CreateVoPanelRectElement(kName, 10, 10, 100, 50);
  else if (c.kind == 1)
    e = rig.form.CreateVoPanelRoundRectElement(kName, 10, 10, 100, 50);
  else
    e = rig.form.CreateVoPanelMouseMoveRectElement(kName, 10, 10, 100, 50);
  e->GetPenC()->SetDefCr(kRed);
  e->GetBackGroundC()->SetDefCr(kBlue);
  // Every state colour is green, so any green pixel would show a state colour in use.
  for (Colorable* set : {e->GetPenC(), e->GetBackGroundC()}) {
    set->SetOverCr(kGreen);
    set->SetSelectCr(kGreen);
    set->SetSelectionCr(kGreen);
    set->SetOnLbtDownCr(kGreen);
  }
  e->isMouseOver(c.over);
  e->isSelect(c.select);
  e->isSelection(c.selection);
  e->isOnLbtDown(c.focusPressed);
  rig.Show();
  PixelImage img = rig.Drawn();
  // Drawn from (9, 9) to (109, 59): the frame's last pixels are at 108 and 58.
  EXPECT_TRUE(SameColour(kRed, img.At(60, 9)));
  EXPECT_TRUE(SameColour(kRed, img.At(60, 58)));
  EXPECT_TRUE(SameColour(kRed, img.At(9, 30)));
  EXPECT_TRUE(SameColour(kRed, img.At(108, 30)));
  EXPECT_TRUE(SameColour(kBlue, img.At(60, 30)));
  EXPECT_FALSE(SameColour(kRed, img.At(60, 59)));
  EXPECT_FALSE(SameColour(kRed, img.At(109, 30)));
  // No state changes the frame or the fill of these three kinds.
  EXPECT_EQ(img.Count(kGreen), 0);
  // Square corners fill the corner pixel; 5 by 5 rounded ones leave it to the area.
  EXPECT_EQ(SameColour(kRed, img.At(9, 9)), c.kind != 1);
}

// Each kind is drawn both in its normal state and with state flags set.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelRectDraw,
                         testing::Values(RectCase{"rect_normal", 0, 0, 0, 0, 0}, RectCase{"rect_over", 0, 1, 0, 0, 0},
                                         RectCase{"rect_selected", 0, 0, 1, 1, 1},
                                         RectCase{"round_normal", 1, 0, 0, 0, 0},
                                         RectCase{"round_over_selected", 1, 1, 1, 1, 1},
                                         RectCase{"mouse_on_normal", 2, 0, 0, 0, 0},
                                         RectCase{"mouse_on_over", 2, 1, 1, 0, 0}),
                         [](const testing::TestParamInfo<RectCase>& info) { return std::string(info.param.id); });

TEST(VoPanelRectDraw, HiddenRectanglesDrawNothing) {
  FormRig rig;
  VoPanelControlElement* a = rig.form.CreateVoPanelRectElement(kName, 10, 10, 100, 50);
  // The second rectangle is placed below the first, so the two never overlap.
  VoPanelControlElement* b = rig.form.CreateVoPanelRoundRectElement(kName, 10, 70, 100, 50);
  for (VoPanelControlElement* e : {a, b}) {
    e->GetPenC()->SetDefCr(kRed);
    e->GetBackGroundC()->SetDefCr(kBlue);
    e->isHidden(1);
  }
  rig.Show();
  PixelImage img = rig.Drawn();
  EXPECT_EQ(img.Count(kRed) + img.Count(kBlue), 0);
}

TEST(VoPanelLineRectFactories, OnlyRuledLinesAndMouseOnRectanglesTakeTheMouse) {
  FormRig rig;
  VoCanpusPanelXArea* area = rig.form.GetCanpusPanelArea();
  VoPanelControlElement* line = rig.form.CreateVoPanelLineElement(kName, 1, 1, 10, 0);
  VoPanelControlElement* table = rig.form.CreateVoPanelTableLineElement(kName, 1, 1, 10, 0);
  VoPanelControlElement* keisen = rig.form.CreateVoPanelKeisenLineElement(kName, 1, 1, 10, 10);
  VoPanelControlElement* rect = rig.form.CreateVoPanelRectElement(kName, 1, 1, 10, 10);
  VoPanelControlElement* round = rig.form.CreateVoPanelRoundRectElement(kName, 1, 1, 10, 10);
  VoPanelControlElement* mouseOn = rig.form.CreateVoPanelMouseMoveRectElement(kName, 1, 1, 10, 10);
  struct Row {
    VoPanelControlElement* e;
    bool mouse;
    const char* name;
  } rows[] = {{line, false, "VoPanelLineElement"},        {table, false, "VoPanelTableLineElement"},
              {keisen, true, "VoPanelKeisenLineElement"}, {rect, false, "VoPanelRectElement"},
              {round, false, "VoPanelRoundRectElement"},  {mouseOn, true, "VoPanelMouseOnRectElement"}};
  EXPECT_EQ(rig.form.GetPanelElmList()->GetCount(), 6);
  // Only the ruled line and the mouse-on rectangle join the mouse list.
  EXPECT_EQ(area->GetMouseCheckList()->GetCount(), 2);
  // Offsets set after creation are seen by every element, which reads the form's values.
  rig.form.SetDrawLeft(5);
  rig.form.SetDrawTop(8);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElement(r.e) != nullptr, r.mouse);
    EXPECT_EQ(r.e->GetDrawLeft(), 5);
    EXPECT_EQ(r.e->GetDrawTop(), 8);
    // Show with no window still sets the class name.
    r.e->Show(nullptr, 3);
    EXPECT_STREQ(r.e->GetMyClassName(), r.name);
  }
  // The mouse-move factory returns an element that is also a VoPanelRectElement and is named
  // VoPanelMouseOnRectElement.
  EXPECT_NE(dynamic_cast<VoPanelMouseOnRectElement*>(mouseOn), nullptr);
  EXPECT_NE(dynamic_cast<VoPanelRectElement*>(mouseOn), nullptr);
}

}  // namespace VoPanelLineRectElements_test
