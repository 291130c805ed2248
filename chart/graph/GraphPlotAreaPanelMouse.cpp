// The canvas' mouse and keyboard editing: the bar under the pointer is tracked, the tools
// place drawing objects, the selection tool selects (Ctrl adds), drags objects and the ends of
// lines, and Delete hides what is selected. The workspace hears of every change by command, so
// that its document can record it. The read-outs of the bar and its prices are drawn by the
// read-out code over the same clean copy; this file leaves their places marked.
#include "base/VoCompat.h"
#include "graph/GraphPlotAreaPanel.h"
#include "base/VoSjis.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphGdi.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphScale.h"
#include "graph/GraphSettei.h"
#include "base/VoScopeGuard.h"
#include "workspace/KeisenList.h"
#include "workspace/ChartCommands.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kCreated = chart_cmd::kObjectCreated;
const int kHidden = chart_cmd::kObjectsHidden;
const int kMemoOpened = chart_cmd::kMemoOpened;
const int kRelocated = chart_cmd::kObjectRelocated;
const int kNoCode = chart_cmd::kNoCodePressed;
const int kScrollLeft = vo_cmd::kScrollLeft;
const int kScrollRight = vo_cmd::kScrollRight;
const int kScrollUp = vo_cmd::kScrollUp;
const int kScrollDown = vo_cmd::kScrollDown;
// How long a mouse move waits for the message after it: a pointer that comes to rest is still
// followed, and the thread never sleeps in here while nothing arrives.
const DWORD kFollowWaitMs = 40;
// A line end is taken for a drag within this distance, as the line's own hit test.
const int kEndGrip = 4;

bool CtrlHeld() { return GetKeyState(VK_CONTROL) < 0; }
bool LeftHeld() { return GetKeyState(VK_LBUTTON) < 0; }

int Points(const char* size) {
  int n = atoi(size);
  return n > 0 ? n : 9;
}

// A new object takes its tool's look from the settings: text colour, face and size, and for
// the kinds drawn with a pen, its colour and line style.
template <class Object, class Style>
void TakeTextLook(Object* e, const Style& style) {
  e->textCr = style.textCr;
  VoStrCopyTo(e->face, style.face);
  e->fontSize = Points(style.size);
}

template <class Object, class Style>
void TakePenLook(Object* e, const Style& style) {
  e->penCr = style.penCr;
  e->SetPenStyle(GraphLineStyleOfText(style.lineStyle));
}

bool Near(int x, int y, int px, int py) { return abs(x - px) <= kEndGrip && abs(y - py) <= kEndGrip; }

// The bar whose slot holds x. The list's head, which the bar search hands out one slot past
// the newest bar, has no date and is no bar to put an object on.
KeisenElm* BarAt(GraphSettei* settei, int x) {
  if (settei->bars == nullptr) return nullptr;
  KeisenElm* e = GetNthKeisenElm(x, settei->pitch, settei->firstBar, settei->bars);
  return e == settei->bars->GetHead() ? nullptr : e;
}

}  // namespace

void GraphPlotAreaPanel::RestoreClean() {
  if (cleanValid && cleanHDC != nullptr && memHDC != nullptr) {
    BitBlt(memHDC, 0, 0, cleanWidth, cleanHeight, cleanHDC, 0, 0, SRCCOPY);
  }
}

void GraphPlotAreaPanel::Notify(int command) {
  if (listener != nullptr && listener->GetHWND() != nullptr) {
    SendMessageA(listener->GetHWND(), WM_COMMAND, command, reinterpret_cast<LPARAM>(this));
  }
}

void GraphPlotAreaPanel::FullPass() {
  Draw();
  if (hWnd != nullptr) InvalidateRect(hWnd, nullptr, FALSE);
}

double GraphPlotAreaPanel::PriceAtY(int y) {
  RECT r;
  GetClientRect(hWnd, &r);
  return (r.bottom - y) * settei->yenPerPixel + settei->bottomPrice;
}

