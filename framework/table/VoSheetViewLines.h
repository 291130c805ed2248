// Insertion and deletion of columns and rows in the table sheet's window of elements only:
// header labels and cells are made or deleted, every neighbour link, list and merge stays
// consistent, the headers from the point of change are named by their places, and the cell
// references in the formulas of the cells from there on move with them. Nothing is written to
// the document (the sheet's commands use the history rewrites for that). The sheet lends its
// parts for each call.
#pragma once
#include "base/VoCompat.h"

class VoCanpusPanelX;
class VoTableCPXArea;
class VoPanelControlElement;
class VoPanelControlWrapList;
class VoPanelControlWrapListList;
class VoPanelHeaderLabelElement;

// The sheet's parts the operations keep consistent. A cell remembers its entry in rows (its
// CreateFocusWrapelm), in focus (FocusWrapelm), in keys (SelectionWrapelm) and in its column
// list (EditWrapElm).
struct VoSheetViewParts {
  VoCanpusPanelX* form = nullptr;                     // makes the elements; its element list owns them
  VoTableCPXArea* area = nullptr;                     // pinned headers, resize handles, mouse list, merges
  VoPanelControlElement* corner = nullptr;            // the fixed corner: the first title starts at its right
  VoPanelControlWrapList* columnTitles = nullptr;     // column titles in order
  VoPanelControlWrapList* rowLabels = nullptr;        // row labels in order
  VoPanelControlWrapListList* columnLists = nullptr;  // one list of cells per title, top down
  VoPanelControlWrapListList* rows = nullptr;         // one list of cells per row label, left to right
  VoPanelControlWrapList* focus = nullptr;            // the area's focus list
  VoPanelControlWrapList* keys = nullptr;             // the area's key list
};

// count columns (rows) inserted before, or deleted from, the place of header among the pinned
// titles (labels). A count of 0 or less changes no element; the headers and formulas from
// that place on are renamed and rewritten all the same.
VOFC_API void VoSheetViewInsertColumn(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* title, int count);
VOFC_API void VoSheetViewDeleteColumn(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* title, int count);
VOFC_API void VoSheetViewInsertRow(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* label, int count);
VOFC_API void VoSheetViewDeleteRow(const VoSheetViewParts& sheet, VoPanelHeaderLabelElement* label, int count);
