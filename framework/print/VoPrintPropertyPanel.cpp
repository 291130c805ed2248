// The print options panels and the sliding options dialog.
#include "base/VoCompat.h"
#include "print/VoPrintPropertyPanel.h"

#include "canvas/VoElementTheme.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

namespace {
// Writable texts for element constructors and combo lists, which take char*.
char kEmpty[] = "";
char kHyouji[] = "表示";
char kHeader[] = "ヘッダー";
char kFooter[] = "フッター";
char kLeft[] = "左寄せ";
char kCentre[] = "中央";
char kRight[] = "右寄せ";
char kPageTitle[] = "印刷の設定";
char kPageName[] = "印刷プロパティ";
// Captions for the first three labels, in page number, date, title order; any further label gets
// an empty caption.
char* kSectionNames[] = {const_cast<char*>("ページ"), const_cast<char*>("日付"), const_cast<char*>("タイトル")};

// A fixed view size that both panels set after every layout, whatever the window size.
const int kViewWidth = 330;
const int kViewHeight = 500;
// Layout sizes in pixels: each row is kLabelHeight tall, rows are kRowGap apart, and a check box
// and its two lists sit kBoxGap apart.
const int kLabelHeight = 25;
const int kRowGap = 10;
const int kCheckWidth = 75;
const int kBoxWidth = 80;
const int kBoxGap = 5;

// The elements both options panels hold, made on the given form and styled alike.
struct OptionElements {
  VoPanelCheckBoxElement* check[3];
  VoPanelComboBoxElement* area[3];
  VoPanelComboBoxElement* position[3];
  VoPanelEditElement* title;
  VoPanelLabelElement* labels[VoPrintPropertyPanel::kLabelCount];
};

void AllStates(Colorable* c, COLORREF cr) {
  c->SetDefCr(cr);
  c->SetOverCr(cr);
  c->SetSelectCr(cr);
  c->SetOnLbtDownCr(cr);
}

// Empties and rebuilds the combo's string list, then sets its shown caption. The paper compares
// that caption against its position table, so chosen must be one of the items' exact texts.
void Refill(VoPanelComboBoxElement* box, char** items, int n, char* chosen) {
  box->GetStringList()->Release();
  box->GetStringList()->initialize();
  for (int i = 0; i < n; ++i) box->GetStringList()->CreateStringElm(items[i]);
  box->SetCaption(chosen);
}

template <typename Form>
OptionElements BuildOptions(Form* form, VoApliElement* apli, VoControl* reportTo) {
  OptionElements o;
  COLORREF panel = form->GetBackGroundC()->GetDefCr();
  // Without an application object the elements keep their own looks on the default greys.
  const VoElementTheme* theme = VoThemeOf(apli);
  COLORREF gray2 = theme ? theme->gray2Cr(apli) : GetGray2Cr();
  for (int i = 0; i < VoPrintPropertyPanel::kLabelCount; ++i) {
    VoPanelLabelElement* l = form->CreateVoPanelLabelElement(i < 3 ? kSectionNames[i] : kEmpty, 0, 0, 0, 0);
    l->GetBackGroundC()->SetDefCr(gray2);
    l->GetPenC()->SetDefCr(gray2);
    l->GetFontable()->SetFontWeight(600);
    l->GetFontable()->SetFormat(0x8024);
    l->GetFontable()->SetLeftIndent(6);
    o.labels[i] = l;
  }
  char* areas[] = {kHeader, kFooter};
  char* positions[] = {kLeft, kCentre, kRight};
  // Page number: header, right; date: footer, right; title: header, left.
  char* startArea[] = {kHeader, kFooter, kHeader};
  char* startPosition[] = {kRight, kRight, kLeft};
  // Each check box starts ticked, both now and as its initial selection. Its background keeps the
  // panel colour when hovered, pressed or selected.
  for (int i = 0; i < 3; ++i) {
    VoPanelCheckBoxElement* c = form->CreateVoPanelCheckBoxElement(kHyouji, 0, 0, kCheckWidth, kLabelHeight);
    if (theme) theme->styleCheckBox(apli, c);
    c->SetCheckBoxTitle(kHyouji);
    c->GetBackGroundC()->SetOverCr(panel);
    c->GetBackGroundC()->SetOnLbtDownCr(panel);
    c->GetBackGroundC()->SetSelectCr(panel);
    c->isSelect(1);
    c->SetInitSelect(1);
    o.check[i] = c;
    o.area[i] = form->CreateVoPanelComboBoxElement(kEmpty, 0, 0, kBoxWidth, kLabelHeight);
    o.position[i] = form->CreateVoPanelComboBoxElement(kEmpty, 0, 0, kBoxWidth, kLabelHeight);
    if (theme) {
      theme->styleComboBox(apli, o.area[i]);
      theme->styleComboBox(apli, o.position[i]);
    }
    // The lists hold exactly the strings VoPaperTextPlace recognises, with the starting choices
    // given above.
    Refill(o.area[i], areas, 2, startArea[i]);
    Refill(o.position[i], positions, 3, startPosition[i]);
  }
  o.title = form->CreateVoPanelEditElement(kEmpty, 0, 0, 0, 0);
  o.title->GetPenC()->SetDefCr(GetGray2Cr());
  if (theme) {
    o.title->GetPenC()->SetOverCr(theme->thema2Cr(apli));
    o.title->GetPenC()->SetFocusCr(theme->thema1Cr(apli));
  }
  o.title->GetFontable()->SetFormat(0x8024);
  o.title->GetFontable()->SetLeftIndent(2);
  VoPanelControlElement* all[] = {o.check[0],    o.area[0],  o.position[0], o.check[1],    o.area[1],
                                  o.position[1], o.check[2], o.area[2],     o.position[2], o.title};
  // Every element reports to reportTo; both panels pass themselves, so each change reaches their
  // OnCommand.
  for (VoPanelControlElement* e : all) e->SetListener(reportTo);
  for (VoPanelLabelElement* l : o.labels) l->SetListener(reportTo);
  return o;
}

// The three sections from the first label's place: each label, then its check box and lists
// under it, the next label under those; the title's edit under the title's check box.
void LayOut(OptionElements& o, int x, int y, int width) {
  int top = y;
  for (int i = 0; i < 3; ++i) {
    o.labels[i]->Move(x, top, width, kLabelHeight, TRUE);
    int rowY = o.labels[i]->GetBottom() + kRowGap;
    o.check[i]->Move(x + 10, rowY, kCheckWidth, kLabelHeight, TRUE);
    o.area[i]->Move(o.check[i]->GetRight() + kBoxGap, rowY, kBoxWidth, kLabelHeight, TRUE);
    o.position[i]->Move(o.area[i]->GetRight() + kBoxGap, rowY, kBoxWidth, kLabelHeight, TRUE);
    top = o.position[i]->GetBottom() + kRowGap;
  }
  VoPanelCheckBoxElement* t = o.check[2];
  // The title edit runs from the title check box's left to its position list's right, 5 pixels
  // below the check box and as tall as it.
  o.title->Move(t->GetLeft(), t->GetBottom() + 5, o.position[2]->GetRight() - t->GetLeft(), t->GetHeight(), TRUE);
}

template <typename Form>
void ShowAll(Form* form, OptionElements& o) {
  // The elements become children of the canvas area's window, so that window must exist first;
  // VoPrintPropertyPanel::OnCreate shows the area just before.
  HWND areaWnd = form->GetCanpusPanelArea()->GetHWND();
  for (VoPanelLabelElement* l : o.labels) l->Show(areaWnd, 1);
  for (int i = 0; i < 3; ++i) o.check[i]->Show(areaWnd, 1);
  for (int i = 0; i < 3; ++i) {
    o.area[i]->Show(areaWnd, 1);
    o.position[i]->Show(areaWnd, 1);
  }
  o.title->Show(areaWnd, 1);
}

// Rebuilds the element set from the pointers stored in the base part plus the label array. This
// lets OnCreate and OnSize work on the elements the constructor made without keeping an
// OptionElements.
OptionElements Gather(VoPrintPropertyBasePanel* base, VoPanelLabelElement** labels) {
  OptionElements o;
  o.check[0] = base->GetPageCh();
  o.check[1] = base->GetHidukeCh();
  o.check[2] = base->GetTitleCh();
  o.area[0] = base->GetPageAreaCm();
  o.area[1] = base->GetHidukeAreaCm();
  o.area[2] = base->GetTitleAreaCm();
  o.position[0] = base->GetPageFontIchiCm();
  o.position[1] = base->GetHidukeFontIchiCm();
  o.position[2] = base->GetTitleFontIchiCm();
  o.title = base->GetTitleEd();
  for (int i = 0; i < VoPrintPropertyPanel::kLabelCount; ++i) o.labels[i] = labels[i];
  return o;
}
}  // namespace

