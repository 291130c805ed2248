#include "graph/ChartDocument.h"
#include "base/VoScopeGuard.h"

#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlTables.h"
#include "graph/GraphDrawElement.h"
#include "lists/VoStringElement.h"
#include "lists/VoStringList.h"
#include "text/VoColorText.h"
#include "workspace/CodeList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

const char kGraphCtrlCreateSql[] =
    "CREATE TABLE IF NOT EXISTS 'graphctrltb' (idkikancode TEXT PRIMARY KEY,id INTEGER,classname TEXT,date "
    "TEXT,enddate TEXT,hichi INTEGER,vichi INTEGER,takane_kijyun TEXT,range_x INTEGER,range_y "
    "INTEGER,init_range_y INTEGER,str TEXT,left INTEGER,top TEXT,width INTEGER,height INTEGER,font_cr "
    "TEXT,font_size INTEGER,fontweight INTEGER,fontmenu TEXT,pen_cr TEXT,penStyle INTEGER,penWidth "
    "INTEGER,prev_pixel_to_yen TEXT,pixel_to_yen TEXT,init_y_ichimemori INTEGER,init_x_haba_p "
    "INTEGER,init_pixel_to_yen TEXT,view_bl TEXT,kikan TEXT,daycount TEXT,nehaba TEXT,endyonhonne "
    "INTEGER,startyonhonne INTEGER,endpixel INTEGER,startdate TEXT,owaridate TEXT,endrange_y INTEGER,code "
    "TEXT,yoko_ichi INTEGER,sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 "
    "TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 "
    "TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,sonota17 TEXT)";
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

namespace {

// The forty columns an object fills, in table order, and whether each is read and written as
// an integer (top too: it is declared TEXT but holds a number).
struct Column {
  const char* name;
  int isInt;
};
const Column kColumns[] = {
    {"idkikancode", 0}, {"id", 1},           {"classname", 0},         {"date", 0},
    {"enddate", 0},     {"hichi", 1},        {"vichi", 1},             {"takane_kijyun", 0},
    {"range_x", 1},     {"range_y", 1},      {"init_range_y", 1},      {"str", 0},
    {"left", 1},        {"top", 1},          {"width", 1},             {"height", 1},
    {"font_cr", 0},     {"font_size", 1},    {"fontweight", 1},        {"fontmenu", 0},
    {"pen_cr", 0},      {"penStyle", 1},     {"penWidth", 1},          {"prev_pixel_to_yen", 0},
    {"pixel_to_yen", 0}, {"init_y_ichimemori", 1}, {"init_x_haba_p", 1}, {"init_pixel_to_yen", 0},
    {"view_bl", 0},     {"kikan", 0},        {"daycount", 0},          {"nehaba", 0},
    {"endyonhonne", 1}, {"startyonhonne", 1}, {"endpixel", 1},         {"startdate", 0},
    {"owaridate", 0},   {"endrange_y", 1},   {"code", 0},              {"yoko_ichi", 1},
};
const int kColumnCount = sizeof(kColumns) / sizeof(kColumns[0]);

const char kInsertHistorySql[] =
    "INSERT INTO 'history_graphctrltb' "
    "(idkikancode,id,classname,date,enddate,hichi,vichi,takane_kijyun,range_x,range_y,init_range_y,str, "
    "left,top,width,height,font_cr,font_size,fontweight,fontmenu,pen_cr,penStyle,penWidth,prev_pixel_to_yen,"
    "pixel_to_yen,init_y_ichimemori,init_x_haba_p,init_pixel_to_yen,view_bl,kikan,daycount,nehaba,endyonhonne,"
    "startyonhonne,endpixel,startdate,owaridate,endrange_y,code,yoko_ichi,updnum) values "
    "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";
const char kInsertDocSql[] =
    "INSERT INTO 'graphctrltb' "
    "(idkikancode,id,classname,date,enddate,hichi,vichi,takane_kijyun,range_x,range_y,init_range_y,str, "
    "left,top,width,height,font_cr,font_size,fontweight,fontmenu,pen_cr,penStyle,penWidth,prev_pixel_to_yen,"
    "pixel_to_yen,init_y_ichimemori,init_x_haba_p,init_pixel_to_yen,view_bl,kikan,daycount,nehaba,endyonhonne,"
    "startyonhonne,endpixel,startdate,owaridate,endrange_y,code,yoko_ichi) values "
    "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

char* C(const char* s) { return const_cast<char*>(s); }

void AddText(SQLListRow* row, const char* name, const char* text) {
  row->CreateElm(C(name), kSqlTypeText)->SetText(C(text ? text : ""));
}
void AddInt(SQLListRow* row, const char* name, int v) { row->CreateElm(C(name), kSqlTypeInt)->SetValue(v); }
void AddYen(SQLListRow* row, const char* name, double v) {
  char text[64];
  snprintf(text, sizeof(text), "%.8f", v);
  AddText(row, name, text);
}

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

void DeclareColumns(SQLList* list) {
  for (const Column& c : kColumns) list->GetColumnList()->CreateElm(C(c.name), c.isInt ? kSqlTypeInt : kSqlTypeText);
}

void CloseDb(VoSqlElement* db) {
  if (*db->GetDb() != nullptr) SQL_Close(db);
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

int FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES ? 1 : 0; }

}  // namespace

