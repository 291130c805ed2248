// The print tab's options page.
#include "base/VoCompat.h"
#include "shell/print/PrintP.h"

#include "shell/print/DataPrintDialog.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "gdi/VoSharedResources.h"
#include "workspace/ChartApliElement.h"

namespace {
// Layout in pixels: row height, label column width, vertical gap between rows, and gap between a
// label and its box.
const int kRowHeight = 25;
const int kLabelWidth = 70;
const int kGap = 10;
const int kBoxGap = 5;

// Read from the local clock on each call, not cached.
int CurrentYear() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wYear;
}

// A control that already has a window is moved and repainted; before Show it only has its geometry
// fields set.
void Place(VoControl* c, int x, int y, int w, int h) {
  if (c->GetHWND()) {
    c->Move(x, y, w, h, TRUE);
  } else {
    c->SetLeft(x);
    c->SetTop(y);
    c->SetWidth(w);
    c->SetHeight(h);
  }
}
}  // namespace

// Release followed by initialize empties the list before refilling it; a null caption keeps the
// box's current caption, and the repaint is skipped while the box has no window.
void ChartPrintFillBox(VoComboBoxX* box, const std::vector<std::string>& items, const char* caption) {
  box->GetStringList()->Release();
  box->GetStringList()->initialize();
  for (const std::string& s : items) box->GetStringList()->CreateStringElm(const_cast<char*>(s.c_str()));
  if (caption) box->SetCaption(const_cast<char*>(caption));
  if (box->GetHWND()) InvalidateRect(box->GetHWND(), nullptr, FALSE);
}

// A null periodCharts leaves all four slots null. Every control is created at 0,0; OnSize gives
// each its place.
PrintP::PrintP(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphPanel** periodCharts)
    : VoPropertyPanel(caption, x, y, width, height), chartApli(apli) {
  for (int i = 0; i < 4; ++i) charts[i] = periodCharts ? periodCharts[i] : nullptr;
  icon->SetMyIcon(GetPrintOnIcon());
  daimeiLb->SetCaption(VoTextArg("グラフの印刷"));
  setsumeiLb->SetCaption(VoTextArg("グラフを印刷します。"));
  // The label styling is applied only when an application element is given; format is passed to
  // the label's fontable unchanged.
  auto label = [&](const char* text, unsigned format) {
    VoLabelX* l = new VoLabelX(VoTextArg(text), 0, 0, kLabelWidth, kRowHeight);
    if (apli) InitLabelPanel(apli, l);
    l->GetFontable()->SetFormat(format);
    return l;
  };
  // A section heading takes the theme colour for both background and pen, or RGB(0,120,215) when
  // there is no application element.
  auto section = [&](const char* text) {
    VoLabelX* l = label(text, 0x8024);
    COLORREF theme = apli ? apli->GetApliThema1Cr() : RGB(0, 120, 215);
    l->GetBackGroundC()->SetDefCr(theme);
    l->GetPenC()->SetDefCr(theme);
    l->GetFontable()->SetFontWeight(600);
    l->GetFontable()->SetLeftIndent(6);
    return l;
  };
  // The pop-up is never narrower than 70: a 35-wide month box opens 70 wide, while a 100-wide box
  // opens 100 wide.
  auto combo = [&](const std::vector<std::string>& items, const char* chosen, int w) {
    VoComboBoxX* c = new VoComboBoxX(VoTextArg(""), 0, 0, w, kRowHeight);
    if (apli) InitComboBox(apli, c);
    ChartPrintFillBox(c, items, chosen);
    c->SetComboPopWidth(w < 70 ? 70 : w);
    return c;
  };
  // The current year as text, the from-year box's starting choice.
  char year[16];
  snprintf(year, sizeof year, "%d", CurrentYear());
  taisyouLb = section("印刷対象");
  meigaraTitleLb = label("銘柄：", 0x8026);
  meigaraLb = label("", 0x8024);
  graphLb = label("グラフ：", 0x8026);
  graphCb = combo({"日足", "週足", "月足", "年足"}, "日足", 70);
  kikanLb = label("期間：", 0x8026);
  fromYearCb = combo(ChartPrintYears(CurrentYear(), false), year, 55);
  fromNenLb = label("年", 0x8024);
  fromMonthCb = combo(ChartPrintMonths(false), "01", 35);
  fromKaraLb = label("月から", 0x8024);
  // An empty first choice takes the printout back to the newest bar.
  toYearCb = combo(ChartPrintYears(CurrentYear() + 1, true), "", 55);
  toNenLb = label("年", 0x8024);
  toMonthCb = combo(ChartPrintMonths(true), "", 35);
  toMadeLb = label("月まで", 0x8024);
  youshoLb = section("グラフ要素");
  kijunchiLb = label("基準値：", 0x8026);
  // Both boxes start without choices (the lowest-price box showing "0"); ChartPrintFillBox can
  // replace their lists later.
  kijunchiCb = combo({}, "", 100);
  senHaisyokuLb = label("線配色：", 0x8026);
  senHaisyokuCb = combo({"ブルー", "グレー"}, "ブルー", 100);
  saiteichiLb = label("最低値：", 0x8026);
  saiteichiCb = combo({}, "0", 100);
  // The update button is 40 high, taller than the 25-pixel rows.
  koushinBt = new VoButtonX(VoTextArg("更新"), 0, 0, 100, 40);
  if (apli) InitButtonPanel(apli, koushinBt);
}

