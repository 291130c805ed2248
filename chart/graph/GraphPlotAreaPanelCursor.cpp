// The canvas' mouse moves: the bar under the pointer is tracked and the active tool's read-out
// drawn over the clean copy. Moves are thinned by looking one message ahead, so a fast pointer
// is followed at its current place instead of replaying every step.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"

#include <cstdio>

#include "graph/GraphMouseLoop.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "workspace/KeisenList.h"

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
