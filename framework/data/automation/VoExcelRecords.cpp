// The table sheet's records and the spreadsheet's selected range, both ways. Import appends
// rows whose values follow the "?" of the sheet's insert statements one by one, since those
// bind by position: every record carries every key, with the default where the workbook gives
// nothing or a read fails, so no value ever lands in another column. Export looks values up by
// key and writes those present.
#include "base/VoCompat.h"
#include "data/automation/VoExcel.h"
#include "base/VoSjis.h"
#include "data/automation/VoAutoArgs.h"
#include "data/sql/SQLList.h"
#include "gdi/VoSharedResources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Format text compared with the range's NumberFormat; a format equal to it is not taken as a
// decimal format on import.
const char kGeneralFormat[] = "G/標準";
// Number format written to the range on export when a record's yen flag is "1".
const char kYenFormat[] = "\\#,##0;[赤]\\-#,##0";
// Values of the border kind key. Import writes one of them, and export compares against them to
// choose the line style and weight.
const char kSolid[] = "実線";
const char kHair[] = "点線1";
const char kDash[] = "点線3";
const char kDashDot[] = "破線1";

// Appends a text value under key to row; AddInt does the same with an integer. The row's values
// follow the call order, and the insert statement's positions rely on that order.
void AddText(SQLListRow* row, const char* key, const char* value) {
  SQLListElement* e = row->CreateElm(const_cast<char*>(key), kSqlTypeText);
  e->SetText(const_cast<char*>(value));
}

void AddInt(SQLListRow* row, const char* key, int value) {
  SQLListElement* e = row->CreateElm(const_cast<char*>(key), kSqlTypeInt);
  e->SetValue(value);
}

// Splits the colour value into its low, middle and high bytes as decimal text: 255 gives
// "255,0,0", 0xFF0000 gives "0,0,255", and the default white 0xFFFFFF gives "255,255,255".
void ColourText(long colour, char* out, size_t size) {
  snprintf(out, size, "%d,%d,%d", static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
           static_cast<int>((colour >> 16) & 0xFF));
}

// "r,g,b" to red + 256 green + 65536 blue; a missing part counts 0.
long ColourOf(const char* text) {
  // Each part is read with atoi and masked to a byte, so "300,0,0" gives 44. Parsing stops at the
  // first part with no comma after it, so "0,128" gives 32768 and an empty text gives 0.
  int rgb[3] = {0, 0, 0};
  const char* p = text != nullptr ? text : "";
  for (int i = 0; i < 3 && *p != '\0'; ++i) {
    rgb[i] = atoi(p) & 0xFF;
    const char* comma = strchr(p, ',');
    if (comma == nullptr) break;
    p = comma + 1;
  }
  return rgb[0] + 256L * rgb[1] + 65536L * rgb[2];
}

// A record's value by key: present or not, as text or as a number whatever its stored type.
SQLListElement* Find(SQLListRow* record, const char* key) { return record->GetKeyElement(const_cast<char*>(key)); }

// Integer values are printed into buffer and buffer is returned, so the result stays valid only
// until buffer is reused. Text values return the stored text, or "" when it is null.
const char* TextOf(SQLListElement* e, char* buffer, size_t size) {
  if (e->GetDataGata() == kSqlTypeInt) {
    snprintf(buffer, size, "%d", e->GetValue());
    return buffer;
  }
  const char* t = e->PeekText();
  return t != nullptr ? t : "";
}

// Text is parsed with atoi: "12px" gives 12 and a non-numeric text gives 0.
int IntOf(SQLListElement* e) {
  if (e->GetDataGata() == kSqlTypeInt) return e->GetValue();
  const char* t = e->PeekText();
  return t != nullptr ? atoi(t) : 0;
}

int HichiOf(long alignment) {
  if (alignment == kXlHAlignCenter) return 1;
  if (alignment == kXlHAlignRight) return 2;
  return 0;  // general and left alike: a round trip keeps a left-aligned cell left
}

