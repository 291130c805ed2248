// The colour palette under the real pointer: moving onto a swatch and clicking it reach the
// listener and the parent; a tap from "その他の色", whose hover holds the mouse, chooses the
// swatch under it; a press on another window right after a move over the swatches is that
// window's.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "input/VoColorPanel.h"

namespace VoColorPanelInput_test {

namespace {
char kEmpty[] = "";

class WindowStandIn : public VoControl {
 public:
  explicit WindowStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

// Moves onto a swatch: the cursor goes there and the area handles one move.
void Hover(HWND area, POINT client) {
  POINT pt = client;
  ClientToScreen(area, &pt);
  SetCursorPos(pt.x, pt.y);
  PostMessageA(area, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  SendMessageA(area, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
}

// A palette in a parent window, its swatches reporting to a listener window.
struct PaletteRig {
  PaletteRig() : parent(40, 40, 300, 200), listenerWindow(400, 40, 100, 100), listener(listenerWindow.hwnd()) {
    listenerWindow.Record(WM_COMMAND);
    parent.Record(WM_COMMAND);
    panel.Show(parent.hwnd(), 3);
    panel.SetColorChoListener(&listener);
    area = panel.GetArea()->GetHWND();
  }
  ~PaletteRig() { DestroyWindow(panel.GetHWND()); }
  RecordingWindow parent;
  RecordingWindow listenerWindow;
  WindowStandIn listener;
  VoColorPanel panel{kEmpty, 0, 0, 170, 140};
  HWND area = nullptr;
};

TEST(VoColorPanel, HoverAndClickReachTheListener) {
  PaletteRig rig;
  RecordingWindow& parent = rig.parent;
  RecordingWindow& listenerWindow = rig.listenerWindow;
  VoColorPanel& panel = rig.panel;
  HWND area = rig.area;
  ASSERT_NE(area, nullptr);
  // Swatch (2, 3) sits at 53..68 by 37..52 and draws one pixel up and left of that (the
  // palette's draw offsets are 1), as it is hit-tested.
  VoPanelColorChoseElement* swatch = panel.GetColorCho(2, 3);
  Hover(area, POINT{58, 42});
  Hover(area, POINT{59, 43});
  EXPECT_EQ(panel.GetArea()->GetMouseOnElement(), swatch);
  EXPECT_EQ(listenerWindow.CountCommands(VoColorPanel::kSwatchCommand, 0), 2) << listenerWindow.Dump();

  listenerWindow.Clear();
  SendMessageA(area, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(59, 43));
  SendMessageA(area, WM_LBUTTONUP, 0, MAKELPARAM(59, 43));
  const RecordedMessage* click = listenerWindow.FindCommand(VoColorPanel::kSwatchCommand, 455);
  ASSERT_NE(click, nullptr) << listenerWindow.Dump();
  EXPECT_EQ(click->lParam, (LPARAM)swatch);
  // The palette passes the swatch's own report on to its parent.
  const RecordedMessage* forwarded = parent.FindCommand(VoColorPanel::kSwatchCommand, 0);
  ASSERT_NE(forwarded, nullptr) << parent.Dump();
  EXPECT_EQ(forwarded->lParam, (LPARAM)swatch);

  Hover(area, POINT{2, 120});
  EXPECT_EQ(panel.GetArea()->GetMouseOnElement(), nullptr);
  SetCursorPos(0, 0);
}

// A click that comes with a single move, as when the pointer is put straight onto a swatch or
// the queue merged the moves: the move and the press wait in the queue together, the release
// follows. The click chooses the swatch under it, and the focus (whose loss tells the palette's
// opener to close it) stays where it was while the button is down and goes to the palette with
// the release.
TEST(VoColorPanel, AClickWithASingleMoveChoosesTheSwatchUnderItAndTakesTheFocusOnItsRelease) {
  PaletteRig rig;
  RecordingWindow& parent = rig.parent;
  RecordingWindow& listenerWindow = rig.listenerWindow;
  VoColorPanel& panel = rig.panel;
  HWND area = rig.area;
  ASSERT_NE(area, nullptr);
  SetFocus(parent.hwnd());
  ASSERT_EQ(GetFocus(), parent.hwnd());
  // Swatch (6, 1), the red one, at 21..36 by 101..116.
  VoPanelColorChoseElement* red = panel.GetColorCho(6, 1);
  const LPARAM at = MAKELPARAM(28, 108);
  PostMessageA(area, WM_MOUSEMOVE, 0, at);
  PostMessageA(area, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PumpMessages(100);
  EXPECT_EQ(GetFocus(), parent.hwnd()) << "the press leaves the focus where it was";
  PostMessageA(area, WM_LBUTTONUP, 0, at);
  PumpMessages(100);
  const RecordedMessage* click = listenerWindow.FindCommand(VoColorPanel::kSwatchCommand, 455);
  ASSERT_NE(click, nullptr) << listenerWindow.Dump();
  EXPECT_EQ(click->lParam, (LPARAM)red);
  EXPECT_EQ(listenerWindow.CountCommands(VoColorPanel::kSwatchCommand, 455), 1) << listenerWindow.Dump();
  EXPECT_EQ(GetFocus(), area);
}

// The pointer rests on "その他の色", whose hover holds the mouse, and a quick hand taps a swatch:
// the one move goes to the chooser, which lets the mouse go, and the press alone reaches the
// swatches. It chooses the swatch under it, not the one lit before, and not none.
TEST(VoColorPanel, ATapFromTheOtherColoursButtonChoosesTheSwatchUnderIt) {
  SetCursorPos(0, 0);
  PaletteRig rig;
  HWND area = rig.area;
  HWND chooser = rig.panel.GetSonotaCho()->GetHWND();
  ASSERT_NE(area, nullptr);
  ASSERT_NE(chooser, nullptr);
  RECT c;
  GetClientRect(chooser, &c);
  POINT onChooser = {c.right / 2, c.bottom / 2};
  MapWindowPoints(chooser, area, &onChooser, 1);
  const DWORD uiThread = GetCurrentThreadId();
  auto chooserHolds = [&] { return ThreadInputState(uiThread).hwndCapture == chooser; };
  struct Case {
    const char* id;
    int litRow, litColumn;  // the swatch the pointer passed over first; -1: none
  };
  const Case cases[] = {{"none lit before", -1, -1}, {"another lit before", 2, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    rig.listenerWindow.Clear();
    InputDriver input(area);
    input.StepGap(0);
    // Swatch (row, column) at 5 + 16 * column by 5 + 16 * row, 15 square, drawn a pixel up-left.
    if (k.litRow >= 0) input.MoveTo(12 + 16 * k.litColumn, 12 + 16 * k.litRow).Pause(80);
    input.MoveTo(onChooser.x - 2, onChooser.y).Pause(60).MoveTo(onChooser.x, onChooser.y);
    input.WaitUntil(chooserHolds, 3000).Pause(150);
    // Swatch (6, 1), the red one, at 21..36 by 101..116.
    input.Tap(28, 108).Pause(GetDoubleClickTime() + 50).MoveTo(300, 10);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(100);
    const RecordedMessage* click = rig.listenerWindow.FindCommand(VoColorPanel::kSwatchCommand, 455);
    ASSERT_NE(click, nullptr) << rig.listenerWindow.Dump();
    EXPECT_EQ(click->lParam, (LPARAM)rig.panel.GetColorCho(6, 1));
    EXPECT_EQ(rig.listenerWindow.CountCommands(VoColorPanel::kSwatchCommand, 455), 1) << rig.listenerWindow.Dump();
  }
  SetCursorPos(0, 0);
}

// The palette reads the message after a move over its swatches itself; a press that comes next
// on another window (the pointer's window changed under it without a move) goes to that window
// and chooses nothing here.
TEST(VoColorPanel, APressOnAnotherWindowAfterAMoveOverTheSwatchesIsThatWindows) {
  PaletteRig rig;
  HWND area = rig.area;
  ASSERT_NE(area, nullptr);
  RecordingWindow other(400, 300, 100, 60);
  other.Record(WM_LBUTTONDOWN);
  other.Record(WM_LBUTTONUP);
  const LPARAM onRed = MAKELPARAM(28, 108);
  PostMessageA(area, WM_MOUSEMOVE, 0, onRed);
  PostMessageA(other.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  PostMessageA(other.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  PumpMessages(100);
  EXPECT_EQ(other.Count(WM_LBUTTONDOWN), 1) << other.Dump();
  EXPECT_EQ(other.Count(WM_LBUTTONUP), 1) << other.Dump();
  EXPECT_EQ(rig.listenerWindow.CountCommands(VoColorPanel::kSwatchCommand, 455), 0) << rig.listenerWindow.Dump();
  EXPECT_NE(GetCapture(), area);
}

}  // namespace

}  // namespace VoColorPanelInput_test
