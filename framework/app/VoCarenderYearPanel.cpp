// Holiday calendar editor. The area paints the twelve months into its bitmap and hit-tests
// days by the rectangles the layout gave them; the rules themselves are the plain functions of
// calendar_tree/VoHolidayRules, applied to the twelve grids when the dialog's "OK" arrives.
#include "base/VoCompat.h"
#include "app/VoCarenderYearPanel.h"
#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoScopeGuard.h"
#include "calendar_tree/VoHolidayRules.h"
#include "frame/ShadowPanel.h"
#include "gdi/VoSharedResources.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoWindowInstance.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

namespace {
// Shared empty caption for elements and for a day cell whose name cannot be read; it is passed as
// char* and so is not a literal.
char kEmpty[] = "";
// Casts away const so literals can go to element setters that take char*; the callers shown only
// pass them on as captions.
char* W(const char* s) { return const_cast<char*>(s); }
// Column headers from Sunday (index 0) to Saturday (index 6); FillColumns colours index 0 and 6
// differently.
const char* const kYoubiHeaders[7] = {"日", "月", "火", "水", "木", "金", "土"};
// Full weekday names, indexed like the headers by a cell's weekday 0 to 6; OnLButtonUp puts one
// into the weekday page's weekday box.
const char* const kYoubiNames[7] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
const COLORREF kSundayCr = RGB(255, 127, 127);
const COLORREF kSaturdayCr = RGB(127, 127, 255);
const COLORREF kWeekdayCr = RGB(32, 32, 32);
const COLORREF kTitleCr = RGB(32, 32, 32);
// The dialog is placed 50 pixels right of and below the main window's (or root window's) top-left
// corner, at 600 by 500.
const int kDialogOffset = 50;
const int kDialogWidth = 600;
const int kDialogHeight = 500;
// Buffer size for a date turned into text with "-" between its parts.
const int kDateTextSize = 64;

// Adds seven header cells to a month's column list in Sunday-to-Saturday order, so LayOut finds a
// count of 7.
void FillColumns(CarenderColumnList* list) {
  for (int i = 0; i < 7; ++i) {
    CarenderColumnElement* e = list->CreateElm();
    e->SetStr(W(kYoubiHeaders[i]));
    e->SetDefFColor(i == 0 ? kSundayCr : i == 6 ? kSaturdayCr : kWeekdayCr);
  }
}

// The cells of a grid in order.
template <class Fn>
void ForEachDay(DayRowList* rows, Fn fn) {
  // Walks rows, then the cells of each row, so cells come in reading order: row 1 columns 1 to 7,
  // then row 2, and so on.
  for (DayElementList* row = rows->GetFirstRow(); row; row = DayRowList::NextRow(row)) {
    for (DayElement* d = row->GetFirstDay(); d; d = DayElementList::NextDay(d)) fn(d);
  }
}

// Edges count as inside, so a point on a border shared by two cells matches both; callers keep the
// first match, which is the earlier cell in reading order.
bool Inside(const RECT& r, POINT pt) { return pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom; }

HFONT TitleFont(HDC hdc, int points, const char* face) {
  LOGFONTA lf = {};
  // A negative height asks for character height in pixels: 9 points at 96 pixels per inch gives
  // MulDiv(9, 96, 72) = 12, so -12.
  lf.lfHeight = -MulDiv(points, GetDeviceCaps(hdc, LOGPIXELSY), 72);
  lf.lfWeight = 500;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectA(&lf);
}

// Draws an open polyline through n points with a 1-pixel pen; the pen is selected for the call and
// then released by the two guards.
void Line(HDC hdc, COLORREF cr, const POINT* pts, int n) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, cr));
  VoSelectObject select(hdc, pen);
  Polyline(hdc, pts, n);
}
}  // namespace

// ==== VoCarenderYearPanelArea ====