ChartDocument::ChartDocument() : currentStep(0), highestStep(0), busy(0), thread(nullptr) {
  docPath[0] = savedPath[0] = docName[0] = docFolder[0] = 0;
  VoStrCopyTo(docName, kUntitledChartFileName);
}

ChartDocument::~ChartDocument() {
  WaitThread();
  CloseDb(&work);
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

int ChartDocument::BuildWorkingCopy(VoSqlElement* file, const char* path, VoSqlElement* memory) {
  SQLList tables;
  tables.GetColumnList()->CreateElm(C("name"), kSqlTypeText);
  tables.GetColumnList()->CreateElm(C("sql"), kSqlTypeText);
  if (SQL_exec(*file->GetDb(), C("SELECT * FROM sqlite_master WHERE type='table';"), SetSqlSQListCallback, &tables,
               nullptr) != SQLITE_OK)
    return 0;
  char encoding[256];
  GetSQLDbEncoding(file, encoding);
  if (strcmp(encoding, "UTF-8") != 0 && strcmp(encoding, "UTF-16le") != 0 && strcmp(encoding, "UTF-16be") != 0)
    return 0;
  if (SQL_Open(C(":memory:"), memory->GetDb()) != SQLITE_OK) return 0;
  if (Exec(memory, (std::string("pragma encoding ='") + encoding + "';").c_str()) != SQLITE_OK) return 0;
  const char* attach[] = {path};
  if (ExecBound(memory, "ATTACH ? as filedb;", attach, 1, nullptr) != SQLITE_OK) return 0;
  int ok = 1;
  for (int i = 1; ok; ++i) {
    SQLListRow* row = tables.GetIndexRow(i);
    if (row == nullptr) break;
    SQLListElement* name = row->GetKeyElement(C("name"));
    SQLListElement* sql = row->GetKeyElement(C("sql"));
    if (name == nullptr || sql == nullptr || name->PeekText() == nullptr || sql->PeekText() == nullptr) continue;
    if (strcmp(name->PeekText(), "usertable") == 0) continue;
    std::string table = VoSqlQuoteName(name->PeekText());
    std::string history = VoSqlQuoteName((std::string("history_") + name->PeekText()).c_str());
    ok = Exec(memory, sql->PeekText()) == SQLITE_OK &&
         Exec(memory, ("CREATE TABLE main." + history + " AS SELECT * FROM filedb." + table + ";").c_str()) ==
             SQLITE_OK &&
         Exec(memory, ("ALTER TABLE " + history + " ADD COLUMN updnum INTEGER;").c_str()) == SQLITE_OK &&
         Exec(memory, ("UPDATE " + history + " SET updnum = 0;").c_str()) == SQLITE_OK;
  }
  int detached = Exec(memory, "DETACH filedb;") == SQLITE_OK;
  return ok && detached;
}

int ChartDocument::InitChartFile(CodeList* codes) {
  VoSqlElement file;
  if (SQL_Open(docPath, file.GetDb()) != SQLITE_OK) {
    CloseDb(&file);
    return 0;
  }
  int ok = Exec(&file, "DROP TABLE IF EXISTS 'okinitb';") == SQLITE_OK && Exec(&file, kOkiniCreateSql) == SQLITE_OK &&
           Exec(&file, "DROP TABLE IF EXISTS 'graphctrltb';") == SQLITE_OK &&
           Exec(&file, kGraphCtrlCreateSql) == SQLITE_OK;
  if (codes != nullptr) {
    for (VoListXElement* e = codes->GetFirstElement(); e; e = e->GetNextElement()) static_cast<CodeElm*>(e)->SetOkini(0);
  }
  carried.clear();
  VoSqlElement fresh;
  if (ok) ok = BuildWorkingCopy(&file, docPath, &fresh);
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

int ChartDocument::Open(const char* path, CodeList* codes) {
  if (path == nullptr || path[0] == 0 || strlen(path) >= sizeof(docPath)) return 0;
  char copied[260];
  VoStrCopyTo(copied, path);
  VoSqlElement file;
  if (SQL_Open(copied, file.GetDb()) != SQLITE_OK) {
    CloseDb(&file);
    return 0;
  }
  SQLList favourites;
  favourites.GetColumnList()->CreateElm(C("code"), kSqlTypeText);
  int ok = Exec(&file, kOkiniCreateSql) == SQLITE_OK &&
           SQL_exec(*file.GetDb(), C("SELECT * FROM okinitb;"), SetSqlSQListCallback, &favourites, nullptr) ==
               SQLITE_OK &&
           Exec(&file, kGraphCtrlCreateSql) == SQLITE_OK;
  if (ok) {
    char* error = nullptr;
    int rc = SQL_exec(*file.GetDb(), C("SELECT yoko_ichi from graphctrltb;"), nullptr, nullptr, &error);
    if (rc != SQLITE_OK && error != nullptr && strcmp(error, "no such column: yoko_ichi") == 0) {
      ok = Exec(&file, "ALTER TABLE graphctrltb ADD COLUMN yoko_ichi INTEGER;") == SQLITE_OK;
    } else if (rc != SQLITE_OK) {
      ok = 0;
    }
    if (error != nullptr) sqlite3_free(error);
  }
  VoSqlElement fresh;
  if (ok) ok = BuildWorkingCopy(&file, copied, &fresh);
  CloseDb(&file);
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
  carried.clear();
  if (codes != nullptr) {
    for (VoListXElement* e = codes->GetFirstElement(); e; e = e->GetNextElement()) static_cast<CodeElm*>(e)->SetOkini(0);
  }
  for (int i = 1;; ++i) {
    SQLListRow* row = favourites.GetIndexRow(i);
    if (row == nullptr) break;
    SQLListElement* code = row->GetKeyElement(C("code"));
    if (code == nullptr || code->PeekText() == nullptr) continue;
    CodeElm* found = codes != nullptr ? codes->FindCode(code->PeekText()) : nullptr;
    if (found != nullptr) {
      found->SetOkini(1);
    } else {
      // A code the list lacks today (a changed list, a delisted code) is kept for the save.
      carried.push_back(code->PeekText());
    }
  }
  ClearHistorySteps();
  return 1;
}

int ChartDocument::Save(const char* path, CodeList* codes) {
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
    if (FileExists(stale.c_str())) return 0;
  }
  if (FileExists(finalPath.c_str()) && !CopyFileA(finalPath.c_str(), temp.c_str(), FALSE)) return 0;

  SQLList state;
  DeclareColumns(&state);
  char step[16];
  snprintf(step, sizeof(step), "%d", currentStep);
  const char* stepParam[] = {step};
  int ok = ExecBound(&work,
                     "SELECT *,MAX(updnum) FROM history_graphctrltb where updnum <= ? group by idkikancode order by "
                     "id,updnum;",
                     stepParam, 1, &state) == SQLITE_OK;

  SQLList objects;
  for (int i = 1; ok; ++i) {
    SQLListRow* source = state.GetIndexRow(i);
    if (source == nullptr) break;
    SQLListElement* shown = source->GetKeyElement(C("view_bl"));
    if (shown == nullptr || shown->PeekText() == nullptr || strcmp(shown->PeekText(), "1") != 0) continue;
    SQLListRow* row = objects.CreateElm();
    for (const Column& c : kColumns) {
      SQLListElement* v = source->GetKeyElement(C(c.name));
      if (v == nullptr && strcmp(c.name, "yoko_ichi") == 0) {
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
  if (ok) {
    ok = Exec(&file, "DROP TABLE IF EXISTS 'okinitb';") == SQLITE_OK && Exec(&file, kOkiniCreateSql) == SQLITE_OK &&
         ExecSqlElm2(*file.GetDb(), C("INSERT OR IGNORE INTO 'okinitb' (code) VALUES (?);"), &okini, 0) ==
             okini.GetCount() &&
         Exec(&file, "DROP TABLE IF EXISTS 'graphctrltb';") == SQLITE_OK &&
         Exec(&file, kGraphCtrlCreateSql) == SQLITE_OK &&
         ExecSqlElm2(*file.GetDb(), C(kInsertDocSql), &objects, 0) == objects.GetCount();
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
  if (*work.GetDb() != nullptr) ExecSqlElm2(*work.GetDb(), C("DELETE FROM history_graphctrltb WHERE updnum >= ?;"), &rows, 0);
}

void ChartDocument::AddHistoryStep() {
  int next = currentStep + 1;
  currentStep = next;
  if (highestStep >= next) DeleteHistory(next);
  highestStep = next;
}

void ChartDocument::CreateGraphCtrlRow(SQLList* rows, const char* period, GraphDrawElement* e, const char* code) {
  SQLListRow* row = rows->CreateElm();
  char key[300];
  snprintf(key, sizeof(key), "%d%s%s", e->id, period, code);
  char colour[16];
  AddText(row, "idkikancode", key);
  AddInt(row, "id", e->id);
  AddText(row, "classname", e->className);
  AddText(row, "date", e->date);
  AddText(row, "enddate", e->endDate);
  AddInt(row, "hichi", e->hichi);
  AddInt(row, "vichi", e->vichi);
  AddText(row, "takane_kijyun", e->highAnchor ? "1" : "0");
  AddInt(row, "range_x", e->xOffset);
  AddInt(row, "range_y", e->yOffset);
  AddInt(row, "init_range_y", e->initYOffset);
  AddText(row, "str", e->text);
  AddInt(row, "left", e->left);
  AddInt(row, "top", e->top);
  AddInt(row, "width", e->width);
  AddInt(row, "height", e->GetHeight());
  ConvertCRtoTCHAR(e->textCr, colour);
  AddText(row, "font_cr", colour);
  AddInt(row, "font_size", e->fontSize);
  AddInt(row, "fontweight", e->fontWeight);
  AddText(row, "fontmenu", e->face);
  ConvertCRtoTCHAR(e->penCr, colour);
  AddText(row, "pen_cr", colour);
  AddInt(row, "penStyle", e->penStyle);
  AddInt(row, "penWidth", e->penWidth);
  AddYen(row, "prev_pixel_to_yen", e->prevYenPerPixel);
  AddYen(row, "pixel_to_yen", e->yenPerPixel);
  AddInt(row, "init_y_ichimemori", e->initVScale);
  AddInt(row, "init_x_haba_p", e->initPitch);
  AddYen(row, "init_pixel_to_yen", e->initYenPerPixel);
  AddText(row, "view_bl", e->visible ? "1" : "0");
  AddText(row, "kikan", period);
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
  AddText(row, "daycount", dayCount);
  AddText(row, "nehaba", nehaba);
  AddInt(row, "endyonhonne", endKind);
  AddInt(row, "startyonhonne", startKind);
  AddInt(row, "endpixel", endPixel);
  AddText(row, "startdate", startDate);
  AddText(row, "owaridate", owariDate);
  AddInt(row, "endrange_y", endYOffset);
  AddText(row, "code", code);
  AddInt(row, "yoko_ichi", labelPos);
}

void ChartDocument::AddStepRow(SQLList* rows, const char* period, GraphDrawElement* e, const char* code) {
  CreateGraphCtrlRow(rows, period, e, code);
  AddInt(static_cast<SQLListRow*>(rows->GetLastElement()), "updnum", currentStep);
}

int ChartDocument::WriteStepRows(SQLList* rows) {
  if (*work.GetDb() == nullptr) return 0;
  return ExecSqlElm2(*work.GetDb(), C(kInsertHistorySql), rows, 0) == rows->GetCount() ? 1 : 0;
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
  DeclareColumns(&result);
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
    auto text = [row](const char* name) -> const char* {
      SQLListElement* v = row->GetKeyElement(C(name));
      return v != nullptr ? v->PeekText() : nullptr;
    };
    auto number = [row](const char* name, int* out) {
      SQLListElement* v = row->GetKeyElement(C(name));
      if (v != nullptr) *out = v->GetValue();
    };
    const char* kikan = text("kikan");
    const char* kind = text("classname");
    if (kikan == nullptr || kind == nullptr || kikan[0] == 0 || kikan[1] != 0) continue;
    const char* at = strchr(kPeriods, kikan[0]);
    if (at == nullptr || lists[at - kPeriods] == nullptr) continue;
    GraphDrawList* list = lists[at - kPeriods];
    GraphDrawElement* e = nullptr;
    if (strcmp(kind, "TakayasuElm") == 0) {
      e = list->AddTakayasuElm();
    } else if (strcmp(kind, "RangeTimeElm") == 0) {
      RangeTimeElm* r = list->AddRangeTimeElm();
      if (text("daycount")) VoStrCopyTo(r->dayCount, text("daycount"));
      e = r;
    } else if (strcmp(kind, "RangeNedanElm") == 0) {
      RangeNedanElm* r = list->AddRangeNedanElm();
      number("endyonhonne", &r->endPriceKind);
      number("startyonhonne", &r->startPriceKind);
      number("endpixel", &r->endPixel);
      if (text("startdate")) VoStrCopyTo(r->startDate, text("startdate"));
      if (text("owaridate")) VoStrCopyTo(r->owariDate, text("owaridate"));
      if (text("nehaba")) VoStrCopyTo(r->nehaba, text("nehaba"));
      number("yoko_ichi", &r->labelPos);
      e = r;
    } else if (strcmp(kind, "LineElm") == 0) {
      LineElm* l = list->AddLineElm();
      number("endrange_y", &l->endYOffset);
      e = l;
    } else if (strcmp(kind, "TextElm") == 0) {
      e = list->AddTextElm();
    } else if (strcmp(kind, "MemoElm") == 0) {
      e = list->AddMemoElm();
    } else {
      continue;
    }
    number("id", &e->id);
    if (text("date")) e->SetDate(text("date"));
    if (text("enddate")) e->SetEndDate(text("enddate"));
    number("hichi", &e->hichi);
    number("vichi", &e->vichi);
    if (text("takane_kijyun")) e->highAnchor = strcmp(text("takane_kijyun"), "1") == 0;
    number("range_x", &e->xOffset);
    number("range_y", &e->yOffset);
    number("init_range_y", &e->initYOffset);
    if (text("str")) VoStrCopyTo(e->text, text("str"));
    number("left", &e->left);
    number("top", &e->top);
    number("width", &e->width);
    number("height", &e->height);
    if (text("font_cr")) e->textCr = ConvertTCHARtoCR(C(text("font_cr")));
    if (text("pen_cr")) e->penCr = ConvertTCHARtoCR(C(text("pen_cr")));
    number("font_size", &e->fontSize);
    number("fontweight", &e->fontWeight);
    if (text("fontmenu")) VoStrCopyTo(e->face, text("fontmenu"));
    int v = 0;
    if (row->GetKeyElement(C("penStyle")) != nullptr) {
      number("penStyle", &v);
      e->SetPenStyle(v);
    }
    if (row->GetKeyElement(C("penWidth")) != nullptr) {
      number("penWidth", &v);
      e->SetPenWidth(v);
    }
    if (text("prev_pixel_to_yen")) e->prevYenPerPixel = atof(text("prev_pixel_to_yen"));
    if (text("pixel_to_yen")) e->yenPerPixel = atof(text("pixel_to_yen"));
    if (text("init_pixel_to_yen")) e->initYenPerPixel = atof(text("init_pixel_to_yen"));
    number("init_y_ichimemori", &e->initVScale);
    number("init_x_haba_p", &e->initPitch);
    if (text("view_bl")) e->visible = strcmp(text("view_bl"), "1") == 0;
  }
}

struct ChartDocument::ThreadJob {
  ChartDocument* doc;
  int save;
  char path[260];
  CodeList* codes;
  std::function<void(int)> done;
};

DWORD WINAPI ChartDocumentThread(LPVOID param) {
  ChartDocument::ThreadJob* job = static_cast<ChartDocument::ThreadJob*>(param);
  int result = job->save ? job->doc->Save(job->path, job->codes) : job->doc->Open(job->path, job->codes);
  if (job->done) job->done(result);
  ChartDocument* doc = job->doc;
  delete job;
  doc->busy.store(0);
  return 0;
}

int ChartDocument::StartThread(int save, const char* path, CodeList* codes, std::function<void(int)> done) {
  int expected = 0;
  if (!busy.compare_exchange_strong(expected, 1)) return 0;
  VoJoinThread(&thread);
  ThreadJob* job = new ThreadJob();
  job->doc = this;
  job->save = save;
  VoStrCopyTo(job->path, path != nullptr ? path : "");
  job->codes = codes;
  job->done = std::move(done);
  thread = CreateThread(nullptr, 0, ChartDocumentThread, job, 0, nullptr);
  if (thread == nullptr) {
    delete job;
    busy.store(0);
    return 0;
  }
  return 1;
}

int ChartDocument::StartOpenThread(const char* path, CodeList* codes, std::function<void(int)> done) {
  return StartThread(0, path, codes, std::move(done));
}

int ChartDocument::StartSaveThread(const char* path, CodeList* codes, std::function<void(int)> done) {
  return StartThread(1, path, codes, std::move(done));
}

void ChartDocument::WaitThread() {
  VoJoinThread(&thread);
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
    snprintf(now, sizeof(now), "%lu", static_cast<unsigned long>(static_cast<unsigned long long>(time(nullptr)) & 0xffffffffULL));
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
    if (p == nullptr || p->PeekText() == nullptr || !FileExists(p->PeekText())) continue;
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
