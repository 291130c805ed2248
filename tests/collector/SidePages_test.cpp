// The collector's side dialog and its export pages on a real main panel: each tool-bar command
// slides its page in, the back button slides it out, and "実行" runs the page's export through
// the save dialog (answered here) and shows the result on the page.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DialogAnswerer.h"
#include "DownloadDayUpdatePP.h"
#include "ExportCsvPP.h"
#include "LogPP.h"
#include "MainPanelRig.h"
#include "ScreenShot.h"
#include "TestPaths.h"
#include "UploadTimerPP.h"
#include "base/VoCodePage.h"
#include "engine/UpdateThread.h"
#include "text/VoDate.h"

namespace SidePages_test {

namespace {
const int kBack = 302;
const int kTimerPage = 274;
const int kLogPage = 324;
const int kDayUpdatePage = 379;
const int kCsvPage = 614;

struct PageCase {
  const char* id;
  int command;
  const char* windowClass;
  const char* caption;
};

// What the save dialog proposed and under which title; the answer is the given path.
struct SaveAnswer {
  std::string title;
  std::string proposed;
};

DialogAnswerer::Callback SaveAs(const std::string& path, SaveAnswer* seen) {
  return [path, seen](HWND dialog) {
    char text[512] = "";
    GetWindowTextA(dialog, text, sizeof(text));
    seen->title = text;
    text[0] = '\0';
    if (!GetDlgItemTextA(dialog, 0x47c, text, sizeof(text))) GetDlgItemTextA(dialog, 0x480, text, sizeof(text));
    seen->proposed = text;
    SetDlgItemTextA(dialog, 0x47c, path.c_str());
    SetDlgItemTextA(dialog, 0x480, path.c_str());
    return IDOK;
  };
}

void FillPrices(MainPanelRig* rig) {
  sqlite3_exec(rig->app.GetKabukaConnection(),
               VoSjisToUtf8("INSERT INTO stockinfo VALUES ('7203','トヨタ自動車','','東証プライム','7203.T');"
                            "INSERT INTO kabukadb VALUES ('7203','2025-08-18',2345.6,2350.4,2300,2345.6,12000),"
                            "('7203','2025-08-15',2300,2310,2290,2305.25,9000);")
                   .c_str(),
               nullptr, nullptr, nullptr);
}

// Whether the window lies above the other in the z-order of top-level windows.
bool Above(HWND window, HWND other) {
  for (HWND w = GetWindow(other, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (w == window) return true;
  }
  return false;
}

void Choose(ExportCsvPP* page, VoPanelRadioButtonElement* radio) {
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  radio->OnLButtonDown(area, 0, 0);
  radio->OnLButtonUp(area, 0, 0);
}
}  // namespace

TEST(SidePages, EachToolBarCommandSlidesItsPageInAndTheBackButtonSlidesItOut) {
  MainPanelRig rig;
  PropertyDialog* side = rig.side();
  char name[64] = "";
  GetClassNameA(side->GetHWND(), name, sizeof(name));
  EXPECT_STREQ(name, "PropertyDialog");
  VoPanelX* pages[] = {side->GetExportCsvPage(), side->GetTimerPage(), side->GetDayUpdatePage(), side->GetLogPage()};
  const PageCase cases[] = {
      {"csv", kCsvPage, "ExportCsvPP", "csvエクスポート"},
      {"timer", kTimerPage, "UploadTimerPP", "アップロードタイマー"},
      {"day", kDayUpdatePage, "DownloadDayUpdatePP", "日別の更新"},
      {"log", kLogPage, "LogPP", "ログ"},
  };
  // The dialog lists its pages in this order.
  int index = 0;
  for (VoControlListElement* e = side->GetPropCtrlList()->GetFirstControlElm(); e; e = e->GetNextElement(), ++index) {
    ASSERT_LT(index, 4);
    EXPECT_EQ(e->GetControl(), pages[index]) << index;
  }
  EXPECT_EQ(index, 4);
  for (int i = 0; i < 4; ++i) {
    const PageCase& c = cases[i];
    ASSERT_TRUE(rig.Open(c.command, pages[i])) << c.id;
    GetClassNameA(pages[i]->GetHWND(), name, sizeof(name));
    EXPECT_STREQ(name, c.windowClass) << c.id;
    EXPECT_STREQ(pages[i]->GetCaption(), c.caption) << c.id;
    EXPECT_EQ(pages[i]->GetWidth(), 500) << c.id;
    EXPECT_EQ(pages[i]->GetViewHeight(), 700) << c.id;
    for (int j = 0; j < 4; ++j) EXPECT_EQ(IsWindowVisible(pages[j]->GetHWND()) != 0, i == j) << c.id << " page " << j;
    // Docked at the main window's right edge, over its full height.
    RECT main, dialog;
    GetWindowRect(rig.host.hwnd(), &main);
    GetWindowRect(side->GetHWND(), &dialog);
    EXPECT_EQ(dialog.right, main.right) << c.id;
    EXPECT_EQ(dialog.bottom - dialog.top, main.bottom - main.top) << c.id;
    // With VO_DEMO_HOLD_MS set each page stays up that long so that the screen can be captured.
    const char* demo = getenv("VO_DEMO_HOLD_MS");
    if (demo != nullptr) PumpMessages(static_cast<DWORD>(atoi(demo)));

    // The page's back button climbs through the dialog to the panel, which closes it.
    PageCommand(pages[i], kBack, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return side->GetWidth() == 1 && !IsWindowVisible(pages[i]->GetHWND()); }, 5000))
        << c.id;
  }
}

