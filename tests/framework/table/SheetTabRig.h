// Shared pieces of the sheet-tab tests: a tab strip on a recording parent, with its tab
// database in a fresh temporary folder, and readers of that file through a connection of the
// test's own (texts as the file holds them, UTF-8).
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "sheet/VoTabBottomCanpusPanel.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <sqlite3.h>
#include <string>
#include <vector>

namespace sheet_tab_rig {

inline char* T(const char* s) { return const_cast<char*>(s); }

struct FileTab {
  int id;
  std::string name;  // UTF-8, as stored
  std::string text;
  std::string back;
  bool operator==(const FileTab& o) const { return id == o.id && name == o.name && text == o.text && back == o.back; }
};

// The sheetdata rows in id order.
inline std::vector<FileTab> FileTabs(const std::string& path) {
  std::vector<FileTab> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT sheet_id,sheet_name,sheet_fcolor,sheet_color FROM sheetdata ORDER BY id", -1, &st,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      auto text = [&](int i) {
        const unsigned char* t = sqlite3_column_text(st, i);
        return std::string(t ? (const char*)t : "");
      };
      out.push_back({sqlite3_column_int(st, 0), text(1), text(2), text(3)});
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

inline std::vector<int> FileIds(const std::string& path) {
  std::vector<int> ids;
  for (const FileTab& t : FileTabs(path)) ids.push_back(t.id);
  return ids;
}

// The row numbers (column id) of sheetdata in order: a rewrite numbers them afresh from 1.
inline std::vector<int> FileRowIds(const std::string& path) {
  std::vector<int> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id FROM sheetdata ORDER BY id", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) out.push_back(sqlite3_column_int(st, 0));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

inline std::vector<std::string> FileNames(const std::string& path) {
  std::vector<std::string> names;
  for (const FileTab& t : FileTabs(path)) names.push_back(t.name);
  return names;
}

// The value of an item of koumokutable, "" when absent.
inline std::string FileItem(const std::string& path, const char* key) {
  std::string value;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM koumokutable WHERE koumoku = ?", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0)) value = (const char*)sqlite3_column_text(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

// Writes a tab database of the given tabs (UTF-8 names) and items, as another run left it.
inline void WriteTabFile(const std::string& path, const std::vector<FileTab>& tabs,
                         const std::vector<std::pair<std::string, std::string>>& items) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db,
               "DROP TABLE IF EXISTS sheetdata; DROP TABLE IF EXISTS koumokutable;"
               "CREATE TABLE sheetdata (id INTEGER PRIMARY KEY AUTOINCREMENT,sheet_id INTEGER,sheet_name TEXT,"
               "sheet_fcolor TEXT,sheet_color TEXT,sonota1 TEXT,sonota2 TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,"
               "sonota6 TEXT,sonota7 TEXT,sonota8 TEXT);"
               "CREATE TABLE koumokutable (koumoku TEXT PRIMARY KEY,value TEXT,sonota1 TEXT);",
               nullptr, nullptr, nullptr);
  for (const FileTab& t : tabs) {
    sqlite3_stmt* st = nullptr;
    // Row numbers with gaps, as rows deleted over time leave them.
    sqlite3_prepare_v2(db,
                       "INSERT INTO sheetdata (id,sheet_id,sheet_name,sheet_fcolor,sheet_color) VALUES "
                       "((SELECT ifnull(max(id), 0) + 10 FROM sheetdata),?,?,?,?)",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, t.id);
    sqlite3_bind_text(st, 2, t.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, t.text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, t.back.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
  }
  for (const auto& item : items) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO koumokutable (koumoku,value) VALUES (?,?)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, item.first.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, item.second.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
}

// Plain tabs "Sheet<id>" in black on grey.
inline std::vector<FileTab> PlainTabs(std::initializer_list<int> ids) {
  std::vector<FileTab> tabs;
  for (int id : ids) tabs.push_back({id, "Sheet" + std::to_string(id), "0,0,0", "238,238,238"});
  return tabs;
}

// The captions of the strip's tabs in display order (Shift-JIS).
inline std::vector<std::string> StripNames(VoTabBottomCanpusPanel& strip) {
  std::vector<std::string> out;
  VoPanelControlWrapList* list = strip.GetTabArea()->GetTabList();
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    out.push_back(((VoPanelControlWrapElement*)e)->GetVoPanelControlElement()->GetCaption());
  }
  return out;
}

inline VoPanelTabBElement* StripTab(VoTabBottomCanpusPanel& strip, int position) {
  VoPanelControlWrapElement* e = strip.GetTabArea()->GetTabList()->GetIndexElement(position);
  return e ? dynamic_cast<VoPanelTabBElement*>(e->GetVoPanelControlElement()) : nullptr;
}

// A tab strip of the given size on a recording parent; its application's temporary folder is
// a fresh one, so the strip's default tab database lies there.
struct StripRig {
  // below: room on the parent under the strip, for a page.
  explicit StripRig(int width = 600, int height = 30, int x = 60, int y = 80, int below = 0)
      : dir("sheettabs"), parent(x, y, width + 20, height + 60 + below) {
    apli.SetTempFolder(T(dir.path().c_str()));
    // Made without a size: only a move to another size lays a canvas form out.
    strip = new VoTabBottomCanpusPanel(T(""), 0, 0, 0, 0, &apli);
    strip->Show(parent.hwnd(), 40);
    strip->Move(10, 10, width, height, TRUE);
    PumpMessages(20);
  }
  ~StripRig() {
    if (strip->GetHWND()) DestroyWindow(strip->GetHWND());
    delete strip;
  }
  StripRig(const StripRig&) = delete;
  StripRig& operator=(const StripRig&) = delete;

