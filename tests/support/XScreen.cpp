#include "XScreen.h"
#include "UnixCommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The Unix path of a folder Wine names by drive Z: ("Z:\a\b" -> "/a/b"); "" for another drive.
std::string UnixFolder(const char* wine) {
  if (!wine || (wine[0] != 'Z' && wine[0] != 'z') || wine[1] != ':') return "";
  std::string path(wine + 2);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string ReadWhole(const std::string& path) {
  std::string text;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) text.append(buffer, n);
    fclose(f);
  }
  return text;
}

uint32_t Card32(const std::string& data, size_t at) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(data.data()) + at;
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

int Shift(uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// An xwd file (ZPixmap of a TrueColor visual) into pixels; false for anything else. Its header
// is 25 big-endian words; its colour table follows, then the rows, each bytes_per_line long (a
// 24-bit screen writes 3-byte pixels in rows padded as for 4 bytes).
bool ParseXwd(const std::string& data, XPicture* out) {
  if (data.size() < 100) return false;
  const uint32_t headerSize = Card32(data, 0), format = Card32(data, 8), width = Card32(data, 16),
                 height = Card32(data, 20), byteOrder = Card32(data, 28), bitsPerPixel = Card32(data, 44),
                 bytesPerLine = Card32(data, 48), red = Card32(data, 56), green = Card32(data, 60),
                 blue = Card32(data, 64), colours = Card32(data, 76);
  const size_t bytes = bitsPerPixel / 8;
  const size_t start = (size_t)headerSize + (size_t)colours * 12;
  if (format != 2 || (bytes != 3 && bytes != 4) || width == 0 || height == 0 || width > 16384 || height > 16384 ||
      bytesPerLine < width * bytes || data.size() < start + (size_t)bytesPerLine * height)
    return false;
  const int rs = Shift(red), gs = Shift(green), bs = Shift(blue);
  out->width = (int)width;
  out->height = (int)height;
  out->pixels.resize((size_t)width * height);
  const unsigned char* rows = reinterpret_cast<const unsigned char*>(data.data()) + start;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = rows + (size_t)y * bytesPerLine + x * bytes;
      uint32_t v = 0;
      for (size_t i = 0; i < bytes; ++i) v |= (uint32_t)p[byteOrder == 0 ? i : bytes - 1 - i] << (8 * i);
      out->pixels[(size_t)y * width + x] = RGB((v & red) >> rs, (v & green) >> gs, (v & blue) >> bs);
    }
  }
  return true;
}
}  // namespace

XPicture VoXPicture(uint32_t window, const char* name) {
  static unsigned serial = 0;
  char file[96];
  snprintf(file, sizeof(file), "vo-xpicture-%lu-%u", GetCurrentProcessId(), ++serial);
  char target[32];
  if (window) {
    snprintf(target, sizeof(target), "0x%x", window);
  } else {
    snprintf(target, sizeof(target), "root");
  }
  std::string keep;
  const std::string shots = UnixFolder(getenv("VO_SHOT_DIR"));
  if (name && !shots.empty()) keep = "; cp /tmp/" + std::string(file) + ".xwd '" + shots + "/" + name + ".xwd'";
  // Wine gives no handle of a Unix process to wait on: the shell renames the picture when whole
  // and leaves a mark when done, and the caller waits for the mark.
  std::string command = std::string("/bin/sh -c \"python3 \\\"$VO_XGRAB\\\" ") + target + " /tmp/" + file +
                        ".part; mv /tmp/" + file + ".part /tmp/" + file + ".xwd" + keep + "; : > /tmp/" + file +
                        ".done\"";
  XPicture picture;
  if (!VoStartUnixCommand(command)) return picture;
  const std::string base = std::string("Z:\\tmp\\") + file;
  for (int waited = 0; waited < 20000; waited += 20) {
    if (GetFileAttributesA((base + ".done").c_str()) != INVALID_FILE_ATTRIBUTES) break;
    Sleep(20);
  }
  ParseXwd(ReadWhole(base + ".xwd"), &picture);
  DeleteFileA((base + ".xwd").c_str());
  DeleteFileA((base + ".part").c_str());
  DeleteFileA((base + ".done").c_str());
  return picture;
}

double VoXShareAlike(const XPicture& root, const RECT& r, const XPicture& own, int tolerance) {
  long alike = 0, all = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      ++all;
      const int ox = x - r.left, oy = y - r.top;
      if (x < 0 || y < 0 || x >= root.width || y >= root.height || ox >= own.width || oy >= own.height) continue;
      const COLORREF a = root.At(x, y), b = own.At(ox, oy);
      if (abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
          abs(GetBValue(a) - GetBValue(b)) <= tolerance)
        ++alike;
    }
  }
  return all ? (double)alike / all : 0.0;
}
