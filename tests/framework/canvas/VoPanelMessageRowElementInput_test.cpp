// Message-row clicks under the real cursor on a form's drawing area: a press reports the cell
// strictly containing the cursor's x (393 with the cell) and nothing on the edge two cells
// share; a double click clears the select flag and reports the row (388) when inside.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelMessageRowElement.h"
#include "CanvasFormRig.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoPanelMessageRowElementInput_test {

namespace {
char kName[] = "";

// Builds a form holding one message row with three cells and shows both, because a click is
// resolved against the real cursor over the form's drawing area.
struct RowFormRig {
  // The cursor position before the test, put back by the destructor so that the cases moving the
  // real cursor leave it where it was.
  POINT savedCursor;
  RecordingWindow parent{40, 40, 340, 260};
  canvas_rig::CommandForm<300, 200> form;
  VoPanelMessageRowElement* row = nullptr;
  VoMessageRowElement* cells[3] = {};
  HWND area = nullptr;
  RowFormRig() {
    GetCursorPos(&savedCursor);
    row = form.CreateVoPanelMessageRowElement(kName, 0, 11, 250, 30);  // area y 10 to 40
    // Each pair is {left, width}. The cells end at 100, 150 and 200, so x 100 and x 150 are edges
    // that two cells share.
    const int edges[3][2] = {{0, 100}, {100, 50}, {150, 50}};
    for (int i = 0; i < 3; ++i) {
      cells[i] = row->GetMRList()->CreateElm();
      cells[i]->SetLeft(edges[i][0]);
      cells[i]->SetWidth(edges[i][1]);
    }
    // The form is shown and sent WM_SIZE before the area's handle is read, and the row is shown
    // into that area only afterwards.
    form.Show(parent.hwnd(), 7);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    area = form.GetCanpusPanelArea()->GetHWND();
    row->Show(area, 21);
  }
  ~RowFormRig() {
    // The window is destroyed only if the form made one.
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
    SetCursorPos(savedCursor.x, savedCursor.y);
  }
  // Counts the cell-click commands the form recorded that name this cell.
  int CellReports(int i) { return form.Count(kVoMessageRowCellClicked, cells[i]); }
  // Counts every cell-click command whichever cell it names, so a case also fails when a second or
  // wrong cell reports.
  int AllCellReports() {
    int n = 0;
    for (auto& c : form.commands) n += c.first == (WPARAM)kVoMessageRowCellClicked;
    return n;
  }
};

struct ClickCase {
  const char* id;
  int x, y;
  // Passed to isEnable before the press.
  int enabled;
  int cell;  // -1: none
};
// Lets gtest print only the case id.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelMessageRowClick : public testing::TestWithParam<ClickCase> {};

TEST_P(VoPanelMessageRowClick, ReportsTheCellStrictlyUnderTheCursor) {
  const ClickCase& c = GetParam();
  RowFormRig rig;
  rig.row->isEnable(c.enabled);
  canvas_rig::CursorAt(rig.area, c.x, c.y);
  // The press answers 1 in every case, including the edge, outside and disabled ones that report
  // no cell.
  EXPECT_EQ(rig.row->OnLButtonDown(rig.area, 0, 0), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.CellReports(i), i == c.cell ? 1 : 0) << "cell " << i;
  // Exactly one report overall when a cell is expected, none otherwise.
  EXPECT_EQ(rig.AllCellReports(), c.cell >= 0 ? 1 : 0);
}

// Offsets 1: the cells lie at area x -1 to 99, 99 to 149 and 149 to 199.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelMessageRowClick,
                         testing::Values(ClickCase{"second_cell", 120, 25, 1, 1}, ClickCase{"first_cell", 5, 25, 1, 0},
                                         ClickCase{"shared_edge", 99, 25, 1, -1},
                                         ClickCase{"third_cell", 160, 25, 1, 2},
                                         ClickCase{"right_of_all_cells", 220, 25, 1, -1},
                                         ClickCase{"row_top_edge", 120, 10, 1, -1},
                                         ClickCase{"disabled", 120, 25, 0, -1}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.id); });

TEST(VoPanelMessageRowDoubleClick, ClearsTheSelectFlagAndReportsTheRowWhenInside) {
  RowFormRig rig;
  rig.row->isSelect(1);
  canvas_rig::CursorAt(rig.area, 120, 25);
  EXPECT_EQ(rig.row->OnLbuttonDclick(rig.area, 0, 0), 1);
  // The select flag set just before is cleared by the double click.
  EXPECT_EQ(rig.row->isSelect(), 0);
  EXPECT_EQ(rig.form.Count(kVoMessageRowDoubleClicked, rig.row), 1);

  rig.row->isSelect(1);
  // Area y 60 lies below the row, which spans y 10 to 40.
  canvas_rig::CursorAt(rig.area, 120, 60);
  rig.row->OnLbuttonDclick(rig.area, 0, 0);
  EXPECT_EQ(rig.row->isSelect(), 0);
  // The select flag is still cleared outside the row, but no second report is added, so the count
  // stays 1.
  EXPECT_EQ(rig.form.Count(kVoMessageRowDoubleClicked, rig.row), 1);

  rig.row->isSelect(1);
  rig.row->isEnable(0);
  canvas_rig::CursorAt(rig.area, 120, 25);
  rig.row->OnLbuttonDclick(rig.area, 0, 0);
  // A disabled row leaves the select flag set and, as the count still at 1 shows, reports nothing.
  EXPECT_EQ(rig.row->isSelect(), 1);
  EXPECT_EQ(rig.form.Count(kVoMessageRowDoubleClicked, rig.row), 1);
}

}  // namespace VoPanelMessageRowElementInput_test
