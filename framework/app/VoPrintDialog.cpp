// The print dialog and its vertical variant: construction, layout, the sliding options and the
// print operations over the preview's paper.
#include "base/VoCompat.h"
#include "app/VoPrintDialog.h"

#include "base/VoSjis.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPropertyDialog.h"
#include "frame/VoOwnedWindow.h"
#include "frame/VoScrollablePanelX.h"
#include "print/VoPrintPaper.h"
#include "window/VoWindowInstance.h"
#include "window/VoWindowPlace.h"
#include <cstdlib>
#include <vector>

namespace {
// These captions are writable char arrays because the controls' constructors take char*.
char kEmpty[] = "";
char kComboPopupCaption[] = "VoComboPopup";
// This face is used for the paper's page number, date and title when printing.
char kPrintFace[] = "ＭＳ Ｐゴシック";
// Height of the header strip laid under the title bar, in both variants.
const int kHeaderHeight = 30;
// Period of the slide timers, in milliseconds.
const int kSlideTickMs = 10;
// Alpha the shadow starts from before its own fade-in timer runs.
const int kShadowStartAlpha = 80;
// Gap added to the options page's view width to give the slide's target width. The covered
// rectangle stops the same distance short.
const int kShadowGap = 10;
// Buffer size for header captions; longer captions are cut to fit.
const int kTextSize = 64;

// The caption of a header element, bounded into out.
void CaptionOf(VoPanelControlElement* e, char* out, int cap) {
  // The result is left empty when the element or its caption is null.
  out[0] = '\0';
  if (e && e->GetCaption()) VoStrCopy(out, (size_t)cap, e->GetCaption());
}

// The application's shadow fading in over rect, disabled so that it takes no clicks.
void FadeShadowIn(ShadowPanel* shadow, const RECT& r, BOOL disable) {
  if (!shadow || !shadow->GetHWND()) return;
  shadow->SetAlpha(kShadowStartAlpha);
  // A reversed rectangle gives a zero size rather than a negative one.
  MoveWindow(shadow->GetHWND(), r.left, r.top, VoNonNegative(r.right - r.left), VoNonNegative(r.bottom - r.top), TRUE);
  ShowWindow(shadow->GetHWND(), SW_SHOWNOACTIVATE);
  // The shadow's own timer drives the fade, at the shadow's own period.
  SetTimer(shadow->GetHWND(), ShadowPanel::kFadeInTimer, shadow->GetTime(), nullptr);
  // Only the modal base shadow is disabled here; the options shadow is passed FALSE and stays
  // enabled.
  if (disable) EnableWindow(shadow->GetHWND(), FALSE);
}
// Brings a pop-up and the pop-ups it owns to the top of the screen's stacking as they stand in
// Windows' order. Without a window manager Wine restacks a top-level X window only when it is
// shown or moved in the order while no visible window stands before it; the pop-ups a window
// owns (here the options dialog's loading pop-up and drop-down list at zero size, and its
// shadow) always stand before it, so its X window stayed under the dialog that the input had
// raised. Hidden for a moment, they let the window rise, and shown again from the lowest up,
// each rises above the one before.
void RaiseWithOwnedPopups(HWND window) {
  if (!window || !IsWindowVisible(window)) return;
  // GW_HWNDPREV walks upward in the z-order, so owned windows are collected from the one just
  // above the window upward.
  std::vector<HWND> owned;  // the visible ones above the window, nearest first
  for (HWND h = GetWindow(window, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV))
    if (IsWindowVisible(h) && GetWindow(h, GW_OWNER) == window) owned.push_back(h);
  // With SWP_NOZORDER only visibility changes; the new order comes from the hide and show sequence
  // alone.
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER;
  // Owned pop-ups are hidden first, so none stands before the window when it is shown again.
  for (HWND h : owned) SetWindowPos(h, nullptr, 0, 0, 0, 0, keep | SWP_HIDEWINDOW);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, keep | SWP_HIDEWINDOW);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, keep | SWP_SHOWWINDOW);
  // The pop-ups are shown back in list order, from the lowest up.
  for (HWND h : owned) SetWindowPos(h, nullptr, 0, 0, 0, 0, keep | SWP_SHOWWINDOW);
}
}  // namespace

// ---- VoPrintDialog ----

