// The X list bases: moves and exchanges on a list 1..5 checked by walking forward, walking
// backward from the last pointer to the sentinel, and counting; positions out of range; the
// Release()/initialize() pair; ownership (elements deleted exactly once by the owning list);
// and the shallow copy that shares the sentinel and the elements.
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoTypedListElements.h"
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace VoListX_test {

namespace {

// Appends numbered elements; the append itself is the protected operation of the base.
class NumberList : public VoListX {
 public:
  VoIntXElement* Add(int n) {
    VoIntXElement* e = new VoIntXElement();
    e->SetNum(n);
    AppendElement(e);
    return e;
  }
  void AddCounted(VoListXElement* e) { AppendElement(e); }
};

int g_destroyed = 0;
struct CountedElement : VoListXElement {
  ~CountedElement() override { ++g_destroyed; }
};

int Num(VoListXElement* e) { return static_cast<VoIntXElement*>(e)->GetNum(); }

// Walks forward and backward and checks both against expected, with the link invariants of
// the family: first's prev is the sentinel, last's next is null, last pointer and count agree.
void ExpectOrder(NumberList& list, const std::vector<int>& expected, const char* id) {
  std::vector<int> forward;
  VoListXElement* prev = list.GetDummyElement();
  for (VoListXElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    EXPECT_EQ(prev, e->GetPrevElement()) << id << ": back link of " << Num(e);
    forward.push_back(Num(e));
    prev = e;
    if (forward.size() > expected.size() + 1) break;
  }
  EXPECT_EQ(expected, forward) << id << ": forward";
  EXPECT_EQ(prev, list.GetLastElement()) << id << ": last pointer";

  std::vector<int> backward;
  for (VoListXElement* e = list.GetLastElement(); e != list.GetDummyElement() && e != nullptr;
       e = e->GetPrevElement()) {
    backward.insert(backward.begin(), Num(e));
    if (backward.size() > expected.size() + 1) break;
  }
  EXPECT_EQ(expected, backward) << id << ": backward";
  EXPECT_EQ(static_cast<int>(expected.size()), list.GetCount()) << id << ": count";
}

struct MoveCase {
  const char* id;
  int a, b;
  std::vector<int> expected;
};

TEST(VoListXTest, InsertMovesElementAndKeepsLinks) {
  const MoveCase cases[] = {
      {"later-onto-earlier", 5, 2, {1, 5, 2, 3, 4}},      {"earlier-onto-later", 2, 5, {1, 3, 4, 5, 2}},
      {"adjacent-forward-at-end", 4, 5, {1, 2, 3, 5, 4}}, {"adjacent-backward-at-end", 5, 4, {1, 2, 3, 5, 4}},
      {"adjacent-at-head", 1, 2, {2, 1, 3, 4, 5}},        {"first-onto-last", 1, 5, {2, 3, 4, 5, 1}},
      {"last-onto-first", 5, 1, {5, 1, 2, 3, 4}},         {"middle-forward", 2, 4, {1, 3, 4, 2, 5}},
      {"middle-backward", 4, 2, {1, 4, 2, 3, 5}},         {"same-element", 3, 3, {1, 2, 3, 4, 5}},
  };
  for (const MoveCase& c : cases) {
    NumberList list;
    for (int i = 1; i <= 5; ++i) list.Add(i);
    list.Insert(list.GetIndexElement(c.a), list.GetIndexElement(c.b));
    ExpectOrder(list, c.expected, c.id);
  }
}

TEST(VoListXTest, IrekaeExchangesPlaces) {
  const MoveCase cases[] = {
      {"first-last", 1, 5, {5, 2, 3, 4, 1}},       {"last-first", 5, 1, {5, 2, 3, 4, 1}},
      {"adjacent", 2, 3, {1, 3, 2, 4, 5}},         {"adjacent-reversed", 3, 2, {1, 3, 2, 4, 5}},
      {"adjacent-at-end", 4, 5, {1, 2, 3, 5, 4}},  {"adjacent-at-end-reversed", 5, 4, {1, 2, 3, 5, 4}},
      {"adjacent-at-head", 1, 2, {2, 1, 3, 4, 5}}, {"apart", 2, 4, {1, 4, 3, 2, 5}},
      {"same-element", 3, 3, {1, 2, 3, 4, 5}},
  };
  for (const MoveCase& c : cases) {
    NumberList list;
    for (int i = 1; i <= 5; ++i) list.Add(i);
    list.Irekae(list.GetIndexElement(c.a), list.GetIndexElement(c.b));
    ExpectOrder(list, c.expected, c.id);
  }

  NumberList two;
  VoListXElement* first = two.Add(1);
  two.Add(2);
  two.Irekae(first, two.GetLastElement());
  ExpectOrder(two, {2, 1}, "two-elements");
  EXPECT_EQ(first, two.GetLastElement());
}

TEST(VoListXTest, PositionsOutsideRangeFindNothing) {
  NumberList list;
  EXPECT_EQ(nullptr, list.GetFirstElement());
  EXPECT_EQ(list.GetDummyElement(), list.GetLastElement());
  EXPECT_EQ(nullptr, list.GetIndexElement(1));

  std::vector<VoIntXElement*> e;
  for (int i = 1; i <= 5; ++i) e.push_back(list.Add(i));
  VoIntXElement stranger;
  const struct {
    const char* id;
    int position;
    VoListXElement* expected;
  } lookups[] = {
      {"zero", 0, nullptr}, {"negative", -1, nullptr}, {"first", 1, e[0]}, {"last", 5, e[4]}, {"beyond", 6, nullptr},
  };
  for (const auto& c : lookups) EXPECT_EQ(c.expected, list.GetIndexElement(c.position)) << c.id;
  EXPECT_EQ(3, list.GetIndexElementId(e[2]));
  EXPECT_EQ(0, list.GetIndexElementId(&stranger));
  EXPECT_EQ(1, list.GetSearchElement(e[4]));
  EXPECT_EQ(0, list.GetSearchElement(&stranger));

  // The later of two; an element not in the list counts as lying at the count's position.
  EXPECT_EQ(e[3], list.GetRateElement(e[1], e[3]));
  EXPECT_EQ(e[3], list.GetRateElement(e[3], e[1]));
  EXPECT_EQ(e[2], list.GetRateElement(e[2], e[2]));
  EXPECT_EQ(&stranger, list.GetRateElement(e[2], &stranger));
  EXPECT_EQ(e[4], list.GetRateElement(e[4], &stranger));
}

TEST(VoListXTest, DeleteByPositionAndElement) {
  const struct {
    const char* id;
    int position;
    std::vector<int> expected;
  } cases[] = {
      {"zero-deletes-nothing", 0, {1, 2, 3, 4, 5}},
      {"negative-deletes-nothing", -2, {1, 2, 3, 4, 5}},
      {"beyond-deletes-nothing", 6, {1, 2, 3, 4, 5}},
      {"first", 1, {2, 3, 4, 5}},
      {"middle", 3, {1, 2, 4, 5}},
      {"last", 5, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    NumberList list;
    for (int i = 1; i <= 5; ++i) list.Add(i);
    list.Delete(c.position);
    ExpectOrder(list, c.expected, c.id);
  }

  NumberList list;
  VoListXElement* only = list.Add(7);
  list.DeleteElm(only);
  ExpectOrder(list, {}, "only-element");
  EXPECT_EQ(nullptr, list.GetDummyElement()->GetNextElement());
}

TEST(VoListXTest, ReleaseThenInitializeEmptiesForReuse) {
  g_destroyed = 0;
  NumberList list;
  for (int i = 0; i < 3; ++i) list.AddCounted(new CountedElement());
  VoListXElement* lastBefore = list.GetLastElement();
  VoListXElement* firstBefore = list.GetFirstElement();

  list.Release();
  EXPECT_EQ(3, g_destroyed);
  // Release leaves the bookkeeping as it was; only initialize() resets it.
  EXPECT_EQ(3, list.GetCount());
  EXPECT_EQ(lastBefore, list.GetLastElement());
  EXPECT_EQ(firstBefore, list.GetDummyElement()->GetNextElement());

  list.initialize();
  ExpectOrder(list, {}, "after-initialize");
  list.Add(10);
  list.Add(11);
  ExpectOrder(list, {10, 11}, "reused");
}

TEST(VoListXTest, OwningListDeletesEachElementOnce) {
  g_destroyed = 0;
  {
    NumberList list;
    for (int i = 0; i < 4; ++i) list.AddCounted(new CountedElement());
    list.DeleteElm(list.GetIndexElement(2));
    EXPECT_EQ(1, g_destroyed);
  }
  EXPECT_EQ(4, g_destroyed);

  // initialize() alone forgets without deleting.
  g_destroyed = 0;
  CountedElement* kept = new CountedElement();
  {
    NumberList list;
    list.AddCounted(kept);
    list.initialize();
    EXPECT_EQ(0, list.GetCount());
  }
  EXPECT_EQ(0, g_destroyed);
  delete kept;
}

TEST(VoListXTest, CopiesAreShallow) {
  NumberList list;
  list.Add(1);
  list.Add(2);
  // The copy shares the sentinel and the elements; it is never destroyed, or the elements
  // would be deleted twice (that sharing is the documented contract).
  alignas(NumberList) unsigned char storage[sizeof(NumberList)];
  NumberList* copy = new (storage) NumberList(list);
  EXPECT_EQ(list.GetDummyElement(), copy->GetDummyElement());
  EXPECT_EQ(list.GetFirstElement(), copy->GetFirstElement());
  EXPECT_EQ(list.GetLastElement(), copy->GetLastElement());
  EXPECT_EQ(2, copy->GetCount());

  VoIntXElement* e = static_cast<VoIntXElement*>(list.GetFirstElement());
  VoIntXElement elementCopy(*e);
  EXPECT_EQ(e->GetNextElement(), elementCopy.GetNextElement());
  EXPECT_EQ(e->GetPrevElement(), elementCopy.GetPrevElement());
  EXPECT_EQ(1, elementCopy.GetNum());
  elementCopy.initialize();  // its destructor must not touch the list either way
  EXPECT_EQ(e, list.GetFirstElement());
}

}  // namespace

}  // namespace VoListX_test
