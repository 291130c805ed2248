// The recording window logs what controls and workers send their parent, in order and with
// both parameters, and lets a test answer a message while it is delivered.
#include "base/VoCompat.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace RecordingWindow_test {

TEST(RecordingWindow, RecordsPostedAndSentMessagesInOrder) {
  RecordingWindow rec;
  ASSERT_NE(rec.hwnd(), nullptr);
  // The handle is only carried in lParam and compared, never used as a window.
  HWND fakeControl = (HWND)0x1234;
  PostMessageA(rec.hwnd(), WM_COMMAND, MAKEWPARAM(101, 0), 0);
  PostMessageA(rec.hwnd(), WM_COMMAND, MAKEWPARAM(102, BN_CLICKED), (LPARAM)fakeControl);
  PostMessageA(rec.hwnd(), WM_USER + 5, 1, 2);  // not in the recorded set
  PostMessageA(rec.hwnd(), WM_SYSCOMMAND, SC_KEYMENU, 'F');
  // Posted messages are delivered in order, so once WM_SYSCOMMAND, the last one posted, is
  // counted, every message posted before it has been delivered too.
  ASSERT_TRUE(PumpUntil([&] { return rec.Count(WM_SYSCOMMAND) == 1; }, 2000));
  // Sent within the window's own thread, the message calls the window procedure at once, so it is
  // logged last without pumping.
  SendMessageA(rec.hwnd(), BM_SETCHECK, BST_CHECKED, 0);

  const auto& log = rec.messages();
  // Five messages were sent, but WM_USER + 5 is not recorded, which leaves four.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].msg, (UINT)WM_COMMAND);
  EXPECT_EQ(log[0].wParam, MAKEWPARAM(101, 0));
  EXPECT_EQ(log[1].msg, (UINT)WM_COMMAND);
  EXPECT_EQ(log[2].msg, (UINT)WM_SYSCOMMAND);
  EXPECT_EQ(log[2].lParam, 'F');
  EXPECT_EQ(log[3].msg, (UINT)BM_SETCHECK);
  EXPECT_EQ(log[3].wParam, (WPARAM)BST_CHECKED);

  const RecordedMessage* cmd = rec.FindCommand(102, BN_CLICKED);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->lParam, (LPARAM)fakeControl);
  // The id matches but the notification code does not, so FindCommand compares both halves of
  // wParam.
  EXPECT_EQ(rec.FindCommand(102, BN_DBLCLK), nullptr);
  EXPECT_EQ(rec.CountCommands(101), 1);
  EXPECT_EQ(rec.Count(WM_USER + 5), 0);

  rec.Clear();
  EXPECT_TRUE(rec.messages().empty());
  EXPECT_EQ(rec.FindCommand(101), nullptr);
}

TEST(RecordingWindow, RecordsAddedMessagesAndRanges) {
  RecordingWindow rec;
  rec.Record(WM_TIMER);
  // Both ends of the range are included: WM_APP + 10 and + 19 are counted below, while + 9 and +
  // 20 are not.
  rec.RecordRange(WM_APP + 10, WM_APP + 19);
  PostMessageA(rec.hwnd(), WM_APP + 9, 0, 0);
  PostMessageA(rec.hwnd(), WM_APP + 10, 1, 0);
  PostMessageA(rec.hwnd(), WM_APP + 19, 2, 0);
  PostMessageA(rec.hwnd(), WM_APP + 20, 3, 0);
  // A timer with no callback arrives at the window as WM_TIMER, with its id 77 in wParam.
  SetTimer(rec.hwnd(), 77, 10, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return rec.Count(WM_TIMER) > 0; }, 2000));
  KillTimer(rec.hwnd(), 77);
  EXPECT_EQ(rec.Find(WM_TIMER)->wParam, 77u);
  EXPECT_EQ(rec.Count(WM_APP + 9), 0);
  EXPECT_EQ(rec.Count(WM_APP + 10), 1);
  EXPECT_EQ(rec.Count(WM_APP + 19), 1);
  EXPECT_EQ(rec.Count(WM_APP + 20), 0);
}

TEST(RecordingWindow, StandsInAsParentOfARealButton) {
  RecordingWindow rec;
  // The child's id, 7, goes in the HMENU argument; it comes back as the low word of the WM_COMMAND
  // that the button sends its parent.
  HWND button = CreateWindowExA(0, "BUTTON", "押す", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24, rec.hwnd(),
                                (HMENU)(INT_PTR)7, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(button, nullptr);
  SendMessageA(button, BM_CLICK, 0, 0);
  // The pump delivers any part of the click that travels through the queue before the log is read.
  PumpMessages(20);
  const RecordedMessage* cmd = rec.FindCommand(7, BN_CLICKED);
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->lParam, (LPARAM)button);
}

TEST(RecordingWindow, CopiesNotifyHeaderAndLetsTheTestAnswer) {
  RecordingWindow rec;
  rec.SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT* result) {
    if (msg != WM_NOTIFY) return false;
    *result = ((NMHDR*)lParam)->code == (UINT)NM_CLICK ? 1234 : 0;
    return true;
  });
  LRESULT answer;
  {
    NMHDR hdr = {(HWND)0x55, 42, (UINT)NM_CLICK};
    answer = SendMessageA(rec.hwnd(), WM_NOTIFY, 42, (LPARAM)&hdr);
    hdr.code = 0;  // the sender's struct changes or goes away after the call
  }
  EXPECT_EQ(answer, 1234);
  const RecordedMessage* n = rec.Find(WM_NOTIFY);
  ASSERT_NE(n, nullptr);
  // The values match the header as sent, not as it was changed after the call, so the log kept a
  // copy.
  EXPECT_EQ(n->notify.hwndFrom, (HWND)0x55);
  EXPECT_EQ(n->notify.idFrom, 42u);
  EXPECT_EQ(n->notify.code, (UINT)NM_CLICK);
}

TEST(RecordingWindow, SurvivesBeingDestroyedByOthers) {
  RecordingWindow rec;
  HWND hwnd = rec.hwnd();
  // Destroyed from outside its owner, the window is then reported as gone by hwnd().
  DestroyWindow(hwnd);
  EXPECT_EQ(rec.hwnd(), nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace RecordingWindow_test
