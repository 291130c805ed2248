// A Linux peer started by a CTest fixture is reachable from a test under Wine: the echo
// fixture's state names its port, and Winsock gets every byte back from it.
#include "base/VoCompat.h"
#include "FixtureState.h"
#include <gtest/gtest.h>
#include <string>

namespace FixtureState_test {

namespace {

// Sends all of data on s, then reads until as many bytes came back (or the peer stops).
std::string EchoThrough(SOCKET s, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    int n = send(s, data.data() + sent, (int)(data.size() - sent), 0);
    if (n <= 0) return "";
    sent += (size_t)n;
  }
  std::string back;
  char buf[4096];
  while (back.size() < data.size()) {
    int n = recv(s, buf, sizeof(buf), 0);
    if (n <= 0) break;
    back.append(buf, (size_t)n);
  }
  return back;
}

}  // namespace

TEST(FixtureState, EchoPeerSendsEveryByteBack) {
  FixtureState state;
  ASSERT_TRUE(state.Load("echo")) << state.error();
  int port = state.Port();
  ASSERT_GT(port, 0);
  EXPECT_FALSE(state.Get("pid").empty());

  WSADATA wsa;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  ASSERT_NE(s, INVALID_SOCKET);
  DWORD timeoutMs = 5000;
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, (const char*)&timeoutMs, sizeof(timeoutMs));
  sockaddr_in addr;
  ZeroMemory(&addr, sizeof(addr));
  addr.sin_family = AF_INET;
  addr.sin_port = htons((u_short)port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(s, (sockaddr*)&addr, sizeof(addr)), 0) << WSAGetLastError();

  // Shift-JIS text, a NUL, every byte value, and more than one read's worth.
  std::string data = "ソフト表示能力";
  data.push_back('\0');
  for (int i = 0; i < 256; ++i) data.push_back((char)i);
  data += std::string(70000, 'x');
  EXPECT_EQ(EchoThrough(s, data), data);

  closesocket(s);
  WSACleanup();
}

TEST(FixtureState, UnknownFixtureIsReported) {
  FixtureState state;
  EXPECT_FALSE(state.Load("no_such_fixture"));
  EXPECT_NE(state.error().find("no_such_fixture.state"), std::string::npos) << state.error();
  EXPECT_EQ(state.Port(), 0);
}

TEST(FixtureState, LinuxPathsBecomeDriveZPaths) {
  struct Case {
    const char* id;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"absolute", "/work/build/fixture-state", "Z:\\work\\build\\fixture-state"},
      {"root", "/", "Z:\\"},
      {"already Windows", "C:\\temp\\x", "C:\\temp\\x"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(WinePath(c.in), c.out);
  }
}

}  // namespace FixtureState_test
