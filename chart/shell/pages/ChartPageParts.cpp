// The side pages' shared pieces.
#include "base/VoCompat.h"
#include "shell/pages/ChartPageParts.h"

#include <cstdio>

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"

namespace {
// Caption format for the band: one line, centred vertically, and cut with an ellipsis when the
// label is narrower than its text.
const unsigned kLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
}  // namespace

void ColourText(COLORREF c, char* out, size_t cap) {
  // Writes the three channels as decimals, so RGB(255, 128, 0) gives "255,128,0". snprintf cuts
  // the text to fit cap and still terminates it.
  snprintf(out, cap, "%d,%d,%d", GetRValue(c), GetGValue(c), GetBValue(c));
}

VoLabelX* CreateBandLabelX(VoApliElement* app, const char* text) {
  // The width starts at zero and the page's layout sets it later. Only the height, kPageRowHeight,
  // is fixed here.
  VoLabelX* label = new VoLabelX(VoTextArg(text), 0, 0, 0, kPageRowHeight);
  if (app) InitLabelPanel(app, label);
  // Without an application a fixed light gray is used. The fill and the outline take the same
  // colour, so the band shows no separate border.
  const COLORREF band = app ? app->GetGray2Cr() : RGB(224, 224, 224);
  label->GetBackGroundC()->SetDefCr(band);
  label->GetPenC()->SetDefCr(band);
  label->GetFontable()->SetFontWeight(600);
  label->GetFontable()->SetLeftIndent(6);
  label->GetFontable()->SetFormat(kLeftLine);
  return label;
}

void PlacePageControl(VoControl* c, int x, int y, int width, int height) {
  // Once the window exists, Move places it and repaints it (TRUE). Before that, only the stored
  // rectangle changes.
  if (c->GetHWND()) {
    c->Move(x, y, width, height, TRUE);
    return;
  }
  c->SetLeft(x);
  c->SetTop(y);
  c->SetWidth(width);
  c->SetHeight(height);
}

void SetComboItems(VoPanelComboBoxElement* box, const char* const* items, int n) {
  VoStringList* list = box->GetStringList();
  // Release followed by initialize empties the list. With n of 0 the list is left empty and items
  // is never read, which CtrlProp relies on when it passes nullptr.
  list->Release();
  list->initialize();
  for (int i = 0; i < n; ++i) list->CreateStringElm(VoTextArg(items[i]));
}

// ---- the palette ----

PagePalette::PagePalette() : VoColorPopup(VoTextArg(""), 0, 0, 0, 0), page(nullptr) {}

int PagePalette::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  // Only the chooser command is forwarded, and only when a page with a live window is set. Every
  // other command stops here, and 1 is returned either way.
  if (LOWORD(wParam) == VoColorPanel::kChooserCommand && page && page->GetHWND()) {
    // The colour dialog ended with a choice: the pop-up closes as after a swatch.
    ClosePalette(this);
    // The page gets the same wParam and lParam, so it sees the very command the palette received.
    SendMessageA(page->GetHWND(), WM_COMMAND, wParam, lParam);
  }
  return 1;
}

void PagePalette::SetPage(VoControl* p) {
  page = p;
  // The swatches report straight to p as their listener. The chooser command reaches p only
  // through OnCommand above.
  GetColorPanel()->SetColorChoListener(p);
}

COLORREF PagePalette::ChosenColour() { return GetColorPanel()->GetSonotaCho()->GetMyCR(); }

VoPanelSelectButtonElement* CreatePaletteButton(VoCanpusPanelX* page, VoApliElement* app, PagePalette* palette,
                                                const char* caption) {
  VoPanelSelectButtonElement* button = page->CreateVoPanelSelectButtonElement(VoTextArg(caption), 0, 0, 0, 0);
  // Every button made here shares the one palette as its pop-up.
  button->SetPopUp(palette);
  button->SetComboPopWidth(app->GetColorPopWidth());
  button->SetComboPopHeight(app->GetColorPopHeight());
  button->SetListener(page);
  return button;
}

void ClosePalette(PagePalette* palette) {
  // Hides only a palette window that exists and is visible, so a second call does nothing.
  if (palette->GetHWND() && IsWindowVisible(palette->GetHWND())) ShowWindow(palette->GetHWND(), SW_HIDE);
}

void CreatePalettePage(VoPropertyPanelCanpusBase* page, PagePalette* palette, HWND hwnd) {
  // Order: the page's own elements are shown, then the palette's window is made under hwnd, then
  // it is tied to the page and the drawing area.
  VoShowPageOwnElements(page);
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
  // A zero rectangle takes the explanation label out of the layout.
  explanation->Move(0, 0, 0, 0, 0);
  return c;
}
