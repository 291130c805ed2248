// The analysis-graph page: the table of definitions and the detail editor under it. The
// editor writes only into the table's rows; a 半値 or 遅行スパン graph needs a period of at
// least one bar, or its line would be computed over nothing.
#include "base/VoCompat.h"
#include "shell/pages/BunsekiP2.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/VoControlStyling.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "text/VoColorText.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace {
// The headers in cell order; each cell index of a row's texts is the header at the same index, so
// 表示 at 1 is kShownCell.
const char* const kHeaders[BunsekiP2TableP::kCells] = {"グラフ名", "表示", "色",     "太さ",  "線種",
                                                       "式",       "種類", "param1", "param2"};
// LayoutRows gives each header exactly this width, so only the name column has a nonzero width
// here.
const int kHeaderWidths[BunsekiP2TableP::kCells] = {250, 40, 0, 0, 0, 0, 0, 0, 0};
// Names of the five built-in graphs; LoadRow locks the 半値 and 遅行スパン choices for a row with one of
// these names.
const char* const kBuiltIn[] = {"転換線", "基準線", "遅行スパン", "先行スパン1", "先行スパン2"};
// Radio captions in kind order: entry i is the radio of kind i + 1, as ChosenKind and ChooseKind
// count them.
const char* const kKindTexts[] = {"半値", "遅行スパン", "先行スパン1", "先行スパン2"};
const char kNoName[] = "グラフ名が入力されていません。";
const char kNoPeriod[] = "本数が入力されていません。1以上の本数を入力してください。";
const char kBadWidth[] = "太さは1から5の中から選んでください。";
// The height of the header row and of every table row alike.
const int kRowHeight = 25;
// The line widths a graph may be drawn with.
const char* const kLineWidths[] = {"1", "2", "3", "4", "5"};
// Must match the entries of kLineWidths, since SetComboItems is given this count.
const int kLineWidthCount = 5;
// The background of the 2nd, 4th, … rows in LayoutRows; odd rows stay white.
const COLORREF kEvenRow = RGB(244, 244, 244);

// The row's cell by its index from 0.
VoMessageRowElement* CellAt(VoPanelMessageRowElement* row, int index) {
  // Walks the row's cell list from the first; an index past the last cell returns null, which
  // SetCell treats as nothing to do.
  VoListXElement* e = row->GetMRList()->GetFirstElement();
  for (int i = 0; e && i < index; ++i) e = e->GetNextElement();
  return static_cast<VoMessageRowElement*>(e);
}

// Looks the column up by name in a result row, so the column order of the SELECT does not matter;
// an absent column gives null.
const char* TextOf(SQLListRow* row, const char* column) {
  SQLListElement* v = row->GetKeyElement(const_cast<char*>(column));
  return v != nullptr ? v->PeekText() : nullptr;
}

// An 8-point page label with the given DrawText flags, used for the parameter rows' fixed words.
VoPanelLabelElement* SmallLabel(VoCanpusPanelX* page, const char* text, unsigned format) {
  VoPanelLabelElement* label = CreatePageLabel(page, text, false);
  label->GetFontable()->SetFontSize(8);
  label->GetFontable()->SetFormat(format);
  return label;
}
}  // namespace

// Exact byte comparison against each built-in name; the name must not be null.
bool IsBuiltInBunsekiName(const char* name) {
  for (const char* b : kBuiltIn) {
    if (strcmp(name, b) == 0) return true;
  }
  return false;
}

// ---- the table ----

BunsekiP2TableP::BunsekiP2TableP(char* caption, int x, int y, int width, int height, ChartApliElement* application)
    : VoCanpusPanelX(caption, x, y, width, height, application), app(application), detailPanel(nullptr) {
  // The message-row area must exist before the headers are attached to it below.
  CreateVoMessageRowCPXArea();
  backGroundC->SetDefCr(app->GetWhiteCr());
  area->GetBackGroundC()->SetDefCr(app->GetWhiteCr());
  for (int i = 0; i < kCells; ++i) {
    VoPanelLabelElement* h = CreateVoPanelLabelElement(VoTextArg(kHeaders[i]), 0, 0, 0, 0);
    h->GetBackGroundC()->SetDefCr(app->GetPanelCr());
    h->GetPenC()->SetDefCr(app->GetPanelInPanelCr());
    h->GetFontable()->SetFontSize(8);
    h->GetFontable()->SetFormat(DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Header 0 becomes the area's fixed corner and the rest its fixed row; the 表示 header is also
    // registered as a fixed column.
    if (i == 0) {
      area->SetFixCornerElm(h);
    } else {
      area->AddFixRowControl(h);
    }
    if (i == kShownCell) area->AddFixColumnControl(h);
    headers[i] = h;
  }
}

void BunsekiP2TableP::Show(HWND parent, int id) { ShowAs("BunsekiP2TableP", parent, id); }

int BunsekiP2TableP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  // The headers are created in the constructor before any window exists, so they are shown here
  // inside the area's window.
  for (VoPanelLabelElement* h : headers) h->Show(area->GetHWND(), 1);
  return 1;
}

