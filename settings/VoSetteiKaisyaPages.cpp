// The company page and the fiscal-year page: their elements and places, the company keys of
// the settings table, and the fiscal-year file's load and save. A save writes everything it
// can keep or nothing: the fiscal years in one transaction, the company keys in one batch.
#include "base/VoCompat.h"
#include "VoSetteiKaisyaPages.h"
#include "KaisyaNendo.h"
#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "gdi/VoSharedResources.h"
#include <stdio.h>
#include <string>

namespace {
// Both are DrawText flag sets: one line, vertically centred, with the first left-aligned and cut
// off with an ellipsis when too long, and the second centred across the label.
const unsigned kLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const unsigned kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
// Every row on both pages is this tall; the fiscal-year rows step by one pixel less, 24, so
// neighbouring borders overlap.
const int kRowHeight = 25;
// A writable buffer for the char* caption parameters of elements that start with no text, shared
// by all of them.
char kEmpty[] = "";

// ---- company page ----

const char* const kCompanyKeys[] = {"kaisyajyohou_syamei_ed",
                                    "kaisyajyohou_yuubinbangou_1_ed",
                                    "kaisyajyohou_yuubinbangou_2_ed",
                                    "kaisyajyohou_address_ed",
                                    "kaisyajyohou_tel_ed",
                                    "kaisyajyohou_fax_ed",
                                    "kaisyajyohou_web_ed"};
// Must match the entries of kCompanyKeys and the order of the edits array in
// VoSetteiKaisyaJyouhou::Update, which pairs them by index.
const int kCompanyKeyCount = 7;

// The label is made with zero geometry because OnSize places it; both colours are the area
// background, and the application styling is applied only when there is an application object.
VoPanelLabelElement* CompanyLabel(VoCanpusPanelX* page, VoApliElement* apli, const char* text) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(const_cast<char*>(text), 0, 0, 0, 0);
  if (apli) InitLabelElmPanel(apli, label);
  SetLabelColours(label, SetteiAreaBack(page), SetteiAreaBack(page));
  label->GetFontable()->SetFormat(kLeftLine);
  return label;
}

// Takes an element already created so that any edit kind can pass through, registers it in the
// page's tab order and edited list, and returns it so the constructor can assign it in one
// expression.
VoPanelEditElement* CompanyEdit(VoCanpusPanelX* page, VoApliElement* apli, VoPanelEditElement* e) {
  if (apli) InitEditElm(apli, e);
  e->GetFontable()->SetFormat(kLeftLine);
  AddToTabOrder(page, e);
  AddToEdited(page, e);
  return e;
}

// ---- fiscal-year page ----

const char kCreateNendoTable[] =
    "CREATE TABLE IF NOT EXISTS 'kaisyanendojyouhou_tb' (id INT PRIMARY KEY,kimei TEXT,kisuu TEXT,nengo TEXT,"
    "kisyuhajime_nen TEXT,kisyuhajime_tuki TEXT,kisyuowari_nen TEXT,kisyuowari_tuki TEXT,sonota1 TEXT,sonota2 "
    "TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT)";
// The eight placeholders follow the order in which Update creates each row's elements: id first,
// then the seven names of kNendoColumns.
const char kInsertNendo[] =
    "INSERT INTO 'kaisyanendojyouhou_tb' "
    "(id,kimei,kisuu,nengo,kisyuhajime_nen,kisyuhajime_tuki,kisyuowari_nen,kisyuowari_tuki)values "
    "(?,?,?,?,?,?,?,?);";
// Index c names the column stored from and loaded into row.edits[c]; the constructor makes edits 0
// and 2 general text edits and the rest number edits.
const char* const kNendoColumns[] = {"kimei",          "kisuu",          "nengo", "kisyuhajime_nen", "kisyuhajime_tuki",
                                     "kisyuowari_nen", "kisyuowari_tuki"};
// The first, empty title sits above the row numbers; the last two each cover a year edit, a dash
// and a month edit.
const char* const kColumnTitles[] = {"", "期名", "期数", "年号", "期首始め(年-月)", "期首終り(年-月)"};
// The two 173 widths fit a year-month pair exactly: year 75 wide at the left, dash at left+74 to
// left+99, month at left+98 to left+173.
const int kColumnWidths[] = {25, 200, 40, 40, 173, 173};
// A row must have these edits filled to be kept: name, first year and month, last year and month.
const int kRequired[] = {0, 3, 4, 5, 6};