TEST(SidePages, DayExportProposesTheDatedNameAndWritesWholePrices) {
  MainPanelRig rig;
  FillPrices(&rig);
  ExportCsvPP* page = rig.side()->GetExportCsvPage();
  ASSERT_TRUE(rig.Open(kCsvPage, page));
  EXPECT_EQ(page->GetDayRadio()->isSelect(), 1);
  EXPECT_EQ(page->GetCodeEdit()->isEnable(), 0);
  EXPECT_STREQ(page->GetDateField()->GetCaption(), getTodayDate().c_str());
  page->GetDateField()->SetCaption(const_cast<char*>("2025-08-18"));
  std::string path = rig.dir.File("day.csv");
  DialogAnswerer answerer;
  SaveAnswer seen;
  answerer.AnswerWith(SaveAs(path, &seen));
  PageCommand(page, ExportCsvPP::kRunCommand, page->GetRunButton());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(seen.title, "CSVファイルに保存します。");
  EXPECT_EQ(seen.proposed, "dunmorrow_export_2025-08-18.csv");
  EXPECT_EQ(ReadTextFile(path), "7203,2025-08-18,2346,2350,2300,2346,12000\r\n");
  EXPECT_EQ(std::string(page->GetResultLabel()->GetCaption()), "CSVファイルに出力しました: \r\n" + path);
  // After the save dialog the result is in sight: the side dialog stays in front of the main window.
  PumpMessages(300);
  EXPECT_TRUE(Above(rig.side()->GetHWND(), rig.host.hwnd()));
  const char* demo = getenv("VO_DEMO_HOLD_MS");
  if (demo != nullptr) PumpMessages(static_cast<DWORD>(atoi(demo)));

  // A cancelled dialog writes nothing and leaves the result as it was.
  DeleteFileA(path.c_str());
  answerer.Answer(IDCANCEL);
  PageCommand(page, ExportCsvPP::kRunCommand, page->GetRunButton());
  EXPECT_EQ(answerer.count(), 2);
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(std::string(page->GetResultLabel()->GetCaption()), "CSVファイルに出力しました: \r\n" + path);
}

TEST(SidePages, ADateWithoutRowsIsReportedWithoutASaveDialog) {
  MainPanelRig rig;
  ExportCsvPP* page = rig.side()->GetExportCsvPage();
  ASSERT_TRUE(rig.Open(kCsvPage, page));
  page->GetDateField()->SetCaption(const_cast<char*>("2025-08-18"));
  DialogAnswerer answerer;
  PageCommand(page, ExportCsvPP::kRunCommand, page->GetRunButton());
  EXPECT_EQ(answerer.count(), 0);
  EXPECT_STREQ(page->GetResultLabel()->GetCaption(), "2025-08-18のデータは存在しませんでした。");
}

