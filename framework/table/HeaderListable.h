// The mix-in of a table panel that owns the lists of its header elements and their sizes: the
// header row (column titles, GetRowHeaderWrapList) with the width of a title, and the header
// column (row labels, GetColumnHeaderWrapList) with the height of a label. The lists wrap the
// panel's elements without owning them. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlWrapList.h"

class VOFC_API HeaderListable {
 public:
  HeaderListable();
  // Deletes both lists, not the elements they wrap.
  virtual ~HeaderListable();

  VoPanelControlWrapList* GetRowHeaderWrapList() { return rowHeaderList; }
  int GetRowHeaderWidth() { return rowHeaderWidth; }
  void SetRowHeaderWidth(int width) { rowHeaderWidth = width; }
  VoPanelControlWrapList* GetColumnHeaderWrapList() { return columnHeaderList; }
  int GetColumnHeaderHeight() { return columnHeaderHeight; }
  void SetColumnHeaderHeight(int height) { columnHeaderHeight = height; }

 private:
  VoPanelControlWrapList* rowHeaderList;  // owned
  int rowHeaderWidth;
  VoPanelControlWrapList* columnHeaderList;  // owned
  int columnHeaderHeight;
};
