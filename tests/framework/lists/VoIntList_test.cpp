// The two-level integer table: rows of numbers appended and found by position, and emptying
// with Release()/initialize() at both levels so that released rows are never reached again.
#include "base/VoCompat.h"
#include "lists/VoIntList.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoIntList_test {

namespace {

std::vector<int> Numbers(VoIntListYOKO* row) {
  std::vector<int> out;
  for (VoIntElement* e = row->GetFirstElm(); e != nullptr; e = e->GetNextElm()) out.push_back(e->GetNum());
  return out;
}

TEST(VoIntListTest, RowsOfNumbers) {
  VoIntListTATE table;
  EXPECT_EQ(nullptr, table.GetFirstElm());
  VoIntListYOKO* r1 = table.CreateElm();
  VoIntListYOKO* r2 = table.CreateElm();
  r1->CreateElm(5);
  r1->CreateElm(-2);
  r2->CreateElm(9);
  EXPECT_EQ(r1, table.GetFirstElm());
  EXPECT_EQ(r2, table.GetIndexElm(2));
  EXPECT_EQ(nullptr, table.GetIndexElm(0));
  EXPECT_EQ(nullptr, table.GetIndexElm(3));
  EXPECT_EQ(r1, r2->GetPrevElm());
  EXPECT_EQ((std::vector<int>{5, -2}), Numbers(r1));
  EXPECT_EQ(-2, r1->GetIndexElm(2)->GetNum());
  EXPECT_EQ(nullptr, r1->GetIndexElm(3));
  EXPECT_EQ(r1->GetIndexElm(2), r1->GetLastElm());

  r1->Release();
  r1->initialize();
  EXPECT_EQ(nullptr, r1->GetFirstElm());
  EXPECT_EQ(r2, r1->GetNextElm());  // the row stays in the table
  r1->CreateElm(1);
  EXPECT_EQ((std::vector<int>{1}), Numbers(r1));

  table.Release();
  table.initialize();
  EXPECT_EQ(nullptr, table.GetFirstElm());
  EXPECT_EQ(nullptr, table.GetIndexElm(1));
  VoIntListYOKO* fresh = table.CreateElm();
  EXPECT_EQ(fresh, table.GetFirstElm());
  EXPECT_EQ(nullptr, fresh->GetNextElm());

  VoIntElement e;
  e.SetNum(3);
  e.SetNextElm(&e);
  e.initialize();
  EXPECT_EQ(0, e.GetNum());
  EXPECT_EQ(nullptr, e.GetNextElm());
}

}  // namespace

}  // namespace VoIntList_test
