// The drawing area on real windows: only elements meeting the visible content window are
// painted into the back bitmap (strict edges), pictures above elements; shared windows exist
// only for the flags raised (before or after the area's window) and collapse on a resize; the shared
// edits are set up for their kinds and get their own notifications back; the commands the
// area handles itself and those it routes to its parent or to an element's listener.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoCanpusPanelXArea.h"
#include <imm.h>
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoCanpusPanelXArea_test {

namespace {
// The empty caption that both the form and the bare area are built with.
char kEmpty[] = "";
// The caption every probe starts with. The delete-menu test checks that it is still "value" while
// no element is under the mouse, and that it becomes empty once the command finds one.
char kName[] = "value";

// An element that fills its scrolled rectangle with one colour and counts its draws.
class Probe : public VoPanelControlElement {
 public:
  // Red unless a test recolours it. Tests that lay two probes over each other make one of them
  // blue, so a single pixel shows which one lies on top.
  COLORREF colour = RGB(255, 0, 0);
  // Incremented on every Draw call. Tests reset it after Show and layout, which may already have
  // painted, so that only the draw under test is counted.
  int draws = 0;
  int rButtonUps = 0;
  // Read by the timer test to see which element the area's WM_TIMER reached, if any.
  int timers = 0;
  // Turns content coordinates into area coordinates by subtracting the scroll offsets. For
  // example, an element at (40, 40) with DrawLeft 10 and DrawTop 20 fills from area (30, 20) to
  // (40, 30).
  void Draw(HDC dc) override {
    ++draws;
    RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
    r.right = r.left + GetWidth();
    r.bottom = r.top + GetHeight();
    // The brush is made and deleted on each draw, so repeated paints do not pile up GDI objects.
    HBRUSH b = CreateSolidBrush(colour);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  int OnRButtonUp(HWND, WPARAM, LPARAM) override {
    ++rButtonUps;
    return 1;
  }
  // Only counts the call. Which element gets it is decided by the area, not by the probe.
  int OnTimer(HWND, WPARAM, LPARAM) override {
    ++timers;
    return 1;
  }
};

// A form whose client, and so its area, is w x h. It is subclassed so the tests can call the
// form's element factory, its picture list, its area and PointAtOffsets from inside the class.
class ProbeForm : public VoCanpusPanelX {
 public:
  ProbeForm(int w, int h) : VoCanpusPanelX(kEmpty, 0, 0, w, h, nullptr) {}
  // The probe is made through the form's mouse-element factory, so the area draws and hit-tests it
  // like any other element.
  Probe* AddProbe(int x, int y, int w, int h) { return CreateMouseElement<Probe>(kName, x, y, w, h); }
  // A picture takes three steps here. It is made in the picture list, registered in the area's
  // picture mouse list, and then passed to PointAtOffsets. The draw test shows that it then
  // scrolls with the same offsets as the elements: content (21, 31) lands at area (20, 30) with
  // offsets of 1.
  Probe* AddPicture(int x, int y, int w, int h) {
    Probe* p = gazouList->CreateElementOf<Probe>(kName, x, y, w, h);
    area->GetGazouMouseCheckList()->AddVoPanelControlWrapElement(p);
    PointAtOffsets(p);
    return p;
  }
};

// Sends a WM_SIZE with zero sizes straight to the form. The tests use it to make the form lay its
// area out again, which also collapses any shared window that lay over an element.
void Layout(VoCanpusPanelX& form) { SendMessageA(form.GetHWND(), WM_SIZE, 0, 0); }

// EnumChildWindows also walks grandchildren, so this counts matching windows at any depth below
// the parent. Class names are compared without regard to case.
int CountChildrenOfClass(HWND parent, const char* cls) {
  struct Ctx {
    const char* cls;
    int n;
  } ctx{cls, 0};
  // The lambda has no captures, so it converts to the plain callback pointer. Its state travels
  // through the LPARAM, and returning TRUE keeps the enumeration going.
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lp) -> BOOL {
        Ctx* c = (Ctx*)lp;
        char name[64] = {0};
        GetClassNameA(hwnd, name, sizeof(name));
        if (lstrcmpiA(name, c->cls) == 0) ++c->n;
        return TRUE;
      },
      (LPARAM)&ctx);
  return ctx.n;
}
}  // namespace

// Area 100 x 80 (the form's client, content that fits), scrolled to DrawLeft 10, DrawTop 20:
// the visible content window is x in (10, 110), y in (20, 100), open at both ends.
struct VisibleCase {
  const char* id;
  int x, y, w, h;
  bool drawn;
  int px, py;  // a pixel of the area that shows the element when drawn
};
// Lets gtest print a case by its id in failure messages instead of as raw bytes.
inline void PrintTo(const VisibleCase& c, std::ostream* os) { *os << c.id; }

class VoCanpusPanelXAreaVisible : public testing::TestWithParam<VisibleCase> {};

