// The print tab: its tool bar, preview and options, the preparation steps and its own print loop.
#include "base/VoCompat.h"
#include "shell/print/GraphPrintPanel.h"

#include "shell/print/DataPrintDialog.h"
#include "app/VoControlStyling.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "gdi/VoSharedResources.h"
#include "graph/GraphPanel.h"
#include "graph/GraphSettei.h"
#include "print/VoPrintDevice.h"
#include "print/VoPrintPanel.h"
#include "print/VoPrintable.h"
#include "window/VoCommands.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"

#include <commdlg.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The grey fills the tab, the page's background and the scroll container alike, so the page stands
// out against it.
const COLORREF kBackground = RGB(138, 138, 138);
const int kRowY = 12;
const int kRowHeight = 25;
const int kPageTop = 10;
const int kViewRoom = 10;
const int kNameSize = 256;

// A null control or a null caption both give an empty string.
std::string TextOf(VoControl* c) {
  const char* t = c ? c->GetCaption() : nullptr;
  return t ? t : "";
}
// atoi gives 0 for empty or non-numeric text, so an empty year or month choice reads as 0.
int NumberOf(VoControl* c) { return atoi(TextOf(c).c_str()); }

// The choice of a window drop-down changed: its notification code in the high word.
bool Chosen(WPARAM wParam, LPARAM lParam, VoControl* box) {
  // All three checks must hold: the change code, an existing window, and the sender being that
  // window. A box that has no window never matches.
  return HIWORD(wParam) == VoComboBoxX::kChoiceCode && box->GetHWND() && (HWND)lParam == box->GetHWND();
}
}  // namespace

// ---- the background ----

GraphPrintBuck::GraphPrintBuck(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPanelX(caption, x, y, width, height),
      chartApli(apli),
      paper(new GraphPrintPaper(VoTextArg(""), 0, 0, 0, 0, apli)) {
  // Fill and pen share one colour, so the page has no visible border drawn around the background.
  backGroundC->SetDefCr(kBackground);
  penC->SetDefCr(kBackground);
}

// The page's window is destroyed only while it is still a window, and always before its object is
// deleted.
GraphPrintBuck::~GraphPrintBuck() {
  if (paper->GetHWND() && IsWindow(paper->GetHWND())) DestroyWindow(paper->GetHWND());
  delete paper;
}

void GraphPrintBuck::Show(HWND parent, int id) { ShowAs("GraphPrintBuck", parent, id); }

int GraphPrintBuck::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The page is created as child 1 as soon as this window exists.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  paper->Show(hwnd, 1);
  return 1;
}

int GraphPrintBuck::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
}

void GraphPrintBuck::InitPanel() {}

// ---- the tab ----

