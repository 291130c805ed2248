// A canvas form laid out as a table for the table-area tests: column headers "A".."E" over
// the grid, row headers "1".."5" beside it, and a cell of a chosen kind one pixel inside each
// pair of grid lines, entered in the key grid (one row per table row) and the selection list.
// The area kind is chosen with the form's own factory, as a program would.
#pragma once
#include "base/VoCompat.h"
#include "CanvasFormRig.h"

#include <string>

#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "canvas/VoPanelTableEditElement.h"
#include "window/VoPanelControlWrapList.h"

namespace table_rig {

const int kColumns = 5;
const int kRows = 5;
const int kHeaderWidth = 40;
const int kHeaderHeight = 20;
const int kColumnWidth = 60;
const int kRowHeight = 24;

inline int ColumnLeft(int c) { return kHeaderWidth + (c - 1) * kColumnWidth; }  // c from 1
inline int RowTop(int r) { return kHeaderHeight + (r - 1) * kRowHeight; }

template <typename Cell>
class TableForm : public canvas_rig::CommandForm<420, 200> {
 public:
  using Factory = void (VoCanpusPanelX::*)();
  explicit TableForm(Factory areaFactory) {
    (this->*areaFactory)();
    for (int c = 1; c <= kColumns; ++c) {
      std::string name(1, (char)('A' + c - 1));
      columns[c] = CreateVoPanelColumnHeaderLabelElement(const_cast<char*>(name.c_str()), ColumnLeft(c), 0,
                                                         kColumnWidth, kHeaderHeight);
    }
    for (int r = 1; r <= kRows; ++r) {
      std::string name = std::to_string(r);
      rows[r] =
          CreateVoPanelRowHeaderLabelElement(const_cast<char*>(name.c_str()), 0, RowTop(r), kHeaderWidth, kRowHeight);
    }
    VoCanpusPanelXArea* a = GetCanpusPanelArea();
    for (int r = 1; r <= kRows; ++r) {
      VoPanelControlWrapList* gridRow = a->GetKeyDownListList()->CreateVoPanelControlWrapList();
      for (int c = 1; c <= kColumns; ++c) {
        Cell* cell = Make(ColumnLeft(c) + 1, RowTop(r) + 1, kColumnWidth - 2, kRowHeight - 2);
        cell->SetColumnS(columns[c]);
        cell->SetRowS(rows[r]);
        cells[r][c] = cell;
        gridRow->AddVoPanelControlWrapElement(cell);
        a->GetSelectionList()->AddVoPanelControlWrapElement(cell);
      }
    }
  }
  // Shows the form and every element on its area.
  void ShowOn(HWND parent) {
    Show(parent, 7);
    HWND area = GetCanpusPanelArea()->GetHWND();
    int id = 100;
    for (VoListXElement* n = GetPanelElmList()->GetFirstElement(); n; n = n->GetNextElement()) {
      static_cast<VoPanelControlElement*>(n)->Show(area, id++);
    }
    MoveWindow(GetHWND(), 0, 0, 420, 200, TRUE);
    SendMessageA(GetHWND(), WM_SIZE, 0, 0);
  }
  Cell* At(int r, int c) { return cells[r][c]; }
  // The cell's place (x, y, width, height).
  canvas_rig::Rect4 PlaceOf(int r, int c) {
    Cell* e = cells[r][c];
    return canvas_rig::Rect4{e->GetLeft(), e->GetTop(), e->GetWidth(), e->GetHeight()};
  }
  // The place a cell has between its own grid lines.
  static canvas_rig::Rect4 OwnPlace(int r, int c) {
    return canvas_rig::Rect4{ColumnLeft(c) + 1, RowTop(r) + 1, kColumnWidth - 2, kRowHeight - 2};
  }
  // Where to point at a cell, in the area's client coordinates.
  POINT Middle(int r, int c) {
    Cell* e = cells[r][c];
    return POINT{e->GetLeft() - GetDrawLeft() + e->GetWidth() / 2, e->GetTop() - GetDrawTop() + e->GetHeight() / 2};
  }

  VoPanelColumnHeaderLabelElement* columns[kColumns + 1] = {};
  VoPanelRowHeaderLabelElement* rows[kRows + 1] = {};
  Cell* cells[kRows + 1][kColumns + 1] = {};

 private:
  Cell* Make(int x, int y, int w, int h);
};

template <>
inline VoPanelTableEditElement* TableForm<VoPanelTableEditElement>::Make(int x, int y, int w, int h) {
  return CreateVoPanelTableEditElement(const_cast<char*>(""), x, y, w, h);
}

template <>
inline VoPanelSuusikiEditElement* TableForm<VoPanelSuusikiEditElement>::Make(int x, int y, int w, int h) {
  return CreateVoPanelSuusikiEditElement(const_cast<char*>(""), x, y, w, h);
}

}  // namespace table_rig
