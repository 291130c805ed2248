// The running chart program's document under the real pointer: a line drawn with the palette's
// 直線 and not saved is not dropped without a word. The tool bar's open button and the title
// bar's × ask first, once however often × is clicked while the question stands; No keeps the
// program, its document and the line as they were, Yes ends the program once. With nothing
// unsaved (the line undone) the open dialog comes at once and × closes the program. A close
// sent from outside while the open dialog stands leaves the window and the program as they were.
// A close that comes while a large document is being saved waits for the save, the window
// answering, and the program then ends with the document saved whole; a box standing as the
// save ends delays that close until it is answered, and the session's end waits for the save
// too. A close while an open is held in one read ends the program within the open's bound.
#include "base/VoCompat.h"
#include "ChartPixels.h"
#include "ChartProgramRig.h"
#include "CraftedDocument.h"
#include "HeldFile.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"
#include "XClose.h"
#include "workspace/ChartCommands.h"

#include <functional>
#include <string>

namespace ChartProgramDocumentInput_test {

using namespace chart_rig;
using program_rig::At;
using program_rig::Centre;
using program_rig::FindBox;
using program_rig::FirstVisible;
using program_rig::PersonClick;

namespace {

const char kQuestionCaption[] = "クイルマーケット";
const char kOpenDialogTitle[] = "クイルマーケットファイルを開きます。";

// The left button pressed or let go where the pointer is.
void LeftButton(DWORD flag) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flag;
  SendInput(1, &in, sizeof in);
  PumpMessages(100);
}

POINT ClientPoint(HWND hwnd, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

// The daily chart as shown with the pointer away from it, once two looks half a second apart
// agree.
chart_pixels::ScreenShot ShownChart(HWND main) {
  program_rig::MoveTo(At(main, 200, 12));
  chart_pixels::ScreenShot last;
  PumpUntil(
      [&] {
        PumpMessages(500);
        HWND canvas = chart_pixels::DailyCanvas(main);
        RECT r;
        if (canvas == nullptr || !GetWindowRect(canvas, &r)) return false;
        chart_pixels::ScreenShot now = chart_pixels::Capture(r);
        const bool settled = now.width == last.width && now.height == last.height && now.pixels == last.pixels;
        last = now;
        return settled;
      },
      20000);
  return last;
}

bool Same(const chart_pixels::ScreenShot& a, const chart_pixels::ScreenShot& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Whether the line drawn shows: at nine in ten of the pixels where the chart with the line
// differs from the one without, the chart now looks as with the line (its handles, shown while
// it was the object just made, may have gone since).
bool LineShown(const chart_pixels::ScreenShot& now, const chart_pixels::ScreenShot& clean,
               const chart_pixels::ScreenShot& drawn) {
  if (now.pixels.size() != drawn.pixels.size() || clean.pixels.size() != drawn.pixels.size()) return false;
  size_t differing = 0, kept = 0;
  for (size_t i = 0; i < drawn.pixels.size(); ++i) {
    if (drawn.pixels[i] == clean.pixels[i]) continue;
    ++differing;
    kept += now.pixels[i] == drawn.pixels[i] ? 1 : 0;
  }
  return differing > 0 && kept * 10 >= differing * 9;
}

// The question before unsaved steps go, once it shows; null after the time.
HWND WaitQuestion(DWORD pid, DWORD ms) {
  HWND box = nullptr;
  PumpUntil([&] { return (box = FindBox(pid, kQuestionCaption)) != nullptr && IsWindowVisible(box); }, ms);
  return box != nullptr && IsWindowVisible(box) ? box : nullptr;
}

// The questions of the process that stand on the screen.
int StandingQuestions(DWORD pid) {
  int count = 0;
  for (HWND box : program_rig::WindowsOf(pid, "#32770")) {
    char caption[64] = "";
    GetWindowTextA(box, caption, sizeof caption);
    if (IsWindowVisible(box) && strcmp(caption, kQuestionCaption) == 0) ++count;
  }
  return count;
}

// A point of the home tool bar's document buttons, x pixels from where they begin (140 before
// the bar's right edge), at the buttons' middle height; {-1, -1} while the bar is not shown.
POINT DocumentBarPoint(HWND main, DWORD pid, int x) {
  HWND bar = FirstVisible(main, pid, "HomeHeadPanel");
  if (bar == nullptr) return {-1, -1};
  RECT c;
  GetClientRect(bar, &c);
  return ClientPoint(bar, c.right - 140 + x, 6 + 12);
}

// The open button: the fourth of the document buttons, 25 square, 6 from the top.
POINT OpenButton(HWND main, DWORD pid) { return DocumentBarPoint(main, pid, 2 * 27 + 12); }

// The recent-documents drop-down: the arrow right of the open button, 11 wide.
POINT RecentButton(HWND main, DWORD pid) { return DocumentBarPoint(main, pid, 79 + 5); }

// Drops the recent documents down with the pointer and clicks the first one; false when the
// list did not drop down.
bool ClickFirstRecent(HWND main, DWORD pid) {
  PersonClick(RecentButton(main, pid));
  HWND list = nullptr;
  if (!PumpUntil(
          [&] {
            RECT r;
            return (list = program_rig::ShownAnywhere(pid, "vocombopopup")) != nullptr && GetWindowRect(list, &r) &&
                   r.bottom - r.top > 0;
          },
          10000)) {
    return false;
  }
  PumpMessages(300);
  PersonClick(At(list, 40, 10));
  return true;
}

// The tool bar's save button: right of the recent drop-down's arrow, 23 wide.
POINT SaveButton(HWND main, DWORD pid) { return DocumentBarPoint(main, pid, 94 + 11); }

// A large document: shown text objects of a code the list lacks (the chart loads none of them,
// the save writes every one), and one hidden object, which a save leaves out.
const int kLargeDocumentObjects = 150000;
std::string LargeDocumentSql(int objects = kLargeDocumentObjects) {
  return "CREATE TABLE graphctrltb (idkikancode TEXT PRIMARY KEY, id INTEGER, classname TEXT, date TEXT, str TEXT,"
         " view_bl TEXT, kikan TEXT, code TEXT, yoko_ichi INTEGER);"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(objects) +
         ") INSERT INTO graphctrltb SELECT i || 'd9999', i, 'TextElm', '2024-06-03', 'object ' || i, '1', 'd',"
         " '9999', 1 FROM n;"
         "INSERT INTO graphctrltb VALUES ('0d9999', 0, 'TextElm', '2024-06-03', 'hidden', '0', 'd', '9999', 1);";
}

// The title bar's ×.
POINT CloseItem(HWND main, DWORD pid) {
  HWND close = FirstVisible(main, pid, "voclosewindow");
  return close != nullptr ? Centre(close) : POINT{-1, -1};
}

// 直線, the sixth drawing tool down the palette (30 pixels apart from 10), then a drag across
// the daily chart; the chart before and after it.
void DrawLine(HWND main, DWORD pid, chart_pixels::ScreenShot* clean, chart_pixels::ScreenShot* drawn) {
  *clean = ShownChart(main);
  HWND palette = FirstVisible(main, pid, "HomeLeftPanel");
  ASSERT_NE(palette, nullptr);
  PersonClick(ClientPoint(palette, 4 + 12, 10 + 5 * 30 + 12));
  HWND canvas = chart_pixels::DailyCanvas(main);
  ASSERT_NE(canvas, nullptr);
  RECT area;
  GetClientRect(canvas, &area);
  program_rig::MoveTo(ClientPoint(canvas, area.right / 4, area.bottom / 2));
  LeftButton(MOUSEEVENTF_LEFTDOWN);
  program_rig::MoveTo(ClientPoint(canvas, area.right / 4 + 20, area.bottom / 2 - 10));
  program_rig::MoveTo(ClientPoint(canvas, area.right / 2, area.bottom / 3));
  LeftButton(MOUSEEVENTF_LEFTUP);
  *drawn = ShownChart(main);
  ASSERT_FALSE(Same(*drawn, *clean)) << "the line shows on the chart";
}

// The program started with one priced code and shown with its daily chart; a recent document
// listed when one is given.
HWND StartWithChart(ChartProcess* p, const ProgramFolder& folder, const std::string& recent = "") {
  RemoveTree(DataRoot());
  WriteCodes({"7203"}, "7203,線のテスト自動車,輸送用機器,東証プライム\r\n");
  if (!recent.empty()) {
    WriteAll(recent, "");
    const std::string db = DataRoot() + "\\fileopenhis.db";
    EXPECT_TRUE(Exec(db, "CREATE TABLE fileopentb (path TEXT PRIMARY KEY,time INTEGER);"));
    sqlite3* file = nullptr;
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_open(VoSjisToUtf8(db.c_str()).c_str(), &file), SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(file, "INSERT INTO fileopentb VALUES (?,1);", -1, &insert, nullptr), SQLITE_OK);
    sqlite3_bind_text(insert, 1, VoSjisToUtf8(recent.c_str()).c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(file);
  }
  HWND main = p->StartInFront(folder.path());
  if (main != nullptr && !PumpUntil([&] { return chart_pixels::CandlesShown(main); }, 20000)) return nullptr;
  return main;
}

// Two clicks on the title bar's ×, the second while the first's question stands: the question
// once it shows, null when none does. Without its owner disabled under it, the second click
// asked again inside the first question's loop.
HWND CloseTwice(HWND main, DWORD pid) {
  PersonClick(CloseItem(main, pid));
  PersonClick(CloseItem(main, pid));
  HWND box = WaitQuestion(pid, 10000);
  PumpMessages(1000);
  return box;
}

// One chart program at a time, in a folder of its own.
class ChartProgramDocumentInput : public testing::Test {
 protected:
  // The program started with one priced code and shown with its daily chart, a recent document
  // listed when one is given; null when it did not show.
  HWND Start(const std::string& recent = "") { return folder.ok() ? StartWithChart(&p, folder, recent) : nullptr; }
  // The open button clicked with the pointer: the open dialog, or null when none came.
  HWND OpenDialog(HWND main) {
    PersonClick(OpenButton(main, p.Id()));
    HWND dialog = nullptr;
    PumpUntil([&] { return (dialog = FindBox(p.Id(), kOpenDialogTitle)) != nullptr; }, 10000);
    return dialog;
  }

  // A large document opened from the recent list, then saved with the tool bar's button: true
  // once the save writes its temporary file.
  bool StartLargeSave(HWND main, const std::string& path) {
    DeleteFileA(path.c_str());
    if (!Exec(path, LargeDocumentSql().c_str()) || !ClickFirstRecent(main, p.Id())) return false;
    if (!PumpUntil([&] { return program_rig::ShownAnywhere(p.Id(), "shadowpanel") != nullptr; }, 5000) ||
        !PumpUntil([&] { return program_rig::ShownAnywhere(p.Id(), "shadowpanel") == nullptr; }, 60000)) {
      return false;
    }
    PumpMessages(500);
    PersonClick(SaveButton(main, p.Id()));
    return PumpUntil([&] { return Exists(path + ".saving"); }, 10000);
  }
  // The document at path is the large one saved whole, with no temporary file left.
  void ExpectSavedWhole(const std::string& path) {
    EXPECT_FALSE(Exists(path + ".saving")) << "no temporary file is left";
    EXPECT_EQ(Query(path, "PRAGMA integrity_check;"), std::vector<std::string>({"ok"}));
    EXPECT_EQ(Query(path, "SELECT count(*) FROM graphctrltb;"),
              std::vector<std::string>({std::to_string(kLargeDocumentObjects)}));
  }

  ProgramFolder folder;
  ChartLock lock;
  ChartProcess p;
};

}  // namespace

TEST_F(ChartProgramDocumentInput, OpeningAndClosingAskBeforeAnUnsavedLineGoes) {
  ScopedTempDir docs("chartdoc");
  HWND main = Start(docs.File("前回.qmkt"));
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  const DWORD pid = p.Id();
  chart_pixels::ScreenShot clean, drawn;
  DrawLine(main, pid, &clean, &drawn);
  if (HasFatalFailure()) return;
  HWND palette = FirstVisible(main, pid, "HomeLeftPanel");

  // The open button: the question, and No keeps the line; no open dialog follows.
  PersonClick(OpenButton(main, pid));
  HWND box = WaitQuestion(pid, 10000);
  ASSERT_NE(box, nullptr) << "opening a document asks first";
  EXPECT_NE(program_rig::BoxText(box).find("保存されていない描画の変更があります。"), std::string::npos)
      << program_rig::BoxText(box);
  SaveScreenShotIfAsked("program_document_open_question");
  PersonClick(Centre(GetDlgItem(box, IDNO)));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 5000)) << "No closes the question";
  PumpMessages(1000);
  EXPECT_EQ(FindBox(pid, kOpenDialogTitle), nullptr) << "No opens nothing";
  EXPECT_TRUE(LineShown(ShownChart(main), clean, drawn)) << "the line stays after No";

