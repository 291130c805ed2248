// The print preview's header, panel and background.
#include "base/VoCompat.h"
#include "print/VoPrintPanel.h"

#include "base/VoSjis.h"
#include "canvas/VoElementTheme.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "print/VoPaperSize.h"
#include "window/VoWindowInstance.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Writable arrays, because the element calls here take char*; the other item texts below are
// literals passed through const_cast.
char kEmpty[] = "";
char kMuki[] = "向き：";
char kPage[] = "ページ：";
char kSlash[] = "/";
char kKakudai[] = "表示率：";
char kYousi[] = "用紙サイズ：";
char kYohaku[] = "余白：";
char kPdf[] = "pdf出力";
char kVertical[] = "縦";
char kHorizon[] = "横";
char kZoom100[] = "100%";
char kA4[] = "A4";
char kStandard[] = "標準";
char kOne[] = "1";

// Light grey of the scrolling panel and its container, and the background's colour when there is
// no theme.
const COLORREF kPreviewPenCr = RGB(211, 211, 211);
// Height of the header's row elements, and of the paper's header and footer bands set in
// PrepareYohaku.
const int kBandHeight = 25;

struct Margin {
  const char* name;
  RECT m;  // left, top, right, bottom
};
// Margins in unscaled screen pixels. The names must match the margin box's items exactly, since
// VoPrintMargins compares them with strcmp.
const Margin kMargins[] = {{"標準", {50, 50, 50, 50}},
                           {"狭い", {40, 40, 40, 40}},
                           {"広い", {60, 60, 60, 60}},
                           {"上広い", {50, 60, 50, 50}},
                           {"左広い", {60, 50, 50, 50}}};

struct Zoom {
  const char* name;
  float scale;
};
// The names must match the zoom box's items (zoomItems) exactly.
const Zoom kZooms[] = {{"120%", 1.2f}, {"100%", 1.0f}, {"70%", 0.7f}, {"50%", 0.5f}};

// One colour for every state, so the element looks the same when hovered, pressed, selected or
// focused.
void AllStates(Colorable* c, COLORREF cr) {
  c->SetDefCr(cr);
  c->SetOverCr(cr);
  c->SetSelectCr(cr);
  c->SetOnLbtDownCr(cr);
  c->SetFocusCr(cr);
}

// Releases and reinitialises the string list before adding, so a second call replaces the items
// instead of appending. The caption is set to chosen without checking it against the items.
void Fill(VoPanelComboBoxElement* box, char** items, int n, char* chosen) {
  box->GetStringList()->Release();
  box->GetStringList()->initialize();
  for (int i = 0; i < n; ++i) box->GetStringList()->CreateStringElm(items[i]);
  box->SetCaption(chosen);
}

// The element's caption copied out: an element hands out one copy at a time.
void CaptionOf(VoPanelControlElement* e, char* out, size_t cap) {
  // Emptied first, so callers get a terminated string even for a null element or caption.
  out[0] = '\0';
  if (!e) return;
  const char* text = e->GetCaption();
  if (text) VoStrCopy(out, cap, text);
}
}  // namespace

// Zeroed before the lookup, so a failed lookup leaves all four sides 0.
bool VoPrintMargins(const char* name, RECT* margins) {
  *margins = {0, 0, 0, 0};
  if (!name) return false;
  for (const Margin& m : kMargins) {
    if (strcmp(m.name, name) != 0) continue;
    *margins = m.m;
    return true;
  }
  return false;
}

// On a failed lookup scale is left untouched; PrepareKakudai relies on this by loading the current
// scale first.
bool VoPrintZoom(const char* name, float* scale) {
  if (!name) return false;
  for (const Zoom& z : kZooms) {
    if (strcmp(z.name, name) != 0) continue;
    *scale = z.scale;
    return true;
  }
  return false;
}

// ---- the header ----

