// The grid's column header, row header, corner and row-drag shadow.
#include "base/VoCompat.h"
#include "table/VoTableXHeaders.h"
#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "table/VoTableControlX.h"
#include "table/VoTableXData.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"

#include <stdio.h>

namespace {
// Point size of header text.
const int kHeaderPoints = 9;
// Colour of the 2-pixel row edges used for hover and selection.
const COLORREF kRowHeaderDark = RGB(32, 32, 32);
const int kShrinkLimit = 2;  // a column dragged narrower keeps this width
const int kBorderGrip = 5;   // pixels either side of a border that grab it
// Pause after each edge-scroll step while a row is dragged past the header.
const DWORD kEdgeScrollPauseMs = 10;

// Shared look of the headers: a gray background with another gray for hover and selection,
// kHeaderPoints text, and the given text format flags.
void StyleHeader(VoControl* c) {
  c->GetBackGroundC()->SetDefCr(GetGray5Cr());
  c->GetBackGroundC()->SetOverCr(GetGray4Cr());
  c->GetBackGroundC()->SetSelectCr(GetGray4Cr());
  c->GetFontable()->SetFontSize(kHeaderPoints);
  c->GetFontable()->SetFormat(0x8025);
}

// The brush exists only for this one fill.
void FillSolid(HDC hdc, int x, int y, int w, int h, COLORREF cr) {
  VoGdiObject<HBRUSH> b(CreateSolidBrush(cr));
  RECT r = {x, y, x + w, y + h};
  FillRect(hdc, &r, b);
}

void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}

// Paints into the memory bitmap first, then invalidates without erasing so the window repaints
// from it.
void ShowWindowPicture(VoBitMapControl* c) {
  c->Draw();
  if (c->GetHWND()) InvalidateRect(c->GetHWND(), nullptr, FALSE);
}
}  // namespace

// ---- ShadowHeader ----

ShadowHeader::ShadowHeader(char* caption, int x, int y, int w, int h)
    : VoControl(caption, x, y, w, h), colorKey(RGB(0, 0, 0)), brush(CreateSolidBrush(RGB(0, 0, 0))) {
  // The colour key is black, the same colour as the background default.
  backGroundC->SetDefCr(colorKey);
}

ShadowHeader::~ShadowHeader() { DeleteObject(brush); }

// A popup tool window that never activates, so it can float over the header without taking focus;
// kAlpha with LWA_ALPHA makes the whole window translucent.
void ShadowHeader::Show(HWND parent, int) {
  hMenu = nullptr;
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "shadowheader", caption,
                                 WS_POPUP | WS_VISIBLE, left, top, width, height, parent, nullptr,
                                 VoWindowInstance(parent), nullptr);
  if (hWnd) SetLayeredWindowAttributes(hWnd, colorKey, kAlpha, LWA_ALPHA);
}

// ---- VoTableXColumnHeader ----

VoTableXColumnHeader::VoTableXColumnHeader(char* caption, int x, int y, int w, int h, VoTableControlX* owner)
    : VoBitMapControl(caption, x, y, w, h),
      arrowCursor(LoadCursor(nullptr, IDC_ARROW)),
      sizeCursor(LoadCursor(nullptr, IDC_SIZEWE)),
      columnList(new ColumnHeaderList()),
      onMouseColumn(0),
      grabbedColumn(0),
      owner(owner),
      drawStart(1),
      minusWidth(0),
      selectData(1),
      resizeOk(1) {
  // Starts with five columns named 1 to 5, each 100 pixels wide.
  for (int i = 1; i <= 5; ++i) {
    char name[8];
    snprintf(name, sizeof(name), "%d", i);
    columnList->CreateColumnHeaderElm(100, name);
  }
  StyleHeader(this);
  penC->SetDefCr(GetGray2Cr());
  penC->SetOverCr(RGB(192, 192, 192));
}

VoTableXColumnHeader::~VoTableXColumnHeader() { delete columnList; }

void VoTableXColumnHeader::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablexcolumnheader", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

// minusWidth is the summed width of the columns before n, the horizontal scroll offset: widths 100
// and 80 with n = 3 give 180, and n = 1 gives 0.
void VoTableXColumnHeader::SetDrawStart(int n) {
  drawStart = n;
  minusWidth = 0;
  int i = 1;
  for (VoListXElement* e = columnList->GetFirstElement(); e && i < n; e = e->GetNextElement(), ++i) {
    minusWidth += ((ColumnHeaderElement*)e)->GetWidth();
  }
}

