#include "graph/ChartDocument.h"
#include "graph/ChartDocumentColumns.h"
#include "base/VoScopeGuard.h"

#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlStatement.h"
#include "data/sql/VoSqlTables.h"
#include "graph/GraphDrawElement.h"
#include "lists/VoStringElement.h"
#include "lists/VoStringList.h"
#include "text/VoColorText.h"
#include "workspace/CodeList.h"
#include "base/VoShellFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <unordered_set>

const char kOkiniCreateSql[] =
    "CREATE TABLE IF NOT EXISTS 'okinitb' (code TEXT PRIMARY KEY,sonota1 TEXT,sonota2 TEXT,sonota3 "
    "TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,sonota10 "
    "TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,sonota17 "
    "TEXT)";
const char kFileOpenCreateSql[] =
    "CREATE TABLE IF NOT EXISTS 'fileopentb' (path TEXT PRIMARY KEY,time INTEGER,sonota2 TEXT,sonota3 "
    "TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,sonota10 "
    "TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,sonota17 "
    "TEXT)";
const char kUntitledChartFileName[] = "無題.qmkt";
const char kDocumentBusyText[] = "ファイルの読み書きが終わるまでお待ちください";

namespace {

// An open reads a file someone may have sent. Reading a saved document takes a small part of
// this; past it the file holds something no save wrote (a table whose rows cost without end).
const DWORD kOpenReadMs = 30000;
// One row per favourite code, and a market lists far fewer codes: more rows are no favourites.
const int kMaxFavouriteRows = 100000;
// The owner's end waits this long for an open told to stop: it ends within milliseconds. A
// save is waited for to its end (a slow share or stick may take long; it is never cut).
const DWORD kEndThreadMs = 10000;
// The favourites are sorted with a look at the bound once per this many codes.
const int kFavouritesPerBoundCheck = 1024;
// The tables the open reads (and makes when missing) before the loader copies the rest.
const char* const kReadTables[] = {"okinitb", "graphctrltb"};

char* C(const char* s) { return const_cast<char*>(s); }

void AddText(SQLListRow* row, const char* name, const char* text) {
  row->CreateElm(C(name), kSqlTypeText)->SetText(C(text ? text : ""));
}
void AddInt(SQLListRow* row, const char* name, int v) { row->CreateElm(C(name), kSqlTypeInt)->SetValue(v); }

int Exec(VoSqlElement* db, const char* sql) {
  int rc = SQL_exec(*db->GetDb(), C(sql), nullptr, nullptr, nullptr);
  db->SetSqlRet(rc);
  return rc;
}

int ExecBound(VoSqlElement* db, const char* sql, const char** params, int count, SQLList* result) {
  int rc = SQL_execBind(*db->GetDb(), C(sql), const_cast<char**>(params), count,
                        result ? SetSqlSQListCallback : nullptr, result, nullptr);
  db->SetSqlRet(rc);
  return rc;
}

void CloseDb(VoSqlElement* db) {
  if (*db->GetDb() != nullptr) SQL_Close(db);
}

// The working copy keeps the document's state in its history twins only: the plain tables are
// made empty, which keeps a large document in memory once.
int LoadWorkingCopy(VoSqlElement* file, char* path, VoSqlElement* memory, const VoSentFileBound* bound = nullptr) {
  return VoLoadDbIntoMemory(file, path, memory, true, false, bound);
}

// Whether graphctrltb lacks the label column older documents were saved without (1), has it
// (0), or cannot be asked (-1). Asked of the statement's preparation, which reads no row.
int LacksLabelColumn(sqlite3* db) {
  VoSqlStatement probe;
  if (sqlite3_prepare_v2(db, "SELECT yoko_ichi FROM graphctrltb;", -1, probe.Out(), nullptr) == SQLITE_OK) return 0;
  return strcmp(sqlite3_errmsg(db), "no such column: yoko_ichi") == 0 ? 1 : -1;
}

// The folder part of a path (cut at its last backslash, never inside a double-byte character)
// and the name part.
void SplitPath(const char* path, char* folder, char* name) {
  const char* lastSlash = nullptr;
  for (const char* p = path; *p; ++p) {
    if (IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1] != 0) {
      ++p;
      continue;
    }
    if (*p == '\\' || *p == '/') lastSlash = p;
  }
  if (lastSlash == nullptr) {
    folder[0] = 0;
    VoStrCopy(name, 260, path);
    return;
  }
  std::string f(path, lastSlash - path);
  VoStrCopy(folder, 260, f.c_str());
  VoStrCopy(name, 260, lastSlash + 1);
}

