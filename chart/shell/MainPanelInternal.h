// What the main panel's family shares beyond its class: the update notice's size and slide,
// the side dialog's slide pace, and the code list's sentinel told apart from a code.
#pragma once
#include "base/VoCompat.h"

#include "lists/VoListX.h"
#include "workspace/CodeList.h"

namespace main_panel {
const int kNoticeWidth = 300;
const int kNoticeHeight = 200;
const int kNoticeSlideWidth = 500;
const int kNoticeMargin = 20;
const UINT kNoticeStayMs = 5000;
const UINT kSlideTickMs = 10;
const UINT kSideInTickMs = 20;

// The list's sentinel stands before the first code and after the last: it is no code.
inline CodeElm* AsCode(VoListXElement* e, CodeList* list) {
  if (!e || e == list->GetDummyElement()) return nullptr;
  return static_cast<CodeElm*>(e);
}
}  // namespace main_panel
