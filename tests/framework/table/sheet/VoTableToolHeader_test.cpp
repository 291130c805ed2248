// The sheet tool bar on a real sheet document: each button as the bar receives it, each command
// read back from the history twins with the test's own queries and from the window after the
// document is read again; undo and redo through the bar's buttons; the forwarded commands; the
// save that reports only after the document was written; a picture that cannot be read.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "canvas/VoPanelGazouElements.h"
#include "canvas/VoTableCPXArea.h"
#include "gdi/VoImageSave.h"
#include "input/VoColorPanel.h"
#include "lists/VoFontInfoListX.h"
#include "sheet/VoTableToolHeader.h"

namespace VoTableToolHeader_test {

using namespace sheet_rig;

namespace {

// The sheet with its tool bar, bound both ways, on one parent.
class ToolRig {
 public:
  explicit ToolRig(const std::string& seed) {
    rig.Seed(seed);
    rig.OpenAndShow();
    bar = new VoTableToolHeader(C(std::string("bar")), 0, 0, 900, 70, &rig.apli());
    bar->Show(rig.parent().hwnd(), 6);
    MoveWindow(bar->GetHWND(), 0, 0, 900, 70, TRUE);
    bar->SetListenerCtrl(&rig.sheet());
    rig.sheet().SetToolHeader(bar);
  }
  ~ToolRig() {
    if (bar->GetHWND()) DestroyWindow(bar->GetHWND());
    delete bar;
  }

  // A button pressed as the bar's area reports it.
  void Press(int id, int times = 1) {
    VoPanelIconButtonElement* button = bar->GetToolButton(id);
    ASSERT_NE(nullptr, button) << id;
    for (int i = 0; i < times; ++i) SendMessageA(bar->GetHWND(), WM_COMMAND, id, (LPARAM)button);
  }

  // Exactly these cells selected, as a click or a drag leaves them.
  void Select(std::initializer_list<VoPanelTableEditElement*> cells) {
    VoPanelControlWrapList* list = rig.area()->GetSelectionTrueList();
    list->Release();
    list->initialize();
    for (VoPanelTableEditElement* c : cells) {
      c->isSelection(1);
      list->AddVoPanelControlWrapElement(c);
    }
  }
  // The block from one cell to another, as a drag over them selects it.
  void SelectBlock(const char* fromCol, int fromRow, const char* toCol, int toRow) {
    VoPanelTableEditElement* a = rig.Cell(fromCol, fromRow);
    VoPanelTableEditElement* b = rig.Cell(toCol, toRow);
    ASSERT_TRUE(a && b);
    RECT r = {a->GetLeft(), a->GetTop(), b->GetRight(), b->GetTop() + b->GetHeight()};
    rig.sheet().SelectionRect(r);
  }

  // The cell's value of a column in the history at the current step.
  std::string Now(const char* column, int row, int col) {
    return Query(rig.Memory(),
                 std::string("SELECT ") + column + " FROM history_tabledatatable WHERE row=" + std::to_string(row) +
                     " AND column=" + std::to_string(col) +
                     " AND updnum <= " + std::to_string(rig.sheet().GetUpdCnt()) + " ORDER BY updnum DESC LIMIT 1;");
  }

  // The window as the document shows it after reading it again.
  void Reread() {
    rig.sheet().InitEditList();
    rig.sheet().YomikomiTableDb();
  }

