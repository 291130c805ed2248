// The canvas edit of cells that may hold a formula. It mirrors every change into the cell it
// edits, so the cell shows the text while it is typed, and goes into formula mode at a
// leading "="; in formula mode the table areas insert the references of the cells the user
// clicks (ConnectCell). Leaving the field ends formula mode and forgets the cell.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEditInCanpus.h"

class VOFC_API VoSuusikiEdit : public VoEditInCanpus {
 public:
  VoSuusikiEdit(char* caption, int x, int y, int width, int height);
  ~VoSuusikiEdit() override;

  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Live mirror into the reference element; no change report.
  void OnEnChange() override;

  // Replaces the selection by a cell reference ("A1", "A1:B3") and puts the caret after it;
  // only in formula mode.
  void ConnectCell(char* reference);

  void SetSansyoElm(VoPanelControlElement* element) { sansyoElm = element; }
  VoPanelControlElement* GetSansyoElm() { return sansyoElm; }
  void IsSuusikimodeBl(int flag) { suusikiModeBl = flag; }
  int IsSuusikimodeBl() { return suusikiModeBl; }

 protected:
  VoPanelControlElement* sansyoElm;  // not owned: the cell being edited
  int suusikiModeBl;
};

// The decimal places a formula cell takes from a number typed into it: the digits after the
// first "." up to the first other character, at most 8; -1 when the text is no number or has
// no digit after its ".". The cell takes them only while its own places are unset.
VOFC_API int VoTypedDecimalPlaces(const char* text);

// How a formula cell takes the text this edit hands it when editing ends: the cells live in a
// higher area, which sets the function when the library loads. Null: the text alone.
typedef void (*VoFormulaTextTaken)(VoPanelControlElement* element, const char* text);
VOFC_API void VoSetFormulaTextTaken(VoFormulaTextTaken taken);

// Puts a reference text in place of the selection of an edit or rich-edit window and the caret
// right after it.
VOFC_API void VoInsertCellReference(HWND hwnd, const char* reference);
