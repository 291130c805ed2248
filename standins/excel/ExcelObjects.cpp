// The object model the suite calls, over the workbooks in memory: application, workbooks,
// workbook, windows, sheets, sheet, range, font, interior, borders, page setup and pictures.
// The application's terms (alignment and line constants, colours as red + 256 green + 65536
// blue, "G/標準" and "[赤]" in number formats, column widths in characters, heights in
// points) are translated here into the file's.
#include "ExcelModel.h"
#include "StandinDispatch.h"

#include <gdiplus.h>

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {

// Names and NameCount expand the same list, so the index m a Call receives is the member's
// position in it: RangeObject's "Value2" is 0 and "PageBreak" 21.
#define MEMBERS(...)                                      \
  static const wchar_t* const* Names() {                  \
    static const wchar_t* const kNames[] = {__VA_ARGS__}; \
    return kNames;                                        \
  }                                                       \
  static int NameCount() {                                \
    static const wchar_t* const kNames[] = {__VA_ARGS__}; \
    return sizeof(kNames) / sizeof(kNames[0]);            \
  }

HRESULT Closed(StandinError* e) { return StandinFail(e, L"the workbook is closed"); }
HRESULT NotThatWay(StandinError* e) { return StandinFail(e, L"not available that way"); }

// Only the whole format "General" is renamed; "[Red]" is replaced wherever it appears, so
// "0;[Red]-0" becomes "0;[赤]-0".
std::wstring ToAppFormat(std::wstring f) {
  if (f == L"General") return L"G/標準";
  size_t at;
  while ((at = f.find(L"[Red]")) != std::wstring::npos) f.replace(at, 5, L"[赤]");
  return f;
}

// The reverse of ToAppFormat, applied to each NumberFormat written.
std::wstring ToFileFormat(std::wstring f) {
  if (f == L"G/標準") return L"General";
  size_t at;
  while ((at = f.find(L"[赤]")) != std::wstring::npos) f.replace(at, 3, L"[Red]");
  return f;
}

struct AlignName {
  long value;
  const wchar_t* name;
};
// The first entry is the default: an unknown name reads as its value.
const AlignName kHAligns[] = {{1, L""},     {-4131, L"left"},    {-4108, L"center"},       {-4152, L"right"},
                              {5, L"fill"}, {-4130, L"justify"}, {7, L"centerContinuous"}, {-4117, L"distributed"}};
// The default's value is also the one for "bottom"; AlignFileName stops at the first match, so
// that value writes the empty name.
const AlignName kVAligns[] = {{-4107, L""},       {-4160, L"top"},     {-4108, L"center"},
                              {-4107, L"bottom"}, {-4130, L"justify"}, {-4117, L"distributed"}};

// Unknown or empty names give table[0].value.
template <size_t N>
long AlignValue(const AlignName (&table)[N], const std::wstring& name) {
  for (const AlignName& a : table) {
    if (name == a.name) return a.value;
  }
  return table[0].value;
}

// nullptr for a value not in the table, which Put reports as no such alignment.
template <size_t N>
const wchar_t* AlignFileName(const AlignName (&table)[N], long value) {
  for (const AlignName& a : table) {
    if (a.value == value) return a.name;
  }
  return nullptr;
}

// Line style and weight of a file border style, and back.
struct LineKind {
  const wchar_t* style;
  long lineStyle;
  long weight;
};
// Each file style maps to a line style and a weight; several styles share a line style and differ
// only in weight.
const LineKind kLines[] = {{L"hair", 1, 1},
                           {L"thin", 1, 2},
                           {L"medium", 1, -4138},
                           {L"thick", 1, 4},
                           {L"dashed", -4115, 2},
                           {L"mediumDashed", -4115, -4138},
                           {L"dotted", -4118, 2},
                           {L"dashDot", 4, 2},
                           {L"mediumDashDot", 4, -4138},
                           {L"dashDotDot", 5, 2},
                           {L"mediumDashDotDot", 5, -4138},
                           {L"slantDashDot", 13, -4138},
                           {L"double", -4119, 4}};

// A style not in the table, the empty one included, reads as line style -4142 with weight 2; the
// names are distinct, so at most one entry matches.
void LineOf(const std::wstring& style, long* lineStyle, long* weight) {
  *lineStyle = -4142;
  *weight = 2;
  for (const LineKind& k : kLines) {
    if (style == k.style) {
      *lineStyle = k.lineStyle;
      *weight = k.weight;
    }
  }
}

// The inverse of LineOf; false for a weight other than the four in the table or an unknown line
// style.
bool StyleOf(long lineStyle, long weight, std::wstring* style) {
  if (weight != 1 && weight != 2 && weight != -4138 && weight != 4) return false;
  switch (lineStyle) {
    case -4142:
      *style = L"";
      return true;
    // For continuous lines each accepted weight has its own style, and weight 2 gives "thin".
    case 1:
      *style = weight == 1 ? L"hair" : weight == -4138 ? L"medium" : weight == 4 ? L"thick" : L"thin";
      return true;
    // For dashed kinds only the two heavier weights pick the medium variant: -4115 with weight 4
    // gives "mediumDashed", which LineOf reads back with weight -4138.
    case -4115:
      *style = weight == -4138 || weight == 4 ? L"mediumDashed" : L"dashed";
      return true;
    // Dotted, slant and double lines ignore the weight.
    case -4118:
      *style = L"dotted";
      return true;
    case 4:
      *style = weight == -4138 || weight == 4 ? L"mediumDashDot" : L"dashDot";
      return true;
    case 5:
      *style = weight == -4138 || weight == 4 ? L"mediumDashDotDot" : L"dashDotDot";
      return true;
    case 13:
      *style = L"slantDashDot";
      return true;
    case -4119:
      *style = L"double";
      return true;
    default:
      return false;
  }
}

// "B3", "$A$1", "A1:C4"; false for anything else.
bool ParseCell(const wchar_t* s, int* row, int* col, const wchar_t** end) {
  // c builds the column number in base 26 with A as 1: "AB" gives 1 × 26 + 2 = 28.
  int c = 0, letters = 0;
  if (*s == L'$') ++s;
  while ((*s >= L'A' && *s <= L'Z') || (*s >= L'a' && *s <= L'z')) {
    // OR with 0x20 lowers an ASCII capital, so upper and lower case give the same column.
    c = c * 26 + ((*s | 0x20) - L'a' + 1);
    ++s;
    // More than three letters are refused at once.
    if (++letters > 3) return false;
  }
  if (*s == L'$') ++s;
  // The row must start with 1 to 9, so "A" and "A0" are refused.
  if (letters == 0 || *s < L'1' || *s > L'9') return false;
  long r = 0;
  while (*s >= L'0' && *s <= L'9') {
    r = r * 10 + (*s - L'0');
    // Rows stop at 1048576, columns at 16384 below.
    if (r > 1048576) return false;
    ++s;
  }
  // On success end points past the last digit, where the caller looks for ":" or the end of the
  // text.
  if (c > 16384) return false;
  *row = static_cast<int>(r);
  *col = c;
  *end = s;
  return true;
}

// A single cell yields a one-cell area; two cells joined by ":" yield their rectangle; anything
// after the second cell is refused.
bool ParseAddress(const wchar_t* text, int* r1, int* c1, int* r2, int* c2) {
  const wchar_t* end = nullptr;
  if (!ParseCell(text, r1, c1, &end)) return false;
  if (*end == L'\0') {
    *r2 = *r1;
    *c2 = *c1;
    return true;
  }
  if (*end != L':') return false;
  if (!ParseCell(end + 1, r2, c2, &end) || *end != L'\0') return false;
  // Corners are put in order: "C4:A1" gives rows 1 to 4 and columns 1 to 3, as "A1:C4" does.
  if (*r2 < *r1) std::swap(*r1, *r2);
  if (*c2 < *c1) std::swap(*c1, *c2);
  return true;
}

std::wstring NumberText(double v) {
  wchar_t buf[64];
  // %.15g keeps up to 15 significant digits without trailing zeros: 2.50 prints "2.5" and 1e20
  // "1e+20".
  swprintf(buf, 64, L"%.15g", v);
  return buf;
}

// ---- Range and what hangs from it ----

struct Area {
  // The shared reference keeps the workbook in memory after Close takes it off the list.
  BookRef book;
  int sheet;
  int r1, c1, r2, c2;
  // nullptr once the workbook is closed; every object built on an Area checks this before use.
  XlsxSheet* Sheet() const { return book->closed ? nullptr : &book->book->sheets[static_cast<size_t>(sheet)]; }
};

// A column with no width of its own uses the default width, converted to pixels.
double ColumnPixels(XlsxSheet* s, int col) {
  auto it = s->colWidths.find(col);
  return XlsxWidthToPixels(it != s->colWidths.end() ? it->second : XlsxDefaultWidth());
}

// Row heights are in points, with the sheet's default for rows never given one.
double RowPoints(XlsxSheet* s, int row) {
  auto it = s->rowHeights.find(row);
  return it != s->rowHeights.end() ? it->second : s->defaultRowHeight;
}

template <typename F>
void ForEachCell(const Area& a, F f) {
  // Each cell of the rectangle is reached through At, row by row; the caller has already checked
  // Sheet for nullptr.
  XlsxSheet* s = a.Sheet();
  for (int r = a.r1; r <= a.r2; ++r) {
    for (int c = a.c1; c <= a.c2; ++c) f(s->At(r, c));
  }
}

// Reads answer from the top-left cell only; an absent cell gives a default format carrying the
// sheet's default font.
XlsxFormat TopLeftFormat(const Area& a) {
  XlsxSheet* s = a.Sheet();
  if (XlsxCell* c = s->Find(a.r1, a.c1)) return c->format;
  XlsxFormat f;
  f.fontName = s->defaultFont;
  return f;
}

class CountObject : public StandinDispatch {
 public:
  MEMBERS(L"Count")
  explicit CountObject(long n) : StandinDispatch(Names(), NameCount()), count(n) {}
  HRESULT Call(int, WORD flags, const StandinArgs&, VARIANT* r, StandinError* e) override {
    // Count can only be read.
    if (!StandinIsGet(flags)) return NotThatWay(e);
    StandinSetI4(r, count);
    return S_OK;
  }

 private:
  long count;
};

class FontObject : public StandinDispatch {
 public:
  MEMBERS(L"Name", L"Size", L"Color", L"Bold")
  explicit FontObject(const Area& a) : StandinDispatch(Names(), NameCount()), area(a) {}
  HRESULT Call(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (area.Sheet() == nullptr) return Closed(e);
    if (StandinIsPut(flags)) {
      VARIANT* v = args.PutValue();
      // Name takes text, Bold a boolean, Size and Color integers.
      HRESULT hr = StandinExpect(v, m == 0 ? VT_BSTR : m == 3 ? VT_BOOL : VT_I4, e);
      if (FAILED(hr)) return hr;
      // Sizes outside 1 to 409 are refused before any cell changes.
      if (m == 1 && (v->lVal < 1 || v->lVal > 409)) return StandinFail(e, L"font size out of range");
      ForEachCell(area, [&](XlsxCell& c) {
        if (m == 0) c.format.fontName = v->bstrVal;
        if (m == 1) c.format.fontSize = v->lVal;
        // Only the low 24 bits are kept, a colour as red + 256 green + 65536 blue: 255 + 256 × 128
        // gives 33023.
        if (m == 2) c.format.fontColour = v->lVal & 0xFFFFFF;
        if (m == 3) c.format.bold = v->boolVal != VARIANT_FALSE;
      });
      ExcelAppChanged();
      return S_OK;
    }
    if (!StandinIsGet(flags)) return NotThatWay(e);
    XlsxFormat f = TopLeftFormat(area);
    if (m == 0) StandinSetText(r, f.fontName);
    // Size and colour are returned as doubles.
    if (m == 1) StandinSetR8(r, f.fontSize);
    if (m == 2) StandinSetR8(r, f.fontColour);
    if (m == 3) StandinSetBool(r, f.bold);
    return S_OK;
  }

 private:
  Area area;
};

class InteriorObject : public StandinDispatch {
 public:
  MEMBERS(L"Color")
  explicit InteriorObject(const Area& a) : StandinDispatch(Names(), NameCount()), area(a) {}
  HRESULT Call(int, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (area.Sheet() == nullptr) return Closed(e);
    if (StandinIsPut(flags)) {
      VARIANT* v = args.PutValue();
      HRESULT hr = StandinExpect(v, VT_I4, e);
      if (FAILED(hr)) return hr;
      // Setting a colour also marks each cell filled; a cell never filled reads as 0xFFFFFF.
      ForEachCell(area, [&](XlsxCell& c) {
        c.format.filled = true;
        c.format.fillColour = v->lVal & 0xFFFFFF;
      });
      ExcelAppChanged();
      return S_OK;
    }
    if (!StandinIsGet(flags)) return NotThatWay(e);
    XlsxFormat f = TopLeftFormat(area);
    StandinSetR8(r, f.filled ? f.fillColour : 0xFFFFFF);
    return S_OK;
  }

 private:
  Area area;
};

class BorderObject : public StandinDispatch {
 public:
  MEMBERS(L"LineStyle", L"Weight", L"Color")
  BorderObject(const Area& a, long e) : StandinDispatch(Names(), NameCount()), area(a), edge(e) {}
  HRESULT Call(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    XlsxSheet* s = area.Sheet();
    if (s == nullptr) return Closed(e);
    if (StandinIsPut(flags)) {
      VARIANT* v = args.PutValue();
      // Color takes a 4-byte integer, LineStyle and Weight a VT_INT value.
      HRESULT hr = StandinExpect(v, m == 2 ? VT_I4 : VT_INT, e);
      if (FAILED(hr)) return hr;
      long value = m == 2 ? v->lVal : v->intVal;
      bool ok = true;
      // Each border on the edge is read as a line style and weight, one of the two is replaced,
      // and the pair is written back as a file style.
      ForEachEdgeCell(s, [&](XlsxBorder& b) {
        long ls, w;
        LineOf(b.style, &ls, &w);
        if (m == 2) {
          b.colour = value & 0xFFFFFF;
          return;
        }
        if (m == 0) ls = value;
        if (m == 1) {
          w = value;
          if (ls == -4142) ls = 1;  // a weight given to no line draws a continuous one
        }
        std::wstring style;
        // A pair with no file style sets ok false; the error is returned once the loop ends.
        if (!StyleOf(ls, w, &style)) {
          ok = false;
          return;
        }
        b.style = style;
      });
      if (!ok) return StandinFail(e, L"no such line style or weight");
      ExcelAppChanged();
      return S_OK;
    }
    if (!StandinIsGet(flags)) return NotThatWay(e);
    // Reads come from one cell: the top-left one, the bottom-left for edge 9 and the top-right for
    // edge 10; an absent cell reads as an empty border.
    XlsxBorder b = ReadEdge(s);
    long ls, w;
    LineOf(b.style, &ls, &w);
    if (m == 0) StandinSetI4(r, ls);
    if (m == 1) StandinSetI4(r, w);
    if (m == 2) StandinSetR8(r, b.colour);
    return S_OK;
  }

 private:
  template <typename F>
  void ForEachEdgeCell(XlsxSheet* s, F f) {
    // Left and right edges walk the rows of the first or last column; top and bottom edges walk
    // the columns of the first or last row.
    if (edge == 7 || edge == 10) {
      for (int row = area.r1; row <= area.r2; ++row) {
        XlsxCell& c = s->At(row, edge == 7 ? area.c1 : area.c2);
        f(edge == 7 ? c.format.left : c.format.right);
      }
    } else {
      for (int col = area.c1; col <= area.c2; ++col) {
        XlsxCell& c = s->At(edge == 8 ? area.r1 : area.r2, col);
        f(edge == 8 ? c.format.top : c.format.bottom);
      }
    }
  }
  XlsxBorder ReadEdge(XlsxSheet* s) {
    int row = edge == 9 ? area.r2 : area.r1;
    int col = edge == 10 ? area.c2 : area.c1;
    XlsxCell* c = s->Find(row, col);
    if (c == nullptr) return XlsxBorder();
    switch (edge) {
      case 7:
        return c->format.left;
      case 8:
        return c->format.top;
      case 9:
        return c->format.bottom;
      default:
        return c->format.right;
    }
  }
  Area area;
  long edge;
};

class BordersObject : public StandinDispatch {
 public:
  MEMBERS(L"Item")
  explicit BordersObject(const Area& a) : StandinDispatch(Names(), NameCount()), area(a) {}
  HRESULT Call(int, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (area.Sheet() == nullptr) return Closed(e);
    // Item must be called with an integer from 7 to 10.
    if (!StandinIsCall(flags)) return NotThatWay(e);
    HRESULT hr = StandinExpect(args.At(0), VT_I4, e);
    if (FAILED(hr)) return hr;
    long edge = args.At(0)->lVal;
    if (edge < 7 || edge > 10) return StandinFail(e, L"no such border");
    StandinSetObject(r, new BorderObject(area, edge));
    return S_OK;
  }

 private:
  Area area;
};

class StyleObject : public StandinDispatch {
 public:
  MEMBERS(L"Name", L"NumberFormat")
  explicit StyleObject(const std::wstring& f) : StandinDispatch(Names(), NameCount()), format(f) {}
  HRESULT Call(int m, WORD flags, const StandinArgs&, VARIANT* r, StandinError* e) override {
    if (!StandinIsGet(flags)) return NotThatWay(e);
    // Name always reads "標準"; NumberFormat is the format given at creation, already in the
    // application's terms.
    StandinSetText(r, m == 0 ? std::wstring(L"標準") : format);
    return S_OK;
  }

 private:
  std::wstring format;
};

class RangeObject : public StandinDispatch {
 public:
  MEMBERS(L"Value2", L"Formula", L"NumberFormat", L"HorizontalAlignment", L"VerticalAlignment", L"Font", L"Borders",
          L"ColumnWidth", L"RowHeight", L"Width", L"Height", L"MergeCells", L"MergeArea", L"Left", L"Top", L"Columns",
          L"Rows", L"Count", L"ShrinkToFit", L"Style", L"Interior", L"PageBreak")
  explicit RangeObject(const Area& a) : StandinDispatch(Names(), NameCount()), area(a) {}

  HRESULT Call(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    XlsxSheet* s = area.Sheet();
    if (s == nullptr) return Closed(e);
    if (StandinIsPut(flags)) {
      HRESULT hr = Put(s, m, args.PutValue(), e);
      // The window is redrawn only after a successful write.
      if (SUCCEEDED(hr)) ExcelAppChanged();
      return hr;
    }
    if (!StandinIsGet(flags)) return NotThatWay(e);
    // Reads use Find, so absent cells give nothing or defaults instead of failing.
    XlsxCell* c = s->Find(area.r1, area.c1);
    const XlsxMerge* merge = s->MergeAt(area.r1, area.c1);
    switch (m) {
      case 0:  // Value2: a covered cell of a merged area holds nothing
        // An absent cell returns without setting a value.
        if (c == nullptr || (merge != nullptr && (merge->row1 != area.r1 || merge->col1 != area.c1))) return S_OK;
        if (c->kind == XlsxCell::kNumber) StandinSetR8(r, c->number);
        if (c->kind == XlsxCell::kText) StandinSetText(r, c->text);
        if (c->kind == XlsxCell::kBool) StandinSetBool(r, c->number != 0);
        if (c->kind == XlsxCell::kError) {
          r->vt = VT_ERROR;
          r->scode = 0x800A07E7;  // #N/A and friends read as an error value
        }
        return S_OK;
      case 1:
        // A formula wins over the value and shows with a leading "="; a number goes through
        // NumberText and a boolean reads TRUE or FALSE.
        if (c == nullptr) {
          StandinSetText(r, L"");
        } else if (!c->formula.empty()) {
          StandinSetText(r, L"=" + c->formula);
        } else if (c->kind == XlsxCell::kNumber) {
          StandinSetText(r, NumberText(c->number));
        } else if (c->kind == XlsxCell::kBool) {
          StandinSetText(r, c->number != 0 ? L"TRUE" : L"FALSE");
        } else {
          StandinSetText(r, c->text);
        }
        return S_OK;
      case 2:
        StandinSetText(r, ToAppFormat(TopLeftFormat(area).numFmt));
        return S_OK;
      case 3:
        // A stored alignment name not in the table reads as the table's default value.
        StandinSetI4(r, AlignValue(kHAligns, TopLeftFormat(area).hAlign));
        return S_OK;
      case 4:
        StandinSetI4(r, AlignValue(kVAligns, TopLeftFormat(area).vAlign));
        return S_OK;
      case 5:
        StandinSetObject(r, new FontObject(area));
        return S_OK;
      case 6:
        StandinSetObject(r, new BordersObject(area));
        return S_OK;
      case 7: {
        auto it = s->colWidths.find(area.c1);
        // Column width is read in characters from the first column's stored width.
        StandinSetR8(r, XlsxWidthToCharacters(it != s->colWidths.end() ? it->second : XlsxDefaultWidth()));
        return S_OK;
      }
      case 8:
        StandinSetR8(r, RowPoints(s, area.r1));
        return S_OK;
      case 9: {
        double px = 0;
        for (int col = area.c1; col <= area.c2; ++col) px += ColumnPixels(s, col);
        // Width sums the pixel widths of the area's columns at 0.75 points per pixel: two columns
        // of 64 pixels give 96.
        StandinSetR8(r, px * 0.75);
        return S_OK;
      }
      case 10: {
        double pt = 0;
        // Height sums the row heights, already in points.
        for (int row = area.r1; row <= area.r2; ++row) pt += RowPoints(s, row);
        StandinSetR8(r, pt);
        return S_OK;
      }
      case 11:
        // True when the top-left cell lies in any merged area.
        StandinSetBool(r, merge != nullptr);
        return S_OK;
      case 12: {
        // The whole merged rectangle holding the top-left cell, or that one cell when none does.
        Area a = area;
        if (merge != nullptr) {
          a.r1 = merge->row1;
          a.c1 = merge->col1;
          a.r2 = merge->row2;
          a.c2 = merge->col2;
        } else {
          a.r2 = a.r1;
          a.c2 = a.c1;
        }
        StandinSetObject(r, new RangeObject(a));
        return S_OK;
      }
      case 13: {
        double px = 0;
        // Left is the width of every column before the first one: for column C, columns A and B.
        for (int col = 1; col < area.c1 && col <= 16384; ++col) px += ColumnPixels(s, col);
        StandinSetR8(r, px * 0.75);
        return S_OK;
      }
      case 14: {
        double pt = 0;
        // Top sums the heights of the rows above the first row.
        for (int row = 1; row < area.r1; ++row) pt += RowPoints(s, row);
        StandinSetR8(r, pt);
        return S_OK;
      }
      case 15:
        // Columns and Rows answer only Count, both ends included: B:D gives 3.
        StandinSetObject(r, new CountObject(area.c2 - area.c1 + 1));
        return S_OK;
      case 16:
        StandinSetObject(r, new CountObject(area.r2 - area.r1 + 1));
        return S_OK;
      case 17:
        // Count is the number of cells: A1:C4 gives 3 × 4 = 12.
        StandinSetI4(r, (area.c2 - area.c1 + 1) * (area.r2 - area.r1 + 1));
        return S_OK;
      case 18:
        StandinSetBool(r, TopLeftFormat(area).shrink);
        return S_OK;
      case 19:
        StandinSetObject(r, new StyleObject(ToAppFormat(TopLeftFormat(area).numFmt)));
        return S_OK;
      case 20:
        StandinSetObject(r, new InteriorObject(area));
        return S_OK;
      case 21: {
        // Page breaks are kept by top-left cell; a cell with none reads -4142.
        auto it = s->pageBreaks.find({area.r1, area.c1});
        StandinSetI4(r, it != s->pageBreaks.end() ? it->second : -4142);
        return S_OK;
      }
    }
    return NotThatWay(e);
  }

 private:
  // Formula, NumberFormat, the two alignments, ColumnWidth, RowHeight, MergeCells, ShrinkToFit and
  // PageBreak can be written; every other member fails.
  HRESULT Put(XlsxSheet* s, int m, VARIANT* v, StandinError* e) {
    HRESULT hr;
    switch (m) {
      case 1:
        if (FAILED(hr = StandinExpect(v, VT_BSTR, e))) return hr;
        // The same text goes into every cell of the area; a null string counts as empty.
        ForEachCell(area, [&](XlsxCell& c) { SetFormula(c, v->bstrVal != nullptr ? v->bstrVal : L""); });
        return S_OK;
      case 2:
        if (FAILED(hr = StandinExpect(v, VT_BSTR, e))) return hr;
        ForEachCell(area,
                    [&](XlsxCell& c) { c.format.numFmt = ToFileFormat(v->bstrVal != nullptr ? v->bstrVal : L""); });
        return S_OK;
      case 3:
      case 4: {
        // Alignments must arrive as 2-byte integers; an unknown one is refused before any cell
        // changes.
        if (FAILED(hr = StandinExpect(v, VT_I2, e))) return hr;
        const wchar_t* name = m == 3 ? AlignFileName(kHAligns, v->iVal) : AlignFileName(kVAligns, v->iVal);
        if (name == nullptr) return StandinFail(e, L"no such alignment");
        ForEachCell(area, [&](XlsxCell& c) { (m == 3 ? c.format.hAlign : c.format.vAlign) = name; });
        return S_OK;
      }
      case 7:
        if (FAILED(hr = StandinExpect(v, VT_R8, e))) return hr;
        // Widths of 0 to 255 characters are converted to the file's width and set on each column
        // of the area.
        if (v->dblVal < 0 || v->dblVal > 255) return StandinFail(e, L"column width out of range");
        for (int col = area.c1; col <= area.c2; ++col) s->colWidths[col] = XlsxCharactersToWidth(v->dblVal);
        return S_OK;
      case 8:
        if (FAILED(hr = StandinExpect(v, VT_R8, e))) return hr;
        // Heights of 0 to 409 points are set on each row of the area.
        if (v->dblVal < 0 || v->dblVal > 409) return StandinFail(e, L"row height out of range");
        for (int row = area.r1; row <= area.r2; ++row) s->rowHeights[row] = v->dblVal;
        return S_OK;
      case 11:
        if (FAILED(hr = StandinExpect(v, VT_BOOL, e))) return hr;
        Merge(s, v->boolVal != VARIANT_FALSE);
        return S_OK;
      case 18:
        if (FAILED(hr = StandinExpect(v, VT_BOOL, e))) return hr;
        ForEachCell(area, [&](XlsxCell& c) { c.format.shrink = v->boolVal != VARIANT_FALSE; });
        return S_OK;
      case 21:
        if (FAILED(hr = StandinExpect(v, VT_I4, e))) return hr;
        // Only the top-left cell's key is set, whatever the area's size.
        s->pageBreaks[{area.r1, area.c1}] = v->lVal;
        return S_OK;
    }
    return NotThatWay(e);
  }

  static void SetFormula(XlsxCell& c, const std::wstring& text) {
    // The cell is reset first so no old value or formula survives; a lone "=" has nothing after it
    // and falls through to the number test, where it becomes text.
    c.formula.clear();
    c.text.clear();
    c.number = 0;
    if (text.empty()) {
      c.kind = XlsxCell::kEmpty;
    } else if (text[0] == L'=' && text.size() > 1) {
      c.formula = text.substr(1);
      c.kind = XlsxCell::kEmpty;  // not computed here: no cached result until a real application saves it
    } else {
      wchar_t* end = nullptr;
      double d = wcstod(text.c_str(), &end);
      // A number must use the whole text with no space or tab: "12.5" becomes a number, while "12
      // ", " 12" and "12abc" stay text.
      if (end != nullptr && *end == L'\0' && end != text.c_str() && text.find_first_of(L" \t") == std::wstring::npos) {
        c.kind = XlsxCell::kNumber;
        c.number = d;
      } else {
        c.kind = XlsxCell::kText;
        c.text = text;
      }
    }
  }

  // Every merge touching the area is dropped, then the area is added when merging is on and it
  // spans more than one cell: with A1:B2 merged, merging B2:C3 drops A1:B2 and adds B2:C3.
  void Merge(XlsxSheet* s, bool on) {
    std::vector<XlsxMerge> kept;
    for (const XlsxMerge& m : s->merges) {
      // Two rectangles overlap unless one lies wholly above, below, left or right of the other.
      bool overlaps = !(m.row2 < area.r1 || m.row1 > area.r2 || m.col2 < area.c1 || m.col1 > area.c2);
      if (!overlaps) kept.push_back(m);
    }
    s->merges = kept;
    if (on && (area.r1 != area.r2 || area.c1 != area.c2)) s->merges.push_back({area.r1, area.c1, area.r2, area.c2});
  }

  Area area;
};

// ---- Sheets ----

// An object of one workbook (or of one of its sheets): every member fails once the workbook
// is closed, so the members below see only open workbooks.
class BookPart : public StandinDispatch {
 public:
  BookPart(const wchar_t* const* names, int count, BookRef b, int s = 0)
      : StandinDispatch(names, count), book(b), sheet(s) {}
  HRESULT Call(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) final {
    // Being final, this check cannot be skipped by a subclass, which implements CallOpen instead.
    if (book->closed) return Closed(e);
    return CallOpen(m, flags, args, r, e);
  }

 protected:
  virtual HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) = 0;
  // Used only after the closed check in Call.
  XlsxSheet& Sheet() { return book->book->sheets[static_cast<size_t>(sheet)]; }
  BookRef book;
  int sheet;  // counted from 0; unused by the workbook's own objects
};