GraphPrintPanel::GraphPrintPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli,
                                 GraphPanel** periodCharts)
    : VoPanelX(caption, x, y, width, height), chartApli(apli) {
  for (int i = 0; i < 4; ++i) charts[i] = periodCharts ? periodCharts[i] : nullptr;
  backGroundC->SetDefCr(kBackground);
  penC->SetDefCr(kBackground);
  toolBar = new VoMenuBar(VoTextArg(""), 0, 0, 0, kToolBarHeight);
  COLORREF barCr = apli ? apli->GetMenuCr() : GetSysColor(COLOR_BTNFACE);
  toolBar->GetBackGroundC()->SetDefCr(barCr);
  toolBar->GetPenC()->SetDefCr(barCr);
  toolBar->SetTopBl(1);
  toolBar->SetLineBl(1);
  auto label = [&](const char* text, unsigned format, int w) {
    VoLabelX* l = new VoLabelX(VoTextArg(text), 0, kRowY, w, kRowHeight);
    l->GetBackGroundC()->SetDefCr(barCr);
    l->GetPenC()->SetDefCr(barCr);
    l->GetFontable()->SetFormat(format);
    return l;
  };
  auto combo = [&](const std::vector<std::string>& items, const char* chosen, int w) {
    VoComboBoxX* c = new VoComboBoxX(VoTextArg(""), 0, kRowY, w, kRowHeight);
    if (apli) InitComboBox(apli, c);
    ChartPrintFillBox(c, items, chosen);
    c->SetComboPopWidth(w);
    return c;
  };
  // The 45-pixel print button at y 2 fits inside the 49-pixel tool bar.
  printBt = new VoIconButtonXStr(VoTextArg(""), 10, 2, 45, 45);
  printBt->SetDefIcon(GetPrintIcon());
  printBt->SetOverIcon(GetPrintOnIcon());
  printBt->SetSelectIcon(GetPrintOnIcon());
  if (apli) InitVoIconButtonMenuBar(apli, printBt);
  mukiLb = label("向き：", 0x8026, 50);
  mukiCb = combo({"縦", "横"}, "縦", 50);
  pageLb = label("ページ：", 0x8026, 75);
  upDown = new VoUpDownBt(VoTextArg(""), 0, kRowY, 25, kRowHeight);
  if (apli) InitUpDownButton(apli, upDown);
  pageEdit = new VoColorEditBox(VoTextArg("1"), 0, kRowY, 30, kRowHeight);
  if (apli) InitColorEditBox(apli, pageEdit);
  slashLb = label("/", 0x8025, 20);
  pageLastLb = label("1", 0x8024, 50);
  kakudaiLb = label("表示率：", 0x8026, 70);
  kakudaiCb = combo({"120%", "100%", "70%", "50%"}, "100%", 80);
  yousiLb = label("用紙サイズ：", 0x8026, 90);
  yousiCb = combo({"A4", "A3", "B5", "B4"}, "A4", 80);
  scrollPanel = new VoScrollablePanelX(VoTextArg(""), 0, 0, 0, 0);
  scrollPanel->GetBackGroundC()->SetDefCr(kBackground);
  scrollPanel->GetPenC()->SetDefCr(kBackground);
  scrollPanel->GetScrollablecontaner()->GetBackGroundC()->SetDefCr(kBackground);
  scrollPanel->GetScrollablecontaner()->GetPenC()->SetDefCr(kBackground);
  buck = new GraphPrintBuck(VoTextArg(""), 0, 0, 0, 0, apli);
  // The page belongs to the background. This pointer is only an alias and is not deleted here.
  paper = buck->GetGraphPrintPaper();
  printP = new PrintP(VoTextArg(""), 0, 0, kOptionsWidth, 0, apli, charts);
  paper->SetPrintP(printP);
}

// The tool-bar controls go first, while the bar window they were shown in still exists. The
// background, which deletes the page, goes before the scroll panel that contains it.
GraphPrintPanel::~GraphPrintPanel() {
  VoControl* controls[] = {printBt, mukiLb,     mukiCb,    pageLb,    upDown,  pageEdit,
                           slashLb, pageLastLb, kakudaiLb, kakudaiCb, yousiLb, yousiCb};
  for (VoControl* c : controls) {
    if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
    delete c;
  }
  VoControl* parts[] = {printP, toolBar, buck, scrollPanel};
  for (VoControl* c : parts) {
    if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
    delete c;
  }
}

void GraphPrintPanel::Show(HWND parent, int id) { ShowAs("GraphPrintPanel", parent, id); }

int GraphPrintPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // hWnd is set before the children exist, so Relayout can run OnSize from then on.
  hWnd = hwnd;
  toolBar->Show(hwnd, 1);
  HWND bar = toolBar->GetHWND();
  // The print button's id is the value that the switch in OnCommand tests.
  printBt->Show(bar, kPrintCommand);
  VoControl* plain[] = {mukiLb,     mukiCb,    pageLb,    upDown,  pageEdit, slashLb,
                        pageLastLb, kakudaiLb, kakudaiCb, yousiLb, yousiCb};
  for (VoControl* c : plain) c->Show(bar, 1);
  scrollPanel->Show(hwnd, 1);
  VoScrollableContaner* inner = scrollPanel->GetScrollablecontaner();
  buck->Show(inner->GetHWND(), 1);
  // The scroll container measures the background's view size to set its scroll range.
  inner->SetViewPanel(buck);
  printP->Show(hwnd, 1);
  return 1;
}

// Does nothing before creation. The scroll panel is resized after OnSize, so it sees the
// background's new view size.
void GraphPrintPanel::Relayout() {
  if (hWnd) OnSize(hWnd, 0, 0);
  if (scrollPanel->GetHWND()) scrollPanel->OnSize(scrollPanel->GetHWND(), 0, 0);
}

int GraphPrintPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  if (toolBar->GetHWND()) {
    toolBar->Move(0, 0, c.right, kToolBarHeight, TRUE);
    printBt->Move(10, 2, 45, 45, TRUE);
    // x starts at 65 (10 + 45 + 10). Each slot adds its gap and width, so orientation takes 65 to
    // 165, the page group 185 to 385, zoom 390 to 540 and paper 545 to 715.
    int x = printBt->GetLeft() + printBt->GetWidth() + 10;
    struct Slot {
      VoControl* c;
      int gap;
      int width;
    };
    const Slot slots[] = {{mukiLb, 0, 50},    {mukiCb, 0, 50},  {pageLb, 20, 75},    {upDown, 0, 25},
                          {pageEdit, 0, 30},  {slashLb, 0, 20}, {pageLastLb, 0, 50}, {kakudaiLb, 5, 70},
                          {kakudaiCb, 0, 80}, {yousiLb, 5, 90}, {yousiCb, 0, 80}};
    for (const Slot& s : slots) {
      x += s.gap;
      s.c->Move(x, kRowY, s.width, kRowHeight, TRUE);
      x += s.width;
    }
  }
  // Both sizes clamp at 0 when the window is smaller than the tool bar or the options page.
  int previewWidth = c.right - kOptionsWidth;
  if (previewWidth < 0) previewWidth = 0;
  int bodyHeight = c.bottom - kToolBarHeight;
  if (bodyHeight < 0) bodyHeight = 0;
  if (paper->GetHWND()) {
    float s = paper->GetScale();
    // The page is centred in the preview at its scaled size. A 600-wide page in an 800-wide
    // preview sits at x 100. A 900-wide one would give -50 and is held at 10, and the view size
    // then adds 10 of room on the right and at the bottom.
    int w = (int)(paper->GetPaperWidth() * s), h = (int)(paper->GetPaperHeight() * s);
    int x = (previewWidth - w) / 2;
    paper->Move(x < kViewRoom ? kViewRoom : x, kPageTop, w, h, TRUE);
    buck->SetViewWidth(paper->GetLeft() + paper->GetWidth() + kViewRoom);
    buck->SetViewHeight(paper->GetTop() + paper->GetHeight() + kViewRoom);
  }
  if (scrollPanel->GetHWND()) scrollPanel->Move(0, kToolBarHeight, previewWidth, bodyHeight, TRUE);
  // The options page keeps a fixed 300-pixel strip on the right, below the tool bar.
  if (printP->GetHWND()) printP->Move(previewWidth, kToolBarHeight, kOptionsWidth, bodyHeight, TRUE);
  return 1;
}

// The period index comes from the graph box's text. A negative result gives no chart.
GraphPanel* GraphPrintPanel::ChosenChart() {
  int period = ChartPrintPeriodOf(TextOf(printP->GetGraphCb()).c_str());
  return period >= 0 ? charts[period] : nullptr;
}

ChartPrintMonthChoice GraphPrintPanel::Months() {
  return {NumberOf(printP->GetFromYearCb()), NumberOf(printP->GetFromMonthCb()), NumberOf(printP->GetToYearCb()),
          NumberOf(printP->GetToMonthCb())};
}

// Non-numeric text in the edit box reads as page 0.
int GraphPrintPanel::PageNumber() { return NumberOf(pageEdit); }
int GraphPrintPanel::LastPage() { return NumberOf(pageLastLb); }

// The edit box and the page's preview page are kept equal. The box is repainted without erasing
// its background.
void GraphPrintPanel::SetPage(int page) {
  char text[16];
  snprintf(text, sizeof text, "%d", page);
  pageEdit->SetCaption(text);
  paper->SetPreviewPage(page);
  if (pageEdit->GetHWND()) InvalidateRect(pageEdit->GetHWND(), nullptr, FALSE);
}

// Draws into the page's bitmap first, then asks for a repaint without erasing, so the new bitmap
// is shown.
void GraphPrintPanel::Redraw() {
  paper->Draw();
  if (paper->GetHWND()) InvalidateRect(paper->GetHWND(), nullptr, FALSE);
}

// If the zoom text cannot be read, the current scale is kept.
void GraphPrintPanel::PrepareKakudai() {
  float s = paper->GetScale();
  if (VoPrintZoom(TextOf(kakudaiCb).c_str(), &s)) paper->SetScale(s);
}

// If the layout fails, the paper size and grid are left as they were.
void GraphPrintPanel::PrepareYousi() {
  int w = 0, h = 0;
  ChartPrintGrid grid;
  if (!ChartPrintLayout(TextOf(yousiCb).c_str(), TextOf(mukiCb).c_str(), GetLogPixelX(), GetLogPixelY(), &w, &h, &grid))
    return;
  paper->SetPaperWidth(w);
  paper->SetPaperHeight(h);
  paper->GetState()->grid = grid;
}