// Every owned control must be listed here and, apart from the button, in OnCreate. A window is
// destroyed only while IsWindow still finds it, since destroying a parent destroys its children
// first.
PrintP::~PrintP() {
  VoControl* own[] = {taisyouLb,     meigaraTitleLb, meigaraLb,   graphLb,    graphCb,    kikanLb,
                      fromYearCb,    fromNenLb,      fromMonthCb, fromKaraLb, toYearCb,   toNenLb,
                      toMonthCb,     toMadeLb,       youshoLb,    kijunchiLb, kijunchiCb, senHaisyokuLb,
                      senHaisyokuCb, saiteichiLb,    saiteichiCb, koushinBt};
  for (VoControl* c : own) {
    if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
    delete c;
  }
}

void PrintP::Show(HWND parent, int id) { ShowAs("PrintP", parent, id); }

// The base runs first so the close button exists before it is hidden.
int PrintP::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanel::OnCreate(hwnd, wParam, lParam);
  // The tab keeps no close button: the page is always there.
  if (closeButton->GetHWND()) ShowWindow(closeButton->GetHWND(), SW_HIDE);
  VoControl* own[] = {taisyouLb, meigaraTitleLb, meigaraLb,  graphLb,       graphCb,       kikanLb,     fromYearCb,
                      fromNenLb, fromMonthCb,    fromKaraLb, toYearCb,      toNenLb,       toMonthCb,   toMadeLb,
                      youshoLb,  kijunchiLb,     kijunchiCb, senHaisyokuLb, senHaisyokuCb, saiteichiLb, saiteichiCb};
  // All labels and boxes share id 1; only the update button gets its own id, kUpdateCommand.
  for (VoControl* c : own) c->Show(hwnd, 1);
  koushinBt->Show(hwnd, kUpdateCommand);
  return 1;
}

// Example with the icon at left 10: rows are indented to x = 30 and boxes start at nameLeft = 30 +
// 70 + 5 = 105.
int PrintP::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanel::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  // Hidden again after the base's own layout.
  if (closeButton->GetHWND()) ShowWindow(closeButton->GetHWND(), SW_HIDE);
  int left = icon->GetLeft();
  Place(taisyouLb, left, setsumeiLb->GetTop() + setsumeiLb->GetHeight() + kGap, c.right - 30, kRowHeight);
  int x = left + 20;
  Place(meigaraTitleLb, x, taisyouLb->GetTop() + kRowHeight + kGap, kLabelWidth, kRowHeight);
  int nameLeft = x + kLabelWidth + kBoxGap;
  // The width makes the name's right edge left + c.right - 30, the same right edge as the section
  // heading above it.
  Place(meigaraLb, nameLeft, meigaraTitleLb->GetTop(), left + c.right - 30 - nameLeft, kRowHeight);
  Place(graphLb, x, meigaraTitleLb->GetTop() + kRowHeight + kGap, kLabelWidth, kRowHeight);
  Place(graphCb, nameLeft, graphLb->GetTop(), 70, kRowHeight);
  Place(kikanLb, x, graphLb->GetTop() + kRowHeight + kGap, kLabelWidth, kRowHeight);
  // The from and to rows share these columns; with nameLeft 105 the year sits at 105, "年" at 160,
  // the month at 185 and the suffix at 220.
  const int widths[4] = {55, 25, 35, 50};
  VoControl* fromRow[4] = {fromYearCb, fromNenLb, fromMonthCb, fromKaraLb};
  VoControl* toRow[4] = {toYearCb, toNenLb, toMonthCb, toMadeLb};
  int rx = nameLeft;
  int toTop = kikanLb->GetTop() + kRowHeight + kGap;
  for (int i = 0; i < 4; ++i) {
    Place(fromRow[i], rx, kikanLb->GetTop(), widths[i], kRowHeight);
    Place(toRow[i], rx, toTop, widths[i], kRowHeight);
    rx += widths[i];
  }
  Place(youshoLb, left, toTop + kRowHeight + 20, c.right - 30, kRowHeight);
  int y = youshoLb->GetTop() + kRowHeight + kGap;
  VoControl* rows[3][2] = {{kijunchiLb, kijunchiCb}, {senHaisyokuLb, senHaisyokuCb}, {saiteichiLb, saiteichiCb}};
  for (auto& row : rows) {
    Place(row[0], x, y, kLabelWidth, kRowHeight);
    Place(row[1], nameLeft, y, 100, kRowHeight);
    y += kRowHeight + kGap;
  }
  // Right-aligned 110 from the client's right edge, 35 below the top of the last box.
  Place(koushinBt, c.right - 110, saiteichiCb->GetTop() + 35, 100, 40);
  return 1;
}

int PrintP::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  // The parent gets the same wParam, with the control id in the low word and the notification in
  // the high word, so kUpdateCommand arrives as the button's id.
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

// Nothing to build here: the constructor creates every control.
void PrintP::InitPanel() {}
