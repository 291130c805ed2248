// The grid's cell area: it draws the visible rows of the model, keeps the current cell and the
// selected cells, and turns clicks, keys, typing and input-method compositions into in-cell
// editing through one border-less edit, one drop-down list and one month calendar. It copies
// and pastes rectangles of cells as TAB-separated text, takes bitmaps from the clipboard, fills
// a column from dropped files and offers the row commands of menu 277 to a listener.
// VoTableXMasterData passes its right clicks to its parent instead. Field and virtual order are
// a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "frame/VoComboPopup.h"
#include "frame/VoScrollControl.h"
#include "input/DragArea.h"
#include "input/VoEdit.h"
#include "lists/VoStringList.h"
#include "table/VoTableXDataRow.h"
#include "window/VoBitMapControl.h"

class VoTableXColumnHeader;
class VoTableXRowHeader;

// Commands of the area's context menu (resource 277) and its double-click report.
const int kVoTableXMenu = 277;
const int kVoTableXDouchi = 278;       // same value below
const int kVoTableXDouchiIjyo = 343;   // same value above
const int kVoTableXSounyu = 344;       // insert a row (the listener does it)
const int kVoTableXSakujyo = 345;      // delete a row (the listener does it)
const int kVoTableXListenerCmd = 328;  // passed to the listener
const int kVoTableXDoubleClick = 269;

class VOFC_API VoTableSelectNumberElement {
 public:
  VoTableSelectNumberElement();
  virtual ~VoTableSelectNumberElement();
  virtual void SetNextElm(VoTableSelectNumberElement* e) { next = e; }
  virtual VoTableSelectNumberElement* GetNextElm() { return next; }
  virtual void SetPrevElm(VoTableSelectNumberElement* e) { prev = e; }
  virtual VoTableSelectNumberElement* GetPrevElm() { return prev; }
  virtual void initialize();

  int GetRowNum() { return rowNum; }
  void SetRowNum(int v) { rowNum = v; }
  int GetColumnNum() { return columnNum; }
  void SetColumnNum(int v) { columnNum = v; }

 private:
  int rowNum;
  int columnNum;
  VoTableSelectNumberElement* next;  // not owned
  VoTableSelectNumberElement* prev;  // not owned
};

class VOFC_API VoTableSelectNumberList {
 public:
  VoTableSelectNumberList();
  // Deletes every entry and the sentinel.
  virtual ~VoTableSelectNumberList();
  virtual void Release();
  virtual void initialize();

  VoTableSelectNumberElement* CreateElm(int row, int column);
  VoTableSelectNumberElement* GetFirstElm() { return head->GetNextElm(); }
  // The largest column listed, 0 when empty.
  int GetLastColumnNumber();
  int GetCount();

 private:
  VoTableSelectNumberElement* head;  // owned: the sentinel
  VoTableSelectNumberElement* last;  // not owned
};

class VoTableXData;

class VOFC_API VoTableXEdit : public VoEdit {
 public:
  static const int kTextSize = 256;

  VoTableXEdit(char* caption, int x, int y, int w, int h);
  // A border-less single-line EDIT.
  void Show(HWND parent, int id) override;
  // Enter, Up, Down and the arrows at the text's ends go to the data area.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The typed text goes into the cell; the data area hears that the edit closed.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A double click on the open editor is a double click on its cell: the area hears it.
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  VoTableXDataStrElement* GetElement() { return element; }
  void SetElement(VoTableXDataStrElement* e) { element = e; }

 private:
  VoTableXDataStrElement* element;  // not owned: the cell being edited
};