class PageSetupObject : public BookPart {
 public:
  MEMBERS(L"PaperSize", L"Orientation", L"LeftMargin", L"TopMargin", L"RightMargin", L"BottomMargin", L"HeaderMargin",
          L"FooterMargin", L"Zoom")
  PageSetupObject(BookRef b, int s) : BookPart(Names(), NameCount(), b, s) {}
  HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    XlsxSheet& s = Sheet();
    if (StandinIsPut(flags)) {
      VARIANT* v = args.PutValue();
      HRESULT hr;
      // Members 2 to 7 are the six margins, given in points and stored in inches: 36 points
      // becomes 0.5.
      if (m >= 2 && m <= 7) {
        if (FAILED(hr = StandinExpect(v, VT_R8, e))) return hr;
        if (v->dblVal < 0) return StandinFail(e, L"negative margin");
        static const int kIndex[] = {0, 1, 2, 3, 4, 5};
        s.margins[kIndex[m - 2]] = v->dblVal / 72.0;
        return S_OK;
      }
      if (m == 8) {
        if (FAILED(hr = StandinExpect(v, VT_INT, e))) return hr;
        // Zoom must lie from 10 to 400.
        if (v->intVal < 10 || v->intVal > 400) return StandinFail(e, L"zoom out of range");
        s.zoom = v->intVal;
        return S_OK;
      }
      long n;
      // PaperSize and Orientation accept any value StandinIndex turns into an integer.
      if (!StandinIndex(v, &n)) return StandinFail(e, L"argument of another kind");
      if (m == 0) s.paperSize = static_cast<int>(n);
      // Orientation keeps 2 and stores every other value as 1.
      if (m == 1) s.orientation = n == 2 ? 2 : 1;
      return S_OK;
    }
    if (!StandinIsGet(flags)) return NotThatWay(e);
    if (m == 0) StandinSetI4(r, s.paperSize);
    if (m == 1) StandinSetI4(r, s.orientation);
    // Margins are read back in points.
    if (m >= 2 && m <= 7) StandinSetR8(r, s.margins[m - 2] * 72.0);
    if (m == 8) StandinSetI4(r, s.zoom);
    return S_OK;
  }
};