VoPrintHeader::VoPrintHeader(char* caption, int x, int y, int width, int height, VoApliElement* apliElement)
    : VoCanpusPanelX(caption, x, y, width, height, apliElement), apli(apliElement), printPaper(nullptr) {
  // Without an application object the bar takes the application's default menu grey.
  const VoElementTheme* theme = VoThemeOf(apli);
  // The bar, its pen and the drawing area all take the same colour, so the bar draws as one flat
  // band.
  COLORREF back = theme ? theme->menuCr(apli) : GetGray3Cr();
  backGroundC->SetDefCr(back);
  penC->SetDefCr(back);
  area->GetBackGroundC()->SetDefCr(back);
  area->GetPenC()->SetDefCr(back);

  // Labels start with zero size; OnSize places them. The format value is passed on to the fontable
  // unchanged.
  auto label = [&](char* text, unsigned format) {
    VoPanelLabelElement* l = CreateVoPanelLabelElement(text, 0, 0, 0, 0);
    l->GetBackGroundC()->SetDefCr(back);
    l->GetPenC()->SetDefCr(back);
    l->GetFontable()->SetFormat(format);
    return l;
  };
  auto combo = [&](char** items, int n, char* chosen) {
    // Starts 60 wide and one band high; OnSize sets the final widths.
    VoPanelComboBoxElement* c = CreateVoPanelComboBoxElement(chosen, 0, 0, 60, kBandHeight);
    // The theme's looks come with an application object; without one the elements keep theirs.
    if (theme) theme->styleComboBox(apli, c);
    // White in every state, grey pen that changes to a darker grey on hover, and a 360-pixel
    // popup.
    AllStates(c->GetBackGroundC(), RGB(255, 255, 255));
    c->GetPenC()->SetDefCr(GetGray2Cr());
    c->GetPenC()->SetOverCr(GetGray3Cr());
    c->GetFontable()->SetFontSize(10);
    c->GetFontable()->SetLeftIndent(0);
    c->SetComboPopHeight(360);
    Fill(c, items, n, chosen);
    return c;
  };
  // A 25×25 button with a 16×16 icon at its top-left corner. Background and pen keep the bar
  // colour in every state, so only the icon changes on hover.
  auto iconButton = [&](char* text, HICON normal, HICON over) {
    VoPanelIconButtonElement* b = CreateVoPanelIconButtonElement(text, 0, 0, 25, 25);
    b->SetDefIcon(normal);
    b->SetSelectIcon(normal);
    b->SetOverIcon(over);
    b->SetDefIconLeft(0);
    b->SetDefIconTop(0);
    b->SetDefIconWidth(16);
    b->SetDefIconHeight(16);
    AllStates(b->GetBackGroundC(), back);
    AllStates(b->GetPenC(), back);
    return b;
  };

  // Each count passed to combo below (2, 4, 4, 5) must equal its array's length. The texts are the
  // keys of the lookups: "縦" in PrepareYousi, kZooms, the paper table of VoPaperSize, and
  // kMargins.
  char* mukiItems[] = {kVertical, kHorizon};
  char* zoomItems[] = {const_cast<char*>("120%"), kZoom100, const_cast<char*>("70%"), const_cast<char*>("50%")};
  char* paperItems[] = {kA4, const_cast<char*>("A3"), const_cast<char*>("B5"), const_cast<char*>("B4")};
  char* marginItems[] = {kStandard, const_cast<char*>("狭い"), const_cast<char*>("広い"), const_cast<char*>("上広い"),
                         const_cast<char*>("左広い")};

  // The same icon for normal and hover, so the print button shows no hover change.
  printBt = iconButton(kEmpty, GetToolbarPrinterIcon(), GetToolbarPrinterIcon());
  mukiLb = label(kMuki, 0x8026);
  mukiCb = combo(mukiItems, 2, kVertical);
  pageLb = label(kPage, 0x8026);
  // The page edit starts at "1"; InitPanel also resets it to "1".
  pageEdit = CreateVoPanelHankakuNumberEditElement(kOne, 0, 0, 30, kBandHeight);
  upBt = CreateVoPanelUpDownBtElement(kEmpty, 0, 0, 25, 13);
  // Each spin button is 13 high; OnSize stacks the down button 12 below the up button, so together
  // they fill 25 pixels, one band.
  upBt->SetPoint(VoPanelUpDownBtElement::kUp);
  if (theme) theme->styleUpDownButton(apli, upBt);
  downBt = CreateVoPanelUpDownBtElement(kEmpty, 0, 0, 25, 13);
  downBt->SetPoint(VoPanelUpDownBtElement::kDown);
  if (theme) theme->styleUpDownButton(apli, downBt);
  slashLb = label(kSlash, 0x8025);
  pageLastLb = label(kEmpty, 0x8024);
  kakudaiLb = label(kKakudai, 0x8026);
  yousiLb = label(kYousi, 0x8026);
  kakudaiCb = combo(zoomItems, 4, kZoom100);
  sizeYousiCb = combo(paperItems, 4, kA4);
  yohakuLb = label(kYohaku, 0x8026);
  yohakuCb = combo(marginItems, 5, kStandard);
  setteiBt = iconButton(kEmpty, GetSetteiIcon(), GetSetteiOnIcon());
  pdfBt = iconButton(kPdf, GetPdf32Icon(), GetPdf32OnIcon());

  // The icon buttons (print, PDF, settings) get no listener: a pressed icon button tells its
  // form, which is this header, and then its listener; were the header the listener too, one
  // click would print (or ask for the PDF file) twice.
  VoPanelControlElement* listened[] = {mukiLb,     mukiCb,    pageLb,  pageEdit,  upBt,        downBt,   slashLb,
                                       pageLastLb, kakudaiLb, yousiLb, kakudaiCb, sizeYousiCb, yohakuLb, yohakuCb};
  // Each listed element reports to this header, whose OnCommand passes the command on to its own
  // listener control.
  for (VoPanelControlElement* e : listened) e->SetListener(this);
}

