// The collector's data-server connection against the "ftp" fixture's explicit-TLS vsftpd: the
// login, the mirror of "/marketday", the reference files of "/others", and the start-up that
// imports what arrived into the price database.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "CollectorTestSupport.h"
#include "FaultPeer.h"
#include "FixtureState.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ThreadWindows.h"
#include "TlsFtpPeer.h"
#include "TlsNoopPeer.h"
#include "base/VoSjis.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "CollectorCodeSource.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorCommands.h"
#include "engine/CollectorEngine.h"

namespace CollectorDataServer_test {

namespace {
struct DataServer {
  std::string host, user, password, certName, caFile, serverCert, serverKey, root, port;
};

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class CollectorDataServer : public testing::Test {
 protected:
  void SetUp() override {
    FixtureState state;
    ASSERT_TRUE(state.Load("ftp")) << state.error();
    server_.host = state.Get("host");
    server_.user = state.Get("user");
    server_.password = state.Get("password");
    server_.certName = state.Get("cert_name");
    server_.caFile = WinePath(state.Get("ca_file"));
    server_.serverCert = WinePath(state.Get("server_cert"));
    server_.serverKey = WinePath(state.Get("server_key"));
    server_.root = WinePath(state.Get("tls_root"));
    server_.port = state.Get("tls_port");
    init_OpenSSL();
    seed_prng();
    VoSSLSetCAFile(const_cast<char*>(server_.caFile.c_str()));
    VoSSLSetServerName(const_cast<char*>(server_.certName.c_str()));
    WSADATA data = {};
    ASSERT_EQ(VoWSAStartup(data), 0);
  }
  void TearDown() override { VoWSACleanup(); }

  // The account of the fixture's TLS server in the application object.
  void UseAccount(CollectorApliElement* app, const char* password = nullptr) {
    VoStrCopyTo(app->dataServerHost, server_.host.c_str());
    VoStrCopyTo(app->dataServerPort, server_.port.c_str());
    VoStrCopyTo(app->dataServerUser, server_.user.c_str());
    VoStrCopyTo(app->dataServerPassword, password ? password : server_.password.c_str());
  }
  std::string ServerFile(const char* path) { return ReadTextFile(server_.root + "\\" + path); }
  // The application folder in dir, with the folders the market days and the reference files
  // are fetched into.
  void UseFolder(CollectorApliElement* app, const ScopedTempDir& dir) {
    app->SetApliFolderPath(dir.path().c_str());
    CreateDirectoryA(app->GetMarketdayFolder(), nullptr);
    CreateDirectoryA(app->GetOthersFolder(), nullptr);
  }
  // The account of a peer of the test's own on loopback, with a price database and a market-day
  // file at hand in the application folder.
  void UsePeer(CollectorApliElement* app, const ScopedTempDir& dir, unsigned short port) {
    UseFolder(app, dir);
    for (const char* folder :
         std::vector<const char*>{app->GetDataFolder(), app->GetKabukadbFolder(), app->GetLogFolder()}) {
      CreateDirectoryA(folder, nullptr);
    }
    ASSERT_EQ(app->OpenKabukaDb(), SQLITE_OK);
    WriteTextFile(dir.File("marketday\\marketday_jpn.csv"), "2024-01-04\r\n");
    VoStrCopyTo(app->dataServerHost, "127.0.0.1");
    VoStrCopyTo(app->dataServerPort, std::to_string(port).c_str());
    VoStrCopyTo(app->dataServerUser, "user");
    VoStrCopyTo(app->dataServerPassword, "password");
    ASSERT_EQ(app->CreateTlsContext(), 1);
  }

  // The reference files fetched from a peer of the test's own serving table, the code list left
  // out: the split file that was there stays as it was, and no temporary file is left.
  void ExpectTheOldSplitFileAfterAFetchFrom(const TlsFtpPeer::Table& table, const char* dirName) {
    ScopedTempDir dir(dirName);
    CollectorApliElement app;
    UseFolder(&app, dir);
    const std::string old = "2023-06-01,1301,2\r\n";
    WriteTextFile(dir.File("others\\bunkatsudata.csv"), old);
    TlsFtpPeer peer(server_.serverCert, server_.serverKey, table);
    ASSERT_TRUE(peer.ok());
    server_.port = std::to_string(peer.port());
    UseAccount(&app);
    app.codeAutoFlag = 0;
    ASSERT_EQ(app.CreateTlsContext(), 1);
    app.ConnectDataServer();
    EXPECT_EQ(app.GetDataServerState(), 1);
    // Compared whole but not printed: a file taken wrongly may be a flood of 64 MiB.
    const std::string after = ReadTextFile(dir.File("others\\bunkatsudata.csv"));
    EXPECT_TRUE(after == old) << "the split file now holds " << after.size() << " bytes";
    EXPECT_FALSE(Exists(dir.File("others\\~$bunkatsudata.csv")));
    app.FreeTlsContext();
  }

  DataServer server_;
};

}  // namespace

TEST_F(CollectorDataServer, LogsInMirrorsTheMarketDaysAndFetchesTheReferenceFiles) {
  ScopedTempDir dir("dataserver");
  CollectorApliElement app;
  UseFolder(&app, dir);
  UseAccount(&app);
  ASSERT_EQ(app.CreateTlsContext(), 1);
  app.ConnectDataServer();
  EXPECT_EQ(app.GetDataServerState(), 1);
  EXPECT_NE(app.GetDataServerConnection(), nullptr) << "the control connection stays open";
  struct Case {
    const char* local;
    const char* server;
  } cases[] = {
      {"marketday\\marketday_jpn.csv", "marketday\\marketday_jpn.csv"},
      {"marketday\\marketday_usa.csv", "marketday\\marketday_usa.csv"},
      {"others\\bunkatsudata.csv", "others\\bunkatsudata.csv"},
      {"others\\yahoocode.csv", "others\\yahoocode.csv"},
  };
  for (const Case& c : cases) {
    std::string expected = ServerFile(c.server);
    ASSERT_FALSE(expected.empty()) << c.server;
    EXPECT_EQ(ReadTextFile(dir.File(c.local)), expected) << c.local;
  }
  EXPECT_FALSE(Exists(dir.File("others\\~$yahoocode.csv"))) << "temporary download left behind";
  app.FreeTlsContext();
  EXPECT_EQ(app.GetDataServerState(), 0);
  EXPECT_EQ(app.GetDataServerConnection(), nullptr);
}

TEST_F(CollectorDataServer, WithoutTheAutomaticCodeListItsOwnFileStays) {
  ScopedTempDir dir("dataservernoauto");
  CollectorApliElement app;
  UseFolder(&app, dir);
  WriteTextFile(dir.File("others\\yahoocode.csv"), "mine\r\n");
  UseAccount(&app);
  app.codeAutoFlag = 0;
  ASSERT_EQ(app.CreateTlsContext(), 1);
  app.ConnectDataServer();
  EXPECT_EQ(app.GetDataServerState(), 1);
  EXPECT_EQ(ReadTextFile(dir.File("others\\yahoocode.csv")), "mine\r\n");
  EXPECT_EQ(ReadTextFile(dir.File("others\\bunkatsudata.csv")), ServerFile("others\\bunkatsudata.csv"));
}

TEST_F(CollectorDataServer, ARefusedLoginFetchesNothingAndKeepsNoConnection) {
  ScopedTempDir dir("dataserverrefused");
  CollectorApliElement app;
  UseFolder(&app, dir);
  WriteTextFile(dir.File("others\\bunkatsudata.csv"), "2020-01-01,1111,2\r\n");
  UseAccount(&app, "wrong-password");
  ASSERT_EQ(app.CreateTlsContext(), 1);
  app.ConnectDataServer();
  EXPECT_EQ(app.GetDataServerState(), 0);
  EXPECT_EQ(app.GetDataServerConnection(), nullptr);
  EXPECT_FALSE(Exists(dir.File("marketday\\marketday_jpn.csv")));
  EXPECT_EQ(ReadTextFile(dir.File("others\\bunkatsudata.csv")), "2020-01-01,1111,2\r\n");
}

// A data server whose certificate the collector refuses, met by the update's renewal on its
// worker: no box there (it would stand with no owner while the run waits), no fetch, and the
// main window is told each time; it says it once that day however many runs meet it.
TEST_F(CollectorDataServer, ARefusedCertificateIsToldToTheMainWindowOnceADay) {
  ScopedTempDir dir("dataservercert");
  RecordingWindow main;
  CollectorApliElement app;
  app.SetApliHWND(main.hwnd());
  UseFolder(&app, dir);
  UseAccount(&app);
  ASSERT_EQ(app.CreateTlsContext(), 1);
  ASSERT_EQ(VoSSLSetContextServerName(app.GetTlsContext(), const_cast<char*>("other.example")), 1);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    ReferenceRenewal renewal;
    EXPECT_EQ(BoxesShownByWorker([&] { renewal = RenewReferenceFiles(&app, "2024-01-04"); }, "サーバー認証"), 0)
        << "the update's thread showed the box";
    EXPECT_TRUE(renewal.serverMissed);
    EXPECT_EQ(app.GetDataServerConnection(), nullptr);
    EXPECT_FALSE(Exists(dir.File("marketday\\marketday_jpn.csv")));
    PumpMessages(200);
    EXPECT_EQ(main.CountCommands(collector_cmd::kCertificateRefused), run);
    EXPECT_EQ(app.TakeCertificateRefusal(), run == 1) << "said once a day";
  }
  app.FreeTlsContext();
}

