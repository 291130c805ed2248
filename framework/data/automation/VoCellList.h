// Cells to be written into a workbook: an element is one cell or a rectangular block with its
// value or formula and its format, a row list holds elements, a list of rows a block of rows.
// CreateExcelDataCellList writes one row into the workbook a VoExcel holds. The programs
// compile the inline accessors, so field and virtual-slot order are fixed.
#pragma once
#include "base/VoCompat.h"
#include "base/VoSjis.h"
#include "lists/VoListX.h"

class VoExcel;

class VOFC_API VoCellElement : public VoListXElement {
 public:
  VoCellElement();
  ~VoCellElement() override;
  // Clears the links and the block; every other field back to its first value.
  void initialize() override;

  void SetColLeft(int v) { colLeft = v; }
  int GetColLeft() { return colLeft; }
  void SetRowTop(int v) { rowTop = v; }
  int GetRowTop() { return rowTop; }
  void SetColRight(int v) { colRight = v; }
  int GetColRight() { return colRight; }
  void SetRowBottom(int v) { rowBottom = v; }
  int GetRowBottom() { return rowBottom; }
  // Texts are copied bounded by their fields, never splitting a double-byte character.
  void SetValueS(char* text) { VoStrCopyTo(valueS, text); }
  char* GetValueS() { return valueS; }
  void IsMerge(int on) { merge = on; }
  int IsMerge() { return merge; }
  void IsBold(int on) { bold = on; }
  int IsBold() { return bold; }
  void IsSizeFit(int on) { sizeFit = on; }
  int IsSizeFit() { return sizeFit; }
  void SetFontSize(int points) { fontSize = points; }
  int GetFontSize() { return fontSize; }
  void SetFontMenu(char* face) { VoStrCopyTo(fontMenu, face); }
  char* GetFontMenu() { return fontMenu; }
  void SetVIchi(double v) { vIchi = v; }
  double GetVIchi() { return vIchi; }
  void SetHIchi(double h) { hIchi = h; }
  double GetHIchi() { return hIchi; }
  void SetFontCr(unsigned long cr) { fontCr = cr; }
  unsigned long GetFontCr() { return fontCr; }
  void SetBuckCr(unsigned long cr) { buckCr = cr; }
  unsigned long GetBuckCr() { return buckCr; }
  void SetNumberFormat(char* format) { VoStrCopyTo(numberFormat, format); }
  char* GetNumberFormatA() { return numberFormat; }
  void SetFomuraS(char* text) { VoStrCopyTo(fomuraS, text); }
  char* GetFomuraS() { return fomuraS; }

 private:
  int colLeft;
  int rowTop;
  int colRight;
  int rowBottom;
  char valueS[260];
  int merge;
  int bold;
  int sizeFit;
  int fontSize;
  char fontMenu[256];
  double vIchi;
  double hIchi;
  unsigned long fontCr;
  unsigned long buckCr;
  char numberFormat[260];
  char fomuraS[260];
};

// One row of cell elements, itself an element of a VoCellListList.
class VOFC_API VoCellList : public VoListXElement {
 public:
  VoCellList();
  // Deletes every element and the sentinel.
  ~VoCellList() override;
  // Clears the links, resets the sentinel and empties the row without deleting elements.
  void initialize() override;
  // Deletes every element after the sentinel.
  virtual void Release();
  // Deletes the element at position (from 1); nothing when out of range.
  virtual void Delete(int position);
  // Unlinks and deletes one element of this row.
  virtual void DeleteElm(VoListXElement* element);

  // Appends an element covering that block, with the first values of every other field.
  VoCellElement* CreateCellElm(int leftColumn, int topRow, int rightColumn, int bottomRow);
  // The element at position (from 1), or null past the end.
  VoCellElement* GetIndexElement(int position);
  VoCellElement* GetDummyElement() { return dummy; }
  VoCellElement* GetFirstElement();
  void SetLastElement(VoCellElement* element) { last = element; }
  VoCellElement* GetLastElement() { return last; }
  void SetCount(int n) { count = n; }
  int GetCount() { return count; }

 private:
  VoCellElement* dummy;  // owned; the sentinel
  VoCellElement* last;   // not owned; the sentinel when empty
  int count;
};

class VOFC_API VoCellListList : public VoListX {
 public:
  VoCellListList();
  ~VoCellListList() override;
  // Appends a new empty row and returns it (owned by the list).
  VoCellList* CreateVoCellList();
};

// Writes every element of row, in order, into the workbook excel holds.
VOFC_API void CreateExcelDataCellList(VoCellList* row, VoExcel* excel);
