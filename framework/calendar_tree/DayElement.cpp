// Day cells. A cell paints one state colour over its whole rectangle, closes it with a bottom
// and a right edge (so a grid of cells draws each grid line once) and centres its day number.
#include "base/VoCompat.h"
#include "calendar_tree/DayElement.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include <stdio.h>
#include <string.h>

namespace {
const unsigned kDayFormat = 0x8025;    // single line, centred both ways, end ellipsis
const unsigned kCheckFormat = 0x8020;  // single line, top left, end ellipsis
const COLORREF kDayTextCr = RGB(32, 32, 32);
const COLORREF kCheckCr = RGB(178, 178, 178);
const int kDateTextSize = 64;  // what every caller of SetDayElementStr passes

const char* const kYoubiNames[7] = {"日", "月", "火", "水", "木", "金", "土"};

// The tick of a check box whose 16 x 16 box starts at (x, y).
void DrawTick(HDC hdc, int x, int y, COLORREF cr) {
  // The first point repeats as the last. The outline runs from (3,5) down to (6,8), up to (12,2),
  // then back along a second stroke three pixels lower.
  POINT pts[7] = {{x + 3, y + 5},  {x + 6, y + 8}, {x + 12, y + 2}, {x + 12, y + 5},
                  {x + 6, y + 11}, {x + 3, y + 8}, {x + 3, y + 5}};
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, cr));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(cr));
  VoSelectObject selectPen(hdc, pen);
  VoSelectObject selectBrush(hdc, brush);
  Polygon(hdc, pts, 7);
}

// "0%d" up to 9, "%d" from 10: two digits for every real month and day.
void TwoDigits(char* out, size_t size, int value) { snprintf(out, size, value <= 9 ? "0%d" : "%d", value); }
}  // namespace

// ---- DayElement ----

DayElement::DayElement() {
  // initialize runs before the colour sets and the font exist and touches none of them. Called
  // from here it reaches DayElement::initialize only, so each derived constructor calls its own
  // initialize again.
  initialize();
  backGroundC = new Colorable();
  backGroundC->SetDefCr(RGB(255, 255, 255));
  // Hover and selected colours come from the shared greys; pen and background get the same normal,
  // hover and selected colours, and only the background gets a disabled colour here.
  backGroundC->SetOverCr(GetGray3Cr());
  backGroundC->SetSelectCr(GetGray2Cr());
  backGroundC->SetEnableCr(RGB(244, 244, 244));
  penC = new Colorable();
  penC->SetDefCr(RGB(255, 255, 255));
  penC->SetOverCr(GetGray3Cr());
  penC->SetSelectCr(GetGray2Cr());
  fontable = new Fontable();
  fontable->GetFontC()->SetDefCr(kDayTextCr);
  fontable->SetFontSize(10);
}

DayElement::~DayElement() {
  delete backGroundC;
  delete penC;
  delete fontable;
}

void DayElement::initialize() {
  VoListXElement::initialize();
  memset(text, 0, sizeof(text));
  year = month = day = 0;
  initYear = initMonth = initDay = 0;
  youbi = 0;
  uFormat = kDayFormat;
  monthValue = 1;
  left = top = width = height = 0;
  enable = 1;
  select = 0;
  mouseOver = 0;
}

void DayElement::InitSet() {
  year = month = day = 0;
  initYear = initMonth = initDay = 0;
  fontable->GetFontC()->SetDefCr(kDayTextCr);
}

int DayElement::IsUpdate() { return (year != initYear || month != initMonth || day != initDay) ? 1 : 0; }
int DayElement::ClickElm(POINT) { return 1; }
void DayElement::SetMonthValue(int value) { monthValue = value; }
int DayElement::isEnable() { return enable; }
void DayElement::isEnable(int value) { enable = value; }

COLORREF DayElement::StateColor(Colorable* colors) {
  return VoStateColour(colors, VoPickDrawState(enable, select, 0, 0, mouseOver));
}

// The rectangle is recorded even for an empty day, so GetRight and GetBottom describe where the
// cell was last drawn.
void DayElement::DrawCell(HDC hdc, RECT* cell, COLORREF back, COLORREF frame) {
  left = cell->left;
  top = cell->top;
  width = cell->right - cell->left;
  height = cell->bottom - cell->top;
  {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(back));
    FillRect(hdc, cell, brush);
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, frame));
    VoSelectObject selectPen(hdc, pen);
    MoveToEx(hdc, cell->left, cell->bottom - 1, nullptr);
    LineTo(hdc, cell->right - 1, cell->bottom - 1);
    LineTo(hdc, cell->right - 1, cell->top - 1);
  }
  // A day of 0 is a blank cell: fill and edges, no number.
  if (day == 0) return;
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  COLORREF oldText = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  // 32 bytes hold any int in decimal.
  snprintf(text, sizeof(text), "%d", day);
  RECT r = *cell;
  DrawTextA(hdc, text, -1, &r, uFormat);
  SetBkMode(hdc, oldMode);
  SetTextColor(hdc, oldText);
}

