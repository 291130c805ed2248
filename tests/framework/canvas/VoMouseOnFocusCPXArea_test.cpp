// The mouse-on-focus area's one-message step, driven with queued messages: a quit request it
// takes from the queue is posted again for the program's loop, a button message is handed
// back to the area with wParam and lParam 0, and other messages are dispatched to their
// windows. The hover that moves the keyboard focus is in the Input tests.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "canvas/VoMouseOnFocusCPXArea.h"

namespace VoMouseOnFocusCPXArea_test {

namespace {
using Form = canvas_rig::CommandForm<>;

struct ShownArea {
  RecordingWindow parent{40, 40, 320, 220};
  Form form;
  ShownArea() {
    form.CreateVoMouseOnFocusCPXArea();
    form.Show(parent.hwnd(), 7);
    MoveWindow(form.GetHWND(), 0, 0, 300, 200, TRUE);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    // Nothing of the set-up may wait in the queue: the step takes the next message.
    MSG m;
    for (int i = 0; i < 500 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i) DispatchMessageA(&m);
  }
  ~ShownArea() { DestroyWindow(form.GetHWND()); }
  HWND area() { return form.GetCanpusPanelArea()->GetHWND(); }
  void Step() { SendMessageA(area(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); }
};

TEST(VoMouseOnFocusCPXArea, AQuitRequestTakenFromTheQueueIsPostedAgain) {
  ShownArea a;
  PostQuitMessage(7);
  a.Step();
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(m.wParam, 7u);
}

TEST(VoMouseOnFocusCPXArea, AButtonMessageIsHandedBackToTheAreaWithoutItsPoint) {
  for (UINT button : {(UINT)WM_LBUTTONDOWN, (UINT)WM_LBUTTONUP, (UINT)WM_LBUTTONDBLCLK}) {
    ShownArea a;
    PostMessageA(a.area(), button, MK_LBUTTON, MAKELPARAM(30, 40));
    a.Step();
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, a.area(), button, button, PM_REMOVE)) << button;
    EXPECT_EQ(m.wParam, 0u);
    EXPECT_EQ(m.lParam, 0);
  }
}

TEST(VoMouseOnFocusCPXArea, OtherMessagesGoToTheirWindows) {
  ShownArea a;
  a.parent.Record(WM_APP + 3);
  PostMessageA(a.parent.hwnd(), WM_APP + 3, 1, 2);
  a.Step();
  EXPECT_EQ(a.parent.Count(WM_APP + 3), 1);
}

}  // namespace

}  // namespace VoMouseOnFocusCPXArea_test
