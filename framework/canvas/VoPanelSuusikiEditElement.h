// The formula edit element: an edit element whose caption may be a spreadsheet-style formula
// ("=" and an expression). It shows the formula's value, cut to its decimals and written with
// thousands commas or as money, while the caption keeps the formula. As a formula cell it
// tells the evaluator its own row and column (the captions of its header labels) and finds the
// other cells of its table. It keeps the references of its formula as offsets from its own
// cell and rewrites references when a formula moves to another cell or rows and columns are
// inserted or deleted. Field and virtual order are a contract: table cells derive from it.
#pragma once
#include "base/VoCompat.h"
#include <functional>

#include "canvas/VoPanelEditElement.h"
#include "lists/VoListX.h"
#include "text/SuusikiElm.h"

class VoPanelHeaderLabelElement;
class VoPanelControlWrapListList;

// One reference of a formula, as offsets from the formula's own cell.
class VOFC_API VoSuusikiRowColElement : public VoListXElement {
 public:
  VoSuusikiRowColElement();
  ~VoSuusikiRowColElement() override;

  int GetColumn() { return column; }
  void SetColumn(int v) { column = v; }
  int GetRow() { return row; }
  void SetRow(int v) { row = v; }

 private:
  int column;
  int row;
};

// The references of one formula in the order they appear; owns its elements.
class VOFC_API VoSuusikiRowColList : public VoListX {
 public:
  VoSuusikiRowColList();
  ~VoSuusikiRowColList() override;

  // Appends a reference with both offsets 0.
  VoSuusikiRowColElement* CreateVoSuusikiRowColElement();
};

class VOFC_API VoPanelSuusikiEditElement : public VoPanelEditElement, public SuusikiElm {
 public:
  // Longest display text, terminator excluded.
  static const int kStrValueMax = 4095;
  // Every text a reference function writes fits this many bytes with its terminator.
  static const int kReferenceOutSize = 256;

  VoPanelSuusikiEditElement();
  // Deletes the reference list; the labels and the table belong to the form.
  ~VoPanelSuusikiEditElement() override;

  void initialize() override;
  void Show(HWND area, int id) override;
  // Draws the value, not the formula; the hidden flag is not consulted.
  void Draw(HDC dc) override;
  // The value as shown (see the class comment), at most kStrValueMax bytes, held in a buffer
  // the next call on this thread overwrites.
  char* GetElementStrValue() override;

  // The formula-cell operations.
  char* GetRowS() override;
  char* GetColumnS() override;
  SuusikiElm* GetSuusikiElementRowColumn(char* row, char* column) override;
  char* GetSuusikiCaption() override;

  void SetRowS(VoPanelHeaderLabelElement* label) { rowLb = label; }
  VoPanelHeaderLabelElement* GetRowLb() { return rowLb; }
  void SetColumnS(VoPanelHeaderLabelElement* label) { columnLb = label; }
  VoPanelHeaderLabelElement* GetColumnLb() { return columnLb; }
  void SetYenBl(int v) { yenBl = v; }
  int GetYenBl() { return yenBl; }
  void SetTableEditList(VoPanelControlWrapListList* list) { tableEditList = list; }
  VoPanelControlWrapListList* GetTableEditList() { return tableEditList; }
  VoPanelControlWrapListList* GetEditListList() { return tableEditList; }
  // Decimals shown, -1 (as typed) to 8.
  void SetKanmaIchi(int v) { kanmaIchi = v > 8 ? 8 : (v < -1 ? -1 : v); }
  int GetKanmaIchi() { return kanmaIchi; }
  void SetEditRight(int v) { editRight = v; }
  int GetEditRight() { return editRight; }
  void IsSuusikiBl(int v) { suusikiBl = v; }
  int IsSuusikiBl() { return suusikiBl; }
  void SetId(int v) { id = v; }
  int GetId() { return id; }
  VoSuusikiRowColList* GetSuusikiRowColList() { return rowColList; }

  // Cells of the table (positions count from 1; without a table nothing is found).
  // The cell of the column whose first cell has these letters, at this row text.
  VoPanelSuusikiEditElement* GetVoPanelTableEditElementRowColumn(char* row, char* column);
  // The cell at position row of the column at position column.
  VoPanelSuusikiEditElement* GetVoPanelTableEditElementRowColumn(int row, int column);
  VoPanelSuusikiEditElement* GetVoPanelTableEditElementId(int id);
  // The position of the column whose first cell has these letters; 0 when none.
  int GetVoPanelTableEditElementColumnIndex(char* column);
  // The position, in the first column, of the cell with this row text; 0 when none.
  int GetVoPanelTableEditElementRowIndex(char* row);

  // References. Every out holds at least kReferenceOutSize bytes; a column or row moved below
  // 1 (or past ZZ) is written "colmunerror" or "rowerror"; a part marked with "$" stays.
  // Rebuilds the reference list from a formula caption; other captions leave it untouched.
  void SubstringSuusikiRowColList();
  // The offsets of one reference from this cell.
  void ConvertSuusikiRowColToSuusiki(char* reference, VoSuusikiRowColElement* out);
  // The reference at these offsets from this cell.
  void ConvertSuusikiRowColToSuusiki(char* reference, char* out, int columnOffset, int rowOffset);
  // The reference as it reads when its formula moves from one cell to another.
  void ConvertSansyoCellToSuusiki(char* reference, char* out, int fromColumn, int fromRow, int toColumn, int toRow);
  void ConvertSansyoCellToSuusiki(char* reference, char* out, VoPanelSuusikiEditElement* source, int toColumn,
                                  int toRow);
  void ConvertSansyoCellToSuusiki(char* reference, char* out, VoPanelSuusikiEditElement* source);
  // The reference with its column (row) moved by delta, after columns (rows) were inserted or
  // deleted.
  void ConvertSansyoCellToSuusikiColumn(char* reference, char* out, int delta);
  void ConvertSansyoCellToSuusikiRow(char* reference, char* out, int delta);
  // The caption's every reference rewritten in its own place by the two above, after delta
  // columns (rows) were inserted (or, negative, deleted) before this cell.
  void ConvertSuusikiCaptionColumn(int delta);
  void ConvertSuusikiCaptionRow(int delta);
  // The caption's every reference rewritten in its own place for the formula's move from cell
  // (fromColumn, fromRow) to cell (toColumn, toRow).
  void ConvertSuusikiCaptionMoved(int fromColumn, int fromRow, int toColumn, int toRow);

 private:
  // This cell's column number and row number (0 when unknown).
  int OwnColumn();
  int OwnRow();
  void ConvertSuusikiCaption(int delta, bool columns);
  // Replaces each reference of the caption, from the last back, by what convert writes for it.
  void RewriteCaptionReferences(const std::function<void(char*, char*)>& convert);

  VoPanelHeaderLabelElement* rowLb;     // not owned
  VoPanelHeaderLabelElement* columnLb;  // not owned
  int yenBl;
  VoPanelControlWrapListList* tableEditList;  // not owned: the form's columns of cells
  int kanmaIchi;
  int editRight;
  int suusikiBl;
  int id;
  VoSuusikiRowColList* rowColList;  // owned
};

// What a formula cell does with a text an edit hands it: a formula sets the formula flag and
// rebuilds the references; anything else clears both; a number typed into a cell without
// decimals of its own gives it the typed decimals. Other elements are left alone.
VOFC_API void VoTakeFormulaText(VoPanelControlElement* element, const char* text);