  // The recent document: the same question, and No opens nothing and takes the shadow away.
  ASSERT_TRUE(ClickFirstRecent(main, pid)) << "the recent documents drop down";
  box = WaitQuestion(pid, 10000);
  ASSERT_NE(box, nullptr) << "a recent document asks first";
  EXPECT_NE(program_rig::BoxText(box).find("別のファイルを開いて"), std::string::npos) << program_rig::BoxText(box);
  PersonClick(Centre(GetDlgItem(box, IDNO)));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 5000)) << "No closes the question";
  PumpMessages(1000);
  EXPECT_EQ(StandingQuestions(pid), 0) << "no question is left behind";
  EXPECT_TRUE(LineShown(ShownChart(main), clean, drawn)) << "the line stays after No, the shadow gone";

  // The ×, twice: the same question, once, and No keeps the program running with the line.
  box = CloseTwice(main, pid);
  ASSERT_NE(box, nullptr) << "closing the program asks first";
  EXPECT_NE(program_rig::BoxText(box).find("終了"), std::string::npos) << program_rig::BoxText(box);
  EXPECT_EQ(StandingQuestions(pid), 1) << "the second click asks nothing";
  SaveScreenShotIfAsked("program_document_close_question");
  PersonClick(Centre(GetDlgItem(box, IDNO)));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 5000)) << "No closes the question";
  EXPECT_FALSE(p.WaitEnd(1500)) << "No keeps the program";
  EXPECT_EQ(StandingQuestions(pid), 0) << "no question is left behind";
  ASSERT_TRUE(IsWindow(main));
  EXPECT_TRUE(LineShown(ShownChart(main), clean, drawn)) << "the line stays after No";

  // Undone, the document is what it was at start: nothing asks. 元に戻す stands at 300, 15
  // pixels below the selection tool (at 260, 15 below the eight drawing tools).
  PersonClick(ClientPoint(palette, 4 + 12, 300 + 12));
  EXPECT_TRUE(Same(ShownChart(main), clean)) << "the undo takes the line away";
  HWND dialog = OpenDialog(main);
  ASSERT_NE(dialog, nullptr) << "the open dialog comes at once";
  EXPECT_EQ(FindBox(pid, kQuestionCaption), nullptr) << "no question with nothing unsaved";
  PumpMessages(500);
  PersonClick(Centre(GetDlgItem(dialog, IDCANCEL)));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, 5000)) << "Cancel closes the open dialog";
  PumpMessages(500);
  PersonClick(CloseItem(main, pid));
  bool asked = false;
  EXPECT_TRUE(PumpUntil(
      [&] {
        asked = asked || FindBox(pid, kQuestionCaption) != nullptr;
        return p.WaitEnd(0);
      },
      30000))
      << "× closes the program";
  EXPECT_FALSE(asked) << "no question with nothing unsaved";
  EXPECT_EQ(p.ExitCode(), 0u);
  RemoveTree(DataRoot());
}

