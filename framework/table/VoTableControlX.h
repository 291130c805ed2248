// The framework's owner-drawn grid: a window of six children (column header, row header,
// corner, cell area and two scroll bars) over one model of rows of typed cells. It lays the
// children out, scrolls the headers and the area together, reorders rows dragged in the row
// header and passes the area's commands on to its parent. Programs fill the model through
// GetDataList() and call UpdateControl() to show it. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "table/VoTableXData.h"
#include "table/VoTableXHeaders.h"
#include "window/VoControl.h"

class VOFC_API VoTableControlX : public VoControl {
 public:
  static const int kBar = 17;

  VoTableControlX(char* caption, int x, int y, int w, int h);
  // Destroys and deletes the column header, row header, corner, area and both bars.
  ~VoTableControlX() override;
  int IsUpdate() override;
  void Show(HWND parent, int id) override;
  // The frame a containing form draws around the grid.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Added virtual operation.
  virtual void SetListener(HWND hwnd);

  VoTableXColumnHeader* GetColumnHeader() { return columnHeader; }
  VoTableXRowHeader* GetRowHeader() { return rowHeader; }
  VoTableXCorner* GetCorner() { return corner; }
  VoTableXData* GetData() { return data; }
  VoVerticalScroll* GetVerticalScroll() { return verticalScroll; }
  VoHorizonScroll* GetHorizonScroll() { return horizonScroll; }
  ColumnHeaderList* GetColumnHeaderList() { return columnHeader->GetColumnList(); }
  RowHeaderList* GetRowHeaderList() { return rowHeader->GetRowList(); }
  VoTableXDataList* GetDataList() { return data->GetDataList(); }
  int GetRowHeight() { return rowHeader->GetRowHeight(); }
  HWND GetListener() { return listener; }
  void SetOtherScroll(VoControl* c) { otherScroll = c; }

  void SetViewVertScroll(int v);
  void SetViewHoriScroll(int v);
  void SetRowHeight(int h);
  void ResizeColumn();
  int GetColumnMaxRight();
  int GetDataRight();
  int GetRowMaxBottom();
  int GetDataBottom();
  void UpdateControl();
  void DeleteRow(int n);
  void DeleteColumn(int n);
  void UpdateRowsTop();
  void DataUpdateFalse();
  void InsertableSort(int column, int ascending);
  void CopyVoTableControlX(VoTableControlX* source);

 protected:
  // Bar ranges from the lists (at least 1), positions pulled into range.
  void UpdateScrollRanges();
  // Applies the drag the row header reported: a swap or a move of both lists.
  void ReorderRows();
  void LayOut(HWND hwnd);

  VoTableXColumnHeader* columnHeader;  // owned
  VoTableXRowHeader* rowHeader;        // owned
  VoTableXCorner* corner;              // owned
  VoTableXData* data;                  // owned
  VoVerticalScroll* verticalScroll;    // owned
  VoHorizonScroll* horizonScroll;      // owned
  int viewVertScroll;
  int viewHoriScroll;
  VoControl* otherScroll;  // not owned
  HWND listener;           // not owned
};

// 1 when the two grids differ in columns, header rows, row counts or cell texts, else 0.
VOFC_API int IsDifferTable(VoTableControlX* a, VoTableControlX* b);
