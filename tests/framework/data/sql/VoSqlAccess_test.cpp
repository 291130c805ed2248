// The SQLite layer against real database files: batch writes with their counts, boxes and
// transaction, lock waits that end, query callbacks filling result lists, Shift-JIS paths and
// texts on their way to UTF-8 and back, and the close retries.
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"
#include "window/VoControl.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace VoSqlAccess_test {

namespace {

// The text primary key makes a repeated code fail with a constraint error, which is how the
// duplicate row is rejected.
const char kCreateTable[] = "CREATE TABLE t (code TEXT PRIMARY KEY, n INTEGER, price REAL, memo TEXT)";
// Not const, because the batch functions take char*. The placeholders follow the order in which
// AddRow creates a row's values.
char kInsert[] = "INSERT INTO t (code, n, price, memo) VALUES (?,?,?,?)";

// Raw access for setting up and checking, apart from the code under test.
void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  // err holds SQLite's message, and the failure output prints it along with the statement.
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << " in " << sql;
}

// Returns -1 when the count cannot be prepared or stepped, so a missing table reads as -1, not 0.
int CountRows(sqlite3* db, const char* table) {
  std::string sql = std::string("SELECT count(*) FROM ") + table;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return -1;
  int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  return n;
}

// Appends one row of the test table: code, n, price, memo.
void AddRow(SQLList* list, const char* code, int n, double price, const char* memo) {
  SQLListRow* row = list->CreateElm();
  row->CreateElm(const_cast<char*>("code"), kSqlTypeText)->SetText(const_cast<char*>(code));
  row->CreateElm(const_cast<char*>("n"), kSqlTypeInt)->SetValue(n);
  row->CreateElm(const_cast<char*>("price"), kSqlTypeReal)->SetDoubleValue(price);
  row->CreateElm(const_cast<char*>("memo"), kSqlTypeText)->SetText(const_cast<char*>(memo));
}

// Ten rows, the sixth repeating the second's key.
void AddTenRowsOneDuplicate(SQLList* list) {
  // The sixth code repeats the second ("1332"), so one insert of ten fails; each row i gets n = i
  // and price 100.5 + i.
  const char* codes[] = {"1301", "1332", "1333", "1376", "1377", "1332", "1379", "1414", "1417", "1419"};
  for (int i = 0; i < 10; ++i) AddRow(list, codes[i], i, 100.5 + i, "株式会社");
}

// Set by a test before it installs the trace and cleared in TearDown; the trace callback appends
// to it only while it is set.
std::vector<std::string>* gTraced = nullptr;

int TraceStatements(unsigned type, void*, void* p, void*) {
  // For SQLITE_TRACE_STMT, p is the statement and sqlite3_sql gives its prepared text, so one
  // entry is logged each time a statement starts running.
  if (type == SQLITE_TRACE_STMT && gTraced) gTraced->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(p)));
  return 0;
}

