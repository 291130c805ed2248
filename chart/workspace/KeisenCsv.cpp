// CSV files of the price data: price files into bars, market days into future bars, the
// code list and the split file. Each reads its file into a table and hands it to the row
// functions, which the tests drive directly.
#include "base/VoCompat.h"
#include "workspace/KeisenCsv.h"
#include "base/VoSjis.h"
#include "data/files/VoCsvFile.h"
#include "data/files/VoFileBytes.h"
#include "base/VoCodePage.h"
#include "lists/VoFileListX.h"
#include "lists/VoFileListXElement.h"
#include "text/VoFolder.h"
#include "data/files/VoFolderScan.h"
#include "lists/VoStringListX.h"
#include "workspace/Bunkatsu.h"
#include "workspace/Bunseki.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"
#include "workspace/KeisenPeriods.h"

#include <algorithm>
#include <cstdlib>

// Walks the table from its last row back to its first, taking no more rows than its count and
// stopping at the list's dummy element. A row with no cells gives no bar.
void SetKeisenElmFromCsv(KeisenList* bars, VoStringListXList* rows) {
  bars->SetCursor(bars->GetLast());
  int n = rows->GetCount();
  VoListXElement* r = rows->GetLastElement();
  for (int i = 0; i < n && r != nullptr && r != rows->GetDummyElement(); ++i, r = r->GetPrevElement()) {
    VoStringListX* row = static_cast<VoStringListX*>(r);
    VoStringXElement* cell = row->GetFirstElement();
    if (cell == nullptr) continue;
    // The bar starts with every price empty. A row with only two price cells, for example, sets
    // open and high and leaves low and close without a value.
    KeisenElm* bar = bars->AddElm(KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice(), KeisenNoPrice());
    bar->SetDate(cell->GetStr());
    KeisenPrice* prices[4] = {&bar->Open(), &bar->High(), &bar->Low(), &bar->Close()};
    cell = static_cast<VoStringXElement*>(cell->GetNextElement());
    for (int k = 0; k < 4 && cell != nullptr; ++k) {
      *prices[k] = KeisenPriceOf(atof(cell->GetStr()));
      cell = static_cast<VoStringXElement*>(cell->GetNextElement());
    }
    // The volume is the cell after the four prices. Text that is not a number gives 0.
    if (cell != nullptr) bar->SetVolume(_strtoi64(cell->GetStr(), nullptr, 10));
  }
}

namespace {

// One readable line, kept until all lines are sorted. Its line number lets a repeated day be
// reported at the right line.
struct UserCsvDay {
  std::string date;
  int line;
  KeisenPrice prices[4];
  long long volume;
};

// The notice lists at most this many problems and only counts the rest.
const size_t kNoticeLines = 10;

}  // namespace

int ReadUserKabukaCsv(KeisenList* bars, const char* path, std::vector<CsvKabukaError>* problems, int* replacedLine) {
  CsvKabukaLayout layout;
  // Each field is read from the column of its own number.
  const int columns[kKabukaFields] = {0, 1, 2, 3, 4, 5, 6};
  PlainCsvKabukaLayout(columns, path, &layout);
  std::vector<UserCsvDay> days;
  CsvKabukaError fileError;
  int read = ReadCsvKabukaFile(
      path, layout,
      [&](const CsvKabukaRow& row) {
        std::string date;
        // A first line whose date cell is no date is the file's title line.
        if (row.line == 1 && !NormalizeKabukaDate(row.field[kFieldDate].c_str(), &date)) return true;
        // The file has no code column: the row is checked as the code's own.
        CsvKabukaRow own = row;
        // The check needs a code, so a placeholder is filled in.
        own.field[kFieldCode] = "-";
        own.present[kFieldCode] = true;
        KabukaRowValues values;
        std::string reason;
        // Every path returns true, so a bad line is recorded and reading goes on.
        if (!CheckKabukaRow(own, nullptr, &values, &reason)) {
          problems->push_back(CsvKabukaError{row.line, reason});
          return true;
        }
        UserCsvDay day;
        day.date = values.date;
        day.line = row.line;
        const double prices[4] = {values.open, values.high, values.low, values.close};
        // Only a price above zero becomes a value; 0 leaves that price of the day empty.
        for (int i = 0; i < 4; ++i) day.prices[i] = prices[i] > 0 ? KeisenPriceOf(prices[i]) : KeisenNoPrice();
        day.volume = values.volume;
        days.push_back(day);
        return true;
      },
      &fileError);
  // A file that cannot be read adds the reader's own error, with whatever rows it gave before.
  if (!read) problems->push_back(fileError);
  if (replacedLine != nullptr) *replacedLine = fileError.replacedLine;
  std::stable_sort(days.begin(), days.end(), [](const UserCsvDay& a, const UserCsvDay& b) { return a.date < b.date; });
  // Newest first, as the price table gives the bars; a day given twice keeps its first line.
  bars->SetCursor(bars->GetLast());
  int added = 0;
  // Runs from the last index down to 0; an empty vector runs no step.
  for (size_t i = days.size(); i-- > 0;) {
    const UserCsvDay& day = days[i];
    size_t first = i;
    while (first > 0 && days[first - 1].date == day.date) --first;
    if (first != i) {
      problems->push_back(CsvKabukaError{day.line, "日付が重複しています（" + day.date + "）"});
      continue;
    }
    KeisenElm* bar = bars->AddElm(day.prices[0], day.prices[1], day.prices[2], day.prices[3]);
    bar->SetDate(day.date.c_str());
    bar->SetVolume(day.volume);
    ++added;
  }
  std::stable_sort(problems->begin(), problems->end(),
                   [](const CsvKabukaError& a, const CsvKabukaError& b) { return a.line < b.line; });
  return added;
}

