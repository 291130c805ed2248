// A 32-bit top-down DIB section selected into a memory DC, for tests that call drawing code
// directly and read the pixels back (PixelReader). The DC starts filled with one colour.
#pragma once
#include "base/VoCompat.h"

#include "PixelReader.h"

class DibDC {
 public:
  DibDC(int width, int height, COLORREF background = RGB(0, 0, 0)) : rect_{0, 0, width, height} {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc_, &rect_, brush);
    DeleteObject(brush);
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
  HDC dc_;          // owned
  HBITMAP bitmap_;  // owned
  HGDIOBJ old_;     // not owned: the DC's own bitmap, selected back before the DC goes
};

// What a control's Draw(hdc, rect) puts on paper of the given size and colour.
template <class Control>
PixelImage DrawnImage(Control& control, int width, int height, COLORREF paper) {
  DibDC dc(width, height, paper);
  RECT r = {0, 0, width, height};
  control.Draw(dc.dc(), &r);
  return dc.Image();
}