// The y offset that puts an object's point at row y, measured from the bar's low.
int GraphPlotAreaPanel::LowOffsetAt(KeisenElm* bar, int y) {
  RECT r;
  GetClientRect(hWnd, &r);
  if (!(settei->yenPerPixel > 0)) return y - r.bottom;
  double low = bar != nullptr && bar->Low().has ? bar->Low().value : 0.0;
  return y - static_cast<int>(r.bottom - (low - settei->bottomPrice) / settei->yenPerPixel);
}

void GraphPlotAreaPanel::AutoScroll(int x, int y) {
  RECT r;
  GetClientRect(hWnd, &r);
  if (horizonScroll != nullptr && horizonScroll->GetHWND() != nullptr) {
    if (x < 30) SendMessageA(horizonScroll->GetHWND(), WM_COMMAND, kScrollLeft, 0);
    if (x > r.right - 30) SendMessageA(horizonScroll->GetHWND(), WM_COMMAND, kScrollRight, 0);
  }
  if (verticalScroll != nullptr && verticalScroll->GetHWND() != nullptr) {
    if (y < 30) SendMessageA(verticalScroll->GetHWND(), WM_COMMAND, kScrollUp, 0);
    if (y > r.bottom - 30) SendMessageA(verticalScroll->GetHWND(), WM_COMMAND, kScrollDown, 0);
  }
}

int GraphPlotAreaPanel::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  mouseMoveFlag = 1;
  // Only every other move of a fast sequence is processed: the next message decides. Anything
  // else is handled first and ends this move; a quit goes back to the queue for the loop that
  // owns it.
  MSG msg;
  bool taken = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != 0;
  if (!taken &&
      MsgWaitForMultipleObjectsEx(0, nullptr, kFollowWaitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0) {
    taken = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != 0;
  }
  if (taken) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      if (GetCapture() == hwnd && dragObject == nullptr) ReleaseCapture();
      mouseMoveFlag = 0;
      return 1;
    }
    if (msg.message != WM_MOUSEMOVE || msg.hwnd != hwnd) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      // The message may have closed the chart: then nothing of this canvas may be touched.
      if (!IsWindow(hwnd)) return 1;
      if (GetCapture() == hwnd && dragObject == nullptr) ReleaseCapture();
      mouseMoveFlag = 0;
      return 1;
    }
  }
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  RECT r;
  GetClientRect(hwnd, &r);
  const bool inside = p.x >= 0 && p.x <= r.right && p.y >= 0 && p.y <= r.bottom;
  if (settei->busy || storedPointFlag || !inside || (p.x == lastMouseX && p.y == lastMouseY)) {
    if (GetCapture() == hwnd && dragObject == nullptr) ReleaseCapture();
    mouseMoveFlag = 0;
    return 1;
  }
  lastMouseX = p.x;
  lastMouseY = p.y;
  barUnderCursor = BarAt(settei, p.x);
  if (dragObject != nullptr && LeftHeld()) {
    DragObjectTo(p.x, p.y);
  } else {
    TrackToolMove(p.x, p.y);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  mouseMoveFlag = 0;
  return 1;
}