class PictureObject : public BookPart {
 public:
  MEMBERS(L"Left", L"Top", L"Width", L"Height")
  PictureObject(BookRef b, int s, size_t i) : BookPart(Names(), NameCount(), b, s), index(i) {}
  HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    // The picture is found by the index it got when inserted.
    XlsxPicture& p = Sheet().pictures[index];
    // The field order matches the member order, so m picks the field directly.
    double* fields[] = {&p.left, &p.top, &p.width, &p.height};
    if (StandinIsPut(flags)) {
      HRESULT hr = StandinExpect(args.PutValue(), VT_R8, e);
      if (FAILED(hr)) return hr;
      *fields[m] = args.PutValue()->dblVal;
      ExcelAppChanged();
      return S_OK;
    }
    if (!StandinIsGet(flags)) return NotThatWay(e);
    StandinSetR8(r, *fields[m]);
    return S_OK;
  }

 private:
  size_t index;
};

// The size, in points at the picture's own resolution, that a picture is inserted with; false
// when the file holds no picture.
bool PictureNaturalSize(const std::wstring& path, double* width, double* height) {
  namespace gdi = Gdiplus::DllExports;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  // GDI+ is started and shut down within each call.
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  Gdiplus::GpImage* image = nullptr;
  bool ok = gdi::GdipLoadImageFromFile(path.c_str(), &image) == Gdiplus::Ok && image != nullptr;
  if (ok) {
    UINT w = 0, h = 0;
    Gdiplus::REAL dx = 0, dy = 0;
    gdi::GdipGetImageWidth(image, &w);
    gdi::GdipGetImageHeight(image, &h);
    // Pixels become points at the image's resolution, 96 per inch when it gives none: 960 pixels
    // at 96 give 720 points.
    gdi::GdipGetImageHorizontalResolution(image, &dx);
    gdi::GdipGetImageVerticalResolution(image, &dy);
    *width = w * 72.0 / (dx > 0 ? dx : 96);
    *height = h * 72.0 / (dy > 0 ? dy : 96);
    // A zero-sized image counts as no picture.
    ok = w > 0 && h > 0;
    gdi::GdipDisposeImage(image);
  }
  Gdiplus::GdiplusShutdown(token);
  return ok;
}

