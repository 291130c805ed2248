// The selection by numbers: blocks added over each other, whole rows and columns with their
// header marks, everything, clearing, and the bounds each leaves.
#include "base/VoCompat.h"
#include "table/SelectionIdListHave.h"
#include "RecordingWindow.h"
#include "app/VoApliElement.h"
#include "input/VoYomikomiPopupX2.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SelectionIdListHave_test {

namespace {

// A table of a given size, as the class that mixes the selection in answers it.
class Table : public SelectionIdListHave {
 public:
  Table(int rows, int columns, VoApliElement* apli = nullptr)
      : SelectionIdListHave(apli), rows_(rows), columns_(columns) {}
  void UpdateSelectionIdList() override { ++updates; }
  int GetSelectionRowCount() override { return rows_; }
  int GetSelectionColCount() override { return columns_; }
  int updates = 0;

  // "row:columns" per row entry in list order, e.g. "3:2 4:1,2,3".
  std::string Dump() {
    std::string out;
    for (VoListXElement* e = GetSelectionIdList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoTableRowNumElementList* row = static_cast<VoTableRowNumElementList*>(static_cast<VoIdListXElement*>(e));
      out += (out.empty() ? "" : " ") + std::to_string(row->GetId()) + ":";
      bool first = true;
      for (VoListXElement* c = row->GetFirstElement(); c; c = c->GetNextElement()) {
        out += (first ? "" : ",") + std::to_string(static_cast<VoIdListXElement*>(c)->GetId());
        first = false;
      }
    }
    return out;
  }
  std::string Bounds() {
    return std::to_string(GetSelectionMinRow()) + "-" + std::to_string(GetSelectionMaxRow()) + "/" +
           std::to_string(GetSelectionMinCol()) + "-" + std::to_string(GetSelectionMaxCol());
  }

 private:
  int rows_;
  int columns_;
};

TEST(SelectionIdListHave, BlocksRowsColumnsAndEverything) {
  struct Case {
    const char* id;
    int rows, columns;
    void (*select)(Table&);
    const char* dump;
    const char* bounds;
  };
  const Case cases[] = {
      {"two blocks add up; the bounds are the second's", 10, 10,
       [](Table& t) {
         t.SelectionData(3, 5, 2, 2);
         t.SelectionData(4, 4, 1, 3);
       },
       "3:2 4:2,1,3 5:2", "4-4/1-3"},
      {"a block upside down only stores the bounds", 10, 10, [](Table& t) { t.SelectionData(5, 3, 1, 2); }, "",
       "5-3/1-2"},
      {"a whole row with its header mark", 10, 5, [](Table& t) { t.SelectionRow(7); }, "7:0,1,2,3,4,5", "7-7/1-5"},
      {"a whole row of a table without columns", 10, 0, [](Table& t) { t.SelectionRow(2); }, "2:0", "2-2/0-0"},
      {"a whole column with its header mark", 3, 5, [](Table& t) { t.SelectionColumn(2); }, "0:2 1:2 2:2 3:2",
       "1-3/2-2"},
      {"a column over a row already selected adds only what is new", 3, 2,
       [](Table& t) {
         t.SelectionRow(2);
         t.SelectionColumn(1);
       },
       "2:0,1,2 0:1 1:1 3:1", "1-3/1-1"},
      {"everything", 2, 2, [](Table& t) { t.SelectionAllRowColumn(); }, "0:0,1,2 1:0,1,2 2:0,1,2", "1-2/1-2"},
      {"everything of an empty table", 0, 0, [](Table& t) { t.SelectionAllRowColumn(); }, "0:0", "0-0/0-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Table t(c.rows, c.columns);
    c.select(t);
    EXPECT_EQ(c.dump, t.Dump());
    EXPECT_EQ(c.bounds, t.Bounds());
    EXPECT_EQ(0, t.updates);
  }
}

TEST(SelectionIdListHave, ClearingEmptiesButKeepsTheBoundsAndLongColumnsWork) {
  Table t(150, 4);
  t.SelectionData(1, 2, 1, 2);
  EXPECT_EQ(1, t.IsSelected(2, 2));
  EXPECT_EQ(0, t.IsSelected(3, 2));
  t.SelectionClear();
  EXPECT_EQ("", t.Dump());
  EXPECT_EQ("1-2/1-2", t.Bounds());
  EXPECT_EQ(0, t.IsSelected(2, 2));
  // 150 rows would show the loading popup; without an application it still selects them all.
  t.SelectionColumn(4);
  EXPECT_EQ(151, t.GetSelectionIdList()->GetCount());
  EXPECT_EQ(1, t.IsSelected(150, 4));
  EXPECT_EQ("1-150/4-4", t.Bounds());
  t.SelectionDelete();
  t.SelectionCopy();
  t.SelectionPaste();
  t.StartSelect();
  EXPECT_EQ(1, t.IsSelected(150, 4));
}

// The popup's animation thread fades it with posted opacity commands (610) and ends with 0:
// every command it posted is taken from the queue, in order.
std::vector<LPARAM> TakeOpacities(HWND popup) {
  std::vector<LPARAM> out;
  MSG m;
  while (PeekMessageA(&m, popup, WM_COMMAND, WM_COMMAND, PM_REMOVE))
    if (LOWORD(m.wParam) == 610) out.push_back(m.lParam);
  return out;
}

TEST(SelectionIdListHave, LongSelectionsShowTheLoadingPopupAndWaitForItsThread) {
  struct Case {
    const char* id;
    int rows;
    bool whole;  // everything rather than one column
    bool shown;
  };
  const Case cases[] = {
      {"a column of 150 rows", 150, false, true},
      {"a column of 100 rows", 100, false, false},
      {"everything of 150 rows", 150, true, true},
      {"everything of 100 rows", 100, true, false},
  };
  VoApliElement apli;
  RecordingWindow owner;
  VoYomikomiPopupX2* popup = apli.GetVoYomikomiPopupX2();
  ASSERT_NE(nullptr, popup);
  popup->Show(owner.hwnd(), 1);
  ASSERT_NE(nullptr, popup->GetHWND());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TakeOpacities(popup->GetHWND());
    Table t(c.rows, 3, &apli);
    if (c.whole) {
      t.SelectionAllRowColumn();
    } else {
      t.SelectionColumn(2);
    }
    EXPECT_EQ(1, t.IsSelected(c.rows, 2));
    EXPECT_EQ(0, popup->Isthread());
    // Joined on return: the thread's last command, the fade to nothing, is already queued.
    std::vector<LPARAM> opacities = TakeOpacities(popup->GetHWND());
    if (c.shown) {
      ASSERT_FALSE(opacities.empty());
      EXPECT_EQ(0, opacities.back());
    } else {
      EXPECT_TRUE(opacities.empty());
    }
  }
  DestroyWindow(popup->GetHWND());
}

}  // namespace

}  // namespace SelectionIdListHave_test