VoPrintHeader::~VoPrintHeader() {}

void VoPrintHeader::Show(HWND parent, int id) { ShowAs("VoPrintHeader", parent, id); }

// The area is shown first because its window is the parent of every element. The spin buttons take
// kUp and kDown as ids so VoPrintPanel::OnCommand can tell them apart by LOWORD(wParam). The
// print, PDF and settings ids are not handled there and go on to its parent.
int VoPrintHeader::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  area->Show(hwnd, 1);
  HWND a = area->GetHWND();
  printBt->Show(a, vo_cmd::kPrint);
  VoPanelControlElement* plain[] = {mukiLb,    mukiCb,  pageLb,    pageEdit,    slashLb,  pageLastLb,
                                    kakudaiLb, yousiLb, kakudaiCb, sizeYousiCb, yohakuLb, yohakuCb};
  for (VoPanelControlElement* e : plain) e->Show(a, 1);
  upBt->Show(a, VoPanelUpDownBtElement::kUp);
  downBt->Show(a, VoPanelUpDownBtElement::kDown);
  pdfBt->Show(a, vo_cmd::kPrintPdf);
  setteiBt->Show(a, vo_cmd::kPrintSettings);
  return 1;
}

// Each element is placed at the previous one's right edge plus a gap, so changing one width shifts
// all that follow. For example, print sits at 10, PDF at its right + 10 and settings after that,
// then the orientation label 20 further.
int VoPrintHeader::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  AdjustControl();
  RECT c;
  GetClientRect(hwnd, &c);
  int y = c.top + 2;
  printBt->Move(c.left + 10, y, 25, 25, TRUE);
  pdfBt->Move(printBt->GetRight() + 10, y, 25, 25, TRUE);
  setteiBt->Move(pdfBt->GetRight() + 10, y, 25, 25, TRUE);
  y = c.top + 3;
  mukiLb->Move(setteiBt->GetRight() + 20, y, 40, kBandHeight, TRUE);
  mukiCb->Move(mukiLb->GetRight(), y, 50, kBandHeight, TRUE);
  pageLb->Move(mukiCb->GetRight() + 10, y, 60, kBandHeight, TRUE);
  upBt->Move(pageLb->GetRight(), y, 25, 13, TRUE);
  // Placed relative to upBt's top, so it must follow upBt's move.
  downBt->Move(upBt->GetLeft(), upBt->GetTop() + 12, 25, 13, TRUE);
  pageEdit->Move(upBt->GetRight(), upBt->GetTop(), 30, kBandHeight, TRUE);
  slashLb->Move(pageEdit->GetRight(), y, 20, kBandHeight, TRUE);
  pageLastLb->Move(slashLb->GetRight(), y, 30, kBandHeight, TRUE);
  kakudaiLb->Move(pageLastLb->GetRight() + 10, y, 60, kBandHeight, TRUE);
  kakudaiCb->Move(kakudaiLb->GetRight(), y, 60, kBandHeight, TRUE);
  yousiLb->Move(kakudaiCb->GetRight() + 10, y, 90, kBandHeight, TRUE);
  sizeYousiCb->Move(yousiLb->GetRight(), y, 60, kBandHeight, TRUE);
  yohakuLb->Move(sizeYousiCb->GetRight() + 10, y, 40, kBandHeight, TRUE);
  yohakuCb->Move(yohakuLb->GetRight(), y, 60, kBandHeight, TRUE);
  VoPanelComboBoxElement* boxes[] = {mukiCb, kakudaiCb, sizeYousiCb, yohakuCb};
  // Set after the moves, so each popup matches its box's new width.
  for (VoPanelComboBoxElement* b : boxes) b->SetComboPopWidth(b->GetWidth());
  RedrawArea();
  return 1;
}