// Runs a statement with no row callback; used only for table creation, the delete and transaction
// control, where SQLITE_OK is the only success.
bool Control(sqlite3* db, const char* sql) {
  return SQL_exec(db, const_cast<char*>(sql), nullptr, nullptr, nullptr) == SQLITE_OK;
}
}  // namespace

// ==== VoSetteiKaisyaJyouhou ====

VoSetteiKaisyaJyouhou::VoSetteiKaisyaJyouhou(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"自社会社名", "住所", "TEL・FAX", "ホームページアドレス", "画像"};
  // Builds the icon, the title and five section headers into head; OnSize places the page's
  // sections by these header indexes, 0 to 4.
  CreateSetteiHead(this, apli, GetKaisya64Icon(), "自社会社情報", 15, headers, 5, &head);
  iconLb = head.icon;
  titleLb = head.title;
  for (int i = 0; i < 5; ++i) headerLb[i] = head.headers[i];
  // CompanyEdit registers each edit as it is created, so the order of these lines is the order in
  // which the edits enter the tab order.
  syameiEd = CompanyEdit(this, apli, CreateVoPanelEditElement(kEmpty, 0, 0, 0, 0));
  yuubinLb = CompanyLabel(this, apli, "〒");
  yuubinbangou1Ed = CompanyEdit(this, apli, CreateVoPanelHankakuNumberEditElement(kEmpty, 0, 0, 0, 0));
  dashLb = CompanyLabel(this, apli, "―");
  yuubinbangou2Ed = CompanyEdit(this, apli, CreateVoPanelHankakuNumberEditElement(kEmpty, 0, 0, 0, 0));
  addressEd = CompanyEdit(this, apli, CreateVoPanelEditElement(kEmpty, 0, 0, 0, 0));
  telLb = CompanyLabel(this, apli, "TEL");
  telEd = CompanyEdit(this, apli, CreateVoPanelHankakuEditElement(kEmpty, 0, 0, 0, 0));
  faxLb = CompanyLabel(this, apli, "FAX");
  faxEd = CompanyEdit(this, apli, CreateVoPanelHankakuEditElement(kEmpty, 0, 0, 0, 0));
  // Unlike the other edits, the web address starts with a prefix text already in it.
  webEd = CompanyEdit(this, apli, CreateVoPanelHankakuEditElement(const_cast<char*>("http://"), 0, 0, 0, 0));
  logoLb = CompanyLabel(this, apli, "ロゴ:");
  syainLb = CompanyLabel(this, apli, "社印:");
}

VoSetteiKaisyaJyouhou::~VoSetteiKaisyaJyouhou() {}

void VoSetteiKaisyaJyouhou::Show(HWND parent, int id) { ShowAs("VoSetteiKaisyaJyouhou", parent, id); }

int VoSetteiKaisyaJyouhou::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