VoCarenderYearPanelArea::VoCarenderYearPanelArea(char* caption, int x, int y, int width, int height,
                                                 VoApliElement* apli)
    : VoBitMapControl(caption, x, y, width, height),
      apliElm(apli),
      today(new VoDaysX()),
      monthWidth(210),
      gridHeight(180),
      headerHeight(20),
      syuHaikeiC(RGB(244, 244, 244)),
      syuPenC(GetGray3Cr()),
      headerFontSize(9),
      gap(10),
      titleHeight(25),
      titleFontSize(9),
      selectDay(nullptr),
      lastSelectDay(nullptr),
      dialog(nullptr) {
  // Today's date comes from local time once, at construction; tm_year counts from 1900 and tm_mon
  // from 0, hence the +1900 and +1.
  time_t now = time(nullptr);
  tm local = *localtime(&now);
  today->SetYear(local.tm_year + 1900);
  today->SetMonth(local.tm_mon + 1);
  today->SetDay(local.tm_mday);
  // Each of the kMonths grids gets its own header list and a fixed 6 by 7 block of editable cells,
  // so LayOut and the hit tests never see a changing cell count.
  for (int i = 0; i < kMonths; ++i) {
    columnLists[i] = new CarenderColumnList();
    FillColumns(columnLists[i]);
    titleBoxes[i] = RECT{0, 0, 0, 0};
    gridBoxes[i] = RECT{0, 0, 0, 0};
    monthTexts[i][0] = '\0';
    yearTexts[i][0] = '\0';
    grids[i] = new DayRowList();
    for (int r = 0; r < 6; ++r) {
      DayElementList* row = grids[i]->CreateElm();
      for (int c = 0; c < 7; ++c) {
        DayCarenderHensyuElement* day = row->CreateDayCarenderHensyuElement();
        // The column index doubles as the weekday, 0 for Sunday, matching the header order from
        // FillColumns.
        day->SetYoubi(c);
        day->GetPenC()->SetDefCr(GetGray3Cr());
      }
    }
  }
  // One dialog is made here and reused for every click; it gets a window only in OnCreate and is
  // then only moved, shown and hidden.
  dialog = new VoCarenderHensyuDialog(W("日付の設定"), 0, 0, 0, 0, apli);
  dialog->SetModal(1);
}

VoCarenderYearPanelArea::~VoCarenderYearPanelArea() {
  // The dialog's window is destroyed before the object is deleted, and only if it still exists,
  // because its owner may already have taken it down.
  if (dialog->GetHWND() && IsWindow(dialog->GetHWND())) DestroyWindow(dialog->GetHWND());
  delete dialog;
  for (int i = 0; i < kMonths; ++i) {
    delete columnLists[i];
    delete grids[i];
  }
  delete today;
}

void VoCarenderYearPanelArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoCarenderYearPanelArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

// Creates the dialog window once, hidden, and makes this area its listener so its OK and Cancel
// commands arrive at OnCommand here.
int VoCarenderYearPanelArea::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnCreate(hwnd, wParam, lParam);
  HWND main = apliElm ? apliElm->GetApliHWND() : nullptr;
  // If the main window has a parent, that parent owns the dialog; otherwise the main window itself
  // does.
  HWND owner = main && GetParent(main) ? GetParent(main) : main;
  // Without a main window the dialog is owned by the editor's own top-level window.
  if (!owner) owner = GetAncestor(hwnd, GA_ROOT);
  dialog->Show(owner, 1);
  if (dialog->GetHWND()) ShowWindow(dialog->GetHWND(), SW_HIDE);
  dialog->SetListener(hwnd);
  return 1;
}

// Places twelve months four to a row: each month has a title strip, a header strip and a grid of 6
// equal rows. With monthWidth 210 and 7 columns, each column is 30 wide; months start at x = 1,
// 221, 441 and 661.
void VoCarenderYearPanelArea::LayOut() {
  int n = columnLists[0]->GetCount();
  // Falls back to seven columns if the header list is empty, which avoids dividing by zero.
  if (n <= 0) n = 7;
  int columnWidth = monthWidth / n;
  int rowHeight = gridHeight / 6;
  int x = 1, y = 0;
  for (int i = 0; i < kMonths; ++i) {
    if (i > 0 && i % 4 == 0) {
      x = 1;
      // A new row of months starts below the previous month's grid: the first row's grid ends at
      // 25 + 20 + 180 = 225, so the second row starts at y = 235.
      y = gridBoxes[i - 1].bottom + gap;
    } else if (i > 0) {
      x += n * columnWidth + gap;
    }
    titleBoxes[i] = RECT{x, y, x + monthWidth, y + titleHeight};
    int j = 1;
    for (VoListXElement* e = columnLists[i]->GetFirstElement(); e; e = e->GetNextElement(), ++j) {
      CarenderColumnElement* c = static_cast<CarenderColumnElement*>(e);
      c->SetLeft(x + (j - 1) * columnWidth);
      c->SetTop(y + titleHeight);
      // The last column takes whatever width is left, so a width that does not divide evenly still
      // fills the month exactly.
      c->SetWidth(j == n ? x + monthWidth - c->GetLeft() : columnWidth);
      c->SetHeight(headerHeight);
    }
    int gridTop = y + titleHeight + headerHeight;
    gridBoxes[i] = RECT{x, gridTop, x + monthWidth, gridTop + gridHeight};
    int r = 1;
    for (DayElementList* row = grids[i]->GetFirstRow(); row; row = DayRowList::NextRow(row), ++r) {
      int c = 1;
      for (DayElement* d = row->GetFirstDay(); d; d = DayElementList::NextDay(d), ++c) {
        int top = gridTop + (r - 1) * rowHeight;
        d->SetLeft(x + (c - 1) * columnWidth);
        d->SetTop(top);
        d->SetWidth(c == n ? x + monthWidth - d->GetLeft() : columnWidth);
        // The last row takes the rest of the grid height for the same reason the last column does.
        d->SetHeight(r == 6 ? gridBoxes[i].bottom - top : rowHeight);
      }
    }
  }
  DayElement* last = nullptr;
  // The view is sized from the last cell of the last grid, which is the bottom-right cell on the
  // page, plus a 10-pixel margin.
  ForEachDay(grids[kMonths - 1], [&](DayElement* d) { last = d; });
  if (last) {
    SetViewWidth(last->GetRight() + 10);
    SetViewHeight(last->GetBottom() + 10);
  }
}

