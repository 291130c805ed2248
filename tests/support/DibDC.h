// A 32-bit top-down DIB section selected into a memory DC, cleared to black: a surface for code
// under test that draws into a DC it is given, read back with Image().
#pragma once
#include "base/VoCompat.h"
#include "PixelReader.h"

class DibDC {
 public:
  DibDC(int width, int height) : rect_{0, 0, width, height} {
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
    PatBlt(dc_, 0, 0, width, height, BLACKNESS);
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
