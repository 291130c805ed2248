// The print dialog's options above the preview: what is printed (code, period, months) and how
// (price step, colours, grid lines, lowest price, bar width). Every element reports to this
// panel, which passes the report on to the preview panel.
#include "base/VoCompat.h"
#include "shell/print/DataPrintDialog.h"

#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "window/VoWindowInstance.h"
#include "workspace/ChartApliElement.h"

namespace {
// These are pixel sizes shared by the constructor and OnSize. The two format words are passed
// unchanged to SetFormat.
const int kRowHeight = 25;
const int kLabelWidth = 70;
const int kGap = 10;
const int kBoxGap = 5;
const int kViewWidth = 350;
const unsigned kRightAligned = 0x8026;
const unsigned kLeftAligned = 0x8024;

// Reads the local clock, so the year follows the machine's time zone rather than UTC.
int CurrentYear() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wYear;
}
}  // namespace

// Elements are created with zero size and all report to this panel. OnCreate shows them and OnSize
// places them, so they have positions only after the first size message.
DataPropertyPanel::DataPropertyPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPrintPropertyPanel(caption, x, y, width, height, apli), chartApli(apli) {
  // The framework's header and footer options do not apply to a chart page.
  VoPanelControlElement* framework[] = {pageCh,           pageAreaCm, pageFontIchiCm, hidukeCh,        hidukeAreaCm,
                                        hidukeFontIchiCm, titleCh,    titleAreaCm,    titleFontIchiCm, titleEd};
  // These stay disabled here and are also shrunk to zero size in every OnSize, so they never show.
  for (VoPanelControlElement* e : framework) e->isEnable(0);
  // Plain labels use the panel's own background for both fill and pen so they blend in. Section
  // headings use the theme colour, or this background when there is no apli.
  COLORREF back = GetBackGroundC()->GetDefCr();
  auto label = [&](const char* text, unsigned format) {
    VoPanelLabelElement* l = CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
    l->GetBackGroundC()->SetDefCr(back);
    l->GetPenC()->SetDefCr(back);
    l->GetFontable()->SetFormat(format);
    l->SetListener(this);
    return l;
  };
  auto section = [&](const char* text) {
    VoPanelLabelElement* l = CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
    COLORREF theme = apli ? apli->GetApliThema1Cr() : back;
    l->GetBackGroundC()->SetDefCr(theme);
    l->GetPenC()->SetDefCr(theme);
    l->GetFontable()->SetFontWeight(600);
    l->GetFontable()->SetFormat(kLeftAligned);
    l->GetFontable()->SetLeftIndent(6);
    l->SetListener(this);
    return l;
  };
  // Boxes start at 100 by 25 until OnSize places them. Styling is skipped without an apli. The
  // fill selects the chosen text among the items.
  auto combo = [&](const std::vector<std::string>& items, const char* chosen) {
    VoPanelComboBoxElement* c = CreateVoPanelComboBoxElement(VoTextArg(""), 0, 0, 100, kRowHeight);
    if (apli) InitComboBoxElm(apli, c);
    ChartPrintFill(c, items, chosen);
    c->SetListener(this);
    return c;
  };
  char year[16];
  // The current year as text is the default from-year, so the period starts in January of this
  // year.
  snprintf(year, sizeof year, "%d", CurrentYear());
  taisyouLb = section("印刷対象");
  meigaraTitleLb = label("銘柄：", kRightAligned);
  meigaraLb = label("", kLeftAligned);
  graphLb = label("グラフ：", kRightAligned);
  // Items are listed in period order: daily, weekly, monthly, yearly.
  graphCb = combo({"日足", "週足", "月足", "年足"}, "日足");
  kikanLb = label("期間：", kRightAligned);
  fromYearCb = combo(ChartPrintYears(CurrentYear(), false), year);
  fromNenLb = label("年", kLeftAligned);
  fromMonthCb = combo(ChartPrintMonths(false), "01");
  fromKaraLb = label("月から", kLeftAligned);
  // An empty first choice lets the user go back to "up to the newest bar".
  toYearCb = combo(ChartPrintYears(CurrentYear() + 1, true), "");
  toNenLb = label("年", kLeftAligned);
  toMonthCb = combo(ChartPrintMonths(true), "");
  toMadeLb = label("月まで", kLeftAligned);
  youshoLb = section("グラフ要素");
  kijunchiLb = label("基準値：", kRightAligned);
  // Starts with no items and nothing chosen; its choices are filled later.
  kijunchiCb = combo({}, "");
  senHaisyokuLb = label("線配色：", kRightAligned);
  senHaisyokuCb = combo({"ブルー", "グレー"}, "ブルー");
  // Index 0 is the extra-large line and 3 the small one. GridLines reads them in reverse.
  const char* const lineNames[4] = {"特大線", "大線", "中線", "小線"};
  for (int i = 0; i < 4; ++i) {
    lineCh[i] = CreateVoPanelCheckBoxElement(VoTextArg(lineNames[i]), 0, 0, 0, 0);
    if (apli) InitCheckBoxElm(apli, lineCh[i]);
    lineCh[i]->SetCheckBoxTitle(VoTextArg(lineNames[i]));
    // Each box starts checked, and checked is also its initial selection.
    lineCh[i]->isSelect(1);
    lineCh[i]->SetInitSelect(1);
    lineCh[i]->SetListener(this);
  }
  saiteichiLb = label("最低値：", kRightAligned);
  // The lowest price starts at "0" with no list behind it.
  saiteichiCb = combo({}, "0");
  keisenHabaLb = label("罫線幅：", kRightAligned);
  keisenHabaCb = combo({"小", "大"}, "大");
}

