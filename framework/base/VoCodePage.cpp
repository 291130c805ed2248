// Code-page conversions through UTF-16: the needed size is asked first, the text converted
// into a heap buffer of that size, then copied into the caller's buffer, cut at a character
// boundary of the target code page when the caller's size is too small.
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <utility>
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

// The line (from 1) holding the byte at offset.
int LineAt(const std::string& text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') ++line;
  }
  return line;
}

// The offset of the first byte Shift-JIS cannot read, or npos.
size_t FirstBadSjis(const std::string& s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  for (size_t i = 0; i < n;) {
    unsigned char b = p[i];
    if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) {
      ++i;
      continue;
    }
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    if (!lead || i + 1 >= n) return i;
    unsigned char t = p[i + 1];
    if (t < 0x40 || t == 0x7F || t > 0xFC) return i;
    i += 2;
  }
  return std::string::npos;
}

// The offset of the first byte that starts no well-formed UTF-8 sequence, or npos.
size_t FirstBadUtf8(const std::string& s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  for (size_t i = 0; i < n;) {
    unsigned char b = p[i];
    size_t len = b < 0x80                   ? 1
                 : (b >= 0xC2 && b <= 0xDF) ? 2
                 : (b >= 0xE0 && b <= 0xEF) ? 3
                 : (b >= 0xF0 && b <= 0xF4) ? 4
                                            : 0;
    if (len == 0 || i + len > n) return i;
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return i;
    }
    i += len;
  }
  return std::string::npos;
}

// Characters that converters outside Windows write where Windows' Shift-JIS has a character of
// its own (the JIS mapping against code page 932's): Windows' conversion takes them by best
// fit, Wine's knows none of them, so they are taken here, the same under both.
struct NearestForm {
  wchar_t from;
  wchar_t to;
};
const NearestForm kNearestForms[] = {
    {0x301C, 0xFF5E},  // wave dash: fullwidth tilde
    {0x2016, 0x2225},  // double vertical line: parallel to
    {0x2212, 0xFF0D},  // minus sign: fullwidth hyphen-minus
    {0x2014, 0x2015},  // em dash: horizontal bar
    {0x00A2, 0xFFE0},  // cent sign
    {0x00A3, 0xFFE1},  // pound sign
    {0x00AC, 0xFFE2},  // not sign
    {0x00A6, 0xFFE4},  // broken bar
};

// Takes the nearest forms above in place, and a surrogate pair (no Shift-JIS character lies
// outside the BMP) as one U+FFFD, which the conversion gives the substitute once instead of
// twice. The offset of the first character changed, or npos.
size_t TakeNearestForms(std::wstring* wide) {
  std::wstring& w = *wide;
  size_t first = std::wstring::npos;
  size_t out = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    wchar_t c = w[i];
    bool changed = false;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF) {
      c = 0xFFFD;
      ++i;
      changed = true;
    } else {
      for (const NearestForm& f : kNearestForms) {
        if (c != f.from) continue;
        c = f.to;
        changed = true;
        break;
      }
    }
    if (changed && first == std::wstring::npos) first = out;
    w[out++] = c;
  }
  w.resize(out);
  return first;
}

// The line (from 1) of the first character the conversion could not give exactly (best fit or
// the substitute), or of the offset nearest where a nearest form was taken, whichever comes
// first; 0 when neither happened.
int FirstReplacedLine(const std::wstring& wide, size_t nearest) {
  int nearestLine = 0;
  if (nearest != std::wstring::npos) {
    nearestLine = 1;
    for (size_t i = 0; i < nearest; ++i) nearestLine += wide[i] == L'\n' ? 1 : 0;
  }
  const DWORD exact = WC_NO_BEST_FIT_CHARS;
  BOOL used = FALSE;
  WideCharToMultiByte(CP_THREAD_ACP, exact, wide.data(), (int)wide.size(), nullptr, 0, nullptr, &used);
  if (!used) return nearestLine;
  // Only a text the conversion could not give exactly pays for finding its line.
  int line = 1;
  for (size_t start = 0; start <= wide.size() && (nearestLine == 0 || line < nearestLine);) {
    size_t end = wide.find(L'\n', start);
    if (end == std::wstring::npos) end = wide.size();
    BOOL inLine = FALSE;
    if (end > start) {
      WideCharToMultiByte(CP_THREAD_ACP, exact, wide.data() + start, (int)(end - start), nullptr, 0, nullptr,
                          &inLine);
    }
    if (inLine) return line;
    ++line;
    start = end + 1;
  }
  return nearestLine;
}

// UTF-16 to the thread's code page, characters it lacks replaced (see VoDecodeText); the first
// line of a replacement goes to the fault when there is one.
bool WideToAnsi(std::wstring wide, std::string* out, VoDecodeFault* fault) {
  out->clear();
  if (wide.empty()) return true;
  const size_t nearest = TakeNearestForms(&wide);
  int n = WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return false;
  out->resize(n);
  if (WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), (int)wide.size(), &(*out)[0], n, nullptr, nullptr) != n) {
    return false;
  }
  if (fault) fault->replacedLine = FirstReplacedLine(wide, nearest);
  return true;
}

