// Multi-line edit elements on a real canvas form: the factory makes exactly the area's shared
// multi-line EDIT window and binds it; without a shared edit window the focus still runs;
// Enter marks a focused element; the box is drawn in the colours of its state. The editing
// steps that need the keyboard focus are in the Input tests, which run alone.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelMultiLineEditElement.h"
#include "input/VoEditBox.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "CanvasFormRig.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelMultiLineEditElement_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::EditChildren;
using canvas_rig::Listener;
// The captions are writable char arrays because the factory and SetCaption are handed char
// pointers here; kEmpty gives an element with no value to draw.
char kEmpty[] = "";
char kValue[] = "memo";
char kOther[] = "other";

using MemoForm = canvas_rig::CommandForm<>;

}  // namespace

// ---- the form's factory ----

TEST(VoPanelMultiLineFactory, MakesTheSharedMultiLineEditOnly) {
  RecordingWindow parent(40, 40, 400, 300);
  MemoForm form;
  // The element is made before the form is shown; the next test makes one after Show and expects
  // the same single shared edit.
  VoPanelMultiLineEditElement* e = form.CreateVoPanelMultiLineEditElement(kValue, 10, 10, 120, 60);
  form.Show(parent.hwnd(), 7);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  std::vector<HWND> edits = EditChildren(area->GetHWND());
  // Exactly one EDIT child: the element gets no window of its own, only the area's shared
  // multi-line edit, whose style must carry ES_MULTILINE.
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0], area->GetVoEditMultiLine()->GetHWND());
  EXPECT_NE(GetWindowLongPtrA(edits[0], GWL_STYLE) & ES_MULTILINE, 0);
  EXPECT_EQ(e->GetVoEdit(), area->GetVoEditMultiLine());
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(e), 1);
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 1);
  EXPECT_STREQ(e->GetCaption(), "memo");
  // A newly made element starts not marked as updated.
  EXPECT_EQ(e->IsUpdate(), 0);
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(form, e, area->GetHWND(), "VoPanelMultiLineEditElement");
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelMultiLineFactory, AfterShowTheEditStillGetsItsWindow) {
  RecordingWindow parent(40, 40, 400, 300);
  Listener listener(parent.hwnd());
  MemoForm form;
  form.Show(parent.hwnd(), 7);
  VoPanelMultiLineEditElement* e = form.CreateVoPanelMultiLineEditElement(kValue, 10, 10, 120, 60);
  e->SetListener(&listener);
  std::vector<HWND> edits = EditChildren(form.GetCanpusPanelArea()->GetHWND());
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0], form.GetCanpusPanelArea()->GetVoEditMultiLine()->GetHWND());
  e->Show(form.GetCanpusPanelArea()->GetHWND(), 9);
  // With a shown area and its shared edit, setting the focus sends command 32918 to the parent
  // exactly once and makes this element the edit's listener.
  e->isFocus(1);
  EXPECT_EQ(e->isFocus(), 1);
  EXPECT_EQ(CountCommand(parent, 32918, e), 1);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetVoEditMultiLine()->GetListenerPanelElm(), e);
  e->isFocus(0);
  EXPECT_EQ(e->isFocus(), 0);
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelMultiLineEditing, WithoutASharedEditOnlyTheFocusFlagChanges) {
  RecordingWindow parent(40, 40, 400, 300);
  Listener listener(parent.hwnd());
  VoPanelElementList list;
  // A bare element list has no form and so no shared edit: PrepareEdit only raises the focus flag
  // and no 32918 goes out.
  VoPanelMultiLineEditElement* e = list.CreateVoPanelMultiLineEditElement(kValue, 0, 0, 50, 20);
  e->SetListener(&listener);
  e->PrepareEdit();
  EXPECT_EQ(e->isFocus(), 1);
  EXPECT_EQ(CountCommand(parent, 32918, e), 0);
  // The caption changes while focused, yet dropping the focus sends no kValueChanged.
  e->SetCaption(kOther);
  e->isFocus(0);
  EXPECT_EQ(e->isFocus(), 0);
  // Editing never began, so there is no value to compare with.
  EXPECT_EQ(CountCommand(parent, vo_cmd::kValueChanged, e), 0);
}

TEST(VoPanelMultiLineKeys, EnterMarksAFocusedEnabledElement) {
  VoPanelElementList list;
  VoPanelMultiLineEditElement* e = list.CreateVoPanelMultiLineEditElement(kValue, 0, 0, 50, 20);
  // While enabled, OnKeyDown returns 1 for any key, focused or not; only Enter on a focused
  // element sets the select flag.
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 1);
  EXPECT_EQ(e->isSelect(), 0) << "not focused";
  e->isFocus(1);
  EXPECT_EQ(e->OnKeyDown(nullptr, 'A', 0), 1);
  EXPECT_EQ(e->isSelect(), 0) << "another key";
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 1);
  EXPECT_EQ(e->isSelect(), 1);
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 1);
  EXPECT_EQ(e->isSelect(), 1) << "set, never toggled";
  e->isSelect(0);
  e->isEnable(0);
  // Once disabled, Enter returns 0 and the select flag stays cleared.
  EXPECT_EQ(e->OnKeyDown(nullptr, VK_RETURN, 0), 0);
  EXPECT_EQ(e->isSelect(), 0);
  // A disabled element still answers a button release with 1 but refuses the press with 0.
  EXPECT_EQ(e->OnLButtonUp(nullptr, 0, 0), 1);
  EXPECT_EQ(e->OnLButtonDown(nullptr, 0, 0), 0) << "disabled";
}

