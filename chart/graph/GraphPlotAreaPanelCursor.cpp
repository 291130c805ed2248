// The canvas' mouse moves: the bar under the pointer is tracked and the active tool's read-out
// drawn over the clean copy. Moves are thinned by looking one message ahead, so a fast pointer
// is followed at its current place instead of replaying every step. Also the clean copy's
// restore, the automatic scroll and the price-range-and-time measurement.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/VoScopeGuard.h"
#include "graph/GraphGdi.h"
#include "graph/GraphMouseLoop.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"

namespace {

const DWORD kSingleLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
// Automatic scroll: the band along each edge and the commands to the scroll bars.
const int kScrollBand = 30;
const int kScrollLeft = 32778;
const int kScrollRight = 32779;
const int kScrollUp = 32780;
const int kScrollDown = 32781;

int TextHeight(HDC hdc) {
  TEXTMETRICA tm = {};
  GetTextMetricsA(hdc, &tm);
  return tm.tmHeight;
}

void Text(HDC hdc, const char* text, int l, int t, int r, int b, UINT format) {
  RECT rc = {l, t, r, b};
  DrawTextA(hdc, text, -1, &rc, format);
}

int TextWidth(HDC hdc, const char* text) {
  SIZE size = {0, 0};
  GetTextExtentPoint32A(hdc, text, lstrlenA(text), &size);
  return size.cx;
}

}  // namespace

int GraphPlotAreaPanel::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  mouseMoveFlag = 1;
  GraphMouseLoopResult next = GraphTakeNextMouseMove(hwnd);
  // A destroyed window may have taken this object with it.
  if (next == kGraphMouseGone) return 1;
  if (next == kGraphMouseStop) {
    mouseMoveFlag = 0;
    return 1;
  }
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  bool outside = p.x < 0 || p.x > cleanWidth || p.y < 0 || p.y > cleanHeight;
  bool still = p.x == lastMouseX && p.y == lastMouseY;
  if (settei->busy || storedPointFlag || outside || still || settei->bars == nullptr) {
    if (still) ReleaseCapture();
    mouseMoveFlag = 0;
    return 1;
  }
  lastMouseX = p.x;
  lastMouseY = p.y;
  barUnderCursor = GetNthKeisenElm(p.x, settei->pitch, settei->firstBar, settei->bars);
  if (barUnderCursor != nullptr) {
    if (settei->crosshairTool) {
      char price[32];
      KeisenFormatHundredths(YToPrice(settei, p.y, cleanHeight), price, sizeof(price));
      RestoreClean();
      DrawCrossCursor(p.x, p.y, barUnderCursor->GetDate(), price);
      DrawReadout(barUnderCursor);
    } else if (settei->priceTimeTool) {
      ShowNearestPrice(p.y);
      MovePriceTime(p.y);
    } else if (settei->textTool) {
      // While a text is typed the editor covers the label's place; the read-out waits.
      GraphPlotEditInCanpus* edit = editor != nullptr ? editor->GetEditInCanpus() : nullptr;
      if (edit == nullptr || edit->GetHWND() == nullptr || GetFocus() != edit->GetHWND()) ShowNearestPrice(p.y);
    } else if (settei->selectTool || settei->highLowTool || settei->dayCountTool || settei->priceRangeTool ||
               settei->lineTool || settei->memoTool) {
      ShowNearestPrice(p.y);
    }
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  mouseMoveFlag = 0;
  return 1;
}

void GraphPlotAreaPanel::RestoreClean() {
  if (memHDC != nullptr && cleanHDC != nullptr) BitBlt(memHDC, 0, 0, cleanWidth, cleanHeight, cleanHDC, 0, 0, SRCCOPY);
}