int VoCarenderYearPanelArea::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnSize(hwnd, wParam, lParam);
  LayOut();
  return 1;
}

// Repaints one cell into the memory bitmap with its hover state set; the window is updated only
// when the caller invalidates it.
void VoCarenderYearPanelArea::DrawDay(DayElement* day, int over) {
  if (!day || !memHDC) return;
  day->isMouseOver(over);
  RECT cell = {day->GetLeft(), day->GetTop(), day->GetRight(), day->GetBottom()};
  day->DrawElm(memHDC, &cell);
}

void VoCarenderYearPanelArea::Draw() {
  if (!hWnd || !memHDC) return;
  RECT client;
  GetClientRect(hWnd, &client);
  // Fills the larger of the client area and the bitmap, so no old pixels show when the window is
  // bigger than the view.
  RECT all = {0, 0, client.right > bitWidth ? client.right : bitWidth,
              client.bottom > bitHeight ? client.bottom : bitHeight};
  {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(memHDC, &all, brush);
  }
  const char* face = fontable->GetFontMenu();
  VoGdiObject<HFONT> yearFont(TitleFont(memHDC, 8, face));
  VoGdiObject<HFONT> monthFont(TitleFont(memHDC, 11, face));
  VoGdiObject<HFONT> headerFont(TitleFont(memHDC, headerFontSize, face));
  VoGdiObject<HPEN> headerPen(CreatePen(PS_SOLID, 1, syuPenC));
  VoGdiObject<HBRUSH> headerBrush(CreateSolidBrush(syuHaikeiC));
  // Transparent background mode lets the title text draw over the filled background; the old mode
  // is put back at the end.
  int oldMode = SetBkMode(memHDC, TRANSPARENT);
  for (int i = 0; i < kMonths; ++i) {
    RECT title = titleBoxes[i];
    COLORREF oldText = SetTextColor(memHDC, kTitleCr);
    {
      VoSelectObject select(memHDC, yearFont);
      // The year text goes at the bottom right and the month at the bottom centre of the same
      // title box, each in its own font.
      DrawTextA(memHDC, yearTexts[i], -1, &title, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
    }
    {
      VoSelectObject select(memHDC, monthFont);
      DrawTextA(memHDC, monthTexts[i], -1, &title, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
    }
    SetTextColor(memHDC, oldText);
    for (VoListXElement* e = columnLists[i]->GetFirstElement(); e; e = e->GetNextElement()) {
      CarenderColumnElement* c = static_cast<CarenderColumnElement*>(e);
      RECT cell = {c->GetLeft(), c->GetTop(), c->GetRight(), c->GetBottom()};
      c->DrawElm(memHDC, &cell, headerPen, headerBrush, headerFont, 0, DT_CENTER, DT_VCENTER);
    }
    POINT titleLine[3] = {
        {title.right, title.bottom}, {title.left - 1, title.bottom}, {title.left - 1, title.bottom + headerHeight}};
    Line(memHDC, syuPenC, titleLine, 3);
    ForEachDay(grids[i], [&](DayElement* d) {
      // Only an enabled cell with month value 1 that matches the stored today date is drawn as
      // selected; isSelect is reset on every other cell on each pass.
      int isToday = d->GetMonthValue() == 1 && d->isEnable() && d->GetYear() == today->GetYear() &&
                    d->GetMonth() == today->GetMonth() && d->GetDay() == today->GetDay();
      d->isSelect(isToday);
      RECT cell = {d->GetLeft(), d->GetTop(), d->GetRight(), d->GetBottom()};
      d->DrawElm(memHDC, &cell);
    });
    POINT gridLine[2] = {{gridBoxes[i].left - 1, gridBoxes[i].top}, {gridBoxes[i].left - 1, gridBoxes[i].bottom}};
    Line(memHDC, syuPenC, gridLine, 2);
  }
  SetBkMode(memHDC, oldMode);
}

// Fills the twelve grids with consecutive months starting at the given one. With year 2020 and
// month 11, i = 3 gives m0 = 13, which is year 2021, month 2. The branch for negative m0 rounds
// down: month 0 gives m0 = -1, which is the year before, month 12.
void VoCarenderYearPanelArea::SetYearMonth(int year, int month) {
  for (int i = 0; i < kMonths; ++i) {
    int m0 = (month - 1) + i;
    int y = year + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    int m = ((m0 % 12) + 12) % 12 + 1;
    snprintf(monthTexts[i], kTextSize, "%d", m);
    snprintf(yearTexts[i], kTextSize, "%d", y);
    FillDayRowList(y, m, grids[i]);
  }
}

void VoCarenderYearPanelArea::AllDayRowInitSet() {
  for (int i = 0; i < kMonths; ++i) ForEachDay(grids[i], [](DayElement* d) { d->InitSet(); });
}

// The first enabled cell with month value 1 in the first grid, or null if there is none.
DayElement* VoCarenderYearPanelArea::GetStartDayElm() {
  DayElement* found = nullptr;
  ForEachDay(grids[0], [&](DayElement* d) {
    if (!found && d->GetMonthValue() == 1 && d->isEnable()) found = d;
  });
  return found;
}

// Keeps overwriting the match, so it ends with the last enabled cell with month value 1 in the
// last grid.
DayElement* VoCarenderYearPanelArea::GetEndDayElm() {
  DayElement* found = nullptr;
  ForEachDay(grids[kMonths - 1], [&](DayElement* d) {
    if (d->GetMonthValue() == 1 && d->isEnable()) found = d;
  });
  return found;
}

DayElement* VoCarenderYearPanelArea::GetPointElement(POINT pt) {
  for (int i = 0; i < kMonths; ++i) {
    // The grid box is checked first so that only one month's cells are scanned for a point.
    if (!Inside(gridBoxes[i], pt)) continue;
    DayElement* found = nullptr;
    ForEachDay(grids[i], [&](DayElement* d) {
      RECT cell = {d->GetLeft(), d->GetTop(), d->GetRight(), d->GetBottom()};
      if (!found && Inside(cell, pt)) found = d;
    });
    if (found) return found;
  }
  return nullptr;
}

// 1 if any cell in any grid reports a change, otherwise 0. Every cell is visited, even after a
// change is found.
int VoCarenderYearPanelArea::IsUpdate() {
  int updated = 0;
  for (int i = 0; i < kMonths; ++i) ForEachDay(grids[i], [&](DayElement* d) { updated |= d->IsUpdate() ? 1 : 0; });
  return updated;
}

int VoCarenderYearPanelArea::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  DayElement* day = GetPointElement(pt);
  if (day) {
    // Repaints only when the hovered cell changes: the old cell is drawn without hover and the new
    // one with it, which avoids a redraw on every mouse move.
    if (day != lastSelectDay) {
      DrawDay(lastSelectDay, 0);
      selectDay = day;
      DrawDay(day, 1);
      InvalidateRect(hwnd, nullptr, FALSE);
      lastSelectDay = day;
    }
  } else if (lastSelectDay) {
    DrawDay(lastSelectDay, 0);
    InvalidateRect(hwnd, nullptr, FALSE);
    selectDay = nullptr;
    lastSelectDay = nullptr;
  }
  return 1;
}

int VoCarenderYearPanelArea::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  DayElement* day = selectDay;
  // Clicks on cells with no hover, on cells whose month value is not 1, on disabled cells and on
  // cells whose month is 0 are ignored.
  if (!day || day->GetMonthValue() != 1 || !day->isEnable() || day->GetMonth() == 0) return 1;
  POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  day->ClickElm(pt);

  // The wait picture plays while the dialog is filled; it only posts from its thread.
  VoYomikomiPopupX2* wait = apliElm ? apliElm->GetVoYomikomiPopupX2() : nullptr;
  bool waiting = wait && wait->GetHWND();
  // The wait popup is started and ended around filling and showing the dialog only when it has a
  // window.
  if (waiting) VoBeginYomikomiUse(wait);
  HWND main = apliElm ? apliElm->GetApliHWND() : nullptr;
  RECT mainRect = {0, 0, 0, 0};
  if (main) {
    // The main window's rectangle is stored back into the application's own rectangle before use,
    // and the shadow panel is placed over the main window.
    GetWindowRect(main, apliElm->GetApliWRC());
    mainRect = *apliElm->GetApliWRC();
    VoPlaceShadowOver(apliElm->GetShadowPanel(), main);
  } else {
    GetWindowRect(GetAncestor(hwnd, GA_ROOT), &mainRect);
  }
  if (dialog->GetHWND()) {
    dialog->Move(mainRect.left + kDialogOffset, mainRect.top + kDialogOffset, kDialogWidth, kDialogHeight, 1);
  }
  VoCarenderHensyuPanel* panel = dialog->GetVoCarenderHensyuPanel();
  // InitPanel resets both pages first; the values below then overwrite the clicked day's fields
  // before PreparePanel works out end dates and weekdays.
  panel->InitPanel();

  char date[kDateTextSize];
  day->ConvertDayStr(date, W("-"));
  auto* cell = dynamic_cast<DayCarenderHensyuElement*>(day);
  char* name = cell ? cell->GetDayName() : kEmpty;
  // The holiday state goes into the check boxes as the caption "1" or "0"; a cell that is not an
  // editable cell counts as not a holiday, with an empty name.
  const char* holiday = cell && cell->isHoriday() ? "1" : "0";
  VoCarenderHensyuNichiPanel* nichi = panel->GetVoCarenderHensyuNichiPanel();
  nichi->GetStartCarender()->SetCaption(date);
  nichi->GetYasumiCh()->SetCaption(W(holiday));
  nichi->GetKenmeiEd()->SetCaption(name);
  VoCarenderHensyuYoubiPanel* youbi = panel->GetVoCarenderHensyuYoubiPanel();
  youbi->GetStartCarender()->SetCaption(date);
  int w = day->GetYoubi();
  // Weekdays outside 0 to 6 leave the weekday box empty, so ApplyYoubiRule would only hide the
  // dialog.
  youbi->GetYoubiCb()->SetCaption(W(w >= 0 && w <= 6 ? kYoubiNames[w] : ""));
  youbi->GetYasumiCh()->SetCaption(W(holiday));
  youbi->GetKenmeiEd()->SetCaption(name);
  char end[kDateTextSize] = "";
  // The weekday page's end date defaults to the last day shown in the twelfth month, or stays
  // empty if that grid has no such day.
  if (DayElement* last = GetEndDayElm()) last->ConvertDayStr(end, W("-"));
  youbi->GetEndCarender()->SetCaption(end);

  panel->PreparePanel();
  dialog->ViewDialog();
  if (waiting) VoEndYomikomiUse(wait);
  // Redraws the clicked cell with its current hover state.
  DrawDay(day, day->isMouseOver());
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

// Shared ending for both rules: repaints the whole bitmap so the changed days show, then hides the
// dialog.
void VoCarenderYearPanelArea::FinishRule() {
  Draw();
  if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
  dialog->HideDialog();
}

void VoCarenderYearPanelArea::ApplyNichiRule() {
  VoCarenderHensyuNichiPanel* page = dialog->GetVoCarenderHensyuPanel()->GetVoCarenderHensyuNichiPanel();
  char* start = page->GetStartCarender()->GetCaption();
  char* end = page->GetEndCarender()->GetCaption();
  // An empty start or end date hides the dialog without applying anything.
  if (start[0] == '\0' || end[0] == '\0') {
    dialog->HideDialog();
    return;
  }
  // The date rule is applied straight to the twelve grids, between the two date keys, with the
  // holiday check's state and the name text.
  ApplyHolidayDateRule(grids, kMonths, VoHolidayDateKey(start), VoHolidayDateKey(end), page->GetYasumiCh()->isSelect(),
                       page->GetKenmeiEd()->GetCaption());
  FinishRule();
}

void VoCarenderYearPanelArea::ApplyYoubiRule() {
  VoCarenderHensyuYoubiPanel* page = dialog->GetVoCarenderHensyuPanel()->GetVoCarenderHensyuYoubiPanel();
  char* start = page->GetStartCarender()->GetCaption();
  char* end = page->GetEndCarender()->GetCaption();
  char* weekday = page->GetYoubiCb()->GetCaption();
  char* kind = page->GetMonthSyuCb()->GetCaption();
  // All four texts are needed; the ordinal may be empty, for "毎週".
  if (!start[0] || !end[0] || !weekday[0] || !kind[0]) {
    dialog->HideDialog();
    return;
  }
  ApplyHolidayWeekdayRule(grids, kMonths, VoHolidayDateKey(start), VoHolidayDateKey(end), kind,
                          VoHolidayWeekdayIndex(weekday), VoHolidayOrdinal(page->GetSyuNumCb()->GetCaption()),
                          page->GetYasumiCh()->isSelect(), page->GetKenmeiEd()->GetCaption());
  FinishRule();
}

int VoCarenderYearPanelArea::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCommand(hwnd, wParam, lParam);
  VoCarenderHensyuPanel* panel = dialog->GetVoCarenderHensyuPanel();
  switch (LOWORD(wParam)) {
    case kVoCarenderHensyuCancel:
      dialog->HideDialog();
      return 1;
    case kVoCarenderHensyuOk:
      // The page pointer sent as lParam decides which rule runs; any other sender just closes the
      // dialog.
      if (lParam == (LPARAM)panel->GetVoCarenderHensyuNichiPanel()) {
        ApplyNichiRule();
      } else if (lParam == (LPARAM)panel->GetVoCarenderHensyuYoubiPanel()) {
        ApplyYoubiRule();
      } else {
        dialog->HideDialog();
      }
      return 1;
    default:
      return 1;
  }
}

