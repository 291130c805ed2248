// The side pages' shared pieces.
#include "base/VoCompat.h"
#include "shell/pages/ChartPageParts.h"

#include <cstdio>

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "window/VoCommands.h"

namespace {
const unsigned kLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const unsigned kRightLine = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;

COLORREF AreaBack(VoCanpusPanelX* page) { return page->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr(); }

void SetColours(VoPanelControlElement* e, COLORREF back, COLORREF frame) {
  e->GetBackGroundC()->SetDefCr(back);
  e->GetPenC()->SetDefCr(frame);
}
}  // namespace

void ColourText(COLORREF c, char* out, size_t cap) {
  snprintf(out, cap, "%d,%d,%d", GetRValue(c), GetGValue(c), GetBValue(c));
}

VoPanelLabelElement* CreateBandLabel(VoCanpusPanelX* page, VoApliElement* app, const char* text) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
  SetColours(label, app->GetGray2Cr(), app->GetGray2Cr());
  label->GetFontable()->SetFontWeight(600);
  label->GetFontable()->SetLeftIndent(6);
  label->GetFontable()->SetFormat(kLeftLine);
  return label;
}

VoLabelX* CreateBandLabelX(VoApliElement* app, const char* text) {
  VoLabelX* label = new VoLabelX(VoTextArg(text), 0, 0, 0, kPageRowHeight);
  if (app) InitLabelPanel(app, label);
  const COLORREF band = app ? app->GetGray2Cr() : RGB(224, 224, 224);
  label->GetBackGroundC()->SetDefCr(band);
  label->GetPenC()->SetDefCr(band);
  label->GetFontable()->SetFontWeight(600);
  label->GetFontable()->SetLeftIndent(6);
  label->GetFontable()->SetFormat(kLeftLine);
  return label;
}

void PlacePageControl(VoControl* c, int x, int y, int width, int height) {
  if (c->GetHWND()) {
    c->Move(x, y, width, height, TRUE);
    return;
  }
  c->SetLeft(x);
  c->SetTop(y);
  c->SetWidth(width);
  c->SetHeight(height);
}

VoPanelLabelElement* CreatePageLabel(VoCanpusPanelX* page, const char* text, bool right) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
  SetColours(label, AreaBack(page), AreaBack(page));
  label->GetFontable()->SetFormat(right ? kRightLine : kLeftLine);
  return label;
}

VoPanelButtonElement* CreatePageButton(VoCanpusPanelX* page, VoApliElement* app, const char* caption, int command) {
  VoPanelButtonElement* button = page->CreateVoPanelButtonElement(VoTextArg(caption), 0, 0, 0, 0);
  InitButtonElmPanel(app, button);
  button->SetHMenu((HMENU)(INT_PTR)command);
  return button;
}

void SetComboItems(VoPanelComboBoxElement* box, const char* const* items, int n) {
  VoStringList* list = box->GetStringList();
  list->Release();
  list->initialize();
  for (int i = 0; i < n; ++i) list->CreateStringElm(VoTextArg(items[i]));
}

void OnPageBack(VoCanpusPanelX* page, VoPanelControlElement* choice) { VoOnPageColour(page, choice); }

void ShowPageElements(VoPropertyPanelCanpusBase* page) { VoShowPageOwnElements(page); }

void EnablePageElement(VoCanpusPanelX* page, VoPanelControlElement* element, bool enable) {
  element->isEnable(enable ? 1 : 0);
  if (page->GetCanpusPanelArea()->GetHWND()) page->GetCanpusPanelArea()->RedrawElm(element);
}

int PassPageCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

bool IsFormCommand(int command) {
  return command == kVoCanpusVerticalBarId || command == kVoCanpusHorizonBarId || command == kVoElementRedraw;
}

// ---- the palette ----

PagePalette::PagePalette() : VoColorPopup(VoTextArg(""), 0, 0, 0, 0), page(nullptr) {}

int PagePalette::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == VoColorPanel::kChooserCommand && page && page->GetHWND()) {
    // The colour dialog ended with a choice: the pop-up closes as after a swatch.
    ClosePalette(this);
    SendMessageA(page->GetHWND(), WM_COMMAND, wParam, lParam);
  }
  return 1;
}

void PagePalette::SetPage(VoControl* p) {
  page = p;
  GetColorPanel()->SetColorChoListener(p);
}

COLORREF PagePalette::ChosenColour() { return GetColorPanel()->GetSonotaCho()->GetMyCR(); }

VoPanelSelectButtonElement* CreatePaletteButton(VoCanpusPanelX* page, VoApliElement* app, PagePalette* palette,
                                                const char* caption) {
  VoPanelSelectButtonElement* button = page->CreateVoPanelSelectButtonElement(VoTextArg(caption), 0, 0, 0, 0);
  button->SetPopUp(palette);
  button->SetComboPopWidth(app->GetColorPopWidth());
  button->SetComboPopHeight(app->GetColorPopHeight());
  button->SetListener(page);
  return button;
}

void ClosePalette(PagePalette* palette) {
  if (palette->GetHWND() && IsWindowVisible(palette->GetHWND())) ShowWindow(palette->GetHWND(), SW_HIDE);
}

void CreatePalettePage(VoPropertyPanelCanpusBase* page, PagePalette* palette, HWND hwnd) {
  ShowPageElements(page);
  palette->Show(hwnd, 1);
  palette->SetPage(page);
  page->GetCanpusPanelArea()->SetColorPop(palette);
}

RECT LayOutPalettePageHead(VoPropertyPanelCanpusBase* page, VoPanelLabelElement* explanation, HWND hwnd,
                           int titleWidth) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  VoPanelLabelElement* title = page->GetDaimeiLb();
  title->Move(title->GetLeft(), title->GetTop(), titleWidth, kPageRowHeight, 0);
  explanation->Move(0, 0, 0, 0, 0);
  return c;
}
