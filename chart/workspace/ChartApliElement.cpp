// The application object's data half. Paths are built in 260-byte buffers with bounded
// appends; a root too long for its folders is refused rather than cut into another folder.
#include "base/VoCompat.h"
#include "workspace/ChartApliElement.h"
#include "base/VoSjis.h"
#include "app/VoServerConfig.h"
#include "text/VoDate.h"
#include "text/VoFolder.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlTables.h"
#include "base/VoCodePage.h"
#include "text/VoPathText.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenPeriods.h"
#include "workspace/TodayData.h"
#include "input/VoYomikomiPopupX2.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

const size_t kPathSize = 260;
// The maker's servers; the accounts on them come from the configuration file.
const char kDefaultDataHost[] = "data.quillmarket.jp";
const char kDefaultUpdateHost[] = "update.quillmarket.jp";
const char kDefaultPort[] = "60000";
// The KABU+ service, and the pause it asks for between two files.
const char kDefaultKabuPlusHost[] = "csvex.com";
const int kDefaultKabuPlusWaitMin = 1000;
const int kDefaultKabuPlusWaitMax = 4000;
const int kLongestKabuPlusWait = 60000;

// parent + "\\" + name into a 260-byte buffer, made when missing, then copied to out.
int MakeNamedFolder(const char* parent, const char* name, char* out) {
  char path[kPathSize];
  // out is emptied before anything else, so a null parent or a joined path that does not fit
  // returns 0 with out left as an empty string.
  out[0] = '\0';
  if (parent == nullptr || !VoJoinPath(path, kPathSize, parent, name)) return 0;
  // The result of the create call is not checked: success is judged by the attribute test below,
  // so a folder that already existed also gives 1.
  CreateVoDirectory(path);
  VoStrCopy(out, kPathSize, path);
  // A plain file with the folder's name clears the directory bit, so the function returns 0
  // although out already holds the path.
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// CreateDirectoryA makes only the last component of the path, so the parent must exist first.
// Returns 1 when the folder was made or is already a directory.
int MakeFolder(const char* path) {
  if (CreateDirectoryA(path, nullptr)) return 1;
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The one schema for the in-memory scale database and the scale file. IF NOT EXISTS lets it run on
// a database that already has the table. code is the primary key that SaveCurrentScale's ON
// CONFLICT(code) relies on. The eight named columns are an x/y pair for each of the four periods
// d, w, m and y.
const char kScaleTableSql[] =
    "CREATE TABLE IF NOT EXISTS 'graphdata_tb' (code TEXT PRIMARY KEY,d_x_haba_p TEXT,d_y_ichimemori TEXT,"
    "w_x_haba_p TEXT,w_y_ichimemori TEXT,m_x_haba_p TEXT,m_y_ichimemori TEXT,y_x_haba_p TEXT,y_y_ichimemori TEXT,"
    "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,"
    "sonota9 TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,"
    "sonota16 TEXT,sonota17 TEXT)";

}  // namespace

// The three differ only in the folder name below the parent.
int CreateAcmasterFolder(const char* parent, char* out) { return MakeNamedFolder(parent, "acmaster", out); }
int CreateCodeFolder(const char* parent, char* out) { return MakeNamedFolder(parent, "code", out); }
int CreateMarketdayFolder(const char* parent, char* out) { return MakeNamedFolder(parent, "marketday", out); }

void ChartOneYearBackText(int year, int month, int day, char* out, size_t outSize) {
  tm t = {};
  // tm_year counts from 1900, and the extra 1 steps back a year: for 2024 this stores 123, which
  // reads as 2023.
  t.tm_year = year - 1 - 1900;
  t.tm_mon = month - 1;
  // The day is one more than given, so it may pass the month's end. For example, 2024-12-31
  // becomes 2023-12-32, which mktime turns into 2024-01-01.
  t.tm_mday = day + 1;
  t.tm_hour = 12;  // away from midnight, so that no daylight-saving shift moves the day
  t.tm_isdst = -1;
  // mktime normalises the fields of t in place; its return value is ignored and the fields are
  // read back below.
  mktime(&t);
  snprintf(out, outSize, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string ChartApliElement::GetToday() const { return getTodayDate(); }

// Uses the local clock, like the today date. The 32-byte buffer meets the size that
// ChartOneYearBackText asks for.
std::string ChartApliElement::GetOneYearBack() const {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[32];
  ChartOneYearBackText(now.wYear, now.wMonth, now.wDay, text, sizeof(text));
  return text;
}

// Of the int flags, todayFileOn starts at 0. codeAuto, buckupCreate, syncDunmorrowkaDb and
// useDunmorrowkaDayData start at 1.
ChartApliElement::ChartApliElement()
    : setteiDb(new VoSqlElement()),
      currentCode(nullptr),
      workCodes(new CodeList()),
      masterCodes(new CodeList()),
      bunsekiList(new BunsekiList()),
      todayData(new TodayDataList()),
      secondCodes(new CodeList()),
      documentThread(nullptr),
      updateAccepted(0),
      recentChartFiles(new VoStringList()),
      chartFileDb(new VoSqlElement()),
      chartMemoryDb(new VoSqlElement()),
      startIcon(nullptr),
      todayFileOn(0),
      codeAuto(1),
      buckupCreate(1),
      scaleFileDb(new VoSqlElement()),
      scaleDb(new VoSqlElement()),
      kabukaDb(new VoSqlElement()),
      syncDunmorrowkaDb(1),
      useDunmorrowkaDayData(1),
      kabuplusWaitMin(kDefaultKabuPlusWaitMin),
      kabuplusWaitMax(kDefaultKabuPlusWaitMax),
      closed(0) {
  // Every text buffer of the object is listed here so it starts as an empty string. SetDataRoot's
  // test of codeListCsvPath and LoadScaleFile's test of scaleFilePath depend on that.
  char* texts[] = {dataFolder,
                   codeFolder,
                   marketdayFolder,
                   ctrlFolder,
                   othersFolder,
                   codeListCsvPath,
                   defaultCodeListCsvPath,
                   bunkatsuCsvPath,
                   bunsekiCsvPath,
                   bunsekiDbPath,
                   userGraphDbPath,
                   okiniDbPath,
                   fileOpenHisDbPath,
                   chartFilePath,
                   todayFilePath,
                   startText,
                   scaleFilePath,
                   createCsvFolder,
                   kabuplusId,
                   kabuplusPw,
                   kabukaDbFolder,
                   buckupFolder,
                   marketdayFileName,
                   marketdayFilePath,
                   acmasterFolder,
                   commandLineText,
                   caFile,
                   updateCertName,
                   kabuplusHost};
  for (char* t : texts) t[0] = '\0';
  // One pop-up for each period, 0 daily to 3 yearly, the range that GetChartYomikomiPopup accepts.
  // Each gets the same colour key as the shared pop-up below.
  for (int i = 0; i < 4; ++i) {
    chartYomikomi[i] = new VoYomikomiPopupX2(const_cast<char*>(""), 0, 0, 0, 0);
    chartYomikomi[i]->SetCrKey(RGB(211, 211, 211));
    chartYomikomi[i]->SetLabelCrKey(0);
  }
  // Indexed 0 to 9 by GetDefaultChartCr. The memcpy relies on defaultChartCr also holding exactly
  // ten COLORREFs.
  static const COLORREF kDefaults[10] = {RGB(252, 252, 252), RGB(231, 231, 231), RGB(231, 231, 231), RGB(56, 56, 56),
                                         RGB(255, 255, 255), RGB(32, 32, 32),    RGB(24, 24, 24),    RGB(32, 32, 32),
                                         RGB(244, 244, 244), RGB(211, 211, 211)};
  memcpy(defaultChartCr, kDefaults, sizeof(defaultChartCr));
  VoStrCopyTo(defaultDateGridStyle, "―　実線");
  VoStrCopyTo(defaultPriceGridStyle, "―　実線");
  // Must be set before SetDataRoot, which joins it to the data root to make scaleFilePath.
  VoStrCopyTo(scaleFileName, "graphdata.qmd");
  // A null slot means no panel has registered its value, and SaveCurrentScale then stores the
  // default.
  for (int*& p : scaleOf) p = nullptr;
  // The shared pop-up may not exist yet, so it is only styled when present.
  if (GetVoYomikomiPopupX2() != nullptr) {
    GetVoYomikomiPopupX2()->SetCrKey(RGB(211, 211, 211));
    GetVoYomikomiPopupX2()->SetLabelCrKey(0);
  }
  // The hosts are the maker's; the accounts are not built in: they come with the program's
  // configuration (ReadServerConfig), so no password lives in the binary.
  SetUploadAccount("", "", kDefaultUpdateHost, kDefaultPort);
  // The argument order differs from SetUploadAccount above: here it is host, port, user, password;
  // there it is user, password, host, port.
  dataServer.SetAccount(kDefaultDataHost, kDefaultPort, "", "");
  VoStrCopyTo(kabuplusHost, kDefaultKabuPlusHost);
}

ChartApliElement::~ChartApliElement() {
  // The renewal thread uses this object to its end (the window's end leaves the object alone
  // when the thread outlives its bound).
  EndReferenceRenewal(this, INFINITE);
  // Guarded by closed, so an earlier explicit CloseApli makes this call do nothing.
  CloseApli();
}

void ChartApliElement::CloseApli() {
  if (closed) return;
  closed = 1;
  // The pointer is taken by reference so that each slot is left null after its delete.
  for (VoYomikomiPopupX2*& popup : chartYomikomi) {
    // An animation still fading only posts to the window; the destructor joins it.
    popup->Isthread(0);
    // IsWindow skips a handle whose window has already gone, so a window is not destroyed twice.
    if (popup->GetHWND() != nullptr && IsWindow(popup->GetHWND())) DestroyWindow(popup->GetHWND());
    delete popup;
    popup = nullptr;
  }
  // The addresses of the fields are taken so the loop can null the members themselves after
  // closing and deleting each connection.
  VoSqlElement** connections[] = {&chartFileDb, &chartMemoryDb, &scaleFileDb, &scaleDb, &kabukaDb};
  for (VoSqlElement** c : connections) {
    // GetDb yields the address of the element's handle. That handle is closed only when set, and
    // cleared before the element is deleted.
    if (*(*c)->GetDb() != nullptr) sqlite3_close(*(*c)->GetDb());
    *(*c)->GetDb() = nullptr;
    delete *c;
    *c = nullptr;
  }
  // Not owned: it points into the working list, so it is only cleared, never deleted.
  currentCode = nullptr;
  delete bunsekiList;
  bunsekiList = nullptr;
  delete workCodes;
  delete masterCodes;
  delete secondCodes;
  workCodes = masterCodes = secondCodes = nullptr;
  delete setteiDb;
  setteiDb = nullptr;
  delete todayData;
  todayData = nullptr;
  delete recentChartFiles;
  recentChartFiles = nullptr;
}

// config is filled with the current values first, so a key that is missing from the file keeps its
// host, port or service host.
int ChartApliElement::ReadServerConfig(const char* folder) {
  char path[kPathSize];
  if (folder == nullptr || !VoJoinPath(path, sizeof(path), folder, "quillmarket.cfg")) return 0;
  VoServerConfig config;
  config.dataHost = dataServer.GetHost();
  config.dataPort = dataServer.GetPort();
  config.updateHost = GetUploadHost();
  config.updatePort = GetUploadPort();
  config.kabuplusHost = kabuplusHost;
  // Nothing on the object changes before this point, so an unreadable file leaves every setting as
  // it was.
  if (!VoReadServerConfig(path, &config)) return 0;
  VoStrCopyTo(kabuplusHost, config.kabuplusHost.c_str());
  int waitMin = 0, waitMax = 0;
  // Applied only when the text parses. For example, "500 - 2000" sets 500 and 2000, while "abc" or
  // "" keeps the current pair.
  if (ChartParseWaitRange(config.kabuplusWaitMs.c_str(), &waitMin, &waitMax)) SetKabuPlusWait(waitMin, waitMax);
  VoStrCopyTo(updateCertName, config.updateCertName.c_str());
  VoStrCopyTo(caFile, config.caFile.c_str());
  dataServer.SetAccount(config.dataHost.c_str(), config.dataPort.c_str(), config.dataUser.c_str(),
                        config.dataPassword.c_str());
  dataServer.SetCertName(config.dataCertName.c_str());
  SetUploadAccount(config.updateUser.c_str(), config.updatePassword.c_str(), config.updateHost.c_str(),
                   config.updatePort.c_str());
  return 1;
}

int ChartApliElement::SetDataRoot(const char* root) {
  // A root of 260 bytes or more is refused before any folder is made or any path is set.
  if (root == nullptr || strlen(root) >= kPathSize) return 0;
  SetApliFolderPath(const_cast<char*>(root));
  const char* dataRoot = GetApliFolderPath();
  char path[kPathSize];
  // Each step still runs after an earlier failure because ok is only accumulated. The root is made
  // first, and data before kabukadb, because MakeFolder makes one level at a time.
  int ok = MakeFolder(dataRoot);
  ok &= VoJoinPath(dataFolder, kPathSize, dataRoot, "data") && MakeFolder(dataFolder);
  ok &= VoJoinPath(kabukaDbFolder, kPathSize, dataFolder, "kabukadb") && MakeFolder(kabukaDbFolder);
  // The backup path is only joined here, not created; ctrl, createcsv, log and uploader are
  // handled the same way.
  ok &= VoJoinPath(buckupFolder, kPathSize, dataFolder, "buckup");
  ok &= CreateCodeFolder(dataFolder, codeFolder);
  ok &= CreateMarketdayFolder(dataRoot, marketdayFolder);
  ok &= CreateAcmasterFolder(dataRoot, acmasterFolder);
  // Set from acmasterFolder even when that step failed, in which case the path is empty.
  SetMasterFolderPath(acmasterFolder);
  ok &= VoJoinPath(othersFolder, kPathSize, dataRoot, "others") && MakeFolder(othersFolder);
  ok &= VoJoinPath(ctrlFolder, kPathSize, dataRoot, "ctrl");
  // path is reused for tmp, log, uploader and settei.db. Each Set call runs before the next join
  // overwrites the buffer.
  ok &= VoJoinPath(path, kPathSize, dataRoot, "tmp") && MakeFolder(path);
  SetTempFolder(path);
  // The folder sits below tmp, so it is joined from path while path still holds the tmp folder.
  ok &= VoJoinPath(createCsvFolder, kPathSize, path, "createcsv");
  ok &= VoJoinPath(path, kPathSize, dataRoot, "log");
  SetLogFolder(path);
  ok &= VoJoinPath(path, kPathSize, dataRoot, "uploader");
  SetUploaderFolder(path);
  ok &= VoJoinPath(path, kPathSize, dataRoot, "settei.db");
  SetSetteiDbFilePath(path);
  ok &= VoJoinPath(bunsekiDbPath, kPathSize, dataRoot, "bunseki.db");
  ok &= VoJoinPath(userGraphDbPath, kPathSize, dataRoot, "usergraph.db");
  ok &= VoJoinPath(okiniDbPath, kPathSize, dataRoot, "okini.db");
  ok &= VoJoinPath(fileOpenHisDbPath, kPathSize, dataRoot, "fileopenhis.db");
  ok &= VoJoinPath(scaleFilePath, kPathSize, dataRoot, scaleFileName);
  ok &= VoJoinPath(bunkatsuCsvPath, kPathSize, othersFolder, "bunkatsudata.csv");
  ok &= VoJoinPath(bunsekiCsvPath, kPathSize, othersFolder, "bunseki.csv");
  ok &= VoJoinPath(defaultCodeListCsvPath, kPathSize, othersFolder, "yahoocode.csv");
  // A code list the user has already chosen is kept; only an empty path falls back to the
  // downloaded default.
  if (codeListCsvPath[0] == '\0') VoStrCopyTo(codeListCsvPath, defaultCodeListCsvPath);
  return ok;
}

void ChartApliElement::SetDataFolder(const char* path) { VoStrCopyTo(dataFolder, path); }
// A null host is stored as an empty string.
void ChartApliElement::SetKabuPlusHost(const char* host) { VoStrCopyTo(kabuplusHost, host ? host : ""); }

int ChartApliElement::SetKabuPlusWait(int minMs, int maxMs) {
  // For example, (4000, 1000) is refused because min > max, and (0, 60001) is refused by the upper
  // bound. Both fields change together or not at all.
  if (minMs < 0 || minMs > maxMs || maxMs > kLongestKabuPlusWait) return 0;
  kabuplusWaitMin = minMs;
  kabuplusWaitMax = maxMs;
  return 1;
}

// strtol skips leading blanks itself; the loops skip blanks after each number. Tracing "1000 -
// 4000": low is 1000, the blank is skipped to '-', then high is 4000 and the text ends, so it
// returns 1.
int ChartParseWaitRange(const char* text, int* minMs, int* maxMs) {
  if (text == nullptr || minMs == nullptr || maxMs == nullptr) return 0;
  char* end = nullptr;
  // strtol accepts a sign, so "-5-10" parses low as -5 and is refused by the check below.
  long low = strtol(text, &end, 10);
  if (end == text) return 0;
  while (*end == ' ') ++end;
  if (*end != '-') return 0;
  const char* second = end + 1;
  long high = strtol(second, &end, 10);
  if (end == second) return 0;
  while (*end == ' ') ++end;
  // Outputs are written only after every check passes, so a refused text leaves minMs and maxMs
  // untouched.
  if (*end != '\0' || low < 0 || low > high || high > kLongestKabuPlusWait) return 0;
  *minMs = (int)low;
  *maxMs = (int)high;
  return 1;
}
void ChartApliElement::SetChartFilePath(const char* path) { VoStrCopyTo(chartFilePath, path); }
void ChartApliElement::SetCreateCsvFolder(const char* path) { VoStrCopyTo(createCsvFolder, path); }
void ChartApliElement::SetKabuPlusId(const char* text) { VoStrCopyTo(kabuplusId, text); }
void ChartApliElement::SetKabuPlusPw(const char* text) { VoStrCopyTo(kabuplusPw, text); }

int ChartApliElement::SetCommandLineText(const char* text) {
  // Cleared first, so a refused text leaves the command line empty rather than holding the old
  // value.
  commandLineText[0] = '\0';
  if (text == nullptr || strlen(text) >= sizeof(commandLineText)) return 0;
  VoStrCopyTo(commandLineText, text);
  return 1;
}

int ChartApliElement::OpenKabukaDb() {
  char path[kPathSize];
  // The can't-open code is recorded in the element as well, so a caller reading the element's
  // result sees the same failure as this return value.
  if (kabukaDbFolder[0] == '\0' || !VoJoinPath(path, kPathSize, kabukaDbFolder, "kabuka.db")) {
    kabukaDb->SetSqlRet(SQLITE_CANTOPEN);
    return SQLITE_CANTOPEN;
  }
  return OpenKabukaDbFile(kabukaDb, path);
}

int ChartApliElement::OpenScaleDb() {
  // A writable array, because SQL_Open takes a non-const path. Each ":memory:" open gives its own
  // private database in SQLite.
  char memory[] = ":memory:";
  int rc = SQL_Open(memory, scaleDb->GetDb());
  scaleDb->SetSqlRet(rc);
  if (rc != SQLITE_OK) return rc;
  // Copied into a writable buffer because SQL_exec takes a non-const statement.
  char sql[sizeof(kScaleTableSql)];
  memcpy(sql, kScaleTableSql, sizeof(kScaleTableSql));
  rc = SQL_exec(*scaleDb->GetDb(), sql, nullptr, nullptr, nullptr);
  scaleDb->SetSqlRet(rc);
  return rc;
}

// The scales are saved before the switch so they are stored under the code being left. A null code
// is allowed.
void ChartApliElement::ChangeCode(CodeElm* code) {
  SaveCurrentScale();
  currentCode = code;
}

int ChartApliElement::SaveCurrentScale() {
  if (currentCode == nullptr || scaleDb == nullptr || *scaleDb->GetDb() == nullptr) return 0;
  {
    SQLList rows;
    SQLListRow* row = rows.CreateElm();
    // The row's elements bind in order to the 17 placeholders: the code, then the eight values for
    // the insert, then the same eight for the update.
    row->CreateElm(const_cast<char*>("code"), kSqlTypeText)->SetText(currentCode->GetCode());
    static const char* const kNames[8] = {"d_x_haba_p", "d_y_ichimemori", "w_x_haba_p", "w_y_ichimemori",
                                          "m_x_haba_p", "m_y_ichimemori", "y_x_haba_p", "y_y_ichimemori"};
    // The eight values twice: once for the insert, once for the update on conflict.
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 8; ++i) {
        // Slot i belongs to period i / 2. Even slots hold the pitch (the x column) and odd slots
        // the factor (the y column), as SetScaleAddress stores them.
        int* source = scaleOf[i];
        // A panel that has not registered its scale (or holds none yet) stores the default,
        // never 0: a 0 read back later would make the panel divide by it.
        int value = source != nullptr ? *source : 0;
        // For example, slot 3 (weekly factor) being null gives 0 here, and since 3 is odd it
        // stores kKeisenDefaultFactor.
        if (value <= 0) value = i % 2 == 0 ? kKeisenDefaultPitch : kKeisenDefaultFactor;
        char text[16];
        snprintf(text, sizeof(text), "%d", value);
        row->CreateElm(const_cast<char*>(kNames[i]), kSqlTypeText)->SetText(text);
      }
    }
    char sql[] =
        "INSERT INTO 'graphdata_tb' "
        "(code,d_x_haba_p,d_y_ichimemori,w_x_haba_p,w_y_ichimemori,m_x_haba_p,m_y_ichimemori,y_x_haba_p,y_y_ichimemori)"
        " values (?,?,?,?,?,?,?,?,?) on conflict(code) do update set d_x_haba_p = ?,d_y_ichimemori = ?,w_x_haba_p = "
        "?,w_y_ichimemori = ?,m_x_haba_p = ?,m_y_ichimemori = ?,y_x_haba_p = ?,y_y_ichimemori = ?;";
    return ExecSqlElm2(*scaleDb->GetDb(), sql, &rows, 0) == 1 ? 1 : 0;
  }
}

void ChartApliElement::SetMarketdayFileName(const char* name) {
  VoStrCopy(marketdayFileName, sizeof(marketdayFileName), name);
}
void ChartApliElement::SetMarketdayFilePath(const char* path) {
  VoStrCopy(marketdayFilePath, sizeof(marketdayFilePath), path);
}
void ChartApliElement::SetCodeListCsvPath(const char* path) {
  VoStrCopy(codeListCsvPath, sizeof(codeListCsvPath), path);
}
void ChartApliElement::SetStartText(const char* text) { VoStrCopy(startText, sizeof(startText), text); }

void ChartApliElement::SetTodayFilePath(const char* path) { VoStrCopy(todayFilePath, sizeof(todayFilePath), path); }

// Periods outside 0 to 3 are ignored. Period 2 (monthly) fills slots 4 and 5, which
// SaveCurrentScale writes as m_x_haba_p and m_y_ichimemori.
void ChartApliElement::SetScaleAddress(int period, int* pitch, int* factor) {
  if (period < 0 || period > 3) return;
  scaleOf[period * 2] = pitch;
  scaleOf[period * 2 + 1] = factor;
}

namespace {

// Runs one statement with optional text parameters (Shift-JIS, bound as UTF-8).
int ExecBound(sqlite3* db, const char* sql, const char* param) {
  sqlite3_stmt* stmt = nullptr;
  // Length -1 reads the statement up to its terminator; only the first statement in the text is
  // prepared.
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  std::string utf8 = param != nullptr ? VoSjisToUtf8(param) : std::string();
  // SQLITE_TRANSIENT makes SQLite keep its own copy of the UTF-8 text.
  if (param != nullptr) sqlite3_bind_text(stmt, 1, utf8.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  // SQLITE_ROW is counted as success as well, so a statement that returns rows is not reported as
  // a failure.
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace

int ChartApliElement::LoadScaleFile() {
  if (scaleFilePath[0] == '\0') return 0;
  // The file is opened on its own first so the table can be created when missing before its
  // contents are copied into memory.
  if (SQL_Open(scaleFilePath, scaleFileDb->GetDb()) != SQLITE_OK) {
    SQL_Close(scaleFileDb);
    return 0;
  }
  char sql[sizeof(kScaleTableSql)];
  memcpy(sql, kScaleTableSql, sizeof(kScaleTableSql));
  SQL_exec(*scaleFileDb->GetDb(), sql, nullptr, nullptr, nullptr);
  SQL_Close(scaleFileDb);
  // Any earlier in-memory scale database is closed before it is replaced, so its rows are
  // discarded.
  if (*scaleDb->GetDb() != nullptr) SQL_Close(scaleDb);
  int ok = PrepareConnectMemoryDb(scaleFileDb, scaleFilePath, scaleDb);
  // A file made by an older version may lack the table's row set; the table itself must exist.
  SQL_exec(*scaleDb->GetDb(), sql, nullptr, nullptr, nullptr);
  return ok;
}

int ChartApliElement::SaveScaleFile() {
  sqlite3* memory = *scaleDb->GetDb();
  if (memory == nullptr || scaleFilePath[0] == '\0') return 0;
  // The file must open (and hold its table) before anything of it is replaced.
  if (SQL_Open(scaleFilePath, scaleFileDb->GetDb()) != SQLITE_OK) {
    SQL_Close(scaleFileDb);
    return 0;
  }
  char create[sizeof(kScaleTableSql)];
  memcpy(create, kScaleTableSql, sizeof(kScaleTableSql));
  int rc = SQL_exec(*scaleFileDb->GetDb(), create, nullptr, nullptr, nullptr);
  SQL_Close(scaleFileDb);
  if (rc != SQLITE_OK) return 0;
  // The file path is bound as a parameter, converted to UTF-8, rather than written into the SQL
  // text.
  if (ExecBound(memory, "ATTACH ? AS filedb;", scaleFilePath) != SQLITE_OK) return 0;
  // The old rows go and the new ones come in one transaction: a failed copy leaves the file
  // as it was, never empty.
  int ok = ExecBound(memory, "BEGIN IMMEDIATE;", nullptr) == SQLITE_OK;
  if (ok) {
    ok = ExecBound(memory, "DELETE FROM filedb.graphdata_tb;", nullptr) == SQLITE_OK &&
         ExecBound(memory, "INSERT INTO filedb.graphdata_tb SELECT * FROM main.graphdata_tb;", nullptr) == SQLITE_OK &&
         ExecBound(memory, "COMMIT;", nullptr) == SQLITE_OK;
    if (!ok) ExecBound(memory, "ROLLBACK;", nullptr);
  }
  // Detached on every path, including after a failed BEGIN or ROLLBACK, so the next save can
  // attach filedb again.
  ExecBound(memory, "DETACH filedb;", nullptr);
  return ok ? 1 : 0;
}
