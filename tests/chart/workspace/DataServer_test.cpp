// The chart program's data-server feeds against the "ftp" fixture's explicit-TLS vsftpd: the
// login verified against the data server's own name, the "/marketday" mirror with its
// deletions, the reference files of "/others", the size-and-time rule, a session the server
// dropped for idleness, listings that must not delete, and a login that fails.
#include "base/VoCompat.h"
#include "workspace/DataServer.h"
#include "data/sql/VoSqlAccess.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/ChartCommands.h"
#include "workspace/KeisenLoad.h"
#include "workspace/ReferenceFiles.h"
#include "text/VoDate.h"
#include "DialogAnswerer.h"
#include "FixtureState.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ThreadWindows.h"
#include "TestPaths.h"
#include "TlsFtpPeer.h"
#include "TlsNoopPeer.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DataServer_test {

namespace {

std::string ReadBytes(const std::string& path) {
  std::string data;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return "(missing)";
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

void WriteBytes(const std::string& path, const std::string& data) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  fwrite(data.data(), 1, data.size(), f);
  fclose(f);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Sets a file's write time to now plus the given seconds.
void SetWriteTime(const std::string& path, long long secondsFromNow) {
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t;
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  t.QuadPart += (ULONGLONG)(secondsFromNow * 10000000LL);
  FILETIME when;
  when.dwLowDateTime = t.LowPart;
  when.dwHighDateTime = t.HighPart;
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &when));
  CloseHandle(file);
}

class ChartDataServer : public testing::Test {
 protected:
  void SetUp() override {
    FixtureState state;
    ASSERT_TRUE(state.Load("ftp")) << state.error();
    host = state.Get("host");
    user = state.Get("user");
    password = state.Get("password");
    certName = state.Get("cert_name");
    caFile = WinePath(state.Get("ca_file"));
    serverCert = WinePath(state.Get("server_cert"));
    serverKey = WinePath(state.Get("server_key"));
    root = WinePath(state.Get("tls_root"));
    idleRoot = WinePath(state.Get("idle_root"));
    tlsPort = state.Get("tls_port");
    idlePort = state.Get("idle_port");
    init_OpenSSL();
    seed_prng();
    VoSSLSetCAFile(const_cast<char*>(caFile.c_str()));
    // The program's other server (the update server) names the process-wide expectation; the
    // data server's connection is checked against its own name.
    VoSSLSetServerName(const_cast<char*>("update.example"));
    WSADATA data = {};
    ASSERT_EQ(VoWSAStartup(data), 0);

    app = new ChartApliElement();
    ASSERT_EQ(app->SetDataRoot(dir.File("quillmarket").c_str()), 1);
    app->SetLogFile(const_cast<char*>(dir.File("log.vofc").c_str()));
    app->SetLogFileTxt(const_cast<char*>(dir.File("log.txt").c_str()));
    ASSERT_EQ(SQLITE_OK, SQL_Open(app->GetLogFile(), app->GetLogSqlElm()->GetDb()));
    app->CreateLogDb();
    UseAccount(tlsPort, password);
  }
  void TearDown() override {
    if (app != nullptr) app->GetDataServer()->Close();
    delete app;
    VoSSLSetServerName(const_cast<char*>(certName.c_str()));
    VoWSACleanup();
  }

  void UseAccount(const std::string& port, const std::string& pass) {
    app->GetDataServer()->SetAccount(host.c_str(), port.c_str(), user.c_str(), pass.c_str());
    app->GetDataServer()->SetCertName(certName.c_str());
  }
  std::string Local(const char* folder, const char* name) { return std::string(folder) + "\\" + name; }
  std::string ServerFile(const char* path) { return ReadBytes(root + "\\" + path); }

  std::vector<std::string> Log() {
    app->WriteLogTxt();
    std::string text = ReadBytes(app->GetLogFileTxt());
    std::vector<std::string> messages;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      std::string line = text.substr(start, end - start);
      size_t comma = line.find(',', line.find(',') + 1);
      messages.push_back(comma == std::string::npos ? line : line.substr(comma + 1));
    }
    return messages;
  }
  bool Logged(const std::string& message) {
    std::vector<std::string> log = Log();
    return std::find(log.begin(), log.end(), message) != log.end();
  }

  ScopedTempDir dir{"chartftp"};
  std::unique_ptr<RecordingWindow> mainWindow;
  ChartApliElement* app = nullptr;
  std::string host, user, password, certName, caFile, serverCert, serverKey, root, idleRoot, tlsPort, idlePort;
};

}  // namespace

