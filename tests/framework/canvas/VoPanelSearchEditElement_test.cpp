// The search box without the real cursor or focus: a row handed back by the suggestion list
// gives the field the text before its first space (the whole row when it has none, never more
// than 255 bytes and never half a character) and asks the form to search; a report that does
// not come from the list changes nothing; the box draws its frame by state, its caption and
// the search icon at its right end; the form's factory binds it to the area's shared edit and
// list.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "SolidIcon.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string.h>

namespace VoPanelSearchEditElement_test {

namespace {
using canvas_rig::BoxOf;
using canvas_rig::CommandForm;
char kEmpty[] = "";

std::string Repeat(const char* piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

struct SearchRig {
  RecordingWindow parent{40, 40, 360, 260};
  CommandForm<> form;
  VoPanelSearchEditElement* e = nullptr;
  HWND area = nullptr;
  HWND list = nullptr;
  SearchRig() {
    e = form.CreateVoPanelSearchEditElement(kEmpty, 10, 10, 200, 24);
    form.Show(parent.hwnd(), 7);
    PumpMessages(20);
    area = form.GetCanpusPanelArea()->GetHWND();
    list = form.GetCanpusPanelArea()->GetComboPop()->GetHWND();
    e->Show(area, 40);
  }
  // What the list holds as its hover row when it reports the click.
  void Choose(const std::string& row) {
    char* chosen = form.GetCanpusPanelArea()->GetComboPop()->GetSelStr();
    strncpy(chosen, row.c_str(), 259);
    chosen[259] = '\0';
  }
  ~SearchRig() {
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};

struct PickCase {
  const char* id;
  std::string row;
  std::string caption;
};
inline void PrintTo(const PickCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelSearchEditPick : public testing::TestWithParam<PickCase> {};

TEST_P(VoPanelSearchEditPick, TheFieldTakesTheCodeAndTheFormSearches) {
  const PickCase& c = GetParam();
  SearchRig rig;
  rig.Choose(c.row);
  EXPECT_EQ(rig.e->OnLButtonUp(rig.area, 0, (LPARAM)rig.list), 1);
  PumpMessages(10);
  EXPECT_EQ(std::string(rig.e->GetCaption()), c.caption);
  // 532 and then the redraw, to the form.
  int search = -1, redraw = -1;
  for (size_t i = 0; i < rig.form.commands.size(); ++i) {
    if (rig.form.commands[i].first == 532) search = (int)i;
    if (rig.form.commands[i].first == vo_cmd::kElementRedraw && search >= 0 && redraw < 0) redraw = (int)i;
  }
  EXPECT_EQ(rig.form.Count(532, rig.e), 1);
  EXPECT_GT(redraw, search);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelSearchEditPick,
    testing::Values(PickCase{"code_and_name", "7203 トヨタ", "7203"},
                    // Was an empty field.
                    PickCase{"without_a_space_whole", "7203", "7203"}, PickCase{"space_first_gives_empty", " 7203", ""},
                    // 128 two-byte characters are 256 bytes: cut to 127 whole ones.
                    PickCase{"double_byte_cut_at_255", Repeat("表", 128), Repeat("表", 127)},
                    PickCase{"single_byte_cut_at_255", Repeat("9", 258) + " x", Repeat("9", 255)},
                    // The space is looked for only between characters: "ソ" ends in 0x5C, "　" is
                    // a double-byte space.
                    PickCase{"double_byte_text_before_the_space", "ソニー　株 6758", "ソニー　株"}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.id); });

TEST(VoPanelSearchEditElement, AReportNotFromTheListChangesNothing) {
  SearchRig rig;
  rig.Choose("7203 トヨタ");
  EXPECT_EQ(rig.e->OnLButtonUp(rig.area, 0, 0), 1);
  EXPECT_EQ(rig.e->OnLButtonUp(rig.area, 0, (LPARAM)rig.area), 1);
  rig.e->isEnable(0);
  EXPECT_EQ(rig.e->OnLButtonUp(rig.area, 0, (LPARAM)rig.list), 0);
  PumpMessages(10);
  EXPECT_STREQ(rig.e->GetCaption(), "");
  EXPECT_TRUE(rig.form.commands.empty());
}

TEST(VoPanelSearchEditElement, DrawsFrameCaptionAndTheIconAtItsRightEnd) {
  VoPanelSearchEditElement e;
  EXPECT_NE(e.GetIcon(), nullptr) << "the library's search icon";
  e.Move(0, 0, 120, 26, 0);
  e.GetPenC()->SetDefCr(RGB(1, 1, 1));
  e.GetBackGroundC()->SetDefCr(RGB(250, 250, 250));
  e.GetFontable()->SetLeftIndent(3);
  DibDC dib(130, 40, RGB(9, 9, 9));
  e.Draw(dib.dc());
  PixelImage image = dib.Image();
  EXPECT_TRUE(SameColour(RGB(1, 1, 1), image.At(0, 0)));
  EXPECT_TRUE(SameColour(RGB(250, 250, 250), image.At(5, 13)));
  // The icon at (120 - 3 - 22, 0 + 5) = (95, 5): the fill shows nowhere in its square's
  // middle, and it leaves the fill left of it.
  int fillInIcon = image.Count(RGB(250, 250, 250), RECT{97, 7, 109, 19});
  EXPECT_LT(fillInIcon, 12 * 12);
  EXPECT_EQ(image.Count(RGB(250, 250, 250), RECT{80, 7, 94, 19}), 14 * 12);
  e.isEnable(0);
  e.Draw(dib.dc());
  EXPECT_TRUE(SameColour(RGB(0xE0, 0xE0, 0xE0), dib.Image().At(0, 0)));
  EXPECT_TRUE(SameColour(RGB(0xEE, 0xEE, 0xEE), dib.Image().At(5, 13)));
}

TEST(VoPanelSearchEditElement, TheFormsFactoryBindsTheSharedEditAndList) {
  CommandForm<> form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  VoPanelSearchEditElement* e = form.CreateVoPanelSearchEditElement(kEmpty, 5, 6, 200, 24);
  EXPECT_EQ(area->IsEditCreateBl(), 1);
  EXPECT_EQ(area->IsComboCreateBl(), 1);
  EXPECT_EQ(e->GetVoEdit(), area->GetVoEdit());
  EXPECT_EQ(e->GetPopUp(), area->GetComboPop());
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(e), 1);
  EXPECT_EQ(e->GetStringList()->GetElmCount(), 6);
  EXPECT_EQ(e->GetComboPopHeight(), 100);
  EXPECT_EQ(e->GetRMenu(), 259);
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(form, e, nullptr, "VoPanelSearchEditElement");
}

}  // namespace VoPanelSearchEditElement_test
