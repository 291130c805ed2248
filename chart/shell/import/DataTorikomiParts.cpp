// The data import tab's shared pieces.
#include "base/VoCompat.h"
#include "shell/import/DataTorikomiParts.h"

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "workspace/ChartCommands.h"

namespace {
// Single-line, vertically centred text ending in an ellipsis when too long; StyleImportCell adds
// the left or right alignment.
const unsigned kLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

// Only the default colours change: the background fill and the pen that draws the frame.
void SetColours(VoPanelControlElement* e, COLORREF back, COLORREF frame) {
  e->GetBackGroundC()->SetDefCr(back);
  e->GetPenC()->SetDefCr(frame);
}
}  // namespace

VoPanelButtonElement* CreateImportButton(VoCanpusPanelX* form, VoApliElement* apli, const char* caption, int command,
                                         bool accent) {
  VoPanelButtonElement* button = CreatePageButton(form, apli, caption, command);
  if (accent) {
    // Background and pen both take theme colour 1 at rest, 2 while hovered or selected, and 3
    // while the left button is down.
    for (Colorable* c : {button->GetBackGroundC(), button->GetPenC()}) {
      c->SetDefCr(apli->GetApliThema1Cr());
      c->SetOverCr(apli->GetApliThema2Cr());
      c->SetSelectCr(apli->GetApliThema2Cr());
      c->SetOnLbtDownCr(apli->GetApliThema3Cr());
    }
  }
  return button;
}

VoPanelComboBoxElement* CreateImportCombo(VoCanpusPanelX* form, VoApliElement* apli, const char* const* items, int n,
                                          const char* text) {
  VoPanelComboBoxElement* box =
      form->CreateVoPanelComboBoxElement(VoTextArg(text ? text : (n > 0 ? items[0] : "")), 0, 0, 0, 0);
  InitComboBoxElm(apli, box);
  SetComboItems(box, items, n);
  return box;
}

VoPanelRadioButtonElement* CreateImportRadio(VoCanpusPanelX* form, VoApliElement* apli, const char* text) {
  VoPanelRadioButtonElement* radio = form->CreateVoPanelRadioButtonElement(VoTextArg(text), 0, 0, 0, 0);
  InitRadioButtonElm(apli, radio);
  VoOnPageColour(form, radio);
  return radio;
}

void GroupRadios(VoCanpusPanelX* form, VoPanelRadioButtonElement* a, VoPanelRadioButtonElement* b) {
  // Each radio's list of others holds both of the pair, itself included.
  for (VoPanelRadioButtonElement* r : {a, b}) {
    r->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(a);
    r->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(b);
  }
  // A new group in the form area's radio group list holds the pair as well.
  VoPanelControlWrapList* group = form->GetCanpusPanelArea()->GetRadioBtListList()->CreateVoPanelControlWrapList();
  group->AddVoPanelControlWrapElement(a);
  group->AddVoPanelControlWrapElement(b);
}

void StyleImportCell(VoPanelLabelElement* cell, VoApliElement* apli, bool header, bool right) {
  // Headers on the panel colour, rows on white; both framed in gray 2.
  SetColours(cell, header ? apli->GetPanel2Cr() : RGB(255, 255, 255), apli->GetGray2Cr());
  if (header) {
    // Headers stay centred and get no indent.
    cell->GetFontable()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    return;
  }
  cell->GetFontable()->SetLeftIndent(3);
  cell->GetFontable()->SetFormat(kLeftLine | (right ? DT_RIGHT : DT_LEFT));
}

RECT ImportPageRect(HWND hwnd, int minWidth, int minHeight) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  // A 300-pixel-tall client with minHeight 600 reports 600, so the page lays out for 600 and
  // scrolls.
  if (c.right < minWidth) c.right = minWidth;
  if (c.bottom < minHeight) c.bottom = minHeight;
  return c;
}

void LayoutImportPageHead(const RECT& c, VoPanelLabelElement* title, VoPanelLabelElement* description,
                          VoPanelButtonElement* runBt, VoPanelLabelElement* section, int descriptionHeight) {
  // Title and description keep the title's position, 350 and 300 wide; the run button sits 120
  // pixels from the right edge, 100 wide; the section label starts at 20 and spans the width less
  // 40.
  title->Move(title->GetLeft(), title->GetTop(), 350, kImportRowHeight, 0);
  description->Move(title->GetLeft(), title->GetBottom(), 300, descriptionHeight, 0);
  runBt->Move(c.right - 120, description->GetTop(), 100, kImportRowHeight, 0);
  section->Move(20, description->GetBottom() + 10, c.right - 40, kImportRowHeight, 0);
}

int ImportPageCommand(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The page goes in lParam so the parent can tell which page asked to go back.
  if (LOWORD(wParam) == vo_cmd::kPageBack) return PassPageCommand(hwnd, wParam, (LPARAM)page);
  return ServePageCommand(page, hwnd, wParam, lParam);
}
