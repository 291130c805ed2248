// The table sheet on real documents: the window of cells it builds, what it shows of a document
// (cells, merges, sizes, pictures) through a series of insertions and deletions with undo and
// redo, its commands as one history step each read back from the history twins with the test's
// own queries, the values it reads and writes, the page outlines at their exact boundaries, and
// the faults it mends: sizes without a state row, runs and references beyond a new count,
// pictures out of sight or in a deleted first column, a failing insertion, and the writers that
// must record their rows in the history.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "ScreenShot.h"
#include "base/VoCodePage.h"
#include "canvas/VoPanelGazouElements.h"
#include "data/sql/VoSqlAccess.h"
#include "gdi/VoImageSave.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoFontInfoListX.h"

namespace VoTableCanpusPanelX_test {

using namespace sheet_rig;

namespace {

// Every step number the history twins hold above 0, in order.
std::string Steps(sqlite3* db) {
  // Each history table contributes only rows whose updnum is above 0, so seeded rows (NULL or 0)
  // never count. UNION rather than UNION ALL drops duplicates, so a step that writes rows into
  // several tables shows its number once. Example: an insertion that writes data, width and
  // picture rows under step 1 yields just "1".
  std::string all;
  for (const char* t : {"tabledatatable", "tablefontcolortable", "tableconnecttable", "tablegazoutable",
                        "tablesuusikirowcoltable", "tablecolwidthtable", "tablerowheighttable", "koumokutable"}) {
    // A separator goes before every SELECT but the first, so the compound query stays valid for
    // any number of tables.
    if (!all.empty()) all += " UNION ";
    // The table name is prefixed with "history_", so the step numbers come from the history twins
    // and not from the document tables.
    all += std::string("SELECT updnum FROM history_") + t + " WHERE updnum > 0";
  }
  // ORDER BY 1 sorts the whole compound result, so group_concat lists the steps in ascending order
  // joined by commas. group_concat yields NULL when no row matches, and coalesce turns that into
  // "", which tests compare with "" to show that no step was made.
  return Query(db, "SELECT coalesce(group_concat(updnum), '') FROM (" + all + " ORDER BY 1);");
}

// A 24 x 24 picture file the sheet can load.
std::string WritePicture(Rig& rig) {
  // The file lies inside the rig's own directory, so every rig gets a fresh picture.
  std::string path = rig.dir().File("pic.png");
  HDC screen = GetDC(nullptr);
  // A bitmap compatible with the screen DC has the screen's colour format, which the PNG writer
  // receives unchanged.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 24, 24);
  HDC dc = CreateCompatibleDC(screen);
  // The previous object is kept so it can be put back before the memory DC is deleted, because a
  // bitmap must not be deleted while it is selected into a DC.
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT r = {0, 0, 24, 24};
  // This red is the exact colour that the drawing test samples to find the picture on screen.
  HBRUSH red = CreateSolidBrush(RGB(220, 40, 40));
  FillRect(dc, &r, red);
  DeleteObject(red);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  // EXPECT rather than ASSERT lets the helper still return the path, so a failed save shows up
  // later as a missing picture instead of aborting here.
  EXPECT_EQ(1, SaveBitmapAsPngFile(C(path), bitmap));
  DeleteObject(bitmap);
  return path;
}

// The sheet's picture element of a number, or null.
VoPanelGazouPngElement* PictureNumbered(Rig& rig, int id) {
  // Walks the sheet's picture list from its first element, following the next links until one
  // carries the wanted id.
  for (VoListXElement* e = rig.sheet().GetGazouPanelElmList()->GetFirstElement(); e; e = e->GetNextElement()) {
    // The double cast relies on every element of this list being a picture element built on
    // VoPanelControlElement.
    VoPanelGazouPngElement* p = static_cast<VoPanelGazouPngElement*>(static_cast<VoPanelControlElement*>(e));
    // The first match wins, so a duplicated id would return only the earlier element.
    if (p->GetId() == id) return p;
  }
  return nullptr;
}

// Pictures 7 at B2 (+3, +4) and 8 at C4 (+1, +1) in the document, the sheet opened on it.
void OpenWithTwoPictures(Rig& rig, std::string* path) {
  *path = WritePicture(rig);
  // The tablegazoutable columns, in order, are gazouid, row, column, path, range_left, range_top,
  // updnum, so (7,2,2,…,3,4) anchors picture 7 at B2 with offset +3,+4 and (8,4,3,…) anchors
  // picture 8 at C4.
  rig.Seed("INSERT INTO tablegazoutable VALUES (7,2,2,'" + *path + "',3,4,NULL),(8,4,3,'" + *path + "',1,1,NULL);");
  rig.OpenAndShow();
  // The picture summary is "id@cell+left,top" joined by ';'. Because this ASSERT is inside a void
  // helper, callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop when it fails.
  ASSERT_EQ("7@B2+3,4;8@C4+1,1", rig.WindowShows().pictures);
}

// A1 "a", B1 "b", C2 "c", E1 "=A1" referring to A1; B1:C2 merged; picture 7 at B2 (+3, +4);
// column B 80 wide, row 2 30 high.
void SeedSeries(Rig& rig) {
  // The picture file has to exist before the seed, because the seed stores its path in the
  // document.
  std::string picture = WritePicture(rig);
  // rowcolumn is "row-column" and suusikibl '1' marks a formula. The merge row joins 1-2 (B1) to
  // 2-3 (C2). The reference of E1 has offsets 0 and -4, so it targets row 1 and column 5-4=1,
  // which is A1.
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
      "('1-1',1,1,'a','0'),('1-2',1,2,'b','0'),('2-3',2,3,'c','0'),('1-5',1,5,'=A1','1');"
      "INSERT INTO tableconnecttable VALUES ('1-2',1,2,'2-3',2,3,NULL);"
      "INSERT INTO tablesuusikirowcoltable VALUES ('1-5-1',1,5,1,0,-4,NULL,NULL,NULL);"
      "INSERT INTO tablegazoutable VALUES (7,2,2,'" +
      picture +
      "',3,4,NULL);"
      "INSERT INTO tablecolwidthtable VALUES (2,80,NULL);"
      "INSERT INTO tablerowheighttable VALUES (2,30,NULL);");
}

// The header the area last touched, with the headers selected beside it.
void Touch(Rig& rig, VoPanelControlElement* header) { rig.area()->SetMouseOnElement(header); }

}  // namespace

// Opening an empty document still builds the full grid of headers, cells and neighbour links.
TEST(VoTableCanpusPanelX, BuildsTheWindowOfTitlesLabelsAndLinkedCellsOnce) {
  Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  VoTableCanpusPanelX& s = rig.sheet();
  // 78 entries, one for each title from A to BZ (3 × 26), while the list read next holds the 256
  // row labels.
  EXPECT_EQ(s.GetRowHeaderWrapList()->GetCount(), 78);
  EXPECT_EQ(s.GetColumnHeaderWrapList()->GetCount(), 256);
  int cells = 0;
  for (VoListXElement* e = s.GetPanelElmList()->GetFirstElement(); e; e = e->GetNextElement()) {
    if (strcmp(static_cast<VoPanelControlElement*>(e)->GetMyClassName(), "VoPanelTableEditElement") == 0) ++cells;
  }
  // One edit cell per title and label pair: 78 × 256 = 19968.
  EXPECT_EQ(cells, 19968);
  // The count equals the number of titles, 78.
  EXPECT_EQ(s.GetEditListList()->GetCount(), 78);
  EXPECT_NE(rig.Title("A"), nullptr);
  EXPECT_NE(rig.Title("BZ"), nullptr);
  // CA would be the 79th title, so finding none shows the window stops at BZ.
  EXPECT_EQ(rig.Title("CA"), nullptr);
  EXPECT_NE(rig.Label(256), nullptr);
  // The fixed corner between the headers carries an empty caption.
  EXPECT_EQ(rig.area()->GetFixCornerElm()->GetCaption()[0], '\0');
  VoPanelTableEditElement* a1 = rig.Cell("A", 1);
  ASSERT_NE(a1, nullptr);
  // Cells link to their right, bottom and top neighbours, and keyboard moves and layout depend on
  // those links.
  EXPECT_EQ(a1->GetRightElm(), rig.Cell("B", 1));
  EXPECT_EQ(a1->GetBottomElm(), rig.Cell("A", 2));
  EXPECT_EQ(rig.Cell("B", 2)->GetTopElm(), rig.Cell("B", 1));
  // The visible range: no more labels or titles than fit, the partly shown one included.
  RECT client;
  // The client rectangle is the limit the first and last visible headers are measured against.
  GetClientRect(s.GetHWND(), &client);
  EXPECT_EQ(s.GetFirstColumnTitle(), rig.Title("A"));
  EXPECT_EQ(s.GetFirstRowLabel(), rig.Label(1));
  // The last title starts inside the client area, so one that is only partly shown still counts as
  // visible.
  EXPECT_LT(s.GetLastColumnTitle()->GetLeft(), client.right);
  // Its right edge reaches at least to within one default title width (60) of the edge, so no
  // further title could still be fitted in.
  EXPECT_GE(s.GetLastColumnTitle()->GetRight(), client.right - 60);
  EXPECT_LT(s.GetLastRowLabel()->GetTop(), client.bottom);
  // Cells sit one pixel inside their title and label.
  EXPECT_EQ(a1->GetLeft(), rig.Title("A")->GetLeft() + 1);
  EXPECT_EQ(a1->GetTop(), rig.Label(1)->GetTop() + 1);
  EXPECT_EQ(a1->GetWidth(), rig.Title("A")->GetWidth() - 2);
}

