// The print dialog's preview panel: it turns the header's and the options' choices into the
// page's geometry, dates, price scale and page count, and redraws the page after each change.
#include "base/VoCompat.h"
#include "shell/print/DataPrintDialog.h"

#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "canvas/VoPanelEditElement.h"
#include "frame/VoScrollablePanelX.h"
#include "gdi/VoSharedResources.h"
#include "graph/GraphPanel.h"
#include "graph/GraphSettei.h"
#include "window/VoCommands.h"
#include "window/VoWindowInstance.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/KeisenList.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const int kTextSize = 64;
// This is the page's gap from the top and also its least gap from the left in the background.
const int kPageTop = 20;
// This is the room past the page's right and bottom edges, so scrolling reaches the whole page.
const int kViewRoom = 10;

std::string CaptionOf(VoPanelControlElement* e) {
  // A null element or a null caption gives "", so callers can compare or convert the text without
  // checks.
  if (!e) return "";
  const char* c = e->GetCaption();
  return c ? c : "";
}

// atoi gives 0 for an empty or non-numeric caption, which is how an empty year or month becomes 0.
int NumberOf(VoPanelControlElement* e) { return atoi(CaptionOf(e).c_str()); }
}  // namespace

DataPrintPanel::DataPrintPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli,
                               GraphPanel** periodCharts)
    : VoPrintPanel(caption, x, y, width, height, apli),
      chartApli(apli),
      options(nullptr),
      dataBuck(nullptr),
      dataPaper(nullptr) {
  // A null array leaves all four charts null.
  for (int i = 0; i < 4; ++i) charts[i] = periodCharts ? periodCharts[i] : nullptr;
  // The base's background has no window yet: the chart's takes its place.
  delete buck;
  dataBuck = new DataPrintBuck(VoTextArg(""), 0, 0, 0, 0, apli, charts);
  buck = dataBuck;
  dataPaper = dataBuck->GetDataPrintPaper();
  // After the swap, the base's buck and paper both point at the chart objects. The preview starts
  // at scale 1.
  paper = dataPaper;
  paper->SetScale(1.0f);
}

DataPrintPanel::~DataPrintPanel() {}

void DataPrintPanel::Show(HWND parent, int id) { ShowAs("DataPrintPanel", parent, id); }

int DataPrintPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  if (paper->GetHWND()) {
    float s = paper->GetScale();
    // The page is shown at the current scale; a scale of 0.5 on a 2480-pixel sheet gives 1240. It
    // is centred and kept at least 20 from the left, and the view extends 10 past its edges.
    int w = (int)(paper->GetPaperWidth() * s), h = (int)(paper->GetPaperHeight() * s);
    int x = (c.right - w) / 2;
    paper->Move(x < kPageTop ? kPageTop : x, kPageTop, w, h, TRUE);
    buck->SetViewWidth(paper->GetRight() + kViewRoom);
    buck->SetViewHeight(paper->GetBottom() + kViewRoom);
  }
  if (scrollPanel->GetHWND()) scrollPanel->Move(0, 0, c.right, c.bottom, TRUE);
  return 1;
}

GraphPanel* DataPrintPanel::ChosenChart() {
  // Without options the daily chart at index 0 is used. An unknown period caption gives null, and
  // the steps that take the chart then clear their results or skip.
  if (!options) return charts[0];
  int period = ChartPrintPeriodOf(CaptionOf(options->GetGraphCb()).c_str());
  return period >= 0 ? charts[period] : nullptr;
}

ChartPrintMonthChoice DataPrintPanel::Months() {
  if (!options) return {0, 0, 0, 0};
  return {NumberOf(options->GetFromYearCb()), NumberOf(options->GetFromMonthCb()), NumberOf(options->GetToYearCb()),
          NumberOf(options->GetToMonthCb())};
}

// The page count is read back from the header label that PrepareLastPage writes. Without a header
// it is 1.
int DataPrintPanel::LastPage() { return header ? NumberOf(header->GetPageLastLb()) : 1; }

void DataPrintPanel::PrepareYousi() {
  VoPrintPanel::PrepareYousi();
  if (!header) return;
  int w = 0, h = 0;
  ChartPrintGrid grid;
  // The grid changes only for a known paper; an unknown one keeps the previous grid. The sheet
  // size computed here is not used.
  if (!ChartPrintLayout(CaptionOf(header->GetSizeYousiCb()).c_str(), CaptionOf(header->GetMukiCb()).c_str(),
                        GetLogPixelX(), GetLogPixelY(), &w, &h, &grid))
    return;
  dataPaper->GetState()->grid = grid;
}