// Bottom gives 8, center 4, and top or any other value 0; export maps 4 and 8 back and anything
// else to top.
int VichiOf(long alignment) {
  if (alignment == kXlVAlignBottom) return 8;
  if (alignment == kXlVAlignCenter) return 4;
  return 0;
}

// The values a record gets for an edge that is not read, whose read fails or whose line style is
// none: off, pen style 0, width 1, black and the solid kind.
struct BorderValues {
  const char* on = "0";
  int penStyle = 0;
  int penWidth = 1;
  char colour[32] = "0,0,0";
  const char* kind = kSolid;
};

// Reads one border of range; false when a read failed (the defaults stay).
bool ReadBorder(IDispatch* range, int edge, BorderValues* b) {
  IDispatch* borders = VoGetDispatch(range, L"Borders");
  if (borders == nullptr) return false;
  VARIANT r;
  VariantInit(&r);
  bool ok = false;
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, borders, VoName(L"Item"), 1, VoArgI4(edge)))) {
    IDispatch* border = VoTakeDispatch(&r);
    // The fields of b change only once all three reads succeed; until then the defaults hold and
    // false is returned.
    long lineStyle = 0, weight = 0, colour = 0;
    if (border != nullptr && SUCCEEDED(VoGetLong(border, L"LineStyle", &lineStyle)) &&
        SUCCEEDED(VoGetLong(border, L"Weight", &weight)) && SUCCEEDED(VoGetLong(border, L"Color", &colour))) {
      ok = true;
      // The pen width is set before the line style is checked. A none style then resets every
      // field to the defaults, width included.
      b->penWidth = weight == kXlThick ? 3 : weight == kXlMedium ? 2 : 1;
      if (lineStyle == kXlLineNone) {
        *b = BorderValues();
      } else if (lineStyle == kXlContinuous) {
        b->on = "1";
        // A continuous hairline is recorded as the hair kind with style 7, and thin, medium or
        // thick as solid with style 0. Any other weight leaves the kind and style as they were.
        if (weight == kXlHairline) {
          b->kind = kHair;
          b->penStyle = 7;
        } else if (weight == kXlThin || weight == kXlMedium || weight == kXlThick) {
          b->kind = kSolid;
          b->penStyle = 0;
        }
      } else if (lineStyle == kXlDash) {
        b->on = "1";
        b->kind = kDash;
        b->penStyle = 7;
      } else if (lineStyle == kXlDashDot) {
        b->on = "1";
        b->kind = kDashDot;
        b->penStyle = 7;
      } else {
        // An unrecognised line style still counts as drawn but keeps the solid kind and style 0.
        b->on = "1";
      }
      // Colour text is written only for a drawn edge, so an edge that is off stays "0,0,0".
      if (lineStyle != kXlLineNone) ColourText(colour, b->colour, sizeof(b->colour));
    }
    if (border != nullptr) border->Release();
  } else {
    VariantClear(&r);
  }
  borders->Release();
  return ok;
}

// Appends the five keys of one edge in this order: prefix_sen, _penStyle, _penWidth, _pencr and
// _pstyle_cstyle. Export looks up the same names.
void AddBorder(SQLListRow* record, const char* prefix, const BorderValues& b) {
  char key[32];
  snprintf(key, sizeof(key), "%s_sen", prefix);
  AddText(record, key, b.on);
  snprintf(key, sizeof(key), "%s_penStyle", prefix);
  AddInt(record, key, b.penStyle);
  snprintf(key, sizeof(key), "%s_penWidth", prefix);
  AddInt(record, key, b.penWidth);
  snprintf(key, sizeof(key), "%s_pencr", prefix);
  AddText(record, key, b.colour);
  snprintf(key, sizeof(key), "%s_pstyle_cstyle", prefix);
  AddText(record, key, b.kind);
}

// Any edge value other than left, top and right falls to "bottom".
const char* EdgePrefix(int edge) {
  switch (edge) {
    case kXlEdgeLeft:
      return "left";
    case kXlEdgeTop:
      return "top";
    case kXlEdgeRight:
      return "right";
    default:
      return "bottom";
  }
}