// A framework control standing in for the progress label: a real window whose captions are
// logged as the batch sets them.
class ProgressLabel : public VoControl {
 public:
  // Placed at 50,50 with a size of 320 x 24; the window class name comes from UniqueName.
  ProgressLabel() : VoControl(const_cast<char*>(""), 50, 50, 320, 24), className_(UniqueName("vosqlprogress")) {}
  void Show(HWND parent, int id) override {
    // A window's control id is passed in the HMENU slot, as Win32 does for child windows.
    SetHMenu(reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    // A popup style, so the label can be shown with a null parent.
    SetHWND(CreateVoControlWindow(className_.c_str(), "", WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                                  nullptr, GetModuleHandleA(nullptr), nullptr));
  }
  void SetCaption(char* text) override {
    // Each caption is logged before the base class sets it, so captions keeps the whole sequence
    // while the window shows only the last one.
    captions.push_back(text);
    VoControl::SetCaption(text);
  }
  std::vector<std::string> captions;

 private:
  std::string className_;
};

// Two static strings, so the pointers stay valid after return; this is used to pass two values to
// a statement with one placeholder.
char** params2() {
  static char a[] = "6758";
  static char b[] = "x";
  static char* values[2] = {a, b};
  return values;
}

class SqlAccessTest : public ::testing::Test {
 protected:
  // Opens a new file in the temporary folder through SQL_Open, into element_'s handle slot, and
  // keeps a plain copy of that handle in db_ for direct checks.
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    path_ = dir_.File("test.db");
    ASSERT_EQ(SQL_Open(&path_[0], element_.GetDb()), SQLITE_OK);
    db_ = *element_.GetDb();
    Exec(db_, kCreateTable);
  }
  // The trace log pointer is cleared first. The connection is closed only if it is still open, and
  // the close must succeed, so a statement left unfinished fails the test here.
  void TearDown() override {
    gTraced = nullptr;
    if (*element_.GetDb()) EXPECT_EQ(SQL_Close(&element_), SQLITE_OK);
  }
  // A second connection to the same file, as the other program would hold it.
  sqlite3* OpenOther() {
    sqlite3* other = nullptr;
    // Opened read-write without SQLITE_OPEN_CREATE, so a wrong path fails here instead of creating
    // a new file.
    EXPECT_EQ(sqlite3_open_v2(path_.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    return other;
  }

  ScopedTempDir dir_{"vosql"};
  std::string path_;
  VoSqlElement element_;
  sqlite3* db_ = nullptr;
};

// ---- batch writes ----

TEST_F(SqlAccessTest, ExecSqlElm2WritesAllButTheDuplicate) {
  // showErrors = 1 shows the error box and 0 shows none; the rows written are the same in both
  // cases.
  struct Case {
    const char* id;
    int showErrors;
    int boxes;
  } cases[] = {
      {"boxes-shown", 1, 1},
      {"boxes-suppressed", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Exec(db_, "DELETE FROM t");
    SQLList rows;
    AddTenRowsOneDuplicate(&rows);
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    // The return value is the number of rows written: ten rows minus the one duplicate gives 9.
    EXPECT_EQ(ExecSqlElm2(db_, kInsert, &rows, c.showErrors), 9);
    EXPECT_EQ(CountRows(db_, "t"), 9);
    // Autocommit reads 1 only when no transaction is open, so the batch must have ended its
    // transaction.
    EXPECT_EQ(sqlite3_get_autocommit(db_), 1) << "transaction left open";
    ASSERT_EQ(answerer.count(), c.boxes);
    if (c.boxes) {
      // The caption carries the result code (19 is SQLITE_CONSTRAINT), and the text carries the
      // library's own message for it.
      EXPECT_EQ(answerer.last()->caption, "dberror=19");
      EXPECT_EQ(answerer.last()->text, "SQLITE_CONSTRAINT(違反のため強制終了)");
      EXPECT_TRUE(answerer.last()->expected);
    }
    // Every row reads 0 afterwards, the failed one included, while a fresh row reads 1.
    for (VoListXElement* e = rows.GetFirstElement(); e; e = e->GetNextElement()) {
      EXPECT_EQ(static_cast<SQLListRow*>(e)->GetResult(), 0) << "every row was sent";
    }
  }
}

TEST_F(SqlAccessTest, ExecSqlElmShowsCountsOnProgressLabel) {
  ProgressLabel label;
  // Shown with no parent and id 0, as a top-level popup.
  label.Show(nullptr, 0);
  ASSERT_NE(label.GetHWND(), nullptr);
  AddTenRowsOneDuplicate(element_.GetSqlList());
  DialogAnswerer answerer;
  answerer.Answer(IDOK);

  // The label is the third argument, and it receives a new caption after each row.
  ExecSqlElm(kInsert, &element_, &label);

  EXPECT_EQ(element_.GetSuccessCnt(), 9);
  EXPECT_EQ(element_.GetErrorCnt(), 1);
  // The stored result code is SQLITE_OK even though one row failed; the failure shows only in the
  // error count.
  EXPECT_EQ(element_.GetSqlRet(), SQLITE_OK);
  EXPECT_STREQ(element_.GetSqlSend(), kInsert);
  EXPECT_EQ(CountRows(db_, "t"), 9);
  ASSERT_EQ(answerer.count(), 1);
  // This path's box differs from ExecSqlElm2's: the caption is a fixed "dberror" and the text
  // carries the code.
  EXPECT_EQ(answerer.last()->caption, "dberror");
  EXPECT_EQ(answerer.last()->text, "dberror=19");
  // One caption per row, the last one the totals.
  ASSERT_EQ(label.captions.size(), 10u);
  EXPECT_EQ(label.captions[0], "1 件登録, 0 件エラー");
  EXPECT_EQ(label.captions[5], "5 件登録, 1 件エラー");
  char shown[260] = {};
  GetWindowTextA(label.GetHWND(), shown, sizeof(shown));
  // The window shows the last caption, so the base SetCaption reached the window.
  EXPECT_STREQ(shown, "9 件登録, 1 件エラー");
  DestroyWindow(label.GetHWND());
}

TEST_F(SqlAccessTest, BatchRunsInOneTransactionAndEmptyListRunsNone) {
  std::vector<std::string> traced;
  gTraced = &traced;
  // The trace is installed on the same handle that the batch uses.
  sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, TraceStatements, nullptr);

  SQLList empty;
  EXPECT_EQ(ExecSqlElm2(db_, kInsert, &empty), 0);
  ExecSqlElm(kInsert, &element_);
  EXPECT_EQ(element_.GetSuccessCnt(), 0);
  EXPECT_EQ(element_.GetErrorCnt(), 0);
  // An empty list must run no statement at all, not even BEGIN and COMMIT. traced.front() is
  // evaluated only if the expectation fails, and then the log is not empty.
  EXPECT_TRUE(traced.empty()) << "first statement run: " << traced.front();

  SQLList rows;
  AddRow(&rows, "7203", 1, 2000.0, "");
  AddRow(&rows, "7267", 2, 1500.0, "");
  EXPECT_EQ(ExecSqlElm2(db_, kInsert, &rows), 2);
  // Four entries: BEGIN, the insert once for each of the two rows, and COMMIT, so one prepared
  // statement is run once per row.
  ASSERT_EQ(traced.size(), 4u);
  EXPECT_EQ(traced.front(), "BEGIN");
  EXPECT_EQ(traced[1], kInsert);
  EXPECT_EQ(traced.back(), "COMMIT");
  sqlite3_trace_v2(db_, 0, nullptr, nullptr);
}

// A statement that cannot be prepared ends the batch at once: one box, every row failed.
TEST_F(SqlAccessTest, FailedPrepareShowsOneBoxAndFailsEveryRow) {
  // This text fails when it is prepared, because the table does not exist.
  char badSql[] = "INSERT INTO nosuch (code) VALUES (?)";
  for (int i = 0; i < 5; ++i) AddRow(element_.GetSqlList(), std::to_string(1000 + i).c_str(), i, 1.0, "");

  {
    DialogAnswerer answerer;
    ExecSqlElm(badSql, &element_);
    // Error 1 is SQLITE_ERROR. All five rows count as failed, and only one box is shown, not one
    // per row.
    EXPECT_EQ(element_.GetSqlRet(), SQLITE_ERROR);
    EXPECT_EQ(element_.GetSuccessCnt(), 0);
    EXPECT_EQ(element_.GetErrorCnt(), 5);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last()->caption, "dberror");
    EXPECT_EQ(answerer.last()->text, "dberror=1");
  }
  {
    DialogAnswerer answerer;
    // The ExecSqlElm2 box has an empty caption and SQLite's own message as its text.
    EXPECT_EQ(ExecSqlElm2(db_, badSql, element_.GetSqlList(), 1), 0);
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last()->caption, "");
    EXPECT_EQ(answerer.last()->text, "no such table: nosuch");
  }
  EXPECT_EQ(sqlite3_get_autocommit(db_), 1) << "transaction left open";
}

