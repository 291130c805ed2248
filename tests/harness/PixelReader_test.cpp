// Pixels drawn into DIB sections, device-dependent bitmaps, memory DCs and windows read back
// as the colours drawn, at the right place, whatever the source's row order.
#include "base/VoCompat.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace PixelReader_test {

namespace {

HBITMAP MakeDib(int width, int height, int bits, bool topDown) {
  BITMAPINFO bi;
  ZeroMemory(&bi, sizeof(bi));
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  // A negative height makes a top-down DIB, whose first row in memory is the image's top row; a
  // positive height makes it bottom-up.
  bi.bmiHeader.biHeight = topDown ? -height : height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = (WORD)bits;
  bi.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  return CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pixels, nullptr, 0);
}

}  // namespace

TEST(PixelReader, SetPixelInADibReadsBack) {
  struct Case {
    const char* id;
    int bits;
    bool topDown;
  };
  const Case cases[] = {
      {"32-bit bottom-up", 32, false},
      {"32-bit top-down", 32, true},
      {"24-bit bottom-up, through GetDIBits", 24, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // At 40 x 30, the far corner (39, 29) differs from the origin in both row and column, so a
    // reader that flipped rows or columns would swap the red and blue.
    HBITMAP dib = MakeDib(40, 30, c.bits, c.topDown);
    ASSERT_NE(dib, nullptr);
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, dib);
    RECT all = {0, 0, 40, 30};
    FillRect(mem, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetPixel(mem, 0, 0, RGB(255, 0, 0));
    SetPixel(mem, 39, 29, RGB(0, 0, 255));
    SetPixel(mem, 12, 5, RGB(10, 200, 30));

    // Read while still selected, as the framework's off-screen bitmap always is.
    PixelImage image = ReadBitmap(dib);
    ASSERT_EQ(image.width(), 40);
    ASSERT_EQ(image.height(), 30);
    EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(0, 0)));
    EXPECT_TRUE(SameColour(RGB(0, 0, 255), image.At(39, 29)));
    EXPECT_TRUE(SameColour(RGB(10, 200, 30), image.At(12, 5)));
    // The neighbour on the same row stays white, so a read one place off would show here.
    EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(13, 5)));
    // x = 40 is one past the last column.
    EXPECT_EQ(image.At(40, 0), CLR_INVALID);
    // 40 x 30 = 1200 pixels, less the three set ones, leaves 1197 white.
    EXPECT_EQ(image.Count(RGB(255, 255, 255)), 40 * 30 - 3);
    // ReadPixel reads the DC rather than the bitmap, a second path to the same pixel.
    EXPECT_TRUE(SameColour(RGB(10, 200, 30), ReadPixel(mem, 12, 5)));

    // The bitmap goes back out of the DC before the DC and the bitmap are deleted.
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(dib);
  }
}

TEST(PixelReader, CountsColoursInRectanglesOfABitmapAndADc) {
  HDC screen = GetDC(nullptr);
  // A bitmap made compatible with the screen is device-dependent: its bits are in the display's
  // format, not in a layout chosen here as the DIBs above are.
  HBITMAP ddb = CreateCompatibleBitmap(screen, 50, 50);
  ReleaseDC(nullptr, screen);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, ddb);
  RECT all = {0, 0, 50, 50};
  FillRect(mem, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  RECT block = {5, 10, 15, 15};  // 10 x 5
  FillRect(mem, &block, blue);
  DeleteObject(blue);

  RECT part = {0, 0, 10, 50};  // the block's left half
  PixelImage fromDc = ReadDC(mem, all);
  // The block is 10 wide and 5 high, so 50 blue pixels.
  EXPECT_EQ(fromDc.Count(RGB(0, 0, 255)), 50);
  // x from 0 to 9 takes the block's columns 5 to 9: 5 columns by 5 rows makes 25.
  EXPECT_EQ(fromDc.Count(RGB(0, 0, 255), part), 25);
  EXPECT_EQ(fromDc.Count(RGB(0, 0, 255), RECT{-10, -10, 100, 100}), 50);  // clipped to the image

  RECT offset = {5, 10, 25, 20};
  // Read from (5, 10), so the image's (0, 0) is the block's top-left pixel and (10, 0) is x = 15,
  // the first black column to its right.
  PixelImage piece = ReadDC(mem, offset);
  EXPECT_TRUE(SameColour(RGB(0, 0, 255), piece.At(0, 0)));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), piece.At(10, 0)));

  SelectObject(mem, old);
  DeleteDC(mem);
  // Read only after the DC has let the bitmap go, unlike the selected DIBs above.
  PixelImage fromBitmap = ReadBitmap(ddb);
  EXPECT_EQ(fromBitmap.Count(RGB(0, 0, 255)), 50);
  // Every blue pixel lies inside the block, so counting within it gives the same 50.
  EXPECT_EQ(fromBitmap.Count(RGB(0, 0, 255), block), 50);
  DeleteObject(ddb);
}