// The favourites of a document sorted against the code list: the codes the list holds, and
// those it lacks (each once, in the order first met), which the next save writes back.
struct SortedFavourites {
  std::vector<CodeElm*> found;
  std::vector<std::string> carried;
};

// One look-up per favourite: a document may name 100,000 codes the list lacks, and a search of
// the list, or of the codes carried so far, for each of them cost tens of seconds. false when
// the bound (may be null) passed first; out is then incomplete.
bool SortFavourites(CodeList* codes, const std::vector<std::string>& wanted, const VoSentFileBound* bound,
                    SortedFavourites* out) {
  // An open its owner left past the bound finds the stop here, before it reads the list.
  if (VoSentFileBoundPassed(bound)) return false;
  std::unordered_map<std::string, CodeElm*> listed;
  int n = 0;
  if (codes != nullptr) {
    for (VoListXElement* e = codes->GetFirstElement(); e; e = e->GetNextElement()) {
      if (++n % kFavouritesPerBoundCheck == 0 && VoSentFileBoundPassed(bound)) return false;
      CodeElm* code = static_cast<CodeElm*>(e);
      // The first of a code listed twice, as a search of the list finds.
      listed.emplace(code->GetCode(), code);
    }
  }
  std::unordered_set<std::string> carried;
  for (const std::string& code : wanted) {
    if (++n % kFavouritesPerBoundCheck == 0 && VoSentFileBoundPassed(bound)) return false;
    auto found = listed.find(code);
    if (found != listed.end()) {
      out->found.push_back(found->second);
    } else if (carried.insert(code).second) {
      out->carried.push_back(code);
    }
  }
  return !VoSentFileBoundPassed(bound);
}

}  // namespace

ChartDocument::ChartDocument()
    : currentStep(0),
      highestStep(0),
      savedStep(0),
      savingStep(-1),
      flags(std::make_shared<ThreadFlags>()),
      stopDeadline(0),
      thread(nullptr) {
  docPath[0] = savedPath[0] = docName[0] = docFolder[0] = 0;
  VoStrCopyTo(docName, kUntitledChartFileName);
}

ChartDocument::~ChartDocument() {
  if (EndThread()) CloseDb(&work);
}

void ChartDocument::SetPaths(const char* path, int named) {
  VoStrCopyTo(docPath, path);
  char folder[260];
  char name[260];
  SplitPath(docPath, folder, name);
  VoStrCopyTo(docName, name);
  if (named) {
    VoStrCopyTo(savedPath, docPath);
    VoStrCopyTo(docFolder, folder);
  } else {
    savedPath[0] = 0;
  }
}

void ChartDocument::SetUntitled(const char* tempFolder) {
  std::string path = std::string(tempFolder ? tempFolder : "") + "\\" + kUntitledChartFileName;
  SetPaths(path.c_str(), 0);
}

int ChartDocument::InitChartFile(CodeList* codes) {
  VoSqlElement file;
  if (SQL_Open(docPath, file.GetDb()) != SQLITE_OK) {
    CloseDb(&file);
    return 0;
  }
  int ok = Exec(&file, "DROP TABLE IF EXISTS 'okinitb';") == SQLITE_OK && Exec(&file, kOkiniCreateSql) == SQLITE_OK &&
           Exec(&file, "DROP TABLE IF EXISTS 'graphctrltb';") == SQLITE_OK &&
           Exec(&file, GraphCtrlCreateSql()) == SQLITE_OK;
  if (codes != nullptr) {
    for (VoListXElement* e = codes->GetFirstElement(); e; e = e->GetNextElement())
      static_cast<CodeElm*>(e)->SetOkini(0);
  }
  carried.clear();
  VoSqlElement fresh;
  if (ok) ok = LoadWorkingCopy(&file, docPath, &fresh);
  CloseDb(&file);
  if (!ok) {
    CloseDb(&fresh);
    return 0;
  }
  CloseDb(&work);
  *work.GetDb() = *fresh.GetDb();
  fresh.InitDb();
  ClearHistorySteps();
  return 1;
}

