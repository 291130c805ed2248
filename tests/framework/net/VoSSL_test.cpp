// The TLS client against vsftpd with explicit TLS: a full session with the expected replies,
// certificates that fail (untrusted chain, another name, no name configured) and stop the
// connection before any credentials could be sent, a silent server read over TLS, and PASV
// over TLS.
#include "base/VoCompat.h"
#include "DialogAnswerer.h"
#include "FtpTestSupport.h"
#include "RecordingWindow.h"
#include "net/VoSSL.h"
#include "net/VoSSLFtpFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VoSSL_test {

namespace {

const char* const kTimeout = "サーバーがタイムアウトしました";

class VoSSLTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(winsock.ok());
    ASSERT_TRUE(servers.Load()) << servers.error;
  }
  WinsockScope winsock;
  FtpServers servers;
};

double SecondsSince(ULONGLONG start) { return (GetTickCount64() - start) / 1000.0; }

}  // namespace

TEST_F(VoSSLTest, SessionWithTheExpectedReplies) {
  TlsSession session;
  TlsSession::Trust(servers);
  ASSERT_TRUE(session.Start(servers)) << session.errorText;
  EXPECT_STREQ(session.errorText, "");
  EXPECT_EQ(SSL_SendPBSZ(session.ssl), 1);
  EXPECT_EQ(SSL_SendPROT(session.ssl), 1);
  std::string user = "USER " + servers.user + "\r\n";
  std::string pass = "PASS " + servers.password + "\r\n";
  ASSERT_EQ(VoSSLServSend(session.ssl, &user[0], session.Reply(), 1024, (char*)"331 Please specify the password."), 1);
  EXPECT_STREQ(session.reply.data(), "331 Please specify the password.\r\n");
  ASSERT_EQ(VoSSLServSend(session.ssl, &pass[0], session.Reply(), 1024, (char*)"230 Login successful."), 1);
  EXPECT_STREQ(session.reply.data(), "230 Login successful.\r\n");
  EXPECT_EQ(VoSSLServSend(session.ssl, (char*)"OPTS UTF8 ON\r\n", session.Reply(), 1024, (char*)"200"), 1);
  EXPECT_EQ(VoSSLServSend(session.ssl, (char*)"TYPE I\r\n", session.Reply(), 1024, (char*)"200"), 1);

  // A command sent alone, its reply read alone.
  EXPECT_EQ(VoSSLServSend(session.ssl, (char*)"NOOP \r\n", session.Reply()), 1);
  char buffer[256] = "";
  ASSERT_GT(VoSSLServReadByte(session.ssl, buffer, sizeof(buffer)), 0);
  EXPECT_EQ(std::string(buffer).substr(0, 3), "200");

  // A command too long for the 65,536-byte buffer is not sent cut (without its line end); the
  // connection goes on answering the next command.
  std::string tooLong = "DELE " + std::string(70000, 'a') + "\r\n";
  EXPECT_EQ(VoSSLServSendRtInt(session.ssl, &tooLong[0]), -1);
  EXPECT_EQ(VoSSLServSend(session.ssl, &tooLong[0], session.Reply(), 1024, (char*)"250"), 0);
  ASSERT_EQ(VoSSLServSend(session.ssl, (char*)"NOOP \r\n", session.Reply(), 1024, (char*)"200"), 1);
  EXPECT_EQ(std::string(session.reply.data()).substr(0, 3), "200");

  // PASV over TLS: a plain socket connected to the server's passive port.
  SOCKET data = INVALID_SOCKET;
  EXPECT_EQ(SSL_SendPASV(session.ssl, &data, &session.server), 1);
  EXPECT_NE(data, INVALID_SOCKET);
  if (data != INVALID_SOCKET) VoCloseSocket(data);
}

// Every failure of the server's certificate ends the connection attempt with no connection
// object, so there is nothing to send USER and PASS over. It comes back as its own result and
// shows no box: sessions run on worker threads, where a box would stand with no owner.
TEST_F(VoSSLTest, CertificateFailuresStopBeforeTheLogin) {
  struct Case {
    const char* id;
    bool trustTestCA;
    const char* name;  // nullptr: the certificate's own name
  } cases[] = {
      {"untrusted-chain", false, nullptr},
      {"other-name", true, "other.example"},
      {"suffix-of-the-name", true, "test.localhost"},
      {"address-not-in-certificate", true, "127.0.0.1"},
      {"no-name-configured", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoSSLSetCAFile(c.trustTestCA ? (char*)servers.caFile.c_str() : nullptr);
    VoSSLSetServerName(c.name ? (char*)c.name : (char*)servers.certName.c_str());
    DialogAnswerer answerer;
    TlsSession session;
    EXPECT_FALSE(session.Start(servers));
    EXPECT_EQ(session.setUp, kVoSSLCertificateRefused);
    EXPECT_EQ(session.ssl, nullptr);
    EXPECT_STRNE(session.errorText, "");
    EXPECT_EQ(answerer.count(), 0);
  }
}

// The box a program's window thread shows for a refused certificate: the system's own words,
// owned by the window given, which stays disabled while it stands; either answer only closes it.
TEST_F(VoSSLTest, TheRefusalIsSaidInABoxOwnedByTheWindowGiven) {
  RecordingWindow owner;
  for (int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer);
    bool ownerDisabled = false;
    HWND boxOwner = nullptr;
    DialogAnswerer answerer;
    answerer.AnswerWith([&](HWND box) {
      boxOwner = GetWindow(box, GW_OWNER);
      ownerDisabled = !IsWindowEnabled(owner.hwnd());
      return answer;
    });
    VoSSLSayCertificateRefused(owner.hwnd());
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last()->caption, "サーバー認証");
    EXPECT_EQ(answerer.last()->text, "サーバー認証で失敗しました。");
    EXPECT_EQ(answerer.last()->buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(boxOwner, owner.hwnd());
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  }
}

