// Code-page conversions: Japanese texts round trip between Shift-JIS, UTF-8 and UTF-16; the
// sized forms never write past the caller's buffer (a canary byte behind it) and cut at a
// character boundary, the string forms convert texts of any length whole; URL decoding of
// percent-escaped UTF-8.
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace VoCodePage_test {

namespace {

struct RoundTripCase {
  const char* id;
  const char* sjis;  // the literal is Shift-JIS in the binary
  const char* utf8;  // u8 literals stay UTF-8
};

TEST(VoCodePage, JapaneseTextsRoundTrip) {
  const RoundTripCase cases[] = {
      {"kanji", "表示", u8"表示"},
      {"katakana-5c", "ソフト表示能力", u8"ソフト表示能力"},
      {"mixed", "銘柄7203_トヨタ.csv", u8"銘柄7203_トヨタ.csv"},
      {"nec-special", "①㈱", u8"①㈱"},
      {"half-width-kana", "ｶﾀｶﾅ", u8"ｶﾀｶﾅ"},
      {"ascii", "abc\\def", u8"abc\\def"},
      {"empty", "", u8""},
  };
  for (const RoundTripCase& c : cases) {
    std::string sjis = c.sjis, utf8 = c.utf8;
    char out[256];
    memset(out, 'Z', sizeof(out));
    ConvSJIStoUTF(&sjis[0], out);
    EXPECT_EQ(utf8, std::string(out)) << c.id;
    memset(out, 'Z', sizeof(out));
    ConvUTFtoSJIS(&utf8[0], out);
    EXPECT_EQ(sjis, std::string(out)) << c.id;
    memset(out, 'Z', sizeof(out));
    ConvSJIStoUTF(&sjis[0], out, sizeof(out));
    EXPECT_EQ(utf8, std::string(out)) << c.id;
  }
}

struct BoundCase {
  const char* id;
  bool toUtf8;
  const char* text;
  int outSize;
  const char* expected;
};

TEST(VoCodePage, SizedConversionsStayInsideBuffer) {
  const BoundCase cases[] = {
      {"utf8-cut-before-second-kanji", true, "表示", 6, u8"表"},  // 3 + 3 bytes need 7
      {"utf8-exact", true, "表示", 7, u8"表示"},
      {"utf8-nothing-fits", true, "表", 3, ""},
      {"sjis-cut-before-second-kanji", false, u8"表示ソ", 4, "表"},
      {"sjis-exact", false, u8"表示", 5, "表示"},
      {"sjis-ascii-cut", false, u8"abcdef", 4, "abc"},
      {"one-byte", true, "abc", 1, ""},
  };
  for (const BoundCase& c : cases) {
    std::string text = c.text;
    char buffer[32];
    memset(buffer, 'Z', sizeof(buffer));
    if (c.toUtf8) {
      ConvSJIStoUTF(&text[0], buffer, c.outSize);
    } else {
      ConvUTFtoSJIS(&text[0], buffer, c.outSize);
    }
    EXPECT_EQ(std::string(c.expected), std::string(buffer)) << c.id;
    EXPECT_EQ('Z', buffer[c.outSize]) << c.id << ": wrote past the buffer";
  }
  char untouched[4] = {'Z', 'Z', 'Z', 'Z'};
  char text[] = "abc";
  ConvSJIStoUTF(text, untouched, 0);
  EXPECT_EQ('Z', untouched[0]);
}

std::string Repeat(const char* piece, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

struct WholeCase {
  const char* id;
  std::string sjis;
  std::string utf8;
};

// Fixed 256-, 1024- and 2048-byte buffers once cut such texts silently: a double-byte
// character across each of those sizes in either code page, and texts far past them.
TEST(VoCodePage, StringFormsConvertTheWholeText) {
  const WholeCase cases[] = {
      {"empty", "", u8""},
      {"ascii", "SELECT code FROM kabukadb;", u8"SELECT code FROM kabukadb;"},
      {"sjis-kanji-across-256", std::string(255, 'a') + "表示", std::string(255, 'a') + u8"表示"},
      {"sjis-kanji-across-1024", std::string(1023, 'a') + "ソ", std::string(1023, 'a') + u8"ソ"},
      {"sjis-kanji-across-2048", std::string(2047, 'a') + "能", std::string(2047, 'a') + u8"能"},
      {"utf8-kanji-across-256", Repeat("表", 86), Repeat(u8"表", 86)},
      {"utf8-kanji-across-2048", "a" + Repeat("ソ", 683), "a" + Repeat(u8"ソ", 683)},
      {"long-mixed", Repeat("銘柄7203_トヨタ,", 2000), Repeat(u8"銘柄7203_トヨタ,", 2000)},
  };
  for (const WholeCase& c : cases) {
    EXPECT_EQ(c.utf8, VoSjisToUtf8(c.sjis.c_str())) << c.id;
    EXPECT_EQ(c.sjis, VoUtf8ToSjis(c.utf8.c_str())) << c.id;
  }
  EXPECT_EQ("", VoSjisToUtf8(nullptr));
  EXPECT_EQ("", VoUtf8ToSjis(nullptr));
}

TEST(VoCodePage, NullTextWritesNothing) {
  char out[8] = "keep";
  ConvUTFtoSJIS(nullptr, out);
  ConvSJIStoUTF(nullptr, out);
  ConvUTF16toSJIS(nullptr, out);
  EXPECT_STREQ("keep", out);
}

TEST(VoCodePage, Utf16ToShiftJis) {
  const wchar_t wide[] = L"表示ソフト①";
  char out[64];
  ConvUTF16toSJIS((char*)wide, out);
  EXPECT_STREQ("表示ソフト①", out);
  char small[6];
  memset(small, 'Z', sizeof(small));
  ConvUTF16toSJIS((char*)wide, small, 5);
  EXPECT_STREQ("表示", small);
  EXPECT_EQ('Z', small[5]);
}

TEST(VoCodePage, StringToTCharCountsTerminator) {
  std::wstring wide = StringToTChar(u8"表示a");
  ASSERT_EQ(4u, wide.size());
  EXPECT_EQ(L'表', wide[0]);
  EXPECT_EQ(L'示', wide[1]);
  EXPECT_EQ(L'a', wide[2]);
  EXPECT_EQ(L'\0', wide[3]);
  EXPECT_EQ(1u, StringToTChar("").size());
}

struct DecodeCase {
  const char* id;
  const char* encoding;
  std::string bytes;
  const char* lenient;       // the lenient text; null where only its success is promised
  VoDecodeFault::Kind kind;  // the strict decode's fault
  int line;
};

// One table for both modes: the lenient reader of CSV tables and the strict one of the price
// import read the same bytes; where the strict one refuses, the lenient one still gives a text.
TEST(VoCodePage, DecodeTextLenientAndStrict) {
  const std::string sjis = "a\r\n表";  // Shift-JIS in the binary
  const std::string utf8 = u8"a\r\n表";
  const DecodeCase cases[] = {
      {"sjis", "Shift-JIS", sjis, "a\r\n表", VoDecodeFault::kNone, 0},
      {"sjis-lone-lead-line-3", "Shift-JIS", std::string("a\nb\n\x82"), "a\nb\n\x82", VoDecodeFault::kBadSjis, 3},
      {"sjis-0x80-line-2", "Shift-JIS", std::string("a\r\n\x80"), "a\r\n\x80", VoDecodeFault::kBadSjis, 2},
      {"utf8", "UTF-8", utf8, "a\r\n表", VoDecodeFault::kNone, 0},
      {"utf8-bom", "UTF-8", "\xEF\xBB\xBF" + utf8, "a\r\n表", VoDecodeFault::kNone, 0},
      {"utf8-bom-only", "UTF-8", "\xEF\xBB\xBF", "", VoDecodeFault::kNone, 0},
      {"utf8-cut-line-2", "UTF-8", std::string("a\n\xE3\x81"), nullptr, VoDecodeFault::kBadUtf8, 2},
      {"utf8-outside-the-bmp", "UTF-8", std::string("a\r\n\xF0\x9F\x98\x80"), "a\r\n?", VoDecodeFault::kNone, 0},
      {"utf16-bom", "UTF-16",
       std::string("\xFF\xFE"
                   "a\0\n\0\x68\x88",
                   8),
       "a\n表", VoDecodeFault::kNone, 0},
      {"utf16-no-bom", "UTF-16", std::string("a\0\n\0\x68\x88", 6), "a\n表", VoDecodeFault::kNone, 0},
      {"utf16-big-endian", "UTF-16", std::string("\xFE\xFF\0a\0\n\x88\x68", 8), "a\n表", VoDecodeFault::kNone, 0},
      {"utf16-odd", "UTF-16",
       std::string("\xFF\xFE"
                   "a\0b",
                   5),
       "a", VoDecodeFault::kOddUtf16, 0},
      {"unknown-code", "EUC-JP", "abc", "", VoDecodeFault::kUnknownCode, 0},
  };
  for (const DecodeCase& c : cases) {
    std::string text = "stale";
    EXPECT_TRUE(VoDecodeText(c.bytes, c.encoding, &text, nullptr)) << c.id;
    if (c.lenient) EXPECT_EQ(c.lenient, text) << c.id;
    VoDecodeFault fault{VoDecodeFault::kBadSjis, 99};
    text = "stale";
    EXPECT_EQ(c.kind == VoDecodeFault::kNone, VoDecodeText(c.bytes, c.encoding, &text, &fault)) << c.id;
    EXPECT_EQ(c.kind, fault.kind) << c.id;
    EXPECT_EQ(c.line, fault.line) << c.id;
    if (c.kind == VoDecodeFault::kNone) EXPECT_EQ(c.lenient, text) << c.id;
  }
}

// A character Shift-JIS lacks refuses no text, strict or lenient: it becomes its nearest
// Shift-JIS form where Windows has one, else the substitute once (a character outside the BMP
// too), and the strict decode names the first line where that happened.
TEST(VoCodePage, ACharacterShiftJisLacksTakesItsNearestFormWithItsLine) {
  const struct {
    const char* id;
    const char* encoding;
    std::string bytes;
    const char* text;
    int replacedLine;
  } cases[] = {
      {"none", "UTF-8", u8"a\n表", "a\n表", 0},
      {"wave-dash-line-3", "UTF-8", "a\nb\n\xE3\x80\x9C", "a\nb\n～", 3},
      {"minus", "UTF-8", "-\xE2\x88\x92-", "-－-", 1},
      {"em-dash", "UTF-8", "\n\xE2\x80\x94", "\n―", 2},
      {"broken-bar", "UTF-8", "\xC2\xA6", "￤", 1},
      {"outside-the-bmp-once", "UTF-8", "x\r\n\xF0\xA0\xAE\xB7y", "x\r\n?y", 2},
      // A character no form stands for comes before a wave dash: its line is the first.
      {"substitute-before-a-nearest-form", "UTF-8", "a\n\xE0\xB8\x81\n\xE3\x80\x9C", "a\n?\n～", 2},
      {"nearest-form-before-a-substitute", "UTF-8", "\xE3\x80\x9C\n\xE0\xB8\x81", "～\n?", 1},
      {"utf16-wave-dash", "UTF-16", std::string("\xFF\xFE" "a\0\n\0\x1C\x30", 8), "a\n～", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    std::string text = "stale";
    EXPECT_TRUE(VoDecodeText(c.bytes, c.encoding, &text, nullptr));
    EXPECT_EQ(text, c.text);
    VoDecodeFault fault{VoDecodeFault::kBadSjis, 99, 99};
    text = "stale";
    EXPECT_TRUE(VoDecodeText(c.bytes, c.encoding, &text, &fault));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(fault.kind, VoDecodeFault::kNone);
    EXPECT_EQ(fault.replacedLine, c.replacedLine);
    // A file that names no code reads the same.
    if (strcmp(c.encoding, "UTF-8") != 0) continue;
    fault = VoDecodeFault{VoDecodeFault::kBadSjis, 99, 99};
    EXPECT_TRUE(VoDecodeUnnamedText(c.bytes, &text, &fault));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(fault.replacedLine, c.replacedLine);
  }
  char note[256];
  VoDecodeReplacedNote("C:\\codes.csv", 3, note, sizeof(note));
  EXPECT_NE(std::string(note).find("C:\\codes.csv の 3行目"), std::string::npos) << note;
  VoDecodeReplacedNote("C:\\codes.csv", 0, note, sizeof(note));
  EXPECT_STREQ(note, "");
}

struct UrlCase {
  const char* id;
  const wchar_t* text;
  const wchar_t* expected;
};

TEST(VoCodePage, UrlDecode) {
  const UrlCase cases[] = {
      {"hiragana", L"%E3%81%82", L"あ"},
      {"lower-hex", L"%e8%a1%a8%e7%a4%ba.txt", L"表示.txt"},
      {"space", L"file%20name", L"file name"},
      {"plus-kept", L"a+b", L"a+b"},
      {"percent-not-hex", L"100%zz", L"100%zz"},
      {"percent-at-end", L"100%", L"100%"},
      {"second-not-hex", L"%4z", L"\x04"},
      {"first-hex-at-end", L"a%4", L"a\x04"},
      {"plain", L"abc", L"abc"},
      {"empty", L"", L""},
  };
  for (const UrlCase& c : cases) {
    wchar_t out[64];
    int n = UrlDecode(c.text, out);
    EXPECT_EQ(std::wstring(c.expected), std::wstring(out)) << c.id;
    EXPECT_EQ((int)wcslen(c.expected) + 1, n) << c.id;
    EXPECT_EQ(n, UrlDecode(c.text, nullptr)) << c.id;  // the size without writing
  }
  EXPECT_EQ(2, UrlDecode(L"%E3%81%82", nullptr));
}

}  // namespace

}  // namespace VoCodePage_test