// An element is drawn only when its box overlaps the open window: x + w > 10, x < 110, y + h > 20
// and y < 100. For example, "right_edge_on_drawleft" ends exactly at x 10, so it is skipped.
TEST_P(VoCanpusPanelXAreaVisible, OnlyElementsMeetingTheWindowAreDrawn) {
  const VisibleCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  Probe* p = form.AddProbe(c.x, c.y, c.w, c.h);
  form.Show(parent.hwnd(), 7);
  // Layout comes before the offsets are set, so the resize does not reset or repaint over the
  // offsets under test.
  Layout(form);
  form.SetDrawLeft(10);
  form.SetDrawTop(20);
  p->draws = 0;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  // Paints into the memory bitmap only. The assertions read that bitmap, not the screen.
  area->Draw();
  EXPECT_EQ(p->draws, c.drawn ? 1 : 0);
  PixelImage image = ReadBitmap(area->GetMemHBIT());
  // A width of 100 shows that the back bitmap matches the area and not the parent window.
  ASSERT_EQ(image.width(), 100);
  if (c.drawn) {
    EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(c.px, c.py)));
  } else {
    // A skipped element must leave no red pixel anywhere, not merely at one sampled spot.
    EXPECT_EQ(image.Count(RGB(255, 0, 0)), 0);
  }
  DestroyWindow(form.GetHWND());
}

// In each case, the sampled pixel is the content point minus (10, 20). For example,
// "last_visible_column" at x 109 lands on area column 99, the bitmap's last, and
// "partly_above_window" at y 15 starts at area y -5, so row 0 is red.
INSTANTIATE_TEST_SUITE_P(Cases, VoCanpusPanelXAreaVisible,
                         testing::Values(VisibleCase{"inside", 40, 40, 10, 10, true, 30, 20},
                                         VisibleCase{"partly_left_of_window", 5, 40, 10, 10, true, 0, 20},
                                         VisibleCase{"right_edge_on_drawleft", 0, 40, 10, 10, false, 0, 0},
                                         VisibleCase{"partly_above_window", 40, 15, 10, 10, true, 30, 0},
                                         VisibleCase{"bottom_edge_on_drawtop", 40, 10, 10, 10, false, 0, 0},
                                         VisibleCase{"last_visible_column", 109, 40, 10, 10, true, 99, 20},
                                         VisibleCase{"left_edge_on_window_right", 110, 40, 10, 10, false, 0, 0},
                                         VisibleCase{"last_visible_row", 40, 99, 10, 10, true, 30, 79},
                                         VisibleCase{"top_on_window_bottom", 40, 100, 10, 10, false, 0, 0}),
                         [](const testing::TestParamInfo<VisibleCase>& info) { return std::string(info.param.id); });

// With offsets of 1, the red probe covers area (10, 20) to (40, 50) and the blue picture covers
// (20, 30) to (50, 60). At (25, 35) both overlap and blue must win. Columns 0 and 99 at y 50 are
// expected in the pen's green frame colour, and (80, 70) lies on the white background.
TEST(VoCanpusPanelXAreaDraw, PicturesLieAboveElementsAndTheFrameIsDrawn) {
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  Probe* under = form.AddProbe(11, 21, 30, 30);
  Probe* picture = form.AddPicture(21, 31, 30, 30);
  picture->colour = RGB(0, 0, 255);
  // The pen's default colour is set before Show, so the first paint already uses it.
  form.GetCanpusPanelArea()->GetPenC()->SetDefCr(RGB(0, 128, 0));
  form.Show(parent.hwnd(), 7);
  Layout(form);
  form.SetDrawLeft(1);
  form.SetDrawTop(1);
  form.GetCanpusPanelArea()->Draw();
  PixelImage image = ReadBitmap(form.GetCanpusPanelArea()->GetMemHBIT());
  EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(12, 22)));
  // Where both lie, the picture.
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), image.At(25, 35)));
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(0, 50)));
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(99, 50)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(80, 70)));
  (void)under;
  DestroyWindow(form.GetHWND());
}

// The view is 400 high, so the area can scroll. Before the scroll, the probe at content y 100 lies
// below the 80-high area and shows no red.
TEST(VoCanpusPanelXAreaDraw, ScrollReportRedrawsAtTheNewOffset) {
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  form.SetViewHeight(400);
  form.AddProbe(10, 100, 20, 20);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  PixelImage before = ReadBitmap(form.GetCanpusPanelArea()->GetMemHBIT());
  EXPECT_EQ(before.Count(RGB(255, 0, 0)), 0);
  // The test treats lParam as the new vertical offset carried by the scroll-bar report. The area
  // must repaint its back bitmap as it handles the command, since nothing else triggers a draw.
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 61);
  PixelImage after = ReadBitmap(form.GetCanpusPanelArea()->GetMemHBIT());
  // Content y 100 at offset 61 lies at area y 39.
  EXPECT_TRUE(SameColour(RGB(255, 0, 0), after.At(9, 39)));
  // The row just above must not be red, which shows the top edge sits exactly at 39 and is not
  // merely somewhere near it.
  EXPECT_FALSE(SameColour(RGB(255, 0, 0), after.At(9, 38)));
  DestroyWindow(form.GetHWND());
}

// The band is 20 high. The header sits at content y 0 in the fixed-row list, and the body starts
// at content y 21. Scrolling to DrawTop 11 moves the body to area y 10..60, so rows 10..19 would
// show red unless the band is painted over them.
TEST(VoCanpusPanelXAreaDraw, FixedTopBandCoversScrolledContentAndKeepsItsHeaders) {
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  Probe* body = form.AddProbe(1, 21, 90, 50);
  Probe* header = form.AddProbe(1, 0, 50, 20);
  header->colour = RGB(0, 0, 255);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  // The band height is set before Show, so the first layout already knows about it.
  area->SetFixTop(20);
  area->AddFixRowControl(header);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  form.SetDrawTop(11);  // the body now reaches up under the band
  area->Draw();
  PixelImage image = ReadBitmap(area->GetMemHBIT());
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), image.At(5, 5)));        // header, not scrolled
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), image.At(5, 15)));       // band over the body
  EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(5, 25)));       // body below the band
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(70, 15)));  // band right of the header
  (void)body;
  DestroyWindow(form.GetHWND());
}