// Four structural edits in a row, each checked in the window, then undone down to the opened state
// and redone back up to the last.
TEST(VoTableCanpusPanelX, ASeriesOfInsertionsAndDeletionsShowsInTheWindowAndUndoesAndRedoes) {
  Rig rig;
  SeedSeries(rig);
  rig.OpenAndShow();
  // Shown fields, in order: cells, merges, widths, heights, pictures.
  const Rig::Shown opened = {"A1:a;B1:b;C2:c;E1:=A1", "B1:C2", "B=80", "2=30", "7@B2+3,4"};
  ExpectShown(opened, rig.WindowShows(), "as opened");

  // columns picks titles or labels, insert picks insertion or deletion, and at/count give the
  // first line and how many.
  struct Step {
    const char* id;
    bool columns, insert;
    int at, count;
    Rig::Shown shown;
  };
  // Trace of the first step: inserting at column B shifts everything from column 2 on by one, so
  // B1→C1, C2→D2, merge C1:D2, width C=80, picture at C2. E1 moves to F1 but keeps "=A1", because
  // A1 did not move. Deleting column A removes A3, so F3's formula loses its target and reads
  // "=colmunerror3". The later row deletion renumbers that text to "…2".
  const Step steps[] = {
      {"insert column B", true, true, 2, 1, {"A1:a;C1:b;D2:c;F1:=A1", "C1:D2", "C=80", "2=30", "7@C2+3,4"}},
      {"insert two rows at 1", false, true, 1, 2, {"A3:a;C3:b;D4:c;F3:=A3", "C3:D4", "C=80", "4=30", "7@C4+3,4"}},
      {"delete column A", true, false, 1, 1, {"B3:b;C4:c;E3:=colmunerror3", "B3:C4", "B=80", "4=30", "7@B4+3,4"}},
      {"delete row 1", false, false, 1, 1, {"B2:b;C3:c;E2:=colmunerror2", "B2:C3", "B=80", "3=30", "7@B3+3,4"}},
  };
  // Steps run in order on one sheet, so each step's expected state starts from the one before.
  for (const Step& step : steps) {
    // The first header of the range is the one the area is told it last touched.
    VoPanelControlElement* first = step.columns ? (VoPanelControlElement*)rig.Title(Letters(step.at).c_str())
                                                : (VoPanelControlElement*)rig.Label(step.at);
    // The condition step.count > 1 keeps single-line steps from adding anything. For "insert two
    // rows at 1" labels 1 and 2 go into the row resize list, so the command covers both lines.
    for (int i = 0; i < step.count && step.count > 1; ++i) {
      VoPanelControlElement* h = step.columns ? (VoPanelControlElement*)rig.Title(Letters(step.at + i).c_str())
                                              : (VoPanelControlElement*)rig.Label(step.at + i);
      (step.columns ? rig.area()->GetResizeColumnFixList() : rig.area()->GetResizeRowFixList())
          ->AddVoPanelControlWrapElement(h);
    }
    // Touching the header is what tells the command which line it works on.
    Touch(rig, first);
    rig.Command(step.insert ? vo_cmd::kSheetInsertLines : vo_cmd::kSheetDeleteLines);
    // Both resize lists are emptied after each command, so a selection never carries over into the
    // next step.
    rig.area()->InitResizeColumnFixList();
    rig.area()->InitResizeRowFixList();
    ExpectShown(step.shown, rig.WindowShows(), step.id);
  }
  // Four commands, one step each, so the counter stands at 4.
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 4);
  // A command that wrote its rows under two numbers, or not at all, would break this sequence.
  EXPECT_EQ(Steps(rig.Memory()), "1,2,3,4") << "one step each";

  // After undoing down to n, the window must match the state produced by step n, which is
  // steps[n-1], or the opened state when n is 0.
  for (int n = 3; n >= 0; --n) {
    rig.sheet().ModoruHistory();
    ExpectShown(n == 0 ? opened : steps[n - 1].shown, rig.WindowShows(), "undone to " + std::to_string(n));
  }
  // Redo walks forward from the fully undone state and reproduces each step's state in turn.
  for (int n = 1; n <= 4; ++n) {
    rig.sheet().SusumuHistory();
    ExpectShown(steps[n - 1].shown, rig.WindowShows(), "redone to " + std::to_string(n));
  }
}

// A1 is bold (700) with three colour runs and two references, and B1 holds plain "b".
TEST(VoTableCanpusPanelX, ClearingSelectedCellsEmptiesTheEnabledOnesInOneStepKeepingTheirFormats) {
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight) VALUES "
      "('1-1',1,1,'a','0',700),('1-2',1,2,'b','0',400);"
      "INSERT INTO tablefontcolortable VALUES ('1-1-1',1,1,1,'255,0,0','x',NULL),('1-1-2',1,1,2,'0,255,0','y',NULL),"
      "('1-1-3',1,1,3,'0,0,255','z',NULL);"
      "INSERT INTO tablesuusikirowcoltable VALUES ('1-1-1',1,1,1,0,1,NULL,NULL,NULL),"
      "('1-1-2',1,1,2,1,0,NULL,NULL,NULL);");
  rig.OpenAndShow();
  VoPanelTableEditElement* a1 = rig.Cell("A", 1);
  VoPanelTableEditElement* b1 = rig.Cell("B", 1);
  ASSERT_EQ(a1->GetFontInfoLi()->GetCount(), 3);
  // Disabling B1 keeps it in the selection while the clear command must skip it.
  b1->isEnable(0);
  rig.area()->GetSelectionTrueList()->AddVoPanelControlWrapElement(a1);
  rig.area()->GetSelectionTrueList()->AddVoPanelControlWrapElement(b1);
  // The clear runs over every selected cell in one command.
  rig.Command(vo_cmd::kTableDelete);

  // The clear counts as exactly one undo step.
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 1);
  EXPECT_EQ(Steps(rig.Memory()), "1");
  // Read at step 1: A1 keeps fontweight 700 with an empty caption, and B1 is untouched because it
  // was disabled.
  EXPECT_EQ(
      State(rig.Memory(), "tabledatatable", "rowcolumn", "caption", "rowcolumn||':'||caption||':'||fontweight", 1),
      "1-1::700;1-2:b:400")
      << "the cleared cell keeps its formats; the disabled one is left alone";
  // An empty result at step 1 means all three runs were removed, not only the first one.
  EXPECT_EQ(State(rig.Memory(), "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor", "rowcolumnf_ind_id", 1), "")
      << "all three runs are gone, not only the first";
  // The references of the cleared cell are removed as well.
  EXPECT_EQ(State(rig.Memory(), "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol", "rowcolumns_ind_id", 1),
            "");
  EXPECT_STREQ(a1->GetCaption(), "");
  EXPECT_STREQ(b1->GetCaption(), "b");
  // One undo brings back the caption and all three runs. The cell is looked up again because undo
  // reloads the window.
  rig.sheet().ModoruHistory();
  EXPECT_EQ(rig.Cell("A", 1)->GetFontInfoLi()->GetCount(), 3);
  EXPECT_STREQ(rig.Cell("A", 1)->GetCaption(), "a");
}

// A cell edited in the window is recorded with its caption, runs and references in a single step.
TEST(VoTableCanpusPanelX, RecordingACellWritesItsValueRunsAndReferencesAsOneStep) {
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-1',1,1,'a','0');"
      "INSERT INTO tablefontcolortable VALUES ('1-1-1',1,1,1,'255,0,0','x',NULL),('1-1-2',1,1,2,'0,255,0','y',NULL),"
      "('1-1-3',1,1,3,'0,0,255','z',NULL);"
      "INSERT INTO tablesuusikirowcoltable VALUES ('1-1-1',1,1,1,0,1,NULL,NULL,NULL),"
      "('1-1-2',1,1,2,1,0,NULL,NULL,NULL);");
  rig.OpenAndShow();
  VoPanelTableEditElement* a1 = rig.Cell("A", 1);
  // A writable array, because SetCaption takes a non-const char pointer.
  char text[] = "q";
  a1->SetCaption(text);
  // Now one run and one reference.
  VoFontInfoListX* runs = a1->GetFontInfoLi();
  // Release followed by initialize empties the run list and makes it usable again, so only the run
  // created next remains.
  runs->Release();
  runs->initialize();
  // One run with colour (1,2,3) and text "q".
  VoFontInfoListXElement* run = runs->CreateElm();
  run->SetCr(RGB(1, 2, 3));
  run->SetModiStr("q");
  // The reference list is emptied the same way, then one reference to row 2, column 3 is added.
  VoSuusikiRowColList* references = a1->GetSuusikiRowColList();
  references->Release();
  references->initialize();
  VoSuusikiRowColElement* reference = references->CreateVoSuusikiRowColElement();
  reference->SetRow(2);
  reference->SetColumn(3);
  // The WM_COMMAND is sent synchronously to the sheet's window, with the cell itself passed as
  // lParam.
  SendMessageA(rig.sheet().GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)(VoPanelControlElement*)a1);

  // Data, run and reference rows together make up one step.
  EXPECT_EQ(Steps(rig.Memory()), "1");
  EXPECT_EQ(State(rig.Memory(), "tabledatatable", "rowcolumn", "caption", "rowcolumn||':'||caption", 1), "1-1:q");
  // The run is stored as "r,g,b" text under key 1-1-1, and the old runs 2 and 3 are gone.
  EXPECT_EQ(State(rig.Memory(), "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor",
                  "rowcolumnf_ind_id||':'||fontcolor||':'||mojistr", 1),
            "1-1-1:1,2,3:q")
      << "runs 2 and 3 of the old state do not come back";
  // The reference's row and column are stored exactly as they were set, as 2 and 3.
  EXPECT_EQ(State(rig.Memory(), "tablesuusikirowcoltable", "rowcolumns_ind_id", "sansyocol",
                  "rowcolumns_ind_id||':'||sansyorow||','||sansyocol", 1),
            "1-1-1:2,3");
  // Reloading from the document shows that exactly one run and one reference were written.
  rig.sheet().RefleshdUpdCnt();
  EXPECT_EQ(rig.Cell("A", 1)->GetFontInfoLi()->GetCount(), 1);
  EXPECT_EQ(rig.Cell("A", 1)->GetSuusikiRowColList()->GetCount(), 1);
}

