// The page control under the real mouse and keyboard: the page buttons step through the pages
// and stop at the ends, and a page typed past the count becomes the count when the focus
// leaves the edit; the listener hears each new page once.
#include "base/VoCompat.h"
#include "print/PageControl.h"
#include "ComboPopupTestSupport.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace PageControlInput_test {

namespace {
// A writable empty name, passed where the control's constructor takes a name.
char kEmpty[] = "";
// The control's own id; its children are numbered from it.
const int kId = 40;

// Reads at most 63 characters, which is enough for the page numbers these tests type and expect.
std::string Text(HWND hwnd) {
  char text[64] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

POINT CentreIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

int Reports(const RecordingWindow& w, HWND from) {
  int n = 0;
  for (const RecordedMessage& m : w.messages())
    if (m.msg == WM_COMMAND && m.wParam == 0x2000000 && (HWND)m.lParam == from) ++n;
  return n;
}
}  // namespace

// The steps run in order on one control, so each step starts from the page the one before left,
// and `reports` is the running total.
TEST(PageControlInput, ButtonsStepThroughThePagesAndStopAtTheEnds) {
  RecordingWindow parent(60, 60, 320, 80);
  RecordingWindow listenerWindow(60, 300, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  PageControl pc(kEmpty, 0, 0, 0, 0);
  pc.SetListener(&listener);
  pc.Show(parent.hwnd(), kId);
  pc.Move(20, 20, 0, 0, 1);
  // Sets the count to 4 so that the end of the page range is reached in a few clicks.
  SetWindowTextA(pc.GetLastEdit()->GetHWND(), "4");
  // Lets the new windows handle their creation and paint messages before any real input reaches
  // them.
  PumpMessages(30);
  HWND root = parent.hwnd();

  struct {
    const char* id;
    VoIconButton* button;
    const char* page;
    int reports;
  } steps[] = {
      {"next", pc.GetNextButton(), "2", 1},          {"next again", pc.GetNextButton(), "3", 2},
      {"last", pc.GetLastButton(), "4", 3},          {"next at the end", pc.GetNextButton(), "4", 3},
      {"previous", pc.GetPrevButton(), "3", 4},      {"first", pc.GetTopButton(), "1", 5},
      {"previous at 1", pc.GetPrevButton(), "1", 5},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    // Computed in `root`'s client coordinates because the InputDriver is built on `root`.
    POINT p = CentreIn(s.button->GetHWND(), root);
    InputDriver input(root);
    // Press, hold and release over the button; the button acts on the release.
    input.MoveTo(p.x, p.y).LeftDown().Pause(40).LeftUp().Pause(60);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(20);
    EXPECT_EQ(s.page, Text(pc.GetNowEdit()->GetHWND()));
    // A step that leaves the page unchanged ("next at the end", "previous at 1") must keep the
    // total from the step before.
    EXPECT_EQ(s.reports, Reports(listenerWindow, pc.GetHWND()));
  }
  DestroyWindow(pc.GetHWND());
}

// The count stays at the 500 it starts with, so 900 is clamped down and 0 is clamped up to 1.
TEST(PageControlInput, APageTypedPastTheCountBecomesTheCountWhenTheFocusLeaves) {
  RecordingWindow parent(60, 60, 320, 80);
  RecordingWindow listenerWindow(60, 300, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  PageControl pc(kEmpty, 0, 0, 0, 0);
  pc.SetListener(&listener);
  pc.Show(parent.hwnd(), kId);
  pc.Move(20, 20, 0, 0, 1);
  // A second field to take the focus.
  HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 240, 20, 60, 20, parent.hwnd(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  PumpMessages(30);
  HWND root = parent.hwnd();
  HWND edit = pc.GetNowEdit()->GetHWND();

  struct {
    const char* typed;
    const char* after;
  } cases[] = {{"900", "500"}, {"0", "1"}, {"77", "77"}};
  int reports = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    POINT e = CentreIn(edit, root);
    POINT o = CentreIn(other, root);
    InputDriver click(root);
    // The click must give the edit the focus; otherwise the typed keys would go elsewhere, and the
    // ASSERT stops the case early.
    click.MoveTo(e.x, e.y).LeftClick(e.x, e.y).Pause(60);
    ASSERT_TRUE(click.Run()) << click.error();
    ASSERT_EQ(edit, GetFocus());
    // Selecting the whole text makes the typed digits replace the old page rather than extend it.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    InputDriver type(root);
    // Digit characters '0' to '9' have the same values as their virtual-key codes, so a character
    // can be passed as the key.
    for (const char* k = c.typed; *k; ++k) type.Key((WORD)*k);
    // Clicking the other edit takes the focus away, and that is what triggers the clamp.
    type.Pause(40).MoveTo(o.x, o.y).LeftClick(o.x, o.y).Pause(60);
    ASSERT_TRUE(type.Run()) << type.error();
    PumpMessages(20);
    EXPECT_EQ(c.after, Text(edit));
    EXPECT_EQ(++reports, Reports(listenerWindow, pc.GetHWND()));
  }
  DestroyWindow(other);
  DestroyWindow(pc.GetHWND());
}

}  // namespace PageControlInput_test
