// Reading .xlsx: the zip container through minizip over Win32 files (wide paths, so Japanese
// names work), each part's XML through pugixml. Every part is read whole and checked (CRC,
// size) before any of it is used, so a damaged file is refused rather than half taken.
#include "XlsxBook.h"

// unzip.h brings zlib's macros that iowin32.h needs.
#include <minizip/unzip.h>
#include <minizip/iowin32.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace {

// A part larger than this is refused: a real price workbook is far smaller, and a forged
// size must not make the stand-in allocate without bound.
const unsigned long kMaxPartBytes = 64ul * 1024 * 1024;
// Sheet bounds that ParseRef and the column ranges are checked against.
const int kMaxRow = 1048576;
const int kMaxColumn = 16384;

// Null and empty input give an empty string, as does text MultiByteToWideChar cannot convert.
std::wstring Wide(const char* utf8) {
  if (utf8 == nullptr || *utf8 == '\0') return L"";
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (n <= 0) return L"";
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &w[0], n);
  // n counts the terminating null written by the conversion, which resize drops.
  w.resize(static_cast<size_t>(n - 1));
  return w;
}

class Zip {
 public:
  // The Win32 file functions let minizip open the wide path directly; a failed open leaves file
  // null, which IsOpen reports.
  explicit Zip(const std::wstring& path) {
    zlib_filefunc64_def io;
    fill_win32_filefunc64W(&io);
    file = unzOpen2_64(path.c_str(), &io);
  }
  ~Zip() {
    if (file != nullptr) unzClose(file);
  }
  bool IsOpen() const { return file != nullptr; }
  // Mode 2 makes minizip match part names without regard to case.
  bool Has(const std::string& name) { return unzLocateFile(file, name.c_str(), 2) == UNZ_OK; }
  // The whole part, or false when it is missing, encrypted, too large or damaged.
  bool Read(const std::string& name, std::string* out, std::wstring* error) {
    if (unzLocateFile(file, name.c_str(), 2) != UNZ_OK) {
      *error = L"part missing: " + Wide(name.c_str());
      return false;
    }
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
      *error = L"damaged archive";
      return false;
    }
    // Bit 0 of the zip entry's general-purpose flags marks an encrypted entry.
    if (info.flag & 1) {
      *error = L"encrypted part";
      return false;
    }
    if (info.uncompressed_size > kMaxPartBytes) {
      *error = L"part too large";
      return false;
    }
    if (unzOpenCurrentFile(file) != UNZ_OK) {
      *error = L"damaged archive";
      return false;
    }
    // The buffer takes the declared size; an empty part skips the read, so got 0 matches size 0.
    out->assign(static_cast<size_t>(info.uncompressed_size), '\0');
    int got = out->empty() ? 0 : unzReadCurrentFile(file, &(*out)[0], static_cast<unsigned>(out->size()));
    char extra;
    // A further read must return 0 bytes: data beyond the declared size shows the entry is
    // inconsistent.
    int more = unzReadCurrentFile(file, &extra, 1);
    // Closing after the whole entry has been read is where minizip reports a CRC mismatch, so its
    // result is checked together with the read counts.
    int closed = unzCloseCurrentFile(file);
    if (got != static_cast<int>(out->size()) || more != 0 || closed != UNZ_OK) {
      *error = L"damaged part: " + Wide(name.c_str());
      return false;
    }
    return true;
  }

 private:
  unzFile file = nullptr;
};

bool ParseXml(const std::string& text, pugi::xml_document* doc, std::wstring* error) {
  // Loading replaces whatever the document held, so one document can be reused for several parts.
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size());
  if (!r) {
    *error = L"malformed XML";
    return false;
  }
  return true;
}