class PicturesObject : public BookPart {
 public:
  MEMBERS(L"Insert")
  PicturesObject(BookRef b, int s) : BookPart(Names(), NameCount(), b, s) {}
  HRESULT CallOpen(int, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (!StandinIsCall(flags)) return NotThatWay(e);
    HRESULT hr = StandinExpect(args.At(0), VT_BSTR, e);
    if (FAILED(hr)) return hr;
    // A missing path or a directory is refused before the image is opened.
    DWORD attrs = GetFileAttributesW(args.At(0)->bstrVal);
    if (attrs == INVALID_FILE_ATTRIBUTES || (attrs & FILE_ATTRIBUTE_DIRECTORY))
      return StandinFail(e, L"picture not found");
    auto& pictures = Sheet().pictures;
    XlsxPicture p;
    p.path = args.At(0)->bstrVal;
    if (!PictureNaturalSize(p.path, &p.naturalWidth, &p.naturalHeight)) return StandinFail(e, L"not a picture");
    // The picture is inserted at its natural size.
    p.width = p.naturalWidth;
    p.height = p.naturalHeight;
    pictures.push_back(p);
    ExcelAppChanged();
    // The returned object refers to the new last entry.
    StandinSetObject(r, new PictureObject(book, sheet, pictures.size() - 1));
    return S_OK;
  }
};

