// The collector's pipe server under the framework's real pipe client: today's prices through
// the stand-in quote program, SQL requests on the price database, a request that replaces one
// in progress, malformed requests, and the stop within its bound.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "CollectorTestSupport.h"
#include "base/VoScopeGuard.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorEngine.h"
#include "engine/PipeServer.h"
#include "net/VoPipeClient.h"
#include "text/VoPathText.h"

namespace PipeServer_test {

namespace {
const char kConnectError[] = "ERROR: Pipe に接続できませんでした";
const char kSizeError[] = "ERROR: レスポンスサイズ受信失敗";

// A collector engine on its own folder and its own pipe name.
class PipeServerTest : public testing::Test {
 protected:
  void SetUp() override {
    pipeName = "\\\\.\\pipe\\" + UniqueName("dunmorrowTest");
    snprintf(app.pipeName, sizeof(app.pipeName), "%s", pipeName.c_str());
    ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
    record = dir.File("record.txt");
    table = dir.File("prices.csv");
    WriteTextFile(table, "7203,2024-01-04,100,110,90,105,5000\n");
  }
  void TearDown() override {
    DWORD start = GetTickCount();
    EXPECT_TRUE(StopCollectorEngine(&app));
    EXPECT_LT(GetTickCount() - start, 3500u);
  }

  // The reply; waits a moment while the server sets up its next pipe instance.
  std::string Send(const std::string& request) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string reply = SendCommandToPipe(pipeName, request);
      if (reply != kConnectError) return reply;
      Sleep(20);
    }
    return kConnectError;
  }

  std::string Recorded() { return ReadTextFile(record); }

  // A raw client connection, once the server has an instance waiting.
  HANDLE OpenClient() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      HANDLE pipe = CreateFileA(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      if (pipe != INVALID_HANDLE_VALUE) return pipe;
      Sleep(20);
    }
    return INVALID_HANDLE_VALUE;
  }

  ScopedTempDir dir{"pipeserver"};
  CollectorApliElement app;
  std::string pipeName;
  std::string record;
  std::string table;
};

std::string QuotedProgram() {
  char folder[MAX_PATH] = "";
  VoProgramFolder(folder, sizeof(folder));
  return "\"" + std::string(folder) + "\\getquotes_a.exe\"";
}
}  // namespace

TEST_F(PipeServerTest, TodayRunsTheQuoteProgramAndRepliesWithItsOutput) {
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  EXPECT_EQ(Send("TODAY 7203"), "7203,2024-01-04,100.00,110.00,90.00,105.00,5000\n");
  EXPECT_EQ(Recorded(), QuotedProgram() + " 7203 today\n");
}

// The quote source answers for its own trading day: the local day, also in the hours when the
// day in UTC is another one. A zone 12 hours from UTC makes the two days differ now.
TEST_F(PipeServerTest, TodaysMadeUpPriceIsDatedByTheLocalDay) {
  time_t now = time(nullptr);
  bool morningInUtc = gmtime(&now)->tm_hour < 12;
  time_t localNow = now + (morningInUtc ? -12 : 12) * 3600;
  char day[16];
  strftime(day, sizeof(day), "%Y-%m-%d", gmtime(&localNow));
  ScopedEnv zone("TZ", morningInUtc ? "XXX+12" : "XXX-12");
  std::string reply = Send("TODAY 7203");
  EXPECT_EQ(reply.substr(0, 16), "7203," + std::string(day) + ",") << reply;
}

TEST_F(PipeServerTest, TodayRequestForms) {
  struct Case {
    const char* id;
    const char* request;
    const char* commandTail;  // null: nothing may be started
    const char* reply;        // null: the stand-in's answer
  } cases[] = {
      {"lower_case_tab_and_blanks", "today\t7203  ", " 7203 today", nullptr},
      {"word_alone", "TODAY", "  today", ""},
      {"code_glued_to_the_word", "TODAY7203", " 7203 today", nullptr},
      {"code_list", "TODAY 7203,6758", " 7203,6758 today", nullptr},
      {"shell_signs_refused", "TODAY 7203 \" & calc", nullptr, "ERROR: Invalid code."},
      {"second_argument_refused", "TODAY 7203 today2", nullptr, "ERROR: Invalid code."},
  };
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  for (const Case& c : cases) {
    DeleteFileA(record.c_str());
    std::string reply = Send(c.request);
    if (c.reply) {
      EXPECT_EQ(reply, c.reply) << c.id;
    } else {
      EXPECT_EQ(reply.substr(0, 5), "7203,") << c.id;
    }
    if (c.commandTail) {
      EXPECT_EQ(Recorded(), QuotedProgram() + c.commandTail + "\n") << c.id;
    } else {
      EXPECT_EQ(Recorded(), "") << c.id;
    }
  }
}

