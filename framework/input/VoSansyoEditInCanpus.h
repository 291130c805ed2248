// The reference field of a table: a rich-edit line outside the grid that shows and edits the
// current cell, like a formula bar. What is typed goes into the current cell (the reference
// element) as it is typed, until a formula begins ("="): from then on the cell's own editor is
// in formula mode and the cell takes the text when the field loses the focus, with its formula
// data. Its navigation keys go to the canvas area that holds the cell; clicked cells are
// inserted as references at any time.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEditInCanpus.h"

#include <string>

class VoFontInfoListX;
class VoRichEditPanel;
class VoSuusikiEdit;

// What the field needs of the cell it shows. The cells live in a higher area, which tells the
// field once, when the library loads, how to read a cell (VoSetSansyoCellReader).
struct VoSansyoCell {
  // A table cell: the rich-edit panel it is edited in (whose editor's formula mode rules the
  // cell) and its coloured text runs. Null for other kinds.
  VoRichEditPanel* panel;
  VoFontInfoListX* fonts;
  // A formula cell or formula drop-down: the formula edit it is edited in. Null for others.
  VoSuusikiEdit* formulaEdit;
  // Brings the cell's formula data in line with the text the field handed it: the formula
  // flag and references, the decimals of a typed number and, for a table cell, the field's
  // selection and colours. Null for cells of other kinds.
  void (*takeFormula)(VoPanelControlElement* cell, HWND field);
};
// Fills cell for element; false for an element of a kind the field does not write into.
typedef bool (*VoSansyoCellReader)(VoPanelControlElement* element, VoSansyoCell* cell);
VOFC_API void VoSetSansyoCellReader(VoSansyoCellReader read);

class VOFC_API VoSansyoEditInCanpus : public VoEditInCanpus {
 public:
  VoSansyoEditInCanpus(char* caption, int x, int y, int width, int height);
  ~VoSansyoEditInCanpus() override;

  // A "RichEdit20A" window that reports EN_CHANGE; the caption is not shown and no text limit
  // is set.
  void Show(HWND parent, int id) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Ends formula mode of the cell's own editor, notes the cell's text, then shows the reference
  // element's value.
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The text goes to the reference element and, when the person changed it, to the cell,
  // whose formula data follow it; a text left as it showed gives the cell back the text it had
  // when the field took the focus.
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The font, then the cell's coloured characters.
  void Fontinitialize() override;
  // Live mirror into the cell until a formula begins.
  void OnEnChange() override;

  // Replaces the selection by a cell reference and puts the caret after it.
  void ConnectCell(char* reference);

  void SetSansyoElm(VoPanelControlElement* element) { sansyoElm = element; }
  VoPanelControlElement* GetSansyoElm() { return sansyoElm; }

 protected:
  VoPanelControlElement* sansyoElm;  // not owned: the table cell shown
  // The cell the field wrote into as it was typed in, and that cell's text when the field took
  // the focus: the live mirror changes the cell before the person's edit is known.
  VoPanelControlElement* cellAtFocus;  // not owned
  std::string cellTextAtFocus;
};