// The low probe lies below the 20-high band and the high one inside it. A single-element redraw
// must paint only the low one.
TEST(VoCanpusPanelXAreaDraw, RedrawOfOneElementSkipsElementsUnderTheFixedBand) {
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  Probe* low = form.AddProbe(1, 30, 10, 10);
  Probe* high = form.AddProbe(20, 5, 10, 10);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  area->SetFixTop(20);
  form.Show(parent.hwnd(), 7);
  Layout(form);
  low->draws = high->draws = 0;
  // The element to redraw travels as the WM_COMMAND lParam pointer, sent through the form.
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kElementRedraw, (LPARAM)low);
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kElementRedraw, (LPARAM)high);
  EXPECT_EQ(low->draws, 1);
  EXPECT_EQ(high->draws, 0);
  DestroyWindow(form.GetHWND());
}

// ---- shared windows ----

struct SharedCase {
  // The flag setter for one kind of shared window.
  const char* id;
  void (*raise)(VoCanpusPanelXArea*);
  // Returns the control object whose window that flag should create.
  VoControl* (*window)(VoCanpusPanelXArea*);
};
inline void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.id; }

class VoCanpusPanelXAreaShared : public testing::TestWithParam<SharedCase> {};

// Two orders are tested. First, the flag is raised after Show, and then raised again. Second, the
// flag is raised before Show. In both, the window's GWLP_USERDATA holds its control object, and a
// layout shrinks the window to zero size.
TEST_P(VoCanpusPanelXAreaShared, CreatedWhenFlaggedAndCollapsedOnResize) {
  const SharedCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 250);
  {
    ProbeForm plain(100, 80);
    plain.Show(parent.hwnd(), 7);
    // No flag means no window. Show alone makes none of these.
    EXPECT_EQ(c.window(plain.GetCanpusPanelArea())->GetHWND(), nullptr);
    // Raised after the area's window (a factory called after Show): the window is made then.
    c.raise(plain.GetCanpusPanelArea());
    VoControl* late = c.window(plain.GetCanpusPanelArea());
    ASSERT_TRUE(late->GetHWND());
    // The window is tied back to its object through the user data slot, which the test compares as
    // a raw pointer.
    EXPECT_EQ(GetWindowLongPtrA(late->GetHWND(), GWLP_USERDATA), (LONG_PTR)late);
    HWND made = late->GetHWND();
    // Raised again: still the one window.
    c.raise(plain.GetCanpusPanelArea());
    EXPECT_EQ(late->GetHWND(), made);
    Layout(plain);
    // Layout collapses the late window as well, not only the one made during Show.
    EXPECT_EQ(late->GetWidth(), 0);
    DestroyWindow(plain.GetHWND());
  }
  // The handle is kept outside the scope so the check after it runs once both DestroyWindow and
  // the form's destructor are done.
  HWND hwnd = nullptr;
  {
    ProbeForm form(100, 80);
    c.raise(form.GetCanpusPanelArea());
    form.Show(parent.hwnd(), 7);
    VoControl* shared = c.window(form.GetCanpusPanelArea());
    ASSERT_TRUE(shared->GetHWND());
    EXPECT_EQ(GetWindowLongPtrA(shared->GetHWND(), GWLP_USERDATA), (LONG_PTR)shared);
    // The window gets a real size first, so the zero width after layout proves a collapse rather
    // than a window that was never sized.
    shared->Move(3, 4, 50, 40, 1);
    Layout(form);
    EXPECT_EQ(shared->GetWidth(), 0);
    EXPECT_EQ(shared->GetHeight(), 0);
    RECT r;
    GetWindowRect(shared->GetHWND(), &r);
    EXPECT_EQ(r.right - r.left, 0);
    hwnd = shared->GetHWND();
    DestroyWindow(form.GetHWND());
  }
  // Pop-ups belong to the top-level window, not to the area: the area's deletion ends them.
  EXPECT_FALSE(IsWindow(hwnd));
}

// A form is made while the person works in its window (a sheet opened from its tab): its
// pop-ups must not take the foreground or the keys from that window.
TEST_P(VoCanpusPanelXAreaShared, MadeWithoutTakingTheForegroundOrTheFocus) {
  const SharedCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 250);
  // Makes the recording parent active and focused, and pumps so the shell settles, before any form
  // is made.
  SetForegroundWindow(parent.hwnd());
  SetFocus(parent.hwnd());
  PumpMessages(50);
  // If the desktop refuses to give the parent the foreground, the test stops here instead of
  // blaming the form.
  ASSERT_EQ(parent.hwnd(), GetForegroundWindow());
  ProbeForm form(100, 80);
  c.raise(form.GetCanpusPanelArea());
  form.Show(parent.hwnd(), 7);
  VoControl* shared = c.window(form.GetCanpusPanelArea());
  ASSERT_TRUE(shared->GetHWND());
  PumpMessages(50);
  // Made for later: it waits hidden until it opens.
  EXPECT_FALSE(IsWindowVisible(shared->GetHWND()));
  EXPECT_EQ(parent.hwnd(), GetForegroundWindow());
  EXPECT_EQ(parent.hwnd(), GetActiveWindow());
  EXPECT_EQ(parent.hwnd(), GetFocus());
  DestroyWindow(form.GetHWND());
}

