// A login box under the real mouse and keyboard: typed user name and password are readable by
// the owner when the OK button's click reaches it, and cancel reports 32907.
#include "base/VoCompat.h"
#include "input/VoUserNinsyoBox.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoUserNinsyoBoxInput_test {

namespace {
char kEmpty[] = "";

std::string WindowText(HWND hwnd) {
  char text[260] = "";
  GetWindowTextA(hwnd, text, sizeof(text));
  return text;
}
}  // namespace

TEST(VoUserNinsyoBoxInput, TypedFieldsAreReadableWhenOkIsClicked) {
  // The pointer rests where the box's OK button will open, so the button starts tracking the
  // hover before the script runs.
  SetCursorPos(400, 300);
  RecordingWindow owner(40, 40, 700, 500);
  VoUserNinsyoBox box(kEmpty, 140, 140, 400, 200);
  std::string user, pass;
  int oks = 0;
  owner.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND && LOWORD(wParam) == VoUserNinsyoBox::kOk) {
      ++oks;
      user = WindowText(box.GetUserEdit()->GetHWND());
      pass = WindowText(box.GetPassEdit()->GetHWND());
    }
    return false;
  });
  box.SetBaseHWND(owner.hwnd());
  RECT area;
  GetWindowRect(owner.hwnd(), &area);
  box.SetPanelRect(area);
  box.Show(owner.hwnd(), 0);
  box.ViewMessage();
  // Box client points: user field (92, 60), password field (92, 95), OK (200, 160), cancel
  // (300, 160); the script's points are the box's own client points.
  InputDriver input(box.GetHWND());
  input.StepGap(30);
  input.LeftClick(140, 72).Key('A').Key('B').Key('C');
  input.LeftClick(140, 107).Key('X').Key('Y').Key('1');
  // Buttons track the hover in a loop of their own that ends at a move off the button: every
  // script ends on the box's bare face (the disabled base window gets no mouse moves).
  input.LeftClick(240, 172).Pause(60).MoveTo(300, 130).Pause(60);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  EXPECT_EQ(oks, 1) << owner.Dump();
  EXPECT_EQ(user, "abc");
  EXPECT_EQ(pass, "xy1");
  const RecordedMessage* m = owner.FindCommand(VoUserNinsyoBox::kOk);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ((HWND)m->lParam, box.GetHWND());
  // The base window stays disabled until the owner hides the box.
  EXPECT_FALSE(IsWindowEnabled(owner.hwnd()));

  InputDriver cancel(box.GetHWND());
  cancel.LeftClick(340, 172).Pause(60).MoveTo(300, 130).Pause(60);
  ASSERT_TRUE(cancel.Run()) << cancel.error();
  PumpMessages(50);
  EXPECT_EQ(owner.CountCommands(VoUserNinsyoBox::kCancel), 1) << owner.Dump();
  box.HideMessage();
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  DestroyWindow(box.GetHWND());
}

}  // namespace VoUserNinsyoBoxInput_test
