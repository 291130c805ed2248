// Date element. The popup is the area's and serves one element at a time: an opening first
// makes the popup report its lost focus to the element it served, so that element closes
// before this one takes the popup over. The popup reports with its own window as lParam, which
// is how the element tells those reports from the area's own clicks and focus changes.
#include "base/VoCompat.h"
#include "canvas/VoPanelCarenderElement.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

#include "base/VoSjis.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "canvas/VoPanelLabelElements.h"
#include "gdi/VoSharedResources.h"
#include "text/VoDate.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelElementList.h"

namespace {
const int kMenuOffset = 10;
const int kCaptionSize = 64;
const int kYoubiSize = 64;
const int kLatestYear = 9999;

struct ShownDate {
  int year;
  int month;
  int day;
};

ShownDate Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return ShownDate{now.wYear, now.wMonth, now.wDay};
}

// The date a "yyyy-mm-dd" text names, or today's date when the text names no calendar day
// (empty, another separator, a month 13, a 30 February): the popup is never opened on a month
// its grid cannot show.
ShownDate ReadShownDate(char* text) {
  if (!text || !text[0]) return Today();
  tm date;
  GetDayOfDifferDay(text, &date, 0);
  ShownDate d = {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday};
  if (d.year < 1 || d.year > kLatestYear || d.month < 1 || d.month > 12) return Today();
  if (d.day < 1 || d.day > GetDaysOfMonth(d.year, d.month)) return Today();
  return d;
}

// Two digits below 10, the number as it is otherwise.
void AppendTwoDigits(char* out, size_t size, int n) {
  size_t used = strlen(out);
  if (used + 1 >= size) return;
  snprintf(out + used, size - used, n < 10 ? "0%d" : "%d", n);
}

void AppendText(char* out, size_t size, const char* text) {
  size_t used = strlen(out);
  if (used + 1 >= size) return;
  VoStrCopy(out + used, (int)(size - used), text);
}
}  // namespace

VoPanelCarenderElement::VoPanelCarenderElement()
    : polpenC(new Colorable()),
      polbuckC(new Colorable()),
      carenderPop(nullptr),
      defPopHeight(kOpenHeight),
      slideHeight(0),
      showHeight(kOpenHeight),
      popWidth(kPopWidth),
      slideInterval(kSlideInterval),
      anchor{0, 0},
      youbiLb(nullptr),
      rSakujyoBl(0),
      rMenu(kRMenuDefault),
      selectDay(new DayElement()) {
  memset(separator, 0, sizeof(separator));
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
}

VoPanelCarenderElement::~VoPanelCarenderElement() {
  delete polpenC;
  delete polbuckC;
  delete selectDay;
}

void VoPanelCarenderElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelCarenderElement");
}

void VoPanelCarenderElement::SetSeparator(char* text) { VoStrCopy(separator, sizeof(separator), text ? text : ""); }

RECT VoPanelCarenderElement::DrawnRect() {
  RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  return r;
}

void VoPanelCarenderElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (!dc) return;
  RECT r = DrawnRect();
  DrawVoCarenderBox(dc, &r, GetPenC(), GetBackGroundC(), polpenC, polbuckC, GetFontable(), GetCaption(), isSelect(),
                    isMouseOver(), isEnable(), isFocus(), isSelection(), GetInitLabel(), GetInitLabelCr());
}

bool VoPanelCarenderElement::FromPopup(LPARAM lParam) {
  return carenderPop && carenderPop->GetHWND() && (HWND)lParam == carenderPop->GetHWND();
}

void VoPanelCarenderElement::CollapsePopup() {
  // A popup whose window was never made (the element came after the area's window) has
  // nothing to move; moving it would only raise the missing-window error box.
  if (carenderPop && carenderPop->GetHWND()) carenderPop->Move(anchor.x, anchor.y, popWidth, 0, 1);
}

void VoPanelCarenderElement::ReportChange() {
  char* prev = GetPrevCaption();
  if (prev == nullptr || strcmp(GetCaption(), prev) == 0) return;
  SendToListener(kVoElementValueChanged);
  PreparePrevCaption();
}

