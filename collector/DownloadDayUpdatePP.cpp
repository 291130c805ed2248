// The page of the update from a chosen day.
#include "base/VoCompat.h"
#include "DownloadDayUpdatePP.h"

#include "SidePageParts.h"
#include "engine/CollectorApliElement.h"
#include "base/VoTextArg.h"

namespace {}  // namespace

DownloadDayUpdatePP::DownloadDayUpdatePP(char* caption, int x, int y, int width, int height,
                                         CollectorApliElement* application)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, application), app(application) {
  daimeiLb->SetCaption(VoTextArg("日別の更新"));
  // The run button sends kRunCommand, which is collector_cmd::kDayUpdate, so 実行 reaches the main
  // panel as the day's update.
  runBt = CreatePageButton(this, app, "実行", kRunCommand);
  sectionLb = CreateBandLabel(this, app, "更新する日");
  dateField = CreateDateField(this, app, "carender_cr");
  // The view takes the side-page measures, kSidePageWidth by kSidePageHeight.
  SetViewWidth(kSidePageWidth);
  SetViewHeight(kSidePageHeight);
}

void DownloadDayUpdatePP::Show(HWND parent, int id) { ShowAs("DownloadDayUpdatePP", parent, id); }

int DownloadDayUpdatePP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base creates the page's window first, and only then are the page's own elements shown.
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int DownloadDayUpdatePP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  // The head is laid out first. The date field's row is read from the section label's bottom, 10
  // pixels below it, and indented 40 from the client rectangle that PlaceSidePageHead returns.
  const RECT c = PlaceSidePageHead(hwnd, setsumeiLb, runBt, sectionLb);
  dateField->Move(c.left + 40, sectionLb->GetBottom() + 10, 150, kSideRowHeight, 0);
  FinishSideLayout(this);
  return 1;
}

void DownloadDayUpdatePP::InitPanel() {
  // The date field is set to today before the base class's initialization runs.
  ShowToday(this, dateField);
  VoPropertyPanelCanpusBase::InitPanel();
}

int DownloadDayUpdatePP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return ServePageCommand(this, hwnd, wParam, lParam);
}
