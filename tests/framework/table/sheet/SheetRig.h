// A table sheet on a real document: the test seeds the document file with its own statements,
// opens it as a host does (working copy, lock, in-memory copy with history twins), shows the
// sheet in a parent window, and reads back both what the window shows and what the history
// holds with its own queries.
#pragma once
#include "base/VoCompat.h"
#include "SqlQuery.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "RecordingWindow.h"
#include "TestPaths.h"
#include "app/VoApliElement.h"
#include "base/VoSjis.h"
#include "canvas/VoTableAndPaperXArea.h"
#include "sheet/VoTableCanpusPanelX.h"

namespace sheet_rig {

inline char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

inline std::string Query(sqlite3* db, const std::string& sql) { return SqlQueryText(db, sql); }

inline std::string QueryFile(const std::string& path, const std::string& sql) { return SqlQueryFileText(path, sql); }

inline void Exec(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err)) << (err ? err : "") << " in " << sql;
  sqlite3_free(err);
}

// The state of a history twin at step n, value rows only, as "what" of each key.
inline std::string State(sqlite3* db, const char* table, const char* key, const char* set, const char* what, int n) {
  return Query(db, std::string("SELECT ") + what + " FROM (SELECT *, MAX(updnum) FROM history_" + table +
                       " WHERE updnum <= " + std::to_string(n) + " GROUP BY " + key + ") WHERE " + set +
                       " IS NOT NULL ORDER BY " + key + ";");
}

// Column letters of a number the way the sheet names its titles.
inline std::string Letters(int n) {
  std::string s;
  if (n > 26) s += (char)('A' + (n - 1) / 26 - 1);
  s += (char)('A' + (n - 1) % 26);
  return s;
}

class Rig {
 public:
  explicit Rig(int width = 900, int height = 600) : parent_(20, 20, width, height) {
    VoStrCopy(apli_.GetCpUserName(), VoApliElement::kTextSize, "user");
    sheet_ = new VoTableCanpusPanelX(C(std::string("sheet")), 0, 0, width, height, &apli_);
  }
  ~Rig() {
    if (sheet_->GetHWND()) DestroyWindow(sheet_->GetHWND());
    delete sheet_;
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  std::string Base() { return dir_.File("sheet.votsd"); }

  // An empty document with the given rows in its own tables.
  void Seed(const std::string& sql) {
    sheet_->SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
    sheet_->PrepareCreateTableDb(1);
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(Base().c_str(), &db));
    Exec(db, sql);
    sqlite3_close(db);
  }

  // Opens the document and shows the sheet, which reads it.
  void OpenAndShow() {
    sheet_->SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
    ASSERT_NE(0, sheet_->CopyBaseFileToTmpCopydFile());
    sheet_->PrepareCreateTableDb(0);
    ASSERT_EQ(1, sheet_->PrepareConnectMemoryDb());
    sheet_->Show(parent_.hwnd(), 5);
    RECT c;
    GetClientRect(parent_.hwnd(), &c);
    MoveWindow(sheet_->GetHWND(), 0, 0, c.right, c.bottom, TRUE);
    SendMessageA(sheet_->GetHWND(), WM_SIZE, 0, MAKELPARAM(c.right, c.bottom));
  }

  sqlite3* Memory() { return *sheet_->GetMMSqlElm()->GetDb(); }
  VoTableCanpusPanelX& sheet() { return *sheet_; }
  VoTableAndPaperXArea* area() { return static_cast<VoTableAndPaperXArea*>(sheet_->GetCanpusPanelArea()); }
  RecordingWindow& parent() { return parent_; }
  VoApliElement& apli() { return apli_; }
  ScopedTempDir& dir() { return dir_; }

  void Command(int id, LPARAM lParam = 0) { SendMessageA(sheet_->GetHWND(), WM_COMMAND, id, lParam); }

