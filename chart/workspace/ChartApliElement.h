// The chart program's application object: one per process, created first when the main window
// is built and deleted last when it goes. Beside the framework's context it holds the chart
// program's databases, code lists, folders and file paths, the data-server link, the default
// chart colours, the copies of the settings the panels and pages read, the scale database with
// the panels' scale addresses and the loading pop-ups of the four charts. The fields follow one
// fixed order, which the panels compiled against this header rely on; no virtual operations
// are added to the framework's.
#pragma once
#include "base/VoCompat.h"

#include <mutex>
#include <string>

#include "app/VoApliElement.h"
#include "data/sql/VoSqlElement.h"
#include "lists/VoStringList.h"
#include "workspace/Bunseki.h"
#include "workspace/CodeList.h"
#include "workspace/DataServer.h"
#include "workspace/KabukaDb.h"
#include "workspace/ReferenceFiles.h"

class TodayDataList;
class VoYomikomiPopupX2;

// The day one year before y-m-d with the day of the month one later, normalised the way the
// C library's mktime normalises it (2024-02-29 gives 2023-03-02), as "%04d-%02d-%02d" in out
// (32 bytes or more).
void ChartOneYearBackText(int year, int month, int day, char* out, size_t outSize);
// "min-max" in milliseconds (blanks around the numbers allowed) into minMs and maxMs; 1 when
// the text reads so with 0 <= min <= max <= 60000, else 0 and nothing written.
int ChartParseWaitRange(const char* text, int* minMs, int* maxMs);

// The code-master CSV page's values as last saved; the page starts from them. Nothing reads
// the stored keys at start, so the copy is empty (saved 0) until the first save.
struct CodeCsvSettei {
  static const int kTextSize = 16;
  int saved;
  char filePath[260];
  int conma;
  int tab;
  char retsu[6][kTextSize];  // code, name, market, sector, calendar, shown
  char dataGyo[kTextSize];
  char mojiCode[kTextSize];
};

class ChartApliElement : public VoApliElement {
 public:
  static const int kPathSize = 260;
  static const int kNoticeSize = 4096;

  // Builds the framework part, then every field below in its order: the connection objects
  // (no connection is opened), the code, analysis-graph, today's-price and recent lists, the
  // four loading pop-ups (no windows yet), today's date and the one-year-back date, the
  // defaults of the settings and the two server accounts read from the program's
  // configuration (ReadServerConfig).
  ChartApliElement();
  // CloseApli when it has not run.
  ~ChartApliElement();
  ChartApliElement(const ChartApliElement&) = delete;
  ChartApliElement& operator=(const ChartApliElement&) = delete;

  // The end of the object before it is freed: the loading pop-ups' windows destroyed and the
  // pop-ups deleted; the document, scale and price connections closed when open and deleted;
  // the lists and the settings connection deleted. Runs once; later calls do nothing.
  void CloseApli();

  // Reads the server accounts from "quillmarket.cfg" in the given folder (lines key=value:
  // data_host, data_port, data_user, data_password, data_cert_name, update_host,
  // update_port, update_user, update_password, update_cert_name, ca_file, kabuplus_host,
  // kabuplus_wait_ms). Keys that are absent keep the built-in host names and ports and an
  // empty account, with which no login is tried; a wait range that does not read as
  // "min-max" (0 <= min <= max <= 60000) keeps the built-in 1000-4000.
  // Returns 1 when the file was read.
  int ReadServerConfig(const char* folder);

  // Sets the data root (the program's folder under the user's application data) and makes
  // the folders below it: "data\kabukadb", "data\code", "marketday", "others", "tmp".
  // Every path of the table of folders is set; the framework's folder, temporary folder and
  // settings path too. Returns 1 when every folder exists afterwards.
  int SetDataRoot(const char* root);

