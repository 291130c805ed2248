// The KABU+ page and the collector page of the chart program's settings window: elements,
// places and saves through the settings library's page parts.
#include "base/VoCompat.h"
#include "shell/pages/VoSetteiChartPages.h"

#include <cstring>
#include <string>

#include "VoSetteiPageParts.h"
#include "app/VoControlStyling.h"
#include "gdi/VoSharedResources.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ServicePassword.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"

namespace {
const unsigned kRightLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_RIGHT;
const int kRowHeight = 25;
char kEmpty[] = "";

VoPanelLabelElement* FieldLabel(VoCanpusPanelX* page, const char* text) {
  COLORREF back = SetteiAreaBack(page);
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
  label->GetFontable()->SetFontSize(9);
  label->GetFontable()->SetFormat(kRightLine);
  SetLabelColours(label, back, back);
  return label;
}

// The value and the initial value alike, so that the page is not edited after it was filled.
void Fill(VoPanelControlElement* e, const char* text) {
  e->SetCaption(VoTextArg(text));
  e->SetInitCaption(VoTextArg(text));
}

// The field's text as the application object keeps it and the next start reads it back, cut at
// a character; the field shows what is kept.
std::string KeptAccountText(VoPanelControlElement* e) {
  const char* text = e->GetCaption();
  std::string kept(text, VoSjisFitLength(text, ChartApliElement::kKabuPlusFieldSize - 1));
  if (kept.size() != strlen(text)) e->SetCaption(VoTextArg(kept.c_str()));
  return kept;
}

void Check(VoPanelCheckBoxElement* box, int on) {
  box->isSelect(on ? 1 : 0);
  box->SetInitSelect(on ? 1 : 0);
}
}  // namespace

// ==== VoSetteiKabukaDataPanel ====

VoSetteiKabukaDataPanel::VoSetteiKabukaDataPanel(char* caption, int x, int y, int width, int height,
                                                 ChartApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"認証情報"};
  CreateSetteiHead(this, apli, GetFileSetteiIcon(), "KABU+　設定情報", 15, headers, 1, &head);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  idLb = FieldLabel(this, "ユーザーID：");
  idEd = CreateVoPanelHankakuEditElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitEditElm(apli, idEd);
  // The edit takes no more than the application object keeps (a character is at least a byte).
  VoSetElementEditLimit(idEd, ChartApliElement::kKabuPlusFieldSize - 1);
  AddToTabOrder(this, idEd);
  AddToEdited(this, idEd);
  passLb = FieldLabel(this, "パスワード：");
  passEd = CreateVoPanelPassEditElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitEditElm(apli, passEd);
  VoSetElementEditLimit(passEd, ChartApliElement::kKabuPlusFieldSize - 1);
  AddToTabOrder(this, passEd);
  AddToEdited(this, passEd);
  eyeBt = CreateVoPanelPassIconButtonElement(VoTextArg("パスワード表示"), 0, 0, 0, 0);
  eyeBt->SetVoPanelPassEditElement(passEd);
  COLORREF back = SetteiAreaBack(this);
  SetLabelColours(eyeBt, back, back);
}

VoSetteiKabukaDataPanel::~VoSetteiKabukaDataPanel() {}

ChartApliElement* VoSetteiKabukaDataPanel::ChartApli() { return static_cast<ChartApliElement*>(apliElm); }

void VoSetteiKabukaDataPanel::Show(HWND parent, int id) { ShowAs("VoSetteiKabukaDataPanel", parent, id); }

int VoSetteiKabukaDataPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiKabukaDataPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  PlaceSetteiHead(hwnd, iconLb, titleLb, headerLb);
  idLb->Move(headerLb->GetLeft() + 10, headerLb->GetBottom() + 10, 170, kRowHeight, 0);
  idEd->Move(idLb->GetRight() + 2, idLb->GetTop() + 2, 400, kRowHeight, 0);
  passLb->Move(idLb->GetLeft(), idLb->GetBottom() + 10, 170, kRowHeight, 0);
  passEd->Move(passLb->GetRight() + 2, passLb->GetTop() + 2, 400, kRowHeight, 0);
  eyeBt->Move(passEd->GetRight(), passEd->GetTop(), kRowHeight, kRowHeight, 0);
  FinishSetteiLayout(this, eyeBt->GetRight() + 10, passEd->GetBottom() + 10);
  return 1;
}

void VoSetteiKabukaDataPanel::DrawSetsumeiLb(VoPanelLabelElement* label) {
  SetSetteiExplanation(label, "KABU+から株価データをダウンロードするにはKABU+のID、パスワードを入力してください。");
}

void VoSetteiKabukaDataPanel::InitPanel() {
  if (ChartApli()) {
    Fill(idEd, ChartApli()->GetKabuPlusId());
    Fill(passEd, ChartApli()->GetKabuPlusPw());
  }
  if (hWnd) GetCanpusPanelArea()->Draw();
  VoSetteiPanelElement::InitPanel();
}