int ChartDocument::Open(const char* path, CodeList* codes) { return OpenHeld(path, codes, flags); }

int ChartDocument::OpenHeld(const char* path, CodeList* codes, const std::shared_ptr<ThreadFlags>& held) {
  if (path == nullptr || path[0] == 0 || strlen(path) >= sizeof(docPath)) return 0;
  char copied[260];
  VoStrCopyTo(copied, path);
  const VoSentFileBound bound = {GetTickCount64() + kOpenReadMs, &held->stopping};
  VoSqlElement file;
  if (SQL_Open(copied, file.GetDb()) != SQLITE_OK) {
    CloseDb(&file);
    return 0;
  }
  VoSqlTreatAsSentFile(*file.GetDb(), &bound);
  // A view (or virtual table) under a name read here would compute its rows, as many as its
  // sender likes, and "IF NOT EXISTS" would keep it: refused before anything is read or made.
  int ok = 1;
  for (const char* name : kReadTables) ok = ok && VoSqlNameIsTableOrFree(*file.GetDb(), name);
  SQLList favourites;
  favourites.GetColumnList()->CreateElm(C("code"), kSqlTypeText);
  char rowLimit[16];
  snprintf(rowLimit, sizeof(rowLimit), "%d", kMaxFavouriteRows + 1);
  const char* limitParam[] = {rowLimit};
  ok = ok && Exec(&file, kOkiniCreateSql) == SQLITE_OK &&
       ExecBound(&file, "SELECT * FROM okinitb LIMIT ?;", limitParam, 1, &favourites) == SQLITE_OK &&
       favourites.GetCount() <= kMaxFavouriteRows && Exec(&file, GraphCtrlCreateSql()) == SQLITE_OK;
  if (ok) {
    const int lacks = LacksLabelColumn(*file.GetDb());
    if (lacks == 1) ok = Exec(&file, "ALTER TABLE graphctrltb ADD COLUMN yoko_ichi INTEGER;") == SQLITE_OK;
    if (lacks < 0) ok = 0;
  }
  VoSqlElement fresh;
  if (ok) ok = LoadWorkingCopy(&file, copied, &fresh, &bound);
  CloseDb(&file);
  // The favourites are sorted within the read's bound, before anything is taken.
  SortedFavourites sorted;
  if (ok) {
    std::vector<std::string> wanted;
    for (int i = 1;; ++i) {
      SQLListRow* row = favourites.GetIndexRow(i);
      if (row == nullptr) break;
      SQLListElement* code = row->GetKeyElement(C("code"));
      if (code != nullptr && code->PeekText() != nullptr) wanted.push_back(code->PeekText());
    }
    ok = SortFavourites(codes, wanted, &bound, &sorted);
  }
  // Told to stop, the open takes nothing: its owner is going with the code list.
  if (held->stopping.load() != 0) ok = 0;
  if (!ok) {
    // The previous document stays whole, paths included: a later save must not write it over
    // the file that failed to open.
    CloseDb(&fresh);
    return 0;
  }
  CloseDb(&work);
  *work.GetDb() = *fresh.GetDb();
  fresh.InitDb();
  SetPaths(copied, 1);
  if (codes != nullptr) {
    for (VoListXElement* e = codes->GetFirstElement(); e; e = e->GetNextElement())
      static_cast<CodeElm*>(e)->SetOkini(0);
  }
  for (CodeElm* code : sorted.found) code->SetOkini(1);
  // A code the list lacks today (a changed list, a delisted code) is kept for the save.
  carried = std::move(sorted.carried);
  ClearHistorySteps();
  return 1;
}

void ChartDocument::TakeFavourites(CodeList* codes, const std::vector<std::string>& marked) {
  std::vector<std::string> all = marked;
  all.insert(all.end(), carried.begin(), carried.end());
  SortedFavourites sorted;
  SortFavourites(codes, all, nullptr, &sorted);
  for (CodeElm* code : sorted.found) code->SetOkini(1);
  carried = std::move(sorted.carried);
}