// A cell index beyond the row's cells is ignored; for the 表示 cell the text "1" shows the checked
// icon and any other text the unchecked one.
void BunsekiP2TableP::SetCell(VoPanelMessageRowElement* row, int cell, const char* text) {
  VoMessageRowElement* c = CellAt(row, cell);
  if (!c) return;
  c->SetStr(text);
  if (cell == kShownCell) {
    c->IsIcon(1);
    c->SetDefIcon(strcmp(text, "1") == 0 ? GetCheckBoxCheckIcon() : GetCheckBoxIcon());
    c->SetDefIconWidth(16);
    c->SetDefIconHeight(16);
  }
}

// Makes one cell per header, each tied to its header for placement; the row is appended to rows,
// so table order is creation order.
VoPanelMessageRowElement* BunsekiP2TableP::AddRow() {
  VoPanelMessageRowElement* row = CreateVoPanelMessageRowElement(VoTextArg(""), 0, 0, 0, kRowHeight);
  for (int i = 0; i < kCells; ++i) {
    VoMessageRowElement* c = row->GetMRList()->CreateElm();
    c->SetHeader(headers[i]);
    c->SetFontSize(9);
  }
  row->GetPenC()->SetOverCr(app->GetApliThema4Cr());
  row->GetBackGroundC()->SetOverCr(app->GetApliThema4Cr());
  // A row added before the area has a window is not shown by this call.
  if (area->GetHWND()) row->Show(area->GetHWND(), 1);
  rows.push_back(row);
  return row;
}

// A null row appends a new one; the table is laid out after every put, so loading n rows lays it
// out n times.
VoPanelMessageRowElement* BunsekiP2TableP::PutRow(VoPanelMessageRowElement* row, const BunsekiRowTexts& texts) {
  if (!row) row = AddRow();
  for (int i = 0; i < kCells; ++i) SetCell(row, i, texts.cells[i].c_str());
  LayoutRows();
  return row;
}

// Reads the cells in order and stops at kCells or at the row's last cell, so any cells beyond
// those stay as a default BunsekiRowTexts holds them.
BunsekiRowTexts BunsekiP2TableP::RowTexts(VoPanelMessageRowElement* row) {
  BunsekiRowTexts t;
  int i = 0;
  for (VoListXElement* e = row->GetMRList()->GetFirstElement(); e && i < kCells; e = e->GetNextElement(), ++i) {
    t.cells[i] = static_cast<VoMessageRowElement*>(e)->GetStr();
  }
  return t;
}

BunsekiRows BunsekiP2TableP::GetRows() {
  BunsekiRows out;
  for (VoPanelMessageRowElement* row : rows) out.push_back(RowTexts(row));
  return out;
}

// Compares the name cell of each row in table order and returns the first match, so a second row
// with the same name is never found.
VoPanelMessageRowElement* BunsekiP2TableP::FindRow(const char* name) {
  for (VoPanelMessageRowElement* row : rows) {
    if (RowTexts(row).cells[0] == name) return row;
  }
  return nullptr;
}

// The row is first taken out of the vector and of the area's four control lists and its mouse-over
// slot, so nothing keeps its pointer when the element list deletes it last.
void BunsekiP2TableP::RemoveRow(VoPanelMessageRowElement* row) {
  for (auto it = rows.begin(); it != rows.end(); ++it) {
    if (*it != row) continue;
    rows.erase(it);
    break;
  }
  VoPanelControlWrapList* lists[] = {area->GetMessageRowList(), area->GetMouseCheckList(), area->GetSelectionList(),
                                     area->GetSelectionTrueList()};
  for (VoPanelControlWrapList* list : lists) {
    VoPanelControlWrapElement* entry = list->GetControlWrapElement(row);
    if (entry) list->DeleteElm(entry);
  }
  if (area->GetMouseOnElement() == row) area->SetMouseOnElement(nullptr);
  elmList->DeleteElm(row);
  LayoutRows();
}