// A text that prepares to no statement at all must fail like a bad text, not step nothing.
TEST_F(SqlAccessTest, TextWithoutStatementFailsEveryRowWithOneBox) {
  struct Case {
    const char* id;
    const char* sql;
  } cases[] = {{"empty", ""}, {"blanks", "   "}, {"comment", "-- nothing to run"}};
  for (int i = 0; i < 3; ++i) AddRow(element_.GetSqlList(), std::to_string(2000 + i).c_str(), i, 1.0, "");

  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Copied into a std::string because the functions take a writable char*.
    std::string sql = c.sql;
    {
      DialogAnswerer answerer;
      ExecSqlElm(&sql[0], &element_);
      EXPECT_EQ(element_.GetSqlRet(), SQLITE_MISUSE);
      EXPECT_EQ(element_.GetSuccessCnt(), 0);
      EXPECT_EQ(element_.GetErrorCnt(), 3);
      ASSERT_EQ(answerer.count(), 1);
      EXPECT_EQ(answerer.last()->caption, "dberror");
      EXPECT_EQ(answerer.last()->text, "dberror=21");
    }
    {
      DialogAnswerer answerer;
      EXPECT_EQ(ExecSqlElm2(db_, &sql[0], element_.GetSqlList(), 0), 0);
      ASSERT_EQ(answerer.count(), 1);
      // This message comes from sqlite3_errstr, because the connection holds no error message for
      // this case.
      EXPECT_EQ(answerer.last()->text, sqlite3_errstr(SQLITE_MISUSE));
    }
    EXPECT_EQ(sqlite3_get_autocommit(db_), 1) << "transaction left open";
  }
  EXPECT_EQ(CountRows(db_, "t"), 0);
}

// ---- lock waits ----

TEST_F(SqlAccessTest, BatchWaitsForALockReleasedSoon) {
  sqlite3* other = OpenOther();
  // BEGIN IMMEDIATE takes the write lock on the other connection, so the batch's inserts get
  // SQLITE_BUSY until the COMMIT.
  Exec(other, "BEGIN IMMEDIATE");
  std::thread releaser([other] {
    Sleep(300);
    // The batch's retries take a read lock for a moment each time; a COMMIT that meets one of
    // those moments must wait it out, or the lock this test means to release stays held.
    sqlite3_busy_timeout(other, 5000);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  SQLList rows;
  for (int i = 0; i < 10; ++i) AddRow(&rows, std::to_string(2000 + i).c_str(), i, 1.0, "");
  DialogAnswerer answerer;
  auto start = std::chrono::steady_clock::now();
  // All ten rows are written once the lock is gone, so the batch waited and retried instead of
  // failing the rows.
  EXPECT_EQ(ExecSqlElm2(db_, kInsert, &rows), 10);
  auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  releaser.join();
  // The batch must have waited at least 200 ms against the 300 ms hold.
  EXPECT_GE(waited.count(), 200);
  EXPECT_EQ(answerer.count(), 0);
  EXPECT_EQ(CountRows(db_, "t"), 10);
  sqlite3_close(other);
}

// A lock that is never released: the batch gives up after its bounded wait, shows one box and
// does not try the remaining rows.
TEST_F(SqlAccessTest, BatchGivesUpOnALockHeldThroughout) {
  sqlite3* other = OpenOther();
  Exec(other, "BEGIN IMMEDIATE");
  for (int i = 0; i < 3; ++i) AddRow(element_.GetSqlList(), std::to_string(3000 + i).c_str(), i, 1.0, "");
  DialogAnswerer answerer;
  auto start = std::chrono::steady_clock::now();
  ExecSqlElm(kInsert, &element_);
  auto waited = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  // However long the wait is, it must end in under 30 s.
  EXPECT_LT(waited.count(), 30);
  EXPECT_EQ(element_.GetSuccessCnt(), 0);
  EXPECT_EQ(element_.GetErrorCnt(), 3);
  ASSERT_EQ(answerer.count(), 1);
  // Error 5 is SQLITE_BUSY. All three rows fail with one box, and the transaction is closed again.
  EXPECT_EQ(answerer.last()->text, "dberror=5");
  EXPECT_EQ(sqlite3_get_autocommit(db_), 1);

  // stepAndHandleResult waits only briefly.
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db_, "INSERT INTO t (code) VALUES ('x')", -1, &stmt, nullptr), SQLITE_OK);
  start = std::chrono::steady_clock::now();
  // With the lock still held, this single step must return SQLITE_BUSY after at least 80 ms and in
  // under 2 s.
  EXPECT_EQ(stepAndHandleResult(db_, stmt), SQLITE_BUSY);
  auto briefly = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_GE(briefly.count(), 80);
  EXPECT_LT(briefly.count(), 2000);
  sqlite3_finalize(stmt);

  // The lock is released only after the checks; nothing the batch tried was written.
  Exec(other, "COMMIT");
  sqlite3_close(other);
  EXPECT_EQ(CountRows(db_, "t"), 0);
}

