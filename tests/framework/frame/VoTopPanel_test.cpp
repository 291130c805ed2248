// The top panel keeps a picture name and a width for its owner and relays every command to its
// listener unchanged.
#include "base/VoCompat.h"
#include "frame/VoTopPanel.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace VoTopPanel_test {

namespace {
char kEmpty[] = "";

// A control object standing for the listener: it only lends the recording window's handle.
class ListenerStandIn : public VoControl {
 public:
  explicit ListenerStandIn(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { hWnd = hwnd; }
  ~ListenerStandIn() override { hWnd = nullptr; }
  void Show(HWND, int) override {}
};
}  // namespace

TEST(VoTopPanel, KeepsItsValuesAndRelaysCommandsToTheListener) {
  RecordingWindow owner(100, 100, 300, 200, WS_POPUP | WS_VISIBLE);
  RecordingWindow listenerWindow(500, 100, 100, 100, WS_POPUP | WS_VISIBLE);
  ListenerStandIn listener(listenerWindow.hwnd());
  VoTopPanel panel(kEmpty, 120, 130, 200, 60);
  EXPECT_STREQ(panel.GetFilePath(), "aplitop.gif");
  panel.SetAccordWidth(340);
  EXPECT_EQ(panel.GetAccordWidth(), 340);
  std::string longName(300, 'a');
  panel.SetFilePath(const_cast<char*>(longName.c_str()));
  EXPECT_EQ(strlen(panel.GetFilePath()), 259u);
  panel.Show(owner.hwnd(), 9);
  ASSERT_NE(panel.GetHWND(), nullptr);
  char name[32] = {0};
  GetClassNameA(panel.GetHWND(), name, sizeof(name));
  EXPECT_STREQ(name, "VoTopPanel");
  EXPECT_EQ(GetWindow(panel.GetHWND(), GW_OWNER), owner.hwnd());
  EXPECT_TRUE(GetWindowLongA(panel.GetHWND(), GWL_STYLE) & WS_POPUP);
  // Without a listener a command goes nowhere; with one it arrives unchanged.
  SendMessageA(panel.GetHWND(), WM_COMMAND, MAKEWPARAM(77, 3), 0x1234);
  EXPECT_EQ(listenerWindow.Count(WM_COMMAND), 0);
  panel.SetListener(&listener);
  EXPECT_EQ(SendMessageA(panel.GetHWND(), WM_COMMAND, MAKEWPARAM(77, 3), 0x1234), 1);
  const RecordedMessage* m = listenerWindow.FindCommand(77, 3);
  ASSERT_NE(m, nullptr) << listenerWindow.Dump();
  EXPECT_EQ(m->lParam, (LPARAM)0x1234);
  DestroyWindow(panel.GetHWND());
}

}  // namespace VoTopPanel_test