void GraphPlotAreaPanel::DrawNehabaTime(const char* dayCount, const char* difference, const char* startDate,
                                        const char* currentDate, const char* startPriceText, const char* currentPriceText) {
  if (memHDC == nullptr || settei->yenPerPixel <= 0) return;
  HDC hdc = memHDC;
  const GraphToolLineLook& look = settei->priceTime;
  // The start stays on its bar and price when the chart scrolled since the first click.
  int xs = startX - (settei->firstBar - firstBarAtStart) * settei->pitch;
  int ys = PriceToY(settei, (int)startPrice, cleanHeight);
  int xc = currentX;
  int yc = currentY;
  {
    VoGdiObject<HPEN> pen(MakeGraphStyledPen(look.penCr, GraphLineStyleOfText(look.lineStyle), 1));
    VoSelectObject selPen(hdc, pen);
    POINT outline[] = {{xs, ys}, {xs, yc}, {xc, yc}, {xc, ys}, {xs, ys}};
    Polyline(hdc, outline, 5);
  }
  VoGdiObject<HFONT> font(MakeGraphFont(hdc, look.face, atoi(look.size), FW_MEDIUM));
  VoSelectObject selFont(hdc, font);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  COLORREF oldColour = SetTextColor(hdc, look.textCr);
  int th = TextHeight(hdc);
  const int right = cleanWidth;
  const int left = 0;
  int xMin = xs < xc ? xs : xc;
  int xMax = xs < xc ? xc : xs;
  int yLow = ys > yc ? ys : yc;  // the lower edge on screen
  int yHigh = ys > yc ? yc : ys;

  // Day count over the span, kept inside the canvas near its edges.
  int centre = (xMin + xMax) / 2;
  int dayWidth = TextWidth(hdc, dayCount);
  if (centre > right - 30) {
    Text(hdc, dayCount, right - 20 - dayWidth, yLow - 2 - th, right - 20, yLow - 2, kSingleLine | DT_RIGHT);
  } else if (centre < left) {
    Text(hdc, dayCount, left + 20, yLow - 2 - th, left + 20 + dayWidth, yLow - 2, kSingleLine);
  } else {
    Text(hdc, dayCount, xMin, yLow - 2 - th, xMax, yLow - 2, kSingleLine | DT_CENTER | DT_NOCLIP);
  }
  // Difference beside the rectangle, between its edges.
  int middle = (yLow + yHigh) / 2;
  int besideX = xMax + 2;
  if (besideX > right - 30) {
    int w = TextWidth(hdc, difference);
    Text(hdc, difference, right - 20 - w, middle - th / 2, right - 20, middle - th / 2 + th, kSingleLine | DT_RIGHT);
  } else {
    Text(hdc, difference, besideX, middle - th / 2, right, middle - th / 2 + th, kSingleLine);
  }
  // Dates under the lower edge, prices above their own edges.
  Text(hdc, startDate, xs, yLow, xs + TextWidth(hdc, startDate) + 1, yLow + th, kSingleLine | DT_NOCLIP);
  Text(hdc, currentDate, xc, yLow, xc + TextWidth(hdc, currentDate) + 1, yLow + th, kSingleLine | DT_NOCLIP);
  Text(hdc, startPriceText, besideX, ys - 2 - th, right, ys - 2, kSingleLine | DT_NOCLIP);
  Text(hdc, currentPriceText, besideX, yc - 2 - th, right, yc - 2, kSingleLine | DT_NOCLIP);
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

void GraphPlotAreaPanel::AutoScroll(int x, int y) {
  auto send = [](VoControl* bar, int command) {
    if (bar != nullptr && bar->GetHWND() != nullptr) SendMessageA(bar->GetHWND(), WM_COMMAND, command, 0);
  };
  if (x < kScrollBand) send(horizonScroll, kScrollLeft);
  if (x > cleanWidth - kScrollBand) send(horizonScroll, kScrollRight);
  if (y < kScrollBand) send(verticalScroll, kScrollUp);
  if (y > cleanHeight - kScrollBand) send(verticalScroll, kScrollDown);
}

void GraphPlotAreaPanel::ClickPriceTime(KeisenElm* bar, int x, int y) {
  if (bar == nullptr || settei->pitch <= 0) return;
  if (settei->toolInProgress) {
    settei->toolInProgress = 0;
    Draw();
    startBar = nullptr;
    startBarCopy = nullptr;
    return;
  }
  settei->toolInProgress = 1;
  int n = x / settei->pitch + settei->firstBar;
  startX = SlotCentre(n) + 1;
  startY = y;
  startBar = bar;
  startPrice = currentPrice = YToPrice(settei, y, cleanHeight);
  Draw();
  firstBarAtStart = settei->firstBar;
  bottomPriceAtStart = settei->bottomPrice;
}

void GraphPlotAreaPanel::MovePriceTime(int y) {
  if (!settei->toolInProgress || startBar == nullptr || settei->yenPerPixel <= 0) return;
  AutoScroll(lastMouseX, y);
  KeisenElm* cursorBar = barUnderCursor;
  if (cursorBar == nullptr) return;
  // Both end bars count; the walk goes from the older to the newer.
  int days = GetKeisenElmNo(startBar, cursorBar);
  if (days == 0) days = GetKeisenElmNo(cursorBar, startBar);
  char dayText[16];
  snprintf(dayText, sizeof(dayText), "%d", days);
  int n = lastMouseX / settei->pitch + settei->firstBar;
  currentX = SlotCentre(n);
  currentPrice = YToPrice(settei, y, cleanHeight);
  char startText[32];
  char currentText[32];
  char differenceText[32];
  KeisenFormatHundredths(startPrice, startText, sizeof(startText));
  KeisenFormatHundredths(currentPrice, currentText, sizeof(currentText));
  KeisenFormatHundredths(std::fabs(currentPrice - startPrice), differenceText, sizeof(differenceText));
  RestoreClean();
  currentY = y;
  DrawNehabaTime(dayText, differenceText, startBar->GetDate(), cursorBar->GetDate(), startText, currentText);
}