  // Opens "kabuka.db" in the price-database folder and makes its table and indexes; the open
  // result stays in the price element. Returns the SQLite result code.
  int OpenKabukaDb();
  // Opens the in-memory scale database with its graphdata_tb.
  int OpenScaleDb();
  // The scale file "graphdata.qmd" (its graphdata_tb made when missing) copied into a new
  // in-memory scale database, every table but "usertable". 1 when the copy succeeded.
  int LoadScaleFile();
  // The in-memory graphdata_tb written over the file's in one transaction: the file keeps its
  // old rows when any step fails. 1 when written; 0 (nothing changed) when the file does not
  // open or the copy fails.
  int SaveScaleFile();
  // Saves the current code's scales, then makes the given code (or none) current.
  void ChangeCode(CodeElm* code);
  // The current code's scale row, upserted into the in-memory scale database (nothing
  // without a current code or a database). 1 when a row was written.
  int SaveCurrentScale();

  VoSqlElement* GetSetteiSqlElm() { return setteiDb; }
  // The local date now, "yyyy-mm-dd", and the day after the same date a year before: read from
  // the clock at each call, so that a program left open overnight works on the new day.
  std::string GetToday() const;
  std::string GetOneYearBack() const;
  CodeElm* GetCodeElm() { return currentCode; }
  CodeElm* GetCurrentCode() { return currentCode; }
  CodeList* GetCodeList() { return workCodes; }
  CodeList* GetMasterCodeList() { return masterCodes; }
  BunsekiList* GetBunsekiList() { return bunsekiList; }
  TodayDataList* GetTodayDataList() { return todayData; }
  char* GetDataFolder() { return dataFolder; }
  void SetDataFolder(const char* path);
  char* GetCodeFolder() { return codeFolder; }
  char* GetMarketdayFolder() { return marketdayFolder; }
  char* GetCtrlFolder() { return ctrlFolder; }
  char* GetOthersFolder() { return othersFolder; }
  // The code list's file: the chosen one, or the downloaded "yahoocode.csv" in "others".
  char* GetCodeListCsvPath() { return codeListCsvPath; }
  void SetCodeListCsvPath(const char* path);
  char* GetDefaultCodeListCsvPath() { return defaultCodeListCsvPath; }
  char* GetBunkatsuCsvPath() { return bunkatsuCsvPath; }
  char* GetBunsekiCsvPath() { return bunsekiCsvPath; }
  char* GetBunsekiDbPath() { return bunsekiDbPath; }
  char* GetUserGraphDbPath() { return userGraphDbPath; }
  char* GetOkiniDbPath() { return okiniDbPath; }
  // The recent chart documents: "fileopenhis.db" in the data root and the list the tool bar's
  // drop-down shows (newest first).
  char* GetFileOpenHisDbPath() { return fileOpenHisDbPath; }
  CodeList* GetCodeListCopy() { return secondCodes; }
  CodeList* GetSecondCodeList() { return secondCodes; }
  // The loading pop-up over period 0 (daily) to 3 (yearly).
  VoYomikomiPopupX2* GetChartYomikomiPopup(int period) {
    return period >= 0 && period < 4 ? chartYomikomi[period] : nullptr;
  }
  HANDLE GetDocumentThread() { return documentThread; }
  void SetDocumentThread(HANDLE thread) { documentThread = thread; }
  int GetUpdateAccepted() { return updateAccepted; }
  void SetUpdateAccepted(int flag) { updateAccepted = flag; }
  VoStringList* GetRecentChartFiles() { return recentChartFiles; }
  // The data server's account, control connection, TLS context and the address it resolved.
  DataServerLink* GetDataServer() { return &dataServer; }
  // Held by whoever talks over the data-server session after start: a chart load mirroring an
  // index's files on its thread, a renewal of the reference files on the window thread.
  std::mutex& GetDataServerLock() { return dataServerLock; }
  ReferenceFilesState* GetReferenceFiles() { return &referenceFiles; }
  char* GetChartFilePath() { return chartFilePath; }
  void SetChartFilePath(const char* path);
  VoSqlElement* GetChartFileDb() { return chartFileDb; }
  VoSqlElement* GetChartMemoryDb() { return chartMemoryDb; }
  // Default chart colours, 0 background to 9 volume outline (see kDefaultChartColours).
  COLORREF GetDefaultChartCr(int i) { return i >= 0 && i < 10 ? defaultChartCr[i] : 0; }
  char* GetDefaultDateGridStyle() { return defaultDateGridStyle; }
  char* GetDefaultPriceGridStyle() { return defaultPriceGridStyle; }
  // The start screen the charts show while no code is loaded: a picture drawn 500 x 100 and a
  // text (cut to 4095 bytes, never inside a double-byte character).
  HICON GetStartIcon() { return startIcon; }
  void SetStartIcon(HICON icon) { startIcon = icon; }
  char* GetTodayFilePath() { return todayFilePath; }
  void SetTodayFilePath(const char* path);
  int GetTodayFileOn() { return todayFileOn; }
  void SetTodayFileOn(int on) { todayFileOn = on; }
  int GetCodeAuto() { return codeAuto; }
  void SetCodeAuto(int on) { codeAuto = on; }
  int GetBuckupCreate() { return buckupCreate; }
  void SetBuckupCreate(int on) { buckupCreate = on; }
  char* GetStartText() { return startText; }
  void SetStartText(const char* text);
  char* GetScaleFileName() { return scaleFileName; }
  char* GetScaleFilePath() { return scaleFilePath; }
  VoSqlElement* GetScaleFileDb() { return scaleFileDb; }
  VoSqlElement* GetScaleDb() { return scaleDb; }
  // The panels' pitch and vertical scale factor, by period 0 daily to 3 yearly; the panels
  // own the values.
  void SetScaleAddress(int period, int* pitch, int* factor);
  int* GetScalePitch(int period) { return period >= 0 && period < 4 ? scaleOf[period * 2] : nullptr; }
  int* GetScaleFactor(int period) { return period >= 0 && period < 4 ? scaleOf[period * 2 + 1] : nullptr; }
  char* GetCreateCsvFolder() { return createCsvFolder; }
  void SetCreateCsvFolder(const char* path);
  VoSqlElement* GetKabukaDb() { return kabukaDb; }
  // Bytes of the KABU+ user ID and of its password, terminator included.
  static const int kKabuPlusFieldSize = 260;
  char* GetKabuPlusId() { return kabuplusId; }
  void SetKabuPlusId(const char* text);
  char* GetKabuPlusPw() { return kabuplusPw; }
  void SetKabuPlusPw(const char* text);
  char* GetKabukaDbFolder() { return kabukaDbFolder; }
  char* GetBuckupFolder() { return buckupFolder; }
  int GetSyncDunmorrowkaDb() { return syncDunmorrowkaDb; }
  void SetSyncDunmorrowkaDb(int on) { syncDunmorrowkaDb = on; }
  int GetUseDunmorrowkaDayData() { return useDunmorrowkaDayData; }
  void SetUseDunmorrowkaDayData(int on) { useDunmorrowkaDayData = on; }

