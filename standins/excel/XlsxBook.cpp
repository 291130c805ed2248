// Sheet look-ups and the column-width rule of the file format: a width counts characters of
// the widest digit (7 pixels at the default font) plus 5 pixels of padding, stored truncated
// to 1/256 of a character.
#include "XlsxBook.h"

#include <cmath>

XlsxCell* XlsxSheet::Find(int row, int col) {
  auto it = cells.find({row, col});
  return it == cells.end() ? nullptr : &it->second;
}

XlsxCell& XlsxSheet::At(int row, int col) {
  auto it = cells.find({row, col});
  if (it != cells.end()) return it->second;
  XlsxCell& c = cells[{row, col}];
  c.format.fontName = defaultFont;
  return c;
}

const XlsxMerge* XlsxSheet::MergeAt(int row, int col) const {
  for (const XlsxMerge& m : merges) {
    if (row >= m.row1 && row <= m.row2 && col >= m.col1 && col <= m.col2) return &m;
  }
  return nullptr;
}

int XlsxWidthToPixels(double fileWidth) {
  if (fileWidth <= 0) return 0;
  return static_cast<int>(std::floor((256.0 * fileWidth + std::floor(128.0 / 7.0)) / 256.0 * 7.0));
}

double XlsxWidthToCharacters(double fileWidth) {
  int pixels = XlsxWidthToPixels(fileWidth);
  if (pixels <= 12) return std::floor(pixels / 12.0 * 100.0 + 0.5) / 100.0;
  return std::floor((pixels - 5) / 7.0 * 100.0 + 0.5) / 100.0;
}

double XlsxCharactersToWidth(double characters) {
  if (characters <= 0) return 0;
  double pixels = characters < 1 ? std::floor(characters * 12.0 + 0.5) : std::floor(characters * 7.0 + 0.5) + 5;
  return std::floor(pixels / 7.0 * 256.0) / 256.0;
}

double XlsxDefaultWidth() { return XlsxCharactersToWidth(8.43); }