// Thirteen problems, for example, list the first ten, each prefixed by its line number when that
// is above 0, then a count of 3 more.
std::string UserKabukaCsvNotice(const char* path, const std::vector<CsvKabukaError>& problems) {
  if (problems.empty()) return std::string();
  std::string text = std::string("次の行は読めないため、チャートにしていません。\r\n") + path + "\r\n";
  for (size_t i = 0; i < problems.size() && i < kNoticeLines; ++i) {
    const CsvKabukaError& p = problems[i];
    text += "\r\n";
    if (p.line > 0) text += std::to_string(p.line) + "行目: ";
    text += p.reason;
  }
  if (problems.size() > kNoticeLines) text += "\r\nほか " + std::to_string(problems.size() - kNoticeLines) + " 行";
  return text;
}

void ReadKabukaCsvFile(KeisenList* bars, const char* folder) {
  VoFileListX files;
  char path[260];
  VoStrCopy(path, sizeof(path), folder);
  SetVoFileListXFile(&files, path);
  files.InsertableSortFileName(1);
  VoStringListXList rows;
  char encoding[] = "Shift-JIS";
  // Every file adds its rows to the same table, so the backward walk turns the rows of the last
  // file into bars first.
  for (VoListXElement* e = files.GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    ReadCsvFileInfo(&rows, static_cast<VoFileListXElement*>(e)->GetFilePath(), encoding, ',');
  }
  SetKeisenElmFromCsv(bars, &rows);
}

int AddFutureKeisenElm(KeisenList* daily, const char* path) {
  VoStringListXList rows;
  char file[260];
  char encoding[] = "Shift-JIS";
  VoStrCopy(file, sizeof(file), path);
  // Returns 0 when the file could not be read; otherwise the result of AddFutureKeisenRows.
  if (ReadCsvFileInfo(&rows, file, encoding, ',') != 1) return 0;
  return AddFutureKeisenRows(daily, &rows);
}

void PrepareDailyFutureAndSeries(KeisenList* daily, const char* marketdayPath, BunsekiList* definitions,
                                 BunsekiGraphListList* series) {
  char file[260];
  VoStrCopy(file, sizeof(file), marketdayPath);
  // The id counter counts bars made since the list's last Initialize, so a list that never got a
  // bar gets no future bars. A missing file also adds none.
  if (daily->GetNextId() != 0 && isliveFile(file)) AddFutureKeisenElm(daily, file);
  // Rebuilt also without a market-day file: the old series point at the bars of the last load.
  CreateBunsekiGraphList(daily, definitions, series);
}

int ReadCodeListCsv(CodeList* list, const char* path, VoDecodeFault* fault) {
  VoStringListXList rows;
  // The reader fills fault; a failed read adds no code.
  if (ReadCsvFileInfoOwnCode(&rows, path, ',', fault) != 1) return 0;
  return AddCodeListRows(list, &rows);
}

bool WriteCodeListCsv(CodeList* list, const char* path) {
  std::string text;
  for (VoListXElement* e = list->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    CodeElm* code = static_cast<CodeElm*>(e);
    // Five fields, each followed by a comma; the last comma becomes '\r' and then '\n' follows,
    // giving CRLF lines. This works because the field array always yields at least one comma.
    const char* fields[] = {code->GetCode(), code->GetName(), code->GetSector(), code->GetMarket(), code->GetTicker()};
    for (const char* field : fields) text += std::string(field) + ",";
    text.back() = '\r';
    text += '\n';
  }
  DWORD error = 0;
  // An empty list writes an empty file. The Windows error code is not returned.
  return VoReplaceFileBytes(path, VoSjisToUtf8(text.c_str()), FILE_SHARE_READ, &error);
}

namespace {
bool ReadBunkatsuRows(const char* path, VoStringListXList* rows) {
  char file[260];
  char encoding[] = "UTF-8";
  VoStrCopy(file, sizeof(file), path);
  // Only a reader result of 1 counts as read.
  return ReadCsvFileInfo(rows, file, encoding, ',') == 1;
}

// Whether the file is there with no byte in it: a split file that lists no split.
bool EmptyFile(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // A directory never counts, and both halves of the size must be zero.
  return GetFileAttributesExA(path, GetFileExInfoStandard, &data) &&
         !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && data.nFileSizeHigh == 0 && data.nFileSizeLow == 0;
}
}  // namespace

void ReadBunkatsuCsv(CodeList* codes, const char* path) {
  VoStringListXList rows;
  // Adds to each code's existing splits without emptying them first.
  if (ReadBunkatsuRows(path, &rows)) AddBunkatsuRows(codes, &rows);
}

void ReplaceBunkatsuCsv(CodeList* codes, const char* path) {
  VoStringListXList rows;
  // The reader takes an empty file as one it cannot read; the server's last split withdrawn
  // leaves one.
  if (!ReadBunkatsuRows(path, &rows) && !EmptyFile(path)) return;
  for (VoListXElement* e = codes->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    static_cast<CodeElm*>(e)->GetBunkatsuList()->Empty();
  }
  AddBunkatsuRows(codes, &rows);
}