TEST_F(ChartDataServer, LogsInMirrorsTheMarketDaysAndFetchesTheReferenceFiles) {
  const char* marketday = app->GetMarketdayFolder();
  const char* others = app->GetOthersFolder();
  WriteBytes(Local(marketday, "marketday_old.csv"), "2019-01-04\r\n");
  WriteBytes(Local(others, "mine.txt"), "kept");

  ASSERT_EQ(app->ConnectDataServer(), 1);
  EXPECT_NE(app->GetDataServer()->GetTls(), nullptr) << "the control connection stays open";
  EXPECT_EQ(ReadBytes(Local(marketday, "marketday_jpn.csv")), ServerFile("marketday\\marketday_jpn.csv"));
  EXPECT_EQ(ReadBytes(Local(marketday, "marketday_usa.csv")), ServerFile("marketday\\marketday_usa.csv"));
  EXPECT_FALSE(Exists(Local(marketday, "marketday_old.csv"))) << "the server no longer lists it";
  for (const char* name : {"bunkatsudata.csv", "bunseki.csv", "yahoocode.csv"}) {
    EXPECT_EQ(ReadBytes(Local(others, name)), ServerFile((std::string("others\\") + name).c_str())) << name;
  }
  EXPECT_EQ(ReadBytes(Local(others, "mine.txt")), "kept") << "\"/others\" files are never deleted";
  EXPECT_FALSE(Exists(Local(marketday, "~$marketday_jpn.csv")));

  std::vector<std::string> log = Log();
  for (const char* line : {"サーバー接続_/marketday", "LIST_OK", "needupdata_marketday_jpn.csv",
                           "サーバー接続完了_/marketday", "サーバー接続_/others", "needupdata_yahoocode.csv"}) {
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
  }
  EXPECT_FALSE(Logged("サーバー再接続_成功")) << "NOOP found the session alive";

  // A local copy of the listed size but older is fetched again; a newer one is not.
  std::string usa = Local(marketday, "marketday_usa.csv");
  std::string server = ServerFile("marketday\\marketday_usa.csv");
  std::string sameSize(server.size(), 'x');
  WriteBytes(usa, sameSize);
  SetWriteTime(usa, -3LL * 365 * 86400);
  EXPECT_EQ(DownloadServerDir(app, "/marketday", marketday, app->GetDataServer()->GetAddress()), 1);
  EXPECT_EQ(ReadBytes(usa), server);
  WriteBytes(usa, sameSize);
  SetWriteTime(usa, 2 * 86400);
  EXPECT_EQ(DownloadServerDir(app, "/marketday", marketday, app->GetDataServer()->GetAddress()), 1);
  EXPECT_EQ(ReadBytes(usa), sameSize);
}

TEST_F(ChartDataServer, WithoutAutomaticCodeListTheSymbolListIsNotFetched) {
  app->SetCodeAuto(0);
  ASSERT_EQ(app->ConnectDataServer(), 1);
  EXPECT_TRUE(Exists(Local(app->GetOthersFolder(), "bunkatsudata.csv")));
  EXPECT_FALSE(Exists(Local(app->GetOthersFolder(), "yahoocode.csv")));
  EXPECT_FALSE(Logged("needupdata_yahoocode.csv"));
}

// Waits until the server has ended the session: its "421 Timeout." and the close make the
// control connection readable. The client reads nothing of it here.
bool ServerEndedSession(SSL* tls, DWORD ms) {
  if (tls == nullptr) return false;
  SOCKET control = (SOCKET)SSL_get_fd(tls);
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(control, &readable);
  timeval limit = {(long)(ms / 1000), (long)(ms % 1000) * 1000};
  return select(0, &readable, nullptr, nullptr, &limit) == 1;
}

