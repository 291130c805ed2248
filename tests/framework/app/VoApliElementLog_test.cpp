// The application log on a real SQLite file: rows carry the local date and time, the dump is
// Shift-JIS lines "date,time,message" CR LF in the order written (even within one second), a
// comma in a message stays as it is, a message too long for the dump's line buffer is cut at a
// character boundary, a closed connection writes nothing, and two threads writing while a
// third dumps lose no row.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace VoApliElementLog_test {

namespace {

char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

std::string ReadBytes(const std::string& path) {
  std::string data;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return data;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

std::vector<std::string> Lines(const std::string& data) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t crlf; (crlf = data.find("\r\n", start)) != std::string::npos; start = crlf + 2) {
    lines.push_back(data.substr(start, crlf - start));
  }
  EXPECT_EQ(data.size(), start) << "the text must end with CR LF";
  return lines;
}

bool IsDigits(const std::string& s, size_t from, size_t n) {
  for (size_t i = from; i < from + n; ++i) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// "yyyy-mm-dd,hh:mm:ss," at the start of a dump line.
bool HasDateTimeFrame(const std::string& line) {
  return line.size() >= 20 && IsDigits(line, 0, 4) && line[4] == '-' && IsDigits(line, 5, 2) && line[7] == '-' &&
         IsDigits(line, 8, 2) && line[10] == ',' && IsDigits(line, 11, 2) && line[13] == ':' && IsDigits(line, 14, 2) &&
         line[16] == ':' && IsDigits(line, 17, 2) && line[19] == ',';
}

class VoApliElementLogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    app_.SetLogFile(C(dir_.File("log.vofc")));
    app_.SetLogFileTxt(C(dir_.File("log.txt")));
    ASSERT_EQ(SQLITE_OK, SQL_Open(app_.GetLogFile(), app_.GetLogSqlElm()->GetDb()));
    app_.CreateLogDb();
  }
  std::vector<std::string> Dump() {
    app_.WriteLogTxt();
    return Lines(ReadBytes(app_.GetLogFileTxt()));
  }

  ScopedTempDir dir_{"voapplog"};
  VoApliElement app_;
};

}  // namespace

TEST_F(VoApliElementLogTest, RowsAreDumpedAsShiftJisLinesWithTodaysDate) {
  time_t now = time(nullptr);
  char today[16];
  strftime(today, sizeof(today), "%Y-%m-%d", localtime(&now));
  app_.UpdLog(C(std::string("****** quillmarket_start ******")));
  app_.UpdLog(C(std::string("開始")));
  std::string data = ReadBytes(app_.GetLogFileTxt());
  EXPECT_EQ("", data) << "nothing is dumped before WriteLogTxt";
  std::vector<std::string> lines = Dump();
  ASSERT_EQ(2u, lines.size());
  for (const std::string& line : lines) {
    EXPECT_TRUE(HasDateTimeFrame(line)) << line;
    EXPECT_EQ(today, line.substr(0, 10));
  }
  EXPECT_EQ("****** quillmarket_start ******", lines[0].substr(20));
  // "開始" in Shift-JIS, whatever the database holds.
  EXPECT_EQ("\x8a\x4a\x8e\x6e", lines[1].substr(20));
}

TEST_F(VoApliElementLogTest, RowsOfOneSecondKeepTheirOrder) {
  // Written in falling text order, so a sort on anything but the row order shows.
  std::vector<std::string> written;
  for (int i = 40; i > 0; --i) {
    char text[32];
    snprintf(text, sizeof(text), "row %02d", i);
    written.push_back(text);
    app_.UpdLog(text);
  }
  std::vector<std::string> lines = Dump();
  ASSERT_EQ(written.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(written[i], lines[i].substr(20)) << i;
}

TEST_F(VoApliElementLogTest, MessagesAreWrittenAsTheyAreOrCutToTheLineBuffer) {
  struct Case {
    const char* id;
    std::string message;
    std::string dumped;
  };
  const size_t kRoom = 65536 - 20 - 2 - 1;  // frame, CR LF and terminator of the line buffer
  std::string tooLong(70000, 'x');
  // A double-byte character across the last byte that fits must go whole.
  std::string straddling = std::string(kRoom - 1, 'y') + "表" + "zz";
  const Case cases[] = {
      {"comma", "a,b,c", "a,b,c"},
      {"empty", "", ""},
      {"exactly fits", std::string(kRoom, 'w'), std::string(kRoom, 'w')},
      {"too long", tooLong, std::string(kRoom, 'x')},
      {"double-byte at the edge", straddling, std::string(kRoom - 1, 'y')},
  };
  for (const Case& c : cases) app_.UpdLog(C(c.message));
  std::vector<std::string> lines = Dump();
  ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(cases[i].id);
    EXPECT_TRUE(HasDateTimeFrame(lines[i]));
    EXPECT_EQ(cases[i].dumped.size(), lines[i].size() - 20);
    EXPECT_TRUE(lines[i].substr(20) == cases[i].dumped);
    EXPECT_LE(lines[i].size() + 2, 65536u);
  }
  // The comma row has five comma-separated fields.
  EXPECT_EQ(4, (int)std::count(lines[0].begin(), lines[0].end(), ','));
}