// Digits after the point in "%.8f" of value with trailing zeros dropped.
int DecimalsOf(double value) {
  // Example: 1.25 prints as "1.25000000", loses its trailing zeros to "1.25" and gives 2. 3.0
  // becomes "3." and then "3", giving 0. 0.123456789 prints rounded to "0.12345679" and gives 8.
  char text[64];
  snprintf(text, sizeof(text), "%.8f", value);
  char* point = strchr(text, '.');
  if (point == nullptr) return 0;
  size_t len = strlen(text);
  while (len > 0 && text[len - 1] == '0') text[--len] = '\0';
  if (len > 0 && text[len - 1] == '.') text[--len] = '\0';
  point = strchr(text, '.');
  return point != nullptr ? static_cast<int>(strlen(point + 1)) : 0;
}

// Number of '0' directly after the format's point (none without a point).
int ZerosAfterPoint(const char* format) {
  // Counts only the run right after the first point: "0.00" gives 2, "0.0#" gives 1 and "#,##0"
  // gives 0.
  const char* point = strchr(format, '.');
  if (point == nullptr) return 0;
  int n = 0;
  while (point[1 + n] == '0') ++n;
  return n;
}

}  // namespace

// Always appends the edge's five keys, read or default, so the record keeps its positional shape
// even when range is null. Only a failed read makes the result 0.
int VoExcel::SetBorder(SQLListRow* record, int edge, IDispatch* range, int column, int row) {
  BorderValues b;
  bool ok = true;
  // The left border belongs to the cell on the left and the top one to the cell above, which
  // carry them as their right and bottom borders; only the sheet's outer edge reads them here.
  bool read = (edge == kXlEdgeLeft) ? column == 1 : (edge == kXlEdgeTop) ? row == 1 : true;
  if (read && range != nullptr) ok = ReadBorder(range, edge, &b);
  AddBorder(record, EdgePrefix(edge), b);
  return ok ? 1 : 0;
}