// The base size handling runs first, then the head, then each section is chained under the element
// above it, so moving one element moves everything after it.
int VoSetteiKaisyaJyouhou::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  PlaceSetteiHead(hwnd, iconLb, titleLb, headerLb[0]);
  VoPanelLabelElement* h1 = headerLb[0];
  // Puts a section header 10 pixels below the given element, with the first header's left edge,
  // width and height.
  auto headerBelow = [h1](VoPanelLabelElement* h, VoPanelControlElement* above) {
    h->Move(h1->GetLeft(), above->GetBottom() + 10, h1->GetWidth(), h1->GetHeight(), 0);
  };
  syameiEd->Move(h1->GetLeft() + 10, h1->GetBottom() + 10, 400, kRowHeight, 0);
  headerBelow(headerLb[1], syameiEd);
  VoPanelLabelElement* h2 = headerLb[1];
  yuubinLb->Move(h2->GetLeft() + 10, h2->GetBottom() + 10, 30, kRowHeight, 0);
  // Postal row: a 30-wide mark, 5 gap, 100-wide edit, 5 gap, 20-wide dash, then the second edit
  // directly after the dash, all on the mark's top.
  yuubinbangou1Ed->Move(yuubinLb->GetRight() + 5, yuubinLb->GetTop(), 100, kRowHeight, 0);
  dashLb->Move(yuubinbangou1Ed->GetRight() + 5, yuubinLb->GetTop(), 20, kRowHeight, 0);
  yuubinbangou2Ed->Move(dashLb->GetRight(), yuubinLb->GetTop(), 100, kRowHeight, 0);
  // Aligned with the company name, not with the postal mark, so both sections' edits share one
  // left edge.
  addressEd->Move(syameiEd->GetLeft(), yuubinbangou2Ed->GetBottom() + 10, 600, kRowHeight, 0);
  headerBelow(headerLb[2], addressEd);
  VoPanelLabelElement* h3 = headerLb[2];
  telLb->Move(h3->GetLeft() + 10, h3->GetBottom() + 10, 30, kRowHeight, 0);
  telEd->Move(telLb->GetRight() + 5, telLb->GetTop(), 200, kRowHeight, 0);
  faxLb->Move(telEd->GetRight() + 15, telLb->GetTop(), 30, kRowHeight, 0);
  faxEd->Move(faxLb->GetRight() + 5, telLb->GetTop(), 200, kRowHeight, 0);
  headerBelow(headerLb[3], faxEd);
  VoPanelLabelElement* h4 = headerLb[3];
  webEd->Move(h4->GetLeft() + 10, h4->GetBottom() + 10, 500, kRowHeight, 0);
  headerBelow(headerLb[4], webEd);
  VoPanelLabelElement* h5 = headerLb[4];
  logoLb->Move(h5->GetLeft() + 10, h5->GetBottom() + 10, 50, kRowHeight, 0);
  // The seal label starts 300 pixels right of the logo label.
  syainLb->Move(logoLb->GetRight() + 300, logoLb->GetTop(), 50, kRowHeight, 0);
  // The 600-wide address edit is the widest row, since every row starts 10 pixels in from the same
  // left, so it sets the content width; the seal label, placed last, sets the height.
  FinishSetteiLayout(this, addressEd->GetRight() + 10, syainLb->GetBottom() + 10);
  return 1;
}

int VoSetteiKaisyaJyouhou::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return ServeSetteiPageCommand(this, hwnd, wParam, lParam);
}

void VoSetteiKaisyaJyouhou::DrawSetsumeiLb(VoPanelLabelElement* label) { SetSetteiExplanation(label, kEmpty); }

void VoSetteiKaisyaJyouhou::Update() {
  VoPanelEditElement* edits[kCompanyKeyCount] = {syameiEd, yuubinbangou1Ed, yuubinbangou2Ed, addressEd, telEd, faxEd,
                                                 webEd};
  // Each value is copied out: an element's caption copy lasts only until its next reading.
  std::string values[kCompanyKeyCount];
  // Each row points into the matching string in values, so values must live until SaveSetteiPage
  // returns, as both locals do.
  VoSetteiKoumoku rows[kCompanyKeyCount];
  for (int i = 0; i < kCompanyKeyCount; ++i) {
    values[i] = edits[i]->GetCaption();
    rows[i] = {kCompanyKeys[i], values[i].c_str()};
  }
  // The same seven edits as base pointers, in key order, for the save to mark once it has stored
  // them.
  VoPanelControlElement* saved[kCompanyKeyCount];
  for (int i = 0; i < kCompanyKeyCount; ++i) saved[i] = edits[i];
  SaveSetteiPage(apliElm, sqlElm, rows, kCompanyKeyCount, "保存しました。", saved, kCompanyKeyCount);
}

// ==== VoSetteiKaisyaNendoJyouhou ====

