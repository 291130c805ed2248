// The price CSV reader. The file is read whole and turned into Shift-JIS text once (a byte the
// chosen code cannot read refuses the file with its line, never a '?' in a price); the lines
// are then walked one at a time into a reused row, so a file of a million lines costs its text
// and one row, not a million rows. A quote keeps the delimiter inside its cell ("2,600" is one
// cell); a line ends at LF, with or without CR before it, and at the end of the text.
#include "base/VoCompat.h"
#include "workspace/CsvKabukaParse.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/VoCodePage.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "text/VoEra.h"

namespace {

const char* const kFieldNames[kKabukaFields] = {"コード", "日付", "始値", "高値", "安値", "終値", "出来高"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A time of day as spreadsheets write it after a date: h:mm or h:mm:ss, hours 0 to 23, then
// nothing but spaces.
bool IsTimeOfDay(const char* p) {
  int hours = 0, n = 0;
  for (; IsDigit(*p) && n < 2; ++p, ++n) hours = hours * 10 + (*p - '0');
  if (n == 0 || hours > 23) return false;
  // Minutes, then perhaps seconds: each a ':' and two digits below 60.
  for (int part = 0; part < 2; ++part) {
    if (*p != ':') {
      if (part == 0) return false;
      break;
    }
    if (!IsDigit(p[1]) || !IsDigit(p[2]) || p[1] > '5') return false;
    p += 3;
  }
  while (*p == ' ') ++p;
  return *p == '\0';
}

// The whole file; false when it cannot be opened or read.
bool ReadFileBytes(const char* path, std::string* bytes) {
  VoHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size) || size.QuadPart > 0x7FFFFFFF) return false;
  bytes->resize((size_t)size.QuadPart);
  size_t done = 0;
  while (done < bytes->size()) {
    DWORD got = 0;
    DWORD want = (DWORD)std::min<size_t>(bytes->size() - done, 1 << 24);
    if (!ReadFile(file, &(*bytes)[done], want, &got, nullptr) || got == 0) return false;
    done += got;
  }
  return true;
}

// The file's bytes as Shift-JIS text, by the chosen character code (none: the file's own); a
// refusal in the import's words, with its line. A character Shift-JIS lacks is no refusal:
// error->replacedLine names its line.
bool DecodeToSjis(const std::string& bytes, const char* encoding, std::string* text, CsvKabukaError* error) {
  VoDecodeFault fault = {VoDecodeFault::kNone, 0, 0};
  const bool read = encoding[0] == '\0' ? VoDecodeUnnamedText(bytes, text, &fault)
                                        : VoDecodeText(bytes, encoding, text, &fault);
  error->replacedLine = fault.replacedLine;
  if (read) return true;
  error->line = fault.line;
  if (fault.kind == VoDecodeFault::kUnknownCode) {
    error->reason = std::string("文字コード「") + encoding + "」は読めません";
  } else if (fault.kind == VoDecodeFault::kNone) {
    error->reason = "ファイルを開けません";
  } else {
    error->reason = VoDecodeFaultReason(fault.kind);
  }
  return false;
}

bool AllEmpty(const std::vector<std::string>& cells, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (!cells[i].empty()) return false;
  }
  return true;
}

// A field text as the layout shows it: dates as yyyy-mm-dd (or the date converter's own error
// word when the cell is no date), empty or zero-text prices as "0".
void FillField(int k, const std::string& cell, const CsvKabukaLayout& layout, std::string* out) {
  if (k == kFieldCode) {
    *out = cell;
    return;
  }
  if (k == kFieldDate) {
    if (NormalizeKabukaDate(cell.c_str(), out)) return;
    char in[64] = "";
    char word[32] = "";
    VoStrCopy(in, sizeof(in), cell.c_str());
    ConvertHidukeSeirekiHaifun(in, word);
    *out = word;
    return;
  }
  if (cell.empty() || (layout.zeroText[0] != '\0' && cell == layout.zeroText)) {
    *out = "0";
    return;
  }
  *out = cell;
}

}  // namespace

void DefaultCsvKabukaLayout(CsvKabukaLayout* l) {
  memset(l, 0, sizeof(*l));
  l->delimiter = ',';
  l->quote = '"';
  l->byTitle = 0;
  const int columns[kKabukaFields] = {1, 5, 10, 11, 12, 6, 14};
  const char* const titles[kKabukaFields] = {"SC", "日付", "始値", "高値", "安値", "株価", "出来高"};
  for (int k = 0; k < kKabukaFields; ++k) {
    l->columns[k] = columns[k];
    VoStrCopy(l->titles[k], sizeof(l->titles[k]), titles[k]);
  }
  l->firstLine = 2;
  VoStrCopy(l->encoding, sizeof(l->encoding), "Shift-JIS");
  VoStrCopy(l->zeroText, sizeof(l->zeroText), "-");
}