int VoExcel::SetCellStr(SQLList* cells, SQLList* references, SQLList* merges, int column, int row, int updnum) {
  (void)references;
  // Nothing is appended when no range is selected. Past this check the record is appended first
  // and then filled key by key, and a failure only clears ok.
  if (pXlRange == nullptr || cells == nullptr) return 0;
  int ok = 1;
  SQLListRow* record = cells->CreateElm();
  char text[300];
  // The key joins the row and then the column: row 3, column 5 gives "3-5".
  snprintf(text, sizeof(text), "%d-%d", row, column);
  AddText(record, "rowcolumn", text);
  AddInt(record, "row", row);
  AddInt(record, "column", column);

  char caption[256] = "";
  // The caption is the range's Formula text, at most 255 bytes; a leading '=' marks it as a
  // formula.
  if (FAILED(VoGetText(pXlRange, L"Formula", caption, sizeof(caption)))) ok = 0;
  bool formula = caption[0] == '=';
  double value = 0;
  bool numeric = false;
  if (formula) {
    VARIANT r;
    VariantInit(&r);
    if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, pXlRange, VoName(L"Value2"), 0))) {
      // Only a formula whose Value2 has one of these number types counts as numeric. A formula
      // giving text or any other type keeps numeric false and value 0.
      if (r.vt == VT_R8 || r.vt == VT_I4 || r.vt == VT_I2 || r.vt == VT_R4) {
        numeric = SUCCEEDED(VariantChangeType(&r, &r, 0, VT_R8));
        value = numeric ? r.dblVal : 0;
      }
    } else {
      ok = 0;
    }
    VariantClear(&r);
  }
  AddText(record, "caption", caption);
  AddText(record, "suusikibl", formula ? "1" : "0");

  long fontColour = 0;
  // When the font is missing or its colour cannot be read, the record carries black ("0,0,0") and
  // the member returns 0.
  if (pXlFont == nullptr || FAILED(VoGetLong(pXlFont, L"Color", &fontColour))) ok = 0;
  ColourText(fontColour, text, sizeof(text));
  AddText(record, "fontcolor", text);

  // White is the default fill, recorded as "255,255,255" when the interior or its colour cannot be
  // read.
  long fill = 0xFFFFFF;
  IDispatch* interior = VoGetDispatch(pXlRange, L"Interior");
  if (interior == nullptr || FAILED(VoGetLong(interior, L"Color", &fill))) ok = 0;
  if (interior != nullptr) interior->Release();
  ColourText(fill, text, sizeof(text));
  AddText(record, "haikeicolor", text);

  long bold = 0;
  if (pXlFont == nullptr || FAILED(VoGetLong(pXlFont, L"Bold", &bold))) ok = 0;
  AddInt(record, "fontweight", bold != 0 ? 700 : 400);

  long hAlign = kXlHAlignGeneral, vAlign = kXlVAlignBottom;
  if (FAILED(VoGetLong(pXlRange, L"HorizontalAlignment", &hAlign))) ok = 0;
  if (FAILED(VoGetLong(pXlRange, L"VerticalAlignment", &vAlign))) ok = 0;
  AddInt(record, "hichi", HichiOf(hAlign));
  AddInt(record, "vichi", VichiOf(vAlign));

  char format[256] = "";
  if (FAILED(VoGetText(pXlRange, L"NumberFormat", format, sizeof(format)))) ok = 0;
  const char* yen = "0";
  const char* kanma = "0";
  int kanmaichi = 0;
  // The first match wins. A backslash in the format sets only the yen flag. Otherwise a numeric,
  // nonzero formula result sets the comma flag with the result's own decimals, so 0.5 gives 1.
  // Otherwise a non-general format with a point sets it with the zeros after the point, so "0.000"
  // gives 3.
  if (VoSjisStrStr(format, "\\") != nullptr) {
    yen = "1";
  } else if (formula && numeric && value != 0) {
    kanma = "1";
    kanmaichi = DecimalsOf(value);
  } else if (format[0] != '\0' && strcmp(format, kGeneralFormat) != 0 && strchr(format, '.') != nullptr) {
    kanma = "1";
    kanmaichi = ZerosAfterPoint(format);
  }
  AddText(record, "yen_bl", yen);
  AddText(record, "kanma_bl", kanma);
  AddInt(record, "kanmaichi", kanmaichi);
  // The date format key is always 0 on import.
  AddInt(record, "hiduke_keisiki", 0);

  char face[256] = "メイリオ";
  double size = 11;
  // The default face stays, or is restored, whenever the result is empty. These face fallbacks,
  // like the size ones below, never clear ok.
  if (pXlFont == nullptr || FAILED(VoGetText(pXlFont, L"Name", face, sizeof(face))) || face[0] == '\0') {
    if (face[0] == '\0') VoStrCopy(face, sizeof(face), "メイリオ");
  }
  // The size falls back to 11 when the font is missing, the read fails or the size is not
  // positive; it is cut to whole points when stored.
  if (pXlFont == nullptr || FAILED(VoGetDouble(pXlFont, L"Size", &size)) || size <= 0) size = 11;
  AddText(record, "font", face);
  AddInt(record, "fontsize", static_cast<int>(size));

  // Borders: from the range, or for a merged area from the whole area, read at its top-left
  // cell; a covered cell of an area keeps the defaults (its borders belong to the area).
  VARIANT r;
  VariantInit(&r);
  bool merged = false;
  // The cell counts as merged only for a VT_BOOL that is true; any other variant type is taken as
  // not merged.
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, pXlRange, VoName(L"MergeCells"), 0))) {
    merged = r.vt == VT_BOOL && r.boolVal != VARIANT_FALSE;
  } else {
    ok = 0;
  }
  VariantClear(&r);
  IDispatch* borderRange = pXlRange;
  IDispatch* area = nullptr;
  bool covered = false;
  if (merged) {
    area = VoGetDispatch(pXlRange, L"MergeArea");
    double left = 0, top = 0, areaLeft = -1, areaTop = -1;
    // The cell is the area's top-left cell when its Left and Top equal the area's. areaLeft and
    // areaTop start at -1 so a failed read cannot match, and the cell is then treated as covered.
    if (area != nullptr && SUCCEEDED(VoGetDouble(pXlRange, L"Left", &left)) &&
        SUCCEEDED(VoGetDouble(pXlRange, L"Top", &top)) && SUCCEEDED(VoGetDouble(area, L"Left", &areaLeft)) &&
        SUCCEEDED(VoGetDouble(area, L"Top", &areaTop)) && left == areaLeft && top == areaTop) {
      // A failed Count read keeps 1, so in that direction the area spans only the cell itself.
      long columns = 1, rows = 1;
      IDispatch* c = VoGetDispatch(area, L"Columns");
      IDispatch* w = VoGetDispatch(area, L"Rows");
      if (c != nullptr) VoGetLong(c, L"Count", &columns);
      if (w != nullptr) VoGetLong(w, L"Count", &rows);
      if (c != nullptr) c->Release();
      if (w != nullptr) w->Release();
      if (merges != nullptr) {
        // Example: a 2-row, 3-column area whose top-left cell is row 5, column 2 gives the
        // bottom-right key "6-4", that is row 6, column 4.
        int rbRow = rows > 1 ? row + static_cast<int>(rows) - 1 : row;
        int rbColumn = columns > 1 ? column + static_cast<int>(columns) - 1 : column;
        SQLListRow* m = merges->CreateElm();
        snprintf(text, sizeof(text), "%d-%d", row, column);
        AddText(m, "rowcolumn", text);
        AddInt(m, "row", row);
        AddInt(m, "column", column);
        snprintf(text, sizeof(text), "%d-%d", rbRow, rbColumn);
        AddText(m, "rb_rowcolumn", text);
        AddInt(m, "rb_row", rbRow);
        AddInt(m, "rb_column", rbColumn);
        AddInt(m, "updnum", updnum);
      }
      // The top-left cell's borders are read from the whole area, so its right and bottom edges
      // come from the area's far sides.
      borderRange = area;
    } else {
      covered = true;
    }
  }
  const int edges[4] = {kXlEdgeLeft, kXlEdgeTop, kXlEdgeRight, kXlEdgeBottom};
  for (int edge : edges) {
    // A covered cell passes no range, so SetBorder appends the defaults and reports success.
    if (!SetBorder(record, edge, covered ? nullptr : borderRange, column, row)) ok = 0;
  }
  // The area is released only after the four edge reads that may use it.
  if (area != nullptr) area->Release();

  // Keys the workbook has nothing for carry fixed defaults and close the record in the insert
  // statement's order.
  AddText(record, "comboadd_bl", "0");
  AddText(record, "combo_syurui", "");
  AddInt(record, "copymoto_row", 0);
  AddInt(record, "copymoto_column", 0);
  AddInt(record, "updnum", updnum);
  return ok;
}

