// The library's pages with the real keyboard and mouse, read back from what they show: a
// password typed into the second user page inside the settings window shows in the page's own
// picture and, after the save, leaving the page asks nothing; a fiscal-year period cleared by
// typing and saved does not come back at the next load; the report-file page scrolls with its
// own bar.
#include "base/VoCompat.h"
#include "base/VoTextArg.h"
#include "VoSetteiKaisyaPages.h"
#include "VoSetteiPanel.h"
#include "VoSetteiUserPages.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "ScreenShot.h"
#include "SettingsRig.h"
#include "SetteiTestPage.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoSetteiPagesInput_test {

using settings_rig::SettingsFiles;

namespace {

// Dark pixels (text) in an element's box of its area's picture.
int InkIn(VoCanpusPanelX* page, VoPanelControlElement* e) {
  PixelImage image = ReadBitmap(page->GetCanpusPanelArea()->GetMemHBIT());
  RECT r = {e->GetLeft() + 2, e->GetTop() + 2, e->GetRight() - 2, e->GetBottom() - 2};
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      COLORREF c = image.At(x, y);
      if (c != CLR_INVALID && GetRValue(c) < 120 && GetGValue(c) < 120 && GetBValue(c) < 120) ++n;
    }
  return n;
}

// Presses in the element's box, types the keys once the page's shared edit has the focus and
// clicks away from it, so the shared edit hands its text back. A fixed pause after the press
// was not always enough on a busy machine: the keys went out before the edit was shown and were
// lost.
void TypeInto(VoCanpusPanelX* page, VoPanelControlElement* e, const std::vector<WORD>& keys, POINT away) {
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  DWORD ui = GetCurrentThreadId();
  InputDriver input(area);
  int x = e->GetLeft() + 10, y = e->GetTop() + e->GetHeight() / 2;
  input.StepGap(40).MoveTo(x, y).LeftClick(x, y).WaitUntil([ui, area] {
    HWND focus = ThreadInputState(ui).hwndFocus;
    return focus && IsChild(area, focus);
  });
  for (WORD k : keys) input.Key(k);
  input.Pause(60).MoveTo(away.x, away.y).LeftClick(away.x, away.y).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(80);
}

struct TwoPageWindow {
  TwoPageWindow()
      : owner(30, 30, 820, 520),
        panel(VoTextArg(""), 0, 0, 800, 500, &files.apli),
        user(VoTextArg("ユーザー"), 0, 0, 0, 0, &files.apli),
        other("他", &files.apli) {
    VoTreeXDataArea* tree = panel.GetTreeControl()->GetDataArea();
    tree->initialize();
    tree->GetDataList()->CreateRootTree(VoTextArg("ユーザー"));
    tree->GetDataList()->CreateRootTree(VoTextArg("他"));
    list.AddControl(&user);
    list.AddControl(&other);
    panel.GetSetteiRightPanel()->SetVoControlList(&list);
    panel.Show(owner.hwnd(), 9);
    HWND pageArea = panel.GetSetteiRightPanel()->GetCanpusPanelArea()->GetHWND();
    for (VoSetteiPanelElement* p : {(VoSetteiPanelElement*)&user, (VoSetteiPanelElement*)&other}) {
      p->Show(pageArea, 1);
      ShowWindow(p->GetHWND(), SW_HIDE);
    }
    SendMessageA(panel.GetHWND(), WM_SIZE, 0, MAKELPARAM(800, 500));
    panel.GetTreeControl()->UpdateAreaPn();
  }
  ~TwoPageWindow() {
    DestroyWindow(user.GetHWND());
    DestroyWindow(other.GetHWND());
    DestroyWindow(panel.GetHWND());
  }
  VoTreeXDataElement* Row(const char* caption) {
    return panel.GetTreeControl()->GetDataArea()->GetDataList()->SearchElementStr(VoTextArg(caption));
  }
  void Choose(const char* caption) {
    VoTreeXDataArea* area = panel.GetTreeControl()->GetDataArea();
    area->initSelect(area->GetDataList()->GetFirstElement());
    Row(caption)->isSelect(1);
    area->SetSelectElement(Row(caption));
    SendMessageA(GetParent(area->GetHWND()), WM_COMMAND, vo_cmd::kTreeRowClicked, (LPARAM)area->GetHWND());
  }
  SettingsFiles files;
  RecordingWindow owner;
  VoSetteiPanel panel;
  VoSetteiUserJyouhou2 user;
  settings_rig::TestPage other;
  VoControlList list;
};

