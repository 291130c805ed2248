// The selection of a table kept as numbers instead of element pointers: for each selected row
// number the selected column numbers, and the bounds of the last block. Row 0 stands for the
// column-header row and column 0 for the row-header column, so whole rows and columns can be
// marked. A table that recycles its row elements while scrolling mixes it in and draws a cell
// as selected when its numbers are here. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "lists/VoTableRowColList.h"

class VoYomikomiPopupX2;

class VOFC_API SelectionIdListHave {
 public:
  explicit SelectionIdListHave(VoApliElement* application);
  // Deletes the selection list.
  virtual ~SelectionIdListHave();
  // Redraws the marks from the lists; the table that mixes this in supplies it.
  virtual void UpdateSelectionIdList() = 0;
  virtual void SelectionAllRowColumn();
  virtual void SelectionColumn(int column);
  virtual void SelectionRow(int row);
  // Empties the selection; the bounds stay.
  virtual void SelectionClear();
  // Hooks of the Delete key, Ctrl+C, Ctrl+V and a press on a cell: nothing here.
  virtual void SelectionDelete();
  virtual void SelectionCopy();
  virtual void SelectionPaste();
  virtual void StartSelect();
  // Adds the block to the selection and makes it the bounds.
  virtual void SelectionData(int fromRow, int toRow, int fromCol, int toCol);
  // The numbers of data rows and columns; the table that mixes this in supplies them.
  virtual int GetSelectionRowCount() = 0;
  virtual int GetSelectionColCount() = 0;

  VoTableRowColList* GetSelectionIdList() { return selection; }
  int GetSelectionMinRow() { return minRow; }
  int GetSelectionMaxRow() { return maxRow; }
  int GetSelectionMinCol() { return minCol; }
  int GetSelectionMaxCol() { return maxCol; }
  // The row's entry, or null when nothing of that row is selected.
  VoTableRowNumElementList* GetSelectionRow(int row);
  // 1 when (row, column) is in the selection.
  int IsSelected(int row, int column);

 protected:
  // The row's entry, appended when missing.
  VoTableRowNumElementList* RowEntry(int row);
  static void AddColumn(VoTableRowNumElementList* entry, int column);
  // A selection over 101 rows or more shows the application's loading popup while it runs;
  // the popup started, or null. The end stops its animation thread and joins it.
  VoYomikomiPopupX2* BeginLongSelection(int rows);
  static void EndLongSelection(VoYomikomiPopupX2* popup);

 private:
  VoApliElement* application;    // not owned
  VoTableRowColList* selection;  // owned
  int minRow;
  int maxRow;
  int minCol;
  int maxCol;
};
