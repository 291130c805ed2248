// Each step opens its database for its own work and closes it again.
#include "base/VoCompat.h"
#include "shell/ChartStartLists.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/VoCodePage.h"
#include "base/VoModalOwner.h"
#include "data/files/VoCodeListNote.h"
#include "data/files/VoCsvFile.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "graph/ChartDocument.h"
#include "lists/VoStringListX.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"
#include "workspace/Bunkatsu.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"

namespace {
// Casts away const for SQL helpers that take char*.
char* C(const char* text) { return const_cast<char*>(text); }

// The last code list taken, in the data root: what a start falls back on.
const char kTakenCodeListName[] = "lastcodelist.csv";

// False when VoJoinPath fails; callers then neither read nor write the kept copy.
bool TakenCodeListPath(ChartApliElement* apli, char* out, size_t size) {
  return VoJoinPath(out, size, apli->GetApliFolderPath(), kTakenCodeListName);
}

// Fields are numbered from 1, so n=1 is the first cell. A row with fewer than n cells yields null;
// for example, n=3 on a 2-cell row returns null.
const char* FieldOf(VoStringListX* row, int n) {
  VoStringXElement* cell = row->GetFirstElement();
  for (int i = 1; cell != nullptr && i < n; ++i) cell = static_cast<VoStringXElement*>(cell->GetNextElement());
  return cell != nullptr ? cell->GetStr() : nullptr;
}

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// A null value is stored as empty text.
void AddText(SQLListRow* row, const char* name, const char* value) {
  row->CreateElm(C(name), kSqlTypeText)->SetText(C(value != nullptr ? value : ""));
}

// Finds the code and path columns by name, whatever their position. A code absent from the code
// list is ignored. Returning 0 lets the query go on.
int OnUserCsvRow(void* arg, int count, char** values, char** names) {
  ChartApliElement* apli = static_cast<ChartApliElement*>(arg);
  std::string code, path;
  for (int i = 0; i < count; ++i) {
    if (names[i] == nullptr || values[i] == nullptr) continue;
    if (strcmp(names[i], "code") == 0) code = VoUtf8ToSjis(values[i]);
    if (strcmp(names[i], "path") == 0) path = VoUtf8ToSjis(values[i]);
  }
  CodeElm* found = apli->GetCodeList()->FindCode(code.c_str());
  if (found != nullptr) {
    found->SetUserCsvPath(path.c_str());
    found->SetUserCsvFlag(1);
  }
  return 0;
}
}  // namespace

// Returns 1 only when the configured CSV yields at least one code, and then refreshes the kept
// copy. Otherwise it tries the kept copy, logs a note and copies that note into notice. It returns
// 0 even when the kept copy was read.
int ReadCodeListStart(ChartApliElement* apli, char* notice, int size) {
  if (size > 0) notice[0] = '\0';
  const char* path = apli->GetCodeListCsvPath();
  CodeList* master = apli->GetMasterCodeList();
  // A missing file (moved, deleted, on a drive not attached) is taken as one that yields no
  // code, as the code-list page takes it.
  const bool missing = !Exists(path);
  VoDecodeFault fault = {VoDecodeFault::kNone, 0, 0};
  if (!missing) {
    const int read = ReadCodeListCsv(master, path, &fault);
    // Replaced characters are logged whether or not the read produced codes.
    apli->LogReplacedCharacters(path, fault.replacedLine);
    if (read > 0) {
      KeepTakenCodeList(apli);
      return 1;
    }
  }
  char kept[MAX_PATH];
  const bool keptRead =
      TakenCodeListPath(apli, kept, sizeof(kept)) && Exists(kept) && ReadCodeListCsv(master, kept) > 0;
  char line[800];
  VoCodeListStartNote(path, missing, fault, keptRead, line, sizeof(line));
  apli->UpdLog(line);
  // The note is cut to fit notice's size.
  if (size > 0) VoStrCopy(notice, (size_t)size, line);
  return 0;
}

void KeepTakenCodeList(ChartApliElement* apli) {
  char kept[MAX_PATH];
  // Without the copy only a later refused start loses: it then starts without codes, as before.
  if (TakenCodeListPath(apli, kept, sizeof(kept))) WriteCodeListCsv(apli->GetMasterCodeList(), kept);
}

