// Framed boxes: the change report at the edit's focus loss (once, and never for an unchanged
// text), the live caption, the layout of the inner edit and the eye button, the frame colour
// by state, the exchanged inner edits, and the password mask, which no way of ending a press
// of the eye button leaves off.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "DibDC.h"
#include "EditProbe.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "input/VoColorEditBox.h"
#include "input/VoColorPasswordEditBox.h"
#include "window/VoCommands.h"

namespace VoColorEditBox_test {

namespace {

// Lets string literals be passed where the controls take char*.
char* Text(const char* s) { return const_cast<char*>(s); }

// GetWindowRect gives screen coordinates; mapping the RECT's two corner points into the parent
// gives the child's position in the parent's client area.
RECT ChildRect(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
  return r;
}

// Focus given to the box passes to the inner edit. Leaving the edit sends exactly one
// kEditTextChanged naming the box's window, and only then does IsUpdate turn to 1.
TEST(VoColorEditBox, ReportsAChangedTextOnceWhenTheFocusLeaves) {
  RecordingWindow parent(40, 40, 300, 100);
  VoColorEditBox box(Text("old"), 10, 10, 150, 26);
  box.SetInitCaption(Text("old"));
  box.Show(parent.hwnd(), 31);
  HWND hb = box.GetHWND();
  HWND he = box.GetEdit()->GetHWND();
  EXPECT_EQ(EditText(he), "old");

  SetFocus(hb);
  EXPECT_EQ(GetFocus(), he);
  SetWindowTextA(he, "new");
  // The live text is the caption at once; the stored caption still decides IsUpdate.
  EXPECT_STREQ(box.GetCaption(), "new");
  EXPECT_EQ(box.IsUpdate(), 0);
  parent.Clear();
  SetFocus(parent.hwnd());
  ASSERT_EQ(parent.CountCommands(vo_cmd::kEditTextChanged), 1) << parent.Dump();
  EXPECT_EQ(parent.FindCommand(vo_cmd::kEditTextChanged)->lParam, (LPARAM)hb);
  EXPECT_EQ(box.IsUpdate(), 1);

  // Entering and leaving again with the text unchanged adds no report; the parent was not cleared,
  // so the count staying 1 proves it.
  SetFocus(hb);
  SetFocus(parent.hwnd());
  EXPECT_EQ(parent.CountCommands(vo_cmd::kEditTextChanged), 1) << parent.Dump();
  DestroyWindow(hb);
}

TEST(VoColorEditBox, PassesTheEditsNotificationsOnUnderItsOwnId) {
  struct Case {
    const char* id;
    int sen;
  };
  // Both controls are built in each round, but only the one chosen by sen is shown.
  for (const Case& c : {Case{"VoColorEditBox", 0}, Case{"VoEditBoxSen", 1}}) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 300, 200);
    VoColorEditBox box(Text(""), 10, 10, 150, 26);
    VoEditBoxSen sen(Text(""), 10, 10, 150, 80);
    VoControl* shown = c.sen ? (VoControl*)&sen : (VoControl*)&box;
    shown->Show(parent.hwnd(), 44);
    HWND he = c.sen ? sen.GetEdit()->GetHWND() : box.GetEdit()->GetHWND();
    parent.Clear();
    // Typed: a multi-line edit reports no change for WM_SETTEXT.
    SendMessageA(he, WM_CHAR, 'x', 0);
    ASSERT_GE(parent.CountCommands(44), 1) << parent.Dump();
    // The notification code is dropped; the frame box says which window it names.
    EXPECT_EQ(HIWORD(parent.FindCommand(44)->wParam), 0);
    // For the plain box lParam is the inner edit's window; for VoEditBoxSen it is the frame box's
    // own window.
    EXPECT_EQ(parent.FindCommand(44)->lParam, c.sen ? (LPARAM)shown->GetHWND() : (LPARAM)he);
    DestroyWindow(shown->GetHWND());
  }
}

TEST(VoColorEditBox, InnerEditFillsTheFrameAndFollowsTheEnableFlag) {
  RecordingWindow parent(40, 40, 300, 200);
  VoColorEditBox box(Text(""), 10, 10, 150, 26);
  box.Show(parent.hwnd(), 31);
  HWND hb = box.GetHWND();
  HWND he = box.GetEdit()->GetHWND();
  // The edit is inset 2 pixels on each side: 150 - 4 = 146 wide and 26 - 4 = 22 high. It has id
  // 260 and no border of its own.
  RECT r = ChildRect(hb, he);
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right - r.left, 146);
  EXPECT_EQ(r.bottom - r.top, 22);
  EXPECT_EQ(GetDlgCtrlID(he), 260);
  EXPECT_FALSE(GetWindowLongPtrA(he, GWL_STYLE) & WS_BORDER);
  box.isEnable(0);
  EXPECT_FALSE(IsWindowEnabled(he));
  box.isEnable(1);
  EXPECT_TRUE(IsWindowEnabled(he));
  DestroyWindow(hb);
}

