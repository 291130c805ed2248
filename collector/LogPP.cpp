// The log export page.
#include "base/VoCompat.h"
#include "LogPP.h"

#include "SidePageParts.h"
#include "engine/CollectorApliElement.h"
#include "base/VoTextArg.h"

namespace {}  // namespace

// As on the CSV page, every element starts with a zero rectangle and OnSize places it.
LogPP::LogPP(char* caption, int x, int y, int width, int height, CollectorApliElement* application)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, application), app(application) {
  daimeiLb->SetCaption(VoTextArg("ログ"));
  setsumeiLb->SetCaption(VoTextArg("ログを作成します"));
  runBt = CreatePageButton(this, app, "実行", kRunCommand);
  sectionLb = CreateBandLabel(this, app, "期間");
  // Both date fields are made with a null third argument, unlike the CSV page's field.
  fromField = CreateDateField(this, app, nullptr);
  fromLb = CreatePageLabel(this, "から");
  toField = CreateDateField(this, app, nullptr);
  toLb = CreatePageLabel(this, "まで");
  resultLb = CreateResultLabel(this);
  SetViewWidth(kSidePageWidth);
  SetViewHeight(kSidePageHeight);
}

void LogPP::Show(HWND parent, int id) { ShowAs("LogPP", parent, id); }

int LogPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int LogPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  const RECT c = PlaceSidePageHead(hwnd, setsumeiLb, runBt, sectionLb);
  const int x = c.left + 40;
  // One row holds from-field, "から", to-field and "まで", all at the from-field's top, 5 pixels
  // apart: with x 40, they sit at 40, 195, 240 and 395.
  fromField->Move(x, sectionLb->GetBottom() + 10, 150, kSideRowHeight, 0);
  fromLb->Move(fromField->GetRight() + 5, fromField->GetTop(), 40, kSideRowHeight, 0);
  toField->Move(fromLb->GetRight() + 5, fromField->GetTop(), 150, kSideRowHeight, 0);
  toLb->Move(toField->GetRight() + 5, fromField->GetTop(), 40, kSideRowHeight, 0);
  // The result label goes 20 below that row.
  resultLb->Move(x, fromField->GetBottom() + 20, c.right - x - 40, kSideRowHeight * 3, 0);
  FinishSideLayout(this);
  return 1;
}

void LogPP::InitPanel() {
  // Both ends of the period start at today, before the base class runs its own InitPanel.
  ShowToday(this, fromField);
  ShowToday(this, toField);
  VoPropertyPanelCanpusBase::InitPanel();
}

// The page has no command of its own to handle.
int LogPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) { return ServePageCommand(this, hwnd, wParam, lParam); }