// Appends one record per call: the column, its width converted as points / 72 * GetLogPixelY() and
// cut to an integer, and updnum. On failure nothing is appended.
int VoExcel::SetColumnWidth(SQLList* list, int column, int updnum) {
  if (pXlRange == nullptr || list == nullptr) return 0;
  double points = 0;
  if (FAILED(VoGetDouble(pXlRange, L"Width", &points))) return 0;
  SQLListRow* record = list->CreateElm();
  AddInt(record, "column", column);
  AddInt(record, "width", static_cast<int>(points / 72.0 * GetLogPixelY()));
  AddInt(record, "updnum", updnum);
  return 1;
}

// Same for a row, scaled by GetLogPixelX(); 15 points at 96 give 20.
int VoExcel::SetRowHeight(SQLList* list, int row, int updnum) {
  if (pXlRange == nullptr || list == nullptr) return 0;
  double points = 0;
  if (FAILED(VoGetDouble(pXlRange, L"Height", &points))) return 0;
  SQLListRow* record = list->CreateElm();
  AddInt(record, "row", row);
  AddInt(record, "height", static_cast<int>(points / 72.0 * GetLogPixelX()));
  AddInt(record, "updnum", updnum);
  return 1;
}

int VoExcel::SetPageSetup(SQLList* list, int updnum) {
  if (pXlPageSetup == nullptr || list == nullptr) return 0;
  // Each page setting becomes its own record of key, value and updnum. A failed read returns 0
  // with the earlier records already appended.
  auto add = [&](const char* key, const char* value) {
    SQLListRow* record = list->CreateElm();
    AddText(record, "koumoku", key);
    AddText(record, "value", value);
    AddInt(record, "updnum", updnum);
  };
  long paper = 0;
  if (FAILED(VoGetLong(pXlPageSetup, L"PaperSize", &paper))) return 0;
  // Paper sizes other than A3, B4 and B5 are recorded as A4.
  add("pagsize", paper == kXlPaperA3 ? "A3" : paper == kXlPaperB5 ? "B5" : paper == kXlPaperB4 ? "B4" : "A4");
  long orientation = 0;
  if (FAILED(VoGetLong(pXlPageSetup, L"Orientation", &orientation))) return 0;
  // An orientation that is neither landscape nor portrait is recorded as empty text.
  add("pagemuki", orientation == kXlLandscape ? "横" : orientation == kXlPortrait ? "縦" : "");
  const wchar_t* margins[4] = {L"LeftMargin", L"TopMargin", L"RightMargin", L"BottomMargin"};
  const char* keys[4] = {"leftyohaku", "topyohaku", "rightyohaku", "bottomyohaku"};
  for (int i = 0; i < 4; ++i) {
    double points = 0;
    if (FAILED(VoGetDouble(pXlPageSetup, margins[i], &points))) return 0;
    // Converts points to tenths of a millimetre, rounded half up: 72 points give 25.4 mm and are
    // stored as "254"; 36 points give "127".
    float tenths = 25.4f * static_cast<float>(points) / 72.0f * 10.0f;
    char value[32];
    snprintf(value, sizeof(value), "%d", static_cast<int>(tenths + 0.5f));
    add(keys[i], value);
  }
  VARIANT r;
  VariantInit(&r);
  // The page break flag comes from the selected sheet, not the page setup. Without a selected
  // sheet the member returns 0 after the other records are already appended.
  if (pXlSheet == nullptr || FAILED(VoAutoWrap(kAutoGet, &r, pXlSheet, VoName(L"DisplayPageBreaks"), 0))) {
    VariantClear(&r);
    return 0;
  }
  add("drawpaperbl", r.vt == VT_BOOL && r.boolVal != VARIANT_FALSE ? "1" : "0");
  VariantClear(&r);
  return 1;
}

