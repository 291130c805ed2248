// CryptProtectData with the current user's key; no extra entropy and no prompt.
#include "base/VoCompat.h"
#include "workspace/ServicePassword.h"
#include <wincrypt.h>

#include <cstring>
#include <vector>

namespace {
const char kMark[] = "dpapi:";
const size_t kMarkLength = sizeof(kMark) - 1;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string ProtectServicePassword(const char* password) {
  // An empty or missing password yields empty text, so nothing is stored for it.
  if (password == nullptr || password[0] == '\0') return std::string();
  DATA_BLOB in;
  in.pbData = reinterpret_cast<BYTE*>(const_cast<char*>(password));
  in.cbData = (DWORD)strlen(password);
  DATA_BLOB out = {};
  // No prompt may appear; the sealed bytes come back in a system buffer that is freed after hex
  // encoding.
  if (!CryptProtectData(&in, L"kabuplus", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return std::string();
  }
  static const char kDigits[] = "0123456789abcdef";
  std::string text = kMark;
  // Each sealed byte becomes two lowercase digits, high nibble first: 0x3a gives "3a".
  for (DWORD i = 0; i < out.cbData; ++i) {
    text += kDigits[out.pbData[i] >> 4];
    text += kDigits[out.pbData[i] & 15];
  }
  LocalFree(out.pbData);
  return text;
}

int UnprotectServicePassword(const char* stored, char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  out[0] = '\0';
  // A missing value is a failure here and leaves out empty.
  if (stored == nullptr) return 0;
  if (strncmp(stored, kMark, kMarkLength) != 0) {
    size_t n = strlen(stored);
    // The plain text needs its closing zero too: a 10-character value needs an outSize of at least
    // 11.
    if (n >= outSize) return 0;
    memcpy(out, stored, n + 1);
    return 1;
  }
  const char* hex = stored + kMarkLength;
  size_t digits = strlen(hex);
  if (digits % 2 != 0) return 0;
  // The vector releases the decoded bytes on every early return.
  std::vector<BYTE> bytes(digits / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    int high = HexValue(hex[i * 2]), low = HexValue(hex[i * 2 + 1]);
    if (high < 0 || low < 0) return 0;
    bytes[i] = (BYTE)(high * 16 + low);
  }
  DATA_BLOB in;
  in.pbData = bytes.data();
  in.cbData = (DWORD)bytes.size();
  DATA_BLOB plain = {};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain)) return 0;
  // The strict comparison keeps room for the terminator written after the copy.
  int ok = plain.cbData < outSize;
  if (ok) {
    memcpy(out, plain.pbData, plain.cbData);
    out[plain.cbData] = '\0';
  }
  // The decrypted password is wiped before the system buffer is freed.
  SecureZeroMemory(plain.pbData, plain.cbData);
  LocalFree(plain.pbData);
  return ok;
}