// A reader that keeps its statement open blocks the commit; after the wait the batch is rolled
// back rather than left open, and no row is reported as written.
TEST_F(SqlAccessTest, CommitBlockedByReaderIsRolledBack) {
  // One committed row, so that the reader has something to step to.
  Exec(db_, "INSERT INTO t (code) VALUES ('0001')");
  sqlite3* reader = OpenOther();
  sqlite3_stmt* reading = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT code FROM t", -1, &reading, nullptr), SQLITE_OK);
  // While this statement is active, the reader holds its shared lock, and the batch's COMMIT
  // cannot finish.
  ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);

  SQLList rows;
  for (int i = 0; i < 3; ++i) AddRow(&rows, std::to_string(4000 + i).c_str(), i, 1.0, "");
  DialogAnswerer answerer;
  // The inserts ran, but the commit failed, so the batch reports 0 rows written.
  EXPECT_EQ(ExecSqlElm2(db_, kInsert, &rows), 0);
  EXPECT_EQ(sqlite3_get_autocommit(db_), 1) << "transaction left open";
  // No box is shown in this case.
  EXPECT_EQ(answerer.count(), 0);

  sqlite3_finalize(reading);
  sqlite3_close(reader);
  // Only the row inserted before the batch remains.
  EXPECT_EQ(CountRows(db_, "t"), 1);
}

// ---- queries ----

TEST_F(SqlAccessTest, QueryKeepsDeclaredNonNullColumns) {
  // The table has an undeclared column (extra) and a blob, and the second row leaves n, price and
  // data NULL.
  Exec(db_, "CREATE TABLE q (code TEXT, n INTEGER, price REAL, memo TEXT, extra TEXT, data BLOB)");
  Exec(db_, "INSERT INTO q VALUES ('1301', 7, 12.25, NULL, 'x', X'414243')");
  Exec(db_, "INSERT INTO q VALUES ('1332', NULL, NULL, 'y', 'z', NULL)");

  SQLList* list = element_.GetSqlList();
  // The list is reset before the columns are declared, and only declared columns are kept in the
  // rows.
  element_.InitSqlList();
  SQLColumnList* columns = list->GetColumnList();
  columns->CreateElm(const_cast<char*>("code"), kSqlTypeText);
  columns->CreateElm(const_cast<char*>("n"), kSqlTypeInt);
  columns->CreateElm(const_cast<char*>("price"), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("memo"), kSqlTypeText);
  columns->CreateElm(const_cast<char*>("data"), kSqlTypeBlob);
  char sql[] = "SELECT * FROM q ORDER BY code";
  // The callback and list are passed as with sqlite3_exec, and the list is the callback's context.
  ASSERT_EQ(SQL_exec(db_, sql, SetSqlSQListCallback, list, element_.GetSqlErrMsg()), SQLITE_OK);

  ASSERT_EQ(list->GetCount(), 2);
  SQLListRow* first = list->GetIndexRow(1);
  SQLListRow* second = list->GetIndexRow(2);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetCount(), 4);  // code, n, price, data; memo NULL and extra undeclared
  EXPECT_STREQ(first->GetKeyElement(const_cast<char*>("code"))->GetText(), "1301");
  EXPECT_EQ(first->GetKeyElement(const_cast<char*>("n"))->GetValue(), 7);
  EXPECT_DOUBLE_EQ(first->GetKeyElement(const_cast<char*>("price"))->GetDoubleValue(), 12.25);
  EXPECT_EQ(first->GetKeyElement(const_cast<char*>("memo")), nullptr);
  EXPECT_EQ(first->GetKeyElement(const_cast<char*>("extra")), nullptr);
  // The blob's bytes were copied out of SQLite's buffer and outlive the query.
  SQLListElement* data = first->GetKeyElement(const_cast<char*>("data"));
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetDataSize(), 3);
  EXPECT_EQ(memcmp(data->GetByteData(), "ABC", 3), 0);
  // The element owns its copy of the bytes, unlike a blob set with SetByteData.
  EXPECT_TRUE(data->OwnsByteData());

  EXPECT_EQ(second->GetCount(), 2);  // code, memo
  EXPECT_EQ(second->GetKeyElement(const_cast<char*>("n")), nullptr);
  EXPECT_EQ(second->GetKeyElement(const_cast<char*>("price")), nullptr);
  EXPECT_STREQ(second->GetKeyElement(const_cast<char*>("memo"))->GetText(), "y");

  // A new query on an empty table leaves an empty list.
  Exec(db_, "DELETE FROM q");
  element_.InitSqlList();
  list->GetColumnList()->CreateElm(const_cast<char*>("code"), kSqlTypeText);
  ASSERT_EQ(SQL_exec(db_, sql, SetSqlSQListCallback, list, element_.GetSqlErrMsg()), SQLITE_OK);
  // An empty result must leave the list with no rows, not an empty row.
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetFirstElement(), nullptr);
}

