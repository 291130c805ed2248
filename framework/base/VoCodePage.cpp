// Code-page conversions through UTF-16: the needed size is asked first, the text converted
// into a heap buffer of that size, then copied into the caller's buffer, cut at a character
// boundary of the target code page when the caller's size is too small.
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"

#include <limits.h>
#include <string.h>
#include <vector>

namespace {

// The UTF-16 form of a zero-ended multibyte text, terminator included; empty on failure.
std::vector<wchar_t> ToWide(UINT codePage, const char* text) {
  std::vector<wchar_t> wide;
  int n = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
  if (n <= 0) return wide;
  wide.resize(n);
  if (MultiByteToWideChar(codePage, 0, text, -1, wide.data(), n) <= 0) wide.clear();
  return wide;
}

// The multibyte form of a zero-ended UTF-16 text, terminator included; empty on failure.
std::vector<char> FromWide(UINT codePage, const wchar_t* text) {
  std::vector<char> bytes;
  int n = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return bytes;
  bytes.resize(n);
  if (WideCharToMultiByte(codePage, 0, text, -1, bytes.data(), n, nullptr, nullptr) <= 0) bytes.clear();
  return bytes;
}

// Longest prefix of a UTF-8 text of at most maxBytes bytes that does not end inside a
// character (continuation bytes are 10xxxxxx).
size_t Utf8FitLength(const char* text, size_t len, size_t maxBytes) {
  if (len <= maxBytes) return len;
  size_t cut = maxBytes;
  while (cut > 0 && ((unsigned char)text[cut] & 0xC0) == 0x80) --cut;
  return cut;
}

// Copies a converted, zero-ended text into out of outSize bytes, cut at a character boundary.
void CopyOut(const std::vector<char>& bytes, UINT codePage, char* out, int outSize) {
  if (outSize <= 0) return;
  if (bytes.empty()) {
    out[0] = '\0';
    return;
  }
  size_t cap = (size_t)outSize;
  if (codePage == CP_UTF8) {
    size_t len = Utf8FitLength(bytes.data(), bytes.size() - 1, cap - 1);
    memcpy(out, bytes.data(), len);
    out[len] = '\0';
  } else {
    VoStrCopy(out, cap, bytes.data());
  }
}

void Convert(UINT from, UINT to, const char* text, char* out, int outSize) {
  if (text == nullptr || out == nullptr) return;
  try {
    std::vector<wchar_t> wide = ToWide(from, text);
    std::vector<char> bytes;
    if (!wide.empty()) bytes = FromWide(to, wide.data());
    CopyOut(bytes, to, out, outSize);
  } catch (...) {
    if (outSize > 0) out[0] = '\0';
  }
}

// The whole conversion of a zero-ended text, terminator left off; "" on failure.
std::string ConvertWhole(UINT from, UINT to, const char* text) {
  if (text == nullptr || text[0] == '\0') return std::string();
  try {
    std::vector<wchar_t> wide = ToWide(from, text);
    if (wide.empty()) return std::string();
    std::vector<char> bytes = FromWide(to, wide.data());
    if (bytes.empty()) return std::string();
    return std::string(bytes.data(), bytes.size() - 1);
  } catch (...) {
    return std::string();
  }
}

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

}  // namespace

void ConvUTFtoSJIS(char* utf8, char* out) { Convert(CP_UTF8, CP_ACP, utf8, out, INT_MAX); }

void ConvUTFtoSJIS(char* utf8, char* out, int outSize) { Convert(CP_UTF8, CP_ACP, utf8, out, outSize); }

void ConvSJIStoUTF(char* sjis, char* out) { Convert(CP_ACP, CP_UTF8, sjis, out, INT_MAX); }

void ConvSJIStoUTF(char* sjis, char* out, int outSize) { Convert(CP_ACP, CP_UTF8, sjis, out, outSize); }

std::string VoSjisToUtf8(const char* sjis) { return ConvertWhole(CP_ACP, CP_UTF8, sjis); }

std::string VoUtf8ToSjis(const char* utf8) { return ConvertWhole(CP_UTF8, CP_ACP, utf8); }

void ConvUTF16toSJIS(char* utf16, char* out, int outSize) {
  if (utf16 == nullptr || out == nullptr) return;
  try {
    CopyOut(FromWide(CP_ACP, reinterpret_cast<const wchar_t*>(utf16)), CP_ACP, out, outSize);
  } catch (...) {
    if (outSize > 0) out[0] = '\0';
  }
}

void ConvUTF16toSJIS(char* utf16, char* out) { ConvUTF16toSJIS(utf16, out, INT_MAX); }

std::wstring StringToTChar(const std::string& utf8) {
  try {
    std::vector<wchar_t> wide = ToWide(CP_UTF8, utf8.c_str());
    return std::wstring(wide.begin(), wide.end());
  } catch (...) {
    return std::wstring();
  }
}

int UrlDecode(const wchar_t* text, wchar_t* out) {
  if (text == nullptr) return 0;
  try {
    std::string bytes;
    for (const wchar_t* p = text; *p != L'\0'; ++p) {
      if (*p == L'%' && HexValue(p[1]) >= 0) {
        // Only the first character must be a hex digit; the second counts when it is one.
        int value = HexValue(p[1]);
        if (p[2] != L'\0') {
          int low = HexValue(p[2]);
          if (low >= 0) value = value * 16 + low;
          p += 2;
        } else {
          p += 1;
        }
        bytes.push_back((char)value);
      } else {
        bytes.push_back((char)(*p & 0xFF));
      }
    }
    int n = MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), -1, nullptr, 0);
    if (n <= 0) return 0;
    if (out != nullptr) MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), -1, out, n);
    return n;
  } catch (...) {
    return 0;
  }
}
