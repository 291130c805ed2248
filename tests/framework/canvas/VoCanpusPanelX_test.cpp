// The canvas form on a real window: the bars appear the first time the content does not fit
// and are laid out by the fixed table of rectangles; bar reports and wheel turns move the
// scroll offsets; factories wire their elements to the area and the offsets; the resets run by
// pages shown again (InitControl, InitPanel, InitCaptionPanel) leave no stale element behind;
// the area factories keep the area the elements are bound to.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoMessageRowCPXArea.h"
#include "canvas/VoMouseOnFocusCPXArea.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "canvas/VoTabCPXArea.h"
#include "canvas/VoTableAndCanpasCPXArea.h"
#include "canvas/VoTableAndPaperXArea.h"
#include "canvas/VoTableCPXArea.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include <typeinfo>
#include "base/VoCounters.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "WindowPlace4.h"
#include "window/VoCommands.h"
#include "DialogAnswerer.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoCanpusPanelX_test {

namespace {
// Writable arrays, as the factories and the form's constructor take char*.
char kEmpty[] = "";
char kName[] = "value";

// What a program form does: set the content size, then show.
class TestForm : public VoCanpusPanelX {
 public:
  // cellCount is a field of the base form; the two helpers let the reset tests set and read it.
  TestForm(int w, int h) : VoCanpusPanelX(kEmpty, 0, 0, w, h, nullptr) {}
  int CellCount() { return cellCount; }
  void SetCellCount(int n) { cellCount = n; }
};

// Sends WM_SIZE with the form's own width and height so the bars and the area are placed at once
// instead of on a later resize.
void Layout(VoCanpusPanelX& form) {
  SendMessageA(form.GetHWND(), WM_SIZE, 0, MAKELPARAM(form.GetWidth(), form.GetHeight()));
}
}  // namespace

// Form client 200 x 150 throughout.
struct BarCase {
  const char* id;
  int viewWidth, viewHeight, drawLeft, drawTop;
  bool barsExist;
  Rect4 horizontal, vertical, area;
};
inline void PrintTo(const BarCase& c, std::ostream* os) { *os << c.id; }

class VoCanpusPanelXBars : public testing::TestWithParam<BarCase> {};

TEST_P(VoCanpusPanelXBars, LayoutFollowsTheContentSize) {
  const BarCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 250);
  TestForm form(200, 150);
  form.SetViewWidth(c.viewWidth);
  form.SetViewHeight(c.viewHeight);
  form.SetDrawLeft(c.drawLeft);
  form.SetDrawTop(c.drawTop);
  // Show comes after the content size and offsets are set, as a program form does, so the first
  // layout already sees them.
  form.Show(parent.hwnd(), 7);
  ASSERT_TRUE(form.GetHWND());
  Layout(form);
  ASSERT_TRUE(form.GetCanpusPanelArea()->GetHWND());
  EXPECT_EQ(PlaceOf(form.GetCanpusPanelArea()->GetHWND()), c.area);
  if (!c.barsExist) {
    // Content that fits on the first layout never makes the bar windows at all.
    EXPECT_EQ(form.GetVerticalScroll()->GetHWND(), nullptr);
    EXPECT_EQ(form.GetHorizonScroll()->GetHWND(), nullptr);
  } else {
    ASSERT_TRUE(form.GetVerticalScroll()->GetHWND());
    ASSERT_TRUE(form.GetHorizonScroll()->GetHWND());
    // The bars report to the form under these ids, which the scroll tests send back as WM_COMMAND.
    EXPECT_EQ(GetDlgCtrlID(form.GetVerticalScroll()->GetHWND()), vo_cmd::kVerticalBar);
    EXPECT_EQ(GetDlgCtrlID(form.GetHorizonScroll()->GetHWND()), vo_cmd::kHorizontalBar);
    EXPECT_EQ(PlaceOf(form.GetHorizonScroll()->GetHWND()), c.horizontal);
    EXPECT_EQ(PlaceOf(form.GetVerticalScroll()->GetHWND()), c.vertical);
    // The bar object's own width must agree with its window, 17 when the vertical bar shows.
    EXPECT_EQ(form.GetVerticalScroll()->GetWidth(), c.vertical.w);
  }
  DestroyWindow(form.GetHWND());
}

