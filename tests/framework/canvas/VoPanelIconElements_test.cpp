// Icon elements on a real canvas form: the icon button draws the icon of its state centred
// (a 16 x 16 icon at (12, 7) in 40 x 30), acts on the press (a push button is selected only
// while its command is handled, a toggle stays as left), ignores presses while disabled, and
// moves the area's tooltip over itself when the mouse comes; the captioned button, the plain
// icon label and the file label place icon and caption as they should; the factories wire
// each kind.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "base/VoShellFiles.h"
#include "canvas/VoPanelIconElements.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "SolidIcon.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelIconElements_test {

namespace {
using canvas_rig::BoxOf;
using canvas_rig::CommandForm;
using canvas_rig::Listener;
using canvas_rig::SolidIcon;
char kEmpty[] = "";
char kTip[] = "印刷";

const COLORREF kNormalIcon = RGB(255, 0, 0);
const COLORREF kOverIcon = RGB(0, 255, 0);
const COLORREF kSelectIcon = RGB(0, 0, 255);
const COLORREF kDisabledIcon = RGB(255, 255, 0);

// A form that notes, for each command, whether the sending icon button was selected then.
class SelectNotingForm : public CommandForm<> {
 public:
  // Only command 50 with a non-null lParam is noted. lParam is read as the sending element, and
  // its selection is recorded before the base form handles the command. This shows the button's
  // state while the command is being handled, not after it.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == 50 && lParam) selectedWhenHandled.push_back(((VoPanelControlElement*)lParam)->isSelect());
    return CommandForm<>::OnCommand(hwnd, wParam, lParam);
  }
  // One 0/1 entry per command 50 received, in arrival order. The press tests compare it whole with
  // the case's expected vector.
  std::vector<int> selectedWhenHandled;
};

// Bundles the windows a press or tooltip test needs. The button must be created before Show, and
// area stays null until Show has run.
struct IconRig {
  RecordingWindow parent{40, 40, 360, 260};
  // The listener is bound to the parent, so its notifications land where CountCommand later counts
  // them.
  Listener listener{parent.hwnd()};
  SelectNotingForm form;
  HWND area = nullptr;
  void Show() {
    form.Show(parent.hwnd(), 7);
    // Lets the creation messages settle before the area's window handle is read.
    PumpMessages(20);
    area = form.GetCanpusPanelArea()->GetHWND();
  }
  ~IconRig() {
    // Destroys the form only if Show created its window.
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};

struct StateIconCase {
  const char* id;
  // 0/1 flags set on the button before drawing; icon is the colour expected in the result.
  int enabled, selected, over;
  COLORREF icon;
};
// Names each instance by its id, so gtest output shows which state failed.
inline void PrintTo(const StateIconCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelIconButtonDraw : public testing::TestWithParam<StateIconCase> {};

// With a 16 x 16 icon in a 40 x 30 button, the left edge is (40 - 16) / 2 = 12 and the top is (30
// - 16) / 2 = 7. Right and bottom are one past the last pixel: 12 + 16 = 28 and 7 + 16 = 23.
TEST_P(VoPanelIconButtonDraw, TheStatesIconCentredInTheButton) {
  const StateIconCase& c = GetParam();
  // Each state gets its own solid colour, so finding that colour in the image tells which icon was
  // drawn.
  SolidIcon normal(kNormalIcon), over(kOverIcon), select(kSelectIcon), disabled(kDisabledIcon);
  VoPanelIconButtonElement button;
  button.Move(0, 0, 40, 30, 0);
  button.SetDefIcon(normal);
  button.SetOverIcon(over);
  button.SetSelectIcon(select);
  button.SetEnableIcon(disabled);
  button.SetDefIconWidth(16);
  button.SetDefIconHeight(16);
  button.isEnable(c.enabled);
  button.isSelect(c.selected);
  button.isMouseOver(c.over);
  // The background colour (9, 9, 9) matches no icon colour, and the image is larger than the
  // button, so pixels drawn outside it would still be found.
  DibDC dib(60, 50, RGB(9, 9, 9));
  button.Draw(dib.dc());
  RECT box = BoxOf(dib.Image(), c.icon);
  EXPECT_EQ(box.left, 12);
  EXPECT_EQ(box.top, 7);
  EXPECT_EQ(box.right, 28);
  EXPECT_EQ(box.bottom, 23);
}

// The last two cases set several flags at once and fix the precedence: disabled wins over
// selected, and selected wins over mouse-over.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelIconButtonDraw,
                         testing::Values(StateIconCase{"normal", 1, 0, 0, kNormalIcon},
                                         StateIconCase{"over", 1, 0, 1, kOverIcon},
                                         StateIconCase{"selected_before_over", 1, 1, 1, kSelectIcon},
                                         StateIconCase{"disabled_before_all", 0, 1, 1, kDisabledIcon}),
                         [](const testing::TestParamInfo<StateIconCase>& info) { return std::string(info.param.id); });

struct PressCase {
  const char* id;
  int toggle;
  int enabled;
  std::vector<int> selectedWhenHandled;  // one entry per press that notified
  // The button's selection after all three presses and the pumped messages.
  int selectedAfter;
};
inline void PrintTo(const PressCase& c, std::ostream* os) { *os << c.id; }

class VoPanelIconButtonPress : public testing::TestWithParam<PressCase> {};

TEST_P(VoPanelIconButtonPress, ActsOnThePress) {
  const PressCase& c = GetParam();
  IconRig rig;
  // Created before Show, so the case's toggle and enable flags are in place before the button gets
  // its window.
  VoPanelIconButtonElement* button = rig.form.CreateVoPanelIconButtonElement(kTip, 10, 10, 40, 30);
  button->SetSelectSwitch(c.toggle);
  button->isEnable(c.enabled);
  rig.Show();
  // Id 50 is the one SelectNotingForm watches and CountCommand counts.
  button->Show(rig.area, 50);
  button->SetListener(&rig.listener);
  // Three presses with their releases.
  for (int i = 0; i < 3; ++i) {
    // Both handlers return 1 in every case, disabled included, so the press is treated as handled
    // either way.
    EXPECT_EQ(button->OnLButtonDown(rig.area, 0, 0), 1);
    EXPECT_EQ(button->OnLButtonUp(rig.area, 0, 0), 1);
  }
  // Delivers any queued messages before the records are compared.
  PumpMessages(10);
  EXPECT_EQ(rig.form.selectedWhenHandled, c.selectedWhenHandled);
  EXPECT_EQ(button->isSelect(), c.selectedAfter);
  // Each notified press also reaches the listener once, so the listener's count equals the form's
  // entries.
  EXPECT_EQ(canvas_rig::CountCommand(rig.parent, 50, button), (int)c.selectedWhenHandled.size());
}

// For toggle, selection goes 0 to 1, 1 to 0 and 0 to 1 over three presses, which gives {1, 0, 1}
// and a final 1. A push button reads 1 during every command and 0 afterwards.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelIconButtonPress,
                         testing::Values(PressCase{"push_selected_only_while_handled", 0, 1, {1, 1, 1}, 0},
                                         PressCase{"toggle_alternates_and_stays", 1, 1, {1, 0, 1}, 1},
                                         PressCase{"disabled_neither_changes_nor_notifies", 0, 0, {}, 0}),
                         [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.id); });

