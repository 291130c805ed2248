// The user graph page.
#include "base/VoCompat.h"
#include "shell/pages/UserGraphP.h"

#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"
#include "workspace/CodeList.h"

namespace {
// The text shown under the drop field. It gives the CSV column order: date, open, high, low,
// close, volume.
const char kExplanation[] =
    "csvファイルをドラッグアンドドロップしてください。登録後、そのcsvファイルのデータがチャート化されます。1列目:日付、"
    "2列目:始値、3列目:高値、4列目:安値、5列目:終値、6列目:出来高";
}  // namespace

UserGraphP::UserGraphP(char* name, int x, int y, int width, int height, ChartApliElement* application,
                       GraphSettei* daily, GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly)
    : VoPropertyPanelCanpusBase(name, x, y, width, height, application),
      app(application),
      records{daily, weekly, monthly, yearly} {
  daimeiLb->SetCaption(VoTextArg("データの作成"));
  setsumeiLb->SetCaption(VoTextArg("csvファイルから株価データを作成します。"));
  sectionLb = CreateBandLabel(this, app, "csvファイル");
  fileLb = CreatePageLabel(this, "csvファイル", false);
  dropField = CreateVoPanelFileDroperElement(VoTextArg(""), 0, 0, 0, 0);
  InitFileLabelElm(app, dropField);
  // The field's accept list holds only ".csv", so only files with that extension are taken.
  dropField->GetOkList()->CreateStringElm(VoTextArg(".csv"));
  // Files dropped on the page's drawing area are given to this field.
  area->SetDropFileElm(dropField);
  explanationLb = CreatePageLabel(this, kExplanation, false);
  // Word breaking lets the long explanation wrap inside its 540 by 60 box.
  explanationLb->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
  registerBt = CreatePageButton(this, app, "登録", chart_cmd::kSetUserCsv);
  deleteBt = CreatePageButton(this, app, "削除", chart_cmd::kClearUserCsv);
  SetViewWidth(700);
  SetViewHeight(750);
}

void UserGraphP::Show(HWND parent, int id) { ShowAs("UserGraphP", parent, id); }

int UserGraphP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  return 1;
}

int UserGraphP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  daimeiLb->Move(daimeiLb->GetLeft(), daimeiLb->GetTop(), 250, kPageRowHeight, 0);
  // The explanation label is built but given no room.
  setsumeiLb->Move(0, 0, 0, 0, 0);
  sectionLb->Move(c.left + 10, daimeiLb->GetBottom() + 10, c.right - 30, kPageRowHeight, 0);
  fileLb->Move(sectionLb->GetLeft() + 20, sectionLb->GetBottom() + 10, 100, kPageRowHeight, 0);
  dropField->Move(fileLb->GetRight() + 5, fileLb->GetTop(), 540, kPageRowHeight, 0);
  explanationLb->Move(dropField->GetLeft(), dropField->GetBottom() + 5, 540, 60, 0);
  // Register (100 wide), a 5 gap and delete (70 wide) end at c.right - 195 + 175, which is 20
  // short of the client's right edge.
  registerBt->Move(c.right - 195, explanationLb->GetBottom() + 10, 100, kPageRowHeight, 0);
  deleteBt->Move(registerBt->GetRight() + 5, registerBt->GetTop(), 70, kPageRowHeight, 0);
  SetViewWidth(700);
  SetViewHeight(750);
  AdjustControl();
  return 1;
}

void UserGraphP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  CodeElm* code = app->GetCurrentCode();
  // With no current code, the field keeps its previous caption.
  if (code) dropField->SetCaption(code->GetUserCsvPath());
  // Layout is redone only once the window exists.
  if (hWnd) OnSize(hWnd, 0, 0);
  RedrawArea();
}

int UserGraphP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  if (IsFormCommand(command)) return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (command) {
    case chart_cmd::kSetUserCsv:
    case chart_cmd::kClearUserCsv:
    case vo_cmd::kPageBack:
      // These commands carry the page as lParam, so the main panel can read GetPath from it.
      return PassPageCommand(hwnd, wParam, (LPARAM)this);
    default:
      return PassPageCommand(hwnd, wParam, lParam);
  }
}
