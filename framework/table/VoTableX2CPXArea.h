// The drawing area of the second table canvas (VoTableCanpusPanelX2): the cells, headers and
// corner carry their row and column numbers (row 0 the column headers, column 0 the row
// headers), so a drag selects by numbers in the form's selection holder (a rectangle of
// cells, whole rows, whole columns or the whole table, Ctrl adding to what was selected), and
// the arrow keys move the focus by numbers, scrolling the form when the next cell is hidden.
// Field and virtual order are a contract: programs derive from the form and its area.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"

class SelectionIdListHave;

class VOFC_API VoTableX2CPXArea : public VoCanpusPanelXArea {
 public:
  VoTableX2CPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                   VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);
  ~VoTableX2CPXArea() override;

  void Show(HWND parent, int id) override;
  // Tab or Right, Enter or Down, Left and Up move the focus cell by numbers (scrolling when the
  // next cell is hidden); Delete, Ctrl+C and Ctrl+V go to the selection holder's hooks.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The canvas press, then the drag starts at the pressed element's numbers.
  void PrepareMouseOnElmLbt(HWND hwnd, UINT message, LPARAM lParam) override;
  // The release: the rectangle from the drag start to the element under the pointer becomes
  // the selection (added to it with Ctrl).
  void DragAndRenewSelectionList(HWND hwnd) override;
  void DragAndRenewFocus(HWND hwnd) override;
  void CeheckSelectionMouseonElm() override;

  void SetSelectionIdListHave(SelectionIdListHave* holder) { selectionHolder = holder; }
  SelectionIdListHave* GetSelectionIdListHave() { return selectionHolder; }
  void SetDataListList(VoPanelControlWrapListList* rows) { rowListList = rows; }
  // The entry of the cell at (row, column) in the form's rows of cells, or null.
  VoPanelControlWrapElement* GetRowColControl(int row, int column);

 protected:
  // The focus goes to the cell's entry (old cell drawn without focus, pictures redrawn).
  void MoveFocusTo(HWND hwnd, VoPanelControlWrapElement* entry);
  // The focus cell gets its focus again after the form scrolled under it.
  void KeepFocus(HWND hwnd);
  // Sends a scroll command with an amount to a bar that is shown.
  void ScrollBar(VoScrollControl2* bar, bool horizontal, int command, int amount);

  SelectionIdListHave* selectionHolder;  // not owned: the form
  int dragStartRow;
  int dragStartColumn;
  VoPanelControlWrapListList* rowListList;  // not owned: the form's rows of cells
  int dragging;
};
