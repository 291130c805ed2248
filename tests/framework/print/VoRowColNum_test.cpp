// The cell-numbered list members and their look-ups.
#include "base/VoCompat.h"
#include "print/VoRowColNum.h"
#include <gtest/gtest.h>

namespace VoRowColNum_test {

// New members start at row 0 and column 0. The (row, column) look-up walks from the head, so b,
// made before its duplicate c, is the one found.
TEST(VoRowColNum, MembersStartAtZeroAndAreFoundFirstFromTheHead) {
  VoRowColNumList list;
  EXPECT_EQ(nullptr, list.GetIndexRowColNum(2, 3));
  VoRowColNum* a = list.CreateVoRowColNum();
  EXPECT_EQ(0, a->GetRowNum());
  EXPECT_EQ(0, a->GetColNum());
  a->SetRowNum(1);
  a->SetColNum(3);
  VoRowColNum* b = list.CreateVoRowColNum();
  b->SetRowNum(2);
  b->SetColNum(3);
  VoRowColNum* c = list.CreateVoRowColNum();
  c->SetRowNum(2);
  c->SetColNum(3);
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ(b, list.GetIndexRowColNum(2, 3));
  EXPECT_EQ(a, list.GetIndexRowColNum(1, 3));
  // Row and column are matched separately, so (3, 2) does not match the (2, 3) entries.
  EXPECT_EQ(nullptr, list.GetIndexRowColNum(3, 2));
  // initialize puts a member back to zero.
  c->initialize();
  EXPECT_EQ(0, c->GetRowNum());
}

TEST(VoRowColNum, ThePageIsComparedToo) {
  VoPageRowColNumList list;
  VoPageRowColNum* m = list.CreateVoPageRowColNum();
  EXPECT_EQ(0, m->GetPageNum());
  m->SetPageNum(1);
  m->SetRowNum(2);
  m->SetColNum(3);
  // The page number is part of the match: page 2 misses a member set to page 1, even though its
  // row and column agree.
  EXPECT_EQ(nullptr, list.GetIndexPageRowColNum(2, 2, 3));
  EXPECT_EQ(m, list.GetIndexPageRowColNum(1, 2, 3));
  // initialize clears the page number as well as the row and column.
  m->initialize();
  EXPECT_EQ(0, m->GetPageNum());
  EXPECT_EQ(0, m->GetRowNum());
}

}  // namespace VoRowColNum_test