// "resize_line" and "size_label" share one flag, IsRcCreateBl, so that single flag must bring both
// windows.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoCanpusPanelXAreaShared,
    testing::Values(SharedCase{"drop_down", [](VoCanpusPanelXArea* a) { a->IsComboCreateBl(1); },
                               [](VoCanpusPanelXArea* a) -> VoControl* { return a->GetComboPop(); }},
                    SharedCase{"check_drop_down", [](VoCanpusPanelXArea* a) { a->IsComboCheckCreateBl(1); },
                               [](VoCanpusPanelXArea* a) -> VoControl* { return a->GetComboCheckPop(); }},
                    SharedCase{"calendar", [](VoCanpusPanelXArea* a) { a->IsCarenderPopCreateBl(1); },
                               [](VoCanpusPanelXArea* a) -> VoControl* { return a->GetCarenderPop(); }},
                    SharedCase{"rubber_band", [](VoCanpusPanelXArea* a) { a->IsDragAreaCreateBl(1); },
                               [](VoCanpusPanelXArea* a) -> VoControl* { return a->GetDragArea(); }},
                    SharedCase{"resize_line", [](VoCanpusPanelXArea* a) { a->IsRcCreateBl(1); },
                               [](VoCanpusPanelXArea* a) -> VoControl* { return a->GetDragLine(); }},
                    SharedCase{"size_label", [](VoCanpusPanelXArea* a) { a->IsRcCreateBl(1); },
                               [](VoCanpusPanelXArea* a) -> VoControl* { return a->GetSetsumeiArea(); }},
                    SharedCase{"divider_shadow", [](VoCanpusPanelXArea* a) { a->IsDividerCreateBl(1); },
                               [](VoCanpusPanelXArea* a) -> VoControl* { return a->GetShadowDivider(); }}),
    [](const testing::TestParamInfo<SharedCase>& info) { return std::string(info.param.id); });

// No flag is raised. Registering one element as selectable and another as a fixed-row control is
// enough for the rubber band, the resize line and the size label all to exist after Show.
TEST(VoCanpusPanelXAreaShared, SelectableAndResizableElementsBringTheirDragWindows) {
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  Probe* a = form.AddProbe(1, 1, 10, 10);
  Probe* h = form.AddProbe(20, 1, 10, 10);
  form.GetCanpusPanelArea()->GetSelectionList()->AddVoPanelControlWrapElement(a);
  form.GetCanpusPanelArea()->AddFixRowControl(h);
  form.Show(parent.hwnd(), 7);
  EXPECT_TRUE(form.GetCanpusPanelArea()->GetDragArea()->GetHWND());
  EXPECT_TRUE(form.GetCanpusPanelArea()->GetDragLine()->GetHWND());
  EXPECT_TRUE(form.GetCanpusPanelArea()->GetSetsumeiArea()->GetHWND());
  DestroyWindow(form.GetHWND());
}

// A plain probe asks for no shared edit and no tooltip. The area must then have no Edit window at
// any depth and a null tooltip handle.
TEST(VoCanpusPanelXAreaShared, NoEditElementNoEditWindowNorTooltip) {
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  form.AddProbe(1, 1, 10, 10);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  EXPECT_EQ(CountChildrenOfClass(area, "Edit"), 0);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetHTool(), nullptr);
  DestroyWindow(form.GetHWND());
}

// The tooltip holds a single tool. Each hover report, command 436 with the element as lParam,
// rewrites that tool rather than adding one. So after three reports the count is still 1, and it
// carries the last element's caption and box.
TEST(VoCanpusPanelXAreaShared, TooltipShowsTheHoveredElementsCaptionWithOneTool) {
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  Probe* a = form.AddProbe(1, 2, 10, 10);
  Probe* b = form.AddProbe(20, 2, 30, 10);
  char second[] = "second";
  b->SetCaption(second);
  form.GetCanpusPanelArea()->IsToolCreateBl(1);
  form.Show(parent.hwnd(), 7);
  HWND tool = form.GetCanpusPanelArea()->GetHTool();
  ASSERT_TRUE(tool);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  // Before any hover the tooltip already holds its one tool.
  EXPECT_EQ(SendMessageA(tool, TTM_GETTOOLCOUNT, 0, 0), 1);
  SendMessageA(area, WM_COMMAND, 436, (LPARAM)a);
  SendMessageA(area, WM_COMMAND, 436, (LPARAM)b);
  SendMessageA(area, WM_COMMAND, 436, (LPARAM)b);
  EXPECT_EQ(SendMessageA(tool, TTM_GETTOOLCOUNT, 0, 0), 1);
  char text[80] = {0};
  TOOLINFOA info = {};
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.hwnd = area;
  // The control copies the tool's text into this 80-byte buffer, which is ample for "second".
  info.lpszText = text;
  // Index 0 is the only tool.
  ASSERT_TRUE(SendMessageA(tool, TTM_ENUMTOOLSA, 0, (LPARAM)&info));
  EXPECT_STREQ(text, "second");
  // The box is b's own: left 20, right 20 + 30 = 50, bottom 2 + 10 = 12.
  EXPECT_EQ(info.rect.left, 20);
  EXPECT_EQ(info.rect.right, 50);
  EXPECT_EQ(info.rect.bottom, 12);
  DestroyWindow(form.GetHWND());
}

