// Property pages built of windows: the layout of their parts, the buttons' commands climbing to
// the page's parent, and the report to the listener when a page is brought up.
#include "base/VoCompat.h"
#include "input/VoPropertyPanelBase.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoPropertyPanelBase_test {

namespace {
// Writable, so it can be passed to the page constructors as char* without a cast.
char kEmpty[] = "";

// A program page that exposes its parts and notes when its hooks run.
template <class Base>
class ProbePage : public Base {
 public:
  // Every probe page is built 400 by 300, which the layout numbers in the tests below rely on.
  ProbePage() : Base(kEmpty, 0, 0, 400, 300) {}
  // Replaces the base hook and does not call it, so a call shows up only as a "check" entry.
  void EnableControlCheck() override { calls.push_back("check"); }
  // this-> is needed because Base is a dependent base class, so its members are not found by plain
  // name lookup.
  VoControl* Icon() { return this->icon; }
  VoControl* Title() { return this->daimeiLb; }
  VoControl* Explanation() { return this->setsumeiLb; }
  VoControl* Close() { return this->closeButton; }
  std::vector<std::string> calls;
};

// Wraps an existing window handle, so the page's report reaches a RecordingWindow that can record
// it.
class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  // Does nothing, so no window is created and the handle given to SetHWND stays in use.
  void Show(HWND, int) override {}
};

// Converts the child's screen rectangle into the parent's client coordinates, both corners at
// once.
RECT PlaceIn(HWND child, HWND parent) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
  return r;
}

// Arguments are x, y, width, height; what labels each failed check with the part being measured.
void ExpectPlace(HWND child, HWND parent, int x, int y, int w, int h, const char* what) {
  RECT r = PlaceIn(child, parent);
  EXPECT_EQ(x, r.left) << what;
  EXPECT_EQ(y, r.top) << what;
  EXPECT_EQ(w, r.right - r.left) << what;
  EXPECT_EQ(h, r.bottom - r.top) << what;
}

// What a page button sends its parent when it is clicked.
void Click(HWND button) { SendMessageA(GetParent(button), WM_COMMAND, GetDlgCtrlID(button), (LPARAM)button); }
}  // namespace

TEST(VoPropertyPanelBase, PartsLaidOutFromTheClient) {
  RecordingWindow parent(40, 40, 500, 400);
  ProbePage<VoPropertyPanelBase> page;
  page.Show(parent.hwnd(), 9);
  HWND h = page.GetHWND();
  ASSERT_NE(nullptr, h);
  char name[40] = "";
  GetClassNameA(h, name, sizeof name);
  EXPECT_STREQ("VoPropertyPanelBase", name);
  ExpectPlace(page.Icon()->GetHWND(), h, 20, 10, 32, 32, "icon");
  // The title starts at 54, which is 20 + 32 + 2, just past the icon. It is 400 - 20 - 32 - 82 =
  // 266 wide.
  ExpectPlace(page.Title()->GetHWND(), h, 54, 10, 400 - 20 - 32 - 82, 32, "title");
  // 365 = 400 - 25 - 10: the close button sits 10 in from the right edge and is 25 square.
  ExpectPlace(page.Close()->GetHWND(), h, 365, 0, 25, 25, "close");
  ExpectPlace(page.Explanation()->GetHWND(), h, 10, 52, 380, 40, "explanation");
  EXPECT_EQ(page.Close()->GetHWND(), GetDlgItem(h, 302));
  EXPECT_EQ(0xFFFFFFu, page.GetBackGroundC()->GetDefCr());
  DestroyWindow(h);
}

TEST(VoPropertyPanel, SaveButtonBeforeTheCloseButton) {
  RecordingWindow parent(40, 40, 500, 400);
  ProbePage<VoPropertyPanel> page;
  page.Show(parent.hwnd(), 9);
  HWND h = page.GetHWND();
  HWND save = GetDlgItem(h, 337);
  ASSERT_NE(nullptr, save);
  // The save button is 35 left of the close button (25 wide plus a 10 gap): 365 - 35 = 330.
  ExpectPlace(save, h, 330, 0, 25, 25, "save");
  ExpectPlace(page.Close()->GetHWND(), h, 365, 0, 25, 25, "close");
  // A resize lays both out again from the new client.
  MoveWindow(h, 0, 0, 300, 300, TRUE);
  // With a client 300 wide, both buttons move left by the 100 pixels the width lost: close at 265
  // and save at 230.
  ExpectPlace(save, h, 230, 0, 25, 25, "save after resize");
  ExpectPlace(page.Close()->GetHWND(), h, 265, 0, 25, 25, "close after resize");
  DestroyWindow(h);
}

