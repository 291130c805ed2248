// Reading the chart program's daily chart off the screen: the canvas under the middle of its
// window, and per pixel column whether it holds a candle, so that a test can see candles drawn
// and a new one appear right of them.
#pragma once
#include "base/VoCompat.h"

#include <vector>

#include "MessagePump.h"

namespace chart_pixels {
// A picture of a screen rectangle, one COLORREF per pixel.
struct ScreenShot {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

inline ScreenShot Capture(const RECT& r) {
  ScreenShot shot;
  shot.width = r.right - r.left;
  shot.height = r.bottom - r.top;
  if (shot.width <= 0 || shot.height <= 0) return shot;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = shot.width;
  bi.bmiHeader.biHeight = -shot.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  BitBlt(mem, 0, 0, shot.width, shot.height, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  const DWORD* p = static_cast<const DWORD*>(bits);
  shot.pixels.resize((size_t)shot.width * shot.height);
  for (size_t i = 0; i < shot.pixels.size(); ++i) {
    DWORD v = p[i];
    shot.pixels[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  SelectObject(mem, old);
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return shot;
}

// Candle outlines and filled bodies: colours that no text, grid or volume bar of the chart uses.
inline bool IsCandle(COLORREF c) { return c == RGB(32, 32, 32) || c == RGB(24, 24, 24); }

// Per column, how many candle pixels it holds.
inline std::vector<int> CandleColumns(const ScreenShot& shot) {
  std::vector<int> columns(shot.width, 0);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (IsCandle(shot.At(x, y))) ++columns[x];
    }
  }
  return columns;
}

inline int RightmostCandle(const std::vector<int>& columns) {
  for (int x = (int)columns.size() - 1; x >= 0; --x) {
    if (columns[x] > 0) return x;
  }
  return -1;
}

// The deepest window at the middle of the chart program's client area: the daily chart's
// drawing area, which the home workspace shows first.
inline HWND DailyCanvas(HWND main) {
  RECT client;
  GetClientRect(main, &client);
  POINT middle = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
  ClientToScreen(main, &middle);
  HWND w = WindowFromPoint(middle);
  DWORD owner = 0, chart = 0;
  GetWindowThreadProcessId(w, &owner);
  GetWindowThreadProcessId(main, &chart);
  return owner == chart ? w : nullptr;
}

// Whether the chart program's daily chart draws any candle.
inline bool CandlesShown(HWND main) {
  HWND canvas = DailyCanvas(main);
  RECT r;
  return canvas && GetWindowRect(canvas, &r) && RightmostCandle(CandleColumns(Capture(r))) >= 0;
}

// The daily chart once its drawing has settled (two looks a moment apart agree), or an empty
// picture when no candle showed.
inline ScreenShot SettledDailyChart(HWND main) {
  ScreenShot shot;
  if (!PumpUntil([&] { return CandlesShown(main); }, 30000)) return shot;
  HWND canvas = DailyCanvas(main);
  RECT r;
  if (canvas == nullptr || !GetWindowRect(canvas, &r)) return shot;
  const int kLooks = 20;
  for (int i = 0; i < kLooks; ++i) {
    PumpMessages(500);
    ScreenShot again = Capture(r);
    bool same = again.pixels == shot.pixels;
    shot = again;
    if (same) break;
  }
  return shot;
}

// Pixels in which two pictures of one size differ; -1 when their sizes differ.
inline int PixelsThatDiffer(const ScreenShot& a, const ScreenShot& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i] ? 1 : 0;
  return n;
}

}  // namespace chart_pixels