TEST_F(CollectorDataServer, NoTlsContextMeansNoConnection) {
  CollectorApliElement app;
  UseAccount(&app);
  app.ConnectDataServer();
  EXPECT_EQ(app.GetDataServerState(), 0);
}

TEST_F(CollectorDataServer, TheStartImportsWhatTheServerSent) {
  ScopedTempDir dir("dataserverstart");
  CollectorApliElement app;
  UseAccount(&app);
  std::string pipe = "\\\\.\\pipe\\" + UniqueName("dataserverstart");
  VoStrCopyTo(app.pipeName, pipe.c_str());
  ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
  sqlite3* db = app.GetKabukaConnection();
  EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT date FROM marketday_jpn ORDER BY date"),
            (std::vector<std::string>{"2024-01-04", "2024-01-05"}));
  EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT date FROM marketday_usa"), std::vector<std::string>{"2024-01-02"});
  EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT date, code, split_ratio FROM splitdb"),
            std::vector<std::string>{"2024-01-05|7203|0.5"});
  EXPECT_EQ(TestKabukaDb::QueryRows(db, "SELECT code, yahoo_symbol FROM stockinfo ORDER BY code"),
            (std::vector<std::string>{"1579|1579.T", "7203|7203.T"}));
  EXPECT_EQ(app.GetCodeList()->GetCount(), 2);
  EXPECT_EQ(app.GetDayList()->GetCount(), 365);
  EXPECT_TRUE(StopCollectorEngine(&app));
  EXPECT_EQ(app.GetTlsContext(), nullptr);
  // Nothing failed: between the start and the end the log tells what came from the server, one
  // line a path, and no failure (the log stores UTF-8).
  std::vector<std::string> log =
      TestKabukaDb::QueryRows(app.GetLogConnection(), "SELECT naiyo FROM logtb ORDER BY rowid");
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.front(), "****** dunmorrow_start ******");
  EXPECT_EQ(log.back(), "****** dunmorrow_end ******");
  std::string middle;
  for (size_t i = 1; i + 1 < log.size(); ++i) middle += log[i] + "\n";
  for (const char* path : {": /marketday", ": /others/bunkatsudata.csv", ": /others/yahoocode.csv"}) {
    EXPECT_NE(middle.find(path), std::string::npos) << path << " missing from:\n" << middle;
  }
  EXPECT_EQ(middle.find(u8"できませんでした"), std::string::npos) << middle;
}

