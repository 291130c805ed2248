// The page setup page of the table sheet.
#include "base/VoCompat.h"
#include "sheet/PagePP.h"

#include <cstdio>
#include <cstring>

#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "canvas/VoTableAndPaperXArea.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoStringList.h"
#include "sheet/SheetTabPageParts.h"
#include "sheet/VoTableCanpusPanelX.h"

namespace {
const unsigned kRightMiddle = 0x8026;
// The margin drop-down's entry that unlocks the four edits.
const char kUserDefined[] = "ユーザー定義";

// The margin sets: top and bottom, left and right.
struct MarginSet {
  const char* name;
  const char* topBottom;
  const char* leftRight;
};
// Each set gives the top and bottom value and the left and right value as text put straight into
// the edits; "標準" matches the edits' starting 191 and 178.
const MarginSet kMarginSets[] = {{"標準", "191", "178"}, {"狭い", "191", "64"}, {"広い", "254", "254"}};

// Appends each text as an entry of the drop-down's list, in the order given.
void AddItems(VoPanelComboBoxElement* combo, std::initializer_list<const char*> items) {
  for (const char* item : items) combo->GetStringList()->CreateStringElm(VoTextArg(item));
}

// White with a grey frame, text 10 points without indent.
void StylePaperCombo(VoPanelComboBoxElement* combo) {
  combo->GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  combo->GetPenC()->SetDefCr(GetGray1Cr());
  combo->GetFontable()->SetFontSize(10);
  combo->GetFontable()->SetLeftIndent(0);
}

// Writes the integer as decimal text; 16 bytes hold any int.
void SetNumber(VoPanelEditElement* edit, int value) {
  char text[16];
  snprintf(text, sizeof(text), "%d", value);
  edit->SetCaption(text);
}
}  // namespace

PagePP::PagePP(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), apliElement(apli), tableCanpus(nullptr) {
  StyleSheetTabPage(this, "ページ設定");
  runBt = CreateSheetRunButton(this, vo_cmd::kSheetPageRun);
  hyoujiLb = CreateBandLabel(this, apli, "印刷範囲の表示");
  mukiLb = CreateBandLabel(this, apli, "用紙の向き");
  sizeLb = CreateBandLabel(this, apli, "用紙のサイズ");
  yohakuLb = CreateBandLabel(this, apli, "余白");
  hyoujiCh = CreateVoPanelCheckBoxElement(VoTextArg(""), 0, 0, 0, 0);
  if (apli) InitCheckBoxElm(apli, hyoujiCh);
  hyoujiCh->SetCheckBoxTitle(VoTextArg("印刷範囲を表示する"));
  VoOnPageColour(this, hyoujiCh);
  mukiCb = CreateVoPanelComboBoxElement(VoTextArg("横"), 0, 0, 0, 0);
  StyleSheetDropDown(apli, mukiCb);
  AddItems(mukiCb, {"縦", "横"});
  sizeYousiCb = CreateVoPanelComboBoxElement(VoTextArg("A4"), 0, 0, 0, 0);
  StyleSheetDropDown(apli, sizeYousiCb);
  StylePaperCombo(sizeYousiCb);
  sizeYousiCb->SetComboPopHeight(360);
  AddItems(sizeYousiCb, {"A4", "A3", "B5", "B4"});
  yohakuCb = CreateVoPanelComboBoxElement(VoTextArg("標準"), 0, 0, 0, 0);
  StyleSheetDropDown(apli, yohakuCb);
  StylePaperCombo(yohakuCb);
  yohakuCb->SetComboPopWidth(0);
  AddItems(yohakuCb, {"標準", "狭い", "広い", kUserDefined});
  // The page listens to the margin drop-down, so its change reaches OnCommand, which tells it
  // apart by lParam.
  yohakuCb->SetListener(this);
  unitLb = CreateVoPanelLabelElement(VoTextArg("単位:mm"), 0, 0, 0, 0);
  struct Row {
    VoPanelLabelElement** label;
    const char* name;
    VoPanelEditElement** edit;
    const char* value;
  };
  // The edits start at the standard set and stay disabled until "ユーザー定義" is chosen.
  const Row rows[] = {{&ueLb, "上", &ueEd, "191"},
                      {&hidariLb, "左", &hidariEd, "178"},
                      {&sitaLb, "下", &sitaEd, "191"},
                      {&migiLb, "右", &migiEd, "178"}};
  // Each Row holds the addresses of two members, so one loop creates and stores every label and
  // edit.
  for (const Row& r : rows) {
    *r.label = CreateVoPanelLabelElement(VoTextArg(r.name), 0, 0, 0, 0);
    (*r.label)->GetFontable()->SetFormat(kRightMiddle);
    *r.edit = CreateVoPanelHankakuNumberEditElement(VoTextArg(r.value), 0, 0, 0, 0);
    if (apli) InitEditElm(apli, *r.edit);
    (*r.edit)->GetPenC()->SetDefCr(GetGray2Cr());
    (*r.edit)->isEnable(0);
  }
}

