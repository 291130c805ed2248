// The FTP client against servers gone wrong in ways vsftpd never is: a data connection cut
// without TLS's close alert while the control connection answers 226, data that does not match
// the listed size, and peers that dribble or flood a greeting, a reply or a file, which must end
// within one exchange's time having kept a bounded amount.
#include "base/VoCompat.h"
#include "FixtureState.h"
#include "FtpTestSupport.h"
#include "TestPaths.h"
#include "TlsFtpPeer.h"
#include "net/VoSSLFtpFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace VoSSLFtpFault_test {

namespace {

const char kOldFile[] = "20240101,1301,2\r\n20240102,1302,25\r\n";
const char kNewFile[] = "20250101,7203,3\r\n20250102,7204,25\r\n20250103,7205,4\r\n";

// A logged-in TLS session on a TlsFtpPeer (its certificate is the fixture's, so the fixture's
// CA and name are trusted as for vsftpd).
struct PeerSession {
  FtpServers servers;
  TlsSession session;
  bool Login(const FtpServers& fixture, unsigned short port) {
    servers = fixture;
    servers.tlsPort = port;
    return session.Login(servers);
  }
};

class VoSSLFtpFaultTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(winsock.ok());
    ASSERT_TRUE(servers.Load()) << servers.error;
    ASSERT_FALSE(dir.path().empty());
  }
  std::string Local(const char* name) { return dir.path() + "\\" + name; }

  WinsockScope winsock;
  FtpServers servers;
  ScopedTempDir dir{"vosslfault"};
};

// Milliseconds a call takes.
ULONGLONG Timed(const std::function<void()>& call) {
  ULONGLONG start = GetTickCount64();
  call();
  return GetTickCount64() - start;
}

}  // namespace

