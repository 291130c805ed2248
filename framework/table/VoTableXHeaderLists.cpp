// The grid's column and row header lists and the drawing of a header row.
#include "base/VoCompat.h"
#include "table/VoTableXHeaderLists.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "window/VoElementDraw.h"

// ---- ColumnHeaderElement ----

ColumnHeaderElement::ColumnHeaderElement() : width(0) { name[0] = '\0'; }
ColumnHeaderElement::~ColumnHeaderElement() {}
// The four link overrides only forward to VoListXElement.
VoListXElement* ColumnHeaderElement::GetNextElement() { return VoListXElement::GetNextElement(); }
void ColumnHeaderElement::SetNextElement(VoListXElement* e) { VoListXElement::SetNextElement(e); }
VoListXElement* ColumnHeaderElement::GetPrevElement() { return VoListXElement::GetPrevElement(); }
void ColumnHeaderElement::SetPrevElement(VoListXElement* e) { VoListXElement::SetPrevElement(e); }

// Clears the base links as well as width and name, so a reused element keeps nothing of its former
// column.
void ColumnHeaderElement::initialize() {
  VoListXElement::initialize();
  width = 0;
  name[0] = '\0';
}

void ColumnHeaderElement::SetStr(char* text) { VoStrCopyTo(name, text); }

// ---- ColumnHeaderList ----

ColumnHeaderList::ColumnHeaderList() {}
ColumnHeaderList::~ColumnHeaderList() {}

// The column is appended, so its position is the former count plus one.
ColumnHeaderElement* ColumnHeaderList::CreateColumnHeaderElm(int width, char* name) {
  ColumnHeaderElement* e = new ColumnHeaderElement();
  e->SetWidth(width);
  e->SetStr(name);
  AppendElement(e);
  return e;
}

// Matches by pointer, not by name; with widths 100, 80 and 60, the third column gets 180.
int ColumnHeaderList::GetLeft(ColumnHeaderElement* column) {
  int left = 0;
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) {
    if (e == column) return left;
    left += ((ColumnHeaderElement*)e)->GetWidth();
  }
  return 0;
}

// Positions count from 1, and the first match wins, so a later column with the same name is never
// returned; lstrcmpA compares case-sensitively.
int ColumnHeaderList::SearchColumnHeaderElm(char* name) {
  int n = 1;
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    if (lstrcmpA(((ColumnHeaderElement*)e)->GetStr(), name) == 0) return n;
  }
  return 0;
}

// Recomputed by walking the list on every call.
int ColumnHeaderList::GetTotalWidth() {
  int sum = 0;
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) sum += ((ColumnHeaderElement*)e)->GetWidth();
  return sum;
}

// ---- RowHeaderElement ----

RowHeaderElement::RowHeaderElement() : top(0), height(kDefaultHeight), defFColor(RGB(0, 0, 0)), parentNext(nullptr) {
  name[0] = '\0';
}
RowHeaderElement::~RowHeaderElement() {}
VoListXElement* RowHeaderElement::GetNextElement() { return VoListXElement::GetNextElement(); }
void RowHeaderElement::SetNextElement(VoListXElement* e) { VoListXElement::SetNextElement(e); }
VoListXElement* RowHeaderElement::GetPrevElement() { return VoListXElement::GetPrevElement(); }
void RowHeaderElement::SetPrevElement(VoListXElement* e) { VoListXElement::SetPrevElement(e); }

// parentNext is only cleared here, since the row does not own it.
void RowHeaderElement::initialize() {
  VoListXElement::initialize();
  top = 0;
  height = kDefaultHeight;
  name[0] = '\0';
  defFColor = RGB(0, 0, 0);
  parentNext = nullptr;
}

void RowHeaderElement::SetStr(char* text) { VoStrCopyTo(name, text); }

// Reads the face of the font now selected in hdc, gets a point size from GetThyouseiFontSize for
// the text and width, and builds a font of that face and size.
HFONT VoTableXFittedFont(HDC hdc, char* text, int width) {
  char face[LF_FACESIZE] = "";
  GetTextFaceA(hdc, LF_FACESIZE, face);
  int points = GetThyouseiFontSize(hdc, text, width);
  LOGFONTA lf = {};
  // Converts points to a negative logical height, which asks for the character height: 9 points at
  // 96 dpi give -MulDiv(9, 96, 72) = -12.
  lf.lfHeight = -MulDiv(points, GetDeviceCaps(hdc, LOGPIXELSY), 72);
  lf.lfWeight = 500;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  VoStrCopyTo(lf.lfFaceName, face);
  return CreateFontIndirectA(&lf);
}

