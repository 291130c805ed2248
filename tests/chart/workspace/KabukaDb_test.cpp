// Reading a code's rows from a real "kabuka.db" made with the collector's layout (table and
// both indexes) through the framework's SQLite layer: missing and zero prices, 64-bit
// volumes, order, and a code text that tries to change the statement.
#include "base/VoCompat.h"
#include "workspace/KabukaDb.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/KeisenList.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <string>
#include <vector>

namespace KabukaDb_test {

namespace {

class KabukaDbTest : public ::testing::Test {
 protected:
  // The inserts run without a CREATE TABLE, so OpenKabukaDbFile must create kabukadb in a new
  // file.
  void SetUp() override {
    path_ = dir_.File("kabuka.db");
    ASSERT_EQ(OpenKabukaDbFile(&db_, path_.c_str()), SQLITE_OK);
    // The rows are out of date order so that sorting is tested. June 3 has open 0.0 and NULL low
    // and close; the volumes 3000000000 and INT64_MAX do not fit in 32 bits; 9984 is another code.
    // '7203''x' stores the code 7203'x, which the quote case must find exactly once.
    const char* rows =
        "INSERT INTO kabukadb VALUES ('7203','2024-06-03',0.0,110,NULL,NULL,120000);"
        "INSERT INTO kabukadb VALUES ('7203','2024-05-31',100,105,95,101.5,3000000000);"
        "INSERT INTO kabukadb VALUES ('7203','2024-06-04',102,108,99,107,9223372036854775807);"
        "INSERT INTO kabukadb VALUES ('9984','2024-06-03',1,2,3,4,5);"
        "INSERT INTO kabukadb VALUES ('7203''x','2024-06-03',7,7,7,7,7);";
    ASSERT_EQ(sqlite3_exec(*db_.GetDb(), rows, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void TearDown() override { SQL_Close(&db_); }

  // dir_ is declared before db_, so it is constructed first and destroyed after db_.
  ScopedTempDir dir_{"kabukadb"};
  std::string path_;
  VoSqlElement db_;
};

// Each price text is empty where the bar has no value for it, as the expectations show.
std::string Describe(KeisenElm* e) {
  return std::string(e->GetDate()) + " " + e->GetOpenText() + "/" + e->GetHighText() + "/" + e->GetLowText() + "/" +
         e->GetCloseText() + " v" + std::to_string(e->GetVolume());
}

TEST_F(KabukaDbTest, TheFileHasTheCollectorsTableAndIndexes) {
  std::string names;
  // A capture-free lambda converts to the plain function pointer that sqlite3_exec needs. It
  // appends the first column and a ';', and returning 0 keeps the rows coming.
  auto collect = [](void* out, int, char** values, char**) -> int {
    *static_cast<std::string*>(out) += std::string(values[0]) + ";";
    return 0;
  };
  ASSERT_EQ(sqlite3_exec(*db_.GetDb(), "SELECT name FROM sqlite_master WHERE tbl_name='kabukadb' ORDER BY name",
                         collect, &names, nullptr),
            SQLITE_OK);
  // SQLite makes sqlite_autoindex_kabukadb_1 for a UNIQUE or PRIMARY KEY constraint, so the table
  // has one besides the two named indexes.
  EXPECT_EQ(names, "idx_kabukadb_code;idx_kabukadb_date;kabukadb;sqlite_autoindex_kabukadb_1;");
  // Opening an existing file again keeps its rows.
  SQL_Close(&db_);
  // Opening an existing file must not clear it: the 9984 row is still readable.
  ASSERT_EQ(OpenKabukaDbFile(&db_, path_.c_str()), SQLITE_OK);
  KeisenList bars;
  ReadKabukaDb(&bars, &db_, "9984");
  ASSERT_NE(bars.GetFirst(), nullptr);
}

TEST_F(KabukaDbTest, RowsBecomeBarsNewestFirst) {
  KeisenList bars;
  // Bars come out with the newest date first; the other code and the quoted code are left out.
  ReadKabukaDb(&bars, &db_, "7203");
  EXPECT_EQ(db_.GetSqlRet(), SQLITE_OK);
  std::vector<std::string> got;
  for (KeisenElm* e = bars.GetFirst(); e; e = e->GetNext()) got.push_back(Describe(e));
  std::vector<std::string> expect = {
      "2024-06-04 102.00/108.00/99.00/107.00 v9223372036854775807",
      "2024-06-03 /110.00// v120000",  // open 0.0 and the NULLs have no value
      "2024-05-31 100.00/105.00/95.00/101.50 v3000000000",
  };
  EXPECT_EQ(got, expect);
  KeisenElm* june3 = bars.GetFirst()->GetNext();
  EXPECT_FALSE(june3->Open().has);
  EXPECT_FALSE(june3->Low().has);
  EXPECT_FALSE(june3->Close().has);
  EXPECT_EQ(june3->GetYear(), 2024);
  // Ids start at 1 on the newest bar.
  EXPECT_EQ(bars.GetFirst()->GetId(), 1);
}

TEST_F(KabukaDbTest, CodesAreValuesNotSql) {
  struct Case {
    const char* id;
    const char* code;
    int bars;
  } cases[] = {
      {"unknown", "0000", 0},
      {"injection", "7203' OR '1'='1", 0},
      {"quote-in-code", "7203'x", 1},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    KeisenList bars;
    // Each code is bound as a value. The injection text matches no row, the empty code matches
    // none, and neither makes the query fail.
    ReadKabukaDb(&bars, &db_, c.code);
    EXPECT_EQ(db_.GetSqlRet(), SQLITE_OK);
    int n = 0;
    for (KeisenElm* e = bars.GetFirst(); e; e = e->GetNext()) ++n;
    EXPECT_EQ(n, c.bars);
  }
}

TEST_F(KabukaDbTest, AFailedQueryLeavesTheListEmptyAndItsCode) {
  // With the table gone the query fails, so GetSqlRet holds SQLITE_ERROR and no bars are added.
  ASSERT_EQ(sqlite3_exec(*db_.GetDb(), "DROP TABLE kabukadb", nullptr, nullptr, nullptr), SQLITE_OK);
  KeisenList bars;
  ReadKabukaDb(&bars, &db_, "7203");
  EXPECT_EQ(db_.GetSqlRet(), SQLITE_ERROR);
  EXPECT_EQ(bars.GetFirst(), nullptr);
}

}  // namespace

namespace {

// Every storage a price or volume cell can have reads as the framework's result list reads it:
// reals with every digit, integers, texts, NULLs and zeros, and volumes past 32 bits.
TEST_F(KabukaDbTest, ValuesReadAsTheResultListReadsThem) {
  // The cells hold a real with 17 significant digits, numbers stored as text (one with a leading
  // space, one with an exponent), a non-numeric text, zeros, negatives, NULLs and a volume text
  // past 32 bits.
  const char* rows =
      "INSERT INTO kabukadb VALUES ('1301','2024-01-04',166.70499999999998,'1000.5',7,NULL,'12345678901');"
      "INSERT INTO kabukadb VALUES ('1301','2024-01-05',' 12.5','1e3',0,'abc',NULL);"
      "INSERT INTO kabukadb VALUES ('1301','2024-01-09',0.1,0.2,0.30000000000000004,-5,-7);";
  ASSERT_EQ(sqlite3_exec(*db_.GetDb(), rows, nullptr, nullptr, nullptr), SQLITE_OK);
  KeisenList bars;
  ReadKabukaDb(&bars, &db_, "1301");

  // The reference reads the same query through the framework's result list: date as text, prices
  // as reals and volume as text, so the volume can be parsed with _strtoi64.
  SQLList reference;
  SQLColumnList* columns = reference.GetColumnList();
  columns->CreateElm(const_cast<char*>("date"), kSqlTypeText);
  for (const char* c : {"open", "high", "low", "close"}) columns->CreateElm(const_cast<char*>(c), kSqlTypeReal);
  columns->CreateElm(const_cast<char*>("volume"), kSqlTypeText);
  char sql[] = "SELECT * FROM kabukadb WHERE code = ? order by date desc;";
  char code[] = "1301";
  char* params[1] = {code};
  ASSERT_EQ(SQL_execBind(*db_.GetDb(), sql, params, 1, SetSqlSQListCallback, &reference, nullptr), SQLITE_OK);
  KeisenElm* bar = bars.GetFirst();
  int n = 0;
  for (VoListXElement* r = reference.GetFirstElement(); r != nullptr; r = r->GetNextElement(), bar = bar->GetNext()) {
    ASSERT_NE(bar, nullptr);
    SQLListRow* row = static_cast<SQLListRow*>(r);
    EXPECT_STREQ(bar->GetDate(), row->GetKeyElement(const_cast<char*>("date"))->PeekText());
    const char* names[4] = {"open", "high", "low", "close"};
    KeisenPrice* prices[4] = {&bar->Open(), &bar->High(), &bar->Low(), &bar->Close()};
    for (int i = 0; i < 4; ++i) {
      SQLListElement* v = row->GetKeyElement(const_cast<char*>(names[i]));
      // A price counts as present only when its cell exists and reads as a nonzero double. NULL
      // and 0 therefore give no value.
      bool has = v != nullptr && v->GetDoubleValue() != 0.0;
      EXPECT_EQ(prices[i]->has, has ? 1 : 0) << bar->GetDate() << " " << names[i];
      if (has) EXPECT_EQ(prices[i]->value, v->GetDoubleValue()) << bar->GetDate() << " " << names[i];
    }
    SQLListElement* v = row->GetKeyElement(const_cast<char*>("volume"));
    // A missing or NULL volume compares as 0.
    __int64 volume = v != nullptr && v->PeekText() != nullptr ? _strtoi64(v->PeekText(), nullptr, 10) : 0;
    EXPECT_EQ(bar->GetVolume(), volume) << bar->GetDate();
    ++n;
  }
  EXPECT_EQ(n, 3);
  // A null bar here means the list holds no more bars than the reference has rows.
  EXPECT_EQ(bar, nullptr);
  // The last bar is the oldest, 2024-01-04; its open keeps every digit of the stored real.
  EXPECT_EQ(bars.GetLast()->Open().value, 166.70499999999998);  // every digit of the real
  EXPECT_EQ(bars.GetLast()->GetVolume(), 12345678901LL);
}

}  // namespace

}  // namespace KabukaDb_test