TEST(SetteiPagesInput, APasswordTypedShowsOnTheUserPageAndAfterTheSaveLeavingAsksNothing) {
  SetCursorPos(0, 0);
  TwoPageWindow w;
  w.Choose("ユーザー");
  ASSERT_TRUE(IsWindowVisible(w.user.GetHWND()));
  VoPanelPassEditElement* pass = w.user.GetPassEd();
  ASSERT_EQ(InkIn(&w.user, pass), 0);
  TypeInto(&w.user, pass, {'A', 'B', 'C', '1'}, POINT{pass->GetLeft() + 10, pass->GetBottom() + 60});
  EXPECT_STREQ(pass->GetCaption(), "abc1");
  EXPECT_GT(InkIn(&w.user, pass), 10) << "the page paints the typed password into its own picture";
  SaveScreenShotIfAsked("settings_user_page_password");
  EXPECT_EQ(w.user.IsUpdate(), 1);

  SendMessageA(w.panel.GetSetteiRightPanel()->GetCanpusPanelArea()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand,
               (LPARAM)w.panel.GetSetteiRightPanel()->GetJikkouBt());
  EXPECT_EQ(w.user.IsUpdate(), 0);
  EXPECT_EQ(settings_rig::ReadKoumoku(w.files.db(), "apliusername"), "<none>");
  DialogAnswerer answerer;
  w.Choose("他");
  EXPECT_EQ(answerer.count(), 0) << "a saved page asks nothing";
  EXPECT_TRUE(IsWindowVisible(w.other.GetHWND()));
  SetCursorPos(0, 0);
}

TEST(SetteiPagesInput, AFiscalPeriodClearedByTypingDoesNotComeBack) {
  SetCursorPos(0, 0);
  SettingsFiles files;
  RecordingWindow owner(30, 30, 820, 620);
  {
    VoSetteiKaisyaNendoJyouhou first(VoTextArg("年度"), 0, 0, 800, 600, &files.apli);
    first.Show(owner.hwnd(), 3);
    SendMessageA(first.GetHWND(), WM_SIZE, 0, MAKELPARAM(800, 600));
    const char* values[] = {"第1期", "1", "令和", "2024", "4", "2025", "3"};
    for (int c = 0; c < 7; ++c) settings_rig::NendoRowEdit(first, 1, c)->SetCaption(VoTextArg(values[c]));
    first.Update();
    ASSERT_EQ(files.status.Text(), "登録しました");
    DestroyWindow(first.GetHWND());
  }
  VoSetteiKaisyaNendoJyouhou page(VoTextArg("年度"), 0, 0, 800, 600, &files.apli);
  page.Show(owner.hwnd(), 3);
  SendMessageA(page.GetHWND(), WM_SIZE, 0, MAKELPARAM(800, 600));
  page.InitPanel();
  PumpMessages(50);
  VoPanelEditElement* name = settings_rig::NendoRowEdit(page, 1, 0);
  ASSERT_STREQ(name->GetCaption(), "第1期");
  ASSERT_GT(InkIn(&page, name), 10);
  std::vector<WORD> erase;
  for (int i = 0; i < 6; ++i) erase.push_back(VK_BACK);
  for (int i = 0; i < 6; ++i) erase.push_back(VK_DELETE);
  // The table's area takes no focus on a press outside its cells: the user goes on to the
  // next row's name, which ends the typing in the first.
  VoPanelEditElement* next = settings_rig::NendoRowEdit(page, 2, 0);
  TypeInto(&page, name, erase, POINT{next->GetLeft() + 10, next->GetTop() + next->GetHeight() / 2});
  EXPECT_STREQ(name->GetCaption(), "");
  EXPECT_EQ(InkIn(&page, name), 0) << "the cleared name shows empty";
  page.Update();
  EXPECT_EQ(files.status.Text(), "登録できませんでした") << "no period left to register";

  VoSetteiKaisyaNendoJyouhou reloaded(VoTextArg("年度"), 0, 0, 800, 600, &files.apli);
  reloaded.YomikomiSqlElement();
  for (int c = 0; c < 7; ++c) EXPECT_STREQ(settings_rig::NendoRowEdit(reloaded, 1, c)->GetCaption(), "") << c;
  DestroyWindow(page.GetHWND());
  SetCursorPos(0, 0);
}

TEST(SetteiPagesInput, TheReportFilePageScrollsWithItsOwnBar) {
  SettingsFiles files;
  RecordingWindow owner(30, 30, 400, 160);
  VoSetteiZeseiHoukoku page(VoTextArg("是正"), 0, 0, 380, 140, &files.apli);
  page.Show(owner.hwnd(), 3);
  SendMessageA(page.GetHWND(), WM_SIZE, 0, MAKELPARAM(380, 140));
  ASSERT_TRUE(page.GetVerticalScroll()->GetHWND()) << "the content is taller than the page";
  int before = page.GetDrawTop();
  SendMessageA(page.GetHWND(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0);
  PumpMessages(30);
  EXPECT_GT(page.GetDrawTop(), before) << "the bar's position reaches the form";
  EXPECT_EQ(owner.CountCommands(vo_cmd::kVerticalBar), 0) << "and stops there";
  DestroyWindow(page.GetHWND());
}

}  // namespace

}  // namespace VoSetteiPagesInput_test
