// Animated pictures through the flat GDI+ interface.
#include "base/VoCompat.h"
#include "gdi/VoAnimatedPicture.h"

#include "base/VoSjis.h"
#include "gdi/VoGdiplusSession.h"

#include <gdiplus.h>
#include <string>

namespace gdi = Gdiplus::DllExports;

// Returns the GDI+ image itself as an opaque pointer. The frame count is cleared first, so every
// failing return leaves it 0.
void* VoLoadPictureFromCurrentDir(const char* fileName, GUID* dimension, unsigned* frameCount) {
  if (frameCount) *frameCount = 0;
  if (!fileName || !VoStartGdiplus()) return nullptr;
  char path[MAX_PATH + 16];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, path);
  // A result of 0 is a failure. A result of MAX_PATH or more is the size the directory would need,
  // and then nothing was copied into path.
  if (n == 0 || n >= MAX_PATH) return nullptr;
  // This is the full length expected after the separator and name are appended. For example, a
  // 6-character directory and "a.gif" (5) give 12.
  size_t wanted = n + 1 + strlen(fileName);
  // A cut path would name another file: refuse it.
  if (VoStrAppend(path, sizeof path, "\\") != n + 1 || VoStrAppend(path, sizeof path, fileName) != wanted) {
    return nullptr;
  }
  std::wstring wide = VoAnsiPathToWide(path);
  if (wide.empty()) return nullptr;
  Gdiplus::GpImage* image = nullptr;
  if (gdi::GdipLoadImageFromFile(wide.c_str(), &image) != Gdiplus::Ok || !image) return nullptr;
  UINT dims = 0;
  // Without frame dimensions, or when a query fails, the picture counts as one frame with a zeroed
  // dimension GUID.
  UINT count = 1;
  GUID dim = {};
  if (gdi::GdipImageGetFrameDimensionsCount(image, &dims) == Gdiplus::Ok && dims > 0 &&
      gdi::GdipImageGetFrameDimensionsList(image, &dim, 1) == Gdiplus::Ok) {
    if (gdi::GdipImageGetFrameCount(image, &dim, &count) != Gdiplus::Ok || count == 0) count = 1;
  }
  if (dimension) *dimension = dim;
  if (frameCount) *frameCount = count;
  return image;
}

void VoDrawPictureFrame(HDC hdc, void* image, const GUID* dimension, unsigned frameCount, unsigned frame, int x, int y,
                        int w, int h) {
  if (!hdc || !image) return;
  Gdiplus::GpImage* picture = (Gdiplus::GpImage*)image;
  // A frame is selected only for a picture with more than one frame. The number wraps, so frame 10
  // of 4 frames selects frame 2.
  if (frameCount > 1 && dimension) gdi::GdipImageSelectActiveFrame(picture, dimension, frame % frameCount);
  Gdiplus::GpGraphics* g = nullptr;
  // A graphics object is made for each draw and deleted right after it, so nothing stays tied to
  // hdc.
  if (gdi::GdipCreateFromHDC(hdc, &g) != Gdiplus::Ok || !g) return;
  gdi::GdipDrawImageRectI(g, picture, x, y, w, h);
  gdi::GdipDeleteGraphics(g);
}

void VoDisposePicture(void* image) {
  if (image) gdi::GdipDisposeImage((Gdiplus::GpImage*)image);
}
