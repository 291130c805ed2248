// The edit lock is advisory: it is read when a document is opened and when it is saved, and
// no file lock is involved. A working copy is reported opened only once its lock row is
// written, so a document nobody holds is never edited and saved as if it were held.
#include "base/VoCompat.h"
#include "app/FileOperater2.h"
#include "base/VoSjis.h"
#include "lists/VoFileListX.h"
#include "lists/VoFileListXElement.h"
#include "text/VoFolder.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlTables.h"
#include <stdio.h>
#include <string.h>

namespace {

const int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
const char kNamesUnset[] = "base_dirpath,base_fnameが設定されていません";
const char kOpenCaption[] = "CopyBaseFileToTmpCopydFile()";
const char kSaveCaption[] = "CopyTmpCopydToBaseFileFile()";
// The refusal names the lock's owner; a working copy without a readable lock names nobody.
const char kUnknownOwner[] = "不明";

void CloseIfOpen(VoSqlElement* e) {
  if (*e->GetDb() != nullptr) SQL_Close(e);
}

// Drops, creates and fills the lock table with this user's row; true when the row is there.
bool WriteEditLock(VoSqlElement* db, const char* user) {
  int rc = SQL_exec(*db->GetDb(), const_cast<char*>("DROP TABLE IF EXISTS 'usertable';"), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return false;
  rc = SQL_exec(*db->GetDb(),
                const_cast<char*>("CREATE TABLE IF NOT EXISTS 'usertable' (owner TEXT PRIMARY KEY,createdate TEXT,"
                                  "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT)"),
                nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return false;
  SYSTEMTIME now;
  GetLocalTime(&now);
  char date[32];
  snprintf(date, sizeof(date), "%04d-%02d-%02d %02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
  db->InitSqlList();
  SQLListRow* row = db->GetSqlList()->CreateElm();
  row->CreateElm(const_cast<char*>("owner"), kSqlTypeText)->SetText(const_cast<char*>(user));
  row->CreateElm(const_cast<char*>("createdate"), kSqlTypeText)->SetText(date);
  db->SetSuccessCnt(0);
  ExecSqlElm(const_cast<char*>("INSERT INTO 'usertable' (owner,createdate) values (?,?);"), db);
  return db->GetSuccessCnt() == 1 && db->GetErrorCnt() == 0;
}

void ListWorkingCopy(VoApliElement* application, char* path) {
  if (application == nullptr) return;
  VoFileListX* list = application->GetMyCreateTmpFileList();
  if (list == nullptr || list->SearchFilePath(path) != nullptr) return;
  list->CreateTmpElm()->SetFilePath(path);
}

bool JoinName(char* out, const char* folder, const char* prefix, const char* name) {
  int n = snprintf(out, MAX_PATH, "%s\\%s%s", folder, prefix, name);
  if (n <= 0 || n >= MAX_PATH) {
    out[0] = '\0';
    return false;
  }
  return true;
}

}  // namespace

bool VoReadEditLock(VoSqlElement* db, char* owner, char* date) {
  owner[0] = '\0';
  date[0] = '\0';
  db->InitSqlList();
  SQLList* list = db->GetSqlList();
  list->GetColumnList()->CreateElm(const_cast<char*>("owner"), kSqlTypeText);
  list->GetColumnList()->CreateElm(const_cast<char*>("createdate"), kSqlTypeText);
  db->SetSqlSend(const_cast<char*>("SELECT * FROM usertable;"));
  int rc = SQL_exec(*db->GetDb(), db->GetSqlSend(), SetSqlSQListCallback, list, nullptr);
  db->SetSqlRet(rc);
  if (rc != SQLITE_OK) return false;
  SQLListRow* row = list->GetIndexRow(1);
  if (row == nullptr) return false;
  SQLListElement* o = row->GetKeyElement(const_cast<char*>("owner"));
  SQLListElement* d = row->GetKeyElement(const_cast<char*>("createdate"));
  if (o == nullptr || d == nullptr || o->PeekText() == nullptr || d->PeekText() == nullptr) return false;
  VoStrCopy(owner, MAX_PATH, o->PeekText());
  VoStrCopy(date, MAX_PATH, d->PeekText());
  return true;
}

FileOperater2::FileOperater2(VoApliElement* app)
    : application(app), fileDb(new VoSqlElement()), memoryDb(new VoSqlElement()), updCnt(0), maxUpdCnt(0) {
  baseFileName[0] = '\0';
  baseDirPath[0] = '\0';
}

FileOperater2::~FileOperater2() {
  CloseIfOpen(fileDb);
  CloseIfOpen(memoryDb);
  delete fileDb;
  delete memoryDb;
}

void FileOperater2::SetBaseDirFile(char* folder, char* name) {
  VoStrCopy(baseDirPath, sizeof(baseDirPath), folder);
  VoStrCopy(baseFileName, sizeof(baseFileName), name);
}

void FileOperater2::SetBaseFilePath(char* out) {
  if (out != nullptr) JoinName(out, baseDirPath, "", baseFileName);
}

void FileOperater2::SetTmpFilePath(char* out) {
  if (out != nullptr) JoinName(out, baseDirPath, "~", baseFileName);
}

int FileOperater2::PrepareConnectMemoryDb() {
  char base[kPathSize];
  SetBaseFilePath(base);
  InitUpdCnt();
  return VoLoadDbIntoMemory(fileDb, base, memoryDb, true);
}

void FileOperater2::InitUpdCnt() {
  updCnt = 0;
  maxUpdCnt = 0;
}

int FileOperater2::RecyncMemoryDbToCopydDb() {
  int ok = BackupDb(fileDb, memoryDb);
  return ok;
}

void FileOperater2::YomikomiTableDb() {}
void FileOperater2::RefleshdCopydFile(int) {}
void FileOperater2::RefleshdUpdCnt() {}
void FileOperater2::PrepareCreateTableDb(int) {}
void FileOperater2::DeleteUpdNumDB(int) {}
void FileOperater2::UpdateCopydDbToMemoryDb() {}

int FileOperater2::CopyBaseFileToTmpCopydFile() {
  char base[kPathSize];
  char copy[kPathSize];
  if (baseDirPath[0] == '\0' || baseFileName[0] == '\0' || !JoinName(base, baseDirPath, "", baseFileName) ||
      !JoinName(copy, baseDirPath, "~", baseFileName)) {
    MessageBoxA(nullptr, kNamesUnset, kOpenCaption, MB_OK);
    return 0;
  }
  const char* user = application ? application->GetCpUserName() : "";
  HWND owner = application ? application->GetApliHWND() : nullptr;

  if (!isliveFile(base)) {
    VoSqlElement created;
    if (SQL_Open(base, created.GetDb(), kOpenFlags) == SQLITE_OK) SQL_Close(&created);
  }

  if (!isliveFile(copy)) {
    if (!CopyFileA(base, copy, FALSE)) {
      MessageBoxA(nullptr, "copy_fpathのコピーに失敗しました", kOpenCaption, MB_OK);
      return 0;
    }
    CloseIfOpen(fileDb);
    bool locked = SQL_Open(copy, fileDb->GetDb(), kOpenFlags) == SQLITE_OK && WriteEditLock(fileDb, user);
    CloseIfOpen(fileDb);
    if (!locked) {
      // A working copy without its lock would let the next opener believe nobody edits.
      DeleteFileA(copy);
      return 0;
    }
    ListWorkingCopy(application, copy);
    return 1;
  }

  CloseIfOpen(fileDb);
  if (SQL_Open(copy, fileDb->GetDb(), kOpenFlags) != SQLITE_OK) {
    CloseIfOpen(fileDb);
    return 0;
  }
  char lockOwner[kPathSize];
  char lockDate[kPathSize];
  if (VoReadEditLock(fileDb, lockOwner, lockDate)) {
    if (strcmp(lockOwner, user) == 0) {
      ListWorkingCopy(application, copy);
      CloseIfOpen(fileDb);
      return 1;
    }
    char question[1024];
    snprintf(question, sizeof(question),
             "他のユーザー（%s）が編集中です。強制的に編集しますか？（%sが編集中のデータは破棄されます）", lockOwner,
             lockOwner);
    int answer = MessageBoxA(owner, question, "確認", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
    if (answer != IDYES) {
      MessageBoxA(owner, "読み取り専用で開きます", "確認", MB_OK | MB_ICONINFORMATION);
      CloseIfOpen(fileDb);
      return 1;
    }
  }
  bool locked = WriteEditLock(fileDb, user);
  CloseIfOpen(fileDb);
  if (!locked) return 0;
  ListWorkingCopy(application, copy);
  return 1;
}

int FileOperater2::CopyTmpCopydToBaseFileFile() {
  char base[kPathSize];
  char copy[kPathSize];
  if (baseDirPath[0] == '\0' || baseFileName[0] == '\0' || !JoinName(base, baseDirPath, "", baseFileName) ||
      !JoinName(copy, baseDirPath, "~", baseFileName)) {
    MessageBoxA(nullptr, kNamesUnset, kSaveCaption, MB_OK);
    return 0;
  }
  const char* user = application ? application->GetCpUserName() : "";
  HWND owner = application ? application->GetApliHWND() : nullptr;

  char lockOwner[kPathSize] = "";
  char lockDate[kPathSize] = "";
  bool hasLock = false;
  CloseIfOpen(fileDb);
  // Read-only: a save must not create a missing working copy.
  if (SQL_Open(copy, fileDb->GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK) {
    hasLock = VoReadEditLock(fileDb, lockOwner, lockDate);
  }
  CloseIfOpen(fileDb);

  if (hasLock && strcmp(lockOwner, user) == 0) {
    UpdateCopydDbToMemoryDb();
    if (!CopyFileA(copy, base, FALSE)) {
      MessageBoxA(nullptr, "base_fpathのコピーに失敗しました", kSaveCaption, MB_OK);
      return 0;
    }
    return 1;
  }
  char text[1024];
  snprintf(text, sizeof(text), "現在読みとり専用でファイルを開いており保存ができません。（%s）が編集中です。）",
           hasLock ? lockOwner : kUnknownOwner);
  MessageBoxA(owner, text, "確認", MB_OK | MB_ICONINFORMATION);
  return 0;
}

void FileOperater2::AddUpdCnt() {
  ++updCnt;
  if (updCnt > maxUpdCnt) {
    maxUpdCnt = updCnt;
    return;
  }
  // Edits had been undone: the steps that could have been redone are gone.
  DeleteUpdNumDB(updCnt);
  maxUpdCnt = updCnt;
}

void FileOperater2::RedUpdCnt() {
  if (updCnt > 0) --updCnt;
}

int FileOperater2::ModoruHistory() {
  if (updCnt > 0) --updCnt;
  RefleshdUpdCnt();
  return 1;
}

int FileOperater2::SusumuHistory() {
  if (updCnt < maxUpdCnt) ++updCnt;
  RefleshdUpdCnt();
  return 1;
}

FileOperater3::~FileOperater3() {}
void FileOperater3::ClearControl() {}
void FileOperater3::InitPanel() {}
void FileOperater3::YomikomiTableDb() {}