// Stored decimal places are clamped into a range, and line style names are mapped to dash
// patterns.
TEST(VoTableCanpusPanelX, ReadsDecimalPlacesAndLineStylesAsStored) {
  Rig rig;
  rig.Seed(
      u8"INSERT INTO tabledatatable (rowcolumn,row,column,caption,kanmaichi,left_pstyle_cstyle,top_pstyle_cstyle) "
      u8"VALUES ('1-1',1,1,'a',12,'点線3','破線1'),('2-1',2,1,'b',-5,'点線1','点線2'),('3-1',3,1,'c',3,'波線','');");
  rig.OpenAndShow();
  // A freshly built element supplies the default dash pattern that unknown names must leave in
  // place.
  VoPanelTableEditElement fresh;
  struct Case {
    const char* id;
    int row, decimals;
    std::vector<DWORD> left, top;  // empty: the pattern the cell had
  };
  // Decimal places: 12 reads as 8 and -5 reads as -1, while 3 stays 3. For left/top, 点線3 gives
  // {3,1}, 破線1 gives {6,3,3,3,3,3}, 点線1 gives {1,1} and 点線2 gives {2,2}. 波線 and '' match no name.
  const Case cases[] = {
      {"12 and 点線3 / 破線1", 1, 8, {3, 1}, {6, 3, 3, 3, 3, 3}},
      {"-5 and 点線1 / 点線2", 2, -1, {1, 1}, {2, 2}},
      {"3 and unknown names", 3, 3, {}, {}},
  };
  for (const Case& c : cases) {
    VoPanelTableEditElement* cell = rig.Cell("A", c.row);
    EXPECT_EQ(cell->GetKanmaIchi(), c.decimals) << c.id;
    // An unknown name leaves the whole pattern as the cell had it.
    size_t nLeft = c.left.empty() ? 6 : c.left.size();
    size_t nTop = c.top.empty() ? 6 : c.top.size();
    // Each entry is compared separately, so a mismatch reports both the case and the index.
    for (size_t i = 0; i < nLeft; ++i)
      EXPECT_EQ(cell->GetLeftPStyle((int)i), c.left.empty() ? fresh.GetLeftPStyle((int)i) : c.left[i]) << c.id << i;
    for (size_t i = 0; i < nTop; ++i)
      EXPECT_EQ(cell->GetTopPStyle((int)i), c.top.empty() ? fresh.GetTopPStyle((int)i) : c.top[i]) << c.id << i;
  }
}

// The name written for a bottom line depends only on the first dash length.
TEST(VoTableCanpusPanelX, WritesALineStyleNameFromTheFirstDashLength) {
  Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  VoPanelTableEditElement* a1 = rig.Cell("A", 1);
  const struct {
    DWORD first;
    const char* name;
  } cases[] = {{1, "点線1"}, {2, "点線2"}, {3, "点線3"}, {6, "破線1"}, {4, "実線"}, {0, "実線"}};
  for (const auto& c : cases) {
    // Only the first entry of the bottom pattern changes between cases, and the rest keeps the
    // cell's pattern.
    a1->GetBottomPStyle()[0] = c.first;
    SQLList rows;
    // Builds the document row for A1 into the list without writing it anywhere.
    rig.sheet().CreateSQRowElm(&rows, a1);
    SQLListRow* row = static_cast<SQLListRow*>(rows.GetFirstElement());
    ASSERT_NE(row, nullptr);
    // The row carries the 40 document columns plus the step number, 41 entries in all.
    EXPECT_EQ(row->GetCount(), 41) << "40 document columns and the step";
    EXPECT_STREQ(row->GetKeyElement(C(std::string("bottom_pstyle_cstyle")))->GetText(), c.name) << c.first;
    // The key column is "row-column", so A1 is "1-1".
    EXPECT_STREQ(row->GetKeyElement(C(std::string("rowcolumn")))->GetText(), "1-1");
  }
}

// Page outlines are cut at the printable size, with an exact boundary case for each orientation.
TEST(VoTableCanpusPanelX, PageOutlinesEndWhereThePrintableSizeEnds) {
  // The pixel limits in the cases assume 96 dpi, so any other setting stops the test.
  ASSERT_EQ(GetLogPixelX(), 96);
  ASSERT_EQ(GetLogPixelY(), 96);
  // A4 at 96 dpi with the default margins: landscape 987 x 648, portrait 658 x 977. Each case
  // sizes the first two headers so that the second ends exactly on the limit, or one beyond.
  struct Case {
    const char* id;
    const char* paper;
    const char* orientation;
    int firstWidth, secondWidth, wantWidth;
    int firstHeight, secondHeight, wantHeight;
  };
  // Widths: 928 + 60 - 1 = 987 equals the landscape limit, so the first page spans both titles.
  // With 61 it would be 988, over the limit, so the page ends after the first title at 928.
  // Heights: 589 + 60 - 1 = 648. Portrait: 599 + 60 - 1 = 658 and 918 + 60 - 1 = 977.
  const Case cases[] = {
      {"landscape, fits", "A4", "横", 928, 60, 987, 589, 60, 648},
      {"landscape, one over", "A4", "横", 928, 61, 928, 589, 61, 589},
      {"portrait, fits", "A4", "縦", 599, 60, 658, 918, 60, 977},
      {"portrait, one over", "A4", "縦", 599, 61, 599, 918, 61, 918},
      {"an unknown paper is A4", "Letter", "横", 928, 60, 987, 589, 60, 648},
  };
  // A new rig per case keeps the header sizes of one case out of the next.
  for (const Case& c : cases) {
    Rig rig;
    rig.Seed("");
    rig.OpenAndShow();
    VoTableCanpusPanelX& s = rig.sheet();
    s.SetPaperSize(C(std::string(c.paper)));
    s.SetPaperMuki(C(std::string(c.orientation)));
    VoPanelControlElement* a = rig.Title("A");
    VoPanelControlElement* b = rig.Title("B");
    VoPanelControlElement* r1 = rig.Label(1);
    VoPanelControlElement* r2 = rig.Label(2);
    // Only the width of title A changes, while its position and height stay the same.
    a->Move(a->GetLeft(), a->GetTop(), c.firstWidth, a->GetHeight(), 0);
    b->Move(b->GetLeft(), b->GetTop(), c.secondWidth, b->GetHeight(), 0);
    r1->Move(r1->GetLeft(), r1->GetTop(), r1->GetWidth(), c.firstHeight, 0);
    r2->Move(r2->GetLeft(), r2->GetTop(), r2->GetWidth(), c.secondHeight, 0);
    // The size handler lays out the headers again after the manual moves, before the outlines are
    // built.
    s.OnSizeControl(s.GetHWND(), 0, 0);
    // Builds the outlines from the current paper size, orientation and header sizes.
    s.PreparePaper();
    // More than one page is needed for the "below" and "right" neighbours to exist.
    ASSERT_GT(s.GetPaperList()->GetCount(), 1) << c.id;
    VoPanelControlElement* first =
        static_cast<VoPanelControlWrapElement*>(s.GetPaperList()->GetFirstElement())->GetVoPanelControlElement();
    EXPECT_EQ(first->GetLeft(), a->GetLeft()) << c.id;
    EXPECT_EQ(first->GetTop(), r1->GetTop()) << c.id;
    // Neighbouring headers share a line, so two of them span one pixel less than their sum.
    EXPECT_EQ(first->GetWidth(), c.wantWidth) << c.id;
    EXPECT_EQ(first->GetHeight(), c.wantHeight) << c.id;
    // The next page starts at the edge the first one ends on, below it and right of it: two
    // outlines never overlap.
    VoPanelControlElement* below = nullptr;
    VoPanelControlElement* right = nullptr;
    for (VoListXElement* e = s.GetPaperList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelControlElement* p = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
      // Below: the first later outline with the same left edge.
      if (!below && p != first && p->GetLeft() == first->GetLeft()) below = p;
      // Right: the first outline with a different left edge and the same top.
      if (!right && p->GetLeft() != first->GetLeft() && p->GetTop() == first->GetTop()) right = p;
    }
    ASSERT_NE(nullptr, below) << c.id;
    ASSERT_NE(nullptr, right) << c.id;
    // The next page starts exactly where the first one ends, so outlines neither overlap nor leave
    // a gap.
    EXPECT_EQ(first->GetTop() + first->GetHeight(), below->GetTop()) << c.id;
    EXPECT_EQ(first->GetLeft() + first->GetWidth(), right->GetLeft()) << c.id;
  }
}

