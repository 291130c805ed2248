// The analysis-graph definitions at start on real files: the data server's "bunseki.csv" (UTF-8,
// TAB) merged into "bunseki.db". A line whose formula is longer than the reader's field is left
// out with a log line naming it, never stored cut, and the lines around it come in whole.
#include "base/VoCompat.h"
#include "shell/ChartStartLists.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "SqlQuery.h"
#include "TestPaths.h"
#include "data/sql/VoSqlAccess.h"
#include "workspace/ChartApliElement.h"

namespace ChartStartLists_test {

namespace {

// One line of the file: name, shown, colour, width, style, formula, kind and two parameters.
std::string Line(const std::string& name, const std::string& formula) {
  return name + "\t1\t255,0,0\t2\t1\t" + formula + "\t0\t\t\r\n";
}

}  // namespace

TEST(ChartStartLists, ABunsekiLineTooLongForTheReaderIsLeftOutWithALogLine) {
  ScopedTempDir dir("startlists");
  ChartApliElement app;
  ASSERT_EQ(app.SetDataRoot(dir.File("root").c_str()), 1);
  app.SetLogFile(const_cast<char*>(dir.File("log.vofc").c_str()));
  ASSERT_EQ(SQLITE_OK, SQL_Open(app.GetLogFile(), app.GetLogSqlElm()->GetDb()));
  app.CreateLogDb();
  // The longest formula the reader takes, 255 bytes, and one byte more.
  std::string fits = "C";
  while (fits.size() + 2 <= 255) fits += "+0";
  ASSERT_EQ(fits.size(), 255u);
  const std::string tooLong = fits + "1";
  CreateDirectoryA(dir.File("root\\others").c_str(), nullptr);
  {
    std::ofstream out(app.GetBunsekiCsvPath(), std::ios::binary | std::ios::trunc);
    out << Line("fits", fits) << Line("toolong", tooLong) << Line("after", "(H+L)/2");
  }
  ASSERT_EQ(ReadBunsekiStart(&app), 1);
  EXPECT_EQ(SqlQueryFileText(app.GetBunsekiDbPath(), "SELECT graphmei, length(siki) FROM bunsekitb ORDER BY graphmei"),
            "after|7;fits|255");
  SQL_Close(app.GetLogSqlElm());
  EXPECT_EQ(SqlQueryFileText(dir.File("log.vofc"), "SELECT count(*) FROM logtb WHERE naiyo LIKE 'bunseki.csv % 2 %'"),
            "1");
  EXPECT_EQ(SqlQueryFileText(dir.File("log.vofc"), "SELECT count(*) FROM logtb WHERE naiyo LIKE 'bunseki.csv%'"), "1");
}

}  // namespace ChartStartLists_test
