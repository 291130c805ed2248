// Win32 error texts: entries at the table's start, middle and end, entries whose message is
// empty, neighbouring codes that keep their own names, codes the table lacks and negative
// codes, and a check that no entry outgrows the buffer size callers rely on.
#include "base/VoCompat.h"
#include "base/VoWin32Error.h"
#include <gtest/gtest.h>
#include <string.h>
#include <algorithm>
#include <iterator>
#include <string>

namespace VoWin32Error_test {

namespace {

std::string Text(int code) {
  char text[4096];
  memset(text, 'x', sizeof(text));
  VoGetLastError(code, text);
  return text;
}

TEST(VoWin32Error, Entries) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {0, "NO_ERROR(0):この操作を正しく終了しました。"},
      {2, "ERROR_FILE_NOT_FOUND(2):指定されたファイルが見つかりません。"},
      {3, "ERROR_PATH_NOT_FOUND(3):指定されたパスが見つかりません。"},
      {5, "ERROR_ACCESS_DENIED(5):アクセスが拒否されました。"},
      {112, "ERROR_DISK_FULL(112):ディスクに十分な空き領域がありません。"},
      {32, "ERROR_SHARING_VIOLATION(32):プロセスはファイルにアクセスできません。別のプロセスが使用中です。"},
      {34, "ERROR_WRONG_DISK(34):"},
      {183, "ERROR_ALREADY_EXISTS(183):既に存在するファイルを作成することはできません。"},
      {216, "ERROR_EXE_MACHINE_TYPE_MISMATCH(216):"},
      {1223, "ERROR_CANCELLED(1223):この操作はユーザーによって取り消されました。"},
      {14052, "ERROR_SXS_XML_E_UNCLOSEDTAG(14052):"},
      {9000, "DNS_ERROR_RESPONSE_CODES_BASE(9000):"},
      {10061, "WSAECONNREFUSED(10061):対象のコンピューターによって拒否されたため、接続できませんでした。"},
      {10000, "WSABASEERR(10000):"},
      {10060,
       "WSAETIMEDOUT(10060):接続済みの呼び出し先が一定の時間を過ぎても正しく応答しなかったため、接続できませんでし"
       "た。または接続済みのホストが応答しなかったため、確立された接続は失敗しました。"},
      {14080,
       "ERROR_SXS_INVALID_ASSEMBLY_IDENTITY_ATTRIBUTE_NAME(14080):供給されたアセンブリの ID に、XML "
       "名では許可されていない文字を含んだ名前が 1 つ以上あります。"},
      // Codes the table does not cover.
      {35, "不明なエラー"},
      {40, "不明なエラー"},
      {14081, "不明なエラー"},
      {9906, "不明なエラー"},   // past the DNS family
      {13884, "不明なエラー"},  // an IPsec code newer than the table's header
      {100000, "不明なエラー"},
      {-1, "不明なエラー"},
      {-2147024891, "不明なエラー"},  // an HRESULT of ERROR_ACCESS_DENIED is no Win32 code
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Text(c.code)) << c.code;
}

TEST(VoWin32Error, NeighboursKeepTheirOwnNames) {
  struct Case {
    int code;
    const char* prefix;
  };
  const Case cases[] = {
      {1150, "ERROR_OLD_WIN_VERSION(1150):"},
      {1151, "ERROR_APP_WRONG_OS(1151):"},
      {1314, "ERROR_PRIVILEGE_NOT_HELD(1314):"},
      {1315, "ERROR_INVALID_ACCOUNT_NAME(1315):"},
      {1705, "RPC_S_INVALID_STRING_UUID(1705):"},
      {1706, "RPC_S_INVALID_ENDPOINT_FORMAT(1706):"},
      {8504, "ERROR_DS_SAM_INIT_FAILURE(8504):"},
      {8505, "ERROR_DS_SENSITIVE_GROUP_VIOLATION(8505):"},
      {258, "WAIT_TIMEOUT(258):"},
      {10060, "WSAETIMEDOUT(10060):"},
  };
  for (const Case& c : cases) {
    std::string text = Text(c.code);
    EXPECT_EQ(0u, text.find(c.prefix)) << c.code << " " << text;
  }
  // Distinct messages where the neighbours have one.
  EXPECT_NE(Text(1150).substr(strlen("ERROR_OLD_WIN_VERSION(1150):")),
            Text(1151).substr(strlen("ERROR_APP_WRONG_OS(1151):")));
}

TEST(VoWin32Error, EveryEntryFitsItsDocumentedBuffer) {
  size_t longest = 0;
  int entries = 0;
  for (int code = 0; code <= 14080; ++code) {
    std::string text = Text(code);
    if (text == "不明なエラー") continue;
    ++entries;
    longest = std::max(longest, text.size());
    // Every entry names its own code.
    EXPECT_NE(std::string::npos, text.find("(" + std::to_string(code) + "):")) << code;
  }
  EXPECT_LE(longest, 450u);
  EXPECT_GT(entries, 1800);
}

// Only the codes whose system message is empty end at the colon; every other entry carries
// its message.
TEST(VoWin32Error, OnlyTheEmptyMessagesEndAtTheColon) {
  const int kEmpty[] = {34,   106,  129,  182,  188,  189,  190,  191,  192,  193,  194,   195,
                        198,  201,  202,  216,  217,  218,  317,  1286, 8504, 8541, 8561,  8562,
                        9000, 9500, 9550, 9600, 9650, 9700, 9750, 9800, 9850, 9900, 10000, 14052};
  int empty = 0;
  for (int code = 0; code <= 14080; ++code) {
    std::string text = Text(code);
    if (text == "不明なエラー") continue;
    std::string tail = "(" + std::to_string(code) + "):";
    bool endsAtColon = text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    bool listed = std::find(std::begin(kEmpty), std::end(kEmpty), code) != std::end(kEmpty);
    EXPECT_EQ(listed, endsAtColon) << text;
    if (endsAtColon) ++empty;
  }
  EXPECT_EQ(empty, 36);
}

}  // namespace

}  // namespace VoWin32Error_test
