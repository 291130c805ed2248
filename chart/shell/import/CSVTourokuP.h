// The registration page "CSVデータを登録": the backup choice (bound to the application
// object's backup flag, key buckupcreate_ch) and "実行" (150), over the preview table of the
// first file's rows: the first 100 rows and the total "計 %d件". A self-contained page: any
// property dialog can host it. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "lists/VoStringListX.h"

class ChartApliElement;

class CSVTourokuTable : public VoCanpusPanelX {
 public:
  static const int kRows = 100;
  static const int kColumns = 7;

  explicit CSVTourokuTable(VoApliElement* apli);
  ~CSVTourokuTable() override;

  // Class "CSVTourokuTable".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Header, rows and total label placed; the scroll extents from the lowest and rightmost.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // The header of seven labels, 100 rows of seven cells and the total label "計".
  virtual void CreateTableControl();
  // The rows' texts into the cells (at most 100 rows, seven texts each), then "計 %d件" with
  // the count of every row of the list.
  virtual void SetCsvRows(VoStringListXList* rows);

  // Every cell emptied, the total back to "計".
  void ClearCells();
  const char* GetCellText(int row, int column);
  VoPanelLabelElement* GetTotalLabel() { return totalLb; }

 protected:
  VoPanelLabelElement* header[kColumns];  // owned by the element list, as every cell
  VoPanelLabelElement* cells[kRows][kColumns];
  VoPanelLabelElement* totalLb;
};

class CSVTourokuP : public VoPropertyPanelCanpusBase {
 public:
  CSVTourokuP(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Destroys and deletes the table.
  ~CSVTourokuP() override;

  // Class "CSVTourokuP".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 302 goes to the parent with the page as lParam; 32916 from the box sets the backup flag
  // and stops here; the rest goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The base's, the box from the backup flag, the table's, a layout.
  void InitPanel() override;

  CSVTourokuTable* GetTable() { return table; }
  VoPanelCheckBoxElement* GetBuckupCheck() { return buckupCh; }
  VoPanelButtonElement* GetRunButton() { return runBt; }

 protected:
  ChartApliElement* app;          // not owned
  VoPanelLabelElement* buckupLb;  // owned by the element list, as the elements below
  VoPanelCheckBoxElement* buckupCh;
  VoPanelButtonElement* runBt;
  VoPanelLabelElement* formatLb;
  CSVTourokuTable* table;  // owned
};
