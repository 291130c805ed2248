// The application object's data half. Paths are built in 260-byte buffers with bounded
// appends; a root too long for its folders is refused rather than cut into another folder.
#include "base/VoCompat.h"
#include "workspace/ChartApliElement.h"
#include "base/VoSjis.h"
#include "input/VoYomikomiPopupX2.h"
#include "text/VoFolder.h"
#include "data/sql/VoSqlAccess.h"
#include "text/VoPathText.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenPeriods.h"

#include <cstdio>
#include <cstring>

namespace {

const size_t kPathSize = 260;

// parent + "\\" + name into a 260-byte buffer, made when missing, then copied to out.
int MakeNamedFolder(const char* parent, const char* name, char* out) {
  char path[kPathSize];
  out[0] = '\0';
  if (parent == nullptr || !VoJoinPath(path, kPathSize, parent, name)) return 0;
  CreateVoDirectory(path);
  VoStrCopy(out, kPathSize, path);
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int MakeFolder(const char* path) {
  if (CreateDirectoryA(path, nullptr)) return 1;
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

const char kScaleTableSql[] =
    "CREATE TABLE IF NOT EXISTS 'graphdata_tb' (code TEXT PRIMARY KEY,d_x_haba_p TEXT,d_y_ichimemori TEXT,"
    "w_x_haba_p TEXT,w_y_ichimemori TEXT,m_x_haba_p TEXT,m_y_ichimemori TEXT,y_x_haba_p TEXT,y_y_ichimemori TEXT,"
    "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,"
    "sonota9 TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,"
    "sonota16 TEXT,sonota17 TEXT)";

}  // namespace

int CreateAcmasterFolder(const char* parent, char* out) { return MakeNamedFolder(parent, "acmaster", out); }
int CreateCodeFolder(const char* parent, char* out) { return MakeNamedFolder(parent, "code", out); }
int CreateMarketdayFolder(const char* parent, char* out) { return MakeNamedFolder(parent, "marketday", out); }

ChartApliElement::ChartApliElement() : currentCode(nullptr), updateAccepted(0), startIcon(nullptr) {
  kabuPlusId[0] = kabuPlusPw[0] = '\0';
  startText[0] = acmasterFolder[0] = fileOpenHisDbPath[0] = commandLineText[0] = '\0';
  dataRoot[0] = kabukaDbFolder[0] = codeFolder[0] = marketdayFolder[0] = othersFolder[0] = '\0';
  marketdayFileName[0] = marketdayFilePath[0] = tempFolder[0] = setteiDbPath[0] = '\0';
  todayFilePath[0] = codeListCsvPath[0] = defaultCodeListCsvPath[0] = bunsekiDbPath[0] = '\0';
  useDunmorrowkaDayData = 1;
  syncDunmorrowkaDb = 0;
  todayFileOn = 0;
  codeAuto = 1;
  for (int i = 0; i < 4; ++i) {
    pitchOf[i] = nullptr;
    factorOf[i] = nullptr;
    chartPopups[i] = new VoYomikomiPopupX2(const_cast<char*>(""), 0, 0, 0, 0);
  }
}

ChartApliElement::~ChartApliElement() {
  for (VoYomikomiPopupX2*& popup : chartPopups) {
    // An animation still fading only posts to the window; the destructor joins it.
    popup->Isthread(0);
    if (popup->GetHWND() != nullptr && IsWindow(popup->GetHWND())) DestroyWindow(popup->GetHWND());
    delete popup;
    popup = nullptr;
  }
  if (*kabukaDb.GetDb() != nullptr) sqlite3_close(*kabukaDb.GetDb());
  if (*scaleDb.GetDb() != nullptr) sqlite3_close(*scaleDb.GetDb());
}

int ChartApliElement::SetDataRoot(const char* root) {
  if (strlen(root) >= sizeof(dataRoot)) return 0;
  VoStrCopy(dataRoot, sizeof(dataRoot), root);
  char dataFolder[kPathSize];
  int ok = MakeFolder(dataRoot);
  ok &= VoJoinPath(dataFolder, kPathSize, dataRoot, "data") && MakeFolder(dataFolder);
  ok &= VoJoinPath(kabukaDbFolder, kPathSize, dataFolder, "kabukadb") && MakeFolder(kabukaDbFolder);
  ok &= VoJoinPath(fileOpenHisDbPath, kPathSize, dataFolder, "fileopenhis.db");
  ok &= CreateCodeFolder(dataFolder, codeFolder);
  ok &= CreateMarketdayFolder(dataRoot, marketdayFolder);
  ok &= CreateAcmasterFolder(dataRoot, acmasterFolder);
  ok &= VoJoinPath(othersFolder, kPathSize, dataRoot, "others") && MakeFolder(othersFolder);
  ok &= VoJoinPath(tempFolder, kPathSize, dataRoot, "tmp") && MakeFolder(tempFolder);
  ok &= VoJoinPath(setteiDbPath, kPathSize, dataRoot, "settei.db");
  ok &= VoJoinPath(bunsekiDbPath, kPathSize, dataRoot, "bunseki.db");
  ok &= VoJoinPath(defaultCodeListCsvPath, kPathSize, othersFolder, "yahoocode.csv");
  if (codeListCsvPath[0] == '\0') VoStrCopy(codeListCsvPath, sizeof(codeListCsvPath), defaultCodeListCsvPath);
  return ok;
}

int ChartApliElement::SetCommandLineText(const char* text) {
  commandLineText[0] = '\0';
  if (text == nullptr || strlen(text) >= sizeof(commandLineText)) return 0;
  VoStrCopyTo(commandLineText, text);
  return 1;
}

int ChartApliElement::OpenKabukaDb() {
  char path[kPathSize];
  if (kabukaDbFolder[0] == '\0' || !VoJoinPath(path, kPathSize, kabukaDbFolder, "kabuka.db")) {
    kabukaDb.SetSqlRet(SQLITE_CANTOPEN);
    return SQLITE_CANTOPEN;
  }
  return OpenKabukaDbFile(&kabukaDb, path);
}

int ChartApliElement::OpenScaleDb() {
  char memory[] = ":memory:";
  int rc = SQL_Open(memory, scaleDb.GetDb());
  scaleDb.SetSqlRet(rc);
  if (rc != SQLITE_OK) return rc;
  char sql[sizeof(kScaleTableSql)];
  memcpy(sql, kScaleTableSql, sizeof(kScaleTableSql));
  rc = SQL_exec(*scaleDb.GetDb(), sql, nullptr, nullptr, nullptr);
  scaleDb.SetSqlRet(rc);
  return rc;
}

void ChartApliElement::ChangeCode(CodeElm* code) {
  if (currentCode != nullptr && *scaleDb.GetDb() != nullptr) {
    SQLList rows;
    SQLListRow* row = rows.CreateElm();
    row->CreateElm(const_cast<char*>("code"), kSqlTypeText)->SetText(currentCode->GetCode());
    static const char* const kNames[8] = {"d_x_haba_p", "d_y_ichimemori", "w_x_haba_p", "w_y_ichimemori",
                                          "m_x_haba_p", "m_y_ichimemori", "y_x_haba_p", "y_y_ichimemori"};
    // The eight values twice: once for the insert, once for the update on conflict.
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < 8; ++i) {
        int* source = i % 2 == 0 ? pitchOf[i / 2] : factorOf[i / 2];
        // A panel that has not registered its scale (or holds none yet) stores the default,
        // never 0: a 0 read back later would make the panel divide by it.
        int value = source != nullptr ? *source : 0;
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
    ExecSqlElm2(*scaleDb.GetDb(), sql, &rows, 0);
  }
  currentCode = code;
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

void ChartApliElement::SetKabuPlusId(const char* id) { VoStrCopy(kabuPlusId, sizeof(kabuPlusId), id); }
void ChartApliElement::SetKabuPlusPw(const char* password) { VoStrCopy(kabuPlusPw, sizeof(kabuPlusPw), password); }

void ChartApliElement::SetTodayFilePath(const char* path) { VoStrCopy(todayFilePath, sizeof(todayFilePath), path); }

void ChartApliElement::SetScaleAddress(int period, int* pitch, int* factor) {
  if (period < 0 || period > 3) return;
  pitchOf[period] = pitch;
  factorOf[period] = factor;
}