// The base handling always runs. The command is then passed on only when a listener control with a
// window exists.
int VoPrintHeader::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  if (!listenerCtrl || !listenerCtrl->GetHWND()) return 0;
  SendMessageA(listenerCtrl->GetHWND(), WM_COMMAND, wParam, lParam);
  return 1;
}

// ---- the background ----

VoPrintBuck::VoPrintBuck(char* caption, int x, int y, int width, int height, VoApliElement* apliElement)
    : VoPanelX(caption, x, y, width, height),
      apli(apliElement),
      paper(new VoBitMapPrintPaper(kEmpty, 0, 0, 0, 0, apliElement)) {
  const VoElementTheme* theme = VoThemeOf(apli);
  // The theme's panel colour, otherwise the same light grey as the scrolling panel.
  COLORREF back = theme ? theme->panelInPanelCr(apli) : kPreviewPenCr;
  backGroundC->SetDefCr(back);
  penC->SetDefCr(back);
}

VoPrintBuck::~VoPrintBuck() { VoDestroyAndDelete(paper); }

void VoPrintBuck::Show(HWND parent, int id) { ShowAs("VoPrintBuck", parent, id); }

// The paper becomes a child of this background's window, which must already exist.
int VoPrintBuck::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  paper->Show(hwnd, 1);
  return 1;
}

// Only default handling; the paper's position and the background's view size are set by
// VoPrintPanel::OnSize.
int VoPrintBuck::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
}

// ---- the panel ----

VoPrintPanel::VoPrintPanel(char* caption, int x, int y, int width, int height, VoApliElement* apliElement)
    : VoPanelX(caption, x, y, width, height),
      apli(apliElement),
      scrollPanel(new VoScrollablePanelX(kEmpty, 0, 0, 0, 0)),
      buck(new VoPrintBuck(kEmpty, 0, 0, 0, 0, apliElement)),
      paper(nullptr),
      header(nullptr),
      copyPanel(nullptr) {
  // The paper belongs to the background, and this pointer is valid only while buck lives. The
  // scale stays at 1.0 until PrepareKakudai reads the zoom box.
  paper = buck->GetPrintPaper();
  paper->SetScale(1.0f);
  // The scrolling panel keeps the fixed grey whatever the theme.
  scrollPanel->GetBackGroundC()->SetDefCr(kPreviewPenCr);
  scrollPanel->GetPenC()->SetDefCr(kPreviewPenCr);
  scrollPanel->GetScrollablecontaner()->GetBackGroundC()->SetDefCr(kPreviewPenCr);
  scrollPanel->GetScrollablecontaner()->GetPenC()->SetDefCr(kPreviewPenCr);
}

// The background, with its paper, is deleted first, while the scrolling panel whose container
// holds its window still exists.
VoPrintPanel::~VoPrintPanel() {
  VoDestroyAndDelete(buck);
  VoDestroyAndDelete(scrollPanel);
}

void VoPrintPanel::Show(HWND parent, int id) { ShowAs("VoPrintPanel", parent, id); }

// The order is required: the scrolling panel's container needs a window before the background can
// be shown inside it and set as the view to scroll.
int VoPrintPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  scrollPanel->Show(hwnd, 1);
  VoScrollableContaner* inner = scrollPanel->GetScrollablecontaner();
  buck->Show(inner->GetHWND(), 1);
  inner->SetViewPanel(buck);
  return 1;
}

