// The table sheet: a fixed window of 78 column titles, 256 row labels and their 19,968 cells
// that shows part of a sheet of 702 columns and 65,536 rows. What it shows lives in the sheet
// document (app/VoSheetDocument): every edit is one history step of rows stamped with its
// number, the window shows the state at the current step, and scrolling renumbers the headers
// and reads the visible range again. The panel builds the cells once, finds the visible range,
// reads the state into it, lays out page outlines, turns its commands into history steps and
// offers the row builders its pages use. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include <functional>
#include <string>
#include <vector>

#include "app/FileOperater2.h"
#include "app/VoSheetDocument.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "data/sql/SQLList.h"
#include "lists/VoIntListX.h"
#include "table/VoSimpleTableCanpusPanelX.h"
#include "window/VoCommands.h"

class VoPanelGazouPngElement;
class VoStringElement;
class VoTableCPXArea;
struct VoSheetViewParts;

// The smallest column width or row height a drag records.
const int kVoSheetMinimumSize = 6;

class VOFC_API VoTableCanpusPanelX : public VoSimpleTableCanpusPanelX, public FileOperater2 {
 public:
  static const int kTextSize = 256;
  static const int kPathSize = 260;
  // Statements handed out by the InsertElm* operations fit this size.
  static const int kStatementSize = 8192;

  VoTableCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the paper list, both copy lists and the visible-cells list (never the elements).
  ~VoTableCanpusPanelX() override;

  void Show(HWND parent, int id) override;
  // Shows the area and builds the headers and cells (InitTable).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Finds the visible range, reads it again when it changed, and sets the scroll extents.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The sheet's commands, each edit one history step; the others go to the parent unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void CreateVoTableCPXArea() override;
  // The sheet's own area: a ruled table that also draws the page outlines.
  void CreateVoTableAndPaperXArea() override;

  // Added virtual operations, in their contract order.
  // The visible cell at the document row's "row" and "column" values, searched from first;
  // the two-argument form looks the column up by title and the row by label.
  virtual VoPanelTableEditElement* PrepareSelectElm(SQLListElement* row, SQLListElement* column,
                                                    VoPanelControlWrapElement* first);
  virtual VoPanelTableEditElement* PrepareSelectElm(SQLListElement* row, SQLListElement* column);
  // Stacks the headers and their cells and finds the visible range; 1.
  virtual int OnSizeControl(HWND hwnd, WPARAM wParam, LPARAM lParam);
  // Page outlines of the current paper over the laid-out headers.
  virtual void PreparePaper();
  // The view operations insert count columns (rows) before, or delete them from, the place of
  // the header in the window of elements only: nothing is written to the document.
  virtual void InsertColumn(VoPanelHeaderLabelElement* header, int count);
  // The history rewrites of an insertion or deletion of count lines at the header; part of the
  // step the caller opened. Each is all or nothing; a failure leaves the document's last result.
  virtual void InsertColumnDb(VoPanelHeaderLabelElement* header, int count);
  // Inserts count columns and copies the copied columns into them, all as history rows.
  virtual void CopyPasteColumnDb(VoPanelHeaderLabelElement* header, int count);
  virtual void InsertRow(VoPanelHeaderLabelElement* header, int count);
  virtual void InsertRowDb(VoPanelHeaderLabelElement* header, int count);
  virtual void CopyPasteRowDb(VoPanelHeaderLabelElement* header, int count);
  virtual void DeleteColumn(VoPanelHeaderLabelElement* header, int count);
  virtual void DeleteColumnDb(VoPanelHeaderLabelElement* header, int count);
  virtual void DeleteRow(VoPanelHeaderLabelElement* header, int count);
  virtual void DeleteRowDb(VoPanelHeaderLabelElement* header, int count);
  // Builds the 78 titles, 256 labels and their cells once.
  virtual void InitTable();
  // The selected cells onto the clipboard as text and in the library's own format; 1.
  virtual int CopyClipboardData();
  // One format of the copy (empty non-zero empties the clipboard first); 0 when the clipboard
  // did not take it.
  virtual int CopyClipboardData(int format, int empty);
  // The copy, then the cut mark: the next paste empties the copied places in its step; 1.
  virtual int CutClipboardData();
  // The paste into the step the caller opened, with the loading pop-up and the refresh; 1.
  virtual int PasteClipboardData();
  // The paste of one format as history rows of the current step: 1 when the format is not on
  // the clipboard or after a paste, -2 without data, 0 when the rows could not be written.
  virtual int PasteClipboardData(int format);
  // Rows for direct writes into the document tables (no step number).
  virtual void PasteEditTableDataBase(SQLListRow* row, char* key, int rowNumber, int column,
                                      VoPanelTableEditElement* element);
  virtual void PasteEditDeleteDataBase(SQLListRow* row, int r, int c);
  virtual void PasteEditFontInfoDeleteDataBase(SQLListRow* row, int r, int c);
  virtual void PasteEditFontInfoInsertDataBase(SQLList* list, int rowNumber, char* rowText, int column,
                                               char* columnText, VoPanelTableEditElement* element);
  virtual void PasteEditSuusikiRowColDeleteDataBase(SQLListRow* row, int r, int c);
  virtual void PasteEditSuusikiRowColInsertDataBase(SQLList* list, int rowNumber, char* rowText, int column,
                                                    char* columnText, VoPanelTableEditElement* element);