VoSetteiKaisyaNendoJyouhou::VoSetteiKaisyaNendoJyouhou(char* caption, int x, int y, int width, int height,
                                                       VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli), rows(new NendoRow[kRows]) {
  // The table area must exist before anything below, which colours it and adds controls to it.
  CreateVoTableCPXArea();
  if (apli) {
    area->GetPenC()->SetDefCr(apli->GetPanelInPanelCr());
    area->GetBackGroundC()->SetDefCr(apli->GetWhiteCr());
  }
  VoSetteiHead head;
  const char* headers[] = {"年度情報"};
  CreateSetteiHead(this, apli, GetKaisya64Icon(), "会社年度情報", 15, headers, 1, &head);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  // Without an application object the headers fall back to fixed grays.
  COLORREF panel = apli ? apli->GetPanelCr() : GetGray5Cr();
  COLORREF panelInPanel = apli ? apli->GetPanelInPanelCr() : GetGray4Cr();
  // Captures panel, panelInPanel and apli by reference; it is used only inside this constructor
  // while they are alive.
  auto styleHeader = [&](VoPanelLabelElement* label) {
    if (apli) InitLabelElmPanel(apli, label);
    SetLabelColours(label, panel, panelInPanel);
    label->GetFontable()->SetFormat(kCentred);
  };
  for (int c = 0; c < 6; ++c) {
    columnLb[c] = CreateVoPanelLabelElement(const_cast<char*>(kColumnTitles[c]), 0, 0, 0, 0);
    styleHeader(columnLb[c]);
  }
  VoPanelControlElement* fixed[] = {iconLb,      titleLb,     headerLb,    columnLb[0], columnLb[1],
                                    columnLb[2], columnLb[3], columnLb[4], columnLb[5]};
  // These nine go to the area as fixed-row controls; the row elements below do not.
  for (VoPanelControlElement* e : fixed) area->AddFixRowControlNonResize(e);

  // Each row gets a number label from 1 to 200 and its own key-down list, into which its seven
  // edits are put in column order.
  for (int i = 0; i < kRows; ++i) {
    NendoRow& row = rows[i];
    char number[16];
    snprintf(number, sizeof(number), "%d", i + 1);
    row.number = CreateVoPanelLabelElement(number, 0, 0, 0, 0);
    styleHeader(row.number);
    VoPanelControlWrapList* keys = area->GetKeyDownListList()->CreateVoPanelControlWrapList();
    for (int c = 0; c < kEdits; ++c) {
      VoPanelEditElement* e = (c == 0 || c == 2) ? CreateVoPanelEditElement(kEmpty, 0, 0, 0, 0)
                                                 : CreateVoPanelHankakuNumberEditElement(kEmpty, 0, 0, 0, 0);
      if (apli) InitEditElm(apli, e);
      AddToTabOrder(this, e, keys);
      AddToEdited(this, e);
      row.edits[c] = e;
      // After the first-year edit (3) and the last-year edit (5) a bold dash label is made;
      // dashes[0] belongs to the first period and dashes[1] to the last.
      if (c == 3 || c == 5) {
        VoPanelLabelElement* dash = CreateVoPanelLabelElement(const_cast<char*>("-"), 0, 0, 0, 0);
        dash->GetFontable()->SetFontSize(9);
        dash->GetFontable()->SetFontWeight(700);
        dash->GetFontable()->SetFormat(kCentred);
        SetLabelColours(dash, SetteiAreaBack(this), GetGray4Cr());
        row.dashes[c == 3 ? 0 : 1] = dash;
      }
    }
  }
  // One scroll step moves by one row height.
  verticalBar->SetSridMovePower(kRowHeight);
}

// Only the row array is freed here; the labels and edits it points to belong to the element list.
VoSetteiKaisyaNendoJyouhou::~VoSetteiKaisyaNendoJyouhou() { delete[] rows; }

void VoSetteiKaisyaNendoJyouhou::Show(HWND parent, int id) { ShowAs("VoSetteiKaisyaNendoJyouhou", parent, id); }