int VoCarenderYearPanelArea::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The low four bits of wParam are masked off before the compare. Closing only hides the dialog,
  // so it can be reused on the next click.
  if ((wParam & 0xFFF0) == SC_CLOSE) {
    dialog->HideDialog();
    return 0;
  }
  return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
}

// ==== VoCarenderYearPanel ====

VoCarenderYearPanel::VoCarenderYearPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPanelX(caption, x, y, width, height), apliElm(apli) {
  // The area is the scroll container's view; the container and the scroll panel take its
  // background colour for both fill and border, so no edge shows around it.
  scrollPanel = new VoScrollablePanelX(kEmpty, 0, 0, 0, 0);
  area = new VoCarenderYearPanelArea(kEmpty, 0, 0, 0, 0, apli);
  scrollPanel->GetScrollablecontaner()->SetViewPanel(area);
  COLORREF back = area->GetBackGroundC()->GetDefCr();
  scrollPanel->GetScrollablecontaner()->GetBackGroundC()->SetDefCr(back);
  scrollPanel->GetScrollablecontaner()->GetPenC()->SetDefCr(back);
  scrollPanel->GetPenC()->SetDefCr(back);
}

VoCarenderYearPanel::~VoCarenderYearPanel() {
  // Windows are destroyed child first, the area before its scroll panel, and each only if it still
  // exists.
  if (area->GetHWND() && IsWindow(area->GetHWND())) DestroyWindow(area->GetHWND());
  delete area;
  if (scrollPanel->GetHWND() && IsWindow(scrollPanel->GetHWND())) DestroyWindow(scrollPanel->GetHWND());
  delete scrollPanel;
}

