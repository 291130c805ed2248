// Delimited text. The parser works on Shift-JIS and steps over double-byte characters; a
// field ends at the delimiter, a line at CR (LF and double quotes are dropped from fields),
// and a last line without a line break still counts.
#include "data/files/VoDataSetTxtFile.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoFileBytes.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include <string.h>
#include <new>
#include <string>
#include <vector>

namespace {

// The width of every column that open makes.
const int kDefaultWidth = 100;
// Byte limits for column names and cell texts read from a file.
const size_t kMaxColumnName = 63;
const size_t kMaxCellText = 255;
const char kFailText[] = "txtファイル取り扱い中にエラーが発生しました。";

using Lines = std::vector<std::vector<std::string>>;

// Splits Shift-JIS text into lines of fields.
Lines SplitText(const char* p, char delimiter) {
  Lines lines;
  std::vector<std::string> fields;
  std::string field;
  bool any = false;  // something on the current line
  while (*p) {
    // A character is taken whole, n bytes at a time, and only one-byte characters act as
    // delimiter, CR, LF or quote, so a double-byte character is never split.
    size_t n = VoSjisCharLength(p);
    if (n == 1 && *p == delimiter) {
      fields.push_back(field);
      field.clear();
      any = true;
    } else if (n == 1 && *p == '\r') {
      fields.push_back(field);
      field.clear();
      lines.push_back(fields);
      fields.clear();
      any = false;
    } else if (n == 1 && (*p == '\n' || *p == '"')) {
      // dropped
    } else {
      field.append(p, n);
      any = true;
    }
    p += n;
  }
  // A last line without CR counts when it holds anything: with ',' the text "a,b\r\nc" gives [a,
  // b] and [c], while "a,b\r\n" gives only [a, b]. A lone "\r" gives a line of one empty field.
  if (any) {
    fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

// The cut is at the length VoSjisFitLength allows for maxBytes.
std::string Fit(const std::string& text, size_t maxBytes) {
  return text.substr(0, VoSjisFitLength(text.c_str(), maxBytes));
}

// Both lists are emptied first, so text with no lines leaves an empty data set. The first line
// names the columns, with ids from 1; each later line becomes a row with cells 1 to its field
// count, which need not match the column count.
void Fill(VoDataSet* dataSet, const Lines& lines) {
  VoColumnList* columns = dataSet->GetColumnList();
  VoRowList* rows = dataSet->GetRowList();
  columns->Release();
  columns->initialize();
  rows->Release();
  rows->initialize();
  if (lines.empty()) return;
  int id = 1;
  for (const std::string& name : lines[0]) {
    std::string fitted = Fit(name, kMaxColumnName);
    columns->CreateColumn(id++, kDefaultWidth, &fitted[0]);
  }
  for (size_t r = 1; r < lines.size(); ++r) {
    VoRow* row = rows->CreateRow();
    int cellId = 1;
    for (const std::string& text : lines[r]) {
      std::string fitted = Fit(text, kMaxCellText);
      row->SetCell(cellId++, &fitted[0]);
    }
  }
}

// Pairs the bytes from from on into little-endian units, dropping an odd last byte, and converts
// them with the system ANSI code page in two calls, one for the size and one for the text; no
// units give an empty text.
bool Utf16ToSjis(const std::string& bytes, size_t from, std::string* out) {
  size_t units = (bytes.size() - from) / 2;
  std::wstring wide(units, L'\0');
  for (size_t i = 0; i < units; ++i) {
    wide[i] = (wchar_t)((unsigned char)bytes[from + 2 * i] | ((unsigned char)bytes[from + 2 * i + 1] << 8));
  }
  out->clear();
  if (units == 0) return true;
  int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)units, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return false;
  out->resize(n);
  return WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)units, &(*out)[0], n, nullptr, nullptr) == n;
}

bool SjisToUtf16Bytes(const std::string& text, std::string* out) {
  // The byte-order mark comes first, so an empty text still writes two bytes.
  out->assign("\xFF\xFE", 2);
  if (text.empty()) return true;
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), nullptr, 0);
  if (n <= 0) return false;
  std::wstring wide(n, L'\0');
  if (MultiByteToWideChar(CP_ACP, 0, text.data(), (int)text.size(), &wide[0], n) != n) return false;
  for (wchar_t c : wide) {
    out->push_back((char)(c & 0xFF));
    out->push_back((char)((c >> 8) & 0xFF));
  }
  return true;
}

