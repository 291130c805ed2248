// The sectioned data-set format. Lines end with CR LF; a section is its name, "{", CR LF, its
// lines and the line "end}". The scanner steps over double-byte characters, so a trail byte
// that equals "}", "," or CR's neighbours (the 0x7D of "マ") stays part of its character, and
// only the exact line "end}" closes a section, so a "}" inside a text survives.
#include "data/files/VoDataSetFile.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoFileBytes.h"
#include "text/VoFolder.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <new>
#include <string>
#include <vector>

namespace {

// Field widths of the format as read back.
const size_t kMaxSectionName = 63;
const size_t kMaxColumnId = 5;
const size_t kMaxLeft = 11;  // wider than the old 4, so any left the writer makes reads back
const size_t kMaxWidth = 4;
const size_t kMaxColumnName = 63;
const size_t kMaxRowCount = 9;
const size_t kMaxRowNumber = 7;
const size_t kMaxCellId = 5;
const size_t kMaxCellText = 255;

const char kReadCaption[] = "読込みエラー";
const char kWriteCaption[] = "書込みエラー";
const char kFailText[] = "ファイル取り扱い中にエラーが発生しました。";

struct ParsedColumn {
  int id;
  int width;
  std::string name;
};

struct ParsedCell {
  int row;
  int id;
  std::string text;
};

struct Parsed {
  std::vector<ParsedColumn> columns;
  int rowCount = 0;
  std::vector<ParsedCell> cells;
};

// A decimal number of at most maxChars characters (an optional '-', then digits).
bool ReadNumber(const std::string& text, size_t maxChars, int* value) {
  if (text.empty() || text.size() > maxChars) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
  }
  *value = atoi(text.c_str());
  return true;
}

// Splits line at its first n commas (double-byte aware) into n + 1 parts; false when it has
// fewer commas.
bool SplitCommas(const std::string& line, int n, std::vector<std::string>* parts) {
  parts->clear();
  const char* start = line.c_str();
  const char* p = start;
  while ((int)parts->size() < n) {
    const char* comma = VoSjisFindChar(p, ',');
    if (!comma) return false;
    parts->push_back(std::string(p, comma - p));
    p = comma + 1;
  }
  parts->push_back(std::string(p));
  return true;
}

// The longest prefix of text of at most maxBytes that ends on a character boundary.
std::string Fit(const std::string& text, size_t maxBytes) {
  return text.substr(0, VoSjisFitLength(text.c_str(), maxBytes));
}

// Splits the decoded text into sections and lines and checks every field. False for a
// malformed file; nothing of the data set is touched here.
bool Parse(const std::string& text, Parsed* out) {
  const char* p = text.c_str();
  for (;;) {
    // Section name: up to "{"; line breaks between sections are not part of it.
    std::string name;
    while (*p && *p != '{') {
      size_t n = VoSjisCharLength(p);
      if (*p != '\r' && *p != '\n') name.append(p, n);
      p += n;
    }
    if (!*p) return name.empty();  // only line breaks may follow the last section
    if (name.empty() || name.size() > kMaxSectionName) return false;
    ++p;
    if (*p == '\r') ++p;
    if (*p == '\n') ++p;
    bool closed = false;
    while (*p) {
      std::string line;
      while (*p && *p != '\r') {
        size_t n = VoSjisCharLength(p);
        line.append(p, n);
        p += n;
      }
      if (*p == '\r') {
        ++p;
        if (*p) ++p;  // the LF
      }
      if (line == "end}") {
        closed = true;
        break;
      }
      std::vector<std::string> parts;
      if (name == "VoColumnList") {
        ParsedColumn column;
        int left = 0;
        if (!SplitCommas(line, 3, &parts) || !ReadNumber(parts[0], kMaxColumnId, &column.id) ||
            !ReadNumber(parts[1], kMaxLeft, &left) || !ReadNumber(parts[2], kMaxWidth, &column.width)) {
          return false;
        }
        column.name = Fit(parts[3], kMaxColumnName);
        out->columns.push_back(column);
      } else if (name == "RowCount") {
        if (!ReadNumber(line, kMaxRowCount, &out->rowCount) || out->rowCount < 0) return false;
      } else if (name == "VoRowList") {
        ParsedCell cell;
        if (!SplitCommas(line, 2, &parts) || !ReadNumber(parts[0], kMaxRowNumber, &cell.row) ||
            !ReadNumber(parts[1], kMaxCellId, &cell.id)) {
          return false;
        }
        cell.text = Fit(parts[2], kMaxCellText);
        out->cells.push_back(cell);
      }
      // Lines of other sections are passed over.
    }
    if (!closed) return false;  // a cut file
  }
}

