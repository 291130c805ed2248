// The strips' menu drop-down that keeps the row the user chose.
#include "base/VoCompat.h"
#include "graph/HomeMenuPopup.h"

#include "graph/HomeStripParts.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelLineElements.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "gdi/VoSharedResources.h"
#include "graph/DrawingTools.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphSettei.h"
#include "lists/VoStringList.h"
#include "window/VoPanelControlWrapList.h"
#include "workspace/ChartApliElement.h"
#include "base/VoTextArg.h"

using namespace home_strip;

// ---- HomeMenuPopup ----

HomeMenuPopup::HomeMenuPopup() : VoComboPopup(VoTextArg(""), 0, 0, 0, 0) { chosen[0] = '\0'; }

// Nothing to release: chosen is a plain array held in the object, and the rows belong to the base
// drop-down.
HomeMenuPopup::~HomeMenuPopup() {}

// The hover row is copied into chosen before the base handler runs, because the base folds the
// drop-down and tells the button, and folding empties GetSelStr; from then on only chosen still
// holds the row the user clicked.
int HomeMenuPopup::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoStrCopyTo(chosen, GetSelStr());
  return VoComboPopup::OnLButtonUp(hwnd, wParam, lParam);
}

// Only Enter copies the row; arrow keys move the hover row without touching chosen, so chosen
// keeps the last row actually taken.
int HomeMenuPopup::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam == VK_RETURN) VoStrCopyTo(chosen, GetSelStr());
  return VoComboPopup::OnKeyDown(hwnd, wParam, lParam);
}