// Writes one edge of range from the record's keys. A missing key falls back to off, width 1, black
// or solid.
int VoExcel::ConvertCellToTableDataBorder(SQLListRow* record, int edge, IDispatch* range) {
  if (record == nullptr || range == nullptr) return 0;
  const char* prefix = EdgePrefix(edge);
  char key[32];
  char buffer[32];
  snprintf(key, sizeof(key), "%s_sen", prefix);
  SQLListElement* on = Find(record, key);
  snprintf(key, sizeof(key), "%s_penWidth", prefix);
  SQLListElement* width = Find(record, key);
  snprintf(key, sizeof(key), "%s_pencr", prefix);
  SQLListElement* colour = Find(record, key);
  snprintf(key, sizeof(key), "%s_pstyle_cstyle", prefix);
  SQLListElement* kind = Find(record, key);
  // The edge counts as drawn only when its _sen value reads "1", whether it is stored as text or
  // as the integer 1.
  bool drawn = on != nullptr && strcmp(TextOf(on, buffer, sizeof(buffer)), "1") == 0;
  char kindText[64] = "";
  // The kind is copied out because the next TextOf call reuses buffer.
  if (kind != nullptr) VoStrCopy(kindText, sizeof(kindText), TextOf(kind, buffer, sizeof(buffer)));
  int lineStyle = kXlLineNone;
  if (drawn)
    lineStyle = strcmp(kindText, kDash) == 0 ? kXlDash : strcmp(kindText, kDashDot) == 0 ? kXlDashDot : kXlContinuous;
  int penWidth = width != nullptr ? IntOf(width) : 1;
  int weight = kXlThin;
  // A hairline needs width 1 and the hair kind. Widths 2 and 3 give medium and thick, and any
  // other width gives thin.
  if (penWidth == 1) weight = strcmp(kindText, kHair) == 0 ? kXlHairline : kXlThin;
  if (penWidth == 2) weight = kXlMedium;
  if (penWidth == 3) weight = kXlThick;
  IDispatch* borders = VoGetDispatch(range, L"Borders");
  if (borders == nullptr) return 0;
  VARIANT r;
  VariantInit(&r);
  int ok = 0;
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, borders, VoName(L"Item"), 1, VoArgI4(edge)))) {
    IDispatch* border = VoTakeDispatch(&r);
    if (border != nullptr) {
      if (SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, border, VoName(L"LineStyle"), 1, VoArgInt(lineStyle)))) {
        // A weight or colour given to a border that is off would draw it again.
        if (!drawn) {
          ok = 1;
        } else if (SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, border, VoName(L"Weight"), 1, VoArgInt(weight)))) {
          // A missing colour key writes 0.
          long c = colour != nullptr ? ColourOf(TextOf(colour, buffer, sizeof(buffer))) : 0;
          ok = SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, border, VoName(L"Color"), 1, VoArgI4(c))) ? 1 : 0;
        }
      }
      border->Release();
    }
  } else {
    VariantClear(&r);
  }
  borders->Release();
  return ok;
}