// "AB12" -> row 12, column 28; false for anything else.
bool ParseRef(const char* ref, int* row, int* col) {
  if (ref == nullptr) return false;
  int c = 0;
  int i = 0;
  while (ref[i] == '$') ++i;
  int letters = 0;
  while ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z')) {
    // OR-ing 0x20 lowers an upper-case letter, so 'B' and 'b' both give 2; for "AB" c goes 1, then
    // 1 * 26 + 2 = 28.
    c = c * 26 + ((ref[i] | 0x20) - 'a' + 1);
    ++i;
    // More than three letters is refused, which also keeps c from overflowing.
    if (++letters > 3) return false;
  }
  if (ref[i] == '$') ++i;
  // The row must start with 1 to 9, so "A0" and "A01" fail, as does a bare column such as "AB".
  if (letters == 0 || ref[i] < '1' || ref[i] > '9') return false;
  long r = 0;
  while (ref[i] >= '0' && ref[i] <= '9') {
    r = r * 10 + (ref[i] - '0');
    // Checking at each digit keeps r within kMaxRow, so a long digit run cannot overflow.
    if (r > kMaxRow) return false;
    ++i;
  }
  // Trailing characters, such as the range form "A1:B2", make the reference invalid.
  if (ref[i] != '\0' || c > kMaxColumn) return false;
  *row = static_cast<int>(r);
  *col = c;
  return true;
}

// Only the last six hex digits count, so the alpha byte of an ARGB value is ignored: "FF112233"
// gives red 17, green 34, blue 51, hence 17 + 256 * 34 + 65536 * 51 = 3351057. Fewer than six
// characters give 0.
long ArgbToColour(const char* argb) {
  if (argb == nullptr) return 0;
  size_t n = strlen(argb);
  if (n < 6) return 0;
  unsigned long v = strtoul(argb + n - 6, nullptr, 16);
  long r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
  return r + 256 * g + 65536 * b;
}

// Ids absent from the table, including gaps such as 5 to 8, fall back to "General".
const wchar_t* BuiltinFormat(int id) {
  switch (id) {
    case 0:
      return L"General";
    case 1:
      return L"0";
    case 2:
      return L"0.00";
    case 3:
      return L"#,##0";
    case 4:
      return L"#,##0.00";
    case 9:
      return L"0%";
    case 10:
      return L"0.00%";
    case 11:
      return L"0.00E+00";
    case 12:
      return L"# ?/?";
    case 13:
      return L"# ?"
             L"?/?"
             L"?";
    case 14:
      return L"yyyy/m/d";
    case 15:
      return L"d-mmm-yy";
    case 16:
      return L"d-mmm";
    case 17:
      return L"mmm-yy";
    case 18:
      return L"h:mm AM/PM";
    case 19:
      return L"h:mm:ss AM/PM";
    case 20:
      return L"h:mm";
    case 21:
      return L"h:mm:ss";
    case 22:
      return L"yyyy/m/d h:mm";
    case 37:
      return L"#,##0 ;(#,##0)";
    case 38:
      return L"#,##0 ;[Red](#,##0)";
    case 39:
      return L"#,##0.00;(#,##0.00)";
    case 40:
      return L"#,##0.00;[Red](#,##0.00)";
    case 45:
      return L"mm:ss";
    case 46:
      return L"[h]:mm:ss";
    case 47:
      return L"mmss.0";
    case 48:
      return L"##0.0E+0";
    case 49:
      return L"@";
    default:
      return L"General";
  }
}

// Only the finished cell formats are kept; fonts, fills and borders are resolved into them while
// the styles are read.
struct Styles {
  std::vector<XlsxFormat> xfs;
};

XlsxBorder ReadBorderSide(pugi::xml_node side) {
  XlsxBorder b;
  if (!side) return b;
  b.style = Wide(side.attribute("style").value());
  b.colour = ArgbToColour(side.child("color").attribute("rgb").as_string(nullptr));
  return b;
}

