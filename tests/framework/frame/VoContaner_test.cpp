// Plain containers: focus on a click, commands and keys passed on to the parent, the popup
// panel's listener first and content stretched over it, a list that neither places nor owns
// its controls, and a panel that forgets its content when its window goes.
#include "base/VoCompat.h"
#include "base/VoCounters.h"
#include "frame/VoContaner.h"
#include "RecordingWindow.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace VoContaner_test {

namespace {
char kEmpty[] = "";

// One container kind: its name, used as the test suffix, and a factory whose new object the test
// owns through unique_ptr.
struct KindCase {
  const char* id;
  std::function<VoContaner*()> make;
};

// A framework control that records the commands it is sent into a shared log.
class CommandProbe : public VoControl {
 public:
  CommandProbe(std::vector<std::string>* log, const char* name)
      : VoControl(kEmpty, 0, 0, 5, 5), log_(log), name_(name) {}
  // Puts the id in hMenu so the child window gets it as its control id, then creates the probe's
  // window at its own place under parent.
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("votestcommandprobe", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
  // Logs name:id:lParam, the id being the low word of wParam, so order and arguments can be
  // compared as strings.
  int OnCommand(HWND, WPARAM wParam, LPARAM lParam) override {
    log_->push_back(name_ + ":" + std::to_string(LOWORD(wParam)) + ":" + std::to_string((long long)lParam));
    return 1;
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};
}  // namespace

class VoContanerKinds : public testing::TestWithParam<KindCase> {};

TEST_P(VoContanerKinds, ClickTakesFocusAndCommandsAndKeysGoToTheParent) {
  RecordingWindow parent(40, 40, 300, 200);
  std::unique_ptr<VoContaner> c(GetParam().make());
  c->Show(parent.hwnd(), 21);
  ASSERT_NE(nullptr, c->GetHWND());
  EXPECT_EQ(21, GetDlgCtrlID(c->GetHWND()));
  SetFocus(parent.hwnd());
  // A button-down at (5, 5) moves the focus from the parent to the container.
  SendMessageA(c->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(c->GetHWND(), GetFocus());
  // The command and the key reach the parent with id, key and lParam as sent.
  SendMessageA(c->GetHWND(), WM_COMMAND, 77, 1234);
  SendMessageA(c->GetHWND(), WM_KEYDOWN, VK_TAB, 5678);
  const RecordedMessage* cmd = parent.FindCommand(77);
  ASSERT_NE(nullptr, cmd);
  EXPECT_EQ(1234, cmd->lParam);
  const RecordedMessage* key = parent.Find(WM_KEYDOWN);
  ASSERT_NE(nullptr, key);
  EXPECT_EQ((WPARAM)VK_TAB, key->wParam);
  EXPECT_EQ(5678, key->lParam) << "a forwarded key keeps the child's pointer";
  DestroyWindow(c->GetHWND());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoContanerKinds,
    testing::Values(KindCase{"contaner", [] { return new VoContaner(kEmpty, 10, 10, 100, 80); }},
                    KindCase{"vertical", [] { return (VoContaner*)new VoVerticalContaner(kEmpty, 10, 10, 100, 80); }},
                    KindCase{"panel", [] { return (VoContaner*)new VoPanel(kEmpty, 10, 10, 100, 80); }},
                    KindCase{"popuppanel", [] { return (VoContaner*)new VoPopupPanel(kEmpty, 10, 10, 100, 80); }}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.id); });

TEST(VoPopupPanel, ListenerHearsACommandBeforeTheParent) {
  std::vector<std::string> log;
  RecordingWindow parent(40, 40, 300, 200);
  parent.SetHandler([&](HWND, UINT msg, WPARAM w, LPARAM l, LRESULT*) {
    if (msg == WM_COMMAND) log.push_back("parent:" + std::to_string(LOWORD(w)) + ":" + std::to_string((long long)l));
    return false;
  });
  CommandProbe listener(&log, "listener");
  listener.Show(parent.hwnd(), 3);
  VoPopupPanel panel(kEmpty, 10, 10, 100, 80);
  panel.Show(parent.hwnd(), 4);
  // Before a listener is set, a command reaches the parent only; afterwards the listener hears it
  // first and the parent still gets it, as the expected log lists.
  SendMessageA(panel.GetHWND(), WM_COMMAND, 55, 66);
  panel.SetListener(&listener);
  SendMessageA(panel.GetHWND(), WM_COMMAND, 56, 67);
  std::vector<std::string> expected = {"parent:55:66", "listener:56:67", "parent:56:67"};
  EXPECT_EQ(expected, log);
  DestroyWindow(panel.GetHWND());
  DestroyWindow(listener.GetHWND());
}

TEST(VoPopupPanel, ContentCoversThePanelAfterEveryResize) {
  RecordingWindow parent(40, 40, 300, 200);
  VoPopupPanel panel(kEmpty, 10, 10, 100, 80);
  panel.Show(parent.hwnd(), 4);
  // Without content a resize only does the default processing.
  panel.Move(10, 10, 120, 90, 1);
  VoContaner content(kEmpty, 5, 5, 20, 20);
  content.Show(panel.GetHWND(), 1);
  panel.SetControl(&content);
  // After SetControl each resize stretches the content over the panel from (0, 0), whatever its
  // own place of (5, 5, 20, 20) was.
  panel.Move(10, 10, 150, 100, 1);
  EXPECT_EQ(0, content.GetLeft());
  EXPECT_EQ(0, content.GetTop());
  EXPECT_EQ(150, content.GetWidth());
  EXPECT_EQ(100, content.GetHeight());
  // Resized by plain Win32, too.
  MoveWindow(panel.GetHWND(), 0, 0, 170, 60, TRUE);
  RECT r;
  GetWindowRect(content.GetHWND(), &r);
  EXPECT_EQ(170, r.right - r.left);
  EXPECT_EQ(60, r.bottom - r.top);
  DestroyWindow(panel.GetHWND());
}

TEST(VoVerticalContaner, ListsControlsWithoutPlacingOrOwningThem) {
  RecordingWindow parent(40, 40, 300, 200);
  VoContaner a(kEmpty, 5, 5, 20, 20), b(kEmpty, 5, 30, 20, 20);
  HWND aWindow = nullptr;
  {
    VoVerticalContaner list(kEmpty, 10, 10, 100, 80);
    list.Show(parent.hwnd(), 4);
    a.Show(list.GetHWND(), 1);
    b.Show(parent.hwnd(), 2);
    aWindow = a.GetHWND();
    // add only lists a and b: a is a child of the list, b of the parent, and resizing the list
    // leaves a at (5, 5), 20 wide, in list coordinates.
    list.add(&a);
    list.add(&b);
    EXPECT_EQ(2, list.GetControlList()->GetCount());
    list.Move(0, 0, 200, 150, 1);
    RECT r;
    GetWindowRect(a.GetHWND(), &r);
    // MapWindowPoints turns the screen rectangle into the list's client coordinates.
    MapWindowPoints(nullptr, list.GetHWND(), (POINT*)&r, 2);
    EXPECT_EQ(5, r.left);
    EXPECT_EQ(5, r.top);
    EXPECT_EQ(20, r.right - r.left);
    // The window goes first (its child a with it); deleting the list leaves b alive.
    DestroyWindow(list.GetHWND());
  }
  // a went with the list's window; b, listed but not owned, outlives the list object with its
  // width unchanged.
  EXPECT_FALSE(IsWindow(aWindow));
  EXPECT_TRUE(IsWindow(b.GetHWND()));
  EXPECT_EQ(20, b.GetWidth());
  DestroyWindow(b.GetHWND());
}

TEST(VoPanel, ForgetsItsContentAndCountsDownOnceWhenItsWindowGoes) {
  RecordingWindow parent(40, 40, 300, 200);
  // Showing the panel with its content raises the handle count by one; destroying the window drops
  // it back and forgets the content while the panel object still lives.
  int before = GetHandleCount();
  VoPanel panel(kEmpty, 10, 10, 100, 80);
  panel.Show(parent.hwnd(), 4);
  VoContaner content(kEmpty, 0, 0, 20, 20);
  panel.SetControl(&content);
  EXPECT_EQ(&content, panel.GetControl());
  EXPECT_EQ(before + 1, GetHandleCount());
  HWND window = panel.GetHWND();
  DestroyWindow(window);
  EXPECT_EQ(nullptr, panel.GetControl());
  EXPECT_EQ(before, GetHandleCount());
}

}  // namespace VoContaner_test