// Headers are laid left to right, each starting one pixel left of the previous right edge so
// borders overlap; e.g. header 0 at 0 with width 250 puts header 1 at its right edge less one.
void BunsekiP2TableP::LayoutRows() {
  int x = 0;
  for (int i = 0; i < kCells; ++i) {
    headers[i]->Move(x, 0, kHeaderWidths[i], kRowHeight, 0);
    x = headers[i]->GetRight() - 1;
  }
  // The area's fixed left edge is set at the 表示 header's right edge.
  area->SetFixLeft(headers[kShownCell]->GetRight());
  const int right = headers[kCells - 1]->GetRight();
  // Rows start one pixel above the header's bottom and each next row one pixel above the previous
  // bottom, sharing border lines.
  int top = headers[0]->GetBottom() - 1;
  int n = 0;
  for (VoPanelMessageRowElement* row : rows) {
    ++n;
    row->Move(headers[0]->GetLeft() + 1, top, right - headers[0]->GetLeft() - 1, kRowHeight, 0);
    // n counts from 1, so the first row is white and the second gets kEvenRow, alternating on each
    // relayout after a removal.
    row->GetBackGroundC()->SetDefCr(n % 2 == 1 ? app->GetWhiteCr() : kEvenRow);
    int i = 0;
    for (VoListXElement* e = row->GetMRList()->GetFirstElement(); e && i < kCells; e = e->GetNextElement(), ++i) {
      VoMessageRowElement* c = static_cast<VoMessageRowElement*>(e);
      c->SetLeft(headers[i]->GetLeft());
      c->SetWidth(headers[i]->GetWidth());
      // Each cell takes the row's background so the stripe covers the cells too.
      c->SetBuckColor(row->GetBackGroundC()->GetDefCr());
    }
    top = row->GetBottom() - 1;
  }
  AdjustControl();
  RedrawArea();
}

// Rows and headers are placed again on every resize.
int BunsekiP2TableP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  LayoutRows();
  return 1;
}

void BunsekiP2TableP::InitPanel() {
  VoCanpusPanelX::InitPanel();
  while (!rows.empty()) RemoveRow(rows.back());
  // The loaded copy is rebuilt with the rows, so IsUpdate compares against what this read gave.
  loaded.clear();
  VoSqlElement db;
  // A database that does not open leaves the header alone.
  if (SQL_Open(app->GetBunsekiDbPath(), db.GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK) {
    // The result list is emptied before and after the query, so rows from an earlier read never
    // leak into this one.
    SQLList* result = db.GetSqlList();
    result->InitSqlList();
    // The columns are registered by name as text before the query so the callback can fill them.
    for (const char* c : {"graphmei", "hyouji_bl", "cr", "width", "sensyu", "siki", "sonota1", "sonota2", "sonota3"}) {
      result->GetColumnList()->CreateElm(const_cast<char*>(c), kSqlTypeText);
    }
    static const char* const kColumns[kCells] = {"graphmei", "hyouji_bl", "cr",      "width",  "sensyu",
                                                 "siki",     "sonota1",   "sonota2", "sonota3"};
    if (SQL_exec(*db.GetDb(), VoTextArg("SELECT * FROM bunsekitb;"), SetSqlSQListCallback, result, nullptr) ==
        SQLITE_OK) {
      // Each database row goes into a new table row and into loaded alike; a NULL column becomes
      // an empty cell, so an untouched table equals loaded.
      for (VoListXElement* r = result->GetFirstElement(); r; r = r->GetNextElement()) {
        BunsekiRowTexts t;
        for (int i = 0; i < kCells; ++i) {
          const char* v = TextOf(static_cast<SQLListRow*>(r), kColumns[i]);
          t.cells[i] = v ? v : "";
        }
        PutRow(nullptr, t);
        loaded.push_back(t);
      }
    }
    result->InitSqlList();
  }
  // Closes whenever a handle was left, whether or not the open succeeded.
  if (*db.GetDb()) SQL_Close(&db);
  // Runs even when the database did not open, so the headers are still placed.
  LayoutRows();
}

// A double-click is forwarded unchanged to the detail panel, whose LoadRow takes the row from
// lParam; it is dropped while that panel has no window.
int BunsekiP2TableP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoMessageRowDoubleClicked:
      if (detailPanel && detailPanel->GetHWND()) SendMessageA(detailPanel->GetHWND(), WM_COMMAND, wParam, lParam);
      return 1;
    case kVoMessageRowCellClicked:
      for (VoPanelMessageRowElement* row : rows) {
        // lParam carries the clicked cell; only a click on some row's 表示 cell toggles it, and
        // clicks on other cells do nothing.
        if ((LPARAM)CellAt(row, kShownCell) != lParam) continue;
        VoMessageRowElement* cell = reinterpret_cast<VoMessageRowElement*>(lParam);
        // "1" becomes "0" and any other text becomes "1", e.g. an empty cell is switched on.
        SetCell(row, kShownCell, strcmp(cell->GetStr(), "1") == 0 ? "0" : "1");
        RedrawArea();
        break;
      }
      return 1;
    default:
      return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
}

