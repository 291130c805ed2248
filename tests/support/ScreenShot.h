// A picture of the whole screen for a person to look at: when VO_SHOT_DIR names a folder, the
// screen is written there as "<name>.bmp" (24-bit). Tests call it at the moment worth seeing;
// without the variable nothing happens, so the runs of CI are unchanged.
#pragma once
#include "base/VoCompat.h"
#include <cstdio>
#include <cstdlib>
#include <string>

// Writes w x h pixels of source, from its origin, as "<name>.bmp" in VO_SHOT_DIR.
inline void SaveShotFromDC(HDC source, int w, int h, const char* name) {
  const char* dir = getenv("VO_SHOT_DIR");
  if (!dir || !dir[0] || !source || w <= 0 || h <= 0) return;
  HDC mem = CreateCompatibleDC(source);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;  // bottom-up, as BMP files store rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(mem, 0, 0, w, h, source, 0, 0, SRCCOPY);
  GdiFlush();
  int stride = ((w * 3 + 3) / 4) * 4;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
  file.bfSize = file.bfOffBits + stride * h;
  std::string path = std::string(dir) + "\\" + name + ".bmp";
  if (FILE* f = fopen(path.c_str(), "wb")) {
    fwrite(&file, sizeof(file), 1, f);
    fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, f);
    fwrite(bits, 1, (size_t)stride * h, f);
    fclose(f);
  }
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
}

// The screen (window null), or one window's client area from its own surface: a layered
// window, or one a layered window covers, shows in a screen capture as what lies under it.
inline void SaveShotOf(HWND window, const char* name) {
  RECT r = {0, 0, 0, 0};
  if (window) GetClientRect(window, &r);
  int w = window ? r.right : GetSystemMetrics(SM_CXSCREEN), h = window ? r.bottom : GetSystemMetrics(SM_CYSCREEN);
  HDC source = GetDC(window);
  SaveShotFromDC(source, w, h, name);
  ReleaseDC(window, source);
}

// One top-level window as it drew itself, frame included. Under Xvfb without a window manager
// an owned pop-up can stay below its raised owner, where a screen capture would miss it.
inline void SaveWindowShotIfAsked(HWND window, const char* name) {
  if (!window) return;
  RECT r;
  GetWindowRect(window, &r);
  HDC source = GetWindowDC(window);
  SaveShotFromDC(source, r.right - r.left, r.bottom - r.top, name);
  ReleaseDC(window, source);
}

inline void SaveScreenShotIfAsked(const char* name) { SaveShotOf(nullptr, name); }