// The scaled size is truncated. For example, width 794 at "70%" gives (int)555.8 = 555. The view
// then extends kViewRoom past the paper's right and bottom edges, which sets the scroll range.
int VoPrintPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  if (paper && paper->GetHWND()) {
    float s = paper->GetScale();
    // The paper is placed at (kPaperAt, kPaperAt) in the background.
    paper->Move(kPaperAt, kPaperAt, (int)(paper->GetPaperWidth() * s), (int)(paper->GetPaperHeight() * s), TRUE);
    buck->SetViewWidth(paper->GetRight() + kViewRoom);
    buck->SetViewHeight(paper->GetBottom() + kViewRoom);
  }
  RECT c;
  GetClientRect(hwnd, &c);
  if (scrollPanel->GetHWND()) scrollPanel->Move(0, 0, c.right, c.bottom, TRUE);
  return 1;
}

void VoPrintPanel::SetVoPrintHeader(VoPrintHeader* h) { header = h; }

// The copy panel is kept here and handed to the paper too.
void VoPrintPanel::SetCopyP(VoPanelX* panel) {
  copyPanel = panel;
  paper->SetCopyP(panel);
}

// Always asks for portrait sizes and swaps them itself by the orientation text. Any text other
// than "縦" counts as landscape. An unknown paper name returns early and leaves the paper size as
// it was.
void VoPrintPanel::PrepareYousi() {
  if (!header) return;
  char name[16], muki[16];
  CaptionOf(header->GetSizeYousiCb(), name, sizeof name);
  CaptionOf(header->GetMukiCb(), muki, sizeof muki);
  int w = 0, h = 0;
  if (!VoPaperMillimetres(name, 1, &w, &h)) return;
  // Width uses the X resolution and height the Y resolution, in double precision. In landscape
  // these two values trade places below.
  int pw = (int)(w * (double)GetLogPixelX() / GetINCHI());
  int ph = (int)(h * (double)GetLogPixelY() / GetINCHI());
  bool vertical = strcmp(muki, "縦") == 0;
  paper->SetPaperWidth(vertical ? pw : ph);
  paper->SetPaperHeight(vertical ? ph : pw);
}

// A change of orientation is only a swap of the sheet's sides, so the paper size is recomputed.
void VoPrintPanel::PrepareMuki() { PrepareYousi(); }

// Reads the current paper size, so it must run after PrepareYousi. For example, a width of 794
// with "標準" gives a drawing area from 50 to 744. A header band spans from 25 to 50 above it, and a
// footer band 25 high sits below it. An unknown margin name leaves the rectangles unchanged.
void VoPrintPanel::PrepareYohaku() {
  if (!header) return;
  char name[16];
  CaptionOf(header->GetYohakuCb(), name, sizeof name);
  RECT m;
  if (!VoPrintMargins(name, &m)) return;
  int w = paper->GetPaperWidth(), h = paper->GetPaperHeight();
  RECT* d = paper->GetDrawAreaRc();
  *d = {m.left, m.top, w - m.right, h - m.bottom};
  *paper->GetHeaderRc() = {m.left, m.top - kBandHeight, d->right, m.top};
  *paper->GetFooterRc() = {m.left, d->bottom, d->right, d->bottom + kBandHeight};
}

void VoPrintPanel::PrepareKakudai() {
  if (!header) return;
  char name[16];
  CaptionOf(header->GetKakudaiCb(), name, sizeof name);
  // Loaded with the current scale, so an unmatched zoom text keeps it.
  float s = paper->GetScale();
  if (VoPrintZoom(name, &s)) paper->SetScale(s);
}

// Shows the paper's page count and lowers the edit to that count when it is higher. A count of 0
// with a positive edit sets the edit to "0".
void VoPrintPanel::PrepareLastPage() {
  if (!header) return;
  char count[16];
  snprintf(count, sizeof count, "%d", paper->GetMaxPage());
  header->GetPageLastLb()->SetCaption(count);
  if (paper->GetMaxPage() < PageEditNumber()) header->GetPageEdit()->SetCaption(count);
  RedrawHeader();
}

int VoPrintPanel::PageEditNumber() {
  if (!header) return 0;
  char text[16];
  CaptionOf(header->GetPageEdit(), text, sizeof text);
  // atoi gives 0 for text that is not a number.
  return atoi(text);
}

// Needs a header; the callers here reach it only when one is set.
void VoPrintPanel::SetPageEdit(int page) {
  char text[16];
  snprintf(text, sizeof text, "%d", page);
  header->GetPageEdit()->SetCaption(text);
}

// Redraws into the paper, then invalidates without erasing the background.
void VoPrintPanel::RedrawPaper() {
  paper->Draw();
  if (paper->GetHWND()) InvalidateRect(paper->GetHWND(), nullptr, FALSE);
}

