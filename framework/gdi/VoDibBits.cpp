// DIB pixels to files and arrays. SaveDIB builds the 14-byte file header itself and keeps the
// caller's 40-byte info header (bit count 32 becomes 24); the readers go through GetDIBits on
// the screen DC.
#include "base/VoCompat.h"
#include "gdi/VoDibBits.h"
#include "base/VoModalOwner.h"

#include <stdio.h>
#include <string.h>
#include <vector>

namespace {

// The 14-byte file header plus the 40-byte info header. Any palette starts at this offset, and the
// pixels start after the palette.
const DWORD kHeadersSize = 14 + 40;

// Rows are padded to a multiple of 4 bytes. For example, width 5 at 24 bits is 15 bytes, rounded
// up to 16.
DWORD RowSize(LONG width, int bits) { return (DWORD)(((width * bits / 8) + 3) & ~3); }

// A zero size succeeds without writing. A short write counts as a failure.
bool WriteAll(HANDLE file, const void* data, DWORD size) {
  DWORD written = 0;
  if (size == 0) return true;
  return WriteFile(file, data, size, &written, nullptr) && written == size;
}

// Input rows are read as packed width * 4 bytes. Only the first three bytes of each pixel are
// copied and the fourth is dropped. The row's padding bytes stay zero, because only the first
// width * 3 bytes are ever overwritten.
bool WritePixels32As24(HANDLE file, const unsigned char* bits, LONG width, LONG height, DWORD rowSize) {
  std::vector<unsigned char> row(rowSize, 0);
  for (LONG y = 0; y < height; ++y) {
    const unsigned char* in = bits + (size_t)y * (size_t)width * 4;
    for (LONG x = 0; x < width; ++x) memcpy(&row[(size_t)x * 3], in + (size_t)x * 4, 3);
    if (!WriteAll(file, row.data(), rowSize)) return false;
  }
  return true;
}

// Reads the bitmap's size; false for a handle that is not a bitmap.
bool GetBitmapSize(HBITMAP bitmap, BITMAP* info) {
  // GetObjectA must fill the whole BITMAP, and a zero or negative width or height is refused.
  return bitmap != nullptr && GetObjectA(bitmap, sizeof(BITMAP), info) == sizeof(BITMAP) && info->bmWidth > 0 &&
         info->bmHeight > 0;
}

}  // namespace

int SaveDIB(char* path, const unsigned char* bits, const BITMAPINFO* info) {
  if (path == nullptr || bits == nullptr || info == nullptr) return -1;
  int inBits = info->bmiHeader.biBitCount;
  if (inBits != 8 && inBits != 24 && inBits != 32) {
    char caption[16];
    snprintf(caption, sizeof(caption), "%d", inBits);
    MessageBoxA(VoModalOwner(nullptr), "対応していないビット数です", caption, MB_OK);
    return -1;
  }
  // The header is copied, so the caller's info stays unchanged. biSize is forced to 40 to match
  // the 40 bytes written.
  BITMAPINFOHEADER header = info->bmiHeader;
  header.biSize = 40;
  if (inBits == 32) header.biBitCount = 24;
  int outBits = header.biBitCount;
  LONG width = header.biWidth;
  LONG height = header.biHeight;
  // A top-down 8- or 24-bit DIB keeps its negative height; its rows are written as they are.
  LONG rows = height < 0 ? (inBits == 32 ? 0 : -height) : height;
  DWORD rowSize = RowSize(width, outBits);
  DWORD imageSize = rowSize * (DWORD)rows;
  DWORD paletteSize = 0;
  // The 8-bit palette is biClrUsed entries, or 256 when that is 0, at 4 bytes each. So 256 entries
  // take 1024 bytes.
  if (inBits == 8) paletteSize = (header.biClrUsed != 0 ? header.biClrUsed : 256) * 4;

  BITMAPFILEHEADER fileHeader;
  ZeroMemory(&fileHeader, sizeof(fileHeader));
  fileHeader.bfType = 0x4D42;  // "BM"
  // For example, a 10 x 10 image at 24 bits has 32-byte rows, so the image is 320 bytes and the
  // file 374.
  fileHeader.bfSize = kHeadersSize + paletteSize + imageSize;
  fileHeader.bfOffBits = kHeadersSize + paletteSize;

  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  bool ok = WriteAll(file, &fileHeader, 14) && WriteAll(file, &header, 40);
  if (ok && inBits == 8) ok = WriteAll(file, info->bmiColors, paletteSize);
  if (ok) {
    if (inBits == 32) {
      ok = WritePixels32As24(file, bits, width, rows, rowSize);
    } else {
      ok = WriteAll(file, bits, imageSize);
    }
  }
  // A failed close also fails the save.
  if (!CloseHandle(file)) ok = false;
  return ok ? 0 : -1;
}

// The pixels are read at 32 bits so that rows need no padding. The positive height makes GetDIBits
// return them bottom-up.
unsigned char* myGetDibBits24(HBITMAP bitmap) {
  BITMAP bm;
  if (!GetBitmapSize(bitmap, &bm)) return nullptr;
  LONG width = bm.bmWidth, height = bm.bmHeight;
  BITMAPINFO bmi;
  ZeroMemory(&bmi, sizeof(bmi));
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = width;
  bmi.bmiHeader.biHeight = height;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  std::vector<unsigned char> pixels32;
  unsigned char* out = nullptr;
  try {
    pixels32.resize((size_t)width * (size_t)height * 4);
    // resize or new throwing for a too-large bitmap gives null instead of an exception.
    out = new unsigned char[(size_t)width * (size_t)height * 3];
  } catch (...) {
    return nullptr;
  }
  HDC dc = GetDC(nullptr);
  int nRows = GetDIBits(dc, bitmap, 0, (UINT)height, pixels32.data(), &bmi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  // Reading fewer rows than the height is a failure, and the output array is freed.
  if (nRows != height) {
    delete[] out;
    return nullptr;
  }
  size_t nPixels = (size_t)width * (size_t)height;
  // Each 32-bit pixel is stored blue, green, red, unused. It is reordered to red, green, blue.
  for (size_t i = 0; i < nPixels; ++i) {
    out[i * 3 + 0] = pixels32[i * 4 + 2];
    out[i * 3 + 1] = pixels32[i * 4 + 1];
    out[i * 3 + 2] = pixels32[i * 4 + 0];
  }
  return out;
}

void SetDibBits(HBITMAP bitmap, unsigned char* out) {
  BITMAP bm;
  if (out == nullptr || !GetBitmapSize(bitmap, &bm)) return;
  // Room for a colour table: GetDIBits fills one for 8 bits and less.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } bmi;
  ZeroMemory(&bmi, sizeof(bmi));
  bmi.header.biSize = sizeof(BITMAPINFOHEADER);
  bmi.header.biWidth = bm.bmWidth;
  bmi.header.biHeight = bm.bmHeight;
  bmi.header.biPlanes = 1;
  // The bit count is taken from the bitmap itself, so GetDIBits writes its pixels in their own
  // format.
  bmi.header.biBitCount = (WORD)(bm.bmBitsPixel * bm.bmPlanes);
  bmi.header.biCompression = BI_RGB;
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, (UINT)bm.bmHeight, out, (BITMAPINFO*)&bmi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
}

// Does exactly what SetDibBits does.
void SakasamaDibBits(HBITMAP bitmap, unsigned char* out) { SetDibBits(bitmap, out); }