TEST_F(VoApliElementLogTest, AClosedConnectionWritesNothing) {
  app_.UpdLog(C(std::string("kept")));
  ASSERT_EQ(SQLITE_OK, SQL_Close(app_.GetLogSqlElm()));
  DialogAnswerer answerer;
  app_.UpdLog(C(std::string("lost")));
  app_.CreateLogDb();
  app_.WriteLogTxt();
  EXPECT_EQ("", ReadBytes(app_.GetLogFileTxt()));
  EXPECT_EQ(0, answerer.count());
  ASSERT_EQ(SQLITE_OK, SQL_Open(app_.GetLogFile(), app_.GetLogSqlElm()->GetDb()));
  std::vector<std::string> lines = Dump();
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("kept", lines[0].substr(20));
}

// The exit dumps the log: a log that did not open this time must not replace the last good
// dump with an empty file.
TEST_F(VoApliElementLogTest, ALogThatDidNotOpenKeepsTheLastDump) {
  app_.UpdLog(C(std::string("kept")));
  ASSERT_EQ(1u, Dump().size());
  ASSERT_EQ(SQLITE_OK, SQL_Close(app_.GetLogSqlElm()));
  app_.WriteLogTxt();
  std::vector<std::string> lines = Lines(ReadBytes(app_.GetLogFileTxt()));
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("kept", lines[0].substr(20));
}

// A log folder whose path leaves no room for a temporary file name beside the dump (the name
// needs the folder plus 14 characters under MAX_PATH): the dump is written straight into
// log.txt, as a plain save writes it, over a longer earlier dump and as a new file alike.
TEST_F(VoApliElementLogTest, AFolderWithNoRoomForATemporaryFileIsDumpedInPlace) {
  const std::string folder = MakeFolderOfLength(dir_.path(), MAX_PATH - 14);
  ASSERT_FALSE(folder.empty());
  const std::string path = folder + "\\log.txt";
  app_.SetLogFileTxt(C(path));
  app_.UpdLog(C(std::string("開始")));
  struct Case {
    const char* id;
    const char* before;  // null: no file yet
  } cases[] = {{"new-file", nullptr}, {"longer-dump", "2020-01-01,00:00:00,an older and longer dump line\r\n"}};
  for (const Case& c : cases) {
    DeleteFileA(path.c_str());
    if (c.before) {
      FILE* f = fopen(path.c_str(), "wb");
      ASSERT_NE(nullptr, f) << c.id;
      fputs(c.before, f);
      fclose(f);
    }
    std::vector<std::string> lines = Dump();
    ASSERT_EQ(1u, lines.size()) << c.id;
    EXPECT_EQ("\x8a\x4a\x8e\x6e", lines[0].substr(20)) << c.id;
  }
}

TEST_F(VoApliElementLogTest, TwoWritersAndADumperLoseNoRow) {
  const int kRows = 150;
  std::vector<std::thread> threads;
  for (int writer = 0; writer < 2; ++writer) {
    threads.emplace_back([this, writer] {
      for (int i = 0; i < kRows; ++i) {
        char text[32];
        snprintf(text, sizeof(text), "w%d-%03d", writer, i);
        app_.UpdLog(text);
      }
    });
  }
  threads.emplace_back([this] {
    for (int i = 0; i < 20; ++i) app_.WriteLogTxt();
  });
  for (std::thread& t : threads) t.join();
  std::vector<std::string> lines = Dump();
  ASSERT_EQ(2u * kRows, lines.size());
  std::set<std::string> seen;
  std::vector<int> lastOf = {-1, -1};
  for (const std::string& line : lines) {
    ASSERT_TRUE(HasDateTimeFrame(line)) << line;
    std::string message = line.substr(20);
    seen.insert(message);
    // Each writer's rows come out in its own order.
    int writer = message[1] - '0';
    int n = atoi(message.c_str() + 3);
    ASSERT_TRUE(writer == 0 || writer == 1) << message;
    EXPECT_EQ(lastOf[writer] + 1, n) << message;
    lastOf[writer] = n;
  }
  EXPECT_EQ(2u * kRows, seen.size());
}

}  // namespace VoApliElementLog_test
