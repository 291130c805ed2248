// CSV reading and writing. The whole file is read before anything is appended, so a failed
// read leaves the caller's table as it was; byte-order marks are stripped only where present,
// so a file with one and a file without one give the same rows.
#include "data/files/VoCsvFile.h"
#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "data/files/VoFileBytes.h"
#include "base/VoSjis.h"
#include <string.h>
#include <new>
#include <string>
#include <vector>

namespace {

const size_t kMaxField = 255;  // bytes of one field; the rest of a longer field is dropped

// The whole file, or false when it cannot be opened or read or is empty.
bool ReadWholeFile(const char* path, std::string* bytes) {
  VoHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.Valid() && VoReadAllBytes(file, bytes) && !bytes->empty();
}

bool CodePageToUtf16(UINT codePage, const char* text, int bytes, std::wstring* out) {
  out->clear();
  if (bytes == 0) return true;
  int n = MultiByteToWideChar(codePage, 0, text, bytes, nullptr, 0);
  if (n <= 0) return false;
  out->resize(n);
  return MultiByteToWideChar(codePage, 0, text, bytes, &(*out)[0], n) == n;
}

// Adds the character at p (n bytes) to field unless the field is full; a double-byte
// character that does not fit whole is left out. false when something was left out.
bool AddToField(std::string& field, const char* p, size_t n) {
  if (field.size() + n > kMaxField) return false;
  field.append(p, n);
  return true;
}

// One line's fields, appended to list as a row, or its number to skipped when a field was cut
// and the caller keeps such lines out (skipped not null).
void EmitRow(VoStringListXList* list, std::vector<std::string>* fields, bool cut, int line, std::vector<int>* skipped) {
  if (cut && skipped != nullptr) {
    skipped->push_back(line);
  } else {
    VoStringListX* row = list->CreateVoStringListX();
    for (std::string& f : *fields) row->CreateElm(&f[0]);
  }
  fields->clear();
}

// Splits text into rows appended to list. Rows and texts are made only here, after every
// step that can fail.
void AppendRows(VoStringListXList* list, const std::string& text, char delimiter, bool dropping, char drop,
                std::vector<int>* skipped) {
  std::vector<std::string> fields;
  std::string field;
  bool cut = false;
  int line = 1;
  // The text may hold a zero byte (a broken file): it ends the text as it ends a C string.
  const char* p = text.c_str();
  // An empty text is one empty row, as is a last line without its end.
  bool rowOpen = true;
  // Only the quote-dropping form knows quotes; inside them a lone LF stays part of the field.
  bool inQuotes = false;
  while (*p) {
    size_t n = VoSjisCharLength(p);
    char c = *p;
    size_t lineEnd = 0;
    if (n == 1 && c == '\r' && p[1] == '\n') lineEnd = 2;
    // Reference files written on other systems end their lines with LF alone.
    if (n == 1 && c == '\n' && !inQuotes) lineEnd = 1;
    if (lineEnd != 0) {
      fields.push_back(field);
      field.clear();
      EmitRow(list, &fields, cut, line, skipped);
      cut = false;
      ++line;
      p += lineEnd;
      rowOpen = *p != '\0';
      continue;
    }
    if (n == 1 && dropping && c == drop) {
      inQuotes = !inQuotes;
    } else if (n == 1 && c == delimiter) {
      fields.push_back(field);
      field.clear();
    } else if (!AddToField(field, p, n)) {
      cut = true;
    }
    p += n;
  }
  if (!field.empty()) fields.push_back(field);
  if (rowOpen) EmitRow(list, &fields, cut, line, skipped);
}

// A null encoding reads a file that names no code in its own (VoDecodeUnnamedText), fault
// saying why it was refused; the public readers that take a code refuse a null one themselves.
int ReadCsv(VoStringListXList* list, const char* path, const char* encoding, VoDecodeFault* fault, char delimiter,
            bool dropping, char drop, std::vector<int>* skipped) {
  if (fault) *fault = VoDecodeFault{VoDecodeFault::kNone, 0};
  if (!list || !path) return -1;
  try {
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) return -1;
    std::string text;
    bool decoded = encoding ? VoDecodeText(bytes, encoding, &text, fault) : VoDecodeUnnamedText(bytes, &text, fault);
    if (!decoded) return -1;
    if (skipped != nullptr) skipped->clear();
    AppendRows(list, text, delimiter, dropping, drop, skipped);
    return 1;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

}  // namespace

int ReadCsvFileInfo(VoStringListXList* list, char* path, char* encoding, char delimiter) {
  return encoding ? ReadCsv(list, path, encoding, nullptr, delimiter, false, 0, nullptr) : -1;
}

int ReadCsvFileInfo(VoStringListXList* list, char* path, char* encoding, char delimiter, char drop) {
  return encoding ? ReadCsv(list, path, encoding, nullptr, delimiter, true, drop, nullptr) : -1;
}

int ReadCsvFileInfoWhole(VoStringListXList* list, char* path, char* encoding, char delimiter,
                         std::vector<int>* skipped) {
  return encoding ? ReadCsv(list, path, encoding, nullptr, delimiter, false, 0, skipped) : -1;
}

int ReadCsvFileInfoOwnCode(VoStringListXList* list, const char* path, char delimiter, VoDecodeFault* fault) {
  return ReadCsv(list, path, nullptr, fault, delimiter, false, 0, nullptr);
}

int WriteCsvFileInfo(VoStringListXList* list, char* path, char* encoding, char delimiter) {
  if (!list || !path || !encoding) return -1;
  try {
    VoHandle file(
        CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return -1;
    const bool utf8 = strcmp(encoding, "UTF-8") == 0;
    std::string line;
    std::wstring wide;
    for (VoStringListX* row = (VoStringListX*)list->GetFirstElement(); row;
         row = (VoStringListX*)row->GetNextElement()) {
      line.clear();
      for (VoStringXElement* e = row->GetFirstElement(); e; e = (VoStringXElement*)e->GetNextElement()) {
        if (e != row->GetFirstElement()) line += delimiter;
        line += e->GetStr();
      }
      line += "\r\n";
      if (utf8) {
        if (!CodePageToUtf16(CP_THREAD_ACP, line.data(), (int)line.size(), &wide)) return -1;
        int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
        if (n <= 0) return -1;
        std::string encoded(n, '\0');
        if (WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &encoded[0], n, nullptr, nullptr) != n) {
          return -1;
        }
        line.swap(encoded);
      }
      if (!VoWriteAllBytes(file, line)) return -1;
    }
    return 1;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}
