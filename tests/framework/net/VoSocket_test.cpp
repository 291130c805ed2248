// The plain control channel against vsftpd and against fault peers of the test's own: the
// login with the expected replies, a refused login that ends at once, a reply split over two
// pieces, silence (10 s, then the time-out text), a closed connection, PASV replies naming
// another address or none, the update service's markers, and downloads into open files.
#include "base/VoCompat.h"
#include "DialogAnswerer.h"
#include "FtpTestSupport.h"
#include "SlowNameService.h"
#include "TestPaths.h"
#include "net/VoSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace VoSocket_test {

namespace {

const char* const kTimeout = "サーバーがタイムアウトしました";

double SecondsSince(ULONGLONG start) { return (GetTickCount64() - start) / 1000.0; }

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class VoSocketTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(winsock.ok()); }
  std::vector<char> buffer = std::vector<char>(kVoReplySize, 0);
  char* Reply() {
    std::fill(buffer.begin(), buffer.end(), 0);
    return buffer.data();
  }
  WinsockScope winsock;
};

// A peer that greets, then answers each command line with the next of its replies.
FaultPeer::Script Answering(std::vector<std::string> replies, DWORD linger = 2000) {
  return [replies, linger](FaultPeer& peer, SOCKET s) {
    FaultPeer::Send(s, "220 fault peer\r\n");
    for (const std::string& reply : replies) {
      if (peer.ReadLine(s).empty()) return;
      FaultPeer::Send(s, reply);
    }
    FaultPeer::WaitForClose(s, linger);
  };
}

}  // namespace

TEST_F(VoSocketTest, LoginToVsftpdWithTheExpectedReplies) {
  FtpServers servers;
  ASSERT_TRUE(servers.Load()) << servers.error;
  PlainSession session;
  ASSERT_TRUE(session.Connect(servers, servers.plainPort));
  EXPECT_EQ(session.server.s_addr, inet_addr("127.0.0.1"));
  std::string user = "USER " + servers.user + "\r\n";
  std::string pass = "PASS " + servers.password + "\r\n";
  ASSERT_EQ(VoServSend(session.s, &user[0], Reply(), (char*)"331 Please specify the password."), 1);
  EXPECT_STREQ(buffer.data(), "331 Please specify the password.\r\n");
  ASSERT_EQ(VoServSend(session.s, &pass[0], Reply(), (char*)"230 Login successful."), 1);
  EXPECT_STREQ(buffer.data(), "230 Login successful.\r\n");
  ASSERT_EQ(VoServSend(session.s, (char*)"OPTS UTF8 ON\r\n", Reply(), (char*)"200"), 1);
  ASSERT_EQ(VoServSend(session.s, (char*)"TYPE I\r\n", Reply(), (char*)"200"), 1);
  EXPECT_EQ(SendNOOP(session.s), 1);
  ASSERT_EQ(VoServSend(session.s, (char*)"QUIT \r\n", Reply(), (char*)"221"), 1);
  VoCloseSocket(session.s);
  session.s = INVALID_SOCKET;
}

// A refused login is a 530 reply: the wait ends with it instead of waiting for a text that
// will never come.
TEST_F(VoSocketTest, WrongPasswordEndsTheWaitWithTheRefusal) {
  FtpServers servers;
  ASSERT_TRUE(servers.Load()) << servers.error;
  PlainSession session;
  ASSERT_TRUE(session.Connect(servers, servers.plainPort));
  std::string user = "USER " + servers.user + "\r\n";
  ASSERT_EQ(VoServSend(session.s, &user[0], Reply(), (char*)"331 Please specify the password."), 1);
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(VoServSend(session.s, (char*)"PASS wrong-password\r\n", Reply(), (char*)"230 Login successful."), 0);
  EXPECT_LT(SecondsSince(start), 8.0);
  EXPECT_EQ(std::string(buffer.data()).substr(0, 3), "530");
}

