// The sheet's cell and page setup pages on real documents: drop-down cells made and cleared as
// steps, ruled lines drawn from the six samples and recorded in the step the tool bar opened
// (undone with it, kept by a save and a reload), the samples the block allows, and the page
// setup's margin sets and its way to the sheet's page outline.
#include "base/VoCompat.h"
#include "SheetPagesRig.h"
#include "base/VoCodePage.h"

#include <gtest/gtest.h>

#include "canvas/VoPanelLineElements.h"
#include "input/VoColorPanel.h"
#include "lists/VoStringElement.h"
#include "window/VoPanelControlWrapList.h"

namespace SheetCellPages_test {

using namespace sheet_pages_rig;

namespace {

// Cells B2:C3 with every edge ruled solid, and D5 plain.
std::string GridSeed() {
  std::string edges, values;
  // Each edge adds five columns and five values in the same order, so each cell row sets 20 edge
  // columns: the flag '1', style 0, width 1, colour '0,0,0' and the kind name in UTF-8.
  for (const char* e : {"left", "top", "right", "bottom"}) {
    edges +=
        std::string(",") + e + "_sen," + e + "_penStyle," + e + "_penWidth," + e + "_pencr," + e + "_pstyle_cstyle";
    values += ",'1',0,1,'0,0,0','" + VoSjisToUtf8("実線") + "'";
  }
  std::string sql = "INSERT INTO tabledatatable (rowcolumn,row,column,caption" + edges + ") VALUES ";
  // Keys are row-column, so '2-3' is row 2, column 3, which the tests reach as C2; the four cells
  // form the block B2:C3.
  const char* cells[][3] = {{"2-2", "2", "2"}, {"2-3", "2", "3"}, {"3-2", "3", "2"}, {"3-3", "3", "3"}};
  for (int i = 0; i < 4; ++i) {
    // Only the first tuple goes without a leading comma, so all four cells land in one multi-row
    // INSERT.
    sql +=
        std::string(i ? "," : "") + "('" + cells[i][0] + "'," + cells[i][1] + "," + cells[i][2] + ",'x'" + values + ")";
  }
  // D5 has no edge columns set and stays outside every block the tests select.
  return sql + "; INSERT INTO tabledatatable (rowcolumn,row,column,caption) VALUES ('5-4',5,4,'d');";
}

// The four flags are joined in left, top, right, bottom order, so a cell reads as four digits:
// "1000" is a left edge only.
const char kEdges[] = "left_sen||top_sen||right_sen||bottom_sen";

// A click on a sample as its area delivers it.
void ClickSample(KeisenPP& page, VoPanelKeisenLineElement* sample) {
  // Down and up go straight to the sample, not through the pointer; each pair toggles the sample,
  // so two clicks leave it as it was.
  sample->OnLButtonDown(page.GetCanpusPanelArea()->GetHWND(), 0, 0);
  sample->OnLButtonUp(page.GetCanpusPanelArea()->GetHWND(), 0, 0);
}

TEST(ComboPP, TheSelectedCellsBecomeDropDownCellsAndAnEmptyKindClearsThemAsSteps) {
  PagesRig<ComboPP> rig;
  rig.Open(GridSeed());
  ComboPP& page = rig.page();
  // The kind box stays disabled until the check box is on and its change has been delivered.
  EXPECT_EQ(0, page.GetComboCm()->isEnable());
  page.GetComboCh()->isSelect(1);
  rig.Command(kVoElementValueChanged, (LPARAM)page.GetComboCh());
  EXPECT_EQ(1, page.GetComboCm()->isEnable());

  // B2:C2 covers 2-2 and 2-3 only; 3-2 is left out as the control cell.
  rig.Select("B", 2, "C", 2);
  page.GetComboCm()->SetCaption(C(std::string("銘柄")));
  rig.Command(vo_cmd::kSheetComboRun);
  EXPECT_EQ(1, rig.Carried(vo_cmd::kSheetComboRun));
  // The run recorded exactly one history step.
  EXPECT_EQ("1", Steps(rig.Memory()));
  std::string kind = VoSjisToUtf8("銘柄");
  // 2-2 gets flag 1 and the kind, while its caption 'x' is untouched.
  EXPECT_EQ("1:" + kind + ":x", CellAt(rig.Memory(), "2-2", "comboadd_bl||':'||combo_syurui||':'||caption", 1));
  EXPECT_EQ("1:" + kind, CellAt(rig.Memory(), "2-3", "comboadd_bl||':'||combo_syurui", 1));
  // The seed never set comboadd_bl on 3-2, so ifnull turns its NULL into an empty string.
  EXPECT_EQ("", CellAt(rig.Memory(), "3-2", "ifnull(comboadd_bl, '')", 1)) << "not selected";
  EXPECT_EQ(1, rig.sheet().Cell("C", 2)->IsComoboAddBl());

  // The box on but no kind: the cells go back to plain cells.
  page.GetComboCm()->SetCaption(C(std::string("")));
  // With an empty caption the same command writes flag 0 and an empty kind as a second step, so
  // the list reads 1,2.
  rig.Command(vo_cmd::kSheetComboRun);
  EXPECT_EQ("1,2", Steps(rig.Memory()));
  EXPECT_EQ("0:", CellAt(rig.Memory(), "2-2", "comboadd_bl||':'||combo_syurui", 2));
  EXPECT_EQ(0, rig.sheet().Cell("B", 2)->IsComoboAddBl());

  // Undoing step 2 brings back what step 1 left: the flag and the kind return on B2.
  rig.sheet().sheet().ModoruHistory();
  EXPECT_EQ(1, rig.sheet().Cell("B", 2)->IsComoboAddBl());
  EXPECT_STREQ("銘柄", rig.sheet().Cell("B", 2)->GetComboSyurui());

  // Switching the check box off disables the kind box again.
  page.GetComboCh()->isSelect(0);
  rig.Command(kVoElementValueChanged, (LPARAM)page.GetComboCh());
  EXPECT_EQ(0, page.GetComboCm()->isEnable());
}

TEST(KeisenPP, TheLinesGoIntoTheToolBarsStepUndoWithItAndSurviveASaveAndReload) {
  PagesRig<KeisenPP> rig;
  rig.Open(GridSeed());
  KeisenPP& page = rig.page();
  // A two-by-two block, so the inner samples apply as well as the four edges.
  rig.Select("B", 2, "C", 3);
  // Step 1 is opened here, as the tool bar does, before the page runs anything.
  rig.OpenLinesStep();
  ASSERT_EQ("1", Steps(rig.Memory()));
  page.InitPanel();

  // "点線2" for the left edge; the top sample switched on and off again.
  page.GetSensyuCm()->SetCaption(C(std::string("点線2")));
  ClickSample(page, page.GetTopSen());
  ClickSample(page, page.GetTopSen());
  ClickSample(page, page.GetLeftSen());
  EXPECT_EQ(0, page.GetTopSen()->isSelect());
  EXPECT_EQ(1, page.GetLeftSen()->isSelect());
  EXPECT_EQ(7, page.GetLeftSen()->GetPenStyle());
  EXPECT_EQ(2, page.GetLeftSen()->GetCStyle());
  EXPECT_EQ(2u, page.GetLeftSen()->GetPStyle(1));
  // The run joins step 1 instead of opening step 2: the step list and the sheet's update count
  // both stay at 1.
  rig.Command(vo_cmd::kSheetKeisenRun);
  EXPECT_EQ(1, rig.Carried(vo_cmd::kSheetKeisenRun));

  // The off samples take their lines away (an inner line from the cells before it), the left
  // edge takes the chosen kind; all within the tool bar's step.
  EXPECT_EQ("1", Steps(rig.Memory()));
  EXPECT_EQ(1, rig.sheet().sheet().GetUpdCnt());
  std::string dotted = VoSjisToUtf8("点線2");
  // B2 keeps only its left edge, in the dotted kind; its right and bottom are inner lines, and
  // those samples are off.
  EXPECT_EQ("1000:" + dotted,
            CellAt(rig.Memory(), "2-2", (std::string(kEdges) + "||':'||left_pstyle_cstyle").c_str(), 1));
  EXPECT_EQ("1000", CellAt(rig.Memory(), "2-3", kEdges, 1));
  // B3 reads 1100: its left is the block's left edge and its top is the inner horizontal line,
  // which was taken away from B2's bottom only.
  EXPECT_EQ("1100", CellAt(rig.Memory(), "3-2", kEdges, 1));
  // 2-2 has a single history row in step 1.
  EXPECT_EQ("1",
            Query(rig.Memory(), "SELECT COUNT(*) FROM history_tabledatatable WHERE updnum = 1 AND rowcolumn = '2-2';"));
  EXPECT_EQ("d", CellAt(rig.Memory(), "5-4", "caption", 1)) << "outside the block";

  // A second run replaces the step's rows again.
  ClickSample(page, page.GetBottomSen());
  rig.Command(vo_cmd::kSheetKeisenRun);
  EXPECT_EQ("1", Steps(rig.Memory()));
  EXPECT_EQ("1101", CellAt(rig.Memory(), "3-2", kEdges, 1));
  EXPECT_EQ("1000", CellAt(rig.Memory(), "2-3", kEdges, 1));

  VoTableCanpusPanelX& s = rig.sheet().sheet();
  // Undo takes back the whole step, so the seeded lines return; redo brings the run's result back.
  s.ModoruHistory();
  EXPECT_EQ(1, rig.sheet().Cell("B", 2)->GetTopSenBl()) << "undone with the step";
  EXPECT_EQ(1, rig.sheet().Cell("C", 2)->GetRightSenBl());
  s.SusumuHistory();
  EXPECT_EQ(0, rig.sheet().Cell("B", 2)->GetTopSenBl());
  // The save writes the base file; its rows come out in B2, C2, B3, C3 order, joined by
  // semicolons.
  ASSERT_EQ(1, s.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ("1000;1000;1101;1101",
            QueryFile(rig.sheet().Base(), std::string("SELECT ") + kEdges +
                                              " FROM tabledatatable WHERE row IN (2,3) ORDER BY row, column;"));
  // Reconnecting the memory database and refreshing the update count reloads the sheet from the
  // file; B2 still has its left line in the dotted kind's style.
  ASSERT_EQ(1, s.PrepareConnectMemoryDb());
  s.RefleshdUpdCnt();
  VoPanelTableEditElement* b2 = rig.sheet().Cell("B", 2);
  EXPECT_EQ(1, b2->GetLeftSenBl());
  EXPECT_EQ(0, b2->GetTopSenBl());
  EXPECT_EQ(2u, b2->GetLeftPStyle(0));
}

TEST(KeisenPP, WithoutTheToolBarsStepTheLinesMakeAStepOfTheirOwn) {
  PagesRig<KeisenPP> rig;
  rig.Open(GridSeed());
  KeisenPP& page = rig.page();
  // The last step is an edit of another cell: the lines must not join it.
  rig.Select("D", 5, "D", 5);
  // The callback changes D5's caption and adds its row to the rows that the step records.
  rig.sheet().sheet().RecordCellRows("セル", [&](SQLList* rows) {
    rig.sheet().Cell("D", 5)->SetCaption(C(std::string("e")));
    rig.sheet().sheet().CreateSQRowElm(rows, rig.sheet().Cell("D", 5));
  });
  rig.Select("B", 2, "C", 2);
  page.InitPanel();
  // One click switches top on; every other sample stays off.
  ClickSample(page, page.GetTopSen());
  rig.Command(vo_cmd::kSheetKeisenRun);
  // With no step opened by the tool bar, the run records a step 2 of its own.
  EXPECT_EQ("1,2", Steps(rig.Memory()));
  // At step 2 B2 has only its top; at step 1 it still has the four seeded edges.
  EXPECT_EQ("0100", CellAt(rig.Memory(), "2-2", kEdges, 2));
  EXPECT_EQ("1111", CellAt(rig.Memory(), "2-2", kEdges, 1));
  // Undoing step 2 brings back B2's left edge and leaves D5's edit from step 1.
  rig.sheet().sheet().ModoruHistory();
  EXPECT_EQ(1, rig.sheet().Cell("B", 2)->GetLeftSenBl());
  EXPECT_STREQ("e", rig.sheet().Cell("D", 5)->GetCaption());
}

TEST(KeisenPP, TheBlockOffersTheInnerSamplesItHasLinesFor) {
  struct Case {
    const char* id;
    const char* from;
    int fromRow;
    const char* to;
    int toRow;
    int horizontal, vertical;
  };
  // A block with one row has no inner horizontal line, and a block with one column has no inner
  // vertical line.
  const Case cases[] = {
      {"one row", "B", 2, "D", 2, 0, 1},
      {"one column", "B", 2, "B", 4, 1, 0},
      {"one cell", "B", 2, "B", 2, 0, 0},
      {"two by two", "B", 2, "C", 3, 1, 1},
  };
  PagesRig<KeisenPP> rig;
  rig.Open(GridSeed());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Both inner samples are switched on before each case, so InitPanel itself must switch off the
    // ones the block lacks.
    rig.page().GetNakaHorizonSen()->isEnable(1);
    rig.page().GetNakaVerticalSen()->isEnable(1);
    rig.Select(c.from, c.fromRow, c.to, c.toRow);
    rig.page().InitPanel();
    EXPECT_EQ(c.horizontal, rig.page().GetNakaHorizonSen()->isEnable());
    EXPECT_EQ(c.vertical, rig.page().GetNakaVerticalSen()->isEnable());
  }
  // A switched-on sample the one-row block does not offer draws nothing: B2's bottom stays.
  rig.Select("B", 2, "C", 2);
  rig.page().InitPanel();
  for (VoPanelKeisenLineElement* s : {rig.page().GetTopSen(), rig.page().GetLeftSen(), rig.page().GetRightSen(),
                                      rig.page().GetBottomSen(), rig.page().GetNakaVerticalSen()})
    ClickSample(rig.page(), s);
  rig.page().GetNakaHorizonSen()->isSelect(0);
  rig.Command(vo_cmd::kSheetKeisenRun);
  // All four edges of B2 are on after the run.
  EXPECT_EQ("1111", CellAt(rig.Memory(), "2-2", kEdges, 1));
  EXPECT_EQ("1", CellAt(rig.Memory(), "3-2", "top_sen", 1)) << "the row below keeps its line";
}

TEST(KeisenPP, ThePalettesColourGoesToEveryKindAndToTheSamplesClickedAfter) {
  PagesRig<KeisenPP> rig;
  rig.Open(GridSeed());
  KeisenPP& page = rig.page();
  VoColorPanel* palette = page.GetColorPopup()->GetColorPanel();
  VoPanelColorChoseElement* swatch = palette->GetColorCho(1, 2);
  COLORREF picked = swatch->GetMyCR();
  // The pick must differ from zero, which is black, so the equalities below can tell the swatch's
  // colour apart from black.
  ASSERT_NE(0u, picked);
  // The swatch command id and 455 are packed into the WPARAM, and the swatch goes in the LPARAM.
  rig.Command(MAKEWPARAM(VoColorPanel::kSwatchCommand, 455), (LPARAM)swatch);
  EXPECT_EQ(picked, page.GetIroCho()->GetMyCR());
  int kinds = 0;
  // Every kind in the kind list takes the picked colour; the list holds seven kinds.
  for (VoStringElement* e = page.GetSensyuCm()->GetStringList()->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
    VoStringPenElement* pen = static_cast<VoStringPenElement*>(e);
    EXPECT_EQ(picked, pen->GetPenCr()) << pen->GetStr();
    ++kinds;
  }
  EXPECT_EQ(7, kinds);
  page.GetSensyuCm()->SetCaption(C(std::string("破線1")));
  // A sample clicked after the pick draws with the picked colour and the current kind, while an
  // unclicked sample stays off.
  ClickSample(page, page.GetRightSen());
  EXPECT_EQ(picked, page.GetRightSen()->GetMyPenCr());
  EXPECT_EQ(6, page.GetRightSen()->GetCStyle());
  EXPECT_EQ(0, page.GetBottomSen()->isSelect());
}

TEST(PagePP, TheMarginSetsFillTheEditsAndOnlyUserDefinedOpensThem) {
  struct Case {
    const char* choice;
    const char* top;
    const char* left;
    int open;
  };
  const Case cases[] = {
      {"広い", "254", "254", 0},
      {"ユーザー定義", "254", "254", 1},
      {"狭い", "191", "64", 0},
      {"標準", "191", "178", 0},
  };
  PagesRig<PagePP> rig;
  rig.Open("");
  PagePP& page = rig.page();
  // Two orientations, four paper sizes and four margin sets are offered.
  EXPECT_EQ(2, page.GetMukiCb()->GetStringList()->GetElmCount());
  EXPECT_EQ(4, page.GetSizeYousiCb()->GetStringList()->GetElmCount());
  EXPECT_EQ(4, page.GetYohakuCb()->GetStringList()->GetElmCount());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // Choosing a set and delivering its change fills the four edits: the pair checked against top
    // gets one value and the pair checked against left gets the other; of the four sets, only
    // user-defined enables the edits.
    page.GetYohakuCb()->SetCaption(C(std::string(c.choice)));
    rig.Command(kVoElementValueChanged, (LPARAM)page.GetYohakuCb());
    EXPECT_STREQ(c.top, page.GetUeEd()->GetCaption());
    EXPECT_STREQ(c.top, page.GetSitaEd()->GetCaption());
    EXPECT_STREQ(c.left, page.GetHidariEd()->GetCaption());
    EXPECT_STREQ(c.left, page.GetMigiEd()->GetCaption());
    for (VoPanelEditElement* e : {page.GetUeEd(), page.GetHidariEd(), page.GetSitaEd(), page.GetMigiEd()})
      EXPECT_EQ(c.open, e->isEnable());
  }
}

TEST(PagePP, PortraitB5ChangesTheSheetsPageOutlineAndThePageShowsTheSheetsSettings) {
  PagesRig<PagePP> rig;
  rig.Open("");
  PagePP& page = rig.page();
  VoTableCanpusPanelX& s = rig.sheet().sheet();
  // The page starts with the sheet's orientation and size.
  EXPECT_STREQ(s.GetPaperMuki(), page.GetMukiCb()->GetCaption());
  EXPECT_STREQ(s.GetPaperSize(), page.GetSizeYousiCb()->GetCaption());
  // With this check box on, the run gives the sheet a list of page outlines.
  page.GetHyoujiCh()->isSelect(1);
  rig.Command(vo_cmd::kSheetPageRun);
  ASSERT_GT(s.GetPaperList()->GetCount(), 0);
  // The outline is the first element of that list, read as its width and height.
  auto outline = [&]() {
    VoPanelControlElement* p =
        static_cast<VoPanelControlWrapElement*>(s.GetPaperList()->GetFirstElement())->GetVoPanelControlElement();
    return std::make_pair(p->GetWidth(), p->GetHeight());
  };
  std::pair<int, int> before = outline();
  page.GetMukiCb()->SetCaption(C(std::string("縦")));
  page.GetSizeYousiCb()->SetCaption(C(std::string("B5")));
  rig.Command(vo_cmd::kSheetPageRun);
  // Both runs reached the host.
  EXPECT_EQ(2, rig.Carried(vo_cmd::kSheetPageRun));
  std::pair<int, int> after = outline();
  EXPECT_NE(before, after);
  // Portrait B5 makes the outline taller than it is wide.
  EXPECT_LT(after.first, after.second) << "portrait";
  EXPECT_STREQ("B5", s.GetPaperSize());
  EXPECT_STREQ("縦", s.GetPaperMuki());

  // The page shows what the sheet holds, margins included.
  s.PageSettei(C(std::string("横")), C(std::string("A3")), 100, 110, 120, 130, 0);
  page.InitPanel();
  EXPECT_STREQ("横", page.GetMukiCb()->GetCaption());
  EXPECT_STREQ("A3", page.GetSizeYousiCb()->GetCaption());
  EXPECT_STREQ("110", page.GetUeEd()->GetCaption());
  EXPECT_STREQ("100", page.GetHidariEd()->GetCaption());
  EXPECT_STREQ("130", page.GetSitaEd()->GetCaption());
  EXPECT_STREQ("120", page.GetMigiEd()->GetCaption());
  EXPECT_EQ(0, page.GetHyoujiCh()->isSelect());
}

}  // namespace

}  // namespace SheetCellPages_test
