// Second-name pairs: new elements start empty and are appended in order, the texts are cut to
// their 260-byte arrays at a character boundary, and initialize empties both texts.
#include "base/VoCompat.h"
#include "lists/SecondNameList.h"
#include <gtest/gtest.h>
#include <string>

namespace SecondNameList_test {

namespace {
char* Text(const char* s) { return const_cast<char*>(s); }
}  // namespace

TEST(SecondNameList, AppendsEmptyPairsInOrder) {
  SecondNameList list;
  SecondNameElement* first = list.CreateSecondNameList();
  SecondNameElement* second = list.CreateSecondNameList();
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetFirstElement(), first);
  EXPECT_EQ(first->GetNextElement(), second);
  EXPECT_EQ(list.GetLastElement(), second);
  EXPECT_STREQ(second->GetCaption(), "");
  EXPECT_STREQ(second->GetSecondName(), "");
  first->SetCaption(Text("10"));
  first->SetSecondName(Text("Total"));
  EXPECT_STREQ(first->GetCaption(), "10");
  EXPECT_STREQ(first->GetSecondName(), "Total");
  EXPECT_STREQ(second->GetCaption(), "") << "each pair keeps its own texts";
}

TEST(SecondNameList, TextsAreCutToTheirArrays) {
  struct Case {
    const char* id;
    std::string given;
    std::string kept;
  } cases[] = {
      {"fits", std::string(259, 'a'), std::string(259, 'a')},
      {"one_too_long", std::string(260, 'a'), std::string(259, 'a')},
      // "表" is 0x95 0x5C: its lead byte would be left alone at byte 259.
      {"never_splits_a_character", std::string(258, 'a') + "表", std::string(258, 'a')},
  };
  for (const Case& c : cases) {
    SecondNameElement e;
    std::string caption = c.given, name = c.given;
    e.SetCaption(&caption[0]);
    e.SetSecondName(&name[0]);
    EXPECT_EQ(std::string(e.GetCaption()), c.kept) << c.id;
    EXPECT_EQ(std::string(e.GetSecondName()), c.kept) << c.id;
  }
}

TEST(SecondNameList, InitializeEmptiesBothTextsAndTheLinks) {
  SecondNameElement e, neighbour;
  e.SetNextElement(&neighbour);
  e.SetPrevElement(&neighbour);
  e.SetCaption(Text("x"));
  e.SetSecondName(Text("y"));
  e.initialize();
  EXPECT_STREQ(e.GetCaption(), "");
  EXPECT_STREQ(e.GetSecondName(), "");
  EXPECT_EQ(e.GetNextElement(), nullptr);
  EXPECT_EQ(e.GetPrevElement(), nullptr);
}

}  // namespace SecondNameList_test
