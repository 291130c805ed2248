// The property dialog under the real mouse: a window page's buttons reach the dialog's
// listener through the body, a canvas page keeps its back button's command to itself and
// hands its save button's to the listener.
#include "base/VoCompat.h"
#include "canvas/VoPropertyDialog.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "input/VoPropertyPanelBase.h"
#include "CanvasFormRig.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace VoPropertyDialogInput_test {

namespace {
char kCaption[] = "プロパティ";

// The centre of a child window, in the client coordinates of top.
POINT CentreIn(HWND child, HWND top) {
  RECT r;
  GetWindowRect(child, &r);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(top, &p);
  return p;
}

class ProbeCanvasPage : public VoPropertYPanelHozonCanpusBase {
 public:
  ProbeCanvasPage() : VoPropertYPanelHozonCanpusBase(canvas_rig::EmptyCaption(), 0, 0, 400, 300, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back((int)LOWORD(wParam));
    return VoPropertYPanelHozonCanpusBase::OnCommand(hwnd, wParam, lParam);
  }
  std::vector<int> commands;
};
}  // namespace

TEST(VoPropertyDialogInput, AWindowPagesButtonsReachTheListener) {
  RecordingWindow owner(40, 40, 300, 200);
  RecordingWindow listener(700, 600, 200, 100);
  VoPropertyDialog dialog(kCaption, 360, 40, 420, 360, nullptr);
  VoPropertyPanel* page = new VoPropertyPanel(canvas_rig::EmptyCaption(), 0, 0, 400, 300);
  page->SetViewWidth(400);
  page->SetViewHeight(300);
  dialog.GetPropCtrlList()->AddControl(page);
  dialog.SetListener(listener.hwnd());
  dialog.Show(owner.hwnd(), 3);
  dialog.SetPropertyPanel(page);
  HWND h = dialog.GetHWND();
  HWND close = GetDlgItem(page->GetHWND(), 302);
  HWND save = GetDlgItem(page->GetHWND(), 337);
  POINT c = CentreIn(close, h);
  POINT s = CentreIn(save, h);
  InputDriver input(h);
  // Off the buttons at the end, so that their hover loops end.
  input.LeftClick(c.x, c.y).Pause(50).MoveTo(200, 300).Pause(50).LeftClick(s.x, s.y).Pause(50).MoveTo(200, 300).Pause(
      50);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  const RecordedMessage* m = listener.FindCommand(302);
  ASSERT_NE(nullptr, m) << listener.Dump();
  EXPECT_EQ((LPARAM)close, m->lParam);
  m = listener.FindCommand(337);
  ASSERT_NE(nullptr, m) << listener.Dump();
  EXPECT_EQ((LPARAM)save, m->lParam);
  DestroyWindow(h);
}

TEST(VoPropertyDialogInput, ACanvasPageKeepsItsBackButtonAndPassesItsSaveButton) {
  RecordingWindow owner(40, 40, 300, 200);
  RecordingWindow listener(700, 600, 200, 100);
  VoPropertyDialog dialog(kCaption, 360, 40, 420, 360, nullptr);
  ProbeCanvasPage* page = new ProbeCanvasPage();
  page->SetViewWidth(400);
  page->SetViewHeight(300);
  dialog.GetPropCtrlList()->AddControl(page);
  dialog.SetListener(listener.hwnd());
  dialog.Show(owner.hwnd(), 3);
  dialog.SetPropertyPanel(page);
  page->InitPanel();
  HWND h = dialog.GetHWND();
  // The elements' places are content coordinates of the page, drawn less the offsets (1).
  POINT pageOrigin = {0, 0};
  MapWindowPoints(page->GetHWND(), h, &pageOrigin, 1);
  VoPanelIconButtonElement* back = page->GetModuruBt();
  VoPanelIconButtonElement* hozon = page->GetHozonBt();
  int bx = pageOrigin.x + back->GetLeft() - page->GetDrawLeft() + back->GetWidth() / 2;
  int by = pageOrigin.y + back->GetTop() - page->GetDrawTop() + back->GetHeight() / 2;
  int sx = pageOrigin.x + hozon->GetLeft() - page->GetDrawLeft() + hozon->GetWidth() / 2;
  int sy = pageOrigin.y + hozon->GetTop() - page->GetDrawTop() + hozon->GetHeight() / 2;
  InputDriver input(h);
  input.MoveTo(bx + 5, by + 5).Pause(50).LeftClick(bx, by).Pause(80);
  input.MoveTo(sx + 5, sy + 5).Pause(50).LeftClick(sx, sy).Pause(80).MoveTo(200, 300).Pause(50);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(50);
  EXPECT_EQ(1, (int)std::count(page->commands.begin(), page->commands.end(), 302));
  EXPECT_EQ(nullptr, listener.FindCommand(302)) << listener.Dump();
  // The save button reports to the page window's parent, from where it climbs to the listener.
  const RecordedMessage* m = listener.FindCommand(337);
  ASSERT_NE(nullptr, m) << listener.Dump();
  EXPECT_EQ((LPARAM)hozon, m->lParam);
  DestroyWindow(h);
}

}  // namespace VoPropertyDialogInput_test