TEST(VoPropertyPanel, TheButtonsCommandsReachThePagesParent) {
  RecordingWindow parent(40, 40, 500, 400);
  ProbePage<VoPropertyPanel> page;
  page.Show(parent.hwnd(), 9);
  HWND h = page.GetHWND();
  // Click sends WM_COMMAND to the page itself, so the recorded commands can only reach the parent
  // if the page passes them on.
  Click(GetDlgItem(h, 302));
  Click(GetDlgItem(h, 337));
  const RecordedMessage* close = parent.FindCommand(302);
  ASSERT_NE(nullptr, close) << parent.Dump();
  // The passed-on command still carries the button's own handle as lParam.
  EXPECT_EQ((LPARAM)GetDlgItem(h, 302), close->lParam);
  EXPECT_NE(nullptr, parent.FindCommand(337)) << parent.Dump();
  DestroyWindow(h);
}

TEST(VoPropertyPanel, EachButtonHasItsTooltip) {
  RecordingWindow parent(40, 40, 500, 400);
  ProbePage<VoPropertyPanel> page;
  page.Show(parent.hwnd(), 9);
  HWND h = page.GetHWND();
  struct Tip {
    int id;
    const char* text;
  } tips[] = {{302, "閉じる"}, {337, "保存"}};
  for (const Tip& t : tips) {
    HWND button = GetDlgItem(h, t.id);
    // The tooltip windows of this thread; the one that knows the button holds its text.
    std::string found;
    // FindWindowExA with a null parent walks top-level windows of the tooltip class one after
    // another.
    for (HWND w = FindWindowExA(nullptr, nullptr, TOOLTIPS_CLASSA, nullptr); w;
         w = FindWindowExA(nullptr, w, TOOLTIPS_CLASSA, nullptr)) {
      // Tooltips of other threads or processes are skipped, so only this page's tooltips are read.
      if (GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId()) continue;
      int n = (int)SendMessageA(w, TTM_GETTOOLCOUNT, 0, 0);
      for (int i = 0; i < n; ++i) {
        char text[64] = "";
        TTTOOLINFOA info = {};
        // The first-version structure size, which every version of the common controls accepts for
        // TTM_ENUMTOOLS.
        info.cbSize = TTTOOLINFOA_V1_SIZE;
        info.lpszText = text;
        // TTM_ENUMTOOLSA copies the tool's text into the 64-byte buffer. If several tools name the
        // button, the last one found wins.
        if (SendMessageA(w, TTM_ENUMTOOLSA, i, (LPARAM)&info) && info.hwnd == button) found = text;
      }
    }
    EXPECT_EQ(t.text, found) << t.id;
  }
  DestroyWindow(h);
}

TEST(VoPropertyPanelBase, InitPanelTellsTheListenerThenChecks) {
  RecordingWindow parent(40, 40, 500, 400);
  RecordingWindow listenerWnd(600, 40);
  Listener listener(listenerWnd.hwnd());
  ProbePage<VoPropertyPanelBase> page;
  page.Show(parent.hwnd(), 9);
  listenerWnd.SetHandler([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND) page.calls.push_back("339");
    return false;
  });
  // With no listener set, InitPanel only runs the check hook.
  page.InitPanel();
  EXPECT_EQ((std::vector<std::string>{"check"}), page.calls);
  page.calls.clear();
  page.SetListener(&listener);
  page.InitPanel();
  // The handler pushes its label as the command arrives, so this order shows the report is sent
  // and handled before the check hook runs.
  EXPECT_EQ((std::vector<std::string>{"339", "check"}), page.calls);
  const RecordedMessage* m = listenerWnd.FindCommand(vo_cmd::kPageInitialised);
  ASSERT_NE(nullptr, m);
  // The report carries the page's own address as lParam.
  EXPECT_EQ((LPARAM)&page, m->lParam);
  // Cleared before the page is destroyed, so the lambda that captures page cannot run against a
  // page that is gone.
  listenerWnd.SetHandler(nullptr);
  DestroyWindow(page.GetHWND());
}

}  // namespace VoPropertyPanelBase_test