VoPrintDialog::VoPrintDialog(char* caption, int x, int y, int width, int height, VoApliElement* apliElement)
    : VoDialogControlX(caption, x, y, width, height, apliElement),
      apli(apliElement),
      printPanel(new VoPrintPanel(kEmpty, 0, 0, 0, 0, apliElement)),
      propertyPanel(nullptr),
      copyPanel(nullptr),
      header(new VoPrintHeader(kEmpty, 0, 0, 0, 0, apliElement)),
      comboPopup(nullptr),
      propertyDialog(nullptr),
      propertyPP(nullptr) {
  // The header object is shared by the dialog and the preview.
  printPanel->SetVoPrintHeader(header);
  propertyPanel = new VoPrintPropertyPanel(kEmpty, 0, 0, 0, 0, apliElement);
  // The options and the header report their changes to the preview.
  propertyPanel->SetListenerCtrl(printPanel);
  header->SetListenerCtrl(printPanel);
  // The paper reads its header settings from the same header.
  printPanel->GetPrintPaper()->SetVoPrintHeader(header);
  comboPopup = new VoComboPopup(kComboPopupCaption, 0, 0, 0, 0);
  // The busy popup covers the dialog from its corner while a print runs.
  yomikomiPopup->IsPrintDlgBl(1);
  // A width of 1 means the options side dialog starts collapsed; OnTimer's slide later widens it.
  propertyDialog = new VoPrintPropertyDialog(kEmpty, 0, 0, 1, 0, apliElement);
  propertyPP = propertyDialog->GetVoPrintPropertyPP();
  // Here the paper takes its print choices from the options page. The vertical variant points it
  // at the side panel instead.
  printPanel->GetPrintPaper()->SetVoPrintPropertyPanel(propertyPP);
  // The document name stays empty until set, and printing passes it as it stands.
  documentName[0] = '\0';
}

VoPrintDialog::~VoPrintDialog() {
  // The dialog's own children are destroyed and deleted here. The frame's destructor then handles
  // the title bar, the size bars and the loading popup.
  VoControl* owned[] = {comboPopup, header, propertyPanel, printPanel, propertyDialog};
  for (VoControl* c : owned) VoDestroyAndDelete(c);
}

void VoPrintDialog::Show(HWND parent, int id) {
  // The id is kept in hMenu, the same slot that controls use for their id.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoPrintDialog", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, VoWindowInstance(parent), nullptr);
}

int VoPrintDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base runs first, so the title bar and bars exist before OnSize lays out the header and
  // preview against them.
  VoDialogControlX::OnCreate(hwnd, wParam, lParam);
  header->Show(hwnd, 1);
  printPanel->Show(hwnd, 1);
  // The options are a popup owned by this dialog. With this dialog as listener, their commands,
  // such as kPageBack, arrive in OnCommand here.
  propertyDialog->Show(hwnd, 1);
  propertyDialog->SetListener(hwnd);
  return 1;
}

void VoPrintDialog::PlaceOptions(BOOL repaint) {
  HWND options = propertyDialog->GetHWND();
  if (!hWnd || !options) return;
  RECT w;
  GetWindowRect(hWnd, &w);
  int width = propertyDialog->GetWidth();
  // While the dialog is hidden the options get zero height, so they never show on their own.
  int height = IsWindowVisible(hWnd) ? w.bottom - w.top : 0;
  // Pins the options to the dialog's right edge at the dialog's height. For example, a window
  // right edge at 900 and an options width of 340 give a left edge of 560.
  SetWindowPos(options, HWND_TOP, w.right - width, w.top, width, height, SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
  // Stores the same position in the control, so its getters match the window.
  propertyDialog->SetLeft(w.right - width);
  propertyDialog->SetTop(w.top);
  propertyDialog->SetHeight(height);
  ShadowPanel* shadow = propertyDialog->GetShadowPanel();
  // The shadow fills the dialog to the left of the options, and is moved only while it is visible.
  if (height && shadow && shadow->GetHWND() && IsWindowVisible(shadow->GetHWND()))
    MoveWindow(shadow->GetHWND(), w.left, w.top, VoNonNegative(w.right - w.left - width), w.bottom - w.top, repaint);
}

int VoPrintDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoDialogControlX::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  // The body starts right of the left bar and under the title bar, and its width follows the title
  // bar.
  int x = leftBar->GetLeft() + leftBar->GetWidth();
  int y = titleBar->GetTop() + titleBar->GetHeight();
  if (header->GetHWND()) header->Move(x, y, titleBar->GetWidth(), kHeaderHeight, TRUE);
  // Height left after the bars, title and header. For example, a client height of 600 minus 3 + 3
  // + 30 + 30 gives 534.
  int h = c.bottom - bottomBar->GetHeight() - topBar->GetHeight() - titleBar->GetHeight() - kHeaderHeight;
  if (printPanel->GetHWND()) printPanel->Move(x, y + kHeaderHeight, titleBar->GetWidth(), VoNonNegative(h), TRUE);
  PlaceOptions(TRUE);
  GetWindowRect(hwnd, &windowRect);
  return 1;
}

