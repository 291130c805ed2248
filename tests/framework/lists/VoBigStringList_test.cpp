// The long-text list: 32768-byte buffers filled with a bound, positions from 0 and from 1, the
// capacity figure, and Release()/initialize().
#include "base/VoCompat.h"
#include "lists/VoBigStringList.h"
#include <gtest/gtest.h>
#include <string>

namespace VoBigStringList_test {

namespace {

// The 40000-byte text is cut to the 32768-byte buffer less one byte for the NUL, so 32767 bytes
// remain; a null text leaves the buffer empty.
TEST(VoBigStringListTest, LongTextsAndCapacity) {
  VoBigStringList list;
  EXPECT_EQ(0, list.GetAllStrCount());
  std::string big(40000, 'b');
  char small[] = "s";
  VoBigStringElement* first = list.CreateStringElm(&big[0]);
  VoBigStringElement* second = list.CreateStringElm(small);
  VoBigStringElement* third = list.CreateStringElm(nullptr);
  EXPECT_EQ(32767u, strlen(first->GetStr()));
  EXPECT_STREQ("s", second->GetStr());
  EXPECT_STREQ("", third->GetStr());
  EXPECT_EQ(32768, first->GetStrCount());
  // The total counts buffer capacity rather than text length: three elements of 32768 bytes give
  // 98304, even though two of them hold one byte or none.
  EXPECT_EQ(98304, list.GetAllStrCount());

  VoBigStringElement stranger;
  EXPECT_EQ(0, list.GetIndexElm(first));
  EXPECT_EQ(2, list.GetIndexElm(third));
  // An element that is not in the list also gives 0, the same answer as the first element, so 0
  // alone does not show membership.
  EXPECT_EQ(0, list.GetIndexElm(&stranger));
  // GetIndexElm counts from 0 but GetIndexStringElm counts from 1, so position 2 is the second
  // element, and 0 or 4 (past three elements) give null.
  EXPECT_EQ(second, list.GetIndexStringElm(2));
  EXPECT_EQ(nullptr, list.GetIndexStringElm(0));
  EXPECT_EQ(nullptr, list.GetIndexStringElm(4));
  EXPECT_EQ(third, list.GetLastStringElm());
  EXPECT_EQ(second, third->GetPrevStringElm());

  list.Release();
  list.initialize();
  EXPECT_EQ(nullptr, list.GetFirstStringElm());
  EXPECT_EQ(0, list.GetAllStrCount());
  // After initialize, a newly created element links back to the dummy head again, so the list is
  // usable without being rebuilt.
  EXPECT_EQ(list.GetDummyStringElm(), list.CreateStringElm(small)->GetPrevStringElm());
}

}  // namespace

}  // namespace VoBigStringList_test