int VoSetteiKaisyaNendoJyouhou::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiKaisyaNendoJyouhou::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  RECT c = SetteiClientOf(hwnd);
  iconLb->Move(20, 10, 64, 64, 0);
  titleLb->Move(iconLb->GetRight() + 2, iconLb->GetTop(), 300, 64, 0);
  // The section header stretches to 10 pixels short of the client area's right edge.
  headerLb->Move(iconLb->GetLeft(), titleLb->GetBottom() + 10, c.right - iconLb->GetLeft() - 10, kRowHeight, 0);
  columnLb[0]->Move(headerLb->GetLeft() + 10, headerLb->GetBottom() + 10, kColumnWidths[0], kRowHeight, 0);
  for (int i = 1; i < 6; ++i) {
    // Each column title starts one pixel left of the previous one's right edge, so adjacent
    // borders share a line.
    columnLb[i]->Move(columnLb[i - 1]->GetRight() - 1, columnLb[0]->GetTop(), kColumnWidths[i], kRowHeight, 0);
  }
  int top = columnLb[0]->GetBottom() + 1;
  // Row i's top is the column titles' bottom + 1 + 24 × i; for example, row 3 (index 2) is 49
  // pixels below row 1's top.
  for (int i = 0; i < kRows; ++i, top += kRowHeight - 1) {
    NendoRow& row = rows[i];
    row.number->Move(columnLb[0]->GetLeft(), top, columnLb[0]->GetWidth(), kRowHeight, 0);
    // Edits 0 to 2 fill title columns 1 to 3 exactly.
    for (int col = 0; col < 3; ++col) {
      row.edits[col]->Move(columnLb[col + 1]->GetLeft(), top, columnLb[col + 1]->GetWidth(), kRowHeight, 0);
    }
    // half 0 lays out edits 3 and 4 under title column 4, half 1 lays out edits 5 and 6 under
    // title column 5.
    for (int half = 0; half < 2; ++half) {
      VoPanelLabelElement* header = columnLb[4 + half];
      VoPanelEditElement* year = row.edits[3 + half * 2];
      VoPanelEditElement* month = row.edits[4 + half * 2];
      VoPanelLabelElement* dash = row.dashes[half];
      year->Move(header->GetLeft(), top, 75, kRowHeight, 0);
      dash->Move(year->GetRight() - 1, top, 25, kRowHeight, 0);
      month->Move(dash->GetRight() - 1, top, 75, kRowHeight, 0);
    }
  }
  // Everything above the first period row stays put as the area scrolls.
  area->SetFixTop(columnLb[0]->GetBottom());
  NendoRow& last = rows[kRows - 1];
  // The content extent reaches 500 pixels past the last column and ends one pixel above the last
  // row's bottom, offset by the area's position.
  FinishSetteiLayout(this, area->GetLeft() + 500 + columnLb[5]->GetRight(),
                     area->GetTop() + last.number->GetBottom() - 1);
  return 1;
}

// Goes straight to VoCanpusPanelX, not through ServeSetteiPageCommand as the company page does.
int VoSetteiKaisyaNendoJyouhou::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
}

void VoSetteiKaisyaNendoJyouhou::InitPanel() {
  VoSetteiPanelElement::InitPanel();
  YomikomiSqlElement();
  // Draw offsets and both scroll bars go back to their starting position before the relayout, so
  // the table shows its first rows and columns.
  DrawLeft = 1;
  DrawTop = 1;
  verticalBar->SetSriderPosition(1);
  horizonBar->SetSriderPosition(1);
  // Relayout with the current client size only when the page already has a window; before that,
  // OnSize runs when the window is sized.
  if (hWnd) {
    RECT c = SetteiClientOf(hWnd);
    OnSize(hWnd, 0, MAKELPARAM(c.right, c.bottom));
  }
  // The area is redrawn and repainted only if it has its own window.
  if (area->GetHWND()) {
    area->Draw();
    InvalidateRect(area->GetHWND(), nullptr, FALSE);
  }
}

void VoSetteiKaisyaNendoJyouhou::DrawSetsumeiLb(VoPanelLabelElement* label) { SetSetteiExplanation(label, kEmpty); }

void VoSetteiKaisyaNendoJyouhou::YomikomiSqlElement() {
  SetteiLoadingPopup loading(apliElm);
  char path[VoApliElement::kTextSize];
  SetKaisyanendoJyouhouFilePath(path, apliElm);
  // A load only reads: a missing file stays missing and the table stays as it is.
  sqlElm->SetSqlRet(SQL_Open_ReadOnly(path, sqlElm->GetDb()));
  SELECTSQL_kaisyanendojyouhou(path, sqlElm);
  // The file is closed before the rows are read; the list read below is the one
  // SELECTSQL_kaisyanendojyouhou filled in sqlElm.
  SQL_Close(sqlElm);
  for (VoListXElement* r = sqlElm->GetSqlList()->GetFirstElement(); r; r = r->GetNextElement()) {
    SQLListRow* stored = static_cast<SQLListRow*>(r);
    SQLListElement* id = stored->GetKeyElement(const_cast<char*>("id"));
    // A stored row whose id is missing or outside 1 to 200 is skipped; id 5 fills the fifth table
    // row, rows[4].
    if (id == nullptr || id->GetValue() < 1 || id->GetValue() > kRows) continue;
    NendoRow& row = rows[id->GetValue() - 1];
    for (int c = 0; c < kEdits; ++c) {
      SQLListElement* value = stored->GetKeyElement(const_cast<char*>(kNendoColumns[c]));
      // A column absent from the stored row leaves that edit as it is; a column with no text sets
      // an empty caption.
      if (value == nullptr) continue;
      const char* text = value->PeekText();
      row.edits[c]->SetInitCaption(const_cast<char*>(text ? text : ""));
    }
  }
}

