// Date box. The box reads its caption back only as a hyphen-separated date; the popup it
// drives reports with its own window as lParam, which is how the box tells those reports from
// clicks and focus changes of its own window.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderBox.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "calendar_tree/DayElement.h"
#include "gdi/VoSharedResources.h"
#include "text/VoDate.h"
#include "window/VoWindowInstance.h"
#include <string.h>
#include <time.h>

namespace {
// Resource id of the right-click menu, loaded from the framework's own instance; only its first
// submenu is shown.
const int kMenuResource = 259;
// The menu opens this many pixels right of and below the cursor.
const int kMenuOffset = 10;
// Buffer for the date text that SetDayElementStr writes for the chosen day, separator included.
const int kDateTextSize = 64;
// Buffer for the weekday text of the optional label; it starts empty.
const int kYoubiTextSize = 8;
}  // namespace

// Sizes and slide speed start from the popup's own defaults; the popup itself is attached later
// with SetCarenderPop.
VoCarenderBox::VoCarenderBox(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      ax1(0),
      ay1(0),
      ax2(0),
      ay2(0),
      ax3(0),
      ay3(0),
      polpenC(new Colorable()),
      polbuckC(new Colorable()),
      carenderPop(nullptr),
      defPopHeight(VoCarenderPopup::kPopHeight),
      slideHeight(0),
      showHeight(VoCarenderPopup::kPopHeight),
      popWidth(VoCarenderPopup::kPopWidth),
      slideInterval(10),
      anchorX(0),
      anchorY(0),
      youbiLb(nullptr) {
  // The separator stays an empty string until SetSeparator is called.
  memset(separator, 0, sizeof(separator));
  // Pick returns the EnableCr colour only while the box is disabled, so these greys are the
  // disabled look; only the text uses it, since a disabled Draw selects shared grey pen and brush
  // objects for the frame and back.
  backGroundC->SetEnableCr(GetGray3Cr());
  penC->SetEnableCr(GetGray2Cr());
  fontable->GetFontC()->SetEnableCr(GetGray1Cr());
  enable = 1;
  fontable->SetFormat(0x8024);
  // Text sits left and vertically centred; Draw also adds the font's left indent.
  fontable->SetVIchi(DT_VCENTER);
  fontable->SetHIchi(DT_LEFT);
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
}

// Only the two triangle colour sets are owned; the popup and the weekday label are lent and left
// alone.
VoCarenderBox::~VoCarenderBox() {
  delete polpenC;
  delete polbuckC;
}

// The id becomes the low word of every change notification that NotifyParent sends.
void VoCarenderBox::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("vocarenderbox", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

void VoCarenderBox::SetSeparator(char* text) { VoStrCopy(separator, sizeof(separator), text); }

// Order of precedence: disabled, then selected, then hovered; so a selected box under the mouse
// keeps its select colour.
COLORREF VoCarenderBox::Pick(Colorable* colors) {
  if (!isEnable()) return colors->GetEnableCr();
  if (isSelect()) return colors->GetSelectCr();
  if (isMouseOver()) return colors->GetOverCr();
  return colors->GetDefCr();
}

// Frame and back are drawn in their own block so their pen and brush are deselected and deleted
// before the text is drawn.
void VoCarenderBox::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  {
    // A disabled box creates no pen or brush; the wrappers hold null and the shared grey pen and
    // system back brush are selected instead.
    VoGdiObject<HPEN> pen(isEnable() ? CreatePen(PS_SOLID, 1, Pick(penC)) : nullptr);
    VoGdiObject<HBRUSH> brush(isEnable() ? CreateSolidBrush(Pick(backGroundC)) : nullptr);
    VoSelectObject selectPen(hdc, isEnable() ? (HGDIOBJ)pen.Get() : (HGDIOBJ)GetGray2Pen());
    VoSelectObject selectBrush(hdc, isEnable() ? (HGDIOBJ)brush.Get() : (HGDIOBJ)GetSysBuckBrush());
    // The frame covers the area from the client origin to the rect's right and bottom.
    Rectangle(hdc, 0, 0, rect->right, rect->bottom);
  }
  {
    VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
    VoSelectObject selectFont(hdc, font);
    int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
    COLORREF oldText = SetTextColor(hdc, Pick(fontable->GetFontC()));
    // A copy, so the left indent does not change the caller's rect.
    RECT r = *rect;
    r.left += fontable->GetLeftIndent();
    DrawTextA(hdc, caption, -1, &r, fontable->GetFormat());
    SetTextColor(hdc, oldText);
    SetBkMode(hdc, oldMode);
  }
  // A down-pointing triangle near the right edge: for right 100 and bottom 20 the points are
  // (93,11), (90,8) and (96,8), a 6-pixel base with the apex 3 pixels below.
  ax1 = rect->right - 7, ay1 = rect->bottom / 2 + 1;
  ax2 = rect->right - 10, ay2 = rect->bottom / 2 - 2;
  ax3 = rect->right - 4, ay3 = rect->bottom / 2 - 2;
  POINT pts[3] = {{ax1, ay1}, {ax2, ay2}, {ax3, ay3}};
  // The triangle follows the same state choice as the text, also when the box is disabled.
  VoGdiObject<HPEN> arrowPen(CreatePen(PS_SOLID, 1, Pick(polpenC)));
  VoGdiObject<HBRUSH> arrowBrush(CreateSolidBrush(Pick(polbuckC)));
  VoSelectObject selectPen(hdc, arrowPen);
  VoSelectObject selectBrush(hdc, arrowBrush);
  Polygon(hdc, pts, 3);
}

// Uses the anchor of the last opening, not the box's current position; with no popup window it
// does nothing.
void VoCarenderBox::CollapsePopup() {
  if (carenderPop && carenderPop->GetHWND()) carenderPop->Move(anchorX, anchorY, popWidth, 0, TRUE);
}

// Sent synchronously to the parent: low word the Show id, high word kChangedCode, lParam the box's
// own window.
void VoCarenderBox::NotifyParent(HWND hwnd) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(LOWORD((UINT_PTR)hMenu), kChangedCode), (LPARAM)hwnd);
}

