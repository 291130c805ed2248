// Id look-up with its cached starting point. Duplicate ids make the cache visible: which of two
// equal ids is found depends on where the search starts, so each step of the sequence below
// shows whether the search started at the cache, wrapped around, or kept the cache on a miss.
#include "base/VoCompat.h"
#include "lists/VoIdListX.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoIdListX_test {

namespace {

struct LookupStep {
  const char* id;
  int wanted;
  int expectedIndex;  // 0-based element index, -1 for null
};

TEST(VoIdListXTest, LookupStartsAtCacheWrapsAndKeepsCacheOnMiss) {
  VoIdListX list;
  std::vector<VoIdListXElement*> e;
  const unsigned ids[] = {1, 2, 1, 2, 3};
  for (unsigned id : ids) {
    e.push_back(list.CreateElm());
    e.back()->SetId(id);
  }
  const LookupStep steps[] = {
      {"empty-cache-from-head", 2, 1},
      {"from-cache-forward", 1, 2},  // search starts at e[1], finds e[2] not e[0]
      {"miss", 99, -1},
      {"cache-kept-after-miss", 2, 3},  // still starting at e[2]: finds e[3], not e[1]
      {"wrap-around", 1, 0},            // from e[3]: e[3], e[4], then head: e[0]
      {"cached-itself", 1, 0},
      {"to-end", 3, 4},
  };
  for (const LookupStep& s : steps) {
    VoIdListXElement* found = list.GetIndexElementTemp(s.wanted);
    VoIdListXElement* expected = s.expectedIndex < 0 ? nullptr : e[s.expectedIndex];
    EXPECT_EQ(expected, found) << s.id;
  }
}

TEST(VoIdListXTest, CacheIsDroppedWhenItsElementGoes) {
  VoIdListX list;
  std::vector<VoIdListXElement*> e;
  const unsigned ids[] = {1, 2, 1, 2};
  for (unsigned id : ids) {
    e.push_back(list.CreateElm());
    e.back()->SetId(id);
  }
  ASSERT_EQ(e[1], list.GetIndexElementTemp(2));
  ASSERT_EQ(e[2], list.GetIndexElementTemp(1));
  // Cache is e[2]; deleting it restarts the next search at the head.
  list.DeleteElm(e[2]);
  EXPECT_EQ(e[1], list.GetIndexElementTemp(2));

  // Cache is e[1]; after moving it to the end (order e0 e3 e1) the search restarts at the head.
  list.Insert(e[1], e[3]);
  EXPECT_EQ(e[3], list.GetIndexElementTemp(2));

  // initialize() forgets the cache along with the elements.
  list.Release();
  list.initialize();
  EXPECT_EQ(nullptr, list.GetIndexElementTemp(2));
  VoIdListXElement* fresh = list.CreateElm();
  fresh->SetId(2);
  EXPECT_EQ(fresh, list.GetIndexElementTemp(2));
}

TEST(VoIdListXTest, CreateAndRenumber) {
  VoIdListX list;
  for (int i = 0; i < 4; ++i) {
    VoIdListXElement* e = list.CreateElm();
    EXPECT_EQ(0u, e->GetId());
  }
  list.UpdateIdStruct();
  VoListXElement* first = list.GetFirstElement();
  list.Insert(first, list.GetLastElement());
  list.Irekae(list.GetIndexElement(1), list.GetIndexElement(2));
  // Order now 3 2 4 1 by old ids; renumbering follows the new order.
  std::vector<unsigned> before;
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement())
    before.push_back(static_cast<VoIdListXElement*>(e)->GetId());
  EXPECT_EQ((std::vector<unsigned>{3, 2, 4, 1}), before);
  list.UpdateIdStruct();
  unsigned n = 1;
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement(), ++n)
    EXPECT_EQ(n, static_cast<VoIdListXElement*>(e)->GetId());
  EXPECT_EQ(first, list.GetIndexElementTemp(4));

  VoIdListXElement reused;
  reused.SetId(9);
  reused.SetNextElement(&reused);
  reused.initialize();
  EXPECT_EQ(0u, reused.GetId());
  EXPECT_EQ(nullptr, reused.GetNextElement());
}

}  // namespace

}  // namespace VoIdListX_test
