// The version-history form on real windows: the header row and its layout at several widths,
// the header look, the content height and vertical range taken from the lowest element, and
// rows that scroll under a header row that stays.
#include "base/VoCompat.h"
#include "canvas/VoVersionCanpusPanelX.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelElementHit.h"
#include "canvas/VoPanelLabelElements.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoVersionCanpusPanelX_test {

namespace {
// A writable empty caption for the form constructor, which takes a char pointer.
char kEmpty[] = "";
// The id passed to Show for the form.
const int kFormId = 90;

// Formats an element as "left,top,widthxheight" to match the expected strings of WidthCase.
std::string Box(VoPanelControlElement* e) {
  return std::to_string(e->GetLeft()) + "," + std::to_string(e->GetTop()) + "," + std::to_string(e->GetWidth()) + "x" +
         std::to_string(e->GetHeight());
}

// A form width with the expected boxes of the date, version and content headers.
struct WidthCase {
  const char* id;
  int width;
  const char* date;
  const char* version;
  const char* content;
};
inline void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoVersionCanpusPanelXHeaders : public testing::TestWithParam<WidthCase> {};

TEST_P(VoVersionCanpusPanelXHeaders, DateVersionAndContentShareBorderPixelsAndContentFillsTheRow) {
  const WidthCase& c = GetParam();
  RecordingWindow parent(40, 40, 700, 400);
  VoVersionCanpusPanelX form(kEmpty, 0, 0, c.width, 300, nullptr);
  form.Show(parent.hwnd(), kFormId);
  char name[64] = "";
  GetClassNameA(form.GetHWND(), name, sizeof name);
  EXPECT_STREQ("VoVersionCanpusPanelX", name);
  EXPECT_STREQ("日付", form.GetDateHeader()->GetCaption());
  EXPECT_STREQ("バージョン", form.GetVersionHeader()->GetCaption());
  EXPECT_STREQ("内容", form.GetContentHeader()->GetCaption());
  EXPECT_EQ(c.date, Box(form.GetDateHeader()));
  EXPECT_EQ(c.version, Box(form.GetVersionHeader()));
  EXPECT_EQ(c.content, Box(form.GetContentHeader()));
  DestroyWindow(form.GetHWND());
}

// At width 500, date spans 0 to 99, version starts at 99 and content at 198, each sharing a border
// pixel; content's width is 500 - 199 = 301, and at 640 it is 640 - 199 = 441.
INSTANTIATE_TEST_SUITE_P(Cases, VoVersionCanpusPanelXHeaders,
                         testing::Values(WidthCase{"w500", 500, "0,0,100x20", "99,0,100x20", "198,0,301x20"},
                                         WidthCase{"w640", 640, "0,0,100x20", "99,0,100x20", "198,0,441x20"}),
                         [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.id); });

TEST(VoVersionCanpusPanelX, HeadersArePinnedLabelsInTheirLookAndShownOnTheArea) {
  RecordingWindow parent(40, 40, 700, 400);
  VoVersionCanpusPanelX form(kEmpty, 0, 0, 500, 300, nullptr);
  form.Show(parent.hwnd(), kFormId);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  std::vector<VoPanelControlElement*> pinned;
  // The pinned-row list is walked in order, and it holds exactly the three headers: date, version,
  // content.
  VoForEachWrapped(area->GetFixRowElmList(), [&](VoPanelControlElement* e) { pinned.push_back(e); });
  ASSERT_EQ(3u, pinned.size());
  EXPECT_EQ((VoPanelControlElement*)form.GetDateHeader(), pinned[0]);
  EXPECT_EQ((VoPanelControlElement*)form.GetVersionHeader(), pinned[1]);
  EXPECT_EQ((VoPanelControlElement*)form.GetContentHeader(), pinned[2]);
  for (VoPanelControlElement* e : pinned) {
    EXPECT_EQ(RGB(238, 238, 238), e->GetBackGroundC()->GetDefCr());
    EXPECT_EQ(RGB(211, 211, 211), e->GetPenC()->GetDefCr());
    EXPECT_EQ(9, e->GetFontable()->GetFontSize());
    EXPECT_EQ(0x8025u, (unsigned)e->GetFontable()->GetFormat());
    EXPECT_EQ(area->GetHWND(), e->GetHWND());
    // Every header shares the area's fixed draw top, which keeps it in place while the rows
    // scroll.
    EXPECT_EQ(*area->GetFixDrawTop(), e->GetDrawTop());
  }
  DestroyWindow(form.GetHWND());
}

// With only the headers, the view height is the top margin plus the header's 20 pixels, and the
// scroll range and position are both 1.
TEST(VoVersionCanpusPanelX, OnlyHeadersGiveTheirHeightAndAVerticalRangeOfOne) {
  RecordingWindow parent(40, 40, 700, 400);
  VoVersionCanpusPanelX form(kEmpty, 0, 0, 500, 300, nullptr);
  form.Show(parent.hwnd(), kFormId);
  int margin = form.GetCanpusPanelArea()->GetDrawSukimaTop();
  EXPECT_EQ(margin + 20, form.GetViewHeight());
  EXPECT_EQ(1, form.GetVerticalScroll()->GetMaxRimit());
  EXPECT_EQ(1, form.GetVerticalScroll()->GetSriderPosition());
  DestroyWindow(form.GetHWND());
}

TEST(VoVersionCanpusPanelX, RowsSetTheContentHeightAndScrollUnderTheHeaderRow) {
  RecordingWindow parent(40, 40, 700, 400);
  VoVersionCanpusPanelX form(kEmpty, 0, 0, 500, 200, nullptr);
  std::vector<VoPanelLabelElement*> rows;
  // Thirty labels under the header, row i at y = 20 + 20 x i and 20 high.
  for (int i = 0; i < 30; ++i) {
    char text[16];
    wsprintfA(text, "row%d", i);
    rows.push_back(form.CreateVoPanelLabelElement(text, 0, 20 + 20 * i, 500, 20));
  }
  form.Show(parent.hwnd(), kFormId);
  for (VoPanelLabelElement* r : rows) r->Show(form.GetCanpusPanelArea()->GetHWND(), 1);
  // The rows are shown after the form, and WM_SIZE makes the area lay out again so that the lowest
  // row counts.
  SendMessageA(form.GetHWND(), WM_SIZE, 0, MAKELPARAM(500, 200));
  int margin = form.GetCanpusPanelArea()->GetDrawSukimaTop();
  // The lowest row ends at 20 + 29 x 20 + 20 = 620.
  EXPECT_EQ(margin + 620, form.GetViewHeight());
  // The vertical range checked is 600 less the top margin.
  EXPECT_EQ(600 - margin, form.GetVerticalScroll()->GetMaxRimit());
  EXPECT_NE(nullptr, form.GetVerticalScroll()->GetHWND());

  RECT headerBefore = VoElementDrawnRect(form.GetDateHeader());
  RECT rowBefore = VoElementDrawnRect(rows[5]);
  // Scrolling to position 60 moves row 5 up by 59 pixels, which fits a starting position of 1,
  // while the header's top does not move.
  SendMessageA(form.GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 60);
  RECT headerAfter = VoElementDrawnRect(form.GetDateHeader());
  RECT rowAfter = VoElementDrawnRect(rows[5]);
  EXPECT_EQ(headerBefore.top, headerAfter.top);
  EXPECT_EQ(rowBefore.top - 59, rowAfter.top);
  DestroyWindow(form.GetHWND());
}

}  // namespace VoVersionCanpusPanelX_test