// The open dialog stands (nothing unsaved, so no question before it) and a close comes from
// outside: the taskbar's or the window manager's, and one posted by another program. None may
// end the window: the dialog's return goes on with the panel that showed it. The dialog had no
// owner, so the window stayed enabled under it and went at the first close, and the program
// ended in the error box once the dialog returned.
TEST_F(ChartProgramDocumentInput, ACloseFromOutsideWhileTheOpenDialogStandsLeavesTheProgramRunning) {
  HWND main = Start();
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  const DWORD pid = p.Id();
  HWND dialog = OpenDialog(main);
  ASSERT_NE(dialog, nullptr) << "the open dialog comes at once";
  PumpMessages(500);
  EXPECT_FALSE(IsWindowEnabled(main)) << "the window is disabled under its dialog";
  SaveScreenShotIfAsked("program_document_open_dialog_owned");

  struct Close {
    const char* id;
    std::function<bool()> send;
  };
  const Close closes[] = {
      {"the window manager's close (X's WM_DELETE_WINDOW)", [&] { return VoXAskToClose(main); }},
      {"WM_CLOSE posted by another program", [&] { return PostMessageA(main, WM_CLOSE, 0, 0) != 0; }},
      {"SC_CLOSE posted by another program", [&] { return PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0) != 0; }},
  };
  for (const Close& close : closes) {
    SCOPED_TRACE(close.id);
    ASSERT_TRUE(close.send()) << "the close is sent";
    EXPECT_FALSE(p.WaitEnd(2000)) << "the program runs on";
    ASSERT_TRUE(IsWindow(main)) << "the window stays";
    EXPECT_TRUE(IsWindow(dialog)) << "the dialog still stands";
  }

  PersonClick(Centre(GetDlgItem(dialog, IDCANCEL)));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, 5000)) << "Cancel closes the open dialog";
  EXPECT_FALSE(p.WaitEnd(1500)) << "the program runs on after the dialog's return";
  ASSERT_TRUE(IsWindow(main));
  EXPECT_TRUE(IsWindowEnabled(main)) << "the window takes input again";
  EXPECT_TRUE(PumpUntil([&] { return chart_pixels::CandlesShown(main); }, 10000)) << "the chart shows as before";
  PersonClick(CloseItem(main, pid));
  EXPECT_TRUE(p.WaitEnd(30000)) << "× closes the program";
  EXPECT_EQ(p.ExitCode(), 0u) << "the program ends cleanly";
  RemoveTree(DataRoot());
}

