// The code-master CSV read without windows.
#include "base/VoCompat.h"
#include "shell/import/CsvyomikomiPModel.h"

#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "table/VoTableXDataRow.h"

#include <cstring>

namespace {

// Matched by CodeCsvColumnOf against its first kCodeCsvFields entries, so entry i gives column i +
// 1; for example "3列目" gives 3.
const char* const kColumnTexts[] = {"1列目", "2列目", "3列目", "4列目", "5列目", "6列目"};
// CodeCsvStartRowOf loops over these three texts; entry i gives start row i + 1.
const char* const kStartRowTexts[] = {"1行目", "2行目", "3行目"};

// A cell's text cut to what the grid's field keeps, never inside a double-byte character.
std::string CutCell(const char* begin, size_t n) {
  // Copied first so the fit check reads a zero-ended string of exactly n bytes, not the rest of
  // the line.
  std::string cell(begin, n);
  return cell.substr(0, VoSjisFitLength(cell.c_str(), kCodeCsvCellBytes));
}

// Each delimiter ends a cell, and whatever follows the last one is always pushed, so "a,,b" gives
// "a", "", "b" and an empty line gives one empty cell.
void SplitLine(const char* line, size_t n, char delimiter, std::vector<std::string>* cells) {
  size_t start = 0;
  for (size_t i = 0; i < n;) {
    const unsigned char b = (unsigned char)line[i];
    // A lead byte and its trail byte are stepped over together, so a trail byte equal to the
    // delimiter never splits; a lead byte that ends the line has no partner and is tested as a
    // single byte.
    if (VoSjisIsLead(b) && i + 1 < n) {
      i += 2;
      continue;
    }
    if ((char)b == delimiter) {
      cells->push_back(CutCell(line + start, i - start));
      start = i + 1;
    }
    ++i;
  }
  cells->push_back(CutCell(line + start, n - start));
}

}  // namespace

int CodeCsvColumnOf(const char* text) {
  if (text == nullptr) return 0;
  for (int i = 0; i < kCodeCsvFields; ++i) {
    if (strcmp(text, kColumnTexts[i]) == 0) return i + 1;
  }
  return 0;
}

// Null and unknown texts both give 1, so pairing then starts from the first CSV row.
int CodeCsvStartRowOf(const char* text) {
  if (text == nullptr) return 1;
  for (int i = 0; i < 3; ++i) {
    if (strcmp(text, kStartRowTexts[i]) == 0) return i + 1;
  }
  return 1;
}

void DecodeCodeCsv(const std::string& bytes, const char* encoding, std::string* text) {
  text->clear();
  const char* code = encoding != nullptr ? encoding : "";
  if (strcmp(code, "UTF-16") == 0) {
    // A leading FF FE mark is skipped; the remaining length is then rounded down to whole two-byte
    // units.
    size_t from = bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE ? 2 : 0;
    // Zero-ended for the converter; a Shift-JIS character takes at most two bytes per unit.
    std::string wide = bytes.substr(from, (bytes.size() - from) / 2 * 2);
    wide.append(2, '\0');
    std::vector<char> out(wide.size() + 1, '\0');
    // The result is taken as a zero-ended string, so anything after the first zero the converter
    // writes is lost.
    ConvUTF16toSJIS(&wide[0], out.data(), (int)out.size());
    *text = out.data();
    return;
  }
  if (strcmp(code, "UTF-8") == 0) {
    // The three bytes EF BB BF are skipped; since the bytes are passed through c_str, a zero byte
    // inside the file ends the converted text.
    size_t from = bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
                          (unsigned char)bytes[2] == 0xBF
                      ? 3
                      : 0;
    *text = VoUtf8ToSjis(bytes.c_str() + from);
    return;
  }
  *text = bytes;
}

void SplitCodeCsv(const std::string& text, char delimiter, CodeCsvRows* rows) {
  rows->clear();
  size_t start = 0;
  while (start < text.size()) {
    // For "a\r\nb": the first line ends at 3, its CR is trimmed to give "a", and the next line
    // starts at 4; "b" has no LF, so it runs to the text's end.
    size_t end = text.find('\n', start);
    size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    size_t n = end - start;
    // Only one CR directly before the line end is dropped; a blank line in the middle still yields
    // a row with one empty cell.
    if (n > 0 && text[start + n - 1] == '\r') --n;
    std::vector<std::string> cells;
    SplitLine(text.data() + start, n, delimiter, &cells);
    rows->push_back(cells);
    start = next;
  }
}

int FillCodeGrid(VoTableXDataList* grid, const CodeCsvRows& rows, const CodeCsvChoice& choice) {
  if (grid == nullptr) return 0;
  // Grid rows are 1-based; the clearing pass covers every grid row, including those no CSV row
  // reaches.
  const int nRows = grid->GetCount();
  for (int r = 1; r <= nRows; ++r) {
    VoTableXDataRow* row = grid->GetRow(r);
    for (int c = 1; c <= kCodeCsvShown; ++c) {
      VoTableXDataElement* cell = row->GetIndexElement(c);
      if (cell != nullptr && cell->IsTextKind())
        static_cast<VoTableXDataStrElement*>(cell)->SetStr(const_cast<char*>(""));
    }
    VoTableXDataElement* shown = row->GetIndexElement(kCodeCsvShown + 1);
    if (shown != nullptr && shown->IsCheckKind()) static_cast<VoTableXDataCheckElement*>(shown)->SetChecked(1);
  }
  int paired = 0;
  // startRow 2 gives source index 1, which skips a title row; a zero or negative startRow reads
  // from index 0.
  size_t source = choice.startRow > 0 ? (size_t)(choice.startRow - 1) : 0;
  // With 10 grid rows, 5 CSV rows and startRow 2, rows 2 to 5 fill grid rows 1 to 4, and 4 is
  // returned.
  for (int r = 1; r <= nRows && source < rows.size(); ++r, ++source) {
    const std::vector<std::string>& cells = rows[source];
    VoTableXDataRow* row = grid->GetRow(r);
    for (int f = 0; f < kCodeCsvFields; ++f) {
      const int column = choice.columns[f];
      // An unmapped field (0) or a column past this row's cells leaves the value from the clearing
      // pass.
      if (column < 1 || column > (int)cells.size()) continue;
      const std::string& value = cells[column - 1];
      VoTableXDataElement* cell = row->GetIndexElement(f + 1);
      if (cell == nullptr) continue;
      if (f == kCodeCsvShown) {
        if (!cell->IsCheckKind()) continue;
        // Any value other than "0" or "1" keeps the check set in the clearing pass.
        if (value == "0") static_cast<VoTableXDataCheckElement*>(cell)->SetChecked(0);
        if (value == "1") static_cast<VoTableXDataCheckElement*>(cell)->SetChecked(1);
      } else if (cell->IsTextKind()) {
        static_cast<VoTableXDataStrElement*>(cell)->SetStr(const_cast<char*>(value.c_str()));
      }
    }
    // The row is counted even when none of its fields was written.
    ++paired;
  }
  return paired;
}
