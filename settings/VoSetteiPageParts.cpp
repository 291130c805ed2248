// The pieces the library's settings pages share: head, field row, showing, tab order and
// edited-value lists, the settings table's save contract and the status-bar message.
#include "base/VoCompat.h"
#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "app/VoPageParts.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "frame/VoStatusBar.h"
#include "input/VoYomikomiPopupX2.h"
#include "base/VoTextArg.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "canvas/VoScrollControl2.h"

const char kVoSetteiSaveFailed[] = "設定データベースに保存できませんでした。";
const char kVoSetteiSavedText[] = "データーを保存しました。";

namespace {
const unsigned kLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const unsigned kRightLine = kLeftLine | DT_RIGHT;
const int kRowHeight = 25;
const char kReplaceKoumoku[] = "REPLACE INTO 'koumokutb' (koumoku,value) values (?,?)";

}  // namespace

COLORREF SetteiAreaBack(VoCanpusPanelX* page) { return page->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr(); }

RECT SetteiClientOf(HWND hwnd) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  return c;
}

void SetSetteiExplanation(VoPanelLabelElement* label, const char* text) {
  if (label) label->SetCaption(const_cast<char*>(text));
}

int CreateSetteiPage(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  page->VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(page, nullptr);
  return 1;
}

int IsSetteiFormCommand(WPARAM wParam) { return IsFormCommand(LOWORD(wParam)) ? 1 : 0; }

int ServeSetteiPageCommand(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return ServePageCommand(page, hwnd, wParam, lParam);
}

void SetLabelColours(VoPanelControlElement* e, COLORREF back, COLORREF frame) {
  e->GetBackGroundC()->SetDefCr(back);
  e->GetPenC()->SetDefCr(frame);
}

void StyleSetteiValueLabel(VoApliElement* apli, VoPanelLabelElement* label) {
  label->GetFontable()->SetFontSize(9);
  label->GetFontable()->SetFormat(kLeftLine);
  SetLabelColours(label, apli->GetWhiteCr(), apli->GetGray2Cr());
}

void CreateSetteiHead(VoCanpusPanelX* page, VoApliElement* apli, HICON icon, const char* title, int titleFontSize,
                      const char* const* headers, int nHeaders, VoSetteiHead* head) {
  COLORREF back = SetteiAreaBack(page);
  head->icon = page->CreateVoPanelIconLabelElement(VoTextArg(""), 0, 0, 0, 0);
  head->icon->SetDefIcon(icon);
  head->icon->SetDefIconWidth(64);
  head->icon->SetDefIconHeight(64);
  SetLabelColours(head->icon, back, back);

  head->title = page->CreateVoPanelLabelElement(VoTextArg(title), 0, 0, 0, 0);
  head->title->GetFontable()->SetFontSize(titleFontSize);
  head->title->GetFontable()->SetFormat(kLeftLine);
  SetLabelColours(head->title, back, back);

  head->nHeaders = nHeaders < VoSetteiHead::kMaxHeaders ? nHeaders : VoSetteiHead::kMaxHeaders;
  for (int i = 0; i < head->nHeaders; ++i) head->headers[i] = CreateBandLabel(page, apli, headers[i]);
}

void PlaceSetteiHead(const RECT& c, VoSetteiHead* head) {
  head->icon->Move(c.left + 20, c.top + 10, 64, 64, 0);
  VoPanelControlElement* icon = head->icon;
  head->title->Move(icon->GetRight() + 2, icon->GetTop(), c.right - icon->GetRight() - 4, icon->GetHeight(), 0);
  if (head->nHeaders > 0) {
    head->headers[0]->Move(icon->GetLeft(), head->title->GetBottom() + 10, c.right - icon->GetLeft() - 10, kRowHeight,
                           0);
  }
}