void GraphPlotAreaPanel::TrackToolMove(int x, int y) {
  KeisenElm* bar = barUnderCursor;
  if (bar == nullptr) return;
  RECT r;
  GetClientRect(hWnd, &r);
  // Each branch draws over the clean copy; the bar's read-out and its nearest price go first.
  if (settei->crosshairTool) {
    char price[32];
    KeisenFormatHundredths(YToPrice(settei, y, cleanHeight), price, sizeof(price));
    RestoreClean();
    DrawCrossCursor(x, y, bar->GetDate(), price);
    DrawReadout(bar);
  } else if (settei->selectTool) {
    ShowNearestPrice(y);
    HoverSelectElement(x, y);
  } else if (settei->priceTimeTool) {
    ShowNearestPrice(y);
    if (settei->toolInProgress && startBar != nullptr) {
      AutoScroll(x, y);
      bool startLeft = startBar->GetDateInt() <= bar->GetDateInt();
      char days[32];
      snprintf(days, sizeof(days), "%d", GetKeisenElmNo(startLeft ? startBar : bar, startLeft ? bar : startBar));
      currentX = settei->pitch / 2 + (settei->bars->GetDateNo(bar->GetDate()) - settei->firstBar) * settei->pitch;
      currentPrice = PriceAtY(y);
      char startText[64], currentText[64], difference[64];
      snprintf(startText, sizeof(startText), "%.2f", startPrice);
      snprintf(currentText, sizeof(currentText), "%.2f", currentPrice);
      snprintf(difference, sizeof(difference), "%.2f",
               currentPrice > startPrice ? currentPrice - startPrice : startPrice - currentPrice);
      currentY = y;
      DrawNehabaTime(days, difference, startBar->GetDate(), bar->GetDate(), startText, currentText);
    }
  } else if (settei->highLowTool) {
    ShowNearestPrice(y);
  } else if (settei->dayCountTool) {
    ShowNearestPrice(y);
    RangeTimeElm* count = dynamic_cast<RangeTimeElm*>(newObject);
    if (settei->toolInProgress && count != nullptr && startBar != nullptr) {
      AutoScroll(x, y);
      bar = barUnderCursor;  // a scroll does not move the bar under a resting pointer's slot
      bool startLeft = startBar->GetDateInt() <= bar->GetDateInt();
      KeisenElm* older = startLeft ? startBar : bar;
      KeisenElm* newer = startLeft ? bar : startBar;
      count->SetDate(older->GetDate());
      snprintf(count->dayCount, sizeof(count->dayCount), "%d", GetKeisenElmNo(older, newer));
      count->yOffset = LowOffsetAt(older, y) - count->height - 2;
      count->Draw(memHDC, 0, 0, r.right, r.bottom, settei, settei->pitch, settei->firstBar, settei->yenPerPixel,
                  settei->bottomPrice, settei->vScale, 0, FirstVisible());
    }
  } else if (settei->priceRangeTool) {
    ShowNearestPrice(y);
    RangeNedanElm* range = dynamic_cast<RangeNedanElm*>(newObject);
    if (settei->toolInProgress && range != nullptr) {
      AutoScroll(x, y);
      range->SetEndDate(bar->GetDate());
      VoStrCopyTo(range->owariDate, bar->GetDate());
      range->endPriceKind = settei->nearestPrice;
      range->Draw(memHDC, 0, 0, r.right, r.bottom, settei, settei->pitch, settei->firstBar, settei->yenPerPixel,
                  settei->bottomPrice, settei->vScale, 0, FirstVisible());
    }
  } else if (settei->lineTool) {
    ShowNearestPrice(y);
    LineElm* line = dynamic_cast<LineElm*>(newObject);
    if (settei->toolInProgress && line != nullptr) {
      line->SetEndDate(bar->GetDate());
      // Four pixels short of the pointer, so that the line under way never covers its tip.
      line->endYOffset = LowOffsetAt(bar, y) - 4;
      line->Draw(memHDC, 0, 0, r.right, r.bottom, settei, settei->pitch, settei->firstBar, settei->yenPerPixel,
                 settei->bottomPrice, settei->vScale, 0, FirstVisible());
    }
  } else if (settei->textTool) {
    // While a text is typed the editor covers the label's place; the read-out waits.
    GraphPlotEditInCanpus* edit = editor != nullptr ? editor->GetEditInCanpus() : nullptr;
    if (edit == nullptr || edit->GetHWND() == nullptr || GetFocus() != edit->GetHWND()) {
      ShowNearestPrice(y);
    } else {
      RestoreClean();
    }
    HoverTextElement(x, y);
  } else if (settei->memoTool) {
    ShowNearestPrice(y);
    HoverMemoElement(x, y);
  }
}

GraphDrawElement* GraphPlotAreaPanel::HoverIn(GraphDrawWrapList* refs, int x, int y) {
  for (GraphDrawWrapElement* w = refs->First(); w != nullptr; w = GraphDrawWrapList::Next(w)) {
    GraphDrawElement* o = w->element;
    if (o != nullptr && o->visible && o->HitTest(x, y)) return o;
  }
  return nullptr;
}

void GraphPlotAreaPanel::HoverSelectElement(int x, int y) {
  hotObject = HoverIn(visibleObjects, x, y);
  if (hotObject != nullptr) DrawHotObject(false);
}