// A reference file whose stream ends with TLS's close alert short of the size the server lists
// for it is no whole file either.
TEST_F(CollectorDataServer, AReferenceFileShortOfItsListedSizeLeavesTheOldFile) {
  TlsFtpPeer::Table table;
  table["LIST /others"] = TlsFtpPeer::Data{"-rw-r--r--    1 1000  1000  40 Jan 09 09:00 bunkatsudata.csv\r\n", true};
  table["RETR /others/bunkatsudata.csv"] = TlsFtpPeer::Data{"2024-01-05,7203,0.5\r\n2024-01-09,6758,2", true};
  ExpectTheOldSplitFileAfterAFetchFrom(table, "dataservershort");
}

// With no listing of "/others" the reference files' sizes are unknown: a stream past any such
// file's size (64 MiB) is no reference file, however it ends, and the old file stays.
TEST_F(CollectorDataServer, AReferenceFileOfUnknownSizePastTheBoundLeavesTheOldFile) {
  const std::string row = "2024-01-05,7203,0.5\r\n";
  std::string flood;
  flood.reserve(65 * 1024 * 1024);
  while (flood.size() < 65 * 1024 * 1024) flood += row;
  TlsFtpPeer::Table table;
  table["RETR /others/bunkatsudata.csv"] = TlsFtpPeer::Data{std::move(flood), true};
  ExpectTheOldSplitFileAfterAFetchFrom(table, "dataserverunbound");
}