int VoPrintDialog::OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoDialogControlX::OnMove(hwnd, wParam, lParam);
  // Keeps the options against the dialog's right edge as the dialog moves.
  PlaceOptions(TRUE);
  return 1;
}

void VoPrintDialog::OpenOptions(HWND hwnd) {
  // Hides every control in the options dialog's list before the slide; the print page is shown
  // when the slide in completes.
  for (VoControlListElement* e = propertyDialog->GetPropCtrlList()->GetFirstControlElm(); e; e = e->GetNextElement())
    if (e->GetControl() && e->GetControl()->GetHWND()) ShowWindow(e->GetControl()->GetHWND(), SW_HIDE);
  RECT w;
  GetWindowRect(hwnd, &w);
  ShadowPanel* shadow = propertyDialog->GetShadowPanel();
  // The covered rectangle ends where the fully opened options will begin, less the gap.
  RECT covered = {w.left, w.top, w.right - propertyPP->GetViewWidth() - kShadowGap, w.bottom};
  propertyPP->InitPanel();
  FadeShadowIn(shadow, covered, FALSE);
  // The page becomes the body's view; the slide opens to its view width + 10 (340 here).
  propertyDialog->SetPropertyPanel(propertyPP);
  propertyDialog->SetAccordWidth(propertyPP->GetViewWidth() + kShadowGap);
  // A slide out still under way would hide the page again at its end.
  KillTimer(hwnd, kVoPrintDialogSlideOut);
  SetTimer(hwnd, kVoPrintDialogSlideIn, kSlideTickMs, nullptr);
  // Raises the still-collapsed options and their pop-ups above the dialog before the first slide
  // tick.
  RaiseWithOwnedPopups(propertyDialog->GetHWND());
}

void VoPrintDialog::CloseOptions(HWND hwnd) {
  ShadowPanel* shadow = propertyDialog->GetShadowPanel();
  if (shadow && shadow->GetHWND()) {
    // The fade-out timer is set, but the shadow is also hidden at once.
    SetTimer(shadow->GetHWND(), ShadowPanel::kFadeOutTimer, shadow->GetTime(), nullptr);
    ShowWindow(shadow->GetHWND(), SW_HIDE);
  }
  // A target of 1 is the collapsed width the slide out halves down to.
  propertyDialog->SetAccordWidth(1);
  // A slide in still under way would bring the page up again at its next tick.
  KillTimer(hwnd, kVoPrintDialogSlideIn);
  SetTimer(hwnd, kVoPrintDialogSlideOut, kSlideTickMs, nullptr);
  printPanel->InitPanel();
}

int VoPrintDialog::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // kPrintSettings opens the options and kPageBack closes them. Every other command goes through
  // the frame to its listener.
  switch (LOWORD(wParam)) {
    case vo_cmd::kPrintSettings:
      OpenOptions(hwnd);
      return 1;
    case vo_cmd::kPageBack:
      CloseOptions(hwnd);
      return 1;
  }
  return VoDialogControlX::OnCommand(hwnd, wParam, lParam);
}