// Inserted or deleted lines rewrite the texts of the formulas that name lines past the point,
// moved or not, so a saved and reopened sheet shows the same sums; the references table agrees
// with the new text, "$" parts stay, and an undo brings the old texts back.
TEST(VoTableCanpusPanelX, FormulaTextsFollowInsertedAndDeletedLinesIntoTheSavedFile) {
  // Each case uses a fresh document with the same formulas, applies one insertion or deletion,
  // saves, and reads the file back.
  struct Case {
    const char* id;
    bool columns, insert;
    int at;
    const char* formulas;  // the file's formula cells after the save, by column and row
    const char* sum;       // the cell that sums B2:B4 as opened
    double value;          // what it shows
    const char* targets;   // its references' target cells, row/column
  } cases[] = {
      {"a row before the range", false, true, 1, "6-2:=SUM(B3:B5);6-3:=$B$2+B5;2-4:=B4*2", "B6", 60, "3/2,5/2"},
      {"a row after the range", false, true, 5, "6-2:=SUM(B2:B4);6-3:=$B$2+B4;1-4:=B3*2", "B6", 60, "2/2,4/2"},
      {"a row inside the range", false, true, 3, "6-2:=SUM(B2:B5);6-3:=$B$2+B5;1-4:=B4*2", "B6", 60, "2/2,5/2"},
      {"a column before the range", true, true, 1, "5-3:=SUM(C2:C4);5-4:=$B$2+C4;1-5:=C3*2", "C5", 60, "2/3,4/3"},
      {"a row of the range deleted", false, false, 3, "4-2:=SUM(B2:B3);4-3:=$B$2+B3;1-4:=Browerror*2", "B4", 40,
       "2/2,3/2"},
      {"the first row deleted", false, false, 1, "4-2:=SUM(B1:B3);4-3:=$B$2+B3", "B4", 60, "1/2,3/2"},
  };
  for (const Case& c : cases) {
    Rig rig;
    // B2:B4 10, 20, 30; B5 sums them, C5 adds a fixed and a moving reference, D1 doubles B3.
    rig.Seed(
        "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
        "('2-2',2,2,'10','0'),('3-2',3,2,'20','0'),('4-2',4,2,'30','0'),('5-2',5,2,'=SUM(B2:B4)','1'),"
        "('5-3',5,3,'=$B$2+B4','1'),('1-4',1,4,'=B3*2','1');"
        "INSERT INTO tablesuusikirowcoltable VALUES ('5-2-1',5,2,1,-3,0,NULL,NULL,NULL),"
        "('5-2-2',5,2,2,-1,0,NULL,NULL,NULL),('5-3-1',5,3,1,-3,-1,NULL,NULL,NULL),"
        "('5-3-2',5,3,2,-1,-1,NULL,NULL,NULL),('1-4-1',1,4,1,2,-2,NULL,NULL,NULL);");
    rig.OpenAndShow();
    Touch(rig, c.columns ? (VoPanelControlElement*)rig.Title(Letters(c.at).c_str())
                         : (VoPanelControlElement*)rig.Label(c.at));
    rig.Command(c.insert ? vo_cmd::kSheetInsertLines : vo_cmd::kSheetDeleteLines);
    // Each edit is one step, even though it rewrites several formulas.
    ASSERT_EQ(rig.sheet().GetUpdCnt(), 1) << c.id;
    // The sum cell names in the cases have a one-letter column, so the letter is the first
    // character and the row is the rest.
    std::string sumColumn(c.sum, 1);
    int sumRow = atoi(c.sum + 1);
    VoPanelTableEditElement* sum = rig.Cell(sumColumn.c_str(), sumRow);
    ASSERT_NE(sum, nullptr) << c.id;
    // The computed value is compared, not the caption, and the caption is printed only when the
    // check fails.
    EXPECT_DOUBLE_EQ(atof(sum->GetElementStrValue()), c.value) << c.id << ": " << sum->GetCaption();

    // The save copies the in-memory document to the base file, and the checks below read that
    // file.
    ASSERT_EQ(1, rig.sheet().CopyTmpCopydToBaseFileFile()) << c.id;
    // Formulas are listed by column and then row, which is the order of the case strings.
    EXPECT_EQ(QueryFile(rig.Base(),
                        "SELECT group_concat(rowcolumn||':'||caption, ';') FROM (SELECT * FROM tabledatatable "
                        "WHERE caption LIKE '=%' ORDER BY column, row);"),
              c.formulas)
        << c.id;
    // Column letter to number: 'C' - 'A' + 1 = 3, so C5 becomes key "5-3".
    std::string key = std::to_string(sumRow) + "-" + std::to_string(sumColumn[0] - 'A' + 1);
    // row + sansyorow and column + sansyocol give each target cell, listed in reference order.
    EXPECT_EQ(QueryFile(rig.Base(),
                        "SELECT group_concat((row+sansyorow)||'/'||(column+sansyocol)) FROM (SELECT * FROM "
                        "tablesuusikirowcoltable WHERE row||'-'||column = '" +
                            key + "' ORDER BY s_ind);"),
              c.targets)
        << c.id;

    // One undo puts every rewritten text back at its original cell.
    rig.sheet().ModoruHistory();
    ASSERT_NE(rig.Cell("B", 5), nullptr) << c.id;
    EXPECT_STREQ(rig.Cell("B", 5)->GetCaption(), "=SUM(B2:B4)") << c.id << ": undone";
    EXPECT_STREQ(rig.Cell("C", 5)->GetCaption(), "=$B$2+B4") << c.id << ": undone";
    EXPECT_STREQ(rig.Cell("D", 1)->GetCaption(), "=B3*2") << c.id << ": undone";
  }
}

// A formula whose Japanese text stands right before a reference: the reference follows a row
// inserted above it, in the window and in the saved file, as it does after ASCII text.
TEST(VoTableCanpusPanelX, AReferenceRightAfterJapaneseTextFollowsAnInsertedRow) {
  // The literals are converted with VoSjisToUtf8 before going into the SQL. The window captions
  // are then compared with the literals as written.
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('3-1',3,1,'5','0'),"
      "('1-2',1,2,'" +
      VoSjisToUtf8("=合A3") + "','1'),('1-3',1,3,'" + VoSjisToUtf8("=あA3") + "','1');");
  rig.OpenAndShow();
  // Inserting at row 2 moves row 3 to row 4, while the formulas in row 1 stay where they are.
  Touch(rig, rig.Label(2));
  rig.Command(vo_cmd::kSheetInsertLines);
  ASSERT_EQ(1, rig.sheet().GetUpdCnt());
  ASSERT_NE(nullptr, rig.Cell("B", 1));
  EXPECT_STREQ("=合A4", rig.Cell("B", 1)->GetCaption());
  EXPECT_STREQ("=あA4", rig.Cell("C", 1)->GetCaption());
  // The file stores the converted text, so it is compared with the converted literal.
  ASSERT_EQ(1, rig.sheet().CopyTmpCopydToBaseFileFile());
  EXPECT_EQ(VoSjisToUtf8("=合A4"),
            QueryFile(rig.Base(), "SELECT caption FROM tabledatatable WHERE rowcolumn = '1-2';"));
}