// A server whose data connection is cut without TLS's close alert after some records, the last
// ratio cut from "25" to "2", while its control connection answers 226: the old file stays, the
// split table keeps what it held, and the log says the fetch failed.
TEST_F(CollectorDataServer, ACutReferenceFileLeavesTheOldFileAndIsLogged) {
  ScopedTempDir dir("dataservercut");
  CreateDirectoryA(dir.File("others").c_str(), nullptr);
  const std::string old = "2023-06-01,1301,2\r\n";
  WriteTextFile(dir.File("others\\bunkatsudata.csv"), old);
  TlsFtpPeer::Table table;
  table["RETR /others/bunkatsudata.csv"] = TlsFtpPeer::Data{"2024-01-05,7203,0.5\r\n2024-01-09,6758,2", false};
  TlsFtpPeer peer(server_.serverCert, server_.serverKey, table);
  ASSERT_TRUE(peer.ok());
  server_.port = std::to_string(peer.port());
  CollectorApliElement app;
  UseAccount(&app);
  std::string pipe = "\\\\.\\pipe\\" + UniqueName("dataservercut");
  VoStrCopyTo(app.pipeName, pipe.c_str());
  ASSERT_TRUE(StartCollectorEngine(&app, dir.path().c_str()));
  EXPECT_EQ(ReadTextFile(dir.File("others\\bunkatsudata.csv")), old);
  EXPECT_FALSE(Exists(dir.File("others\\~$bunkatsudata.csv")));
  EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT date, code, split_ratio FROM splitdb"),
            std::vector<std::string>{"2023-06-01|1301|2.0"});
  EXPECT_TRUE(StopCollectorEngine(&app));
  std::vector<std::string> log =
      TestKabukaDb::QueryRows(app.GetLogConnection(), "SELECT naiyo FROM logtb ORDER BY rowid");
  std::string all;
  for (const std::string& line : log) all += line + "\n";
  EXPECT_NE(all.find(u8"データサーバーから取得できませんでした: /others/bunkatsudata.csv"), std::string::npos) << all;
}

// Each network wait of the renewal is bounded, but a server that stays silent makes every
// exchange wait its bound: the update's stop ends the renewal at the next exchange, so the
// stop and the close are not held for the sum of them.
TEST_F(CollectorDataServer, AStopEndsTheRenewalOnASilentServerAtTheNextExchange) {
  ScopedTempDir dir("dataserversilent");
  TlsNoopPeer peer(server_.serverCert, server_.serverKey);
  ASSERT_TRUE(peer.ok());
  CollectorApliElement app;
  UsePeer(&app, dir, peer.port());
  app.ConnectDataServer();
  ASSERT_EQ(app.GetDataServerState(), 1) << "the start logs in";
  peer.noopAnswer = TlsNoopPeer::kSilent;
  std::thread stop([&app] {
    Sleep(1000);
    app.GetCancelFlag() = 1;
  });
  DWORD start = GetTickCount();
  ReferenceRenewal renewal = RenewReferenceFiles(&app, "2024-01-04");
  DWORD spent = GetTickCount() - start;
  stop.join();
  // One wait of at most 10 s (the unanswered NOOP), then nothing more: no reconnection.
  EXPECT_LT(spent, 14000u);
  EXPECT_FALSE(renewal.serverMissed) << "a stop is not a missing server";
  app.FreeTlsContext();
}

