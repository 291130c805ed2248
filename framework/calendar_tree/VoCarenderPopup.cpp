// Month-calendar popup. Openers own the placement: they set the pop point, show the window and
// start timer 32894, and each tick halves the distance to the target height until it is within
// two pixels. The popup only reports: its listener reads the chosen day and collapses it.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "base/VoScopeGuard.h"
#include "calendar_tree/DayRowList.h"
#include "window/VoPanelControlElement.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include "window/VoStandbyPopup.h"
#include <stdio.h>

namespace {
// A writable empty caption, since the child constructors take char*.
char kNoCaption[] = "";
// Layout: 25-pixel scroll buttons at the top corners, the header at y 28 and 20 high, the grid
// from y 49.
const int kButtonSize = 25;
const int kHeaderTop = 28;
const int kHeaderHeight = 20;
const int kGridTop = 49;
const int kGridId = 1;
const int kHeaderId = 1;
// The month title is drawn in a box 100 pixels wide, centred.
const int kTitleHalfWidth = 50;
const COLORREF kWhite = RGB(255, 255, 255);
}  // namespace

// The children are built here but get windows only in OnCreate.
VoCarenderPopup::VoCarenderPopup(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      listenerCtrl(nullptr),
      listenerElm(nullptr),
      days(new VoDaysX()),
      prevButton(new VoCarenderScrollButton(kNoCaption, 0, 0, 0, 0)),
      nextButton(new VoCarenderScrollButton(kNoCaption, 0, 0, 0, 0)),
      column(new VoCarenderColumn(kNoCaption, 0, 0, 0, 0)),
      carenderDay(new VoCarenderDay(kNoCaption, 0, 0, 0, 0)),
      todayDays(new VoDaysX()),
      popHeight(kPopHeight),
      slideHeight(0),
      targetHeight(kPopHeight),
      popWidth(kPopWidth),
      slideInterval(10),
      popX(0),
      popY(0) {
  backGroundC->SetDefCr(kWhite);
  penC->SetDefCr(GetGray1Cr());
  fontable->SetFontSize(12);
  fontable->GetFontC()->SetDefCr(RGB(0, 0, 255));
  prevButton->SetPoint(VoCarenderScrollButton::kPrevious);
  nextButton->SetPoint(VoCarenderScrollButton::kNext);
  column->GetPenC()->SetDefCr(kWhite);
  Colorable* back = carenderDay->GetBackGroundC();
  back->SetDefCr(kWhite);
  back->SetOverCr(GetGray3Cr());
  back->SetSelectCr(GetGray2Cr());
  Colorable* frame = carenderDay->GetPenC();
  frame->SetDefCr(kWhite);
  frame->SetOverCr(kWhite);
  frame->SetSelectCr(GetGray2Cr());
  // The grid takes weekday colours from the header and marks the date held in todayDays.
  carenderDay->SetVoCarenderColumn(column);
  carenderDay->SetTodayDaysData(todayDays);
  // Marks today at first; an opening box replaces it with its caption's date.
  SYSTEMTIME now;
  GetLocalTime(&now);
  todayDays->SetYear(now.wYear);
  todayDays->SetMonth(now.wMonth);
  todayDays->SetDay(now.wDay);
  todayDays->SetYoubi(now.wDayOfWeek);
}

// Child windows still alive are destroyed before their objects are deleted.
VoCarenderPopup::~VoCarenderPopup() {
  delete days;
  delete todayDays;
  VoControl* children[4] = {prevButton, nextButton, column, carenderDay};
  for (VoControl* child : children) {
    if (child->GetHWND() && IsWindow(child->GetHWND())) DestroyWindow(child->GetHWND());
    delete child;
  }
}

void VoCarenderPopup::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  // Created with no control id; the parent window becomes the popup's owner.
  hWnd = CreateVoControlWindow("vocarenderpopup", caption, WS_POPUP, left, top, width, height, parent, nullptr,
                               instance, nullptr);
  VoKeepStandbyPopup(hWnd);
}

int VoCarenderPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCreate(hwnd, wParam, lParam);
  // The scroll buttons' ids are the very commands OnCommand reads back.
  prevButton->Show(hwnd, VoCarenderScrollButton::kPrevious);
  nextButton->Show(hwnd, VoCarenderScrollButton::kNext);
  column->Show(hwnd, kHeaderId);
  carenderDay->Show(hwnd, kGridId);
  return 1;
}

int VoCarenderPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  int w = client.right;
  int h = client.bottom;
  // A collapsed popup has no room for the grid: its height stays at 0, never negative.
  int inner = w - 2 > 0 ? w - 2 : 0;
  int gridHeight = h - 50 > 0 ? h - 50 : 0;
  if (prevButton->GetHWND()) prevButton->Move(1, 1, kButtonSize, kButtonSize, TRUE);
  // 26 leaves a 1-pixel margin right of the 25-pixel button. Example: a 200 by 180 client puts it
  // at x 174, makes header and grid 198 wide, and makes the grid 130 high.
  if (nextButton->GetHWND()) nextButton->Move(w - 26, 1, kButtonSize, kButtonSize, TRUE);
  if (column->GetHWND()) column->Move(1, kHeaderTop, inner, kHeaderHeight, TRUE);
  if (carenderDay->GetHWND()) carenderDay->Move(1, kGridTop, inner, gridHeight, TRUE);
  return 1;
}

