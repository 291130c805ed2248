// Shared pieces of the grid tests: a listener control bound to a recording window (cells send
// their commands to their listener control's window), a grid shown on a parent window, and
// shortcuts into the model.
#pragma once
#include "base/VoCompat.h"
#include "table/VoTableControlX.h"
#include "table/VoTableXModelOps.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <string>
#include <vector>

namespace table_rig {

inline char* T(const char* s) { return const_cast<char*>(s); }

// A control whose window is the recording window: the cells' commands land in its log.
class RecordingControl : public VoControl {
 public:
  explicit RecordingControl(HWND window) : VoControl(T(""), 0, 0, 0, 0) { SetHWND(window); }
  ~RecordingControl() override { SetHWND(nullptr); }
  void Show(HWND, int) override {}
};

inline VoTableXDataStrElement* Str(VoTableControlX& grid, int row, int column) {
  return (VoTableXDataStrElement*)grid.GetDataList()->GetCell(row, column);
}

// The texts of one column, top to bottom.
inline std::vector<std::string> ColumnTexts(VoTableXDataList* rows, int column) {
  std::vector<std::string> out;
  for (VoListXElement* e = rows->GetFirstElement(); e; e = e->GetNextElement()) {
    out.push_back(VoTableXCellText(((VoTableXDataRow*)e)->GetIndexElement(column)));
  }
  return out;
}

inline std::vector<std::string> HeaderNames(RowHeaderList* headers) {
  std::vector<std::string> out;
  for (VoListXElement* e = headers->GetFirstElement(); e; e = e->GetNextElement()) {
    out.push_back(((RowHeaderElement*)e)->GetStr());
  }
  return out;
}

inline RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), (POINT*)&r, 2);
  return r;
}

// A grid of 600 x 400 on its own parent window, shown and laid out.
struct ShownGrid {
  explicit ShownGrid(int w = 600, int h = 400) : parent(40, 40, w + 40, h + 40), grid(T(""), 10, 10, w, h) {
    grid.Show(parent.hwnd(), 77);
    grid.Move(10, 10, w, h, TRUE);
    PumpMessages(30);
  }
  ~ShownGrid() {
    if (IsWindow(grid.GetHWND())) DestroyWindow(grid.GetHWND());
  }
  HWND area() { return grid.GetData()->GetHWND(); }
  RecordingWindow parent;
  VoTableControlX grid;
};

}  // namespace table_rig