// A query with bound values fills a result list as the exec path does, takes Japanese and
// quoted values as plain values, and reports failures by result code and message.
TEST_F(SqlAccessTest, BoundQueryFillsTheResultList) {
  Exec(db_, "CREATE TABLE b (code TEXT, name TEXT, n INTEGER)");
  // Run through SQL_exec with no callback. The doubled quote stores the code 72'03, and row 6758
  // has a NULL name.
  char insert[] = "INSERT INTO b VALUES ('7203','トヨタ',1),('7203','豊田',2),('72''03','quote',3),('6758',NULL,4)";
  ASSERT_EQ(SQL_exec(db_, insert, nullptr, nullptr, nullptr), SQLITE_OK);
  struct Case {
    const char* id;
    const char* code;
    // Every non-NULL name is at least "", so an empty bound value keeps all named rows; a NULL
    // name never matches. With "豊田" as the bound, "トヨタ" sorts below it and only one row remains.
    const char* name;  // second parameter: names greater than or equal to it
    int rows;
    const char* firstName;
  } cases[] = {
      {"two", "7203", "", 2, "トヨタ"},
      {"japanese-bound", "7203", "豊田", 1, "豊田"},
      {"quote", "72'03", "", 1, "quote"},
      {"injection", "7203' OR '1'='1", "", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SQLList list;
    list.GetColumnList()->CreateElm(const_cast<char*>("name"), kSqlTypeText);
    list.GetColumnList()->CreateElm(const_cast<char*>("n"), kSqlTypeInt);
    char sql[] = "SELECT * FROM b WHERE code = ? AND name >= ? ORDER BY n";
    char* params[2] = {const_cast<char*>(c.code), const_cast<char*>(c.name)};
    // The parameters are: statement text, the values, their count, the callback and its context,
    // and an optional error message pointer.
    ASSERT_EQ(SQL_execBind(db_, sql, params, 2, SetSqlSQListCallback, &list, nullptr), SQLITE_OK);
    EXPECT_EQ(list.GetCount(), c.rows);
    if (c.firstName) {
      EXPECT_STREQ(list.GetIndexRow(1)->GetKeyElement(const_cast<char*>("name"))->GetText(), c.firstName);
    }
  }
  // NULL values are left out of the row, as with the exec path.
  SQLList nulls;
  nulls.GetColumnList()->CreateElm(const_cast<char*>("name"), kSqlTypeText);
  nulls.GetColumnList()->CreateElm(const_cast<char*>("n"), kSqlTypeInt);
  char byCode[] = "SELECT * FROM b WHERE code = ?";
  char code[] = "6758";
  char* one[1] = {code};
  ASSERT_EQ(SQL_execBind(db_, byCode, one, 1, SetSqlSQListCallback, &nulls, nullptr), SQLITE_OK);
  ASSERT_EQ(nulls.GetCount(), 1);
  // The NULL name is left out, so the row holds only n.
  EXPECT_EQ(nulls.GetIndexRow(1)->GetCount(), 1);
  EXPECT_EQ(nulls.GetIndexRow(1)->GetKeyElement(const_cast<char*>("n"))->GetValue(), 4);

  // A callback that stops, a bad statement, too many values.
  int calls = 0;
  // A lambda with no captures converts to a plain function pointer; returning 1 on its first call
  // makes the run stop with SQLITE_ABORT, as sqlite3_exec does.
  auto stop = [](void* n, int, char**, char**) -> int { return ++*static_cast<int*>(n) == 1 ? 1 : 0; };
  char all[] = "SELECT * FROM b";
  EXPECT_EQ(SQL_execBind(db_, all, nullptr, 0, stop, &calls, nullptr), SQLITE_ABORT);
  EXPECT_EQ(calls, 1);
  char* message = nullptr;
  char bad[] = "SELECT * FROM missing WHERE x = ?";
  EXPECT_EQ(SQL_execBind(db_, bad, one, 1, nullptr, nullptr, &message), SQLITE_ERROR);
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(message, "no such table: missing");
  // The message is released with sqlite3_free, so it must come from SQLite's allocator.
  sqlite3_free(message);
  // Two values for one placeholder give SQLITE_RANGE.
  EXPECT_EQ(SQL_execBind(db_, byCode, params2(), 2, nullptr, nullptr, nullptr), SQLITE_RANGE);
  char empty[] = "  ";
  // A blank text on this path returns SQLITE_OK, while the batch paths report SQLITE_MISUSE for
  // it.
  EXPECT_EQ(SQL_execBind(db_, empty, nullptr, 0, nullptr, nullptr, nullptr), SQLITE_OK);
}

// Shift-JIS values go in through bound parameters and come back unchanged, whatever their
// length (texts far beyond 64 KB once in UTF-8 included) and whatever quotes they hold.
TEST_F(SqlAccessTest, TextsRoundTripThroughBindAndQuery) {
  std::string longJapanese;
  for (int i = 0; i < 30000; ++i) longJapanese += "株";  // 60,000 bytes here, 90,000 in UTF-8
  struct Case {
    const char* id;
    std::string memo;
  } cases[] = {
      {"ascii", "plain"},
      {"japanese", "日本語の社名ｶﾅ"},
      {"trail-5c", "ソフト表示能力"},
      {"quotes", "it's a 'quote'; DROP TABLE t; --"},
      {"empty", ""},
      {"long-japanese", longJapanese},
  };
  SQLList rows;
  int n = 0;
  // The case id is the row's code, so each memo can be found again below.
  for (const Case& c : cases) AddRow(&rows, c.id, n++, 0.0, c.memo.c_str());
  DialogAnswerer answerer;
  ASSERT_EQ(ExecSqlElm2(db_, kInsert, &rows), n);
  EXPECT_EQ(answerer.count(), 0);

  SQLList result;
  result.GetColumnList()->CreateElm(const_cast<char*>("code"), kSqlTypeText);
  result.GetColumnList()->CreateElm(const_cast<char*>("memo"), kSqlTypeText);
  char sql[] = "SELECT code, memo FROM t";
  char* err = nullptr;
  ASSERT_EQ(SQL_exec(db_, sql, SetSqlSQListCallback, &result, &err), SQLITE_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Finds the row by its code, which is the case's id.
    SQLListRow* row = result.GetIndexKeyStr(const_cast<char*>("code"), const_cast<char*>(c.id));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string(row->GetKeyElement(const_cast<char*>("memo"))->GetText()), c.memo);
  }

  // The stored bytes are UTF-8.
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db_, "SELECT memo FROM t WHERE code='japanese'", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // The stored column is compared with UTF-8 escapes for the "japanese" case's text, so Shift-JIS
  // bytes stored unconverted would fail here.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
               u8"\u65e5\u672c\u8a9e\u306e\u793e\u540d\uff76\uff85");
  sqlite3_finalize(stmt);
}