void VoTableXColumnHeader::Redraw(HWND) { ShowWindowPicture(this); }

// Columns are painted from drawStart, starting at x = 0; the hover colour wins over the selection
// colour, and only the selected column gets pen2 on its bottom line.
void VoTableXColumnHeader::Draw() {
  if (!memHDC) return;
  HDC dc = memHDC;
  FillSolid(dc, 0, 0, width, height, backGroundC->GetDefCr());
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoGdiObject<HPEN> pen2(CreatePen(PS_SOLID, 1, penC->GetOverCr()));
  VoSelectObject selPen(dc, pen);
  Line(dc, 0, 0, width, 0);
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(dc, fontable));
  VoSelectObject selFont(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldText = SetTextColor(dc, fontable->GetFontC()->GetDefCr());
  int x = 0;
  int n = 1;
  for (VoListXElement* e = columnList->GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    if (n < drawStart) continue;
    // Columns starting past the window's width are not drawn.
    if (x > width) break;
    ColumnHeaderElement* c = (ColumnHeaderElement*)e;
    int w = c->GetWidth();
    COLORREF back = backGroundC->GetDefCr();
    bool selected = false;
    if (n == onMouseColumn) {
      back = backGroundC->GetOverCr();
    } else if (n == selectData) {
      back = backGroundC->GetSelectCr();
      selected = true;
    }
    FillSolid(dc, x, 0, w, height, back);
    {
      VoSelectObject bottomPen(dc, selected ? (HPEN)pen2 : (HPEN)pen);
      Line(dc, x, height - 1, x + w, height - 1);
    }
    // The right and top edges use pen again, since the bottom pen's guard ended with its block.
    Line(dc, x + w - 1, height - 1, x + w - 1, 0);
    Line(dc, x + w - 1, 0, x - 1, 0);
    RECT text = {x + fontable->GetLeftIndent(), 0, x + w, height};
    DrawTextA(dc, c->GetStr(), -1, &text, fontable->GetFormat());
    x += w;
  }
  SetTextColor(dc, oldText);
  SetBkMode(dc, oldMode);
}

// Returns false only after the pointer has left the client area without an active resize, after
// releasing capture; true keeps the hover loop running.
bool VoTableXColumnHeader::TrackMove(HWND hwnd, int x, int y, bool leftDown) {
  if (leftDown && grabbedColumn > 0 && resizeOk) {
    ColumnHeaderElement* c = (ColumnHeaderElement*)columnList->GetIndexElement(grabbedColumn);
    if (c) {
      SetFocus(hwnd);
      // The new width is the pointer's list position minus the column's left: x = 150, minusWidth
      // = 100 and left = 200 give 50, and anything under kShrinkLimit becomes 2.
      int w = x + minusWidth - columnList->GetLeft(c);
      c->SetWidth(w < kShrinkLimit ? kShrinkLimit : w);
      if (owner) owner->ResizeColumn();
      // The same border stays grabbed while the button is down, wherever the pointer goes.
      return true;
    }
  }
  RECT client;
  GetClientRect(hwnd, &client);
  if (client.bottom < 0) return false;
  if (x < 0 || y < 0 || x > client.right || y > client.bottom) {
    onMouseColumn = 0;
    Redraw(hwnd);
    ReleaseCapture();
    return false;
  }
  // Starting at -minusWidth gives scrolled-off columns negative edges, so hit tests use window
  // coordinates.
  int left = -minusWidth;
  int n = 1;
  for (VoListXElement* e = columnList->GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    int right = left + ((ColumnHeaderElement*)e)->GetWidth();
    if (right > x) {
      onMouseColumn = n;
      // For a column spanning 0 to 100, x from 96 to 99 grabs it; near its left edge the previous
      // column is grabbed, except at list position 0, where there is none.
      if (x > right - kBorderGrip) {
        grabbedColumn = n;
      } else if (x < left + kBorderGrip && left > 0) {
        grabbedColumn = n - 1;
      } else {
        grabbedColumn = 0;
      }
      if (resizeOk) SetCursor(grabbedColumn ? sizeCursor : arrowCursor);
      Redraw(hwnd);
      return true;
    }
    left = right;
  }
  // A pointer right of the last column is over no column and grabs nothing.
  if (resizeOk) SetCursor(arrowCursor);
  onMouseColumn = 0;
  grabbedColumn = 0;
  Redraw(hwnd);
  return true;
}

