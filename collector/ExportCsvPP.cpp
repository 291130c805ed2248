// The CSV export page.
#include "base/VoCompat.h"
#include "ExportCsvPP.h"

#include "SidePageParts.h"
#include "app/VoControlStyling.h"
#include "engine/CollectorApliElement.h"
#include "base/VoTextArg.h"

namespace {}  // namespace

// Every element is made with a zero rectangle and gets its place only in OnSize, so this
// constructor decides only which elements exist and the state each starts in.
ExportCsvPP::ExportCsvPP(char* caption, int x, int y, int width, int height, CollectorApliElement* application)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, application), app(application) {
  daimeiLb->SetCaption(VoTextArg("csvエクスポート"));
  // The button carries kRunCommand as the command its click sends; the page does not run the
  // export itself.
  runBt = CreatePageButton(this, app, "実行", kRunCommand);
  sectionLb = CreateBandLabel(this, app, "内容");
  dayRadio = CreateVoPanelRadioButtonElement(VoTextArg("日別"), 0, 0, 0, 0);
  codeRadio = CreateVoPanelRadioButtonElement(VoTextArg("個別"), 0, 0, 0, 0);
  // Each radio gets both radios, itself among them, in its list of other radios, so the two share
  // one set of peers; with this page as listener, their value changes reach OnCommand.
  for (VoPanelRadioButtonElement* r : {dayRadio, codeRadio}) {
    InitRadioButtonElm(app, r);
    VoOnPageColour(this, r);
    r->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(dayRadio);
    r->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(codeRadio);
    r->SetListener(this);
  }
  // "日別" starts chosen, which is why only the edit is disabled below and the date field stays
  // enabled.
  dayRadio->SetInitSelect(1);
  dateField = CreateDateField(this, app, "carender_cr");
  codeEdit = CreateVoPanelEditElement(VoTextArg(""), 0, 0, 0, 0);
  InitEditElm(app, codeEdit);
  codeEdit->SetInitLabel("コードor銘柄名：");
  codeEdit->isEnable(0);
  resultLb = CreateResultLabel(this);
  SetViewWidth(kSidePageWidth);
  SetViewHeight(kSidePageHeight);
}

void ExportCsvPP::Show(HWND parent, int id) { ShowAs("ExportCsvPP", parent, id); }

int ExportCsvPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int ExportCsvPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  // The head is placed first; the returned rectangle bounds the content, and every row starts 40
  // pixels in from its left edge.
  const RECT c = PlaceSidePageHead(hwnd, setsumeiLb, runBt, sectionLb);
  const int x = c.left + 40;
  // Each choice has its field beside it.
  dayRadio->Move(x, sectionLb->GetBottom() + 10, 80, kSideRowHeight, 0);
  // The field follows its radio's right edge by 10, so a change to the radio's width of 80 moves
  // the field with it.
  dateField->Move(dayRadio->GetRight() + 10, dayRadio->GetTop(), 150, kSideRowHeight, 0);
  codeRadio->Move(x, dayRadio->GetBottom() + 10, 80, kSideRowHeight, 0);
  codeEdit->Move(codeRadio->GetRight() + 10, codeRadio->GetTop(), 250, kSideRowHeight, 0);
  // It spans from x to 40 short of the right edge and is three rows tall: with c.left 0 and
  // c.right 400, x is 40 and the width 320.
  resultLb->Move(x, codeRadio->GetBottom() + 20, c.right - x - 40, kSideRowHeight * 3, 0);
  FinishSideLayout(this);
  return 1;
}

void ExportCsvPP::InitPanel() {
  // Today goes into the date field before the base class runs its own InitPanel.
  ShowToday(this, dateField);
  VoPropertyPanelCanpusBase::InitPanel();
}

int ExportCsvPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoElementValueChanged: {
      VoPanelControlElement* source = (VoPanelControlElement*)lParam;
      // A value change from any other element is not this page's to handle and goes on unchanged.
      if (source != dayRadio && source != codeRadio) return PassPageCommand(hwnd, wParam, lParam);
      // The radio that sent the change decides the state, not a read of the radios' selection: a
      // change from "個別" disables the date field and enables the edit.
      bool byDay = source == dayRadio;
      EnablePageElement(this, dateField, byDay);
      EnablePageElement(this, codeEdit, !byDay);
      // The page is laid out again once both fields have their new state; with no window there is
      // nothing to lay out.
      if (hwnd) OnSize(hwnd, 0, 0);
      return 1;
    }
    default:
      return ServePageCommand(this, hwnd, wParam, lParam);
  }
}