bool RefuseWith(VoDecodeFault* fault, VoDecodeFault::Kind kind, int line) {
  fault->kind = kind;
  fault->line = line;
  return false;
}

}  // namespace

bool VoDecodeText(const std::string& bytes, const char* encoding, std::string* text, VoDecodeFault* fault) {
  if (fault) *fault = VoDecodeFault{VoDecodeFault::kNone, 0, 0};
  text->clear();
  if (strcmp(encoding, "UTF-16") == 0) {
    size_t from = 0;
    bool bigEndian = false;
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE) {
      from = 2;
    } else if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFE && (unsigned char)bytes[1] == 0xFF) {
      from = 2;
      bigEndian = true;
    }
    // An odd last byte is half a unit: nothing can be made of it.
    if (fault && (bytes.size() - from) % 2 != 0) return RefuseWith(fault, VoDecodeFault::kOddUtf16, 0);
    std::wstring wide((bytes.size() - from) / 2, L'\0');
    for (size_t i = 0; i < wide.size(); ++i) {
      unsigned char a = (unsigned char)bytes[from + 2 * i];
      unsigned char b = (unsigned char)bytes[from + 2 * i + 1];
      wide[i] = bigEndian ? (wchar_t)((a << 8) | b) : (wchar_t)((b << 8) | a);
    }
    return WideToAnsi(std::move(wide), text, fault);
  }
  if (strcmp(encoding, "UTF-8") == 0) {
    size_t from = 0;
    if (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
        (unsigned char)bytes[2] == 0xBF) {
      from = 3;
    }
    if (fault) {
      std::string body = bytes.substr(from);
      size_t bad = FirstBadUtf8(body);
      if (bad != std::string::npos) return RefuseWith(fault, VoDecodeFault::kBadUtf8, LineAt(body, bad));
    }
    std::wstring wide;
    if (bytes.size() > from) {
      int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + from, (int)(bytes.size() - from), nullptr, 0);
      if (n <= 0) return false;
      wide.resize(n);
      if (MultiByteToWideChar(CP_UTF8, 0, bytes.data() + from, (int)(bytes.size() - from), &wide[0], n) != n) {
        return false;
      }
    }
    return WideToAnsi(std::move(wide), text, fault);
  }
  if (strcmp(encoding, "Shift-JIS") == 0) {
    if (fault) {
      size_t bad = FirstBadSjis(bytes);
      if (bad != std::string::npos) return RefuseWith(fault, VoDecodeFault::kBadSjis, LineAt(bytes, bad));
    }
    *text = bytes;
    return true;
  }
  if (fault) return RefuseWith(fault, VoDecodeFault::kUnknownCode, 0);
  return true;
}

bool VoDecodeUnnamedText(const std::string& bytes, std::string* text, VoDecodeFault* fault) {
  VoDecodeFault unasked;
  if (fault == nullptr) fault = &unasked;
  const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
    return VoDecodeText(bytes, "UTF-16", text, fault);
  }
  if (VoDecodeText(bytes, "UTF-8", text, fault)) return true;
  // Well-formed UTF-8 (or a file that says it is UTF-8) is UTF-8 even when Shift-JIS lacks a
  // character of it: read as Shift-JIS it would only give other characters.
  const bool markedUtf8 = bytes.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF;
  if (fault->kind != VoDecodeFault::kBadUtf8 || markedUtf8) return false;
  VoDecodeFault asUtf8 = *fault;
  if (VoDecodeText(bytes, "Shift-JIS", text, fault)) return true;
  // Neither reads: the code that got further is the likelier one, and its line the one to mend
  // (UTF-8 on a tie, the code the list is written in by default).
  if (asUtf8.line >= fault->line) *fault = asUtf8;
  return false;
}

const char* VoDecodeFaultReason(VoDecodeFault::Kind kind) {
  switch (kind) {
    case VoDecodeFault::kOddUtf16:
      return "UTF-16として読めません（バイト数が奇数です）";
    case VoDecodeFault::kBadUtf8:
      return "UTF-8として読めない文字があります";
    case VoDecodeFault::kBadSjis:
      return "Shift-JISとして読めない文字があります";
    default:
      return "";
  }
}

void VoDecodeFaultNote(const VoDecodeFault& fault, char* out, int size) {
  if (size <= 0) return;
  out[0] = '\0';
  const char* reason = VoDecodeFaultReason(fault.kind);
  if (reason[0] == '\0' || fault.line <= 0) return;
  char note[160];
  snprintf(note, sizeof(note), "（%d行目: %s）", fault.line, reason);
  VoStrCopy(out, size, note);
}

void VoDecodeReplacedNote(const char* path, int replacedLine, char* out, int size) {
  if (size <= 0) return;
  out[0] = '\0';
  if (replacedLine <= 0) return;
  std::string note = std::string(path ? path : "") + " の " + std::to_string(replacedLine) +
                     "行目から、Shift-JISで表せない文字を近い文字か「?」に置き換えて読み込みました";
  VoStrCopy(out, size, note.c_str());
}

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