  // The document store's slots.
  void YomikomiTableDb() override;
  void RefleshdCopydFile(int drop) override;
  void RefleshdUpdCnt() override;
  void PrepareCreateTableDb(int drop) override;
  void DeleteUpdNumDB(int n) override;
  void UpdateCopydDbToMemoryDb() override;

  // Shows the state at the current step in the window of the four headers.
  void YomikomiTableDb(VoPanelRowHeaderLabelElement* firstColumn, VoPanelRowHeaderLabelElement* lastColumn,
                       VoPanelHeaderLabelElement* firstRow, VoPanelHeaderLabelElement* lastRow);
  // Applies one tabledatatable row to its cell, searched from start; null when not visible.
  VoPanelTableEditElement* ElmSetSqrow(SQLListRow* row, VoPanelControlWrapElement* start);
  // Scroll extents: the greatest of the bar's maximum and the rows (columns) the document and
  // its history ever used.
  int GetMaxRowYomikomiTableDb();
  int GetMaxColumnYomikomiTableDb();
  // Resets the window for a fresh reading: page setup to defaults, merges and formula cells
  // forgotten, headers back to the default size, every visible cell reset and placed.
  void InitEditList();

  // Row builders: each appends to list, stamped with the current step.
  void CreateSQRowElm(SQLList* list, VoPanelControlElement* element, int row, int column);
  void CreateSQRowElm(SQLList* list, VoPanelControlElement* element);
  void CreateSQRowElm(SQLList* list, char* text, int row, int column);
  void CreateSQRowFontInfoElm(SQLList* list, VoPanelControlElement* element, int row, int column);
  void CreateSQRowFontInfoElm(SQLList* list, VoPanelControlElement* element);
  void CreateNullSQRowFontInfoElm(SQLList* list, VoPanelControlElement* element);
  void CreateSQRowSuusikiElm(SQLList* list, VoPanelControlElement* element, int row, int column);
  void CreateSQRowSuusikiElm(SQLList* list, VoPanelControlElement* element);
  void CreateNullSQRowSuusikiElm(SQLList* list, VoPanelControlElement* element);
  void CreateSQRowConnectElm(SQLList* list, VoPanelTableEditElement* topLeft, VoPanelControlElement* bottomRight);
  void CreateSQRowUnConnectElm(SQLList* list, VoPanelTableEditElement* topLeft);
  void CreateSQRowGazouElm(SQLList* list, VoPanelControlElement* anchor, VoPanelGazouPngElement* picture);
  void CreateNullSQRowGazouElm(SQLList* list, VoPanelControlElement* anchor, VoPanelGazouPngElement* picture);
  // Gives the width to the header, or to every selected title when titles are selected, and
  // appends one row for each title that took it.
  void CreateSQRowColumnWidth(SQLList* list, VoPanelRowHeaderLabelElement* header, int width);
  void CreateSQRowRowHeight(SQLList* list, VoPanelColumnHeaderLabelElement* header, int height);
  // Copies of existing history rows at a new place.
  void CopySetSqrow(SQLList* list, int row, int column, int updnum, SQLListRow* source);
  void CopySetSqrowFontInfo(SQLList* list, int row, int column, int index, int updnum, SQLListRow* source);
  void CopySetSqrowConnect(SQLList* list, int row, int column, int rbRow, int rbColumn, int updnum, SQLListRow* source);
  void CopySetSqrowSuusiki(SQLList* list, int row, int column, int index, int refRow, int refColumn, int updnum,
                           SQLListRow* source);
  // The history statements the builders' rows are written with (copied into out, 8192 bytes).
  void InsertElmText(char* out);
  void InsertElmFontColor(char* out);
  void InsertElmNullFontColor(char* out);
  void InsertElmSuusiki(char* out);
  void InsertElmNullSuusiki(char* out);
  void InsertElmConnect(char* out);
  void InsertElmUnConnect(char* out);
  void InsertElmGazou(char* out);
  void InsertElmNullGazou(char* out);
  void InsertElmColumnWidth(char* out);
  void InsertElmRowHeight(char* out);