// Worked numbers: a bar is 17 pixels, so a vertical bar sits at x 200 - 17 = 183 and a horizontal
// one at y 150 - 17 = 133; as soon as either bar is needed both windows are made, but the unneeded
// one is left 0 wide or 0 high, and the area loses only the space of the visible bar; the same
// 110-high content needs the bar at DrawTop 50 but not at 1, so the offset enters the fit check.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoCanpusPanelXBars,
    testing::Values(
        BarCase{"fits_exactly", 200, 150, 1, 1, false, {}, {}, {0, 0, 200, 150}},
        BarCase{"one_pixel_taller", 200, 151, 1, 1, true, {0, 133, 0, 0}, {183, 0, 17, 133}, {0, 0, 183, 150}},
        BarCase{"one_pixel_wider", 201, 150, 1, 1, true, {0, 133, 183, 17}, {183, 0, 0, 0}, {0, 0, 200, 133}},
        BarCase{"both", 400, 300, 1, 1, true, {0, 133, 183, 17}, {183, 0, 17, 133}, {0, 0, 183, 133}},
        // Scrolled down, content that would fit from the top still needs the bar.
        BarCase{"scrolled_keeps_bar", 200, 110, 1, 50, true, {0, 133, 0, 0}, {183, 0, 17, 133}, {0, 0, 183, 150}},
        BarCase{"unscrolled_same_content_fits", 200, 110, 1, 1, false, {}, {}, {0, 0, 200, 150}}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.id); });

// Once made, the bars are never destroyed: when the content fits again they are moved to the
// client's right and bottom edges with zero size and the area gets the whole client back.
TEST(VoCanpusPanelXBarsLater, ContentThatFitsAgainHidesTheBarsButKeepsThem) {
  RecordingWindow parent(40, 40, 300, 250);
  TestForm form(200, 150);
  form.SetViewHeight(400);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  ASSERT_TRUE(form.GetVerticalScroll()->GetHWND());
  form.SetViewHeight(100);
  Layout(form);
  ASSERT_TRUE(form.GetVerticalScroll()->GetHWND());
  // x 200 and y 150 are the client's edges, so the zero-sized bars lie just outside the area.
  EXPECT_EQ(PlaceOf(form.GetVerticalScroll()->GetHWND()), (Rect4{200, 0, 0, 0}));
  EXPECT_EQ(PlaceOf(form.GetHorizonScroll()->GetHWND()), (Rect4{0, 150, 0, 0}));
  EXPECT_EQ(PlaceOf(form.GetCanpusPanelArea()->GetHWND()), (Rect4{0, 0, 200, 150}));
  DestroyWindow(form.GetHWND());
}

TEST(VoCanpusPanelXWindows, ClassesIdsAndTheAreaUnderTheForm) {
  RecordingWindow parent(40, 40, 300, 250);
  TestForm form(200, 150);
  // Counts bitmaps made from here on, so the form and the area must each add exactly one.
  int bitmapsBefore = GetCreateBitMapCount();
  form.Show(parent.hwnd(), 7);
  char name[64] = {0};
  GetClassNameA(form.GetHWND(), name, sizeof(name));
  EXPECT_STREQ(name, "VoCanpusPanelX");
  EXPECT_EQ(GetDlgCtrlID(form.GetHWND()), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  ASSERT_TRUE(area);
  EXPECT_EQ(GetParent(area), form.GetHWND());
  // The area is always child id 1 of the form, whatever id the form itself gets.
  EXPECT_EQ(GetDlgCtrlID(area), 1);
  GetClassNameA(area, name, sizeof(name));
  EXPECT_STREQ(name, "VoCanpusPanelXArea");
  // The form's own count and the area's.
  EXPECT_EQ(GetCreateBitMapCount() - bitmapsBefore, 2);
  DestroyWindow(form.GetHWND());
}

// ---- scrolling ----

TEST(VoCanpusPanelXScroll, BarReportsMoveTheOffsetsAndRedrawTheArea) {
  RecordingWindow parent(40, 40, 300, 250);
  TestForm form(200, 150);
  form.SetViewHeight(1000);
  form.SetViewWidth(1000);
  VoPanelButtonElement* e = form.CreateVoPanelButtonElement(kName, 40, 40, 30, 20);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  // A bar report carries the bar's id in wParam and the new position in lParam; the form copies
  // the position into DrawTop or DrawLeft.
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 25);
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kHorizontalBar, 11);
  EXPECT_EQ(form.GetDrawTop(), 25);
  EXPECT_EQ(form.GetDrawLeft(), 11);
  // The element reads the offsets through its pointers.
  EXPECT_EQ(e->GetDrawTop(), 25);
  EXPECT_EQ(e->GetDrawLeft(), 11);
  DestroyWindow(form.GetHWND());
}