// A document someone sent whose favourites are a view over a query without end, chosen in the
// open dialog: the opening ends (the shadow over the window goes), the document is as it was,
// and × then closes the program within a bound. Read as it stood, the view held the opening, and
// then the program's end, for ever.
TEST_F(ChartProgramDocumentInput, ASentDocumentThatWouldReadWithoutEndIsRefusedAndTheProgramCloses) {
  ScopedTempDir docs("chartdoc");
  const std::string sent = docs.File("sent.qmkt");
  ASSERT_TRUE(Exec(sent, crafted_document::EndlessView("okinitb", "code").c_str()));
  const std::string before = ReadAll(sent);
  HWND main = Start();
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  const DWORD pid = p.Id();

  HWND dialog = OpenDialog(main);
  ASSERT_NE(dialog, nullptr) << "the open dialog comes";
  EXPECT_NE(program_rig::ShownAnywhere(pid, "shadowpanel"), nullptr) << "the shadow covers the window";
  PumpMessages(500);
  // The file name field (the Explorer dialog's, and the older one's).
  SetDlgItemTextA(dialog, 0x47c, sent.c_str());
  SetDlgItemTextA(dialog, 0x480, sent.c_str());
  PersonClick(Centre(GetDlgItem(dialog, IDOK)));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, 10000)) << "the dialog takes the file";
  EXPECT_TRUE(PumpUntil([&] { return program_rig::ShownAnywhere(pid, "shadowpanel") == nullptr; }, 15000))
      << "the opening ends";
  SaveScreenShotIfAsked("program_document_sent_refused");
  EXPECT_EQ(ReadAll(sent), before) << "nothing is made in the refused document";

  PersonClick(CloseItem(main, pid));
  EXPECT_TRUE(PumpUntil([&] { return p.WaitEnd(0); }, 20000)) << "× closes the program within 20 s";
  EXPECT_EQ(p.ExitCode(), 0u);
  RemoveTree(DataRoot());
}

