// The application log: rows of local date, time and message in table logtb of the log
// connection, and their dump to the text log. The connection's one result list is shared by
// the three operations, which the programs call from worker threads too: each runs under the
// object's log lock. Messages are cut so that every row fits the dump's line buffer whole.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "data/files/VoFileBytes.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include <stdio.h>
#include <string>
#include <vector>

namespace {

const int kTextType = 102;
char kCreateSql[] = "CREATE TABLE IF NOT EXISTS 'logtb' (date TEXT,time TEXT,naiyo TEXT);";
char kInsertSql[] = "INSERT INTO 'logtb' (date,time,naiyo) values (?,?,?);";
// rowid keeps rows of the same second in the order they were written.
char kSelectSql[] = "SELECT * FROM logtb order by date,time,rowid;";
char kDate[] = "date";
char kTime[] = "time";
char kNaiyo[] = "naiyo";
// "yyyy-mm-dd" "," "hh:mm:ss" "," and CR LF around the message, and the terminator.
const int kLineFrame = 10 + 1 + 8 + 1 + 2 + 1;
const int kMaxMessage = VoApliElement::kLogLineSize - kLineFrame;

void FreeErrorText(VoSqlElement* element) {
  if (*element->GetSqlErrMsg() != nullptr) {
    sqlite3_free(*element->GetSqlErrMsg());
    *element->GetSqlErrMsg() = nullptr;
  }
}

const char* ValueOf(SQLListRow* row, char* name) {
  SQLListElement* value = row->GetKeyElement(name);
  const char* text = value ? value->PeekText() : nullptr;
  return text ? text : "";
}

}  // namespace

void VoApliElement::CreateLogDb() {
  std::lock_guard<std::mutex> lock(logLock);
  sqlite3* db = *logSqlElm->GetDb();
  if (db == nullptr) return;
  FreeErrorText(logSqlElm);
  SQL_exec(db, kCreateSql, nullptr, nullptr, logSqlElm->GetSqlErrMsg());
}

void VoApliElement::UpdLog(char* text) {
  std::lock_guard<std::mutex> lock(logLock);
  sqlite3* db = *logSqlElm->GetDb();
  if (db == nullptr) return;
  SYSTEMTIME now;
  GetLocalTime(&now);
  char date[16];
  char time[16];
  snprintf(date, sizeof(date), "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
  snprintf(time, sizeof(time), "%02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
  std::vector<char> message(kMaxMessage + 1);
  VoStrCopy(message.data(), message.size(), text);

  SQLList* list = logSqlElm->GetSqlList();
  list->InitSqlList();
  SQLListRow* row = list->CreateElm();
  row->CreateElm(kDate, kTextType)->SetText(date);
  row->CreateElm(kTime, kTextType)->SetText(time);
  row->CreateElm(kNaiyo, kTextType)->SetText(message.data());
  // No box for a failed row: this runs on worker threads as well.
  ExecSqlElm2(db, kInsertSql, list, 0);
  list->InitSqlList();
}

void VoApliElement::LogReplacedCharacters(const char* path, int replacedLine) {
  if (replacedLine <= 0) return;
  std::vector<char> note(kMaxMessage + 1);
  VoDecodeReplacedNote(path, replacedLine, note.data(), (int)note.size());
  UpdLog(note.data());
}

void VoApliElement::WriteLogTxt() {
  std::lock_guard<std::mutex> lock(logLock);
  sqlite3* db = *logSqlElm->GetDb();
  // A log that did not open, or cannot be read, has nothing to say: the last good dump stays.
  if (db == nullptr) {
    logSqlElm->SetSqlRet(SQLITE_MISUSE);
    return;
  }
  SQLList* list = logSqlElm->GetSqlList();
  list->InitSqlList();
  list->GetColumnList()->CreateElm(kDate, kTextType);
  list->GetColumnList()->CreateElm(kTime, kTextType);
  list->GetColumnList()->CreateElm(kNaiyo, kTextType);
  FreeErrorText(logSqlElm);
  int rc = SQL_exec(db, kSelectSql, SetSqlSQListCallback, list, logSqlElm->GetSqlErrMsg());
  logSqlElm->SetSqlRet(rc);
  if (rc != SQLITE_OK) {
    list->InitSqlList();
    return;
  }

  std::string text;
  std::vector<char> line(kLogLineSize);
  for (VoListXElement* e = list->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(e);
    // The CR LF is kept room for: a longer message is cut at a character boundary.
    size_t cap = line.size() - 2;
    VoStrCopy(line.data(), cap, ValueOf(row, kDate));
    VoStrAppend(line.data(), cap, ",");
    VoStrAppend(line.data(), cap, ValueOf(row, kTime));
    VoStrAppend(line.data(), cap, ",");
    VoStrAppend(line.data(), cap, ValueOf(row, kNaiyo));
    size_t n = VoStrAppend(line.data(), line.size(), "\r\n");
    text.append(line.data(), n);
  }
  list->InitSqlList();
  // Through a temporary file: a dump cut short must not replace the last whole one. A failed
  // dump is not reported: it is written as the window closes or the session ends, where a box
  // would hold the close up, and the log database still has every line for the next dump.
  DWORD error = 0;
  VoReplaceFileBytes(logFileTxt, text, FILE_SHARE_READ, &error);
}