  VoPanelRowHeaderLabelElement* Title(const char* letters) {
    for (VoListXElement* e = sheet_->GetRowHeaderWrapList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelControlElement* t = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
      if (strcmp(t->GetCaption(), letters) == 0) return static_cast<VoPanelRowHeaderLabelElement*>(t);
    }
    return nullptr;
  }
  VoPanelColumnHeaderLabelElement* Label(int row) {
    std::string number = std::to_string(row);
    for (VoListXElement* e = sheet_->GetColumnHeaderWrapList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelControlElement* l = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
      if (number == l->GetCaption()) return static_cast<VoPanelColumnHeaderLabelElement*>(l);
    }
    return nullptr;
  }
  // The cell shown at a column's letters and a row number ("B3"), or null.
  VoPanelTableEditElement* Cell(const char* letters, int row) {
    VoPanelRowHeaderLabelElement* title = Title(letters);
    VoPanelColumnHeaderLabelElement* label = Label(row);
    if (!title || !label) return nullptr;
    for (VoPanelTableEditElement* c = static_cast<VoPanelTableEditElement*>(label->GetLinkedElm()); c;
         c = c->GetRightElm()) {
      if (c->GetColumnLb() == title) return c;
    }
    return nullptr;
  }

  // What the window shows, in one comparable record: captions "B1:b", merges "B1:C2", column
  // widths and row heights other than the defaults, pictures "id@B2+3,4".
  struct Shown {
    std::string cells, merges, widths, heights, pictures;
  };
  Shown WindowShows() {
    Shown s;
    auto add = [](std::string& out, const std::string& item) {
      if (!out.empty()) out += ";";
      out += item;
    };
    for (VoListXElement* e = sheet_->GetVisibleCellList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelTableEditElement* c =
          static_cast<VoPanelTableEditElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
      std::string at = std::string(c->GetColumnLb()->GetCaption()) + c->GetRowLb()->GetCaption();
      if (c->GetCaption()[0]) add(s.cells, at + ":" + c->GetCaption());
      if (c->isConnectViewElm() && c->GetRightBottomElement()) {
        VoPanelTableEditElement* rb = c->GetRightBottomElement();
        add(s.merges, at + ":" + rb->GetColumnLb()->GetCaption() + rb->GetRowLb()->GetCaption());
      }
    }
    for (VoListXElement* e = sheet_->GetRowHeaderWrapList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelControlElement* t = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
      if (t->GetWidth() != sheet_->GetRowHeaderWidth())
        add(s.widths, std::string(t->GetCaption()) + "=" + std::to_string(t->GetWidth()));
    }
    for (VoListXElement* e = sheet_->GetColumnHeaderWrapList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelControlElement* l = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
      if (l->GetHeight() != sheet_->GetColumnHeaderHeight())
        add(s.heights, std::string(l->GetCaption()) + "=" + std::to_string(l->GetHeight()));
    }
    for (VoListXElement* e = sheet_->GetGazouPanelElmList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelGazouPngElement* p = static_cast<VoPanelGazouPngElement*>(static_cast<VoPanelControlElement*>(e));
      VoPanelTableEditElement* a = static_cast<VoPanelTableEditElement*>(p->GetLeftTopElm());
      add(s.pictures, std::to_string(p->GetId()) + "@" + a->GetColumnLb()->GetCaption() + a->GetRowLb()->GetCaption() +
                          "+" + std::to_string(p->GetLeft() - a->GetLeft()) + "," +
                          std::to_string(p->GetTop() - a->GetTop()));
    }
    return s;
  }

 private:
  ScopedTempDir dir_{"vosheetpanel"};
  VoApliElement apli_;
  RecordingWindow parent_;
  VoTableCanpusPanelX* sheet_;  // owned
};

inline void ExpectShown(const Rig::Shown& want, const Rig::Shown& got, const std::string& where) {
  EXPECT_EQ(want.cells, got.cells) << where;
  EXPECT_EQ(want.merges, got.merges) << where;
  EXPECT_EQ(want.widths, got.widths) << where;
  EXPECT_EQ(want.heights, got.heights) << where;
  EXPECT_EQ(want.pictures, got.pictures) << where;
}

}  // namespace sheet_rig