// The market-day mirror stopped under way: on a server at a slow line's pace (a 640 KB file at
// 8 KB/s) the stop ends it within a piece or two, not after the file; on one whose listing
// comes slowly, before its first file. Either leaves no part of a file, and the log says nothing
// of the mirror: it neither came whole nor failed at the server.
TEST_F(CollectorDataServer, AStopEndsTheMarketDayMirrorUnderWay) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  TlsFtpPeer::Table slowListing;
  // About 5 s of listing, a byte every 60 ms.
  slowListing["LIST /marketday"] =
      TlsFtpPeer::Data{"-rw-r--r--    1 1000     1000           12 Jan 04 09:00 marketday_crawl.csv\r\n", true, 60};
  slowListing["RETR /marketday/marketday_crawl.csv"] = TlsFtpPeer::Data{"2024-01-04\r\n", true};
  struct Case {
    const char* id;
    bool ownPeer;  // the slow listing of the test's own peer; else the fixture's slow line
    DWORD stopAfterMs;
  } cases[] = {
      {"a file under way", false, 3000},
      {"the listing under way", true, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::unique_ptr<TlsFtpPeer> peer;
    if (c.ownPeer) {
      peer.reset(new TlsFtpPeer(server_.serverCert, server_.serverKey, slowListing));
      ASSERT_TRUE(peer->ok());
      server_.port = std::to_string(peer->port());
    } else {
      server_.port = state.Get("crawl_port");
    }
    ScopedTempDir dir("dataservercrawl");
    CollectorApliElement app;
    UseFolder(&app, dir);
    CreateDirectoryA(app.GetLogFolder(), nullptr);
    ASSERT_EQ(app.OpenLogDb(), 0);
    UseAccount(&app);
    ASSERT_EQ(app.CreateTlsContext(), 1);
    const DWORD stopAfterMs = c.stopAfterMs;
    std::atomic<int> stopFlag{0};
    std::thread stop([&stopFlag, stopAfterMs] {
      Sleep(stopAfterMs);
      stopFlag = 1;
    });
    DWORD start = GetTickCount();
    app.ConnectDataServer(&stopFlag);
    DWORD spent = GetTickCount() - start;
    stop.join();
    EXPECT_EQ(app.GetDataServerState(), 1) << "logged in before the stop";
    EXPECT_LT(spent, c.stopAfterMs + 5000);
    EXPECT_FALSE(Exists(dir.File("marketday\\marketday_crawl.csv")));
    EXPECT_FALSE(Exists(dir.File("marketday\\~$marketday_crawl.csv")));
    EXPECT_EQ(TestKabukaDb::QueryRows(app.GetLogConnection(),
                                      "SELECT naiyo FROM logtb WHERE naiyo LIKE '%/marketday%' ORDER BY rowid"),
              std::vector<std::string>{});
    app.FreeTlsContext();
  }
}

