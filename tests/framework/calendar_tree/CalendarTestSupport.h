// Helpers shared by the calendar tests: a 32-bit DIB memory DC to draw cells into and read
// back, and the cell of a date in a month grid.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"
#include "PixelReader.h"

class DibDC {
 public:
  DibDC(int w, int h) : rect_{0, 0, w, h} {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    PatBlt(dc_, 0, 0, w, h, BLACKNESS);
  }
  ~DibDC() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  DibDC(const DibDC&) = delete;
  DibDC& operator=(const DibDC&) = delete;
  HDC dc() const { return dc_; }
  PixelImage Image() const { return ReadDC(dc_, rect_); }

 private:
  RECT rect_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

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