int ChartDocument::Save(const char* path, CodeList* codes) {
  int ok = SaveStep(path, codes, currentStep);
  if (ok) savedStep = currentStep;
  return ok;
}

int ChartDocument::SaveStep(const char* path, CodeList* codes, int savedStep) {
  const char* target = path != nullptr && path[0] != 0 ? path : docPath;
  std::string temp = std::string(target) + ".saving";
  if (target[0] == 0 || strlen(target) >= sizeof(docPath) || temp.size() >= 260 || *work.GetDb() == nullptr) return 0;
  std::string finalPath = target;

  // The new document is written beside the old one and replaces it only when complete; tables
  // this program does not know are carried over by starting from a copy of the old file.
  // A save killed earlier may have left its temporary file and journal; SQLite would roll
  // that journal into the new copy, so both go first.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::string stale = temp + suffix;
    DeleteFileA(stale.c_str());
    if (VoFileExists(stale.c_str())) return 0;
  }
  if (VoFileExists(finalPath.c_str()) && !CopyFileA(finalPath.c_str(), temp.c_str(), FALSE)) return 0;

  SQLList state;
  DeclareChartDocColumns(&state);
  char step[16];
  snprintf(step, sizeof(step), "%d", savedStep);
  const char* stepParam[] = {step};
  int ok = ExecBound(&work,
                     "SELECT *,MAX(updnum) FROM history_graphctrltb where updnum <= ? group by idkikancode order by "
                     "id,updnum;",
                     stepParam, 1, &state) == SQLITE_OK;

  SQLList objects;
  for (int i = 1; ok; ++i) {
    SQLListRow* source = state.GetIndexRow(i);
    if (source == nullptr) break;
    SQLListElement* shown = source->GetKeyElement(C(kChartDocColumns[kColViewBl].name));
    if (shown == nullptr || shown->PeekText() == nullptr || strcmp(shown->PeekText(), "1") != 0) continue;
    SQLListRow* row = objects.CreateElm();
    for (const ChartDocColumn& c : kChartDocColumns) {
      SQLListElement* v = source->GetKeyElement(C(c.name));
      if (v == nullptr && &c == &kChartDocColumns[kColYokoIchi]) {
        AddInt(row, c.name, 1);
      } else if (v == nullptr) {
        // No value: an element of no type binds nothing, so the column stays NULL.
        row->CreateElm(C(c.name), 0);
      } else if (c.isInt) {
        AddInt(row, c.name, v->GetValue());
      } else {
        AddText(row, c.name, v->PeekText());
      }
    }
  }
  SQLList okini;
  if (codes != nullptr) {
    for (VoListXElement* e = codes->GetFirstElement(); e; e = e->GetNextElement()) {
      CodeElm* code = static_cast<CodeElm*>(e);
      if (code->GetOkini()) AddText(okini.CreateElm(), "code", code->GetCode());
    }
  }
  for (const std::string& code : carried) AddText(okini.CreateElm(), "code", code.c_str());

  VoSqlElement file;
  if (ok) ok = SQL_Open(C(temp.c_str()), file.GetDb()) == SQLITE_OK;
  // The copy of the file saved over may be one someone sent; nothing of it is read.
  if (ok) VoSqlTreatAsSentFile(*file.GetDb(), nullptr);
  if (ok) {
    ok = Exec(&file, "DROP TABLE IF EXISTS 'okinitb';") == SQLITE_OK && Exec(&file, kOkiniCreateSql) == SQLITE_OK &&
         ExecSqlElm2(*file.GetDb(), C("INSERT OR IGNORE INTO 'okinitb' (code) VALUES (?);"), &okini, 0) ==
             okini.GetCount() &&
         Exec(&file, "DROP TABLE IF EXISTS 'graphctrltb';") == SQLITE_OK &&
         Exec(&file, GraphCtrlCreateSql()) == SQLITE_OK &&
         ExecSqlElm2(*file.GetDb(), C(GraphCtrlInsertSql()), &objects, 0) == objects.GetCount();
  }
  CloseDb(&file);
  if (ok) ok = *file.GetDb() == nullptr;
  if (ok) ok = MoveFileExA(temp.c_str(), finalPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!ok) {
    DeleteFileA(temp.c_str());
    DeleteFileA((temp + "-journal").c_str());
    return 0;
  }
  if (path != nullptr && path[0] != 0) SetPaths(finalPath.c_str(), 1);
  return 1;
}

