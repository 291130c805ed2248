// The three user pages and the report-file page: elements, places, and saves. A user name or
// report path that did not reach the settings database leaves its page edited and says so.
#include "base/VoCompat.h"
#include "VoSetteiUserPages.h"
#include "data/sql/VoSqlElement.h"
#include "VoSetteiPageParts.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include <commdlg.h>
#include <string>

namespace {
// Format for the right-hand field labels: one line, centred vertically, right-aligned, and cut
// with an ellipsis when the text is wider than the label.
const unsigned kRightLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_RIGHT;
// Height of every field row on these pages; the password view button is a square of this size.
const int kRowHeight = 25;
// A writable buffer for the element creators, which take char* captions; each edit and combo on
// these pages starts with it as its text.
char kEmpty[] = "";
const char kUserExplanation[] = "初期ユーザー情報です。ここで設定した値がデータ登録パネルの初期値として表示します。";

// The user drop-down offers the stored name only, nothing before one is stored: the styling
// fills it with sample rows, which a person could pick and store as the user's name.
void OfferStoredName(VoPanelComboBoxElement* combo) {
  // Release followed by initialize empties the list, which drops every row the styling put there,
  // before the one stored name is added back.
  VoStringList* list = combo->GetStringList();
  list->Release();
  list->initialize();
  // The initial caption is the value the combo holds as saved; while it is empty the list stays
  // empty.
  char* stored = combo->GetInitCaption();
  if (stored[0]) list->CreateStringElm(stored);
}

// Both user pages save the combo's text as "apliusername"; true when it reached the database,
// and only then is the combo marked saved and the name offered.
bool SaveUserName(VoApliElement* apli, VoSqlElement* sql, VoPanelComboBoxElement* combo) {
  // The caption is copied into a string first so the pointer placed in the row stays valid for the
  // whole save.
  std::string name = combo->GetCaption();
  VoSetteiKoumoku rows[] = {{"apliusername", name.c_str()}};
  // On failure the combo is neither marked saved nor re-offered, so the page still counts as
  // edited and the caller shows the failure text.
  if (!SaveSetteiKoumoku(apli, sql, rows, 1)) return false;
  VoPanelControlElement* saved[] = {combo};
  // MarkSaved runs before OfferStoredName so that the initial caption the list is rebuilt from is
  // the name just stored.
  MarkSaved(saved, 1);
  OfferStoredName(combo);
  return true;
}
}  // namespace

// ==== VoSetteiUserJyouhou ====

VoSetteiUserJyouhou::VoSetteiUserJyouhou(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli), userName(nullptr) {
  VoSetteiHead head;
  const char* headers[] = {"初期ユーザー情報"};
  // The head gives the icon, the title and one header label, all placed later by OnSize.
  CreateSetteiHead(this, apli, GetUserIcon(), "ユーザー情報", 15, headers, 1, &head);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  // Created at zero size; OnSize gives it its place and width.
  userCb = CreateVoPanelComboBoxElement(kEmpty, 0, 0, 0, 0);
  // Without an application the combo keeps its plain look; either way OfferStoredName below clears
  // any rows the styling filled in.
  if (apli) InitComboBoxElm(apli, userCb);
  OfferStoredName(userCb);
  userCb->SetRSakujyoBl(1);
  AddToTabOrder(this, userCb);
  // The combo is both reachable by Tab and counted among the page's edited controls.
  AddToEdited(this, userCb);
}

VoSetteiUserJyouhou::~VoSetteiUserJyouhou() {}

void VoSetteiUserJyouhou::Show(HWND parent, int id) { ShowAs("vosetteiuserjyouhou", parent, id); }

int VoSetteiUserJyouhou::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiUserJyouhou::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  PlaceSetteiHead(hwnd, iconLb, titleLb, headerLb);
  // The combo sits at the icon's left edge, 10 pixels under the header, 150 pixels wide.
  userCb->Move(iconLb->GetLeft(), headerLb->GetBottom() + 10, 150, kRowHeight, 0);
  // The layout extent is the combo's right and bottom edges plus a 10-pixel margin.
  FinishSetteiLayout(this, userCb->GetRight() + 10, userCb->GetBottom() + 10);
  return 1;
}

int VoSetteiUserJyouhou::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return ServeSetteiPageCommand(this, hwnd, wParam, lParam);
}

void VoSetteiUserJyouhou::DrawSetsumeiLb(VoPanelLabelElement* label) { SetSetteiExplanation(label, kUserExplanation); }

void VoSetteiUserJyouhou::Update() {
  // Which text is shown depends only on whether the user name reached the database.
  ShowSetteiStatus(apliElm, SaveUserName(apliElm, sqlElm, userCb) ? kVoSetteiSavedText : kVoSetteiSaveFailed);
}

// ==== VoSetteiUserJyouhou2 ====

