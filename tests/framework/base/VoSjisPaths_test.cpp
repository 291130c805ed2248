// One Japanese path through every text helper that scans for or cuts at an ASCII byte: "表"
// and "ソ" end in 0x5C ("\") and "ダ" in 0x5F ("_"), so a byte-wise scan would replace, drop or
// split their trail bytes. Each helper must hand "表示" and its neighbours back whole.
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include "text/VoNumberText.h"
#include "text/VoPathText.h"
#include "base/VoSjis.h"
#include "lists/VoStringListX.h"
#include "text/VoTextChars.h"
#include "text/VoTextSplit.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace VoSjisPaths_test {

namespace {

// "表", "ソ" and "ダ" each stand beside a real '\' or '_', and "ソフト_表" has a real '_' between
// double-byte characters, so a byte-wise helper would act on their trail bytes as well as on the
// real separators.
const std::string kPath = "C:\\データ\\表示\\ソフト_表.txt";

// The list is indexed from 1 to GetCount(); joining with '|' lets one string comparison check both
// the number and the content of the pieces.
std::string Joined(VoStringListX& row) {
  std::string joined;
  for (int i = 1; i <= row.GetCount(); ++i) joined += std::string(i > 1 ? "|" : "") + row.GetIndexElement(i)->GetStr();
  return joined;
}

// The text is taken by value so the splitter can write into its own copy through &text[0].
std::string Split(void (*split)(char*, VoStringListX*), std::string text) {
  VoStringListX row;
  split(&text[0], &row);
  return Joined(row);
}

struct HelperCase {
  const char* id;
  std::function<std::string(std::string)> run;
  std::string expected;
};

TEST(VoSjisPaths, EveryHelperKeepsDoubleByteCharacters) {
  const HelperCase cases[] = {
      {"yen-to-slash",
       [](std::string s) {
         // One byte more than the input holds a same-length conversion and its terminator; c_str()
         // then drops the unused zeros.
         std::string out(s.size() + 1, '\0');
         ConvYENtoSlash(&s[0], &out[0]);
         return std::string(out.c_str());
       },
       "C:/データ/表示/ソフト_表.txt"},
      {"slash-to-yen",
       [](std::string s) {
         // This case ignores its argument and converts the slashed form, expecting kPath back.
         std::string slashed = "C:/データ/表示/ソフト_表.txt";
         std::string out(slashed.size() + 1, '\0');
         ConvSlashtoYEN(&slashed[0], &out[0]);
         return std::string(out.c_str());
       },
       kPath},
      {"replace-char",
       [](std::string s) {
         char out[128];
         ConvertTCHARReplaceCaractor(&s[0], out, '\\', '/');
         return std::string(out);
       },
       "C:/データ/表示/ソフト_表.txt"},
      {"delete-char",
       [](std::string s) {
         char out[128];
         ConvertTCHARDeleteCaractor(&s[0], out, '\\');
         return std::string(out);
       },
       "C:データ表示ソフト_表.txt"},
      {"split-underbar", [](std::string s) { return Split(SeparateUnderBarStringList, s); },
       "C:\\データ\\表示\\ソフト|表.txt"},
      {"split-lines", [](std::string s) { return Split(SeparateRNStringList, s + "\r\n" + s); }, kPath + "|" + kPath},
      {"split-comma", [](std::string s) { return Split(SeparateKanmaStringList, s + "," + s); }, kPath + "|" + kPath},
      {"utf8-round-trip",
       [](std::string s) {
         // 256 bytes leave room for the UTF-8 form, where each kana or kanji takes three bytes
         // instead of two.
         char utf8[256], back[256];
         ConvSJIStoUTF(&s[0], utf8, sizeof(utf8));
         ConvUTFtoSJIS(utf8, back, sizeof(back));
         return std::string(back);
       },
       kPath},
      {"kanma-copy",
       [](std::string s) {
         char out[256];
         ConvertStrKanma(&s[0], out);
         return std::string(out);
       },
       kPath},
      {"bounded-copy",
       [](std::string s) {
         char out[9];
         VoStrCopy(out, sizeof(out), s.c_str());  // "C:\データ" is 9 bytes, 8 fit: cut before "タ"
         return std::string(out);
       },
       "C:\\デー"},
      {"find-backslash", [](std::string s) { return std::to_string(VoSjisFindLastChar(s.c_str(), '\\') - s.c_str()); },
       std::to_string(std::string("C:\\データ\\表示").size())},
  };
  // Every run receives kPath; for find-backslash the last real '\' sits right after "C:\データ\表示",
  // while the trailing "表" also ends in 0x5C and must not count.
  for (const HelperCase& c : cases) EXPECT_EQ(c.expected, c.run(kPath)) << c.id;
}

}  // namespace

}  // namespace VoSjisPaths_test