void VoCarenderYearPanel::Show(HWND parent, int id) { ShowAs("VoCarenderYearPanel", parent, id); }

int VoCarenderYearPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The scroll panel must get its window first, because the area is created as a child of the
  // panel's container.
  scrollPanel->Show(hwnd, 1);
  area->Show(scrollPanel->GetScrollablecontaner()->GetHWND(), 1);
  return 1;
}

int VoCarenderYearPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  if (scrollPanel->GetHWND()) scrollPanel->Move(0, 0, c.right, c.bottom, 1);
  return 1;
}

// ==== VoCarenderMonthPanel ====

VoCarenderMonthPanel::VoCarenderMonthPanel(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height) {
  COLORREF back = backGroundC->GetDefCr();
  // The header strip uses a light gray fill with its border in the panel's background colour.
  column = new VoCarenderColumn(kEmpty, 0, 0, 0, 0);
  column->GetBackGroundC()->SetDefCr(RGB(244, 244, 244));
  column->GetPenC()->SetDefCr(back);
  time_t now = time(nullptr);
  tm local = *localtime(&now);
  today = new VoDaysX();
  today->SetYear(local.tm_year + 1900);
  today->SetMonth(local.tm_mon + 1);
  today->SetDay(local.tm_mday);
  dayGrid = new VoCarenderDay(kEmpty, 0, 0, 0, 0);
  dayGrid->SetVoCarenderColumn(column);
  dayGrid->SetTodayDaysData(today);
  // Every day cell is white in its default and hover states, light gray when selected, with its
  // border in the panel's background colour.
  ForEachDay(dayGrid->GetDayRowList(), [&](DayElement* d) {
    d->GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
    d->GetBackGroundC()->SetOverCr(RGB(255, 255, 255));
    d->GetBackGroundC()->SetSelectCr(RGB(224, 224, 224));
    d->GetPenC()->SetDefCr(back);
    d->GetPenC()->SetOverCr(RGB(255, 255, 255));
    d->GetPenC()->SetSelectCr(GetGray2Cr());
  });
}