// The layout reads both the paper box and the orientation box, so an orientation change reruns it
// whole.
void GraphPrintPanel::PrepareMuki() { PrepareYousi(); }

void GraphPrintPanel::PrepareGraphData() { paper->SetGraphPanel(ChosenChart()); }

void GraphPrintPanel::PrepareKikan() { ChartPrintPrepareKikan(ChosenChart(), Months(), paper->GetState()); }

// Without a chart the box is left unchanged. Otherwise its choices are replaced with none
// selected.
void GraphPrintPanel::SetKijunchiList(const char* step) {
  GraphPanel* chart = ChosenChart();
  if (!chart) return;
  ChartPrintFillBox(printP->GetKijunchiCb(), ChartPrintStepChoices(chart->GetSettei()->periodCode[0], atoi(step)),
                    nullptr);
}

// On failure the box is left alone. On success it is refilled, and then the step text is set as
// its caption.
void GraphPrintPanel::PrepareKijunchi() {
  std::string step;
  std::vector<std::string> choices;
  if (!ChartPrintPrepareKijunchi(ChosenChart(), paper->GetState(), &step, &choices)) return;
  ChartPrintFillBox(printP->GetKijunchiCb(), choices, nullptr);
  printP->GetKijunchiCb()->SetCaption(VoTextArg(step.c_str()));
}

// keep means only the shown value changes. Otherwise the list is rebuilt with the lowest price
// selected.
void GraphPrintPanel::PrepareSaiteichi() {
  std::string lowest;
  std::vector<std::string> choices;
  bool keep = false;
  if (!ChartPrintPrepareSaiteichi(ChosenChart(), Months(), paper->GetState(), &lowest, &choices, &keep)) return;
  if (keep) {
    printP->GetSaiteichiCb()->SetCaption(VoTextArg(lowest.c_str()));
  } else {
    ChartPrintFillBox(printP->GetSaiteichiCb(), choices, lowest.c_str());
  }
}

// The shown page is pulled back inside the new total. Showing page 5 when only 3 remain moves to
// page 3.
void GraphPrintPanel::PrepareLastPage() {
  int pages = ChartPrintPrepareLastPage(ChosenChart(), *paper->GetState());
  char count[16];
  snprintf(count, sizeof count, "%d", pages);
  pageLastLb->SetCaption(count);
  if (pageLastLb->GetHWND()) InvalidateRect(pageLastLb->GetHWND(), nullptr, FALSE);
  if (PageNumber() > pages) SetPage(pages);
}

// Runs every preparation step once, with the page count last, then shows page 1. The code's name
// is set only when a code element exists. Layout and drawing come last, so they use the new paper
// size.
void GraphPrintPanel::InitPanel() {
  PrepareKakudai();
  PrepareYousi();
  PrepareKikan();
  PrepareGraphData();
  PrepareKijunchi();
  PrepareSaiteichi();
  PrepareLastPage();
  SetPage(1);
  CodeElm* code = chartApli ? chartApli->GetCodeElm() : nullptr;
  if (code) {
    printP->GetMeigaraLb()->SetCaption(code->GetName());
    if (printP->GetMeigaraLb()->GetHWND()) InvalidateRect(printP->GetMeigaraLb()->GetHWND(), nullptr, FALSE);
  }
  Relayout();
  Redraw();
}

