// Rows of wrapped list elements and the row-and-column number lists of a table selection: who
// owns what (a row never deletes what it wraps; the number lists delete their elements), the
// positions from 1, and the refusal of a null element.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "lists/VoTableRowColList.h"
#include "lists/VoWrapList.h"

namespace VoWrapList_test {

namespace {
// An element that tells when it is deleted.
class Watched : public VoListXElement {
 public:
  explicit Watched(int* deletions) : deletions_(deletions) {}
  ~Watched() override { ++*deletions_; }

 private:
  int* deletions_;
};

TEST(VoWrapList, EntriesPointAtElementsTheRowNeverDeletes) {
  int deletions = 0;
  Watched a(&deletions), b(&deletions);
  {
    VoWrapList row;
    EXPECT_EQ(row.AddVoWrapListElement(nullptr), nullptr);
    VoWrapListElement* first = row.AddVoWrapListElement(&a);
    row.AddVoWrapListElement(&b);
    EXPECT_EQ(row.GetCount(), 2);
    EXPECT_EQ(row.GetFirstElement(), first);
    EXPECT_EQ(row.GetIndexElement(2)->GetVoListXElement(), &b);
    EXPECT_EQ(row.GetIndexElement(0), nullptr);
    EXPECT_EQ(row.GetIndexElement(3), nullptr);
    EXPECT_EQ(row.GetLastElement()->GetVoListXElement(), &b);
    row.Release();
    EXPECT_EQ(row.GetCount(), 0);
    EXPECT_EQ(row.GetFirstElement(), nullptr);
    EXPECT_EQ(row.GetLastElement(), row.GetDummyElement());
    row.AddVoWrapListElement(&a);
  }
  EXPECT_EQ(deletions, 0);
}

TEST(VoWrapList, RowsChainAsElements) {
  VoWrapList outer;
  VoWrapList inner;
  outer.AddVoWrapListElement(&inner);
  EXPECT_EQ(outer.GetFirstElement()->GetVoListXElement(), &inner);
}

TEST(VoTableRowColList, RowsHoldColumnNumbersAndOwnThem) {
  VoTableRowColList table;
  VoTableRowNumElementList* row = table.CreateVoTableRowNumElementList();
  row->SetId(4);
  VoTableColNumElement* column = row->CreateVoTableColNumElement();
  EXPECT_EQ(column->GetId(), 0u);
  column->SetId(7);
  row->CreateVoTableColNumElement()->SetId(9);
  VoTableRowNumElementList* second = table.CreateVoTableRowNumElementList();
  EXPECT_EQ(table.GetCount(), 2);
  EXPECT_EQ(second->GetId(), 0u);
  // The table links its rows through their element part and finds them by id.
  EXPECT_EQ(table.GetIndexElementTemp(4), static_cast<VoIdListXElement*>(row));
  EXPECT_EQ(row->GetCount(), 2);
  EXPECT_EQ(static_cast<VoIdListXElement*>(row->GetIndexElementTemp(9))->GetId(), 9u);
  // Emptying a row forgets its cached element; the columns it held are deleted with Release.
  row->Release();
  row->initialize();
  EXPECT_EQ(row->GetCount(), 0);
  EXPECT_EQ(row->GetIndexElementTemp(9), nullptr);
  EXPECT_EQ(row->GetId(), 4u) << "emptying the list keeps the row's own id";
}

}  // namespace

}  // namespace VoWrapList_test