class SheetObject : public BookPart {
 public:
  MEMBERS(L"Name", L"Activate", L"PageSetup", L"Range", L"DisplayPageBreaks", L"Pictures")
  SheetObject(BookRef b, int s) : BookPart(Names(), NameCount(), b, s) {}
  HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    XlsxSheet& s = Sheet();
    if (StandinIsPut(flags)) {
      // DisplayPageBreaks is the only writable member.
      if (m != 4) return NotThatWay(e);
      HRESULT hr = StandinExpect(args.PutValue(), VT_BOOL, e);
      if (FAILED(hr)) return hr;
      s.displayPageBreaks = args.PutValue()->boolVal != VARIANT_FALSE;
      return S_OK;
    }
    switch (m) {
      case 0:
        if (!StandinIsGet(flags)) return NotThatWay(e);
        StandinSetText(r, s.name);
        return S_OK;
      case 1:
        // Activate makes this sheet the one the window shows, switching workbooks when needed.
        g_app.shown = book;
        g_app.shownSheet = sheet;
        ExcelAppChanged();
        return S_OK;
      case 2:
        StandinSetObject(r, new PageSetupObject(book, sheet));
        return S_OK;
      case 3: {
        HRESULT hr = StandinExpect(args.At(0), VT_BSTR, e);
        if (FAILED(hr)) return hr;
        Area a = {book, sheet, 0, 0, 0, 0};
        // A null address or one ParseAddress refuses fails; the area's rows and columns count from
        // 1.
        if (args.At(0)->bstrVal == nullptr || !ParseAddress(args.At(0)->bstrVal, &a.r1, &a.c1, &a.r2, &a.c2)) {
          return StandinFail(e, L"no such range");
        }
        StandinSetObject(r, new RangeObject(a));
        return S_OK;
      }
      case 4:
        StandinSetBool(r, s.displayPageBreaks);
        return S_OK;
      case 5:
        StandinSetObject(r, new PicturesObject(book, sheet));
        return S_OK;
    }
    return NotThatWay(e);
  }
};