// A large document opened from the recent list and saved with the tool bar's button; closes
// come while the save still writes: the person's Alt+F4, the window manager's (a taskbar's), and
// one posted by another program. Each waits for the save with the window answering, then the
// program ends: the document is the new one, whole, with no temporary file left. Given up after
// 10 s, the first close froze the window meanwhile, freed the document and the code list under
// the save, and ended the process in the middle of it. (Under Xvfb, with no compositor, the
// charts' loading animation spans the window opaque while a save runs and takes the pointer's
// click on ×: Windows passes the click through its colour-keyed pixels to ×, which reaches the
// window as the window manager's close and Alt+F4 do.)
TEST_F(ChartProgramDocumentInput, ACloseDuringASaveWaitsForItWithTheWindowAnswering) {
  ScopedTempDir docs("chartdoc");
  const std::string path = docs.File("large.qmkt");
  const std::string temp = path + ".saving";
  HWND main = Start(path);
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  const DWORD pid = p.Id();
  DeleteFileA(path.c_str());
  ASSERT_TRUE(Exec(path, LargeDocumentSql().c_str()));

  ASSERT_TRUE(ClickFirstRecent(main, pid)) << "the recent documents drop down";
  EXPECT_TRUE(PumpUntil([&] { return program_rig::ShownAnywhere(pid, "shadowpanel") != nullptr; }, 5000))
      << "the opening starts";
  ASSERT_TRUE(PumpUntil([&] { return program_rig::ShownAnywhere(pid, "shadowpanel") == nullptr; }, 60000))
      << "the opening ends";
  PumpMessages(500);

  PersonClick(SaveButton(main, pid));
  ASSERT_TRUE(PumpUntil([&] { return Exists(temp); }, 10000)) << "the save starts";
  const ULONGLONG saveStart = GetTickCount64();
  struct Close {
    const char* id;
    std::function<bool()> send;
  };
  const Close closes[] = {
      {"Alt+F4 pressed by the person",
       [&] {
         INPUT keys[4] = {};
         for (INPUT& k : keys) k.type = INPUT_KEYBOARD;
         keys[0].ki.wVk = keys[3].ki.wVk = VK_MENU;
         keys[1].ki.wVk = keys[2].ki.wVk = VK_F4;
         keys[2].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
         return SendInput(4, keys, sizeof(INPUT)) == 4;
       }},
      {"the window manager's close (X's WM_DELETE_WINDOW)", [&] { return VoXAskToClose(main); }},
      {"WM_CLOSE posted by another program", [&] { return PostMessageA(main, WM_CLOSE, 0, 0) != 0; }},
  };
  for (const Close& close : closes) {
    SCOPED_TRACE(close.id);
    ASSERT_TRUE(close.send()) << "the close is sent";
    PumpMessages(700);
    ASSERT_TRUE(Exists(temp)) << "the save still writes after the close (a document too small for this test)";
    EXPECT_FALSE(p.WaitEnd(0)) << "the program runs on while the save writes";
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &answer), 0) << "the window answers";
    HWND bar = FirstVisible(main, pid, "HomeHeadPanel");
    EXPECT_NE(bar, nullptr) << "the window keeps its tool bar";
    if (bar != nullptr) {
      // A repaint asked of the tool bar is done: its update region empties.
      InvalidateRect(bar, nullptr, TRUE);
      EXPECT_TRUE(PumpUntil([&] { return !GetUpdateRect(bar, nullptr, FALSE); }, 2000)) << "the tool bar repaints";
    }
  }
  SaveScreenShotIfAsked("program_document_close_waits_for_save");
  EXPECT_TRUE(PumpUntil([&] { return p.WaitEnd(0); }, 90000)) << "the program ends after the save";
  printf("the program ended %llu ms after the save started\n",
         static_cast<unsigned long long>(GetTickCount64() - saveStart));
  EXPECT_EQ(p.ExitCode(), 0u) << "the program ends cleanly";
  EXPECT_FALSE(Exists(temp)) << "no temporary file is left";
  EXPECT_EQ(Query(path, "PRAGMA integrity_check;"), std::vector<std::string>({"ok"}));
  EXPECT_EQ(Query(path, "SELECT count(*), sum(view_bl = '1') FROM graphctrltb;"),
            std::vector<std::string>({std::to_string(kLargeDocumentObjects) + "|" +
                                      std::to_string(kLargeDocumentObjects)}))
      << "the document is the one saved: every shown object, the hidden one left out";
  RemoveTree(DataRoot());
}

