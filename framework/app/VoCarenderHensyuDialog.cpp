// Holiday rule dialog. The pages only keep their fields consistent (the end date follows the
// start date and the day count; the ordinal follows the kind); the editor reads the fields
// when "OK" reaches it.
#include "base/VoCompat.h"
#include "app/VoCarenderHensyuDialog.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "app/VoPageParts.h"
#include "base/VoSjis.h"
#include "calendar_tree/VoHolidayRules.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include <stdlib.h>
#include <string.h>

namespace {
// Shared empty caption, passed wherever a control must start blank or a caption is cleared.
char kEmpty[] = "";
// Single-line, vertically centred formats that end in an ellipsis when the text is too wide; they
// differ only in horizontal alignment.
const unsigned kLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_LEFT;
const unsigned kRightLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_RIGHT;
const unsigned kCentreLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_CENTER;
const COLORREF kButtonTextCr = RGB(56, 56, 56);
// Command ids sent by the two radio buttons. They must differ from kVoCarenderHensyuOk and
// kVoCarenderHensyuCancel, because VoCarenderHensyuPanel::OnCommand switches on all four, and
// duplicate case labels would not compile.
const int kRadioCommandNichi = 352;
const int kRadioCommandYoubi = 353;
// Height of every control row. The up and down buttons share one row: 13 + 13 - 1 overlap = 25.
const int kRow = 25;
// Buffer size for the end date that VoKikanEndDate writes.
const int kEndDateSize = 64;
// One-character weekday names, indexed by the 0 to 6 weekday that VoKikanEndDate reports.
const char* const kYoubiChars[7] = {"日", "月", "火", "水", "木", "金", "土"};
const char kWeekly[] = "毎週";

// Casts away const so literals can reach the control APIs that take char*. Those callees must not
// write through the pointer.
char* W(const char* s) { return const_cast<char*>(s); }

// Without an application element, the panel colour falls back to grey 5 and the white colour to
// plain RGB white.
COLORREF PanelCr(VoApliElement* apli) { return apli ? apli->GetPanelCr() : GetGray5Cr(); }
COLORREF WhiteCr(VoApliElement* apli) { return apli ? apli->GetWhiteCr() : RGB(255, 255, 255); }

// Sets the default background colour and the default frame (pen) colour of an element.
void Colours(VoPanelControlElement* e, COLORREF back, COLORREF frame) {
  e->GetBackGroundC()->SetDefCr(back);
  e->GetPenC()->SetDefCr(frame);
}

// The pages' plain labels: 9 points in the page's background, aligned as given.
VoPanelLabelElement* PlainLabel(VoCanpusPanelX* page, const char* text, unsigned format) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(W(text), 0, 0, 0, 0);
  label->GetFontable()->SetFontSize(9);
  label->GetFontable()->SetFormat(format);
  // Background and frame both take the page's background colour, so no frame shows around the
  // label.
  COLORREF back = page->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr();
  Colours(label, back, back);
  return label;
}

// The white weekday label beside a start date.
VoPanelLabelElement* WhiteBox(VoCanpusPanelX* page, VoApliElement* apli, const char* text) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(W(text), 0, 0, 0, 0);
  label->GetFontable()->SetFontSize(9);
  label->GetFontable()->SetFormat(kCentreLine);
  // Unlike PlainLabel, this label has a visible grey-2 frame on a white ground.
  Colours(label, WhiteCr(apli), GetGray2Cr());
  return label;
}

// The computed end date and its weekday: panel background, grey-4 frame.
VoPanelLabelElement* PanelBox(VoCanpusPanelX* page, VoApliElement* apli, unsigned format, int indent) {
  // Starts with an empty caption; KikanKeisan, PreparePanel or the value-change handlers fill it
  // later.
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(kEmpty, 0, 0, 0, 0);
  label->GetFontable()->SetFontSize(9);
  label->GetFontable()->SetFormat(format);
  label->GetFontable()->SetLeftIndent(indent);
  Colours(label, PanelCr(apli), GetGray4Cr());
  return label;
}

