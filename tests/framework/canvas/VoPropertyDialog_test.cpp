// The property dialog: pages shown inside its body, the accord width taken from the page, every
// command passed on to the listener unchanged, and the pages it owns deleted with it.
#include "base/VoCompat.h"
#include "canvas/VoPropertyDialog.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "input/VoPropertyPanelBase.h"
#include "window/VoWindowPlace.h"
#include "CanvasFormRig.h"
#include "DialogAnswerer.h"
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

// A page whose unsaved edits are whatever the test says.
char kPageCaption[] = "分析";
class EditedPage : public VoPropertyPanel {
 public:
  EditedPage() : VoPropertyPanel(kPageCaption, 0, 0, 400, 300) {}
  int IsUpdate() override { return edited; }
  int edited = 0;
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

// The side dialog opened and closed the one way the programs do: a page up with the shadow
// beside it and the in-timer running; a close with unsaved edits asks and is refused at "No";
// at "Yes" the dialog counts as closed at once, so a second close during the slide out neither
// asks again nor starts it again; an open during a slide out stops it.
TEST(VoPropertyDialog, TheSideDialogOpensAndClosesOneWayAndAsksOnce) {
  RecordingWindow owner(40, 40, 900, 600);
  VoPropertyDialog dialog(kCaption, 0, 0, 1, 1, nullptr);
  EditedPage* a = new EditedPage();
  EditedPage* b = new EditedPage();
  a->SetViewWidth(400);
  b->SetViewWidth(300);
  dialog.GetPropCtrlList()->AddControl(a);
  dialog.GetPropCtrlList()->AddControl(b);
  dialog.Show(owner.hwnd(), 0);
  ShadowPanel* shadow = dialog.GetShadowPanel();
  const UINT_PTR kIn = 7001, kOut = 7002;
  const VoSideSlideTimers timers = {owner.hwnd(), kIn, 20, kOut, 10};
  RECT host;
  GetWindowRect(owner.hwnd(), &host);
  EXPECT_FALSE(VoSideDialogOpen(&dialog));

  VoOpenSideDialog(&dialog, a, 0, shadow, host, 25, timers);
  EXPECT_TRUE(VoSideDialogOpen(&dialog));
  EXPECT_EQ(dialog.GetPropertyPanel(), a);
  EXPECT_EQ(dialog.GetAccordWidth(), 410);
  EXPECT_TRUE(IsWindowVisible(dialog.GetHWND()));
  EXPECT_FALSE(IsWindowVisible(b->GetHWND()));
  // The shadow covers the host beside the open dialog, short of the uncovered bottom.
  ASSERT_TRUE(IsWindowVisible(shadow->GetHWND()));
  RECT s;
  GetWindowRect(shadow->GetHWND(), &s);
  EXPECT_EQ(s.left, host.left);
  EXPECT_EQ(s.right - s.left, host.right - host.left - 410);
  EXPECT_EQ(s.bottom - s.top, host.bottom - host.top - 25);
  EXPECT_NE(KillTimer(owner.hwnd(), kIn), 0) << "the in-timer steps the slide";
  while (dialog.SlideInStep()) {
  }
  EXPECT_EQ(dialog.GetWidth(), 410);

  a->edited = 1;
  DialogAnswerer answerer;
  answerer.Answer(IDNO);
  EXPECT_FALSE(VoCloseSideDialog(&dialog, shadow, timers, owner.hwnd()));
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "分析") << "the page's caption heads the question";
  EXPECT_NE(answerer.last()->text.find("未保存のままでよろしいですか?"), std::string::npos);
  EXPECT_TRUE(VoSideDialogOpen(&dialog)) << "the edits are kept, and so is the page";
  EXPECT_TRUE(IsWindowVisible(shadow->GetHWND()));

  answerer.Answer(IDYES);
  EXPECT_TRUE(VoCloseSideDialog(&dialog, shadow, timers, owner.hwnd()));
  EXPECT_EQ(answerer.count(), 2);
  EXPECT_FALSE(VoSideDialogOpen(&dialog));
  EXPECT_FALSE(IsWindowVisible(shadow->GetHWND()));
  EXPECT_EQ(dialog.GetWidth(), 410) << "the slide out has only begun";
  // Half-way through the slide out the page still has its edits: a second close is no close.
  dialog.SlideOutStep();
  EXPECT_TRUE(VoCloseSideDialog(&dialog, shadow, timers, owner.hwnd()));
  EXPECT_EQ(answerer.count(), 2) << "asked again during the slide out";

