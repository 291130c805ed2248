// Writing .xlsx through libxlsxwriter. The library opens its output with the ANSI code page,
// so the workbook is written under a plain name in the temporary folder and then moved over
// the target, which is replaced only by a complete file.
#include "XlsxBook.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <map>

namespace {

// Converts to UTF-8, the encoding the library takes for names, strings and formulas. The first
// call returns a length that counts the terminating null, so the string is sized n and then cut to
// n - 1.
std::string Utf8(const std::wstring& w) {
  if (w.empty()) return "";
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, &s[0], n, nullptr, nullptr);
  s.resize(static_cast<size_t>(n - 1));
  return s;
}

// Swaps the low and high bytes, because the colour keeps red in its lowest byte and the library
// takes 0xRRGGBB. For example, 0x336699 gives r 0x99, g 0x66 and b 0x33, so the result is
// 0x996633.
lxw_color_t Rgb(long colour) {
  long r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return static_cast<lxw_color_t>((r << 16) | (g << 8) | b);
}

// The position in the list is the value handed to the border setters, so the order must follow the
// library's border numbering. An empty or unknown name gives 0, which the callers treat as no
// border.
uint8_t BorderStyle(const std::wstring& name) {
  static const wchar_t* kNames[] = {L"",
                                    L"thin",
                                    L"medium",
                                    L"dashed",
                                    L"dotted",
                                    L"thick",
                                    L"double",
                                    L"hair",
                                    L"mediumDashed",
                                    L"dashDot",
                                    L"mediumDashDot",
                                    L"dashDotDot",
                                    L"mediumDashDotDot",
                                    L"slantDashDot"};
  for (uint8_t i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i) {
    if (name == kNames[i]) return i;
  }
  return 0;
}

// Any name not listed gives LXW_ALIGN_NONE, which Of treats as nothing to set.
uint8_t HAlign(const std::wstring& a) {
  if (a == L"left") return LXW_ALIGN_LEFT;
  if (a == L"center") return LXW_ALIGN_CENTER;
  if (a == L"right") return LXW_ALIGN_RIGHT;
  if (a == L"fill") return LXW_ALIGN_FILL;
  if (a == L"justify") return LXW_ALIGN_JUSTIFY;
  if (a == L"centerContinuous") return LXW_ALIGN_CENTER_ACROSS;
  if (a == L"distributed") return LXW_ALIGN_DISTRIBUTED;
  return LXW_ALIGN_NONE;
}

uint8_t VAlign(const std::wstring& a) {
  if (a == L"top") return LXW_ALIGN_VERTICAL_TOP;
  if (a == L"center") return LXW_ALIGN_VERTICAL_CENTER;
  if (a == L"justify") return LXW_ALIGN_VERTICAL_JUSTIFY;
  if (a == L"distributed") return LXW_ALIGN_VERTICAL_DISTRIBUTED;
  return LXW_ALIGN_NONE;
}

