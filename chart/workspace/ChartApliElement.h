// The chart program's application object, its data half: the folders under the data root,
// the long-lived price connection, the code lists and the current code, the analysis-graph
// definitions, the in-memory scale database with the panels' scale addresses, and the
// settings values the price data reads. The window half (frame, pop-ups, documents) joins it
// with the program's main window.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "data/sql/VoSqlElement.h"
#include "lists/VoStringList.h"
#include "workspace/Bunseki.h"
#include "workspace/CodeList.h"
#include "workspace/DataServer.h"

class VoYomikomiPopupX2;

class ChartApliElement : public VoApliElement {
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
  // 1 after the user accepted the software update; the updater starts at exit.
  int GetUpdateAccepted() { return updateAccepted; }
  void SetUpdateAccepted(int accepted) { updateAccepted = accepted; }
  // The KABU+ account of the daily download (kabuplusid, kabupluspw), each cut to 259 bytes.
  char* GetKabuPlusId() { return kabuPlusId; }
  void SetKabuPlusId(const char* id);
  char* GetKabuPlusPw() { return kabuPlusPw; }
  void SetKabuPlusPw(const char* password);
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
  // The recent chart documents: "fileopenhis.db" in the data folder and the list the tool
  // bar's drop-down shows (newest first).
  char* GetFileOpenHisDbPath() { return fileOpenHisDbPath; }
  VoStringList* GetRecentChartFiles() { return &recentChartFiles; }
  // The program's command-line text; a document named there is opened at start. A text that
  // does not fit is refused (left empty), never cut. 1 when taken.
  int SetCommandLineText(const char* text);
  char* GetCommandLineText() { return commandLineText; }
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
  // The start screen the charts show while no code is loaded: a picture drawn 500 x 100 and a
  // text (cut to 4095 bytes, never inside a double-byte character).
  HICON GetStartIcon() { return startIcon; }
  void SetStartIcon(HICON icon) { startIcon = icon; }
  char* GetStartText() { return startText; }
  void SetStartText(const char* text);
  // The folders the data load makes on demand: the data root plus "\acmaster", the data
  // folder's "code" and the data root's "marketday".
  char* GetAcmasterFolder() { return acmasterFolder; }

  // Logs in to the data server and fetches the start-up files: the "/marketday" mirror,
  // "bunkatsudata.csv" and "bunseki.csv" of "/others", and "yahoocode.csv" when the code list
  // is updated automatically ("codeauto_ch"). Returns 1 when the login succeeded.
  int ConnectDataServer();
  DataServerLink* GetDataServer() { return &dataServer; }
  // The loading popups over the four charts, by period 0 daily to 3 yearly; their windows are
  // made by whoever first shows them.
  VoYomikomiPopupX2* GetChartYomikomiPopup(int period) {
    return period >= 0 && period < 4 ? chartPopups[period] : nullptr;
  }

 private:
  char dataRoot[260];
  char kabukaDbFolder[260];
  VoSqlElement kabukaDb;
  char kabuPlusId[260];
  char kabuPlusPw[260];
  CodeElm* currentCode;  // not owned; an element of the working list
  int updateAccepted;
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
  HICON startIcon;   // not owned; the program's resource
  char startText[4096];
  char acmasterFolder[260];
  DataServerLink dataServer;
  char fileOpenHisDbPath[260];
  VoStringList recentChartFiles;
  char commandLineText[260];
  VoYomikomiPopupX2* chartPopups[4];  // owned
};

// Each makes its folder below the parent (CreateVoDirectory) and copies the path into out
// (260 bytes). Returns 1 when the folder exists afterwards; a path that does not fit is refused
// and leaves out empty.
int CreateAcmasterFolder(const char* parent, char* out);
int CreateCodeFolder(const char* parent, char* out);
int CreateMarketdayFolder(const char* parent, char* out);
