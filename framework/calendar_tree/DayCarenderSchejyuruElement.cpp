// Schedule day cell. Entries that run past the cell's bottom are drawn only as far as the cell
// reaches (the cell below paints over nothing of ours) and the triangle says there are more.
#include "base/VoCompat.h"
#include "calendar_tree/DayCarenderSchejyuruElement.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "window/VoElementDraw.h"
#include <stdio.h>
#include <string.h>

namespace {
const COLORREF kHoridayCr = RGB(253, 239, 242);
const COLORREF kDayNameCr = RGB(255, 255, 224);
const COLORREF kTriangleCr = RGB(178, 178, 178);
const COLORREF kTextCr = RGB(32, 32, 32);
// Height of the header line and of each entry line, in pixels; the cell reports it through
// GetRowHeight.
const int kRowHeight = 20;
}  // namespace

void DrawSchejyuruDayHeader(HDC hdc, DayElement* day, const char* name, const RECT& r) {
  if (day->GetDay() == 0) return;
  // Sized for the day name the cell passes: at most 11 digits, a space, 255 name bytes and the
  // terminator make 268 bytes, so snprintf never cuts that name.
  char text[300];
  snprintf(text, sizeof(text), "%d %s", day->GetDay(), name);
  RECT box = r;
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  DrawTextA(hdc, text, -1, &box, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  SetBkMode(hdc, oldMode);
}

// keySl is made in the initialiser list because initialize, run in the body, clears it. The base
// constructor has already made the fontable that initialize resizes.
DayCarenderSchejyuruElement::DayCarenderSchejyuruElement() : keySl(new SchejyuruList()) { initialize(); }

DayCarenderSchejyuruElement::~DayCarenderSchejyuruElement() { delete keySl; }

void DayCarenderSchejyuruElement::initialize() {
  DayElement::initialize();
  fontable->SetFontSize(9);
  horiday = 0;
  initHoriday = 0;
  horidayCr = kHoridayCr;
  dayNameCr = kDayNameCr;
  memset(dayName, 0, sizeof(dayName));
  memset(initDayName, 0, sizeof(initDayName));
  // The entry list is emptied, not replaced, so a pointer taken from GetKeySl stays valid.
  keySl->Clear();
  mPoint = nullptr;
  rowHeight = kRowHeight;
  left = top = width = height = 0;
  nowCr = RGB(255, 255, 255);
  popWidth = 0;
}

// Unlike DayElement::InitSet, this also clears the holiday state, the entries, the rectangle and
// the widest width, and it does not call the base.
void DayCarenderSchejyuruElement::InitSet() {
  year = month = day = 0;
  initYear = initMonth = initDay = 0;
  fontable->GetFontC()->SetDefCr(kTextCr);
  horiday = 0;
  initHoriday = 0;
  dayName[0] = 0;
  initDayName[0] = 0;
  keySl->Clear();
  left = top = width = height = 0;
  popWidth = 0;
}

int DayCarenderSchejyuruElement::IsUpdate() {
  return (horiday != initHoriday || strcmp(dayName, initDayName) != 0) ? 1 : 0;
}

void DayCarenderSchejyuruElement::SetDayName(char* name) { VoStrCopy(dayName, sizeof(dayName), name); }

void DayCarenderSchejyuruElement::SetInitDayName(char* name) {
  // Loading a name sets the current name too, so IsUpdate gives 0 right after loading.
  VoStrCopy(dayName, sizeof(dayName), name);
  VoStrCopy(initDayName, sizeof(initDayName), name);
}

void DayCarenderSchejyuruElement::DrawElm(HDC hdc, RECT* cell) {
  if (!hdc || !cell) return;
  left = cell->left;
  top = cell->top;
  width = cell->right - cell->left;
  height = cell->bottom - cell->top;

  COLORREF back, frame;
  // Disabled wins over holiday and holiday over a named day; only a plain enabled day takes the
  // state colours.
  if (!enable) {
    back = backGroundC->GetEnableCr();
    frame = penC->GetEnableCr();
  } else if (horiday) {
    back = horidayCr;
    frame = penC->GetDefCr();
  } else if (dayName[0]) {
    back = dayNameCr;
    frame = penC->GetDefCr();
  } else {
    back = StateColor(backGroundC);
    frame = StateColor(penC);
  }
  nowCr = back;

  {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(back));
    FillRect(hdc, cell, brush);
    // Under the mouse the pen takes the hover colour and the whole border is drawn instead of only
    // the bottom and right edges.
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, mouseOver ? penC->GetOverCr() : frame));
    VoSelectObject selectPen(hdc, pen);
    if (mouseOver) {
      MoveToEx(hdc, cell->left, cell->top, nullptr);
      LineTo(hdc, cell->left, cell->bottom - 1);
      LineTo(hdc, cell->right - 1, cell->bottom - 1);
      LineTo(hdc, cell->right - 1, cell->top);
      LineTo(hdc, cell->left, cell->top);
    } else {
      MoveToEx(hdc, cell->left, cell->bottom - 1, nullptr);
      LineTo(hdc, cell->right - 1, cell->bottom - 1);
      LineTo(hdc, cell->right - 1, cell->top - 1);
    }
  }

  {
    VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
    VoSelectObject selectFont(hdc, font);
    COLORREF oldText = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
    // The header line sits one pixel in from the cell's top left and is rowHeight high; the entry
    // lines start right below it.
    RECT header = {cell->left + 1, cell->top + 1, cell->right, cell->top + 1 + rowHeight};
    DrawSchejyuruDayHeader(hdc, this, dayName, header);
    SetTextColor(hdc, oldText);
  }

  int lineTop = cell->top + 1 + rowHeight;
  for (SchejyuruElement* e = keySl->GetFirstSchejyuru(); e; e = SchejyuruList::NextSchejyuru(e)) {
    int indent = e->GetFontable()->GetLeftIndent();
    RECT line = {cell->left + indent, lineTop, cell->right - indent, lineTop + rowHeight};
    e->GetPopFontable()->SetFontSize(GetThyouseiFontSize(hdc, e->GetStr(), line.right - line.left));
    int saved = SaveDC(hdc);
    // The clip keeps an entry that runs past the cell's bottom inside the cell; RestoreDC drops
    // the clip again before the next line or the triangle.
    IntersectClipRect(hdc, cell->left, cell->top, cell->right, cell->bottom);
    int textWidth = DrawSchejyuruLine(hdc, e, line, !enable, backGroundC->GetEnableCr());
    RestoreDC(hdc, saved);
    // popWidth only grows: it keeps the widest entry seen across draws until InitSet or initialize
    // sets it back to 0.
    if (textWidth > popWidth) popWidth = textWidth;
    if (line.bottom > cell->bottom) {
      POINT corners[3] = {{cell->right - 10, cell->bottom - 9},
                          {cell->right - 16, cell->bottom - 15},
                          {cell->right - 4, cell->bottom - 15}};
      VoGdiObject<HBRUSH> brush(CreateSolidBrush(kTriangleCr));
      VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kTriangleCr));
      VoSelectObject selectBrush(hdc, brush);
      VoSelectObject selectPen(hdc, pen);
      Polygon(hdc, corners, 3);
      break;
    }
    lineTop += rowHeight;
  }
}