// The idle server drops a session after 4 s with "421 Timeout.": the next fetch logs in again
// and then transfers.
TEST_F(ChartDataServer, ASessionTheServerTimedOutIsOpenedAgain) {
  UseAccount(idlePort, password);
  ASSERT_EQ(app->ConnectDataServer(), 1);
  ASSERT_TRUE(ServerEndedSession(app->GetDataServer()->GetTls(), 20000));
  std::string local = Local(app->GetCodeFolder(), "NIKKEI225");
  CreateDirectoryA(local.c_str(), nullptr);
  EXPECT_EQ(DownloadServerDir(app, "/csv/NIKKEI225", local.c_str(), app->GetDataServer()->GetAddress()), 1);
  std::vector<std::string> log = Log();
  auto connect = std::find(log.begin(), log.end(), "サーバー接続_/csv/NIKKEI225");
  ASSERT_NE(connect, log.end());
  auto reconnect = std::find(connect, log.end(), "サーバー再接続_成功");
  EXPECT_NE(reconnect, log.end());
  EXPECT_NE(std::find(reconnect, log.end(), "needupdata_NIKKEI225.csv"), log.end());
  EXPECT_EQ(ReadBytes(Local(local.c_str(), "NIKKEI225.csv")), ReadBytes(idleRoot + "\\csv\\NIKKEI225\\NIKKEI225.csv"));
}

// Listings that say nothing about the server's files delete nothing: an empty folder and a
// folder that is not there.
TEST_F(ChartDataServer, EmptyOrFailedListingsDeleteNothing) {
  ASSERT_EQ(app->ConnectDataServer(), 1);
  std::string local = dir.File("mirror");
  CreateDirectoryA(local.c_str(), nullptr);
  WriteBytes(Local(local.c_str(), "keep.csv"), "keep");
  in_addr* server = app->GetDataServer()->GetAddress();
  DownloadServerDir(app, "/tree/empty", local.c_str(), server);
  DownloadServerDir(app, "/no-such-folder", local.c_str(), server);
  EXPECT_EQ(ReadBytes(Local(local.c_str(), "keep.csv")), "keep");

  // A listing with a sub-folder mirrors it, nested.
  EXPECT_EQ(DownloadServerDir(app, "/tree", local.c_str(), server), 1);
  EXPECT_EQ(ReadBytes(local + "\\a\\b\\deep.txt"), "xyz");
  EXPECT_EQ(ReadBytes(local + "\\top.txt"), "0123456789");
  EXPECT_FALSE(Exists(Local(local.c_str(), "keep.csv"))) << "a complete listing of files removes it";
}

// A server whose data connection is cut without TLS's close alert while its control
// connection answers 226: the cut listing deletes no local file and is logged; a file listed
// past 2^31 bytes keeps its size check, so a short stream does not take its place.
TEST_F(ChartDataServer, ACutListingAndAFileShortOfItsListedSizeChangeNoLocalFile) {
  const std::string line1 = "-rw-r--r--    1 1000     1000           12 Jan 01 09:00 20240101.csv\r\n";
  const std::string line2 = "-rw-r--r--    1 1000     1000           12 Jan 02 09:00 20240102.csv\r\n";
  TlsFtpPeer::Table table;
  table["LIST /marketday"] = TlsFtpPeer::Data{line1 + line2.substr(0, 30), false};
  table["LIST /big"] = TlsFtpPeer::Data{"-rw-r--r--    1 1000     1000   3000000000 Jan 01 09:00 big.csv\r\n", true};
  table["RETR /big/big.csv"] = TlsFtpPeer::Data{"short", true};
  TlsFtpPeer peer(serverCert, serverKey, table);
  ASSERT_TRUE(peer.ok());
  UseAccount(std::to_string(peer.port()), password);
  ASSERT_EQ(app->ConnectDataServer(), 1);
  in_addr* server = app->GetDataServer()->GetAddress();

  std::string days = dir.File("days");
  CreateDirectoryA(days.c_str(), nullptr);
  for (const char* name : {"20240101.csv", "20240102.csv", "20240103.csv"})
    WriteBytes(Local(days.c_str(), name), "old");
  EXPECT_EQ(DownloadServerDir(app, "/marketday", days.c_str(), server), 0);
  for (const char* name : {"20240101.csv", "20240102.csv", "20240103.csv"})
    EXPECT_EQ(ReadBytes(Local(days.c_str(), name)), "old") << name;
  EXPECT_TRUE(Logged("LIST_NG_/marketday"));

  std::string big = dir.File("big");
  CreateDirectoryA(big.c_str(), nullptr);
  WriteBytes(Local(big.c_str(), "big.csv"), "old");
  EXPECT_EQ(DownloadServerDir(app, "/big", big.c_str(), server), 0);
  EXPECT_EQ(ReadBytes(Local(big.c_str(), "big.csv")), "old");
  EXPECT_TRUE(Logged("RETR_NG_big.csv"));
  app->GetDataServer()->Close();
}

