// A data set printed as ruled table pages. Pages before the first one asked for go through the
// whole layout without a context, so the row band and running column of the first drawn page
// are those a full print would reach.
#include "base/VoCompat.h"
#include "data/files/VoDataSetPrint.h"

#include "base/VoSjis.h"
#include "data/files/VoDataSet.h"
#include "gdi/VoSharedResources.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const size_t kTitleBytes = 35;
const int kTitleHeight = 40;
const int kFooterHeight = 25;
const int kPageTextWidth = 100;
const int kDateWidth = 210;
const int kFooterGap = 5;
const int kCellInset = 2;
const char kRule[] = "_____________";

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void Text(HDC dc, HFONT font, const char* text, RECT r, UINT format) {
  SelectObject(dc, font);
  DrawTextA(dc, text, -1, &r, format);
}

// Header cell of one column at x..x + width, the header row's top at y.
void DrawHeader(HDC dc, VoColumn* column, int x, int width, int y, int rowHeight) {
  RECT cell = {x, y, x + width, y + rowHeight};
  SelectObject(dc, GetNullPen());
  SelectObject(dc, GetBuckBrush());
  Rectangle(dc, cell.left + 1, cell.top, cell.right + 1, cell.bottom + 1);
  SelectObject(dc, GetBruckPen());
  Line(dc, cell.left, cell.bottom, cell.right, cell.bottom);
  Line(dc, cell.right, cell.top, cell.right, cell.bottom + 1);
  Line(dc, cell.left, cell.top, cell.right, cell.top);
  if (column->GetID() == 1) Line(dc, cell.left, cell.top, cell.left, cell.bottom);
  char number[16];
  snprintf(number, sizeof number, "%d", column->GetID());
  RECT inset = {cell.left + kCellInset, cell.top + kCellInset, cell.right - kCellInset, cell.bottom - kCellInset};
  Text(dc, GetEditFont(), number, inset, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  Text(dc, GetPrinthFont(), column->GetStr(), cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

// The column's data cells from row first on while they end within limit; returns the row
// after the last one drawn (first when none fits). dc may be null: laid out, not drawn.
int DrawCells(HDC dc, VoRowList* rows, VoColumn* column, int x, int width, int y, int rowHeight, int first, int limit) {
  int n = rows->GetRowCount();
  int r = first;
  for (; r <= n && y + rowHeight <= limit; ++r, y += rowHeight) {
    if (!dc) continue;
    RECT cell = {x, y, x + width, y + rowHeight};
    Line(dc, cell.left, cell.bottom, cell.right, cell.bottom);
    Line(dc, cell.right, cell.top, cell.right, cell.bottom + 1);
    if (column->GetID() == 1) Line(dc, cell.left, cell.top, cell.left, cell.bottom);
    VoRow* row = rows->GetIndexRow(r);
    VoCell* c = row ? row->GetIndexCell(column->GetID()) : nullptr;
    if (!c) continue;
    RECT text = {cell.left + kCellInset, cell.top, cell.right, cell.bottom};
    Text(dc, GetPrinthFont(), c->GetStr(), text, column->GetHorizon() | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
  return r;
}

// The column with the smallest id above id, or null: running columns go by id, and ids may
// skip numbers.
VoColumn* ColumnAfter(VoColumnList* columns, int id) {
  VoColumn* next = nullptr;
  for (VoListElement* e = columns->GetFirstElement(); e; e = e->GetNextElement()) {
    if (e->GetID() > id && (!next || e->GetID() < next->GetID())) next = (VoColumn*)e;
  }
  return next;
}

// Lays the pages out, drawing from firstPage on (dc may be null); the last page laid out, 0
// when lastPage is below 1. The context's objects and mode are put back.
int DrawPages(HDC dc, bool printer, int firstPage, int lastPage, VoDataSet* set, int fixedColumns, int pageRight,
              int pageBottom, int left, int top, int rightMargin, int bottomMargin, int pageCount, int rowHeight,
              const char* title, int printDate, int printPageNumber, int footerRightOffset, int footerTop) {
  VoColumnList* columns = set->GetColumnList();
  VoRowList* rows = set->GetRowList();

  HGDIOBJ oldPen = nullptr, oldBrush = nullptr, oldFont = nullptr;
  int oldMode = 0;
  if (dc) {
    oldPen = SelectObject(dc, GetBruckPen());
    oldBrush = SelectObject(dc, GetBuckBrush());
    oldFont = SelectObject(dc, GetPrinthFont());
    oldMode = SetBkMode(dc, TRANSPARENT);
  }

  SYSTEMTIME now;
  GetLocalTime(&now);
  char date[64];
  snprintf(date, sizeof date, "印刷日時：%d年%d月%d日%d時%d分", now.wYear, now.wMonth, now.wDay, now.wHour,
           now.wMinute);
  char cut[kTitleBytes + 1];
  VoStrCopyN(cut, sizeof cut, title ? title : "", VoSjisFitLength(title ? title : "", kTitleBytes));
  char titleLine[sizeof kRule * 2 + kTitleBytes + 4];
  snprintf(titleLine, sizeof titleLine, "%s %s %s", kRule, cut, kRule);

  RECT titleRect = {0, top, pageRight, top + kTitleHeight};
  int footerRight = pageRight - footerRightOffset;
  RECT pageRect = {footerRight - kPageTextWidth - kFooterGap, footerTop, footerRight - kFooterGap,
                   footerTop + kFooterHeight};
  int dateRight = (printPageNumber ? footerRight - kPageTextWidth : footerRight) - kFooterGap;
  RECT dateRect = {dateRight - kDateWidth, footerTop, dateRight, footerTop + kFooterHeight};
  int headerTop = top + kTitleHeight;
  int rowTop = headerTop + rowHeight;
  int columnEdge = pageRight - rightMargin;
  int rowLimit = pageBottom - bottomMargin;

  VoColumn* const firstRunning = ColumnAfter(columns, fixedColumns);
  VoColumn* running = firstRunning;
  int band = 1;
  int laidOut = 0;
  for (int page = 1; page <= lastPage; ++page) {
    laidOut = page;
    HDC d = page >= firstPage ? dc : nullptr;
    if (d && printer) StartPage(d);
    if (d) Text(d, GetDaimeihFont(), titleLine, titleRect, DT_CENTER | DT_SINGLELINE);

    int x = left;
    int nextBand = band;
    for (VoListElement* e = columns->GetFirstElement(); e; e = e->GetNextElement()) {
      VoColumn* column = (VoColumn*)e;
      if (column->GetID() > fixedColumns) break;
      if (d) DrawHeader(d, column, x, column->GetWidth(), headerTop, rowHeight);
      nextBand =
          std::max(nextBand, DrawCells(d, rows, column, x, column->GetWidth(), rowTop, rowHeight, band, rowLimit));
      x += column->GetWidth();
    }
    bool firstOnPage = true;
    for (; running; running = ColumnAfter(columns, running->GetID())) {
      int width = running->GetWidth();
      if (x + width > columnEdge) {
        // Wider than what is left: cut at the edge when nothing else is on the page with it.
        if (!firstOnPage) break;
        width = std::max(0, columnEdge - x);
      }
      if (d) DrawHeader(d, running, x, width, headerTop, rowHeight);
      nextBand = std::max(nextBand, DrawCells(d, rows, running, x, width, rowTop, rowHeight, band, rowLimit));
      x += width;
      firstOnPage = false;
    }

    if (d && printDate) Text(d, GetMidasiFont(), date, dateRect, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    if (d && printPageNumber) {
      char number[64];
      snprintf(number, sizeof number, "ページ：%d/%d", page, pageCount);
      Text(d, GetMidasiFont(), number, pageRect, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    }
    if (d && printer) EndPage(d);

    if (running) continue;  // the same rows with the next running columns
    running = firstRunning;
    // Not one row fitted under the header: every further page would repeat this one.
    if (nextBand == band) break;
    band = nextBand;
    if (band > rows->GetRowCount()) break;
  }

  if (dc) {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    SetBkMode(dc, oldMode);
  }
  return laidOut;
}
}  // namespace

int DrawDataSetHDC(HDC dc, int firstPage, int lastPage, VoDataSet* set, int fixedColumns, int pageRight, int pageBottom,
                   int left, int top, int rightMargin, int bottomMargin, int pageCount, int rowHeight, char* title,
                   int printDate, int printPageNumber, int footerRightOffset, int footerTop) {
  bool printer = dc && GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER;
  int laidOut = 0;
  if (set && set->GetColumnList() && set->GetRowList()) {
    laidOut =
        DrawPages(dc, printer, firstPage, lastPage, set, fixedColumns, pageRight, pageBottom, left, top, rightMargin,
                  bottomMargin, pageCount, rowHeight, title, printDate, printPageNumber, footerRightOffset, footerTop);
  }
  // The caller started the printer's document: it ends here whatever was drawn, or the job
  // and the context stay open.
  if (printer) {
    EndDoc(dc);
    DeleteDC(dc);
  }
  return laidOut;
}