int VoPrintDialog::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  // accord is the slide's target width and w is the options' current width.
  int accord = propertyDialog->GetAccordWidth();
  int w = propertyDialog->GetWidth();
  VoPanelX* page = propertyDialog->GetPropertyPanel();
  if (wParam == kVoPrintDialogSlideIn) {
    // A tick already queued when the options were closed.
    if (!VoSideDialogOpen(propertyDialog)) {
      KillTimer(hwnd, kVoPrintDialogSlideIn);
      return 1;
    }
    // The slide in halves the remaining distance on each tick and finishes once w passes accord -
    // 2. For example, from 1 to 340 it goes 170, 255, 297, 318, 329, 334, 337, 338, 339, then 340.
    if (accord - 2 < w) {
      if (page) {
        // The page is shown only when the slide completes.
        page->InitPanel();
        if (page->GetHWND()) ShowWindow(page->GetHWND(), SW_SHOW);
      }
      propertyDialog->SetWidth(accord);
      PlaceOptions(TRUE);
      KillTimer(hwnd, kVoPrintDialogSlideIn);
      // Raised again at the end, so the opened options and their pop-ups stay above the dialog.
      RaiseWithOwnedPopups(propertyDialog->GetHWND());
    } else {
      propertyDialog->SetWidth(w + (accord - w) / 2);
      // Intermediate steps are placed without a redraw.
      PlaceOptions(FALSE);
    }
    return 1;
  }
  if (wParam == kVoPrintDialogSlideOut) {
    // The slide out halves the width until it drops below accord + 2. For example, from 340 with a
    // target of 1 it goes 170, 85, 42, 21, 10, 5, 2, then 1.
    if (w < accord + 2) {
      if (page && page->GetHWND()) ShowWindow(page->GetHWND(), SW_HIDE);
      propertyDialog->SetWidth(1);
      PlaceOptions(TRUE);
      KillTimer(hwnd, kVoPrintDialogSlideOut);
    } else {
      propertyDialog->SetWidth(w / 2);
      PlaceOptions(TRUE);
    }
    return 1;
  }
  // Any other timer id is ignored.
  return 1;
}

void VoPrintDialog::ViewDialog() {
  // The base shadow is laid only for a modal dialog whose base window is visible.
  if (modal && shadowPanel && baseWnd && IsWindowVisible(baseWnd)) {
    RECT r;
    GetWindowRect(baseWnd, &r);
    FadeShadowIn(shadowPanel, r, TRUE);
  }
  // The options are shown without activation before the dialog, and get zero height until
  // PlaceOptions runs with the dialog visible.
  if (propertyDialog->GetHWND()) ShowWindow(propertyDialog->GetHWND(), SW_SHOWNOACTIVATE);
  if (hWnd) ShowWindow(hWnd, SW_SHOW);
  // Placing after the dialog is visible gives the options the dialog's full height.
  PlaceOptions(TRUE);
}

void VoPrintDialog::HideDialog() {
  // Hides any drop-down list still open on the header or the side panel; these lists are separate
  // popup windows.
  VoCanpusPanelX* forms[] = {header, propertyPanel};
  for (VoCanpusPanelX* f : forms) {
    VoComboPopup* list = f->GetCanpusPanelArea() ? f->GetCanpusPanelArea()->GetComboPop() : nullptr;
    if (list && list->GetHWND()) ShowWindow(list->GetHWND(), SW_HIDE);
  }
  if (modal && shadowPanel && shadowPanel->GetHWND()) {
    if (IsWindowVisible(shadowPanel->GetHWND())) {
      ShowWindow(shadowPanel->GetHWND(), SW_HIDE);
      // The shadow is hidden at once, and the fade-out timer is still set.
      SetTimer(shadowPanel->GetHWND(), ShadowPanel::kFadeOutTimer, shadowPanel->GetTime(), nullptr);
    }
    // The shadow is enabled again whether or not it was visible.
    EnableWindow(shadowPanel->GetHWND(), TRUE);
  }
  if (propertyDialog->GetHWND()) ShowWindow(propertyDialog->GetHWND(), SW_HIDE);
  if (hWnd) ShowWindow(hWnd, SW_HIDE);
}

void VoPrintDialog::ReadHeader(char* orientation, char* paper, int* page, int* lastPage) {
  char text[kTextSize];
  CaptionOf(header->GetMukiCb(), orientation, kTextSize);
  CaptionOf(header->GetSizeYousiCb(), paper, kTextSize);
  // Page numbers are read from the captions with atoi, so "12" gives 12 and non-numeric text gives
  // 0.
  CaptionOf(header->GetPageLastLb(), text, kTextSize);
  *lastPage = atoi(text);
  CaptionOf(header->GetPageEdit(), text, kTextSize);
  *page = atoi(text);
}

int VoPrintDialog::OnCommandToolBarPrintIcon(HWND hwnd, UINT, LPARAM) {
  char orientation[kTextSize], paper[kTextSize];
  int page = 0, last = 0;
  ReadHeader(orientation, paper, &page, &last);
  // Prints from the header's page fields with the loading popup shown over the dialog; OutputPDF
  // below takes the same arguments.
  OutputPrint(hwnd, yomikomiPopup, page, last, orientation, paper, documentName);
  return 1;
}