TEST(VoPanelIconButtonElement, ComingOverItMovesTheAreasTooltipOverItWithTheCaption) {
  IconRig rig;
  VoPanelIconButtonElement* button = rig.form.CreateVoPanelIconButtonElement(kTip, 30, 20, 40, 30);
  // Creating a button with a tooltip caption before the area has a window leaves the area flagged
  // to create its tooltip window, seen here as 1.
  EXPECT_EQ(rig.form.GetCanpusPanelArea()->IsToolCreateBl(), 1);
  rig.Show();
  button->Show(rig.area, 50);
  HWND tooltip = rig.form.GetCanpusPanelArea()->GetHTool();
  ASSERT_NE(tooltip, nullptr);
  // Setting mouse-over is what moves the area's tooltip onto this button.
  button->isMouseOver(1);
  EXPECT_EQ(button->isMouseOver(), 1);
  char text[64] = {0};
  TOOLINFOA info = {};
  // The V2 size, with lpszText pointing at a 64-byte buffer, lets the tool's text be copied back.
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.lpszText = text;
  // Index 0 reads the first tool the tooltip holds.
  ASSERT_TRUE(SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, (LPARAM)&info));
  EXPECT_EQ(info.hwnd, rig.area);
  // The rect is the button's own place: 30 to 30 + 40 = 70 across and 20 to 20 + 30 = 50 down.
  EXPECT_EQ(info.rect.left, 30);
  EXPECT_EQ(info.rect.top, 20);
  EXPECT_EQ(info.rect.right, 70);
  EXPECT_EQ(info.rect.bottom, 50);
  EXPECT_STREQ(text, "印刷");
  // The area keeps a single tool and moves it, rather than adding a tool per button.
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
}