void ChartDocument::DeleteHistory(int n) {
  SQLList rows;
  AddInt(rows.CreateElm(), "updnum", n);
  if (*work.GetDb() != nullptr)
    ExecSqlElm2(*work.GetDb(), C("DELETE FROM history_graphctrltb WHERE updnum >= ?;"), &rows, 0);
}

void ChartDocument::AddHistoryStep() {
  int next = currentStep + 1;
  currentStep = next;
  if (highestStep >= next) DeleteHistory(next);
  highestStep = next;
  // The step number now names a new state: a saved (or being saved) state of that number or
  // above can no longer be reached by undo or redo.
  if (savedStep >= next) savedStep = -1;
  if (savingStep >= next) savingStep = -1;
}

void ChartDocument::CreateGraphCtrlRow(SQLList* rows, const char* period, GraphDrawElement* e, const char* code) {
  ChartDocRowValues v;
  char key[300];
  snprintf(key, sizeof(key), "%d%s%s", e->id, period, code);
  char colour[16];
  v.Text(kColIdKikanCode, key);
  v.Int(kColId, e->id);
  v.Text(kColClassName, e->className);
  v.Text(kColDate, e->date);
  v.Text(kColEndDate, e->endDate);
  v.Int(kColHichi, e->hichi);
  v.Int(kColVichi, e->vichi);
  v.Text(kColTakaneKijyun, e->highAnchor ? "1" : "0");
  v.Int(kColRangeX, e->xOffset);
  v.Int(kColRangeY, e->yOffset);
  v.Int(kColInitRangeY, e->initYOffset);
  v.Text(kColStr, e->text);
  v.Int(kColLeft, e->left);
  v.Int(kColTop, e->top);
  v.Int(kColWidth, e->width);
  v.Int(kColHeight, e->GetHeight());
  ConvertCRtoTCHAR(e->textCr, colour);
  v.Text(kColFontCr, colour);
  v.Int(kColFontSize, e->fontSize);
  v.Int(kColFontWeight, e->fontWeight);
  v.Text(kColFontMenu, e->face);
  ConvertCRtoTCHAR(e->penCr, colour);
  v.Text(kColPenCr, colour);
  v.Int(kColPenStyle, e->penStyle);
  v.Int(kColPenWidth, e->penWidth);
  v.Yen(kColPrevPixelToYen, e->prevYenPerPixel);
  v.Yen(kColPixelToYen, e->yenPerPixel);
  v.Int(kColInitYIchimemori, e->initVScale);
  v.Int(kColInitXHabaP, e->initPitch);
  v.Yen(kColInitPixelToYen, e->initYenPerPixel);
  v.Text(kColViewBl, e->visible ? "1" : "0");
  v.Text(kColKikan, period);
  const char* dayCount = "";
  const char* nehaba = "";
  int endKind = 0, startKind = 0, endPixel = 0, endYOffset = 0, labelPos = 1;
  const char* startDate = "";
  const char* owariDate = "";
  if (strcmp(e->className, "RangeTimeElm") == 0) {
    dayCount = static_cast<RangeTimeElm*>(e)->dayCount;
  } else if (strcmp(e->className, "RangeNedanElm") == 0) {
    RangeNedanElm* r = static_cast<RangeNedanElm*>(e);
    nehaba = r->nehaba;
    endKind = r->endPriceKind;
    startKind = r->startPriceKind;
    endPixel = r->endPixel;
    startDate = r->startDate;
    owariDate = r->owariDate;
    labelPos = r->labelPos;
  } else if (strcmp(e->className, "LineElm") == 0) {
    endYOffset = static_cast<LineElm*>(e)->endYOffset;
  }
  v.Text(kColDayCount, dayCount);
  v.Text(kColNehaba, nehaba);
  v.Int(kColEndYonhonne, endKind);
  v.Int(kColStartYonhonne, startKind);
  v.Int(kColEndPixel, endPixel);
  v.Text(kColStartDate, startDate);
  v.Text(kColOwariDate, owariDate);
  v.Int(kColEndRangeY, endYOffset);
  v.Text(kColCode, code);
  v.Int(kColYokoIchi, labelPos);
  v.AddTo(rows->CreateElm());
}