  std::string Path() const { return dir.path() + "\\sheet\\sheetdata.dbsd"; }
  // Empties the strip and loads the file at path, as a host that keeps its sheets elsewhere.
  void Load(const std::string& path) {
    strip->InitControl();
    strip->RecyncSheetFileSheet(T(path.c_str()));
  }
  HWND Area() { return strip->GetCanpusPanelArea()->GetHWND(); }
  // A right click on the tab as the area reports it (the menu itself is the input tests').
  void RightClicked(VoPanelTabBElement* tab) { SendMessageA(Area(), WM_COMMAND, 522, (LPARAM)tab); }
  void Command(int id, LPARAM lParam = 0) { SendMessageA(Area(), WM_COMMAND, id, lParam); }
  int CommandsOf(int id) const { return parent.CountCommands(id); }

  ScopedTempDir dir;
  VoApliElement apli;
  RecordingWindow parent;
  VoTabBottomCanpusPanel* strip;  // owned
};

// A strip on top and a sheet-tab page under it, both on the recording parent; the page is
// bound to the strip.
template <class Page>
struct PageRig : StripRig {
  PageRig() : StripRig(520, 30, 40, 40, 420), page(T(""), 0, 0, 0, 0, &apli) {
    page.SetListenerCtrl(strip);
    page.Show(parent.hwnd(), 41);
    page.Move(10, 50, 500, 400, TRUE);
    PumpMessages(20);
  }
  ~PageRig() {
    if (page.GetHWND()) DestroyWindow(page.GetHWND());
  }
  // The page's run, as its button sends it.
  void Run(int id) { SendMessageA(page.GetHWND(), WM_COMMAND, id, (LPARAM)page.GetRunBt()); }
  // Loads the tabs into the strip from a file of the test's own and returns its path.
  std::string LoadTabs(const std::vector<FileTab>& tabs,
                       const std::vector<std::pair<std::string, std::string>>& items) {
    std::string path = dir.File("tabs.dbsd");
    WriteTabFile(path, tabs, items);
    Load(path);
    return path;
  }

  Page page;
};

}  // namespace sheet_tab_rig
