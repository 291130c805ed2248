// Fiscal-year records, their list and lookup, and the readers of the fiscal-year file.
#include "base/VoCompat.h"
#include "KaisyaNendo.h"
#include "app/VoApliElement.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include <stdlib.h>
#include <string.h>

// The leading backslash lets the name be appended straight to a folder path that has no trailing
// separator.
const char kKaisyanendoFileName[] = "\\kaisyanendojyouhou.mst";

namespace {
const size_t kPathSize = 260;
const char kSelectAll[] = "SELECT * FROM kaisyanendojyouhou_tb order by id;";
// These columns are declared as text after the integer id, in this order; the rows are later read
// by column name.
const char* const kTextColumns[] = {"kimei",          "kisuu",          "nengo", "kisyuhajime_nen", "kisyuhajime_tuki",
                                    "kisyuowari_nen", "kisyuowari_tuki"};

// folder + "\kaisyanendojyouhou.mst"; false (out empty) when it does not fit.
bool FilePathIn(const char* folder, char* out, size_t cap) {
  out[0] = '\0';
  // The >= keeps room for the terminator. The appended name is 23 bytes, so with cap 260 a folder
  // of up to 236 bytes fits.
  if (folder == nullptr || strlen(folder) + strlen(kKaisyanendoFileName) >= cap) return false;
  VoStrCopy(out, cap, folder);
  VoStrAppend(out, cap, kKaisyanendoFileName);
  return true;
}

const char* TextOf(SQLListRow* row, const char* column) {
  SQLListElement* e = row->GetKeyElement(const_cast<char*>(column));
  // A column missing from the row gives null, so callers leave that field at its cleared value.
  return e ? e->PeekText() : nullptr;
}

// Months counted from year 0, so that a month outside 1-12 rolls into the next or previous
// year as the calendar would.
long MonthIndex(int year, int month) { return (long)year * 12 + (month - 1); }
}  // namespace

// ---- element ----

KaisyaNendoElement::KaisyaNendoElement() { initialize(); }
KaisyaNendoElement::~KaisyaNendoElement() {}

void KaisyaNendoElement::initialize() {
  VoListXElement::initialize();
  kimei[0] = '\0';
  kisuu = 0;
  nengo[0] = '\0';
  kisyuHajimeYear = 0;
  kisyuHajimeMonth = 0;
  kisyuOwariYear = 0;
  kisyuOwariMonth = 0;
}

void KaisyaNendoElement::SetKimei(char* text) { VoStrCopyTo(kimei, text); }
void KaisyaNendoElement::SetNengo(char* text) { VoStrCopyTo(nengo, text); }

// ---- list ----

KaisyaNendoList::KaisyaNendoList() {}
KaisyaNendoList::~KaisyaNendoList() {}

KaisyaNendoElement* KaisyaNendoList::CreateElm() {
  KaisyaNendoElement* e = new KaisyaNendoElement();
  AppendElement(e);
  return e;
}

// Example: a period from 2023/4 to 2024/3 covers indexes 24279 to 24290. Asking for (2024,1) gives
// 24288, which matches, as does (2023,13). Both ends are inclusive, the first match wins when
// periods overlap, and a period that ends before it starts matches no month.
KaisyaNendoElement* KaisyaNendoList::GetKaisyaNendoElmYearMonth(int year, int month) {
  long asked = MonthIndex(year, month);
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    KaisyaNendoElement* period = static_cast<KaisyaNendoElement*>(e);
    long first = MonthIndex(period->GetKisyuHajimeYear(), period->GetKisyuHajimeMonth());
    long last = MonthIndex(period->GetKisyuOwariYear(), period->GetKisyuOwariMonth());
    if (first <= asked && asked <= last) return period;
  }
  return nullptr;
}

// ---- the file ----

void SetKaisyanendoJyouhouFilePath(char* out, VoApliElement* apli) {
  if (out == nullptr) return;
  // A null apli gives a null folder, which leaves out empty.
  FilePathIn(apli ? apli->GetMasterFolderPath() : nullptr, out, kPathSize);
}

