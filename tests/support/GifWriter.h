// Writes small animated GIF files for the pictures the framework loads from its folder
// ("loading.gif", "wait.gif"): one solid colour per frame. The LZW stream sends a clear code
// after every two pixels, so its codes stay 3 bits wide and no compression is needed.
#pragma once
#include "base/VoCompat.h"
#include <cstdio>
#include <string>
#include <vector>

inline bool WriteSolidFramesGif(const std::string& path, const std::vector<COLORREF>& frames, int w, int h) {
  if (frames.empty() || frames.size() > 4) return false;
  std::vector<unsigned char> out;
  auto put16 = [&out](int v) {
    out.push_back((unsigned char)(v & 0xFF));
    out.push_back((unsigned char)((v >> 8) & 0xFF));
  };
  const char* head = "GIF89a";
  out.insert(out.end(), head, head + 6);
  put16(w);
  put16(h);
  out.push_back(0x91);  // global table of 4 colours
  out.push_back(0);
  out.push_back(0);
  for (size_t i = 0; i < 4; ++i) {
    COLORREF c = i < frames.size() ? frames[i] : 0;
    out.push_back(GetRValue(c));
    out.push_back(GetGValue(c));
    out.push_back(GetBValue(c));
  }
  const unsigned char loop[] = {0x21, 0xFF, 0x0B, 'N', 'E',  'T',  'S',  'C',  'A', 'P',
                                'E',  '2',  '.',  '0', 0x03, 0x01, 0x00, 0x00, 0x00};
  out.insert(out.end(), loop, loop + sizeof loop);
  for (size_t f = 0; f < frames.size(); ++f) {
    const unsigned char control[] = {0x21, 0xF9, 0x04, 0x04, 10, 0, 0, 0};
    out.insert(out.end(), control, control + sizeof control);
    out.push_back(0x2C);
    put16(0);
    put16(0);
    put16(w);
    put16(h);
    out.push_back(0);
    out.push_back(2);  // minimum code size: codes start 3 bits wide
    std::vector<unsigned char> bits;
    unsigned acc = 0;
    int nbits = 0;
    auto code = [&](unsigned c) {
      acc |= c << nbits;
      nbits += 3;
      while (nbits >= 8) {
        bits.push_back((unsigned char)(acc & 0xFF));
        acc >>= 8;
        nbits -= 8;
      }
    };
    const unsigned kClear = 4, kEnd = 5;
    int pixels = w * h;
    for (int p = 0; p < pixels; ++p) {
      if (p % 2 == 0) code(kClear);
      code((unsigned)f);
    }
    code(kEnd);
    if (nbits > 0) bits.push_back((unsigned char)(acc & 0xFF));
    for (size_t at = 0; at < bits.size(); at += 255) {
      size_t n = bits.size() - at < 255 ? bits.size() - at : 255;
      out.push_back((unsigned char)n);
      out.insert(out.end(), bits.begin() + at, bits.begin() + at + n);
    }
    out.push_back(0);
  }
  out.push_back(0x3B);
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = fwrite(out.data(), 1, out.size(), file) == out.size();
  return fclose(file) == 0 && ok;
}