void VoCarenderPopup::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
    VoSelectObject selectPen(hdc, pen);
    // The frame is the client's outline, drawn inside the right and bottom edges.
    MoveToEx(hdc, rect->left, rect->top - 1, nullptr);
    LineTo(hdc, rect->left, rect->bottom - 1);
    LineTo(hdc, rect->right - 1, rect->bottom - 1);
    LineTo(hdc, rect->right - 1, rect->top);
    LineTo(hdc, rect->left, rect->top);
  }
  char title[32];
  // The title is year and month, the month unpadded.
  snprintf(title, sizeof(title), "%d - %d", days->GetYear(), days->GetMonth());
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  COLORREF oldText = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  int centre = (rect->right - rect->left) / 2;
  // Example: a rect 200 wide centres the box at 100, from 50 to 150 and from top + 5 to top + 25.
  RECT box = {centre - kTitleHalfWidth, rect->top + 5, centre + kTitleHalfWidth, rect->top + 25};
  DrawTextA(hdc, title, -1, &box, fontable->GetFormat());
  SetBkMode(hdc, oldMode);
  SetTextColor(hdc, oldText);
}

void VoCarenderPopup::SetYearMonth(int year, int month) {
  days->SetYear(year);
  days->SetMonth(month);
  // Cells are refilled but nothing is redrawn; UpdateControl draws the grid bitmap and
  // invalidates.
  FillDayRowList(year, month, carenderDay->GetDayRowList());
}

void VoCarenderPopup::UpdateControl() {
  carenderDay->Draw();
  if (carenderDay->GetHWND()) InvalidateRect(carenderDay->GetHWND(), nullptr, FALSE);
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

void VoCarenderPopup::SetListener(VoControl* control) {
  listenerCtrl = control;
  listenerElm = nullptr;
}

void VoCarenderPopup::SetListener(VoPanelControlElement* element) {
  listenerElm = element;
  listenerCtrl = nullptr;
}

void VoCarenderPopup::SetPopPoint(POINT pt) {
  popX = pt.x;
  popY = pt.y;
}

POINT VoCarenderPopup::GetPopPoint() { return POINT{popX, popY}; }

void VoCarenderPopup::StepMonth(int command) {
  // Hover is cleared because the cells now hold other days.
  carenderDay->SetOnColumn(0);
  carenderDay->SetOnRow(0);
  int year = days->GetYear();
  int month = days->GetMonth();
  if (command == VoCarenderScrollButton::kPrevious) {
    // Example: going back from month 1 gives month 12 of the previous year; going forward from 12
    // gives month 1 of the next.
    if (month <= 1) {
      --year;
      month = 12;
    } else {
      --month;
    }
  } else {
    if (month >= 12) {
      ++year;
      month = 1;
    } else {
      ++month;
    }
  }
  days->SetYear(year);
  days->SetMonth(month);
  FillDayRowList(year, month, carenderDay->GetDayRowList());
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
  carenderDay->Draw();
  if (carenderDay->GetHWND()) InvalidateRect(carenderDay->GetHWND(), nullptr, TRUE);
}

int VoCarenderPopup::OnCommand(HWND, WPARAM wParam, LPARAM) {
  int command = LOWORD(wParam);
  // Only the scroll buttons' ids act; every other command is ignored.
  if (command == VoCarenderScrollButton::kPrevious || command == VoCarenderScrollButton::kNext) {
    StepMonth(command);
  }
  return 1;
}

// The two listener kinds exclude each other. A control gets a synchronous message; an element gets
// a direct call, and any message except WM_LBUTTONUP goes to its OnKillFocus. lParam is always the
// popup's window, which lets the listener tell reports from its own messages.
void VoCarenderPopup::Report(UINT message, WPARAM wParam) {
  if (listenerCtrl) {
    if (listenerCtrl->GetHWND()) SendMessageA(listenerCtrl->GetHWND(), message, wParam, (LPARAM)hWnd);
    return;
  }
  if (!listenerElm) return;
  if (message == WM_LBUTTONUP) {
    listenerElm->OnLButtonUp(listenerElm->GetHWND(), wParam, (LPARAM)hWnd);
  } else {
    listenerElm->OnKillFocus(listenerElm->GetHWND(), wParam, (LPARAM)hWnd);
  }
}

int VoCarenderPopup::OnLButtonUp(HWND, WPARAM wParam, LPARAM) {
  Report(WM_LBUTTONUP, wParam);
  return 1;
}

int VoCarenderPopup::OnKillFocus(HWND, WPARAM wParam, LPARAM) {
  Report(WM_KILLFOCUS, wParam);
  return 1;
}

// Example, target 200 starting at height 0: 100, 150, 175, 187, 193, 196, 198, 199, then the snap
// to 200 and the timer stops.
void VoCarenderPopup::SlideStep(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  // The real window height is checked, so a popup already near full height finishes at once.
  if (r.bottom - r.top > targetHeight - 2) {
    Move(popX, popY, popWidth, targetHeight, TRUE);
    // Reset so that the next opening slides from 0 again.
    slideHeight = 0;
    KillTimer(hwnd, kSlideTimer);
    return;
  }
  slideHeight += (targetHeight - slideHeight) / 2;
  Move(popX, popY, popWidth, slideHeight, TRUE);
}

int VoCarenderPopup::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  // Other timer ids are ignored.
  if (wParam == (WPARAM)kSlideTimer) SlideStep(hwnd);
  return 1;
}
