// The in-memory table of texts that data-set files read and write: a column list and a row
// list, each row a list of text cells kept in ascending order of cell id. A cell belongs to the
// column whose number equals its id; rows are numbered from 1 in list order. The classes sit on
// the older list family and the programs compile their inline accessors, so field order is
// fixed. A row that lacks the cell an operation looks at counts as holding an empty text.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoList.h"

class VOFC_API VoCell : public VoListElement {
 public:
  static const int kTextSize = 256;

  VoCell();
  ~VoCell() override;
  char* GetStr() { return text; }
  // Cut at 255 bytes without splitting a double-byte character; null gives an empty text.
  void SetStr(const char* value);
  int isHit() { return hit; }
  void isHit(int flag) { hit = flag; }

 private:
  char text[kTextSize];
  int hit;  // search mark
};

class VOFC_API VoColumn : public VoListElement {
 public:
  static const int kNameSize = 64;

  VoColumn();
  ~VoColumn() override;
  int GetLeft() { return left; }
  void SetLeft(int value) { left = value; }
  int GetWidth() { return width; }
  void SetWidth(int value) { width = value; }
  char* GetStr() { return name; }
  // Cut at 63 bytes without splitting a double-byte character.
  void SetStr(const char* value);
  unsigned int GetHorizon() { return horizon; }
  void SetHorizon(unsigned int flags) { horizon = flags; }

 private:
  int left;              // sum of the widths of the columns before it
  int width;             // pixels
  char name[kNameSize];  // caption
  unsigned int horizon;  // DrawText alignment flags for printed cells; DT_LEFT (0) at first
};

// Owns its columns.
class VOFC_API VoColumnList : public VoList {
 public:
  VoColumnList();
  ~VoColumnList() override;
  // Deletes every column; follow with initialize().
  void Release() override;

  // Appends a column placed right of the last one.
  VoColumn* CreateColumn(int id, int width, const char* name);
  VoColumn* GetIndexColumn(int id);
  // The column at position n, from 1.
  VoColumn* GetCountColumn(int n);
  VoColumn* GetStrColumn(const char* name);
  int GetColumnCount();
  void UpdateColumnID();
  void UpdateColumnLeft();
  // Orders the columns by ascending id, equal ids keeping their order; returns 1.
  int SortOfID();
  // The target becomes a copy (ids, widths, names; alignments are left at 0).
  void Copy(VoColumnList* target);
  // 0 when no column has the id; otherwise the rest are renumbered and re-placed, 1.
  int DeleteColumn(int id);

 private:
  // Relinks the columns in the given order after the sentinel.
  void Relink(VoListElement** order, int n);
};

// As a list the row owns its cells (ascending ids, one per id); as an element it is a member
// of a VoRowList, its id the row number.
class VOFC_API VoRow : public VoList, public VoListElement {
 public:
  VoRow();
  // Deletes the cells.
  ~VoRow() override;
  // Deletes every cell; follow with VoList::initialize() to forget them.
  void Release() override;

  // A new cell replaces one with the same id; returns the new cell.
  VoCell* SetCell(int id, const char* text);
  int GetCellCount();
  VoCell* GetIndexCell(int id);
  VoCell* GetLastCell();
  int GetLastCellNumber();
  // The first cell whose text contains part, matched on Shift-JIS character boundaries.
  VoCell* SearchCell(const char* part);
  VoCell* SearchIndexCell(int id, const char* text);
  // Unlinks and deletes the cell, which must be one of this row's; returns 1.
  int DeleteCell(VoCell* cell);
  // Copies of this row's cells (hit flags 0) go into the target.
  void Copy(VoRow* target);
  void ClearRow();
  // Texts cleared, then the source's cells copied in; ids the source lacks stay, empty.
  void SetRow(VoRow* source);
  void UpdataCellID();

  int isNew() { return newMark; }
  void isNew(int flag) { newMark = flag; }
  int isDel() { return deleteMark; }
  void isDel(int flag) { deleteMark = flag; }
  int isChange() { return changeMark; }
  void isChange(int flag) { changeMark = flag; }
  int isHit() { return hit; }
  void isHit(int flag) { hit = flag; }

  // The text of cell id, empty when the row has no such cell.
  const char* GetCellText(int id);

 private:
  // Clears the four marks; the links and the cells stay.
  void initialize() override;
  int ConnectList(VoCell* cell);

  int newMark;     // 1 for a row made in memory, 0 for one read from a file
  int deleteMark;  // 1 asks the file writer to drop the row
  int changeMark;
  int hit;  // search mark
};

// Owns its rows.
class VOFC_API VoRowList : public VoList {
 public:
  VoRowList();
  ~VoRowList() override;
  // Deletes every row; follow with initialize().
  void Release() override;
  // Forgets the rows; count 0, cursor back on the sentinel.
  void initialize() override;

  int GetRowCount() { return rowCount; }
  VoRow* CreateRow();
  // An empty row before row n; 0 when there is no row n.
  int InsertRow(int n);
  // Moves row, which must be the last row, in front of the first row whose cell id holds a
  // larger non-empty number; rows with an empty cell id are passed over.
  void InsertRow(int id, VoRow* row);
  int DeleteRow(int n);
  VoRow* GetIndexRow(int n);
  VoCell* SetCell(int n, int id, const char* text);
  VoRow* SearchRow(int id, const char* text);
  VoRow* SearchRowToRow(int n, const char* part);
  int GetMax(int id);
  void CleanHit();
  void AllRowCleanHit();
  void AllRowHit();
  // Ascending by the number (atoi) of cell id; equal numbers keep their order. Sort moves the
  // rows with their marks, MergeSort moves only the cells' contents.
  int Sort(int id);
  void MergeSort(int id);
  // Keeps the first row for every text of cell id.
  void DeleteLap(int id);
  // Deletes every row whose cell id is empty or missing.
  void DeleteNULL(int id);
  // Deletes cell id of every row; the other cells keep their ids. Returns 1.
  int DeleteColumn(int id);
  // The target becomes a copy; its rows carry the new mark.
  void Copy(VoRowList* target);
  void UpdataRowID();

 private:
  int CursorNumber();
  // Relinks the rows in the given order after the sentinel and renumbers them.
  void Relink(VoRow** order, int n);

  int rowCount;
  VoListElement* cursor;  // not owned; the last row found, or the sentinel (row 0)
};

class VOFC_API VoDataSet {
 public:
  VoDataSet();
  ~VoDataSet();
  VoColumnList* GetColumnList() { return columns; }
  VoRowList* GetRowList() { return rows; }
  // The data set borrows the list; an owned list held before is deleted.
  void SetColumnList(VoColumnList* list);
  void SetRowList(VoRowList* list);
  // Refills the target's lists as copies of this set's; the target keeps its own ownership.
  void Copy(VoDataSet* target);
  // Number of cells present on both sides at the same row and column with different texts.
  int Differ(VoDataSet* other);
  // Deletes the column and its cells; the cells of the later columns follow the columns'
  // new numbers. Returns the row list's result.
  int DeleteColumn(int id);

 private:
  VoColumnList* CreateDefaultColumnList();
  VoRowList* CreateDefaultRowList();

  VoColumnList* columns;  // owned unless columnsBorrowed
  VoRowList* rows;        // owned unless rowsBorrowed
  int columnsBorrowed;
  int rowsBorrowed;
};
