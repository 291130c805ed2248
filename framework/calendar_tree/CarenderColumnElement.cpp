// Weekday header cells.
#include "base/VoCompat.h"
#include "calendar_tree/CarenderColumnElement.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include <string.h>

namespace {
// Default text colour. initialize restores it, so a colour set through SetDefFColor lasts only
// until the next initialize.
const COLORREF kDefaultTextCr = RGB(32, 32, 32);
const UINT kSingleLineEllipsis = 0x8020;
}  // namespace

CarenderColumnElement::CarenderColumnElement() { initialize(); }
CarenderColumnElement::~CarenderColumnElement() {}

void CarenderColumnElement::initialize() {
  VoListXElement::initialize();
  // Zeroing the whole buffer makes GetStr return an empty, terminated string before any SetStr.
  memset(str, 0, sizeof(str));
  defFColor = kDefaultTextCr;
  left = top = width = height = 0;
}

void CarenderColumnElement::SetStr(char* text) { VoStrCopy(str, sizeof(str), text); }

void CarenderColumnElement::DrawElm(HDC hdc, RECT* cell, HPEN pen, HBRUSH brush, HFONT font, int, UINT a, UINT b) {
  if (!hdc || !cell) return;
  if (brush) FillRect(hdc, cell, brush);
  {
    VoSelectObject selectPen(hdc, pen);
    // LineTo leaves out its end point, so ending the right edge at top - 1 paints it up to and
    // including the cell's top row.
    MoveToEx(hdc, cell->left, cell->bottom - 1, nullptr);
    LineTo(hdc, cell->right - 1, cell->bottom - 1);
    LineTo(hdc, cell->right - 1, cell->top - 1);
  }
  VoSelectObject selectFont(hdc, font);
  COLORREF oldText = SetTextColor(hdc, defFColor);
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  // DrawTextA takes a non-const rectangle; working on a copy keeps the caller's cell exactly as it
  // was passed.
  RECT r = *cell;
  DrawTextA(hdc, str, -1, &r, a | b | kSingleLineEllipsis);
  SetBkMode(hdc, oldMode);
  SetTextColor(hdc, oldText);
}

CarenderColumnList::CarenderColumnList() {}
CarenderColumnList::~CarenderColumnList() {}

CarenderColumnElement* CarenderColumnList::CreateElm() {
  CarenderColumnElement* e = new CarenderColumnElement();
  AppendElement(e);
  return e;
}
