// The formula bar above a table of formula cells: the address of the cell being edited
// (column letters and row number), the function button with its drop-down of five functions,
// and the formula field, which edits that cell. The bar only ever writes into the cell at the
// address its label names: a cell element that scrolling, undo or a reload gave another
// address is looked up again by the address, never written through a stale link.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelTableSansyoEditElement.h"

class VoComboPopup;
class VoSimpleTableCanpusPanelX;
class VoStringList;

// The function button's command.
const int kVoFunctionButton = 478;
// The formula field's text as read for a function insertion, terminator included.
const int kVoFormulaFieldSize = 1024;

class VOFC_API VoSimpleTableToolHeader : public VoCanpusPanelX {
 public:
  VoSimpleTableToolHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys the function pop-up's window, deletes it and the function list.
  ~VoSimpleTableToolHeader() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The label shows the address; label, button, arrow and field side by side.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 478 opens the function list, a choice in it inserts the function, 32918 from the field
  // links it to the cell at the label's address.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC dc, RECT* r) override;

  // The address texts, each cut to 63 bytes.
  void SetRowS(char* text);
  void SetColumnS(char* text);
  char* GetRowS() { return rowS; }
  char* GetColumnS() { return columnS; }
  void SetListenerCtrl(VoSimpleTableCanpusPanelX* table) { sheet = table; }
  VoSimpleTableCanpusPanelX* GetListenerCtrl() { return sheet; }
  VoPanelLabelElement* GetCellLb() { return cellLb; }
  VoPanelTableSansyoEditElement* GetCellEd() { return cellEd; }
  VoPanelIconButtonElement* GetKansuBt() { return kansuBt; }
  VoPanelSelectButtonElement* GetKansuArrow() { return kansuArrow; }
  VoComboPopup* GetKansuPopup() { return kansuPopup; }

  // Inserts the function of a list text ("合計 SUM()" ...) into the formula field as a choice
  // in the list does: "=" put first when missing, the caret just inside the parenthesis.
  void InsertFunction(const char* choice);
  // A formula cell began editing: the field shows its text and the label its address, and the
  // cell's typing (in its own edit, or a table cell's rich edit) shows in the field.
  void TakeEditedCell(VoPanelControlElement* cell);
  // The cell the field writes into: the cell at the label's address, or null when the table
  // shows none there. The field is linked to it (or to nothing) on the way.
  VoPanelControlElement* CellAtAddress();

 private:
  // The text of the list row chosen last.
  const char* ChosenFunctionText();
  // Opens the function list under its arrow, or closes it when open.
  void ToggleFunctionList();

  VoApliElement* apliElement;         // not owned
  VoPanelIconButtonElement* kansuBt;  // owned by the element list, as every element here
  VoPanelSelectButtonElement* kansuArrow;
  VoComboPopup* kansuPopup;  // owned
  VoStringList* kansuList;   // owned
  char rowS[64];
  char columnS[64];
  VoPanelLabelElement* cellLb;
  VoPanelTableSansyoEditElement* cellEd;
  VoSimpleTableCanpusPanelX* sheet;  // not owned
};

// Links a formula field to the cell at (row, column) of the table's column lists, both ways;
// a field whose address the table does not show is linked to no cell. 1 when linked.
VOFC_API int VoLinkFormulaField(VoPanelControlWrapListList* columns, VoSimpleTableToolHeader* bar,
                                VoPanelTableSansyoEditElement* field, char* row, char* column);