TEST(SidePages, CodeExportTakesTheTypedCodeOrNameAndWritesSixDecimals) {
  MainPanelRig rig;
  FillPrices(&rig);
  ExportCsvPP* page = rig.side()->GetExportCsvPage();
  ASSERT_TRUE(rig.Open(kCsvPage, page));
  Choose(page, page->GetCodeRadio());
  EXPECT_EQ(page->GetDayRadio()->isSelect(), 0);
  EXPECT_EQ(page->GetCodeEdit()->isEnable(), 1);
  EXPECT_EQ(page->GetDateField()->isEnable(), 0);
  struct Case {
    const char* id;
    const char* typed;
    const char* proposed;
  } cases[] = {{"code", "7203", "dunmorrow_export_7203.csv"}, {"name", "トヨタ", "dunmorrow_export_トヨタ.csv"}};
  DialogAnswerer answerer;
  for (const Case& c : cases) {
    std::string path = rig.dir.File((std::string(c.id) + ".csv").c_str());
    page->GetCodeEdit()->SetCaption(const_cast<char*>(c.typed));
    SaveAnswer seen;
    answerer.AnswerWith(SaveAs(path, &seen));
    PageCommand(page, ExportCsvPP::kRunCommand, page->GetRunButton());
    EXPECT_EQ(seen.proposed, c.proposed) << c.id;
    EXPECT_EQ(ReadTextFile(path),
              "2025-08-15,2300.000000,2310.000000,2290.000000,2305.250000,9000\r\n"
              "2025-08-18,2345.600000,2350.400000,2300.000000,2345.600000,12000\r\n")
        << c.id;
    EXPECT_EQ(std::string(page->GetResultLabel()->GetCaption()), "CSVファイルに出力しました: \r\n" + path) << c.id;
  }
  // Nothing typed: no dialog, the page says so.
  page->GetCodeEdit()->SetCaption(const_cast<char*>(""));
  int asked = answerer.count();
  PageCommand(page, ExportCsvPP::kRunCommand, page->GetRunButton());
  EXPECT_EQ(answerer.count(), asked);
  EXPECT_STREQ(page->GetResultLabel()->GetCaption(), "コードが入力されていません。");
  // Back to "日別": the date field again, the edit disabled.
  Choose(page, page->GetDayRadio());
  EXPECT_EQ(page->GetDateField()->isEnable(), 1);
  EXPECT_EQ(page->GetCodeEdit()->isEnable(), 0);
}

TEST(SidePages, LogExportWritesThePeriodsRowsAndReportsAnEmptyPeriod) {
  MainPanelRig rig;
  rig.app.UpdLog(const_cast<char*>("ログの行"));
  LogPP* page = rig.side()->GetLogPage();
  ASSERT_TRUE(rig.Open(kLogPage, page));
  std::string today = getTodayDate();
  EXPECT_STREQ(page->GetFromField()->GetCaption(), today.c_str());
  EXPECT_STREQ(page->GetToField()->GetCaption(), today.c_str());
  std::string path = rig.dir.File("log.txt");
  DialogAnswerer answerer;
  SaveAnswer seen;
  answerer.AnswerWith(SaveAs(path, &seen));
  PageCommand(page, LogPP::kRunCommand, page->GetRunButton());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(seen.title, "テキストファイルに保存します。");
  EXPECT_EQ(seen.proposed, "dunmorrow_log_" + today + ".txt");
  std::string written = ReadTextFile(path);
  EXPECT_EQ(written.compare(0, today.size() + 1, today + ","), 0) << written;
  EXPECT_NE(written.find(",ログの行\r\n"), std::string::npos) << written;
  EXPECT_EQ(std::string(page->GetResultLabel()->GetCaption()), "テキストファイルに出力しました: \r\n" + path);

  // "から" after "まで": nothing found, no dialog.
  page->GetFromField()->SetCaption(const_cast<char*>("2030-01-02"));
  page->GetToField()->SetCaption(const_cast<char*>("2030-01-01"));
  PageCommand(page, LogPP::kRunCommand, page->GetRunButton());
  EXPECT_EQ(answerer.count(), 1);
  EXPECT_STREQ(page->GetResultLabel()->GetCaption(), "2030-01-02から2030-01-01のデータは存在しませんでした。");
}

TEST(SidePages, DayUpdateRunsFromThePagesDateAndClosesTheDialog) {
  MainPanelRig rig;
  DownloadDayUpdatePP* page = rig.side()->GetDayUpdatePage();
  ASSERT_TRUE(rig.Open(kDayUpdatePage, page));
  EXPECT_STREQ(page->GetDateField()->GetCaption(), getTodayDate().c_str());
  page->GetDateField()->SetCaption(const_cast<char*>("2025-08-18"));
  PageCommand(page, DownloadDayUpdatePP::kRunCommand, page->GetRunButton());
  UpdateThread* update = rig.panel->GetUpdateThread();
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->GetChosenDate(), "2025-08-18");
  EXPECT_TRUE(PumpUntil([&] { return rig.side()->GetWidth() == 1 && !IsWindowVisible(page->GetHWND()); }, 5000));
  // An empty code list: the run ends at once.
  EXPECT_TRUE(PumpUntil([&] { return !update->IsRunning(); }, 10000));
}