void VoCarenderBox::OpenPopup(HWND hwnd, bool takeFocus) {
  RECT client;
  GetClientRect(hwnd, &client);
  // The client's left and top are 0, so this is the point (0, height) below the box, then made a
  // screen point.
  POINT anchor = {client.left, client.top + client.bottom};
  ClientToScreen(hwnd, &anchor);
  anchorX = anchor.x;
  anchorY = anchor.y;
  int year, month, day;
  // A non-empty caption is read back as a date with no day offset; tm counts years from 1900 and
  // months from 0, hence the corrections.
  if (caption[0]) {
    tm date;
    GetDayOfDifferDay(caption, &date, 0);
    year = date.tm_year + 1900;
    month = date.tm_mon + 1;
    day = date.tm_mday;
  } else {
    SYSTEMTIME now;
    GetLocalTime(&now);
    year = now.wYear;
    month = now.wMonth;
    day = now.wDay;
  }
  // The height is reset even when there is no popup to open.
  showHeight = defPopHeight;
  // Anchor and date are stored first; without a popup window nothing is shown.
  if (!carenderPop || !carenderPop->GetHWND()) return;
  HWND pop = carenderPop->GetHWND();
  // The popup marks the box's current date, not today, so the grid highlights the caption's day.
  VoDaysX* marked = carenderPop->GetTodayDays();
  marked->SetYear(year);
  marked->SetMonth(month);
  marked->SetDay(day);
  // Refills the grid's cells for the month of that date.
  carenderPop->SetYearMonth(year, month);
  // No cell is lit as hovered until the mouse moves over the grid.
  carenderPop->GetCarenderDay()->SetOnRow(0);
  carenderPop->GetCarenderDay()->SetOnColumn(0);
  carenderPop->SetPopPoint(anchor);
  // Not activated: the box keeps the focus unless the opening asks for it below.
  ShowWindow(pop, SW_SHOWNA);
  // The popup's own timer drives the slide open toward its target height, one step every
  // slideInterval milliseconds.
  SetTimer(pop, VoCarenderPopup::kSlideTimer, slideInterval, nullptr);
  if (takeFocus) SetFocus(pop);
}

