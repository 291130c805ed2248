// The data import tab with the real pointer: a click on the "データ取込" tab shows the tab, a
// click on "データを登録" opens the registration page with the preview, a click on the backup
// box ticks it (the application object's flag follows), and a click on "実行" registers the
// folder with a backup first. With VO_SHOT_DIR set, the tab and the page are captured.
#include "base/VoCompat.h"

#include <gtest/gtest.h>

#include "shell/import/BuckupFukugenP.h"
#include "shell/import/CSVTourokuP.h"
#include "DialogAnswerer.h"
#include "HangGuard.h"
#include "shell/import/ImportJobs.h"
#include "ImportRig.h"
#include "InputDriver.h"
#include "frame/ShadowPanel.h"
#include "shell/import/KabukaJobs.h"
#include "ScreenShot.h"
#include "PixelReader.h"
#include "data/files/VoFileExproler.h"
#include "canvas/VoPropertyDialog.h"

namespace DataTorikomiInput_test {

using namespace import_rig;

namespace {

const DWORD kGuardMs = 60000;

// The host's client point at (x, y) of a window's client area.
POINT HostPoint(ImportRig& rig, HWND window, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(window, &p);
  ScreenToClient(rig.host.hwnd(), &p);
  return p;
}

// The middle of an element (or dx from its left), as a client point of the reference window.
POINT ElementPoint(HWND reference, VoCanpusPanelX* form, VoPanelControlElement* e, int dx = -1) {
  HWND area = form->GetCanpusPanelArea()->GetHWND();
  POINT p = {e->GetLeft() + (dx >= 0 ? dx : e->GetWidth() / 2), e->GetTop() + e->GetHeight() / 2};
  ClientToScreen(area, &p);
  ScreenToClient(reference, &p);
  return p;
}

TEST(DataTorikomiInput, TheTabThePreviewTheBackupBoxAndRun) {
  ImportRig rig;
  HangGuard guard("data import input", kGuardMs);
  DialogAnswerer answers;
  ShowWindow(rig.host.hwnd(), SW_SHOW);
  POINT savedCursor;
  GetCursorPos(&savedCursor);
  UseSevenColumns(rig);
  rig.Csv("a.csv", Lines(1301, 150, "2024/01/05"));
  rig.Csv("b.csv", Lines(2001, 3, "2024/01/09"));
  rig.Reload();
  VoTabX* tab = rig.tabs->GetList()->GetIndexTabName(VoTextArg("データ取込"));
  ASSERT_NE(tab, nullptr);
  POINT tabPoint = HostPoint(rig, tab->GetHWND(), 30, 12);
  {
    InputDriver input(rig.host.hwnd());
    input.StepGap(40);
    input.MoveTo(tabPoint.x, tabPoint.y).LeftDown().LeftUp().Pause(100).MoveTo(700, 700);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  DataTorikomi* tabPanel = rig.panel->GetDataTorikomi();
  // A busy machine can take longer than a few pumps to show the tab.
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(tabPanel->GetHWND()) != FALSE; }, 5000));
  SaveScreenShotIfAsked("data_import_tab");

  CsvFilePanel* files = tabPanel->GetCsvFilePanel();
  POINT touroku = ElementPoint(rig.host.hwnd(), files, files->GetTourokuButton());
  CSVTourokuP* page = rig.panel->GetTourokuPage();
  {
    InputDriver input(rig.host.hwnd());
    input.StepGap(40);
    // Every script ends with a move away: a hover loop holds its caller while the pointer rests.
    input.MoveTo(touroku.x, touroku.y).LeftDown().LeftUp().Pause(100).MoveTo(700, 700);
    ASSERT_TRUE(input.Run(20000)) << input.error();
  }
  EXPECT_EQ(answers.count(), 0);
  ASSERT_TRUE(PumpUntil([&] { return page->GetHWND() && IsWindowVisible(page->GetHWND()) != FALSE; }, 10000));
  PumpMessages(300);
  EXPECT_STREQ(page->GetTable()->GetTotalLabel()->GetCaption(), "計 150件");
  EXPECT_STREQ(page->GetTable()->GetCellText(0, 0), "1301");
  SaveScreenShotIfAsked("data_import_touroku_page");
  SaveShotOf(page->GetHWND(), "data_import_touroku_page_alone");
  // The restore page, for a look, opened as its button opens it.
  rig.apli.SetBuckupCreate(0);
  CreateDirectoryA((std::string(rig.apli.GetBuckupFolder()) + "\\2024年01月05日 10時00分00秒").c_str(), nullptr);
  CreateDirectoryA((std::string(rig.apli.GetBuckupFolder()) + "\\2024年01月06日 09時00分00秒").c_str(), nullptr);
  SendMessageA(tabPanel->GetHWND(), WM_COMMAND, chart_cmd::kBuckupPage, 0);
  BuckupFukugenP* restore = rig.panel->GetBuckupPage();
  PumpUntil([&] { return restore->GetHWND() && IsWindowVisible(restore->GetHWND()) != FALSE; }, 10000);
  PumpMessages(300);
  EXPECT_EQ(restore->GetDateCombo()->GetStringList()->GetElmCount(), 2);
  SaveShotOf(restore->GetHWND(), "data_import_restore_page_alone");