void VoSetteiKabukaDataPanel::Update() {
  std::string id = KeptAccountText(idEd);
  std::string password = KeptAccountText(passEd);
  // The password is kept protected with the user's key; one that cannot be protected is not
  // kept at all.
  std::string sealed = ProtectServicePassword(password.c_str());
  if (password.empty() || !sealed.empty()) {
    VoSetteiKoumoku rows[] = {{"kabuplusid", id.c_str()}, {"kabupluspw", sealed.c_str()}};
    VoPanelControlElement* saved[] = {idEd, passEd};
    SaveSetteiPage(apliElm, sqlElm, rows, 2, kVoSetteiSavedText, saved, 2);
  } else {
    ShowSetteiStatus(apliElm, kVoSetteiSaveFailed);
  }
  // The account serves the download at once even when it could not be kept for the next start.
  if (ChartApli()) {
    ChartApli()->SetKabuPlusId(id.c_str());
    ChartApli()->SetKabuPlusPw(password.c_str());
  }
}

// ==== VoSetteiDunmorrowPanel ====

VoSetteiDunmorrowPanel::VoSetteiDunmorrowPanel(char* caption, int x, int y, int width, int height,
                                               ChartApliElement* apli)
    : VoSetteiPanelElement(caption, x, y, width, height, apli) {
  VoSetteiHead head;
  const char* headers[] = {"だんもろう　との連携"};
  CreateSetteiHead(this, apli, GetFileSetteiIcon(), "だんもろう　設定情報", 15, headers, 1, &head);
  iconLb = head.icon;
  titleLb = head.title;
  headerLb = head.headers[0];
  syncCheck = CreateVoPanelCheckBoxElement(VoTextArg("0"), 0, 0, 0, 0);
  if (apli) InitCheckBoxElm(apli, syncCheck);
  syncCheck->SetCheckBoxTitle(VoTextArg("起動時にだんもろうの株価データを取り込む"));
  AddToTabOrder(this, syncCheck);
  AddToEdited(this, syncCheck);
  dayDataCheck = CreateVoPanelCheckBoxElement(VoTextArg("0"), 0, 0, 0, 0);
  if (apli) InitCheckBoxElm(apli, dayDataCheck);
  dayDataCheck->SetCheckBoxTitle(VoTextArg("日中の株価データを取得する"));
  AddToTabOrder(this, dayDataCheck);
  AddToEdited(this, dayDataCheck);
}

VoSetteiDunmorrowPanel::~VoSetteiDunmorrowPanel() {}

ChartApliElement* VoSetteiDunmorrowPanel::ChartApli() { return static_cast<ChartApliElement*>(apliElm); }

void VoSetteiDunmorrowPanel::Show(HWND parent, int id) { ShowAs("VoSetteiDunmorrowPanel", parent, id); }

int VoSetteiDunmorrowPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateSetteiPage(this, hwnd, wParam, lParam);
}

int VoSetteiDunmorrowPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  PlaceSetteiHead(hwnd, iconLb, titleLb, headerLb);
  syncCheck->Move(headerLb->GetLeft() + 10, headerLb->GetBottom() + 20, 300, kRowHeight, 0);
  dayDataCheck->Move(syncCheck->GetLeft(), syncCheck->GetBottom() + 20, 300, kRowHeight, 0);
  FinishSetteiLayout(this, syncCheck->GetRight() + 10, dayDataCheck->GetBottom() + 10);
  return 1;
}

void VoSetteiDunmorrowPanel::DrawSetsumeiLb(VoPanelLabelElement* label) {
  SetSetteiExplanation(
      label,
      "だんもろうがインストールされていた場合、だんもろうの株価データを取り込んだり、日中足が取得することができます。");
}

void VoSetteiDunmorrowPanel::InitPanel() {
  if (ChartApli()) {
    Check(syncCheck, ChartApli()->GetSyncDunmorrowkaDb());
    Check(dayDataCheck, ChartApli()->GetUseDunmorrowkaDayData());
  }
  if (hWnd) SendMessageA(hWnd, WM_SIZE, 0, 0);
  VoSetteiPanelElement::InitPanel();
}

void VoSetteiDunmorrowPanel::Update() {
  int sync = syncCheck->isSelect() ? 1 : 0;
  int dayData = dayDataCheck->isSelect() ? 1 : 0;
  VoSetteiKoumoku rows[] = {{"sync_dunmorrowka_db", sync ? "1" : "0"},
                            {"use_dunmorrowka_day_data", dayData ? "1" : "0"}};
  // Flags that were not stored would be lost at the next start: they keep their old values.
  if (!SaveSetteiPage(apliElm, sqlElm, rows, 2, kVoSetteiSavedText, nullptr, 0)) return;
  // A box's saved state is its initial select flag, not its caption.
  syncCheck->SetInitSelect(sync);
  dayDataCheck->SetInitSelect(dayData);
  if (ChartApli()) {
    ChartApli()->SetSyncDunmorrowkaDb(sync);
    ChartApli()->SetUseDunmorrowkaDayData(dayData);
  }
}
