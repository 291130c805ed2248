// The codes the chart program can chart, read from the code-list CSV: one CodeElm per code
// with its name, sector, market, the ticker sent to the collector, its user-CSV source, its
// favourite flag and its splits. Copies for navigation and search carry only the five texts.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "workspace/Bunkatsu.h"

class CodeElm : public VoListXElement {
 public:
  // Creates the empty split list.
  CodeElm();
  // Deletes the split list.
  ~CodeElm() override;
  // Clears every field and empties the split list.
  void initialize() override;

  char* GetCode() { return code; }
  char* GetName() { return name; }
  char* GetSector() { return sector; }
  char* GetMarket() { return market; }
  char* GetTicker() { return ticker; }
  char* GetUserCsvPath() { return userCsvPath; }
  int GetUserCsv() { return userCsv; }
  void SetUserCsvFlag(int flag) { userCsv = flag; }
  BunkatsuList* GetBunkatsuList() { return splits; }
  int GetOkini() { return okini; }
  void SetOkini(int flag) { okini = flag; }
  // Each cut to its room.
  void SetTexts(const char* c, const char* n, const char* s, const char* m, const char* t);
  void SetUserCsvPath(const char* path);

 private:
  char code[24];
  char name[256];
  char sector[64];
  char market[64];
  char ticker[24];
  char userCsvPath[260];
  int userCsv;
  BunkatsuList* splits;  // owned
  int okini;
};

class CodeList : public VoListX {
 public:
  CodeList();
  ~CodeList() override;
  // Appends a cleared code (counted) and returns it.
  CodeElm* CreateElm();
  // Deletes every code.
  void Empty();
  // The first code equal to the text (case-sensitive), or null.
  CodeElm* FindCode(const char* code);
};

class VoStringListXList;

struct VoDecodeFault;

// Appends one code per line that has code, name, sector and market (',', in the file's own
// character code: UTF-8, or Shift-JIS as a spreadsheet saves it). Returns the codes appended;
// 0 also for a file that cannot be read, or reads as neither code (fault, when not null, then
// tells why and on which line).
int ReadCodeListCsv(CodeList* list, const char* path, VoDecodeFault* fault = nullptr);
// Writes the list as ReadCodeListCsv reads it back (code, name, sector, market, ticker; UTF-8),
// replacing the file at path only once every byte is written. false when it cannot be written.
bool WriteCodeListCsv(CodeList* list, const char* path);
// The same from rows already read: a row without all of its first four fields is skipped;
// the ticker is the fifth field when it is not empty, else the code with its market's suffix.
int AddCodeListRows(CodeList* list, VoStringListXList* rows);
// The ticker of a code on a market when the file gives none: the code with the market's
// suffix (VoMarketSuffix; none for the index markets). out has room for 24 bytes.
void MakeTickerSymbol(const char* code, const char* market, char* out);
// Appends to result a copy of every code whose code or name contains the pattern.
void SearchCodeList(CodeList* source, const char* pattern, CodeList* result);
// Empties target, then appends a copy of every source code in order.
void CopyCodeList(CodeList* target, CodeList* source);
// "1列目" to "25列目" give 1 to 25, anything else 0.
int GetRetsuNo(const char* text);