  Rig rig;
  VoTableToolHeader* bar;  // owned
};

// B2 to B11, each the start of one case below.
const char kFormats[] =
    "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight,hichi,vichi,yen_bl,kanma_bl,"
    "kanmaichi,hiduke_keisiki) VALUES "
    "('2-2',2,2,'12345','0',400,2,4,'0','0',-1,0),"
    "('3-2',3,2,'12345','0',400,1,0,'0','0',-1,0),"
    "('4-2',4,2,'12345','0',400,0,0,'0','0',-1,0),"
    "('5-2',5,2,'12345','0',400,0,0,'0','0',8,0),"
    "('6-2',6,2,'12345','0',600,0,0,'0','0',-1,0),"
    "('7-2',7,2,'12345','0',400,0,0,'0','0',-1,0),"
    "('8-2',8,2,'2024-01-05','0',400,0,0,'0','0',-1,0),"
    "('9-2',9,2,'2024-01-05','0',400,0,0,'0','0',-1,0),"
    "('10-2',10,2,'12345','0',400,0,0,'0','0',-1,0),"
    "('11-2',11,2,'12345','0',400,0,0,'0','1',-1,0);";

struct FormatCase {
  const char* id;
  int row;  // of column B
  int button;
  int presses;
  const char* column;  // of the history row
  const char* want;
  unsigned format;  // the cell's DrawText format after reading back; 0: not checked
};

const FormatCase kFormatCases[] = {
    {"left keeps the middle", 2, vo_cmd::kToolAlignLeft, 1, "hichi||','||vichi", "0,4", 0x8024},
    {"bottom keeps the centre", 3, vo_cmd::kToolAlignBottom, 1, "hichi||','||vichi", "1,8", 0x8029},
    {"ten more places from -1", 4, vo_cmd::kToolMorePlaces, 10, "kanmaichi", "8", 0},
    {"ten fewer places from 8", 5, vo_cmd::kToolFewerPlaces, 10, "kanmaichi", "-1", 0},
    {"bold on 600 is 400", 6, vo_cmd::kToolBold, 1, "fontweight", "400", 0},
    {"bold on 400 is 700", 7, vo_cmd::kToolBold, 1, "fontweight", "700", 0},
    {"date format thrice returns", 8, vo_cmd::kToolDateFormat, 3, "hiduke_keisiki", "0", 0},
    {"date format once", 9, vo_cmd::kToolDateFormat, 1, "hiduke_keisiki", "1", 0},
    {"yen on", 10, vo_cmd::kToolYen, 1, "yen_bl", "1", 0},
    {"comma off", 11, vo_cmd::kToolComma, 1, "kanma_bl", "0", 0},
};

// A 20 x 10 picture file.
std::string WritePng(const std::string& path) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 10);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(1, SaveBitmapAsPngFile(C(path), bitmap));
  DeleteObject(bitmap);
  return path;
}

}  // namespace