// ---- command routing ----

namespace {
// An area alone under a recording parent, with two probes in its mouse list.
struct AreaRig {
  // Members are built in declaration order and torn down in reverse. So the parent, both lists and
  // the offsets exist before the area that points at them, and they outlive it.
  RecordingWindow parent{40, 40, 300, 250};
  VoPanelElementList elements;
  VoPanelElementList pictures;
  // The area reads these through pointers. A test that assigns rig.drawLeft or rig.drawTop changes
  // what the area and any probe pointed here see.
  int drawLeft = 1, drawTop = 1;
  VoCanpusPanelXArea area{kEmpty, 0, 0, 100, 80, &elements, nullptr, nullptr, nullptr};
  Probe* a;
  Probe* b;
  // The picture list and offsets are handed over before Show, so the area's first layout and paint
  // have them.
  AreaRig() {
    area.SetGazouVoPanelElementList(&pictures);
    area.SetDrawLeft(&drawLeft);
    area.SetDrawTop(&drawTop);
    a = elements.CreateElementOf<Probe>(kName, 1, 1, 10, 10);
    b = elements.CreateElementOf<Probe>(kName, 20, 1, 10, 10);
    area.Show(parent.hwnd(), 1);
  }
  // The area's window is destroyed in the destructor body, while the parent member is still alive.
  ~AreaRig() { DestroyWindow(area.GetHWND()); }
  // Sends the command straight to the area's window, with the pointer as lParam, and returns the
  // handler's result.
  LRESULT Command(int id, void* lParam) { return SendMessageA(area.GetHWND(), WM_COMMAND, id, (LPARAM)lParam); }
};
}  // namespace

// Command 256 acts only on the element under the mouse. It empties that element's caption and
// reports kValueChanged with the element to the element's listener. The area's own parent gets no
// WM_COMMAND at all.
TEST(VoCanpusPanelXAreaCommands, DeleteMenuEmptiesTheElementUnderTheMouseAndTellsItsListener) {
  AreaRig rig;
  RecordingWindow listener(400, 40, 100, 100);
  VoPanelX listenerPanel(kEmpty, 0, 0, 10, 10);
  // The panel borrows the recording window's handle, so the listener's messages are recorded.
  listenerPanel.SetHWND(listener.hwnd());
  rig.a->SetListener(&listenerPanel);
  // With nothing under the mouse, the command must leave every caption alone.
  rig.Command(256, nullptr);
  EXPECT_STREQ(rig.a->GetCaption(), "value") << "no element under the mouse";
  rig.area.SetMouseOnElement(rig.a);
  rig.Command(256, nullptr);
  EXPECT_STREQ(rig.a->GetCaption(), "");
  const RecordedMessage* m = listener.FindCommand(vo_cmd::kValueChanged);
  ASSERT_NE(m, nullptr) << listener.Dump();
  EXPECT_EQ(m->lParam, (LPARAM)rig.a);
  EXPECT_EQ(rig.parent.Count(WM_COMMAND), 0) << rig.parent.Dump();
  // Drops the borrowed handle before listenerPanel and the recording window go out of scope.
  listenerPanel.SetHWND(nullptr);
}

struct RouteCase {
  const char* id;
  int command;
  bool mouseOn;
  bool reachesParent;
  bool lParamIsElement;
};
inline void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.id; }

class VoCanpusPanelXAreaRoute : public testing::TestWithParam<RouteCase> {};

// The marker's address goes in as lParam. The parent's copy then shows whether the area passed the
// command on unchanged (the marker) or swapped in the element under the mouse (b).
TEST_P(VoCanpusPanelXAreaRoute, CommandsReachTheFormAsThePartsSay) {
  const RouteCase& c = GetParam();
  AreaRig rig;
  if (c.mouseOn) rig.area.SetMouseOnElement(rig.b);
  int marker = 0;
  rig.Command(c.command, &marker);
  const RecordedMessage* m = rig.parent.FindCommand(c.command);
  if (!c.reachesParent) {
    EXPECT_EQ(m, nullptr) << rig.parent.Dump();
    return;
  }
  ASSERT_NE(m, nullptr) << rig.parent.Dump();
  EXPECT_EQ(m->lParam, c.lParamIsElement ? (LPARAM)rig.b : (LPARAM)&marker);
}

// In the cases below, 281, 282, 354, 385 and 386 go up only with an element under the mouse, and
// carry that element. 357, 284 and the numbered commands go up with lParam untouched. 392 needs an
// element, 482 needs a picture, and 454 and 594 stop at the area.
INSTANTIATE_TEST_SUITE_P(Cases, VoCanpusPanelXAreaRoute,
                         testing::Values(RouteCase{"copy_with_element", 281, true, true, true},
                                         RouteCase{"copy_without_element", 281, false, false, false},
                                         RouteCase{"paste", 282, true, true, true},
                                         RouteCase{"same_below", 354, true, true, true},
                                         RouteCase{"talk_delete", 385, true, true, true},
                                         RouteCase{"talk_check", 386, true, true, true},
                                         RouteCase{"download_without_element", 392, false, false, false},
                                         RouteCase{"same_above_default_route", 357, true, true, false},
                                         RouteCase{"folder_default_route", 284, false, true, false},
                                         RouteCase{"picture_delete_not_a_picture", 482, true, false, false},
                                         RouteCase{"element_redraw_up", 32915, false, true, false},
                                         RouteCase{"value_changed_up", 32916, false, true, false},
                                         RouteCase{"own_command_up", 1234, false, true, false},
                                         // The shared edits' own notifications are theirs, never the form's.
                                         RouteCase{"edit_notification", 454, false, false, false},
                                         RouteCase{"formula_notification", 594, false, false, false}),
                         [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.id); });