// One library format per distinct cell format, so equal cells share a style record.
class Formats {
 public:
  explicit Formats(lxw_workbook* wb) : book(wb) {}
  // Returns the format already made for an equal set of properties, or builds a new one. The key
  // prints every property into one text, so cells with the same font, fill, alignment and borders
  // share one library format.
  lxw_format* Of(const XlsxFormat& f) {
    wchar_t key[1024];
    swprintf(key, 1024, L"%ls|%ls|%g|%d|%ld|%d|%ld|%ls|%ls|%d|%ls%ld|%ls%ld|%ls%ld|%ls%ld", f.numFmt.c_str(),
             f.fontName.c_str(), f.fontSize, f.bold, f.fontColour, f.filled, f.fillColour, f.hAlign.c_str(),
             f.vAlign.c_str(), f.shrink, f.left.style.c_str(), f.left.colour, f.top.style.c_str(), f.top.colour,
             f.right.style.c_str(), f.right.colour, f.bottom.style.c_str(), f.bottom.colour);
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    lxw_format* x = workbook_add_format(book);
    if (f.numFmt != L"General") format_set_num_format(x, Utf8(f.numFmt).c_str());
    if (!f.fontName.empty()) format_set_font_name(x, Utf8(f.fontName).c_str());
    format_set_font_size(x, f.fontSize);
    if (f.bold) format_set_bold(x);
    // A colour of 0 leaves the library's default font colour in place.
    if (f.fontColour != 0) format_set_font_color(x, Rgb(f.fontColour));
    if (f.filled) {
      format_set_pattern(x, LXW_PATTERN_SOLID);
      format_set_bg_color(x, Rgb(f.fillColour));
    }
    // Horizontal and vertical alignment go through the same setter in separate calls. A result of
    // LXW_ALIGN_NONE (0) makes the condition false, so nothing is set.
    if (uint8_t h = HAlign(f.hAlign)) format_set_align(x, h);
    if (uint8_t v = VAlign(f.vAlign)) format_set_align(x, v);
    if (f.shrink) format_set_shrink(x);
    // A side gets its colour only when it has a style, so a colour on a side without a style is
    // dropped.
    if (uint8_t s = BorderStyle(f.left.style)) {
      format_set_left(x, s);
      format_set_left_color(x, Rgb(f.left.colour));
    }
    if (uint8_t s = BorderStyle(f.top.style)) {
      format_set_top(x, s);
      format_set_top_color(x, Rgb(f.top.colour));
    }
    if (uint8_t s = BorderStyle(f.right.style)) {
      format_set_right(x, s);
      format_set_right_color(x, Rgb(f.right.colour));
    }
    if (uint8_t s = BorderStyle(f.bottom.style)) {
      format_set_bottom(x, s);
      format_set_bottom_color(x, Rgb(f.bottom.colour));
    }
    // The workbook owns the format, and the map keeps only the pointer so later cells can reuse
    // it.
    made[key] = x;
    return x;
  }

 private:
  lxw_workbook* book;
  std::map<std::wstring, lxw_format*> made;
};

// Row and column arrive counted from 1 and go to the library counted from 0. A formula gets a
// leading '=' and the cell's stored value as its cached result: as text for text cells and as a
// number otherwise. Any kind that is not number, text or bool becomes a blank that still carries
// the format.
void WriteCell(lxw_worksheet* ws, int row, int col, const XlsxCell& c, lxw_format* f) {
  lxw_row_t r = static_cast<lxw_row_t>(row - 1);
  lxw_col_t k = static_cast<lxw_col_t>(col - 1);
  if (!c.formula.empty()) {
    std::string formula = "=" + Utf8(c.formula);
    if (c.kind == XlsxCell::kText) {
      worksheet_write_formula_str(ws, r, k, formula.c_str(), f, Utf8(c.text).c_str());
    } else {
      worksheet_write_formula_num(ws, r, k, formula.c_str(), f, c.number);
    }
    return;
  }
  switch (c.kind) {
    case XlsxCell::kNumber:
      worksheet_write_number(ws, r, k, c.number, f);
      break;
    case XlsxCell::kText:
      worksheet_write_string(ws, r, k, Utf8(c.text).c_str(), f);
      break;
    case XlsxCell::kBool:
      worksheet_write_boolean(ws, r, k, c.number != 0, f);
      break;
    default:
      worksheet_write_blank(ws, r, k, f);
      break;
  }
}

}  // namespace