// A server that drops the connection at once, or one that cannot be reached: the renewal says
// the server was missed, soon, and imports the files at hand.
TEST_F(CollectorDataServer, ARenewalWithoutItsServerImportsTheFilesAtHand) {
  struct Case {
    const char* id;
    bool listening;
  } cases[] = {
      {"drops_the_connection", true},
      {"cannot_be_reached", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("dataservermissed");
    std::unique_ptr<FaultPeer> peer;
    unsigned short port = 0;
    if (c.listening) {
      peer.reset(new FaultPeer([](FaultPeer&, SOCKET connection) { closesocket(connection); }));
      ASSERT_TRUE(peer->ok());
      port = peer->port();
    } else {
      SOCKET free = FaultPeer::Listen(&port);
      ASSERT_NE(free, INVALID_SOCKET);
      closesocket(free);
    }
    CollectorApliElement app;
    UsePeer(&app, dir, port);
    DWORD start = GetTickCount();
    ReferenceRenewal renewal = RenewReferenceFiles(&app, "2024-01-04");
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_TRUE(renewal.serverMissed);
    EXPECT_EQ(app.GetDataServerState(), 0);
    EXPECT_EQ(TestKabukaDb::QueryRows(app.GetKabukaConnection(), "SELECT date FROM marketday_jpn"),
              std::vector<std::string>{"2024-01-04"});
    app.FreeTlsContext();
  }
}

// The code-list page's fetch has a stop of its own. An update's 停止, which sets the update's
// stop, leaves a fetch under way (a listing that comes slowly) to bring the list. The close's
// stop ends a fetch held by a server that takes the connection and never greets within the
// fetch's own bound, though a run's end clears the update's stop meanwhile.
TEST_F(CollectorDataServer, TheCodeListFetchEndsWithItsOwnStopOnly) {
  const std::string served = "1301,name,sector,market,1301.T\r\n";
  TlsFtpPeer::Table table;
  // About 2 s of listing, a byte every 30 ms.
  table["LIST /others"] = TlsFtpPeer::Data{
      "-rw-r--r--    1 1000     1000           " + std::to_string(served.size()) + " Jan 04 09:00 yahoocode.csv\r\n",
      true, 30};
  table["RETR /others/yahoocode.csv"] = TlsFtpPeer::Data{served, true};
  struct Case {
    const char* id;
    bool silent;  // a server that never greets, and the close; else the slow listing and 停止
  } cases[] = {
      {"update_stop_leaves_the_fetch_going", false},
      {"close_ends_the_fetch_on_a_silent_server", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("codelistfetch");
    std::unique_ptr<TlsFtpPeer> slow;
    std::unique_ptr<FaultPeer> silent;
    unsigned short port = 0;
    if (c.silent) {
      silent.reset(new FaultPeer([](FaultPeer&, SOCKET connection) { FaultPeer::WaitForClose(connection, 30000); }));
      ASSERT_TRUE(silent->ok());
      port = silent->port();
    } else {
      slow.reset(new TlsFtpPeer(server_.serverCert, server_.serverKey, table));
      ASSERT_TRUE(slow->ok());
      port = slow->port();
    }
    CollectorApliElement app;
    UsePeer(&app, dir, port);
    RecordingWindow page;
    CollectorCodeSource source(&app);
    ASSERT_EQ(source.FetchServerCodeList(page.hwnd()), 1);
    Sleep(500);
    if (!c.silent) {
      // What 停止 of an update sets.
      app.GetCancelFlag() = 1;
      ASSERT_TRUE(PumpUntil([&] { return page.FindCommand(kVoSetteiCodeFetched) != nullptr; }, 30000));
      EXPECT_EQ(page.FindCommand(kVoSetteiCodeFetched)->lParam, 1) << "the update's stop ended the fetch";
      EXPECT_EQ(ReadTextFile(dir.File("others\\yahoocode.csv")), served);
    } else {
      // A run's end clears the update's stop meanwhile, as each run's end does.
      std::atomic<int> closing{1};
      std::thread runEnd([&] {
        while (closing.load() != 0) {
          app.GetCancelFlag() = 0;
          Sleep(10);
        }
      });
      DWORD asked = GetTickCount();
      const bool ended = source.EndFetch(kCodeListFetchEndMs);
      DWORD took = GetTickCount() - asked;
      closing = 0;
      runEnd.join();
      EXPECT_TRUE(ended) << "the fetch outlived its bound";
      EXPECT_LT(took, kVoStopGraceMs + 1000) << "the fetch's waits outlived its stop's grace";
      PumpMessages(100);
      EXPECT_EQ(page.FindCommand(kVoSetteiCodeFetched), nullptr) << "a stopped fetch told the page";
    }
    EXPECT_TRUE(source.EndFetch(kCodeListFetchEndMs));
    app.FreeTlsContext();
  }
}

}  // namespace CollectorDataServer_test
