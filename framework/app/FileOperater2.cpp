// The edit lock is advisory: it is read when a document is opened and when it is saved, and
// no file lock is involved. A working copy is reported opened only once its lock row is
// written, so a document nobody holds is never edited and saved as if it were held.
#include "base/VoCompat.h"
#include "app/FileOperater2.h"
#include "base/VoModalOwner.h"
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
const char kWriteBackFailed[] = "保存できませんでした。文書は前回保存した内容のままです。";
// The new document is built beside the old one under this suffix and renamed over it.
const char kSavingSuffix[] = ".saving";
// Another program reading the document holds it open only for a moment.
const int kRenameAttempts = 10;
const DWORD kRenameRetryMs = 100;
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
    : application(app),
      fileDb(new VoSqlElement()),
      memoryDb(new VoSqlElement()),
      updCnt(0),
      maxUpdCnt(0),
      copyAheadStep(0) {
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
  int loaded = VoLoadDbIntoMemory(fileDb, base, memoryDb, true);
  if (loaded && RestartWorkingCopy(base)) copyAheadStep = 0;
  return loaded;
}

bool FileOperater2::RestartWorkingCopy(char* base) {
  char copy[kPathSize];
  if (!JoinName(copy, baseDirPath, "~", baseFileName)) return false;
  const char* user = application ? application->GetCpUserName() : "";
  bool restarted = true;
  CloseIfOpen(fileDb);
  // Read-write without create: a document opened without a working copy gets none here.
  if (SQL_Open(copy, fileDb->GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK) {
    char lockOwner[kPathSize];
    char lockDate[kPathSize];
    // Only the lock's owner saves, so only its working copy is brought back to the document;
    // another user's copy holds their unsaved work.
    if (VoReadEditLock(fileDb, lockOwner, lockDate) && strcmp(lockOwner, user) == 0) {
      restarted = VoCopyTablesFromFile(fileDb, base) == 1;
    }
  }
  CloseIfOpen(fileDb);
  return restarted;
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
  HWND owner = application ? application->GetApliHWND() : nullptr;
  if (baseDirPath[0] == '\0' || baseFileName[0] == '\0' || !JoinName(base, baseDirPath, "", baseFileName) ||
      !JoinName(copy, baseDirPath, "~", baseFileName)) {
    MessageBoxA(VoModalOwner(owner), kNamesUnset, kOpenCaption, MB_OK);
    return 0;
  }
  const char* user = application ? application->GetCpUserName() : "";

  if (!isliveFile(base)) {
    VoSqlElement created;
    if (SQL_Open(base, created.GetDb(), kOpenFlags) == SQLITE_OK) SQL_Close(&created);
  }

  if (!isliveFile(copy)) {
    if (!CopyFileA(base, copy, FALSE)) {
      MessageBoxA(VoModalOwner(owner), "copy_fpathのコピーに失敗しました", kOpenCaption, MB_OK);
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
    int answer = MessageBoxA(VoModalOwner(owner), question, "確認", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
    if (answer != IDYES) {
      MessageBoxA(VoModalOwner(owner), "読み取り専用で開きます", "確認", MB_OK | MB_ICONINFORMATION);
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
  HWND owner = application ? application->GetApliHWND() : nullptr;
  if (baseDirPath[0] == '\0' || baseFileName[0] == '\0' || !JoinName(base, baseDirPath, "", baseFileName) ||
      !JoinName(copy, baseDirPath, "~", baseFileName)) {
    MessageBoxA(VoModalOwner(owner), kNamesUnset, kSaveCaption, MB_OK);
    return 0;
  }
  const char* user = application ? application->GetCpUserName() : "";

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
    if (!WriteBackInOneTransaction(copy)) {
      MessageBoxA(VoModalOwner(owner), kWriteBackFailed, kSaveCaption, MB_OK | MB_ICONWARNING);
      return 0;
    }
    if (!ReplaceBaseWithWorkingCopy(copy, base)) {
      // The working copy now holds this step's state. The next write-back gives every key the
      // history changed its state at that save's step, but steps dropped by an edit after an
      // undo are no longer in the history: the copy goes back to the document, as at loading.
      // Another program may hold the document without sharing; then the copy stays ahead and
      // a drop of its steps first writes the state before them (AddUpdCnt).
      copyAheadStep = RestartWorkingCopy(base) ? 0 : updCnt;
      MessageBoxA(VoModalOwner(owner), "base_fpathのコピーに失敗しました", kSaveCaption, MB_OK);
      return 0;
    }
    return 1;
  }
  char text[1024];
  snprintf(text, sizeof(text), "現在読みとり専用でファイルを開いており保存ができません。（%s）が編集中です。）",
           hasLock ? lockOwner : kUnknownOwner);
  MessageBoxA(VoModalOwner(owner), text, "確認", MB_OK | MB_ICONINFORMATION);
  return 0;
}

bool FileOperater2::WriteBackInOneTransaction(char* copy) {
  CloseIfOpen(fileDb);
  if (SQL_Open(copy, fileDb->GetDb(), SQLITE_OPEN_READWRITE) != SQLITE_OK) {
    CloseIfOpen(fileDb);
    return false;
  }
  sqlite3* db = *fileDb->GetDb();
  // IMMEDIATE: a reader of the working copy is waited for now, not at the commit after all
  // the rows were written.
  if (SQL_exec(db, const_cast<char*>("BEGIN IMMEDIATE;"), nullptr, nullptr, nullptr) != SQLITE_OK) {
    CloseIfOpen(fileDb);
    return false;
  }
  fileDb->SetSqlRet(SQLITE_OK);
  UpdateCopydDbToMemoryDb();
  // An owner that closed the connection and wrote on its own has committed its own writes.
  if (*fileDb->GetDb() != db) return true;
  bool ok = fileDb->GetSqlRet() == SQLITE_OK;
  if (ok) ok = SQL_exec(db, const_cast<char*>("COMMIT;"), nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok && !sqlite3_get_autocommit(db)) SQL_exec(db, const_cast<char*>("ROLLBACK;"), nullptr, nullptr, nullptr);
  CloseIfOpen(fileDb);
  return ok;
}

bool FileOperater2::ReplaceBaseWithWorkingCopy(char* copy, char* base) {
  char temp[kPathSize];
  if (snprintf(temp, sizeof(temp), "%s%s", base, kSavingSuffix) >= (int)sizeof(temp)) return false;
  // A save killed earlier may have left its temporary file and journal; SQLite would roll that
  // journal into the new file, so both go first.
  char stale[kPathSize + 16];
  for (const char* suffix : {"", "-journal"}) {
    snprintf(stale, sizeof(stale), "%s%s", temp, suffix);
    DeleteFileA(stale);
    if (isliveFile(stale)) return false;
  }
  // The online backup copies one committed state of the working copy; a plain file copy could
  // meet a journal that is still hot.
  VoSqlElement from;
  VoSqlElement to;
  bool ok = SQL_Open(copy, from.GetDb(), SQLITE_OPEN_READONLY) == SQLITE_OK &&
            SQL_Open(temp, to.GetDb(), kOpenFlags) == SQLITE_OK && BackupDb(&to, &from) == 1;
  CloseIfOpen(&from);
  CloseIfOpen(&to);
  ok = ok && *from.GetDb() == nullptr && *to.GetDb() == nullptr;
  // The document is replaced in one rename; a reader holding it open for a moment is waited for.
  for (int attempt = 0; ok; ++attempt) {
    if (MoveFileExA(temp, base, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    if (attempt + 1 >= kRenameAttempts) break;
    Sleep(kRenameRetryMs);
  }
  DeleteFileA(temp);
  return false;
}

void FileOperater2::AddUpdCnt() {
  ++updCnt;
  if (updCnt > maxUpdCnt) {
    maxUpdCnt = updCnt;
    return;
  }
  // Edits had been undone: the steps that could have been redone are gone.
  if (copyAheadStep >= updCnt) WriteBackBeforeDrop(updCnt);
  DeleteUpdNumDB(updCnt);
  maxUpdCnt = updCnt;
}

void FileOperater2::WriteBackBeforeDrop(int n) {
  char copy[kPathSize];
  if (!JoinName(copy, baseDirPath, "~", baseFileName)) return;
  // A refused save left the state of a step from n on in the working copy; the keys only those
  // steps changed leave the history now, so no later write-back would name them. They get the
  // state before the drop while the history still knows them.
  char lockOwner[kPathSize] = "";
  char lockDate[kPathSize] = "";
  bool owner = false;
  CloseIfOpen(fileDb);
  if (SQL_Open(copy, fileDb->GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK) {
    owner = VoReadEditLock(fileDb, lockOwner, lockDate) &&
            strcmp(lockOwner, application ? application->GetCpUserName() : "") == 0;
  }
  CloseIfOpen(fileDb);
  // Another user who took the lock over since then starts from the document.
  if (!owner) {
    copyAheadStep = 0;
    return;
  }
  const int current = updCnt;
  updCnt = n - 1;
  if (WriteBackInOneTransaction(copy)) copyAheadStep = n - 1;
  updCnt = current;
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
