// The ruled-line page of the table sheet. The kinds are pens of the drop-down's own list; the
// colour from the palette goes to every kind at once, so a kind chosen later carries it too.
#include "base/VoCompat.h"
#include "sheet/KeisenPP.h"

#include <cstring>

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "canvas/VoPanelLineElements.h"
#include "canvas/VoTableCPXArea.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "input/VoColorPanel.h"
#include "lists/VoStringElement.h"
#include "lists/VoStringList.h"
#include "sheet/SheetTabPageParts.h"
#include "sheet/VoTableCanpusPanelX.h"

namespace {
// Builds the ruled-line page: a drop-down of the seven pen kinds in kPenKinds, a colour swatch
// with its palette pop-up, and six clickable line samples laid out as a small grid. A palette
// choice goes through TakeColour into the swatch and into every pen entry. A click on a sample
// reaches OnCommand as a value change, and TakePen copies the chosen pen into that sample.
// InitPanel enables the two inner samples to match the sheet's selected block. 実行 has DrawLines
// hand each sample's on or off state, style, width, colour and the sample itself to the block area
// before the command goes up. SetListenerCtrl must come first; without a sheet, InitPanel and
// DrawLines leave the sheet alone.
struct PenKind {
  const char* name;
  int style;
  int width;
  int dashes[6];
  int dashCount;
};
// Entries with this style carry a dash list of dashCount lengths. The first three keep style 0 and
// no dashes.
const int kUserStyle = 7;
// The first entry's name is the drop-down's starting caption, so GetChosenPen returns that entry
// until another is picked.
const PenKind kPenKinds[] = {
    {"実線1", 0, 1, {0}, 0},
    {"実線2", 0, 2, {0}, 0},
    {"実線3", 0, 3, {0}, 0},
    {"点線1", kUserStyle, 1, {1, 1}, 2},
    {"点線2", kUserStyle, 1, {2, 2}, 2},
    {"点線3", kUserStyle, 1, {3, 1}, 2},
    {"破線1", kUserStyle, 1, {6, 3, 3, 3, 3, 3}, 6},
};

// Null both for a missing sheet and for an area that is not a VoTableCPXArea, so callers check
// this one result.
VoTableCPXArea* BlockArea(VoTableCanpusPanelX* sheet) {
  return sheet ? dynamic_cast<VoTableCPXArea*>(sheet->GetCanpusPanelArea()) : nullptr;
}
}  // namespace

KeisenPP::KeisenPP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli),
      apliElement(apli),
      colorPopup(new VoColorPopup(VoTextArg(""), 0, 0, 0, 0)),
      tableCanpus(nullptr) {
  StyleSheetTabPage(this, "その他の線");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetKeisenRun);
  iroLb = CreateBandLabel(this, apli, "線の色");
  sensyuLb = CreateBandLabel(this, apli, "線の種類");
  basyoLb = CreateBandLabel(this, apli, "線の場所");
  sensyuCm = CreateVoPanelFontComboBoxElement(VoTextArg(kPenKinds[0].name), 0, 0, 0, 0);
  StyleSheetDropDown(apli, sensyuCm);
  // Each kind becomes a pen entry in the drop-down's own list. dashCount lengths are copied and
  // SetCStyle records how many, so an entry with 0 keeps no dash list.
  for (const PenKind& k : kPenKinds) {
    VoStringPenElement* pen = sensyuCm->GetStringList()->CreatePenStringElm(VoTextArg(k.name), k.style, k.width, 0);
    for (int i = 0; i < k.dashCount; ++i) pen->GetPStyle()[i] = (DWORD)k.dashes[i];
    pen->SetCStyle(k.dashCount);
  }
  // The swatch starts black. The arrow and swatch come back together and are kept for layout and
  // for colour updates.
  SheetColourChoice colour = CreateSheetColourChoice(this, apli, colorPopup, RGB(0, 0, 0), vo_cmd::kSheetKeisenSwatch);
  iroArrow = colour.arrow;
  iroCho = colour.swatch;
  topSen = CreateVoPanelKeisenLineElement(VoTextArg(""), 0, 0, 0, 0);
  nakaHorizonSen = CreateVoPanelKeisenLineElement(VoTextArg(""), 0, 0, 0, 0);
  bottomSen = CreateVoPanelKeisenLineElement(VoTextArg(""), 0, 0, 0, 0);
  leftSen = CreateVoPanelKeisenLineElement(VoTextArg(""), 0, 0, 0, 0);
  nakaVerticalSen = CreateVoPanelKeisenLineElement(VoTextArg(""), 0, 0, 0, 0);
  rightSen = CreateVoPanelKeisenLineElement(VoTextArg(""), 0, 0, 0, 0);
  // Only the three vertical samples are marked vertical; the other three stay horizontal.
  for (VoPanelKeisenLineElement* v : {leftSen, nakaVerticalSen, rightSen}) v->SetVertical(1);
  // An off place shows as a grey bar to click, a place the block lacks as a faint one.
  COLORREF hover = apli ? apli->GetApliThema2Cr() : GetGray2Cr();
  // Each sample reports to this page, and OnCommand matches value changes against these six.
  // Background and pen get the same three colours.
  for (VoPanelKeisenLineElement* s : {topSen, nakaHorizonSen, bottomSen, leftSen, nakaVerticalSen, rightSen}) {
    s->SetListener(this);
    for (Colorable* c : {s->GetBackGroundC(), s->GetPenC()}) {
      c->SetDefCr(GetGray2Cr());
      c->SetOverCr(hover);
      c->SetEnableCr(RGB(246, 246, 246));
    }
  }
}