// Only edges whose _sen is "1" are written; an edge that is off or absent is left as the workbook
// has it. Returns 1 when there is nothing to write.
int VoExcel::ConvertCellToTableDataBorderMyRange(SQLListRow* record) {
  if (record == nullptr || pXlRange == nullptr) return 0;
  const int edges[4] = {kXlEdgeLeft, kXlEdgeTop, kXlEdgeRight, kXlEdgeBottom};
  int ok = 1;
  for (int edge : edges) {
    char key[32];
    char buffer[32];
    snprintf(key, sizeof(key), "%s_sen", EdgePrefix(edge));
    SQLListElement* on = Find(record, key);
    if (on == nullptr || strcmp(TextOf(on, buffer, sizeof(buffer)), "1") != 0) continue;
    if (!ConvertCellToTableDataBorder(record, edge, pXlRange)) ok = 0;
  }
  return ok;
}

// Selects the record's cell, then writes each key present in a fixed order, borders last. It stops
// with 0 at the first failed put, and the earlier puts stay.
int VoExcel::ConvertCellToTableData(SQLListRow* record) {
  if (record == nullptr) return 0;
  SQLListElement* rowE = Find(record, "row");
  SQLListElement* columnE = Find(record, "column");
  if (rowE == nullptr || columnE == nullptr) return 0;
  if (!SelectCell(IntOf(columnE), IntOf(rowE))) return 0;
  char buffer[32];
  SQLListElement* e;
  if ((e = Find(record, "caption")) != nullptr) {
    // The caption is written as the Formula, so a text beginning with '=' becomes a formula again.
    VoArgText v(TextOf(e, buffer, sizeof(buffer)));
    if (FAILED(VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"Formula"), 1, v.v))) return 0;
  }
  if ((e = Find(record, "fontcolor")) != nullptr) {
    if (pXlFont == nullptr || FAILED(VoAutoWrap(kAutoPut, nullptr, pXlFont, VoName(L"Color"), 1,
                                                VoArgI4(ColourOf(TextOf(e, buffer, sizeof(buffer)))))))
      return 0;
  }
  if ((e = Find(record, "haikeicolor")) != nullptr) {
    IDispatch* interior = VoGetDispatch(pXlRange, L"Interior");
    if (interior == nullptr) return 0;
    HRESULT hr = VoAutoWrap(kAutoPut, nullptr, interior, VoName(L"Color"), 1,
                            VoArgI4(ColourOf(TextOf(e, buffer, sizeof(buffer)))));
    interior->Release();
    if (FAILED(hr)) return 0;
  }
  if ((e = Find(record, "fontweight")) != nullptr) {
    if (pXlFont == nullptr ||
        FAILED(VoAutoWrap(kAutoPut, nullptr, pXlFont, VoName(L"Bold"), 1, VoArgBool(IntOf(e) == 700))))
      return 0;
  }
  if ((e = Find(record, "hichi")) != nullptr) {
    int h = IntOf(e);
    // 0 and any other value become left, the reverse of HichiOf.
    short value = h == 1 ? kXlHAlignCenter : h == 2 ? kXlHAlignRight : kXlHAlignLeft;
    if (FAILED(VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"HorizontalAlignment"), 1, VoArgI2(value)))) return 0;
  }
  if ((e = Find(record, "vichi")) != nullptr) {
    int v = IntOf(e);
    short value = v == 4 ? kXlVAlignCenter : v == 8 ? kXlVAlignBottom : kXlVAlignTop;
    if (FAILED(VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"VerticalAlignment"), 1, VoArgI2(value)))) return 0;
  }
  // The yen format is written only when the flag is "1"; any other value leaves the range's format
  // as it is.
  if ((e = Find(record, "yen_bl")) != nullptr && strcmp(TextOf(e, buffer, sizeof(buffer)), "1") == 0) {
    VoArgText v(kYenFormat);
    if (FAILED(VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"NumberFormat"), 1, v.v))) return 0;
  }
  if ((e = Find(record, "font")) != nullptr) {
    VoArgText v(TextOf(e, buffer, sizeof(buffer)));
    if (pXlFont == nullptr || FAILED(VoAutoWrap(kAutoPut, nullptr, pXlFont, VoName(L"Name"), 1, v.v))) return 0;
  }
  if ((e = Find(record, "fontsize")) != nullptr) {
    if (pXlFont == nullptr || FAILED(VoAutoWrap(kAutoPut, nullptr, pXlFont, VoName(L"Size"), 1, VoArgI4(IntOf(e)))))
      return 0;
  }
  return ConvertCellToTableDataBorderMyRange(record);
}

