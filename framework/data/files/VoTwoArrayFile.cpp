// Two-column reading of sectioned files; the scan steps over double-byte characters like the
// full reader does.
#include "data/files/VoTwoArrayFile.h"
#include "data/files/VoFileBytes.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <new>
#include <string>

namespace {

// Matches the innermost size of the pairs array, so a copy never writes past one cell.
const size_t kPairText = 64;
const char kFailText[] = "2次元ファイル取り扱い中にエラーが発生しました。";

// Reads one line (up to CR) from p into line and moves p past its CR LF.
void NextLine(const char*& p, std::string& line) {
  line.clear();
  // The scan steps whole characters, so a trailing byte that equals CR is never taken as a line
  // end. A line ended by LF alone runs on into the next line.
  while (*p && *p != '\r') {
    size_t n = VoSjisCharLength(p);
    line.append(p, n);
    p += n;
  }
  if (*p == '\r') {
    ++p;
    // The byte after CR is skipped as LF without checking it.
    if (*p) ++p;
  }
}

bool AllDigits(const std::string& text) {
  // Empty text fails, and a sign counts as a non-digit, so only unsigned decimal text passes.
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

VoTwoArrayFile::VoTwoArrayFile() {}

VoTwoArrayFile::~VoTwoArrayFile() {}

int VoTwoArrayFile::open(const char*, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD, DWORD) { return 0; }

int VoTwoArrayFile::save(const char*, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD, DWORD) { return 0; }

int VoTwoArrayFile::open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                         DWORD creationDisposition, DWORD flagsAndAttributes, char pairs[][2][64], int first,
                         int second) {
  // The result is reset and any earlier file closed before this file is opened.
  result = kOk;
  CloseFile();
  try {
    file = CreateFileA(path, desiredAccess, shareMode, security, creationDisposition, flagsAndAttributes, nullptr);
    std::string bytes;
    if (file == INVALID_HANDLE_VALUE) {
      file = nullptr;
      result = kCannotOpen;
    } else if (!VoReadAllBytes(file, &bytes)) {
      result = kCannotOpen;
    } else if (bytes.size() < 2) {
      result = kNoData;
    }
    if (result == kOk) {
      bytes.resize(bytes.size() - 1);  // the unscrambled final LF
      decode(&bytes[0]);
      // The string is cut at the first NUL that decoding leaves.
      bytes.resize(strlen(bytes.c_str()));
      long rowCount = 0;
      const char* p = bytes.c_str();
      std::string name, line;
      while (*p) {
        name.clear();
        // The section name is everything up to '{' with CR and LF removed.
        while (*p && *p != '{') {
          size_t n = VoSjisCharLength(p);
          if (*p != '\r' && *p != '\n') name.append(p, n);
          p += n;
        }
        if (!*p) break;
        ++p;
        if (*p == '\r') ++p;
        if (*p == '\n') ++p;
        for (;;) {
          if (!*p) break;
          NextLine(p, line);
          if (line == "end}") break;
          if (name == "RowCount") {
            // At most 9 digits keeps atol in range. RowCount must come before VoRowList: otherwise
            // rowCount is still 0 and every row is passed over.
            if (AllDigits(line) && line.size() <= 9) rowCount = atol(line.c_str());
            continue;
          }
          if (name != "VoRowList") continue;
          // A cell line reads "row,id,text". The text is everything after the second comma, so it
          // may hold commas itself.
          const char* c1 = VoSjisFindChar(line.c_str(), ',');
          const char* c2 = c1 ? VoSjisFindChar(c1 + 1, ',') : nullptr;
          if (!c2) continue;
          std::string rowText(line.c_str(), c1 - line.c_str());
          std::string idText(c1 + 1, c2 - c1 - 1);
          // For example, "12,3,ABC" with first = 3 puts "ABC" into pairs[12][0].
          if (!AllDigits(rowText) || rowText.size() > 7 || !AllDigits(idText) || idText.size() > 5) continue;
          long row = atol(rowText.c_str());
          int id = atoi(idText.c_str());
          if (row < 1 || row > rowCount) continue;
          // When first equals second, both halves of the pair get the same text.
          if (id == first) VoStrCopy(pairs[row][0], kPairText, c2 + 1);
          if (id == second) VoStrCopy(pairs[row][1], kPairText, c2 + 1);
        }
      }
      return result;
    }
  } catch (const std::bad_alloc&) {
    // Pairs already written stay in the array.
    result = kNoData;
  }
  // Shown for an open failure, an empty file or an allocation failure. A successful read returned
  // above without showing it.
  MessageBoxA(VoModalOwner(nullptr), kFailText, "読込みエラー", MB_OK);
  return result;
}