// The data set's text before scrambling; false when something in it cannot be read back.
bool Compose(VoDataSet* dataSet, std::string* out) {
  char number[64];
  out->append("VoColumnList{\r\n");
  VoColumnList* columns = dataSet->GetColumnList();
  for (VoListElement* e = columns->GetFirstElement(); e; e = e->GetNextElement()) {
    VoColumn* column = static_cast<VoColumn*>(e);
    int n = snprintf(number, sizeof(number), "%d,", column->GetID());
    if (n - 1 > (int)kMaxColumnId) return false;
    out->append(number);
    n = snprintf(number, sizeof(number), "%d,", column->GetLeft());
    if (n - 1 > (int)kMaxLeft) return false;
    out->append(number);
    n = snprintf(number, sizeof(number), "%d,", column->GetWidth());
    if (n - 1 > (int)kMaxWidth) return false;
    out->append(number);
    const char* name = column->GetStr();
    if (VoSjisFindChar(name, '\r') || VoSjisFindChar(name, '\n')) return false;
    out->append(name);
    out->append("\r\n");
  }
  out->append("end}\r\n");

  VoRowList* rows = dataSet->GetRowList();
  int kept = 0;
  std::string cellLines;
  for (VoListElement* e = rows->GetFirstElement(); e; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    if (row->isDel()) continue;
    ++kept;
    for (VoListElement* c = row->GetFirstElement(); c; c = c->GetNextElement()) {
      VoCell* cell = static_cast<VoCell*>(c);
      int n = snprintf(number, sizeof(number), "%d,", kept);
      if (n - 1 > (int)kMaxRowNumber) return false;
      cellLines.append(number);
      n = snprintf(number, sizeof(number), "%d,", cell->GetID());
      if (n - 1 > (int)kMaxCellId) return false;
      cellLines.append(number);
      const char* text = cell->GetStr();
      if (VoSjisFindChar(text, '\r') || VoSjisFindChar(text, '\n')) return false;
      cellLines.append(text);
      cellLines.append("\r\n");
    }
  }
  snprintf(number, sizeof(number), "%d", kept);
  out->append("RowCount{\r\n");
  out->append(number);
  out->append("\r\nend}\r\nVoRowList{\r\n");
  out->append(cellLines);
  out->append("end}\r\n");
  return true;
}

// After a successful save: the marked rows leave the data set, the others lose their marks.
void SettleRows(VoRowList* rows) {
  int n = 1;
  for (VoListElement* e = rows->GetFirstElement(); e;) {
    VoRow* row = static_cast<VoRow*>(e);
    e = e->GetNextElement();
    if (row->isDel()) {
      rows->DeleteRow(n);  // renumbers the rows after it, so n stays
      continue;
    }
    row->isNew(0);
    row->isDel(0);
    row->isChange(0);
    ++n;
  }
}

}  // namespace

VoDataSetFile::VoDataSetFile(VoDataSet* set) : dataSet(set) {}

VoDataSetFile::~VoDataSetFile() {}

int VoDataSetFile::open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                        DWORD creationDisposition, DWORD flagsAndAttributes) {
  if (!dataSet) return result = kNoData;
  result = kOk;
  CloseFile();
  DWORD error = 0;
  try {
    file = CreateFileA(path, desiredAccess, shareMode, security, creationDisposition, flagsAndAttributes, nullptr);
    std::string bytes;
    Parsed parsed;
    if (file == INVALID_HANDLE_VALUE) {
      error = GetLastError();
      file = nullptr;
      result = kCannotOpen;
    } else if (!VoReadAllBytes(file, &bytes)) {
      error = GetLastError();
      result = kCannotOpen;
    } else if (bytes.size() < 2) {
      result = kNoData;
    } else {
      // The last byte (the final LF) is never scrambled and not needed.
      bytes.resize(bytes.size() - 1);
      decode(&bytes[0]);
      bytes.resize(strlen(bytes.c_str()));
      SetFilePointer(file, 0, nullptr, FILE_BEGIN);
      if (!Parse(bytes, &parsed)) result = kNoData;
    }
    if (result == kOk) {
      VoColumnList* columns = dataSet->GetColumnList();
      VoRowList* rows = dataSet->GetRowList();
      columns->Release();
      columns->initialize();
      rows->Release();
      rows->initialize();
      for (ParsedColumn& c : parsed.columns) columns->CreateColumn(c.id, c.width, &c.name[0]);
      for (int i = 0; i < parsed.rowCount; ++i) rows->CreateRow()->isNew(0);
      for (ParsedCell& c : parsed.cells) {
        VoRow* row = rows->GetIndexRow(c.row);
        if (row) row->SetCell(c.id, &c.text[0]);  // cells of rows beyond the count are dropped
      }
      return result;
    }
  } catch (const std::bad_alloc&) {
    result = kNoData;
  }
  MessageBoxA(VoModalOwner(nullptr), kFailText, kReadCaption, MB_OK);
  char code[32];
  snprintf(code, sizeof(code), "%lu", error);
  MessageBoxA(VoModalOwner(nullptr), code, "エラー", MB_OK);
  return result;
}

int VoDataSetFile::save(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                        DWORD creationDisposition, DWORD flagsAndAttributes) {
  if (!dataSet) return result = kNoData;
  result = kOk;
  CloseFile();
  try {
    std::string text;
    if (!Compose(dataSet, &text)) {
      result = kNoData;
    } else {
      // Everything but the last byte (the final LF) is scrambled; the first byte stays plain.
      std::string scrambled = text;
      char last = scrambled.back();
      scrambled.back() = '\0';
      encryption(&scrambled[0]);
      scrambled.back() = last;
      HANDLE held = nullptr;
      DWORD error = 0;
      if (!VoSaveThroughTemp(path, desiredAccess, shareMode, security, creationDisposition, flagsAndAttributes,
                             scrambled, &held, &error)) {
        result = kCannotOpen;
      } else {
        file = held;
        SettleRows(dataSet->GetRowList());
      }
    }
  } catch (const std::bad_alloc&) {
    result = kNoData;
  }
  if (result != kOk) MessageBoxA(VoModalOwner(nullptr), kFailText, kWriteCaption, MB_OK);
  return result;
}

int CreateVoFile(char path[], void (*fill)(VoDataSetFile*)) {
  if (!path || isliveFile(path)) return 0;
  VoDataSet* dataSet = new (std::nothrow) VoDataSet();
  if (!dataSet) return 0;
  VoDataSetFile* file = new (std::nothrow) VoDataSetFile(dataSet);
  if (file) {
    if (fill) fill(file);
    file->save(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, 0);
    delete file;
  }
  delete dataSet;
  return 0;
}