// Result lists filled from either query path keep each value as its declared type, whatever
// SQLite stored: numbers read as texts and texts as numbers, reals with every digit, blobs up
// to their first zero byte, NULL left out.
TEST_F(SqlAccessTest, QueryValuesKeepTheirDeclaredType) {
  Exec(db_, "CREATE TABLE v (id TEXT, x)");  // no affinity: each value keeps its storage class
  struct Case {
    const char* id;
    const char* literal;  // as inserted
    int type;
    int intValue;
    double realValue;
    const char* text;  // text or blob bytes; null: the value is left out
  } cases[] = {
      {"int-integer", "42", kSqlTypeInt, 42, 0, ""},
      {"int-negative", "-7", kSqlTypeInt, -7, 0, ""},
      {"int-real-cut", "12.7", kSqlTypeInt, 12, 0, ""},
      {"int-negative-real-cut", "-12.7", kSqlTypeInt, -12, 0, ""},
      {"int-text-prefix", "'12abc'", kSqlTypeInt, 12, 0, ""},
      {"int-text-none", "'abc'", kSqlTypeInt, 0, 0, ""},
      {"real-integer", "5", kSqlTypeReal, 0, 5.0, ""},
      {"real-big-integer", "9007199254740993", kSqlTypeReal, 0, 9007199254740992.0, ""},
      {"real-text", "'1.5e3'", kSqlTypeReal, 0, 1500.0, ""},
      {"real-real", "12.25", kSqlTypeReal, 0, 12.25, ""},
      {"real-all-digits", "0.1 + 0.2", kSqlTypeReal, 0, 0.30000000000000004, ""},
      {"real-tiny", "1.2345678901234567e-300", kSqlTypeReal, 0, 1.2345678901234567e-300, ""},
      {"text-integer", "42", kSqlTypeText, 0, 0, "42"},
      {"text-real", "12.5", kSqlTypeText, 0, 0, "12.5"},
      {"text-japanese", "'株式会社ソフト'", kSqlTypeText, 0, 0, "株式会社ソフト"},
      {"text-empty", "''", kSqlTypeText, 0, 0, ""},
      {"blob-to-zero", "X'41420043'", kSqlTypeBlob, 0, 0, "AB"},
      {"int-null", "NULL", kSqlTypeInt, 0, 0, nullptr},
      {"text-null", "NULL", kSqlTypeText, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    // The literal is spliced into the text, so SQLite evaluates expressions such as 0.1 + 0.2 and
    // stores the result's own storage class.
    std::string insert = std::string("INSERT INTO v VALUES ('") + c.id + "', " + c.literal + ")";
    ASSERT_EQ(SQL_exec(db_, &insert[0], nullptr, nullptr, nullptr), SQLITE_OK) << insert;
  }
  for (const Case& c : cases) {
    // Each case is read twice, first through SQL_exec and then through SQL_execBind, and both must
    // give the same value.
    for (int bound = 0; bound < 2; ++bound) {
      SCOPED_TRACE(std::string(c.id) + (bound ? " bound" : " exec"));
      SQLList list;
      list.GetColumnList()->CreateElm(const_cast<char*>("id"), kSqlTypeText);
      // x is declared as the case's type, whatever SQLite stored for it.
      list.GetColumnList()->CreateElm(const_cast<char*>("x"), c.type);
      char* err = nullptr;
      if (bound) {
        char sql[] = "SELECT id, x FROM v WHERE id = ?";
        char* params[1] = {const_cast<char*>(c.id)};
        ASSERT_EQ(SQL_execBind(db_, sql, params, 1, SetSqlSQListCallback, &list, &err), SQLITE_OK);
      } else {
        std::string sql = std::string("SELECT id, x FROM v WHERE id = '") + c.id + "'";
        ASSERT_EQ(SQL_exec(db_, &sql[0], SetSqlSQListCallback, &list, &err), SQLITE_OK);
      }
      EXPECT_EQ(err, nullptr);
      ASSERT_EQ(list.GetCount(), 1);
      SQLListRow* row = list.GetIndexRow(1);
      EXPECT_STREQ(row->GetKeyElement(const_cast<char*>("id"))->PeekText(), c.id);
      SQLListElement* x = row->GetKeyElement(const_cast<char*>("x"));
      if (c.text == nullptr) {
        EXPECT_EQ(x, nullptr);
        EXPECT_EQ(row->GetCount(), 1);
        continue;
      }
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->GetDataGata(), c.type);
      // x is the second value of the row, after id, so it is numbered 2.
      EXPECT_EQ(x->GetId(), 2u);
      switch (c.type) {
        case kSqlTypeInt:
          EXPECT_EQ(x->GetValue(), c.intValue);
          break;
        case kSqlTypeReal:
          // The comparison is exact, not EXPECT_DOUBLE_EQ. 9007199254740993 cannot be held by a
          // double and must come back as 9007199254740992, and 0.1 + 0.2 must keep all 17
          // significant digits.
          EXPECT_EQ(x->GetDoubleValue(), c.realValue);
          break;
        case kSqlTypeText:
          EXPECT_STREQ(x->PeekText(), c.text);
          break;
        case kSqlTypeBlob:
          // The blob is cut at its first zero byte, so four stored bytes come back as the two in
          // the expected text.
          ASSERT_EQ(x->GetDataSize(), static_cast<int>(strlen(c.text)));
          EXPECT_EQ(memcmp(x->GetByteData(), c.text, strlen(c.text)), 0);
          EXPECT_TRUE(x->OwnsByteData());
          break;
      }
    }
  }
}