// ---- the panel beside the preview ----

VoPrintPropertyPanel::VoPrintPropertyPanel(char* caption, int x, int y, int width, int height,
                                           VoApliElement* apliElement)
    : VoCanpusPanelX(caption, x, y, width, height, apliElement), apli(apliElement), labelCount(kLabelCount) {
  // This panel serves as both form and listener. The ten option elements go to the base part that
  // the paper reads, and the labels go to this panel's own array.
  OptionElements o = BuildOptions(this, apli, this);
  SetOptionElements(o.check, o.area, o.position, o.title);
  for (int i = 0; i < kLabelCount; ++i) labels[i] = o.labels[i];
}

VoPrintPropertyPanel::~VoPrintPropertyPanel() {}

void VoPrintPropertyPanel::Show(HWND parent, int id) { ShowAs("VoPrintPropertyPanel", parent, id); }

int VoPrintPropertyPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  // The area is shown before ShowAll, which makes the elements children of the area's window.
  area->Show(hwnd, 1);
  OptionElements o = Gather(this, labels);
  ShowAll(this, o);
  return 1;
}

int VoPrintPropertyPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  AdjustControl();
  RECT c;
  GetClientRect(hwnd, &c);
  OptionElements o = Gather(this, labels);
  // The sections start 20 pixels in and 10 down, with labels 30 pixels narrower than the client
  // area.
  LayOut(o, c.left + 20, c.top + 10, (c.right - c.left) - 30);
  SetViewWidth(kViewWidth);
  SetViewHeight(kViewHeight);
  return 1;
}

int VoPrintPropertyPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  // Element commands are forwarded unchanged to the listener control's window; when no listener
  // with a window is set, 0 is returned.
  if (!listenerCtrl || !listenerCtrl->GetHWND()) return 0;
  SendMessageA(listenerCtrl->GetHWND(), WM_COMMAND, wParam, lParam);
  return 1;
}

// ---- the sliding page ----

VoPrintPropertyPP::VoPrintPropertyPP(char* caption, int x, int y, int width, int height, VoApliElement* apliElement)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apliElement), apli(apliElement), labelCount(kLabelCount) {
  // Sets the page's heading label to the print settings title; the options themselves are built as
  // in the side panel.
  daimeiLb->SetCaption(kPageTitle);
  OptionElements o = BuildOptions(this, apli, this);
  SetOptionElements(o.check, o.area, o.position, o.title);
  for (int i = 0; i < kLabelCount; ++i) labels[i] = o.labels[i];
}

VoPrintPropertyPP::~VoPrintPropertyPP() {}

void VoPrintPropertyPP::Show(HWND parent, int id) { ShowAs("VoPrintPropertyPP", parent, id); }

int VoPrintPropertyPP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  OptionElements o = Gather(this, labels);
  ShowAll(this, o);
  return 1;
}

int VoPrintPropertyPP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  // The description label shrinks to zero size at its place, and the sections are laid out from
  // its bottom, at the icon's left.
  setsumeiLb->Move(setsumeiLb->GetLeft(), setsumeiLb->GetTop(), 0, 0, TRUE);
  OptionElements o = Gather(this, labels);
  LayOut(o, icon->GetLeft(), setsumeiLb->GetBottom() + kRowGap, (c.right - c.left) - 30);
  SetViewWidth(kViewWidth);
  SetViewHeight(kViewHeight);
  // The area is redrawn and then invalidated without erasing, so the moved elements show at once.
  RedrawArea();
  if (area->GetHWND()) InvalidateRect(area->GetHWND(), nullptr, FALSE);
  return 1;
}

int VoPrintPropertyPP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  // For the back-page command the parent receives this page as lParam; every other command passes
  // through unchanged.
  LPARAM sent = LOWORD(wParam) == vo_cmd::kPageBack ? (LPARAM)(VoControl*)this : lParam;
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, sent);
  return 1;
}

// ---- the sliding dialog ----

VoPrintPropertyDialog::VoPrintPropertyDialog(char* caption, int x, int y, int width, int height,
                                             VoApliElement* apliElement)
    : VoPropertyDialog(caption, x, y, width, height, apliElement),
      apli(apliElement),
      page(new VoPrintPropertyPP(kPageName, 0, 0, 0, 0, apliElement)) {
  // The dialog holds this single options page in its page list.
  pageList->AddControl(page);
}

VoPrintPropertyDialog::~VoPrintPropertyDialog() {}

void VoPrintPropertyDialog::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // A top-level popup; the id is stored in hMenu but is not passed to the window as a menu.
  hWnd = CreateVoControlWindow("VoPrintPropertyDialog", GetCaption(), WS_POPUP | WS_VISIBLE, left, top, width, height,
                               parent, nullptr, VoWindowInstance(parent), nullptr);
}

int VoPrintPropertyDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only defers to VoPropertyDialog.
  return VoPropertyDialog::OnCreate(hwnd, wParam, lParam);
}

int VoPrintPropertyDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoPropertyDialog::OnSize(hwnd, wParam, lParam);
}