// ---- the detail editor ----

BunsekiP2SyousaiP::BunsekiP2SyousaiP(char* caption, int x, int y, int width, int height, ChartApliElement* application)
    : VoCanpusPanelX(caption, x, y, width, height, application),
      app(application),
      table(nullptr),
      palette(new PagePalette()) {
  backGroundC->SetDefCr(app->GetWhiteCr());
  area->GetBackGroundC()->SetDefCr(app->GetWhiteCr());
  nameLb = CreatePageLabel(this, "グラフ名:", true);
  nameEdit = CreateVoPanelEditElement(VoTextArg(""), 0, 0, 0, 0);
  InitEditElm(app, nameEdit);
  shownCheck = CreateVoPanelCheckBoxElement(VoTextArg("1"), 0, 0, 0, 0);
  InitCheckBoxElm(app, shownCheck);
  shownCheck->SetCheckBoxTitle(VoTextArg("表示"));
  VoOnPageColour(this, shownCheck);
  colourLb = CreatePageLabel(this, "色:", true);
  colourBt = CreatePaletteButton(this, app, palette, "色");
  colourElm = CreateVoPanelColorChoseElement(VoTextArg("背景色"), 0, 0, 0, 0);
  widthLb = CreatePageLabel(this, "太さ:", true);
  widthCombo = CreateVoPanelComboBoxElement(VoTextArg("1"), 0, 0, 0, 0);
  InitComboBoxElm(app, widthCombo);
  // The styling leaves sample rows in the list: these take their place.
  SetComboItems(widthCombo, kLineWidths, kLineWidthCount);
  styleLb = CreatePageLabel(this, "線種:", true);
  styleCombo = CreateVoPanelComboBoxElement(VoTextArg(kGraphLineStyleTexts[0]), 0, 0, 0, 0);
  InitComboBoxElm(app, styleCombo);
  // The style combo gets the first three style texts; its caption starts as the first of them.
  SetComboItems(styleCombo, kGraphLineStyleTexts, 3);
  formulaLb = CreatePageLabel(this, "式:", true);
  formulaEdit = CreateVoPanelMultiLineEditElement(VoTextArg(""), 0, 0, 0, 0);
  InitMultiLineEditElm(app, formulaEdit);
  registerBt = CreatePageButton(this, app, "登録", chart_cmd::kBunsekiRegister);
  deleteBt = CreatePageButton(this, app, "削除", chart_cmd::kBunsekiDelete);
  kindLb = CreatePageLabel(this, "種類:", true);
  // Four kind radios in kind order; this panel listens to them so their value changes reach
  // OnCommand's kValueChanged case.
  for (int i = 0; i < 4; ++i) {
    kindRbs[i] = CreateVoPanelRadioButtonElement(VoTextArg(kKindTexts[i]), 0, 0, 0, 0);
    InitRadioButtonElm(app, kindRbs[i]);
    VoOnPageColour(this, kindRbs[i]);
    kindRbs[i]->GetFontable()->SetFontSize(8);
    kindRbs[i]->SetListener(this);
  }
  // Each radio lists the other three in its group of other radios.
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (i != j) kindRbs[i]->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(kindRbs[j]);
    }
  }
  // Rows of these kinds come only from the table.
  kindRbs[kKindSenkou1 - 1]->isEnable(0);
  kindRbs[kKindSenkou2 - 1]->isEnable(0);
  const unsigned left = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  const unsigned centre = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
  // The words around each kind's parameter; OnSize places only the chosen kind's row and hides the
  // others at zero size.
  hanneLb1 = SmallLabel(this, "過去", left);
  hanneLb2 = SmallLabel(this, "本の半値", left);
  chikouLb1 = SmallLabel(this, "当日の終値を", left);
  chikouLb2 = SmallLabel(this, "本後ろに記入", left);
  senkou1To = SmallLabel(this, "と", left);
  senkou1Tail = SmallLabel(this, "の半値を26本前に記入", left);
  senkou2Lb1 = SmallLabel(this, "過去", left);
  senkou2Tail = SmallLabel(this, "の半値を26本前に記入", left);
  hanneEdit = CreateVoPanelHankakuNumberEditElement(VoTextArg(""), 0, 0, 0, 0);
  InitEditElm(app, hanneEdit);
  chikouEdit = CreateVoPanelHankakuNumberEditElement(VoTextArg(""), 0, 0, 0, 0);
  InitEditElm(app, chikouEdit);
  kijunLb = SmallLabel(this, "基準線", centre);
  tenkanLb = SmallLabel(this, "転換線", centre);
  span52Lb = SmallLabel(this, "52", centre);
}

