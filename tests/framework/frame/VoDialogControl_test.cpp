// The first-generation dialog: its window, the owner's two reports and the modal disabling,
// which must give back exactly the windows it took and no others.
#include "base/VoCompat.h"
#include "frame/VoDialogControl.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace VoDialogControl_test {

namespace {
char kCaption[] = "ダイアログ";

// A dialog object with its window, destroyed (if still there) before the object goes.
struct OpenDialog {
  OpenDialog(HWND owner, HWND base, int modal, int x = 60) : dialog(kCaption, x, 60, 300, 200, base) {
    dialog.ModalDialog(modal);
    dialog.Show(owner, 5);
  }
  ~OpenDialog() {
    if (dialog.GetHWND() && IsWindow(dialog.GetHWND())) DestroyWindow(dialog.GetHWND());
  }
  HWND hwnd() { return dialog.GetHWND(); }
  VoDialogControl dialog;
};
}  // namespace

TEST(VoDialogControl, AFramedWindowOwnedByTheOwnerKeepingItsBase) {
  RecordingWindow owner;
  RecordingWindow base;
  OpenDialog d(owner.hwnd(), base.hwnd(), 0);
  ASSERT_NE(nullptr, d.hwnd());
  char name[32] = "";
  GetClassNameA(d.hwnd(), name, sizeof name);
  EXPECT_STREQ("vodialogcontrol", name);
  LONG style = GetWindowLongA(d.hwnd(), GWL_STYLE);
  EXPECT_EQ((LONG)(WS_OVERLAPPEDWINDOW | WS_VISIBLE), style & (LONG)(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
  EXPECT_EQ(owner.hwnd(), GetWindow(d.hwnd(), GW_OWNER));
  EXPECT_EQ((LONG_PTR)base.hwnd(), GetWindowLongPtrA(d.hwnd(), 0));
  // The frame draws as many bytes of its caption as the window says it has.
  char title[64] = "";
  EXPECT_EQ((int)strlen(kCaption), GetWindowTextA(d.hwnd(), title, sizeof title));
  EXPECT_STREQ(kCaption, title);
  EXPECT_EQ((LRESULT)strlen(kCaption), SendMessageA(d.hwnd(), WM_GETTEXTLENGTH, 0, 0));
  EXPECT_EQ(0xEEEEEEu, d.dialog.GetBackGroundC()->GetDefCr());
}

TEST(VoDialogControl, ANonModalDialogDisablesNothing) {
  RecordingWindow owner;
  OpenDialog first(owner.hwnd(), owner.hwnd(), 0);
  OpenDialog second(owner.hwnd(), owner.hwnd(), 0, 90);
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(first.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(second.hwnd()));
  DestroyWindow(second.hwnd());
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(first.hwnd()));
}

TEST(VoDialogControl, ModalDialogTakesBaseAndSiblingsAndGivesBackOnlyThose) {
  RecordingWindow owner;
  RecordingWindow base;
  // A window the program had disabled for its own reasons, and a dialog of the same base that
  // was already disabled before: neither is the modal dialog's to enable.
  RecordingWindow unrelated(400, 40);
  EnableWindow(unrelated.hwnd(), FALSE);
  OpenDialog first(owner.hwnd(), base.hwnd(), 0);
  OpenDialog disabledSibling(owner.hwnd(), base.hwnd(), 0, 120);
  EnableWindow(disabledSibling.hwnd(), FALSE);
  // A dialog of another base is left alone.
  RecordingWindow otherBase(500, 40);
  OpenDialog other(owner.hwnd(), otherBase.hwnd(), 0, 150);

  struct AtDestroy {
    bool seen = false;
    bool windowAlive = false;
    bool baseEnabled = false;
    bool firstEnabled = false;
  } atDestroy;
  HWND firstWnd = first.hwnd();
  HWND baseWnd = base.hwnd();
  owner.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT*) {
    if (msg == WM_COMMAND && wParam == (WPARAM)kVoDialogDestroyed && !atDestroy.seen) {
      atDestroy.seen = true;
      atDestroy.windowAlive = IsWindow((HWND)lParam) != 0;
      atDestroy.baseEnabled = IsWindowEnabled(baseWnd) != 0;
      atDestroy.firstEnabled = IsWindowEnabled(firstWnd) != 0;
    }
    return false;
  });
  owner.Clear();

  std::unique_ptr<OpenDialog> modal(new OpenDialog(owner.hwnd(), base.hwnd(), 1, 180));
  HWND modalWnd = modal->hwnd();
  ASSERT_NE(nullptr, modalWnd);
  // Sent during creation: there before Show returned, without pumping.
  const RecordedMessage* created = owner.FindCommand(kVoDialogCreated);
  ASSERT_NE(nullptr, created) << owner.Dump();
  EXPECT_EQ((LPARAM)modalWnd, created->lParam);

  EXPECT_FALSE(IsWindowEnabled(base.hwnd()));
  EXPECT_FALSE(IsWindowEnabled(first.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(modalWnd));
  EXPECT_TRUE(IsWindowEnabled(other.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));

  DestroyWindow(modalWnd);
  ASSERT_TRUE(atDestroy.seen) << owner.Dump();
  EXPECT_TRUE(atDestroy.windowAlive);
  EXPECT_TRUE(atDestroy.baseEnabled);
  EXPECT_TRUE(atDestroy.firstEnabled);
  const RecordedMessage* destroyed = owner.FindCommand(kVoDialogDestroyed);
  ASSERT_NE(nullptr, destroyed);
  EXPECT_EQ((LPARAM)modalWnd, destroyed->lParam);

  EXPECT_TRUE(IsWindowEnabled(base.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(first.hwnd()));
  EXPECT_FALSE(IsWindowEnabled(unrelated.hwnd()));
  EXPECT_FALSE(IsWindowEnabled(disabledSibling.hwnd()));
  EXPECT_TRUE(IsWindowEnabled(other.hwnd()));
  owner.SetHandler(nullptr);
}

TEST(VoDialogControl, NestedModalDialogsEachGiveBackTheirOwn) {
  RecordingWindow owner;
  RecordingWindow base;
  OpenDialog outer(owner.hwnd(), base.hwnd(), 1);
  EXPECT_FALSE(IsWindowEnabled(base.hwnd()));
  {
    OpenDialog inner(owner.hwnd(), base.hwnd(), 1, 100);
    EXPECT_FALSE(IsWindowEnabled(outer.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(inner.hwnd()));
  }
  // The inner one gives back the outer dialog only; the base stays with the outer one.
  EXPECT_TRUE(IsWindowEnabled(outer.hwnd()));
  EXPECT_FALSE(IsWindowEnabled(base.hwnd()));
  DestroyWindow(outer.hwnd());
  EXPECT_TRUE(IsWindowEnabled(base.hwnd()));
}

TEST(VoDialogControl, TheObjectIsUnboundWhenItsWindowGoes) {
  RecordingWindow owner;
  OpenDialog d(owner.hwnd(), owner.hwnd(), 0);
  HWND h = d.hwnd();
  EXPECT_EQ((LONG_PTR)&d.dialog, GetWindowLongPtrA(h, GWLP_USERDATA));
  // Read in the middle of WM_DESTROY, after the dialog's own handler ran.
  LONG_PTR extraAfter = -1;
  LONG_PTR userAfter = -1;
  owner.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND && wParam == (WPARAM)kVoDialogDestroyed) {
      // 32819 comes before the unbinding: the window still names its object.
      userAfter = GetWindowLongPtrA(h, GWLP_USERDATA);
      extraAfter = GetWindowLongPtrA(h, 0);
    }
    return false;
  });
  DestroyWindow(h);
  EXPECT_EQ((LONG_PTR)&d.dialog, userAfter);
  EXPECT_EQ((LONG_PTR)owner.hwnd(), extraAfter);
  owner.SetHandler(nullptr);
}

}  // namespace VoDialogControl_test