TEST(VoTableToolHeader, EachFormatButtonIsOneStepOfTheSelectedCells) {
  ToolRig t(kFormats);
  int step = 0;
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE(c.id);
    t.Select({t.rig.Cell("B", c.row)});
    t.Press(c.button, c.presses);
    step += c.presses;
    EXPECT_EQ(step, t.rig.sheet().GetUpdCnt());
    EXPECT_EQ(c.want, t.Now(c.column, c.row, 2));
    // One row per press, each in its own step.
    EXPECT_EQ(std::to_string(c.presses),
              Query(t.rig.Memory(), "SELECT count(DISTINCT updnum) FROM history_tabledatatable WHERE row=" +
                                        std::to_string(c.row) + " AND updnum > 0;"));
  }
  t.Reread();
  for (const FormatCase& c : kFormatCases) {
    if (c.format) EXPECT_EQ(c.format, t.rig.Cell("B", c.row)->GetFontable()->GetFormat()) << c.id;
  }
  EXPECT_EQ(400, t.rig.Cell("B", 6)->GetFontable()->GetFontWeight());
  EXPECT_EQ(8, t.rig.Cell("B", 4)->GetKanmaIchi());

  // Undo takes the steps back one by one, redo brings them again.
  t.Press(vo_cmd::kToolUndo, step);
  EXPECT_EQ(0, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ(0x8026u, t.rig.Cell("B", 2)->GetFontable()->GetFormat());
  EXPECT_EQ(600, t.rig.Cell("B", 6)->GetFontable()->GetFontWeight());
  EXPECT_EQ(-1, t.rig.Cell("B", 4)->GetKanmaIchi());
  t.Press(vo_cmd::kToolRedo);
  EXPECT_EQ(1, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ(0x8024u, t.rig.Cell("B", 2)->GetFontable()->GetFormat());
  EXPECT_EQ(600, t.rig.Cell("B", 6)->GetFontable()->GetFontWeight());
}

TEST(VoTableToolHeader, FontColourOnACharacterRangeMakesOneRunPerCharacter) {
  // Documents hold their texts in UTF-8.
  ToolRig t(std::string("INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('2-2',2,2,'") +
            u8"あいうえお" + "','0'),('3-2',3,2,'abcde','0'),('4-2',4,2,'xyz','0');");
  const COLORREF red = RGB(255, 0, 0);
  VoPanelTableEditElement* b2 = t.rig.Cell("B", 2);
  b2->SetStartSel(1);
  b2->SetEndSel(3);
  t.Select({b2});
  // The palette opened by the font arrow serves the font colour; its "その他の色" holds red.
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, vo_cmd::kSelectOpening, (LPARAM)t.bar->GetFontSbt());
  VoColorPanel* palette = t.bar->GetColorPopup()->GetColorPanel();
  palette->GetSonotaCho()->SetMyCR(red);
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, VoColorPanel::kChooserCommand, 0);
  EXPECT_EQ(red, t.bar->GetFontIConCho()->GetMyCR());
  EXPECT_EQ(1, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ(std::string(u8"2-2-1|あ|0,0,0;2-2-2|い|255,0,0;2-2-3|う|255,0,0;2-2-4|え|0,0,0;2-2-5|お|0,0,0"),
            Query(t.rig.Memory(),
                  "SELECT rowcolumnf_ind_id||'|'||mojistr||'|'||fontcolor FROM history_tablefontcolortable "
                  "WHERE updnum=1 ORDER BY f_ind;"));
  // The cell's own colour is unchanged: only the runs carry red.
  EXPECT_EQ("", Query(t.rig.Memory(), "SELECT fontcolor FROM history_tabledatatable WHERE updnum=1;"));
  t.Reread();
  ASSERT_EQ(5, t.rig.Cell("B", 2)->GetFontInfoLi()->GetCount());

  // Two cells with ranges: both take the colour whole, and their runs go.
  VoPanelTableEditElement* b3 = t.rig.Cell("B", 3);
  VoPanelTableEditElement* b4 = t.rig.Cell("B", 4);
  b3->SetStartSel(0);
  b3->SetEndSel(2);
  b4->SetStartSel(1);
  b4->SetEndSel(2);
  t.Select({b3, b4});
  t.bar->ApplyColour(1, RGB(0, 0, 255));
  EXPECT_EQ(
      "3|0,0,255;4|0,0,255",
      Query(t.rig.Memory(), "SELECT row||'|'||fontcolor FROM history_tabledatatable WHERE updnum=2 ORDER BY row;"));
  EXPECT_EQ("0", Query(t.rig.Memory(), "SELECT count(*) FROM history_tablefontcolortable WHERE updnum=2;"));

  // The whole cell of the runs: one colour, and its runs cleared in the same step.
  b2 = t.rig.Cell("B", 2);
  b2->SetStartSel(0);
  b2->SetEndSel(0);
  t.Select({b2});
  t.bar->ApplyColour(1, RGB(0, 128, 0));
  t.Reread();
  EXPECT_EQ(0, t.rig.Cell("B", 2)->GetFontInfoLi()->GetCount());
  EXPECT_EQ(RGB(0, 128, 0), t.rig.Cell("B", 2)->GetFontable()->GetFontC()->GetDefCr());

  // The background colour, through the background arrow's palette.
  t.Select({t.rig.Cell("B", 4)});
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, vo_cmd::kSelectOpening, (LPARAM)t.bar->GetHaikeiSbt());
  palette->GetSonotaCho()->SetMyCR(RGB(255, 255, 0));
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, VoColorPanel::kChooserCommand, 0);
  EXPECT_EQ("255,255,0", t.Now("haikeicolor", 4, 2));
}