TEST_F(VoSocketTest, ReConnectHandsBackALoggedInSocket) {
  FtpServers servers;
  ASSERT_TRUE(servers.Load()) << servers.error;
  std::string port = std::to_string(servers.plainPort);
  in_addr address = {};
  SOCKET connection = INVALID_SOCKET;
  ASSERT_EQ(ReConnect(INVALID_SOCKET, (char*)servers.host.c_str(), &port[0], (char*)servers.user.c_str(),
                      (char*)servers.password.c_str(), &address, &connection),
            1);
  ASSERT_NE(connection, INVALID_SOCKET);
  EXPECT_EQ(address.s_addr, inet_addr("127.0.0.1"));
  EXPECT_EQ(SendNOOP(connection), 1);

  // Reconnecting closes the old socket; a wrong password leaves no socket behind.
  SOCKET again = INVALID_SOCKET;
  EXPECT_EQ(ReConnect(connection, (char*)servers.host.c_str(), &port[0], (char*)servers.user.c_str(),
                      (char*)"wrong-password", &address, &again),
            0);
  EXPECT_EQ(again, INVALID_SOCKET);
  char probe;
  EXPECT_EQ(send(connection, &probe, 1, 0), SOCKET_ERROR);
}

TEST_F(VoSocketTest, ReplySplitOverTwoPiecesIsFound) {
  FaultPeer peer([](FaultPeer& p, SOCKET s) {
    FaultPeer::Send(s, "220 fault peer\r\n");
    if (p.ReadLine(s).empty()) return;
    FaultPeer::Send(s, "331 Please specify");
    Sleep(300);
    FaultPeer::Send(s, " the password.\r\n");
    FaultPeer::WaitForClose(s, 3000);
  });
  ASSERT_TRUE(peer.ok());
  in_addr server;
  SOCKET s = ConnectToPeer(peer, &server);
  ASSERT_NE(s, INVALID_SOCKET);
  EXPECT_EQ(VoServSend(s, (char*)"USER someone\r\n", Reply(), (char*)"331 Please specify the password."), 1);
  EXPECT_STREQ(buffer.data(), "331 Please specify the password.\r\n");
  VoCloseSocket(s);
}

// A silent server: the wait ends after 10 s with the time-out text in the reply, and the
// caller's command buffer is left as it was.
TEST_F(VoSocketTest, SilentServerTimesOutAfterTenSeconds) {
  FaultPeer peer([](FaultPeer& p, SOCKET s) {
    FaultPeer::Send(s, "220 fault peer\r\n");
    p.ReadLine(s);
    FaultPeer::WaitForClose(s, 20000);
  });
  ASSERT_TRUE(peer.ok());
  in_addr server;
  SOCKET s = ConnectToPeer(peer, &server);
  ASSERT_NE(s, INVALID_SOCKET);
  char command[64] = "NOOP \r\n";
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(VoServSend(s, command, Reply(), (char*)"200"), 0);
  double elapsed = SecondsSince(start);
  EXPECT_GE(elapsed, 9.5);
  EXPECT_LT(elapsed, 14.0);
  EXPECT_STREQ(buffer.data(), kTimeout);
  EXPECT_STREQ(command, "NOOP \r\n");
  VoCloseSocket(s);
}

TEST_F(VoSocketTest, ReadOfASilentServerShowsTheTimeoutBox) {
  FaultPeer peer([](FaultPeer&, SOCKET s) {
    FaultPeer::Send(s, "220 fault peer\r\n");
    FaultPeer::WaitForClose(s, 20000);
  });
  ASSERT_TRUE(peer.ok());
  in_addr server;
  SOCKET s = ConnectToPeer(peer, &server);
  ASSERT_NE(s, INVALID_SOCKET);
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(VoServRead(s, Reply()), 0);
  EXPECT_GE(SecondsSince(start), 9.5);
  ASSERT_EQ(answerer.count(), 1);
  EXPECT_EQ(answerer.last()->caption, "エラー");
  EXPECT_EQ(answerer.last()->text, kTimeout);
  VoCloseSocket(s);
}