DataPropertyPanel::~DataPropertyPanel() {}

void DataPropertyPanel::Show(HWND parent, int id) { ShowAs("DataPropertyPanel", parent, id); }

// The base creates the scrolling area first. Every own element becomes a child of that area's
// window, not of this panel's.
int DataPropertyPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPrintPropertyPanel::OnCreate(hwnd, wParam, lParam);
  HWND a = area->GetHWND();
  VoPanelControlElement* own[] = {taisyouLb,     meigaraTitleLb, meigaraLb,   graphLb,    graphCb,    kikanLb,
                                  fromYearCb,    fromNenLb,      fromMonthCb, fromKaraLb, toYearCb,   toNenLb,
                                  toMonthCb,     toMadeLb,       youshoLb,    kijunchiLb, kijunchiCb, senHaisyokuLb,
                                  senHaisyokuCb, lineCh[0],      lineCh[1],   lineCh[2],  lineCh[3],  saiteichiLb,
                                  saiteichiCb,   keisenHabaLb,   keisenHabaCb};
  for (VoPanelControlElement* e : own) e->Show(a, 1);
  return 1;
}

// Reversed order: the small line (lineCh[3]) fills the first member and the extra-large line
// (lineCh[0]) the last. Unchecking 特大線 therefore clears the fourth member.
ChartPrintLines DataPropertyPanel::GridLines() {
  return ChartPrintLines{lineCh[3]->isSelect() != 0, lineCh[2]->isSelect() != 0, lineCh[1]->isSelect() != 0,
                         lineCh[0]->isSelect() != 0};
}

int DataPropertyPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPrintPropertyPanel::OnSize(hwnd, wParam, lParam);
  VoPanelControlElement* framework[] = {pageCh,           pageAreaCm, pageFontIchiCm, hidukeCh,        hidukeAreaCm,
                                        hidukeFontIchiCm, titleCh,    titleAreaCm,    titleFontIchiCm, titleEd};
  // The framework options and the base's labels are shrunk to nothing on every resize, so they
  // stay hidden.
  for (VoPanelControlElement* e : framework) e->Move(0, 0, 0, 0, TRUE);
  for (int i = 0; i < labelCount; ++i) labels[i]->Move(0, 0, 0, 0, TRUE);
  RECT c;
  GetClientRect(hwnd, &c);
  // The heading spans the client width less 30: 20 on the left and 10 on the right. The rows below
  // are indented 20 further.
  taisyouLb->Move(c.left + 20, c.top + 10, (c.right - c.left) - 30, kRowHeight, TRUE);
  int x = taisyouLb->GetLeft() + 20;
  meigaraTitleLb->Move(x, taisyouLb->GetBottom() + kGap, kLabelWidth, kRowHeight, TRUE);
  meigaraLb->Move(meigaraTitleLb->GetRight() + kBoxGap, meigaraTitleLb->GetTop(),
                  taisyouLb->GetRight() - meigaraTitleLb->GetRight() - kBoxGap, kRowHeight, TRUE);
  graphLb->Move(x, meigaraTitleLb->GetBottom() + kGap, kLabelWidth, kRowHeight, TRUE);
  graphCb->Move(graphLb->GetRight() + kBoxGap, graphLb->GetTop(), 70, kRowHeight, TRUE);
  kikanLb->Move(x, graphLb->GetBottom() + kGap, kLabelWidth, kRowHeight, TRUE);
  // Both date rows share the same columns. Starting at kikanLb's right edge plus 5, the year box,
  // 年, month box and suffix take 55, 25, 35 and 50 px, so each row is 165 px wide.
  const int widths[4] = {55, 25, 35, 50};
  VoPanelControlElement* fromRow[4] = {fromYearCb, fromNenLb, fromMonthCb, fromKaraLb};
  VoPanelControlElement* toRow[4] = {toYearCb, toNenLb, toMonthCb, toMadeLb};
  int rx = kikanLb->GetRight() + kBoxGap;
  for (int i = 0; i < 4; ++i) {
    fromRow[i]->Move(rx, kikanLb->GetTop(), widths[i], kRowHeight, TRUE);
    toRow[i]->Move(rx, kikanLb->GetBottom() + kGap, widths[i], kRowHeight, TRUE);
    rx += widths[i];
  }
  youshoLb->Move(taisyouLb->GetLeft(), toYearCb->GetBottom() + 20, taisyouLb->GetWidth(), kRowHeight, TRUE);
  kijunchiLb->Move(x, youshoLb->GetBottom() + kGap, kLabelWidth, kRowHeight, TRUE);
  kijunchiCb->Move(kijunchiLb->GetRight() + kBoxGap, kijunchiLb->GetTop(), 100, kRowHeight, TRUE);
  senHaisyokuLb->Move(x, kijunchiLb->GetBottom() + kGap, kLabelWidth, kRowHeight, TRUE);
  senHaisyokuCb->Move(senHaisyokuLb->GetRight() + kBoxGap, senHaisyokuLb->GetTop(), 100, kRowHeight, TRUE);
  // The check boxes sit under the colour box from its left edge. With widths 70, 50, 50 and 50 and
  // gaps of 5, they start at offsets 0, 75, 130 and 185.
  const int checkWidths[4] = {70, 50, 50, 50};
  int cx = senHaisyokuCb->GetLeft();
  for (int i = 0; i < 4; ++i) {
    lineCh[i]->Move(cx, senHaisyokuCb->GetBottom() + kBoxGap, checkWidths[i], kRowHeight, TRUE);
    cx += checkWidths[i] + kBoxGap;
  }
  // All four check boxes share one top, so lineCh[0]'s bottom stands for the whole row.
  saiteichiLb->Move(x, lineCh[0]->GetBottom() + kGap, kLabelWidth, kRowHeight, TRUE);
  saiteichiCb->Move(saiteichiLb->GetRight() + kBoxGap, saiteichiLb->GetTop(), 100, kRowHeight, TRUE);
  keisenHabaLb->Move(x, saiteichiLb->GetBottom() + kGap, kLabelWidth, kRowHeight, TRUE);
  keisenHabaCb->Move(keisenHabaLb->GetRight() + kBoxGap, keisenHabaLb->GetTop(), 100, kRowHeight, TRUE);
  VoPanelComboBoxElement* boxes[] = {graphCb,    fromYearCb,    fromMonthCb, toYearCb,    toMonthCb,
                                     kijunchiCb, senHaisyokuCb, saiteichiCb, keisenHabaCb};
  // Drop-down lists are at least 70 wide. The 35-wide month box opens 70 wide, while the 100-wide
  // boxes keep 100.
  for (VoPanelComboBoxElement* b : boxes) b->SetComboPopWidth(b->GetWidth() < 70 ? 70 : b->GetWidth());
  SetViewWidth(kViewWidth);
  // The view is 350 wide and reaches the last box's bottom, so scrolling can bring every row into
  // view.
  SetViewHeight(keisenHabaCb->GetBottom());
  RedrawArea();
  return 1;
}
