// Bitmap to image file through the GDI+ flat interface: make a GDI+ bitmap from the HBITMAP
// with the stock default palette, save it with the encoder of the MIME type and no encoder
// parameters. A failed save is reported, not only a missing encoder.
#include "base/VoCompat.h"
#include "gdi/VoImageSave.h"

#include <gdiplus.h>
#include <stdlib.h>
#include <string.h>

namespace gdi = Gdiplus::DllExports;

namespace {

int SaveBitmap(const char* path, HBITMAP bitmap, const wchar_t* mimeType) {
  CLSID encoder;
  if (GetEncoderClsid(mimeType, &encoder) < 0) return 0;
  if (path == nullptr || bitmap == nullptr) return 0;
  wchar_t widePath[MAX_PATH];
  if (MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH) <= 0) return 0;
  Gdiplus::GpBitmap* image = nullptr;
  HPALETTE palette = (HPALETTE)GetStockObject(DEFAULT_PALETTE);
  if (gdi::GdipCreateBitmapFromHBITMAP(bitmap, palette, &image) != Gdiplus::Ok || image == nullptr) return 0;
  Gdiplus::GpStatus rc = gdi::GdipSaveImageToFile(image, widePath, &encoder, nullptr);
  gdi::GdipDisposeImage(image);
  return rc == Gdiplus::Ok ? 1 : 0;
}

}  // namespace

int GetEncoderClsid(const wchar_t* mimeType, GUID* clsid) {
  if (mimeType == nullptr || clsid == nullptr) return -1;
  UINT count = 0;
  UINT size = 0;
  if (gdi::GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return -1;
  auto* codecs = (Gdiplus::ImageCodecInfo*)malloc(size);
  if (codecs == nullptr) return -1;
  int found = -1;
  if (gdi::GdipGetImageEncoders(count, size, codecs) == Gdiplus::Ok) {
    for (UINT i = 0; i < count; ++i) {
      if (codecs[i].MimeType != nullptr && wcscmp(codecs[i].MimeType, mimeType) == 0) {
        *clsid = codecs[i].Clsid;
        found = (int)i;
        break;
      }
    }
  }
  free(codecs);
  return found;
}

int SaveBitmapAsPngFile(const char* path, HBITMAP bitmap) { return SaveBitmap(path, bitmap, L"image/png"); }

int SaveBitmapAsJpegFile(const char* path, HBITMAP bitmap) { return SaveBitmap(path, bitmap, L"image/jpeg"); }

int SaveBitmapAsGifFile(const char* path, HBITMAP bitmap) { return SaveBitmap(path, bitmap, L"image/gif"); }

int SaveBitmapAsTiffFile(const char* path, HBITMAP bitmap) { return SaveBitmap(path, bitmap, L"image/tiff"); }
