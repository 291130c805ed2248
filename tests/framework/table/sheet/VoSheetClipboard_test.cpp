// The sheet's clipboard on the real clipboard and a real document: cells of a table form
// (labels A..E over rows 1..5, which a test renames to stand for a scrolled window) are
// selected, copied or cut, and pasted into the document's history; the test reads the texts
// back from the clipboard and the history with its own queries.
#include "base/VoCompat.h"
#include "WindowlessSheet.h"
#include "../../canvas/TableFormRig.h"
#include "ClipboardGuard.h"
#include "SqlQuery.h"
#include "sheet/VoSheetClipboard.h"
#include "app/VoSheetDocument.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "canvas/VoTableCPXArea.h"
#include "gdi/VoSharedResources.h"
#include "sheet/VoTableCanpusPanelX.h"
#include "ClipboardGuard.h"
#include "TestPaths.h"
#include "../../canvas/TableFormRig.h"
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <tuple>
#include <string>
#include <vector>

namespace VoSheetClipboard_test {

namespace {

using table_rig::TableForm;

char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

std::string Query(sqlite3* db, const std::string& sql) { return SqlQueryText(db, sql); }

void Exec(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err)) << (err ? err : "") << " in " << sql;
  sqlite3_free(err);
}

std::string Repeat(const char* s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The clipboard's data of a format as text.
std::string ClipboardData(const ClipboardOwnerWindow& owner, UINT format) {
  if (!owner.Open()) return "<no clipboard>";
  std::string text = "<none>";
  HANDLE data = GetClipboardData(format);
  if (data) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

class SheetClipboardTest : public testing::Test {
 protected:
  void SetUp() override {
    VoStrCopy(me_.GetCpUserName(), VoApliElement::kTextSize, "user");
    host_.SetBaseDirFile(C(dir_.path()), C(std::string("sheet.votsd")));
    ASSERT_NE(0, host_.CopyBaseFileToTmpCopydFile());
    host_.PrepareCreateTableDb(1);
    ASSERT_EQ(1, host_.PrepareConnectMemoryDb());
    form_.ShowOn(owner_.hwnd());
    area_ = dynamic_cast<VoTableCPXArea*>(form_.GetCanpusPanelArea());
    ASSERT_NE(nullptr, area_);
    sheet_.window = form_.GetHWND();
    sheet_.area = area_;
    sheet_.document = &host_;
  }

  sqlite3* Db() { return host_.Memory(); }

  // Opens a step and records cells as value rows of it (caption and font weight), each
  // element showing its caption.
  void Record(const std::vector<std::tuple<int, int, std::string, int>>& cells) {
    host_.AddUpdCnt();
    for (const auto& c : cells) {
      int r = std::get<0>(c), col = std::get<1>(c);
      Exec(Db(),
           "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight,hichi,vichi,"
           "updnum) VALUES ('" +
               std::to_string(r) + "-" + std::to_string(col) + "'," + std::to_string(r) + "," + std::to_string(col) +
               ",'" + std::get<2>(c) + "','0'," + std::to_string(std::get<3>(c)) + ",2,4," +
               std::to_string(host_.GetUpdCnt()) + ");");
      if (r <= table_rig::kRows && col <= table_rig::kColumns) form_.At(r, col)->SetCaption(C(std::get<2>(c)));
    }
  }

  void Select(const std::vector<std::pair<int, int>>& cells) {
    area_->GetSelectionTrueList()->Release();
    area_->GetSelectionTrueList()->initialize();
    for (auto& rc : cells) area_->GetSelectionTrueList()->AddVoPanelControlWrapElement(form_.At(rc.first, rc.second));
  }

  // The shown state of a cell at step n: "caption/weight/copy source" or "" when absent.
  std::string CellAt(int r, int c, int n) {
    return Query(Db(),
                 "SELECT caption||'/'||IFNULL(fontweight,'-')||'/'||IFNULL(copymoto_row,'-')||','||"
                 "IFNULL(copymoto_column,'-') FROM (SELECT *, MAX(updnum) FROM history_tabledatatable WHERE "
                 "updnum <= " +
                     std::to_string(n) + " AND row = " + std::to_string(r) + " AND column = " + std::to_string(c) +
                     " GROUP BY rowcolumn) WHERE caption IS NOT NULL;");
  }
  // The set entries of a cell's runs or references at step n.
  std::string ListAt(const char* table, const char* key, const char* set, const char* what, int r, int c, int n) {
    return Query(Db(), std::string("SELECT ") + what + " FROM (SELECT *, MAX(updnum) FROM history_" + table +
                           " WHERE updnum <= " + std::to_string(n) + " AND row = " + std::to_string(r) +
                           " AND column = " + std::to_string(c) + " GROUP BY " + key + ") WHERE " + set +
                           " IS NOT NULL ORDER BY " + key + ";");
  }
  std::string RunsAt(int r, int c, int n) {
    return ListAt("tablefontcolortable", "rowcolumnf_ind_id", "fontcolor", "f_ind||':'||mojistr", r, c, n);
  }
  std::string RefsAt(int r, int c, int n) {
    return ListAt("tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", "s_ind||':'||sansyorow||','||sansyocol",
                  r, c, n);
  }

  int Paste() {
    host_.AddUpdCnt();
    return VoSheetPasteClipboard(sheet_);
  }

  ClipboardLock lock_;
  ClipboardOwnerWindow owner_;
  ScopedTempDir dir_{"voclip"};
  VoApliElement me_;
  WindowlessSheet host_{&me_};
  TableForm<VoPanelTableEditElement> form_{&VoCanpusPanelX::CreateVoTableCPXArea};
  VoTableCPXArea* area_ = nullptr;
  VoSheetClipSheet sheet_;
};

TEST_F(SheetClipboardTest, CopyPutsTheSelectionAsTextAndAsCellIdsInSelectionOrder) {
  Record({{1, 1, "a", 400}, {1, 2, "b", 400}, {2, 1, "c", 400}});
  Select({{1, 1}, {1, 2}, {2, 1}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  EXPECT_EQ(form_.GetHWND(), GetClipboardOwner());  // opened with the sheet's window
  EXPECT_EQ("a\tb\r\nc\r\n", ClipboardData(owner_, CF_TEXT));
  std::string ids = std::to_string(form_.At(1, 1)->GetId()) + "\t" + std::to_string(form_.At(1, 2)->GetId()) + "\r\n" +
                    std::to_string(form_.At(2, 1)->GetId()) + "\r\n";
  EXPECT_EQ(ids, ClipboardData(owner_, GetTableEditClipFormat()));

  // A caption over 259 bytes is cut with its separator within 259 bytes, never inside a
  // double-byte character: 128 characters of two bytes and CR LF.
  std::string longText;
  for (int i = 0; i < 150; ++i) longText += "あ";
  form_.At(3, 1)->SetCaption(C(longText));
  Select({{3, 1}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  EXPECT_EQ(longText.substr(0, 256) + "\r\n", ClipboardData(owner_, CF_TEXT));
}

TEST_F(SheetClipboardTest, TextPastes) {
  // B2 is bold: a one-value paste keeps its format, a several-value paste gives defaults.
  Record({{2, 2, "old", 700}});
  int before = host_.GetUpdCnt();
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int, int>> selection;
    std::vector<std::pair<std::pair<int, int>, std::string>> shown;  // (row, column) -> CellAt
  };
  const Case cases[] = {
      {"one value onto five cells sets all five, formats kept",
       "v\r\n",
       {{2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 4}},
       {{{2, 2}, "v/700/-,-"},
        {{2, 3}, "v/400/0,0"},
        {{3, 2}, "v/400/0,0"},
        {{3, 3}, "v/400/0,0"},
        {{4, 4}, "v/400/0,0"}}},
      {"two values write two cells from the top-left one, with default formats",
       "x\ty\r\n",
       {{3, 3}, {2, 2}, {2, 3}, {3, 2}, {4, 4}},
       {{{2, 2}, "x/400/0,0"}, {{2, 3}, "y/400/0,0"}, {{3, 2}, ""}, {{3, 3}, ""}, {{2, 4}, ""}}},
      {"a last line without CR LF is pasted too",
       "p\tq\r\nr\ts",
       {{1, 1}},
       {{{1, 1}, "p/400/0,0"}, {{1, 2}, "q/400/0,0"}, {{2, 1}, "r/400/0,0"}, {{2, 2}, "s/400/0,0"}}},
      {"a Japanese text is kept as SQLite keeps texts",
       "売上\r\n",
       {{1, 1}},
       {{{1, 1}, VoSjisToUtf8("売上") + "/400/0,0"}}},
      // 150 characters of two bytes: the cell keeps 129 of them (258 bytes), never half of one.
      {"a text over 259 bytes is cut on a character boundary",
       Repeat("あ", 150) + "\tx\r\n",
       {{1, 1}},
       {{{1, 1}, VoSjisToUtf8(Repeat("あ", 129).c_str()) + "/400/0,0"}, {{1, 2}, "x/400/0,0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case from the same document: the redo tail goes with the next step.
    while (host_.GetUpdCnt() > before) host_.ModoruHistory();
    ASSERT_TRUE(PutClipboardText(owner_, c.text));
    Select(c.selection);
    ASSERT_EQ(1, Paste());
    int step = host_.GetUpdCnt();
    EXPECT_EQ(before + 1, step);
    for (auto& s : c.shown) EXPECT_EQ(s.second, CellAt(s.first.first, s.first.second, step));
    EXPECT_EQ("", Query(Db(), "SELECT updnum FROM history_tabledatatable WHERE updnum > " + std::to_string(step)));
  }
}

TEST_F(SheetClipboardTest, PasteStopsAtTheLastColumnAndRow) {
  form_.columns[5]->SetCaption(C(std::string("ZZ")));
  form_.rows[5]->SetCaption(C(std::string("65536")));
  ASSERT_TRUE(PutClipboardText(owner_, "a\tb\r\nc\td\r\n"));
  Select({{5, 5}});
  ASSERT_EQ(1, Paste());
  EXPECT_EQ("65536-702:a", Query(Db(), "SELECT rowcolumn||':'||caption FROM history_tabledatatable WHERE updnum = " +
                                           std::to_string(host_.GetUpdCnt())));
}

TEST_F(SheetClipboardTest, OneCopiedCellFillsAWholeColumnInOneStep) {
  Record({{1, 1, "k", 700}});
  Exec(Db(), "INSERT INTO history_tablefontcolortable VALUES ('1-1-1',1,1,1,'255,0,0','k',NULL,1);");
  Select({{1, 1}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  Select({{1, 2}});
  int columns[] = {2};
  sheet_.wholeColumns = columns;
  sheet_.wholeColumnCount = 1;
  ASSERT_EQ(1, Paste());
  int step = host_.GetUpdCnt();
  EXPECT_EQ("65536|1|65536", Query(Db(),
                                   "SELECT COUNT(*), MIN(row), MAX(row) FROM history_tabledatatable WHERE "
                                   "updnum = " +
                                       std::to_string(step) + " AND column = 2 AND caption = 'k'"));
  EXPECT_EQ("65536",
            Query(Db(), "SELECT COUNT(*) FROM history_tablefontcolortable WHERE updnum = " + std::to_string(step)));
  EXPECT_EQ("k/700/1,1", CellAt(40000, 2, step));
  EXPECT_EQ("",
            Query(Db(), "SELECT 1 FROM history_tabledatatable WHERE column <> 2 AND updnum = " + std::to_string(step)));
}

TEST_F(SheetClipboardTest, OneCopiedCellFillsAWholeRowUpToTheLastColumn) {
  Record({{1, 1, "w", 400}});
  Select({{1, 1}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  Select({{3, 1}});
  int rows[] = {3};
  sheet_.wholeRows = rows;
  sheet_.wholeRowCount = 1;
  ASSERT_EQ(1, Paste());
  EXPECT_EQ("702|1|702", Query(Db(),
                               "SELECT COUNT(*), MIN(column), MAX(column) FROM history_tabledatatable WHERE "
                               "updnum = " +
                                   std::to_string(host_.GetUpdCnt()) + " AND row = 3 AND caption = 'w'"));
}

TEST_F(SheetClipboardTest, APasteHandsAnUpToDateCountTheReachOfTheCellsItWrote) {
  // What a paste hands over must be what a count made afresh finds, with none of its rows left
  // to be read again: an empty cell onto a whole column writes no cell there, a text and a
  // copy reach their targets, a cut's emptied source lies where a cell already was.
  Record({{1, 1, "k", 400}, {300, 40, "far", 400}});
  VoSheetExtents extents;
  ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host_.GetMMSqlElm(), &extents));
  sheet_.extents = &extents;
  auto expectHanded = [&](const char* what, int row, int column) {
    EXPECT_EQ(extents.mark, VoSheetLastCellRowid(Db())) << what;
    EXPECT_EQ(std::make_pair(extents.row, extents.column), std::make_pair(row, column)) << what;
    VoSheetExtents afresh;
    ASSERT_EQ(SQLITE_OK, VoSheetCountExtents(host_.GetMMSqlElm(), &afresh));
    EXPECT_EQ(std::make_pair(afresh.row, afresh.column), std::make_pair(row, column)) << what << ", counted afresh";
  };
  int columnI[] = {9};
  Select({{2, 2}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  sheet_.wholeColumns = columnI;
  sheet_.wholeColumnCount = 1;
  Select({{1, 2}});
  ASSERT_EQ(1, Paste());
  expectHanded("an empty cell onto column I", 300, 40);
  sheet_.wholeColumnCount = 0;

  form_.rows[5]->SetCaption(C(std::string("400")));
  ASSERT_TRUE(PutClipboardText(owner_, "x\ty\r\n"));
  Select({{5, 1}});
  ASSERT_EQ(1, Paste());
  expectHanded("a text at A400", 400, 40);

  form_.columns[5]->SetCaption(C(std::string("AX")));
  Select({{1, 1}});
  ASSERT_EQ(1, VoSheetCutClipboard(sheet_));
  Select({{5, 5}});
  ASSERT_EQ(1, Paste());
  ASSERT_EQ("k/400/1,1", CellAt(400, 50, host_.GetUpdCnt()));
  expectHanded("A1 cut onto AX400", 400, 50);

  int row3[] = {3};
  Select({{5, 5}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  sheet_.wholeRows = row3;
  sheet_.wholeRowCount = 1;
  Select({{1, 1}});
  ASSERT_EQ(1, Paste());
  expectHanded("AX400 onto row 3", 400, kSheetMaxColumn);
}

TEST_F(SheetClipboardTest, CutAndPasteMoveACellInOneStepThatOneUndoTakesBack) {
  Record({{2, 2, "=A1", 700}, {3, 3, "kept", 400}});
  Exec(Db(),
       "INSERT INTO history_tablefontcolortable VALUES ('2-2-1',2,2,1,'255,0,0','=A',NULL,1),"
       "('2-2-2',2,2,2,'0,0,255','1',NULL,1);"
       "INSERT INTO history_tablesuusikirowcoltable VALUES ('2-2-1',2,2,1,-1,-1,NULL,NULL,NULL,1);"
       // D4 had two runs of its own: the paste leaves none of them beyond B2's two... and one more.
       "INSERT INTO history_tablefontcolortable VALUES ('4-4-3',4,4,3,'0,255,0','z',NULL,1);");
  int before = host_.GetUpdCnt();
  Select({{2, 2}});
  ASSERT_EQ(1, VoSheetCutClipboard(sheet_));
  EXPECT_EQ(1, area_->IsCutMode());
  Select({{4, 4}});
  ASSERT_EQ(1, Paste());
  int step = host_.GetUpdCnt();
  EXPECT_EQ("=A1/700/2,2", CellAt(4, 4, step));
  EXPECT_EQ("1:=A;2:1", RunsAt(4, 4, step));
  EXPECT_EQ("1:-1,-1", RefsAt(4, 4, step));
  EXPECT_EQ("/700/-,-", CellAt(2, 2, step));  // emptied, format kept
  EXPECT_EQ("", RunsAt(2, 2, step));
  EXPECT_EQ("", RefsAt(2, 2, step));
  EXPECT_EQ(0, area_->IsCutMode());

  host_.ModoruHistory();
  EXPECT_EQ(before, host_.GetUpdCnt());
  EXPECT_EQ("=A1/700/-,-", CellAt(2, 2, before));
  EXPECT_EQ("1:=A;2:1", RunsAt(2, 2, before));
  EXPECT_EQ("1:-1,-1", RefsAt(2, 2, before));
  EXPECT_EQ("", CellAt(4, 4, before));
  EXPECT_EQ("3:z", RunsAt(4, 4, before));
}

TEST_F(SheetClipboardTest, APasteAfterScrollingWritesWhatWasCopied) {
  Record({{1, 1, "one", 700}, {1, 2, "two", 400}});
  Select({{1, 1}, {1, 2}});
  ASSERT_EQ(1, VoSheetCutClipboard(sheet_));
  // The window scrolls down ten rows: the same elements now stand for rows 11 to 15 and show
  // other values.
  for (int r = 1; r <= table_rig::kRows; ++r) form_.rows[r]->SetCaption(C(std::to_string(r + 10)));
  Record({{11, 1, "other", 400}});
  Select({{2, 3}});
  ASSERT_EQ(1, Paste());
  int step = host_.GetUpdCnt();
  EXPECT_EQ("one/700/1,1", CellAt(12, 3, step));
  EXPECT_EQ("two/400/1,2", CellAt(12, 4, step));
  // The cut empties the copied places, not the cells the elements show now.
  EXPECT_EQ("/700/-,-", CellAt(1, 1, step));
  EXPECT_EQ("/400/-,-", CellAt(1, 2, step));
  EXPECT_EQ("other/400/-,-", CellAt(11, 1, step));
}

// While another program holds the clipboard open, a copy cannot put anything on it: it says so
// (0), the clipboard keeps the earlier copy, and that copy still pastes with its formats.
TEST_F(SheetClipboardTest, ACopyTheClipboardRefusesReturnsZeroAndLeavesTheEarlierCopy) {
  Record({{1, 1, "first", 700}, {2, 2, "second", 400}});
  Select({{1, 1}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  bool held = false;
  std::thread holder([&] {
    held = OpenClipboard(nullptr) != 0;
    SetEvent(opened);
    if (!held) return;
    WaitForSingleObject(release, 10000);
    CloseClipboard();
  });
  WaitForSingleObject(opened, 5000);
  EXPECT_TRUE(held);
  Select({{2, 2}});
  EXPECT_EQ(0, VoSheetCopyClipboard(sheet_));
  SetEvent(release);
  holder.join();
  CloseHandle(opened);
  CloseHandle(release);
  EXPECT_EQ("first\r\n", ClipboardData(owner_, CF_TEXT));
  Select({{3, 3}});
  ASSERT_EQ(1, Paste());
  EXPECT_EQ("first/700/1,1", CellAt(3, 3, host_.GetUpdCnt())) << "pasted as the earlier copy, format and source";
}

TEST_F(SheetClipboardTest, AClipboardTakenByAnotherCopyPastesItsTextOnly) {
  Record({{1, 1, "mine", 700}});
  Select({{1, 1}});
  ASSERT_EQ(1, VoSheetCopyClipboard(sheet_));
  // Another program copies a text and the same ids in the registered format.
  std::string ids = ClipboardData(owner_, GetTableEditClipFormat());
  ASSERT_TRUE(owner_.Open());
  EmptyClipboard();
  for (UINT format : {(UINT)CF_TEXT, GetTableEditClipFormat()}) {
    std::string text = format == CF_TEXT ? "theirs\r\n" : ids;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    SetClipboardData(format, block);
  }
  CloseClipboard();
  Select({{3, 3}});
  ASSERT_EQ(1, Paste());
  EXPECT_EQ("theirs/400/0,0", CellAt(3, 3, host_.GetUpdCnt()));
}

}  // namespace

}  // namespace VoSheetClipboard_test
