// The eye button of the password box under the real mouse: the text shows only while the
// left button is held on it, and the mask comes back wherever the button is released.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "InputDriver.h"
#include "RecordingWindow.h"
#include "input/VoColorPasswordEditBox.h"

namespace VoColorPasswordEditBoxInput_test {

namespace {

char* Text(const char* s) { return const_cast<char*>(s); }

// Asked from the driver thread; the UI thread answers while it pumps.
bool PasswordChar(HWND edit, LRESULT expected) {
  DWORD_PTR answer = 0xFFFF;
  if (!SendMessageTimeoutA(edit, EM_GETPASSWORDCHAR, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer)) return false;
  return (LRESULT)answer == expected;
}

// A hover loop ends only at a mouse move that finds the cursor outside; a move the system
// makes up after the release can start one after the script's last move. While a window of
// this thread holds the capture, this sends one more real move of no distance, as a user's
// hand would.
class HoverNudge {
 public:
  HoverNudge() { timer_ = SetTimer(nullptr, 0, 300, Tick); }
  ~HoverNudge() { KillTimer(nullptr, timer_); }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (GetCapture()) {
      INPUT move = {};
      move.type = INPUT_MOUSE;
      move.mi.dwFlags = MOUSEEVENTF_MOVE;
      SendInput(1, &move, sizeof(move));
    }
  }
  UINT_PTR timer_;
};

struct EyeCase {
  const char* id;
  int releaseX;  // in the box's parent's client coordinates
  int releaseY;
};

TEST(VoColorPasswordEditBoxInput, TextShowsOnlyWhileTheEyeButtonIsHeld) {
  const EyeCase cases[] = {
      {"released_on_the_button", 147, 23},
      {"released_far_outside", 280, 180},
  };
  for (const EyeCase& c : cases) {
    for (int focused = 1; focused >= 0; focused--) {
      SCOPED_TRACE(c.id);
      SCOPED_TRACE(focused ? "edit focused" : "pointer comes over the unfocused edit");
      // A control that appears under the cursor would start its hover loop at once.
      SetCursorPos(0, 0);
      RecordingWindow parent(60, 60, 320, 220);
      VoColorPasswordEditBox box(Text(""), 10, 10, 150, 26);
      box.Show(parent.hwnd(), 31);
      HWND he = box.GetEdit()->GetHWND();
      SetWindowTextA(he, "secret");
      SetFocus(focused ? box.GetHWND() : parent.hwnd());
      ASSERT_EQ(SendMessageA(he, EM_GETPASSWORDCHAR, 0, 0), '*');
      // The eye button stands at x 137..157, y 12..34 of the parent.
      HoverNudge nudge;
      InputDriver driver(parent.hwnd());
      driver.StepGap(60);
      driver.MoveTo(60, 20)
          .MoveTo(100, 22)
          .MoveTo(140, 20)
          .MoveTo(147, 23)
          .LeftDown()
          .WaitUntil([he] { return PasswordChar(he, 0); }, 3000)
          .MoveTo(c.releaseX, c.releaseY)
          .WaitUntil([he] { return PasswordChar(he, 0); }, 3000)
          .LeftUp()
          .WaitUntil([he] { return PasswordChar(he, '*'); }, 3000)
          // Away from the button, so that its hover loop ends and the test's own loop runs again.
          .MoveTo(300, 200)
          .Pause(100);
      EXPECT_TRUE(driver.Run()) << driver.error();
      EXPECT_EQ(SendMessageA(he, EM_GETPASSWORDCHAR, 0, 0), '*');
      EXPECT_EQ(GetCapture(), nullptr);
      DestroyWindow(box.GetHWND());
    }
  }
}

}  // namespace

}  // namespace VoColorPasswordEditBoxInput_test
