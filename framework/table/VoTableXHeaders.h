// The grid's header windows: the column header (hover, the selected column, border dragging to
// resize a column), the row header (hover, the selected row, dragging a row to swap or move it,
// with a translucent shadow following the pointer), the corner, and the shadow itself. Each is
// a bitmap control painted whole in Draw(). Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "table/VoTableXDataRow.h"
#include "table/VoTableXHeaderLists.h"
#include "window/VoBitMapControl.h"

class VoTableControlX;
class VoTableXData;

// Sent by the row header to the grid (lParam 0) when a row drag ended on another row, and by
// the grid to its parent (lParam the grid) after the rows were reordered.
const int kVoTableXRowsReordered = 32901;

class VOFC_API ShadowHeader : public VoControl {
 public:
  static const BYTE kAlpha = 100;

  ShadowHeader(char* caption, int x, int y, int w, int h);
  // Deletes the brush.
  ~ShadowHeader() override;
  // A layered pop-up "shadowheader", 100/255 opaque, owned by parent.
  void Show(HWND parent, int id) override;

 private:
  COLORREF colorKey;
  HBRUSH brush;  // owned
};

class VOFC_API VoTableXColumnHeader : public VoBitMapControl {
 public:
  VoTableXColumnHeader(char* caption, int x, int y, int w, int h, VoTableControlX* owner);
  // Deletes the column list.
  ~VoTableXColumnHeader() override;
  void Show(HWND parent, int id) override;
  // Hover and border dragging, in a loop under capture.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  ColumnHeaderList* GetColumnList() { return columnList; }
  int GetDrawStart() { return drawStart; }
  void SetDrawStart(int n);
  int GetMinusWidth() { return minusWidth; }
  int GetSelectData() { return selectData; }
  void SetSelectData(int n) { selectData = n; }
  int GetResizeOk() { return resizeOk; }
  void SetResizeOk(int v) { resizeOk = v; }
  int GetColumnRight() { return columnList->GetTotalWidth(); }
  int GetOnMouseColumn() { return onMouseColumn; }
  int GetGrabbedColumn() { return grabbedColumn; }

 private:
  // One step of the hover and resize tracking for a move to client x; false ends the loop.
  bool TrackMove(HWND hwnd, int x, int y, bool leftDown);
  void Redraw(HWND hwnd);

  HCURSOR arrowCursor;
  HCURSOR sizeCursor;
  ColumnHeaderList* columnList;  // owned
  int onMouseColumn;
  int grabbedColumn;
  VoTableControlX* owner;  // not owned
  int drawStart;
  int minusWidth;
  int selectData;
  int resizeOk;
};

class VOFC_API VoTableXRowHeader : public VoBitMapControl {
 public:
  VoTableXRowHeader(char* caption, int x, int y, int w, int h);
  // Destroys the shadow's window and deletes it and the row list.
  ~VoTableXRowHeader() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover and row dragging, in a loop under capture.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Passed to the grid, which may offer a menu for the row under the pointer.
  int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  RowHeaderList* GetRowList() { return rowList; }
  ShadowHeader* GetShadow() { return shadow; }
  int GetOnMouseRow() { return onMouseRow; }
  int GetRowHeight() { return rowHeight; }
  void SetRowHeight(int h);
  int GetDrawStart() { return drawStart; }
  void SetDrawStart(int n);
  int GetMinusHeight() { return minusHeight; }
  int GetSelectData() { return selectData; }
  void SetSelectData(int n);
  int GetLbOn() { return lbOn; }
  int GetLbOff() { return lbOff; }
  int GetSoatable() { return soatable; }
  void SetSoatable(int v);
  int GetInsertable() { return insertable; }
  void SetInsertable(int v);
  void SetDataList(VoTableXDataList* list) { dataList = list; }
  void SetVertScroll(VoScrollControl* bar) { vertScroll = bar; }
  void SetData(VoTableXData* area) { data = area; }
  int GetSoated() { return soated; }
  void SetSoated(int v) { soated = v; }
  void UpdateHeaderNumber();
  // The header row under client y (from 1), 0 for none.
  int RowAt(int y);

 private:
  void Redraw(HWND hwnd);
  // One step of the tracking for a move; false ends the loop.
  bool TrackMove(HWND hwnd, bool leftDown);

  RowHeaderList* rowList;  // owned
  ShadowHeader* shadow;    // owned
  int onMouseRow;
  int rowHeight;
  int drawStart;
  int minusHeight;
  int selectData;
  int onMouseTop;
  int lbOn;
  int lbOff;
  int soatable;
  int insertable;
  VoTableXDataList* dataList;   // not owned: the data area's
  VoScrollControl* vertScroll;  // not owned: the grid's
  VoTableXData* data;           // not owned: the grid's
  int soated;
};

class VOFC_API VoTableXCorner : public VoBitMapControl {
 public:
  VoTableXCorner(char* caption, int x, int y, int w, int h);
  void Show(HWND parent, int id) override;
  void Draw() override;
  using VoBitMapControl::Draw;
};
