// Sealing and opening the stored passwords through the system's data-protection API.
#include "base/VoCompat.h"
#include "workspace/SecretText.h"

#include <wincrypt.h>

#include <cstring>

#include "base/VoSjis.h"

namespace {
// A stored value that starts with this prefix is sealed; UnprotectSecretText copies any other
// value as it stands.
const char kPrefix[] = "dpapi:";
const size_t kPrefixLen = sizeof(kPrefix) - 1;
const char kDigits[] = "0123456789abcdef";

// Both letter cases are read although the writer emits lowercase; -1 marks any other character and
// makes the whole value unreadable.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

int ProtectSecretText(const char* plain, char* out, size_t cap) {
  if (out == nullptr || cap == 0) return 0;
  out[0] = '\0';
  if (plain == nullptr) plain = "";
  DATA_BLOB in = {(DWORD)strlen(plain), (BYTE*)plain};
  DATA_BLOB sealed = {0, nullptr};
  if (!CryptProtectData(&in, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed)) return 0;
  // The prefix, two digits per sealed byte and the closing zero must fit: 100 sealed bytes need 6
  // + 200 + 1 = 207 bytes, so cap 207 passes since 206 < 207.
  int ok = kPrefixLen + (size_t)sealed.cbData * 2 < cap;
  if (ok) {
    memcpy(out, kPrefix, kPrefixLen);
    char* p = out + kPrefixLen;
    for (DWORD i = 0; i < sealed.cbData; ++i) {
      *p++ = kDigits[sealed.pbData[i] >> 4];
      *p++ = kDigits[sealed.pbData[i] & 15];
    }
    *p = '\0';
  }
  // Freed whether or not the text fitted; on failure out stays empty from the start.
  LocalFree(sealed.pbData);
  return ok;
}

int UnprotectSecretText(const char* stored, char* out, size_t cap) {
  if (out == nullptr || cap == 0) return 0;
  out[0] = '\0';
  // A missing value reads as an empty password and counts as success.
  if (stored == nullptr) return 1;
  if (strncmp(stored, kPrefix, kPrefixLen) != 0) {
    if (strlen(stored) >= cap) return 0;
    VoStrCopy(out, cap, stored);
    return 1;
  }
  const char* hex = stored + kPrefixLen;
  size_t n = strlen(hex);
  if (n % 2 != 0) return 0;
  // One spare byte keeps the buffer non-empty when nothing follows the prefix.
  BYTE* bytes = new BYTE[n / 2 + 1];
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = HexValue(hex[2 * i]), lo = HexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) {
      delete[] bytes;
      return 0;
    }
    bytes[i] = (BYTE)(hi * 16 + lo);
  }
  DATA_BLOB in = {(DWORD)(n / 2), bytes};
  DATA_BLOB plain = {0, nullptr};
  BOOL opened = CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain);
  delete[] bytes;
  if (!opened) return 0;
  int ok = plain.cbData < cap;
  if (ok) {
    memcpy(out, plain.pbData, plain.cbData);
    out[plain.cbData] = '\0';
  }
  // The opened password is wiped before its buffer goes back to the system.
  SecureZeroMemory(plain.pbData, plain.cbData);
  LocalFree(plain.pbData);
  return ok;
}