// Does nothing until the header's drawing area has a window.
void VoPrintPanel::RedrawHeader() {
  if (!header) return;
  VoCanpusPanelXArea* a = header->GetCanpusPanelArea();
  if (!a || !a->GetHWND()) return;
  a->Draw();
  InvalidateRect(a->GetHWND(), nullptr, FALSE);
}

// The order matters: zoom, then paper size, then margins, which read that size. OnSize then places
// the paper at its scaled size before pagination and the page count. Finally the view back at page
// 1 is redrawn, and the background and scroller are resized so the scroll range follows.
void VoPrintPanel::InitPanel() {
  PrepareKakudai();
  PrepareMuki();
  PrepareYohaku();
  if (hWnd) OnSize(hWnd, 0, 0);
  paper->PrepareCtrlSizeing();
  PrepareLastPage();
  if (header) {
    header->GetPageEdit()->SetCaption(kOne);
    RedrawHeader();
  }
  paper->SetPageNum(1);
  if (paper->GetHWND()) {
    paper->OnSize(paper->GetHWND(), 0, 0);
    paper->Draw();
    InvalidateRect(paper->GetHWND(), nullptr, FALSE);
  }
  VoControl* panels[] = {buck, scrollPanel};
  for (VoControl* p : panels) {
    if (!p->GetHWND()) continue;
    p->OnSize(p->GetHWND(), 0, 0);
    InvalidateRect(p->GetHWND(), nullptr, TRUE);
  }
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

// Margins are set first, since they depend on the size. The paper then takes the edit's page,
// which PrepareLastPage may have just lowered to the new count.
void VoPrintPanel::CommonUpdate() {
  PrepareYohaku();
  paper->PrepareCtrlSizeing();
  PrepareLastPage();
  if (hWnd) OnSize(hWnd, 0, 0);
  if (scrollPanel->GetHWND()) scrollPanel->OnSize(scrollPanel->GetHWND(), 0, 0);
  paper->SetPageNum(PageEditNumber());
  RedrawPaper();
}

// kValueChanged carries the changed element in lParam. The spin buttons are known by their ids.
// Everything else, including print, PDF and settings, goes to the parent window.
int VoPrintPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (id == vo_cmd::kValueChanged && header) {
    VoPanelControlElement* e = (VoPanelControlElement*)lParam;
    if (e == header->GetMukiCb()) {
      PrepareMuki();
      CommonUpdate();
    } else if (e == header->GetKakudaiCb()) {
      // Zoom keeps the paper's size, so no re-pagination runs: only margins, layout and the
      // drawing.
      PrepareKakudai();
      PrepareYohaku();
      if (hWnd) OnSize(hWnd, 0, 0);
      if (scrollPanel->GetHWND()) scrollPanel->OnSize(scrollPanel->GetHWND(), 0, 0);
      RedrawPaper();
    } else if (e == header->GetSizeYousiCb()) {
      PrepareYousi();
      CommonUpdate();
    } else if (e == header->GetYohakuCb()) {
      CommonUpdate();
    } else if (e == header->GetPageEdit()) {
      int page = PageEditNumber();
      int count = paper->GetMaxPage();
      // The typed page is clamped to 1 through the count. For example, with 5 pages, 9 becomes 5,
      // and 0 or text that is not a number becomes 1.
      if (page <= 0) {
        SetPageEdit(1);
      } else if (page > count) {
        SetPageEdit(count);
      }
      paper->SetPageNum(PageEditNumber());
      RedrawHeader();
      RedrawPaper();
    } else {
      RedrawPaper();
    }
    return 1;
  }
  if ((id == VoPanelUpDownBtElement::kDown || id == VoPanelUpDownBtElement::kUp) && header) {
    StepPage(id, paper->GetMaxPage());
    return 1;
  }
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

void VoPrintPanel::StepPage(int id, int lastPage) {
  int page = PageEditNumber();
  const bool up = id == VoPanelUpDownBtElement::kUp;
  int next = up ? page + 1 : page - 1;
  // For example, with 5 pages, up from page 3 gives 4, but up at page 5 or down at page 1 changes
  // nothing. The header is redrawn either way.
  if (up ? page < lastPage : page >= 2) {
    SetPageEdit(next);
    paper->SetPageNum(next);
    RedrawPaper();
  }
  RedrawHeader();
}
