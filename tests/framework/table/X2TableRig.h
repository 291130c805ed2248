// A table on the second table canvas, as a program would derive it: 100 data rows and four
// columns, shown through ten recycled rows (row headers pinned at the left, column headers
// pinned at the top); a row's captions are its number and "row-column".
#pragma once
#include "base/VoCompat.h"
#include "table/VoTableCanpusPanelX2.h"
#include "RecordingWindow.h"
#include <string>
#include <vector>

namespace x2_rig {

const int kDataRows = 100;
const int kColumns = 4;
const int kShownRows = 10;
const int kColumnWidth = 80;
// Rows lie under the column headers, each sharing its border line with its neighbours.
inline int RowTop(int k) { return 24 + 24 * k; }  // k from 0

inline char* Text(std::string& s) { return &s[0]; }

class NumberTable : public VoTableCanpusPanelX2 {
 public:
  explicit NumberTable(int width = 420) : VoTableCanpusPanelX2(Empty(), 0, 0, width, 200, nullptr) {}

  // Shows the form on parent and builds its corner, headers and rows.
  void Build(HWND parent) {
    Show(parent, 5);
    VoCanpusPanelXArea* a = GetCanpusPanelArea();
    std::string none;
    VoPanelControlElement* c = CreateVoPanelColumnHeaderLabelElement(Text(none), 0, 0, kCornerWidth, kRowHeight);
    SetCornerElement(c);
    for (int col = 1; col <= kColumns; ++col) {
      std::string letters(1, (char)('A' + col - 1));
      VoPanelColumnHeaderLabelElement* h =
          CreateVoPanelColumnHeaderLabelElement(Text(letters), 0, 0, kColumnWidth, kRowHeight);
      h->SetColNum(col);
      GetColumnHeaderList()->AddVoPanelControlWrapElement(h);
      a->AddFixRowControlNonResize(h);
      headers.push_back(h);
    }
    for (int k = 0; k < kShownRows; ++k) {
      VoPanelRowHeaderLabelElement* row =
          CreateVoPanelRowHeaderLabelElement(Text(none), 0, RowTop(k), kCornerWidth, kRowHeight);
      row->SetRowNum(k + 1);
      a->AddFixColumnControlNonResize(row);
      GetRowHeaderList()->AddVoPanelControlWrapElement(row);
      GetShowRowHeaderList()->AddVoPanelControlWrapElement(row);
      VoPanelControlWrapList* cells = GetRowListList()->CreateVoPanelControlWrapList();
      for (int col = 1; col <= kColumns; ++col) {
        VoPanelLabelButtonElement* cell =
            CreateVoPanelLabelButtonElement(Text(none), 0, RowTop(k), kColumnWidth, kRowHeight);
        cell->SetRowNum(k + 1);
        cell->SetColNum(col);
        cells->AddVoPanelControlWrapElement(cell);
        row->GetLinkedList()->AddVoPanelControlWrapElement(cell);
        a->GetFocusElmList()->AddVoPanelControlWrapElement(cell);
      }
      rows.push_back(row);
    }
    PrepareShow();
    PrepareRowSet();
    SendMessageA(GetHWND(), WM_SIZE, 0, 0);
  }

  int GetSelectionRowCount() override { return kDataRows; }
  int GetSelectionColCount() override { return kColumns; }
  void SetUpdateRowCaption(VoPanelRowHeaderLabelElement* row) override {
    std::string number = std::to_string(row->GetRowNum());
    row->SetCaption(Text(number));
    for (VoListXElement* n = row->GetLinkedList()->GetFirstElement(); n; n = n->GetNextElement()) {
      VoPanelControlElement* cell = static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement();
      std::string text = number + "-" + std::to_string(cell->GetColNum());
      cell->SetCaption(Text(text));
    }
  }

  // The row numbers in display order.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (VoListXElement* n = GetShowRowHeaderList()->GetFirstElement(); n; n = n->GetNextElement())
      out.push_back(static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement()->GetRowNum());
    return out;
  }
  // The row element that shows number, or null.
  VoPanelRowHeaderLabelElement* RowShowing(int number) {
    for (VoPanelRowHeaderLabelElement* r : rows)
      if (r->GetRowNum() == number) return r;
    return nullptr;
  }
  VoPanelControlElement* CellOf(VoPanelRowHeaderLabelElement* row, int column) {
    return static_cast<VoPanelControlWrapElement*>(row->GetLinkedList()->GetIndexElement(column))
        ->GetVoPanelControlElement();
  }
  // Where to point at the cell of row element k (0 = the first built), in the area's client.
  POINT Middle(VoPanelControlElement* e) {
    return POINT{e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2,
                 e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2};
  }

  std::vector<VoPanelRowHeaderLabelElement*> rows;  // in the order built
  std::vector<VoPanelColumnHeaderLabelElement*> headers;

 private:
  static char* Empty() {
    static char empty[] = "";
    return empty;
  }
};

}  // namespace x2_rig