void GraphPlotAreaPanel::HoverTextElement(int x, int y) {
  hotObject = HoverIn(visibleTexts, x, y);
  if (hotObject != nullptr) DrawHotObject(false);
}

void GraphPlotAreaPanel::HoverMemoElement(int x, int y) {
  hotObject = HoverIn(visibleMemos, x, y);
  if (hotObject != nullptr) DrawHotObject(true);
}

void GraphPlotAreaPanel::DrawHotObject(bool memoMark) {
  if (memHDC == nullptr || hotObject == nullptr) return;
  RECT r;
  GetClientRect(hWnd, &r);
  GraphDrawElement* o = hotObject;
  o->Draw(memHDC, 0, 0, r.right, r.bottom, settei, settei->pitch, settei->firstBar, settei->yenPerPixel,
          settei->bottomPrice, settei->vScale, 0, FirstVisible());
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, settei->hoverFrameCr));
  VoSelectObject selPen(memHDC, pen);
  if (!memoMark) {
    VoSelectObject selBrush(memHDC, GetStockObject(NULL_BRUSH));
    Rectangle(memHDC, o->left, o->top, o->left + o->width + 1, o->top + o->height + 1);
    return;
  }
  const int right = o->left + o->width;
  MoveToEx(memHDC, right + 2, o->top + 6, nullptr);
  LineTo(memHDC, right + 6, o->top + 6);
  VoGdiObject<HFONT> font(MakeGraphFont(memHDC, o->face, o->fontSize, o->fontWeight));
  VoSelectObject selFont(memHDC, font);
  SetBkMode(memHDC, TRANSPARENT);
  SetTextColor(memHDC, o->textCr);
  RECT box = {right + 8, o->top + 6, r.right, r.bottom};
  DrawTextA(memHDC, o->text, -1, &box, DT_EDITCONTROL | DT_WORDBREAK | DT_NOPREFIX);
}

// Moves the dragged object, or one end of a dragged line, to the pointer and draws it there.
bool GraphPlotAreaPanel::DragObjectTo(int x, int y) {
  if (dragObject == nullptr || (x == dragX && y == dragY)) return false;
  LineElm* line = dynamic_cast<LineElm*>(dragObject);
  RECT r;
  GetClientRect(hWnd, &r);
  if (line != nullptr && dragPart != 0) {
    KeisenElm* bar = BarAt(settei, x - line->xOffset);
    if (bar == nullptr) return false;
    // Offsets are kept at the vertical scale the line was made at.
    int offset = LowOffsetAt(bar, y);
    if (line->initVScale > 0 && settei->vScale > 0) offset = offset * line->initVScale / settei->vScale;
    if (dragPart == 1) {
      line->GraphDrawElement::SetDate(bar->GetDate());
      line->yOffset = offset;
    } else {
      line->SetEndDate(bar->GetDate());
      line->endYOffset = offset;
    }
    line->moved = 1;
  } else {
    dragObject->Move(x, y, dragX, dragY);
  }
  dragX = x;
  dragY = y;
  RestoreClean();
  dragObject->Draw(memHDC, 0, 0, r.right, r.bottom, settei, settei->pitch, settei->firstBar, settei->yenPerPixel,
                   settei->bottomPrice, settei->vScale, 0, FirstVisible());
  return true;
}