void PlainCsvKabukaLayout(const int (&columns)[kKabukaFields], const char* path, CsvKabukaLayout* l) {
  DefaultCsvKabukaLayout(l);
  for (int k = 0; k < kKabukaFields; ++k) l->columns[k] = columns[k];
  l->firstLine = 1;
  VoStrCopy(l->encoding, sizeof(l->encoding), CsvKabukaEncodingByMark(path));
}

const char* CsvKabukaEncodingByMark(const char* path) {
  unsigned char head[3] = {0, 0, 0};
  DWORD got = 0;
  VoHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return "Shift-JIS";
  if (!ReadFile(file, head, sizeof(head), &got, nullptr)) return "Shift-JIS";
  if (got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) return "UTF-8";
  if (got >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF))) return "UTF-16";
  return "Shift-JIS";
}

bool NormalizeKabukaDate(const char* cell, std::string* out) {
  // The separators every accepted form uses become '-': "/", "年", "月", "―" (and the
  // full-width hyphen-minus); "日" may only close the text.
  std::string plain;
  const char* p = cell;
  while (*p == ' ') ++p;
  bool closed = false;
  while (*p) {
    if (*p == ' ') {
      // Trailing spaces, or the time a spreadsheet writes after a date ("2024/01/05 0:00"): the
      // date part is the day.
      const char* q = p;
      while (*q == ' ') ++q;
      if (*q != '\0' && !IsTimeOfDay(q)) return false;
      break;
    }
    if (closed) return false;
    size_t n = VoSjisCharLength(p);
    if (n == 1 && IsDigit(*p)) {
      plain += *p;
    } else if (n == 1 && (*p == '/' || *p == '-')) {
      plain += '-';
    } else if (n == 2 && (strncmp(p, "年", 2) == 0 || strncmp(p, "月", 2) == 0 || strncmp(p, "―", 2) == 0 ||
                          strncmp(p, "－", 2) == 0)) {
      plain += '-';
    } else if (n == 2 && strncmp(p, "日", 2) == 0) {
      closed = true;
    } else {
      return false;
    }
    p += n;
  }
  int y = 0, m = 0, d = 0;
  if (plain.size() == 8 && plain.find('-') == std::string::npos) {
    y = atoi(plain.substr(0, 4).c_str());
    m = atoi(plain.substr(4, 2).c_str());
    d = atoi(plain.substr(6, 2).c_str());
  } else {
    size_t a = plain.find('-');
    size_t b = a == std::string::npos ? a : plain.find('-', a + 1);
    if (b == std::string::npos || plain.find('-', b + 1) != std::string::npos) return false;
    std::string ys = plain.substr(0, a), ms = plain.substr(a + 1, b - a - 1), ds = plain.substr(b + 1);
    if (ys.size() != 4 || ms.empty() || ms.size() > 2 || ds.empty() || ds.size() > 2) return false;
    y = atoi(ys.c_str());
    m = atoi(ms.c_str());
    d = atoi(ds.c_str());
  }
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1000 || m < 1 || m > 12 || d < 1) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
  char text[16];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", y, m, d);
  *out = text;
  return true;
}