  // Beside the Part's fields: what the chart workspace's load and the program's start need.
  char* GetSetteiDbPath() { return GetSetteiDbFilePath(); }
  char* GetMarketdayFileName() { return marketdayFileName; }
  void SetMarketdayFileName(const char* name);
  char* GetMarketdayFilePath() { return marketdayFilePath; }
  void SetMarketdayFilePath(const char* path);
  // The folders the data load makes on demand: the data root plus "\acmaster".
  char* GetAcmasterFolder() { return acmasterFolder; }
  // The program's command-line text; a document named there is opened at start. A text that
  // does not fit is refused (left empty), never cut. 1 when taken.
  int SetCommandLineText(const char* text);
  char* GetCommandLineText() { return commandLineText; }
  // The CA file the servers' certificates are checked against ("" for the system's store).
  char* GetCaFile() { return caFile; }
  // The name the update server's certificate must carry ("" for its host name).
  char* GetUpdateCertName() { return updateCertName; }
  // The KABU+ service's host (with ":port" when not 443) and the pause between two of its
  // files, drawn from min to max milliseconds: the service asks its users not to hurry it.
  char* GetKabuPlusHost() { return kabuplusHost; }
  void SetKabuPlusHost(const char* host);
  int GetKabuPlusWaitMin() { return kabuplusWaitMin; }
  int GetKabuPlusWaitMax() { return kabuplusWaitMax; }
  // 1 when taken: 0 <= min <= max <= 60000.
  int SetKabuPlusWait(int minMs, int maxMs);

