// The window select button without the real mouse: its defaults, the box and triangle by
// pixels, the pop-up's release and focus loss arriving as messages, the opening on focus, the
// inner control following state and size, and the commands passed on to the parent.
#include "base/VoCompat.h"
#include "frame/VoPopupControl.h"
#include "frame/VoSelectButton.h"
#include "gdi/VoSharedResources.h"
#include "DibDC.h"
#include "NestedLoopTestSupport.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "SelectButtonRig.h"
#include "TabTestSupport.h"
#include <gtest/gtest.h>

namespace VoSelectButton_test {

namespace {
using tabtest::ChildRect;
using tabtest::RectText;
char kEmpty[] = "";
char kInner[] = "inner";
const int kButtonId = 81;
// Background of the drawing surface, different from every colour checked, so an undrawn pixel
// cannot pass.
const COLORREF kPaper = RGB(10, 20, 30);

struct Rig : SelectButtonRig {
  Rig() : SelectButtonRig(kButtonId) {}
};
}  // namespace

TEST(VoSelectButton, DefaultsAndClass) {
  RecordingWindow parent(40, 40, 300, 200);
  // The defaults are read before Show, while no window exists.
  VoSelectButton button(kEmpty, 0, 0, 100, 22);
  EXPECT_EQ(nullptr, button.GetPopUp());
  EXPECT_EQ(100, button.GetComboPopHeight());
  EXPECT_EQ(150, button.GetComboPopWidth());
  EXPECT_EQ(100, button.GetOpenedHeight());
  EXPECT_EQ(1, button.isEnable());
  EXPECT_EQ(0x8024u, (unsigned)button.GetFontable()->GetFormat());
  EXPECT_EQ(GetGray3Cr(), button.GetBackGroundC()->GetEnableCr());
  EXPECT_EQ(GetGray2Cr(), button.GetPenC()->GetEnableCr());
  EXPECT_EQ(GetGray1Cr(), button.GetFontable()->GetFontC()->GetEnableCr());
  EXPECT_EQ(RGB(138, 138, 138), button.GetPolpenC()->GetOverCr());
  EXPECT_EQ(RGB(111, 111, 111), button.GetPolbuckC()->GetSelectCr());
  button.Show(parent.hwnd(), kButtonId);
  char name[64] = "";
  // The window class name is read after Show, once a window exists.
  GetClassNameA(button.GetHWND(), name, sizeof name);
  EXPECT_STREQ("VoSelectButton", name);
  DestroyWindow(button.GetHWND());
}

TEST(VoSelectButton, BoxAndTriangleInTheNormalHoverAndDisabledColours) {
  VoSelectButton button(kEmpty, 0, 0, 60, 20);
  button.GetPenC()->SetDefCr(RGB(0, 0, 200));
  button.GetBackGroundC()->SetDefCr(RGB(250, 250, 250));
  button.GetBackGroundC()->SetOverCr(RGB(230, 240, 250));
  struct {
    const char* id;
    int enabled, over;
    COLORREF fill, triangle;
  } cases[] = {{"normal", 1, 0, RGB(250, 250, 250), RGB(178, 178, 178)},
               {"hover", 1, 1, RGB(230, 240, 250), RGB(138, 138, 138)},
               {"disabled", 0, 1, GetGray3Cr(), GetGray2Cr()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    button.isEnable(c.enabled);
    // Hover is set even in the disabled case, where the disabled colours must win over it.
    button.isMouseOver(c.over);
    // The open pop-up does not show on the box.
    button.isSelect(1);
    // A fresh surface for each case, so each image holds only that case's drawing.
    DibDC dc(60, 20, kPaper);
    RECT r = {0, 0, 60, 20};
    button.Draw(dc.dc(), &r);
    PixelImage image = dc.Image();
    EXPECT_TRUE(SameColour(c.fill, image.At(20, 10)));
    // Triangle (53, 11), (50, 8), (56, 8): its top row and its tip.
    EXPECT_TRUE(SameColour(c.triangle, image.At(53, 8)));
    // Row 10 lies inside the triangle near its tip at row 11; row 13 lies below it and must not
    // have the triangle colour.
    EXPECT_TRUE(SameColour(c.triangle, image.At(53, 10)));
    EXPECT_FALSE(SameColour(c.triangle, image.At(53, 13)));
    // GetTriangle returns the three points in order: tip, left corner, right corner.
    const POINT* t = button.GetTriangle();
    EXPECT_EQ(53, t[0].x);
    EXPECT_EQ(11, t[0].y);
    EXPECT_EQ(50, t[1].x);
    EXPECT_EQ(56, t[2].x);
    EXPECT_EQ(8, t[2].y);
  }
}

TEST(VoSelectButton, FocusOpensThePopupBelowAtTheLastHeightWithTheButtonAsListener) {
  Rig rig;
  // A width set before opening is passed on to the pop-up unchanged.
  rig.button.SetComboPopWidth(200);
  SetFocus(rig.button.GetHWND());
  // Taking the focus is enough to select the button, open the pop-up with the button as its
  // listener, and hand the focus on to the pop-up.
  EXPECT_TRUE(rig.button.isSelect());
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  EXPECT_EQ(&rig.button, rig.popup.GetListenerCtrl());
  EXPECT_EQ(100, rig.popup.GetMaxHeight());
  EXPECT_EQ(200, rig.popup.GetComboPopWidth());
  // The pop-up is anchored 24 pixels down at the button's left edge, given in screen coordinates.
  POINT below = {0, 24};
  ClientToScreen(rig.button.GetHWND(), &below);
  EXPECT_EQ(below.x, rig.popup.GetComboPoint().x);
  EXPECT_EQ(below.y, rig.popup.GetComboPoint().y);
  EXPECT_EQ(rig.popup.GetHWND(), GetFocus());
  // Opening is not a report: 371 comes only with a click.
  EXPECT_EQ(0, rig.parent.Count(WM_COMMAND)) << rig.parent.Dump();
}

TEST(VoSelectButton, UpwardOpeningAnchorsAtTheTop) {
  Rig rig;
  // With upward opening the anchor is the button's top edge instead.
  rig.button.SetUeSlideBl(1);
  SetFocus(rig.button.GetHWND());
  POINT top = {0, 0};
  ClientToScreen(rig.button.GetHWND(), &top);
  EXPECT_EQ(top.y, rig.popup.GetComboPoint().y);
}

TEST(VoSelectButton, PickCollapsesThePopupAndReportsTheIdWith0x111) {
  Rig rig;
  SetFocus(rig.button.GetHWND());
  rig.parent.Clear();
  // A release whose lParam is the pop-up's window handle is what the button treats as a pick.
  SendMessageA(rig.button.GetHWND(), WM_LBUTTONUP, 0, (LPARAM)rig.popup.GetHWND());
  ASSERT_EQ(1, rig.parent.Count(WM_COMMAND)) << rig.parent.Dump();
  const RecordedMessage& m = rig.parent.messages()[0];
  EXPECT_EQ(MAKEWPARAM(kButtonId, 0x111), m.wParam);
  EXPECT_EQ((LPARAM)rig.button.GetHWND(), m.lParam);
  // The pick collapses the pop-up to height 0 but leaves it visible.
  EXPECT_EQ(0, rig.Height(rig.popup.GetHWND()));
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  // A release that is not the pop-up's is no pick.
  SendMessageA(rig.button.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(1, rig.parent.Count(WM_COMMAND));
}

TEST(VoSelectButton, PopupLosingTheFocusHidesItAndReports374Once) {
  Rig rig;
  SetFocus(rig.button.GetHWND());
  rig.parent.Clear();
  // The button's own focus loss names no pop-up and changes nothing.
  SendMessageA(rig.button.GetHWND(), WM_KILLFOCUS, 0, 0);
  EXPECT_TRUE(rig.button.isSelect());
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  EXPECT_EQ(0, rig.parent.Count(WM_COMMAND));

  // Moving the focus to the parent takes it from the pop-up, which deselects the button, hides the
  // pop-up and reports once, with the button's handle in lParam.
  SetFocus(rig.parent.hwnd());
  EXPECT_FALSE(rig.button.isSelect());
  EXPECT_FALSE(IsWindowVisible(rig.popup.GetHWND()));
  EXPECT_EQ(1, rig.parent.CountCommands(kVoSelectButtonClosed)) << rig.parent.Dump();
  EXPECT_EQ((LPARAM)rig.button.GetHWND(), rig.parent.FindCommand(kVoSelectButtonClosed)->lParam);
  // Hidden already: a second loss is not reported again.
  SendMessageA(rig.button.GetHWND(), WM_KILLFOCUS, 0, (LPARAM)rig.popup.GetHWND());
  EXPECT_EQ(1, rig.parent.CountCommands(kVoSelectButtonClosed));
}

TEST(VoSelectButton, TakingThePopupFromAnotherButtonClosesThatOne) {
  Rig rig;
  VoSelectButton other(kEmpty, 200, 30, 100, 24);
  // Both buttons share one pop-up.
  other.SetPopUp(&rig.popup);
  other.Show(rig.parent.hwnd(), kButtonId + 1);
  SetFocus(rig.button.GetHWND());
  rig.parent.Clear();
  // Focusing the second button takes the shared pop-up from the first, which deselects and reports
  // its close, and the second becomes the listener.
  SetFocus(other.GetHWND());
  EXPECT_FALSE(rig.button.isSelect());
  EXPECT_TRUE(other.isSelect());
  EXPECT_EQ(&other, rig.popup.GetListenerCtrl());
  EXPECT_TRUE(IsWindowVisible(rig.popup.GetHWND()));
  // The first button closed the pop-up it lost; the second showed it again.
  EXPECT_EQ(1, rig.parent.CountCommands(kVoSelectButtonClosed));
  DestroyWindow(other.GetHWND());
}

TEST(VoSelectButton, DisabledPressAnswersZeroAndOpensNothing) {
  Rig rig;
  rig.button.isEnable(0);
  // A disabled button answers its press with 0.
  EXPECT_EQ(0, (int)SendMessageA(rig.button.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)));
  // A direct call with the pop-up's handle, which an enabled button would take as a pick, also
  // answers 0 and reports nothing.
  EXPECT_EQ(0, rig.button.OnLButtonUp(rig.button.GetHWND(), 0, (LPARAM)rig.popup.GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.popup.GetHWND()));
  EXPECT_EQ(0, rig.parent.Count(WM_COMMAND));
}

TEST(VoSelectButton, InnerControlFollowsStateAndSizeAndItsCommandsReachTheParent) {
  Rig rig;
  SelectInnerLabel label(kInner, 4, 3, 50, 18);
  rig.button.SetInCtrl(&label);
  label.Show(rig.button.GetHWND(), 5);
  // Select and hover set on the button are copied to the inner control.
  rig.button.isSelect(1);
  rig.button.isMouseOver(1);
  EXPECT_EQ(1, label.isSelect());
  EXPECT_EQ(1, label.isMouseOver());
  rig.button.isSelect(0);
  EXPECT_EQ(0, label.isSelect());

  // Moved away behind the button's back, it comes back at the button's next resize.
  MoveWindow(label.GetHWND(), 30, 0, 10, 10, TRUE);
  // A new size makes the button lay out the inner control again at the label's own 4, 3, 50 x 18.
  rig.button.Move(20, 30, 140, 24, 1);
  EXPECT_EQ("4,3,50x18", RectText(ChildRect(label.GetHWND())));

  rig.parent.Clear();
  // A command from the inner control reaches the parent unchanged, its lParam still the label's
  // handle.
  SendMessageA(rig.button.GetHWND(), WM_COMMAND, MAKEWPARAM(5, 0), (LPARAM)label.GetHWND());
  ASSERT_EQ(1, rig.parent.CountCommands(5));
  EXPECT_EQ((LPARAM)label.GetHWND(), rig.parent.FindCommand(5)->lParam);
  DestroyWindow(label.GetHWND());
}

TEST(VoSelectButton, HoverLoopKeepsAQuitRequestAndEndsWhenTheButtonIsDestroyed) {
  RecordingWindow parent(40, 40, 300, 100);
  // Allocated on the heap so the callback can destroy and delete it while the loop runs; setting
  // the pointer to nullptr there shows that the callback ran.
  VoSelectButton* button = new VoSelectButton(kEmpty, 10, 10, 80, 22);
  button->Show(parent.hwnd(), kButtonId);
  looptest::ExpectQuitKept(button->GetHWND());
  looptest::ExpectLoopEndsWhenDestroyed(button->GetHWND(), [&] {
    DestroyWindow(button->GetHWND());
    delete button;
    button = nullptr;
  });
  EXPECT_EQ(nullptr, button);
}

}  // namespace VoSelectButton_test