void DeclareKaisyanendoColumns(SQLList* list) {
  list->GetColumnList()->CreateElm(const_cast<char*>("id"), kSqlTypeInt);
  for (const char* name : kTextColumns) list->GetColumnList()->CreateElm(const_cast<char*>(name), kSqlTypeText);
}

void SELECTSQL_kaisyanendojyouhou(char*, VoSqlElement* sql) {
  if (sql == nullptr) return;
  sql->InitSqlList();
  if (sql->GetSqlRet() != SQLITE_OK) return;
  DeclareKaisyanendoColumns(sql->GetSqlList());
  sql->SetSqlSend(const_cast<char*>(kSelectAll));
  // Rows arrive through SetSqlSQListCallback into the element's list, filled under the columns
  // declared just before; the statement's result code replaces the stored one for the caller to
  // test.
  int rc = SQL_exec(*sql->GetDb(), sql->GetSqlSend(), SetSqlSQListCallback, sql->GetSqlList(), nullptr);
  sql->SetSqlRet(rc);
}

void SetKaisyanendoJyouhouSQLList(char* statement, char* folder, SQLList* target) {
  if (statement == nullptr || target == nullptr) return;
  char path[kPathSize];
  // A path that does not fit returns before any element is allocated.
  if (!FilePathIn(folder, path, sizeof(path))) return;
  VoSqlElement* sql = new VoSqlElement();
  // Read only: a reader must not leave an empty file where none was.
  int rc = SQL_Open_ReadOnly(path, sql->GetDb());
  if (rc == SQLITE_OK) {
    DeclareKaisyanendoColumns(sql->GetSqlList());
    rc = SQL_exec(*sql->GetDb(), statement, SetSqlSQListCallback, sql->GetSqlList(), nullptr);
    if (rc == SQLITE_OK) CopySqlList(sql->GetSqlList(), target);
  }
  // Close and delete run on every path after the allocation, a failed open included.
  SQL_Close(sql);
  delete sql;
}

void SetListKaisyanendo(SQLList* rows, KaisyaNendoList* list) {
  if (rows == nullptr || list == nullptr) return;
  // The old elements are freed and the list is reset before filling, so an empty result leaves the
  // list empty rather than stale.
  list->Release();
  list->initialize();
  for (VoListXElement* r = rows->GetFirstElement(); r; r = r->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(r);
    KaisyaNendoElement* e = list->CreateElm();
    if (const char* t = TextOf(row, "kimei")) e->SetKimei(const_cast<char*>(t));
    // atoi yields 0 for text that is not a number, the same as the cleared value.
    if (const char* t = TextOf(row, "kisuu")) e->SetKisuu(atoi(t));
    if (const char* t = TextOf(row, "nengo")) e->SetNengo(const_cast<char*>(t));
    if (const char* t = TextOf(row, "kisyuhajime_nen")) e->SetKisyuHajimeYear(atoi(t));
    if (const char* t = TextOf(row, "kisyuhajime_tuki")) e->SetKisyuHajimeMonth(atoi(t));
    if (const char* t = TextOf(row, "kisyuowari_nen")) e->SetKisyuOwariYear(atoi(t));
    if (const char* t = TextOf(row, "kisyuowari_tuki")) e->SetKisyuOwariMonth(atoi(t));
  }
}

void SetStringListKaisyanendo(SQLList* rows, VoStringList* strings) {
  if (rows == nullptr || strings == nullptr) return;
  strings->Release();
  strings->initialize();
  for (VoListXElement* r = rows->GetFirstElement(); r; r = r->GetNextElement()) {
    const char* kimei = TextOf(static_cast<SQLListRow*>(r), "kimei");
    // Substituting "" keeps one string per row, so the string list's positions line up with the
    // rows.
    strings->CreateStringElm(const_cast<char*>(kimei ? kimei : ""));
  }
}