TEST_F(ChartDataServer, AFailedLoginLeavesTheLocalFilesAndIsReported) {
  UseAccount(tlsPort, "wrong password");
  std::string jpn = Local(app->GetMarketdayFolder(), "marketday_jpn.csv");
  WriteBytes(jpn, "local");
  EXPECT_EQ(app->ConnectDataServer(), 0);
  EXPECT_EQ(app->GetDataServer()->GetTls(), nullptr);
  EXPECT_EQ(ReadBytes(jpn), "local");
  // A fetch without a session tries a new login, which fails, and transfers nothing.
  EXPECT_EQ(DownloadServerDir(app, "/marketday", app->GetMarketdayFolder(), app->GetDataServer()->GetAddress()), 0);
  EXPECT_TRUE(Logged("サーバー再接続_失敗"));
  EXPECT_EQ(ReadBytes(jpn), "local");
}

// Names from the server that are not one plain path element never become local paths.
TEST_F(ChartDataServer, HostileNamesAreNotMirrored) {
  ASSERT_EQ(app->ConnectDataServer(), 1);
  std::string parent = dir.File("outer");
  std::string local = parent + "\\mirror";
  CreateDirectoryA(parent.c_str(), nullptr);
  CreateDirectoryA(local.c_str(), nullptr);
  EXPECT_EQ(DownloadServerDir(app, "/hostile", local.c_str(), app->GetDataServer()->GetAddress()), 1);
  EXPECT_EQ(ReadBytes(Local(local.c_str(), "fine.txt")), "fine");
  EXPECT_FALSE(Exists(Local(parent.c_str(), "escape.txt")));
  EXPECT_FALSE(Exists(Local(local.c_str(), "c")));
  EXPECT_FALSE(Logged("needupdata_..\\escape.txt"));
  EXPECT_FALSE(Logged("needupdata_c:drive.txt"));
}

// A server whose certificate does not carry the data server's name gets no password: the
// login stops at the check. No road shows a box, the start's on the window thread nor the
// renewal's on its worker (which would stand there with no owner, the session's lock held):
// the day's attempt is recorded as refused, the main window is told and says it once, and the
// renewal does not ask again that day, only on the next.
TEST_F(ChartDataServer, ACertificateOfAnotherNameStopsTheLoginAndIsToldToTheMainWindow) {
  // The main window outlives the application object, whose popups it owns.
  mainWindow.reset(new RecordingWindow());
  RecordingWindow& main = *mainWindow;
  app->SetApliHWND(main.hwnd());
  app->GetDataServer()->SetCertName("other.example");
  std::string jpn = Local(app->GetMarketdayFolder(), "marketday_jpn.csv");
  WriteBytes(jpn, "local");
  ReferenceFilesState* state = app->GetReferenceFiles();
  auto last = [&] {
    std::lock_guard<std::mutex> guard(state->lock);
    return state->last;
  };
  auto told = [&] {
    PumpMessages(200);
    return main.CountCommands(chart_cmd::kCertificateRefused);
  };
  const std::string today = getTodayDate();
  DialogAnswerer answerer;

  EXPECT_EQ(app->ConnectDataServer(), 0);
  EXPECT_EQ(answerer.count(), 0) << "the login showed a box";
  EXPECT_EQ(app->GetDataServer()->GetTls(), nullptr);
  EXPECT_TRUE(app->GetDataServer()->CertificateRefused());
  EXPECT_EQ(ReadBytes(jpn), "local");
  const std::vector<std::string> log = Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.rfind("サーバー認証失敗_", 0) == 0; }),
            1);
  EXPECT_EQ(told(), 1);
  EXPECT_TRUE(last().refused && last().missed && last().day == today);
  EXPECT_TRUE(ReferenceServerMissed(app, today)) << "the roads say that the local files stand";
  EXPECT_FALSE(ReferenceRenewalDue(last(), today, last().at + 5 * 3600)) << "asked again the same day";
  EXPECT_TRUE(TakeCertificateRefusal(app));
  EXPECT_FALSE(TakeCertificateRefusal(app)) << "said twice";

  // The next day's renewal, on a worker as the program runs it: the refusal above becomes the
  // day before's, said that day.
  {
    std::lock_guard<std::mutex> guard(state->lock);
    state->last.day = state->refusalSaid = "2000-01-01";
  }
  EXPECT_EQ(BoxesShownByWorker([&] { RenewReferenceFiles(app, today); }, "サーバー認証"), 0)
      << "the renewal's thread showed the box";
  EXPECT_EQ(told(), 2);
  EXPECT_TRUE(last().refused && last().day == today);
  EXPECT_TRUE(TakeCertificateRefusal(app)) << "the next day's refusal is said again";
  EXPECT_EQ(answerer.count(), 0);
  EXPECT_EQ(ReadBytes(jpn), "local");
}

