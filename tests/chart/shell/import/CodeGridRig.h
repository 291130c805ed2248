// The grid the code-master CSV page fills, as its tests build and read it: ten rows of five
// text cells and a check cell, and each row read back as "code|name|market|sector|calendar|[x]".
#pragma once
#include "base/VoCompat.h"
#include "base/VoTextArg.h"
#include "table/VoTableControlX.h"
#include "table/VoTableXDataRow.h"

#include <string>

namespace code_grid {

// Ten rows: the grid's five text cells, each holding text, and an unchecked check cell.
inline VoTableControlX* MakeCodeGrid(const char* text) {
  VoTableControlX* grid = new VoTableControlX(VoTextArg(""), 0, 0, 420, 300);
  grid->GetColumnHeaderList()->CreateColumnHeaderElm(60, VoTextArg("6"));
  VoTableXDataList* rows = grid->GetDataList();
  for (int r = 1; r <= rows->GetCount(); ++r) {
    for (int c = 1; c <= 5; ++c) static_cast<VoTableXDataStrElement*>(rows->GetCell(r, c))->SetStr(VoTextArg(text));
    rows->GetRow(r)->CreateCheckElm(0);
  }
  return grid;
}

inline std::string Cell(VoTableControlX* grid, int row, int column) {
  VoTableXDataElement* cell = grid->GetDataList()->GetCell(row, column);
  if (cell == nullptr) return "<none>";
  if (cell->IsCheckKind()) return static_cast<VoTableXDataCheckElement*>(cell)->GetChecked() ? "[x]" : "[ ]";
  return static_cast<VoTableXDataStrElement*>(cell)->GetStr();
}

inline std::string Row(VoTableControlX* grid, int row) {
  std::string s;
  for (int c = 1; c <= 6; ++c) s += (c > 1 ? "|" : "") + Cell(grid, row, c);
  return s;
}

// A Shift-JIS text as UTF-16 little-endian bytes, without a byte-order mark.
inline std::string Utf16Bytes(const char* sjis) {
  int n = MultiByteToWideChar(932, 0, sjis, -1, nullptr, 0);
  std::wstring w(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(932, 0, sjis, -1, &w[0], n);
  return std::string((const char*)w.data(), w.size() * 2);
}

}  // namespace code_grid