void PlaceSetteiHead(HWND hwnd, VoPanelIconLabelElement* icon, VoPanelLabelElement* title,
                     VoPanelLabelElement* header) {
  VoSetteiHead head;
  head.icon = icon;
  head.title = title;
  head.headers[0] = header;
  head.nHeaders = 1;
  PlaceSetteiHead(SetteiClientOf(hwnd), &head);
}

void CreateSetteiFieldRow(VoCanpusPanelX* page, VoApliElement* apli, const char* fieldText, VoSetteiFieldRow* row) {
  COLORREF back = SetteiAreaBack(page);
  if (fieldText) {
    row->field = page->CreateVoPanelLabelElement(VoTextArg(fieldText), 0, 0, 0, 0);
    row->field->GetFontable()->SetFontSize(9);
    row->field->GetFontable()->SetFormat(kRightLine);
    SetLabelColours(row->field, back, back);
  }
  row->value = page->CreateVoPanelLabelElement(VoTextArg(""), 0, 0, 0, 0);
  StyleSetteiValueLabel(apli, row->value);
  AddToEdited(page, row->value);
  row->button = page->CreateVoPanelButtonElement(VoTextArg("参照"), 0, 0, 0, 0);
  InitButtonElmPanel(apli, row->button);
  row->button->GetBackGroundC()->SetDefCr(back);
  row->button->SetHMenu((HMENU)(INT_PTR)kVoSetteiSansyo);
}

void PlaceSansyoButton(VoPanelControlElement* value, VoPanelButtonElement* button) {
  button->Move(value->GetRight() - 100, value->GetBottom() + 5, 100, kRowHeight, 0);
}

void PlaceSetteiFieldRow(VoCanpusPanelX* page, VoPanelControlElement* header, VoSetteiFieldRow* row) {
  int x = header->GetLeft() + 10;
  int y = header->GetBottom() + 20;
  if (row->field) {
    row->field->Move(x, y, 170, kRowHeight, 0);
    row->value->Move(row->field->GetRight() + 2, row->field->GetTop() + 2, 400, kRowHeight, 0);
  } else {
    row->value->Move(x, y, 400, kRowHeight, 0);
  }
  PlaceSansyoButton(row->value, row->button);
  page->SetViewWidth(row->value->GetRight() + 10);
  page->SetViewHeight(row->button->GetBottom() + 10);
}

void AddToTabOrder(VoCanpusPanelX* page, VoPanelControlElement* e, VoPanelControlWrapList* row) {
  VoCanpusPanelXArea* area = page->GetCanpusPanelArea();
  if (row == nullptr) row = area->GetKeyDownListList()->CreateVoPanelControlWrapList();
  row->AddVoPanelControlWrapElement(e);
  area->GetFocusElmList()->AddVoPanelControlWrapElement(e);
}

void AddToEdited(VoCanpusPanelX* page, VoPanelControlElement* e) {
  page->GetCanpusPanelArea()->GetUpdElmList()->AddVoPanelControlWrapElement(e);
}

void FinishSetteiLayout(VoCanpusPanelX* page, int contentWidth, int contentHeight) {
  page->SetViewWidth(contentWidth);
  page->SetViewHeight(contentHeight);
  // The form laid its bars out before the content size was known: again with it, which also
  // redraws the area and invalidates it without erasing.
  page->AdjustControl();
  // The bars scroll only as far as their maximum: what the content has beyond the drawing
  // area, in pixels from position 1 (the top or left edge).
  VoCanpusPanelXArea* area = page->GetCanpusPanelArea();
  int below = contentHeight - area->GetHeight();
  int beyond = contentWidth - area->GetWidth();
  page->GetVerticalScroll()->SetMaxRimit(below > 0 ? below + 1 : 0);
  page->GetHorizonScroll()->SetMaxRimit(beyond > 0 ? beyond + 1 : 0);
  if (page->GetVerticalScroll()->GetHWND()) page->GetVerticalScroll()->SriderPositionUpdate();
  if (page->GetHorizonScroll()->GetHWND()) page->GetHorizonScroll()->SriderPositionUpdate();
}