void DayElement::DrawElm(HDC hdc, RECT* cell) {
  if (!hdc || !cell) return;
  // Fill and edges each take the state colour from their own colour set.
  DrawCell(hdc, cell, StateColor(backGroundC), StateColor(penC));
}

void DayElement::ConvertDayStr(char* out, char* separator) { SetDayElementStr(this, out, separator); }

void DayElement::SetYoubiStr(char* out) {
  if (!out || youbi < 0 || youbi > 6) return;
  strcpy(out, kYoubiNames[youbi]);
}

void SetDayElementStr(DayElement* day, char* out, char* separator) {
  if (!day || !out) return;
  // A null separator joins the parts directly: year 2024, month 3 and day 5 give "20240305", and
  // with "/" they give "2024/03/05".
  if (!separator) separator = const_cast<char*>("");
  char month[16], dayText[16];
  TwoDigits(month, sizeof(month), day->GetMonth());
  TwoDigits(dayText, sizeof(dayText), day->GetDay());
  // A long separator is the only way past the 64 bytes: the text is cut on a whole character.
  char full[kDateTextSize * 2];
  snprintf(full, sizeof(full), "%d%s%s%s%s", day->GetYear(), separator, month, separator, dayText);
  VoStrCopy(out, kDateTextSize, full);
}

// ---- DayCheckElement ----

DayCheckElement::DayCheckElement() { initialize(); }

void DayCheckElement::initialize() {
  DayElement::initialize();
  // The day number sits at the top left, apart from the tick, which DrawElm centres.
  uFormat = kCheckFormat;
  checked = 0;
  checkCr = kCheckCr;
}

void DayCheckElement::InitSet() {
  DayElement::InitSet();
  checked = 0;
}

int DayCheckElement::ClickElm(POINT) {
  // Any non-zero value set through SetChecked counts as ticked, and a click turns it into 0.
  checked = checked ? 0 : 1;
  return checked;
}

void DayCheckElement::DrawElm(HDC hdc, RECT* cell) {
  if (!hdc || !cell) return;
  DayElement::DrawElm(hdc, cell);
  if (!checked) return;
  // Example: a cell from x 0 to 40 gives cx 20, so the tick's 16 x 16 box starts at 12 and the
  // polygon spans x 15 to 24.
  int cx = cell->left + (cell->right - cell->left) / 2;
  int cy = cell->top + (cell->bottom - cell->top) / 2;
  DrawTick(hdc, cx - 8, cy - 8, checkCr);
}

// ---- DayCarenderHensyuElement ----

DayCarenderHensyuElement::DayCarenderHensyuElement() { initialize(); }

void DayCarenderHensyuElement::initialize() {
  DayElement::initialize();
  horiday = 0;
  initHoriday = 0;
  // These are the same holiday and named-day colours as the schedule cell's defaults.
  horidayCr = RGB(253, 239, 242);
  memset(dayName, 0, sizeof(dayName));
  memset(initDayName, 0, sizeof(initDayName));
  dayNameCr = RGB(255, 255, 224);
}

void DayCarenderHensyuElement::InitSet() {
  DayElement::InitSet();
  horiday = 0;
  initHoriday = 0;
  dayName[0] = 0;
  initDayName[0] = 0;
}

int DayCarenderHensyuElement::IsUpdate() {
  return (horiday != initHoriday || strcmp(dayName, initDayName) != 0) ? 1 : 0;
}

void DayCarenderHensyuElement::SetDayName(char* name) { VoStrCopy(dayName, sizeof(dayName), name); }

void DayCarenderHensyuElement::SetInitDayName(char* name) {
  // Also sets the current name, so a freshly loaded day reports no change.
  VoStrCopy(dayName, sizeof(dayName), name);
  VoStrCopy(initDayName, sizeof(initDayName), name);
}

void DayCarenderHensyuElement::DrawElm(HDC hdc, RECT* cell) {
  if (!hdc || !cell) return;
  // Holiday and named-day fills draw the edges in the pen's normal colour, whatever the hover or
  // select state.
  if (enable && horiday) {
    DrawCell(hdc, cell, horidayCr, penC->GetDefCr());
  } else if (enable && dayName[0]) {
    DrawCell(hdc, cell, dayNameCr, penC->GetDefCr());
  } else {
    DrawCell(hdc, cell, StateColor(backGroundC), StateColor(penC));
  }
}
