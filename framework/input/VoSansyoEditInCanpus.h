// The reference field of a table: a rich-edit line outside the grid that shows and edits the
// current cell, like a formula bar. Its navigation keys go to the canvas area that holds the
// cell (the reference element's window); clicked cells are inserted as references at any time.
#pragma once
#include "base/VoCompat.h"
#include "input/VoEditInCanpus.h"

class VOFC_API VoSansyoEditInCanpus : public VoEditInCanpus {
 public:
  VoSansyoEditInCanpus(char* caption, int x, int y, int width, int height);
  ~VoSansyoEditInCanpus() override;

  // A "RichEdit20A" window that reports EN_CHANGE; the caption is not shown and no text limit
  // is set.
  void Show(HWND parent, int id) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Fontinitialize() override;
  void OnEnChange() override;

  // Replaces the selection by a cell reference and puts the caret after it.
  void ConnectCell(char* reference);

  void SetSansyoElm(VoPanelControlElement* element) { sansyoElm = element; }
  VoPanelControlElement* GetSansyoElm() { return sansyoElm; }

 protected:
  VoPanelControlElement* sansyoElm;  // not owned: the table cell shown
};