// The palette is owned here alone, unlike the elements of the element list.
BunsekiP2SyousaiP::~BunsekiP2SyousaiP() { VoDestroyAndDelete(palette); }

void BunsekiP2SyousaiP::Show(HWND parent, int id) { ShowAs("BunsekiP2SyousaiP", parent, id); }

int BunsekiP2SyousaiP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  // An element with a nonzero HMenu is shown with it as its id; the others get 1.
  for (VoListXElement* e = elmList->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    int id = (int)(INT_PTR)element->GetHMenu();
    element->Show(area->GetHWND(), id != 0 ? id : 1);
  }
  // The palette is shown under this panel's window and becomes the area's colour popup.
  palette->Show(hwnd, 1);
  palette->SetPage(this);
  area->SetColorPop(palette);
  return 1;
}

// kKindNone has no row, so OnSize hides every row and places none.
std::vector<VoPanelControlElement*> BunsekiP2SyousaiP::ParamRow(BunsekiKind kind) {
  switch (kind) {
    case kKindHanne:
      return {hanneLb1, hanneEdit, hanneLb2};
    case kKindChikou:
      return {chikouLb1, chikouEdit, chikouLb2};
    case kKindSenkou1:
      return {kijunLb, senkou1To, tenkanLb, senkou1Tail};
    case kKindSenkou2:
      return {senkou2Lb1, span52Lb, senkou2Tail};
    default:
      return {};
  }
}

// Three rows stacked 10 pixels apart: name and 表示, colour, width and style, then the kinds and
// under them the chosen kind's parameter row.
int BunsekiP2SyousaiP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  const int h = kPageRowHeight;
  nameLb->Move(10, 10, 70, h, 0);
  nameEdit->Move(nameLb->GetRight() + 5, 10, 200, h, 0);
  shownCheck->Move(nameEdit->GetRight() + 10, 10, 60, h, 0);
  const int y2 = nameLb->GetBottom() + 10;
  colourLb->Move(10, y2, 70, h, 0);
  colourElm->Move(colourLb->GetRight() + 5, y2, 25, 25, 0);
  colourBt->Move(colourElm->GetRight() + 1, y2, 12, h, 0);
  widthLb->Move(colourBt->GetRight() + 10, y2, 35, h, 0);
  widthCombo->Move(widthLb->GetRight() + 5, y2, 30, h, 0);
  styleLb->Move(widthCombo->GetRight() + 10, y2, 35, h, 0);
  styleCombo->Move(styleLb->GetRight() + 5, y2, 80, h, 0);
  // The formula is loaded and registered but never shown.
  formulaLb->Move(0, 0, 0, 0, 0);
  formulaEdit->Move(0, 0, 0, 0, 0);
  const int y3 = colourLb->GetBottom() + 10;
  kindLb->Move(10, y3, 70, h, 0);
  const int widths[4] = {50, 80, 90, 90};
  int x = kindLb->GetRight() + 5;
  for (int i = 0; i < 4; ++i) {
    kindRbs[i]->Move(x, y3, widths[i], h, 0);
    x = kindRbs[i]->GetRight() + 2;
  }
  // All parameter rows are first shrunk to nothing so only the chosen kind's shows after a change
  // of kind.
  for (BunsekiKind k : {kKindHanne, kKindChikou, kKindSenkou1, kKindSenkou2}) {
    for (VoPanelControlElement* e : ParamRow(k)) e->Move(0, 0, 0, 0, 0);
  }
  const BunsekiKind kind = ChosenKind();
  const int y4 = kindRbs[0]->GetBottom() + 10;
  const int x0 = kindRbs[0]->GetLeft();
  switch (kind) {
    case kKindHanne:
      hanneLb1->Move(x0, y4, 30, h, 0);
      hanneEdit->Move(hanneLb1->GetRight(), y4, 60, h, 0);
      hanneLb2->Move(hanneEdit->GetRight() + 2, y4, 120, h, 0);
      break;
    case kKindChikou:
      chikouLb1->Move(x0, y4, 70, h, 0);
      chikouEdit->Move(chikouLb1->GetRight(), y4, 60, h, 0);
      chikouLb2->Move(chikouEdit->GetRight() + 2, y4, 150, h, 0);
      break;
    case kKindSenkou1:
      kijunLb->Move(x0, y4, 100, h, 0);
      senkou1To->Move(kijunLb->GetRight() + 4, y4, 17, h, 0);
      tenkanLb->Move(senkou1To->GetRight(), y4, 100, h, 0);
      senkou1Tail->Move(tenkanLb->GetRight() + 2, y4, 200, h, 0);
      break;
    case kKindSenkou2:
      senkou2Lb1->Move(x0, y4, 30, h, 0);
      span52Lb->Move(senkou2Lb1->GetRight(), y4, 40, h, 0);
      senkou2Tail->Move(span52Lb->GetRight(), y4, 200, h, 0);
      break;
    default:
      break;
  }
  // 先行スパン2's row would stand here whichever kind is chosen.
  registerBt->Move(c.right - 195, y4 + h + 50, 100, h, 0);
  deleteBt->Move(registerBt->GetRight() + 5, registerBt->GetTop(), 70, h, 0);
  AdjustControl();
  RedrawArea();
  return 1;
}