TEST_F(VoSocketTest, EndsOfTheWait) {
  struct Case {
    const char* id;
    std::vector<std::string> replies;  // after the greeting, one per command
    bool closeAfter;
    int result;
    const char* replyStart;
  } cases[] = {
      {"refusal-550", {"550 Permission denied.\r\n"}, false, 0, "550"},
      {"refusal-421-multiline", {"421-Service closing\r\n421 Bye.\r\n"}, false, 0, "421"},
      {"closed-without-reply", {""}, true, 0, ""},
      {"second-of-two-texts", {"250 Remove directory operation successful.\r\n"}, false, 1, "250"},
      {"final-line-after-continuation", {"211-Features:\r\n UTF8\r\n211 End\r\n"}, false, 1, "211-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::vector<std::string> replies = c.replies;
    bool closeAfter = c.closeAfter;
    FaultPeer peer([replies, closeAfter](FaultPeer& p, SOCKET s) {
      FaultPeer::Send(s, "220 fault peer\r\n");
      for (const std::string& reply : replies) {
        if (p.ReadLine(s).empty()) return;
        FaultPeer::Send(s, reply);
      }
      if (!closeAfter) FaultPeer::WaitForClose(s, 3000);
    });
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET s = ConnectToPeer(peer, &server);
    ASSERT_NE(s, INVALID_SOCKET);
    ULONGLONG start = GetTickCount64();
    EXPECT_EQ(VoServSend(s, (char*)"CMD x\r\n", Reply(), (char*)"211 End", (char*)"250"), c.result);
    EXPECT_LT(SecondsSince(start), 5.0);
    EXPECT_EQ(std::string(buffer.data()).substr(0, strlen(c.replyStart)), c.replyStart);
    VoCloseSocket(s);
  }
}

// A thread whose network waits are tied to a stop flag: once the flag is set, a silent server
// holds it no longer than the grace, while a server that answers within the grace still
// finishes the exchange, so the session stays in step.
TEST_F(VoSocketTest, AStopEndsTheThreadsWaitsAfterTheGrace) {
  const struct {
    const char* id;
    DWORD stopAfterMs;    // from the command sent
    DWORD answerAfterMs;  // 0: the server stays silent
    int result;
  } cases[] = {
      {"silent server", 300, 0, 0},
      {"answer within the grace", 100, 600, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const DWORD answerAfter = c.answerAfterMs;
    FaultPeer peer([answerAfter](FaultPeer& p, SOCKET s) {
      FaultPeer::Send(s, "220 fault peer\r\n");
      p.ReadLine(s);
      if (answerAfter > 0) {
        Sleep(answerAfter);
        FaultPeer::Send(s, "200 NOOP ok.\r\n");
      }
      FaultPeer::WaitForClose(s, 20000);
    });
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET s = ConnectToPeer(peer, &server);
    ASSERT_NE(s, INVALID_SOCKET);
    std::atomic<int> stop{0};
    const DWORD stopAfter = c.stopAfterMs;
    int result = -1;
    const ULONGLONG start = GetTickCount64();
    {
      VoNetStopScope tied(&stop);
      std::thread stopper([&stop, stopAfter] {
        Sleep(stopAfter);
        stop.store(1);
      });
      result = VoServSend(s, (char*)"NOOP \r\n", Reply(), (char*)"200");
      stopper.join();
    }
    const double elapsed = SecondsSince(start);
    EXPECT_EQ(result, c.result) << buffer.data();
    EXPECT_LT(elapsed, (c.stopAfterMs + kVoStopGraceMs) / 1000.0 + 0.5) << "the wait outlasted the stop's grace";
    VoCloseSocket(s);
  }
}

// A name service that answers late: a stopped thread waits for its look-up of the server's
// name only through the stop's grace, as for every other wait on the network, and the connect
// fails. A dotted address needs no look-up at all.
TEST_F(VoSocketTest, AStopEndsTheWaitForTheServersName) {
  SlowNameService names;
  ASSERT_TRUE(names.ok());
  std::atomic<int> stop{0};
  const DWORD kStopAfterMs = 300;
  int result = -1;
  const ULONGLONG start = GetTickCount64();
  {
    VoNetStopScope tied(&stop);
    std::thread stopper([&stop, kStopAfterMs] {
      Sleep(kStopAfterMs);
      stop.store(1);
    });
    SOCKET s = INVALID_SOCKET;
    ASSERT_EQ(VoCreateSocket(&s), 1);
    in_addr address = {};
    result = VoConnectServer(nullptr, (char*)"data.example.invalid", sockaddr_in{}, 21, s, &address);
    stopper.join();
    VoCloseSocket(s);
  }
  const double elapsed = SecondsSince(start);
  EXPECT_EQ(result, 0);
  EXPECT_LT(elapsed, (kStopAfterMs + kVoStopGraceMs) / 1000.0 + 0.5) << "the look-up held the stopped thread";

  // A dotted address connects without the name service.
  FaultPeer peer(Answering({}));
  ASSERT_TRUE(peer.ok());
  SOCKET s = INVALID_SOCKET;
  ASSERT_EQ(VoCreateSocket(&s), 1);
  in_addr address = {};
  const ULONGLONG dotted = GetTickCount64();
  EXPECT_EQ(VoConnectServer(nullptr, (char*)"127.0.0.1", sockaddr_in{}, peer.port(), s, &address), 1);
  EXPECT_LT(SecondsSince(dotted), 2.0);
  VoCloseSocket(s);
}

TEST_F(VoSocketTest, GreetingThatRefusesFailsTheConnection) {
  FaultPeer peer([](FaultPeer&, SOCKET s) {
    FaultPeer::Send(s, "421 Too many users.\r\n");
    FaultPeer::WaitForClose(s, 3000);
  });
  ASSERT_TRUE(peer.ok());
  in_addr server = {};
  EXPECT_EQ(ConnectToPeer(peer, &server), INVALID_SOCKET);
}

TEST_F(VoSocketTest, CommandWithALineBreakInsideIsNotSent) {
  FaultPeer peer(Answering({"200 NOOP ok.\r\n"}));
  ASSERT_TRUE(peer.ok());
  in_addr server;
  SOCKET s = ConnectToPeer(peer, &server);
  ASSERT_NE(s, INVALID_SOCKET);
  EXPECT_EQ(VoServSend(s, (char*)"RETR a\r\nDELE b\r\n", Reply(), (char*)"150"), 0);
  // Too long for the command buffer: sent cut it would lack its line end and swallow the next
  // command, so nothing of it goes out.
  std::string tooLong = "DELE " + std::string(70000, 'a') + "\r\n";
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(VoServSend(s, &tooLong[0], Reply(), (char*)"250"), 0);
  EXPECT_LT(SecondsSince(start), 5.0);
  EXPECT_EQ(VoServSend(s, (char*)"NOOP\r\n", Reply(), (char*)"200"), 1);
  VoCloseSocket(s);
  peer.Join();
  EXPECT_EQ(peer.received, std::vector<std::string>{"NOOP\r\n"});
}

// A reply buffer that is full (no terminator within its 65,536 bytes) takes nothing more, and
// nothing is written past it.
TEST_F(VoSocketTest, ReadIntoAFullReplyBufferStaysWithinIt) {
  FaultPeer peer([](FaultPeer&, SOCKET s) {
    FaultPeer::Send(s, "220 fault peer\r\n");
    Sleep(1000);  // apart from the greeting, which the connection reads
    FaultPeer::Send(s, "abc");
    FaultPeer::WaitForClose(s, 5000);
  });
  ASSERT_TRUE(peer.ok());
  in_addr server;
  SOCKET s = ConnectToPeer(peer, &server);
  ASSERT_NE(s, INVALID_SOCKET);
  const size_t guard = 64;
  std::vector<char> full(kVoReplySize + guard, 'G');
  std::fill(full.begin(), full.begin() + kVoReplySize, 'x');
  EXPECT_EQ(VoServRead(s, full.data()), 1);
  EXPECT_EQ(std::string(full.begin(), full.begin() + kVoReplySize), std::string(kVoReplySize, 'x'));
  EXPECT_EQ(std::string(full.begin() + kVoReplySize, full.end()), std::string(guard, 'G'));
  VoCloseSocket(s);
}

// The port comes from the 227 reply; the address is always the control connection's.
TEST_F(VoSocketTest, PassiveRepliesAndTheDataConnection) {
  unsigned short dataPort = 0;
  SOCKET dataListener = FaultPeer::Listen(&dataPort);
  ASSERT_NE(dataListener, INVALID_SOCKET);
  struct Case {
    const char* id;
    std::vector<std::string> pieces;
    int result;
  } cases[] = {
      {"names-another-address", {FaultPeer::PasvReply("10,0,0,5", dataPort)}, 1},
      {"split-reply", {"227 Entering Passive Mode (10,0,0,", FaultPeer::PasvReply("5", dataPort).substr(27)}, 1},
      {"no-parenthesis", {"227 Entering Passive Mode 127,0,0,1,1,2\r\n"}, 0},
      {"five-numbers", {"227 Entering Passive Mode (127,0,0,1,5).\r\n"}, 0},
      {"number-out-of-range", {"227 Entering Passive Mode (127,0,0,1,300,2).\r\n"}, 0},
      {"refused", {"500 PASV not here.\r\n"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::vector<std::string> pieces = c.pieces;
    FaultPeer peer([pieces](FaultPeer& p, SOCKET s) {
      FaultPeer::Send(s, "220 fault peer\r\n");
      if (p.ReadLine(s) != "PASV\r\n") return;
      for (const std::string& piece : pieces) {
        FaultPeer::Send(s, piece);
        Sleep(200);
      }
      FaultPeer::WaitForClose(s, 3000);
    });
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET control = ConnectToPeer(peer, &server);
    ASSERT_NE(control, INVALID_SOCKET);
    SOCKET data = (SOCKET)1234;
    EXPECT_EQ(SendPASV(control, &data, &server), c.result);
    if (c.result == 1) {
      ASSERT_NE(data, INVALID_SOCKET);
      SOCKET accepted = FaultPeer::Accept(dataListener, 3000);
      EXPECT_NE(accepted, INVALID_SOCKET) << "the data connection did not come to 127.0.0.1";
      if (accepted != INVALID_SOCKET) closesocket(accepted);
      VoCloseSocket(data);
    } else {
      EXPECT_EQ(data, INVALID_SOCKET);
    }
    VoCloseSocket(control);
  }
  closesocket(dataListener);
}

namespace {

// A peer of the update service: greets, takes one command and answers it in pieces sent gapMs
// apart, then closes.
FaultPeer::Script AnswerInPieces(std::vector<std::string> pieces, DWORD gapMs) {
  return [pieces, gapMs](FaultPeer& p, SOCKET s) {
    FaultPeer::Send(s, "hello");
    if (p.ReadSome(s, 5000).empty()) return;
    for (const std::string& piece : pieces) {
      FaultPeer::Send(s, piece);
      Sleep(gapMs);
    }
  };
}

}  // namespace

TEST_F(VoSocketTest, UpdateServiceMarkers) {
  struct Case {
    const char* id;
    std::vector<std::string> pieces;
    int result;
    const char* reply;
  } cases[] = {
      {"two-pieces-end", {"12345", "678_end"}, 1, "12345678"},
      {"end-s", {"4096end_s"}, 1, "4096"},
      {"marker-split", {"99_e", "nd"}, 1, "99"},
      {"connect-ok", {"connect_ok"}, 1, ""},
      {"error", {"error:no such product"}, 0, ""},
      {"closed-without-marker", {"123"}, 0, "123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FaultPeer peer(AnswerInPieces(c.pieces, 200));
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET s = ConnectToPeer(peer, &server);
    ASSERT_NE(s, INVALID_SOCKET);
    EXPECT_EQ(VoServSend(s, (char*)"GetFileSize,product,file.exe", Reply()), c.result);
    EXPECT_STREQ(buffer.data(), c.reply);
    VoCloseSocket(s);
  }
}

// The update service's file answer is binary: markers inside the file's bytes are data, and
// the file is complete only with all of them.
TEST_F(VoSocketTest, FileAnswersAreWrittenRaw) {
  std::string content;
  for (int i = 0; i < 200000; ++i) content.push_back((char)((i * 13 + (i >> 9)) & 0xFF));
  content.replace(5000, 4, "_end");
  content.replace(9000, 5, "error");
  content.replace(70000, 10, "connect_ok");
  struct Case {
    const char* id;
    std::string answer;
    bool viaCommand;
    int result;
    size_t fileSize;
  } cases[] = {
      {"send-whole-with-trailer", content + "_end", true, 1, content.size()},
      {"send-closed-early", content.substr(0, 120000), true, 0, 120000},
      {"ftp-read-whole", content, false, 1, content.size()},
      {"ftp-read-closed-early", content.substr(0, 1000), false, 0, 1000},
  };
  ScopedTempDir dir("voftp");
  ASSERT_FALSE(dir.path().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::string answer = c.answer;
    bool viaCommand = c.viaCommand;
    FaultPeer peer([answer, viaCommand](FaultPeer& p, SOCKET s) {
      FaultPeer::Send(s, "hello");
      // Without a command the bytes follow the greeting after a pause, as a data connection's
      // would: the client reads the greeting as one piece.
      if (viaCommand && p.ReadSome(s, 5000).empty()) return;
      if (!viaCommand) Sleep(500);
      for (size_t at = 0; at < answer.size(); at += 30000) {
        FaultPeer::Send(s, answer.substr(at, 30000));
        Sleep(20);
      }
    });
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET s = ConnectToPeer(peer, &server);
    ASSERT_NE(s, INVALID_SOCKET);
    std::string path = dir.File(c.id);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    int result = viaCommand
                     ? VoServFileCreateSend(s, (char*)"UpdateFile,p,f.exe", Reply(), file, (unsigned)content.size())
                     : VoServFileCreateFtpRead(s, nullptr, file, (unsigned)content.size(), 0);
    CloseHandle(file);
    EXPECT_EQ(result, c.result);
    std::string written = ReadWholeFile(path);
    EXPECT_EQ(written.size(), c.fileSize);
    EXPECT_TRUE(written == content.substr(0, c.fileSize)) << "the bytes differ";
    VoCloseSocket(s);
  }
}

// Answers that are not (only) the file: the file keeps the data bytes alone, a refusal shows
// its box and fails, and "connect_ok" with nothing to send succeeds.
TEST_F(VoSocketTest, FileAnswerMarkersStayOutOfTheFile) {
  struct Case {
    const char* id;
    std::vector<std::string> pieces;
    unsigned size;
    int result;
    std::string file;
    const char* box;  // nullptr: no box
  } cases[] = {
      {"refusal-instead-of-file",
       {"error:file not found"},
       5000,
       0,
       "",
       "ダウンロード中にエラーが発生しました。error=error:file not found"},
      {"refusal-split-over-pieces",
       {"err", "or:busy"},
       5000,
       0,
       "",
       "ダウンロード中にエラーが発生しました。error=error:busy"},
      {"nothing-to-send", {"connect_ok"}, 5000, 1, "", nullptr},
      {"nothing-to-send-split", {"conn", "ect_ok"}, 5000, 1, "", nullptr},
      {"data-then-end", {"abcde_end"}, 5, 1, "abcde", nullptr},
      {"data-then-connect-ok", {"abc", "de", "connect_ok"}, 5, 1, "abcde", nullptr},
      {"data-then-refusal",
       {"12345error:late"},
       5,
       0,
       "12345",
       "ダウンロード中にエラーが発生しました。error=error:late"},
      {"data-like-a-marker-start", {"con"}, 3, 1, "con", nullptr},
      {"data-starting-like-a-marker", {"errand_end"}, 6, 1, "errand", nullptr},
      {"closed-before-anything", {}, 5, 0, "", nullptr},
  };
  ScopedTempDir dir("voftp");
  ASSERT_FALSE(dir.path().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FaultPeer peer(AnswerInPieces(c.pieces, 50));
    ASSERT_TRUE(peer.ok());
    in_addr server;
    SOCKET s = ConnectToPeer(peer, &server);
    ASSERT_NE(s, INVALID_SOCKET);
    std::string path = dir.File(c.id);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    EXPECT_EQ(VoServFileCreateSend(s, (char*)"UpdateFile,p,f.exe", Reply(), file, c.size), c.result);
    CloseHandle(file);
    EXPECT_EQ(ReadWholeFile(path), c.file);
    if (c.box) {
      ASSERT_EQ(answerer.count(), 1);
      EXPECT_EQ(answerer.last()->caption, "エラー");
      EXPECT_EQ(answerer.last()->text, c.box);
    } else {
      EXPECT_EQ(answerer.count(), 0);
    }
    VoCloseSocket(s);
  }
}

TEST_F(VoSocketTest, ClosingASocketThatNeverConnected) {
  SOCKET s = INVALID_SOCKET;
  ASSERT_EQ(VoCreateSocket(&s), 1);
  ASSERT_NE(s, INVALID_SOCKET);
  EXPECT_EQ(VoCloseSocket(s), -1);
  // It is closed all the same.
  EXPECT_EQ(closesocket(s), SOCKET_ERROR);
}

}  // namespace VoSocket_test