int VoTableXColumnHeader::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A move arriving while capture is held is already being handled by the loop below.
  if (GetCapture() == hwnd) return 1;
  SetCapture(hwnd);
  if (!TrackMove(hwnd, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (wParam & MK_LBUTTON) != 0)) return 1;
  MSG msg;
  for (;;) {
    // Each message is taken here; moves in this window go to TrackMove, anything else is
    // dispatched, and the loop ends when a step fails or capture moves elsewhere.
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == hwnd) {
      if (!TrackMove(hwnd, GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam), (msg.wParam & MK_LBUTTON) != 0))
        return 1;
      continue;
    }
    if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
    if (GetCapture() != hwnd) return 1;
  }
}

// ---- VoTableXRowHeader ----

VoTableXRowHeader::VoTableXRowHeader(char* caption, int x, int y, int w, int h)
    : VoBitMapControl(caption, x, y, w, h),
      rowList(new RowHeaderList()),
      shadow(nullptr),
      onMouseRow(0),
      rowHeight(25),
      drawStart(1),
      minusHeight(0),
      selectData(1),
      onMouseTop(0),
      lbOn(0),
      lbOff(0),
      soatable(1),
      insertable(0),
      dataList(nullptr),
      vertScroll(nullptr),
      data(nullptr),
      soated(0) {
  // Starts with ten rows named 1 to 10 at the default height, plus the translucent shadow used
  // while a row is dragged.
  for (int i = 1; i <= 10; ++i) {
    char name[8];
    snprintf(name, sizeof(name), "%d", i);
    rowList->CreateRowHeaderElm(name);
  }
  char empty[] = "";
  shadow = new ShadowHeader(empty, 0, 0, 0, 0);
  StyleHeader(this);
  penC->SetDefCr(GetGray2Cr());
  penC->SetOverCr(kRowHeaderDark);
  penC->SetSelectCr(kRowHeaderDark);
}

VoTableXRowHeader::~VoTableXRowHeader() {
  VoDestroyAndDelete(shadow);
  delete rowList;
}

void VoTableXRowHeader::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablexrowheader", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoTableXRowHeader::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnCreate(hwnd, wParam, lParam);
  shadow->Show(hwnd, 0);
  if (shadow->GetHWND()) ShowWindow(shadow->GetHWND(), SW_HIDE);
  return 1;
}

// Sorting and inserting exclude each other: turning one on turns the other off, while turning one
// off leaves the other alone.
void VoTableXRowHeader::SetSoatable(int v) {
  soatable = v;
  if (v) insertable = 0;
}

void VoTableXRowHeader::SetInsertable(int v) {
  insertable = v;
  if (v) soatable = 0;
}

// Gives every row height h and restacks their tops from 0, so h = 30 puts row 3 at 60; sub-rows of
// double rows are not changed.
void VoTableXRowHeader::SetRowHeight(int h) {
  rowHeight = h;
  int i = 0;
  for (VoListXElement* e = rowList->GetFirstElement(); e; e = e->GetNextElement(), ++i) {
    ((RowHeaderElement*)e)->SetHeight(h);
    ((RowHeaderElement*)e)->SetTop(i * h);
  }
}

// The vertical offset becomes the top of row n; for an n not in the list, drawStart changes and
// minusHeight keeps its old value.
void VoTableXRowHeader::SetDrawStart(int n) {
  RowHeaderElement* r = (RowHeaderElement*)rowList->GetIndexElement(n);
  drawStart = n;
  if (r) minusHeight = r->GetTop();
}

// Selects the header row whose band holds the top of data row n, or the last header row when none
// does; without a data list or that row, nothing changes.
void VoTableXRowHeader::SetSelectData(int n) {
  if (dataList == nullptr) return;
  VoTableXDataRow* row = dataList->GetRow(n);
  if (row == nullptr) return;
  int t = row->GetTop();
  int i = 1;
  for (VoListXElement* e = rowList->GetFirstElement(); e; e = e->GetNextElement(), ++i) {
    RowHeaderElement* h = (RowHeaderElement*)e;
    if (t >= h->GetTop() && t < h->GetTop() + h->GetHeight()) {
      selectData = i;
      return;
    }
  }
  selectData = rowList->GetCount();
}

