// The table of Winsock error texts. The descriptions follow the published Winsock error list;
// the overlapped-I/O codes (below 10000) are shown without their number, as that list names
// them.
#include "base/VoCompat.h"
#include "net/VoWSAError.h"
#include "base/VoSjis.h"

#include <stdio.h>

namespace {

// One row per Winsock code: its number, symbolic name and description, and showCode, which decides
// whether the number appears in parentheses after the name.
struct WsaErrorText {
  int code;
  const char* name;
  const char* description;
  bool showCode;
};

// VoWSAGetLastError searches this table from the top and uses the first row whose code matches, so
// a code must appear only once. For example, 10054 becomes "WSAECONNRESET(10054):" followed by its
// description, and 995 becomes "WSA_OPERATION_ABORTED:" followed by its description.
const WsaErrorText kWsaErrors[] = {
    {6, "WSA_INVALID_HANDLE", "指定されたイベント オブジェクトのハンドルが無効です。", false},
    {8, "WSA_NOT_ENOUGH_MEMORY", "十分なメモリがありません。", false},
    {87, "WSA_INVALID_PARAMETER", "1 つ以上のパラメーターが無効です。", false},
    {995, "WSA_OPERATION_ABORTED", "重複操作は中止されました。", false},
    {996, "WSA_IO_INCOMPLETE", "重複 I/O イベント オブジェクトがシグナル状態ではありません。", false},
    {997, "WSA_IO_PENDING", "重複操作は後で完了します。", false},
    {10004, "WSAEINTR", "関数呼び出しが中断されました。", true},
    {10013, "WSAEACCES", "アクセス許可が拒否されました。", true},
    {10014, "WSAEFAULT", "アドレスが正しくありません。", true},
    {10022, "WSAEINVAL", "引数が無効です。", true},
    {10024, "WSAEMFILE", "開いているファイルが多すぎます。", true},
    {10035, "WSAEWOULDBLOCK", "リソースが一時的に利用できません。", true},
    {10036, "WSAEINPROGRESS", "操作は現在実行中です。", true},
    {10037, "WSAEALREADY", "操作は既に実行中です。", true},
    {10038, "WSAENOTSOCK", "ソケット以外のものに対してソケット操作を行いました。", true},
    {10039, "WSAEDESTADDRREQ", "宛先アドレスが必要です。", true},
    {10040, "WSAEMSGSIZE", "メッセージが長すぎます。", true},
    {10041, "WSAEPROTOTYPE", "ソケットに対するプロトコルの種類が正しくありません。", true},
    {10042, "WSAENOPROTOOPT", "プロトコル オプションが正しくありません。", true},
    {10043, "WSAEPROTONOSUPPORT", "プロトコルはサポートされていません。", true},
    {10044, "WSAESOCKTNOSUPPORT", "ソケットの種類はサポートされていません。", true},
    {10045, "WSAEOPNOTSUPP", "操作はサポートされていません。", true},
    {10046, "WSAEPFNOSUPPORT", "プロトコル ファミリはサポートされていません。", true},
    {10048, "WSAEADDRINUSE", "アドレスは既に使用中です。", true},
    {10049, "WSAEADDRNOTAVAIL", "要求されたアドレスを割り当てることができません。", true},
    {10050, "WSAENETDOWN", "ネットワークがダウンしています。", true},
    {10051, "WSAENETUNREACH", "ネットワークに到達できません。", true},
    {10052, "WSAENETRESET", "リセット時にネットワーク接続が切断されました。", true},
    {10053, "WSAECONNABORTED", "ソフトウェアによって接続が中止されました。", true},
    {10054, "WSAECONNRESET", "ピアによって接続がリセットされました。", true},
    {10055, "WSAENOBUFS", "使用できるバッファー領域がありません。", true},
    {10056, "WSAEISCONN", "ソケットは既に接続されています。", true},
    {10057, "WSAENOTCONN", "ソケットが接続されていません。", true},
    {10058, "WSAESHUTDOWN", "ソケットのシャットダウン後は送信できません。", true},
    {10060, "WSAETIMEDOUT", "接続がタイムアウトになりました。", true},
    {10061, "WSAECONNREFUSED", "接続が拒否されました。", true},
    {10064, "WSAEHOSTDOWN", "ホストがダウンしています。", true},
    {10065, "WSAEHOSTUNREACH", "ホストへのルートがありません。", true},
    {10067, "WSAEPROCLIM", "プロセスが多すぎます。", true},
    {10091, "WSASYSNOTREADY", "ネットワーク サブシステムを使用できません。", true},
    {10092, "WSAVERNOTSUPPORTED", "Winsock.dll のバージョンが範囲外です。", true},
    {10093, "WSANOTINITIALISED", "WSAStartup がまだ正常に実行されていません。", true},
    {10101, "WSAEDISCON", "正常なシャットダウンが進行中です。", true},
    {10107, "WSASYSCALLFAILURE", "システム コールが失敗しました。", true},
    {10109, "WSATYPE_NOT_FOUND", "クラスの種類が見つかりません。", true},
    {11001, "WSAHOST_NOT_FOUND", "ホストが見つかりません。", true},
    {11002, "WSATRY_AGAIN", "権限のないホストが見つかりません。", true},
    {11003, "WSANO_RECOVERY", "回復不能なエラーが発生しました。", true},
    {11004, "WSANO_DATA", "有効な名前ですが、要求された種類のデータ レコードがありません。", true},
};

// The size of the caller's buffer that the finished text is copied into, matching the 256 bytes
// the header asks callers to provide.
const int kTextSize = 256;

}  // namespace

// A null buffer returns 0 without writing anything.
int VoWSAGetLastError(int code, char* text) {
  if (text == nullptr) return 0;
  // The buffer is cleared before the search, so an unknown code leaves the caller with an empty
  // string rather than stale text.
  text[0] = '\0';
  for (const WsaErrorText& row : kWsaErrors) {
    if (row.code != code) continue;
    // Twice the final size, so snprintf can hold the name, number and description together before
    // the copy cuts the text to kTextSize.
    char line[kTextSize * 2];
    if (row.showCode) {
      snprintf(line, sizeof(line), "%s(%d):%s", row.name, row.code, row.description);
    } else {
      snprintf(line, sizeof(line), "%s:%s", row.name, row.description);
    }
    // The finished text is copied into the caller's 256-byte buffer through VoStrCopy.
    VoStrCopy(text, kTextSize, line);
    return 1;
  }
  // Only codes missing from the table reach this point, with the text already emptied.
  return 0;
}

// Builds the text on the stack and writes it to the debugger output; an unknown code writes
// nothing, not even the newline.
void VoWSAGetLastError(int code) {
  char text[kTextSize];
  if (VoWSAGetLastError(code, text)) {
    // The table texts carry no line end, so a separate newline keeps each report on its own line.
    OutputDebugStringA(text);
    OutputDebugStringA("\n");
  }
}