// A text that would break the reader's fields or lines. (Double quotes pass: the reader drops
// them, as it does for quoted files from elsewhere.)
bool Unwritable(const char* text, char delimiter) {
  return VoSjisFindChar(text, delimiter) || VoSjisFindChar(text, '\r') || VoSjisFindChar(text, '\n');
}

}  // namespace

// A delimiter of 0 makes open, save and SetTxtData refuse until SetKugiri is called.
VoDataSetTxtFile::VoDataSetTxtFile(VoDataSet* set) : dataSet(set), kugiri(0), unicode(0) {}

VoDataSetTxtFile::~VoDataSetTxtFile() {}

// Unlike open, this shows no message box.
int VoDataSetTxtFile::SetTxtData(char* text) {
  if (!dataSet || !kugiri || !text) return result = kNoData;
  try {
    Lines lines = SplitText(text, kugiri);
    Fill(dataSet, lines);
    return result = kOk;
  } catch (const std::bad_alloc&) {
    return result = kNoData;
  }
}

int VoDataSetTxtFile::open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                           DWORD creationDisposition, DWORD flagsAndAttributes) {
  if (!dataSet || !kugiri) return result = kNoData;
  result = kOk;
  // The previous handle is closed before the new open, so it is released even when this open
  // fails.
  CloseFile();
  try {
    file = CreateFileA(path, desiredAccess, shareMode, security, creationDisposition, flagsAndAttributes, nullptr);
    std::string bytes, text;
    if (file == INVALID_HANDLE_VALUE) {
      // Null, not INVALID_HANDLE_VALUE, is the object's mark for no handle; after a successful
      // read the handle stays open in file.
      file = nullptr;
      result = kCannotOpen;
    } else if (!VoReadAllBytes(file, &bytes)) {
      result = kCannotOpen;
    } else if (bytes.empty()) {
      result = kNoData;
    } else if (unicode) {
      // The mark is stripped only when present; without it every byte pair is read as text.
      size_t from = (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE) ? 2 : 0;
      if (!Utf16ToSjis(bytes, from, &text)) result = kNoData;
    } else {
      text = bytes;
    }
    if (result == kOk) {
      Lines lines = SplitText(text.c_str(), kugiri);
      Fill(dataSet, lines);
      return result;
    }
  } catch (const std::bad_alloc&) {
    result = kNoData;
  }
  // Every failure, memory included, reaches this box.
  MessageBoxA(VoModalOwner(nullptr), kFailText, "読込みエラー", MB_OK);
  return result;
}

int VoDataSetTxtFile::save(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                           DWORD creationDisposition, DWORD flagsAndAttributes) {
  if (!dataSet || !kugiri) return result = kNoData;
  result = kOk;
  CloseFile();
  try {
    std::string text;
    VoColumnList* columns = dataSet->GetColumnList();
    int nColumns = 0;
    for (VoListElement* e = columns->GetFirstElement(); e; e = e->GetNextElement()) {
      const char* name = static_cast<VoColumn*>(e)->GetStr();
      // A bad text sets -99 but the text is still built; nothing is written when any name or cell
      // failed.
      if (Unwritable(name, kugiri)) result = kNoData;
      if (nColumns++ > 0) text += kugiri;
      text += name;
    }
    text += "\r\n";
    for (VoListElement* e = dataSet->GetRowList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoRow* row = static_cast<VoRow*>(e);
      // Cells are taken by id, 1 to the column count, not by position.
      for (int i = 1; i <= nColumns; ++i) {
        VoCell* cell = row->GetIndexCell(i);
        const char* value = cell ? cell->GetStr() : "";
        if (Unwritable(value, kugiri)) result = kNoData;
        text += value;
        text += i == nColumns ? "\r\n" : std::string(1, kugiri);
      }
    }
    std::string bytes;
    if (result == kOk && unicode && !SjisToUtf16Bytes(text, &bytes)) result = kNoData;
    if (result == kOk) {
      HANDLE held = nullptr;
      DWORD error = 0;
      // On success the target's handle stays open in file; on failure the result is -7.
      if (VoSaveThroughTemp(path, desiredAccess, shareMode, security, creationDisposition, flagsAndAttributes,
                            unicode ? bytes : text, &held, &error)) {
        file = held;
        return result;
      }
      result = kCannotOpen;
    }
  } catch (const std::bad_alloc&) {
    result = kNoData;
  }
  MessageBoxA(VoModalOwner(nullptr), kFailText, "書込みエラー", MB_OK);
  return result;
}