namespace {

// Left half red, right half green, both on WM_PAINT and on WM_PRINTCLIENT.
void PaintHalves(RecordingWindow* rec) {
  // One drawing serves both messages, so each way of capturing sees the same pixels; the split is
  // at half the client width, which is 100 for a width of 200.
  auto paint = [](HWND hwnd, HDC dc) {
    RECT r;
    GetClientRect(hwnd, &r);
    RECT left = {0, 0, r.right / 2, r.bottom};
    RECT right = {r.right / 2, 0, r.right, r.bottom};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(dc, &left, red);
    FillRect(dc, &right, green);
    DeleteObject(red);
    DeleteObject(green);
  };
  rec->SetHandler([paint](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      paint(hwnd, dc);
      EndPaint(hwnd, &ps);
    } else if (msg == WM_PRINTCLIENT) {
      paint(hwnd, (HDC)wParam);
    } else if (msg == WM_ERASEBKGND) {
      *result = 1;
      return true;
    } else {
      return false;
    }
    *result = 0;
    return true;
  });
  // Invalidating queues a WM_PAINT, and the pump delivers it before any test reads.
  InvalidateRect(rec->hwnd(), nullptr, TRUE);
  PumpMessages(50);
}

}  // namespace

TEST(PixelReader, ReadsWhatAWindowPainted) {
  RecordingWindow rec(30, 30, 200, 100);
  PaintHalves(&rec);

  for (WindowCapture how : {WindowCapture::kWindowDc, WindowCapture::kPrintWindow}) {
    SCOPED_TRACE(how == WindowCapture::kWindowDc ? "window DC" : "PrintWindow");
    PixelImage image = ReadWindow(rec.hwnd(), how);
    ASSERT_EQ(image.width(), 200);
    ASSERT_EQ(image.height(), 100);
    EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(0, 0)));
    // (99, 99) is the last red pixel: the halves meet at x = 100 and the client area is 100 high.
    EXPECT_TRUE(SameColour(RGB(255, 0, 0), image.At(99, 99)));
    EXPECT_TRUE(SameColour(RGB(0, 255, 0), image.At(100, 0)));
    EXPECT_TRUE(SameColour(RGB(0, 255, 0), image.At(199, 99)));
    // The red half is 100 x 100 = 10,000 pixels.
    EXPECT_EQ(image.Count(RGB(255, 0, 0)), 100 * 100);
  }
}

// Test programs share the desktop: another program's window on top must not change what a
// window reads as its own pixels.
TEST(PixelReader, ReadsAWindowCoveredByAnother) {
  RecordingWindow rec(30, 30, 200, 100);
  PaintHalves(&rec);
  // Not topmost: a topmost cover would sit above the windows other tests drive with input.
  RecordingWindow cover(0, 0, 400, 300);
  // HWND_TOP raises the cover above rec without making it topmost; at 400 x 300 from the origin,
  // it hides all of rec's client area.
  SetWindowPos(cover.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  PumpMessages(50);
  PixelImage image = ReadWindow(rec.hwnd());
  // Both halves count in full, so none of the cover's pixels reached rec's image.
  EXPECT_EQ(image.Count(RGB(255, 0, 0)), 100 * 100);
  EXPECT_EQ(image.Count(RGB(0, 255, 0)), 100 * 100);
}

}  // namespace PixelReader_test
