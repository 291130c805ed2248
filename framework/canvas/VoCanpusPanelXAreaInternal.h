// Walking the element rows of a drawing area: every row is a sentinel-headed chain of wrapper
// entries, walked from the first entry to the null link after the last. Also the small reads
// every area file shares: a grid row and a grid element by number, and the Ctrl key.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"

template <typename Fn>
void VoForEachWrapped(VoPanelControlWrapList* row, Fn fn) {
  if (!row) return;
  for (VoListXElement* n = row->GetFirstElement(); n; n = n->GetNextElement()) {
    VoPanelControlElement* e = static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement();
    if (e) fn(e);
  }
}

template <typename Fn>
void VoForEachElement(VoListX* list, Fn fn) {
  if (!list) return;
  for (VoListXElement* n = list->GetFirstElement(); n; n = n->GetNextElement()) {
    fn(static_cast<VoPanelControlElement*>(n));
  }
}

// The n-th row of a grid (from 1), or null.
inline VoPanelControlWrapList* VoGridRow(VoPanelControlWrapListList* grid, int n) {
  if (!grid || n < 1 || n > grid->GetCount()) return nullptr;
  return static_cast<VoPanelControlWrapList*>(grid->GetIndexElement(n));
}

// The element of the n-th entry of a row (from 1), or null.
inline VoPanelControlElement* VoGridElement(VoPanelControlWrapList* row, int n) {
  VoPanelControlWrapElement* entry = row && n >= 1 ? row->GetIndexElement(n) : nullptr;
  return entry ? entry->GetVoPanelControlElement() : nullptr;
}

// Whether Ctrl is held, as the message being handled found it.
inline bool VoCtrlHeld() { return GetKeyState(VK_CONTROL) < 0; }