  // rowcolumn, row and column of the cell's own place.
  void SetBasicInsertElm(VoPanelTableEditElement* cell, SQLListRow* row);
  // Records the ruled lines of the area's border-edit block as one history step (the whole
  // state of each cell, so nothing else of it changes).
  void SetKeisenListInsertElm();
  // The cell's runs (references) as history rows of the current step for the caller to write
  // with InsertElmFontColor (InsertElmSuusiki); runs (references) the cell had beyond its new
  // count are cleared in that step.
  void SetFontInfoInsertElm(VoPanelTableEditElement* cell, SQLList* list);
  void SetSuusikiRowColInsertElm(VoPanelTableEditElement* cell, SQLList* list);
  // Page setup as one history step: the sheet's fields, the outlines, and the seven keys.
  void PageSettei(char* orientation, char* paperSize, int left, int top, int right, int bottom, int drawPaper);
  // The cell of the window whose element id is id, searched row by row; null when none.
  VoPanelTableEditElement* GetVoPanelTableEditElementId(int id);
  // One copied cell straight onto the cell target (VoTableCanpusPanelXExchange.cpp): text is the
  // caption (CF_TEXT) or the copied cell's element id (the library's formats). left, top, right
  // and bottom non-zero take that side's line over from the copied cell, the line it shares with
  // its neighbour included; previous is the cell pasted just before in the same block, whose
  // line shared with target stays as that paste left it. A cell of the sheet's window is
  // recorded, with what a cut empties, as one step. 1 when pasted, 0 when nothing changed.
  int PasteControl(VoPanelControlElement* target, VoStringElement* text, int format, int left, int top, int right,
                   int bottom, VoPanelControlElement* previous);
  // Imports rows 1 to rows and columns 1 to columns of the worksheet named sheet of the
  // workbook at path as one step, and shows it; nothing for an empty sheet name.
  void ImportExcel(int rows, int columns, char* path, char* sheet);
  // Writes the sheet as it shows at its step into a new workbook left open for the user.
  void ExportExcel();

  char* GetPaperSize() { return paperSize; }
  void SetPaperSize(char* text);
  char* GetPaperMuki() { return paperMuki; }
  void SetPaperMuki(char* text);
  int GetLeftYohaku() { return leftYohaku; }
  void SetLeftYohaku(int v) { leftYohaku = v; }
  int GetTopYohaku() { return topYohaku; }
  void SetTopYohaku(int v) { topYohaku = v; }
  int GetRightYohaku() { return rightYohaku; }
  void SetRightYohaku(int v) { rightYohaku = v; }
  int GetBottomYohaku() { return bottomYohaku; }
  void SetBottomYohaku(int v) { bottomYohaku = v; }
  char* GetSheetDataFolderPath() { return sheetDataFolder; }
  void SetSheetDataFolderPath(char* path);
  char* GetKakutyousi() { return kakutyousi; }
  void SetKakutyousi(char* text);
  int GetMaxRow() { return maxRow; }
  int GetMaxColumn() { return maxColumn; }
  VoPanelControlWrapList* GetPaperList() { return sheetPaperList; }
  VoIntListX* GetCopyColumnList() { return copyColumnList; }
  VoIntListX* GetCopyRowList() { return copyRowList; }
  VoPanelControlWrapList* GetVisibleCellList() { return visibleCells; }
  // The count behind the scroll extents: a writer that knows how far its rows reach hands it
  // over here, so that the next refresh need not read them.
  VoSheetExtents* GetExtents() { return &extents; }
  // Whether the document, at the current step, gives a placed cell this caption (a cell it
  // never recorded has ""): an edit that changes nothing needs no step.
  bool RecordsCaption(VoPanelTableEditElement* cell, const char* caption);
  // The caption the document gives row and column at the current step ("" for a cell it never
  // recorded or cleared), whether the cell is shown or not; false when it cannot be read.
  bool RecordedCaption(int row, int column, std::string* caption);
  VoPanelRowHeaderLabelElement* GetFirstColumnTitle() { return firstTitle; }
  VoPanelRowHeaderLabelElement* GetLastColumnTitle() { return lastTitle; }
  VoPanelColumnHeaderLabelElement* GetFirstRowLabel() { return firstLabel; }
  VoPanelColumnHeaderLabelElement* GetLastRowLabel() { return lastLabel; }

