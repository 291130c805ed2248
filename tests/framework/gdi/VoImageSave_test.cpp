// Saving bitmaps through GDI+: each format written into a temporary folder and read back with
// GDI+ (size and pixels; the lossy JPEG within a tolerance), the encoder looked up by MIME
// type, and failure reported when the file cannot be written.
#include "base/VoCompat.h"
#include "gdi/VoImageSave.h"
#include "TestPaths.h"
#include <gdiplus.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoImageSave_test {

namespace gdi = Gdiplus::DllExports;

namespace {

const int kWidth = 24;
const int kHeight = 16;

class VoImageSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::Ok, Gdiplus::GdiplusStartup(&token_, &input, nullptr));
    // Left half red, right half blue, a white bottom band: flat areas survive JPEG and the
    // colours are in GIF's palette.
    HDC screen = GetDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap_);
    FillArea(dc, {0, 0, kWidth / 2, kHeight / 2}, RGB(255, 0, 0));
    FillArea(dc, {kWidth / 2, 0, kWidth, kHeight / 2}, RGB(0, 0, 255));
    FillArea(dc, {0, kHeight / 2, kWidth, kHeight}, RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }

  void TearDown() override {
    DeleteObject(bitmap_);
    Gdiplus::GdiplusShutdown(token_);
  }

  static void FillArea(HDC dc, RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }

  // Reads the file back: false when GDI+ cannot open it.
  static bool ReadBack(const std::string& path, UINT* width, UINT* height, COLORREF pixels[3]) {
    wchar_t widePath[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
    Gdiplus::GpBitmap* image = nullptr;
    if (gdi::GdipCreateBitmapFromFile(widePath, &image) != Gdiplus::Ok) return false;
    gdi::GdipGetImageWidth(image, width);
    gdi::GdipGetImageHeight(image, height);
    const POINT at[3] = {{3, 3}, {kWidth - 3, 3}, {kWidth / 2, kHeight - 3}};
    for (int i = 0; i < 3; ++i) {
      Gdiplus::ARGB argb = 0;
      gdi::GdipBitmapGetPixel(image, at[i].x, at[i].y, &argb);
      pixels[i] = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    }
    gdi::GdipDisposeImage(image);
    return true;
  }

  ULONG_PTR token_ = 0;
  HBITMAP bitmap_ = nullptr;
};

std::vector<unsigned char> ReadHead(const std::string& path, DWORD n) {
  std::vector<unsigned char> bytes(n);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD read = 0;
  if (file == INVALID_HANDLE_VALUE) return {};
  ReadFile(file, bytes.data(), n, &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

struct FormatCase {
  const char* id;
  int (*save)(const char*, HBITMAP);
  const char* fileName;
  int tolerance;
};

TEST_F(VoImageSaveTest, SavesEachFormatReadableWithSameSizeAndPixels) {
  ScopedTempDir dir("voimg");
  ASSERT_FALSE(dir.path().empty());
  const FormatCase cases[] = {
      {"png", SaveBitmapAsPngFile, "chart.png", 0},
      {"jpeg", SaveBitmapAsJpegFile, "chart.jpg", 48},
      {"gif", SaveBitmapAsGifFile, "chart.gif", 0},
      {"tiff", SaveBitmapAsTiffFile, "表示.tif", 0},  // a Shift-JIS name with a 0x5C trail byte
  };
  for (const FormatCase& c : cases) {
    std::string path = dir.File(c.fileName);
    ASSERT_EQ(1, c.save(path.c_str(), bitmap_)) << c.id;
    UINT width = 0, height = 0;
    COLORREF pixels[3];
    bool decoded = ReadBack(path, &width, &height, pixels);
    if (std::string(c.id) == "gif") {
      // Wine's GIF encoder writes the headers but no image data for a 32-bit source, so only
      // the header is checked where the file cannot be decoded.
      std::vector<unsigned char> head = ReadHead(path, 10);
      ASSERT_EQ(10u, head.size());
      EXPECT_EQ(0, memcmp(head.data(), "GIF8", 4));
      EXPECT_EQ(kWidth, head[6] | (head[7] << 8));
      EXPECT_EQ(kHeight, head[8] | (head[9] << 8));
      if (!decoded) continue;
    }
    ASSERT_TRUE(decoded) << c.id;
    EXPECT_EQ((UINT)kWidth, width) << c.id;
    EXPECT_EQ((UINT)kHeight, height) << c.id;
    EXPECT_TRUE(Near(RGB(255, 0, 0), pixels[0], c.tolerance)) << c.id << " left";
    EXPECT_TRUE(Near(RGB(0, 0, 255), pixels[1], c.tolerance)) << c.id << " right";
    EXPECT_TRUE(Near(RGB(255, 255, 255), pixels[2], c.tolerance)) << c.id << " bottom";
  }
}

TEST_F(VoImageSaveTest, FailedSaveIsReported) {
  ScopedTempDir dir("voimg");
  std::string missing = dir.File("no such folder\\chart.png");
  EXPECT_EQ(0, SaveBitmapAsPngFile(missing.c_str(), bitmap_));
  EXPECT_EQ(0, SaveBitmapAsJpegFile(missing.c_str(), bitmap_));
  EXPECT_EQ(0, SaveBitmapAsGifFile(missing.c_str(), bitmap_));
  EXPECT_EQ(0, SaveBitmapAsTiffFile(missing.c_str(), bitmap_));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(missing.c_str()));
  std::string path = dir.File("null.png");
  EXPECT_EQ(0, SaveBitmapAsPngFile(path.c_str(), nullptr));
  std::string tooLong = dir.path() + "\\" + std::string(300, 'a') + ".png";
  EXPECT_EQ(0, SaveBitmapAsPngFile(tooLong.c_str(), bitmap_));
}

TEST_F(VoImageSaveTest, EncoderLookupByMimeType) {
  // The PNG encoder's class id is fixed by GDI+.
  const GUID png = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  GUID clsid;
  ZeroMemory(&clsid, sizeof(clsid));
  EXPECT_GE(GetEncoderClsid(L"image/png", &clsid), 0);
  EXPECT_TRUE(IsEqualGUID(png, clsid));
  EXPECT_GE(GetEncoderClsid(L"image/jpeg", &clsid), 0);
  EXPECT_FALSE(IsEqualGUID(png, clsid));
  EXPECT_EQ(-1, GetEncoderClsid(L"image/x-none", &clsid));
}

}  // namespace

}  // namespace VoImageSave_test