// The cursor position, not lParam, decides whether the click landed inside.
int VoCarenderBox::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(hwnd, &pt);
  ReleaseCapture();
  // Edge pixels (x 0 or width, y 0 or height) count as outside: the click is swallowed without
  // opening or closing.
  if (!(pt.x > 0 && pt.x < width && pt.y > 0 && pt.y < height)) return 1;
  // A second click on an open box closes it.
  if (isSelect()) {
    select = 0;
    CollapsePopup();
  } else {
    // The previous listener closes first: when that is this box, its close must not undo the
    // selection made for this opening.
    if (carenderPop && carenderPop->GetHWND()) {
      carenderPop->OnKillFocus(carenderPop->GetHWND(), 0, 0);
      carenderPop->SetListener(this);
    }
    select = 1;
    OpenPopup(hwnd, true);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoCarenderBox::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  if (carenderPop && carenderPop->GetHWND()) {
    carenderPop->OnKillFocus(carenderPop->GetHWND(), 0, 0);
    carenderPop->SetListener(this);
  }
  if (!isSelect()) select = 1;
  OpenPopup(hwnd, false);
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

// Releases of the box's own window carry a different lParam and are ignored.
int VoCarenderBox::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  if (!carenderPop || !carenderPop->GetHWND() || (HWND)lParam != carenderPop->GetHWND()) return 1;
  // The cell hovered at the grid's last draw; null when no cell has been hovered yet, and then
  // only the collapse below happens.
  DayElement* day = carenderPop->GetCarenderDay()->GetSelectDay();
  if (day) {
    char text[kDateTextSize];
    SetDayElementStr(day, text, separator);
    ReplaceCaption(text);
    // The window text follows the new caption.
    SetWindowTextA(hwnd, caption);
    InvalidateRect(hwnd, nullptr, FALSE);
    if (youbiLb) {
      char youbi[kYoubiTextSize] = "";
      day->SetYoubiStr(youbi);
      youbiLb->SetCaption(youbi);
      if (youbiLb->GetHWND()) InvalidateRect(youbiLb->GetHWND(), nullptr, TRUE);
    }
    // The parent hears only of a chosen day; the popup collapses either way.
    NotifyParent(hwnd);
  }
  CollapsePopup();
  return 1;
}

// The box losing its own focus leaves the popup open; only the popup's report closes it.
int VoCarenderBox::OnKillFocus(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!carenderPop || !carenderPop->GetHWND() || (HWND)lParam != carenderPop->GetHWND()) return 1;
  select = 0;
  InvalidateRect(hwnd, nullptr, FALSE);
  CollapsePopup();
  // Repaints the popup so its grid is not left showing the old hover.
  InvalidateRect(carenderPop->GetHWND(), nullptr, TRUE);
  return 1;
}

// The menu is loaded on every release and destroyed after; the chosen item arrives at this window
// as WM_COMMAND.
int VoCarenderBox::OnRButtonUp(HWND hwnd, WPARAM, LPARAM) {
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(kMenuResource));
  if (!menu) return 1;
  POINT pt;
  GetCursorPos(&pt);
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTALIGN, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, hwnd, nullptr);
  DestroyMenu(menu);
  return 1;
}

int VoCarenderBox::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) != kDeleteCommand) return 1;
  // Empties the caption; the parent is told as for a chosen day.
  SetCaption(const_cast<char*>(""));
  if (youbiLb) youbiLb->SetCaption(const_cast<char*>(""));
  NotifyParent(hwnd);
  return 1;
}

// The box runs no timer of its own; the slide runs on the popup's timer.
int VoCarenderBox::OnTimer(HWND, WPARAM, LPARAM) { return 1; }