void VoSetteiKaisyaNendoJyouhou::Update() {
  SetteiLoadingPopup loading(apliElm);
  // The complete rows, as the batch writes them; incomplete rows are left out, not the end.
  sqlElm->InitSqlList();
  SQLList* list = sqlElm->GetSqlList();
  // Records which table rows went into the batch, so the marking after a successful save knows
  // them.
  bool complete[kRows] = {};
  int nComplete = 0;
  for (int i = 0; i < kRows; ++i) {
    bool whole = true;
    // A row is complete only if name, first year, first month, last year and last month are all
    // non-empty; era and period number may be blank.
    for (int c : kRequired) whole = whole && rows[i].edits[c]->GetCaption()[0] != '\0';
    if (!whole) continue;
    complete[i] = true;
    ++nComplete;
    SQLListRow* row = list->CreateElm();
    char id[16];
    snprintf(id, sizeof(id), "%d", i + 1);
    // The id is the table row's number as text, 1 to 200, so a load puts it back in the same row.
    row->CreateElm(const_cast<char*>("id"), kSqlTypeText)->SetText(id);
    for (int c = 0; c < kEdits; ++c) {
      row->CreateElm(const_cast<char*>(kNendoColumns[c]), kSqlTypeText)->SetText(rows[i].edits[c]->GetCaption());
    }
  }

  bool saved = false;
  char path[VoApliElement::kTextSize];
  SetKaisyanendoJyouhouFilePath(path, apliElm);
  // The file holds exactly the rows the page shows: a page the user emptied empties the table,
  // or the cleared periods would come back at the next load.
  if (path[0] != '\0' && SQL_Open(path, sqlElm->GetDb()) == SQLITE_OK) {
    sqlite3* db = *sqlElm->GetDb();
    // One transaction: the old rows go only when every new one was written.
    if (Control(db, kCreateNendoTable) && Control(db, "BEGIN")) {
      bool ok = Control(db, "DELETE FROM 'kaisyanendojyouhou_tb'");
      // With no complete rows the transaction only deletes, leaving the table empty.
      if (ok && nComplete > 0) {
        ExecSqlElm(const_cast<char*>(kInsertNendo), sqlElm);
        // The batch counts only if it had no error and inserted every complete row; three complete
        // rows need a success count of exactly 3.
        ok = sqlElm->GetErrorCnt() == 0 && sqlElm->GetSuccessCnt() == nComplete;
      }
      saved = ok && Control(db, "COMMIT");
      // Any failure rolls back, so the old rows stay.
      if (!saved) Control(db, "ROLLBACK");
    }
  }
  // Closed on every path, including when the open failed.
  SQL_Close(sqlElm);

  // Rows are marked saved only after a commit; partly filled rows stay unsaved because they were
  // not written.
  if (saved) {
    for (int i = 0; i < kRows; ++i) {
      bool empty = true;
      for (int c = 0; c < kEdits; ++c) empty = empty && rows[i].edits[c]->GetCaption()[0] == '\0';
      // A complete row is in the file now, an empty one is absent from it: both are as saved.
      if (!complete[i] && !empty) continue;
      VoPanelControlElement* edits[kEdits];
      for (int c = 0; c < kEdits; ++c) edits[c] = rows[i].edits[c];
      MarkSaved(edits, kEdits);
    }
  }
  // No period to register is reported as the failure to register one, though the emptied
  // table was written.
  ShowSetteiStatus(apliElm, saved && nComplete > 0 ? "登録しました" : "登録できませんでした");
}