int GraphPlotAreaPanel::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!CodeLoaded()) {
    HWND parent = GetParent(hwnd);
    HWND grand = parent != nullptr ? GetParent(parent) : nullptr;
    if (grand != nullptr) SendMessageA(grand, WM_COMMAND, kNoCode, 0);
  }
  pressX = static_cast<short>(LOWORD(lParam));
  pressY = static_cast<short>(HIWORD(lParam));
  if (settei->bars == nullptr) return 1;
  // The bar under the press itself: the last processed move may lie a pitch away.
  KeisenElm* bar = BarAt(settei, pressX);
  barUnderCursor = bar;
  if (bar == nullptr) return 1;
  SetFocus(hwnd);
  // The second press of the text tool commits what was typed, over another text or not: a
  // text under way is never dropped for the one under the pointer.
  if (settei->textTool && settei->toolInProgress) {
    EndText();
    InvalidateRect(hwnd, nullptr, FALSE);
    return 1;
  }
  // A day count or price range under way ends where it is pressed, also when the moves that
  // led there were coalesced away before they could be handled.
  if (settei->toolInProgress && (settei->dayCountTool || settei->priceRangeTool)) TrackToolMove(pressX, pressY);
  if (settei->selectTool) hotObject = HoverIn(visibleObjects, pressX, pressY);
  const bool ctrl = CtrlHeld();
  if (hotObject != nullptr) {
    PressWithHotObject(ctrl);
  } else {
    if (!ctrl) drawList->SetAllSelected(0);
    PressOnEmpty(bar, pressX, pressY);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

void GraphPlotAreaPanel::PressWithHotObject(bool ctrl) {
  GraphDrawElement* o = hotObject;
  const bool memo = dynamic_cast<MemoElm*>(o) != nullptr;
  const bool text = !memo && dynamic_cast<TextElm*>(o) != nullptr;
  if (settei->memoTool && memo) {
    Notify(kMemoOpened);
    hotObject = nullptr;
    return;
  }
  if (settei->textTool && text) {
    EditText(o);
    return;
  }
  if (settei->memoTool || settei->textTool) return;
  if (o->selected) {
    o->selected = 0;
  } else {
    if (!ctrl) drawList->SetAllSelected(0);
    o->selected = 1;
  }
  if (FirstVisible() != nullptr) FullPass();
  // With the selection tool a press on an object also starts its drag; on a line's end only
  // that end follows the pointer.
  if (settei->selectTool) {
    dragObject = o;
    dragPart = 0;
    dragX = pressX;
    dragY = pressY;
    LineElm* line = dynamic_cast<LineElm*>(o);
    if (line != nullptr) {
      if (Near(pressX, pressY, line->startX, line->startY))
        dragPart = 1;
      else if (Near(pressX, pressY, line->endX, line->endY))
        dragPart = 2;
    }
    SetCapture(hWnd);
  }
}

// A tool that spans bars (measurement, day count, price range) starts on the pressed bar and
// remembers where the view stood, for its scrolling near the edges.
void GraphPlotAreaPanel::BeginSpanTool(KeisenElm* bar, GraphDrawElement* object) {
  settei->toolInProgress = 1;
  startBar = bar;
  newObject = object;
  FullPass();
  firstBarAtStart = settei->firstBar;
  bottomPriceAtStart = settei->bottomPrice;
}

// Its second press ends it; an object it made is reported (138).
void GraphPlotAreaPanel::EndSpanTool(bool created) {
  if (created) Notify(kCreated);
  settei->toolInProgress = 0;
  newObject = nullptr;
  FullPass();
  startBar = nullptr;
  startBarCopy = nullptr;
}

void GraphPlotAreaPanel::PressOnEmpty(KeisenElm* bar, int, int y) {
  const double price = PriceAtY(y);
  if (settei->highLowTool) {
    int id = drawList->NextId();
    TakayasuElm* e = drawList->AddTakayasuElm();
    TakeTextLook(e, settei->highLow);
    e->SetDate(bar->GetDate());
    int high = bar->High().has ? static_cast<int>(bar->High().value) : 0;
    e->highAnchor = high < static_cast<int>(price) ? 1 : 0;
    e->id = id;
    newObject = e;
    Notify(kCreated);
    newObject = nullptr;
    FullPass();
  } else if (settei->priceTimeTool) {
    if (settei->toolInProgress) {
      EndSpanTool(false);
    } else {
      settei->toolInProgress = 1;
      startX = settei->pitch / 2 + (settei->bars->GetDateNo(bar->GetDate()) - settei->firstBar) * settei->pitch + 1;
      startY = y;
      startBar = bar;
      startPrice = currentPrice = price;
      FullPass();
      firstBarAtStart = settei->firstBar;
      bottomPriceAtStart = settei->bottomPrice;
    }
  } else if (settei->dayCountTool) {
    if (settei->toolInProgress) {
      EndSpanTool(true);
    } else {
      int id = drawList->NextId();
      RangeTimeElm* e = drawList->AddRangeTimeElm();
      TakeTextLook(e, settei->dayCount);
      TakePenLook(e, settei->dayCount);
      e->initVScale = settei->vScale;
      e->initYenPerPixel = settei->yenPerPixel;
      e->id = id;
      BeginSpanTool(bar, e);
    }
  } else if (settei->priceRangeTool) {
    if (settei->toolInProgress) {
      EndSpanTool(true);
    } else {
      int id = drawList->NextId();
      RangeNedanElm* e = drawList->AddRangeNedanElm();
      TakeTextLook(e, settei->priceRange);
      TakePenLook(e, settei->priceRange);
      e->labelPos = settei->newRangeLabelPos;
      e->startPriceKind = e->endPriceKind = settei->nearestPrice;
      VoStrCopyTo(e->startDate, bar->GetDate());
      VoStrCopyTo(e->owariDate, bar->GetDate());
      e->SetDate(bar->GetDate());
      e->initVScale = settei->vScale;
      e->initPitch = settei->pitch;
      e->initYenPerPixel = settei->yenPerPixel;
      e->id = id;
      BeginSpanTool(bar, e);
    }
  } else if (settei->lineTool) {
    if (settei->toolInProgress) {
      Notify(kCreated);
      settei->toolInProgress = 0;
      newObject = nullptr;
      FullPass();
    } else {
      int id = drawList->NextId();
      LineElm* e = drawList->AddLineElm();
      e->textCr = settei->line.textCr;
      TakePenLook(e, settei->line);
      e->SetDate(bar->GetDate());
      e->yOffset = LowOffsetAt(bar, y);
      e->initVScale = settei->vScale;
      e->initYenPerPixel = settei->yenPerPixel;
      e->id = id;
      settei->toolInProgress = 1;
      startBar = bar;
      newObject = e;
      FullPass();
    }
  } else if (settei->textTool) {
    BeginText(bar, pressX, y);
  } else if (settei->memoTool) {
    if (settei->toolInProgress) return;
    int id = drawList->NextId();
    MemoElm* e = drawList->AddMemoElm();
    e->SetDate(bar->GetDate());
    snprintf(e->text, sizeof(e->text), "%d年%d月%d日メモ\r\n", bar->GetYear(), bar->GetMonth(), bar->GetDay());
    e->textCr = e->penCr = settei->memo.textCr;
    VoStrCopyTo(e->face, settei->memo.face);
    e->fontSize = Points(settei->memo.size);
    e->yOffset = LowOffsetAt(bar, y);
    e->id = id;
    newObject = e;
    Notify(kCreated);
    newObject = nullptr;
    FullPass();
  }
}

int GraphPlotAreaPanel::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  const int x = static_cast<short>(LOWORD(lParam));
  const int y = static_cast<short>(HIWORD(lParam));
  if (dragObject != nullptr) {
    DragObjectTo(x, y);
    hotObject = dragObject;
    dragObject = nullptr;
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  KeisenElm* bar = BarAt(settei, x);
  // A line pressed and dragged to another place ends where the button is let go; a press and
  // release on one spot leaves it to the second click.
  LineElm* line = dynamic_cast<LineElm*>(newObject);
  if (settei->lineTool && settei->toolInProgress && line != nullptr && bar != nullptr &&
      (abs(x - pressX) > kEndGrip || abs(y - pressY) > kEndGrip)) {
    line->SetEndDate(bar->GetDate());
    line->endYOffset = LowOffsetAt(bar, y);
    Notify(kCreated);
    settei->toolInProgress = 0;
    newObject = nullptr;
    startBar = nullptr;
    FullPass();
    return 1;
  }
  if (hotObject == nullptr) return 1;
  if (hotObject->moved && bar != nullptr) {
    RECT r;
    GetClientRect(hwnd, &r);
    hotObject->Locate(bar, settei, static_cast<int>(PriceAtY(y)), r.bottom, x, y);
    Notify(kRelocated);
    hotObject = nullptr;
  }
  FullPass();
  return 1;
}

int GraphPlotAreaPanel::OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  if (wParam != VK_DELETE) return 1;
  drawList->HideSelected();
  hotObject = nullptr;
  dragObject = nullptr;
  Notify(kHidden);
  FullPass();
  return 1;
}

