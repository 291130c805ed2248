// Pixel reader: every path ends in a 32-bit top-down DIB, the one format whose bits the test
// can index directly. GDI batches drawing per thread, so GdiFlush comes before reading bits.
#include "base/VoCompat.h"
#include "PixelReader.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A DIB word is 0x00RRGGBB while COLORREF is 0x00BBGGRR, so the channels are taken apart and put
// back in COLORREF order: 0x00FF0000 becomes RGB(255,0,0).
COLORREF FromDibWord(DWORD w) { return RGB((w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF); }

// Zeroes the whole BITMAPINFO first so fields not set here (image size, resolution, palette) stay
// 0.
void FillTopDown32(BITMAPINFO* bi, int width, int height) {
  ZeroMemory(bi, sizeof(*bi));
  bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi->bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so row 0 of the bits is the top row, as
  // PixelImage::bits expects.
  bi->bmiHeader.biHeight = -height;
  bi->bmiHeader.biPlanes = 1;
  bi->bmiHeader.biBitCount = 32;
  bi->bmiHeader.biCompression = BI_RGB;
}

// A 32-bit top-down DIB section selected into its own memory DC, both freed on scope exit.
class Dib32 {
 public:
  // A zero or negative size creates nothing; dc_ stays null, ok() is false and every reader
  // returns an empty PixelImage.
  Dib32(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    BITMAPINFO bi;
    FillTopDown32(&bi, width, height);
    dib_ = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (!dib_) return;
    dc_ = CreateCompatibleDC(nullptr);
    // The previous bitmap is kept so the destructor can select it back before DeleteDC, which lets
    // DeleteObject free dib_.
    if (dc_) old_ = SelectObject(dc_, dib_);
  }
  ~Dib32() {
    if (dc_) {
      SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
    if (dib_) DeleteObject(dib_);
  }
  Dib32(const Dib32&) = delete;
  Dib32& operator=(const Dib32&) = delete;

  bool ok() const { return dc_ != nullptr; }
  HDC dc() const { return dc_; }
  PixelImage Image() const {
    // BitBlt and PrintWindow may still be queued in the thread's GDI batch; without the flush the
    // copy could miss their pixels.
    GdiFlush();
    PixelImage image(width_, height_);
    // 32-bit rows need no padding, so the bits are exactly width * height * 4 bytes and one memcpy
    // copies them.
    memcpy(image.bits().data(), bits_, (size_t)width_ * height_ * 4);
    return image;
  }

 private:
  int width_;
  int height_;
  HBITMAP dib_ = nullptr;  // owned
  void* bits_ = nullptr;   // owned by dib_
  HDC dc_ = nullptr;       // owned
  HGDIOBJ old_ = nullptr;  // owned by dc_ before the swap
};

}  // namespace

COLORREF PixelImage::At(int x, int y) const {
  // The bounds check also covers an empty image (width 0), so ReadPixel on a failed read yields
  // CLR_INVALID.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return FromDibWord(bits_[(size_t)y * width_ + x]);
}

int PixelImage::Count(COLORREF colour, const RECT& r, int tolerance) const {
  // The rectangle is clipped to the image; if it lies wholly outside or is inverted, the loops do
  // not run and the count is 0.
  int left = r.left < 0 ? 0 : r.left;
  int top = r.top < 0 ? 0 : r.top;
  int right = r.right > width_ ? width_ : r.right;
  int bottom = r.bottom > height_ ? height_ : r.bottom;
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) n += ColoursMatch(At(x, y), colour, tolerance);
  }
  return n;
}

int PixelImage::Count(COLORREF colour, int tolerance) const {
  RECT all = {0, 0, width_, height_};
  return Count(colour, all, tolerance);
}

PixelImage ReadDC(HDC dc, const RECT& r) {
  // The image's (0,0) is the source's (r.left, r.top): ReadDC(dc, {10,20,30,40}) gives a 20 x 20
  // image whose At(0,0) is the DC's pixel (10,20).
  Dib32 target(r.right - r.left, r.bottom - r.top);
  if (!target.ok()) return PixelImage();
  BitBlt(target.dc(), 0, 0, r.right - r.left, r.bottom - r.top, dc, r.left, r.top, SRCCOPY);
  return target.Image();
}

COLORREF ReadPixel(HDC dc, int x, int y) {
  RECT r = {x, y, x + 1, y + 1};
  PixelImage image = ReadDC(dc, r);
  return image.At(0, 0);
}

PixelImage ReadBitmap(HBITMAP bitmap) {
  // GetDIBits for DIB sections too: it knows their row order, which GetObject does not tell
  // reliably (Wine reports a top-down section's height as positive).
  GdiFlush();
  BITMAP bm;
  if (!GetObjectA(bitmap, sizeof(bm), &bm)) return PixelImage();
  // GetDIBits converts the bitmap's own depth and row order into the 32-bit top-down layout
  // requested in bi, so any source ends in the same words.
  PixelImage image(bm.bmWidth, bm.bmHeight);
  BITMAPINFO bi;
  FillTopDown32(&bi, bm.bmWidth, bm.bmHeight);
  HDC screen = GetDC(nullptr);
  int rows = GetDIBits(screen, bitmap, 0, bm.bmHeight, image.bits().data(), &bi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // A partial read counts as failure: the caller gets an empty image, not one with undefined rows.
  if (rows != bm.bmHeight) return PixelImage();
  return image;
}

PixelImage ReadWindow(HWND hwnd, WindowCapture how) {
  RECT client;
  if (!GetClientRect(hwnd, &client)) return PixelImage();
  if (how == WindowCapture::kWindowDc) {
    // Runs any pending WM_PAINT first, so the copy shows what the window has drawn rather than a
    // stale or erased area.
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    PixelImage image = ReadDC(dc, client);
    ReleaseDC(hwnd, dc);
    return image;
  }
  // GetClientRect's origin is always (0,0), so right and bottom are the client width and height.
  Dib32 target(client.right, client.bottom);
  if (!target.ok()) return PixelImage();
  PrintWindow(hwnd, target.dc(), PW_CLIENTONLY);
  return target.Image();
}

bool ColoursMatch(COLORREF a, COLORREF b, int tolerance) {
  // CLR_INVALID matches only itself, so an out-of-range read never passes as a colour, whatever
  // the tolerance.
  if (a == CLR_INVALID || b == CLR_INVALID) return a == b;
  // Each channel is compared separately: with tolerance 2, RGB(10,10,10) and RGB(12,9,10) match,
  // while RGB(13,10,10) does not.
  return abs((int)GetRValue(a) - (int)GetRValue(b)) <= tolerance &&
         abs((int)GetGValue(a) - (int)GetGValue(b)) <= tolerance &&
         abs((int)GetBValue(a) - (int)GetBValue(b)) <= tolerance;
}

std::string ColourText(COLORREF c) {
  if (c == CLR_INVALID) return "CLR_INVALID";
  char text[32];
  snprintf(text, sizeof(text), "RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

testing::AssertionResult SameColour(COLORREF expected, COLORREF actual, int tolerance) {
  if (ColoursMatch(expected, actual, tolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << ColourText(expected) << ", got " << ColourText(actual)
                                     << " (tolerance " << tolerance << ")";
}