void ChartDocument::AddStepRow(SQLList* rows, const char* period, GraphDrawElement* e, const char* code) {
  CreateGraphCtrlRow(rows, period, e, code);
  AddInt(static_cast<SQLListRow*>(rows->GetLastElement()), "updnum", currentStep);
}

int ChartDocument::WriteStepRows(SQLList* rows) {
  if (*work.GetDb() == nullptr) return 0;
  return ExecSqlElm2(*work.GetDb(), C(HistoryInsertSql()), rows, 0) == rows->GetCount() ? 1 : 0;
}

int ChartDocument::RecordStep(const char* period, const char* code, GraphDrawElement** objects, int count) {
  if (*work.GetDb() == nullptr || count <= 0) return 0;
  AddHistoryStep();
  SQLList rows;
  for (int i = 0; i < count; ++i) AddStepRow(&rows, period, objects[i], code);
  return WriteStepRows(&rows);
}

void ChartDocument::ReadGraphCtrlHistory(const char* code, GraphDrawList* lists[4]) {
  for (int i = 0; i < 4; ++i) {
    if (lists[i] == nullptr) continue;
    lists[i]->Release();
    lists[i]->initialize();
  }
  if (*work.GetDb() == nullptr || code == nullptr) return;
  SQLList result;
  DeclareChartDocColumns(&result);
  result.GetColumnList()->CreateElm(C("updnum"), kSqlTypeInt);
  char step[16];
  snprintf(step, sizeof(step), "%d", currentStep);
  const char* params[] = {code, step};
  ExecBound(&work,
            "SELECT *,MAX(updnum) FROM history_graphctrltb where code = ? and updnum <= ? group by idkikancode order "
            "by id,updnum;",
            params, 2, &result);
  static const char kPeriods[] = "dwmy";
  for (int i = 1;; ++i) {
    SQLListRow* row = result.GetIndexRow(i);
    if (row == nullptr) break;
    auto field = [row](ChartDocColumnId column) { return row->GetKeyElement(C(kChartDocColumns[column].name)); };
    auto text = [&field](ChartDocColumnId column) -> const char* {
      SQLListElement* v = field(column);
      return v != nullptr ? v->PeekText() : nullptr;
    };
    auto number = [&field](ChartDocColumnId column, int* out) {
      SQLListElement* v = field(column);
      if (v != nullptr) *out = v->GetValue();
    };
    const char* kikan = text(kColKikan);
    const char* kind = text(kColClassName);
    if (kikan == nullptr || kind == nullptr || kikan[0] == 0 || kikan[1] != 0) continue;
    const char* at = strchr(kPeriods, kikan[0]);
    if (at == nullptr || lists[at - kPeriods] == nullptr) continue;
    GraphDrawList* list = lists[at - kPeriods];
    GraphDrawElement* e = nullptr;
    if (strcmp(kind, "TakayasuElm") == 0) {
      e = list->AddTakayasuElm();
    } else if (strcmp(kind, "RangeTimeElm") == 0) {
      RangeTimeElm* r = list->AddRangeTimeElm();
      if (text(kColDayCount)) VoStrCopyTo(r->dayCount, text(kColDayCount));
      e = r;
    } else if (strcmp(kind, "RangeNedanElm") == 0) {
      RangeNedanElm* r = list->AddRangeNedanElm();
      number(kColEndYonhonne, &r->endPriceKind);
      number(kColStartYonhonne, &r->startPriceKind);
      number(kColEndPixel, &r->endPixel);
      if (text(kColStartDate)) VoStrCopyTo(r->startDate, text(kColStartDate));
      if (text(kColOwariDate)) VoStrCopyTo(r->owariDate, text(kColOwariDate));
      if (text(kColNehaba)) VoStrCopyTo(r->nehaba, text(kColNehaba));
      number(kColYokoIchi, &r->labelPos);
      e = r;
    } else if (strcmp(kind, "LineElm") == 0) {
      LineElm* l = list->AddLineElm();
      number(kColEndRangeY, &l->endYOffset);
      e = l;
    } else if (strcmp(kind, "TextElm") == 0) {
      e = list->AddTextElm();
    } else if (strcmp(kind, "MemoElm") == 0) {
      e = list->AddMemoElm();
    } else {
      continue;
    }
    number(kColId, &e->id);
    if (text(kColDate)) e->SetDate(text(kColDate));
    if (text(kColEndDate)) e->SetEndDate(text(kColEndDate));
    number(kColHichi, &e->hichi);
    number(kColVichi, &e->vichi);
    if (text(kColTakaneKijyun)) e->highAnchor = strcmp(text(kColTakaneKijyun), "1") == 0;
    number(kColRangeX, &e->xOffset);
    number(kColRangeY, &e->yOffset);
    number(kColInitRangeY, &e->initYOffset);
    if (text(kColStr)) VoStrCopyTo(e->text, text(kColStr));
    number(kColLeft, &e->left);
    number(kColTop, &e->top);
    number(kColWidth, &e->width);
    number(kColHeight, &e->height);
    if (text(kColFontCr)) e->textCr = ConvertTCHARtoCR(C(text(kColFontCr)));
    if (text(kColPenCr)) e->penCr = ConvertTCHARtoCR(C(text(kColPenCr)));
    number(kColFontSize, &e->fontSize);
    number(kColFontWeight, &e->fontWeight);
    if (text(kColFontMenu)) VoStrCopyTo(e->face, text(kColFontMenu));
    int v = 0;
    if (field(kColPenStyle) != nullptr) {
      number(kColPenStyle, &v);
      e->SetPenStyle(v);
    }
    if (field(kColPenWidth) != nullptr) {
      number(kColPenWidth, &v);
      e->SetPenWidth(v);
    }
    if (text(kColPrevPixelToYen)) e->prevYenPerPixel = atof(text(kColPrevPixelToYen));
    if (text(kColPixelToYen)) e->yenPerPixel = atof(text(kColPixelToYen));
    if (text(kColInitPixelToYen)) e->initYenPerPixel = atof(text(kColInitPixelToYen));
    number(kColInitYIchimemori, &e->initVScale);
    number(kColInitXHabaP, &e->initPitch);
    if (text(kColViewBl)) e->visible = strcmp(text(kColViewBl), "1") == 0;
  }
}

