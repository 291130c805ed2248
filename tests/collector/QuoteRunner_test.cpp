// The quote-program runner against the stand-in programs: command lines, the system's
// command-line limit, launch failures, failure reports, hung programs and cancelling.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <thread>

#include "CollectorTestSupport.h"
#include "MessagePump.h"
#include "engine/QuoteRunner.h"
#include "text/VoPathText.h"

namespace QuoteRunner_test {

namespace {
// Joins a program name to the folder VoProgramFolder reports, giving the path the runner is
// expected to put at the front of its command line.
std::string Program(const char* name) {
  char folder[MAX_PATH] = "";
  VoProgramFolder(folder, sizeof(folder));
  return std::string(folder) + "\\" + name;
}

// The last command line the stand-in recorded.
std::string LastRecorded(const std::string& record) {
  // One trailing newline is removed first, so that the last record line is the one returned rather
  // than an empty string. A record of one line is returned whole.
  std::string text = ReadTextFile(record);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  size_t lf = text.find_last_of('\n');
  return lf == std::string::npos ? text : text.substr(lf + 1);
}

// Processes of this program name now running.
int RunningCopies(const char* exe) {
  // A failed snapshot returns -1, so a check for 0 copies cannot pass by accident.
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  int count = 0;
  // Exe names are compared without regard to case, and processes of every session count.
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (_stricmp(entry.szExeFile, exe) == 0) ++count;
  }
  CloseHandle(snapshot);
  return count;
}
}  // namespace

// The program path and the symbols are always quoted. A null or empty date is left out, but an end
// with no start brings in an empty "" start, so the end date stays the third argument.
TEST(BuildGetQuotesACommand, QuotesEachArgumentAsGiven) {
  struct Case {
    const char* id;
    const char* start;
    const char* end;
    const char* tail;
  } cases[] = {
      {"symbols_only", nullptr, nullptr, " \"A,B\""},
      {"empty_dates_are_absent", "", "", " \"A,B\""},
      {"symbols_and_start", "2024-01-04", nullptr, " \"A,B\" \"2024-01-04\""},
      {"start_and_empty_end", "2024-01-04", "", " \"A,B\" \"2024-01-04\""},
      {"empty_start_with_end", "", "2024-01-10", " \"A,B\" \"\" \"2024-01-10\""},
      {"absent_start_with_end", nullptr, "2024-01-10", " \"A,B\" \"\" \"2024-01-10\""},
      {"all_three", "2024-01-04", "2024-01-10", " \"A,B\" \"2024-01-04\" \"2024-01-10\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BuildGetQuotesACommand("C:\\p\\getquotes_a.exe", "A,B", c.start, c.end),
              std::string("\"C:\\p\\getquotes_a.exe\"") + c.tail)
        << c.id;
  }
}

// The table holds two dates, but only the 2024-01-05 row comes back, which shows that the dates on
// the command line reached the program.
TEST(RunGetQuotesA, RunsTheProgramWithItsCommandLineAndParsesItsOutput) {
  ScopedTempDir dir("runnera");
  std::string record = dir.File("record.txt");
  std::string table = dir.File("prices.csv");
  WriteTextFile(table, "7203.T,2024-01-04,100,110,90,105,5000\n7203.T,2024-01-05,101,111,91,106,6000\n");
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  QuotesBySymbol quotes = RunGetQuotesA("7203.T", "2024-01-05", "2024-01-10");
  // The recorded line matches BuildGetQuotesACommand's form: the quoted full path followed by each
  // argument in quotes.
  EXPECT_EQ(LastRecorded(record), "\"" + Program("getquotes_a.exe") + "\" \"7203.T\" \"2024-01-05\" \"2024-01-10\"");
  ASSERT_EQ(quotes.size(), 1u);
  ASSERT_EQ(quotes["7203.T"].rows.size(), 1u);
  EXPECT_EQ(quotes["7203.T"].rows[0].date, "2024-01-05");
  EXPECT_EQ(quotes["7203.T"].rows[0].close, 106);
  EXPECT_EQ(quotes["7203.T"].rows[0].volume, 6000);
}