// Fonts, fills and borders are collected in document order, since cellXfs refers to them by
// position; an id past the end leaves that part of the format at its default. A custom numFmt
// overrides a built-in one of the same id.
void ReadStyles(const pugi::xml_document& doc, Styles* styles) {
  pugi::xml_node root = doc.child("styleSheet");
  std::map<int, std::wstring> numFmts;
  for (pugi::xml_node f : root.child("numFmts").children("numFmt")) {
    numFmts[f.attribute("numFmtId").as_int()] = Wide(f.attribute("formatCode").value());
  }
  std::vector<XlsxFormat> fonts;
  for (pugi::xml_node f : root.child("fonts").children("font")) {
    XlsxFormat x;
    pugi::xml_node b = f.child("b");
    // An empty <b/> counts as bold, as its val defaults to true.
    x.bold = b && b.attribute("val").as_bool(true);
    x.fontSize = f.child("sz").attribute("val").as_double(11);
    x.fontName = Wide(f.child("name").attribute("val").value());
    x.fontColour = ArgbToColour(f.child("color").attribute("rgb").as_string(nullptr));
    fonts.push_back(x);
  }
  std::vector<std::pair<bool, long>> fills;
  for (pugi::xml_node f : root.child("fills").children("fill")) {
    pugi::xml_node p = f.child("patternFill");
    // A missing patternFill gives a null node whose attribute reads as an empty string, so the
    // fill is not solid and stays white (0xFFFFFF).
    bool solid = strcmp(p.attribute("patternType").value(), "solid") == 0;
    fills.push_back({solid, solid ? ArgbToColour(p.child("fgColor").attribute("rgb").as_string(nullptr)) : 0xFFFFFF});
  }
  std::vector<XlsxFormat> borders;
  for (pugi::xml_node b : root.child("borders").children("border")) {
    XlsxFormat x;
    x.left = ReadBorderSide(b.child("left"));
    x.right = ReadBorderSide(b.child("right"));
    x.top = ReadBorderSide(b.child("top"));
    x.bottom = ReadBorderSide(b.child("bottom"));
    borders.push_back(x);
  }
  for (pugi::xml_node xf : root.child("cellXfs").children("xf")) {
    XlsxFormat x;
    int numFmtId = xf.attribute("numFmtId").as_int();
    auto custom = numFmts.find(numFmtId);
    x.numFmt = custom != numFmts.end() ? custom->second : BuiltinFormat(numFmtId);
    size_t fontId = xf.attribute("fontId").as_uint();
    if (fontId < fonts.size()) {
      x.fontName = fonts[fontId].fontName;
      x.fontSize = fonts[fontId].fontSize;
      x.bold = fonts[fontId].bold;
      x.fontColour = fonts[fontId].fontColour;
    }
    size_t fillId = xf.attribute("fillId").as_uint();
    if (fillId < fills.size()) {
      x.filled = fills[fillId].first;
      x.fillColour = fills[fillId].second;
    }
    size_t borderId = xf.attribute("borderId").as_uint();
    if (borderId < borders.size()) {
      x.left = borders[borderId].left;
      x.right = borders[borderId].right;
      x.top = borders[borderId].top;
      x.bottom = borders[borderId].bottom;
    }
    pugi::xml_node a = xf.child("alignment");
    x.hAlign = Wide(a.attribute("horizontal").value());
    x.vAlign = Wide(a.attribute("vertical").value());
    x.shrink = a.attribute("shrinkToFit").as_bool(false);
    styles->xfs.push_back(x);
  }
}

// A plain <t> wins; otherwise the <t> of each rich-text run is joined in order, and other children
// of si are not read.
std::wstring SharedText(pugi::xml_node si) {
  std::string text;
  if (pugi::xml_node t = si.child("t")) {
    text = t.text().get();
  } else {
    for (pugi::xml_node r : si.children("r")) text += r.child("t").text().get();
  }
  return Wide(text.c_str());
}