// A close held for a save, and the person's open dialog (the tool bar's ファイルを開く, which the
// window still answers) standing as the save ends: the close waits for the dialog and happens
// once it is cancelled. Taken as done as the save ended, the close met the dialog, was refused
// as one from outside, and the program stayed, though its status bar had said it would end.
TEST_F(ChartProgramDocumentInput, ACloseHeldForASaveWaitsForABoxStandingAsTheSaveEnds) {
  ScopedTempDir docs("chartdoc");
  const std::string path = docs.File("large.qmkt");
  HWND main = Start(path);
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  const DWORD pid = p.Id();
  ASSERT_TRUE(StartLargeSave(main, path)) << "the save starts";
  ASSERT_TRUE(PostMessageA(main, WM_CLOSE, 0, 0));
  PumpMessages(300);
  HWND home = program_rig::FirstVisible(main, pid, "HomePanel");
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(PostMessageA(home, WM_COMMAND, chart_cmd::kOpenFile, 0)) << "ファイルを開く";
  HWND dialog = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (dialog = FindBox(pid, kOpenDialogTitle)) != nullptr; }, 10000))
      << "the open dialog comes during the held close";
  ASSERT_TRUE(Exists(path + ".saving")) << "the save still writes as the dialog comes (a document too small)";
  ASSERT_TRUE(PumpUntil([&] { return !Exists(path + ".saving") || p.WaitEnd(0); }, 90000)) << "the save ends";
  PumpMessages(2000);
  EXPECT_FALSE(p.WaitEnd(0)) << "the program waits for the dialog";
  ASSERT_TRUE(IsWindow(dialog)) << "the dialog stands";
  PersonClick(Centre(GetDlgItem(dialog, IDCANCEL)));
  EXPECT_TRUE(PumpUntil([&] { return p.WaitEnd(0); }, 15000)) << "the held close happens once the dialog goes";
  EXPECT_EQ(p.ExitCode(), 0u) << "the program ends cleanly";
  ExpectSavedWhole(path);
  RemoveTree(DataRoot());
}