TEST(VoPanelIconButtonLabelElement, CaptionStartsTenPixelsRightOfTheStatesIcon) {
  SolidIcon normal(kNormalIcon), select(kSelectIcon);
  DibDC dib(160, 40, RGB(9, 9, 9));
  VoPanelIconButtonLabelElement e;
  // A solid glyph caption gives enough black pixels for BoxOf to find the text.
  char caption[] = "■■■";
  e.SetInitCaption(caption);
  e.Move(0, 0, 150, 30, 0);
  e.SetDefIcon(normal);
  e.SetSelectIcon(select);
  e.SetDefIconLeft(4);
  e.SetDefIconTop(6);
  e.SetDefIconWidth(16);
  e.SetDefIconHeight(16);
  // Black text with no indent, left-aligned and single-line, so the text's x depends only on the
  // icon's place.
  e.GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
  e.GetFontable()->SetLeftIndent(0);
  e.GetFontable()->SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  e.Draw(dib.dc());
  PixelImage image = dib.Image();
  RECT icon = BoxOf(image, kNormalIcon);
  EXPECT_EQ(icon.left, 4);
  EXPECT_EQ(icon.top, 6);
  RECT text = BoxOf(image, RGB(0, 0, 0));
  // Text from 4 + 16 + 10 = 30 on; the glyph's own bearing may add a pixel or two.
  EXPECT_GE(text.left, 30);
  EXPECT_LE(text.left, 33);
  // Selected: the selected icon, and no plain one.
  e.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(e.isSelect(), 1);
  e.Draw(dib.dc());
  EXPECT_EQ(BoxOf(dib.Image(), kSelectIcon).left, 4);
  // BoxOf returns -1 when the colour is absent.
  EXPECT_EQ(BoxOf(dib.Image(), kNormalIcon).left, -1);
}

TEST(VoPanelIconLabelElement, NoIconDrawsNothingAnIconIsCentredAndItsPlaceKept) {
  DibDC dib(80, 40, RGB(9, 9, 9));
  // Scroll offsets passed by pointer, so the element reads their current values whenever it draws.
  int offsetX = 3, offsetY = 1;
  VoPanelIconLabelElement e;
  EXPECT_STREQ(e.GetMyClassName(), "VoPanelIconLabelElement");
  e.SetDrawLeft(&offsetX);
  e.SetDrawTop(&offsetY);
  // The icon is centred in this 50 x 30 rect and then shifted by the offsets.
  e.Move(13, 5, 50, 30, 0);
  e.Draw(dib.dc());
  EXPECT_EQ(dib.Image().Count(RGB(9, 9, 9)), 80 * 40) << "not even a background";
  SolidIcon icon(kNormalIcon);
  e.SetDefIcon(icon);
  e.SetDefIconWidth(16);
  e.SetDefIconHeight(16);
  e.Draw(dib.dc());
  // x = 13 + 25 - 8 - 3 = 27, y = 5 + 2 - 1 = 6.
  RECT box = BoxOf(dib.Image(), kNormalIcon);
  EXPECT_EQ(box.left, 27);
  EXPECT_EQ(box.top, 6);
  // The place where the icon was drawn is written back into DefIconLeft and DefIconTop, in drawn
  // coordinates.
  EXPECT_EQ(e.GetDefIconLeft(), 27);
  EXPECT_EQ(e.GetDefIconTop(), 6);
}

TEST(VoPanelFileIconLabelElement, TheIconAndTheNameShowOnlyWithACaption) {
  SolidIcon icon(kNormalIcon);
  VoPanelFileIconLabelElement e;
  EXPECT_STREQ(e.GetMyClassName(), "VoPanelFileIconLabelElement");
  e.Move(0, 0, 150, 24, 0);
  e.SetDefIcon(icon);
  // Only the height is set; the icon's width is never given.
  e.SetDefIconHeight(16);
  e.GetBackGroundC()->SetDefCr(RGB(250, 250, 250));
  e.GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
  e.GetFontable()->SetLeftIndent(5);
  e.GetFontable()->SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  // Drawn first with an empty caption, onto a fresh image separate from the later one.
  DibDC empty(160, 30, RGB(9, 9, 9));
  e.Draw(empty.dc());
  EXPECT_EQ(BoxOf(empty.Image(), kNormalIcon).left, -1) << "only the rectangle";
  // The background rectangle is still painted without a caption.
  EXPECT_GT(empty.Image().Count(RGB(250, 250, 250)), 0);

  char name[] = "■■";
  e.SetCaption(name);
  // A new image, so no pixels from the empty-caption draw remain.
  DibDC shown(160, 30, RGB(9, 9, 9));
  e.Draw(shown.dc());
  RECT box = BoxOf(shown.Image(), kNormalIcon);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 2);
  // The name from 5 + 2 x 2 + 16 = 25 on.
  RECT text = BoxOf(shown.Image(), RGB(0, 0, 0));
  EXPECT_GE(text.left, 25);
  EXPECT_LE(text.left, 28);
}