void VoTableXRowHeader::UpdateHeaderNumber() {
  int i = 1;
  for (VoListXElement* e = rowList->GetFirstElement(); e; e = e->GetNextElement(), ++i) {
    char name[16];
    snprintf(name, sizeof(name), "%d", i);
    ((RowHeaderElement*)e)->SetStr(name);
  }
  ShowWindowPicture(this);
}

// With minusHeight 50 and rows 25 tall, y = 10 gives row 3, with onMouseTop 0.
int VoTableXRowHeader::RowAt(int y) {
  if (hWnd) {
    RECT client;
    GetClientRect(hWnd, &client);
    // A point outside the client height is over no row, before the offsets are even considered.
    if (y < 0 || y > client.bottom) return 0;
  }
  int top = -minusHeight;
  int i = 1;
  for (VoListXElement* e = rowList->GetFirstElement(); e; e = e->GetNextElement(), ++i) {
    RowHeaderElement* h = (RowHeaderElement*)e;
    if (top + h->GetHeight() > y) {
      onMouseTop = top;
      return i;
    }
    top += h->GetHeight();
  }
  return 0;
}

void VoTableXRowHeader::Redraw(HWND) { ShowWindowPicture(this); }

void VoTableXRowHeader::Draw() {
  if (!memHDC) return;
  HDC dc = memHDC;
  FillSolid(dc, 0, 0, width, height, backGroundC->GetDefCr());
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoGdiObject<HPEN> edge(CreatePen(PS_SOLID, 2, penC->GetOverCr()));
  VoGdiObject<HPEN> selEdge(CreatePen(PS_SOLID, 2, penC->GetSelectCr()));
  VoSelectObject selPen(dc, pen);
  Line(dc, 0, 0, 0, height);
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(dc, fontable));
  VoSelectObject selFont(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  int y = 0;
  int n = 1;
  for (VoListXElement* e = rowList->GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    if (n < drawStart) continue;
    RowHeaderElement* r = (RowHeaderElement*)e;
    COLORREF back = backGroundC->GetDefCr();
    HPEN right = pen;
    if (n == onMouseRow) {
      back = backGroundC->GetOverCr();
    } else if (n == selectData) {
      back = backGroundC->GetSelectCr();
      // Only the selected row gets the dark 2-pixel right edge; hovered and plain rows use pen.
      right = selEdge;
    }
    FillSolid(dc, 0, y, width, r->GetHeight(), back);
    RECT rc = {0, y, width, y + r->GetHeight()};
    r->DrawElm(dc, &rc, right, pen, fontable->GetLeftIndent(), fontable->GetFormat());
    y += r->GetHeight();
    // Stops once the next row would start below the window.
    if (y > height) break;
  }
  SetBkMode(dc, oldMode);
}

bool VoTableXRowHeader::TrackMove(HWND hwnd, bool leftDown) {
  POINT screen;
  GetCursorPos(&screen);
  RECT win;
  GetWindowRect(hwnd, &win);
  // While dragging with the pointer above or below the header, asks vertScroll to scroll one step
  // in that direction, then repaints the header and the data so the view follows.
  if (leftDown && vertScroll && vertScroll->GetHWND() && (screen.y > win.bottom || screen.y < win.top)) {
    SendMessageA(vertScroll->GetHWND(), WM_COMMAND, screen.y > win.bottom ? 32781 : 32780, 0);
    Sleep(kEdgeScrollPauseMs);
    UpdateWindow(hwnd);
    if (data && data->GetHWND()) UpdateWindow(data->GetHWND());
  }
  POINT pt = screen;
  ScreenToClient(hwnd, &pt);
  RECT client;
  GetClientRect(hwnd, &client);
  bool inside = pt.x >= 0 && pt.y >= 0 && pt.x <= client.right && pt.y <= client.bottom;
  if (!inside) {
    // A drag outside the header keeps the loop and capture, so the release still arrives here.
    if (leftDown) return true;
    onMouseRow = 0;
    Redraw(hwnd);
    ReleaseCapture();
    return false;
  }
  int row = RowAt(pt.y);
  onMouseRow = row;
  // During a row drag the shadow moves to the top of the row under the pointer, keeping its x, and
  // the header is not repainted; otherwise only the hover is repainted.
  if (row > 0 && leftDown && (lbOn > 0) && shadow->GetHWND()) {
    POINT top = {0, onMouseTop};
    ClientToScreen(hwnd, &top);
    RECT s;
    GetWindowRect(shadow->GetHWND(), &s);
    SetWindowPos(shadow->GetHWND(), nullptr, s.left, top.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  } else {
    Redraw(hwnd);
  }
  return true;
}

int VoTableXRowHeader::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM) {
  if (GetCapture() == hwnd) return 1;
  SetCapture(hwnd);
  if (!TrackMove(hwnd, (wParam & MK_LBUTTON) != 0)) return 1;
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == hwnd) {
      if (!TrackMove(hwnd, (msg.wParam & MK_LBUTTON) != 0)) return 1;
      continue;
    }
    if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
    if (GetCapture() != hwnd) return 1;
  }
}

