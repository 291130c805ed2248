// The colour page of the sheet tabs.
#include "base/VoCompat.h"
#include "sheet/TabColorPP.h"

#include "app/VoApliElement.h"
#include "base/VoTextArg.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "input/VoColorPanel.h"
#include "sheet/SheetTabPageParts.h"

// The palette pop-up is created here and owned by the page; its window is made in OnCreate, once
// the page has one.
TabColorPP::TabColorPP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli),
      apliElement(apli),
      colorPopup(new VoColorPopup(VoTextArg(""), 0, 0, 0, 0)),
      tabPanel(nullptr) {
  StyleSheetTabPage(this, "シートの色");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetTabColourRun);
  sectionLb = CreateBandLabel(this, apli, "シートの色");
  SheetColourChoice colour =
      CreateSheetColourChoice(this, apli, colorPopup, GetGray3Cr(), vo_cmd::kSheetTabColourSwatch);
  iroArrow = colour.arrow;
  iroCho = colour.swatch;
}

TabColorPP::~TabColorPP() {
  // The pop-up's window is destroyed before the object it belongs to is deleted.
  VoDestroyOwnWindow(colorPopup);
  delete colorPopup;
}

void TabColorPP::Show(HWND parent, int id) { ShowAs("TabColorPP", parent, id); }

int TabColorPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  // The pop-up is shown with the page's window as parent, then the page is registered as its
  // palette's listener; the palette's swatch and chooser commands are handled in OnCommand.
  colorPopup->Show(hwnd, 1);
  colorPopup->GetColorPanel()->SetColorChoListener(this);
  return 1;
}

int TabColorPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, sectionLb);
  const int size = kSheetTabRowHeight;
  // The swatch is a 25-pixel square ending 12 inside the section label, and the 12-wide arrow
  // starts 1 pixel to its right: with the label's right at 470, the swatch spans 433 to 458 and
  // the arrow 459 to 471.
  iroCho->Move(sectionLb->GetRight() - 12 - size, sectionLb->GetBottom() + 10, size, size, 0);
  iroArrow->Move(iroCho->GetRight() + 1, iroCho->GetTop(), 12, size, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

int TabColorPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case VoColorPanel::kSwatchCommand: {
      // lParam carries the clicked element; when it is none of the palette's swatches, the pick is
      // ignored.
      VoPanelColorChoseElement* swatch = colorPopup->GetColorPanel()->GetColorCho((VoPanelControlElement*)lParam);
      if (swatch) TakeColour(swatch->GetMyCR());
      return 1;
    }
    case VoColorPanel::kChooserCommand: {
      TakeColour(colorPopup->GetColorPanel()->GetSonotaCho()->GetMyCR());
      return 1;
    }
    case vo_cmd::kSheetTabColourRun: {
      // Colour returns 0 only when there is no strip, and then the run is not passed on.
      if (Colour()) PassPageCommand(hwnd, wParam, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

void TabColorPP::TakeColour(COLORREF colour) {
  iroCho->SetMyCR(colour);
  RedrawArea();
}

int TabColorPP::Colour() {
  if (!tabPanel) return 0;
  COLORREF colour = iroCho->GetMyCR();
  // Only selected tabs change; with none selected, the strip is still laid out again and the data
  // rewritten.
  VoPanelControlWrapList* selected = tabPanel->GetTabArea()->GetSelectionTabList();
  for (VoListXElement* e = selected->GetFirstElement(); e; e = e->GetNextElement()) {
    static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement()->GetBackGroundC()->SetDefCr(colour);
  }
  RelayoutStrip(tabPanel);
  // This comes after the loop, so the rewrite sees the new colours.
  RewriteTabSheetDataDb(tabPanel);
  return 1;
}