int ReadCsvKabukaFile(const char* path, const CsvKabukaLayout& layout,
                      const std::function<bool(const CsvKabukaRow&)>& sink, CsvKabukaError* error) {
  CsvKabukaError ignored;
  if (error == nullptr) error = &ignored;
  error->line = 0;
  error->reason.clear();
  error->replacedLine = 0;
  std::string bytes;
  if (!ReadFileBytes(path, &bytes)) {
    error->reason = "ファイルを開けません";
    return 0;
  }
  if (bytes.empty()) return 1;
  std::string text;
  if (!DecodeToSjis(bytes, layout.encoding, &text, error)) return 0;
  bytes.clear();
  bytes.shrink_to_fit();

  int positions[kKabukaFields];
  for (int k = 0; k < kKabukaFields; ++k) positions[k] = layout.byTitle ? 0 : layout.columns[k];
  const int firstLine = layout.firstLine >= 1 ? layout.firstLine : 1;

  std::vector<std::string> cells(32);
  CsvKabukaRow row;
  row.lines = 1;
  for (char c : text) row.lines += c == '\n' ? 1 : 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  int physical = 1;
  int record = 0;
  while (p < end) {
    ++record;
    const int startLine = physical;
    size_t n = 0;
    cells[0].clear();
    bool inQuote = false;
    // One line into cells[0..n].
    while (p < end) {
      unsigned char b = (unsigned char)*p;
      if (b >= 0x80 && VoSjisIsLead(b) && p + 1 < end) {
        cells[n].append(p, 2);
        p += 2;
        continue;
      }
      char c = *p;
      if (c == '\n') {
        ++physical;
        if (!inQuote) {
          ++p;
          break;
        }
      }
      if (layout.quote != 0 && c == layout.quote) {
        if (inQuote && p + 1 < end && p[1] == layout.quote) {
          cells[n] += c;
          p += 2;
          continue;
        }
        inQuote = !inQuote;
        ++p;
        continue;
      }
      if (c == layout.delimiter && !inQuote) {
        ++n;
        if (n >= cells.size()) cells.resize(cells.size() * 2);
        cells[n].clear();
        ++p;
        continue;
      }
      cells[n] += c;
      ++p;
    }
    ++n;
    // The CR of a CR LF line end belongs to no cell.
    if (!cells[n - 1].empty() && cells[n - 1].back() == '\r') cells[n - 1].pop_back();
    if (record == 1 && layout.byTitle) {
      for (int k = 0; k < kKabukaFields; ++k) {
        for (size_t i = 0; i < n; ++i) {
          if (cells[i] == layout.titles[k]) {
            positions[k] = (int)i + 1;
            break;
          }
        }
      }
    }
    if (record < firstLine || AllEmpty(cells, n)) continue;
    row.line = startLine;
    row.dateCell.clear();
    for (int k = 0; k < kKabukaFields; ++k) {
      const int pos = positions[k];
      row.present[k] = pos > 0 && (size_t)pos <= n;
      if (row.present[k]) {
        if (k == kFieldDate) row.dateCell = cells[pos - 1];
        FillField(k, cells[pos - 1], layout, &row.field[k]);
      } else {
        row.field[k].clear();
      }
    }
    if (!sink(row)) return 1;
  }
  return 1;
}

bool ParseKabukaNumber(const std::string& text, double* out) {
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  if (i >= n || !IsDigit(text[i])) return false;
  unsigned long long mantissa = 0;
  int digits = 0, fraction = 0, group = 0;
  bool commas = false, inFraction = false;
  std::string plain;
  for (; i < n; ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      if (digits < 19) mantissa = mantissa * 10 + (c - '0');
      if (digits < 19 && inFraction) ++fraction;
      if (mantissa != 0 || inFraction) ++digits;
      ++group;
      plain += c;
    } else if (c == ',' && !inFraction) {
      // Thousands commas only between whole groups of three.
      if ((commas && group != 3) || group == 0 || group > 3 || i + 1 >= n || !IsDigit(text[i + 1])) return false;
      commas = true;
      group = 0;
    } else if (c == '.' && !inFraction && i + 1 < n && IsDigit(text[i + 1])) {
      if (commas && group != 3) return false;
      inFraction = true;
      plain += c;
    } else {
      return false;
    }
  }
  if (commas && !inFraction && group != 3) return false;
  if (digits <= 15 && fraction <= 22) {
    static const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Both exact: one division rounds correctly, as strtod would.
    *out = (double)mantissa / kPow10[fraction];
  } else {
    *out = strtod(plain.c_str(), nullptr);
  }
  return true;
}

bool CheckKabukaRow(const CsvKabukaRow& row, const char* today, KabukaRowValues* out, std::string* reason) {
  if (!row.present[kFieldCode] || row.field[kFieldCode].empty()) {
    *reason = "コードがありません";
    return false;
  }
  out->code = row.field[kFieldCode];
  if (!row.present[kFieldDate] || row.field[kFieldDate].empty()) {
    *reason = "日付がありません";
    return false;
  }
  if (!NormalizeKabukaDate(row.field[kFieldDate].c_str(), &out->date)) {
    // The cell as the file wrote it, not the converter's word the preview shows for it.
    *reason = "日付が正しくありません（" + (row.dateCell.empty() ? row.field[kFieldDate] : row.dateCell) + "）";
    return false;
  }
  if (today != nullptr && out->date.compare(today) > 0) {
    *reason = "未来の日付です（" + out->date + "）";
    return false;
  }
  double* prices[4] = {&out->open, &out->high, &out->low, &out->close};
  for (int k = kFieldOpen; k <= kFieldClose; ++k) {
    if (!row.present[k]) {
      *reason = std::string(kFieldNames[k]) + "の列がありません";
      return false;
    }
    if (!ParseKabukaNumber(row.field[k], prices[k - kFieldOpen])) {
      *reason = std::string(kFieldNames[k]) + "が数値ではありません（" + row.field[k] + "）";
      return false;
    }
  }
  out->volume = 0;
  if (row.present[kFieldVolume]) {
    double v = 0;
    if (!ParseKabukaNumber(row.field[kFieldVolume], &v)) {
      *reason = std::string("出来高が数値ではありません（") + row.field[kFieldVolume] + "）";
      return false;
    }
    out->volume = (long long)v;
  }
  return true;
}
