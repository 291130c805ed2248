// The stand-in's workbooks in memory, as read from and written to real .xlsx files. Values,
// formats and sizes are kept in the file's own terms (number format codes, border style
// names, column widths in the file's character units with padding), and the automation
// objects translate them into the application's terms.
#pragma once
#include <windows.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct XlsxBorder {
  std::wstring style;  // "" none, else the file's style name ("thin", "dashDot" ...)
  long colour = 0;     // red + 256 * green + 65536 * blue
};

struct XlsxFormat {
  std::wstring numFmt = L"General";
  std::wstring fontName;
  double fontSize = 11;
  bool bold = false;
  long fontColour = 0;
  bool filled = false;
  long fillColour = 0xFFFFFF;
  std::wstring hAlign;  // "" general, "left", "center", "right" ...
  std::wstring vAlign;  // "" bottom, "top", "center" ...
  bool shrink = false;
  XlsxBorder left, top, right, bottom;
};

struct XlsxCell {
  enum Kind { kEmpty, kNumber, kText, kBool, kError };
  Kind kind = kEmpty;
  double number = 0;
  std::wstring text;     // text, or an error's text
  std::wstring formula;  // without the leading "="; empty when none
  XlsxFormat format;
};

struct XlsxMerge {
  int row1, col1, row2, col2;
};

// A picture placed on a sheet: position and size in points, as the application gives them;
// the natural size (points at the picture's own resolution) is what a save scales from.
struct XlsxPicture {
  std::wstring path;
  double left = 0, top = 0, width = 0, height = 0;
  double naturalWidth = 0, naturalHeight = 0;
};

struct XlsxSheet {
  std::wstring name;
  std::map<std::pair<int, int>, XlsxCell> cells;  // by (row, column), from 1
  std::map<int, double> colWidths;                // the file's width (characters with padding)
  std::map<int, double> rowHeights;               // points
  std::vector<XlsxMerge> merges;
  double defaultRowHeight = 13.5;
  int paperSize = 9;                                     // A4
  int orientation = 1;                                   // portrait
  double margins[6] = {0.7, 0.75, 0.7, 0.75, 0.3, 0.3};  // inches: left, top, right, bottom, header, footer
  int zoom = 100;
  bool displayPageBreaks = false;
  std::map<std::pair<int, int>, long> pageBreaks;
  std::vector<XlsxPicture> pictures;
  std::wstring defaultFont = L"ＭＳ Ｐゴシック";

  XlsxCell* Find(int row, int col);
  XlsxCell& At(int row, int col);
  // The merged area holding the cell, or null.
  const XlsxMerge* MergeAt(int row, int col) const;
};

struct XlsxBook {
  std::wstring path;  // empty for a new workbook never saved
  std::wstring name;  // "Book1" or the file's name
  std::vector<XlsxSheet> sheets;
};

// A workbook read from path, or null with the reason in error: a missing, empty, truncated,
// malformed, encrypted or binary file is refused, never half read.
std::unique_ptr<XlsxBook> XlsxRead(const std::wstring& path, std::wstring* error);
// Writes the workbook to path through a temporary file that replaces it only when complete.
bool XlsxWrite(const XlsxBook& book, const std::wstring& path, std::wstring* error);

// Pixels of a column of the file's width (7-pixel digits, 5 pixels of padding).
int XlsxWidthToPixels(double fileWidth);
// The application's column width (characters) of a file width, and back.
double XlsxWidthToCharacters(double fileWidth);
double XlsxCharactersToWidth(double characters);
// The file's default column width (8.43 characters).
double XlsxDefaultWidth();
