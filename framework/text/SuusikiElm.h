// The formula-cell interface: how the cell formula evaluator sees a cell of a table. A cell
// tells its own row number and column letters, finds the other cells of its table and hands
// out its caption (a formula or a plain value). The bare interface stands in no table: its
// texts are empty and it finds no cell. The programs compile cells that implement it, so the
// order of its field and virtual operations is a contract.
#pragma once
#include "base/VoCompat.h"

class VOFC_API SuusikiElm {
 public:
  SuusikiElm();
  SuusikiElm(const SuusikiElm& other);
  SuusikiElm& operator=(const SuusikiElm& other);

  // Virtual operations, in their contract order.
  virtual ~SuusikiElm();
  // The cell's row number as text; "" here.
  virtual char* GetRowS();
  // The cell's column letters; "" here.
  virtual char* GetColumnS();
  // Brings the caption up to date before the cell is evaluated; nothing here.
  virtual void ConvertCopyMotoCaption();
  // The cell of the same table at that row text and those column letters; null here.
  virtual SuusikiElm* GetSuusikiElementRowColumn(char* row, char* column);
  // The cell's caption; "" here.
  virtual char* GetSuusikiCaption();

  int GetSuusikiElmData() { return suusikiElmData; }
  void SetSuusikiElmData(int v) { suusikiElmData = v; }

 protected:
  // Kept for the programs' cells; the evaluator never reads it.
  int suusikiElmData;
};