struct WheelCase {
  const char* id;
  int viewHeight;  // 1000: the bar is shown; 100: it fits
  int shrinkTo;    // > 0: the content shrinks to this after the bar was made
  int delta;       // the wheel delta
  int startTop;    // bar position and DrawTop before the turn
  int expectTop;
};
inline void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.id; }

class VoCanpusPanelXWheel : public testing::TestWithParam<WheelCase> {};

// The form turns one wheel notch of 120 into one bar step, clamped to the bar's range, and only
// while the vertical bar is visible.
TEST_P(VoCanpusPanelXWheel, MovesTheVerticalBarByItsStep) {
  const WheelCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 250);
  TestForm form(200, 150);
  form.SetViewHeight(c.viewHeight);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  if (c.shrinkTo > 0) {
    form.SetViewHeight(c.shrinkTo);
    Layout(form);
  }
  // A fixed range and step of 30 make the expected tops independent of the layout's own bar
  // settings.
  form.GetVerticalScroll()->SetMaxRimit(900);
  form.GetVerticalScroll()->SetSridMovePower(30);
  form.GetVerticalScroll()->SetSriderPosition(c.startTop);
  form.SetDrawTop(c.startTop);
  // Through the area, as the turn arrives: it hands it to the form.
  SendMessageA(form.GetCanpusPanelArea()->GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)c.delta), 0);
  EXPECT_EQ(form.GetDrawTop(), c.expectTop);
  DestroyWindow(form.GetHWND());
}

// Worked: a delta of -120 from top 1 moves down one step to 31; +120 from 61 moves back to 31;
// +120 at 1 cannot go above the top and stays 1; with no bar window, or with the bar hidden after
// the content shrank to 100, the top stays 1.
INSTANTIATE_TEST_SUITE_P(Cases, VoCanpusPanelXWheel,
                         testing::Values(WheelCase{"towards_user_steps_down", 1000, 0, -120, 1, 31},
                                         WheelCase{"away_steps_up", 1000, 0, 120, 61, 31},
                                         WheelCase{"away_at_top_stays", 1000, 0, 120, 1, 1},
                                         WheelCase{"no_bar_window", 100, 0, -120, 1, 1},
                                         WheelCase{"bar_hidden_after_shrink", 1000, 100, -120, 1, 1}),
                         [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.id); });

// None of these commands may reach the parent or move the offsets.
TEST(VoCanpusPanelXCommands, RedrawWithoutElementIsIgnoredAndOthersAreLeftToTheDerivedForm) {
  RecordingWindow parent(40, 40, 300, 250);
  TestForm form(200, 150);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  // A redraw request whose lParam names no element is dropped instead of being read as a pointer.
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kElementRedraw, 0);
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kValueChanged, 0);
  SendMessageA(form.GetHWND(), WM_COMMAND, 4000, 0);
  // Pumped so that anything the form posted rather than sent would still reach the parent before
  // the count.
  PumpMessages(20);
  EXPECT_EQ(parent.Count(WM_COMMAND), 0) << parent.Dump();
  EXPECT_EQ(form.GetDrawTop(), 1);
  DestroyWindow(form.GetHWND());
}