// Every caller passes nullptr for youbi, because its weekday label is created afterwards and
// attached with SetYoubiLb. The page becomes the listener, and its OnCommand compares lParam with
// startCarender under kVoElementValueChanged.
VoPanelCarenderElement* DateElement(VoCanpusPanelX* page, VoApliElement* apli, VoPanelLabelElement* youbi) {
  VoPanelCarenderElement* date = page->CreateVoPanelCarenderElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitCarenderElm(apli, date);
  date->SetListener(page);
  date->SetYoubiLb(youbi);
  return date;
}

VoPanelButtonElement* Button(VoCanpusPanelX* page, VoApliElement* apli, const char* text, int command) {
  VoPanelButtonElement* b = page->CreateVoPanelButtonElement(W(text), 0, 0, 0, 0);
  if (apli) InitButtonElmPanel(apli, b);
  b->GetBackGroundC()->SetDefCr(PanelCr(apli));
  if (apli) b->GetPenC()->SetFocusCr(apli->GetApliThema1Cr());
  b->GetPenC()->SetEnableCr(GetGray2Cr());
  b->GetFontable()->GetFontC()->SetDefCr(kButtonTextCr);
  // The command id is stored as the element's HMENU. The page's OnCommand matches it with
  // LOWORD(wParam).
  b->SetHMenu((HMENU)(INT_PTR)command);
  return b;
}

VoPanelEditElement* NameEdit(VoCanpusPanelX* page, VoApliElement* apli) {
  VoPanelEditElement* e = page->CreateVoPanelEditElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitEditElm(apli, e);
  e->GetPenC()->SetDefCr(GetGray2Cr());
  if (apli) {
    e->GetPenC()->SetOverCr(apli->GetApliThema2Cr());
    e->GetPenC()->SetFocusCr(apli->GetApliThema1Cr());
  }
  e->GetFontable()->SetFormat(kLeftLine);
  e->GetFontable()->SetLeftIndent(2);
  return e;
}

VoPanelCheckBoxElement* Check(VoCanpusPanelX* page, VoApliElement* apli, const char* title, VoControl* listener) {
  VoPanelCheckBoxElement* c = page->CreateVoPanelCheckBoxElement(kEmpty, 0, 0, 0, 0);
  if (apli) InitCheckBoxElm(apli, c);
  c->SetCheckBoxTitle(W(title));
  if (listener) c->SetListener(listener);
  return c;
}

// n must not exceed the length of items, because every entry up to n is read.
VoPanelComboBoxElement* Combo(VoCanpusPanelX* page, VoApliElement* apli, const char* text, const char* const* items,
                              int n) {
  VoPanelComboBoxElement* cb = page->CreateVoPanelComboBoxElement(W(text), 0, 0, 0, 0);
  if (apli) InitComboBoxElm(apli, cb);
  // The styling fills sample rows: the drop-down offers only its own items.
  VoStringList* rows = cb->GetStringList();
  // Releasing and re-initialising empties the list before the given items are added, so the list
  // holds exactly those n rows.
  rows->Release();
  rows->initialize();
  for (int i = 0; i < n; ++i) rows->CreateStringElm(W(items[i]));
  cb->SetListener(page);
  cb->GetFontable()->SetLeftIndent(0);
  return cb;
}

// Moves without a redraw. Each OnSize places all its elements and then calls RedrawArea once at
// the end.
void Place(VoPanelControlElement* e, int x, int y, int w, int h) { e->Move(x, y, w, h, 0); }

// The one-character weekday of a date text; empty for an empty or unreadable date.
void YoubiOfDate(const char* date, char* out, size_t cap) {
  // Clearing first means that every early return leaves an empty string. cap must be at least 1.
  out[0] = '\0';
  char end[kEndDateSize];
  int weekday = -1;
  // A one-day period ends on its start date, so asking for a count of 1 yields the date's own
  // weekday. The range check keeps the index inside kYoubiChars.
  if (!VoKikanEndDate(date, 1, end, sizeof(end), &weekday) || weekday < 0 || weekday > 6) return;
  VoStrCopy(out, cap, kYoubiChars[weekday]);
}
}  // namespace

// ==== VoCarenderHensyuDialog ====

VoCarenderHensyuDialog::VoCarenderHensyuDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoDialogControlX(caption, x, y, width, height, apli), apliElm(apli), panel(nullptr) {
  // The dialog owns this panel: the destructor destroys its window and deletes it.
  panel = new VoCarenderHensyuPanel(kEmpty, 0, 0, 0, 0, apli);
  SetControler(panel);
  SetModal(1);
}

