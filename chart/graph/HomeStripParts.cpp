// The strips' shared button building.
#include "base/VoCompat.h"
#include "graph/HomeStripParts.h"

#include "canvas/VoCanpusPanelX.h"
#include "frame/VoComboPopup.h"
#include "window/VoPanelElementList.h"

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

namespace home_strip {

int CommandOf(VoPanelControlElement* e) { return LOWORD((UINT_PTR)e->GetHMenu()); }

// One of the program's own icons at the strips' size; null where the resource is missing.
HICON LoadOwnIcon(int resource) {
  return (HICON)LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource), IMAGE_ICON, kIconSize, kIconSize, 0);
}

// An icon button of the strips: icon centred, colours by state on the strip's background.
// A flat button keeps the background when selected.
VoPanelIconButtonElement* StyleButton(VoPanelIconButtonElement* b, int command, HICON icon, HICON selected, int toggle,
                                      int flat, COLORREF back) {
  b->SetDefIcon(icon);
  b->SetOverIcon(icon);
  b->SetSelectIcon(selected);
  // Without an icon of its own for the disabled state the button would turn blank.
  b->SetEnableIcon(icon);
  b->SetDefIconWidth(kIconSize);
  b->SetDefIconHeight(kIconSize);
  b->SetSelectSwitch(toggle);
  for (Colorable* c : {b->GetBackGroundC(), b->GetPenC()}) {
    c->SetDefCr(back);
    c->SetOverCr(kHoverCr);
    c->SetSelectCr(flat ? back : kSelectedCr);
  }
  b->SetHMenu((HMENU)(INT_PTR)command);
  return b;
}

VoPanelIconButtonElement* FindButton(VoPanelElementList* list, int command) {
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelIconButtonElement* b = dynamic_cast<VoPanelIconButtonElement*>(static_cast<VoPanelControlElement*>(e));
    if (b != nullptr && CommandOf(b) == command) return b;
  }
  return nullptr;
}

// Every element in the drawing area with its command as id (1 for those without one), and the
// strip's own drop-downs as its windows, placed nowhere until they open.
void ShowElements(VoCanpusPanelX* strip, VoComboPopup* const* popups, int popupCount) {
  HWND area = strip->GetCanpusPanelArea()->GetHWND();
  for (VoListXElement* e = strip->GetPanelElmList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    int id = CommandOf(element);
    element->Show(area, id != 0 ? id : 1);
  }
  for (int i = 0; i < popupCount; ++i) {
    popups[i]->Show(strip->GetHWND(), 1);
    if (popups[i]->GetHWND()) popups[i]->Move(0, 0, 0, 0, 1);
  }
}

// Hands the command on to the parent window, as the strip received it.
int PassOn(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent != nullptr) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

}  // namespace home_strip