  SetCursorPos(savedCursor.x, savedCursor.y);
}

// The pointer last rested on the main panel's empty ground, whose hover loop kept the capture
// there: the first click on the side dialog (a pop-up owned by the main window, lying over that
// ground) went to the main panel. The box is that first click.
TEST(DataTorikomiInput, TheBackupBoxAndRunOnTheRegistrationPage) {
  ImportRig rig;
  HangGuard guard("data import page input", kGuardMs);
  ShowWindow(rig.host.hwnd(), SW_SHOW);
  UseSevenColumns(rig);
  rig.Csv("a.csv", Lines(1301, 150, "2024/01/05"));
  rig.Csv("b.csv", Lines(2001, 3, "2024/01/09"));
  rig.Reload();
  rig.Click("データ取込");
  rig.Send(chart_cmd::kTourokuPreview);
  CSVTourokuP* page = rig.panel->GetTourokuPage();
  ASSERT_TRUE(PumpUntil([&] { return page->GetHWND() && IsWindowVisible(page->GetHWND()) != FALSE; }, 10000));
  PumpMessages(300);
  // The driver raises the window it drives: the page's dialog, owned by the host, would stay
  // below it. A small window of its own, out of the way, is driven instead; its client area
  // gives the points.
  RecordingWindow reference(1200, 900, 40, 40);
  ShowWindow(reference.hwnd(), SW_SHOWNA);
  HWND dialog = rig.panel->GetPropertyDialog()->GetHWND();
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The page's dimmer, owned by the host, lies over the panel now that the page comes forward;
  // the case is the panel's own capture, so the pointer is to rest on the panel itself.
  if (HWND dimmer = rig.apli.GetShadowPanel()->GetHWND()) ShowWindow(dimmer, SW_HIDE);
  PumpMessages(200);
  // The box: its square is at the element's left.
  ASSERT_EQ(rig.apli.GetBuckupCreate(), 0);
  POINT box = ElementPoint(reference.hwnd(), page, page->GetBuckupCheck(), 8);
  // First a rest on the file panel's ground beside the dialog: the panel lies on under it, and
  // its hover loop holds the capture while the pointer rests on its ground.
  HWND fileArea = rig.panel->GetDataTorikomi()->GetCsvFilePanel()->GetCanpusPanelArea()->GetHWND();
  POINT ground = {5, 150};
  ClientToScreen(fileArea, &ground);
  HWND over = WindowFromPoint(ground);
  char overClass[64] = "";
  char overOwnerClass[64] = "";
  GetClassNameA(over, overClass, sizeof(overClass));
  GetClassNameA(GetAncestor(over, GA_ROOT), overOwnerClass, sizeof(overOwnerClass));
  ASSERT_EQ(over, fileArea) << overClass << " in " << overOwnerClass;
  ScreenToClient(reference.hwnd(), &ground);
  {
    InputDriver input(reference.hwnd());
    input.StepGap(40);
    input.MoveTo(ground.x, ground.y).Pause(300).MoveTo(box.x, box.y).LeftDown().LeftUp().Pause(100).MoveTo(20, 20);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(100);
  EXPECT_EQ(rig.apli.GetBuckupCreate(), 1);
  EXPECT_EQ(page->GetBuckupCheck()->isSelect(), 1);

  POINT run = ElementPoint(reference.hwnd(), page, page->GetRunButton());
  {
    InputDriver input(reference.hwnd());
    input.StepGap(40);
    input.MoveTo(run.x, run.y).LeftDown().LeftUp().Pause(100).MoveTo(20, 20);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  ASSERT_TRUE(rig.WaitJobs());
  PumpMessages(300);
  EXPECT_EQ(rig.panel->GetImportJobs()->GetLastComment(), "153 件登録");
  EXPECT_EQ(rig.Rows().size(), 153u);
  EXPECT_EQ(ListKabukaBackups(rig.apli.GetBuckupFolder()).size(), 1u);
  SaveScreenShotIfAsked("data_import_after_run");
}

// The dark pixels of the titles' row (名前, 更新日時, サイズ) of the tab's file list, as the
// screen shows it.
int TitlePixels(ImportRig& rig) {
  VoFileExprolerBottom* list =
      rig.panel->GetDataTorikomi()->GetCsvFilePanel()->GetExproler()->GetVoFileExprolerBottom();
  HWND area = list->GetCanpusPanelArea()->GetHWND();
  RECT r;
  GetClientRect(area, &r);
  POINT origin = {0, 0};
  ClientToScreen(area, &origin);
  HDC screen = GetDC(nullptr);
  RECT band = {origin.x, origin.y + 2, origin.x + r.right, origin.y + kVoExplorerBand - 2};
  PixelImage shown = ReadDC(screen, band);
  ReleaseDC(nullptr, screen);
  int dark = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      COLORREF c = shown.At(x, y);
      if (GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128) ++dark;
    }
  }
  return dark;
}

