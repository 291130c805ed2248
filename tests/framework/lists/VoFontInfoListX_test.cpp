// The colour-entry list: entries start zeroed, are counted in order, and keep a modifier text
// of at most 7 bytes without splitting a double-byte character.
#include "base/VoCompat.h"
#include "lists/VoFontInfoListX.h"
#include <gtest/gtest.h>

namespace VoFontInfoListX_test {

TEST(VoFontInfoListX, EntriesStartZeroedAndAreKeptInOrder) {
  VoFontInfoListX list;
  VoFontInfoListXElement* a = list.CreateElm();
  VoFontInfoListXElement* b = list.CreateElm();
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetFirstElement(), a);
  EXPECT_EQ(a->GetNextElement(), b);
  EXPECT_EQ(b->GetCr(), 0u);
  EXPECT_STREQ(b->GetModiStr(), "");
  a->SetCr(RGB(1, 2, 3));
  a->SetModiStr("bold");
  a->initialize();
  EXPECT_EQ(a->GetCr(), 0u);
  EXPECT_STREQ(a->GetModiStr(), "");
}

TEST(VoFontInfoListX, ModifierTextIsCutAtACharacterBoundary) {
  struct Case {
    const char* id;
    const char* text;
    const char* kept;
  } cases[] = {
      {"fits", "1234567", "1234567"},
      {"one_too_many", "12345678", "1234567"},
      // Six bytes, then "表" (two bytes) that would straddle the limit.
      {"double_byte_at_the_end", "123456表", "123456"},
      {"null", nullptr, ""},
  };
  for (const Case& c : cases) {
    VoFontInfoListXElement e;
    e.SetModiStr(c.text);
    EXPECT_STREQ(e.GetModiStr(), c.kept) << c.id;
  }
}

}  // namespace VoFontInfoListX_test
