// Reading pixels back for assertions: any source (a DC, a bitmap, a DIB section, a window) is
// copied into a 32-bit top-down image whose pixels come back as COLORREF, so tests compare
// against RGB(...) values and count colours in rectangles without caring about the source.
#pragma once
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height) : width_(width), height_(height), bits_((size_t)width * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return bits_.empty(); }
  // CLR_INVALID outside the image.
  COLORREF At(int x, int y) const;
  // Pixels in r (clipped to the image) within tolerance of colour on every channel.
  int Count(COLORREF colour, const RECT& r, int tolerance = 0) const;
  int Count(COLORREF colour, int tolerance = 0) const;

  // Raw 0x00RRGGBB words, row after row from the top; for the readers that fill the image.
  std::vector<DWORD>& bits() { return bits_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<DWORD> bits_;
};

// Copies r of any DC (screen, window, memory DC with a bitmap selected) with BitBlt.
PixelImage ReadDC(HDC dc, const RECT& r);
COLORREF ReadPixel(HDC dc, int x, int y);

// A whole bitmap (device-dependent or DIB section, of any depth and row order); it may stay
// selected in a DC, as the framework's off-screen bitmaps are.
PixelImage ReadBitmap(HBITMAP bitmap);

enum class WindowCapture {
  kWindowDc,     // UpdateWindow, then copy from the window's DC: what WM_PAINT drew
  kPrintWindow,  // PrintWindow into a memory DC: what WM_PRINT / WM_PRINTCLIENT draw
};
// The client area of a window, in client coordinates.
PixelImage ReadWindow(HWND hwnd, WindowCapture how = WindowCapture::kWindowDc);

// Channels each within tolerance.
bool ColoursMatch(COLORREF a, COLORREF b, int tolerance = 0);
std::string ColourText(COLORREF c);  // "RGB(255,0,0)"
// For EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(3, 4))): the message names both colours.
testing::AssertionResult SameColour(COLORREF expected, COLORREF actual, int tolerance = 0);
