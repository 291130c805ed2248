// The sheet-tab pages' shared pieces.
#include "base/VoCompat.h"
#include "sheet/SheetTabPageParts.h"

#include <cstring>

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoStringList.h"
#include "sheet/VoTabBottomCanpusPanel.h"
#include "window/VoPanelColorChoseElement.h"

namespace {
const unsigned kLeftMiddle = 0x8024;

// The default background colour of the page's canvas area, which the run button takes so that it
// blends into the area.
COLORREF AreaBack(VoCanpusPanelX* page) { return page->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr(); }
}  // namespace

void StyleSheetTabPage(VoPropertyPanelCanpusBase* page, const char* title) {
  page->GetDaimeiLb()->SetCaption(VoTextArg(title));
  page->SetViewWidth(kSheetTabPageWidth);
  page->SetViewHeight(kSheetTabPageHeight);
}

// The button is made at zero size and PlaceSheetTabPageHead places it; the command travels as the
// element's HMENU, its control id.
VoPanelButtonElement* CreateSheetRunButton(VoPropertyPanelCanpusBase* page, int command) {
  VoPanelButtonElement* button = page->CreateVoPanelButtonElement(VoTextArg("実行"), 0, 0, 0, 0);
  COLORREF back = AreaBack(page);
  button->GetBackGroundC()->SetDefCr(back);
  button->GetPenC()->SetDefCr(back);
  button->SetHMenu((HMENU)(INT_PTR)command);
  return button;
}

VoPanelEditElement* CreateSheetEdit(VoPropertyPanelCanpusBase* page, VoApliElement* apli) {
  VoPanelEditElement* edit = page->CreateVoPanelEditElement(VoTextArg(""), 0, 0, 0, 0);
  // Without apli the application's edit styling is skipped, but the frame colour and text format
  // are still set.
  if (apli) InitEditElm(apli, edit);
  edit->GetPenC()->SetDefCr(GetGray2Cr());
  edit->GetFontable()->SetFormat(kLeftMiddle);
  return edit;
}

void StyleSheetDropDown(VoApliElement* apli, VoPanelComboBoxElement* combo) {
  if (apli) InitComboBoxElm(apli, combo);
  // Release then initialize empties the list that the framework's styling filled.
  combo->GetStringList()->Release();
  combo->GetStringList()->initialize();
}

void StyleSheetDropDown(VoApliElement* apli, VoPanelEditComboElement* combo) {
  if (apli) InitEditComboElm(apli, combo);
  combo->GetStringList()->Release();
  combo->GetStringList()->initialize();
}

RECT SheetTabPageClient(VoPropertyPanelCanpusBase* page) {
  RECT c = {0, 0, 0, 0};
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  // Before the area has a window the page's own client is used; a client rectangle excludes shown
  // scroll bars.
  GetClientRect(area ? area : page->GetHWND(), &c);
  return c;
}

void PlaceSheetTabPageHead(VoPropertyPanelCanpusBase* page, VoPanelLabelElement* explanation, VoPanelButtonElement* run,
                           VoPanelLabelElement* section) {
  RECT c = SheetTabPageClient(page);
  explanation->Move(explanation->GetLeft(), explanation->GetTop(), 0, 0, 0);
  // The run button is 100 wide with its right edge 10 inside the client: with c.right at 480 it
  // spans 370 to 470, and its top is 10 below the explanation.
  run->Move(c.right - 110, explanation->GetBottom() + 10, 100, kSheetTabRowHeight, 0);
  int left = page->GetModuruBt()->GetLeft();
  // The width makes the label end 10 inside the client, in line with the run button: a left of 10
  // and a right of 480 give a width of 460, ending at 470.
  section->Move(left, run->GetBottom() + 10, c.right - 10 - left, kSheetTabRowHeight, 0);
}

void FinishSheetTabPageLayout(VoPropertyPanelCanpusBase* page) {
  page->SetViewWidth(kSheetTabPageWidth);
  page->SetViewHeight(kSheetTabPageHeight);
  // AdjustControl runs after the view size is set again, so the bars follow the fixed size.
  page->AdjustControl();
}

void RelayoutStrip(VoTabBottomCanpusPanel* strip) {
  // A strip with no window yet is left alone; otherwise its own OnSize is called directly with
  // zero parameters.
  if (!strip->GetHWND()) return;
  strip->OnSize(strip->GetHWND(), 0, 0);
  VoCanpusPanelXArea* area = strip->GetCanpusPanelArea();
  if (!area->GetHWND()) return;
  area->Draw();
  // Draw paints the area first, and the invalidation does not erase the background.
  InvalidateRect(area->GetHWND(), nullptr, FALSE);
}

VoPanelTabBElement* FindStripTab(VoTabBottomCanpusPanel* strip, const char* text) {
  VoPanelControlWrapList* tabs = strip->GetTabArea()->GetTabList();
  for (VoListXElement* e = tabs->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelTabBElement* tab =
        dynamic_cast<VoPanelTabBElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
    // The match is byte-exact and case-sensitive, unlike the substring search of the search page.
    if (tab && strcmp(tab->GetCaption(), text) == 0) return tab;
  }
  return nullptr;
}

SheetColourChoice CreateSheetColourChoice(VoPropertyPanelCanpusBase* page, VoApliElement* apli, VoColorPopup* popup,
                                          COLORREF first, int swatchCommand) {
  VoCanpusPanelXArea* area = page->GetCanpusPanelArea();
  // The pop-up is registered with the page's area as well as with the arrow.
  area->SetColorPop(popup);
  COLORREF back = area->GetBackGroundC()->GetDefCr();
  // Without apli, the hover and selected colours fall back to the area background.
  COLORREF panel = apli ? apli->GetPanelCr() : back;
  COLORREF inPanel = apli ? apli->GetPanelInPanelCr() : back;
  SheetColourChoice c;
  c.arrow = page->CreateVoPanelSelectButtonElement(VoTextArg(""), 0, 0, 0, 0);
  c.arrow->SetPopUp(popup);
  if (apli) {
    c.arrow->SetComboPopWidth(apli->GetColorPopWidth());
    c.arrow->SetComboPopHeight(apli->GetColorPopHeight());
  }
  c.arrow->GetBackGroundC()->SetDefCr(back);
  c.arrow->GetBackGroundC()->SetOverCr(panel);
  c.arrow->GetBackGroundC()->SetSelectCr(inPanel);
  c.arrow->GetPenC()->SetDefCr(back);
  c.swatch = page->CreateVoPanelColorChoseElement(VoTextArg(""), 0, 0, 0, 0);
  c.swatch->SetMyCR(first);
  c.swatch->SetHMenu((HMENU)(INT_PTR)swatchCommand);
  c.swatch->GetPenC()->SetDefCr(inPanel);
  return c;
}