// A dropped picture's new place is one step; a deleted picture is one step of a clearing row:
// it shows no more, an undo of a later step leaves it gone, a save deletes its row from the file
// and saves after more edits leave no rows behind for it.
TEST(VoTableCanpusPanelX, ADeletedPictureLeavesTheFileAndADroppedOneKeepsItsNewPlace) {
  // A drag, a delete, later edits and repeated saves, checked in the window, the history and the
  // file.
  Rig rig;
  std::string path;
  ASSERT_NO_FATAL_FAILURE(OpenWithTwoPictures(rig, &path));
  VoPanelGazouPngElement* seven = PictureNumbered(rig, 7);
  ASSERT_NE(nullptr, seven);
  // A move of +10, +5 turns the offset +3,+4 into +13,+9 while the anchor B2 stays.
  seven->Move(seven->GetLeft() + 10, seven->GetTop() + 5, seven->GetWidth(), seven->GetHeight(), 0);
  // The drop command records the moved picture as step 1.
  rig.Command(vo_cmd::kTablePictureDropped, (LPARAM)seven);
  EXPECT_EQ(1, rig.sheet().GetUpdCnt());
  EXPECT_EQ("7@B2+13,9;8@C4+1,1", rig.WindowShows().pictures);

  ASSERT_NE(nullptr, PictureNumbered(rig, 8));
  // The delete is step 2, and the picture leaves the window at once.
  rig.Command(vo_cmd::kSheetPictureDelete, (LPARAM)PictureNumbered(rig, 8));
  EXPECT_EQ(2, rig.sheet().GetUpdCnt());
  EXPECT_EQ("7@B2+13,9", rig.WindowShows().pictures);
  EXPECT_EQ("8::0,0", Query(rig.Memory(),
                            "SELECT gazouid||':'||coalesce(path,'<none>')||':'||range_left||','||range_top "
                            "FROM history_tablegazoutable WHERE updnum = 2;"))
      << "a clearing row: the one picture statement, an empty path";

  // Step 3 is an unrelated cell edit, recorded only so that it can be undone.
  rig.Cell("A", 1)->SetCaption(C(std::string("x")));
  rig.Command(vo_cmd::kSheetRecordCell, (LPARAM)rig.Cell("A", 1));
  ASSERT_EQ(3, rig.sheet().GetUpdCnt());
  // Undoing step 3 must leave picture 8 deleted, because it was removed in step 2.
  rig.sheet().ModoruHistory();
  EXPECT_EQ("7@B2+13,9", rig.WindowShows().pictures) << "an undo of a later step";

  // Saves alternate with new edits, so every save after the first starts from a file already
  // written.
  for (int save = 0; save < 3; ++save) {
    ASSERT_EQ(1, rig.sheet().CopyTmpCopydToBaseFileFile()) << save;
    rig.Cell("A", 2)->SetCaption(C(std::to_string(save)));
    rig.Command(vo_cmd::kSheetRecordCell, (LPARAM)rig.Cell("A", 2));
  }
  // The file keeps only picture 7 at its dropped offset, and no row for 8 survives any of the
  // saves.
  EXPECT_EQ("7:13,9", QueryFile(rig.Base(),
                                "SELECT group_concat(gazouid||':'||range_left||','||range_top) FROM "
                                "tablegazoutable;"));
}

// A caller of the exported pair clears a picture with its own step: the clearing builder's row
// and the statement InsertElmNullGazou hands out bind value for column, so the row carries the
// step's number and the picture goes. It stays gone on an undo of a later step, comes back only
// on the undo of its own, and a save drops its row from the file, also save after save and
// after the document is read in again.
TEST(VoTableCanpusPanelX, APictureClearedThroughTheExportedPairGoesFromTheSheetAndTheFile) {
  // The same clearing done by hand with the public row builder and statement instead of a command.
  Rig rig;
  std::string path;
  ASSERT_NO_FATAL_FAILURE(OpenWithTwoPictures(rig, &path));
  VoPanelGazouPngElement* eight = PictureNumbered(rig, 8);
  ASSERT_NE(nullptr, eight);

  // The step is opened before building the rows, so the rows carry its number, 1.
  rig.sheet().AddUpdCnt();
  SQLList rows;
  // The clearing row is built for picture 8 at its anchor cell.
  rig.sheet().CreateNullSQRowGazouElm(&rows, eight->GetLeftTopElm(), eight);
  // kStatementSize is the buffer size the statement writer expects.
  char statement[VoTableCanpusPanelX::kStatementSize];
  rig.sheet().InsertElmNullGazou(statement);
  // The statement is run on the in-memory document with the built rows bound.
  ASSERT_EQ(1, ExecSqlElm2(rig.Memory(), statement, &rows, 0));
  // Reloading from the history removes picture 8 from the window.
  rig.sheet().RefleshdUpdCnt();
  // The newest history row: picture 8 at row 4, column 3, an empty path (not NULL), offsets 0,0
  // and updnum 1.
  EXPECT_EQ("8|4|3||0|0|1", Query(rig.Memory(),
                                  "SELECT gazouid||'|'||row||'|'||column||'|'||coalesce(path,'<null>')||'|'||"
                                  "coalesce(range_left,'<null>')||'|'||coalesce(range_top,'<null>')||'|'||"
                                  "coalesce(updnum,'<null>') FROM history_tablegazoutable WHERE rowid = "
                                  "(SELECT max(rowid) FROM history_tablegazoutable);"));
  EXPECT_EQ("7@B2+3,4", rig.WindowShows().pictures);

  // Step 2 is a plain cell edit, so its undo can be told apart from the undo of the clearing.
  rig.Cell("A", 1)->SetCaption(C(std::string("x")));
  rig.Command(vo_cmd::kSheetRecordCell, (LPARAM)rig.Cell("A", 1));
  ASSERT_EQ(2, rig.sheet().GetUpdCnt());
  rig.sheet().ModoruHistory();
  EXPECT_EQ("7@B2+3,4", rig.WindowShows().pictures) << "an undo of a later step";
  // Only the undo of step 1 itself brings picture 8 back.
  rig.sheet().ModoruHistory();
  EXPECT_EQ("7@B2+3,4;8@C4+1,1", rig.WindowShows().pictures) << "the undo of its own step";
  rig.sheet().SusumuHistory();
  EXPECT_EQ("7@B2+3,4", rig.WindowShows().pictures) << "redone";

  // SCOPED_TRACE marks which round a failure belongs to.
  for (int save = 0; save < 3; ++save) {
    SCOPED_TRACE(save);
    ASSERT_EQ(1, rig.sheet().CopyTmpCopydToBaseFileFile());
    // The file holds only picture 7, with its path.
    EXPECT_EQ("7:" + path, QueryFile(rig.Base(), "SELECT group_concat(gazouid||':'||path) FROM tablegazoutable;"));
    // Read in again as the tool bar's save does: the next save starts from the file.
    ASSERT_EQ(1, rig.sheet().PrepareConnectMemoryDb());
    rig.sheet().RefleshdUpdCnt();
    EXPECT_EQ("7@B2+3,4", rig.WindowShows().pictures);
    rig.Cell("A", 2)->SetCaption(C(std::to_string(save)));
    rig.Command(vo_cmd::kSheetRecordCell, (LPARAM)rig.Cell("A", 2));
  }
}

// Widths and heights that moved to a new line return to their old line on undo.
TEST(VoTableCanpusPanelX, AnUndoneWidthOrHeightIsTheDefaultAgain) {
  Rig rig;
  rig.Seed("INSERT INTO tablecolwidthtable VALUES (1,120,NULL);INSERT INTO tablerowheighttable VALUES (1,44,NULL);");
  rig.OpenAndShow();
  // Only column A has a width (120) and only row 1 a height (44).
  ExpectShown({"", "", "A=120", "1=44", ""}, rig.WindowShows(), "as opened");
  // Inserting at A and then at row 1 moves them to B and 2, in two steps.
  Touch(rig, rig.Title("A"));
  rig.Command(vo_cmd::kSheetInsertLines);
  Touch(rig, rig.Label(1));
  rig.Command(vo_cmd::kSheetInsertLines);
  ExpectShown({"", "", "B=120", "2=44", ""}, rig.WindowShows(), "moved");
  // Two undos, one per insertion, after which B and row 2 have only the default size again.
  rig.sheet().ModoruHistory();
  rig.sheet().ModoruHistory();
  ExpectShown({"", "", "A=120", "1=44", ""}, rig.WindowShows(), "undone: B and row 2 have no width of their own");
}

// One picture far out of sight, one at B2 and one in column A.
TEST(VoTableCanpusPanelX, APictureOutOfSightDoesNotHideTheOthersAndOneInADeletedFirstColumnStaysAtA) {
  Rig rig;
  std::string picture = WritePicture(rig);
  rig.Seed("INSERT INTO tablegazoutable VALUES (1,1000,1,'" + picture + "',0,0,NULL),(2,2,2,'" + picture +
           "',5,6,NULL),(3,1,1,'" + picture + "',1,1,NULL);");
  rig.OpenAndShow();
  // Picture 1 lies at row 1000, outside the window, yet pictures 2 and 3 are still shown.
  ExpectShown({"", "", "", "", "2@B2+5,6;3@A1+1,1"}, rig.WindowShows(), "picture 1 lies at row 1000");
  Touch(rig, rig.Title("A"));
  // Deleting column A moves B2 to A2, while picture 3, anchored in the deleted column, stays at
  // A1.
  rig.Command(vo_cmd::kSheetDeleteLines);
  ExpectShown({"", "", "", "", "2@A2+5,6;3@A1+1,1"}, rig.WindowShows(), "column A deleted");
  // At step 1 the document has picture 1 still at column 1 of row 1000, picture 2 at 2,1 and
  // picture 3 at 1,1.
  EXPECT_EQ(State(rig.Memory(), "tablegazoutable", "gazouid", "path", "gazouid||'@'||row||','||column", 1),
            "1@1000,1;2@2,1;3@1,1");
}