// The fitted font lives for this call only; the guards deselect and delete it on return.
void RowHeaderElement::DrawName(HDC hdc, RECT* rect, UINT format) {
  VoGdiObject<HFONT> font(VoTableXFittedFont(hdc, name, rect->right - rect->left));
  VoSelectObject sel(hdc, font);
  COLORREF old = SetTextColor(hdc, defFColor);
  DrawTextA(hdc, name, -1, rect, format);
  SetTextColor(hdc, old);
}

void RowHeaderElement::DrawElm(HDC hdc, RECT* rect, HPEN edgePen, HPEN pen, int indent, UINT format) {
  {
    VoSelectObject sel(hdc, edgePen);
    // Starting at top - 1 makes this edge meet the line drawn at bottom - 1 of the row above.
    MoveToEx(hdc, rect->right - 1, rect->top - 1, nullptr);
    LineTo(hdc, rect->right - 1, rect->bottom - 1);
  }
  {
    VoSelectObject sel(hdc, pen);
    // LineTo continues from the end of the right edge, so no MoveToEx is needed before the bottom
    // and left edges.
    LineTo(hdc, rect->left, rect->bottom - 1);
    LineTo(hdc, rect->left, rect->top - 1);
  }
  RECT text = {rect->left + indent, rect->top, rect->right, rect->bottom};
  DrawName(hdc, &text, format);
}

// ---- RowHeaderElementDouble ----

RowHeaderElementDouble::RowHeaderElementDouble()
    : headerList(new RowHeaderList()), width1Retsu(kDefaultHeight), doubleFlag(1) {}

// headerList is owned by the row and deleted with it.
RowHeaderElementDouble::~RowHeaderElementDouble() { delete headerList; }

// Sub-rows are stacked from rect's top by their heights, each in a band from x = width1Retsu to
// the right edge; with two sub-rows 25 tall in a rect whose top is 50, the bands are 50–75 and
// 75–100.
void RowHeaderElementDouble::DrawElm(HDC hdc, RECT* rect, HPEN edgePen, HPEN pen, int indent, UINT format) {
  int y = rect->top;
  for (VoListXElement* e = headerList->GetFirstElement(); e; e = e->GetNextElement()) {
    RowHeaderElement* sub = (RowHeaderElement*)e;
    RECT band = {width1Retsu, y, rect->right, y + sub->GetHeight()};
    sub->DrawElm(hdc, &band, edgePen, pen, indent, format);
    y += sub->GetHeight();
  }
  {
    VoSelectObject sel(hdc, pen);
    // Bottom and left edges of the whole row; the right edge comes from the sub-rows' own drawing.
    MoveToEx(hdc, rect->right - 1, rect->bottom - 1, nullptr);
    LineTo(hdc, rect->left, rect->bottom - 1);
    LineTo(hdc, rect->left, rect->top - 1);
  }
  // The row's own name fills only the left part, from the indent up to width1Retsu.
  RECT text = {rect->left + indent, rect->top, width1Retsu, rect->bottom};
  DrawName(hdc, &text, format);
}

// ---- RowHeaderList ----

RowHeaderList::RowHeaderList() {}
RowHeaderList::~RowHeaderList() {}

// The new row's top is the last row's top plus its height, or 0 for the first: after rows at 0 and
// 25, each 25 tall, the next starts at 50.
void RowHeaderList::AppendRow(RowHeaderElement* row, char* name) {
  row->SetStr(name);
  // The count check keeps an empty list from being asked for its last element.
  RowHeaderElement* last = GetCount() > 0 ? (RowHeaderElement*)GetLastElement() : nullptr;
  row->SetTop(last ? last->GetTop() + last->GetHeight() : 0);
  AppendElement(row);
}

RowHeaderElement* RowHeaderList::CreateRowHeaderElm(char* name) {
  RowHeaderElement* row = new RowHeaderElement();
  AppendRow(row, name);
  return row;
}

RowHeaderElementDouble* RowHeaderList::CreateRowHeaderElmDouble(char* name) {
  RowHeaderElementDouble* row = new RowHeaderElementDouble();
  AppendRow(row, name);
  return row;
}

int RowHeaderList::GetTotalHeight() {
  int sum = 0;
  // A double row adds only its own height, not that of its sub-rows.
  for (VoListXElement* e = GetFirstElement(); e; e = e->GetNextElement()) sum += ((RowHeaderElement*)e)->GetHeight();
  return sum;
}