 protected:
  VoTableCPXArea* TableArea();
  // The document row and column of a placed table cell; false for anything else.
  bool PlaceOf(VoPanelControlElement* element, int* row, int* column);
  // The row builders' shared pieces: a cell's runs (or references) at a place, the clearing row
  // of its first one, a merge's key row, a picture's row, the size rows of the selected (or the
  // given) headers, and the runs (references) a page writes for one cell.
  void AddEntryRowsAt(SQLList* list, bool references, VoPanelControlElement* element, int row, int column);
  void AddClearingEntryRow(SQLList* list, bool references, VoPanelControlElement* element);
  SQLListRow* MergeRow(SQLList* list, VoPanelTableEditElement* topLeft);
  void AddPictureRow(SQLList* list, VoPanelControlElement* anchor, VoPanelGazouPngElement* picture, bool cleared);
  void AddSizeRows(SQLList* list, VoPanelHeaderLabelElement* header, int size, bool columns);
  // The headers a drag of dragged's edge to size changes: of the selected ones that stand for a
  // line, or else of dragged itself when it stands for one, those not of that size already.
  std::vector<VoPanelControlElement*> SizedHeaders(VoPanelControlElement* dragged, int size, bool columns);
  void SetEntryInsertElm(VoPanelTableEditElement* cell, SQLList* list, bool references);
  // The number a title or label stands for.
  static int ColumnOf(VoPanelHeaderLabelElement* title);
  static int RowOf(VoPanelHeaderLabelElement* label);
  // Whether a column title or row label stands for a line of the sheet: those past the last
  // column or row are blank and stand for none, so no command of the label menu acts there.
  static bool StandsForLine(VoPanelControlElement* header);
  // Only a header that stands for a line offers its edge for resizing: a blank one past the last
  // column or row would record a size for line 0, as it offers no menu either.
  void OfferEdgesOfLinesOnly();
  // The look every cell has before the document gives it its own.
  void StyleCell(VoPanelTableEditElement* cell);
  // Folds the in-place editor away unless it has the focus: the cells are about to be read
  // again.
  void FoldIdleEditor();
  // Whether the in-place editor has the focus and writes into this cell.
  bool BeingTypedIn(VoPanelControlElement* cell);
  // initialize() without losing the cell's place in the grid.
  void ResetCell(VoPanelTableEditElement* cell);
  // The cell at its title's left and width and its label's top and height.
  void PlaceCell(VoPanelTableEditElement* cell);
  // Whether the cells outside the visible range still stand where the headers put them: the
  // last cell of every row and column is where its headers say.
  bool CellsFollowHeaders();
  // Opens the next step; runs the batches of fn in one transaction of the in-memory copy; on
  // a failure rolls everything of the step back, returns to the step before and says so.
  bool RecordStep(const char* what, const std::function<bool()>& fn);
  // One batch of rows through statement; false when a row failed.
  bool WriteRows(char* statement, SQLList* rows);
  void ReadCells(int c1, int c2, int r1, int r2);
  void ReadRuns(int c1, int c2, int r1, int r2);
  void ReadMerges(int c1, int c2, int r1, int r2);
  void ReadPictures();
  void ReadReferences(int c1, int c2, int r1, int r2);
  void ReadSizes(int c1, int c2, int r1, int r2);
  void ReadPageSetup();
  // The visible cell at (row, column), searched from first (the list's start when null).
  VoPanelTableEditElement* VisibleCellAt(int row, int column, VoPanelControlWrapElement* first);
  void RemovePicture(VoPanelGazouPngElement* picture);
  // The header the commands 497 to 500 start from, with the count of selected ones; null when
  // the area touched no header.
  VoPanelHeaderLabelElement* TouchedHeader(bool* columns, int* count);
  void ReloadAfterLines();
  // Command 516: the paste as one step of its own, then the refresh; false when not recorded.
  bool PasteAsStep();
  typedef void (*ViewLinesOperation)(const VoSheetViewParts& parts, VoPanelHeaderLabelElement* header, int count);
  // A view operation over the sheet's lists, then the grid relinked and laid out again.
  void ChangeViewLines(ViewLinesOperation operation, VoPanelHeaderLabelElement* header, int count);
  void RelinkGrid();
  void ScrollRows(int first);
  void ScrollColumns(int first);
  void ClearSelectedCells();
  void RecordCell(VoPanelTableEditElement* cell);
  // Into the open step: the cell's whole row, its runs and references, and clearing rows for
  // those it had beyond their new counts; false when a row failed.
  bool WriteCellState(VoPanelTableEditElement* cell);
  void RecordSize(bool columns);
  void LinesCommand(int id);