KeisenPP::~KeisenPP() {
  VoDestroyOwnWindow(colorPopup);
  delete colorPopup;
}

void KeisenPP::Show(HWND parent, int id) { ShowAs("KeisenPP", parent, id); }

int KeisenPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  // The pop-up is shown on the page window, and then its palette gets this page as listener for
  // colour choices, which OnCommand handles.
  colorPopup->Show(hwnd, 1);
  colorPopup->GetColorPanel()->SetColorChoListener(this);
  return 1;
}

int KeisenPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, iroLb);
  RECT c = SheetTabPageClient(this);
  const int h = kSheetTabRowHeight;
  iroCho->Move(iroLb->GetRight() - 12 - h, iroLb->GetBottom() + 10, h, h, 0);
  iroArrow->Move(iroCho->GetRight() + 1, iroCho->GetTop(), 12, h, 0);
  sensyuLb->Move(iroLb->GetLeft(), iroCho->GetBottom() + 20, iroLb->GetWidth(), h, 0);
  sensyuCm->Move(c.right - 210, sensyuLb->GetBottom() + 10, 200, h, 0);
  basyoLb->Move(iroLb->GetLeft(), sensyuCm->GetBottom() + 20, iroLb->GetWidth(), h, 0);
  // The samples form a box 105 pixels wide, starting 100 pixels left of the place label's right
  // edge. The top and bottom bars are 98 pixels apart, with the side bars 95 pixels tall between
  // them. The inner bars sit at offsets 49 and 51, near the middle.
  int px = basyoLb->GetRight() - 100, py = basyoLb->GetBottom() + 10;
  topSen->Move(px, py, 105, 5, 0);
  nakaHorizonSen->Move(px + 5, py + 49, 95, 5, 0);
  bottomSen->Move(px, py + 98, 105, 5, 0);
  leftSen->Move(px, py + 5, 5, 95, 0);
  nakaVerticalSen->Move(px + 51, py + 5, 5, 95, 0);
  rightSen->Move(px + 102, py + 5, 5, 95, 0);
  FinishSheetTabPageLayout(this);
  return 1;
}

void KeisenPP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  VoTableCPXArea* table = BlockArea(tableCanpus);
  VoPanelControlWrapListList* block = table ? table->GetKeisenListList() : nullptr;
  // With no sheet, no area or an empty block, both inner samples keep their current state. The
  // outer list's count decides the middle horizontal sample and the first inner list's count the
  // middle vertical one. For counts 3 and 1, the horizontal one is enabled and the vertical one
  // disabled.
  if (block && block->GetCount() > 0) {
    nakaHorizonSen->isEnable(block->GetCount() > 1 ? 1 : 0);
    VoPanelControlWrapList* first = static_cast<VoPanelControlWrapList*>(block->GetFirstElement());
    nakaVerticalSen->isEnable(first && first->GetCount() > 1 ? 1 : 0);
  }
  RedrawArea();
}

VoStringPenElement* KeisenPP::GetChosenPen() {
  VoStringPenElement* first = nullptr;
  // Entries that are not pens are skipped, and the caption is matched by exact text. A caption
  // that names no entry falls back to the first pen, and a list with no pens gives null.
  for (VoStringElement* e = sensyuCm->GetStringList()->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
    VoStringPenElement* pen = dynamic_cast<VoStringPenElement*>(e);
    if (!pen) continue;
    if (!first) first = pen;
    if (strcmp(pen->GetStr(), sensyuCm->GetCaption()) == 0) return pen;
  }
  return first;
}

int KeisenPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case VoColorPanel::kSwatchCommand: {
      // lParam is the clicked element. A sender that the palette does not map to a swatch is
      // ignored.
      VoPanelColorChoseElement* swatch = colorPopup->GetColorPanel()->GetColorCho((VoPanelControlElement*)lParam);
      if (swatch) TakeColour(swatch->GetMyCR());
      return 1;
    }
    case VoColorPanel::kChooserCommand: {
      // The colour is taken from the element GetSonotaCho returns.
      TakeColour(colorPopup->GetColorPanel()->GetSonotaCho()->GetMyCR());
      return 1;
    }
    case kVoElementValueChanged: {
      VoPanelControlElement* sender = (VoPanelControlElement*)lParam;
      // Only a change from one of the six samples applies the chosen pen. Changes from any other
      // element just return 1.
      for (VoPanelKeisenLineElement* s : {topSen, nakaHorizonSen, bottomSen, leftSen, nakaVerticalSen, rightSen})
        if (sender == s) TakePen(s);
      return 1;
    }
    case vo_cmd::kSheetKeisenRun: {
      // The lines are drawn and recorded before the command goes up to the parent.
      DrawLines();
      return PassPageCommand(hwnd, wParam, lParam);
    }
    default: {
      return 1;
    }
  }
}

// Only the swatch and the pen entries change here. Samples that already have a pen keep their old
// colour until they are clicked again.
void KeisenPP::TakeColour(COLORREF colour) {
  iroCho->SetMyCR(colour);
  for (VoStringElement* e = sensyuCm->GetStringList()->GetFirstStringElm(); e; e = e->GetNextStringElm())
    if (VoStringPenElement* pen = dynamic_cast<VoStringPenElement*>(e)) pen->SetPenCr(colour);
  RedrawArea();
}

void KeisenPP::TakePen(VoPanelKeisenLineElement* sample) {
  VoStringPenElement* pen = GetChosenPen();
  // With no pen entry, the sample is left as it was.
  if (!pen) return;
  sample->SetPenStyle(pen->GetPenStyle());
  sample->SetPenWidth(pen->GetPenWidth());
  sample->SetMyPenCr(pen->GetPenCr());
  // All kUserStyleMax dash slots are copied, not only the pen's count, and SetCStyle then says how
  // many of them count.
  for (int i = 0; i < VoPanelLineElement::kUserStyleMax; ++i) sample->GetPStyle()[i] = pen->GetPStyle(i);
  sample->SetCStyle(pen->GetCStyle());
  // The sample is redrawn only when the area has a memory DC and invalidated only when it has a
  // window. A call before the page exists therefore changes the sample without painting.
  if (area->GetMemHDC()) area->RedrawElm(sample);
  if (area->GetHWND()) InvalidateRect(area->GetHWND(), nullptr, FALSE);
}

void KeisenPP::DrawLines() {
  VoTableCPXArea* table = BlockArea(tableCanpus);
  // Without a block area, or with an empty block, nothing is drawn or recorded.
  if (!table) return;
  VoPanelControlWrapListList* block = table->GetKeisenListList();
  if (block->GetCount() == 0) return;
  auto values = [](VoPanelKeisenLineElement* s) { return s->isSelect(); };
  // Inner lines are drawn only where InitPanel left the inner sample enabled. isSelect gives each
  // place's on or off state.
  if (nakaHorizonSen->isEnable())
    table->DrawNakaHorizonLine(block, values(nakaHorizonSen), nakaHorizonSen->GetPenStyle(),
                               nakaHorizonSen->GetPenWidth(), nakaHorizonSen->GetMyPenCr(), nakaHorizonSen);
  if (nakaVerticalSen->isEnable())
    table->DrawNakaVerticalLine(block, values(nakaVerticalSen), nakaVerticalSen->GetPenStyle(),
                                nakaVerticalSen->GetPenWidth(), nakaVerticalSen->GetMyPenCr(), nakaVerticalSen);
  table->DrawLeftLine(block, values(leftSen), leftSen->GetPenStyle(), leftSen->GetPenWidth(), leftSen->GetMyPenCr(),
                      leftSen);
  table->DrawTopLine(block, values(topSen), topSen->GetPenStyle(), topSen->GetPenWidth(), topSen->GetMyPenCr(), topSen);
  table->DrawRightLine(block, values(rightSen), rightSen->GetPenStyle(), rightSen->GetPenWidth(),
                       rightSen->GetMyPenCr(), rightSen);
  table->DrawBottomLine(block, values(bottomSen), bottomSen->GetPenStyle(), bottomSen->GetPenWidth(),
                        bottomSen->GetMyPenCr(), bottomSen);
  // Without a table window the lines are set but not painted, and the recording below happens
  // either way. tableCanpus is not null here, because BlockArea returned an area.
  if (table->GetHWND()) {
    table->Draw();
    InvalidateRect(table->GetHWND(), nullptr, FALSE);
  }
  tableCanpus->RecordKeisenListInStep();
}
