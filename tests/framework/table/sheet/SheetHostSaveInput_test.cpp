// The sheet host's 保存 while another program holds the document without sharing it, used with
// the real pointer and keyboard: a text typed and a merge made, the save is refused with a
// message and the document cannot be read back either; after 元に戻す (and, in one case, a new
// edit that drops the undone merge from the history) the holder lets go, and the next 保存
// stores exactly what the sheet shows. The document is read back with SQL.
#include "base/VoCompat.h"
#include "FormulaBarInput.h"

#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "MessagePump.h"

namespace SheetHostSaveInput_test {

using namespace sheet_rig;
using sheet_host::SheetHost;

namespace {
using namespace formula_bar_input;

// A click on the cell, the keys, and a click on the bar's address label, which ends the edit.
void TypeIntoCell(SheetHost& h, const char* col, int row, const char* keys) {
  ClickOn(h.Sheet(), h.Cell(col, row));
  {
    InputDriver use(AreaOf(h.Sheet()));
    use.StepGap(40);
    for (const char* k = keys; *k; ++k) use.Key((WORD)*k);
    use.Pause(100);
    ASSERT_TRUE(use.Run()) << use.error();
  }
  ClickOn(h.bar(), h.bar()->GetCellLb());
  PumpMessages(100);
}

// A drag over the cells from one to the other.
void Drag(SheetHost& h, const char* c1, int r1, const char* c2, int r2) {
  POINT a = Middle(h.Cell(c1, r1)), b = Middle(h.Cell(c2, r2));
  InputDriver use(AreaOf(h.Sheet()));
  use.StepGap(50).MoveTo(a.x, a.y).Pause(60).LeftDown().MoveTo((a.x + b.x) / 2, (a.y + b.y) / 2).MoveTo(b.x, b.y);
  use.Pause(60).LeftUp().Pause(150);
  ASSERT_TRUE(use.Run()) << use.error();
}

// The cells with a text and the merges of the saved document.
std::string Saved(SheetHost& h) {
  return QueryFile(h.Document(1),
                   "SELECT rowcolumn, caption FROM tabledatatable WHERE caption <> '' "
                   "ORDER BY row, column;") +
         " merges " +
         QueryFile(h.Document(1),
                   "SELECT rowcolumn, rb_rowcolumn FROM tableconnecttable WHERE rb_rowcolumn IS "
                   "NOT NULL;");
}
}  // namespace

TEST(SheetHostSaveInput, ASaveRefusedWhileTheDocumentIsHeldUnsharedStoresNoUndoneEditLater) {
  struct Case {
    const char* id;
    const char* editAfterUndo;  // typed into C1 after the undo, or null
    const char* saved;
  };
  const Case cases[] = {
      {"undo only", nullptr, "1-1|1 merges "},
      {"an edit after the undo", "3", "1-1|1;1-3|3 merges "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("sheethostheldsave");
    DialogAnswerer answers;
    answers.Answer(IDOK);
    SheetHost h(dir.path(), dir.File("tmp"));
    PumpMessages(100);
    VoTableCanpusPanelX* sheet = h.Sheet();
    VoTableToolHeader* tools = h.bar();
    // A1 typed, then B2:C3 merged from the tool bar.
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(h, "A", 1, "1"));
    ASSERT_NO_FATAL_FAILURE(Drag(h, "B", 2, "C", 3));
    ClickOn(tools, tools->GetToolButton(vo_cmd::kToolMerge));
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 2; }, 10000)) << sheet->GetUpdCnt();
    ASSERT_TRUE(h.Cell("B", 2)->isConnectViewElm());

    // Another program opens the document and shares nothing.
    HANDLE held =
        CreateFileA(h.Document(1).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    ClickOn(tools, tools->GetToolButton(vo_cmd::kToolSave));
    ASSERT_TRUE(PumpUntil([&] { return answers.count() == 1; }, 10000)) << "the refusal is said";
    EXPECT_EQ("base_fpathのコピーに失敗しました", answers.last()->text);
    EXPECT_EQ(2, sheet->GetUpdCnt()) << "nothing reloaded";
    ClickOn(tools, tools->GetToolButton(vo_cmd::kToolUndo));
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 1; }, 10000));
    EXPECT_FALSE(h.Cell("B", 2)->isConnectViewElm());
    if (c.editAfterUndo) {
      // The new step drops the undone merge from the history.
      ASSERT_NO_FATAL_FAILURE(TypeIntoCell(h, "C", 1, c.editAfterUndo));
      ASSERT_TRUE(PumpUntil(
          [&] { return Shows(h, "C", 1) == c.editAfterUndo && sheet->GetMaxUpdCnt() == sheet->GetUpdCnt(); }, 10000))
          << sheet->GetUpdCnt() << "/" << sheet->GetMaxUpdCnt();
      ASSERT_EQ("0", Query(*sheet->GetMMSqlElm()->GetDb(),
                           "SELECT COUNT(*) FROM history_tableconnecttable WHERE updnum > 0;"));
    }
    CloseHandle(held);
    EXPECT_EQ(" merges ", Saved(h)) << "the document as it was opened";

    ClickOn(tools, tools->GetToolButton(vo_cmd::kToolSave));
    ASSERT_TRUE(PumpUntil([&] { return sheet->GetUpdCnt() == 0; }, 10000)) << "saved";
    EXPECT_EQ(c.saved, Saved(h));
    EXPECT_FALSE(h.Cell("B", 2)->isConnectViewElm()) << "the reloaded sheet";
    EXPECT_EQ(1, answers.count());
    SetCursorPos(0, 0);
  }
}

}  // namespace SheetHostSaveInput_test
