// Label buttons and column headers released with the cursor placed for real: the label button
// reports its command id to the form only for a release strictly inside, the column header
// reports 32918 to its listener under the same rule, and disabled elements stay silent. A
// sweep over the headers of a table form selects the cells linked to the headers it covers.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelLabelElementsInput_test {

namespace {
using canvas_rig::Listener;
char kEmpty[] = "";

void PlaceCursor(HWND area, POINT client) {
  ClientToScreen(area, &client);
  SetCursorPos(client.x, client.y);
  PumpMessages(20);
}
}  // namespace

// The element lies at content (30, 40), 40 x 20, on a form scrolled to DrawLeft 11, DrawTop 21:
// it is drawn at (19, 19) to (59, 39).
struct LabelReleaseCase {
  const char* id;
  int enabled;
  POINT release;
  int sends;
};
inline void PrintTo(const LabelReleaseCase& c, std::ostream* os) { *os << c.id; }

const LabelReleaseCase kLabelReleaseCases[] = {
    {"inside", 1, {40, 30}, 1},
    {"just_inside_corner", 1, {20, 20}, 1},
    {"on_the_left_edge", 1, {19, 30}, 0},
    {"on_the_right_edge", 1, {59, 30}, 0},
    {"on_the_bottom_edge", 1, {40, 39}, 0},
    {"outside", 1, {120, 30}, 0},
    {"at_the_content_place", 1, {65, 50}, 0},
    {"disabled", 0, {40, 30}, 0},
};

class VoPanelLabelButtonRelease : public testing::TestWithParam<LabelReleaseCase> {};

TEST_P(VoPanelLabelButtonRelease, ReportsTheCommandToTheFormOnlyStrictlyInside) {
  const LabelReleaseCase& c = GetParam();
  RecordingWindow form(100, 100, 300, 200);
  // The drawing area: a plain child of the form.
  HWND area =
      CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, form.hwnd(), nullptr, nullptr, nullptr);
  int drawLeft = 11, drawTop = 21;
  VoPanelLabelButtonElement button;
  button.Move(30, 40, 40, 20, 0);
  button.SetDrawLeft(&drawLeft);
  button.SetDrawTop(&drawTop);
  button.Show(area, 55);
  button.isEnable(c.enabled);
  PlaceCursor(area, POINT{40, 30});
  button.OnLButtonDown(area, MK_LBUTTON, 0);
  EXPECT_EQ(button.isSelect(), c.enabled) << "held while pressed";
  PlaceCursor(area, c.release);
  button.OnLButtonUp(area, 0, 0);
  EXPECT_EQ(button.isSelect(), 0);
  EXPECT_EQ(form.CountCommands(55), c.sends);
  if (c.sends) {
    EXPECT_EQ(form.FindCommand(55)->wParam, (WPARAM)55) << "no notification code in the high word";
    EXPECT_EQ(form.FindCommand(55)->lParam, (LPARAM)&button);
  }
  DestroyWindow(area);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelLabelButtonRelease, testing::ValuesIn(kLabelReleaseCases),
                         [](const testing::TestParamInfo<LabelReleaseCase>& info) {
                           return std::string(info.param.id);
                         });

class VoPanelColumnHeaderRelease : public testing::TestWithParam<LabelReleaseCase> {};

TEST_P(VoPanelColumnHeaderRelease, ReportsActivationToTheListenerOnlyStrictlyInside) {
  const LabelReleaseCase& c = GetParam();
  RecordingWindow form(100, 100, 300, 200);
  RecordingWindow listenerWindow(450, 100, 100, 100);
  Listener listener(listenerWindow.hwnd());
  HWND area =
      CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, form.hwnd(), nullptr, nullptr, nullptr);
  int drawLeft = 11, drawTop = 21;
  VoPanelColumnHeaderLabelElement header;
  header.Move(30, 40, 40, 20, 0);
  header.SetDrawLeft(&drawLeft);
  header.SetDrawTop(&drawTop);
  header.Show(area, 56);
  header.isEnable(c.enabled);
  header.SetListener(&listener);
  header.OnLButtonDown(area, MK_LBUTTON, 0);
  PlaceCursor(area, c.release);
  header.OnLButtonUp(area, 0, 0);
  EXPECT_EQ(listenerWindow.CountCommands(32918), c.sends);
  if (c.sends) {
    EXPECT_EQ(listenerWindow.FindCommand(32918)->lParam, (LPARAM)&header);
  }
  EXPECT_EQ(form.Count(WM_COMMAND), 0) << "the form hears nothing of a left click";
  EXPECT_EQ(header.isSelect(), 0) << "a header is never held";
  DestroyWindow(area);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelColumnHeaderRelease, testing::ValuesIn(kLabelReleaseCases),
                         [](const testing::TestParamInfo<LabelReleaseCase>& info) {
                           return std::string(info.param.id);
                         });