bool ReadSheet(const pugi::xml_document& doc, const std::vector<std::wstring>& shared, const Styles& styles,
               XlsxSheet* sheet, std::wstring* error) {
  pugi::xml_node ws = doc.child("worksheet");
  if (!ws) {
    *error = L"malformed sheet";
    return false;
  }
  // A sheet without defaultRowHeight gets 15 points, replacing XlsxSheet's own default.
  sheet->defaultRowHeight = ws.child("sheetFormatPr").attribute("defaultRowHeight").as_double(15);
  for (pugi::xml_node col : ws.child("cols").children("col")) {
    int from = col.attribute("min").as_int();
    int to = col.attribute("max").as_int();
    double width = col.attribute("width").as_double(0);
    // Ranges that are reversed, out of bounds or without a positive width are skipped; for min 1
    // and max 16384 only columns 1 to 256 receive the width.
    if (from < 1 || to < from || to > kMaxColumn || width <= 0) continue;
    // A range that covers the rest of the sheet is kept only for the columns a person sees.
    for (int c = from; c <= to && c <= from + 255; ++c) sheet->colWidths[c] = width;
  }
  for (pugi::xml_node row : ws.child("sheetData").children("row")) {
    int r = row.attribute("r").as_int();
    if (r >= 1 && r <= kMaxRow && row.attribute("ht")) sheet->rowHeights[r] = row.attribute("ht").as_double();
    for (pugi::xml_node c : row.children("c")) {
      int cr = 0, cc = 0;
      // A cell without a parseable r fails the whole read, since a missing reference reads as an
      // empty string.
      if (!ParseRef(c.attribute("r").value(), &cr, &cc)) {
        *error = L"malformed cell reference";
        return false;
      }
      XlsxCell cell;
      // A missing s reads as 0 and takes the first cell format; an index past the list gives the
      // default format with Calibri.
      size_t s = c.attribute("s").as_uint();
      if (s < styles.xfs.size()) {
        cell.format = styles.xfs[s];
      } else {
        cell.format.fontName = L"Calibri";
      }
      if (cell.format.fontName.empty()) cell.format.fontName = L"Calibri";
      // The formula is kept alongside its cached value, which the branches below read.
      cell.formula = Wide(c.child("f").text().get());
      std::string t = c.attribute("t").value();
      pugi::xml_node v = c.child("v");
      if (t == "s") {
        size_t i = v.text().as_uint();
        // A missing v reads as index 0, so !v is checked too.
        if (!v || i >= shared.size()) {
          *error = L"shared text out of range";
          return false;
        }
        cell.kind = XlsxCell::kText;
        cell.text = shared[i];
      } else if (t == "str") {
        cell.kind = v ? XlsxCell::kText : XlsxCell::kEmpty;
        cell.text = Wide(v.text().get());
      } else if (t == "inlineStr") {
        cell.kind = XlsxCell::kText;
        cell.text = SharedText(c.child("is"));
      } else if (t == "b") {
        cell.kind = XlsxCell::kBool;
        // The boolean is kept in number, as the integer that v holds.
        cell.number = v.text().as_int();
      } else if (t == "e") {
        cell.kind = XlsxCell::kError;
        cell.text = Wide(v.text().get());
      } else if (v) {
        cell.kind = XlsxCell::kNumber;
        cell.number = v.text().as_double();
      }
      // A second cell with the same reference replaces the first.
      sheet->cells[{cr, cc}] = cell;
    }
  }
  for (pugi::xml_node m : ws.child("mergeCells").children("mergeCell")) {
    std::string ref = m.attribute("ref").value();
    size_t colon = ref.find(':');
    XlsxMerge mg;
    // A merge must name two cells; a single reference without a colon fails the read.
    if (colon == std::string::npos || !ParseRef(ref.substr(0, colon).c_str(), &mg.row1, &mg.col1) ||
        !ParseRef(ref.substr(colon + 1).c_str(), &mg.row2, &mg.col2)) {
      *error = L"malformed merge";
      return false;
    }
    sheet->merges.push_back(mg);
  }
  if (pugi::xml_node pm = ws.child("pageMargins")) {
    const char* names[6] = {"left", "top", "right", "bottom", "header", "footer"};
    // A margin missing from pageMargins keeps its current value.
    for (int i = 0; i < 6; ++i) sheet->margins[i] = pm.attribute(names[i]).as_double(sheet->margins[i]);
  }
  if (pugi::xml_node ps = ws.child("pageSetup")) {
    sheet->paperSize = ps.attribute("paperSize").as_int(9);
    // Orientation becomes 2 for "landscape" and 1 for anything else.
    sheet->orientation = strcmp(ps.attribute("orientation").value(), "landscape") == 0 ? 2 : 1;
    sheet->zoom = ps.attribute("scale").as_int(100);
  }
  return true;
}

// A part name relative to the folder of the part that names it.
std::string Resolve(const std::string& base, const std::string& target) {
  // A leading '/' names a part from the package root, so the slash is dropped; any other target is
  // appended to base as is.
  if (!target.empty() && target[0] == '/') return target.substr(1);
  return base + target;
}

}  // namespace