VoCarenderMonthPanel::~VoCarenderMonthPanel() {
  for (VoControl* c : {(VoControl*)dayGrid, (VoControl*)column}) {
    if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
  }
  delete dayGrid;
  delete column;
  delete today;
}

void VoCarenderMonthPanel::Show(HWND parent, int id) { ShowAs("VoCarenderMonthPanel", parent, id); }

void VoCarenderMonthPanel::Draw(HDC hdc, RECT* rect) {
  VoPanelX::Draw(hdc, rect);
  if (!hdc || !rect) return;
  // Draws the top and left edges only, one pixel in from the right and bottom.
  POINT edge[3] = {{rect->right - 1, rect->top}, {rect->left, rect->top}, {rect->left, rect->bottom - 1}};
  Line(hdc, penC->GetDefCr(), edge, 3);
}

int VoCarenderMonthPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  column->Show(hwnd, 1);
  dayGrid->Show(hwnd, 1);
  return 1;
}

int VoCarenderMonthPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  // The header is a 20-pixel strip at the top, one pixel in from the edge; the day grid takes the
  // rest from y = 21.
  if (column->GetHWND()) column->Move(1, 1, c.right - 1, 20, 1);
  if (dayGrid->GetHWND()) dayGrid->Move(1, 21, c.right - 1, c.bottom - 21, 1);
  return 1;
}