// ---- drawing ----

namespace {
// One drawing case: the mouse-over, focus and enabled flags to set, and the frame and fill colours
// they must give.
struct DrawCase {
  const char* id;
  int over, focus, enabled;
  COLORREF frame, fill;
};
// Lets gtest name each case by its id in failure output.
inline void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelMultiLineDraw : public testing::TestWithParam<DrawCase> {};

// Element at content (11, 6), 100 x 40, offsets 1: drawn at (10, 5) to (110, 45).
TEST_P(VoPanelMultiLineDraw, TheBoxTakesTheStatesColours) {
  const DrawCase& c = GetParam();
  VoPanelElementList list;
  VoPanelMultiLineEditElement* e = list.CreateVoPanelMultiLineEditElement(kEmpty, 11, 6, 100, 40);
  int one = 1;
  // A draw offset of 1 moves the box one pixel up and left: x 11 - 1 = 10 and y 6 - 1 = 5, so a
  // 100 x 40 box ends at exclusive (110, 45).
  e->SetDrawLeft(&one);
  e->SetDrawTop(&one);
  Colorable* pen = e->GetPenC();
  pen->SetDefCr(RGB(200, 0, 0));
  pen->SetOverCr(RGB(0, 200, 0));
  pen->SetFocusCr(RGB(0, 0, 200));
  pen->SetEnableCr(RGB(90, 90, 0));
  Colorable* bg = e->GetBackGroundC();
  bg->SetDefCr(RGB(250, 240, 230));
  bg->SetOverCr(RGB(230, 250, 240));
  bg->SetFocusCr(RGB(240, 230, 250));
  bg->SetEnableCr(RGB(200, 200, 200));
  e->isMouseOver(c.over);
  // The flag alone: with no shared edit nothing else happens.
  e->isFocus(c.focus);
  e->isEnable(c.enabled);
  DibDC canvas(130, 60, RGB(255, 255, 255));
  e->Draw(canvas.dc());
  PixelImage image = canvas.Image();
  // The probes are the left frame column, the last frame pixel at (109, 44), the middle for the
  // fill, and one pixel past the right and bottom edges, which must stay white.
  EXPECT_TRUE(SameColour(c.frame, image.At(10, 20)));
  EXPECT_TRUE(SameColour(c.frame, image.At(109, 44)));
  EXPECT_TRUE(SameColour(c.fill, image.At(60, 30)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(110, 20)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(60, 45)));
}

// The last two cases set every flag: focus beats hover, and being disabled beats both.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelMultiLineDraw,
                         testing::Values(DrawCase{"normal", 0, 0, 1, RGB(200, 0, 0), RGB(250, 240, 230)},
                                         DrawCase{"over", 1, 0, 1, RGB(0, 200, 0), RGB(230, 250, 240)},
                                         DrawCase{"focus_wins_over_hover", 1, 1, 1, RGB(0, 0, 200), RGB(240, 230, 250)},
                                         DrawCase{"disabled", 1, 1, 0, RGB(90, 90, 0), RGB(200, 200, 200)}),
                         [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.id); });

TEST(VoPanelMultiLineDrawText, LinesOfTheValueAndThePlaceholder) {
  // Draws the caption or placeholder in a 100 x 60 box and counts the rows inside the frame, x 11
  // to 108 and y 6 to 63, that hold any pixel of the given ink.
  auto inkRows = [](const char* caption, COLORREF ink, const char* placeholder) {
    VoPanelElementList list;
    std::string text = caption;
    VoPanelMultiLineEditElement* e = list.CreateVoPanelMultiLineEditElement(&text[0], 11, 6, 100, 60);
    int one = 1;
    e->SetDrawLeft(&one);
    e->SetDrawTop(&one);
    // DT_EDITCONTROL with DT_WORDBREAK makes the "\r\n" in the caption start a new line.
    e->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
    e->GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
    e->SetInitLabel(placeholder);
    e->SetInitLabelCr(RGB(255, 0, 255));
    DibDC canvas(130, 80, RGB(255, 255, 255));
    e->Draw(canvas.dc());
    PixelImage image = canvas.Image();
    // The rows (inside the frame) that hold ink of the colour.
    int rows = 0;
    for (int y = 6; y < 64; ++y) rows += image.Count(ink, RECT{11, y, 109, y + 1}, 60) > 0;
    return rows;
  };
  int one = inkRows("a", RGB(0, 0, 0), "");
  int two = inkRows("a\r\nb", RGB(0, 0, 0), "");
  EXPECT_GT(one, 0);
  // A second text line must add more than four inked rows below the first.
  EXPECT_GT(two, one + 4) << "the second line is drawn below the first";
  // The magenta placeholder shows only when the caption is empty; any value hides it.
  EXPECT_GT(inkRows("", RGB(255, 0, 255), "memo here"), 0);
  EXPECT_EQ(inkRows("x", RGB(255, 0, 255), "memo here"), 0);
}

}  // namespace VoPanelMultiLineEditElement_test