VoSetteiUserJyouhou2::VoSetteiUserJyouhou2(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiUserJyouhou(caption, x, y, width, height, apli) {
  passLb = CreateVoPanelLabelElement(const_cast<char*>("パスワード:"), 0, 0, 0, 0);
  passLb->GetFontable()->SetFormat(kRightLine);
  // Both colours of the label are the settings area's background.
  SetLabelColours(passLb, SetteiAreaBack(this), SetteiAreaBack(this));
  passEd = CreateVoPanelPassEditElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitEditElm(apli, passEd);
  AddToTabOrder(this, passEd);
  AddToEdited(this, passEd);
  passViewBt = CreateVoPanelPassIconButtonElement(const_cast<char*>("パスワード表示"), 0, 0, 0, 0);
  // The view button is bound to the password edit whose text it reveals.
  passViewBt->SetVoPanelPassEditElement(passEd);
}

VoSetteiUserJyouhou2::~VoSetteiUserJyouhou2() {}

void VoSetteiUserJyouhou2::Show(HWND parent, int id) { ShowAs("VoSetteiUserJyouhou2", parent, id); }

int VoSetteiUserJyouhou2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base places the head and combo and calls FinishSetteiLayout; the second call below
  // replaces that extent with one wide enough for the password row.
  VoSetteiUserJyouhou::OnSize(hwnd, wParam, lParam);
  // The password row continues the combo's row: with the combo ending at x = 200, the label runs
  // 202 to 302, the edit 304 to 454 and the 25-pixel button 456 to 481.
  passLb->Move(userCb->GetRight() + 2, userCb->GetTop(), 100, kRowHeight, 0);
  passEd->Move(passLb->GetRight() + 2, passLb->GetTop(), 150, kRowHeight, 0);
  passViewBt->Move(passEd->GetRight() + 2, passEd->GetTop(), kRowHeight, kRowHeight, 0);
  // The button's tooltip area is refreshed after the move so it follows the button's new place.
  passViewBt->RenewToolInfoRect();
  FinishSetteiLayout(this, passViewBt->GetRight() + 10, passViewBt->GetBottom() + 10);
  return 1;
}

void VoSetteiUserJyouhou2::Update() {
  // This page stores nothing: its update only takes what it shows as its unedited state, so
  // leaving it afterwards asks nothing.
  VoPanelControlElement* shown[] = {userCb, passEd};
  MarkSaved(shown, 2);
}

// ==== VoSetteiUserNinsyo ====

VoSetteiUserNinsyo::VoSetteiUserNinsyo(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"認証情報"};
  CreateSetteiHead(this, apli, GetUserNinsyoOnIcon(), "ユーザー認証", 15, headers, 1, &head);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  COLORREF back = SetteiAreaBack(this);
  // Field labels share one look: font size 9, the right-aligned line format, and the area
  // background for both colours.
  auto fieldLabel = [&](const char* text) {
    VoPanelLabelElement* label = CreateVoPanelLabelElement(const_cast<char*>(text), 0, 0, 0, 0);
    label->GetFontable()->SetFontSize(9);
    label->GetFontable()->SetFormat(kRightLine);
    SetLabelColours(label, back, back);
    return label;
  };
  userLb = fieldLabel("ユーザーID：");
  // Neither edit of this page joins the edited list; both are only added to the tab order.
  userEd = CreateVoPanelHankakuEditElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitEditElm(apli, userEd);
  AddToTabOrder(this, userEd);
  passLb = fieldLabel("パスワード：");
  passEd = CreateVoPanelPassEditElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitEditElm(apli, passEd);
  AddToTabOrder(this, passEd);
  ninsyoBt = CreateVoPanelButtonElement(const_cast<char*>("認証"), 0, 0, 0, 0);
  if (apli) InitButtonElmPanel(apli, ninsyoBt);
  // The button's command id is kNinsyoCommand, so its click reaches OnCommand as that id.
  ninsyoBt->SetHMenu((HMENU)(INT_PTR)kNinsyoCommand);
}

VoSetteiUserNinsyo::~VoSetteiUserNinsyo() {}

void VoSetteiUserNinsyo::Show(HWND parent, int id) { ShowAs("VoSetteiUserNinsyo", parent, id); }

int VoSetteiUserNinsyo::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiUserNinsyo::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // PlaceSetteiHead runs first, then the three head labels are placed again below with this page's
  // own sizes.
  PlaceSetteiHead(hwnd, iconLb, titleLb, headerLb);
  // The login icon is drawn at 64 pixels inside a 32-pixel box.
  iconLb->Move(20, 10, 32, 32, 0);
  RECT c = SetteiClientOf(hwnd);
  // The title runs from 2 pixels right of the icon to 4 pixels short of the client's right edge,
  // as tall as the icon.
  titleLb->Move(iconLb->GetRight() + 2, iconLb->GetTop(), c.right - iconLb->GetRight() - 4, iconLb->GetHeight(), 0);
  headerLb->Move(iconLb->GetLeft(), titleLb->GetBottom() + 10, c.right - iconLb->GetLeft() - 10, kRowHeight, 0);
  // Labels are 170 wide and edits 400 wide, each edit 2 pixels lower than its label; each row sits
  // 10 pixels under the one above.
  userLb->Move(headerLb->GetLeft() + 10, headerLb->GetBottom() + 10, 170, kRowHeight, 0);
  userEd->Move(userLb->GetRight() + 2, userLb->GetTop() + 2, 400, kRowHeight, 0);
  passLb->Move(userLb->GetLeft(), userLb->GetBottom() + 10, 170, kRowHeight, 0);
  passEd->Move(passLb->GetRight() + 2, passLb->GetTop() + 2, 400, kRowHeight, 0);
  // The button's right edge lines up with the password edit's: it is 100 wide and starts 100
  // pixels left of that edge.
  ninsyoBt->Move(passEd->GetRight() - 100, passEd->GetBottom() + 10, 100, kRowHeight, 0);
  // The width comes from the edits' right edge and the height from the button's bottom, each plus
  // 10.
  FinishSetteiLayout(this, userEd->GetRight() + 10, ninsyoBt->GetBottom() + 10);
  return 1;
}

