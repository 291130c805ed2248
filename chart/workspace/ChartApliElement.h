// The chart program's application object, its data half: the folders under the data root,
// the long-lived price connection, the code lists and the current code, the analysis-graph
// definitions, the in-memory scale database with the panels' scale addresses, and the
// settings values the price data reads. The window half (frame, pop-ups, documents) joins it
// with the program's main window.
#pragma once
#include "base/VoCompat.h"
#include "data/sql/VoSqlElement.h"
#include "workspace/Bunseki.h"
#include "workspace/CodeList.h"

class ChartApliElement {
 public:
  ChartApliElement();
  // Closes the price and scale connections when still open.
  virtual ~ChartApliElement();

  // Sets the data root (the program's folder under the user's application data) and makes
  // the folders below it: "data\kabukadb", "data\code", "marketday", "others", "tmp".
  // Returns 1 when every folder exists afterwards.
  int SetDataRoot(const char* root);

  // Opens "kabuka.db" in the price-database folder and makes its table and indexes; the open
  // result stays in the price element. Returns the SQLite result code.
  int OpenKabukaDb();
  // Opens the in-memory scale database with its graphdata_tb.
  int OpenScaleDb();
  // Saves the current code's scales, then makes the given code (or none) current.
  void ChangeCode(CodeElm* code);

  VoSqlElement* GetKabukaDb() { return &kabukaDb; }
  VoSqlElement* GetScaleDb() { return &scaleDb; }
  CodeElm* GetCurrentCode() { return currentCode; }
  CodeList* GetMasterCodeList() { return &masterCodes; }
  CodeList* GetCodeList() { return &workCodes; }
  CodeList* GetSecondCodeList() { return &secondCodes; }
  BunsekiList* GetBunsekiList() { return &bunsekiList; }
  char* GetKabukaDbFolder() { return kabukaDbFolder; }
  char* GetCodeFolder() { return codeFolder; }
  char* GetMarketdayFolder() { return marketdayFolder; }
  char* GetOthersFolder() { return othersFolder; }
  char* GetTempFolder() { return tempFolder; }
  char* GetSetteiDbPath() { return setteiDbPath; }
  char* GetBunsekiDbPath() { return bunsekiDbPath; }
  char* GetMarketdayFileName() { return marketdayFileName; }
  void SetMarketdayFileName(const char* name);
  char* GetMarketdayFilePath() { return marketdayFilePath; }
  void SetMarketdayFilePath(const char* path);
  // The code list's file: the chosen one, or the downloaded "yahoocode.csv" in "others".
  char* GetCodeListCsvPath() { return codeListCsvPath; }
  void SetCodeListCsvPath(const char* path);
  char* GetDefaultCodeListCsvPath() { return defaultCodeListCsvPath; }
  int GetUseDunmorrowkaDayData() { return useDunmorrowkaDayData; }
  void SetUseDunmorrowkaDayData(int on) { useDunmorrowkaDayData = on; }
  int GetSyncDunmorrowkaDb() { return syncDunmorrowkaDb; }
  void SetSyncDunmorrowkaDb(int on) { syncDunmorrowkaDb = on; }
  int GetCodeAuto() { return codeAuto; }
  void SetCodeAuto(int on) { codeAuto = on; }
  int GetTodayFileOn() { return todayFileOn; }
  void SetTodayFileOn(int on) { todayFileOn = on; }
  char* GetTodayFilePath() { return todayFilePath; }
  void SetTodayFilePath(const char* path);
  // The panels' pitch and vertical scale factor, by period 0 daily to 3 yearly; the panels
  // own the values.
  void SetScaleAddress(int period, int* pitch, int* factor);

 private:
  char dataRoot[260];
  char kabukaDbFolder[260];
  VoSqlElement kabukaDb;
  CodeElm* currentCode;  // not owned; an element of the working list
  CodeList masterCodes;
  CodeList workCodes;
  CodeList secondCodes;
  char codeFolder[260];
  char marketdayFolder[260];
  char othersFolder[260];
  char marketdayFileName[260];
  char marketdayFilePath[260];
  char tempFolder[260];
  char setteiDbPath[260];
  int useDunmorrowkaDayData;
  int syncDunmorrowkaDb;
  int todayFileOn;
  char todayFilePath[260];
  int codeAuto;
  char codeListCsvPath[260];
  char defaultCodeListCsvPath[260];
  BunsekiList bunsekiList;
  char bunsekiDbPath[260];
  VoSqlElement scaleDb;
  int* pitchOf[4];   // not owned; owned by the chart panels
  int* factorOf[4];  // not owned
};