TEST(VoPanelColumnHeaderRelease, WithoutAListenerNothingIsSent) {
  RecordingWindow form(100, 100, 300, 200);
  HWND area =
      CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, form.hwnd(), nullptr, nullptr, nullptr);
  VoPanelColumnHeaderLabelElement header;
  header.Move(30, 40, 40, 20, 0);
  header.Show(area, 56);
  PlaceCursor(area, POINT{50, 50});
  EXPECT_EQ(header.OnLButtonUp(area, 0, 0), 1);
  EXPECT_EQ(form.Count(WM_COMMAND), 0);
  DestroyWindow(area);
}

// ---- sweeping over the headers of a table form ----

namespace {
char kName[] = "h";

// A table form: three column headers pinned in the top band and three row headers pinned in
// the left column, each with two linked cells.
class TableForm : public VoCanpusPanelX {
 public:
  TableForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {
    area->SetFixTop(20);
    area->SetFixLeft(30);
    for (int i = 0; i < 3; ++i) {
      columns[i] = CreateVoPanelColumnHeaderLabelElement(kName, 31 + 60 * i, 0, 60, 20);
      area->AddFixRowControl(columns[i]);
      rows[i] = CreateVoPanelRowHeaderLabelElement(kName, 0, 21 + 20 * i, 30, 20);
      area->AddFixColumnControl(rows[i]);
    }
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        cells[r][c] = CreateVoPanelLabelElement(kName, 31 + 60 * c, 21 + 20 * r, 60, 20);
        columns[c]->GetLinkedList()->AddVoPanelControlWrapElement(cells[r][c]);
      }
    }
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 2; ++c) rows[r]->GetLinkedList()->AddVoPanelControlWrapElement(cells[r][c]);
    }
  }
  // The headers take part in a sweep only once they have their windows.
  void ShowWithHeaders(HWND parent) {
    Show(parent, 7);
    HWND hwnd = area->GetHWND();
    for (auto* h : columns) h->Show(hwnd, 1);
    for (auto* h : rows) h->Show(hwnd, 2);
  }
  // Press at one client point, release at another.
  void Sweep(POINT from, POINT to) {
    HWND hwnd = area->GetHWND();
    area->PrepareDragStart(hwnd, WM_LBUTTONDOWN, MAKELPARAM(from.x, from.y));
    ClientToScreen(hwnd, &to);
    SetCursorPos(to.x, to.y);
    PumpMessages(20);
    area->DragAndRenewSelectionList(hwnd);
  }
  static std::vector<VoPanelControlElement*> Members(VoPanelControlWrapList* list) {
    std::vector<VoPanelControlElement*> out;
    for (VoListXElement* n = list->GetFirstElement(); n; n = n->GetNextElement()) {
      out.push_back(static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement());
    }
    return out;
  }
  VoPanelColumnHeaderLabelElement* columns[3];
  VoPanelRowHeaderLabelElement* rows[3];
  VoPanelLabelElement* cells[3][3];
};
}  // namespace

TEST(VoPanelHeaderSweep, ColumnHeadersSelectTheCellsOfTheirColumns) {
  RecordingWindow parent(100, 100, 400, 300);
  TableForm form;
  form.ShowWithHeaders(parent.hwnd());
  // From the first header to the second: content x 40 to 100.
  form.Sweep(POINT{39, 5}, POINT{99, 5});
  VoCanpusPanelXArea* a = form.GetCanpusPanelArea();
  EXPECT_EQ(TableForm::Members(a->GetResizeColumnFixList()),
            (std::vector<VoPanelControlElement*>{form.columns[0], form.columns[1]}));
  EXPECT_EQ(TableForm::Members(a->GetSelectionTrueList()),
            (std::vector<VoPanelControlElement*>{form.cells[0][0], form.cells[1][0], form.cells[2][0], form.cells[0][1],
                                                 form.cells[1][1], form.cells[2][1]}));
  EXPECT_EQ(form.cells[2][1]->isSelection(), 1);
  EXPECT_EQ(form.cells[0][2]->isSelection(), 0);
  EXPECT_EQ(form.columns[0]->isSelection(), 0) << "column headers stay unmarked";
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelHeaderSweep, RowHeadersSelectThemselvesThenTheirCells) {
  RecordingWindow parent(100, 100, 400, 300);
  TableForm form;
  form.ShowWithHeaders(parent.hwnd());
  // Over the second and third row headers: content y 45 to 65.
  form.Sweep(POINT{10, 44}, POINT{10, 64});
  VoCanpusPanelXArea* a = form.GetCanpusPanelArea();
  EXPECT_EQ(TableForm::Members(a->GetResizeRowFixList()),
            (std::vector<VoPanelControlElement*>{form.rows[1], form.rows[2]}));
  EXPECT_EQ(TableForm::Members(a->GetSelectionTrueList()),
            (std::vector<VoPanelControlElement*>{form.rows[1], form.cells[1][0], form.cells[1][1], form.rows[2],
                                                 form.cells[2][0], form.cells[2][1]}));
  EXPECT_EQ(form.rows[1]->isSelection(), 1);
  EXPECT_EQ(form.cells[1][2]->isSelection(), 0) << "only linked cells";
  EXPECT_EQ(form.cells[0][0]->isSelection(), 0);
  DestroyWindow(form.GetHWND());
}

}  // namespace VoPanelLabelElementsInput_test
