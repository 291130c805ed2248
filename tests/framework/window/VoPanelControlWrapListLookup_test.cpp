// Geometric look-ups of element rows and of a form's row list.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"

namespace VoPanelControlWrapListLookup_test {

namespace {
// A rectangle as left, top, width and height; the right and bottom edges tested below are left +
// width and top + height.
struct Box {
  int left, top, width, height;
};

// Builds a free-standing element from a Box. The caller keeps ownership and rows take only the raw
// pointer, so each test here declares its elements before the row that holds them, and they
// outlive it.
std::unique_ptr<VoPanelControlElement> MakeElement(Box b) {
  auto e = std::make_unique<VoPanelControlElement>();
  e->SetLeft(b.left);
  e->SetTop(b.top);
  e->SetWidth(b.width);
  e->SetHeight(b.height);
  return e;
}

// Element a spans x 10..30 and b spans x 40..60, both at y 10..20. Both edges count, so x = 30
// hits a, x = 31 hits nothing, and 35 falls in the gap between them.
TEST(VoPanelControlWrapListLookup, PointElementEdgesAndScroll) {
  struct Case {
    const char* id;
    int scrollX, scrollY;
    POINT pt;
    int expected;  // index of the element found, -1 for none
  };
  const Case cases[] = {
      {"inside", 0, 0, {15, 15}, 0},
      {"left-top-corner", 0, 0, {10, 10}, 0},
      {"right-edge", 0, 0, {30, 15}, 0},
      {"bottom-edge", 0, 0, {15, 20}, 0},
      {"past-right", 0, 0, {31, 15}, -1},
      {"second", 0, 0, {45, 15}, 1},
      {"gap", 0, 0, {35, 15}, -1},
      {"right-top-corner", 0, 0, {30, 10}, 0},
      {"scrolled-place", 100, 50, {-85, -35}, 0},
      {"scrolled-unscrolled-place", 100, 50, {15, 15}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Both elements read their draw offsets through these addresses. With scroll (100, 50), a is
    // drawn at x -90..-70 and y -40..-30, so (-85, -35) hits it while its unscrolled place (15,
    // 15) hits nothing.
    int sx = c.scrollX, sy = c.scrollY;
    auto a = MakeElement({10, 10, 20, 10});
    auto b = MakeElement({40, 10, 20, 10});
    for (auto* e : {a.get(), b.get()}) {
      e->SetDrawLeft(&sx);
      e->SetDrawTop(&sy);
    }
    // A fresh row each pass. It is declared after a and b, so it is destroyed before the elements
    // it points to.
    VoPanelControlWrapList row;
    row.AddVoPanelControlWrapElement(a.get());
    row.AddVoPanelControlWrapElement(b.get());
    VoPanelControlElement* want = c.expected < 0 ? nullptr : c.expected == 0 ? a.get() : b.get();
    EXPECT_EQ(row.GetPointElement(c.pt), want);
  }
}

// Positions are 1-based, as GetIndexElement counts them. In "lefts-0-40-10" the lefts 0, 40, 10
// give entry 1 and the tops 5, 3, 9 give entry 2. In "tie" the lefts 20, 5, 5 give entry 2, the
// earlier of the two at 5. Negative coordinates compare like any others.
TEST(VoPanelControlWrapListLookup, MostLeftAndTopTakeTheEarliestOnTies) {
  struct Case {
    const char* id;
    std::vector<Box> boxes;
    int left, top;  // 1-based entry positions expected
  };
  const Case cases[] = {
      {"lefts-0-40-10", {{0, 5, 1, 1}, {40, 3, 1, 1}, {10, 9, 1, 1}}, 1, 2},
      {"tie", {{20, 7, 1, 1}, {5, 7, 1, 1}, {5, 2, 1, 1}}, 2, 3},
      {"negative", {{3, 0, 1, 1}, {-4, -1, 1, 1}}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Owns the elements for the pass; it is declared before the row, so it outlives the row.
    std::vector<std::unique_ptr<VoPanelControlElement>> elements;
    VoPanelControlWrapList row;
    for (const Box& b : c.boxes) {
      elements.push_back(MakeElement(b));
      row.AddVoPanelControlWrapElement(elements.back().get());
    }
    EXPECT_EQ(row.GetControlWrapElementMostLeft(), row.GetIndexElement(c.left));
    EXPECT_EQ(row.GetControlWrapElementMostTop(), row.GetIndexElement(c.top));
  }
  // A row with no entries has no leftmost element, and null comes back.
  VoPanelControlWrapList empty;
  EXPECT_EQ(empty.GetControlWrapElementMostLeft(), nullptr);
}

// Element e spans 10..20 both ways. holdsTopLeft (0..10) and holdsBottomRight (20..25) each hold
// one of e's corners on their edges, and e holds its own. The element inside lies within e but
// holds none of its corners, and apart touches nothing.
TEST(VoPanelControlWrapListLookup, CornerListTakesElementsHoldingACorner) {
  auto e = MakeElement({10, 10, 10, 10});
  auto holdsTopLeft = MakeElement({0, 0, 10, 10});      // (10,10) on its corner
  auto holdsBottomRight = MakeElement({20, 20, 5, 5});  // (20,20)
  auto inside = MakeElement({12, 12, 2, 2});            // no corner of e
  auto apart = MakeElement({40, 40, 5, 5});
  VoPanelControlWrapList row, out;
  for (auto* s : {holdsTopLeft.get(), inside.get(), e.get(), apart.get(), holdsBottomRight.get()}) {
    row.AddVoPanelControlWrapElement(s);
  }
  // The matches come out in the row's order with inside and apart left out, and each output entry
  // wraps the same element pointer as the row's entry.
  row.GetPointControlElementList(e.get(), &out);
  ASSERT_EQ(out.GetCount(), 3);
  EXPECT_EQ(out.GetIndexElement(1)->GetVoPanelControlElement(), holdsTopLeft.get());
  EXPECT_EQ(out.GetIndexElement(2)->GetVoPanelControlElement(), e.get());
  EXPECT_EQ(out.GetIndexElement(3)->GetVoPanelControlElement(), holdsBottomRight.get());
}

TEST(VoPanelControlWrapListLookup, InsertAndMoveKeepTheRowLinked) {
  auto a = MakeElement({0, 0, 1, 1});
  auto b = MakeElement({0, 0, 1, 1});
  auto c = MakeElement({0, 0, 1, 1});
  VoPanelControlWrapList row;
  VoPanelControlWrapElement* ea = row.AddVoPanelControlWrapElement(a.get());
  VoPanelControlWrapElement* ec = row.AddVoPanelControlWrapElement(c.get());
  // The new entry goes in front of its anchor, giving the order a, b, c, so b is entry 2.
  row.InsertAddVoPanelControlWrapElement(b.get(), ec);
  EXPECT_EQ(row.GetCount(), 3);
  EXPECT_EQ(row.GetControlWrapElementIndex(b.get()), 2);
  // a lay before c: it moves behind c and becomes the last entry.
  row.Insert(ea, ec);
  // Insert relinks the existing entry, so the order is now b, c, a. The last entry is the very
  // wrapper ea.
  EXPECT_EQ(row.GetControlWrapElementIndex(b.get()), 1);
  EXPECT_EQ(row.GetControlWrapElementIndex(c.get()), 2);
  EXPECT_EQ(row.GetControlWrapElementIndex(a.get()), 3);
  EXPECT_EQ(row.GetLastElement(), ea);
  // and back in front of b, which makes it first again.
  row.Insert(ea, row.GetFirstElement());
  // The order is again a, b, c, so c's wrapper ec is last once more.
  EXPECT_EQ(row.GetControlWrapElementIndex(a.get()), 1);
  EXPECT_EQ(row.GetLastElement(), ec);
}

// An anchor taken from another row is refused, and both rows keep their entries, counts and
// ends.
TEST(VoPanelControlWrapListLookup, InsertRefusesAnAnchorOfAnotherRow) {
  auto a = MakeElement({0, 0, 1, 1});
  auto b = MakeElement({0, 0, 1, 1});
  auto x = MakeElement({0, 0, 1, 1});
  VoPanelControlWrapList mine, other;
  VoPanelControlWrapElement* ea = mine.AddVoPanelControlWrapElement(a.get());
  VoPanelControlWrapElement* eb = other.AddVoPanelControlWrapElement(b.get());
  EXPECT_EQ(mine.InsertAddVoPanelControlWrapElement(x.get(), eb), nullptr);
  EXPECT_EQ(mine.GetCount(), 1);
  EXPECT_EQ(other.GetCount(), 1);
  EXPECT_EQ(mine.GetFirstElement(), ea);
  EXPECT_EQ(mine.GetLastElement(), ea);
  EXPECT_EQ(other.GetFirstElement(), eb);
  // A row's first entry links back to that row's dummy entry, so eb's unchanged back link shows
  // that the refused call left other's chain as it was.
  EXPECT_EQ(eb->GetPrevElement(), other.GetDummyElement());
  // Index 0 means no entry of the row holds the element.
  EXPECT_EQ(mine.GetControlWrapElementIndex(x.get()), 0);
  // Its own entry still serves as an anchor.
  ASSERT_NE(mine.InsertAddVoPanelControlWrapElement(x.get(), ea), nullptr);
  // Inserted in front of a, x becomes entry 1.
  EXPECT_EQ(mine.GetControlWrapElementIndex(x.get()), 1);
  EXPECT_EQ(mine.GetCount(), 2);
}

// Bottoms are 0, 30 and 50 in row 1 and 70, 70 and 50 in row 2. Rights are 0, 20 and 40 in row 1
// and 10, 30 and 90 in row 2.
TEST(VoPanelControlWrapListLookup, RowListEqualEdgeLookups) {
  // Row 1: a zero-bottom element, then one ending at 30 (the compared one), then one at 50.
  auto zero = MakeElement({0, 0, 0, 0});
  auto r1a = MakeElement({0, 10, 20, 20});
  auto r1b = MakeElement({30, 40, 10, 10});
  // Row 2: three elements; the third's right edge is 90.
  auto r2a = MakeElement({0, 60, 10, 10});
  auto r2b = MakeElement({20, 60, 10, 10});
  auto r2c = MakeElement({70, 40, 20, 10});
  VoPanelControlWrapListList rows;
  VoPanelControlWrapList* row1 = rows.CreateVoPanelControlWrapList();
  VoPanelControlWrapList* row2 = rows.CreateVoPanelControlWrapList();
  for (auto* e : {zero.get(), r1a.get(), r1b.get()}) row1->AddVoPanelControlWrapElement(e);
  for (auto* e : {r2a.get(), r2b.get(), r2c.get()}) row2->AddVoPanelControlWrapElement(e);

  struct Case {
    const char* id;
    Box probe;
    int bottomRow, rightPos;
  };
  // A bottom look-up gives a 1-based row number and a right look-up gives a 1-based entry position
  // within its row, with 0 meaning no match. Bottom 50 belongs to r1b and r2c, yet no row is
  // returned, while 30 finds row 1 through r1a. Right 20 finds r1a at entry 2, behind the zero
  // element, and right 0 finds nothing even though the zero element ends there.
  const Case cases[] = {
      {"bottom-30-row1", {100, 0, 1, 30}, 1, 0},       {"bottom-50-only-second-of-row1", {100, 0, 1, 50}, 0, 0},
      {"bottom-70-row2", {100, 0, 1, 70}, 2, 0},       {"right-90-third-of-row2", {80, 0, 10, 1}, 0, 3},
      {"right-20-first-of-row1", {0, 0, 20, 1}, 0, 2}, {"right-0-never", {0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto probe = MakeElement(c.probe);
    EXPECT_EQ(rows.GetControlWrapElementListEqualBottom(probe.get()), c.bottomRow);
    EXPECT_EQ(rows.GetControlWrapElementListEqualRight(probe.get()), c.rightPos);
  }
  auto topProbe = MakeElement({0, 40, 1, 1});
  // Top 40 belongs to r1b in row 1 and to r2c in row 2, and row 1 is returned.
  EXPECT_EQ(rows.GetControlWrapElementListEqualTop(topProbe.get()), row1);
  // The list-level index is the number of the row holding the element. r2b reads 2 here, and after
  // a row is put in front of row1 it reads 3.
  EXPECT_EQ(rows.GetControlWrapElementIndex(r2b.get()), 2);
  EXPECT_EQ(rows.GetControlWrapElementList(r1b.get()), row1);
  EXPECT_EQ(rows.GetControlWrapElement(r2c.get()), row2->GetIndexElement(3));

  // The new row is created in front of row1 and becomes the list's first.
  VoPanelControlWrapList* first = rows.InsertCreateVoPanelControlWrapList(row1);
  EXPECT_EQ(rows.GetFirstElement(), first);
  EXPECT_EQ(rows.GetCount(), 3);
  EXPECT_EQ(rows.GetControlWrapElementIndex(r2b.get()), 3);
}
}  // namespace

namespace {
// A row refuses a null element, and an entry emptied afterwards is passed over by every search
// that reads the element of each entry.
TEST(VoPanelControlWrapListNull, RowsRefuseNullAndSearchesSkipEmptiedEntries) {
  VoPanelControlWrapList row;
  EXPECT_EQ(row.AddVoPanelControlWrapElement(nullptr), nullptr);
  EXPECT_EQ(row.GetCount(), 0);
  auto a = MakeElement({30, 40, 10, 10});
  auto b = MakeElement({20, 50, 10, 10});
  VoPanelControlWrapElement* first = row.AddVoPanelControlWrapElement(a.get());
  EXPECT_EQ(row.InsertAddVoPanelControlWrapElement(nullptr, first), nullptr);
  EXPECT_EQ(row.GetCount(), 1);
  row.AddVoPanelControlWrapElement(b.get());
  // The entry is emptied after it was added. a's top of 40 would beat b's 50, so the top result
  // shows the emptied entry is skipped; b wins on left either way.
  first->SetVoPanelControlElement(nullptr);
  EXPECT_EQ(row.GetControlWrapElementMostLeft()->GetVoPanelControlElement(), b.get());
  EXPECT_EQ(row.GetControlWrapElementMostTop()->GetVoPanelControlElement(), b.get());
  VoPanelControlWrapListList rows;
  VoPanelControlWrapList* r1 = rows.CreateVoPanelControlWrapList();
  // r1's first entry is emptied at once, so b is found only through entry 2, which is why the
  // right look-up answers 2.
  r1->AddVoPanelControlWrapElement(b.get())->SetVoPanelControlElement(nullptr);
  r1->AddVoPanelControlWrapElement(b.get());
  EXPECT_EQ(rows.GetControlWrapElementListEqualBottom(b.get()), 1);
  EXPECT_EQ(rows.GetControlWrapElementListEqualRight(b.get()), 2);
  EXPECT_EQ(rows.GetControlWrapElementListEqualTop(b.get()), r1);
  // A null probe matches nothing: 0 from the numeric look-ups and null for the row.
  EXPECT_EQ(rows.GetControlWrapElementListEqualBottom(nullptr), 0);
  EXPECT_EQ(rows.GetControlWrapElementListEqualRight(nullptr), 0);
  EXPECT_EQ(rows.GetControlWrapElementListEqualTop(nullptr), nullptr);
}
}  // namespace

}  // namespace VoPanelControlWrapListLookup_test