// Writes the workbook to the temporary folder and then moves it over path. Returns false, with a
// short reason in *error, when the folder lookup, the writing or the move fails.
bool XlsxWrite(const XlsxBook& book, const std::wstring& path, std::wstring* error) {
  char tempFolder[MAX_PATH];
  DWORD n = GetTempPathA(MAX_PATH, tempFolder);
  // The 40 characters kept free hold the file name added below, which uses the process id and the
  // tick count so that separate runs get different names.
  if (n == 0 || n >= MAX_PATH - 40) {
    *error = L"no temporary folder";
    return false;
  }
  char tempFile[MAX_PATH];
  snprintf(tempFile, sizeof(tempFile), "%svo-excel-%lu-%lu.xlsx", tempFolder, GetCurrentProcessId(), GetTickCount());
  lxw_workbook_options options = {};
  options.tmpdir = tempFolder;
  lxw_workbook* wb = workbook_new_opt(tempFile, &options);
  if (wb == nullptr) {
    *error = L"cannot write";
    return false;
  }
  Formats formats(wb);
  for (const XlsxSheet& s : book.sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, Utf8(s.name).c_str());
    // A sheet the library refuses is skipped, and the remaining sheets are still written.
    if (ws == nullptr) continue;
    // Merged ranges are written first with the format of their top-left cell, or with a default
    // cell's format when that cell is absent. The loop below then writes the top-left value into
    // the range.
    for (const XlsxMerge& m : s.merges) {
      const XlsxCell* first = nullptr;
      auto it = s.cells.find({m.row1, m.col1});
      if (it != s.cells.end()) first = &it->second;
      XlsxCell blank;
      const XlsxCell& c = first != nullptr ? *first : blank;
      worksheet_merge_range(ws, m.row1 - 1, m.col1 - 1, m.row2 - 1, m.col2 - 1, "", formats.Of(c.format));
    }
    for (const auto& cell : s.cells) {
      const XlsxMerge* m = s.MergeAt(cell.first.first, cell.first.second);
      // Inside a merged area only the top-left cell holds a value; the others keep their
      // formats (borders) as blanks.
      if (m != nullptr && (m->row1 != cell.first.first || m->col1 != cell.first.second)) {
        worksheet_write_blank(ws, cell.first.first - 1, cell.first.second - 1, formats.Of(cell.second.format));
        continue;
      }
      WriteCell(ws, cell.first.first, cell.first.second, cell.second, formats.Of(cell.second.format));
    }
    for (const auto& w : s.colWidths) {
      // XlsxWidthToCharacters converts the stored width, because the library sizes columns in
      // characters.
      worksheet_set_column(ws, w.first - 1, w.first - 1, XlsxWidthToCharacters(w.second), nullptr);
    }
    for (const auto& h : s.rowHeights) worksheet_set_row(ws, h.first - 1, h.second, nullptr);
    worksheet_set_paper(ws, static_cast<uint8_t>(s.paperSize));
    if (s.orientation == 2) worksheet_set_landscape(ws);
    // The margins array is read as left, top, right, bottom, header, footer, while the setter
    // takes left, right, top, bottom.
    worksheet_set_margins(ws, s.margins[0], s.margins[2], s.margins[1], s.margins[3]);
    // The header and footer margins have no setter of their own outside a header text: the
    // worksheet keeps them beside the four others.
    ws->margin_header = s.margins[4];
    ws->margin_footer = s.margins[5];
    if (s.zoom != 100) worksheet_set_print_scale(ws, static_cast<uint16_t>(s.zoom));
    for (const XlsxPicture& p : s.pictures) {
      lxw_image_options io = {};
      // Offsets are scaled by 4/3, the ratio of pixels to points at 96 pixels per inch, so a left
      // of 36 becomes 48.
      io.x_offset = static_cast<int32_t>(p.left * 4 / 3);
      io.y_offset = static_cast<int32_t>(p.top * 4 / 3);
      // The library sizes a picture from its pixels and resolution: the size the picture was
      // given is kept as a scale of that natural size.
      if (p.naturalWidth > 0 && p.naturalHeight > 0) {
        io.x_scale = p.width / p.naturalWidth;
        io.y_scale = p.height / p.naturalHeight;
      }
      char picture[MAX_PATH];
      // The path is converted to the ANSI code page because the library opens files with it. A
      // path that cannot be converted drops the picture. Each picture is anchored at the first
      // cell and placed by its offsets.
      if (WideCharToMultiByte(CP_ACP, 0, p.path.c_str(), -1, picture, MAX_PATH, nullptr, nullptr) > 0) {
        worksheet_insert_image_opt(ws, 0, 0, picture, &io);
      }
    }
  }
  // Closing writes the whole file. On failure the partial temporary file is deleted, so nothing is
  // moved over the target.
  lxw_error rc = workbook_close(wb);
  if (rc != LXW_NO_ERROR) {
    DeleteFileA(tempFile);
    *error = L"cannot write";
    return false;
  }
  wchar_t tempWide[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, tempFile, -1, tempWide, MAX_PATH);
  // MOVEFILE_COPY_ALLOWED lets the move fall back to copy-and-delete when the temporary folder is
  // on a different volume from path.
  if (!MoveFileExW(tempWide, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    DeleteFileW(tempWide);
    *error = L"cannot replace the file";
    return false;
  }
  return true;
}
