// The grid's data rows: a row is an X-list element that owns a chain of cells (its own
// sentinel cell, positions from 1), and the data list holds the rows. New rows and cells take
// the list's listener control, the data area, so that cells report their clicks there.
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "table/VoTableXDataElement.h"

class VOFC_API VoTableXDataRow : public VoListXElement {
 public:
  VoTableXDataRow();
  // Deletes every cell and the sentinel.
  ~VoTableXDataRow() override;
  VoListXElement* GetNextElement() override;
  void SetNextElement(VoListXElement* element) override;
  VoListXElement* GetPrevElement() override;
  void SetPrevElement(VoListXElement* element) override;
  void initialize() override;
  // Deletes every cell; the row is empty afterwards.
  virtual void Release();
  virtual void Delete(int n);
  virtual void DeleteElm(VoListXElement* cell);

  VoTableXDataStrElement* CreateStrElm(int editOk, char* text, unsigned format, int numberOnly);
  VoTableXDataComboElement* CreateComboElm(char* text, unsigned format);
  VoTableXDataComboEditElement* CreateComboEditElm(char* text, unsigned format);
  VoTableXDataCarenderElement* CreateCarenderElm(char* text, unsigned format);
  VoTableXDataIconStrElement* CreateIconStrElm(int editOk, HICON icon, char* text, unsigned format);
  VoTableXDataPasswordElement* CreatePasswordElm(int editOk, char* text);
  VoTableXDataCheckElement* CreateCheckElm(int checked);
  VoTableXDataCheckStrElement* CreateCheckStrElm(int checked, char* text);
  VoTableXDataBitmapElement* CreateBitmapElm();
  VoTableXDataPointerElement* CreatePointerElm(VoTableXDataElement* cell);

  // The n-th cell from 1; null past the end.
  VoTableXDataElement* GetIndexElement(int n);
  VoTableXDataElement* GetFirstElement();
  VoTableXDataElement* GetLastElement() { return lastElm; }
  int GetCount();
  int SearchElement(VoTableXDataElement* cell);
  void AllSelectFalse();

  int GetTop() { return top; }
  void SetTop(int v) { top = v; }
  int GetHeight() { return height; }
  void SetHeight(int v) { height = v; }
  int IsGrayRow() { return grayRow; }
  void IsGrayRow(int v) { grayRow = v; }
  int IsKyotyoRow() { return kyotyoRow; }
  void IsKyotyoRow(int v) { kyotyoRow = v; }
  COLORREF GetKyotyoCr() { return kyotyoCr; }
  void SetKyotyoCr(COLORREF cr) { kyotyoCr = cr; }
  void SetListenerControl(VoControl* c) { listenerControl = c; }
  VoControl* GetListenerControl() { return listenerControl; }

 private:
  // Links a new cell at the end and gives it the row's listener control.
  void AppendCell(VoTableXDataElement* cell);

  VoTableXDataElement* firstElm;  // owned: the sentinel
  VoTableXDataElement* lastElm;   // not owned
  int top;
  int height;
  int grayRow;
  int kyotyoRow;
  COLORREF kyotyoCr;
  VoControl* listenerControl;  // not owned
};

class VOFC_API VoTableXDataList : public VoListX {
 public:
  VoTableXDataList();
  ~VoTableXDataList() override;

  VoTableXDataRow* CreateRowElm();
  void AllSelectFalse();
  int GetIndex(VoTableXDataRow* row);
  int SearchElementToRowNumber(VoTableXDataElement* cell);
  int SearchStrIndex(int column, char* text);
  VoTableXDataRow* GetRow(int n) { return (VoTableXDataRow*)GetIndexElement(n); }
  // The cell at (row, column), both from 1; null when either is absent.
  VoTableXDataElement* GetCell(int row, int column);
  // Tops from the heights, in list order (0 for the first).
  void UpdateRowsTop();

  void SetListenerControl(VoControl* c) { listenerControl = c; }
  VoControl* GetListenerControl() { return listenerControl; }

 private:
  VoControl* listenerControl;  // not owned
};