TEST(VoColorEditBox, ExchangedInnerEditsKeepTheFrameAndTheReports) {
  RecordingWindow parent(40, 40, 300, 200);
  VoColorEditBox box(Text(""), 10, 10, 150, 80);
  box.CreateMultilineVScrollEdit();
  box.Show(parent.hwnd(), 31);
  HWND hb = box.GetHWND();
  HWND he = box.GetEdit()->GetHWND();
  LONG_PTR style = GetWindowLongPtrA(he, GWL_STYLE);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & WS_VSCROLL);
  // The multi-line edit with a vertical scroll bar keeps the same inset, ending at 150 - 2 = 148,
  // and its text change is still reported once when focus leaves.
  EXPECT_EQ(ChildRect(hb, he).right, 148);
  SetFocus(hb);
  SetWindowTextA(he, "line1\r\nline2");
  parent.Clear();
  SetFocus(parent.hwnd());
  EXPECT_EQ(parent.CountCommands(vo_cmd::kEditTextChanged), 1) << parent.Dump();
  DestroyWindow(hb);

  VoColorEditBox half(Text(""), 10, 10, 150, 26);
  half.CreateHankakuEdit();
  half.Show(parent.hwnd(), 32);
  SetFocus(half.GetHWND());
  HWND hh = half.GetEdit()->GetHWND();
  EXPECT_EQ(GetFocus(), hh);
  // The half-width edit has no input-method context. A context that does come back is released so
  // it is not held past the test.
  HIMC himc = ImmGetContext(hh);
  EXPECT_EQ(himc, nullptr);
  if (himc) ImmReleaseContext(hh, himc);
  DestroyWindow(half.GetHWND());
}

TEST(VoColorEditBox, FrameIsDarkerWhenHoveredAndDarkestWhenFocused) {
  RecordingWindow parent(40, 40, 300, 200);
  VoColorEditBox box(Text(""), 10, 10, 150, 26);
  box.Show(parent.hwnd(), 31);
  RECT r = {0, 0, 150, 26};
  struct Case {
    const char* id;
    bool focused;
    int over;
    COLORREF frame;
  };
  const Case cases[] = {
      {"normal", false, 0, RGB(224, 224, 224)},
      {"hover", false, 1, RGB(211, 211, 211)},
      {"focused", true, 0, RGB(138, 138, 138)},
      {"focused_and_hovered", true, 1, RGB(138, 138, 138)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetFocus(c.focused ? box.GetEdit()->GetHWND() : parent.hwnd());
    box.isMouseOver(c.over);
    // The DIB is filled with RGB(1, 2, 3). The corners must take the frame colour while (5, 5)
    // keeps the fill, so Draw paints the frame and leaves the inside alone. Focus wins over hover.
    DibDC dib(150, 26, RGB(1, 2, 3));
    box.Draw(dib.dc(), &r);
    PixelImage image = dib.Image();
    EXPECT_TRUE(SameColour(c.frame, image.At(0, 0)));
    EXPECT_TRUE(SameColour(c.frame, image.At(149, 25)));
    EXPECT_TRUE(SameColour(RGB(1, 2, 3), image.At(5, 5)));
  }
  // The hover flag is reset, since isMouseOver was set by hand and not by the mouse.
  box.isMouseOver(0);
  DestroyWindow(box.GetHWND());
}

TEST(VoColorPasswordEditBox, MasksTheTextAndPlacesTheEyeButtonBesideTheEdit) {
  RecordingWindow parent(40, 40, 300, 200);
  VoColorPasswordEditBox box(Text(""), 10, 10, 150, 26);
  box.Show(parent.hwnd(), 31);
  HWND hb = box.GetHWND();
  HWND he = box.GetEdit()->GetHWND();
  HWND hv = box.GetViewButton()->GetHWND();
  EXPECT_EQ(SendMessageA(he, EM_GETPASSWORDCHAR, 0, 0), '*');
  // The edit starts at x=2 and is 125 wide, so it ends at 127, where the 20-wide eye button
  // begins. The button has the edit's 2-pixel top and 22-pixel height, and its id is 1.
  RECT e = ChildRect(hb, he);
  RECT v = ChildRect(hb, hv);
  EXPECT_EQ(e.left, 2);
  EXPECT_EQ(e.right - e.left, 125);
  EXPECT_EQ(v.left, 127);
  EXPECT_EQ(v.top, 2);
  EXPECT_EQ(v.right - v.left, 20);
  EXPECT_EQ(v.bottom - v.top, 22);
  EXPECT_EQ(GetDlgCtrlID(hv), 1);
  DestroyWindow(hb);
}

TEST(VoColorPasswordEditBox, EveryWayOfEndingThePressMasksTheTextAgain) {
  struct Case {
    const char* id;
    void (*end)(HWND button, HWND box, HWND parent);
  };
  const Case cases[] = {
      {"release_on_the_button", [](HWND b, HWND, HWND) { SendMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); }},
      {"capture_lost", [](HWND, HWND, HWND) { ReleaseCapture(); }},
      {"capture_taken_by_another_window", [](HWND, HWND, HWND p) { SetCapture(p); }},
      {"box_left", [](HWND, HWND, HWND p) { SetFocus(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 300, 200);
    VoColorPasswordEditBox box(Text(""), 10, 10, 150, 26);
    box.Show(parent.hwnd(), 31);
    HWND hb = box.GetHWND();
    HWND he = box.GetEdit()->GetHWND();
    HWND hv = box.GetViewButton()->GetHWND();
    SetWindowTextA(he, "secret");
    SetFocus(hb);
    // A press on the eye button clears the password character to 0, showing the text, and the
    // button takes the mouse.
    SendMessageA(hv, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessageA(he, EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_EQ(GetCapture(), hv);
    // Each way of ending the press — a release on the button, losing capture, the parent taking
    // capture, or focus moving to the parent — must bring the '*' mask back and leave the text as
    // it was.
    c.end(hv, hb, parent.hwnd());
    EXPECT_EQ(SendMessageA(he, EM_GETPASSWORDCHAR, 0, 0), '*');
    // Any capture left over, as when the parent took it, is released so the next case starts
    // without one.
    if (GetCapture()) ReleaseCapture();
    EXPECT_EQ(EditText(he), "secret");
    DestroyWindow(hb);
  }
}

}  // namespace

}  // namespace VoColorEditBox_test