// ---- factories ----

TEST(VoCanpusPanelXFactories, ElementsAreWiredToTheAreaAndTheOffsets) {
  // The factories work before Show: the elements are bound to the area and the offsets while no
  // window exists.
  TestForm form(200, 150);
  VoPanelButtonElement* b = form.CreateVoPanelButtonElement(kName, 1, 2, 30, 20);
  VoPanelColorChoseElement* c = form.CreateVoPanelColorChoseElement(kName, 40, 2, 30, 20);
  VoPanelScrollSliderElement* s = form.CreateVoPanelScrollSliderElement(kName, 80, 2, 30, 20);
  // Paper goes into its own list, so the panel list still counts 3.
  VoPanelPaperElement* p = form.CreateVoPanelPaperElement(kName, 0, 0, 100, 100);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 3);
  EXPECT_EQ(form.GetPaperPanelElmList()->GetCount(), 1);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(b), 1);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(c), 2);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(s), 3);
  // Paper is neither hit-tested nor drawn by this area.
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(p), 0);
  EXPECT_STREQ(b->GetCaption(), "value");
  EXPECT_STREQ(b->GetInitCaption(), "value");
  EXPECT_EQ(b->IsUpdate(), 0);
  EXPECT_EQ(b->GetLeft(), 1);
  EXPECT_EQ(b->GetTop(), 2);
  form.SetDrawLeft(9);
  form.SetDrawTop(4);
  // Paper too reads the form's offsets, though the area does not hit-test it.
  for (VoPanelControlElement* e :
       {(VoPanelControlElement*)b, (VoPanelControlElement*)c, (VoPanelControlElement*)s, (VoPanelControlElement*)p}) {
    EXPECT_EQ(e->GetDrawLeft(), 9);
    EXPECT_EQ(e->GetDrawTop(), 4);
  }
}

// Asked for an area after an element exists, the form keeps the area the element is bound to
// and says so in a box, so that the page's author finds the order wrong at once.
TEST(VoCanpusPanelXFactories, AnAreaFactoryAfterElementsKeepsTheAreaAndReportsTheMisuse) {
  TestForm form(200, 150);
  // Catches the message box the form raises, counting it and closing it with the queued answer.
  DialogAnswerer answerer;
  // With no element yet, the default area is swapped for a new one without any box.
  form.CreateVoCanpusPanelXArea();
  VoCanpusPanelXArea* fresh = form.GetCanpusPanelArea();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(answerer.count(), 0) << "before any element the area is replaced silently";
  VoPanelButtonElement* b = form.CreateVoPanelButtonElement(kName, 1, 2, 30, 20);
  // Queued before the factory call, as the box blocks until answered.
  answerer.Answer(IDOK);
  form.CreateVoTableCPXArea();
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "Error");
  EXPECT_NE(answerer.last()->text.find("InstallArea"), std::string::npos);
  // The misused factory leaves the area in place, so b stays hit-tested at index 1.
  EXPECT_EQ(form.GetCanpusPanelArea(), fresh);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetMouseCheckList()->GetControlWrapElementIndex(b), 1);
}

