// BMP files written from DIB bits (8, 24 and 32 bits; 32 written as 24 with padded rows),
// failures reported, and a bitmap's pixels read into arrays bottom-up.
#include "base/VoCompat.h"
#include "gdi/VoDibBits.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoDibBits_test {

namespace {

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
  std::vector<unsigned char> bytes;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // The result is empty when the file cannot be opened; otherwise the whole file is read in one
  // call.
  if (file == INVALID_HANDLE_VALUE) return bytes;
  DWORD size = GetFileSize(file, nullptr);
  bytes.resize(size);
  DWORD read = 0;
  ReadFile(file, bytes.data(), size, &read, nullptr);
  CloseHandle(file);
  return bytes;
}

DWORD Dword(const std::vector<unsigned char>& b, size_t at) {
  // The top byte is widened to DWORD before the 24-bit shift, because an unsigned char is promoted
  // to int, and 255 << 24 does not fit in int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | ((DWORD)b[at + 3] << 24);
}

BITMAPINFO Header(int width, int height, int bits) {
  BITMAPINFO info;
  ZeroMemory(&info, sizeof(info));
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A positive height makes the DIB bottom-up. BI_RGB means no compression.
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = (WORD)bits;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

TEST(VoDibBits, Saves24BitWithHeadersAndRowsUnchanged) {
  ScopedTempDir dir("vodib");
  std::string path = dir.File("a.bmp");
  BITMAPINFO info = Header(3, 2, 24);
  std::vector<unsigned char> bits(24);  // rows of 9 bytes padded to 12
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = (unsigned char)(i + 1);
  // &path[0] hands over the string's writable characters.
  ASSERT_EQ(0, SaveDIB(&path[0], bits.data(), &info));
  std::vector<unsigned char> file = ReadFileBytes(path);
  // 54 is the 14-byte file header plus the 40-byte info header. A 24-bit picture has no palette,
  // so the 24 pixel bytes follow directly.
  ASSERT_EQ(54u + 24u, file.size());
  EXPECT_EQ('B', file[0]);
  EXPECT_EQ('M', file[1]);
  // The file size is 54 + 24 = 78, and the pixels start at offset 54.
  EXPECT_EQ(78u, Dword(file, 2));
  EXPECT_EQ(0u, Dword(file, 6));
  EXPECT_EQ(54u, Dword(file, 10));
  EXPECT_EQ(40u, Dword(file, 14));
  EXPECT_EQ(3u, Dword(file, 18));
  // Byte 28 is the low byte of biBitCount.
  EXPECT_EQ(24, file[28]);
  EXPECT_EQ(0, memcmp(file.data() + 54, bits.data(), 24));
}

TEST(VoDibBits, Saves32BitAs24BitReadableByTheSystem) {
  ScopedTempDir dir("vodib");
  std::string path = dir.File("表示.bmp");  // 0x5C trail byte in the name
  const int width = 3, height = 2;
  BITMAPINFO info = Header(width, height, 32);
  // Bottom row: red, green, blue; top row: white, black, grey (blue, green, red, reserved).
  const unsigned char bits[] = {0,   0,   255, 9, 0, 255, 0, 9, 255, 0,   0,   9,
                                255, 255, 255, 9, 0, 0,   0, 9, 128, 128, 128, 9};
  ASSERT_EQ(0, SaveDIB(&path[0], bits, &info));
  std::vector<unsigned char> file = ReadFileBytes(path);
  ASSERT_EQ(54u + 2 * 12u, file.size());
  EXPECT_EQ(24, file[28]);
  // Each 32-bit pixel loses its fourth byte. The 3 pixels fill 9 bytes, and each row gets 3 zero
  // bytes of padding to 12.
  const unsigned char rows[] = {0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0,
                                255, 255, 255, 0, 0,   0, 128, 128, 128, 0, 0, 0};
  EXPECT_EQ(0, memcmp(file.data() + 54, rows, sizeof(rows)));

  HBITMAP loaded =
      (HBITMAP)LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  ASSERT_NE(nullptr, loaded);
  unsigned char* rgb = myGetDibBits24(loaded);
  ASSERT_NE(nullptr, rgb);
  // myGetDibBits24 gives red, green, blue order, bottom row first: red, green, blue, then white,
  // black, grey. The caller frees the array with delete[].
  const unsigned char expected[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
  EXPECT_EQ(0, memcmp(rgb, expected, sizeof(expected)));
  delete[] rgb;
  DeleteObject(loaded);
}

TEST(VoDibBits, Saves8BitWithPalette) {
  ScopedTempDir dir("vodib");
  std::string path = dir.File("p.bmp");
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info;
  info.header = Header(5, 1, 8).bmiHeader;
  // biClrUsed 2 adds two 4-byte RGBQUADs after the headers, which moves the pixels to 54 + 8 = 62.
  info.header.biClrUsed = 2;
  info.colours[0] = {0, 0, 0, 0};
  info.colours[1] = {255, 255, 255, 0};
  // Five one-byte pixels make a row padded to 8 bytes.
  const unsigned char bits[8] = {0, 1, 0, 1, 1, 0, 0, 0};
  ASSERT_EQ(0, SaveDIB(&path[0], bits, (BITMAPINFO*)&info));
  std::vector<unsigned char> file = ReadFileBytes(path);
  ASSERT_EQ(54u + 8u + 8u, file.size());
  EXPECT_EQ(62u, Dword(file, 10));
  EXPECT_EQ(0, memcmp(file.data() + 54, info.colours, 8));
  EXPECT_EQ(0, memcmp(file.data() + 62, bits, 8));
}

TEST(VoDibBits, UnsupportedBitCountShowsBoxAndFails) {
  ScopedTempDir dir("vodib");
  std::string path = dir.File("x.bmp");
  BITMAPINFO info = Header(2, 2, 16);
  unsigned char bits[16] = {0};
  DialogAnswerer answerer;
  // The message box is answered with IDOK so the test does not wait on it. Its caption carries the
  // bit count, and no file is left behind.
  answerer.Answer(IDOK);
  EXPECT_EQ(-1, SaveDIB(&path[0], bits, &info));
  ASSERT_EQ(1, answerer.count());
  EXPECT_EQ("16", answerer.last()->caption);
  EXPECT_EQ("対応していないビット数です", answerer.last()->text);
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
}

TEST(VoDibBits, FileThatCannotBeCreatedIsReported) {
  ScopedTempDir dir("vodib");
  // The folder does not exist, so the file cannot be created and SaveDIB returns -1.
  std::string path = dir.File("no such folder\\a.bmp");
  BITMAPINFO info = Header(1, 1, 24);
  unsigned char bits[4] = {1, 2, 3, 0};
  EXPECT_EQ(-1, SaveDIB(&path[0], bits, &info));
}

// A 32-bit bottom-up DIB section whose pixel (x, y from the top) is RGB(x * 40, y * 60, 7).
HBITMAP MakeSection(int width, int height, int bits) {
  BITMAPINFO info = Header(width, height, bits);
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < height; ++y) {
    // SetPixel counts y from the top, while the bottom-up section stores the bottom row first in
    // memory.
    for (int x = 0; x < width; ++x) SetPixel(dc, x, y, RGB(x * 40, y * 60, 7));
  }
  // The section is deselected and the DC deleted before returning, leaving the bitmap free for the
  // caller to use and delete.
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

TEST(VoDibBits, GetDibBits24GivesRgbRowsBottomUp) {
  const int width = 3, height = 2;
  HBITMAP bitmap = MakeSection(width, height, 32);
  unsigned char* rgb = myGetDibBits24(bitmap);
  ASSERT_NE(nullptr, rgb);
  for (int row = 0; row < height; ++row) {
    int y = height - 1 - row;  // first row of the array is the bottom of the picture
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = rgb + (row * width + x) * 3;
      EXPECT_EQ(x * 40, p[0]) << x << "," << y;
      EXPECT_EQ(y * 60, p[1]) << x << "," << y;
      EXPECT_EQ(7, p[2]) << x << "," << y;
    }
  }
  delete[] rgb;
  DeleteObject(bitmap);
  // A null bitmap gives a null array.
  EXPECT_EQ(nullptr, myGetDibBits24(nullptr));
}

TEST(VoDibBits, SetDibBitsCopiesAtOwnBitCount) {
  const int width = 3, height = 2;
  HBITMAP bitmap = MakeSection(width, height, 24);
  DIBSECTION section;
  ASSERT_EQ((int)sizeof(section), GetObjectA(bitmap, sizeof(section), &section));
  const size_t size = 12 * height;  // 9-byte rows padded to 12
  std::vector<unsigned char> out(size + 4, 0xEE);
  // The 0xEE guard bytes past the 24 pixel bytes show how far SetDibBits writes.
  SetDibBits(bitmap, out.data());
  EXPECT_EQ(0, memcmp(out.data(), section.dsBm.bmBits, size));
  EXPECT_EQ(0xEE, out[size]);  // nothing past the pixels
  std::vector<unsigned char> again(size, 0);
  // SakasamaDibBits is expected to give the same bytes as the section's memory.
  SakasamaDibBits(bitmap, again.data());
  EXPECT_EQ(0, memcmp(again.data(), section.dsBm.bmBits, size));
  DeleteObject(bitmap);
}

}  // namespace

}  // namespace VoDibBits_test