struct PathCase {
  const char* id;
  std::string path;
  // The expected byte length of the stored path, which must also be a prefix of the input.
  size_t kept;
};
inline void PrintTo(const PathCase& c, std::ostream* os) { *os << c.id; }

class VoPanelIconLabelPath : public testing::TestWithParam<PathCase> {};

TEST_P(VoPanelIconLabelPath, KeptWithin259BytesWholeCharactersOnly) {
  const PathCase& c = GetParam();
  VoPanelIconLabelElement e;
  // Paths longer than 259 bytes are cut there, or earlier if that would split a double-byte
  // character.
  e.SetPath(c.path.c_str());
  EXPECT_EQ(strlen(e.GetPath()), c.kept);
  EXPECT_EQ(std::string(e.GetPath()), c.path.substr(0, c.kept));
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelIconLabelPath,
                         testing::Values(PathCase{"short", "C:\\data\\a.txt", 13},
                                         PathCase{"ascii_cut_at_259", std::string(300, 'a'), 259},
                                         // 129 two-byte characters are 258 bytes; the 130th would be split.
                                         PathCase{"double_byte_not_split",
                                                  [] {
                                                    // Builds 150 repeats, far past what fits, so the cut
                                                    // must fall at a character boundary.
                                                    std::string s;
                                                    for (int i = 0; i < 150; ++i) s += "表";
                                                    return s;
                                                  }(),
                                                  258}),
                         [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.id); });

namespace {
// Filled by RecordOpen, and cleared by the test before the opener is swapped in.
std::vector<std::string> openedPaths;
// Has the opener's signature; it ignores the window and records only the path.
void RecordOpen(HWND, const char* path) { openedPaths.push_back(path); }
}  // namespace

// A double click hands the path to the framework's one opener, which tests and programs can
// replace, never to the shell behind its back.
TEST(VoPanelFileIconLabelElement, ADoubleClickOpensThePathThroughTheReplaceableOpener) {
  CommandForm<> form;
  // Created with an empty caption and no path, so the first double click has nothing to open.
  VoPanelFileIconLabelElement* file = form.CreateVoPanelFileIconLabelElement(kEmpty, 1, 1, 90, 30);
  RecordingWindow parent(40, 40, 300, 200);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  file->Show(area, 3);
  openedPaths.clear();
  // The previous opener is kept so it can be put back.
  VoShellOpener previous = VoSetShellOpener(RecordOpen);
  EXPECT_EQ(file->OnLbuttonDclick(area, 0, 0), 1);  // no path: nothing to open
  file->SetPath("C:\\データ\\株価.csv");
  EXPECT_EQ(file->OnLbuttonDclick(area, 0, 0), 1);
  // Restored before any check, so later tests run with the opener they expect.
  VoSetShellOpener(previous);
  // Exactly one entry: the double click without a path recorded nothing.
  EXPECT_EQ(openedPaths, std::vector<std::string>{"C:\\データ\\株価.csv"});
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelIconElementsFactories, EachKindIsWiredAsItsFactorySays) {
  CommandForm<> form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  VoPanelIconButtonElement* button = form.CreateVoPanelIconButtonElement(kTip, 1, 2, 40, 30);
  VoPanelIconLabelElement* label = form.CreateVoPanelIconLabelElement(kEmpty, 50, 2, 40, 30);
  VoPanelIconButtonLabelElement* captioned = form.CreateVoPanelIconButtonLabelElement(kEmpty, 1, 40, 90, 30);
  VoPanelFileIconLabelElement* file = form.CreateVoPanelFileIconLabelElement(kEmpty, 1, 80, 90, 30);
  // Four factory calls give four entries in the form's element list.
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 4);
  // Made before the area's window: no tooltip window to lend yet.
  EXPECT_EQ(button->GetHTool(), nullptr);
  // Mouse-check indexes follow creation order starting at 1, while 0 means the element is not in
  // the list: button 1, captioned 2, file 3.
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(button), 1);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(label), 0) << "takes no mouse input";
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(captioned), 2);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(file), 3);
  RecordingWindow parent(40, 40, 300, 200);
  form.Show(parent.hwnd(), 7);
  // Made after Show, so it borrows the area's existing tooltip window.
  VoPanelIconButtonElement* later = form.CreateVoPanelIconButtonElement(kTip, 1, 2, 40, 30);
  EXPECT_NE(later->GetHTool(), nullptr);
  EXPECT_EQ(later->GetHTool(), area->GetHTool());
  // The shared rig helper checks that the captioned element follows the form and gets its class
  // name once shown.
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(form, captioned, area->GetHWND(), "VoPanelIconButtonLabelElement");
  EXPECT_STREQ(label->GetMyClassName(), "VoPanelIconLabelElement");
  DestroyWindow(form.GetHWND());
}

}  // namespace VoPanelIconElements_test
