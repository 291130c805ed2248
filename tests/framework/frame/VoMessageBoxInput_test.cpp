// A message box up over its base window is dragged by its title bar under the real mouse.
#include "base/VoCompat.h"
#include "frame/VoMessageBox.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoMessageBoxInput_test {

namespace {
char kMessage[] = "Message";
}

TEST(VoMessageBoxInput, TitleBarDragMovesTheBox) {
  SetCursorPos(900, 700);
  // Script points are client points of a tiny window at the screen origin: screen coordinates.
  RecordingWindow anchor(0, 0, 4, 4, WS_POPUP | WS_VISIBLE);
  RecordingWindow base(100, 100, 700, 500);
  VoMessageBox box(kMessage, 200, 200, 400, 200);
  box.SetBaseHWND(base.hwnd());
  RECT area = {100, 100, 800, 600};
  box.SetPanelRect(area);
  box.Show(base.hwnd(), 0);
  box.ViewMessage();
  InputDriver input(anchor.hwnd());
  input.StepGap(40);
  // The title bar lies at (3, 3) in the box: screen (253, 213) is its point (50, 10).
  input.MoveTo(253, 213).LeftDown().MoveTo(273, 233).MoveTo(293, 253).Pause(60).LeftUp();
  input.MoveTo(900, 700).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  RECT r;
  GetWindowRect(box.GetHWND(), &r);
  // The box moves by the pointer's travel (+40, +40); the grabbed point stays under it, so the
  // bar's own place inside the box makes no jump.
  EXPECT_EQ(r.left, 240);
  EXPECT_EQ(r.top, 240);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 200);
  EXPECT_FALSE(IsWindowEnabled(base.hwnd()));
  box.HideMessage();
  EXPECT_TRUE(IsWindowEnabled(base.hwnd()));
  DestroyWindow(box.GetHWND());
}

}  // namespace VoMessageBoxInput_test