bool OpenSetteiDb(VoApliElement* apli, VoSqlElement* sql) {
  if (apli == nullptr || sql == nullptr) return false;
  // The programs create the settings database at start; a page that created a missing one
  // would hide a wrong path behind an empty file without its table.
  int rc = SQL_Open(apli->GetSetteiDbFilePath(), sql->GetDb(), SQLITE_OPEN_READWRITE);
  sql->SetSqlRet(rc);
  return rc == SQLITE_OK;
}

bool WriteSetteiKoumoku(VoSqlElement* sql, const VoSetteiKoumoku* rows, int nRows) {
  sql->InitSqlList();
  SQLList* list = sql->GetSqlList();
  for (int i = 0; i < nRows; ++i) {
    SQLListRow* row = list->CreateElm();
    row->CreateElm(VoTextArg("koumoku"), kSqlTypeText)->SetText(VoTextArg(rows[i].key));
    row->CreateElm(VoTextArg("value"), kSqlTypeText)->SetText(VoTextArg(rows[i].value));
  }
  ExecSqlElm(const_cast<char*>(kReplaceKoumoku), sql);
  return sql->GetErrorCnt() == 0 && sql->GetSuccessCnt() == nRows;
}

bool SaveSetteiKoumoku(VoApliElement* apli, VoSqlElement* sql, const VoSetteiKoumoku* rows, int nRows) {
  if (sql == nullptr) return false;
  bool saved = OpenSetteiDb(apli, sql) && WriteSetteiKoumoku(sql, rows, nRows);
  SQL_Close(sql);
  return saved;
}

bool SaveSetteiPage(VoApliElement* apli, VoSqlElement* sql, const VoSetteiKoumoku* rows, int nRows, const char* done,
                    VoPanelControlElement* const* saved, int nSaved) {
  if (!SaveSetteiKoumoku(apli, sql, rows, nRows)) {
    ShowSetteiStatus(apli, kVoSetteiSaveFailed);
    return false;
  }
  ShowSetteiStatus(apli, done);
  MarkSaved(saved, nSaved);
  return true;
}

void ShowSetteiStatus(VoApliElement* apli, const char* text) {
  if (apli == nullptr || apli->GetVoStatusBar() == nullptr) return;
  // A page's result is the status bar's caption, shown at once.
  VoStatusBar* bar = apli->GetVoStatusBar();
  bar->SetCaption(VoTextArg(text));
  // The comment at the bar's left is a word an earlier road left (the start's missed server,
  // a document's): the page's word is the latest, and the two drawn at once run into each
  // other. A job under way keeps its comment.
  VoOperateStatusBar* operate = dynamic_cast<VoOperateStatusBar*>(bar);
  if (operate != nullptr && !operate->CommentIsAJobs()) operate->SetProgComment(VoTextArg(""));
  if (bar->GetHWND()) {
    InvalidateRect(bar->GetHWND(), nullptr, TRUE);
    UpdateWindow(bar->GetHWND());
  }
}

void MarkSaved(VoPanelControlElement* const* elements, int n) {
  for (int i = 0; i < n; ++i) {
    if (elements[i]) elements[i]->SetInitCaption(elements[i]->GetCaption());
  }
}

void JoinSetteiMessage(char* out, size_t cap, const char* before, const char* value, const char* after) {
  VoStrCopy(out, cap, before);
  VoStrAppend(out, cap, value);
  VoStrAppend(out, cap, after);
}

SetteiLoadingPopup::SetteiLoadingPopup(VoApliElement* apli) : popup_(nullptr) {
  VoYomikomiPopupX2* popup = apli ? apli->GetVoYomikomiPopupX2() : nullptr;
  // Without its window (the program has not given the application object its main window)
  // the popup has nowhere to play.
  if (popup == nullptr || popup->GetHWND() == nullptr) return;
  popup_ = popup;
  VoBeginYomikomiUse(popup_);
}

SetteiLoadingPopup::~SetteiLoadingPopup() { VoEndYomikomiUse(popup_); }