int VoPrintDialog::OnCommandToolBarPDFIcon(HWND hwnd, UINT, LPARAM) {
  char orientation[kTextSize], paper[kTextSize];
  int page = 0, last = 0;
  ReadHeader(orientation, paper, &page, &last);
  OutputPDF(hwnd, yomikomiPopup, page, last, orientation, paper, documentName);
  return 1;
}

void VoPrintDialog::PrintPage(HDC hdc, RECT, int page, int lastPage, int resolution) {
  VoBitMapPrintPaper* paper = printPanel->GetPrintPaper();
  // Drawn in this order, each later call painting over the earlier ones.
  paper->DrawData(hdc, page, resolution);
  paper->DrawBuck(hdc, page);
  paper->DrawDataSen(hdc, page);
  paper->DrawPage(hdc, page, lastPage, resolution, kPrintFace);
  paper->DrawHiduke(hdc, resolution, kPrintFace);
  paper->DrawTitle(hdc, resolution, kPrintFace);
}

void VoPrintDialog::SetCopyP(VoPanelX* panel) {
  // The panel is kept here and also handed to the preview.
  copyPanel = panel;
  printPanel->SetCopyP(panel);
}

// ---- VoPrintDialogVertical ----

VoPrintDialogVertical::VoPrintDialogVertical(char* caption, int x, int y, int width, int height,
                                             VoApliElement* apliElement)
    : VoPrintDialog(caption, x, y, width, height, apliElement),
      apliVertical(apliElement),
      divider(new VoVerticalDivider2(kEmpty, 0, 0, 0, 0)) {
  // This variant reads its choices from the panel beside the preview.
  printPanel->GetPrintPaper()->SetVoPrintPropertyPanel(propertyPanel);
}

// Only the divider is deleted here; the print dialog's destructor then deletes the rest.
VoPrintDialogVertical::~VoPrintDialogVertical() { VoDestroyAndDelete(divider); }

void VoPrintDialogVertical::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoPrintDialogVertical", caption, WS_POPUP | WS_VISIBLE, left, top, width, height,
                               parent, nullptr, VoWindowInstance(parent), nullptr);
}

int VoPrintDialogVertical::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only the frame's OnCreate runs, not the print dialog's, because the preview and side panel go
  // into the divider rather than the dialog.
  VoDialogControlX::OnCreate(hwnd, wParam, lParam);
  header->Show(hwnd, 1);
  divider->SetControl1(printPanel);
  divider->SetControl2(propertyPanel);
  Divider* bar = divider->GetDivider();
  // The bar is set at kDividerAt and drawn in the preview's colours.
  bar->SetLeft(kDividerAt);
  bar->GetBackGroundC()->SetDefCr(printPanel->GetBackGroundC()->GetDefCr());
  bar->GetPenC()->SetDefCr(printPanel->GetPenC()->GetDefCr());
  bar->SetAcording(0);
  divider->Show(hwnd, 1);
  // The divider window must exist first, since the two panes are created as its children.
  printPanel->Show(divider->GetHWND(), 1);
  propertyPanel->Show(divider->GetHWND(), 1);
  // The options remain a popup owned by the dialog, with the dialog as listener, as in the
  // horizontal layout.
  propertyDialog->Show(hwnd, 1);
  propertyDialog->SetListener(hwnd);
  return 1;
}

int VoPrintDialogVertical::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoDialogControlX::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  int x = leftBar->GetLeft() + leftBar->GetWidth();
  int y = titleBar->GetTop() + titleBar->GetHeight();
  if (header->GetHWND()) header->Move(x, y, titleBar->GetWidth(), kHeaderHeight, TRUE);
  int h = c.bottom - bottomBar->GetHeight() - topBar->GetHeight() - titleBar->GetHeight() - kHeaderHeight;
  // The divider takes the body's place under the header, with the same height arithmetic as the
  // preview in the base class.
  if (divider->GetHWND()) divider->Move(x, y + kHeaderHeight, titleBar->GetWidth(), VoNonNegative(h), TRUE);
  PlaceOptions(TRUE);
  GetWindowRect(hwnd, &windowRect);
  return 1;
}

int VoPrintDialogVertical::OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Moving places the options exactly as the print dialog does.
  return VoPrintDialog::OnMove(hwnd, wParam, lParam);
}