  // An open during the slide out stops it: its end would hide the new page.
  VoOpenSideDialog(&dialog, b, 0, shadow, host, 0, timers);
  EXPECT_EQ(KillTimer(owner.hwnd(), kOut), 0);
  EXPECT_EQ(dialog.GetAccordWidth(), 310);
  EXPECT_FALSE(IsWindowVisible(a->GetHWND()));
  KillTimer(owner.hwnd(), kIn);
  KillTimer(shadow->GetHWND(), ShadowPanel::kFadeInTimer);
  KillTimer(shadow->GetHWND(), ShadowPanel::kFadeOutTimer);
  DestroyWindow(dialog.GetHWND());
}

namespace {
// A page that counts how often it was brought up.
class CountedInitPage : public VoPropertyPanel {
 public:
  CountedInitPage() : VoPropertyPanel(kPageCaption, 0, 0, 400, 300) {}
  void InitPanel() override {
    ++inits;
    VoPropertyPanel::InitPanel();
  }
  int inits = 0;
};
}  // namespace

// The owner's two timers run through the one slide handler, as in both programs. A close that
// comes while the dialog still slides in ends the slide in: the page is never brought up, and
// the slide out hides the dialog.
TEST(VoPropertyDialog, ACloseDuringTheSlideInEndsItWithoutBringingThePageUp) {
  RecordingWindow owner(40, 40, 900, 600);
  VoPropertyDialog dialog(kCaption, 0, 0, 1, 1, nullptr);
  CountedInitPage* page = new CountedInitPage();
  page->SetViewWidth(400);
  dialog.GetPropCtrlList()->AddControl(page);
  dialog.Show(owner.hwnd(), 0);
  const UINT_PTR kIn = 7001, kOut = 7002;
  // Slow steps in, so that the close lands between two of them.
  const VoSideSlideTimers timers = {owner.hwnd(), kIn, 100, kOut, 10};
  RECT host;
  GetWindowRect(owner.hwnd(), &host);
  int placedOpening = 0, placedClosing = 0;
  owner.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_TIMER) return false;
    *result = 0;
    return VoSideDialogSlideTick(&dialog, timers, wParam, [&](BOOL, bool closing) {
      ++(closing ? placedClosing : placedOpening);
      const VoSideDock dock = VoDockAtRightEdge(host, dialog.GetWidth(), 0, 0, false);
      MoveWindow(dialog.GetHWND(), dock.side.x, dock.side.y, dock.side.width, dock.side.height, TRUE);
    });
  });

  VoOpenSideDialog(&dialog, page, 0, nullptr, host, 0, timers);
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetWidth() > 1; }, 5000)) << "the slide in began";
  ASSERT_LT(dialog.GetWidth(), 400) << "and is under way";
  EXPECT_EQ(page->inits, 0);
  EXPECT_TRUE(VoCloseSideDialog(&dialog, nullptr, timers, owner.hwnd()));
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(dialog.GetHWND()); }, 5000)) << "the slide out ended";
  // Longer than several steps in: a slide in left running would have arrived by now.
  PumpMessages(500);
  EXPECT_EQ(page->inits, 0) << "the page was brought up after the close";
  EXPECT_FALSE(IsWindowVisible(page->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(dialog.GetHWND()));
  EXPECT_EQ(dialog.GetWidth(), 1);
  EXPECT_GE(placedOpening, 1);
  EXPECT_GE(placedClosing, 1);
  EXPECT_EQ(KillTimer(owner.hwnd(), kIn), 0) << "the in-timer still runs";
  EXPECT_EQ(KillTimer(owner.hwnd(), kOut), 0) << "the out-timer still runs";

  // Opened again and left alone, it arrives and brings the page up once.
  VoOpenSideDialog(&dialog, page, 0, nullptr, host, 0, timers);
  ASSERT_TRUE(PumpUntil([&] { return dialog.GetWidth() == 410; }, 10000));
  EXPECT_EQ(page->inits, 1);
  EXPECT_TRUE(IsWindowVisible(page->GetHWND()));
  owner.SetHandler(nullptr);
  KillTimer(owner.hwnd(), kIn);
  DestroyWindow(dialog.GetHWND());
}

}  // namespace VoPropertyDialog_test
