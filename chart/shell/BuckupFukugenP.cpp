// The restore and old-data pages.
#include "base/VoCompat.h"
#include "BuckupFukugenP.h"

#include <algorithm>

#include "DataTorikomiParts.h"
#include "KabukaJobs.h"
#include "app/VoApliElement.h"
#include "base/VoTextArg.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
char kNone[] = "";

// Destroys the control's window first, but only while it still has one that is a live window, and
// then frees the object. A null pointer is ignored.
void DestroyAndDelete(VoControl* c) {
  if (!c) return;
  if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
  delete c;
}

// Routes a page's WM_COMMAND. Scroll-bar and redraw ids go straight to the canvas handler through
// a qualified call, so no page override runs for them. kPageNext is passed on with the page
// pointer in place of the received lParam. Every other command is passed on with its lParam
// unchanged.
int PageCommand(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoCanpusVerticalBarId:
    case kVoCanpusHorizonBarId:
    case kVoElementRedraw:
      return page->VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
    case chart_cmd::kPageNext:
      return PassImportCommand(hwnd, wParam, (LPARAM)page);
    default:
      return PassImportCommand(hwnd, wParam, lParam);
  }
}
}  // namespace

// ==== BuckupFukugenP ====

BuckupFukugenP::BuckupFukugenP(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), app(apli) {
  daimeiLb->SetCaption(VoTextArg("以前の株価データに復元"));
  setsumeiLb->SetCaption(VoTextArg("株価データを登録時に失敗した場合などに過去のデータを復元します。"));
  // Word-break format lets the description wrap inside the 300 by 50 box that OnSize gives it.
  setsumeiLb->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
  // The button carries chart_cmd::kFukugen. OnCommand does not handle that id itself; it reaches
  // PassImportCommand through the default branch of PageCommand.
  runBt = CreateImportButton(this, apli, "実行", chart_cmd::kFukugen, true);
  sectionLb = CreateImportSection(this, apli, "復元する日時");
  // The date combo starts with no items; InitPanel fills it with the backup names.
  dateCb = CreateImportCombo(this, apli, nullptr, 0, "");
  SetViewWidth(500);
  SetViewHeight(400);
}

BuckupFukugenP::~BuckupFukugenP() {}

void BuckupFukugenP::Show(HWND parent, int id) { ShowAs("BuckupFukugenP", parent, id); }

int BuckupFukugenP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base creation runs first. Then the page's elements are shown, with the GetModuruBt()
  // control handed in alongside them.
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  ShowImportElements(this, GetModuruBt());
  return 1;
}

int BuckupFukugenP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  // The client width is floored at 500, so the right-aligned button and the section label never
  // crowd the fixed-width description. For example, a 400-wide window is laid out as if it were
  // 500 wide: the button goes at x=380 and the section label is 470 wide.
  if (c.right < 500) c.right = 500;
  // Each row is placed from the previous one's GetTop or GetBottom, so the moves must run in this
  // order: title, then description, then section, then combo.
  daimeiLb->Move(daimeiLb->GetLeft(), daimeiLb->GetTop(), 350, kImportRowHeight, 0);
  setsumeiLb->Move(daimeiLb->GetLeft() + 10, daimeiLb->GetBottom() + 10, 300, 50, 0);
  runBt->Move(c.right - 120, setsumeiLb->GetTop(), 100, kImportRowHeight, 0);
  sectionLb->Move(20, setsumeiLb->GetBottom() + 10, c.right - 30, kImportRowHeight, 0);
  dateCb->Move(40, sectionLb->GetBottom() + 20, 400, kImportRowHeight, 0);
  // The drop-down list is as wide as the combo itself.
  dateCb->SetComboPopWidth(400);
  // The view size is set again after every layout, and AdjustControl runs only once all sizes are
  // final.
  SetViewWidth(500);
  SetViewHeight(400);
  AdjustControl();
  return 1;
}

int BuckupFukugenP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return PageCommand(this, hwnd, wParam, lParam);
}

void BuckupFukugenP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // Only folders named like backups: an interrupted backup (made under another name) is never
  // offered.
  std::vector<std::string> names = ListKabukaBackups(app->GetBuckupFolder());
  // Reversed, so the name the listing returns last is offered first in the combo.
  std::reverse(names.begin(), names.end());
  // These pointers point into the strings of names. Both vectors live until the function returns,
  // which covers the SetComboItems call.
  std::vector<const char*> items;
  for (const std::string& n : names) items.push_back(n.c_str());
  SetComboItems(dateCb, items.data(), (int)items.size());
  // The page is laid out again only when its window exists. Before that, its first size message
  // does the layout.
  if (hWnd) OnSize(hWnd, 0, 0);
}

// ==== CSVOldDataFukugenTable ====

