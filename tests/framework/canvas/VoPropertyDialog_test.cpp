// The property dialog: pages shown inside its body, the accord width taken from the page, every
// command passed on to the listener unchanged, and the pages it owns deleted with it.
#include "base/VoCompat.h"
#include "canvas/VoPropertyDialog.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "input/VoPropertyPanelBase.h"
#include "CanvasFormRig.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoPropertyDialog_test {

namespace {
char kCaption[] = "プロパティ";

// A window-built page that says when it is deleted.
class CountedPage : public VoPropertyPanel {
 public:
  explicit CountedPage(int* deleted) : VoPropertyPanel(canvas_rig::EmptyCaption(), 0, 0, 400, 300), deleted(deleted) {}
  ~CountedPage() override { ++*deleted; }
  int* deleted;
};

// What a page button sends its parent when it is clicked.
void Click(HWND button) { SendMessageA(GetParent(button), WM_COMMAND, GetDlgCtrlID(button), (LPARAM)button); }
}  // namespace

TEST(VoPropertyDialog, APopupWithTheBodyInsideItsBorder) {
  RecordingWindow owner(40, 40, 600, 500);
  VoPropertyDialog dialog(kCaption, 100, 100, 420, 360, nullptr);
  dialog.Show(owner.hwnd(), 3);
  HWND h = dialog.GetHWND();
  ASSERT_NE(nullptr, h);
  char name[32] = "";
  GetClassNameA(h, name, sizeof name);
  EXPECT_STREQ("VoPropertyDialog", name);
  EXPECT_EQ((LONG)(WS_POPUP | WS_VISIBLE), GetWindowLongA(h, GWL_STYLE) & (LONG)(WS_POPUP | WS_VISIBLE));
  EXPECT_EQ(1, dialog.GetAccordWidth());
  RECT body;
  GetWindowRect(dialog.GetScrollablePn()->GetHWND(), &body);
  MapWindowPoints(nullptr, h, (POINT*)&body, 2);
  EXPECT_EQ(1, body.left);
  EXPECT_EQ(1, body.top);
  EXPECT_EQ(418, body.right - body.left);
  EXPECT_EQ(358, body.bottom - body.top);
  EXPECT_FALSE(IsWindowVisible(dialog.GetShadowPanel()->GetHWND()));
  DestroyWindow(h);
}

TEST(VoPropertyDialog, SetPropertyPanelMakesThePageTheViewAndTheAccordItsWidthPlusTen) {
  RecordingWindow owner(40, 40, 600, 500);
  int deleted = 0;
  VoPropertyDialog dialog(kCaption, 100, 100, 420, 360, nullptr);
  CountedPage* page = new CountedPage(&deleted);
  page->SetViewWidth(500);
  page->SetViewHeight(300);
  dialog.GetPropCtrlList()->AddControl(page);
  dialog.Show(owner.hwnd(), 3);
  // Shown inside the body's container when the dialog was created.
  EXPECT_EQ(dialog.GetScrollablePn()->GetScrollablecontaner()->GetHWND(), GetParent(page->GetHWND()));
  dialog.SetPropertyPanel(page);
  EXPECT_EQ(510, dialog.GetAccordWidth());
  EXPECT_EQ(page, dialog.GetPropertyPanel());
  EXPECT_EQ(page, dialog.GetScrollablePn()->GetScrollablecontaner()->GetViewPanel());
  dialog.SetAccordWidth(1);
  EXPECT_EQ(1, dialog.GetAccordWidth());
  DestroyWindow(dialog.GetHWND());
}

TEST(VoPropertyDialog, CommandsReachTheListenerUnchanged) {
  RecordingWindow owner(40, 40, 600, 500);
  RecordingWindow listener(700, 40);
  int deleted = 0;
  VoPropertyDialog dialog(kCaption, 100, 100, 420, 360, nullptr);
  CountedPage* page = new CountedPage(&deleted);
  dialog.GetPropCtrlList()->AddControl(page);
  dialog.Show(owner.hwnd(), 3);
  // Without a listener the command is dropped.
  SendMessageA(dialog.GetHWND(), WM_COMMAND, 302, (LPARAM)page);
  EXPECT_EQ(0, owner.Count(WM_COMMAND));
  dialog.SetListener(listener.hwnd());
  SendMessageA(dialog.GetHWND(), WM_COMMAND, 302, (LPARAM)page);
  const RecordedMessage* m = listener.FindCommand(302);
  ASSERT_NE(nullptr, m) << listener.Dump();
  EXPECT_EQ((WPARAM)302, m->wParam);
  EXPECT_EQ((LPARAM)page, m->lParam);
  // The page's own buttons climb through the body's container and the body to the listener.
  listener.Clear();
  Click(GetDlgItem(page->GetHWND(), 302));
  Click(GetDlgItem(page->GetHWND(), 337));
  PumpMessages(10);
  EXPECT_EQ(1, listener.CountCommands(302)) << listener.Dump();
  EXPECT_EQ(1, listener.CountCommands(337)) << listener.Dump();
  DestroyWindow(dialog.GetHWND());
}

TEST(VoPropertyDialog, ACanvasPagesSaveButtonReachesTheListener) {
  RecordingWindow owner(40, 40, 600, 500);
  RecordingWindow listener(700, 40);
  VoPropertyDialog dialog(kCaption, 100, 100, 420, 360, nullptr);
  VoPropertYPanelHozonCanpusBase* page =
      new VoPropertYPanelHozonCanpusBase(canvas_rig::EmptyCaption(), 0, 0, 400, 300, nullptr);
  dialog.GetPropCtrlList()->AddControl(page);
  dialog.SetListener(listener.hwnd());
  dialog.Show(owner.hwnd(), 3);
  page->GetHozonBt()->OnLButtonDown(page->GetHWND(), 0, 0);
  page->GetHozonBt()->OnLButtonUp(page->GetHWND(), 0, 0);
  PumpMessages(10);
  const RecordedMessage* m = listener.FindCommand(337);
  ASSERT_NE(nullptr, m) << listener.Dump();
  EXPECT_EQ((LPARAM)page->GetHozonBt(), m->lParam);
  DestroyWindow(dialog.GetHWND());
}

TEST(VoPropertyDialog, DeletesTheListedPagesOnly) {
  RecordingWindow owner(40, 40, 600, 500);
  int listedDeleted = 0;
  int keptDeleted = 0;
  CountedPage kept(&keptDeleted);
  {
    VoPropertyDialog dialog(kCaption, 100, 100, 420, 360, nullptr);
    dialog.GetPropCtrlList()->AddControl(new CountedPage(&listedDeleted));
    dialog.GetPropCtrlList()->AddControl(new CountedPage(&listedDeleted));
    dialog.Show(owner.hwnd(), 3);
    kept.Show(dialog.GetHWND(), 9);
    DestroyWindow(dialog.GetHWND());
  }
  EXPECT_EQ(2, listedDeleted);
  EXPECT_EQ(0, keptDeleted);
}

}  // namespace VoPropertyDialog_test