// Two probes are marked as pictures by class name and registered in the picture mouse list. With
// the non-picture a under the mouse, command 483 leaves the picture order alone and 482 is not
// passed up. With p1 under the mouse, 483 moves p1 to the end of the picture list, and 482 goes up
// carrying p1.
TEST(VoCanpusPanelXAreaCommands, PictureCommandsActOnlyOnPictures) {
  AreaRig rig;
  Probe* p1 = rig.pictures.CreateElementOf<Probe>(kName, 1, 1, 10, 10);
  Probe* p2 = rig.pictures.CreateElementOf<Probe>(kName, 5, 5, 10, 10);
  // The area tells pictures apart by this class name, not by the probe's type.
  p1->SetMyClassName("VoPanelGazouPngElement");
  p2->SetMyClassName("VoPanelGazouPngElement");
  rig.area.GetGazouMouseCheckList()->AddVoPanelControlWrapElement(p1);
  rig.area.GetGazouMouseCheckList()->AddVoPanelControlWrapElement(p2);

  rig.area.SetMouseOnElement(rig.a);  // not a picture
  rig.Command(483, nullptr);
  EXPECT_EQ(rig.pictures.GetFirstElement(), p1);
  rig.Command(482, nullptr);
  EXPECT_EQ(rig.parent.FindCommand(482), nullptr);

  rig.area.SetMouseOnElement(p1);
  rig.Command(483, nullptr);
  EXPECT_EQ(rig.pictures.GetFirstElement(), p2);
  EXPECT_EQ(rig.pictures.GetLastElement(), p1);
  // p1's entry in the picture mouse list sits at index 2 after the move.
  EXPECT_EQ(rig.area.GetGazouMouseCheckList()->GetControlWrapElementIndex(p1), 2);
  rig.Command(482, nullptr);
  const RecordedMessage* m = rig.parent.FindCommand(482);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->lParam, (LPARAM)p1);
}

// a and b form one group, c forms another, and loner is in none. All four start selected. Choosing
// b clears a but leaves c. Choosing loner changes nothing else.
TEST(VoCanpusPanelXAreaCommands, RadioChoiceClearsTheRestOfItsGroupOnly) {
  AreaRig rig;
  Probe* c = rig.elements.CreateElementOf<Probe>(kName, 40, 1, 10, 10);
  Probe* loner = rig.elements.CreateElementOf<Probe>(kName, 60, 1, 10, 10);
  VoPanelControlWrapList* group = rig.area.GetRadioBtListList()->CreateVoPanelControlWrapList();
  group->AddVoPanelControlWrapElement(rig.a);
  group->AddVoPanelControlWrapElement(rig.b);
  rig.area.GetRadioBtListList()->CreateVoPanelControlWrapList()->AddVoPanelControlWrapElement(c);
  for (Probe* p : {rig.a, rig.b, c, loner}) p->isSelect(1);
  rig.Command(427, rig.b);
  EXPECT_EQ(rig.a->isSelect(), 0);
  EXPECT_EQ(rig.b->isSelect(), 1);
  EXPECT_EQ(c->isSelect(), 1);
  rig.Command(427, loner);
  EXPECT_EQ(rig.a->isSelect(), 0);
  EXPECT_EQ(c->isSelect(), 1);
  EXPECT_EQ(loner->isSelect(), 1);
}

TEST(VoCanpusPanelXAreaCommands, TimersDoubleClicksAndWheelGoWhereTheyBelong) {
  AreaRig rig;
  // The recording parent is asked to keep WM_MOUSEWHEEL as well as commands.
  rig.parent.Record(WM_MOUSEWHEEL);
  // With no element under the mouse, the timer reaches neither probe.
  SendMessageA(rig.area.GetHWND(), WM_TIMER, 1, 0);
  EXPECT_EQ(rig.a->timers + rig.b->timers, 0);
  rig.area.SetMouseOnElement(rig.b);
  SendMessageA(rig.area.GetHWND(), WM_TIMER, 1, 0);
  EXPECT_EQ(rig.b->timers, 1);
  // Delta 120 in the high word, with 77 as a recognisable lParam. The parent must get both
  // unchanged.
  SendMessageA(rig.area.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 77);
  const RecordedMessage* m = rig.parent.Find(WM_MOUSEWHEEL);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(HIWORD(m->wParam), 120);
  EXPECT_EQ(m->lParam, 77);
}