void VoCarenderMonthPanel::SetYearMonth(int year, int month) {
  // Cells are reset before the new month is filled in.
  ForEachDay(dayGrid->GetDayRowList(), [](DayElement* d) { d->InitSet(); });
  FillDayRowList(year, month, dayGrid->GetDayRowList());
}

DayElement* VoCarenderMonthPanel::GetStartDay() {
  DayElementList* row = dayGrid->GetDayRowList()->GetFirstRow();
  return row ? row->GetFirstDay() : nullptr;
}

DayElement* VoCarenderMonthPanel::GetLastDay() {
  VoListXElement* row = dayGrid->GetDayRowList()->GetLastElement();
  // The lists end in a dummy element; getting it back means the list is empty, so null is
  // returned.
  if (!row || row == dayGrid->GetDayRowList()->GetDummyElement()) return nullptr;
  DayElementList* last = static_cast<DayElementList*>(row);
  VoListXElement* d = last->GetLastElement();
  return d && d != last->GetDummyElement() ? static_cast<DayElement*>(d) : nullptr;
}

int VoCarenderMonthPanel::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  DayElement* day = dayGrid->GetSelectDay();
  // Nothing happens without a selected day or while the grid reports row 0.
  if (!day || dayGrid->GetOnRow() == 0) return 1;
  POINT pt;
  // The click point is read from the cursor and turned into this panel's client coordinates, not
  // taken from lParam.
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  day->ClickElm(pt);
  dayGrid->Draw();
  if (dayGrid->GetHWND()) InvalidateRect(dayGrid->GetHWND(), nullptr, FALSE);
  return 1;
}

int VoCarenderMonthPanel::OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  // The message is passed on unchanged to the parent, under a fixed message number.
  if (parent) SendMessageA(parent, 0x020E, wParam, lParam);
  return 1;
}

// ==== VoCarenderHeader ====

VoCarenderHeader::VoCarenderHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli), apliElm(apli), monthPanel(nullptr) {
  time_t now = time(nullptr);
  tm local = *localtime(&now);
  int year = local.tm_year + 1900;
  char text[16];
  snprintf(text, sizeof(text), "%04d", year);
  // Styled before they are filled: the styling puts sample rows into the list, which the
  // drop-down's own rows replace.
  auto styledEmpty = [&](char* shown) {
    VoPanelComboBoxElement* cb = CreateVoPanelComboBoxElement(shown, 0, 0, 0, 0);
    if (apli) InitComboBoxElm(apli, cb);
    cb->GetStringList()->Release();
    cb->GetStringList()->initialize();
    return cb;
  };
  nenCb = styledEmpty(text);
  // The year list holds six years, from two before the current year to three after it.
  for (int y = year - 2; y <= year + 3; ++y) {
    snprintf(text, sizeof(text), "%d", y);
    nenCb->GetStringList()->CreateStringElm(text);
  }
  snprintf(text, sizeof(text), "%02d", local.tm_mon + 1);
  tsukiCb = styledEmpty(text);
  for (int m = 1; m <= 12; ++m) {
    snprintf(text, sizeof(text), "%02d", m);
    tsukiCb->GetStringList()->CreateStringElm(text);
  }
  // Both drop-downs report changes to this header, which OnCommand sees as kVoElementValueChanged
  // with the drop-down as lParam.
  for (VoPanelComboBoxElement* cb : {nenCb, tsukiCb}) {
    cb->SetListener(this);
    cb->GetFontable()->SetLeftIndent(0);
  }
  COLORREF back = backGroundC->GetDefCr();
  nenLb = CreateVoPanelLabelElement(W("年"), 0, 0, 0, 0);
  tsukiLb = CreateVoPanelLabelElement(W("月から"), 0, 0, 0, 0);
  for (VoPanelLabelElement* l : {nenLb, tsukiLb}) {
    l->GetFontable()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    l->GetBackGroundC()->SetDefCr(back);
    l->GetPenC()->SetDefCr(back);
  }
  prevBt = CreateVoPanelIconButtonElement(kEmpty, 0, 0, 0, 0);
  prevBt->SetDefIcon(GetTemaeMiniIcon());
  prevBt->SetOverIcon(GetTemaeMiniOnIcon());
  prevBt->SetHMenu((HMENU)(INT_PTR)kPrevCommand);
  nextBt = CreateVoPanelIconButtonElement(kEmpty, 0, 0, 0, 0);
  nextBt->SetDefIcon(GetTsugiheMiniIcon());
  nextBt->SetOverIcon(GetTsugiheMiniOnIcon());
  nextBt->SetHMenu((HMENU)(INT_PTR)kNextCommand);
  for (VoPanelIconButtonElement* b : {prevBt, nextBt}) {
    b->SetDefIconWidth(16);
    b->SetDefIconHeight(16);
    b->GetBackGroundC()->SetDefCr(back);
    b->GetBackGroundC()->SetOverCr(back);
  }
}