TEST(VoCanpusPanelXFactories, EveryAreaFactoryGivesAnAreaOfItsOwnKindWiredToTheForm) {
  using Factory = void (VoCanpusPanelX::*)();
  struct AreaCase {
    Factory factory;
    const std::type_info& kind;
    const char* windowClass;
  };
  // Each factory is paired with the C++ type it must make and the window class that area
  // registers.
  const AreaCase cases[] = {
      {&VoCanpusPanelX::CreateVoCanpusPanelXArea, typeid(VoCanpusPanelXArea), "VoCanpusPanelXArea"},
      {&VoCanpusPanelX::CreateVoSimpleTableCPXArea, typeid(VoSimpleTableCPXArea), "VoSimpleTableCPXArea"},
      {&VoCanpusPanelX::CreateVoTableCPXArea, typeid(VoTableCPXArea), "VoTableCPXArea"},
      {&VoCanpusPanelX::CreateVoTableAndCanpasCPXArea, typeid(VoTableAndCanpasCPXArea), "VoTableAndCanpasCPXArea"},
      {&VoCanpusPanelX::CreateVoTableAndCanpasCPEnterRightXArea, typeid(VoTableAndCanpasCPEnterRightXArea),
       "VoTableAndCanpasCPEnterRightXArea"},
      {&VoCanpusPanelX::CreateVoTableAndPaperXArea, typeid(VoTableAndPaperXArea), "VoTableAndPaperXArea"},
      {&VoCanpusPanelX::CreateVoMessageRowCPXArea, typeid(VoMessageRowCPXArea), "VoMessageRowCPXArea"},
      {&VoCanpusPanelX::CreateVoMouseOnFocusCPXArea, typeid(VoMouseOnFocusCPXArea), "VoMouseOnFocusCPXArea"},
      {&VoCanpusPanelX::CreateVoTabCPXArea, typeid(VoTabCPXArea), "VoTabCPXArea"},
  };
  // A new form and parent per case, so each factory replaces the default area of an untouched
  // form.
  for (const AreaCase& c : cases) {
    RecordingWindow parent(40, 40, 300, 250);
    TestForm form(200, 150);
    (form.*c.factory)();
    VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
    // typeid on the dereferenced pointer gives the dynamic type, so a factory that made the base
    // area would fail here.
    EXPECT_TRUE(typeid(*area) == c.kind) << c.windowClass << " made " << typeid(*area).name();
    // A tall content makes the bars exist, so the check of the shared vertical bar compares real
    // objects.
    form.SetViewHeight(1000);
    form.Show(parent.hwnd(), 7);
    Layout(form);
    ASSERT_TRUE(area->GetHWND());
    char windowClass[64] = {0};
    GetClassNameA(area->GetHWND(), windowClass, sizeof(windowClass));
    EXPECT_STREQ(windowClass, c.windowClass);
    // The area works on the form's own lists, bar and offsets, not copies, as the DrawTop check
    // after the change shows.
    EXPECT_EQ(area->GetGazouVoPanelElementList(), form.GetGazouPanelElmList());
    EXPECT_EQ(area->GetPanelElementList(), form.GetPanelElmList());
    EXPECT_EQ(area->GetVerticalScroll(), form.GetVerticalScroll());
    form.SetDrawTop(33);
    EXPECT_EQ(area->GetDrawTop(), 33);
    DestroyWindow(form.GetHWND());
  }
}

TEST(VoCanpusPanelXFactories, ThePaperAreaStartsWithoutDrawingPaper) {
  TestForm form(200, 150);
  form.CreateVoTableAndPaperXArea();
  VoTableAndPaperXArea* area = dynamic_cast<VoTableAndPaperXArea*>(form.GetCanpusPanelArea());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->IsDrawPaperBl(), 0);
  EXPECT_EQ(area->GetPaperList(), nullptr);
}

// ---- resets ----