// Every command is first passed to the parent, with this tab's id as wParam and its window as
// lParam, before it is handled here.
int GraphPrintPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, (WPARAM)(UINT_PTR)hMenu, (LPARAM)hwnd);
  bool matched = true;
  HWND sender = (HWND)lParam;
  // A colour change needs no preparation; being matched is enough to redraw.
  if (Chosen(wParam, lParam, printP->GetSenHaisyokuCb())) {
  } else if (pageEdit->GetHWND() && sender && GetParent(sender) == pageEdit->GetHWND()) {
    int page = PageNumber();
    int held = ChartPrintHeldPage(page, LastPage());
    if (held != page) SetPage(held);
    paper->SetPreviewPage(held);
  } else if (Chosen(wParam, lParam, printP->GetSaiteichiCb())) {
    paper->GetState()->lowest = NumberOf(printP->GetSaiteichiCb());
  } else if (Chosen(wParam, lParam, printP->GetKijunchiCb())) {
    paper->GetState()->priceStep = NumberOf(printP->GetKijunchiCb());
    PrepareSaiteichi();
  } else if (Chosen(wParam, lParam, kakudaiCb)) {
    PrepareKakudai();
    Relayout();
  } else if (Chosen(wParam, lParam, printP->GetFromYearCb()) || Chosen(wParam, lParam, printP->GetFromMonthCb()) ||
             Chosen(wParam, lParam, printP->GetToYearCb()) || Chosen(wParam, lParam, printP->GetToMonthCb())) {
    PrepareKikan();
    PrepareLastPage();
  } else if (Chosen(wParam, lParam, mukiCb) || Chosen(wParam, lParam, yousiCb)) {
    PrepareYousi();
    PrepareSaiteichi();
    PrepareLastPage();
    Relayout();
  } else if (Chosen(wParam, lParam, printP->GetGraphCb())) {
    PrepareGraphData();
    PrepareKijunchi();
    PrepareKikan();
    PrepareSaiteichi();
    PrepareLastPage();
  } else {
    matched = false;
  }
  if (matched) Redraw();
  // The low word is tested whether or not a choice matched above. The spin buttons stop at page 1
  // and at the last page.
  switch (LOWORD(wParam)) {
    case kVoSpinDown:
      if (PageNumber() > 1) {
        SetPage(PageNumber() - 1);
        Redraw();
      }
      break;
    case kVoSpinUp:
      if (PageNumber() < LastPage()) {
        SetPage(PageNumber() + 1);
        Redraw();
      }
      break;
    case kPrintCommand:
      PrintOut();
      break;
    default:
      break;
  }
  return 1;
}

// With no pages the dialog never opens. The range proposed runs from the shown page, at least 1,
// to the last: shown page 3 of 5 proposes 3 to 5.
void GraphPrintPanel::PrintOut() {
  int last = LastPage();
  if (last < 1) return;
  PRINTDLGA pd;
  memset(&pd, 0, sizeof pd);
  // The record's own size: the 32-bit layout's is refused by the 64-bit dialog.
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = VoModalOwner(hWnd);
  pd.Flags = kVoPrintDialogFlags;
  int shown = PageNumber();
  pd.nFromPage = (WORD)(shown < 1 ? 1 : shown);
  pd.nToPage = (WORD)last;
  pd.nMinPage = 1;
  pd.nMaxPage = (WORD)last;
  pd.nCopies = 1;
  BOOL chosen = PrintDlgA(&pd);
  HDC dc = pd.hDC;
  // The tab's orientation and paper are written into the printer settings. A failed reset keeps
  // the dialog's context.
  if (chosen && dc && pd.hDevMode) {
    if (DEVMODEA* mode = (DEVMODEA*)GlobalLock(pd.hDevMode)) {
      VoApplyPaper(mode, TextOf(mukiCb).c_str(), TextOf(yousiCb).c_str(), 1);
      if (HDC reset = ResetDCA(dc, mode)) dc = reset;
      GlobalUnlock(pd.hDevMode);
    }
  }
  // The dialog hands back DEVMODE and DEVNAMES memory of its own, cancelled or not.
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  // On cancel, any context the dialog returned is still deleted.
  if (!chosen || !dc) {
    if (dc) DeleteDC(dc);
    return;
  }
  // The screen's vertical resolution sets the printed size, so the page keeps the proportions it
  // has in the preview.
  VoWindowDC screen(hWnd);
  SIZE extent = {0, 0};
  VoMapScreenToPrinter(dc, GetDeviceCaps(screen, LOGPIXELSY), &extent);
  RECT page = {0, 0, extent.cx, extent.cy};
  char name[kNameSize];
  // The document name is the code's name followed by the period text, copied into a 256-byte
  // buffer.
  VoStrCopy(name, sizeof name, (TextOf(printP->GetMeigaraLb()) + TextOf(printP->GetGraphCb())).c_str());
  DOCINFOA doc;
  memset(&doc, 0, sizeof doc);
  doc.cbSize = sizeof doc;
  doc.lpszDocName = name;
  // The tab reports nothing: every page of the range is attempted whatever the printer says.
  StartDocA(dc, &doc);
  // Each page of the chosen range is drawn into the printer context with print set to 1, one page
  // per StartPage and EndPage pair.
  for (int p = pd.nFromPage; p <= pd.nToPage; ++p) {
    StartPage(dc);
    paper->DrawPrintGraph(dc, &page, 1, p);
    EndPage(dc);
  }
  EndDoc(dc);
  DeleteDC(dc);
}