// The first selected radio decides: radio i gives kind i + 1, e.g. the third radio gives
// kKindSenkou1; none selected gives kKindNone.
BunsekiKind BunsekiP2SyousaiP::ChosenKind() {
  for (int i = 0; i < 4; ++i) {
    if (kindRbs[i]->isSelect()) return static_cast<BunsekiKind>(i + 1);
  }
  return kKindNone;
}

// Passing kKindNone clears all four, since i + 1 is never 0.
void BunsekiP2SyousaiP::ChooseKind(BunsekiKind kind) {
  for (int i = 0; i < 4; ++i) kindRbs[i]->isSelect(i + 1 == kind ? 1 : 0);
}

// Fills the editor from the row's cells; a null row leaves everything as it was.
void BunsekiP2SyousaiP::LoadRow(VoPanelMessageRowElement* row) {
  if (!row) return;
  const BunsekiRowTexts t = BunsekiP2TableP::RowTexts(row);
  nameEdit->SetCaption(const_cast<char*>(t.cells[0].c_str()));
  shownCheck->isSelect(t.cells[1] == "1" ? 1 : 0);
  colourElm->SetMyCR(ConvertTCHARtoCR(const_cast<char*>(t.cells[2].c_str())));
  widthCombo->SetCaption(const_cast<char*>(t.cells[3].c_str()));
  // A style code with no text leaves the combo at its previous caption.
  if (const char* style = GraphLineStyleText(atoi(t.cells[4].c_str())))
    styleCombo->SetCaption(const_cast<char*>(style));
  formulaEdit->SetCaption(const_cast<char*>(t.cells[5].c_str()));
  // Only 1 to 4 choose a kind; an empty cell or e.g. "7" reads as kKindNone and clears the radios.
  const int kind = atoi(t.cells[6].c_str());
  ChooseKind(kind >= kKindHanne && kind <= kKindSenkou2 ? static_cast<BunsekiKind>(kind) : kKindNone);
  switch (ChosenKind()) {
    case kKindHanne:
      hanneEdit->SetCaption(const_cast<char*>(t.cells[7].c_str()));
      break;
    case kKindChikou:
      chikouEdit->SetCaption(const_cast<char*>(t.cells[7].c_str()));
      break;
    case kKindSenkou1:
      // 先行スパン1's two parameters are kept in the label captions, not in edits, and Register reads
      // them back from there.
      kijunLb->SetCaption(const_cast<char*>(t.cells[7].c_str()));
      tenkanLb->SetCaption(const_cast<char*>(t.cells[8].c_str()));
      break;
    case kKindSenkou2:
      span52Lb->SetCaption(const_cast<char*>(t.cells[7].c_str()));
      break;
    default:
      break;
  }
  // For a built-in name the 半値 and 遅行スパン radios and edits are disabled; the 先行スパン radios are
  // disabled from the constructor on.
  const bool free = !IsBuiltInBunsekiName(t.cells[0].c_str());
  for (VoPanelControlElement* e : {(VoPanelControlElement*)kindRbs[0], (VoPanelControlElement*)kindRbs[1],
                                   (VoPanelControlElement*)hanneEdit, (VoPanelControlElement*)chikouEdit}) {
    e->isEnable(free ? 1 : 0);
  }
  // Before the window exists only the values are set; afterwards the layout is redone so the
  // chosen kind's parameter row shows.
  if (hWnd) OnSize(hWnd, 0, 0);
  if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
}