TEST_F(VoSSLFtpFaultTest, ADownloadTakesTheLocalNameOnlyWhenItsStreamEndedWhole) {
  struct Case {
    const char* id;
    std::string bytes;
    bool closeAlert;
    int size;  // passed as the expected size; -1: not known
    bool replaced;
  };
  const std::string full = kNewFile;
  const std::string cut = full.substr(0, 20);  // "20250101,7203,3\r\n202": a record cut inside
  const Case cases[] = {
      {"whole, with the close alert, size not known", full, true, -1, true},
      {"whole, with the close alert, at the listed size", full, true, (int)full.size(), true},
      {"cut without the close alert, size not known", cut, false, -1, false},
      {"cut without the close alert, size listed", cut, false, (int)full.size(), false},
      {"all bytes but no close alert", full, false, (int)full.size(), false},
      {"close alert short of the listed size", cut, true, (int)full.size(), false},
      {"close alert past the listed size", full + "20250104,7206,2\r\n", true, (int)full.size(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(WriteWholeFile(Local("bunkatsudata.csv"), kOldFile));
    TlsFtpPeer::Table table;
    table["RETR /others/bunkatsudata.csv"] = TlsFtpPeer::Data{c.bytes, c.closeAlert};
    TlsFtpPeer peer(servers.serverCert, servers.serverKey, table);
    ASSERT_TRUE(peer.ok());
    PeerSession s;
    ASSERT_TRUE(s.Login(servers, peer.port())) << s.session.errorText;
    int rc = SSL_DownLoadFTPFile(s.session.ssl, s.session.context, &s.session.server, (char*)"/others",
                                 (char*)"bunkatsudata.csv", c.size, (char*)dir.path().c_str(), nullptr, nullptr);
    EXPECT_EQ(rc, c.replaced ? 1 : 0);
    EXPECT_EQ(ReadWholeFile(Local("bunkatsudata.csv")), c.replaced ? full : std::string(kOldFile));
    EXPECT_FALSE(PathExists(Local("~$bunkatsudata.csv")));
    // The control connection stays in step for the next command.
    EXPECT_EQ(SSL_SendPBSZ(s.session.ssl), 1);
  }
}

TEST_F(VoSSLFtpFaultTest, AListingCutWithoutTheCloseAlertFails) {
  const std::string listing =
      "-rw-r--r--    1 1000     1000           36 Jan 01 09:00 20240101.csv\r\n"
      "-rw-r--r--    1 1000     1000           36 Jan 02 09:00 20240102.csv\r\n"
      "-rw-r--r--    1 1000     1000           36 Jan 03 09:00 20240103.csv\r\n";
  TlsFtpPeer::Table table;
  table["LIST /whole"] = TlsFtpPeer::Data{listing, true};
  table["LIST /cut"] = TlsFtpPeer::Data{listing.substr(0, listing.find("\r\n") + 2), false};
  TlsFtpPeer peer(servers.serverCert, servers.serverKey, table);
  ASSERT_TRUE(peer.ok());
  PeerSession s;
  ASSERT_TRUE(s.Login(servers, peer.port())) << s.session.errorText;
  FtpFileList whole;
  EXPECT_EQ(SSL_PrepareFtpFileList(s.session.ssl, s.session.context, &s.session.server, (char*)"/whole", &whole), 1);
  EXPECT_EQ(whole.GetCount(), 3);
  FtpFileList cut;
  EXPECT_EQ(SSL_PrepareFtpFileList(s.session.ssl, s.session.context, &s.session.server, (char*)"/cut", &cut), 0);
}

// A listing under its stop: one stopped before it began, and one stopped while a long listing
// keeps coming (each read finds more ready, so only a look at the stop between the reads ends
// it). Either fills nothing and returns 0, and the control connection stays in step: the next
// listing is whole.
TEST_F(VoSSLFtpFaultTest, AStoppedListingFillsNothingAndKeepsTheConnectionInStep) {
  const std::string line = "-rw-r--r--    1 1000     1000           36 Jan 01 09:00 20240101.csv\r\n";
  std::string flood;
  for (int i = 0; i < 50000; ++i) flood += line;
  TlsFtpPeer::Table table;
  table["LIST /flood"] = TlsFtpPeer::Data{flood, true};
  table["LIST /whole"] = TlsFtpPeer::Data{line + line + line, true};
  struct Case {
    const char* id;
    DWORD stopAfterMs;  // 0: stopped before the call
  } cases[] = {{"stopped before", 0}, {"stopped while it keeps coming", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TlsFtpPeer peer(servers.serverCert, servers.serverKey, table);
    ASSERT_TRUE(peer.ok());
    PeerSession s;
    ASSERT_TRUE(s.Login(servers, peer.port())) << s.session.errorText;
    std::atomic<int> stop{c.stopAfterMs == 0 ? 1 : 0};
    std::thread stopper([&] {
      if (c.stopAfterMs == 0) return;
      Sleep(c.stopAfterMs);
      stop = 1;
    });
    FtpFileList stopped;
    const int rc = SSL_PrepareFtpFileListStoppable(s.session.ssl, s.session.context, &s.session.server, (char*)"/flood",
                                                   &stopped, &stop);
    stopper.join();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(stopped.GetCount(), 0);
    FtpFileList whole;
    EXPECT_EQ(SSL_PrepareFtpFileList(s.session.ssl, s.session.context, &s.session.server, (char*)"/whole", &whole), 1);
    EXPECT_EQ(whole.GetCount(), 3);
  }
}

// Each peer sends something every second, so no single read ever waits its 10 s, for longer than
// an exchange may take; or floods without ever answering. Every exchange must end within its
// own time (30 s and what waits in between), a flood as soon as a reply's worth came. The cases
// run side by side so the test takes one exchange's time.
TEST_F(VoSSLFtpFaultTest, DribblingAndFloodingPeersEndWithinOneExchange) {
  const DWORD kPeerSendsForMs = 70000;
  const ULONGLONG kExchangeEndsWithinMs = 45000;
  const ULONGLONG kFloodEndsWithinMs = 10000;
  auto dribbleLines = [kPeerSendsForMs](const char* greeting) {
    return [greeting, kPeerSendsForMs](FaultPeer&, SOCKET s) {
      if (greeting[0] != '\0') FaultPeer::Send(s, greeting);
      ULONGLONG end = GetTickCount64() + kPeerSendsForMs;
      while (GetTickCount64() < end) {
        if (send(s, "2", 1, 0) != 1) return;
        Sleep(1000);
      }
    };
  };
  auto floodLines = [kPeerSendsForMs](const char* greeting) {
    return [greeting, kPeerSendsForMs](FaultPeer&, SOCKET s) {
      if (greeting[0] != '\0') FaultPeer::Send(s, greeting);
      const std::string line = "220-" + std::string(200, 'x') + "\r\n";
      ULONGLONG end = GetTickCount64() + kPeerSendsForMs;
      while (GetTickCount64() < end) {
        if (send(s, line.data(), (int)line.size(), 0) != (int)line.size()) return;
        Sleep(1);
      }
    };
  };
  auto connect = [](FaultPeer& peer) {
    SOCKET s = INVALID_SOCKET;
    if (!VoCreateSocket(&s)) return -1;
    in_addr server = {};
    sockaddr_in unused = {};
    int rc = VoConnectServer(nullptr, (char*)"127.0.0.1", unused, peer.port(), s, &server);
    VoCloseSocket(s);
    return rc;
  };
  auto noop = [](FaultPeer& peer) {
    in_addr server = {};
    SOCKET s = ConnectToPeer(peer, &server);
    if (s == INVALID_SOCKET) return -1;
    int rc = SendNOOP(s);
    VoCloseSocket(s);
    return rc;
  };
  struct Case {
    const char* id;
    FaultPeer::Script script;
    std::function<int(FaultPeer&)> call;
    ULONGLONG within;
    int rc = -2;
    ULONGLONG took = 0;
  };
  std::vector<Case> cases = {
      {"greeting dribbled", dribbleLines(""), connect, kExchangeEndsWithinMs},
      {"greeting flooded", floodLines(""), connect, kFloodEndsWithinMs},
      {"reply dribbled", dribbleLines("220 fault peer\r\n"), noop, kExchangeEndsWithinMs},
      {"reply flooded", floodLines("220 fault peer\r\n"), noop, kFloodEndsWithinMs},
  };
  // A file dribbled over TLS: 70 bytes a second apart, which with no overall time would take
  // 70 s and then count as whole.
  TlsFtpPeer::Table table;
  table["RETR /others/yahoocode.csv"] = TlsFtpPeer::Data{std::string(70, 'y'), true, 1000};
  TlsFtpPeer tlsPeer(servers.serverCert, servers.serverKey, table);
  ASSERT_TRUE(tlsPeer.ok());
  PeerSession session;
  ASSERT_TRUE(session.Login(servers, tlsPeer.port())) << session.session.errorText;
  ASSERT_TRUE(WriteWholeFile(Local("yahoocode.csv"), kOldFile));

  std::vector<std::thread> threads;
  for (Case& c : cases) {
    threads.emplace_back([&c] {
      FaultPeer peer(c.script);
      if (!peer.ok()) return;
      c.took = Timed([&] { c.rc = c.call(peer); });
    });
  }
  int fileRc = -2;
  ULONGLONG fileTook = Timed([&] {
    fileRc =
        SSL_DownLoadFTPFile(session.session.ssl, session.session.context, &session.session.server, (char*)"/others",
                            (char*)"yahoocode.csv", -1, (char*)dir.path().c_str(), nullptr, nullptr);
  });
  for (std::thread& t : threads) t.join();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.rc, 0);
    EXPECT_LT(c.took, c.within);
  }
  EXPECT_EQ(fileRc, 0);
  EXPECT_LT(fileTook, kExchangeEndsWithinMs);
  EXPECT_EQ(ReadWholeFile(Local("yahoocode.csv")), kOldFile);
}

// The pace a data stream must keep, both sides at once: vsftpd sending a 640 KB file at 8 KB/s
// (half what a mobile plan past its cap gives) in even pieces, which takes 80 s, arrives whole;
// a file of known size dribbled at 50 bytes a second, which would take 80 s too, ends within
// one window of the floor and leaves the old file.
TEST_F(VoSSLFtpFaultTest, AStreamAtASlowLinesPaceArrivesAndADribbleEnds) {
  const ULONGLONG kDribbleEndsWithinMs = 45000;
  const ULONGLONG kSlowLineTakesAtLeastMs = 70000;
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  const std::string crawlFile = WinePath(state.Get("crawl_root")) + "\\marketday\\marketday_crawl.csv";
  FtpServers crawl = servers;
  crawl.tlsPort = (unsigned short)atoi(state.Get("crawl_port").c_str());
  TlsSession slow;
  ASSERT_TRUE(slow.Login(crawl)) << slow.errorText;
  FtpFileList listed;
  ASSERT_EQ(SSL_PrepareFtpFileList(slow.ssl, slow.context, &slow.server, (char*)"/marketday", &listed), 1);
  FtpFileElement* entry = listed.SearchFileElm((char*)"marketday_crawl.csv");
  ASSERT_NE(entry, nullptr);
  const long long size = _strtoi64(entry->GetSize(), nullptr, 10);
  ASSERT_EQ(size, 655360);

  const std::string dribbled(4000, 'd');
  TlsFtpPeer::Table table;
  table["RETR /others/yahoocode.csv"] = TlsFtpPeer::Data{dribbled, true, 20};
  TlsFtpPeer peer(servers.serverCert, servers.serverKey, table);
  ASSERT_TRUE(peer.ok());
  PeerSession dribble;
  ASSERT_TRUE(dribble.Login(servers, peer.port())) << dribble.session.errorText;
  ScopedTempDir dribbleDir("vosslfaultdribble");
  ASSERT_TRUE(WriteWholeFile(dribbleDir.path() + "\\yahoocode.csv", kOldFile));

  int dribbleRc = -2;
  ULONGLONG dribbleTook = 0;
  std::thread dribbling([&] {
    dribbleTook = Timed([&] {
      dribbleRc = SSL_DownLoadFTPFileStoppable(dribble.session.ssl, dribble.session.context, &dribble.session.server,
                                               (char*)"/others", (char*)"yahoocode.csv", (long long)dribbled.size(),
                                               (char*)dribbleDir.path().c_str(), nullptr, nullptr, nullptr);
    });
  });
  int slowRc = -2;
  ULONGLONG slowTook = Timed([&] {
    slowRc = SSL_DownLoadFTPFileStoppable(slow.ssl, slow.context, &slow.server, (char*)"/marketday",
                                          (char*)"marketday_crawl.csv", size, (char*)dir.path().c_str(), nullptr,
                                          nullptr, nullptr);
  });
  dribbling.join();

  EXPECT_EQ(slowRc, 1) << "after " << slowTook << " ms";
  EXPECT_GE(slowTook, kSlowLineTakesAtLeastMs) << "the server kept its slow pace";
  const std::string arrived = ReadWholeFile(Local("marketday_crawl.csv"));
  EXPECT_TRUE(arrived == ReadWholeFile(crawlFile)) << arrived.size() << " bytes arrived";
  EXPECT_EQ(dribbleRc, 0);
  EXPECT_LT(dribbleTook, kDribbleEndsWithinMs);
  EXPECT_EQ(ReadWholeFile(dribbleDir.path() + "\\yahoocode.csv"), kOldFile);
}

}  // namespace VoSSLFtpFault_test