struct ChartDocument::ThreadJob {
  ChartDocument* doc;
  int save;
  char path[260];
  CodeList* codes;
  // The step when the save was asked for: an undo on the UI thread meanwhile moves only the
  // document's own.
  int step;
  std::function<void(int)> done;
  std::shared_ptr<ThreadFlags> flags;
};

DWORD WINAPI ChartDocumentThread(LPVOID param) {
  ChartDocument::ThreadJob* job = static_cast<ChartDocument::ThreadJob*>(param);
  const std::shared_ptr<ChartDocument::ThreadFlags> flags = job->flags;
  int result = job->save ? job->doc->SaveStep(job->path, job->codes, job->step)
                         : job->doc->OpenHeld(job->path, job->codes, flags);
  {
    std::lock_guard<std::mutex> hold(flags->noticeLock);
    if (job->done && !flags->left) job->done(result);
  }
  delete job;
  flags->busy.store(0);
  return 0;
}

int ChartDocument::StartThread(int save, const char* path, CodeList* codes, std::function<void(int)> done) {
  int expected = 0;
  if (!flags->busy.compare_exchange_strong(expected, 1)) return 0;
  VoJoinThread(&thread);
  // A stop told to an earlier open (a close that then stayed) does not reach this one.
  flags->stopping.store(0);
  stopDeadline = 0;
  flags->saving.store(save);
  ThreadJob* job = new ThreadJob();
  job->flags = flags;
  job->doc = this;
  job->save = save;
  VoStrCopyTo(job->path, path != nullptr ? path : "");
  job->codes = codes;
  job->step = currentStep;
  job->done = std::move(done);
  thread = CreateThread(nullptr, 0, ChartDocumentThread, job, 0, nullptr);
  if (thread == nullptr) {
    delete job;
    flags->busy.store(0);
    return 0;
  }
  savingStep = save ? currentStep : -1;
  return 1;
}

