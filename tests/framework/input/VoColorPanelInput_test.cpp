// The colour palette under the real pointer: moving onto a swatch and clicking it reach the
// listener and the parent.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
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

}  // namespace

}  // namespace VoColorPanelInput_test