// Writes the editor into the row named by the name edit, appending one when none has it, so a
// changed name adds a row instead of renaming.
bool BunsekiP2SyousaiP::Register() {
  if (!table) return false;
  const std::string name = nameEdit->GetCaption();
  if (name.empty()) {
    MessageBoxA(VoModalOwner(hWnd), kNoName, "", MB_OK);
    return false;
  }
  const BunsekiKind kind = ChosenKind();
  std::string param1, param2;
  if (kind == kKindHanne || kind == kKindChikou) {
    param1 = (kind == kKindHanne ? hanneEdit : chikouEdit)->GetCaption();
    // atoi reads "" or "abc" as 0, so those and "0" are refused along with negatives; "12" passes.
    if (atoi(param1.c_str()) < 1) {
      MessageBoxA(VoModalOwner(hWnd), kNoPeriod, "", MB_OK);
      return false;
    }
  } else if (kind == kKindSenkou1) {
    param1 = kijunLb->GetCaption();
    param2 = tenkanLb->GetCaption();
  } else if (kind == kKindSenkou2) {
    param1 = span52Lb->GetCaption();
  }
  // The chart draws a graph 1 to 5 pixels wide: another text (a row stored by hand, an old
  // list's item) would be stored and drawn as nothing.
  const std::string width = widthCombo->GetCaption();
  bool widthKnown = false;
  // Only an exact text match counts: "3" passes, "6" or " 3" are refused.
  for (const char* w : kLineWidths) widthKnown = widthKnown || width == w;
  if (!widthKnown) {
    MessageBoxA(VoModalOwner(hWnd), kBadWidth, "", MB_OK);
    return false;
  }
  VoPanelMessageRowElement* row = table->FindRow(name.c_str());
  BunsekiRowTexts t;
  // An existing row's texts are the base, so cells this editor does not set keep their stored
  // values.
  if (row) t = BunsekiP2TableP::RowTexts(row);
  t.cells[0] = name;
  t.cells[1] = shownCheck->isSelect() ? "1" : "0";
  char colour[32];
  ColourText(colourElm->GetMyCR(), colour, sizeof(colour));
  t.cells[2] = colour;
  t.cells[3] = width;
  // A caption the style table does not know gives 0 and leaves cell 4 as it was.
  const int style = GraphLineStyleCode(styleCombo->GetCaption(), 0);
  if (style) t.cells[4] = std::to_string(style);
  t.cells[5] = formulaEdit->GetCaption();
  // With no kind chosen, cells 6 to 8 keep their stored values.
  if (kind != kKindNone) {
    t.cells[6] = std::to_string((int)kind);
    t.cells[7] = param1;
    // Cell 8 is written for 先行スパン1 or a new row; an existing row of another kind keeps its old
    // cell 8.
    if (kind == kKindSenkou1 || !row) t.cells[8] = param2;
  }
  table->PutRow(row, t);
  return true;
}

// Deletes the row named in the name edit; a name no row has still returns true with nothing
// removed.
bool BunsekiP2SyousaiP::DeleteRow() {
  if (!table) return false;
  const char* name = nameEdit->GetCaption();
  if (!name[0]) {
    MessageBoxA(VoModalOwner(hWnd), kNoName, "", MB_OK);
    return false;
  }
  VoPanelMessageRowElement* row = table->FindRow(name);
  if (row) table->RemoveRow(row);
  return true;
}

int BunsekiP2SyousaiP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case chart_cmd::kBunsekiRegister:
      Register();
      return 1;
    case chart_cmd::kBunsekiDelete:
      DeleteRow();
      return 1;
    // The palette's other-colour choice is taken from the palette itself.
    case chart_cmd::kPaletteOther:
      colourElm->SetMyCR(palette->ChosenColour());
      RedrawArea();
      return 1;
    case chart_cmd::kPaletteSwatch:
      // A move over a swatch reports it too; only the click chooses.
      if (HIWORD(wParam) == VoPanelColorChoseElement::kClickCode) {
        // lParam is the clicked swatch, whose colour is copied before the palette is closed.
        colourElm->SetMyCR(reinterpret_cast<VoPanelColorChoseElement*>(lParam)->GetMyCR());
        ClosePalette(palette);
        RedrawArea();
      }
      return 1;
    case kVoMessageRowDoubleClicked:
      LoadRow(reinterpret_cast<VoPanelMessageRowElement*>(lParam));
      return 1;
    // Only a value change from one of the kind radios relays the panel out; other senders are
    // ignored.
    case vo_cmd::kValueChanged:
      for (VoPanelRadioButtonElement* radio : kindRbs) {
        if (lParam == (LPARAM)radio && hWnd) OnSize(hWnd, 0, 0);
      }
      return 1;
    default:
      return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
}

