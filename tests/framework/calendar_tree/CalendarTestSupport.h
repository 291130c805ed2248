// Helpers shared by the calendar tests: the cell of a date in a month grid and the grid the
// month views make (cells are drawn into the shared DibDC and read back).
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"
#include "DibDC.h"

// The cell at 1-based row and column of a grid, or null.
inline DayElement* CellAt(DayRowList* rows, int row, int column) {
  VoListXElement* r = rows->GetIndexElement(row);
  if (!r) return nullptr;
  VoListXElement* c = static_cast<DayElementList*>(r)->GetIndexElement(column);
  return c ? static_cast<DayElement*>(c) : nullptr;
}

// A grid of six rows of seven plain cells, as the month views make it.
inline void MakeGrid(DayRowList* rows) {
  for (int r = 0; r < 6; ++r) {
    DayElementList* row = rows->CreateElm();
    for (int c = 0; c < 7; ++c) row->CreateDayElement()->SetYoubi(c);
  }
}