  VoApliElement* sheetApplication;         // not owned
  VoPanelControlWrapList* sheetPaperList;  // owned (entries only): the page outlines
  VoIntListX* copyColumnList;              // owned
  VoIntListX* copyRowList;                 // owned
  char paperSize[kTextSize];
  char paperMuki[kTextSize];
  int leftYohaku;
  int topYohaku;
  int rightYohaku;
  int bottomYohaku;
  int reserved;
  char sheetDataFolder[kPathSize];
  char kakutyousi[kPathSize];
  int rowLabelCount;
  int columnTitleCount;
  int maxRow;
  int maxColumn;
  VoPanelRowHeaderLabelElement* firstTitle;         // not owned
  VoPanelRowHeaderLabelElement* prevFirstTitle;     // not owned
  VoPanelRowHeaderLabelElement* lastTitle;          // not owned
  VoPanelRowHeaderLabelElement* prevLastTitle;      // not owned
  VoPanelColumnHeaderLabelElement* firstLabel;      // not owned
  VoPanelColumnHeaderLabelElement* prevFirstLabel;  // not owned
  VoPanelColumnHeaderLabelElement* lastLabel;       // not owned
  VoPanelColumnHeaderLabelElement* prevLastLabel;   // not owned
  VoPanelControlWrapList* visibleCells;             // owned (entries only)
  // The rows and columns the cells reached, counted as the history grows (the scroll extents);
  // forgotten when a step is rolled back, set back to the last row kept when the redo tail goes.
  VoSheetExtents extents;

  // What the sheet's tool bar needs of it (VoTableCanpusPanelXTool.cpp): each records its
  // command as one step in one transaction, rolled back whole when a row fails.
 public:
  // fn may change the cells on screen before it writes their rows: a step that cannot be
  // recorded is rolled back and the sheet read again, so it shows what the history holds.
  // The reading deletes every listed picture and makes the document's again: a picture the
  // caller listed for the step is gone after a failure.
  bool RecordToolStep(const char* what, const std::function<bool()>& fn);
  bool WriteToolRows(char* statement, SQLList* rows);
  // Records, in the open step, clearing rows for the cell's coloured runs beyond kept.
  bool ClearToolRunsBeyond(VoPanelTableEditElement* cell, int kept);
  // A picture the bar created but could not load goes again, in every list that holds it.
  void DiscardToolPicture(VoPanelGazouPngElement* picture);
  // A picture number that no picture of the document or its history has used.
  int NextToolPictureId();
  // Fills the area's border block with the rows of cells from the selection's top-left to its
  // bottom-right cell, by their row and column numbers (the area's own builder reads the
  // column lists of this sheet as rows); false when nothing is selected.
  bool PrepareToolBlock();

  // What the cell, page and spreadsheet pages ask of the sheet (VoTableCanpusPanelXPages.cpp).
 public:
  // One new step of the cell rows build appends (stamped with the step); false when the step
  // could not be written, which is then taken back and reported.
  bool RecordCellRows(const char* what, const std::function<void(SQLList* cells)>& build);
  // The ruled lines of the area's border-edit block, as the whole rows of its cells: into the
  // current step when that step holds the block's cells and nothing else (the step the tool
  // bar's "その他の線" opened, or an earlier run of the line page), whose rows of those cells
  // they replace; otherwise as a new step of their own. Never outside the history.
  void RecordKeisenListInStep();
};