class VOFC_API VoTableXData : public VoBitMapControl {
 public:
  VoTableXData(char* caption, int x, int y, int w, int h, VoTableXColumnHeader* columnHeader,
               VoTableXRowHeader* rowHeader, VoScrollControl* vertical, VoScrollControl* horizontal);
  // Destroys and deletes the calendar, the selection list, the rows, the drag frame, the editor
  // and the drop-down list, in that order.
  ~VoTableXData() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLbuttonDclick(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnIMEStartComposition(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;
  // Added virtual operation.
  virtual void SetListener(HWND hwnd) { listener = hwnd; }

  void InitMouse();
  void MoveSelectCell();
  void SetRowHeight(int h);
  void SetHankakuNyuuryokuEdit();
  // Paste of text from the clipboard's format (Algorithms of the grid's paste).
  void SetClipDataToDataList(char* text);
  void SetClipDataToDataList(HBITMAP bitmap);
  // Appends the selected cells' texts to list, TAB between and CR LF after each row.
  void CreateClipDataListToDataList(VoStringList* list);
  // Clears the marks of the listed cells and empties the selection list.
  void ClearSelection();
  // Ctrl+C and Ctrl+V.
  void CopyToClipboard(HWND hwnd);
  void PasteFromClipboard(HWND hwnd);

  VoTableXDataList* GetDataList() { return dataList; }
  int GetOnMouseRow() { return onMouseRow; }
  int GetOnMouseColumn() { return onMouseColumn; }
  int GetSelectColumn() { return selectColumn; }
  void SetSelectColumn(int v) { selectColumn = v; }
  int GetSelectRow() { return selectRow; }
  void SetSelectRow(int v) { selectRow = v; }
  VoTableXEdit* GetEdit() { return edit; }
  void SetEdit(VoTableXEdit* e) { edit = e; }
  DragArea* GetDragArea() { return dragArea; }
  int GetFocusRow() { return focusRow; }
  void SetFocusRow(int v) { focusRow = v; }
  void SetEditLine(int v) { editLine = v; }
  HBRUSH GetDragBrush() { return dragBrush; }
  void SetDragBrush(HBRUSH b) { dragBrush = b; }
  VoTableSelectNumberList* GetSelectNumberList() { return selectList; }
  void SetRightSusumu(int v) { rightSusumu = v; }
  void SetEnterStartColumn(int v) { enterStartColumn = v; }
  COLORREF GetNoEditCr() { return noEditCr; }
  void SetNoEditCr(COLORREF cr) { noEditCr = cr; }
  void SetDragFileOk(int v) { dragFileOk = v; }
  void SetDragFileStrColumn(int v) { dragFileStrColumn = v; }
  void SetDouchiOk(int v) { douchiOk = v; }
  void SetSakujyoOk(int v) { sakujyoOk = v; }
  void SetDouchiIjyoOk(int v) { douchiIjyoOk = v; }
  void SetSounyuOk(int v) { sounyuOk = v; }
  HWND GetListener() { return listener; }
  int GetChanged() { return changed; }
  void SetChanged(int v) { changed = v; }
  VoComboPopup* GetComboBox() { return comboBox; }
  VoCarenderPopup* GetCarenderPop() { return carenderPop; }
  RECT GetSelectCellRect() { return RECT{selLeft, selTop, selRight, selBottom}; }
  void SetColumnHeader(VoTableXColumnHeader* h) { columnHeader = h; }
  void SetRowHeader(VoTableXRowHeader* h) { rowHeader = h; }

 protected:
  // The cell (row, column) under a client point, both 0 when none.
  void CellAt(int x, int y, int* row, int* column);
  void SelectCurrent(int row, int column);
  void OpenEditor(VoTableXDataStrElement* cell, bool emptyText);
  void OpenCombo(VoTableXDataComboElement* cell);
  void OpenCarender(VoTableXDataCarenderElement* cell);
  // Moves the current cell by a key and follows with the editor and a scroll step.
  void MoveByKey(HWND hwnd, WPARAM key);
  void RefreshAll();
  void Repaint();
  void CopyValueAlong(int direction);
  // One step of the drag selection tracking; false ends the loop.
  bool TrackMove(HWND hwnd, const MSG& msg);
  void ShowContextMenu(HWND hwnd);

  VoTableXColumnHeader* columnHeader;  // not owned
  VoTableXRowHeader* rowHeader;        // not owned
  VoTableXDataList* dataList;          // owned
  int onMouseColumn;
  int onMouseRow;
  int selectColumn;
  int selectRow;
  int anchorColumn;
  int anchorRow;
  int spareColumn;
  int spareRow;
  int mouseLeft;
  int mouseTop;
  int mouseRight;
  int mouseBottom;
  int selLeft;
  int selTop;
  int selRight;
  int selBottom;
  VoTableXEdit* edit;           // owned
  DragArea* dragArea;           // owned
  VoScrollControl* vertScroll;  // not owned
  VoScrollControl* horiScroll;  // not owned
  int focusRow;
  int editLine;
  HBRUSH dragBrush;  // not owned: the shared menu brush or the owner's
  int pressX;
  int pressY;
  VoTableSelectNumberList* selectList;  // owned
  int rightSusumu;
  int enterStartColumn;
  COLORREF noEditCr;
  int dragFileOk;
  int dragFileStrColumn;
  int douchiOk;
  int sakujyoOk;
  int douchiIjyoOk;
  int sounyuOk;
  HWND listener;  // not owned
  int changed;
  VoComboPopup* comboBox;                    // owned
  VoTableXDataComboElement* comboElm;        // not owned: the cell the list serves
  VoCarenderPopup* carenderPop;              // owned
  VoTableXDataCarenderElement* carenderElm;  // not owned: the cell the calendar serves
};

class VOFC_API VoTableXMasterData : public VoTableXData {
 public:
  VoTableXMasterData(char* caption, int x, int y, int w, int h, VoTableXColumnHeader* columnHeader,
                     VoTableXRowHeader* rowHeader, VoScrollControl* vertical, VoScrollControl* horizontal);
  void Show(HWND parent, int id) override;
  int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