int VoSetteiUserNinsyo::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return ServeSetteiPageCommand(this, hwnd, wParam, lParam);
}

void VoSetteiUserNinsyo::DrawSetsumeiLb(VoPanelLabelElement* label) {
  SetSetteiExplanation(label, "ユーザー認証を実行します。認証後は保存ボタンで設定を確定させてください。");
}

// InitPanel puts the panel back in its initial state; no setting is written.
void VoSetteiUserNinsyo::Update() { InitPanel(); }

// ==== VoSetteiZeseiHoukoku ====

VoSetteiZeseiHoukoku::VoSetteiZeseiHoukoku(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"是正報告書ファイルの場所"};
  CreateSetteiHead(this, apli, GetFileSetteiIcon(), "是正報告書ファイル", 15, headers, 1, &head);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  VoSetteiFieldRow row;
  CreateSetteiFieldRow(this, apli, "是正報告書ファイル：", &row);
  fieldLb = row.field;
  zeseiHoukokuLb = row.value;
  sansyoButton = row.button;
  // The field row's label and button take the page's own default background rather than the
  // settings area colour the other pages use.
  COLORREF own = GetBackGroundC()->GetDefCr();
  SetLabelColours(fieldLb, own, own);
  sansyoButton->GetBackGroundC()->SetDefCr(own);
}

VoSetteiZeseiHoukoku::~VoSetteiZeseiHoukoku() {}

void VoSetteiZeseiHoukoku::Show(HWND parent, int id) { ShowAs("vosetteizeseihoukoku", parent, id); }

int VoSetteiZeseiHoukoku::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiZeseiHoukoku::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  PlaceSetteiHead(hwnd, iconLb, titleLb, headerLb);
  RECT c = SetteiClientOf(hwnd);
  // The field row starts 50 pixels below the header's top, 10 pixels in from the client's left
  // edge.
  fieldLb->Move(c.left + 10, headerLb->GetTop() + 50, 170, kRowHeight, 0);
  zeseiHoukokuLb->Move(fieldLb->GetRight() + 2, fieldLb->GetTop() + 2, 400, kRowHeight, 0);
  PlaceSansyoButton(zeseiHoukokuLb, sansyoButton);
  FinishSetteiLayout(this, zeseiHoukokuLb->GetRight() + 10, sansyoButton->GetBottom() + 10);
  return 1;
}

int VoSetteiZeseiHoukoku::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The command id arrives in the low 16 bits of wParam and is compared as a signed short.
  if ((short)LOWORD(wParam) == kVoSetteiSansyo) return OnCommandOpenFile();
  // The form's own scroll and redraw requests; nothing goes on to the parent.
  return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
}

void VoSetteiZeseiHoukoku::DrawSetsumeiLb(VoPanelLabelElement* label) {
  SetSetteiExplanation(label, "是正報告書ファイルを指定します。");
}

int VoSetteiZeseiHoukoku::OnCommandOpenFile() {
  // The buffer starts empty, so the dialog opens with no file name filled in.
  char file[MAX_PATH] = "";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = VoModalOwner(hWnd);
  ofn.lpstrFile = file;
  // nMaxFile counts characters; for a char buffer that is its size in bytes.
  ofn.nMaxFile = sizeof(file);
  ofn.lpstrDefExt = "srt";
  ofn.lpstrTitle = "是正報告書ファイルを開きます。";
  // Only an existing file can be chosen.
  ofn.Flags = OFN_FILEMUSTEXIST;
  // Cancel or a dialog error leaves the label and the stored path as they were; the command is
  // still reported as handled.
  if (!GetOpenFileNameA(&ofn)) return 1;
  zeseiHoukokuLb->SetCaption(file);
  // The redraw is skipped while the area has no window; the new caption is kept either way.
  if (area->GetHWND()) area->RedrawElm(zeseiHoukokuLb);
  return 1;
}

void VoSetteiZeseiHoukoku::Update() {
  // The caption is copied to a string so the row's pointer stays valid through the save.
  std::string path = zeseiHoukokuLb->GetCaption();
  VoSetteiKoumoku rows[] = {{"zeseihoukokupath", path.c_str()}};
  VoPanelControlElement* saved[] = {zeseiHoukokuLb};
  // The value label is handed over as the control to mark saved, together with the text shown on
  // success.
  SaveSetteiPage(apliElm, sqlElm, rows, 1, kVoSetteiSavedText, saved, 1);
}
