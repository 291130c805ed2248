// Picture files made in a test with GDI+: a PNG or JPEG of one colour, and for a JPEG
// optionally the comment the programs' pictures carry (EXIF UserComment: the percent-escaped
// UTF-8 bytes of the text as a NUL-ended UTF-16 string). Wine's GDI+ encoders write no
// property items, so the comment's Exif segment is written here, after the JPEG's start.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoGdiplusSession.h"
#include "gdi/VoImageSave.h"
#include <gdiplus.h>
#include <cstdio>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

namespace picture_files {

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

// How an Exif segment is written: its byte order, the comment's tag and, when not 0, a count
// that does not match the value (a damaged file).
struct ExifForm {
  bool bigEndian = false;
  unsigned tag = 0x9286;
  unsigned count = 0;
};

// An APP1 Exif segment whose IFD0 holds only the Exif IFD's place, and in that IFD one entry of
// undefined bytes (the UserComment) holding value.
inline std::string ExifUserCommentSegment(const std::string& value, const ExifForm& form = ExifForm()) {
  std::string t = form.bigEndian ? "MM" : "II";
  auto u16 = [&](unsigned v) {
    char b[2] = {(char)(v & 255), (char)((v >> 8) & 255)};
    if (form.bigEndian) std::swap(b[0], b[1]);
    t.append(b, 2);
  };
  auto u32 = [&](unsigned v) {
    char b[4];
    for (int i = 0; i < 4; ++i) b[form.bigEndian ? 3 - i : i] = (char)((v >> (8 * i)) & 255);
    t.append(b, 4);
  };
  u16(42);
  u32(8);
  const unsigned exifIfd = 8 + 2 + 12 + 4;
  u16(1);  // IFD0: the Exif IFD's place
  u16(0x8769);
  u16(4);
  u32(1);
  u32(exifIfd);
  u32(0);
  u16(1);  // Exif IFD: the comment, after the IFD
  u16(form.tag);
  u16(7);
  u32(form.count != 0 ? form.count : (unsigned)value.size());
  u32(exifIfd + 2 + 12 + 4);
  u32(0);
  t += value;
  std::string body = std::string("Exif\0\0", 6) + t;
  size_t length = body.size() + 2;
  std::string segment = "\xFF\xE1";
  segment += (char)((length >> 8) & 255);
  segment += (char)(length & 255);
  return segment + body;
}

// The comment's value as the programs store it: the percent-escaped UTF-8 text as NUL-ended
// UTF-16 bytes.
inline std::string UserCommentValue(const std::wstring& comment) {
  std::wstring escaped = PercentEscapedUtf8(comment);
  return std::string((const char*)escaped.c_str(), (escaped.size() + 1) * sizeof(wchar_t));
}

// Puts segment right after the JPEG's start-of-image marker.
inline bool AddJpegSegment(const std::string& path, const std::string& segment) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string jpeg;
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, f)) > 0) jpeg.append(buf, got);
  fclose(f);
  if (jpeg.size() < 2 || (unsigned char)jpeg[0] != 0xFF || (unsigned char)jpeg[1] != 0xD8) return false;
  std::string out = jpeg.substr(0, 2) + segment + jpeg.substr(2);
  f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
  return fclose(f) == 0 && ok;
}

// Writes a width x height picture of colour to path with the encoder of mime ("image/png",
// "image/jpeg"); a non-empty comment (UTF-16) goes in as the UserComment (JPEG only). True
// when the file was written.
inline bool WritePicture(const std::string& path, int width, int height, COLORREF colour, const wchar_t* mime,
                         const wchar_t* comment = nullptr) {
  namespace gdi = Gdiplus::DllExports;
  bool commented = comment != nullptr && comment[0] != L'\0';
  if (commented && wcscmp(mime, L"image/jpeg") != 0) return false;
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
  if (ok && commented) ok = AddJpegSegment(path, ExifUserCommentSegment(UserCommentValue(comment)));
  return ok;
}

}  // namespace picture_files