// A run that started while the page was open (the timer's, at its minute) holds the update: the
// page's 実行 is refused with a word and the page stays; once the run has ended it runs the day.
TEST(SidePages, DayUpdateWhileARunGoesIsRefusedWithAWordAndRunsAfterIt) {
  ScopedEnv mode("GETQUOTES_MODE", "hang");
  MainPanelRig rig;
  rig.app.GetCodeList()->CreateElm()->SetTexts("7203", "", "", "東証プライム", "7203.T");
  DownloadDayUpdatePP* page = rig.side()->GetDayUpdatePage();
  ASSERT_TRUE(rig.Open(kDayUpdatePage, page));
  page->GetDateField()->SetCaption(const_cast<char*>("2025-08-18"));
  rig.Command(collector_cmd::kUpdate);
  UpdateThread* update = rig.panel->GetUpdateThread();
  ASSERT_NE(update, nullptr);
  ASSERT_TRUE(update->IsRunning());
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  PageCommand(page, DownloadDayUpdatePP::kRunCommand, page->GetRunButton());
  ASSERT_EQ(answerer.count(), 1) << "the refusal was not said";
  EXPECT_EQ(answerer.last()->text, "データの更新中です。日別の更新は、更新が終わってから実行してください。");
  EXPECT_EQ(update->GetChosenDate(), "") << "the day was taken by a run that never starts";
  EXPECT_EQ(rig.side()->GetPropertyPanel(), page);
  EXPECT_TRUE(IsWindowVisible(page->GetHWND())) << "the page closed";
  rig.Command(collector_cmd::kStop);
  ASSERT_TRUE(PumpUntil([&] { return !update->IsRunning(); }, 20000));
  SetEnvironmentVariableA("GETQUOTES_MODE", "empty");
  PageCommand(page, DownloadDayUpdatePP::kRunCommand, page->GetRunButton());
  EXPECT_EQ(answerer.count(), 1);
  EXPECT_EQ(update->GetChosenDate(), "2025-08-18");
  EXPECT_TRUE(PumpUntil([&] { return !update->IsRunning(); }, 20000));
}

TEST(SidePages, AnExistingFileIsReplacedAfterTheOverwriteQuestion) {
  MainPanelRig rig;
  FillPrices(&rig);
  ExportCsvPP* page = rig.side()->GetExportCsvPage();
  ASSERT_TRUE(rig.Open(kCsvPage, page));
  page->GetDateField()->SetCaption(const_cast<char*>("2025-08-18"));
  std::string path = rig.dir.File("existing.csv");
  WriteTextFile(path, "older and longer text than the export\r\n");
  DialogAnswerer answerer;
  SaveAnswer seen;
  answerer.AnswerWith(SaveAs(path, &seen));
  answerer.Answer(IDYES);
  PageCommand(page, ExportCsvPP::kRunCommand, page->GetRunButton());
  ASSERT_EQ(answerer.count(), 2) << "the save dialog, then its question";
  EXPECT_TRUE(answerer.dialogs()[1].expected);
  EXPECT_EQ(ReadTextFile(path), "7203,2025-08-18,2346,2350,2300,2346,12000\r\n");
}

// A folder chosen whose path leaves no room for a temporary file name beside the export's
// name: the export is written into the file itself, as a plain save writes it, and the page says
// it was written.
TEST(SidePages, AnExportIntoAFolderWithNoRoomForATemporaryFileIsWritten) {
  MainPanelRig rig;
  FillPrices(&rig);
  ExportCsvPP* page = rig.side()->GetExportCsvPage();
  ASSERT_TRUE(rig.Open(kCsvPage, page));
  page->GetDateField()->SetCaption(const_cast<char*>("2025-08-18"));
  const std::string folder = MakeFolderOfLength(rig.dir.path(), MAX_PATH - 14);
  ASSERT_FALSE(folder.empty());
  const std::string path = folder + "\\day.csv";
  DialogAnswerer answerer;
  SaveAnswer seen;
  answerer.AnswerWith(SaveAs(path, &seen));
  PageCommand(page, ExportCsvPP::kRunCommand, page->GetRunButton());
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(std::string(page->GetResultLabel()->GetCaption()), "CSVファイルに出力しました: \r\n" + path);
  EXPECT_EQ(ReadTextFile(path), "7203,2025-08-18,2346,2350,2300,2346,12000\r\n");
  PumpMessages(300);
  SaveScreenShotIfAsked("collector-export-no-room-for-temp");
}

}  // namespace SidePages_test