VoCarenderHensyuDialog::~VoCarenderHensyuDialog() {
  // The panel's window is destroyed and the controller pointer cleared before the delete, so
  // nothing is left pointing at a freed panel.
  if (panel->GetHWND()) DestroyWindow(panel->GetHWND());
  SetControler(nullptr);
  delete panel;
}

void VoCarenderHensyuDialog::Show(HWND parent, int id) {
  // The caller's id is kept as the window's HMENU before the popup is created.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoCarenderHensyuDialog", caption, WS_POPUP | WS_VISIBLE, left, top, width, height,
                               parent, nullptr, VoWindowInstance(parent), nullptr);
}

int VoCarenderHensyuDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoDialogControlX::OnCreate(hwnd, wParam, lParam);
}

int VoCarenderHensyuDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoDialogControlX::OnSize(hwnd, wParam, lParam);
}

int VoCarenderHensyuDialog::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Win32 uses the low four bits of the system-command code internally, so they are masked off
  // before the comparison. Commands other than close get the default handling.
  if ((wParam & 0xFFF0) != SC_CLOSE) return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
  // A close goes to the listener rather than to DefWindowProcA. The dialog therefore does not
  // close itself, and the listener decides.
  if (GetListener()) SendMessageA(GetListener(), WM_SYSCOMMAND, wParam, lParam);
  return 0;
}

// ==== VoCarenderHensyuPanel ====

VoCarenderHensyuPanel::VoCarenderHensyuPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPanelX(caption, x, y, width, height), apliElm(apli) {
  // The second radio button starts one pixel right of the first, at x = 150 + 1 = 151.
  nichiRb = new VoRadioButtonX(W("日付で作成"), 1, 1, 150, 23);
  youbiRb = new VoRadioButtonX(W("曜日で作成"), nichiRb->GetWidth() + 1, 1, 150, 23);
  radioPanel = new VoRadioButtonPanel(kEmpty, 0, 0, 0, 0);
  radioPanel->GetControlList()->AddControl(nichiRb);
  radioPanel->GetControlList()->AddControl(youbiRb);
  if (apli) {
    InitRadioButton(apli, nichiRb);
    InitRadioButton(apli, youbiRb);
  }
  // Date mode is selected at the start, which matches OnCreate hiding the weekday page.
  nichiRb->isSelect(1);
  nichiPanel = new VoCarenderHensyuNichiPanel(kEmpty, 0, 0, 0, 0, apli);
  youbiPanel = new VoCarenderHensyuYoubiPanel(kEmpty, 0, 0, 0, 0, apli);
}

VoCarenderHensyuPanel::~VoCarenderHensyuPanel() {
  // All five windows are destroyed before any object is deleted. IsWindow skips handles whose
  // window is already gone.
  VoControl* owned[] = {youbiPanel, nichiPanel, youbiRb, nichiRb, radioPanel};
  for (VoControl* c : owned) {
    if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
  }
  delete youbiPanel;
  delete nichiPanel;
  delete youbiRb;
  delete nichiRb;
  delete radioPanel;
}

void VoCarenderHensyuPanel::Show(HWND parent, int id) { ShowAs("VoCarenderHensyuPanel", parent, id); }

int VoCarenderHensyuPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The radio buttons are children of radioPanel, so radioPanel's window must exist before they
  // are shown.
  radioPanel->Show(hwnd, 1);
  nichiRb->Show(radioPanel->GetHWND(), kRadioCommandNichi);
  youbiRb->Show(radioPanel->GetHWND(), kRadioCommandYoubi);
  nichiPanel->Show(hwnd, 1);
  youbiPanel->Show(hwnd, 1);
  // Both pages are created, but only the date page stays visible, matching the initial radio
  // selection.
  if (youbiPanel->GetHWND()) ShowWindow(youbiPanel->GetHWND(), SW_HIDE);
  return 1;
}

int VoCarenderHensyuPanel::OnSize(HWND, WPARAM, LPARAM) {
  // The radio strip is as wide as both buttons plus 2: 150 + 150 + 2 = 302.
  if (radioPanel->GetHWND()) radioPanel->Move(10, 10, nichiRb->GetWidth() + youbiRb->GetWidth() + 2, 25, 1);
  // Both pages share one rectangle; PreparePanel keeps only one of them visible.
  if (nichiPanel->GetHWND()) nichiPanel->Move(10, 45, 600, 250, 1);
  if (youbiPanel->GetHWND()) youbiPanel->Move(10, 45, 600, 250, 1);
  return 1;
}

int VoCarenderHensyuPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kVoCarenderHensyuOk:
    case kVoCarenderHensyuCancel:
      // OK and Cancel travel upward unchanged. The editor reads the fields once it receives OK.
      return PassPageCommand(hwnd, wParam, lParam);
    case kRadioCommandNichi:
    case kRadioCommandYoubi:
      // Either radio click re-runs PreparePanel, which shows the page for whichever button is now
      // selected.
      PreparePanel();
      return 1;
    default:
      return 1;
  }
}

void VoCarenderHensyuPanel::InitPanel() {
  nichiPanel->InitPanel();
  youbiPanel->InitPanel();
}

void VoCarenderHensyuPanel::PreparePanel() {
  // Both pages are hidden first. If neither radio button reports a selection, both stay hidden.
  if (nichiPanel->GetHWND()) ShowWindow(nichiPanel->GetHWND(), SW_HIDE);
  if (youbiPanel->GetHWND()) ShowWindow(youbiPanel->GetHWND(), SW_HIDE);
  if (nichiRb->isSelect()) {
    nichiPanel->PreparePanel();
    if (nichiPanel->GetHWND()) ShowWindow(nichiPanel->GetHWND(), SW_SHOW);
  } else if (youbiRb->isSelect()) {
    youbiPanel->PreparePanel();
    if (youbiPanel->GetHWND()) ShowWindow(youbiPanel->GetHWND(), SW_SHOW);
  }
}

// ==== VoCarenderHensyuNichiPanel ====

VoCarenderHensyuNichiPanel::VoCarenderHensyuNichiPanel(char* caption, int x, int y, int width, int height,
                                                       VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli), apliElm(apli) {
  kikanLb = PlainLabel(this, "期間：", kRightLine);
  kenmeiLb = PlainLabel(this, "件名：", kRightLine);
  nichikanLb = PlainLabel(this, "日間", kLeftLine);
  madeLb = PlainLabel(this, "まで", kLeftLine);
  // Cleared before DateElement runs. The weekday label is made next and then attached to the date
  // control.
  startYoubiLb = nullptr;
  startCarender = DateElement(this, apli, nullptr);
  startYoubiLb = WhiteBox(this, apli, "");
  startCarender->SetYoubiLb(startYoubiLb);
  fukusuuCh = Check(this, apli, "複数日", this);
  // The day count starts at "1", so a single day is the default period.
  kazuLb = WhiteBox(this, apli, "1");
  upBt = CreateVoPanelUpDownBtElement(kEmpty, 0, 0, 0, 0);
  downBt = CreateVoPanelUpDownBtElement(kEmpty, 0, 0, 0, 0);
  // Both buttons step kazuLb's number and start disabled; EnableControlCheck turns them on only
  // while fukusuuCh is checked.
  for (VoPanelUpDownBtElement* b : {upBt, downBt}) {
    if (apli) InitUpDownButtonElm(apli, b);
    b->SetNumVoPanelControlElement(kazuLb);
    b->isEnable(0);
  }
  upBt->SetPoint(VoPanelUpDownBtElement::kUp);
  // Each button's command id is its own direction constant, which OnCommand matches to recompute
  // the end date.
  upBt->SetHMenu((HMENU)(INT_PTR)VoPanelUpDownBtElement::kUp);
  downBt->SetPoint(VoPanelUpDownBtElement::kDown);
  downBt->SetHMenu((HMENU)(INT_PTR)VoPanelUpDownBtElement::kDown);
  endCarender = PanelBox(this, apli, kLeftLine, 5);
  endYoubiLb = PanelBox(this, apli, kCentreLine, 0);
  okBt = Button(this, apli, "OK", kVoCarenderHensyuOk);
  cancelBt = Button(this, apli, "キャンセル", kVoCarenderHensyuCancel);
  kenmeiEd = NameEdit(this, apli);
  yasumiCh = Check(this, apli, "休日", nullptr);
}