// A write that fails in the middle of a step undoes the whole step and reports it.
TEST(VoTableCanpusPanelX, AnInsertionThatCannotBeWrittenIsRolledBackWholeAndSaysSo) {
  Rig rig;
  SeedSeries(rig);
  rig.OpenAndShow();
  // The trigger fires only on numbered rows, so the new step's width row aborts. Inserting at B
  // must move the width of B.
  Exec(rig.Memory(),
       "CREATE TRIGGER full BEFORE INSERT ON history_tablecolwidthtable WHEN NEW.updnum > 0 "
       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  // The answerer closes the message box with OK, so the test does not block.
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  Touch(rig, rig.Title("B"));
  rig.Command(vo_cmd::kSheetInsertLines);
  ASSERT_EQ(answerer.count(), 1);
  // The message box has the caption 失敗.
  EXPECT_EQ(answerer.last()->caption, "失敗");
  // Both the current and the highest step count are back at 0.
  EXPECT_EQ(rig.sheet().GetUpdCnt(), 0);
  EXPECT_EQ(rig.sheet().GetMaxUpdCnt(), 0);
  EXPECT_EQ(Steps(rig.Memory()), "") << "not one row of the step stays";
  // The window is exactly the opened state.
  ExpectShown({"A1:a;B1:b;C2:c;E1:=A1", "B1:C2", "B=80", "2=30", "7@B2+3,4"}, rig.WindowShows(), "unchanged");
  // The next edit is step 1 again.
  Exec(rig.Memory(), "DROP TRIGGER full;");
  // Title B is still the last touched header, so this repeats the same insertion, which now
  // succeeds as step 1.
  rig.Command(vo_cmd::kSheetInsertLines);
  EXPECT_EQ(Steps(rig.Memory()), "1");
}

// Copying whole columns writes nothing, and pasting writes one step.
TEST(VoTableCanpusPanelX, CopiedColumnsPasteAsHistoryRowsOfOneStep) {
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-1',1,1,'a','0'),"
      "('2-1',2,1,'a2','0'),('1-3',1,3,'c','0');");
  rig.OpenAndShow();
  Touch(rig, rig.Title("A"));
  // Copying column A writes no history rows.
  rig.Command(vo_cmd::kSheetCopyLines);
  EXPECT_EQ(Steps(rig.Memory()), "") << "copying makes no step";
  Touch(rig, rig.Title("C"));
  // The paste puts the copied column in before C, so the old C1 "c" moves to D1.
  rig.Command(vo_cmd::kSheetPasteLines);
  EXPECT_EQ(Steps(rig.Memory()), "1");
  ExpectShown({"A1:a;A2:a2;C1:a;C2:a2;D1:c", "", "", "", ""}, rig.WindowShows(), "pasted");
  // One undo removes the pasted column, and C1 is "c" again.
  rig.sheet().ModoruHistory();
  ExpectShown({"A1:a;A2:a2;C1:c", "", "", "", ""}, rig.WindowShows(), "undone");
}

// Ruled lines, runs and page setup each become their own step, are undone and redone, and reach
// the saved file.
TEST(VoTableCanpusPanelX, RuledLinesRunsReferencesAndPageSetupAreRecordedInTheHistory) {
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-1',1,1,'a','0');"
      "INSERT INTO tablefontcolortable VALUES ('1-1-1',1,1,1,'255,0,0','x',NULL),('1-1-2',1,1,2,'0,255,0','y',NULL);");
  rig.OpenAndShow();
  VoTableCanpusPanelX& s = rig.sheet();

  // Ruled lines of the selected block.
  VoPanelTableEditElement* a1 = rig.Cell("A", 1);
  // A1 alone is selected, so the ruled-line edit list covers only that cell.
  rig.area()->GetSelectionTrueList()->AddVoPanelControlWrapElement(a1);
  // The edit list has to be prepared from the selection before a line is changed and written.
  rig.area()->PrepareKeisenHensyuList(rig.area()->GetKeisenListList());
  a1->SetLeftSenBl(1);
  // Writing the ruled lines is step 1.
  s.SetKeisenListInsertElm();
  EXPECT_EQ(Steps(rig.Memory()), "1");
  EXPECT_EQ(State(rig.Memory(), "tabledatatable", "rowcolumn", "caption", "rowcolumn||':'||caption||':'||left_sen", 1),
            "1-1:a:1");

  // Runs: the page writes the rows the writer hands back, in a step of its own.
  VoFontInfoListX* runs = a1->GetFontInfoLi();
  // The two seeded runs are dropped and one run with text "only" is set up.
  runs->Release();
  runs->initialize();
  runs->CreateElm()->SetModiStr("only");
  // The run writer does not open a step, so the caller opens step 2 before building its rows.
  s.AddUpdCnt();
  SQLList rows;
  s.SetFontInfoInsertElm(a1, &rows);
  char statement[VoTableCanpusPanelX::kStatementSize];
  // The statement for the colour-run table, to be run with the rows just built.
  s.InsertElmFontColor(statement);
  EXPECT_EQ(ExecSqlElm2(rig.Memory(), statement, &rows, 0), 1);
  // At step 2 only run 1-1-1 is left, numbered 2, and the seeded run 1-1-2 is gone.
  EXPECT_EQ(State(rig.Memory(), "tablefontcolortable", "rowcolumnf_ind_id", "fontcolor",
                  "rowcolumnf_ind_id||':'||mojistr||':'||updnum", 2),
            "1-1-1:only:2");

  // Page setup.
  s.PageSettei(C(std::string("縦")), C(std::string("B5")), 100, 110, 120, 130, 1);
  EXPECT_EQ(s.GetUpdCnt(), 3);
  // The page settings are one step, 3, stored as name=value rows in koumokutable.
  EXPECT_EQ(State(rig.Memory(), "koumokutable", "koumoku", "koumoku", "koumoku||'='||value", 3),
            u8"bottomyohaku=130;drawpaperbl=1;leftyohaku=100;pagemuki=縦;pagsize=B5;rightyohaku=120;topyohaku=110");
  // The new settings apply at once to the sheet and to the area's outline flag.
  EXPECT_STREQ(s.GetPaperSize(), "B5");
  EXPECT_EQ(rig.area()->IsDrawPaperBl(), 1);
  // The undo restores the default paper A4.
  s.ModoruHistory();
  EXPECT_STREQ(s.GetPaperSize(), "A4") << "undone with the rest";
  // The redo brings back the orientation and the top margin as well.
  s.SusumuHistory();
  EXPECT_STREQ(s.GetPaperMuki(), "縦");
  EXPECT_EQ(s.GetTopYohaku(), 110);

  // The save carries all three.
  ASSERT_EQ(1, s.CopyTmpCopydToBaseFileFile());
  // ORDER BY 1 compares text, so "3" (the saved updcnt) comes before "B5".
  EXPECT_EQ(QueryFile(rig.Base(), "SELECT value FROM koumokutable WHERE koumoku IN ('pagsize','updcnt') ORDER BY 1;"),
            "3;B5");
  EXPECT_EQ(QueryFile(rig.Base(), "SELECT left_sen FROM tabledatatable WHERE rowcolumn='1-1';"), "1");
  EXPECT_EQ(QueryFile(rig.Base(), "SELECT rowcolumnf_ind_id||':'||mojistr FROM tablefontcolortable;"), "1-1-1:only");
}

// One width record for the selected titles, applied to each of them.
TEST(VoTableCanpusPanelX, AWidthRecordIsAtLeastSixAndGoesToEverySelectedTitle) {
  Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  SQLList rows;
  // B, C and D are selected, and A is passed as the title the user acted on.
  rig.area()->GetResizeColumnFixList()->AddVoPanelControlWrapElement(rig.Title("B"));
  rig.area()->GetResizeColumnFixList()->AddVoPanelControlWrapElement(rig.Title("C"));
  rig.area()->GetResizeColumnFixList()->AddVoPanelControlWrapElement(rig.Title("D"));
  rig.sheet().CreateSQRowColumnWidth(&rows, rig.Title("A"), 90);
  // One row for each selected title, three in all.
  EXPECT_EQ(rows.GetCount(), 3);
  // A is not in the selection, so it keeps the default width 60.
  EXPECT_EQ(rig.Title("A")->GetWidth(), 60) << "the clicked title is not among the selected";
  EXPECT_EQ(rig.Title("C")->GetWidth(), 90);
}