// After every list is filled and the fixed corner and mouse-on element are set, InitControl must
// leave the lists empty and both pointers null. The fixed top height of 20 survives.
TEST(VoCanpusPanelXAreaCommands, InitControlEmptiesListsAndKeepsWindowsAndFixedValues) {
  AreaRig rig;
  rig.area.GetMouseCheckList()->AddVoPanelControlWrapElement(rig.a);
  rig.area.GetFocusElmList()->AddVoPanelControlWrapElement(rig.a);
  rig.area.GetKeyDownListList()->CreateVoPanelControlWrapList()->AddVoPanelControlWrapElement(rig.a);
  rig.area.GetSelectionTrueList()->AddVoPanelControlWrapElement(rig.b);
  rig.area.AddFixRowControl(rig.b);
  rig.area.SetFixCornerElm(rig.a);
  rig.area.SetFixTop(20);
  rig.area.SetMouseOnElement(rig.b);
  rig.area.GetDividerList()->AddVoPanelControlWrapElement(rig.a);
  rig.area.InitControl();
  EXPECT_EQ(rig.area.GetMouseCheckList()->GetCount(), 0);
  EXPECT_EQ(rig.area.GetFocusElmList()->GetCount(), 0);
  EXPECT_EQ(rig.area.GetKeyDownListList()->GetCount(), 0);
  EXPECT_EQ(rig.area.GetSelectionTrueList()->GetCount(), 0);
  EXPECT_EQ(rig.area.GetFixRowElmList()->GetCount(), 0);
  // Checked empty as well, although the test fills it only indirectly, if at all.
  EXPECT_EQ(rig.area.GetResizeColumnList()->GetCount(), 0);
  EXPECT_EQ(rig.area.GetDividerList()->GetCount(), 0);
  EXPECT_EQ(rig.area.GetFixCornerElm(), nullptr);
  EXPECT_EQ(rig.area.GetMouseOnElement(), nullptr);
  EXPECT_EQ(rig.area.GetFixTop(), 20);
}

// Each probe is pointed at the rig's offsets (50, 60). Registering a probe as fixed then overrides
// the axis it must not scroll on. a gets DrawLeft 0 but keeps 60. b keeps 50 but gets DrawTop 0.
// The corner gets 0 on both.
TEST(VoCanpusPanelXAreaFixed, FixedElementsReadTheAreasConstantOffsets) {
  AreaRig rig;
  Probe* corner = rig.elements.CreateElementOf<Probe>(kName, 0, 0, 10, 10);
  rig.a->SetDrawLeft(&rig.drawLeft);
  rig.a->SetDrawTop(&rig.drawTop);
  rig.b->SetDrawLeft(&rig.drawLeft);
  rig.b->SetDrawTop(&rig.drawTop);
  rig.drawLeft = 50;
  rig.drawTop = 60;
  rig.area.AddFixColumnControl(rig.a);        // scrolls vertically only
  rig.area.AddFixRowControlNonResize(rig.b);  // scrolls horizontally only
  rig.area.SetFixCornerElm(corner);
  EXPECT_EQ(rig.a->GetDrawLeft(), 0);
  EXPECT_EQ(rig.a->GetDrawTop(), 60);
  EXPECT_EQ(rig.b->GetDrawLeft(), 50);
  EXPECT_EQ(rig.b->GetDrawTop(), 0);
  EXPECT_EQ(corner->GetDrawLeft(), 0);
  EXPECT_EQ(corner->GetDrawTop(), 0);
  // The registration also puts a into the resize-row list at index 1 and b into the resize-column
  // list at index 0.
  EXPECT_EQ(rig.area.GetResizeRowList()->GetControlWrapElementIndex(rig.a), 1);
  EXPECT_EQ(rig.area.GetResizeColumnList()->GetControlWrapElementIndex(rig.b), 0);
}

// The corner is pointed at the rig's offsets and then set as the fixed corner. With no fixed band,
// DrawFix leaves it undrawn. Once a 10-wide left band exists, the same call draws it exactly once.
TEST(VoCanpusPanelXAreaFixed, WithoutBandsTheCornerIsNotDrawn) {
  AreaRig rig;
  Probe* corner = rig.elements.CreateElementOf<Probe>(kName, 0, 0, 10, 10);
  corner->SetDrawLeft(&rig.drawLeft);
  corner->SetDrawTop(&rig.drawTop);
  rig.area.SetFixCornerElm(corner);
  // The resize goes to the bare area, since there is no form here. draws is reset afterwards so
  // that only the DrawFix calls count.
  SendMessageA(rig.area.GetHWND(), WM_SIZE, 0, 0);
  corner->draws = 0;
  rig.area.DrawFix();
  EXPECT_EQ(corner->draws, 0);
  rig.area.SetFixLeft(10);
  rig.area.DrawFix();
  EXPECT_EQ(corner->draws, 1);
}

// ---- shared edits ----

namespace {
// Counts the windows of the class below the parent and returns the last one found. Callers check
// that the count is 1, so the returned handle is the only match.
HWND OnlyChildOfClass(HWND parent, const char* cls, int* count) {
  struct Ctx {
    const char* cls;
    int n;
    HWND last;
  } ctx{cls, 0, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lp) -> BOOL {
        Ctx* c = (Ctx*)lp;
        char name[64] = {0};
        GetClassNameA(hwnd, name, sizeof(name));
        if (lstrcmpiA(name, c->cls) == 0) {
          ++c->n;
          c->last = hwnd;
        }
        return TRUE;
      },
      (LPARAM)&ctx);
  *count = ctx.n;
  return ctx.last;
}
}  // namespace