// The session ends (log-off, shut-down) while a large document is being saved: the program's
// answer to WM_ENDSESSION, after which the system ends the process, comes only once the save
// has written the document whole.
TEST_F(ChartProgramDocumentInput, TheSessionsEndWaitsForASave) {
  ScopedTempDir docs("chartdoc");
  const std::string path = docs.File("large.qmkt");
  HWND main = Start(path);
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  ASSERT_TRUE(StartLargeSave(main, path)) << "the save starts";
  DWORD_PTR answer = 0;
  ASSERT_NE(SendMessageTimeoutA(main, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 120000, &answer), 0)
      << "the program answers the session's end";
  ExpectSavedWhole(path);
  EXPECT_TRUE(p.Close(main)) << "the program ends cleanly after";
  RemoveTree(DataRoot());
}

// The document named on the command line is a share's file whose read does not return (a FIFO
// no one writes): the window answers meanwhile, and a close ends the program within the open's
// ten-second bound. Held for the open's end, the close kept the program for as long as that
// read lasted.
TEST_F(ChartProgramDocumentInput, ACloseDuringAnOpenHeldInOneReadEndsTheProgramWithinItsBound) {
  ScopedTempDir docs("chartdoc");
  HeldFile held(docs.File("share.qmkt"));
  ASSERT_TRUE(held.made()) << "the FIFO is made";
  RemoveTree(DataRoot());
  WriteCodes({"7203"}, "7203,線のテスト自動車,輸送用機器,東証プライム\r\n");
  ASSERT_TRUE(folder.ok());
  ASSERT_TRUE(p.Start(folder.path(), "\"" + held.path() + "\""));
  HWND main = p.WaitShown(60000);
  ASSERT_NE(main, nullptr) << "the program shows";
  PumpMessages(1500);
  const ULONGLONG closed = GetTickCount64();
  ASSERT_TRUE(PostMessageA(main, WM_CLOSE, 0, 0));
  PumpMessages(1500);
  DWORD_PTR answer = 0;
  if (!p.WaitEnd(0)) {
    EXPECT_NE(SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &answer), 0) << "the window answers";
  }
  EXPECT_TRUE(PumpUntil([&] { return p.WaitEnd(0); }, 20000)) << "the close goes on within the open's bound";
  printf("the program ended %llu ms after the close\n", static_cast<unsigned long long>(GetTickCount64() - closed));
  EXPECT_EQ(p.ExitCode(), 0u) << "the program ends cleanly";
  RemoveTree(DataRoot());
}