TEST_F(VoSSLTest, ContextAndConnectionComeBackThroughTheirArguments) {
  TlsSession::Trust(servers);
  SSL_CTX* context = nullptr;
  ASSERT_EQ(Init_CTX(&context), 1);
  EXPECT_NE(context, nullptr);
  EXPECT_EQ(Init_CTX(nullptr), 0);
  char errorText[256];
  SSL* connection = (SSL*)&errorText;
  EXPECT_EQ(InitSetUpSSL(context, INVALID_SOCKET, &connection, errorText), 0);
  EXPECT_EQ(connection, nullptr);
  VoSSLFreeContext(context);

  // A CA file that cannot be read gives no context.
  VoSSLSetCAFile((char*)"C:\\no-such-folder\\ca.pem");
  context = (SSL_CTX*)&errorText;
  EXPECT_EQ(Init_CTX(&context), 0);
  EXPECT_EQ(context, nullptr);
}

TEST_F(VoSSLTest, SilentServerReadTimesOutAfterTenSeconds) {
  TlsSession session;
  ASSERT_TRUE(session.Login(servers)) << session.errorText << " " << session.reply.data();
  char buffer[1024];
  memset(buffer, 0, sizeof(buffer));
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(VoSSLServReadByte(session.ssl, buffer, sizeof(buffer)), -1);
  double elapsed = SecondsSince(start);
  EXPECT_GE(elapsed, 9.5);
  EXPECT_LT(elapsed, 14.0);
  EXPECT_STREQ(buffer, kTimeout);
}

// A command the server waits to see the end of: the reply never comes, the command fails after
// 10 s with the time-out text in the reply and the command buffer as it was.
TEST_F(VoSSLTest, CommandWithoutAReplyFailsAfterTenSeconds) {
  TlsSession session;
  ASSERT_TRUE(session.Login(servers)) << session.errorText << " " << session.reply.data();
  char command[16] = "NOOP";
  ULONGLONG start = GetTickCount64();
  EXPECT_EQ(VoSSLServSend(session.ssl, command, session.Reply(), 1024, (char*)"200"), 0);
  EXPECT_GE(SecondsSince(start), 9.5);
  EXPECT_STREQ(session.reply.data(), kTimeout);
  EXPECT_STREQ(command, "NOOP");
}

// Two servers in one program: each context carries its own server's name, so a connection is
// verified against its own server whatever the process-wide name says; a context without a
// name of its own still follows the process-wide one. Listing a folder runs TLS on a data
// connection made from the same context, which must pass the same check.
TEST_F(VoSSLTest, EachContextIsVerifiedAgainstItsOwnServersName) {
  VoSSLSetCAFile((char*)servers.caFile.c_str());
  VoSSLSetServerName((char*)"update.example");
  init_OpenSSL();
  seed_prng();

  TlsSession own;
  ASSERT_TRUE(VoCreateSocket(&own.s));
  sockaddr_in unused = {};
  ASSERT_EQ(VoConnectServer(nullptr, (char*)servers.host.c_str(), unused, servers.tlsPort, own.s, &own.server), 1);
  ASSERT_EQ(SendAUTH(own.s), 1);
  ASSERT_EQ(Init_CTX(&own.context), 1);
  EXPECT_EQ(VoSSLSetContextServerName(own.context, (char*)servers.certName.c_str()), 1);
  ASSERT_EQ(InitSetUpSSL(own.context, own.s, &own.ssl, own.errorText), 1) << own.errorText;
  std::string user = "USER " + servers.user + "\r\n";
  std::string pass = "PASS " + servers.password + "\r\n";
  ASSERT_EQ(SSL_SendPBSZ(own.ssl), 1);
  ASSERT_EQ(SSL_SendPROT(own.ssl), 1);
  ASSERT_EQ(VoSSLServSend(own.ssl, &user[0], own.Reply(), 1024, (char*)"331"), 1);
  ASSERT_EQ(VoSSLServSend(own.ssl, &pass[0], own.Reply(), 1024, (char*)"230"), 1);
  FtpFileList list;
  EXPECT_EQ(SSL_PrepareFtpFileList(own.ssl, own.context, &own.server, (char*)"/marketday", &list), 1);
  EXPECT_NE(list.SearchFileElm((char*)"marketday_jpn.csv"), nullptr);

  // A context of its own without a name: the process-wide "update.example" does not match.
  TlsSession other;
  EXPECT_FALSE(other.Start(servers));
  EXPECT_EQ(other.ssl, nullptr);
  EXPECT_EQ(other.setUp, kVoSSLCertificateRefused);

  // Back to the process-wide name when the context's own is cleared.
  SSL_CTX* context = nullptr;
  ASSERT_EQ(Init_CTX(&context), 1);
  EXPECT_EQ(VoSSLSetContextServerName(context, (char*)servers.certName.c_str()), 1);
  EXPECT_EQ(VoSSLSetContextServerName(context, nullptr), 1);
  EXPECT_EQ(VoSSLSetContextServerName(nullptr, (char*)"x"), 0);
  VoSSLFreeContext(context);
  VoSSLSetServerName((char*)servers.certName.c_str());
}

}  // namespace VoSSL_test
