// The in-cell editor of table cells: a rich-edit line that a VoRichEditPanel owns and lays over
// the cell being edited. Like the formula edit it mirrors every change into the cell and enters
// formula mode at a leading "=" (then clicked cells are inserted as references). A key that
// arrives while its panel is collapsed opens the panel to its real height first. The per-
// character colours of formula text live in the cell; the helpers below read them from and
// write them into the window for the cell, which knows its own colour list.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEditInCanpus.h"

class VoFontInfoListX;
class VoRichEditPanel;

class VOFC_API VoRichEditInCanpus : public VoEditInCanpus {
 public:
  VoRichEditInCanpus(char* caption, int x, int y, int width, int height);
  ~VoRichEditInCanpus() override;

  // A "RichEdit20A" window that reports EN_CHANGE; the caption is not shown and no text limit
  // is set.
  void Show(HWND parent, int id) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Fontinitialize() override;
  // Live mirror into the reference element and formula mode; no change report.
  void OnEnChange() override;

  // Replaces the selection by a cell reference and puts the caret after it; only in formula
  // mode.
  void ConnectCell(char* reference);

  void SetSansyoElm(VoPanelControlElement* element) { sansyoElm = element; }
  VoPanelControlElement* GetSansyoElm() { return sansyoElm; }
  void SetPn(VoRichEditPanel* panel) { pn = panel; }
  VoRichEditPanel* GetPn() { return pn; }
  void IsSuusikimodeBl(int flag) { suusikiModeBl = flag; }
  int IsSuusikimodeBl() { return suusikiModeBl; }

 protected:
  VoPanelControlElement* sansyoElm;  // not owned: the cell being edited
  VoRichEditPanel* pn;               // not owned: the panel that owns this editor
  int suusikiModeBl;
};

// Refills a non-empty colour list with one entry per character of the rich-edit window's text:
// the character's bytes and its text colour. An empty list stays empty (the cell has no
// coloured text). A colour that cannot be read is reported in a box and the next one is read.
VOFC_API void VoRecyncFontList(HWND richEdit, VoFontInfoListX* list);

// Colours each character of the rich-edit window whose entry differs from the normal colour,
// then puts the caret at the start.
VOFC_API void VoApplyFontList(HWND richEdit, VoFontInfoListX* list, COLORREF normal);
