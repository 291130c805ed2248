// A formula bar over a small table of formula cells on one recording parent: columns A to C,
// rows 11 to 13, each cell at a known place, the bar bound to the table both ways. The row
// labels can be renumbered as a scroll renumbers them, so that a cell element comes to stand
// at another address.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "table/VoSimpleTableCanpusPanelX.h"
#include "table/VoSimpleTableToolHeader.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <string>

namespace formula_bar_rig {

inline char* T(const char* s) { return const_cast<char*>(s); }

const int kCellLeft = 60, kCellTop = 30, kCellWidth = 80, kCellHeight = 22;

struct FormulaBarRig {
  RecordingWindow parent{40, 40, 620, 300};
  VoApliElement apli;
  VoSimpleTableToolHeader bar{T(""), 0, 0, 0, 0, &apli};
  VoSimpleTableCanpusPanelX sheet{T(""), 0, 0, 0, 0, &apli};
  VoPanelHeaderLabelElement* columns[3];
  VoPanelHeaderLabelElement* rows[3];
  VoPanelSuusikiEditElement* cells[3][3];  // [row][column]

  FormulaBarRig() {
    const char* letters[] = {"A", "B", "C"};
    for (int c = 0; c < 3; ++c) {
      columns[c] = sheet.CreateVoPanelHeaderLabelElement(T(letters[c]), kCellLeft + c * kCellWidth, 5, kCellWidth, 22);
      sheet.GetRowHeaderWrapList()->AddVoPanelControlWrapElement(columns[c]);
    }
    for (int r = 0; r < 3; ++r) {
      rows[r] = sheet.CreateVoPanelHeaderLabelElement(T(std::to_string(11 + r).c_str()), 5, kCellTop + r * kCellHeight,
                                                      50, kCellHeight);
      sheet.GetColumnHeaderWrapList()->AddVoPanelControlWrapElement(rows[r]);
    }
    for (int c = 0; c < 3; ++c) {
      VoPanelControlWrapList* column = sheet.GetEditListList()->CreateVoPanelControlWrapList();
      for (int r = 0; r < 3; ++r) {
        VoPanelSuusikiEditElement* cell = sheet.CreateVoPanelSuusikiEditElement(
            T(""), kCellLeft + c * kCellWidth, kCellTop + r * kCellHeight, kCellWidth, kCellHeight);
        cell->SetRowS(rows[r]);
        cell->SetColumnS(columns[c]);
        cell->SetListener(&sheet);
        column->AddVoPanelControlWrapElement(cell);
        cells[r][c] = cell;
      }
    }
    bar.SetListenerCtrl(&sheet);
    sheet.SetToolHeader(&bar);
    bar.Show(parent.hwnd(), 50);
    bar.Move(10, 10, 600, 36, TRUE);
    sheet.Show(parent.hwnd(), 51);
    sheet.Move(10, 50, 600, 200, TRUE);
    HWND area = sheet.GetCanpusPanelArea()->GetHWND();
    for (VoPanelHeaderLabelElement* e : columns) e->Show(area, 1);
    for (VoPanelHeaderLabelElement* e : rows) e->Show(area, 1);
    for (auto& row : cells)
      for (VoPanelSuusikiEditElement* cell : row) cell->Show(area, 1);
    sheet.GetCanpusPanelArea()->Draw();
    PumpMessages(20);
  }
  ~FormulaBarRig() {
    DestroyWindow(bar.GetHWND());
    DestroyWindow(sheet.GetHWND());
  }
  FormulaBarRig(const FormulaBarRig&) = delete;
  FormulaBarRig& operator=(const FormulaBarRig&) = delete;

  // The cell at row 11 + r, column A + c.
  VoPanelSuusikiEditElement* Cell(int r, int c) { return cells[r][c]; }
  // A formula cell began editing, as the cell reports it to the table.
  void Activated(VoPanelControlElement* cell) {
    SendMessageA(sheet.GetHWND(), WM_COMMAND, kVoElementActivated, (LPARAM)cell);
  }
  // The rows now show first..first+2, as after a scroll: each cell element stands at a new row.
  void RenumberRows(int first) {
    for (int r = 0; r < 3; ++r) rows[r]->SetCaption(T(std::to_string(first + r).c_str()));
  }
  // The caret of the formula field's shared edit window.
  DWORD Caret() {
    VoEdit* field = bar.GetCellEd()->GetVoEdit();
    DWORD start = 0, end = 0;
    if (field && field->GetHWND()) SendMessageA(field->GetHWND(), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    return start == end ? start : 0xFFFFFFFF;
  }
};

}  // namespace formula_bar_rig