// A text of several statements fills one list from each in turn, as sqlite3_exec runs them;
// the first failing statement ends the run with its message and keeps the rows before it.
TEST_F(SqlAccessTest, QueryOfSeveralStatementsFillsOneList) {
  Exec(db_, "CREATE TABLE s (code TEXT, n INTEGER)");
  Exec(db_, "INSERT INTO s VALUES ('1301', 1), ('1332', 2), ('1333', 3)");
  struct Case {
    const char* id;
    const char* sql;
    int rc;
    const char* codes;  // the codes of the rows, in order
    const char* message;
  } cases[] = {
      {"two-selects", "SELECT code, n FROM s WHERE n = 3; SELECT code, n FROM s WHERE n < 3 ORDER BY n", SQLITE_OK,
       "1333 1301 1332", nullptr},
      {"comment-and-blanks", "  /* c */ SELECT code FROM s WHERE n = 2; -- done\n  ", SQLITE_OK, "1332", nullptr},
      {"write-then-select", "UPDATE s SET code = '0001' WHERE n = 1; SELECT code FROM s WHERE n = 1", SQLITE_OK, "0001",
       nullptr},
      {"second-fails", "SELECT code FROM s WHERE n = 2; SELECT code FROM nowhere", SQLITE_ERROR, "1332",
       "no such table: nowhere"},
      {"step-fails", "SELECT code FROM s WHERE n = 3; SELECT abs(-9223372036854775807 - 1) AS code", SQLITE_ERROR,
       "1333", "integer overflow"},
      {"empty", "", SQLITE_OK, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SQLList list;
    list.GetColumnList()->CreateElm(const_cast<char*>("code"), kSqlTypeText);
    std::string sql = c.sql;
    char* err = nullptr;
    // In "step-fails", the second statement prepares but fails when it is stepped, so the 1333 row
    // from the first statement is kept.
    EXPECT_EQ(SQL_exec(db_, &sql[0], SetSqlSQListCallback, &list, &err), c.rc);
    std::string codes;
    for (VoListXElement* e = list.GetFirstElement(); e; e = e->GetNextElement()) {
      SQLListElement* code = static_cast<SQLListRow*>(e)->GetKeyElement(const_cast<char*>("code"));
      if (!codes.empty()) codes += ' ';
      // "?" marks a row that has no code value.
      codes += code ? code->PeekText() : "?";
    }
    EXPECT_EQ(codes, c.codes);
    if (c.message) {
      ASSERT_NE(err, nullptr);
      EXPECT_STREQ(err, c.message);
    } else {
      EXPECT_EQ(err, nullptr);
    }
    // Also called when err is null, which sqlite3_free accepts as a no-op.
    sqlite3_free(err);
  }
}

TEST_F(SqlAccessTest, RowCountCallbackKeepsLastColumnOfLastRow) {
  Exec(db_, "INSERT INTO t (code, memo) VALUES ('a', 'x'), ('b', 'y')");
  // The buffer is filled with 'Z' first, so the expected strings show that the callback writes a
  // terminator after the value.
  std::vector<char> text(200000, 'Z');
  char countSql[] = "SELECT count(*) FROM t";
  ASSERT_EQ(SQL_exec(db_, countSql, SetRowCountCallback, text.data(), nullptr), SQLITE_OK);
  EXPECT_STREQ(text.data(), "2");

  char lastSql[] = "SELECT code, memo FROM t ORDER BY code";
  // The callback overwrites the buffer for each row with that row's last column, so after rows a/x
  // and b/y it holds "y".
  ASSERT_EQ(SQL_exec(db_, lastSql, SetRowCountCallback, text.data(), nullptr), SQLITE_OK);
  EXPECT_STREQ(text.data(), "y");

  // An SQL text whose UTF-8 form is far beyond 64 KB runs whole.
  std::string literal;
  // 30,000 two-byte characters: 60,000 bytes here and 90,000 in UTF-8, which the 200,000-byte
  // buffer holds.
  for (int i = 0; i < 30000; ++i) literal += "値";
  std::string big = "SELECT '" + literal + "'";
  ASSERT_EQ(SQL_exec(db_, &big[0], SetRowCountCallback, text.data(), nullptr), SQLITE_OK);
  EXPECT_EQ(std::string(text.data()), literal);
}

TEST(SqlQuoteEscape, DoublesQuotesInPlace) {
  struct Case {
    const char* id;
    const char* in;
    const char* out;
  } cases[] = {
      {"none", "abc", "abc"},
      {"empty", "", ""},
      {"two", "''", "''''"},
      {"inside", "it's", "it''s"},
      {"around-japanese", "'株式'", "''株式''"},
      {"trail-5c", "ソ'表", "ソ''表"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    char buffer[64];
    // The buffer is filled with 'Q' before the copy, so the byte after the result's terminator
    // shows whether the escape wrote past it.
    memset(buffer, 'Q', sizeof(buffer));
    strcpy(buffer, c.in);
    // Each single quote is doubled in place. In "trail-5c" the character before the quote is a
    // double-byte character, and it must be stepped over whole.
    SetSingleQuatationEscape(buffer);
    EXPECT_STREQ(buffer, c.out);
    EXPECT_EQ(buffer[strlen(c.out) + 1], 'Q') << "wrote past the result";
  }
}

// ---- opening and closing ----

TEST(SqlOpen, JapanesePathCreatesFileUnderItsUnicodeName) {
  ScopedTempDir dir("vosqlopen");
  ASSERT_FALSE(dir.path().empty());
  std::string path = dir.File("株価データ表.db");
  VoSqlElement element;
  ASSERT_EQ(SQL_Open(&path[0], element.GetDb()), SQLITE_OK);
  Exec(*element.GetDb(), "CREATE TABLE x (a)");
  ASSERT_EQ(SQL_Close(&element), SQLITE_OK);
  // A successful close sets the stored handle back to null.
  EXPECT_EQ(*element.GetDb(), nullptr);

  wchar_t folder[MAX_PATH];
  // The folder is converted from the ANSI code page, and the file's name is added in its Unicode
  // spelling; the file must exist under that wide name.
  ASSERT_GT(MultiByteToWideChar(CP_ACP, 0, dir.path().c_str(), -1, folder, MAX_PATH), 0);
  std::wstring wide = std::wstring(folder) + L"\\\u682a\u4fa1\u30c7\u30fc\u30bf\u8868.db";
  EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
  WIN32_FIND_DATAW found;
  // Only one .db file may be in the folder, so no second file was created under a garbled name.
  HANDLE find = FindFirstFileW((std::wstring(folder) + L"\\*.db").c_str(), &found);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_STREQ(found.cFileName, L"\u682a\u4fa1\u30c7\u30fc\u30bf\u8868.db");
  EXPECT_FALSE(FindNextFileW(find, &found)) << "a second file was created";
  FindClose(find);

  // The Shift-JIS name opens the same file again, read-only.
  ASSERT_EQ(SQL_Open_ReadOnly(&path[0], element.GetDb()), SQLITE_OK);
  EXPECT_EQ(CountRows(*element.GetDb(), "x"), 0);
  ASSERT_EQ(SQL_Close(&element), SQLITE_OK);
}

TEST(SqlOpen, FailuresAfterRetries) {
  ScopedTempDir dir("vosqlopen");
  struct Case {
    const char* id;
    std::string path;
    int flags;
    int rc;
    // The timing bound shows that a failing open waits between its attempts.
    int minMs;  // the four attempts are 100 ms apart
  } cases[] = {
      {"missing-read-only", dir.File("missing.db"), SQLITE_OPEN_READONLY, SQLITE_CANTOPEN, 350},
      {"folder-missing", dir.File("nofolder\\x.db"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SQLITE_CANTOPEN, 350},
      // 300 half-width kana: 900 bytes in UTF-8, refused at once instead of cut.
      {"too-long", dir.File(std::string(300, '\xB1').c_str()), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
       SQLITE_CANTOPEN, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The handle starts non-null, so the test can check that a failed open sets it back to null.
    sqlite3* db = reinterpret_cast<sqlite3*>(1);
    auto start = std::chrono::steady_clock::now();
    // The third argument gives the open flags; the other calls leave it out.
    EXPECT_EQ(SQL_Open(&c.path[0], &db, c.flags), c.rc);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(ms.count(), c.minMs);
    EXPECT_EQ(db, nullptr);
  }
}

// A statement left unfinished keeps the connection open: six attempts, then the box.
TEST(SqlClose, BusyConnectionShowsCloseErrorAndStaysSet) {
  VoSqlElement element;
  char memory[] = ":memory:";
  ASSERT_EQ(SQL_Open(memory, element.GetDb()), SQLITE_OK);
  sqlite3* db = *element.GetDb();
  sqlite3_stmt* stmt = nullptr;
  // This statement is prepared but never finalized, which keeps the connection from closing.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT 1", -1, &stmt, nullptr), SQLITE_OK);

  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SQL_Close(&element), SQLITE_BUSY);
  auto s = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // The close must keep retrying for at least 5.5 s before it gives up with SQLITE_BUSY.
  EXPECT_GE(s.count(), 5500);
  // The failed close leaves the handle set, so the caller can still finalize the statement and
  // close again.
  EXPECT_EQ(*element.GetDb(), db);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "closeerror");
  EXPECT_EQ(answerer.last()->text, "dberror=5");
  // The close error box has two buttons.
  EXPECT_EQ(answerer.last()->buttons.size(), 2u);

  sqlite3_finalize(stmt);
  // With the statement finalized, the close succeeds and clears the handle.
  EXPECT_EQ(SQL_Close(&element), SQLITE_OK);
  EXPECT_EQ(*element.GetDb(), nullptr);
}

}  // namespace

}  // namespace VoSqlAccess_test