VoCarenderHeader::~VoCarenderHeader() {}

void VoCarenderHeader::Show(HWND parent, int id) { ShowAs("VoCarenderHeader", parent, id); }

int VoCarenderHeader::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  HWND host = area->GetHWND();
  // Every element is created on the canvas's own window, not on the panel's window; the two
  // buttons use their command ids as window ids.
  for (VoPanelControlElement* e : {(VoPanelControlElement*)nenCb, (VoPanelControlElement*)tsukiCb,
                                   (VoPanelControlElement*)nenLb, (VoPanelControlElement*)tsukiLb}) {
    e->Show(host, 1);
  }
  prevBt->Show(host, kPrevCommand);
  nextBt->Show(host, kNextCommand);
  return 1;
}

int VoCarenderHeader::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  // Fixed left-to-right row: each element starts 5 pixels after the one before it, and the next
  // button starts 10 pixels after the previous one.
  nenCb->Move(10, 3, 100, 25, 0);
  nenLb->Move(nenCb->GetRight() + 5, 3, 30, 25, 0);
  tsukiCb->Move(nenLb->GetRight() + 5, 3, 60, 25, 0);
  tsukiLb->Move(tsukiCb->GetRight() + 5, 3, 40, 25, 0);
  prevBt->Move(tsukiLb->GetRight() + 5, 8, 16, 16, 0);
  nextBt->Move(prevBt->GetRight() + 10, 8, 16, 16, 0);
  RedrawArea();
  return 1;
}

void VoCarenderHeader::InitPanel() {}

int VoCarenderHeader::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  int id = LOWORD(wParam);
  bool moved = false;
  if (id == kVoElementValueChanged && (lParam == (LPARAM)nenCb || lParam == (LPARAM)tsukiCb)) {
    if (monthPanel) {
      // The grid's row and column are reset to 0 before the month changes, so the new month shows
      // nothing selected.
      monthPanel->GetVoCarenderDay()->SetOnRow(0);
      monthPanel->GetVoCarenderDay()->SetOnColumn(0);
      monthPanel->SetYearMonth(atoi(nenCb->GetCaption()), atoi(tsukiCb->GetCaption()));
      moved = true;
    }
  } else if (id == kPrevCommand || id == kNextCommand) {
    int year = atoi(nenCb->GetCaption());
    int month = atoi(tsukiCb->GetCaption());
    if (id == kPrevCommand) {
      // Stepping back from month 1 goes to month 12 of the year before; stepping forward from
      // month 12 goes to month 1 of the next year. Both are read from the current drop-down texts.
      if (month <= 1) {
        month = 12;
        --year;
      } else {
        --month;
      }
    } else if (month >= 12) {
      month = 1;
      ++year;
    } else {
      ++month;
    }
    char text[16];
    snprintf(text, sizeof(text), "%d", year);
    nenCb->SetCaption(text);
    snprintf(text, sizeof(text), "%d", month);
    tsukiCb->SetCaption(text);
    if (monthPanel) {
      monthPanel->SetYearMonth(year, month);
      moved = true;
    }
  }
  // moved is set only when a month panel is attached, so the grid is never used here without one.
  if (moved) {
    VoCarenderDay* grid = monthPanel->GetVoCarenderDay();
    grid->Draw();
    if (grid->GetHWND()) InvalidateRect(grid->GetHWND(), nullptr, FALSE);
  }
  if (id == kPrevCommand || id == kNextCommand || moved) RedrawArea();
  HWND parent = GetParent(hwnd);
  // Every command is also sent on to the parent window, whether or not it was handled here.
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}