TEST(VoCanpusPanelXReset, InitControlDeletesElementsAndPicturesButKeepsPaper) {
  RecordingWindow parent(40, 40, 300, 250);
  TestForm form(200, 150);
  form.SetViewHeight(1000);
  VoPanelButtonElement* a = form.CreateVoPanelButtonElement(kName, 1, 2, 30, 20);
  VoPanelButtonElement* b = form.CreateVoPanelButtonElement(kName, 40, 2, 30, 20);
  form.CreateVoPanelPaperElement(kName, 0, 0, 100, 100);
  // A picture element, kept in the form's separate picture list.
  form.GetGazouPanelElmList()->CreateElementOf<VoPanelButtonElement>(kName, 0, 0, 5, 5);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  // a and b are put into every area list the reset must empty: radio groups, message rows, focus
  // and the mouse-over pointer.
  area->GetRadioBtListList()->CreateVoPanelControlWrapList()->AddVoPanelControlWrapElement(a);
  area->GetMessageRowList()->AddVoPanelControlWrapElement(b);
  area->GetFocusElmList()->AddVoPanelControlWrapElement(a);
  area->SetMouseOnElement(b);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  // Scrolls to 40 through a bar report, so the reset has a non-default offset and bar position to
  // undo.
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 40);
  form.GetVerticalScroll()->SetMaxRimit(500);
  form.GetVerticalScroll()->SetSriderPosition(40);

  form.InitControl();
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 0);
  EXPECT_EQ(form.GetGazouPanelElmList()->GetCount(), 0);
  EXPECT_EQ(form.GetPaperPanelElmList()->GetCount(), 1);
  EXPECT_EQ(form.GetDrawTop(), 1);
  EXPECT_EQ(form.GetDrawLeft(), 1);
  EXPECT_EQ(form.GetVerticalScroll()->GetSriderPosition(), 1);
  EXPECT_EQ(area->GetMouseCheckList()->GetCount(), 0);
  EXPECT_EQ(area->GetFocusElmList()->GetCount(), 0);
  EXPECT_EQ(area->GetMouseOnElement(), nullptr);
  // Lists the reset used to leave naming deleted elements.
  EXPECT_EQ(area->GetRadioBtListList()->GetCount(), 0);
  EXPECT_EQ(area->GetMessageRowList()->GetCount(), 0);
  // A radio report after the reset finds no group and touches nothing.
  SendMessageA(area->GetHWND(), WM_COMMAND, 427, 0);
  DestroyWindow(form.GetHWND());
}

// InitPanel clears the selection flags and list, zeroes cellCount and deletes pictures, but keeps
// panel elements, as the count of 1 at the end shows.
TEST(VoCanpusPanelXReset, InitPanelClearsSelectionCounterAndPictures) {
  TestForm form(200, 150);
  VoPanelButtonElement* a = form.CreateVoPanelButtonElement(kName, 1, 2, 30, 20);
  VoPanelButtonElement* pic = form.GetGazouPanelElmList()->CreateElementOf<VoPanelButtonElement>(kName, 0, 0, 5, 5);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  area->GetGazouMouseCheckList()->AddVoPanelControlWrapElement(pic);
  area->SetMouseOnElement(pic);
  // Called with an argument it sets the flag; without one it reads it.
  a->isSelection(1);
  area->GetSelectionTrueList()->AddVoPanelControlWrapElement(a);
  // The picture is in the selection list too, so clearing must not read it after the pictures are
  // deleted.
  area->GetSelectionTrueList()->AddVoPanelControlWrapElement(pic);
  form.SetCellCount(5);

  form.InitPanel();
  EXPECT_EQ(a->isSelection(), 0);
  EXPECT_EQ(area->GetSelectionTrueList()->GetCount(), 0);
  EXPECT_EQ(form.CellCount(), 0);
  EXPECT_EQ(form.GetGazouPanelElmList()->GetCount(), 0);
  EXPECT_EQ(area->GetGazouMouseCheckList()->GetCount(), 0);
  // The deleted picture was under the mouse: the area no longer names it.
  EXPECT_EQ(area->GetMouseOnElement(), nullptr);
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 1);
}

// IsUpdate looks only at elements in the area's update list; InitCaptionPanel puts every caption
// back to its initial one.
TEST(VoCanpusPanelXReset, InitCaptionPanelAndIsUpdate) {
  TestForm form(200, 150);
  VoPanelButtonElement* a = form.CreateVoPanelButtonElement(kName, 1, 2, 30, 20);
  VoPanelButtonElement* b = form.CreateVoPanelButtonElement(kName, 40, 2, 30, 20);
  form.GetCanpusPanelArea()->GetUpdElmList()->AddVoPanelControlWrapElement(a);
  EXPECT_EQ(form.IsUpdate(), 0);
  char changed[] = "changed";
  b->SetCaption(changed);
  EXPECT_EQ(form.IsUpdate(), 0) << "b is not in the update list";
  a->SetCaption(changed);
  EXPECT_EQ(form.IsUpdate(), 1);
  // Restores both a and b, whether or not they are in the update list.
  form.InitCaptionPanel();
  EXPECT_STREQ(a->GetCaption(), "value");
  EXPECT_STREQ(b->GetCaption(), "value");
  EXPECT_EQ(form.IsUpdate(), 0);
}