// A line drawn and not saved, then a large document opened from the recent list (Yes to its
// question); a close comes while the open reads, and No to the close's question keeps the
// program with the open going on: the document opens and the line goes with the old one.
// Stopped as the close came, before its question, the open was lost to the No and said as one
// that failed, and the line stayed.
TEST_F(ChartProgramDocumentInput, NoToTheCloseQuestionKeepsAnOpenGoing) {
  ScopedTempDir docs("chartdoc");
  const std::string path = docs.File("large.qmkt");
  HWND main = Start(path);
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  const DWORD pid = p.Id();
  DeleteFileA(path.c_str());
  // Large enough for its open to take seconds.
  ASSERT_TRUE(Exec(path, LargeDocumentSql(8 * kLargeDocumentObjects).c_str()));
  chart_pixels::ScreenShot clean, drawn;
  DrawLine(main, pid, &clean, &drawn);
  if (HasFatalFailure()) return;

  ASSERT_TRUE(ClickFirstRecent(main, pid)) << "the recent documents drop down";
  HWND box = WaitQuestion(pid, 10000);
  ASSERT_NE(box, nullptr) << "the open asks first";
  PumpMessages(1000);
  PersonClick(Centre(GetDlgItem(box, IDYES)));
  const ULONGLONG opened = GetTickCount64();
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 5000)) << "Yes closes the question";
  ASSERT_TRUE(PostMessageA(main, WM_CLOSE, 0, 0));
  box = WaitQuestion(pid, 10000);
  ASSERT_NE(box, nullptr) << "the close asks first (the open ended before the close came: a document too small)";
  PumpMessages(1000);
  PersonClick(Centre(GetDlgItem(box, IDNO)));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 5000)) << "No closes the question";
  EXPECT_TRUE(PumpUntil([&] { return Same(ShownChart(main), clean); }, 60000))
      << "the document opens: the line goes with the old one";
  printf("the opening took %llu ms\n", static_cast<unsigned long long>(GetTickCount64() - opened));
  EXPECT_FALSE(p.WaitEnd(0)) << "No keeps the program";

  ASSERT_TRUE(PostMessageA(main, WM_CLOSE, 0, 0));
  EXPECT_TRUE(PumpUntil([&] { return p.WaitEnd(0); }, 30000)) << "nothing unsaved: the close ends the program";
  EXPECT_EQ(p.ExitCode(), 0u);
  RemoveTree(DataRoot());
}

TEST_F(ChartProgramDocumentInput, YesToTheCloseQuestionEndsTheProgramOnce) {
  HWND main = Start();
  ASSERT_NE(main, nullptr) << "the program shows its daily chart";
  const DWORD pid = p.Id();
  chart_pixels::ScreenShot clean, drawn;
  DrawLine(main, pid, &clean, &drawn);
  if (HasFatalFailure()) return;

  HWND box = CloseTwice(main, pid);
  ASSERT_NE(box, nullptr) << "closing the program asks first";
  EXPECT_EQ(StandingQuestions(pid), 1) << "the second click asks nothing";
  PersonClick(Centre(GetDlgItem(box, IDYES)));
  int asked = 0;
  EXPECT_TRUE(PumpUntil(
      [&] {
        asked = asked > StandingQuestions(pid) ? asked : StandingQuestions(pid);
        return p.WaitEnd(0);
      },
      30000))
      << "Yes ends the program";
  EXPECT_EQ(asked, 0) << "no question after Yes";
  EXPECT_EQ(p.ExitCode(), 0u) << "the program ends cleanly";
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramDocumentInput_test