TEST_F(PipeServerTest, RepliesOfAnyLength) {
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  {
    ScopedEnv mode("GETQUOTES_MODE", "empty");
    EXPECT_EQ(Send("TODAY 7203"), "");
  }
  {
    ScopedEnv mode("GETQUOTES_MODE", "big:30000");
    std::string reply = Send("TODAY 7203");
    EXPECT_GE(reply.size(), 30000u);
    EXPECT_EQ(reply.substr(0, 48), "7203,2024-01-04,100.00,110.00,90.00,105.00,5000\n");
    EXPECT_EQ(reply.back(), '\n');
  }
  {
    // A program that prints past the bound is ended, and the request refused.
    ScopedEnv mode("GETQUOTES_MODE", "big:3000000");
    EXPECT_EQ(Send("TODAY 7203").substr(0, 100), "ERROR: Reply too large.");
  }
  EXPECT_EQ(Send("TODAY 7203").substr(0, 5), "7203,") << "the server stopped answering";
}

TEST_F(PipeServerTest, SqlRequestsAnswerPriceLines) {
  sqlite3_exec(app.GetKabukaConnection(),
               "INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10),"
               "('7203','2024-01-05',NULL,NULL,NULL,NULL,NULL),('6758','2024-01-04',3,4,2.5,3.5,3000000000);",
               nullptr, nullptr, nullptr);
  struct Case {
    const char* id;
    const char* request;
    const char* reply;
  } cases[] = {
      {"rows_of_one_code", "SELECT * FROM kabukadb WHERE code='7203' ORDER BY date",
       "7203,2024-01-04,1.000000,2.000000,0.500000,1.500000,10\r\n7203,2024-01-05,,,,,\r\n"},
      {"large_volume", "select code, date, volume from kabukadb where code = '6758';",
       "6758,2024-01-04,,,,,3000000000\r\n"},
      {"nothing_matches", "SELECT * FROM kabukadb WHERE code='0000'", "ERROR: データは存在しませんでした。"},
      {"four_bytes_are_sql", "TODA", "ERROR: SQL execution failed."},
      {"bad_sql", "SELECT * FROM nowhere", "ERROR: SQL execution failed."},
      {"rows_without_code", "SELECT date FROM kabukadb", "ERROR: SQL execution failed."},
      {"delete", "DELETE FROM kabukadb", "ERROR: SQL execution failed."},
      {"drop", "DROP TABLE kabukadb", "ERROR: SQL execution failed."},
      {"second_statement", "SELECT * FROM kabukadb; DELETE FROM kabukadb", "ERROR: SQL execution failed."},
      {"attach", "ATTACH DATABASE 'x.db' AS x", "ERROR: SQL execution failed."},
      {"pragma", "PRAGMA journal_mode=OFF", "ERROR: SQL execution failed."},
      {"over_2047_bytes", nullptr, "ERROR: SQL execution failed."},
  };
  for (const Case& c : cases) {
    std::string request = c.request ? c.request : "SELECT * FROM kabukadb WHERE code='7203' " + std::string(2100, ' ');
    EXPECT_EQ(Send(request), c.reply) << c.id;
  }
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT count(*) FROM kabukadb"),
            std::vector<std::string>{"3"});
}