namespace {
// Counts calls to CountHook; reset before use as other tests share it.
int g_hookCalls = 0;
void CountHook(VoCanpusPanelX*) { ++g_hookCalls; }
}  // namespace

TEST(VoCanpusPanelXReset, InitControlFuncCallsTheFunctionWithTheForm) {
  TestForm form(200, 150);
  g_hookCalls = 0;
  // The function is called with the form; a null function is skipped, so the total stays 1.
  InitControlFunc(&form, CountHook);
  InitControlFunc(&form, nullptr);
  EXPECT_EQ(g_hookCalls, 1);
}

// The default area's edits move down after Enter; this area switches the plain, half-width and
// number edits to move right and leaves the password edit moving down.
TEST(VoCanpusPanelXFactories, TheEnterRightAreaMakesEnterMoveRightInTheCellEdits) {
  TestForm plain(200, 150);
  EXPECT_EQ(plain.GetCanpusPanelArea()->GetVoEdit()->GetSusumuIchi(), VK_DOWN);
  TestForm form(200, 150);
  form.CreateVoTableAndCanpasCPEnterRightXArea();
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  EXPECT_EQ(area->GetVoEdit()->GetSusumuIchi(), VK_RIGHT);
  EXPECT_EQ(area->GetVoHankakuEdit()->GetSusumuIchi(), VK_RIGHT);
  EXPECT_EQ(area->GetVoNumberEdit()->GetSusumuIchi(), VK_RIGHT);
  EXPECT_EQ(area->GetVoPassEdit()->GetSusumuIchi(), VK_DOWN);
}

// The list appends each new element at its end, so walking from the first node must meet them in
// creation order.
TEST(VoCanpusPanelXFactories, TheListsButtonScrollAndPaperFactoriesMakeTheirKindsInOrder) {
  VoPanelElementList list;
  VoPanelControlElement* made[] = {list.CreateVoPanelButtonElement(kName, 1, 2, 3, 4),
                                   list.CreateVoPanelLbtButtonElement(kName, 1, 2, 3, 4),
                                   list.CreateVoPanelLeftRightButtonElement(kName, 1, 2, 3, 4),
                                   list.CreateVoPanelPlusButtonElement(kName, 1, 2, 3, 4),
                                   list.CreateVoPanelScrollButtonElement(kName, 1, 2, 3, 4),
                                   list.CreateVoPanelScrollSliderElement(kName, 1, 2, 3, 4),
                                   list.CreateVoPanelPaperElement(kName, 1, 2, 3, 4)};
  // The kinds that write a class name write their own at Show; the hot area writes none.
  const char* const names[] = {"VoPanelButtonElement",
                               "",
                               "VoPanelLeftRightButtonElement",
                               "VoPanelPlusButtonElement",
                               "VoPanelScrollButtonElement",
                               "VoPanelScrollSliderElement",
                               "VoPanelPaperElement"};
  EXPECT_EQ(list.GetCount(), 7);
  VoListXElement* node = list.GetFirstElement();
  // Checks the node before stepping, then the shared defaults: caption, no update, width as given
  // and no window.
  for (int i = 0; i < 7; ++i) {
    ASSERT_EQ(node, made[i]) << "creation order, at " << i;
    node = node->GetNextElement();
    EXPECT_STREQ(made[i]->GetCaption(), "value");
    EXPECT_EQ(made[i]->IsUpdate(), 0);
    EXPECT_EQ(made[i]->GetWidth(), 3);
    EXPECT_EQ(made[i]->GetHWND(), nullptr) << "not shown by the list";
    // Shown with a null parent only so the element writes its class name; the hot area writes
    // none.
    made[i]->Show(nullptr, 5);
    EXPECT_STREQ(made[i]->GetMyClassName(), names[i]);
  }
}