class SheetsObject : public BookPart {
 public:
  MEMBERS(L"Count", L"Item")
  explicit SheetsObject(BookRef b) : BookPart(Names(), NameCount(), b) {}
  HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (!StandinIsCall(flags)) return NotThatWay(e);
    auto& sheets = book->book->sheets;
    if (m == 0) {
      StandinSetI4(r, static_cast<long>(sheets.size()));
      return S_OK;
    }
    VARIANT* which = args.At(0);
    long n = 0;
    // A text argument is matched to sheet names ignoring case; the last match wins, and no match
    // leaves n at 0, which fails below.
    if (which != nullptr && which->vt == VT_BSTR) {
      for (size_t i = 0; i < sheets.size(); ++i) {
        if (which->bstrVal != nullptr &&
            CompareStringOrdinal(sheets[i].name.c_str(), -1, which->bstrVal, -1, TRUE) == CSTR_EQUAL) {
          n = static_cast<long>(i) + 1;
        }
      }
    } else if (!StandinIndex(which, &n)) {
      return StandinFail(e, L"argument of another kind");
    }
    if (n < 1 || n > static_cast<long>(sheets.size())) return StandinFail(e, L"no such sheet");
    // Sheet objects count from 0, so Item(1) is sheets[0].
    StandinSetObject(r, new SheetObject(book, static_cast<int>(n - 1)));
    return S_OK;
  }
};