// ---- the page ----

BunsekiP2::BunsekiP2(char* name, int x, int y, int width, int height, ChartApliElement* application, GraphSettei* daily,
                     GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly)
    : VoPropertyPanelCanpusBase(name, x, y, width, height, application),
      app(application),
      records{daily, weekly, monthly, yearly},
      headingCount(2),
      table(new BunsekiP2TableP(VoTextArg(""), 0, 0, 0, 0, application)),
      detail(new BunsekiP2SyousaiP(VoTextArg(""), 0, 0, 0, 0, application)) {
  // The page's title and description; OnSize hides the description.
  daimeiLb->SetCaption(VoTextArg("分析グラフの編集"));
  setsumeiLb->SetCaption(VoTextArg("分析グラフを編集作成します。"));
  headings[0] = CreateBandLabel(this, app, "登録済み分析グラフ");
  headings[1] = CreateBandLabel(this, app, "分析グラフの編集");
  // Linked both ways: the table forwards double-clicks to the editor, and the editor writes into
  // and looks up the table.
  table->SetDetailPanel(detail);
  detail->SetTable(table);
  SetViewWidth(450);
  SetViewHeight(750);
}

// The editor, which points at the table, goes first.
BunsekiP2::~BunsekiP2() {
  VoDestroyAndDelete(detail);
  VoDestroyAndDelete(table);
}

void BunsekiP2::Show(HWND parent, int id) { ShowAs("BunsekiP", parent, id); }

// The sub-panels are shown inside the page's area after the page's own elements.
int BunsekiP2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  VoShowPageOwnElements(this);
  table->Show(area->GetHWND(), 1);
  detail->Show(area->GetHWND(), 1);
  return 1;
}

// Heading, 300-pixel table, heading, 400-pixel editor, indented 20 under each heading; e.g. a
// client width of 480 gives width 450, a table from x 30 to 460.
int BunsekiP2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  daimeiLb->Move(daimeiLb->GetLeft(), daimeiLb->GetTop(), 250, kPageRowHeight, 0);
  setsumeiLb->Move(0, 0, 0, 0, 0);
  const int width = c.right - 30;
  headings[0]->Move(c.left + 10, daimeiLb->GetBottom() + 10, width, kPageRowHeight, 0);
  RECT t = {headings[0]->GetLeft() + 20, headings[0]->GetBottom() + 10, 0, 0};
  t.right = t.left + width - 20;
  t.bottom = t.top + 300;
  if (table->GetHWND()) table->Move(t.left, t.top, t.right - t.left, t.bottom - t.top, TRUE);
  headings[1]->Move(headings[0]->GetLeft(), t.bottom + 20, width, kPageRowHeight, 0);
  RECT d = {headings[1]->GetLeft() + 20, headings[1]->GetBottom() + 10, 0, 0};
  d.right = d.left + width - 20;
  d.bottom = d.top + 400;
  if (detail->GetHWND()) detail->Move(d.left, d.top, d.right - d.left, d.bottom - d.top, TRUE);
  // The page's own mouse handling leaves the two sub-panels alone.
  *area->GetMouseMoveEscapeRect() = t;
  *area->GetMouseMoveEscapeRect2() = d;
  SetViewWidth(450);
  SetViewHeight(750);
  AdjustControl();
  return 1;
}

void BunsekiP2::InitPanel() {
  VoPropertyPanelCanpusBase::InitPanel();
  table->InitPanel();
}

// Compares the current rows with those InitPanel read, so an edit undone by hand reads as
// unchanged; TakeRowsAsLoaded resets the base.
int BunsekiP2::IsUpdate() { return SameBunsekiRows(table->GetRows(), table->GetLoaded()) ? 0 : 1; }

int BunsekiP2::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int command = LOWORD(wParam);
  // Form commands go straight to VoCanpusPanelX's handler, bypassing VoPropertyPanelCanpusBase's;
  // a page-back goes to the parent with this page as lParam, and everything else stops here with
  // 1.
  if (IsFormCommand(command)) return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  if (command == vo_cmd::kPageBack) return PassPageCommand(hwnd, wParam, (LPARAM)this);
  return 1;
}