VoCarenderHensyuNichiPanel::~VoCarenderHensyuNichiPanel() {}

void VoCarenderHensyuNichiPanel::Show(HWND parent, int id) { ShowAs("VoCarenderHensyuNichiPanel", parent, id); }

int VoCarenderHensyuNichiPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  return 1;
}

int VoCarenderHensyuNichiPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // The first row runs left to right, with each element placed from the right edge of the one
  // before it. The date field starts at 10 + 45 + 5 = 60.
  Place(kikanLb, 10, 10, 45, kRow);
  Place(startCarender, kikanLb->GetRight() + 5, 10, 100, kRow);
  Place(startYoubiLb, startCarender->GetRight() + 2, 10, 20, kRow);
  Place(fukusuuCh, startYoubiLb->GetRight() + 20, 10, 70, kRow);
  Place(kazuLb, fukusuuCh->GetRight() + 2, 10, 25, kRow);
  Place(upBt, kazuLb->GetRight() + 2, 10, 25, 13);
  // Placed one pixel above upBt's bottom: 10 + 13 - 1 = 22, so the pair fills one 25-pixel row.
  Place(downBt, upBt->GetLeft(), upBt->GetBottom() - 1, 25, 13);
  Place(nichikanLb, upBt->GetRight() + 2, 10, 30, kRow);
  Place(endCarender, nichikanLb->GetRight() + 2, 10, startCarender->GetWidth(), startCarender->GetHeight());
  Place(endYoubiLb, endCarender->GetRight() + 2, 10, startYoubiLb->GetWidth(), kRow);
  Place(madeLb, endYoubiLb->GetRight() + 2, 10, 35, kRow);
  // The second row starts at 10 + 25 + 10 = 45.
  int second = kikanLb->GetBottom() + 10;
  Place(kenmeiLb, 10, second, 45, kRow);
  Place(kenmeiEd, kenmeiLb->GetRight() + 5, second, 200, kRow);
  Place(yasumiCh, kenmeiEd->GetRight() + 5, second, 55, kRow);
  Place(okBt, kenmeiEd->GetLeft(), kenmeiEd->GetBottom() + 10, 75, kRow);
  Place(cancelBt, okBt->GetRight() + 10, okBt->GetTop(), 75, kRow);
  RedrawArea();
  return 1;
}

void VoCarenderHensyuNichiPanel::InitPanel() {
  for (VoPanelControlElement* e :
       {(VoPanelControlElement*)startCarender, (VoPanelControlElement*)startYoubiLb,
        (VoPanelControlElement*)endCarender, (VoPanelControlElement*)endYoubiLb, (VoPanelControlElement*)kenmeiEd}) {
    // Clears the dates, weekday labels and name. Then the count goes back to "1", the stepping
    // buttons are disabled, and the holiday box is checked.
    e->SetCaption(kEmpty);
  }
  fukusuuCh->isSelect(0);
  upBt->isEnable(0);
  downBt->isEnable(0);
  kazuLb->SetCaption(W("1"));
  yasumiCh->isSelect(1);
  RedrawArea();
}

void VoCarenderHensyuNichiPanel::EnableControlCheck() {
  int on = fukusuuCh->isSelect() ? 1 : 0;
  upBt->isEnable(on);
  downBt->isEnable(on);
}

void VoCarenderHensyuNichiPanel::KikanKeisan() {
  char* start = startCarender->GetCaption();
  char* count = kazuLb->GetCaption();
  // Without a start date or a count, the end fields keep their current text.
  if (start[0] == '\0' || count[0] == '\0') return;
  char end[kEndDateSize];
  int weekday = 0;
  // The count is read with atoi. If VoKikanEndDate fails, the end date and its weekday stay
  // unchanged. For example, a count of 3 asks for the end of a three-day period starting on the
  // start date.
  if (!VoKikanEndDate(start, atoi(count), end, sizeof(end), &weekday)) return;
  endCarender->SetCaption(end);
  endYoubiLb->SetCaption(W(kYoubiChars[weekday]));
  RedrawArea();
}

void VoCarenderHensyuNichiPanel::PreparePanel() {
  // The end date is recomputed first, then the start date's weekday label is refilled, which is
  // empty if the start date cannot be read.
  KikanKeisan();
  char youbi[8];
  YoubiOfDate(startCarender->GetCaption(), youbi, sizeof(youbi));
  startYoubiLb->SetCaption(youbi);
  RedrawArea();
}

int VoCarenderHensyuNichiPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base class sees every command first; the switch then handles only this page's cases.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case kVoCarenderHensyuOk:
    case kVoCarenderHensyuCancel:
      // lParam is replaced with this page, so the receiver can tell which of the two pages sent OK
      // or Cancel.
      return PassPageCommand(hwnd, wParam, (LPARAM)this);
    case VoPanelUpDownBtElement::kUp:
    case VoPanelUpDownBtElement::kDown:
      KikanKeisan();
      return 1;
    case kVoElementValueChanged:
      if (lParam == (LPARAM)fukusuuCh) {
        EnableControlCheck();
        if (fukusuuCh->isSelect()) {
          KikanKeisan();
        } else {
          // Unchecking falls back to a one-day period: the count returns to 1 and the end date and
          // weekday copy the start date's.
          kazuLb->SetCaption(W("1"));
          endCarender->SetCaption(startCarender->GetCaption());
          endYoubiLb->SetCaption(startYoubiLb->GetCaption());
        }
        RedrawArea();
      } else if (lParam == (LPARAM)startCarender) {
        if (startCarender->GetCaption()[0] != '\0') {
          KikanKeisan();
        } else {
          // Clearing the start date clears everything derived from it and resets the count.
          startYoubiLb->SetCaption(kEmpty);
          kazuLb->SetCaption(W("1"));
          endCarender->SetCaption(kEmpty);
          endYoubiLb->SetCaption(kEmpty);
        }
        RedrawArea();
      }
      return 1;
    default:
      return 1;
  }
}

// ==== VoCarenderHensyuYoubiPanel ====

VoCarenderHensyuYoubiPanel::VoCarenderHensyuYoubiPanel(char* caption, int x, int y, int width, int height,
                                                       VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli), apliElm(apli) {
  // Labels for the period kind, the ordinal and the weekday combo boxes.
  static const char* const kKinds[] = {"毎週", "毎月"};
  static const char* const kOrdinals[] = {"第1", "第2", "第3", "第4", "最終"};
  static const char* const kWeekdays[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
  kikanLb = PlainLabel(this, "期間：", kRightLine);
  karaLb = PlainLabel(this, "から", kLeftLine);
  kenmeiLb = PlainLabel(this, "件名：", kRightLine);
  spareLb = PlainLabel(this, "", kLeftLine);
  startCarender = DateElement(this, apli, nullptr);
  startYoubiLb = WhiteBox(this, apli, "");
  startCarender->SetYoubiLb(startYoubiLb);
  // The kind starts as kWeekly, so the ordinal box starts disabled.
  monthSyuCb = Combo(this, apli, "毎週", kKinds, 2);
  syuNumCb = Combo(this, apli, "", kOrdinals, 5);
  syuNumCb->isEnable(0);
  youbiCb = Combo(this, apli, "", kWeekdays, 7);
  endCarender = PanelBox(this, apli, kLeftLine, 5);
  endYoubiLb = PanelBox(this, apli, kCentreLine, 0);
  okBt = Button(this, apli, "OK", kVoCarenderHensyuOk);
  cancelBt = Button(this, apli, "キャンセル", kVoCarenderHensyuCancel);
  kenmeiEd = NameEdit(this, apli);
  yasumiCh = Check(this, apli, "休日", nullptr);
}

VoCarenderHensyuYoubiPanel::~VoCarenderHensyuYoubiPanel() {}

void VoCarenderHensyuYoubiPanel::Show(HWND parent, int id) { ShowAs("VoCarenderHensyuYoubiPanel", parent, id); }

int VoCarenderHensyuYoubiPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoShowFormElements(this, nullptr);
  return 1;
}

int VoCarenderHensyuYoubiPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  Place(kikanLb, 10, 10, 45, kRow);
  Place(startCarender, kikanLb->GetRight() + 5, 10, 100, kRow);
  Place(startYoubiLb, startCarender->GetRight() + 2, 10, 20, kRow);
  Place(karaLb, startYoubiLb->GetRight() + 5, 10, 30, kRow);
  Place(endCarender, karaLb->GetRight() + 2, 10, startCarender->GetWidth(), kRow);
  Place(endYoubiLb, endCarender->GetRight() + 2, 10, startYoubiLb->GetWidth(), kRow);
  // The second row starts at 10 + 25 + 10 = 45. The third row starts at 45 + 25 + 10 = 80.
  int second = startCarender->GetBottom() + 10;
  Place(monthSyuCb, startCarender->GetLeft(), second, 70, kRow);
  Place(syuNumCb, monthSyuCb->GetRight() + 5, second, 70, kRow);
  Place(youbiCb, syuNumCb->GetRight() + 5, second, 70, kRow);
  int third = syuNumCb->GetBottom() + 10;
  Place(kenmeiLb, 10, third, 45, kRow);
  Place(kenmeiEd, kenmeiLb->GetRight() + 5, third, 200, kRow);
  Place(yasumiCh, kenmeiEd->GetRight() + 5, third, 55, kRow);
  Place(okBt, kenmeiEd->GetLeft(), kenmeiEd->GetBottom() + 10, 75, kRow);
  Place(cancelBt, okBt->GetRight() + 10, okBt->GetTop(), 75, kRow);
  RedrawArea();
  return 1;
}

void VoCarenderHensyuYoubiPanel::InitPanel() {
  for (VoPanelControlElement* e :
       {(VoPanelControlElement*)startCarender, (VoPanelControlElement*)startYoubiLb,
        (VoPanelControlElement*)endCarender, (VoPanelControlElement*)endYoubiLb, (VoPanelControlElement*)youbiCb,
        (VoPanelControlElement*)kenmeiEd, (VoPanelControlElement*)syuNumCb}) {
    e->SetCaption(kEmpty);
  }
  // After clearing, the kind returns to kWeekly and the ordinal box is disabled, matching the
  // state the constructor sets.
  monthSyuCb->SetCaption(W(kWeekly));
  syuNumCb->isEnable(0);
  yasumiCh->isSelect(1);
  RedrawArea();
}

void VoCarenderHensyuYoubiPanel::EnableControlCheck() {
  // Any kind other than kWeekly enables the ordinal box and sets it to the first ordinal. Weekly
  // disables it and empties it.
  if (strcmp(monthSyuCb->GetCaption(), kWeekly) != 0) {
    syuNumCb->isEnable(1);
    syuNumCb->SetCaption(W("第1"));
  } else {
    syuNumCb->isEnable(0);
    syuNumCb->SetCaption(kEmpty);
  }
}

void VoCarenderHensyuYoubiPanel::PreparePanel() {
  char youbi[8];
  // Weekday labels are refilled only for dates that are set; an empty date leaves its label as it
  // is.
  if (startCarender->GetCaption()[0] != '\0') {
    YoubiOfDate(startCarender->GetCaption(), youbi, sizeof(youbi));
    startYoubiLb->SetCaption(youbi);
  }
  if (endCarender->GetCaption()[0] != '\0') {
    YoubiOfDate(endCarender->GetCaption(), youbi, sizeof(youbi));
    endYoubiLb->SetCaption(youbi);
  }
  // When the kind is not kWeekly, the ordinal is set back to the first one, replacing any earlier
  // choice. In the weekly case the caption is left untouched.
  if (strcmp(monthSyuCb->GetCaption(), kWeekly) != 0) {
    syuNumCb->isEnable(1);
    syuNumCb->SetCaption(W("第1"));
  } else {
    syuNumCb->isEnable(0);
  }
  RedrawArea();
}

int VoCarenderHensyuYoubiPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case kVoCarenderHensyuOk:
    case kVoCarenderHensyuCancel:
      return PassPageCommand(hwnd, wParam, (LPARAM)this);
    case kVoElementValueChanged:
      // A change of kind re-runs the ordinal rule in EnableControlCheck.
      if (lParam == (LPARAM)monthSyuCb) {
        EnableControlCheck();
        RedrawArea();
      } else if (lParam == (LPARAM)startCarender) {
        if (startCarender->GetCaption()[0] != '\0') {
          // A new start date refreshes both weekday labels and the ordinal state. A cleared start
          // date only clears its weekday label.
          PreparePanel();
        } else {
          startYoubiLb->SetCaption(kEmpty);
        }
        RedrawArea();
      }
      return 1;
    default:
      return 1;
  }
}