class WindowObject : public BookPart {
 public:
  MEMBERS(L"ScrollRow", L"ScrollColumn")
  explicit WindowObject(BookRef b) : BookPart(Names(), NameCount(), b) {}
  HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (StandinIsPut(flags)) {
      HRESULT hr = StandinExpect(args.PutValue(), VT_I4, e);
      if (FAILED(hr)) return hr;
      long v = args.PutValue()->lVal;
      // Values below 1 are refused; the scroll position is held by the application, so every
      // workbook's window shares it.
      if (v < 1) return StandinFail(e, L"out of range");
      (m == 0 ? g_app.scrollRow : g_app.scrollColumn) = static_cast<int>(v);
      ExcelAppChanged();
      return S_OK;
    }
    if (!StandinIsGet(flags)) return NotThatWay(e);
    StandinSetI4(r, m == 0 ? g_app.scrollRow : g_app.scrollColumn);
    return S_OK;
  }
};

class WindowsObject : public BookPart {
 public:
  MEMBERS(L"Item", L"Count")
  explicit WindowsObject(BookRef b) : BookPart(Names(), NameCount(), b) {}
  HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (!StandinIsCall(flags)) return NotThatWay(e);
    // Count is always 1 and Item accepts only 1; each Item call builds a new object.
    if (m == 1) {
      StandinSetI4(r, 1);
      return S_OK;
    }
    long n = 0;
    if (!StandinIndex(args.At(0), &n) || n != 1) return StandinFail(e, L"no such window");
    StandinSetObject(r, new WindowObject(book));
    return S_OK;
  }
};