TEST(VoTableToolHeader, ColourWithoutAnOpenedPaletteDoesNothing) {
  ToolRig t("INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('2-2',2,2,'a');");
  t.Select({t.rig.Cell("B", 2)});
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, VoColorPanel::kChooserCommand, 0);
  // Another select button opening names no target.
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, vo_cmd::kSelectOpening, (LPARAM)t.bar->GetKeisenSbt());
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, VoColorPanel::kChooserCommand, 0);
  EXPECT_EQ(0, t.rig.sheet().GetUpdCnt());
}

TEST(VoTableToolHeader, BorderEntriesSetTheBlocksLinesAsOneStep) {
  ToolRig t("");
  struct Case {
    const char* entry;
    const char* want;  // B2, C2, B3, C3: left top right bottom flags
  };
  const Case cases[] = {
      // An inner line is the right (bottom) side of the cell before it.
      {"格子", "B2:1111|C2:0111|B3:1011|C3:0011"},       {"線なし", "B2:0000|C2:0000|B3:0000|C3:0000"},
      {"外枠", "B2:1100|C2:0110|B3:1001|C3:0011"},       {"下太線", "B2:1100|C2:0110|B3:1001|C3:0011"},
      {"その他の線", "B2:1100|C2:0110|B3:1001|C3:0011"},
  };
  int step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    t.SelectBlock("B", 2, "C", 3);
    t.bar->ApplyBorder(c.entry);
    EXPECT_EQ(++step, t.rig.sheet().GetUpdCnt());
    std::string got = Query(t.rig.Memory(),
                            "SELECT group_concat(a, '|') FROM (SELECT char(64+column)||row||':'||left_sen||top_sen||"
                            "right_sen||bottom_sen AS a FROM history_tabledatatable WHERE updnum=" +
                                std::to_string(step) + " ORDER BY row, column);");
    EXPECT_EQ(c.want, got);
  }
  EXPECT_EQ("2", t.Now("bottom_penWidth", 3, 2));
  // Only "その他の線" asks the parent for the ruled-line page, with the bar.
  EXPECT_EQ(1, t.rig.parent().CountCommands(vo_cmd::kToolBorders));
  // No block, no step.
  t.Select({});
  t.bar->ApplyBorder("格子");
  EXPECT_EQ(step, t.rig.sheet().GetUpdCnt());
}

