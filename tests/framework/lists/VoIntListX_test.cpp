// The number list appends in order and owns what it appends.
#include "base/VoCompat.h"
#include "lists/VoIntListX.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoIntListX_test {

// CreateElm without a value stores 0; with a value it appends that number after the entries
// already there.
TEST(VoIntListX, AppendsNumbersInOrderAndEmpties) {
  VoIntListX list;
  EXPECT_EQ(list.CreateElm()->GetNum(), 0);
  list.CreateElm(483);
  list.CreateElm(-7);
  std::vector<int> seen;
  for (VoListXElement* n = list.GetFirstElement(); n; n = n->GetNextElement()) {
    seen.push_back(static_cast<VoIntXElement*>(n)->GetNum());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 483, -7}));
  EXPECT_EQ(list.GetCount(), 3);
  // Release frees the elements, and initialize then resets the head and the count, so the list
  // reads as empty and can be reused.
  list.Release();
  list.initialize();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetFirstElement(), nullptr);
}

}  // namespace VoIntListX_test