std::unique_ptr<XlsxBook> XlsxRead(const std::wstring& path, std::wstring* error) {
  WIN32_FILE_ATTRIBUTE_DATA attrs;
  // A directory at the path is reported as not found.
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attrs) ||
      (attrs.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    *error = L"file not found";
    return nullptr;
  }
  if (attrs.nFileSizeHigh == 0 && attrs.nFileSizeLow == 0) {
    *error = L"empty file";
    return nullptr;
  }
  HANDLE f =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    *error = L"file cannot be opened";
    return nullptr;
  }
  unsigned char head[8] = {};
  DWORD got = 0;
  // If the read fails, got stays 0 and the file is refused below as not a workbook.
  ReadFile(f, head, sizeof(head), &got, nullptr);
  CloseHandle(f);
  static const unsigned char kCompound[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (got == 8 && memcmp(head, kCompound, 8) == 0) {
    // Both the binary .xls and a password-encrypted workbook are compound files.
    *error = L"binary or encrypted workbook";
    return nullptr;
  }
  // A zip archive starts with "PK"; anything else that is not the compound signature is refused
  // before minizip opens it.
  if (got < 4 || head[0] != 'P' || head[1] != 'K') {
    *error = L"not a workbook";
    return nullptr;
  }
  Zip zip(path);
  if (!zip.IsOpen()) {
    *error = L"damaged archive";
    return nullptr;
  }
  std::string text;
  pugi::xml_document doc;
  // Used when the package has no root relationships part.
  std::string workbookPart = "xl/workbook.xml";
  if (zip.Has("_rels/.rels")) {
    if (!zip.Read("_rels/.rels", &text, error) || !ParseXml(text, &doc, error)) return nullptr;
    for (pugi::xml_node r : doc.child("Relationships").children("Relationship")) {
      // The type ends in "/officeDocument"; the other parts' types only pass through that word.
      std::string type = r.attribute("Type").value();
      const std::string kEnd = "/officeDocument";
      // When several relationships end in /officeDocument, the last one wins.
      if (type.size() >= kEnd.size() && type.compare(type.size() - kEnd.size(), kEnd.size(), kEnd) == 0) {
        workbookPart = Resolve("", r.attribute("Target").value());
      }
    }
  }
  // For "xl/workbook.xml" folder is "xl/" and relsPart is "xl/_rels/workbook.xml.rels"; this part
  // is required, unlike the root one.
  std::string folder = workbookPart.substr(0, workbookPart.rfind('/') + 1);
  std::string relsPart = folder + "_rels/" + workbookPart.substr(folder.size()) + ".rels";
  std::map<std::string, std::string> targets;
  if (!zip.Read(relsPart, &text, error) || !ParseXml(text, &doc, error)) return nullptr;
  for (pugi::xml_node r : doc.child("Relationships").children("Relationship")) {
    // Targets are resolved against the workbook's folder and keyed by relationship Id, which the
    // sheets' r:id attributes look up.
    targets[r.attribute("Id").value()] = Resolve(folder, r.attribute("Target").value());
  }
  std::vector<std::wstring> shared;
  Styles styles;
  // Shared strings and styles are found by the ending of their part name and are read before any
  // sheet refers to them; the map visits targets in Id order.
  for (auto& t : targets) {
    const std::string& part = t.second;
    if (part.size() >= 17 && part.compare(part.size() - 17, 17, "sharedStrings.xml") == 0) {
      pugi::xml_document sd;
      if (!zip.Read(part, &text, error) || !ParseXml(text, &sd, error)) return nullptr;
      for (pugi::xml_node si : sd.child("sst").children("si")) shared.push_back(SharedText(si));
    } else if (part.size() >= 10 && part.compare(part.size() - 10, 10, "styles.xml") == 0) {
      pugi::xml_document sd;
      if (!zip.Read(part, &text, error) || !ParseXml(text, &sd, error)) return nullptr;
      ReadStyles(sd, &styles);
    }
  }
  pugi::xml_document wb;
  if (!zip.Read(workbookPart, &text, error) || !ParseXml(text, &wb, error)) return nullptr;
  std::unique_ptr<XlsxBook> book(new XlsxBook());
  book->path = path;
  size_t slash = path.find_last_of(L"\\/");
  // The name is the path after its last backslash or slash, or the whole path.
  book->name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  for (pugi::xml_node s : wb.child("workbook").child("sheets").children("sheet")) {
    XlsxSheet sheet;
    sheet.name = Wide(s.attribute("name").value());
    // The attribute is looked up by its literal name "r:id".
    auto target = targets.find(s.attribute("r:id").value());
    if (target == targets.end()) {
      *error = L"sheet part missing";
      return nullptr;
    }
    pugi::xml_document sd;
    if (!zip.Read(target->second, &text, error) || !ParseXml(text, &sd, error)) return nullptr;
    // A failure here discards the sheets already read along with the book.
    if (!ReadSheet(sd, shared, styles, &sheet, error)) return nullptr;
    book->sheets.push_back(std::move(sheet));
  }
  // A workbook part listing no sheets is refused.
  if (book->sheets.empty()) {
    *error = L"no sheets";
    return nullptr;
  }
  return book;
}