// Each of these factories asks the area for the shared window of its kind and binds the element to
// it; the flags show which shared windows were requested, and the plain edit and plain combo were
// not.
TEST(VoCanpusPanelXFactories, TheHalfWidthEditsAndTheCheckComboAreBoundToTheirOwnSharedWindows) {
  TestForm form(200, 150);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  VoPanelEditElement* half = form.CreateVoPanelHankakuEditElement(kName, 1, 2, 30, 20);
  VoPanelEditElement* number = form.CreateVoPanelHankakuNumberEditElement(kName, 1, 30, 30, 20);
  VoPanelComboBoxElement* check = form.CreateVoPanelComboCheckBoxElement(kName, 1, 60, 30, 20);
  EXPECT_EQ(half->GetVoEdit(), area->GetVoHankakuEdit());
  EXPECT_EQ(number->GetVoEdit(), area->GetVoNumberEdit());
  EXPECT_EQ(check->GetPopUp(), area->GetComboCheckPop());
  EXPECT_EQ(area->IsEditHankakuCreateBl(), 1);
  EXPECT_EQ(area->IsEditNumberCreateBl(), 1);
  EXPECT_EQ(area->IsComboCheckCreateBl(), 1);
  EXPECT_EQ(area->IsEditCreateBl(), 0);
  EXPECT_EQ(area->IsComboCreateBl(), 0);
}

namespace {
// Reads the reference-mode fields of a table area.
struct TableAreaFields : VoSimpleTableCPXArea {
  // A pointer to a protected member named through the derived class can be applied to any area
  // object, which lets the test read and set these two fields without the area being a
  // TableAreaFields.
  static VoPanelControlElement* Clicked(VoSimpleTableCPXArea* a) { return a->*(&TableAreaFields::sansyoClickElement); }
  static void SetClicked(VoSimpleTableCPXArea* a, VoPanelControlElement* e) {
    a->*(&TableAreaFields::sansyoClickElement) = e;
  }
  static VoPanelTableSansyoEditElement* Edit(VoSimpleTableCPXArea* a) {
    return a->*(&TableAreaFields::sansyoEditElement);
  }
};
}  // namespace

// A form reset while a formula is typed deletes the cell pressed in reference mode and the
// formula field: both table areas forget them, so the next release reads neither; a field that
// is not the form's own stays.
TEST(VoCanpusPanelXReset, TableAreasForgetTheReferenceCellAndFieldWithTheElements) {
  using Factory = void (VoCanpusPanelX::*)();
  // Both table areas hold the reference-mode cell and field, so both must drop them on reset.
  for (Factory factory : {&VoCanpusPanelX::CreateVoSimpleTableCPXArea, &VoCanpusPanelX::CreateVoTableCPXArea}) {
    TestForm form(200, 150);
    (form.*factory)();
    VoSimpleTableCPXArea* area = dynamic_cast<VoSimpleTableCPXArea*>(form.GetCanpusPanelArea());
    ASSERT_NE(area, nullptr);
    VoPanelTableEditElement* cell = form.CreateVoPanelTableEditElement(kName, 0, 0, 60, 20);
    VoPanelTableSansyoEditElement* field = form.CreateVoPanelTableSansyoEditElement(kName, 0, 30, 100, 20);
    area->SetVoPanelTableSansyoEditElement(field);
    // Marks the cell as the one pressed in reference mode, as a click during formula entry would.
    TableAreaFields::SetClicked(area, cell);
    // Both cell and field are the form's elements and are deleted here, so both pointers must come
    // back null.
    form.InitControl();
    EXPECT_EQ(nullptr, TableAreaFields::Clicked(area));
    EXPECT_EQ(nullptr, TableAreaFields::Edit(area));

    // A field not made by the form is not deleted by the reset, so the area keeps naming it.
    VoPanelTableSansyoEditElement outside;
    area->SetVoPanelTableSansyoEditElement(&outside);
    form.InitControl();
    EXPECT_EQ(&outside, TableAreaFields::Edit(area));
    // Cleared before outside is destroyed, which happens before the form at the end of the loop
    // body, so the area never names a dead object.
    area->SetVoPanelTableSansyoEditElement(nullptr);
  }
}

}  // namespace VoCanpusPanelX_test
