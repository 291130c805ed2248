// The second table canvas: a grid of canvas elements for tables with many rows, made of a
// fixed corner, a row of column headers and a fixed set of rows (a row header and its cells)
// that is recycled while the user scrolls: a row that leaves the top moves below the last one
// and takes the next number, so the number of elements never grows with the data. The
// selection is kept by numbers (SelectionIdListHave), and every recycled row shows the marks
// of its new number. The class is abstract: a derived table makes the corner, headers and rows
// (with the form's factories), fills the lists, answers the numbers of data rows and columns
// and fills a row's captions for its number. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "table/SelectionIdListHave.h"
#include "table/VoTableX2CPXArea.h"

class VOFC_API VoTableCanpusPanelX2 : public VoCanpusPanelX, public SelectionIdListHave {
 public:
  // Rows are this high, and the vertical bar moves by it.
  enum { kRowHeight = 25, kCornerWidth = 50 };

  VoTableCanpusPanelX2(char* caption, int x, int y, int width, int height, VoApliElement* application);
  // Deletes the four lists (never the elements, which the form's element list owns).
  ~VoTableCanpusPanelX2() override;

  void Show(HWND parent, int id) override;
  // Lays out corner, headers and cells, then the scroll ranges and a redraw.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32783 scrolls vertically (recycling rows), 32784 horizontally, 32915 redraws an element.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form emptied, then the four lists and the selection.
  void InitControl() override;

  // Added virtual operations, in their contract order.
  virtual void ClearControl();
  // The derived table's hook: fill the row's captions for its current number. Empty here.
  virtual void SetUpdateRowCaption(VoPanelRowHeaderLabelElement* row);
  // The row's and its cells' marks from the selection of its number.
  virtual void SetUpdateRowSelection(VoPanelRowHeaderLabelElement* row);
  // Scroll ranges from the content: rows × 25 down, the rightmost element across.
  virtual void UpdateVertScroll();

  // Every mark from the selection: rows, corner and column headers.
  void UpdateSelectionIdList() override;

  // Shows every element of the form on the area's window.
  void PrepareShow();
  // SetUpdateRowCaption for every row header in display order.
  void PrepareRowSet();
  // Empty: the derived table's place to make its elements.
  void PrepareCreateControl();

  VoApliElement* GetApplication() { return application; }
  VoPanelControlElement* GetCornerElement() { return corner; }
  void SetCornerElement(VoPanelControlElement* e) { corner = e; }
  VoPanelControlWrapList* GetColumnHeaderList() { return columnHeaders; }
  VoPanelControlWrapList* GetRowHeaderList() { return rowHeaders; }
  VoPanelControlWrapListList* GetRowListList() { return rowLists; }
  VoPanelControlWrapList* GetShowRowHeaderList() { return shownRows; }
  VoTableX2CPXArea* GetTableX2Area() { return static_cast<VoTableX2CPXArea*>(GetCanpusPanelArea()); }

 protected:
  // The rows move down (positive) or up while the offset goes from previous to next.
  void RecycleRows(int previous, int next);
  // The row header moves to top with its cells and takes number.
  void PlaceRow(VoPanelRowHeaderLabelElement* row, int top, int number);

  VoApliElement* application;             // not owned
  VoPanelControlElement* corner;          // not owned: an element of the form
  VoPanelControlWrapList* columnHeaders;  // owned (entries only)
  VoPanelControlWrapList* rowHeaders;     // owned (entries only), in layout order
  VoPanelControlWrapListList* rowLists;   // owned (rows and entries only): each row's cells
  VoPanelControlWrapList* shownRows;      // owned (entries only): row headers in display order
};
