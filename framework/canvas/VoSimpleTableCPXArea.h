// The drawing area of a form that is a table of formula cells. While a formula is being typed
// in the shared formula edit (reference mode), a press on a cell does not edit it: the release
// writes the address of the cell, or of the block swept over ("B3", "B3:D5"), into the edit
// that has the keyboard focus. The area also keeps the list of cells that hold a formula and
// draws them again after an element redraw. Field and virtual order are a contract: the table
// areas and the programs derive from it.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"

#include <stddef.h>

class VoPanelSuusikiEditElement;
class VoPanelTableSansyoEditElement;

// The longest cell address an area writes into an edit ("B3:D5"), terminator excluded.
const int kVoCellAddressMax = 63;

class VOFC_API VoSimpleTableCPXArea : public VoCanpusPanelXArea {
 public:
  VoSimpleTableCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                       VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);
  // Owns nothing of its own: the lists it names are the form's.
  ~VoSimpleTableCPXArea() override;

  void Show(HWND parent, int id) override;
  // Also forgets the cell pressed in reference mode and the reference edit element when it is
  // one of the form's elements: the form deletes them right after.
  void InitControl() override;
  // The drawing area's commands; after an element redraw (32915) the formula cells are drawn
  // again on top.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Unlike the drawing area, a press keeps the keyboard focus where it is (the edit being typed
  // in); in reference mode it only notes the cell pressed.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // In reference mode, the address of the selected cell or block goes into the edit.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // Draws every formula cell that meets the visible part of the canvas.
  virtual void DrawSiki();
  // After a formula cell's text changed: a caption beginning with "=" puts the cell in the
  // formula list (once), any other takes it out.
  virtual void PrepareSuusikiList(VoPanelSuusikiEditElement* cell);

  void SetVoPanelTableSansyoEditElement(VoPanelTableSansyoEditElement* e) { sansyoEditElement = e; }
  void SetSikiList(VoPanelControlWrapList* list) { sikiList = list; }
  VoPanelControlWrapList* GetSikiList() { return sikiList; }
  void SetRowHeaderList(VoPanelControlWrapList* list) { rowHeaderList = list; }
  void SetColumnHeaderList(VoPanelControlWrapList* list) { columnHeaderList = list; }
  void SetEditListList(VoPanelControlWrapListList* list) { editListList = list; }
  // The element becomes the keyboard-focus cell, when it lies in a row of the key grid.
  void SetFocusWrapElement(VoPanelControlElement* e);

 protected:
  // 1 while a formula is typed in the shared formula edit.
  int IsSimpleReferenceMode();
  // A press in reference mode notes a formula cell under the mouse as the one clicked.
  void NoteReferenceClick();
  // The address of the selection: one cell as column and row texts, several as the top-left
  // and bottom-right cells joined by ":". Written into out (cut to cap - 1); returns its length,
  // 0 when the selection holds no formula cell.
  size_t SelectionAddress(char* out, size_t cap);
  // The reference edit element's field when its window has the keyboard focus, else null.
  VoSansyoEditInCanpus* FocusedReferenceField();
  // Redraws, invalidates and forgets the clicked cell: the end of a reference-mode release.
  void EndReferenceClick(HWND hwnd);

  VoPanelControlElement* sansyoClickElement;         // not owned: the cell pressed in reference mode
  VoPanelTableSansyoEditElement* sansyoEditElement;  // not owned
  VoPanelControlWrapList* sikiList;                  // not owned: the form's formula cells
  VoPanelControlWrapList* rowHeaderList;             // not owned
  VoPanelControlWrapList* columnHeaderList;          // not owned
  VoPanelControlWrapListList* editListList;          // not owned: the form's rows of cells
};