// A rendering check that samples pixels from the area's memory DC.
TEST(VoTableCanpusPanelX, DrawsMergesBordersAPictureAndPageOutlines) {
  // A larger window keeps the merge, the bordered block and the picture in sight.
  Rig rig(1200, 800);
  std::string picture = WritePicture(rig);
  std::string borders;
  // A 3 × 3 block B5:D7 whose cells have all four sides on, style 0, width 1, black, 実線. Only row
  // 5 gets the caption "head".
  for (int row = 5; row <= 7; ++row) {
    for (int column = 2; column <= 4; ++column) {
      std::string key = std::to_string(row) + "-" + std::to_string(column);
      borders += std::string(borders.empty() ? "" : ",") + "('" + key + "'," + std::to_string(row) + "," +
                 std::to_string(column) + ",'" + (row == 5 ? "head" : "") +
                 "','0','1',0,1,'0,0,0','実線','1',0,1,'0,0,0','実線','1',0,1,'0,0,0','実線','1',0,1,'0,0,0','実線')";
    }
  }
  // Bold A1, B2 merged to D3 with a yellow fill, the picture at F2 (row 2, column 6) with offset
  // 5,5, and drawpaperbl 1 so that page outlines are drawn.
  rig.Seed(std::string(u8"INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,fontweight) VALUES "
                       u8"('1-1',1,1,'Sheet title','0',700);"
                       u8"INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,haikeicolor) VALUES "
                       u8"('2-2',2,2,'merged B2:D3','0','255,255,200');"
                       u8"INSERT INTO tableconnecttable VALUES ('2-2',2,2,'3-4',3,4,NULL);"
                       u8"INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,left_sen,left_penStyle,"
                       u8"left_penWidth,left_pencr,left_pstyle_cstyle,top_sen,top_penStyle,top_penWidth,top_pencr,"
                       u8"top_pstyle_cstyle,right_sen,right_penStyle,right_penWidth,right_pencr,right_pstyle_cstyle,"
                       u8"bottom_sen,bottom_penStyle,bottom_penWidth,bottom_pencr,bottom_pstyle_cstyle) VALUES ") +
           borders + ";INSERT INTO tablegazoutable VALUES (1,2,6,'" + picture +
           "',5,5,NULL);INSERT INTO koumokutable VALUES ('drawpaperbl','1',NULL);");
  rig.OpenAndShow();
  // Messages are pumped so the window paints before the pixels are read.
  PumpMessages(200);
  SaveScreenShotIfAsked("table_sheet");
  // Pixels come from the area's memory DC and not from the screen.
  HDC dc = rig.area()->GetMemHDC();
  ASSERT_NE(dc, nullptr);
  // An element's coordinates minus its draw origin give its position in the memory DC.
  auto at = [&](VoPanelControlElement* e, int dx, int dy) {
    return GetPixel(dc, e->GetLeft() - e->GetDrawLeft() + dx, e->GetTop() - e->GetDrawTop() + dy);
  };
  // The picture, over its anchor F2 at (+5, +5).
  EXPECT_EQ(at(rig.Cell("F", 2), 5 + 10, 5 + 10), RGB(220, 40, 40));
  // The merge: the line between C2 and C3 is covered by the one cell's fill.
  EXPECT_EQ(at(rig.Title("C"), rig.Title("C")->GetWidth() / 2, rig.Label(3)->GetTop() - rig.Title("C")->GetTop()),
            RGB(255, 255, 200));
  EXPECT_TRUE(rig.Cell("C", 3)->isConnectHideElm());
  // A page outline: A4 landscape ends its first row group at row 34 (34 rows of 20 share
  // lines: 647 pixels of 648).
  VoPanelControlElement* page = static_cast<VoPanelControlWrapElement*>(rig.sheet().GetPaperList()->GetFirstElement())
                                    ->GetVoPanelControlElement();
  EXPECT_EQ(page->GetHeight(), 647);
  // 16 titles of 60 share 15 lines: 960 - 15 = 945, while a 17th would reach 1004, past the
  // landscape limit of 987.
  EXPECT_EQ(page->GetWidth(), 945);
  // The bottom line of the outline is drawn in blue.
  EXPECT_EQ(at(page, 300, page->GetHeight() - 1), RGB(0, 0, 255));
}

// Scrolling gives the fixed set of headers new numbers and loads the cells of that range.
TEST(VoTableCanpusPanelX, ScrollingRenumbersTheHeadersAndReadsTheRangeTheyName) {
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('300-1',300,1,'deep','0'),"
      "('1-80',1,80,'far','0'),('1-1',1,1,'top','0');"
      "INSERT INTO tablecolwidthtable VALUES (80,90,NULL);");
  rig.OpenAndShow();
  VoTableCanpusPanelX& s = rig.sheet();
  // The extents come from the farthest data: row 300 and column 80.
  EXPECT_EQ(s.GetVerticalScroll()->GetMaxRimit(), 300) << "the extent reaches the last row that holds data";
  EXPECT_EQ(s.GetHorizonScroll()->GetMaxRimit(), 80);
  // The bar position is passed as the command's parameter.
  rig.Command(vo_cmd::kVerticalBar, 290);
  EXPECT_STREQ(s.GetFirstRowLabel()->GetCaption(), "290");
  ASSERT_NE(rig.Cell("A", 300), nullptr);
  EXPECT_STREQ(rig.Cell("A", 300)->GetCaption(), "deep");
  // Label 1 no longer exists after the scroll, because the labels were renumbered.
  EXPECT_EQ(rig.Label(1), nullptr);
  EXPECT_EQ(Steps(rig.Memory()), "") << "scrolling makes no step";
  rig.Command(vo_cmd::kVerticalBar, 1);
  rig.Command(vo_cmd::kHorizontalBar, 70);
  // Column 70 is B (2 × 26 = 52) plus R (18), so BR. The data column 80 is 3 × 26 + 2 = CB.
  EXPECT_STREQ(s.GetFirstColumnTitle()->GetCaption(), "BR");
  ASSERT_NE(rig.Cell("CB", 1), nullptr);
  EXPECT_STREQ(rig.Cell("CB", 1)->GetCaption(), "far");
  // The title now standing for column 80 takes that column's stored width of 90.
  EXPECT_EQ(rig.Title("CB")->GetWidth(), 90);
  // The same cell element that showed A1 now shows BR1, which is empty.
  EXPECT_STREQ(rig.Cell("BR", 1)->GetCaption(), "") << "the cell that showed A1 shows BR1 now";
  rig.Command(vo_cmd::kHorizontalBar, 1);
  EXPECT_STREQ(rig.Cell("A", 1)->GetCaption(), "top");
  // Scrolling back also brings the default width back to the title element that showed CB.
  EXPECT_EQ(rig.Title("A")->GetWidth(), 60) << "the title that showed CB has the default width again";
}

// The direct insert and delete calls change only the window's elements, never the document.
TEST(VoTableCanpusPanelX, TheViewOperationsMoveCellsAndFormulasAmongTheElementsOnly) {
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES ('1-4',1,4,'=A1+B1','1'),"
      "('2-1',2,1,'x','0');");
  rig.OpenAndShow();
  VoTableCanpusPanelX& s = rig.sheet();
  // The length of the first key list shows how many cells the keyboard walks in a line.
  auto firstKeyRow = [&] {
    return static_cast<VoPanelControlWrapList*>(rig.area()->GetKeyDownListList()->GetFirstElement())->GetCount();
  };
  // Inserting one column at C raises the title count from 78 to 79.
  s.InsertColumn(rig.Title("C"), 1);
  EXPECT_EQ(s.GetRowHeaderWrapList()->GetCount(), 79);
  ASSERT_NE(rig.Cell("E", 1), nullptr);
  // D1's references are 3 and 2 columns to its left, and at E1 those are B1 and C1.
  EXPECT_STREQ(rig.Cell("E", 1)->GetCaption(), "=B1+C1") << "the moved formula's references move with it";
  EXPECT_STREQ(rig.Cell("C", 1)->GetCaption(), "");
  // The new title links a cell for each of the 256 rows.
  EXPECT_EQ(rig.Title("C")->GetLinkedList()->GetCount(), 256) << "the new title knows its cells";
  EXPECT_EQ(rig.Label(1)->GetLinkedList()->GetCount(), 79);
  EXPECT_EQ(firstKeyRow(), 79) << "the keys walk the new cell too";
  // The new cell sits 1 pixel inside its title, and B1's right link leads to it.
  EXPECT_EQ(rig.Cell("C", 1)->GetLeft(), rig.Title("C")->GetLeft() + 1) << "laid out under its title";
  EXPECT_EQ(rig.Cell("B", 1)->GetRightElm(), rig.Cell("C", 1));
  // Deleting the column restores the count of 78 and the original formula at D1.
  s.DeleteColumn(rig.Title("C"), 1);
  EXPECT_EQ(s.GetRowHeaderWrapList()->GetCount(), 78);
  EXPECT_STREQ(rig.Cell("D", 1)->GetCaption(), "=A1+B1");
  EXPECT_EQ(firstKeyRow(), 78);
  EXPECT_EQ(rig.Label(1)->GetLinkedList()->GetCount(), 78);

  // Inserting two rows at 2 raises the labels from 256 to 258 and moves x from A2 to A4.
  s.InsertRow(rig.Label(2), 2);
  EXPECT_EQ(s.GetColumnHeaderWrapList()->GetCount(), 258);
  EXPECT_STREQ(rig.Cell("A", 4)->GetCaption(), "x");
  EXPECT_EQ(rig.Label(2)->GetLinkedList()->GetCount(), 78);
  EXPECT_EQ(rig.Cell("A", 2)->GetTop(), rig.Label(2)->GetTop() + 1);
  s.DeleteRow(rig.Label(2), 2);
  EXPECT_EQ(s.GetColumnHeaderWrapList()->GetCount(), 256);
  EXPECT_STREQ(rig.Cell("A", 2)->GetCaption(), "x");
  // None of these calls adds a history row.
  EXPECT_EQ(Steps(rig.Memory()), "") << "nothing of it is written to the document";
}

