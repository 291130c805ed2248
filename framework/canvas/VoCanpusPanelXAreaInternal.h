// Walking the element rows of a drawing area: every row is a sentinel-headed chain of wrapper
// entries, walked from the first entry to the null link after the last.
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
