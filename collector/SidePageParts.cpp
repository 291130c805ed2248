// The side pages' shared pieces.
#include "base/VoCompat.h"
#include "SidePageParts.h"

#include "app/VoControlStyling.h"
#include "engine/CollectorApliElement.h"
#include "text/VoDate.h"
#include "base/VoTextArg.h"

// Starts empty; the 4-pixel indent and DT_WORDBREAK let a long outcome wrap inside the label's
// width.
VoPanelLabelElement* CreateResultLabel(VoCanpusPanelX* page) {
  VoPanelLabelElement* label = CreatePageLabel(page, "");
  label->GetFontable()->SetLeftIndent(4);
  label->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
  return label;
}

// The caption starts as today's date; a null colourKey leaves the field's item name unset.
VoPanelCarenderElement* CreateDateField(VoCanpusPanelX* page, CollectorApliElement* app, const char* colourKey) {
  std::string today = getTodayDate();
  VoPanelCarenderElement* field = page->CreateVoPanelCarenderElement(VoTextArg(today.c_str()), 0, 0, 0, 0);
  InitCarenderElm(app, field);
  field->SetSeparator(VoTextArg("-"));
  if (colourKey) field->SetKoumokuName(colourKey);
  return field;
}

void ShowToday(VoCanpusPanelX* page, VoPanelCarenderElement* field) {
  // The day selector's year is zeroed before today's text is written back.
  field->GetSelectDayElm()->SetYear(0);
  SetPageText(page, field, getTodayDate().c_str());
}

void PlaceCommandButton(const RECT& c, VoPanelControlElement* explanation, VoPanelButtonElement* button) {
  // Right-aligned 10 pixels from the client edge and 10 below the explanation: with a client width
  // of 400 the button spans 290 to 390.
  button->Move(c.right - 110, explanation->GetBottom() + 10, 100, kSideRowHeight, 0);
}

void PlaceSectionLabel(const RECT& c, int top, VoPanelLabelElement* label) {
  label->Move(c.left + 20, top, c.right - c.left - 40, kSideRowHeight, 0);
}

RECT PlaceSidePageHead(HWND hwnd, VoPanelControlElement* explanation, VoPanelButtonElement* button,
                       VoPanelLabelElement* section) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  PlaceCommandButton(c, explanation, button);
  // The button goes first because the section label's top comes from the button's bottom; the
  // caller gets the client rect for its remaining layout.
  PlaceSectionLabel(c, button->GetBottom() + 10, section);
  return c;
}

void FinishSideLayout(VoPropertyPanelCanpusBase* page) {
  page->SetViewWidth(kSidePageWidth);
  page->SetViewHeight(kSidePageHeight);
  page->AdjustControl();
}