// In crlf mode each line ends in CR LF, and the CR must not spoil the volume in the last column or
// the date in the first.
TEST(RunGetQuotesA, CrlfOutputKeepsItsLastColumn) {
  ScopedTempDir dir("runnercrlf");
  std::string table = dir.File("prices.csv");
  WriteTextFile(table, "S,2024-01-04,100,110,90,105,5000\n");
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  ScopedEnv mode("GETQUOTES_MODE", "crlf");
  QuotesBySymbol quotes = RunGetQuotesA("S", nullptr, nullptr);
  ASSERT_EQ(quotes["S"].rows.size(), 1u);
  EXPECT_EQ(quotes["S"].rows[0].volume, 5000);
  EXPECT_EQ(quotes["S"].rows[0].date, "2024-01-04");
}

TEST(RunGetQuotesA, TheCommandLineLimitRefusesBeforeStartingAnything) {
  ScopedTempDir dir("runnerlimit");
  std::string record = dir.File("record.txt");
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv mode("GETQUOTES_MODE", "empty");
  // Command line ("path" "symbols") plus path plus 2 is 2 * path + symbols + 7 characters.
  size_t pathLength = Program("getquotes_a.exe").size();
  // This length brings the sum in the comment above to exactly 32768, which is refused; one
  // character fewer is allowed. With a 40-character path the refused symbols are 32681 characters
  // long and the started ones 32680.
  std::string refused(32768 - 7 - 2 * pathLength, 'A');
  try {
    RunGetQuotesA(refused, nullptr, nullptr);
    ADD_FAILURE() << "not refused";
  } catch (const PythonLaunchError&) {
    ADD_FAILURE() << "refused as a launch error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "コマンドラインが Windows の上限を超えます。分割実行が必要です。");
  }
  // The record is still empty, so the refusal came before any process was started.
  EXPECT_EQ(ReadTextFile(record), "") << "a program was started";
  std::string started(refused.size() - 1, 'A');
  // Empty mode prints nothing, so the allowed run returns no symbols; the record shows that it
  // started.
  EXPECT_TRUE(RunGetQuotesA(started, nullptr, nullptr).empty());
  EXPECT_NE(ReadTextFile(record), "") << "the longest allowed line did not start";
}

// One program and table serve three failures. The temporary folder holds no program, which gives a
// launch error. Exception mode gives an output error even though the table has rows. Malformed
// mode gives a parse error that carries the stod message.
TEST(RunGetQuotesA, FailuresOfTheProgram) {
  ScopedTempDir dir("runnerfail");
  struct Case {
    const char* id;
    const char* mode;
    std::string folder;
    const char* kind;
    std::string message;
  } cases[] = {
      {"missing_program", "", dir.path(), "launch", "Pythonスクリプトの起動に失敗しました"},
      {"failure_report_wins_over_rows", "exception", "", "output",
       "Pythonスクリプトの出力にエラーが含まれています:  quote source did not answer\n"},
      {"non_numeric_cell", "malformed", "", "parse", "CSVのパースに失敗しました: invalid stod argument"},
  };
  std::string table = dir.File("prices.csv");
  WriteTextFile(table, "S,2024-01-04,100,110,90,105,5000\n");
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  for (const auto& c : cases) {
    ScopedEnv mode("GETQUOTES_MODE", c.mode);
    QuoteRunOptions options;
    options.programFolder = c.folder;
    // "none" is left in place when nothing is thrown, so a run that should have failed shows up in
    // the kind comparison.
    std::string kind = "none";
    std::string message;
    try {
      RunGetQuotesA("S", nullptr, nullptr, options);
    } catch (const PythonLaunchError& e) {
      kind = "launch";
      message = e.what();
    } catch (const PythonOutputError& e) {
      kind = "output";
      message = e.what();
    } catch (const CsvParseError& e) {
      kind = "parse";
      message = e.what();
    }
    EXPECT_EQ(kind, c.kind) << c.id;
    EXPECT_EQ(message, c.message) << c.id;
  }
}

// A program that never ends must be stopped at the 500 ms time-out.
TEST(RunGetQuotesA, AHungProgramIsEndedAtTheTimeOut) {
  ScopedEnv mode("GETQUOTES_MODE", "hang");
  QuoteRunOptions options;
  options.timeoutMs = 500;
  DWORD start = GetTickCount();
  try {
    RunGetQuotesA("S", nullptr, nullptr, options);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kQuoteTimeoutText);
  }
  // DWORD subtraction stays correct across a tick-count wrap. Under 5000 ms shows that the
  // time-out ended the run, not the program.
  EXPECT_LT(GetTickCount() - start, 5000u);
}

