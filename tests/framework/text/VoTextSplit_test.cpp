// Splitting at separators into a row of texts: empty pieces between separators, no piece after
// a final separator, double-byte characters never split (their trail byte may equal '_' or
// '\'), long pieces cut at a character boundary; and check flags set from a comma list.
#include "base/VoCompat.h"
#include "text/VoTextSplit.h"
#include "lists/VoStringList.h"
#include "lists/VoStringListX.h"
#include <gtest/gtest.h>
#include <string>

namespace VoTextSplit_test {

namespace {

// The pieces of a row joined with '|'.
std::string Pieces(VoStringListX& row) {
  std::string joined;
  for (VoStringXElement* e = row.GetFirstElement(); e != nullptr; e = (VoStringXElement*)e->GetNextElement()) {
    if (e != row.GetFirstElement()) joined += "|";
    joined += e->GetStr();
  }
  return joined;
}

using Splitter = void (*)(char*, VoStringListX*);

struct SplitCase {
  const char* id;
  Splitter split;
  const char* text;
  const char* expected;
  int count;
};

void SlashFromStart(char* text, VoStringListX* row) { SeparateSlashStringList(0, text, row); }
void SlashFromTwo(char* text, VoStringListX* row) { SeparateSlashStringList(2, text, row); }

TEST(VoTextSplit, PiecesOfEachSeparator) {
  const SplitCase cases[] = {
      {"comma", SeparateKanmaStringList, "a,b,c", "a|b|c", 3},
      {"comma-empty-middle", SeparateKanmaStringList, "a,,b,", "a||b", 3},
      {"comma-leading", SeparateKanmaStringList, ",a", "|a", 2},
      {"comma-none", SeparateKanmaStringList, "abc", "abc", 1},
      {"comma-empty-text", SeparateKanmaStringList, "", "", 0},
      {"slash", SlashFromStart, "2024/01/05", "2024|01|05", 3},
      {"slash-start", SlashFromTwo, "ab/cd/ef", "|cd|ef", 3},
      {"underbar", SeparateUnderBarStringList, "dat_7203_2024", "dat|7203|2024", 3},
      {"underbar-da-kept", SeparateUnderBarStringList, "ダ_ダウ", "ダ|ダウ", 2},  // ダ = 0x83 0x5F
      {"space", SeparateSpaceStringList, "a b  c", "a|b||c", 4},
      {"lines", SeparateRNStringList, "one\r\ntwo\r\n", "one|two", 2},
      {"lines-last", SeparateRNStringList, "one\r\ntwo", "one|two", 2},
      {"lines-empty", SeparateRNStringList, "a\r\n\r\nb", "a||b", 3},
      {"lines-lone-cr", SeparateRNStringList, "a\rb\r\nc", "a\rb|c", 2},
      {"lines-backslash", SeparateRNStringList, "a\\\r\nb\\", "a|b", 2},
      {"lines-hyo-kept", SeparateRNStringList, "表\r\nソ", "表|ソ", 2},  // trail 0x5C is no "\"
      {"lines-hyo-backslash", SeparateRNStringList, "表\\\r\n", "表", 1},
  };
  for (const SplitCase& c : cases) {
    VoStringListX row;
    std::string text = c.text;
    c.split(&text[0], &row);
    EXPECT_EQ(c.expected, Pieces(row)) << c.id;
    EXPECT_EQ(c.count, row.GetCount()) << c.id;
  }
}

TEST(VoTextSplit, SlashStartOutsideTextAppendsNothing) {
  VoStringListX row;
  char text[] = "a/b";
  SeparateSlashStringList(10, text, &row);
  SeparateSlashStringList(-1, text, &row);
  EXPECT_EQ(0, row.GetCount());
}

TEST(VoTextSplit, LongPieceIsCutAtCharacterBoundary) {
  std::string kanji;
  for (int i = 0; i < 130; ++i) kanji += "表";  // 260 bytes
  std::string text = "a," + kanji + ",b";
  VoStringListX row;
  SeparateKanmaStringList(&text[0], &row);
  ASSERT_EQ(3, row.GetCount());
  std::string piece = row.GetIndexElement(2)->GetStr();
  EXPECT_EQ(258u, piece.size());  // 129 whole characters; half a "表" would make 259
  EXPECT_EQ(kanji.substr(0, 258), piece);
  EXPECT_STREQ("b", row.GetIndexElement(3)->GetStr());
}

TEST(VoTextSplit, RecyncCheckStringListMarksNamedElements) {
  VoStringCheckList list;
  char a[] = "日経平均", b[] = "TOPIX", c[] = "ダウ", d[] = "TOPIX";
  list.CreateCheckElm(a, 1);
  list.CreateCheckElm(b, 0);
  list.CreateCheckElm(c, 1);
  list.CreateCheckElm(d, 0);
  char names[] = "TOPIX,ダウ,none,";
  RecyncCheckStringList(&list, names);
  int flags[4];
  int i = 0;
  for (VoStringElement* e = list.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    flags[i++] = static_cast<VoStringCheckElement*>(e)->GetChecked();
  }
  ASSERT_EQ(4, i);
  EXPECT_EQ(0, flags[0]);  // not named: cleared
  EXPECT_EQ(1, flags[1]);
  EXPECT_EQ(1, flags[2]);
  EXPECT_EQ(0, flags[3]);  // only the first equal text is marked
}

}  // namespace

}  // namespace VoTextSplit_test
