// The operations on a whole grid: the stable row sort with the header names travelling along,
// the copy that keeps only plain text cells, and the comparison; rows of uneven lengths and
// rows without a cell in the sort column must not bring any of them down.
#include "base/VoCompat.h"
#include "table/VoTableControlX.h"
#include "TableRig.h"
#include <gtest/gtest.h>

namespace VoTableXWholeGrid_test {

using namespace table_rig;

namespace {

// A grid of one text column per row, named "r1".. in order, with a tag in column 2 that shows
// which row went where.
void Fill(VoTableControlX& grid, const std::vector<std::string>& keys) {
  VoTableXDataList* rows = grid.GetDataList();
  RowHeaderList* headers = grid.GetRowHeaderList();
  rows->Release();
  rows->initialize();
  headers->Release();
  headers->initialize();
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string tag = "r" + std::to_string(i + 1);
    VoTableXDataRow* row = rows->CreateRowElm();
    row->CreateStrElm(1, T(keys[i].c_str()), 0x8024, 0);
    row->CreateStrElm(1, T(tag.c_str()), 0x8024, 0);
    headers->CreateRowHeaderElm(T(tag.c_str()));
  }
}

TEST(TableXWholeGrid, SortIsStableAndTakesTheHeaderNamesAlong) {
  VoTableControlX grid(T(""), 0, 0, 600, 400);
  Fill(grid, {"b", "a", "b", "c"});
  grid.InsertableSort(1, 1);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "b", "c"}), ColumnTexts(grid.GetDataList(), 1));
  EXPECT_EQ((std::vector<std::string>{"r2", "r1", "r3", "r4"}), ColumnTexts(grid.GetDataList(), 2));
  EXPECT_EQ((std::vector<std::string>{"r2", "r1", "r3", "r4"}), HeaderNames(grid.GetRowHeaderList()));
  // Tops follow the new order.
  EXPECT_EQ(0, grid.GetDataList()->GetRow(1)->GetTop());
  EXPECT_EQ(75, grid.GetDataList()->GetRow(4)->GetTop());
  EXPECT_EQ(75, ((RowHeaderElement*)grid.GetRowHeaderList()->GetIndexElement(4))->GetTop());

  Fill(grid, {"b", "a", "b", "c"});
  grid.InsertableSort(1, 0);
  EXPECT_EQ((std::vector<std::string>{"c", "b", "b", "a"}), ColumnTexts(grid.GetDataList(), 1));
  EXPECT_EQ((std::vector<std::string>{"r4", "r1", "r3", "r2"}), ColumnTexts(grid.GetDataList(), 2));
}

TEST(TableXWholeGrid, SortSurvivesRowsWithoutATextInTheColumn) {
  VoTableControlX grid(T(""), 0, 0, 600, 400);
  Fill(grid, {"b", "a"});
  VoTableXDataRow* bare = grid.GetDataList()->CreateRowElm();  // no cell at all
  VoTableXDataRow* check = grid.GetDataList()->CreateRowElm();
  check->CreateCheckElm(1);
  grid.InsertableSort(1, 1);
  EXPECT_EQ((std::vector<std::string>{"", "", "a", "b"}), ColumnTexts(grid.GetDataList(), 1));
  EXPECT_EQ(bare, grid.GetDataList()->GetRow(1));
  grid.InsertableSort(3, 0);  // a column no row has
  EXPECT_EQ(4, grid.GetDataList()->GetCount());
}

TEST(TableXWholeGrid, CopyKeepsOnlyPlainTextCells) {
  VoTableControlX source(T(""), 0, 0, 600, 400);
  VoTableControlX copy(T(""), 0, 0, 600, 400);
  source.GetColumnHeaderList()->CreateColumnHeaderElm(40, T("六"));
  VoTableXDataRow* row = source.GetDataList()->GetRow(1);
  row->Release();
  row->CreateStrElm(0, T("x"), 0x8026, 1);
  row->CreateCheckElm(1);
  row->CreateComboElm(T("y"), 0x8024);
  row->CreateStrElm(1, T("z"), 0x8024, 0);
  copy.CopyVoTableControlX(&source);
  EXPECT_EQ(6, copy.GetColumnHeaderList()->GetCount());
  EXPECT_EQ(40, ((ColumnHeaderElement*)copy.GetColumnHeaderList()->GetIndexElement(6))->GetWidth());
  VoTableXDataRow* copied = copy.GetDataList()->GetRow(1);
  ASSERT_EQ(2, copied->GetCount());
  VoTableXDataStrElement* first = (VoTableXDataStrElement*)copied->GetIndexElement(1);
  EXPECT_STREQ("x", first->GetStr());
  EXPECT_EQ(0, first->GetEditOk());
  EXPECT_EQ(0x8026u, first->GetUFormat());
  EXPECT_EQ(1, first->GetNumberOnly());
  EXPECT_EQ(0, first->IsUpdate());
  EXPECT_STREQ("z", Str(copy, 1, 2)->GetStr());
  EXPECT_EQ(10, copy.GetDataList()->GetCount());
  EXPECT_EQ(copy.GetData(), copied->GetIndexElement(1)->GetListenerControl());
}

TEST(TableXWholeGrid, ComparisonFindsEachKindOfDifference) {
  VoTableControlX a(T(""), 0, 0, 600, 400);
  VoTableControlX b(T(""), 0, 0, 600, 400);
  EXPECT_EQ(0, IsDifferTable(&a, &b));
  Str(b, 3, 2)->SetStr(T("x"));
  EXPECT_EQ(1, IsDifferTable(&a, &b));
  Str(b, 3, 2)->SetStr(T(""));
  b.GetDataList()->CreateRowElm();
  EXPECT_EQ(1, IsDifferTable(&a, &b)) << "row counts differ";
  b.GetDataList()->Delete(11);
  EXPECT_EQ(0, IsDifferTable(&a, &b));
  // Rows of different lengths: a difference, and no read past the shorter row.
  b.GetDataList()->GetRow(2)->Delete(5);
  EXPECT_EQ(1, IsDifferTable(&a, &b));
  EXPECT_EQ(1, IsDifferTable(&b, &a));
  VoTableControlX c(T(""), 0, 0, 600, 400);
  VoTableControlX d(T(""), 0, 0, 600, 400);
  ((ColumnHeaderElement*)c.GetColumnHeaderList()->GetIndexElement(2))->SetStr(T("名"));
  EXPECT_EQ(1, IsDifferTable(&c, &d)) << "column names differ";
  ((ColumnHeaderElement*)c.GetColumnHeaderList()->GetIndexElement(2))->SetStr(T("2"));
  ((RowHeaderElement*)d.GetRowHeaderList()->GetIndexElement(4))->SetStr(T("四"));
  EXPECT_EQ(1, IsDifferTable(&c, &d)) << "header row names differ";
}

}  // namespace

}  // namespace VoTableXWholeGrid_test