// The program prints its rows, closes its output and stays: the run keeps the rows and the
// program does not outlive it.
TEST(RunGetQuotesA, AProgramThatClosesItsOutputButKeepsRunningIsEnded) {
  ScopedTempDir dir("runnercloseout");
  std::string table = dir.File("prices.csv");
  WriteTextFile(table, "S,2024-01-04,100,110,90,105,5000\n");
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  ScopedEnv mode("GETQUOTES_MODE", "closeout");
  // Starting from no copies means that the final count can only reflect this run.
  ASSERT_EQ(RunningCopies("getquotes_a.exe"), 0);
  QuoteRunOptions options;
  options.timeoutMs = 20000;  // a run that waits for the program's end fails here, not in 15 minutes
  DWORD start = GetTickCount();
  QuotesBySymbol quotes = RunGetQuotesA("S", nullptr, nullptr, options);
  // Under 10 s shows that the run returned once the output closed, without waiting for the program
  // to exit.
  EXPECT_LT(GetTickCount() - start, 10000u);
  ASSERT_EQ(quotes["S"].rows.size(), 1u);
  EXPECT_EQ(quotes["S"].rows[0].close, 105);
  EXPECT_EQ(RunningCopies("getquotes_a.exe"), 0) << "the quote program outlived its run";
}

// What a run keeps is bounded: past the limit the program is ended and the run fails, with
// nothing parsed from the part it printed.
TEST(RunGetQuotesA, OutputPastTheLimitEndsTheRun) {
  // Within a limit of 100000 the same symbols give 3 entries, so the 1000-byte limit alone is what
  // fails the first run.
  QuoteRunOptions options;
  options.outputLimit = 1000;
  try {
    RunGetQuotesA("A.T,B.T,C.T", nullptr, nullptr, options);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kQuoteOutputTooLongText);
  }
  // The ended program may take a moment to leave the process list, so its absence is polled for up
  // to 5000 ms.
  EXPECT_TRUE(PumpUntil([] { return RunningCopies("getquotes_a.exe") == 0; }, 5000)) << "the program outlived its run";
  options.outputLimit = 100000;
  EXPECT_EQ(RunGetQuotesA("A.T,B.T,C.T", nullptr, nullptr, options).size(), 3u) << "within the limit";
}

TEST(RunGetQuotesA, TheCancelFlagEndsARunningProgram) {
  ScopedEnv mode("GETQUOTES_MODE", "hang");
  // The flag is atomic because the pressing thread writes it while the run reads it.
  std::atomic<int> cancel(0);
  QuoteRunOptions options;
  options.cancelFlag = &cancel;
  // The stop button, pressed a moment after the start.
  std::thread press([&] {
    Sleep(300);
    cancel = 1;
  });
  DWORD start = GetTickCount();
  try {
    RunGetQuotesA("S", nullptr, nullptr, options);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kQuoteCancelledText);
  }
  // The thread is joined before the lambda's references to cancel go out of scope.
  press.join();
  EXPECT_LT(GetTickCount() - start, 5000u);
}

// Each mode (plain, byte-order mark, an error line, CR LF) must still give both table rows,
// fetched 1 and the second row's close and volume.
TEST(RunGetQuotesB, ReadsTheIndexSeriesBehindItsBanner) {
  ScopedTempDir dir("runnerb");
  std::string record = dir.File("record.txt");
  std::string table = dir.File("prices.csv");
  WriteTextFile(table, "^TPX,2024-01-04,2400,2420,2390,2410,100\n^TPX,2024-01-05,2410,2430,2400,2420,90\n");
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  for (const char* modeText : {"", "bom", "errorline", "crlf"}) {
    ScopedEnv mode("GETQUOTES_MODE", modeText);
    SymbolQuotes series = RunGetQuotesB();
    EXPECT_EQ(series.fetched, 1) << modeText;
    ASSERT_EQ(series.rows.size(), 2u) << modeText;
    EXPECT_EQ(series.rows[1].close, 2420) << modeText;
    EXPECT_EQ(series.rows[1].volume, 90) << modeText;
  }
  // The B runner passes only the quoted index symbol after the quoted program path.
  EXPECT_EQ(LastRecorded(record), "\"" + Program("getquotes_b.exe") + "\" \"^TPX\"");
  ScopedEnv mode("GETQUOTES_MODE", "empty");
  // With no output the series is empty and fetched is 0, the same rule the B parser follows.
  SymbolQuotes empty = RunGetQuotesB();
  EXPECT_EQ(empty.fetched, 0);
  EXPECT_TRUE(empty.rows.empty());
}

}  // namespace QuoteRunner_test