int ReadBunsekiStart(ChartApliElement* apli) {
  VoStringListXList lines;
  int haveFile = 0;
  if (Exists(apli->GetBunsekiCsvPath())) {
    char encoding[] = "UTF-8";
    // A formula cut to the reader's field would be stored cut for good (a later file refreshes
    // only the other columns): such a line is left out, and the log says which.
    std::vector<int> skipped;
    // The file counts as present only when the reader returns 1. Fields are tab-separated.
    haveFile = ReadCsvFileInfoWhole(&lines, apli->GetBunsekiCsvPath(), encoding, '\t', &skipped) == 1;
    for (int line : skipped) {
      char text[128];
      snprintf(text, sizeof(text), "bunseki.csv の %d 行目は長すぎる項目があるため読み込みませんでした", line);
      apli->UpdLog(text);
    }
  }
  VoSqlElement db;
  if (SQL_Open(apli->GetBunsekiDbPath(), db.GetDb()) != SQLITE_OK) {
    SQL_Close(&db);
    return 0;
  }
  // Created when absent, so a new database still has a table to fill and to read below.
  SQL_exec(*db.GetDb(),
           C("CREATE TABLE IF NOT EXISTS 'bunsekitb' (graphmei TEXT PRIMARY KEY,hyouji_bl TEXT,cr TEXT,width TEXT,"
             "sensyu TEXT,siki TEXT,sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,"
             "sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,"
             "sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,sonota17 TEXT)"),
           nullptr, nullptr, nullptr);
  if (haveFile) {
    // The first nine file fields map, in order, to these nine columns.
    static const char* const kColumns[9] = {"graphmei", "hyouji_bl", "cr",      "width",  "sensyu",
                                            "siki",     "sonota1",   "sonota2", "sonota3"};
    SQLList inserts, updates;
    for (VoListXElement* r = lines.GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
      VoStringListX* line = static_cast<VoStringListX*>(r);
      const char* name = FieldOf(line, 1);
      // A line with no name is skipped, since the name is the table's key.
      if (name == nullptr || name[0] == '\0') continue;
      SQLListRow* insert = inserts.CreateElm();
      for (int i = 0; i < 9; ++i) AddText(insert, kColumns[i], FieldOf(line, i + 1));
      // Bound to the tenth placeholder, the name in the NOT EXISTS check.
      AddText(insert, "graphmei2", name);
      SQLListRow* update = updates.CreateElm();
      // Fields 7 to 9 become sonota1 to sonota3, with the name added last to match the WHERE
      // placeholder.
      for (int i = 6; i < 9; ++i) AddText(update, kColumns[i], FieldOf(line, i + 1));
      AddText(update, "graphmei", name);
    }
    // Inserts run first, so a new name gets all nine columns and an existing row keeps its own.
    // The updates then refresh sonota1 to sonota3 for every named row.
    ExecSqlElm2(*db.GetDb(),
                C("INSERT INTO 'bunsekitb' (graphmei,hyouji_bl,cr,width,sensyu,siki,sonota1,sonota2,sonota3)SELECT "
                  "?,?,?,?,?,?,?,?,? WHERE NOT EXISTS(SELECT 1 FROM bunsekitb WHERE graphmei = ?);"),
                &inserts, 0);
    ExecSqlElm2(*db.GetDb(), C("UPDATE bunsekitb SET sonota1 = ?,sonota2 = ?,sonota3 = ? WHERE graphmei = ?;"),
                &updates, 0);
  }
  // The table is read into the list whether or not a file was imported.
  ReadBunsekiTable(apli->GetBunsekiList(), &db);
  SQL_Close(&db);
  return 1;
}

int ReadUserCsvStart(ChartApliElement* apli) {
  VoSqlElement db;
  if (SQL_Open(apli->GetUserGraphDbPath(), db.GetDb()) != SQLITE_OK) {
    SQL_Close(&db);
    // -1 tells a failed open apart from a count of zero.
    return -1;
  }
  SQL_exec(*db.GetDb(),
           C("CREATE TABLE IF NOT EXISTS 'usercsvtb' (code TEXT PRIMARY KEY,path TEXT,sonota1 TEXT,sonota2 TEXT,"
             "sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT,sonota9 TEXT,"
             "sonota10 TEXT,sonota11 TEXT,sonota12 TEXT,sonota13 TEXT,sonota14 TEXT,sonota15 TEXT,sonota16 TEXT,"
             "sonota17 TEXT)"),
           nullptr, nullptr, nullptr);
  SQL_exec(*db.GetDb(), C("SELECT * FROM usercsvtb;"), OnUserCsvRow, apli, nullptr);
  SQL_Close(&db);
  int marked = 0;
  // Counts every code whose user-CSV mark is set, including any that were marked before this call.
  for (VoListXElement* e = apli->GetCodeList()->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    if (static_cast<CodeElm*>(e)->GetUserCsv()) ++marked;
  }
  return marked;
}

void ReadBunkatsuStart(ChartApliElement* apli) {
  // The file read here is the one any fetch before brought.
  apli->GetReferenceFiles()->splitsPending.store(0);
  if (Exists(apli->GetBunkatsuCsvPath())) ReadBunkatsuCsv(apli->GetCodeList(), apli->GetBunkatsuCsvPath());
}

int ReadRecentStart(ChartApliElement* apli) {
  // -1 when the history cannot be read; otherwise the number of recent files loaded.
  if (!RecordRecentChartFile(apli->GetFileOpenHisDbPath(), nullptr, apli->GetRecentChartFiles())) return -1;
  return apli->GetRecentChartFiles()->GetElmCount();
}

// Copies only the files missing from target, recursing into folders. An unreadable source returns
// 1. An over-long path or a failed copy sets the result to 0, but the walk goes on.
int CopyMissingFiles(const char* source, const char* target) {
  std::string pattern = std::string(source) + "\\*";
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA(pattern.c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return 1;
  // When the folder already exists this call fails without effect.
  CreateDirectoryA(target, nullptr);
  int ok = 1;
  do {
    // Skipping "." and ".." keeps the recursion from re-entering the same or the parent folder.
    if (strcmp(found.cFileName, ".") == 0 || strcmp(found.cFileName, "..") == 0) continue;
    std::string from = std::string(source) + "\\" + found.cFileName;
    std::string to = std::string(target) + "\\" + found.cFileName;
    if (to.size() >= MAX_PATH || from.size() >= MAX_PATH) {
      ok = 0;
      continue;
    }
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      ok &= CopyMissingFiles(from.c_str(), to.c_str());
    } else if (!Exists(to.c_str()) && !CopyFileA(from.c_str(), to.c_str(), TRUE)) {
      MessageBoxA(VoModalOwner(nullptr), to.c_str(), "コピー失敗", MB_OK);
      ok = 0;
    }
  } while (FindNextFileA(find, &found));
  FindClose(find);
  return ok;
}