// The file list keeps its column titles when it empties after a registration and while the
// no-account message of 株価ダウンロード, pressed with the pointer, shows over the tab.
TEST(DataTorikomiInput, TheFileListKeepsItsColumnTitlesEmptyAndUnderAMessage) {
  ImportRig rig;
  HangGuard guard("file list titles", kGuardMs);
  ShowWindow(rig.host.hwnd(), SW_SHOW);
  rig.Click("データ取込");
  UseSevenColumns(rig);
  const std::string file = rig.Csv("1.csv", Lines(1301, 1, "2024/01/05"));
  rig.Reload();
  PumpMessages(300);
  const int listed = TitlePixels(rig);
  ASSERT_GT(listed, 30) << "the titles over a listed file";
  // The registration as a person makes it: a press on the tab's "データを登録" (a press on the
  // panel, which once painted the form over the list), then one on the page's "実行".
  CsvFilePanel* tabFiles = rig.panel->GetDataTorikomi()->GetCsvFilePanel();
  POINT touroku = ElementPoint(rig.host.hwnd(), tabFiles, tabFiles->GetTourokuButton());
  {
    InputDriver input(rig.host.hwnd());
    input.StepGap(40);
    input.MoveTo(touroku.x, touroku.y).LeftDown().LeftUp().Pause(100).MoveTo(700, 700);
    ASSERT_TRUE(input.Run(20000)) << input.error();
  }
  CSVTourokuP* page = rig.panel->GetTourokuPage();
  ASSERT_TRUE(PumpUntil([&] { return page->GetHWND() && IsWindowVisible(page->GetHWND()) != FALSE; }, 10000));
  PumpMessages(300);
  {
    // The driver raises the window it drives, and the page's dialog, owned by the host, would
    // stay below it: a small window of its own gives the points, the dialog kept on top.
    RecordingWindow reference(1200, 900, 40, 40);
    ShowWindow(reference.hwnd(), SW_SHOWNA);
    HWND dialog = rig.panel->GetPropertyDialog()->GetHWND();
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PumpMessages(200);
    POINT run = ElementPoint(reference.hwnd(), page, page->GetRunButton());
    InputDriver input(reference.hwnd());
    input.StepGap(40);
    input.MoveTo(run.x, run.y).LeftDown().LeftUp().Pause(100).MoveTo(20, 20);
    ASSERT_TRUE(input.Run(20000)) << input.error();
    ASSERT_TRUE(rig.WaitJobs());
    SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  ASSERT_EQ(rig.Rows().size(), 1u) << "the press on 実行 registered nothing";
  PumpMessages(300);
  // The registration's comment is drawn on the form beside the list.
  EXPECT_GT(TitlePixels(rig), listed / 2) << "the titles after the registration";
  DeleteFileA(file.c_str());
  rig.Reload();
  PumpMessages(500);
  SaveScreenShotIfAsked("data_import_empty_list");
  EXPECT_GT(TitlePixels(rig), listed / 2) << "the titles over the emptied list";
  int underBox = -1;
  DialogAnswerer answers;
  answers.AnswerWith([&](HWND) {
    PumpMessages(500);
    SaveScreenShotIfAsked("data_import_no_account");
    underBox = TitlePixels(rig);
    return IDOK;
  });
  CsvFilePanel* files = rig.panel->GetDataTorikomi()->GetCsvFilePanel();
  POINT download = ElementPoint(rig.host.hwnd(), files, files->GetDownloadButton());
  {
    InputDriver input(rig.host.hwnd());
    input.StepGap(40);
    input.MoveTo(download.x, download.y).LeftDown().LeftUp().Pause(300).MoveTo(700, 700);
    ASSERT_TRUE(input.Run(20000)) << input.error();
  }
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.last()->text, "kabu+のid,パスワードが設定されていません。");
  EXPECT_GT(underBox, listed / 2) << "the titles under the no-account message";
  PumpMessages(300);
  EXPECT_GT(TitlePixels(rig), listed / 2) << "the titles after the message";
}

}  // namespace

}  // namespace DataTorikomiInput_test