int GraphPlotAreaPanel::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  wheelFlag = 1;
  short delta = static_cast<short>(HIWORD(wParam));
  if (verticalScroll != nullptr && verticalScroll->GetHWND() != nullptr) {
    SendMessageA(verticalScroll->GetHWND(), WM_COMMAND, delta > 0 ? kScrollUp : kScrollDown, 0);
  }
  wheelFlag = 0;
  return 1;
}

int GraphPlotAreaPanel::OnKillFocus(HWND, WPARAM, LPARAM) { return 1; }

void GraphPlotAreaPanel::DrawNehabaTime(const char* dayCount, const char* difference, const char* startDate,
                                        const char* currentDate, const char* startPriceText,
                                        const char* currentPriceText) {
  if (memHDC == nullptr || !(settei->yenPerPixel > 0)) return;
  RECT r;
  GetClientRect(hWnd, &r);
  const GraphToolLineLook& look = settei->priceTime;
  VoGdiObject<HPEN> pen(MakeGraphStyledPen(look.penCr, GraphLineStyleOfText(look.lineStyle), 1));
  VoGdiObject<HFONT> font(MakeGraphFont(memHDC, look.face, Points(look.size), FW_MEDIUM));
  VoSelectObject selPen(memHDC, pen);
  VoSelectObject selFont(memHDC, font);
  SetBkMode(memHDC, TRANSPARENT);
  SetTextColor(memHDC, look.textCr);
  const int xs = startX;
  const int ys =
      static_cast<int>(r.bottom - (static_cast<int>(startPrice) - settei->bottomPrice) / settei->yenPerPixel);
  const int xc = currentX;
  const int yc = currentY;
  POINT outline[5] = {{xs, ys}, {xs, yc}, {xc, yc}, {xc, ys}, {xs, ys}};
  Polyline(memHDC, outline, 5);
  TEXTMETRICA tm;
  GetTextMetricsA(memHDC, &tm);
  const int th = tm.tmHeight;
  const int left = xs < xc ? xs : xc;
  const int right = xs < xc ? xc : xs;
  const int upper = ys < yc ? ys : yc;
  const int lower = ys < yc ? yc : ys;
  const UINT line = DT_SINGLELINE | DT_NOPREFIX;
  // The day count above the lower edge, over the span; kept in view at either side.
  const int centre = (left + right) / 2;
  RECT days = {left, lower - 2 - th, right, lower - 2};
  UINT daysAlign = DT_CENTER;
  if (centre > r.right - 30) {
    days.right = r.right - 20;
    daysAlign = DT_RIGHT;
  } else if (centre < r.left) {
    days.left = r.left + 20;
    daysAlign = DT_LEFT;
  }
  DrawTextA(memHDC, dayCount, -1, &days, line | daysAlign);
  // The difference right of the rectangle, between its edges.
  RECT diff = {right + 2, upper, r.right, lower};
  UINT diffAlign = DT_LEFT;
  if (right + 2 > r.right - 30) {
    diff.left = r.left;
    diff.right = r.right - 20;
    diffAlign = DT_RIGHT;
  }
  DrawTextA(memHDC, difference, -1, &diff, line | DT_VCENTER | diffAlign);
  RECT startDay = {xs, lower, xs + 200, lower + th};
  DrawTextA(memHDC, startDate, -1, &startDay, line | DT_LEFT);
  RECT currentDay = {xc, lower, xc + 200, lower + th};
  DrawTextA(memHDC, currentDate, -1, &currentDay, line | DT_LEFT);
  RECT startPriceBox = {right + 2, ys - 2 - th, r.right, ys - 2};
  DrawTextA(memHDC, startPriceText, -1, &startPriceBox, line | DT_LEFT);
  RECT currentPriceBox = {right + 2, yc - 2 - th, r.right, yc - 2};
  DrawTextA(memHDC, currentPriceText, -1, &currentPriceBox, line | DT_LEFT);
}
