// The side pages' shared pieces.
#include "base/VoCompat.h"
#include "SidePageParts.h"

#include "app/VoControlStyling.h"
#include "engine/CollectorApliElement.h"
#include "gdi/VoSharedResources.h"
#include "text/VoDate.h"
#include "base/VoTextArg.h"

namespace {
const unsigned kLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const unsigned kWrapped = DT_EDITCONTROL | DT_WORDBREAK;

COLORREF AreaBack(VoCanpusPanelX* page) { return page->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr(); }

void SetColours(VoPanelControlElement* e, COLORREF back, COLORREF frame) {
  e->GetBackGroundC()->SetDefCr(back);
  e->GetPenC()->SetDefCr(frame);
}
}  // namespace

VoPanelLabelElement* CreateSectionLabel(VoCanpusPanelX* page, CollectorApliElement* app, const char* text) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
  SetColours(label, app->GetGray2Cr(), app->GetGray2Cr());
  label->GetFontable()->SetFontWeight(600);
  label->GetFontable()->SetLeftIndent(6);
  label->GetFontable()->SetFormat(kLeftLine);
  return label;
}

VoPanelLabelElement* CreatePlainLabel(VoCanpusPanelX* page, const char* text) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
  SetColours(label, AreaBack(page), AreaBack(page));
  label->GetFontable()->SetFormat(kLeftLine);
  return label;
}

VoPanelLabelElement* CreateResultLabel(VoCanpusPanelX* page) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(""), 0, 0, 0, 0);
  SetColours(label, AreaBack(page), AreaBack(page));
  label->GetFontable()->SetLeftIndent(4);
  label->GetFontable()->SetFormat(kWrapped);
  return label;
}

VoPanelButtonElement* CreateCommandButton(VoCanpusPanelX* page, CollectorApliElement* app, const char* caption,
                                          int command) {
  VoPanelButtonElement* button = page->CreateVoPanelButtonElement(VoTextArg(caption), 0, 0, 0, 0);
  InitButtonElmPanel(app, button);
  button->SetHMenu((HMENU)(INT_PTR)command);
  return button;
}

VoPanelCarenderElement* CreateDateField(VoCanpusPanelX* page, CollectorApliElement* app, const char* colourKey) {
  std::string today = getTodayDate();
  VoPanelCarenderElement* field = page->CreateVoPanelCarenderElement(VoTextArg(today.c_str()), 0, 0, 0, 0);
  InitCarenderElm(app, field);
  field->SetSeparator(VoTextArg("-"));
  if (colourKey) field->SetKoumokuName(colourKey);
  return field;
}

void OnPageColour(VoCanpusPanelX* page, VoPanelControlElement* choice) { VoOnPageColour(page, choice); }

void ShowOwnElements(VoPropertyPanelCanpusBase* page) { VoShowPageOwnElements(page); }

void PlaceCommandButton(const RECT& c, VoPanelControlElement* explanation, VoPanelButtonElement* button) {
  button->Move(c.right - 110, explanation->GetBottom() + 10, 100, kSideRowHeight, 0);
}

void PlaceSectionLabel(const RECT& c, int top, VoPanelLabelElement* label) {
  label->Move(c.left + 20, top, c.right - c.left - 40, kSideRowHeight, 0);
}

void FinishSideLayout(VoPropertyPanelCanpusBase* page) {
  page->SetViewWidth(kSidePageWidth);
  page->SetViewHeight(kSidePageHeight);
  page->AdjustControl();
}

void SetLabelText(VoCanpusPanelX* page, VoPanelLabelElement* label, const char* text) {
  label->SetCaption(VoTextArg(text));
  if (page->GetCanpusPanelArea()->GetHWND()) page->GetCanpusPanelArea()->RedrawElm(label);
}

void EnableElement(VoCanpusPanelX* page, VoPanelControlElement* element, bool enable) {
  element->isEnable(enable ? 1 : 0);
  if (page->GetCanpusPanelArea()->GetHWND()) page->GetCanpusPanelArea()->RedrawElm(element);
}

int PassToParent(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}