// An index chart's load mirrors the index's folder over the kept session before reading it.
TEST_F(ChartDataServer, AnIndexChartsLoadMirrorsItsFolderFirst) {
  ASSERT_EQ(app->ConnectDataServer(), 1);
  CodeElm* code = app->GetCodeList()->CreateElm();
  code->SetTexts("NIKKEI225", "日経平均", "指数", "指数", "NIKKEI225");
  KeisenLoadResult result;
  // The reload thread's load, whose waits its stop ends, is the one that mirrors.
  std::atomic<int> stop{0};
  const std::function<bool()> never = [] { return false; };
  EXPECT_EQ(BuildKeisenLoad(app, code, &result, never, &stop), 1);
  std::string folder = Local(app->GetCodeFolder(), "NIKKEI225");
  EXPECT_EQ(ReadBytes(Local(folder.c_str(), "NIKKEI225.csv")), ServerFile("csv\\NIKKEI225\\NIKKEI225.csv"));
  EXPECT_TRUE(Logged("サーバー接続_/csv/NIKKEI225"));
  EXPECT_TRUE(Logged("サーバー接続完了_/csv/NIKKEI225"));
}

// A server that answers NOOP with other replies, one every 4 s: the keep-alive gives the whole
// exchange the network's 10 s and then logs in again, instead of reading ten replies of up to
// 10 s each while a load's join or the renewal waits on it.
TEST_F(ChartDataServer, AKeepAliveEndsWithinOneExchangesDeadline) {
  auto peer = std::make_unique<TlsNoopPeer>(serverCert, serverKey);
  ASSERT_TRUE(peer->ok());
  UseAccount(std::to_string(peer->port()), password);
  DataServerLink* link = app->GetDataServer();
  ASSERT_EQ(ReconnectDataServer(link->GetHost(), link->GetPort(), link->GetAddress(), app), 1);
  peer->noopAnswer = TlsNoopPeer::kDribble;
  std::thread keepAlive([&] { DataServerKeepAlive(app, "/marketday", link->GetAddress(), nullptr); });
  const ULONGLONG start = GetTickCount64();
  while (peer->noopToCloseMs < 0 && GetTickCount64() - start < 60000) Sleep(100);
  const long long closedAfter = peer->noopToCloseMs;
  // The listener goes with the peer: the keep-alive's new login is refused at once.
  peer.reset();
  keepAlive.join();
  EXPECT_GE(closedAfter, 9000) << "the exchange had its 10 s";
  EXPECT_LT(closedAfter, 12000) << "the exchange outlived its 10 s";
  EXPECT_TRUE(Logged("サーバー再接続_失敗"));
}

