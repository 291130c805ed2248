// Pictures for the thumbnail tests, made with GDI+ in the test: a PNG or JPEG file of one
// colour, optionally carrying a comment as the programs' pictures do (EXIF UserComment: the
// percent-escaped UTF-8 bytes of the text as a NUL-ended UTF-16 string).
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoGdiplusSession.h"
#include "gdi/VoImageSave.h"
#include <gdiplus.h>
#include <string>
#include <vector>

namespace thumbnail_test {

inline std::wstring PercentEscapedUtf8(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8((size_t)(n > 0 ? n : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &utf8[0], n, nullptr, nullptr);
  utf8.resize(strlen(utf8.c_str()));
  std::wstring out;
  const wchar_t* hex = L"0123456789ABCDEF";
  for (unsigned char b : utf8) {
    out += L'%';
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

// Writes a width x height picture of colour to path with the encoder of mime ("image/png",
// "image/jpeg"); a non-empty comment (UTF-16) goes in as the UserComment property. True when
// the file was written.
inline bool WritePicture(const std::string& path, int width, int height, COLORREF colour, const wchar_t* mime,
                         const std::wstring& comment = L"") {
  namespace gdi = Gdiplus::DllExports;
  if (!VoStartGdiplus()) return false;
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT r = {0, 0, width, height};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  Gdiplus::GpBitmap* image = nullptr;
  bool ok = gdi::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image) == Gdiplus::Ok && image;
  if (ok && !comment.empty()) {
    std::wstring value = PercentEscapedUtf8(comment);
    Gdiplus::PropertyItem item;
    item.id = 0x9286;
    item.length = (ULONG)((value.size() + 1) * sizeof(wchar_t));
    item.type = 7;  // undefined bytes
    item.value = (void*)value.c_str();
    gdi::GdipSetPropertyItem((Gdiplus::GpImage*)image, &item);
  }
  CLSID encoder;
  if (ok) ok = GetEncoderClsid(mime, &encoder) >= 0;
  if (ok) {
    int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide((size_t)n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], n);
    ok = gdi::GdipSaveImageToFile((Gdiplus::GpImage*)image, wide.c_str(), &encoder, nullptr) == Gdiplus::Ok;
  }
  if (image) gdi::GdipDisposeImage((Gdiplus::GpImage*)image);
  DeleteObject(bitmap);
  return ok;
}

}  // namespace thumbnail_test