class WorkbookObject : public BookPart {
 public:
  MEMBERS(L"Windows", L"WorkSheets", L"Save", L"Close")
  explicit WorkbookObject(BookRef b) : BookPart(Names(), NameCount(), b) {}
  HRESULT CallOpen(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (!StandinIsCall(flags)) return NotThatWay(e);
    switch (m) {
      case 0:
        StandinSetObject(r, new WindowsObject(book));
        return S_OK;
      case 1:
        StandinSetObject(r, new SheetsObject(book));
        return S_OK;
      case 2: {
        std::wstring error;
        // A failed save passes its message on.
        if (!SaveBook(book.get(), &error)) return StandinFail(e, error.c_str());
        ExcelAppChanged();
        return S_OK;
      }
      case 3: {
        VARIANT* save = args.At(0);
        // The save flag is optional and the workbook closes unsaved without it; a failed save
        // returns before the workbook is closed.
        if (save != nullptr) {
          HRESULT hr = StandinExpect(save, VT_BOOL, e);
          if (FAILED(hr)) return hr;
          if (save->boolVal != VARIANT_FALSE) {
            std::wstring error;
            if (!SaveBook(book.get(), &error)) return StandinFail(e, error.c_str());
          }
        }
        // From here every object of this workbook answers that it is closed, though callers may
        // still hold them.
        book->closed = true;
        auto& books = g_app.books;
        for (size_t i = 0; i < books.size(); ++i) {
          if (books[i] == book) {
            books.erase(books.begin() + static_cast<long>(i));
            break;
          }
        }
        // The window moves to the last workbook left in the list, or shows none, at its first
        // sheet.
        if (g_app.shown == book) {
          g_app.shown = books.empty() ? nullptr : books.back();
          g_app.shownSheet = 0;
        }
        ExcelAppChanged();
        return S_OK;
      }
    }
    return NotThatWay(e);
  }
};

class WorkbooksObject : public StandinDispatch {
 public:
  MEMBERS(L"Open", L"Add", L"Count")
  WorkbooksObject() : StandinDispatch(Names(), NameCount()) {}
  HRESULT Call(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (!StandinIsCall(flags)) return NotThatWay(e);
    // Count is the list's size, 0 before any workbook is opened or added.
    if (m == 2) {
      StandinSetI4(r, static_cast<long>(g_app.books.size()));
      return S_OK;
    }
    BookRef book = std::make_shared<OpenBook>();
    if (m == 0) {
      HRESULT hr = StandinExpect(args.At(0), VT_BSTR, e);
      if (FAILED(hr)) return hr;
      // Arguments 1 to 4 are type-checked when present, but only the path is used.
      if (args.At(1) != nullptr && FAILED(hr = StandinExpect(args.At(1), VT_I4, e))) return hr;
      if (args.At(2) != nullptr && FAILED(hr = StandinExpect(args.At(2), VT_BOOL, e))) return hr;
      if (args.At(3) != nullptr && FAILED(hr = StandinExpect(args.At(3), VT_I4, e))) return hr;
      if (args.At(4) != nullptr && FAILED(hr = StandinExpect(args.At(4), VT_BSTR, e))) return hr;
      std::wstring error;
      // A null path is passed as empty text; failure comes back as an empty book with its error.
      book->book = XlsxRead(args.At(0)->bstrVal != nullptr ? args.At(0)->bstrVal : L"", &error);
      if (!book->book) return StandinFail(e, error.c_str());
    } else {
      book->book.reset(new XlsxBook());
      wchar_t name[32];
      // The counter only grows, so a closed Book2 is never reused: the next new book is Book3.
      swprintf(name, 32, L"Book%d", ++g_app.newBooks);
      book->book->name = name;
      XlsxSheet sheet;
      sheet.name = L"Sheet1";
      book->book->sheets.push_back(sheet);
    }
    // Each opened or added workbook becomes the shown one, at its first sheet.
    g_app.books.push_back(book);
    g_app.shown = book;
    g_app.shownSheet = 0;
    ExcelAppChanged();
    StandinSetObject(r, new WorkbookObject(book));
    return S_OK;
  }
};

class ApplicationObject : public StandinDispatch {
 public:
  MEMBERS(L"Workbooks", L"Visible", L"WindowState", L"Hwnd", L"Quit")
  ApplicationObject() : StandinDispatch(Names(), NameCount()) {}
  HRESULT Call(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (StandinIsPut(flags)) {
      // Only Visible and WindowState can be written, both as 4-byte integers.
      if (m != 1 && m != 2) return NotThatWay(e);
      HRESULT hr = StandinExpect(args.PutValue(), VT_I4, e);
      if (FAILED(hr)) return hr;
      long v = args.PutValue()->lVal;
      if (m == 1) {
        g_app.visible = v != 0;
        ShowWindow(g_app.window, g_app.visible ? SW_SHOWNORMAL : SW_HIDE);
      } else if (g_app.visible) {
        // WindowState applies only while the window is visible: 3 or -4137 maximizes, -4140
        // minimizes, and any other value restores.
        ShowWindow(g_app.window, v == 3 || v == -4137 ? SW_MAXIMIZE : v == -4140 ? SW_MINIMIZE : SW_RESTORE);
      }
      ExcelAppChanged();
      return S_OK;
    }
    if (!StandinIsCall(flags)) return NotThatWay(e);
    switch (m) {
      case 0:
        // Each Workbooks call builds a new object over the one list in g_app.
        StandinSetObject(r, new WorkbooksObject());
        return S_OK;
      case 1:
        StandinSetBool(r, g_app.visible);
        return S_OK;
      case 2:
        // The window's state reads back as -4137 when maximized, -4140 when minimized and -4143
        // otherwise.
        StandinSetI4(r, IsZoomed(g_app.window) ? -4137 : IsIconic(g_app.window) ? -4140 : -4143);
        return S_OK;
      case 3:
        StandinSetI4(r, static_cast<long>(reinterpret_cast<LONG_PTR>(g_app.window)));
        return S_OK;
      case 4:
        // Quit ends the message loop through ExcelAppEnd whatever objects remain.
        ExcelAppEnd();
        return S_OK;
    }
    return NotThatWay(e);
  }
};

}  // namespace

// Each call returns a new application object; all of them share g_app.
IDispatch* CreateExcelApplication() { return new ApplicationObject(); }