  // The gate of the price connection: chart loads hold it shared, the data import tab's jobs
  // exclusive while they close, swap or write the database.
  KabukaDbGate* GetKabukaDbGate() { return &kabukaDbGate; }
  CodeCsvSettei* GetCodeCsvSettei() { return &codeCsvSettei; }

  // Logs in to the data server and fetches the start-up files: the "/marketday" mirror,
  // "bunkatsudata.csv" and "bunseki.csv" of "/others", and "yahoocode.csv" when the code list
  // is updated automatically ("codeauto_ch"). Returns 1 when the login succeeded.
  int ConnectDataServer();

 private:
  VoSqlElement* setteiDb;    // owned
  CodeElm* currentCode;      // not owned; an element of the working list
  CodeList* workCodes;       // owned
  CodeList* masterCodes;     // owned
  BunsekiList* bunsekiList;  // owned
  TodayDataList* todayData;  // owned
  char dataFolder[260];
  char codeFolder[260];
  char marketdayFolder[260];
  char ctrlFolder[260];
  char othersFolder[260];
  char codeListCsvPath[260];
  char defaultCodeListCsvPath[260];
  char bunkatsuCsvPath[260];
  char bunsekiCsvPath[260];
  char bunsekiDbPath[260];
  char userGraphDbPath[260];
  char okiniDbPath[260];
  char fileOpenHisDbPath[260];
  CodeList* secondCodes;                // owned
  VoYomikomiPopupX2* chartYomikomi[4];  // owned
  HANDLE documentThread;                // not owned; the document's own thread
  int updateAccepted;
  VoStringList* recentChartFiles;  // owned
  DataServerLink dataServer;
  char chartFilePath[260];
  VoSqlElement* chartFileDb;    // owned
  VoSqlElement* chartMemoryDb;  // owned
  COLORREF defaultChartCr[10];
  char defaultDateGridStyle[260];
  char defaultPriceGridStyle[260];
  HICON startIcon;  // not owned; the program's resource
  char todayFilePath[260];
  int todayFileOn;
  int codeAuto;
  int buckupCreate;
  char startText[4096];
  char scaleFileName[260];
  char scaleFilePath[260];
  VoSqlElement* scaleFileDb;  // owned
  VoSqlElement* scaleDb;      // owned
  int* scaleOf[8];            // not owned; owned by the chart panels (pitch, then step)
  char createCsvFolder[260];
  VoSqlElement* kabukaDb;  // owned
  char kabuplusId[kKabuPlusFieldSize];
  char kabuplusPw[kKabuPlusFieldSize];
  char kabukaDbFolder[260];
  char buckupFolder[260];
  int syncDunmorrowkaDb;
  int useDunmorrowkaDayData;

  char marketdayFileName[260];
  char marketdayFilePath[260];
  char acmasterFolder[260];
  char commandLineText[260];
  char caFile[260];
  char updateCertName[260];
  char kabuplusHost[260];
  int kabuplusWaitMin;
  int kabuplusWaitMax;
  int closed;
  KabukaDbGate kabukaDbGate;
  CodeCsvSettei codeCsvSettei = {};
  std::mutex dataServerLock;
  ReferenceFilesState referenceFiles;
};

// Each makes its folder below the parent (CreateVoDirectory) and copies the path into out
// (260 bytes). Returns 1 when the folder exists afterwards; a path that does not fit is refused
// and leaves out empty.
int CreateAcmasterFolder(const char* parent, char* out);
int CreateCodeFolder(const char* parent, char* out);
int CreateMarketdayFolder(const char* parent, char* out);