CSVOldDataFukugenTable::CSVOldDataFukugenTable(VoApliElement* apli)
    : VoCanpusPanelX(VoTextArg("CSVOldDataFukugenTable"), 0, 0, 0, 0, apli) {
  // One scroll step is one row's height.
  GetVerticalScroll()->SetSridMovePower(kImportRowHeight);
  header = CreateVoPanelLabelElement(VoTextArg("取り込む旧式コード"), 0, 0, 0, 0);
  header->GetBackGroundC()->SetDefCr(apli->GetPanel2Cr());
  header->GetPenC()->SetDefCr(apli->GetGray2Cr());
  header->GetFontable()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  // kRows labels are made up front. SetNames only changes their captions, so a longer list shows
  // only its first kRows names.
  for (int r = 0; r < kRows; ++r) {
    rows[r] = CreateVoPanelLabelElement(kNone, 0, 0, 0, 0);
    rows[r]->GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
    rows[r]->GetPenC()->SetDefCr(apli->GetGray2Cr());
    rows[r]->GetFontable()->SetLeftIndent(3);
    rows[r]->GetFontable()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
}

CSVOldDataFukugenTable::~CSVOldDataFukugenTable() {}

void CSVOldDataFukugenTable::Show(HWND parent, int id) { ShowAs("CSVOldDataFukugenTable", parent, id); }

int CSVOldDataFukugenTable::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  // The table has no extra control to show beside its own elements.
  ShowImportElements(this, nullptr);
  return 1;
}

int CSVOldDataFukugenTable::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // The header sits at y=0 and row r at y=kImportRowHeight*(r+1). With a row height of 20, row 2
  // sits at y=60.
  header->Move(1, 0, 150, kImportRowHeight, 0);
  for (int r = 0; r < kRows; ++r) rows[r]->Move(1, kImportRowHeight * (r + 1), 150, kImportRowHeight, 0);
  // 152 is the 1-pixel left offset, the 150-pixel label width and one more pixel.
  SetViewWidth(152);
  // The view is tall enough for the header plus every row.
  SetViewHeight(kImportRowHeight * (kRows + 1));
  AdjustControl();
  return 1;
}

// Captions are set for the first min(kRows, names.size()) rows; rows past the end of names are
// blanked with kNone. The drawing area is redrawn only when it already has a window.
void CSVOldDataFukugenTable::SetNames(const std::vector<std::string>& names) {
  for (int r = 0; r < kRows; ++r) {
    rows[r]->SetCaption(r < (int)names.size() ? VoTextArg(names[r].c_str()) : kNone);
  }
  if (GetCanpusPanelArea()->GetHWND()) GetCanpusPanelArea()->Draw();
}

// An index outside 0..kRows-1 returns a literal instead of reading past the array.
const char* CSVOldDataFukugenTable::GetCellText(int row) {
  return row >= 0 && row < kRows ? rows[row]->GetCaption() : "";
}

// ==== OldDataFukugenP ====

OldDataFukugenP::OldDataFukugenP(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), app(apli) {
  daimeiLb->SetCaption(VoTextArg("旧式データ取込み"));
  setsumeiLb->SetCaption(VoTextArg(
      "旧クイルマーケット（Ver.1.25以前）からご利用の方の為に、旧式のデータを現在の株価データに取込みます。"));
  setsumeiLb->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
  runBt = CreateImportButton(this, apli, "実行", chart_cmd::kOldDataTake, true);
  sectionLb = CreateImportSection(this, apli, "取り込むデータ");
  // The page owns the table: it is created here and released in the destructor.
  table = new CSVOldDataFukugenTable(apli);
  SetViewWidth(550);
  SetViewHeight(800);
}

// The table has its own window, so DestroyAndDelete destroys that window before freeing the
// object.
OldDataFukugenP::~OldDataFukugenP() { DestroyAndDelete(table); }

void OldDataFukugenP::Show(HWND parent, int id) { ShowAs("OldDataFukugenP", parent, id); }

int OldDataFukugenP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  ShowImportElements(this, GetModuruBt());
  // The table becomes a separate child window of the page's drawing area, with id 1. It is shown
  // after the page's own elements.
  table->Show(GetCanpusPanelArea()->GetHWND(), 1);
  return 1;
}

int OldDataFukugenP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  // The layout works from at least 550 by 800, the same size as the page's view.
  if (c.right < 550) c.right = 550;
  if (c.bottom < 800) c.bottom = 800;
  daimeiLb->Move(daimeiLb->GetLeft(), daimeiLb->GetTop(), 250, kImportRowHeight, 0);
  setsumeiLb->Move(daimeiLb->GetLeft(), daimeiLb->GetBottom(), 300, 75, 0);
  runBt->Move(c.right - 120, setsumeiLb->GetTop(), 100, kImportRowHeight, 0);
  sectionLb->Move(20, setsumeiLb->GetBottom() + 10, c.right - 30, kImportRowHeight, 0);
  // Guarded because the table gets its window only in OnCreate, and OnSize may be called without
  // one.
  if (table->GetHWND()) {
    int top = sectionLb->GetBottom() + 10;
    // The table fills from 10 below the section label down to 20 above the floored bottom, at the
    // label's width. For example, with the section bottom at 150 and bottom 800, top is 160 and
    // height is 620.
    MoveWindow(table->GetHWND(), 20, top, sectionLb->GetWidth(), c.bottom - 20 - top, TRUE);
  }
  SetViewWidth(550);
  SetViewHeight(800);
  AdjustControl();
  return 1;
}

int OldDataFukugenP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return PageCommand(this, hwnd, wParam, lParam);
}

void OldDataFukugenP::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  // The table's own InitPanel runs before the page is laid out again.
  table->InitPanel();
  if (hWnd) OnSize(hWnd, 0, 0);
}