// A NOOP the server answers later than a stop's grace, asked by an index load that is stopped
// meanwhile: the stop ends the load's wait only. The session stays, no new login is made and
// nothing is logged as the server failing; the next keep-alive reads the late answer before its
// own, and the session goes on in step.
TEST_F(ChartDataServer, AStopThatCutsAKeepAliveLeavesTheSessionToTheNextUser) {
  TlsNoopPeer peer(serverCert, serverKey);
  ASSERT_TRUE(peer.ok());
  UseAccount(std::to_string(peer.port()), password);
  DataServerLink* link = app->GetDataServer();
  ASSERT_EQ(ReconnectDataServer(link->GetHost(), link->GetPort(), link->GetAddress(), app), 1);
  peer.noopAnswer = TlsNoopPeer::kLate;
  int alive = -1;
  ULONGLONG took = 0;
  std::thread load([&] {
    // Stopped already: its waits take only the grace.
    std::atomic<int> stop{1};
    VoNetStopScope netStop(&stop);
    const ULONGLONG start = GetTickCount64();
    alive = DataServerKeepAlive(app, "/csv/NIKKEI225", link->GetAddress(), nullptr, &stop);
    took = GetTickCount64() - start;
  });
  load.join();
  EXPECT_EQ(alive, 0);
  EXPECT_LT(took, (ULONGLONG)TlsNoopPeer::kLateMs) << "the stopped keep-alive waited for the answer";
  peer.noopAnswer = TlsNoopPeer::kOk;
  for (const char* use : {"the next", "the one after"}) {
    EXPECT_EQ(DataServerKeepAlive(app, "/others", link->GetAddress(), nullptr), 1) << use;
  }
  EXPECT_NE(link->GetTls(), nullptr);
  int logins = 0;
  for (const std::string& command : peer.Commands()) logins += command.rfind("PASS", 0) == 0 ? 1 : 0;
  EXPECT_EQ(logins, 1) << "the session was made again";
  EXPECT_FALSE(Logged("サーバー再接続_失敗"));
  EXPECT_FALSE(Logged("サーバー再接続_成功"));
}

// A new login that an index load's stop cuts, at the server's greeting or in the TLS handshake:
// the load's wait ends within the stop's grace and nothing is logged or recorded as the server's
// failure, its certificate's included.
TEST_F(ChartDataServer, ALoginTheCallersStopCutsIsNoFailureOfTheServers) {
  const struct {
    const char* id;
    bool greets;  // greets and takes "AUTH TLS", then says nothing more
  } cases[] = {{"greeting", false}, {"handshake", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const bool greets = c.greets;
    FaultPeer peer([greets](FaultPeer& p, SOCKET s) {
      if (greets) {
        FaultPeer::Send(s, "220 ready\r\n");
        p.ReadLine(s);
        FaultPeer::Send(s, "234 Proceed with negotiation.\r\n");
      }
      FaultPeer::WaitForClose(s, 15000);
    });
    ASSERT_TRUE(peer.ok());
    UseAccount(std::to_string(peer.port()), password);
    DataServerLink* link = app->GetDataServer();
    int alive = -1;
    ULONGLONG took = 0;
    std::thread load([&] {
      std::atomic<int> stop{0};
      VoNetStopScope netStop(&stop);
      std::thread stopper([&stop] {
        Sleep(300);
        stop.store(1);
      });
      const ULONGLONG start = GetTickCount64();
      alive = DataServerKeepAlive(app, "/csv/NIKKEI225", link->GetAddress(), nullptr, &stop);
      took = GetTickCount64() - start;
      stopper.join();
    });
    load.join();
    EXPECT_EQ(alive, 0);
    EXPECT_LT(took, 300 + kVoStopGraceMs + 700) << "the stopped login waited for the server";
    for (const std::string& line : Log()) {
      EXPECT_EQ(line.find("サーバー認証失敗_"), std::string::npos) << line;
      EXPECT_EQ(line.find("サーバー再接続_失敗"), std::string::npos) << line;
    }
    EXPECT_FALSE(link->CertificateRefused());
    EXPECT_FALSE(ReferenceServerMissed(app, app->GetToday()));
  }
}

}  // namespace DataServer_test