// Orientation only exchanges the grid's columns and rows, so the paper layout step covers it.
void DataPrintPanel::PrepareMuki() { PrepareYousi(); }

void DataPrintPanel::PrepareKikan() {
  // Without options there is no chart, so the dates are cleared.
  ChartPrintPrepareKikan(options ? ChosenChart() : nullptr, Months(), dataPaper->GetState());
}

void DataPrintPanel::PrepareGraphData() { dataPaper->SetGraphData(ChosenChart()); }

void DataPrintPanel::PrepareKijunchi() {
  if (!options) return;
  std::string step;
  std::vector<std::string> choices;
  if (!ChartPrintPrepareKijunchi(ChosenChart(), dataPaper->GetState(), &step, &choices)) return;
  // The list is replaced by the step's neighbours, which are empty when the step is not in the
  // period's list. The caption shows the step either way.
  ChartPrintFill(options->GetKijunchiCb(), choices, nullptr);
  options->GetKijunchiCb()->SetCaption(VoTextArg(step.c_str()));
}

void DataPrintPanel::SetKijunchiList(const char* step) {
  GraphPanel* chart = ChosenChart();
  if (!chart || !options) return;
  // The neighbours are rebuilt around a given step text. A text whose number is not in the
  // period's list empties the choices.
  ChartPrintFill(options->GetKijunchiCb(), ChartPrintStepChoices(chart->GetSettei()->periodCode[0], atoi(step)),
                 nullptr);
}

void DataPrintPanel::PrepareSaiteichi() {
  if (!options) return;
  std::string lowest;
  std::vector<std::string> choices;
  bool keep = false;
  if (!ChartPrintPrepareSaiteichi(ChosenChart(), Months(), dataPaper->GetState(), &lowest, &choices, &keep)) return;
  // For monthly and yearly charts only the caption changes to "0", and the offered list stays as
  // it was.
  if (keep) {
    options->GetSaiteichiCb()->SetCaption(VoTextArg(lowest.c_str()));
  } else {
    ChartPrintFill(options->GetSaiteichiCb(), choices, lowest.c_str());
  }
}

void DataPrintPanel::PrepareLastPage() {
  if (!header) return;
  int pages = ChartPrintPrepareLastPage(ChosenChart(), *dataPaper->GetState());
  char count[16];
  snprintf(count, sizeof count, "%d", pages);
  header->GetPageLastLb()->SetCaption(count);
  // A page number beyond the new count is pulled down to the last page; a lower one is left as it
  // is.
  if (PageEditNumber() > pages) {
    SetPageEdit(pages);
    paper->SetPageNum(pages);
  }
  RedrawHeader();
}

void DataPrintPanel::RedrawOptions() {
  if (options && options->GetHWND()) options->OnSize(options->GetHWND(), 0, 0);
}

void DataPrintPanel::BackToFirstPage(bool relayoutOptions) {
  SetPageEdit(1);
  paper->SetPageNum(1);
  // The page count is recomputed after page 1 is set. The header is then laid out again so its
  // label shows the new count.
  PrepareLastPage();
  if (header && header->GetHWND()) header->OnSize(header->GetHWND(), 0, 0);
  if (relayoutOptions) RedrawOptions();
}

void DataPrintPanel::InitPanel() {
  // The order matters here. The paper layout sets the grid rows and the step sets priceStep, and
  // the lowest price uses both. The dates come before the page count, which counts the bars
  // between them.
  PrepareKakudai();
  PrepareMuki();
  PrepareKikan();
  PrepareGraphData();
  PrepareKijunchi();
  PrepareSaiteichi();
  PrepareLastPage();
  if (header) SetPageEdit(1);
  paper->SetPageNum(1);
  CodeElm* code = chartApli ? chartApli->GetCodeElm() : nullptr;
  if (code && options) options->GetMeigaraLb()->SetCaption(code->GetName());
  if (hWnd) OnSize(hWnd, 0, 0);
  if (scrollPanel->GetHWND()) scrollPanel->OnSize(scrollPanel->GetHWND(), 0, 0);
  RedrawOptions();
  if (header && header->GetHWND()) header->OnSize(header->GetHWND(), 0, 0);
  RedrawPaper();
}

int DataPrintPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  // Value changes are handled only when both the header and the options exist. lParam carries the
  // element that changed.
  if (id == vo_cmd::kValueChanged && header && options) {
    VoPanelControlElement* e = (VoPanelControlElement*)lParam;
    ChartPrintState* state = dataPaper->GetState();
    if (e == header->GetMukiCb()) {
      // A new orientation changes the rows, so the lowest price is recomputed and the preview goes
      // back to page 1 with the options laid out again.
      PrepareMuki();
      PrepareYohaku();
      PrepareSaiteichi();
      paper->PrepareCtrlSizeing();
      BackToFirstPage(true);
      if (hWnd) OnSize(hWnd, 0, 0);
      if (scrollPanel->GetHWND()) scrollPanel->OnSize(scrollPanel->GetHWND(), 0, 0);
    } else if (e == header->GetKakudaiCb()) {
      // Zoom changes only the scale and size, not the page count, so the current page is kept.
      PrepareKakudai();
      PrepareYohaku();
      if (hWnd) OnSize(hWnd, 0, 0);
      if (scrollPanel->GetHWND()) scrollPanel->OnSize(scrollPanel->GetHWND(), 0, 0);
    } else if (e == header->GetSizeYousiCb()) {
      PrepareYousi();
      PrepareYohaku();
      paper->PrepareCtrlSizeing();
      BackToFirstPage(false);
      if (hWnd) OnSize(hWnd, 0, 0);
      if (scrollPanel->GetHWND()) scrollPanel->OnSize(scrollPanel->GetHWND(), 0, 0);
    } else if (e == header->GetPageEdit()) {
      // A typed page is held within range: 0 becomes 1, and 12 with 5 pages becomes 5.
      int page = PageEditNumber();
      int held = ChartPrintHeldPage(page, LastPage());
      if (held != page) SetPageEdit(held);
      paper->SetPageNum(held);
      if (header->GetHWND()) header->OnSize(header->GetHWND(), 0, 0);
    } else if (e == options->GetSaiteichiCb()) {
      // The chosen lowest price is stored as it is; a non-number becomes 0.
      state->lowest = NumberOf(e);
    } else if (e == options->GetKeisenHabaCb()) {
      // "小" gives one cell per bar and any other caption gives two. This changes the page count,
      // so the preview goes back to page 1.
      state->cellsPerBar = CaptionOf(e) == "小" ? 1 : 2;
      BackToFirstPage(false);
    } else if (e == options->GetKijunchiCb()) {
      // A new step changes the lowest price and its choices, so both are prepared again.
      state->priceStep = NumberOf(e);
      PrepareSaiteichi();
      BackToFirstPage(true);
    } else if (e == options->GetFromYearCb() || e == options->GetFromMonthCb() || e == options->GetToYearCb() ||
               e == options->GetToMonthCb()) {
      PrepareKikan();
      PrepareSaiteichi();
      BackToFirstPage(true);
    } else if (e == options->GetGraphCb()) {
      // Yearly charts fix the months at "01" and disable them. An empty to-month stays empty, so
      // the run still ends at the newest bar. The chart and step are prepared before the dates and
      // the lowest price that depend on them.
      bool yearly = CaptionOf(e) == "年足";
      if (yearly) {
        options->GetFromMonthCb()->SetCaption(VoTextArg("01"));
        if (!CaptionOf(options->GetToMonthCb()).empty()) options->GetToMonthCb()->SetCaption(VoTextArg("01"));
      }
      options->GetFromMonthCb()->isEnable(yearly ? 0 : 1);
      options->GetToMonthCb()->isEnable(yearly ? 0 : 1);
      PrepareGraphData();
      PrepareKijunchi();
      PrepareKikan();
      PrepareSaiteichi();
      BackToFirstPage(true);
    }
    // Grid-line check boxes and "線配色" change only the drawing.
    RedrawPaper();
    return 1;
  }
  if ((id == VoPanelUpDownBtElement::kDown || id == VoPanelUpDownBtElement::kUp) && header) {
    // The page count is the chart's, shown in the header, not the paper's list.
    StepPage(id, LastPage());
    return 1;
  }
  // Any other command goes to the parent window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}