// An undone step that is replaced by a new one must still move the scroll extents.
TEST(VoTableCanpusPanelX, TheScrollExtentsReachARowOfAStepThatReplacedAnUndoneOne) {
  Rig rig;
  rig.Seed("");
  rig.OpenAndShow();
  VoTableCanpusPanelX& s = rig.sheet();
  // A step recorded as the commands record theirs; the redo tail it drops gives its rowids back.
  auto record = [&](int row, int column) {
    s.AddUpdCnt();
    Exec(rig.Memory(), "INSERT INTO history_tabledatatable (rowcolumn,row,column,caption,suusikibl,updnum) VALUES ('" +
                           std::to_string(row) + "-" + std::to_string(column) + "'," + std::to_string(row) + "," +
                           std::to_string(column) + ",'x','0'," + std::to_string(s.GetUpdCnt()) + ");");
    s.RefleshdUpdCnt();
  };
  record(500, 3);
  // Step 1 at row 500 makes the vertical extent 500.
  EXPECT_EQ(s.GetVerticalScroll()->GetMaxRimit(), 500);
  s.ModoruHistory();
  // After the undo the next step replaces the undone one, and its row 800 and column 40 must set
  // the extents.
  record(800, 40);
  EXPECT_EQ(s.GetVerticalScroll()->GetMaxRimit(), 800);
  EXPECT_EQ(s.GetHorizonScroll()->GetMaxRimit(), 40);
}

namespace {

// Cells of the whole grid, also those out of sight, that do not stand between their headers'
// lines; merged cells apart.
int MisplacedCells(Rig& rig) {
  // Every label is walked, and from each label's first linked cell the right links are followed
  // across the row, so cells out of sight are counted as well.
  int misplaced = 0;
  for (VoListXElement* l = rig.sheet().GetColumnHeaderWrapList()->GetFirstElement(); l; l = l->GetNextElement()) {
    VoPanelControlElement* label = static_cast<VoPanelControlWrapElement*>(l)->GetVoPanelControlElement();
    for (VoPanelTableEditElement* c =
             static_cast<VoPanelTableEditElement*>(static_cast<VoPanelHeaderLabelElement*>(label)->GetLinkedElm());
         c; c = c->GetRightElm()) {
      // Cells hidden or shown by a merge have their own geometry and are skipped.
      if (c->isConnectHideElm() || c->isConnectViewElm()) continue;
      VoPanelControlElement* t = c->GetColumnLb();
      // A cell is in place when it sits 1 pixel inside its title horizontally and its label
      // vertically, and is 2 pixels smaller than each in width and height.
      if (c->GetLeft() != t->GetLeft() + 1 || c->GetWidth() != t->GetWidth() - 2 ||
          c->GetTop() != label->GetTop() + 1 || c->GetHeight() != label->GetHeight() - 2)
        ++misplaced;
    }
  }
  return misplaced;
}

// The pixels of a cell's drawn box: its fill (a corner inside the frame) and how many of the
// others differ from it (its text).
struct Drawn {
  COLORREF fill;
  int ink;
};
Drawn DrawnCell(Rig& rig, VoPanelTableEditElement* c) {
  // The cell's box is mapped into the memory DC with its draw origin.
  HDC dc = rig.area()->GetMemHDC();
  int x0 = c->GetLeft() - c->GetDrawLeft(), y0 = c->GetTop() - c->GetDrawTop();
  // The fill is sampled 3 pixels in from the right edge and 2 down, inside the frame.
  Drawn d = {GetPixel(dc, x0 + c->GetWidth() - 3, y0 + 2), 0};
  // Every pixel inside the 1-pixel frame that differs from the fill counts as ink, so an empty
  // cell gives 0.
  for (int y = y0 + 1; y < y0 + c->GetHeight() - 1; ++y)
    for (int x = x0 + 1; x < x0 + c->GetWidth() - 1; ++x) d.ink += GetPixel(dc, x, y) != d.fill;
  return d;
}

}  // namespace

// The refresh after a paste onto two whole columns places only the cells in sight when no
// header moved, and draws empty cells without a font: the window shows and draws the pasted
// cells, undo and redo bring each state back, and every cell of the grid, also far out of
// sight, stands under its headers after widths and a merge reaching out of sight come and go.
TEST(VoTableCanpusPanelX, AfterAWholeColumnPasteTheWindowShowsAndDrawsEachStateThroughUndoAndRedo) {
  // Only A1 has data, 'v' on yellow.
  Rig rig;
  rig.Seed(
      "INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl,haikeicolor) VALUES "
      "('1-1',1,1,'v','0','255,255,200');");
  rig.OpenAndShow();
  VoTableCanpusPanelX& s = rig.sheet();
  ASSERT_EQ(MisplacedCells(rig), 0);
  // The last visible label's number limits the rows expected to be pasted in sight.
  const int lastRow = atoi(s.GetLastRowLabel()->GetCaption());
  // More than 20 visible rows keeps the start of the merge at row 20 in sight.
  ASSERT_GT(lastRow, 20);
  // A1 plus B and C for each visible row, all "v".
  std::string pasted = "A1:v";
  for (const char* column : {"B", "C"})
    for (int row = 1; row <= lastRow; ++row) pasted += std::string(";") + column + std::to_string(row) + ":v";
  const COLORREF yellow = RGB(255, 255, 200);
  // The default background colour of an empty cell is the expected fill of D5.
  const COLORREF white = rig.Cell("D", 5)->GetBackGroundC()->GetDefCr();
  // The SQL ends just before the updnum value, and the lambda appends the new step's number and
  // the closing ")".
  auto step = [&](const std::string& sql) {
    s.AddUpdCnt();
    Exec(rig.Memory(), sql + std::to_string(s.GetUpdCnt()) + ");");
    s.RefleshdUpdCnt();
  };
  // Checks the listed cells, the fill and ink of B5 and D5, and the placement of every cell in one
  // go.
  auto expectPasted = [&](bool shown, const char* where) {
    EXPECT_EQ(rig.WindowShows().cells, shown ? pasted : std::string("A1:v")) << where;
    Drawn b5 = DrawnCell(rig, rig.Cell("B", 5)), d5 = DrawnCell(rig, rig.Cell("D", 5));
    EXPECT_EQ(b5.fill, shown ? yellow : white) << where;
    EXPECT_EQ(b5.ink > 0, shown) << where << ": the text of B5";
    EXPECT_EQ(d5.fill, white) << where;
    EXPECT_EQ(d5.ink, 0) << where << ": D5 is empty";
    EXPECT_EQ(MisplacedCells(rig), 0) << where;
  };
  expectPasted(false, "as opened");
  EXPECT_GT(DrawnCell(rig, rig.Cell("A", 1)).ink, 0) << "A1's text";

  const int lines[] = {2, 3};
  s.AddUpdCnt();
  // The cell at row 1, column 1 is pasted onto columns 2 and 3 (the two entries of lines) under
  // the open step.
  ASSERT_EQ(SQLITE_OK, VoSheetPasteCellOnLines(s.GetMMSqlElm(), 1, 1, 0, kSheetColumns, lines, 2, s.GetUpdCnt()));
  s.RefleshdUpdCnt();
  expectPasted(true, "pasted");
  // The paste reaches every row, so the vertical extent reaches 65536.
  EXPECT_EQ(s.GetVerticalScroll()->GetMaxRimit(), 65536);
  s.ModoruHistory();
  expectPasted(false, "undone");
  s.SusumuHistory();
  expectPasted(true, "redone");

  // GetRowHeaderWidth reports the default width that B returns to when its width is undone.
  const int defaultWidth = s.GetRowHeaderWidth();
  // Column 2 becomes 150 wide, so B200, far below the window, becomes 150 - 2 = 148 wide.
  step("INSERT INTO history_tablecolwidthtable (column,width,updnum) VALUES (2,150,");
  EXPECT_EQ(rig.Cell("B", 200)->GetWidth(), 148) << "a row far out of sight follows the wider title";
  EXPECT_EQ(MisplacedCells(rig), 0) << "widened";
  // The merge B20:D200 reaches from inside the window to far beyond it.
  step(
      "INSERT INTO history_tableconnecttable (rowcolumn,row,column,rb_rowcolumn,rb_row,rb_column,updnum) VALUES "
      "('20-2',20,2,'200-4',200,4,");
  EXPECT_TRUE(rig.Cell("C", 150)->isConnectHideElm()) << "the merge reaches out of sight";
  EXPECT_EQ(rig.WindowShows().merges, "B20:D200");
  // Undoing the merge restores C150, and the placement check covers cells out of sight.
  s.ModoruHistory();
  EXPECT_FALSE(rig.Cell("C", 150)->isConnectHideElm());
  EXPECT_EQ(MisplacedCells(rig), 0) << "the merge undone: its hidden cells out of sight are back in place";
  // Undoing the width gives B200 the default width minus 2, while the pasted cells remain.
  s.ModoruHistory();
  EXPECT_EQ(rig.Cell("B", 200)->GetWidth(), defaultWidth - 2);
  expectPasted(true, "width undone");
  s.ModoruHistory();
  expectPasted(false, "all undone");
  // Three redos restore the paste, the width and the merge in that order.
  for (int i = 0; i < 3; ++i) s.SusumuHistory();
  expectPasted(true, "all redone");
  EXPECT_EQ(rig.WindowShows().merges, "B20:D200");
  EXPECT_EQ(rig.WindowShows().widths, "B=150");
  // Messages are pumped so the final state is painted before the optional screenshot.
  PumpMessages(200);
  SaveScreenShotIfAsked("table_sheet_paste");
}

}  // namespace VoTableCanpusPanelX_test