TEST(VoTableToolHeader, MergeJoinsABlockAndSplitsAMergedCellOneCellWritesNothing) {
  ToolRig t("");
  t.Select({t.rig.Cell("B", 7)});
  t.Press(vo_cmd::kToolMerge);
  EXPECT_EQ(0, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ("0", Query(t.rig.Memory(), "SELECT count(*) FROM history_tableconnecttable;"));

  t.SelectBlock("B", 7, "D", 8);
  t.Press(vo_cmd::kToolMerge);
  EXPECT_EQ(1, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ("7-2|8-4", Query(t.rig.Memory(), "SELECT rowcolumn||'|'||rb_rowcolumn FROM history_tableconnecttable;"));
  EXPECT_EQ(0, t.rig.area()->GetSelectionTrueList()->GetCount());
  t.Reread();
  EXPECT_EQ("B7:D8", t.rig.WindowShows().merges);

  t.Select({t.rig.Cell("B", 7)});
  t.Press(vo_cmd::kToolMerge);
  EXPECT_EQ(2, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ("NULL", Query(t.rig.Memory(), "SELECT rb_rowcolumn FROM history_tableconnecttable WHERE updnum=2;"));
  t.Reread();
  EXPECT_EQ("", t.rig.WindowShows().merges);
}

// A merge the document cannot take is said so and leaves the window showing the merges the
// document holds, not the one drawn before the step failed.
TEST(VoTableToolHeader, AMergeThatCannotBeRecordedLeavesTheWindowAsTheDocumentHolds) {
  ToolRig t("");
  DialogAnswerer answers;
  answers.Answer(IDOK);
  Exec(t.rig.Memory(),
       "CREATE TRIGGER full BEFORE INSERT ON history_tableconnecttable WHEN NEW.updnum > 0 "
       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  t.SelectBlock("B", 7, "D", 8);
  t.Press(vo_cmd::kToolMerge);
  EXPECT_EQ(1, answers.count());
  EXPECT_EQ(0, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ("", t.rig.WindowShows().merges);
  EXPECT_EQ(0, t.rig.Cell("C", 8)->isConnectHideElm()) << "C8 shows again";
}

TEST(VoTableToolHeader, FontFaceAndSizeFromTheCombosAreOneStepEach) {
  ToolRig t("INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('2-2',2,2,'a'),('2-3',2,3,'b');");
  t.SelectBlock("B", 2, "C", 2);
  t.bar->GetFontSizeCm()->SetCaption(C(std::string("24")));
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, vo_cmd::kValueChanged, (LPARAM)t.bar->GetFontSizeCm());
  t.bar->GetFontCm()->SetCaption(C(std::string("ＭＳ ゴシック")));
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, vo_cmd::kValueChanged, (LPARAM)t.bar->GetFontCm());
  EXPECT_EQ(2, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ("2-2|24|;2-3|24|", Query(t.rig.Memory(),
                                     "SELECT rowcolumn||'|'||fontsize||'|' FROM history_tabledatatable WHERE "
                                     "updnum=1 ORDER BY column;"));
  EXPECT_EQ(std::string(u8"ＭＳ ゴシック"), t.Now("font", 2, 3));
}

TEST(VoTableToolHeader, PageCommandsGoToTheParentWithTheBar) {
  ToolRig t("");
  for (int id : {vo_cmd::kToolDropDown, vo_cmd::kToolPageSetup, vo_cmd::kToolImport, vo_cmd::kToolExport,
                 vo_cmd::kToolBorders}) {
    t.rig.parent().Clear();
    t.Press(id);
    ASSERT_EQ(1, t.rig.parent().CountCommands(id)) << id;
    EXPECT_EQ((LPARAM)t.bar, t.rig.parent().FindCommand(id)->lParam) << id;
  }
  EXPECT_EQ(0, t.rig.sheet().GetUpdCnt());
  // The same number from something else than its button is not the button's.
  t.rig.parent().Clear();
  SendMessageA(t.bar->GetHWND(), WM_COMMAND, vo_cmd::kToolPageSetup, 0);
  EXPECT_EQ(0, t.rig.parent().CountCommands(vo_cmd::kToolPageSetup));
}

TEST(VoTableToolHeader, APictureIsPlacedAtTheFirstSelectedCellUnreadableFilesRecordNothing) {
  ToolRig t("");
  std::string png = WritePng(t.rig.dir().File("p.png"));
  std::string text = t.rig.dir().File("not.png");
  FILE* f = fopen(text.c_str(), "wb");
  ASSERT_TRUE(f);
  fputs("not a picture", f);
  fclose(f);
  t.Select({t.rig.Cell("C", 3), t.rig.Cell("D", 4)});
  {
    DialogAnswerer answers;
    answers.Answer(IDOK);
    EXPECT_EQ(0, t.bar->PlacePicture(C(text)));
    ASSERT_EQ(1, answers.count());
    EXPECT_TRUE(answers.last()->expected);
  }
  EXPECT_EQ(0, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ(0, t.rig.sheet().GetGazouPanelElmList()->GetCount());
  EXPECT_EQ(1, t.bar->PlacePicture(C(png)));
  EXPECT_EQ(1, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ("3|3|0|0", Query(t.rig.Memory(),
                             "SELECT row||'|'||column||'|'||range_left||'|'||range_top FROM "
                             "history_tablegazoutable WHERE updnum=1;"));
  t.Reread();
  EXPECT_EQ("1@C3+0,0", t.rig.WindowShows().pictures);
}

// A picture whose step the document refuses: the step is said to have failed and the sheet is
// read again. The stored picture and the cells stay as they were, the new picture is gone, and
// the picture list holds exactly the stored picture, each entry once and whole: freeing the new
// one a second time unlinked whatever took its memory.
TEST(VoTableToolHeader, APictureThatCannotBeRecordedGoesOnceAndLeavesTheStoredOne) {
  ToolRig t("");
  std::string png = WritePng(t.rig.dir().File("p.png"));
  Exec(t.rig.Memory(),
       "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,updnum) VALUES ('2-2',2,2,'kept',0);"
       "INSERT INTO history_tablegazoutable (gazouid,row,column,path,range_left,range_top,updnum) VALUES (7,2,2,'" +
           png + "',3,4,0);");
  t.Reread();
  ASSERT_EQ("7@B2+3,4", t.rig.WindowShows().pictures);
  Exec(t.rig.Memory(),
       "CREATE TRIGGER full BEFORE INSERT ON history_tablegazoutable WHEN NEW.updnum > 0 "
       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  VoPanelElementList* pictures = t.rig.sheet().GetGazouPanelElmList();
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    t.Select({t.rig.Cell("C", 3)});
    {
      DialogAnswerer answers;
      answers.Answer(IDOK);
      EXPECT_EQ(0, t.bar->PlacePicture(C(png)));
      EXPECT_EQ(1, answers.count()) << "the failed step is said";
    }
    EXPECT_EQ(0, t.rig.sheet().GetUpdCnt());
    ASSERT_EQ(1, pictures->GetCount());
    VoListXElement* only = pictures->GetFirstElement();
    ASSERT_NE(nullptr, only);
    EXPECT_EQ(nullptr, only->GetNextElement());
    EXPECT_EQ(only, pictures->GetLastElement());
    EXPECT_EQ(7, static_cast<VoPanelGazouPngElement*>(static_cast<VoPanelControlElement*>(only))->GetId());
    EXPECT_EQ("7@B2+3,4", t.rig.WindowShows().pictures);
    EXPECT_EQ("B2:kept", t.rig.WindowShows().cells);
  }
  EXPECT_EQ("7", Query(t.rig.Memory(), "SELECT group_concat(gazouid) FROM history_tablegazoutable;"));
}

TEST(VoTableToolHeader, SaveReportsToTheParentOnlyAfterTheDocumentWasWritten) {
  ToolRig t("INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('2-2',2,2,'a');");
  t.Select({t.rig.Cell("B", 2)});
  t.Press(vo_cmd::kToolBold);
  t.Press(vo_cmd::kToolSave);
  EXPECT_EQ(1, t.rig.parent().CountCommands(vo_cmd::kToolSave));
  EXPECT_EQ("700", QueryFile(t.rig.Base(), "SELECT fontweight FROM tabledatatable WHERE rowcolumn='2-2';"));
  EXPECT_EQ(700, t.rig.Cell("B", 2)->GetFontable()->GetFontWeight());

  // A document whose folder is gone cannot be written: the edit stays, the parent hears nothing.
  t.Select({t.rig.Cell("B", 2)});
  t.Press(vo_cmd::kToolYen);
  int step = t.rig.sheet().GetUpdCnt();
  t.rig.parent().Clear();
  t.rig.sheet().SetBaseDirFile(C(t.rig.dir().File("gone")), C(std::string("sheet.votsd")));
  {
    DialogAnswerer answers;
    t.Press(vo_cmd::kToolSave);
    EXPECT_GE(answers.count(), 1);
  }
  EXPECT_EQ(0, t.rig.parent().CountCommands(vo_cmd::kToolSave));
  EXPECT_EQ(step, t.rig.sheet().GetUpdCnt());
  EXPECT_EQ(1, t.rig.Cell("B", 2)->GetYenBl());
}

}  // namespace VoTableToolHeader_test