struct EditCase {
  const char* id;
  // Raises the flag for one kind of shared edit.
  void (*raise)(VoCanpusPanelXArea*);
  VoEditInCanpus* (*edit)(VoCanpusPanelXArea*);
  // The expected control ID of that edit's window.
  int windowId;
  bool numberOnly;
  // True when the edit should have no input-method context, so ImmGetContext returns null.
  bool noInputMethod;
  // Zero when the edit should not mask its text.
  char passwordChar;
};
inline void PrintTo(const EditCase& c, std::ostream* os) { *os << c.id; }

// Check holds the body so that one test can run it with the flag raised before Show and again
// after.
class VoCanpusPanelXAreaEdits : public testing::TestWithParam<EditCase> {
 protected:
  void Check(bool late);
};

TEST_P(VoCanpusPanelXAreaEdits, OneFlaggedEditGivesOneEditWindowSetUpForItsKind) {
  // Each order builds its own parent and form, so the second pass starts clean.
  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "flag raised after the area's window" : "flag raised before");
    Check(late);
  }
}

void VoCanpusPanelXAreaEdits::Check(bool late) {
  const EditCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 250);
  ProbeForm form(100, 80);
  if (!late) c.raise(form.GetCanpusPanelArea());
  form.Show(parent.hwnd(), 7);
  if (late) c.raise(form.GetCanpusPanelArea());
  Layout(form);
  int n = 0;
  // Only one Edit window of any kind may exist under the area, and it must be the one belonging to
  // the flagged edit.
  HWND edit = OnlyChildOfClass(form.GetCanpusPanelArea()->GetHWND(), "Edit", &n);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(edit, c.edit(form.GetCanpusPanelArea())->GetHWND());
  EXPECT_EQ(GetDlgCtrlID(edit), c.windowId);
  EXPECT_EQ((GetWindowLongPtrA(edit, GWL_STYLE) & ES_NUMBER) != 0, c.numberOnly);
  HIMC imc = ImmGetContext(edit);
  EXPECT_EQ(imc == nullptr, c.noInputMethod);
  // The context is released only when one was obtained.
  if (imc) ImmReleaseContext(edit, imc);
  // EM_GETPASSWORDCHAR returns 0 when the edit does not mask its text.
  EXPECT_EQ((char)SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0), c.passwordChar);
  if (c.passwordChar) {
    SetWindowTextA(edit, "abc");
    UpdateWindow(edit);
  }
  // A resize collapses an edit that lay over an element.
  c.edit(form.GetCanpusPanelArea())->Move(5, 5, 60, 20, 1);
  // A real resize through Move, not the zero-size WM_SIZE, must also collapse the edit.
  form.Move(0, 0, 120, 90, 1);
  RECT r;
  GetWindowRect(edit, &r);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
  DestroyWindow(form.GetHWND());
}

// The plain shared edit carries ID 454, the same ID the routing test stops at the area. The other
// three carry ID 1 with the input method off. The number edit also has ES_NUMBER, and the password
// edit masks with '*'.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoCanpusPanelXAreaEdits,
    testing::Values(EditCase{"shared", [](VoCanpusPanelXArea* a) { a->IsEditCreateBl(1); },
                             [](VoCanpusPanelXArea* a) { return a->GetVoEdit(); }, 454, false, false, 0},
                    EditCase{"half_width", [](VoCanpusPanelXArea* a) { a->IsEditHankakuCreateBl(1); },
                             [](VoCanpusPanelXArea* a) { return a->GetVoHankakuEdit(); }, 1, false, true, 0},
                    EditCase{"number", [](VoCanpusPanelXArea* a) { a->IsEditNumberCreateBl(1); },
                             [](VoCanpusPanelXArea* a) { return a->GetVoNumberEdit(); }, 1, true, true, 0},
                    EditCase{"password", [](VoCanpusPanelXArea* a) { a->IsEditPassCreateBl(1); },
                             [](VoCanpusPanelXArea* a) { return a->GetVoPassEdit(); }, 1, false, true, '*'}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.id); });

// Setting the text makes the edit control send EN_CHANGE to its parent, the area. The area hands
// it back to the edit, which reports kEditTextChanged, with itself as lParam, to the window
// registered with SetCharChangeListener. The form's parent never sees ID 454.
TEST(VoCanpusPanelXAreaEditsRoute, TheEditsChangeNotificationGoesBackToTheEdit) {
  RecordingWindow parent(40, 40, 300, 250);
  RecordingWindow listener(400, 40, 100, 100);
  ProbeForm form(100, 80);
  form.GetCanpusPanelArea()->IsEditCreateBl(1);
  form.Show(parent.hwnd(), 7);
  VoEditInCanpus* edit = form.GetCanpusPanelArea()->GetVoEdit();
  edit->SetCharChangeListener(listener.hwnd());
  SetWindowTextA(edit->GetHWND(), "typed");
  // Pumps in case the report reaches the listener by a posted message rather than a sent one.
  PumpMessages(20);
  const RecordedMessage* m = listener.FindCommand(vo_cmd::kEditTextChanged);
  ASSERT_NE(m, nullptr) << listener.Dump();
  EXPECT_EQ(m->lParam, (LPARAM)edit);
  EXPECT_EQ(parent.FindCommand(454), nullptr) << parent.Dump();
  DestroyWindow(form.GetHWND());
}

}  // namespace VoCanpusPanelXArea_test