int ChartDocument::StartOpenThread(const char* path, CodeList* codes, std::function<void(int)> done) {
  return StartThread(0, path, codes, std::move(done));
}

int ChartDocument::StartSaveThread(const char* path, CodeList* codes, std::function<void(int)> done) {
  return StartThread(1, path, codes, std::move(done));
}

void ChartDocument::WaitThread() { VoJoinThread(&thread); }

void ChartDocument::StopOpen() {
  if (!flags->busy.load() || flags->saving.load()) return;
  flags->stopping.store(1);
  if (stopDeadline == 0) stopDeadline = GetTickCount64() + kEndThreadMs;
}

int ChartDocument::IsOpenPastBound() {
  return flags->busy.load() && !flags->saving.load() && stopDeadline != 0 && GetTickCount64() >= stopDeadline ? 1 : 0;
}

bool ChartDocument::EndThread() {
  if (flags->busy.load() && flags->saving.load()) {
    // A save takes no stop: cut, it would leave the old document and its temporary file.
    VoJoinThread(&thread);
  } else {
    // What is left of the bound: a close that waited for the stopped open with the window
    // answering does not wait for it again.
    flags->stopping.store(1);
    const ULONGLONG now = GetTickCount64();
    if (stopDeadline == 0) stopDeadline = now + kEndThreadMs;
    VoEndThread(&thread, stopDeadline > now ? static_cast<DWORD>(stopDeadline - now) : 0);
  }
  // An open left past the bound clears busy as its last step, and a second call after it has
  // no handle to wait on.
  if (flags->busy.load() == 0) return true;
  std::lock_guard<std::mutex> hold(flags->noticeLock);
  flags->left = 1;
  return false;
}

void ChartDocument::SaveThreadDone(int result) {
  if (result && savingStep >= 0) savedStep = savingStep;
  savingStep = -1;
}

int RecordRecentChartFile(const char* dbPath, const char* path, VoStringList* recent) {
  if (dbPath == nullptr || recent == nullptr) return 0;
  VoSqlElement db;
  char copied[260];
  VoStrCopyTo(copied, dbPath);
  if (SQL_Open(copied, db.GetDb()) != SQLITE_OK) {
    CloseDb(&db);
    return 0;
  }
  int ok = Exec(&db, kFileOpenCreateSql) == SQLITE_OK;
  if (ok && path != nullptr && path[0] != 0) {
    char now[24];
    snprintf(now, sizeof(now), "%lu",
             static_cast<unsigned long>(static_cast<unsigned long long>(time(nullptr)) & 0xffffffffULL));
    const char* params[] = {path, now};
    ok = ExecBound(&db, "REPLACE INTO 'fileopentb' (path,time) VALUES (?,?);", params, 2, nullptr) == SQLITE_OK;
  }
  SQLList rows;
  rows.GetColumnList()->CreateElm(C("path"), kSqlTypeText);
  // A replaced row gets the newest rowid, so within one second the path recorded last still
  // comes first.
  if (ok)
    ok = SQL_exec(*db.GetDb(), C("SELECT * FROM fileopentb order by time desc, rowid desc limit 5;"),
                  SetSqlSQListCallback, &rows, nullptr) == SQLITE_OK;
  CloseDb(&db);
  if (!ok) return 0;
  recent->Release();
  recent->initialize();
  for (int i = 1;; ++i) {
    SQLListRow* row = rows.GetIndexRow(i);
    if (row == nullptr) break;
    SQLListElement* p = row->GetKeyElement(C("path"));
    if (p == nullptr || p->PeekText() == nullptr || !VoFileExists(p->PeekText())) continue;
    recent->CreateStringElm(C(p->PeekText()));
  }
  return 1;
}

void ChartFileFromCommandLine(const char* commandLine, char* out) {
  size_t n = 0;
  out[0] = 0;
  if (commandLine == nullptr) return;
  for (const char* p = commandLine; *p; ++p) {
    int two = IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1] != 0;
    if (!two && *p == '"') continue;
    // A path that does not fit is refused whole: a cut one would name another file.
    if (n + (two ? 2 : 1) >= 260) {
      out[0] = 0;
      return;
    }
    out[n++] = *p;
    if (two) out[n++] = *++p;
  }
  out[n] = 0;
}
