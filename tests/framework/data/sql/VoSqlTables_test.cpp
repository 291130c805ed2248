// Settings rows and whole-database copies on real database files: the window rectangle's
// default row, its read-back and its correction when saved off the work area (every edge);
// the master folder with a Shift-JIS path; encodings; the memory copy that leaves the lock
// table out, keeps UTF-16, quotes odd table names and fails when a table cannot be copied;
// and the online backup.
#include "base/VoCompat.h"
#include "data/sql/VoSqlTables.h"
#include "CraftedDocument.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace VoSqlTables_test {

namespace {

// An ASSERT inside a void helper returns only from the helper, so the calling test carries on
// after a failed statement. SQLite's error text and the statement itself go into the failure
// message.
void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql, nullptr, nullptr, &err)) << (err ? err : "") << " in " << sql;
}

// The rows of a query as "a|b;c|d".
std::string Query(sqlite3* db, const char* sql) {
  // A prepare failure comes back as an "<error: ...>" text, not an assertion, so it shows up in
  // the caller's EXPECT_EQ diff. For example, rows (6758, sony) and (7203, 2500) give
  // "6758|sony;7203|2500", and no rows gives "".
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
    return std::string("<error: ") + sqlite3_errmsg(db) + ">";
  std::string out;
  // Both SQLITE_DONE and any error end the loop, so an error partway through looks like a shorter
  // result.
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    if (!out.empty()) out += ";";
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      if (i) out += "|";
      const unsigned char* text = sqlite3_column_text(stmt, i);
      // A NULL column gives a null pointer from sqlite3_column_text, which is written as the word
      // NULL.
      out += text ? reinterpret_cast<const char*>(text) : "NULL";
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

// Two elements share one temporary folder, and TearDown closes only the handles that are still
// set. After a memory copy, a_ is already closed and null, and tests close b_ themselves.
class VoSqlTablesTest : public testing::Test {
 protected:
  // Fails at once if the temporary folder could not be made, since every Path below is built
  // inside it.
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
  void TearDown() override {
    for (VoSqlElement* e : {&a_, &b_}) {
      if (*e->GetDb()) SQL_Close(e);
    }
  }
  std::string Path(const char* name) { return dir_.File(name); }
  void Open(VoSqlElement* e, const std::string& path) {
    ASSERT_EQ(SQLITE_OK, SQL_Open(const_cast<char*>(path.c_str()), e->GetDb()));
  }

  ScopedTempDir dir_{"vosqltables"};
  VoSqlElement a_;
  VoSqlElement b_;
  DialogAnswerer answerer_;  // any box from the batch writer fails the test as unexpected
};

// On a new file, the first call creates aplirect with the default row (1, 100, 100, 1000, 800).
// The caller's rect {5, 6, 7, 8} is left as it was, and only the next call reads the row into it.
TEST_F(VoSqlTablesTest, NewSettingsGetTheDefaultRectangleRow) {
  Open(&a_, Path("settings.db"));
  RECT rect = {5, 6, 7, 8};
  SqlInitApriRect(&a_, &rect);
  EXPECT_EQ(5, rect.left);
  EXPECT_EQ(8, rect.bottom);
  EXPECT_EQ("1|100|100|1000|800", Query(*a_.GetDb(), "SELECT id,left,top,right,bottom FROM aplirect"));
  // The second start reads the row back.
  SqlInitApriRect(&a_, &rect);
  EXPECT_EQ(100, rect.left);
  EXPECT_EQ(100, rect.top);
  EXPECT_EQ(1000, rect.right);
  EXPECT_EQ(800, rect.bottom);
  EXPECT_EQ(0, answerer_.count());
}

// A table that exists but has no rows gets no default row. The rect keeps {1, 2, 3, 4} and the
// table stays empty.
TEST_F(VoSqlTablesTest, AnEmptyRectangleTableLeavesTheRectAlone) {
  Open(&a_, Path("empty.db"));
  Exec(*a_.GetDb(), "CREATE TABLE 'aplirect' (id integer,left INTEGER,top INTEGER,right INTEGER,bottom INTEGER);");
  RECT rect = {1, 2, 3, 4};
  SqlInitApriRect(&a_, &rect);
  EXPECT_EQ(1, rect.left);
  EXPECT_EQ(4, rect.bottom);
  EXPECT_EQ("", Query(*a_.GetDb(), "SELECT * FROM aplirect"));
}

TEST_F(VoSqlTablesTest, SavedRectanglesComeBackInsideTheWorkArea) {
  RECT work = {};
  // The system work area is read so cases can sit exactly on its right and bottom edges. The
  // checks above 200 keep those edge cases apart from the fixed-number ones.
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  ASSERT_GT(work.right, 200);
  ASSERT_GT(work.bottom, 200);
  Open(&a_, Path("rect.db"));
  RECT first = {};
  // This first call creates the table and its row, so each SqlUpdateApriRect below changes an
  // existing row.
  SqlInitApriRect(&a_, &first);
  struct Case {
    const char* id;
    RECT saved;
    RECT expected;
  };
  const RECT reset = {0, 0, 1000, 800};
  // A rectangle is reset when left is negative (-300) or when right is 0 or less. It is also reset
  // when top reaches work.bottom, left reaches work.right, or bottom is 0 or less. A top of -20
  // with bottom 400 is kept, as is a window hanging past the right edge.
  const Case cases[] = {
      {"inside", {50, 60, 700, 500}, {50, 60, 700, 500}},
      {"at the origin", {0, 0, 640, 480}, {0, 0, 640, 480}},
      {"left of the screen", {-300, 10, 200, 400}, reset},
      {"above the screen, still reachable", {10, -20, 500, 400}, {10, -20, 500, 400}},
      {"below the work area", {10, work.bottom + 5, 500, work.bottom + 400}, reset},
      {"top on the bottom edge", {10, work.bottom, 500, work.bottom + 400}, reset},
      {"right of the work area", {work.right + 10, 10, work.right + 600, 400}, reset},
      {"left on the right edge", {work.right, 10, work.right + 600, 400}, reset},
      {"right edge before the screen", {-900, 10, 0, 400}, reset},
      {"bottom edge above the screen", {10, -900, 500, 0}, reset},
      {"partly off on the right",
       {work.right - 100, 10, work.right + 400, 400},
       {work.right - 100, 10, work.right + 400, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RECT rect = c.saved;
    // The update corrects the caller's rect in place and stores that corrected value. Reading it
    // back into a zeroed RECT shows what the file holds.
    SqlUpdateApriRect(&a_, &rect);
    EXPECT_EQ(c.expected.left, rect.left);
    EXPECT_EQ(c.expected.top, rect.top);
    EXPECT_EQ(c.expected.right, rect.right);
    EXPECT_EQ(c.expected.bottom, rect.bottom);
    RECT read = {};
    SqlInitApriRect(&a_, &read);
    EXPECT_EQ(c.expected.left, read.left);
    EXPECT_EQ(c.expected.top, read.top);
    EXPECT_EQ(c.expected.right, read.right);
    EXPECT_EQ(c.expected.bottom, read.bottom);
  }
  EXPECT_EQ(0, answerer_.count());
}

TEST_F(VoSqlTablesTest, MasterFolderKeepsAShiftJisPath) {
  Open(&a_, Path("master.db"));
  char path[MAX_PATH] = "C:\\データ\\表示";
  // On a file with no masterfolder row, the path passed in is stored and comes back unchanged.
  SqlInitMasterFolder(&a_, path);
  EXPECT_STREQ("C:\\データ\\表示", path);
  char changed[MAX_PATH] = "D:\\ソフト";
  SqlUpdateMasterFolder(&a_, changed);
  char read[MAX_PATH] = "untouched";
  SqlInitMasterFolder(&a_, read);
  EXPECT_STREQ("D:\\ソフト", read);
  // A count of one shows the update replaced the row and did not add a second one.
  EXPECT_EQ("1", Query(*a_.GetDb(), "SELECT count(*) FROM masterfolder"));
  // The file holds UTF-8: "ソ" is E3 82 BD.
  EXPECT_EQ("D:\\\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88", Query(*a_.GetDb(), "SELECT path FROM masterfolder"));
  EXPECT_EQ(0, answerer_.count());
}

// The buffer starts as "stale" so the test fails if GetSQLDbEncoding leaves it unwritten.
TEST_F(VoSqlTablesTest, EncodingNames) {
  struct Case {
    const char* id;
    const char* pragma;
    const char* name;
  };
  const Case cases[] = {
      {"utf8", nullptr, "UTF-8"},
      {"utf16le", "PRAGMA encoding='UTF-16le';", "UTF-16le"},
      {"utf16be", "PRAGMA encoding='UTF-16be';", "UTF-16be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case uses its own element and closes it, since TearDown only closes a_ and b_.
    VoSqlElement e;
    Open(&e, Path((std::string(c.id) + ".db").c_str()));
    if (c.pragma) Exec(*e.GetDb(), c.pragma);
    Exec(*e.GetDb(), "CREATE TABLE t (x);");
    char encoding[256] = "stale";
    GetSQLDbEncoding(&e, encoding);
    EXPECT_STREQ(c.name, encoding);
    SQL_Close(&e);
  }
}

// A Shift-JIS path as SQLite wants it, in UTF-8.
std::string Utf8(const std::string& sjis) {
  wchar_t wide[MAX_PATH * 2];
  // A length of -1 makes n include the terminating null. That null is carried into utf8, and the
  // returned string ends there.
  int n = MultiByteToWideChar(932, 0, sjis.c_str(), -1, wide, MAX_PATH * 2);
  char utf8[MAX_PATH * 4];
  WideCharToMultiByte(CP_UTF8, 0, wide, n, utf8, sizeof(utf8), nullptr, nullptr);
  return utf8;
}

// A document with two tables, a lock table and a table whose name needs quoting.
void MakeDocument(const std::string& path, const char* encoding) {
  sqlite3* db = nullptr;
  // The name goes to sqlite3_open in UTF-8, since the test path holds non-ASCII characters from
  // the ANSI code page.
  ASSERT_EQ(SQLITE_OK, sqlite3_open(Utf8(path).c_str(), &db));
  if (encoding) Exec(db, (std::string("PRAGMA encoding='") + encoding + "';").c_str());
  Exec(db, "CREATE TABLE items (code TEXT PRIMARY KEY, name TEXT);");
  Exec(db, "INSERT INTO items VALUES ('7203','\xE3\x83\x88\xE3\x83\xA8\xE3\x82\xBF'),('6758','sony');");
  Exec(db, "CREATE TABLE prices (code TEXT, price INTEGER);");
  Exec(db, "INSERT INTO prices VALUES ('7203',2500);");
  // The table is named it's "odd". Inside a double-quoted identifier each double quote is doubled,
  // and the single quote stays as it is.
  Exec(db, "CREATE TABLE \"it's \"\"odd\"\"\" (v);");
  Exec(db, "INSERT INTO \"it's \"\"odd\"\"\" VALUES (1),(2);");
  // usertable is the table the memory copy must leave out.
  Exec(db, "CREATE TABLE usertable (owner TEXT PRIMARY KEY,createdate TEXT);");
  Exec(db, "INSERT INTO usertable VALUES ('someone','2024-01-01 10:00');");
  sqlite3_close(db);
}

TEST_F(VoSqlTablesTest, MemoryCopyTakesEveryTableButTheLock) {
  struct Case {
    const char* id;
    const char* encoding;
    const char* expected;
  };
  const Case cases[] = {
      {"utf8 document", nullptr, "UTF-8"},
      {"utf16 document", "UTF-16le", "UTF-16le"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // A quote in the path would end a quoted ATTACH text early.
    std::string path = Path((std::string("表's ") + c.id + ".db").c_str());
    MakeDocument(path, c.encoding);
    // A return of 1 means success. The file handle in a_ is closed and set to null, and b_ holds
    // the memory database with status 0. Non-ASCII text and the source's UTF-16 encoding both
    // survive the copy.
    EXPECT_EQ(1, PrepareConnectMemoryDb(&a_, const_cast<char*>(path.c_str()), &b_));
    EXPECT_EQ(nullptr, *a_.GetDb());
    ASSERT_NE(nullptr, *b_.GetDb());
    EXPECT_EQ(0, b_.GetSqlRet());
    sqlite3* memory = *b_.GetDb();
    EXPECT_EQ("6758|sony;7203|\xE3\x83\x88\xE3\x83\xA8\xE3\x82\xBF",
              Query(memory, "SELECT code,name FROM items ORDER BY code"));
    EXPECT_EQ("7203|2500", Query(memory, "SELECT * FROM prices"));
    EXPECT_EQ("2", Query(memory, "SELECT count(*) FROM \"it's \"\"odd\"\"\""));
    EXPECT_EQ("0", Query(memory, "SELECT count(*) FROM sqlite_master WHERE name='usertable'"));
    EXPECT_EQ("0", Query(memory, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'history_%'"));
    EXPECT_EQ(c.expected, Query(memory, "PRAGMA encoding"));
    // Only "main" is listed, so the file used as the source is no longer attached once the copy is
    // done.
    EXPECT_EQ("main", Query(memory, "SELECT name FROM pragma_database_list"));
    // Closing b_ each round lets the next case start with a new memory database.
    SQL_Close(&b_);
  }
}

TEST_F(VoSqlTablesTest, MemoryCopyFailsWhenATableCannotBeCopied) {
  // A view's rows come from a table the copy does not know in memory yet; a table whose
  // CREATE text refers to a missing collation cannot be made in memory at all.
  std::string path = Path("broken.db");
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
  Exec(db, "CREATE TABLE good (v);");
  Exec(db, "INSERT INTO good VALUES (1);");
  // The collation exists only on this connection. Once it is closed, the file holds a table whose
  // definition cannot be rebuilt elsewhere.
  sqlite3_create_collation(
      db, "private", SQLITE_UTF8, nullptr,
      [](void*, int n1, const void* a, int n2, const void* b) { return memcmp(a, b, n1 < n2 ? n1 : n2); });
  Exec(db, "CREATE TABLE bad (v TEXT COLLATE private);");
  Exec(db, "INSERT INTO bad VALUES ('x');");
  sqlite3_close(db);
  // A failed copy returns 0 and leaves a nonzero SQLite result in b_.
  EXPECT_EQ(0, PrepareConnectMemoryDb(&a_, const_cast<char*>(path.c_str()), &b_));
  EXPECT_NE(0, b_.GetSqlRet());
  // Opening a file that is not a database fails too.
  std::string junk = Path("junk.db");
  HANDLE f = CreateFileA(junk.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  // The file holds plain text where SQLite expects its header, so it cannot be read as a database.
  WriteFile(f, "this is not a database file at all, not even close....", 56, &written, nullptr);
  CloseHandle(f);
  EXPECT_EQ(0, PrepareConnectMemoryDb(&a_, const_cast<char*>(junk.c_str()), &b_));
}

// A stored table definition is the one statement that makes its table: anything a sender put
// after it is never run, and only a harmless end lets the document load.
TEST_F(VoSqlTablesTest, MemoryCopyRunsNothingAStoredDefinitionCarriesAfterIt) {
  const std::string bait = Path("kabuka.db");
  ASSERT_TRUE(crafted_document::MakePriceBait(bait));
  // The separate price file's state is recorded once. Every case must leave it exactly as it was,
  // whatever text is added after the "prices" definition.
  const std::string before = crafted_document::PriceBaitState(bait);
  struct Case {
    const char* id;
    std::string more;  // appended to the definition of "prices"
    int loaded;
  };
  const Case cases[] = {
      {"the price database attached and emptied", crafted_document::AttackOn(bait), 0},
      {"a second table made beside it", "; CREATE TABLE extra (x)", 0},
      {"only the statement's own end", " ;", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::string path = Path((std::string(c.id) + ".db").c_str());
    MakeDocument(path, nullptr);
    ASSERT_TRUE(crafted_document::AppendToStoredDefinition(path, "prices", c.more));
    EXPECT_EQ(c.loaded, PrepareConnectMemoryDb(&a_, const_cast<char*>(path.c_str()), &b_));
    EXPECT_EQ(before, crafted_document::PriceBaitState(bait));
    // Even a refused document leaves an open memory handle in b_. Nothing may be attached to it,
    // and no table from the added text may exist.
    ASSERT_NE(nullptr, *b_.GetDb());
    EXPECT_EQ("main", Query(*b_.GetDb(), "SELECT name FROM pragma_database_list"));
    EXPECT_EQ("", Query(*b_.GetDb(), "SELECT name FROM sqlite_master WHERE name IN ('extra', 'sent')"));
    if (c.loaded) EXPECT_EQ("7203|2500", Query(*b_.GetDb(), "SELECT * FROM prices"));
    SQL_Close(&b_);
  }
}

TEST_F(VoSqlTablesTest, BackupCopiesOneDatabaseOverAnother) {
  Open(&a_, Path("source.db"));
  Exec(*a_.GetDb(), "CREATE TABLE t (v); INSERT INTO t VALUES (42);");
  Open(&b_, Path("target.db"));
  Exec(*b_.GetDb(), "CREATE TABLE old (v);");
  // BackupDb takes the target first and the source second, and returns 1 on success with the
  // result stored in the source's element.
  EXPECT_EQ(1, BackupDb(&b_, &a_));
  EXPECT_EQ(0, a_.GetSqlRet());
  EXPECT_EQ("42", Query(*b_.GetDb(), "SELECT v FROM t"));
  // The target's own table "old" is gone, so the backup replaces the whole database and does not
  // merge into it.
  EXPECT_EQ("0", Query(*b_.GetDb(), "SELECT count(*) FROM sqlite_master WHERE name='old'"));
  // A read-only target refuses.
  VoSqlElement readOnly;
  // The same target file is opened a second time, read-only, while b_ still has it open.
  ASSERT_EQ(SQLITE_OK, SQL_Open_ReadOnly(const_cast<char*>(Path("target.db").c_str()), readOnly.GetDb()));
  EXPECT_EQ(0, BackupDb(&readOnly, &a_));
  // The refusal returns 0 and is recorded as a nonzero result in the source element a_.
  EXPECT_NE(0, a_.GetSqlRet());
  SQL_Close(&readOnly);
}

}  // namespace

}  // namespace VoSqlTables_test