// Selects row 1 of the column and sets ColumnWidth to width * 0.1188: a width of 100 gives 11.88.
int VoExcel::ConvertCellToTableDataColumnWidth(SQLListRow* record) {
  if (record == nullptr) return 0;
  SQLListElement* column = Find(record, "column");
  SQLListElement* width = Find(record, "width");
  if (column == nullptr || width == nullptr || !SelectCell(IntOf(column), 1)) return 0;
  return SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"ColumnWidth"), 1, VoArgR8(IntOf(width) * 0.1188)))
             ? 1
             : 0;
}

// Selects column 1 of the row and sets RowHeight to height * 0.75: a height of 20 gives 15.
int VoExcel::ConvertCellToTableDataRowHeight(SQLListRow* record) {
  if (record == nullptr) return 0;
  SQLListElement* row = Find(record, "row");
  SQLListElement* height = Find(record, "height");
  if (row == nullptr || height == nullptr || !SelectCell(1, IntOf(row))) return 0;
  return SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"RowHeight"), 1, VoArgR8(IntOf(height) * 0.75))) ? 1
                                                                                                                    : 0;
}

// Selects the range from a merge record's top-left cell to its bottom-right cell, passing columns
// first to SelectCell, and merges it. Any missing key returns 0 before anything is selected.
int VoExcel::ConvertCellToTableDataConnect(SQLListRow* record) {
  if (record == nullptr) return 0;
  SQLListElement* c = Find(record, "column");
  SQLListElement* r = Find(record, "row");
  SQLListElement* rc = Find(record, "rb_column");
  SQLListElement* rr = Find(record, "rb_row");
  if (c == nullptr || r == nullptr || rc == nullptr || rr == nullptr) return 0;
  if (!SelectCell(IntOf(c), IntOf(r), IntOf(rc), IntOf(rr))) return 0;
  return SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, pXlRange, VoName(L"MergeCells"), 1, VoArgBool(1))) ? 1 : 0;
}
