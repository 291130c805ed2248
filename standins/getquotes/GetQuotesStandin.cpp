// Stand-in for the outside quote programs getquotes_a (daily bars of symbol lists, today's
// bar) and getquotes_b (the "^TPX" index series). It prints their output formats from a price
// table: the file named by GETQUOTES_TABLE ("symbol,date,open,high,low,close,volume" lines),
// or, without one, prices made up from the symbol and the date for every weekday.
// Behaviour for tests, from the environment:
//   GETQUOTES_RECORD  file that gets the command line appended, one line per run;
//   GETQUOTES_MODE    "exception" (rows, then a failure report), "hang", "sleep:<ms>" (then
//                     normal), "empty", "malformed" (a cell that is not a number),
//                     "errorline" (an ERROR line among the rows), "crlf" (CR LF line ends),
//                     "bom" (a byte-order mark before the header), "big:<bytes>" (today's
//                     answer padded to at least that size), "closeout" (normal output,
//                     then the output closed and the program left running);
//   GETQUOTES_LIVE    "1": the table's rows dated today are the session in progress, as a
//                     quote source gives them: history leaves them out, today's answer has them
//                     (the run command's made-up market, standins/dataserver).
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {
struct Bar {
  std::string symbol, date;
  double open, high, low, close;
  long long volume;
};

std::string Env(const char* name) {
  char value[1024];
  DWORD n = GetEnvironmentVariableA(name, value, sizeof(value));
  return (n > 0 && n < sizeof(value)) ? std::string(value, n) : std::string();
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

std::string DateText(time_t t) {
  tm d = *gmtime(&t);
  char text[16];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
  return text;
}

// The quote source trades on the local calendar: "today" is the local day, also in the hours
// when the day in UTC is another one.
std::string LocalDay(int daysFromToday) {
  time_t t = time(nullptr) + static_cast<time_t>(daysFromToday) * 86400;
  tm d = *localtime(&t);
  char text[16];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
  return text;
}

time_t ParseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  if (sscanf(text.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return 0;
  tm t = {};
  t.tm_year = y - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = d;
  t.tm_hour = 12;
  return _mkgmtime(&t);
}

std::vector<Bar> LoadTable(const std::string& path) {
  std::vector<Bar> bars;
  FILE* file = fopen(path.c_str(), "r");
  if (!file) return bars;
  char line[512];
  while (fgets(line, sizeof(line), file)) {
    line[strcspn(line, "\r\n")] = '\0';
    std::vector<std::string> cells = Split(line, ',');
    if (cells.size() < 7) continue;
    bars.push_back(Bar{cells[0], cells[1], atof(cells[2].c_str()), atof(cells[3].c_str()), atof(cells[4].c_str()),
                       atof(cells[5].c_str()), atoll(cells[6].c_str())});
  }
  fclose(file);
  return bars;
}

// A made-up bar: the same symbol and date always give the same prices.
Bar MadeUp(const std::string& symbol, const std::string& date) {
  unsigned hash = 2166136261u;
  for (char c : symbol) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  unsigned day = static_cast<unsigned>(ParseDate(date) / 86400);
  double base = 500 + hash % 5000 + (day * 7919u + hash) % 97;
  return Bar{symbol, date, base, base + 12, base - 9, base + 4, 100000 + static_cast<long long>((hash + day) % 90000)};
}

// The bars of a symbol from start (inclusive) to end (exclusive), oldest first. A live table
// ends before today.
std::vector<Bar> BarsOf(const std::vector<Bar>& table, const std::string& symbol, const std::string& start,
                        const std::string& end) {
  std::vector<Bar> bars;
  if (!table.empty()) {
    std::string today = Env("GETQUOTES_LIVE") == "1" ? LocalDay(0) : std::string();
    for (const Bar& bar : table) {
      if (bar.symbol != symbol || bar.date < start || (!end.empty() && bar.date >= end)) continue;
      if (!today.empty() && bar.date >= today) continue;
      bars.push_back(bar);
    }
    return bars;
  }
  for (time_t t = ParseDate(start); t < ParseDate(end); t += 86400) {
    int weekday = gmtime(&t)->tm_wday;
    if (weekday == 0 || weekday == 6) continue;
    bars.push_back(MadeUp(symbol, DateText(t)));
  }
  return bars;
}

std::string gEol = "\n";

void Line(const std::string& text) { fputs((text + gEol).c_str(), stdout); }

std::string Number(double value) {
  char text[64];
  snprintf(text, sizeof(text), "%.2f", value);
  return text;
}

[[maybe_unused]] void PrintHistory(const std::vector<Bar>& table, const std::vector<std::string>& symbols,
                                   const std::string& start, const std::string& end, const std::string& mode) {
  std::string symbolRow = "Ticker", fieldRow = "Price", blank = "Date";
  const char* fields[] = {"Open", "High", "Low", "Close", "Volume"};
  for (const std::string& symbol : symbols) {
    for (const char* field : fields) {
      symbolRow += "," + symbol;
      fieldRow += std::string(",") + field;
      blank += ",";
    }
  }
  Line(symbolRow);
  Line(fieldRow);
  Line(blank);
  // Per symbol its bars by date (the last of a date wins), for a history of many years.
  std::vector<std::map<std::string, Bar>> perSymbol;
  std::vector<std::string> dates;
  for (const std::string& symbol : symbols) {
    perSymbol.emplace_back();
    for (const Bar& bar : BarsOf(table, symbol, start, end)) {
      perSymbol.back()[bar.date] = bar;
      dates.push_back(bar.date);
    }
  }
  std::sort(dates.begin(), dates.end());
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  for (const std::string& date : dates) {
    std::string line = date;
    for (const std::map<std::string, Bar>& bars : perSymbol) {
      auto at = bars.find(date);
      const Bar* found = at != bars.end() ? &at->second : nullptr;
      if (found) {
        line += "," + (mode == "malformed" ? std::string("abc") : Number(found->open)) + "," + Number(found->high) +
                "," + Number(found->low) + "," + Number(found->close) + "," + std::to_string(found->volume);
      } else {
        line += ",,,,,";
      }
    }
    Line(line);
  }
}

[[maybe_unused]] void PrintIndex(const std::vector<Bar>& table, const std::string& start, const std::string& end,
                                 const std::string& mode) {
  Line("getquotes_b: ^TPX daily series");
  std::string header = "Date,Open,High,Low,Close,Volume";
  if (mode == "bom") header = "\xEF\xBB\xBF" + header;
  Line(header);
  for (const Bar& bar : BarsOf(table, "^TPX", start, end)) {
    if (mode == "errorline") Line("ERROR: one row could not be read");
    Line(bar.date + "," + Number(bar.open) + "," + Number(bar.high) + "," + Number(bar.low) + "," + Number(bar.close) +
         "," + std::to_string(bar.volume));
  }
}

[[maybe_unused]] void PrintToday(const std::vector<Bar>& table, const std::string& codes, const std::string& mode) {
  std::string today = LocalDay(0);
  std::string answer;
  for (const std::string& code : Split(codes, ',')) {
    if (code.empty()) continue;
    Bar bar = MadeUp(code, today);
    bool dated = false;
    // The code's bar of today when the table has one, else its last bar.
    for (const Bar& row : table) {
      if (row.symbol != code && row.symbol.compare(0, code.size() + 1, code + ".") != 0) continue;
      if (dated && row.date != today) continue;
      bar = row;
      dated = row.date == today;
    }
    answer += code + "," + bar.date + "," + Number(bar.open) + "," + Number(bar.high) + "," + Number(bar.low) + "," +
              Number(bar.close) + "," + std::to_string(bar.volume) + gEol;
  }
  if (mode.compare(0, 4, "big:") == 0) {
    size_t size = strtoul(mode.c_str() + 4, nullptr, 10);
    while (answer.size() < size) answer += "# padding line of the stand-in quote program" + gEol;
  }
  fputs(answer.c_str(), stdout);
}
}  // namespace

int main(int argc, char** argv) {
  std::string record = Env("GETQUOTES_RECORD");
  if (!record.empty()) {
    FILE* file = fopen(record.c_str(), "ab");
    if (file) {
      fprintf(file, "%s\n", GetCommandLineA());
      fclose(file);
    }
  }
  std::string mode = Env("GETQUOTES_MODE");
  if (mode == "hang") Sleep(INFINITE);
  if (mode.compare(0, 6, "sleep:") == 0) Sleep(strtoul(mode.c_str() + 6, nullptr, 10));
  if (mode == "crlf") gEol = "\r\n";
  // Binary output, so that the line ends are exactly those chosen.
  setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  _setmode(_fileno(stdout), _O_BINARY);
  if (mode == "empty") return 0;
  std::vector<Bar> table = LoadTable(Env("GETQUOTES_TABLE"));
  std::string start = LocalDay(-30);
  std::string end = LocalDay(1);
#if GETQUOTES_INDEX
  PrintIndex(table, table.empty() ? start : "", table.empty() ? end : "", mode);
#else
  if (argc >= 3 && strcmp(argv[argc - 1], "today") == 0) {
    PrintToday(table, argc >= 3 ? argv[1] : "", mode);
  } else if (argc >= 2 && strcmp(argv[1], "today") == 0) {
    PrintToday(table, "", mode);
  } else if (argc >= 2) {
    if (argc >= 3 && argv[2][0] != '\0')
      start = argv[2];
    else if (!table.empty())
      start = "";
    if (argc >= 4 && argv[3][0] != '\0')
      end = argv[3];
    else if (!table.empty())
      end = "";
    PrintHistory(table, Split(argv[1], ','), start, end, mode);
  }
#endif
  if (mode == "exception") Line("Exception: quote source did not answer");
  fflush(stdout);
  if (mode == "closeout") {
    // Both standard handles share one pipe: close every copy, then stay.
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    fclose(stdout);
    fclose(stderr);
    CloseHandle(out);
    if (err != out) CloseHandle(err);
    SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
    SetStdHandle(STD_ERROR_HANDLE, nullptr);
    FreeConsole();
    Sleep(INFINITE);
  }
  return 0;
}
