// Winsock error texts: name, code in parentheses (not for the overlapped-I/O codes), colon and
// description; nothing for a code outside the table.
#include "base/VoCompat.h"
#include "net/VoWSAError.h"

#include <gtest/gtest.h>

namespace VoWSAError_test {

TEST(VoWSAError, TextsOfCodes) {
  struct Case {
    const char* id;
    int code;
    int found;
    const char* text;
  } cases[] = {
      {"refused", 10061, 1, "WSAECONNREFUSED(10061):接続が拒否されました。"},
      {"timed-out", 10060, 1, "WSAETIMEDOUT(10060):接続がタイムアウトになりました。"},
      {"host-not-found", 11001, 1, "WSAHOST_NOT_FOUND(11001):ホストが見つかりません。"},
      {"overlapped-without-code", 997, 1, "WSA_IO_PENDING:重複操作は後で完了します。"},
      {"unknown", 12345, 0, ""},
      {"zero", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    char text[256] = "stale";
    EXPECT_EQ(VoWSAGetLastError(c.code, text), c.found);
    EXPECT_STREQ(text, c.text);
  }
}

}  // namespace VoWSAError_test
