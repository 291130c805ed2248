// The floating chart window: its window class, and the title bar's minimise and close turned
// into a command to the base window while the dialog stays open.
#include "base/VoCompat.h"
#include "graph/GraphDialog.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>

namespace GraphDialog_test {

namespace {
char kCaption[] = "日足";

struct DialogRig {
  DialogRig() : main(40, 40, 640, 480), base(700, 40), themed(RGB(1, 2, 3), RGB(40, 50, 60)) {
    themed.apli.SetApliHWND(main.hwnd());
    base.Record(WM_COMMAND);
    dialog = new GraphDialog(kCaption, 100, 100, 400, 300, &themed.apli);
    dialog->Show(main.hwnd(), 3);
  }
  ~DialogRig() {
    if (dialog->GetHWND() != nullptr && IsWindow(dialog->GetHWND())) DestroyWindow(dialog->GetHWND());
    delete dialog;
  }
  RecordingWindow main;
  RecordingWindow base;
  ThemedApli themed;
  GraphDialog* dialog;
};
}  // namespace

TEST(GraphDialog, ShowsAVisiblePopupOfItsOwnClassAtItsPlace) {
  DialogRig rig;
  HWND h = rig.dialog->GetHWND();
  ASSERT_NE(h, nullptr);
  char name[32] = "";
  GetClassNameA(h, name, sizeof(name));
  EXPECT_STREQ(name, "GraphDialog");
  LONG style = GetWindowLongA(h, GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(GetMenu(h), nullptr);
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 300);
}

TEST(GraphDialog, MinimiseAndCloseGoToTheBaseAndLeaveTheDialogOpen) {
  struct {
    const char* id;
    WPARAM command;
    bool withBase;
    int sent;  // commands 61536 the base receives
  } cases[] = {
      {"close", SC_CLOSE, true, 1},
      {"minimise", SC_MINIMIZE, true, 1},
      // The low four bits are the system's own and do not change the command.
      {"close-low-bits", SC_CLOSE | 0x2, true, 1},
      {"close-no-base", SC_CLOSE, false, 0},
      {"minimise-no-base", SC_MINIMIZE, false, 0},
      // Another system command is the window's own business.
      {"restore", SC_RESTORE, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    DialogRig rig;
    HWND h = rig.dialog->GetHWND();
    if (c.withBase) rig.dialog->SetBaseHWND(rig.base.hwnd());
    LRESULT result = SendMessageA(h, WM_SYSCOMMAND, c.command, 0);
    PumpMessages(20);
    EXPECT_EQ(rig.base.CountCommands(GraphDialog::kCloseCommand), c.sent);
    const RecordedMessage* m = rig.base.FindCommand(GraphDialog::kCloseCommand);
    if (c.sent > 0) {
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->lParam, (LPARAM)h);
      EXPECT_EQ(result, 0);
    }
    ASSERT_TRUE(IsWindow(h));
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_FALSE(IsIconic(h));
  }
}

}  // namespace GraphDialog_test
