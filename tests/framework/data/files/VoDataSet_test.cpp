// The data set: cells kept in id order with one cell per id, row numbering through inserts and
// deletes, the cursor-based row lookup walking both ways, both numeric sorts (and how they
// differ on the rows' marks), duplicate and empty-row removal, column deletion with the cells
// following the renumbered columns, copies that compare equal, and rows lacking the cell an
// operation looks at.
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VoDataSet_test {

namespace {

// The cell ids of a row in list order, with their texts: "1=a 3=b".
std::string CellsOf(VoRow* row) {
  std::string out;
  for (VoListElement* e = row->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    if (!out.empty()) out += " ";
    out += std::to_string(e->GetID()) + "=" + static_cast<VoCell*>(e)->GetStr();
  }
  return out;
}

// The text of cell id of every row in list order, "-" for a missing cell: "9,10,100".
std::string Column(VoRowList* rows, int id) {
  std::string out;
  for (VoListElement* e = rows->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    if (e != rows->GetFirstElement()) out += ",";
    VoCell* cell = static_cast<VoRow*>(e)->GetIndexCell(id);
    out += cell ? cell->GetStr() : "-";
  }
  return out;
}

// Row ids in list order; also checks the back links and the last reference agree.
std::string RowIds(VoRowList* rows) {
  std::string out;
  VoListElement* previous = rows->GetDummyElement();
  for (VoListElement* e = rows->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    EXPECT_EQ(previous, e->GetPrevElement());
    if (!out.empty()) out += ",";
    out += std::to_string(e->GetID());
    previous = e;
  }
  EXPECT_EQ(previous, rows->GetLastElement());
  return out;
}

void Fill(VoRowList* rows, int id, const std::vector<const char*>& texts) {
  for (const char* text : texts) {
    VoRow* row = rows->CreateRow();
    if (text != nullptr) row->SetCell(id, text);
  }
}

TEST(VoDataSetTest, CellsStayInIdOrderWithOneCellPerId) {
  struct Case {
    const char* id;
    std::vector<std::pair<int, const char*>> sets;
    const char* cells;
    int last;
  };
  const Case cases[] = {
      {"ascending", {{1, "a"}, {2, "b"}, {3, "c"}}, "1=a 2=b 3=c", 3},
      {"shuffled", {{5, "e"}, {1, "a"}, {3, "c"}}, "1=a 3=c 5=e", 5},
      {"same id twice keeps the second", {{3, "first"}, {3, "second"}}, "3=second", 3},
      {"replace the first", {{1, "x"}, {4, "d"}, {1, "y"}}, "1=y 4=d", 4},
      {"replace the last", {{1, "a"}, {4, "d"}, {4, "D"}}, "1=a 4=D", 4},
      {"replace in the middle", {{1, "a"}, {2, "b"}, {3, "c"}, {2, "B"}}, "1=a 2=B 3=c", 3},
      {"descending", {{9, "i"}, {7, "g"}, {2, "b"}}, "2=b 7=g 9=i", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoRow row;
    for (const auto& s : c.sets) row.SetCell(s.first, s.second);
    EXPECT_EQ(c.cells, CellsOf(&row));
    EXPECT_EQ(c.last, row.GetLastCellNumber());
    EXPECT_EQ(c.last, row.GetLastCell()->GetID());
    // Appending after a replaced last cell must land after it: the last reference moved.
    row.SetCell(100, "z");
    EXPECT_EQ(100, row.GetLastCellNumber());
  }
}

TEST(VoDataSetTest, CellTextsAreCutOnCharacterBoundaries) {
  VoRow row;
  std::string longText(254, 'a');
  longText += "表";  // bytes 254 and 255 would overrun the 255 bytes a cell holds
  VoCell* cell = row.SetCell(1, longText.c_str());
  EXPECT_EQ(std::string(254, 'a'), cell->GetStr());
  VoColumnList columns;
  std::string longName(62, 'n');
  longName += "ソ";
  VoColumn* column = columns.CreateColumn(1, 10, longName.c_str());
  EXPECT_EQ(std::string(62, 'n'), column->GetStr());
}

TEST(VoDataSetTest, EmptyRowAndSearches) {
  VoRow row;
  EXPECT_EQ(nullptr, row.GetLastCell());
  EXPECT_EQ(0, row.GetLastCellNumber());
  EXPECT_EQ(0, row.GetCellCount());
  row.SetCell(1, "トヨタ自動車");
  row.SetCell(2, "7203");
  row.SetCell(3, "表示");
  EXPECT_EQ(3, row.GetCellCount());
  EXPECT_EQ(2, row.SearchCell("20")->GetID());
  EXPECT_EQ(1, row.SearchCell("自動")->GetID());
  // "\x95\x5c" is "表"; its trail byte followed by "示"'s lead must not match across characters.
  EXPECT_EQ(nullptr, row.SearchCell("\x5c\x8e"));
  EXPECT_EQ(nullptr, row.SearchCell("nothing"));
  EXPECT_EQ(2, row.SearchIndexCell(2, "7203")->GetID());
  EXPECT_EQ(nullptr, row.SearchIndexCell(2, "720"));
  EXPECT_EQ(nullptr, row.SearchIndexCell(4, ""));
  EXPECT_EQ(1, row.DeleteCell(row.GetIndexCell(3)));
  EXPECT_EQ(2, row.GetLastCellNumber());
  row.ClearRow();
  EXPECT_EQ("1= 2=", CellsOf(&row));
}

TEST(VoDataSetTest, SetRowClearsTextsAndKeepsIdsTheSourceLacks) {
  VoRow target;
  target.SetCell(1, "old1");
  target.SetCell(4, "old4");
  VoRow source;
  source.SetCell(2, "new2");
  source.SetCell(4, "new4");
  target.SetRow(&source);
  EXPECT_EQ("1= 2=new2 4=new4", CellsOf(&target));
  target.UpdataCellID();
  EXPECT_EQ("1= 2=new2 3=new4", CellsOf(&target));
  EXPECT_EQ(3, target.GetLastCellNumber());
}

TEST(VoDataSetTest, RowNumbersFollowCreateInsertAndDelete) {
  VoRowList rows;
  Fill(&rows, 1, {"a", "b", "c"});
  EXPECT_EQ("1,2,3", RowIds(&rows));
  EXPECT_EQ(3, rows.GetRowCount());
  EXPECT_EQ(1, rows.GetIndexRow(3)->isNew());

  EXPECT_EQ(1, rows.DeleteRow(2));
  EXPECT_EQ("a,c", Column(&rows, 1));
  EXPECT_EQ("1,2", RowIds(&rows));
  EXPECT_STREQ("c", rows.GetIndexRow(2)->GetCellText(1));

  EXPECT_EQ(1, rows.InsertRow(1));
  EXPECT_EQ("-,a,c", Column(&rows, 1));
  EXPECT_EQ("1,2,3", RowIds(&rows));
  EXPECT_EQ(3, rows.GetRowCount());
  EXPECT_EQ(1, rows.GetIndexRow(1)->isNew());

  // Deleting the last row moves the last reference back: the next row is numbered after it.
  EXPECT_EQ(1, rows.DeleteRow(3));
  EXPECT_EQ(3, rows.CreateRow()->GetID());
  EXPECT_EQ("1,2,3", RowIds(&rows));

  struct Refused {
    const char* id;
    int n;
  };
  const Refused refused[] = {{"zero", 0}, {"negative", -1}, {"past the end", 4}};
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(0, rows.DeleteRow(r.n));
    EXPECT_EQ(0, rows.InsertRow(r.n));
    EXPECT_EQ(nullptr, rows.GetIndexRow(r.n));
    EXPECT_EQ(nullptr, rows.SetCell(r.n, 1, "x"));
  }
  EXPECT_EQ(3, rows.GetRowCount());
}

TEST(VoDataSetTest, RowLookupWalksBothWaysFromTheCursor) {
  VoRowList rows;
  Fill(&rows, 1, {"r1", "r2", "r3", "r4", "r5", "r6"});
  // Forwards, backwards, the same row again, back to the first, and past the end.
  const int order[] = {4, 2, 2, 6, 1, 5, 3};
  for (int n : order) {
    SCOPED_TRACE(n);
    VoRow* row = rows.GetIndexRow(n);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("r" + std::to_string(n), row->GetCellText(1));
  }
  EXPECT_EQ(nullptr, rows.GetIndexRow(7));
  EXPECT_EQ(nullptr, rows.GetIndexRow(-3));
  // Deleting the cursor row leaves the cursor on its neighbour, still usable both ways.
  ASSERT_NE(nullptr, rows.GetIndexRow(4));
  EXPECT_EQ(1, rows.DeleteRow(4));
  EXPECT_STREQ("r5", rows.GetIndexRow(4)->GetCellText(1));
  EXPECT_STREQ("r1", rows.GetIndexRow(1)->GetCellText(1));
  // The whole list emptied and refilled: the old cursor is gone.
  rows.Release();
  rows.initialize();
  EXPECT_EQ(nullptr, rows.GetIndexRow(1));
  Fill(&rows, 1, {"new"});
  EXPECT_STREQ("new", rows.GetIndexRow(1)->GetCellText(1));
}

struct SortCase {
  const char* id;
  std::vector<const char*> values;  // null: the row has no such cell
  const char* sorted;
  // After the merge sort, when it differs: a row receiving content without the cell keeps
  // its own cell, emptied.
  const char* mergeSorted;
};

const SortCase kSortCases[] = {
    {"numbers, not texts", {"10", "9", "100"}, "9,10,100", nullptr},
    {"already sorted", {"1", "2", "3"}, "1,2,3", nullptr},
    {"descending", {"5", "4", "3", "2", "1"}, "1,2,3,4,5", nullptr},
    {"non-numeric counts as 0", {"7", "abc", "-2", "3"}, "-2,abc,3,7", nullptr},
    {"equal values keep their order", {"2b", "1", "2a", "1x"}, "1,1x,2b,2a", nullptr},
    {"missing cell counts as 0", {"4", nullptr, "1"}, "-,1,4", ",1,4"},
    {"single row", {"42"}, "42", nullptr},
    {"leading number of a text", {"12abc", "3xyz", "5"}, "3xyz,5,12abc", nullptr},
};

TEST(VoDataSetTest, BubbleSortMovesRowsWithTheirMarks) {
  for (const SortCase& c : kSortCases) {
    SCOPED_TRACE(c.id);
    VoRowList rows;
    Fill(&rows, 2, c.values);
    // Mark each row with its original number, to see the marks travel with the rows.
    for (VoListElement* e = rows.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
      VoRow* row = static_cast<VoRow*>(e);
      row->isChange(row->GetID());
      row->SetCell(1, std::to_string(row->GetID()).c_str());
    }
    EXPECT_EQ(1, rows.Sort(2));
    EXPECT_EQ(c.sorted, Column(&rows, 2));
    for (int i = 1; i <= rows.GetRowCount(); ++i) {
      VoRow* row = rows.GetIndexRow(i);
      ASSERT_NE(nullptr, row);
      EXPECT_EQ(std::to_string(row->isChange()), row->GetCellText(1));
    }
    std::string expectedIds;
    for (size_t i = 1; i <= c.values.size(); ++i) expectedIds += (i > 1 ? "," : "") + std::to_string(i);
    EXPECT_EQ(expectedIds, RowIds(&rows));
  }
}

TEST(VoDataSetTest, MergeSortMovesContentsAndLeavesTheMarks) {
  for (const SortCase& c : kSortCases) {
    SCOPED_TRACE(c.id);
    VoRowList rows;
    Fill(&rows, 2, c.values);
    int n = 0;
    for (VoListElement* e = rows.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
      static_cast<VoRow*>(e)->isChange(++n);
    }
    rows.MergeSort(2);
    EXPECT_EQ(c.mergeSorted ? c.mergeSorted : c.sorted, Column(&rows, 2));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(i, rows.GetIndexRow(i)->isChange());
  }
}

TEST(VoDataSetTest, DuplicateAndEmptyRowRemoval) {
  struct Case {
    const char* id;
    std::vector<const char*> values;
    const char* afterLap;
    const char* afterNull;
  };
  const Case cases[] = {
      {"letters", {"A", "B", "A", "C", "B"}, "A,B,C", "A,B,A,C,B"},
      {"all the same", {"x", "x", "x"}, "x", "x,x,x"},
      {"empty and missing cells", {"", "A", nullptr, "", "A"}, ",A", "A,A"},
      {"case matters", {"a", "A"}, "a,A", "a,A"},
      {"nothing to remove", {"1", "2"}, "1,2", "1,2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoRowList lap;
    Fill(&lap, 3, c.values);
    lap.DeleteLap(3);
    std::string got = Column(&lap, 3);
    EXPECT_EQ(c.afterLap, got);
    EXPECT_EQ(std::count(got.begin(), got.end(), ',') + 1, lap.GetRowCount());
    RowIds(&lap);

    VoRowList nulls;
    Fill(&nulls, 3, c.values);
    nulls.DeleteNULL(3);
    EXPECT_EQ(c.afterNull, Column(&nulls, 3));
    RowIds(&nulls);
  }
}

TEST(VoDataSetTest, MaxSearchAndOrderedInsert) {
  VoRowList rows;
  EXPECT_EQ(0, rows.GetMax(1));
  Fill(&rows, 1, {"-5", nullptr, "abc"});
  EXPECT_EQ(0, rows.GetMax(1));
  Fill(&rows, 1, {"30", "7"});
  EXPECT_EQ(30, rows.GetMax(1));
  EXPECT_EQ(nullptr, rows.SearchRow(1, "3"));
  EXPECT_EQ(4, rows.SearchRow(1, "30")->GetID());
  EXPECT_EQ(2, rows.SearchRow(1, "")->GetID());  // the missing cell reads as empty
  EXPECT_EQ(4, rows.SearchRowToRow(1, "3")->GetID());
  EXPECT_EQ(nullptr, rows.SearchRowToRow(5, "3"));
  EXPECT_EQ(3, rows.SearchRowToRow(2, "b")->GetID());

  struct Case {
    const char* id;
    std::vector<const char*> start;  // null: the row has no cell 1
    const char* value;
    const char* order;  // the non-empty cell 1 texts after the insert
  };
  const Case cases[] = {
      {"before the first larger", {"10", "20"}, "15", "10,15,20"},
      {"smallest goes first", {"10", "20"}, "0", "0,10,20"},
      {"largest stays last", {"10", "20"}, "99", "10,20,99"},
      {"equal goes after", {"10", "20"}, "20", "10,20,20"},
      {"empty and missing rows passed over", {nullptr, "", "30"}, "10", "10,30"},
      {"only empty rows", {"", nullptr}, "5", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoRowList list;
    Fill(&list, 1, c.start);
    VoRow* row = list.CreateRow();
    row->SetCell(1, c.value);
    list.InsertRow(1, row);
    std::string got;
    for (VoListElement* e = list.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
      const char* text = static_cast<VoRow*>(e)->GetCellText(1);
      if (text[0] == '\0') continue;
      if (!got.empty()) got += ",";
      got += text;
    }
    EXPECT_EQ(c.order, got);
    RowIds(&list);
  }
  // A row that is not the last one is left where it is.
  VoRowList list;
  Fill(&list, 1, {"5", "1"});
  list.InsertRow(1, list.GetIndexRow(1));
  EXPECT_EQ("5,1", Column(&list, 1));
}

TEST(VoDataSetTest, ColumnsArePlacedNumberedAndSorted) {
  VoColumnList columns;
  columns.CreateColumn(3, 100, "Code");
  columns.CreateColumn(1, 70, "Price");
  columns.CreateColumn(2, 130, "名前");
  EXPECT_EQ(3, columns.GetColumnCount());
  EXPECT_EQ(0, columns.GetIndexColumn(3)->GetLeft());
  EXPECT_EQ(100, columns.GetIndexColumn(1)->GetLeft());
  EXPECT_EQ(170, columns.GetIndexColumn(2)->GetLeft());
  EXPECT_EQ(2, columns.GetStrColumn("名前")->GetID());
  EXPECT_EQ(nullptr, columns.GetStrColumn("名"));
  EXPECT_EQ(1, columns.GetCountColumn(2)->GetID());
  EXPECT_EQ(nullptr, columns.GetCountColumn(4));
  EXPECT_EQ(nullptr, columns.GetCountColumn(0));

  EXPECT_EQ(1, columns.SortOfID());
  EXPECT_STREQ("Price", columns.GetCountColumn(1)->GetStr());
  EXPECT_STREQ("名前", columns.GetCountColumn(2)->GetStr());
  EXPECT_STREQ("Code", columns.GetCountColumn(3)->GetStr());
  EXPECT_EQ(columns.GetIndexColumn(3), columns.GetLastElement());
  columns.UpdateColumnLeft();
  EXPECT_EQ(70, columns.GetIndexColumn(2)->GetLeft());
  EXPECT_EQ(200, columns.GetIndexColumn(3)->GetLeft());

  EXPECT_EQ(0, columns.DeleteColumn(0));
  EXPECT_EQ(0, columns.DeleteColumn(9));
  EXPECT_EQ(1, columns.DeleteColumn(1));
  EXPECT_STREQ("名前", columns.GetIndexColumn(1)->GetStr());
  EXPECT_EQ(0, columns.GetIndexColumn(1)->GetLeft());
  EXPECT_STREQ("Code", columns.GetIndexColumn(2)->GetStr());
  EXPECT_EQ(130, columns.GetIndexColumn(2)->GetLeft());
  EXPECT_EQ(1, columns.DeleteColumn(2));
  EXPECT_EQ(1, columns.DeleteColumn(1));
  EXPECT_EQ(columns.GetDummyElement(), columns.GetLastElement());
  // The list emptied by deletes starts again at left 0.
  EXPECT_EQ(0, columns.CreateColumn(1, 50, "again")->GetLeft());
  EXPECT_EQ(50, columns.CreateColumn(2, 50, "next")->GetLeft());
}

// A data set of three columns and three rows; row 2 lacks cell 2.
void Sample(VoDataSet* set) {
  VoColumnList* columns = set->GetColumnList();
  columns->CreateColumn(1, 100, "Code");
  columns->CreateColumn(2, 70, "Name");
  columns->CreateColumn(3, 80, "Price");
  VoRowList* rows = set->GetRowList();
  VoRow* r = rows->CreateRow();
  r->SetCell(1, "7203");
  r->SetCell(2, "トヨタ");
  r->SetCell(3, "2500");
  r = rows->CreateRow();
  r->SetCell(1, "6758");
  r->SetCell(3, "13000");
  r = rows->CreateRow();
  r->SetCell(1, "9984");
  r->SetCell(2, "ソフトバンク");
  r->SetCell(3, "8000");
}

TEST(VoDataSetTest, CopyComparesEqualAndDifferCountsChangedCells) {
  VoDataSet source;
  Sample(&source);
  source.GetColumnList()->GetIndexColumn(3)->SetHorizon(DT_RIGHT);
  source.GetRowList()->GetIndexRow(1)->isNew(0);
  VoDataSet copy;
  copy.GetRowList()->CreateRow()->SetCell(1, "stale");
  source.Copy(&copy);
  EXPECT_EQ(0, source.Differ(&copy));
  EXPECT_EQ(0, copy.Differ(&source));
  EXPECT_EQ(3, copy.GetRowList()->GetRowCount());
  EXPECT_EQ(3, copy.GetColumnList()->GetColumnCount());
  EXPECT_EQ("1=6758 3=13000", CellsOf(copy.GetRowList()->GetIndexRow(2)));
  EXPECT_EQ(0u, copy.GetColumnList()->GetIndexColumn(3)->GetHorizon());
  EXPECT_EQ(1, copy.GetRowList()->GetIndexRow(1)->isNew());

  struct Change {
    const char* id;
    int row;
    int cell;
    const char* text;
    int differing;
  };
  const Change changes[] = {
      {"one text", 1, 3, "2600", 1},
      {"a second text", 3, 2, "SB", 2},
      {"a cell only one side has", 2, 2, "ソニー", 2},
      {"a cell beyond the columns", 1, 9, "x", 2},
      {"changed back", 1, 3, "2500", 1},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.id);
    copy.GetRowList()->SetCell(c.row, c.cell, c.text);
    EXPECT_EQ(c.differing, source.Differ(&copy));
  }
  // Rows the other set lacks are not counted: the differing row 3 goes.
  copy.GetRowList()->DeleteRow(3);
  EXPECT_EQ(0, source.Differ(&copy));
}

TEST(VoDataSetTest, CopyLeavesTheTargetsOwnershipAlone) {
  VoColumnList lentColumns;
  VoRowList lentRows;
  VoDataSet source;
  Sample(&source);
  source.SetColumnList(&lentColumns);
  source.SetRowList(&lentRows);
  lentRows.CreateRow()->SetCell(1, "lent");
  {
    VoDataSet target;
    source.Copy(&target);
    EXPECT_STREQ("lent", target.GetRowList()->GetIndexRow(1)->GetCellText(1));
    // target owns its lists and deletes them here; taking the source's borrowed flags would
    // leak them (and the reverse case would delete lists it was lent).
  }
  {
    VoColumnList targetColumns;
    VoRowList targetRows;
    {
      VoDataSet target;
      target.SetColumnList(&targetColumns);
      target.SetRowList(&targetRows);
      VoDataSet owning;
      Sample(&owning);
      owning.Copy(&target);
    }
    // The lists lent to target outlive it, filled by the copy.
    EXPECT_EQ(3, targetRows.GetRowCount());
    EXPECT_EQ(3, targetColumns.GetColumnCount());
  }
  EXPECT_EQ(1, lentRows.GetRowCount());
}

TEST(VoDataSetTest, DeletingAColumnRenumbersItsCellsWithIt) {
  struct Case {
    const char* id;
    int column;
    int result;
    const char* names;
    const char* row1;
    const char* row2;
  };
  const Case cases[] = {
      {"first", 1, 1, "Name,Price", "1=トヨタ 2=2500", "2=13000"},
      {"middle", 2, 1, "Code,Price", "1=7203 2=2500", "1=6758 2=13000"},
      {"last", 3, 1, "Code,Name", "1=7203 2=トヨタ", "1=6758"},
      {"no such column", 7, 1, "Code,Name,Price", "1=7203 2=トヨタ 3=2500", "1=6758 3=13000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoDataSet set;
    Sample(&set);
    EXPECT_EQ(c.result, set.DeleteColumn(c.column));
    std::string names;
    for (int i = 1; i <= set.GetColumnList()->GetColumnCount(); ++i) {
      VoColumn* column = set.GetColumnList()->GetIndexColumn(i);
      ASSERT_NE(nullptr, column);
      names += std::string(i > 1 ? "," : "") + column->GetStr();
    }
    EXPECT_EQ(c.names, names);
    EXPECT_EQ(c.row1, CellsOf(set.GetRowList()->GetIndexRow(1)));
    EXPECT_EQ(c.row2, CellsOf(set.GetRowList()->GetIndexRow(2)));
    // Each remaining cell still matches the column of its header.
    VoDataSet copy;
    set.Copy(&copy);
    EXPECT_EQ(0, set.Differ(&copy));
  }
}

TEST(VoDataSetTest, RowListColumnDeleteAndHitMarks) {
  VoDataSet set;
  Sample(&set);
  VoRowList* rows = set.GetRowList();
  EXPECT_EQ(1, rows->DeleteColumn(2));  // row 2 lacks cell 2
  EXPECT_EQ("1=7203 3=2500", CellsOf(rows->GetIndexRow(1)));
  EXPECT_EQ("1=6758 3=13000", CellsOf(rows->GetIndexRow(2)));

  rows->AllRowHit();
  rows->GetIndexRow(1)->GetIndexCell(1)->isHit(1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(1, rows->GetIndexRow(i)->isHit());
  rows->AllRowCleanHit();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(0, rows->GetIndexRow(i)->isHit());
  EXPECT_EQ(1, rows->GetIndexRow(1)->GetIndexCell(1)->isHit());
  rows->AllRowHit();
  rows->CleanHit();
  EXPECT_EQ(0, rows->GetIndexRow(2)->isHit());
  EXPECT_EQ(0, rows->GetIndexRow(1)->GetIndexCell(1)->isHit());
}

TEST(VoDataSetTest, LentListsReplaceOwnedOnes) {
  VoRowList* lent = new VoRowList();
  {
    VoDataSet set;
    set.GetRowList()->CreateRow();
    set.SetRowList(lent);
    EXPECT_EQ(lent, set.GetRowList());
    set.SetRowList(lent);  // the same list again is kept, not deleted
    lent->CreateRow();
  }
  EXPECT_EQ(1, lent->GetRowCount());
  delete lent;
}

}  // namespace

}  // namespace VoDataSet_test
