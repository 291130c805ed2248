// The collector's code list and day list. The code list holds the codes it fetches, read from
// the code-list CSV, each with the quote symbol the quote programs take (given by the file or
// derived from the code and its market); it is copied into the price database's symbol table.
// The day list holds the time values of the last 365 days, newest first.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class CodeElm : public VoListXElement {
 public:
  CodeElm();
  // Clears the links and every text.
  void initialize() override;

  char* GetCode() { return code; }
  char* GetName() { return name; }
  char* GetSector() { return sector; }
  char* GetMarket() { return market; }
  char* GetSymbol() { return symbol; }
  // Name, sector and market are cut at a character boundary when they do not fit. A code or a
  // symbol cut short would name another stock, so one that does not fit leaves the element
  // unchanged and gives false.
  bool SetTexts(const char* c, const char* n, const char* s, const char* m, const char* sym);

  static const size_t kCodeSize = 24;
  static const size_t kNameSize = 256;
  static const size_t kSectorSize = 64;
  static const size_t kMarketSize = 64;
  static const size_t kSymbolSize = 24;

 private:
  char code[kCodeSize];
  char name[kNameSize];
  char sector[kSectorSize];
  char market[kMarketSize];
  char symbol[kSymbolSize];
};

struct VoDecodeFault;

class CodeList : public VoListX {
 public:
  CodeList();
  ~CodeList() override;
  // Appends a cleared element (counted) and returns it.
  CodeElm* CreateElm();
  // Deletes every element.
  void Empty();
  // The first element with exactly that code, or null.
  CodeElm* FindCode(const char* code);

  // Appends one element per usable row of the CSV file, read in its own character code (UTF-8,
  // or Shift-JIS as a spreadsheet saves it): code, name, sector, market, symbol; a row without
  // code and name is skipped, as is one whose code or symbol does not fit. The list is not
  // emptied first. The number of rows appended; a file that cannot be read, or reads in neither
  // code, appends nothing (fault, when not null, then tells why and on which line).
  int ReadCsv(const char* path, char delimiter, VoDecodeFault* fault = nullptr);
};

// The quote symbol of a code when the file gives none: the code with its market's suffix
// (VoMarketSuffix), or empty for the index markets. false when the result does not fit
// CodeElm::kSymbolSize; out holds at least that many bytes.
bool DeriveQuoteSymbol(const char* code, const char* market, char* out);

class DayDBElm : public VoListXElement {
 public:
  DayDBElm();
  // Clears the links and the time value.
  void initialize() override;
  __int64 GetTime() { return time; }
  void SetTime(__int64 value) { time = value; }

 private:
  __int64 time;  // seconds since 1970, as _time64 gives it
};

class DayDBList : public VoListX {
 public:
  DayDBList();
  ~DayDBList() override;
  // Appends an element with the time value (counted) and returns it.
  DayDBElm* CreateDayDBElm(__int64 time);
  // Deletes every element.
  void Empty();
};

// Replaces the list's content with now, now - 86400, ..., now - 364 * 86400 (newest first).
void FillLastYear(DayDBList* days, __int64 now);
