// Export texts of result values: reals with six decimals however large, integers with their
// sign, and an empty field for a value the row does not hold (a NULL column).
#include "base/VoCompat.h"
#include "data/sql/VoSqlSafeText.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlAccess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <string>

namespace VoSqlSafeText_test {

namespace {
// Strips const from a literal so it can go to list calls that take char*. The literal still sits
// in read-only storage, so the callee must not write through the pointer.
char* C(const char* text) { return const_cast<char*>(text); }

TEST(SafeReal, FormatsSixDecimalsAndNothingForAMissingValue) {
  struct Case {
    const char* id;
    double value;
    const char* expected;
  } cases[] = {
      {"price", 1234.5, "1234.500000"},
      {"negative", -0.25, "-0.250000"},
      {"zero", 0.0, "0.000000"},
      {"rounded", 2.0000005, "2.000001"},
      {"big", 1e20, "100000000000000000000.000000"},
  };
  // A fresh element for each case keeps a value from one case out of the next. The "rounded" case
  // expects 2.0000005 to print as 2.000001, so the sixth decimal is rounded, not cut.
  for (const Case& c : cases) {
    SQLListElement element;
    element.SetDoubleValue(c.value);
    EXPECT_EQ(safeReal(&element), c.expected) << c.id;
  }
  // A null element pointer stands for a value the row lacks. It must give an empty string, not a
  // number such as "0.000000".
  EXPECT_EQ(safeReal(nullptr), "");
}

// DBL_MAX is about 1.8e308, so its fixed-point text has 309 digits before the point. Adding 1 for
// the point and 6 decimals gives 316 characters.
TEST(SafeReal, TheLargestDoubleIsWrittenWhole) {
  SQLListElement element;
  element.SetDoubleValue(DBL_MAX);
  std::string text = safeReal(&element);
  // 309 digits before the point, six after it.
  ASSERT_EQ(text.size(), 316u);
  EXPECT_EQ(text.substr(0, 6), "179769");
  // Indexes 0 to 308 hold the 309 integer digits, so substr(309) starts at the decimal point.
  EXPECT_EQ(text.substr(309), ".000000");
}

// INT_MIN and INT_MAX check both ends of the int range. INT_MIN's text carries its sign in front
// of all ten digits.
TEST(SafeInt, FormatsTheSignedDecimalAndNothingForAMissingValue) {
  struct Case {
    const char* id;
    int value;
    const char* expected;
  } cases[] = {
      {"volume", 1520300, "1520300"},     {"zero", 0, "0"},
      {"negative", -42, "-42"},           {"lowest", INT_MIN, "-2147483648"},
      {"highest", INT_MAX, "2147483647"},
  };
  for (const Case& c : cases) {
    SQLListElement element;
    element.SetValue(c.value);
    EXPECT_EQ(safeInt(&element), c.expected) << c.id;
  }
  EXPECT_EQ(safeInt(nullptr), "");
}

TEST(SafeText, ANullColumnOfAQueryGivesEmptyFields) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  sqlite3_exec(db,
               "CREATE TABLE kabukadb (code TEXT, date TEXT, close REAL, volume INTEGER);"
               "INSERT INTO kabukadb VALUES ('7203','2024-01-04',2510.5,-7),('7203','2024-01-05',NULL,NULL);",
               nullptr, nullptr, nullptr);
  SQLList list;
  // The column list is filled before the query runs. It names the SELECT's columns with their
  // types, and SetSqlSQListCallback adds the result rows to this list.
  list.GetColumnList()->CreateElm(C("close"), kSqlTypeReal);
  list.GetColumnList()->CreateElm(C("volume"), kSqlTypeInt);
  ASSERT_EQ(SQL_exec(db, C("SELECT close, volume FROM kabukadb ORDER BY date;"), SetSqlSQListCallback, &list, nullptr),
            SQLITE_OK);
  // Row indexes start at 1 and follow ORDER BY date. Row 1 is the priced 2024-01-04 row, and row 2
  // holds NULL in both columns.
  SQLListRow* priced = list.GetIndexRow(1);
  SQLListRow* placeholder = list.GetIndexRow(2);
  ASSERT_NE(priced, nullptr);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(safeReal(priced->GetKeyElement(C("close"))) + "," + safeInt(priced->GetKeyElement(C("volume"))),
            "2510.500000,-7");
  // The NULL row must export as two empty fields around the comma. That way a written line keeps
  // the same number of columns as a priced row.
  EXPECT_EQ(safeReal(placeholder->GetKeyElement(C("close"))) + "," + safeInt(placeholder->GetKeyElement(C("volume"))),
            ",");
  sqlite3_close(db);
}
}  // namespace

}  // namespace VoSqlSafeText_test