PagePP::~PagePP() {}

void PagePP::Show(HWND parent, int id) { ShowAs("PagePP", parent, id); }

int PagePP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int PagePP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  PlaceSheetTabPageHead(this, setsumeiLb, runBt, hyoujiLb);
  RECT c = SheetTabPageClient(this);
  const int h = kSheetTabRowHeight;
  hyoujiCh->Move(hyoujiLb->GetRight() - 10 - 160, hyoujiLb->GetBottom() + 10, 160, h, 0);
  int below = hyoujiCh->GetBottom();
  struct Section {
    VoPanelLabelElement* label;
    VoPanelComboBoxElement* combo;
  };
  // The three sections stack down the page: each label 20 pixels under the control above, its
  // drop-down 10 under the label, with below tracking the last bottom.
  for (const Section& s : {Section{mukiLb, mukiCb}, Section{sizeLb, sizeYousiCb}, Section{yohakuLb, yohakuCb}}) {
    s.label->Move(hyoujiLb->GetLeft(), below + 20, hyoujiLb->GetWidth(), h, 0);
    s.combo->Move(c.right - 110, s.label->GetBottom() + 10, 100, h, 0);
    below = s.combo->GetBottom();
  }
  unitLb->Move(c.right - 80, below + 10, 70, h, 0);
  below = unitLb->GetBottom();
  struct Row {
    VoPanelLabelElement* label;
    VoPanelEditElement* edit;
  };
  // Rows go top, bottom, left, right, unlike the creation order top, left, bottom, right.
  for (const Row& r : {Row{ueLb, ueEd}, Row{sitaLb, sitaEd}, Row{hidariLb, hidariEd}, Row{migiLb, migiEd}}) {
    // Label at 95 from the right, 20 wide, then its 60-wide edit 5 pixels after: 20+5+60 = 85,
    // leaving 10 pixels to the right edge.
    r.label->Move(c.right - 95, below + 10, 20, h, 0);
    r.edit->Move(r.label->GetRight() + 5, r.label->GetTop(), 60, h, 0);
    below = r.label->GetBottom();
  }
  FinishSheetTabPageLayout(this);
  return 1;
}

void PagePP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // Without a sheet the controls keep what they show.
  if (tableCanpus) {
    VoTableAndPaperXArea* paper = dynamic_cast<VoTableAndPaperXArea*>(tableCanpus->GetCanpusPanelArea());
    // The check is set only when the sheet's area is a paper area that draws the paper; any other
    // area clears it.
    hyoujiCh->isSelect(paper && paper->IsDrawPaperBl() ? 1 : 0);
    mukiCb->SetCaption(tableCanpus->GetPaperMuki());
    sizeYousiCb->SetCaption(tableCanpus->GetPaperSize());
    // The margin drop-down is not touched, so the numbers may differ from the set it names.
    SetNumber(ueEd, tableCanpus->GetTopYohaku());
    SetNumber(hidariEd, tableCanpus->GetLeftYohaku());
    SetNumber(sitaEd, tableCanpus->GetBottomYohaku());
    SetNumber(migiEd, tableCanpus->GetRightYohaku());
  }
  RedrawArea();
}

int PagePP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case vo_cmd::kPageBack:
    case vo_cmd::kSheetPageRun: {
      return PassPageCommand(hwnd, wParam, lParam);
    }
    case kVoElementValueChanged: {
      // Value changes of other elements end here without effect.
      if ((VoPanelComboBoxElement*)lParam == yohakuCb) TakeMarginSet();
      return 1;
    }
    default: {
      return 1;
    }
  }
}

void PagePP::TakeMarginSet() {
  const char* chosen = yohakuCb->GetCaption();
  bool user = strcmp(chosen, kUserDefined) == 0;
  // A name found in kMarginSets fills the four edits, e.g. "狭い" puts 191 in top and bottom and 64
  // in left and right; "ユーザー定義" matches none, so the typed values stay.
  for (const MarginSet& set : kMarginSets) {
    if (strcmp(chosen, set.name) != 0) continue;
    ueEd->SetCaption(VoTextArg(set.topBottom));
    sitaEd->SetCaption(VoTextArg(set.topBottom));
    hidariEd->SetCaption(VoTextArg(set.leftRight));
    migiEd->SetCaption(VoTextArg(set.leftRight));
  }
  // The edits are enabled only for "ユーザー定義", so each named set locks its values.
  for (VoPanelEditElement* edit : {ueEd, hidariEd, sitaEd, migiEd}) edit->isEnable(user ? 1 : 0);
  RedrawArea();
}