// A press starts a row drag only when sorting or inserting is on: it records the row and shows the
// shadow over it at full client width and that row's height.
int VoTableXRowHeader::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!soatable && !insertable) return 1;
  lbOn = RowAt(GET_Y_LPARAM(lParam));
  if (lbOn < 1 || shadow->GetHWND() == nullptr) return 1;
  POINT origin = {0, onMouseTop};
  ClientToScreen(hwnd, &origin);
  RECT client;
  GetClientRect(hwnd, &client);
  RowHeaderElement* r = (RowHeaderElement*)rowList->GetIndexElement(lbOn);
  // The row's own height is used when it exists, otherwise the shared rowHeight.
  SetWindowPos(shadow->GetHWND(), HWND_TOP, origin.x, origin.y, client.right, r ? r->GetHeight() : rowHeight,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return 1;
}

int VoTableXRowHeader::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!soatable && !insertable) return 1;
  // The shadow is hidden on any release, whether or not the rows change place.
  if (shadow->GetHWND()) ShowWindow(shadow->GetHWND(), SW_HIDE);
  RECT client;
  GetClientRect(hwnd, &client);
  int x = GET_X_LPARAM(lParam);
  // A release beside the header is outside the rows, whatever its height.
  lbOff = (x < 0 || x > client.right) ? 0 : RowAt(GET_Y_LPARAM(lParam));
  // A press and release on the same row is a click, not a move: nothing changes place.
  if (lbOn >= 1 && lbOff >= 1 && lbOn != lbOff) {
    // soated records that a reorder was asked for before the parent is told.
    soated = 1;
    SendMessageA(GetParent(hwnd), WM_COMMAND, kVoTableXRowsReordered, 0);
  }
  // Both rows are reset so the next press starts a fresh drag.
  lbOn = 0;
  lbOff = 0;
  return 1;
}

int VoTableXRowHeader::OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The row under a right press is recorded before the parent gets the same message, unchanged.
  onMouseRow = RowAt(GET_Y_LPARAM(lParam));
  SendMessageA(GetParent(hwnd), WM_RBUTTONDOWN, wParam, lParam);
  return 1;
}

// ---- VoTableXCorner ----

VoTableXCorner::VoTableXCorner(char* caption, int x, int y, int w, int h) : VoBitMapControl(caption, x, y, w, h) {
  backGroundC->SetDefCr(GetGray5Cr());
  penC->SetDefCr(GetGray2Cr());
}

void VoTableXCorner::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablexcorner", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

// Paints the corner cell: a filled background, a border drawn with NULL_BRUSH so Rectangle leaves
// the inside alone, and the caption only when it is not empty.
void VoTableXCorner::Draw() {
  if (!memHDC) return;
  HDC dc = memHDC;
  FillSolid(dc, 0, 0, width, height, backGroundC->GetDefCr());
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject selPen(dc, pen);
  VoSelectObject selBrush(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 0, width, height);
  if (caption && caption[0]) {
    VoGdiObject<HFONT> font(VoCreateFontFromFontable(dc, fontable));
    VoSelectObject selFont(dc, font);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT r = {fontable->GetLeftIndent(), 0, width - fontable->GetLeftIndent(), height};
    DrawTextA(dc, caption, -1, &r, fontable->GetFormat());
    SetBkMode(dc, oldMode);
  }
}
