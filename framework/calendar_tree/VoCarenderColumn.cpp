// Weekday header.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderColumn.h"
#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"

namespace {
struct ColumnName {
  const char* text;
  COLORREF cr;
};
// Sunday comes first: the grid reads element youbi + 1 for weekday youbi, and it gives column c
// weekday c, so this order must match the grid's columns.
const ColumnName kColumns[7] = {
    {"日", RGB(255, 127, 127)}, {"月", RGB(32, 32, 32)}, {"火", RGB(32, 32, 32)},    {"水", RGB(32, 32, 32)},
    {"木", RGB(32, 32, 32)},    {"金", RGB(32, 32, 32)}, {"土", RGB(127, 127, 255)},
};
}  // namespace

VoCarenderColumn::VoCarenderColumn(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), columnList(new CarenderColumnList()) {
  // Appends the seven cells in table order, each with its name and default text colour.
  for (const ColumnName& c : kColumns) {
    CarenderColumnElement* e = columnList->CreateElm();
    e->SetStr(const_cast<char*>(c.text));
    e->SetDefFColor(c.cr);
  }
}

VoCarenderColumn::~VoCarenderColumn() { delete columnList; }

void VoCarenderColumn::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("vocalendercolumn", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, instance, nullptr);
}

void VoCarenderColumn::Draw(HDC hdc, RECT* rect) {
  int n = columnList->GetCount();
  if (!hdc || !rect || n <= 0) return;
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  // Example: width 100 and 7 cells give cells 14 wide; the last runs from 84 to 100 and takes the
  // 2 spare pixels.
  int cellWidth = rect->right / n;
  int i = 1;
  for (VoListXElement* e = columnList->GetFirstElement(); e; e = e->GetNextElement(), ++i) {
    RECT cell = {(i - 1) * cellWidth, rect->top, i == n ? rect->right : i * cellWidth, rect->bottom};
    // One pen, brush and font serve every cell; all three are freed when Draw returns.
    static_cast<CarenderColumnElement*>(e)->DrawElm(hdc, &cell, pen, brush, font, 0, DT_VCENTER, DT_CENTER);
  }
}