void VoPanelCarenderElement::Open(HWND host, bool fromEnter) {
  HWND pop = carenderPop ? carenderPop->GetHWND() : nullptr;
  // The element the popup served closes first. This element reopening (Enter while open) has
  // nothing to close: its close would only clear the focus and select flags of this opening.
  if (pop && carenderPop->GetListenerElement() != this) carenderPop->OnKillFocus(pop, 0, 0);
  isSelect(1);
  RECT r = DrawnRect();
  anchor.x = r.left;
  anchor.y = r.bottom;
  if (host) ClientToScreen(host, &anchor);
  ShownDate shown;
  if (!fromEnter && selectDay->GetYear() != 0) {
    char text[kCaptionSize];
    snprintf(text, sizeof(text), "%04d-%02d-%02d", selectDay->GetYear(), selectDay->GetMonth(), selectDay->GetDay());
    shown = ReadShownDate(text);
  } else if (fromEnter) {
    shown = ReadShownDate(GetCaption());
  } else {
    shown = Today();
  }
  showHeight = defPopHeight;
  if (!pop) return;
  carenderPop->SetListener(this);
  VoDaysX* marked = carenderPop->GetTodayDays();
  marked->SetYear(shown.year);
  marked->SetMonth(shown.month);
  marked->SetDay(shown.day);
  carenderPop->SetYearMonth(shown.year, shown.month);
  carenderPop->GetCarenderDay()->SetOnColumn(0);
  carenderPop->GetCarenderDay()->SetOnRow(0);
  carenderPop->SetPopPoint(anchor);
  PreparePrevCaption();
  ShowWindow(pop, SW_SHOW);
  SetTimer(pop, VoCarenderPopup::kSlideTimer, slideInterval, nullptr);
  SetFocus(pop);
}

int VoPanelCarenderElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  ReleaseCapture();
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(host, &p);
  RECT r = DrawnRect();
  if (!(r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom)) return 1;
  isOnLbtDown(1);
  if (isSelect()) {
    isSelect(0);
    CollapsePopup();
    return 1;
  }
  Open(host, false);
  return 1;
}

int VoPanelCarenderElement::OnKeyDown(HWND host, WPARAM wParam, LPARAM) {
  if (wParam != VK_RETURN || !isFocus()) return 1;
  if (!isEnable()) return 0;
  Open(host, true);
  return 1;
}

int VoPanelCarenderElement::OnLButtonUp(HWND, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  isOnLbtDown(0);
  if (!FromPopup(lParam)) return 1;
  DayElement* chosen = carenderPop->GetCarenderDay()->GetSelectDay();
  if (chosen) {
    selectDay->SetYear(chosen->GetYear());
    selectDay->SetMonth(chosen->GetMonth());
    selectDay->SetDay(chosen->GetDay());
    char text[kCaptionSize];
    snprintf(text, sizeof(text), "%d", chosen->GetYear());
    AppendText(text, sizeof(text), separator);
    AppendTwoDigits(text, sizeof(text), chosen->GetMonth());
    AppendText(text, sizeof(text), separator);
    AppendTwoDigits(text, sizeof(text), chosen->GetDay());
    SetCaption(text);
    if (youbiLb) {
      char youbi[kYoubiSize] = "";
      chosen->SetYoubiStr(youbi);
      VoPanelControlElement* label = youbiLb;
      label->SetCaption(youbi);
      HWND form = GetHWND() ? GetParent(GetHWND()) : nullptr;
      if (form) SendMessageA(form, WM_COMMAND, kVoElementRedraw, (LPARAM)label);
    }
    SendToForm(kVoElementRedraw);
    ReportChange();
  }
  CollapsePopup();
  return 1;
}

int VoPanelCarenderElement::OnKillFocus(HWND, WPARAM, LPARAM lParam) {
  VoPanelControlElement::isFocus(0);
  SendToForm(kVoElementRedraw);
  if (!FromPopup(lParam)) return 1;
  isSelect(0);
  CollapsePopup();
  InvalidateRect(carenderPop->GetHWND(), nullptr, TRUE);
  SendToForm(kVoElementRedraw);
  ReportChange();
  return 1;
}

int VoPanelCarenderElement::OnRButtonUp(HWND host, WPARAM, LPARAM) {
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(rMenu));
  if (!menu) return 1;
  HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    if (!rSakujyoBl || !isEnable()) EnableMenuItem(popup, kMenuDelete, MF_BYCOMMAND | MF_GRAYED);
    POINT pt;
    GetCursorPos(&pt);
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, host, nullptr);
  }
  // Destroying the menu destroys its pop-up with it.
  DestroyMenu(menu);
  return 1;
}

// ---- the element list's factory ----

VoPanelCarenderElement* VoPanelElementList::CreateVoPanelCarenderElement(char* name, int x, int y, int width,
                                                                         int height) {
  return CreateElementOf<VoPanelCarenderElement>(name, x, y, width, height);
}