TEST_F(PipeServerTest, SqlRequestsDoNotSeeAnOpenUpdateTransaction) {
  sqlite3* db = app.GetKabukaConnection();
  sqlite3_exec(db, "INSERT INTO kabukadb VALUES ('7203','2024-01-04',1,2,0.5,1.5,10);", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN; INSERT INTO kabukadb VALUES ('7203','2024-01-05',1,2,0.5,1.5,10);", nullptr, nullptr,
               nullptr);
  EXPECT_EQ(Send("SELECT code, date FROM kabukadb ORDER BY date"), "7203,2024-01-04,,,,,\r\n");
  sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

// A table joined with itself: rows far past the reply's bound. The request is refused with its
// statement ended, so the update's write commits and later requests are answered.
TEST_F(PipeServerTest, ARequestWhoseRowsGoPastTheBoundIsRefusedAndReleasesItsLock) {
  sqlite3* db = app.GetKabukaConnection();
  ASSERT_EQ(sqlite3_exec(db,
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO kabukadb (code, date, close) SELECT 'c' || i, '2024-01-04', i FROM n;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(Send("SELECT a.code, a.date, b.close FROM kabukadb a, kabukadb b").substr(0, 100), "ERROR: Reply too large.");
  EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM kabukadb WHERE code <> 'c1'; COMMIT;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  EXPECT_EQ(Send("SELECT code, date, close FROM kabukadb"), "c1,2024-01-04,,,,1.000000,\r\n");
}

// A request that steps for ever without a row is stopped by the next request, which is
// answered: the connection is free for it.
TEST_F(PipeServerTest, ANewRequestCancelsAnSqlRequestStillStepping) {
  std::string firstReply;
  std::thread first([&] {
    firstReply = Send("SELECT 'c' AS code, i AS date FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                      "SELECT i + 1 FROM n) SELECT i FROM n) WHERE i < 0");
  });
  VoScopeExit joinFirst([&first] { first.join(); });
  auto current = [&] {
    VoCriticalSectionLock lock(app.GetPipeLock());
    return app.GetPipeRequestState()->cancelEvent != nullptr;
  };
  DWORD start = GetTickCount();
  while (!current() && GetTickCount() - start < 10000) Sleep(20);
  ASSERT_TRUE(current()) << "the first request never became current";
  Sleep(200);
  ASSERT_TRUE(current()) << "the first request ended: " << firstReply;
  DWORD asked = GetTickCount();
  EXPECT_EQ(Send("SELECT * FROM kabukadb"), "ERROR: データは存在しませんでした。");
  EXPECT_LT(GetTickCount() - asked, 5000u);
  joinFirst.Dismiss();
  first.join();
  EXPECT_EQ(firstReply, kSizeError) << "the replaced request got an answer";
}

TEST_F(PipeServerTest, ANewRequestCancelsTheOneInProgress) {
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  std::string firstReply;
  {
    ScopedEnv mode("GETQUOTES_MODE", "hang");
    std::thread first([&] { firstReply = Send("TODAY 7203"); });
    DWORD start = GetTickCount();
    while (Recorded().empty() && GetTickCount() - start < 10000) Sleep(20);
    ASSERT_FALSE(Recorded().empty()) << "the first program never started";
    SetEnvironmentVariableA("GETQUOTES_MODE", nullptr);
    EXPECT_EQ(Send("TODAY 7203"), "7203,2024-01-04,100.00,110.00,90.00,105.00,5000\n");
    first.join();
  }
  EXPECT_EQ(firstReply, kSizeError) << "the replaced request got an answer";
}

// Requests of both kinds follow one rule: the newest is served and the one in progress is
// cancelled, its client left without an answer.
TEST_F(PipeServerTest, AnSqlRequestCancelsTheQuoteRunInProgress) {
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv mode("GETQUOTES_MODE", "sleep:3000");
  ScopedEnv tableEnv("GETQUOTES_TABLE", table);
  std::string todayReply;
  std::thread today([&] { todayReply = Send("TODAY 7203"); });
  DWORD start = GetTickCount();
  while (Recorded().empty() && GetTickCount() - start < 10000) Sleep(20);
  ASSERT_FALSE(Recorded().empty());
  EXPECT_EQ(Send("SELECT * FROM kabukadb WHERE code='7203'"), "ERROR: データは存在しませんでした。");
  today.join();
  EXPECT_EQ(todayReply, kSizeError) << "the replaced quote run got an answer";
  // Queries one after another are each answered.
  for (int n = 0; n < 3; ++n) EXPECT_EQ(Send("SELECT * FROM kabukadb"), "ERROR: データは存在しませんでした。");
}

TEST_F(PipeServerTest, MalformedRequestsGetNoReplyAndTheServerGoesOn) {
  // Over 4095 bytes: no reply.
  EXPECT_EQ(Send(std::string(5000, 'S')), kSizeError);
  // A client that connects, sends nothing and goes away.
  HANDLE silent = OpenClient();
  ASSERT_NE(silent, INVALID_HANDLE_VALUE);
  CloseHandle(silent);
  // Binary bytes are SQL that fails.
  EXPECT_EQ(Send(std::string("\x01\xff\x80SELECT", 9)), "ERROR: SQL execution failed.");
  EXPECT_EQ(Send("SELECT * FROM kabukadb"), "ERROR: データは存在しませんでした。");
}

TEST_F(PipeServerTest, StopsWithinItsBoundWhileAClientWaitsAndAProgramHangs) {
  ScopedEnv recordEnv("GETQUOTES_RECORD", record);
  ScopedEnv mode("GETQUOTES_MODE", "hang");
  HANDLE silent = OpenClient();
  ASSERT_NE(silent, INVALID_HANDLE_VALUE);
  std::string reply;
  std::thread hanging([&] { reply = Send("TODAY 7203"); });
  DWORD start = GetTickCount();
  while (Recorded().empty() && GetTickCount() - start < 10000) Sleep(20);
  ASSERT_FALSE(Recorded().empty());
  DWORD stopStart = GetTickCount();
  EXPECT_TRUE(StopCollectorEngine(&app));
  EXPECT_LT(GetTickCount() - stopStart, 3000u);
  hanging.join();
  EXPECT_EQ(reply, kSizeError);
  CloseHandle(silent);
}

}  // namespace PipeServer_test
