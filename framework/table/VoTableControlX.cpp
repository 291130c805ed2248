// The grid window: layout, scrolling, the wheel, row reordering and the whole-grid operations.
#include "base/VoCompat.h"
#include "table/VoTableControlX.h"
#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "table/VoTableXModelOps.h"
#include "window/VoWindowInstance.h"
#include "window/VoCommands.h"

#include <initializer_list>

namespace {
char kVerticalName[] = "verticalscroll";
char kHorizontalName[] = "horizonscroll";
// Default thickness of both headers: the column header's height, the row header's width and the
// corner's sides.
const int kHeaderSide = 25;
// Step commands sent to the vertical bar for one wheel notch up or down.
const int kStepUp = 32780, kStepDown = 32781;

// Redraws the control and then asks for a repaint without erasing the background; a null control
// is ignored and a control without a window is only drawn.
void Refresh(VoBitMapControl* c) {
  if (c == nullptr) return;
  c->Draw();
  if (c->GetHWND()) InvalidateRect(c->GetHWND(), nullptr, FALSE);
}
}  // namespace

VoTableControlX::VoTableControlX(char* caption, int x, int y, int w, int h)
    : VoControl(caption, x, y, w, h),
      columnHeader(new VoTableXColumnHeader(caption, x, y, w, kHeaderSide, this)),
      rowHeader(new VoTableXRowHeader(caption, x, y, kHeaderSide, h)),
      corner(new VoTableXCorner(caption, 0, 0, kHeaderSide, kHeaderSide)),
      data(nullptr),
      verticalScroll(new VoVerticalScroll(kVerticalName, 0, 0, kBar, h)),
      horizonScroll(new VoHorizonScroll(kHorizontalName, 0, 0, w, kBar)),
      viewVertScroll(1),
      viewHoriScroll(1),
      otherScroll(nullptr),
      listener(nullptr) {
  // Created in the body because it needs the headers and both bars already built; the row header
  // is then linked to this data, its list and the vertical bar.
  data = new VoTableXData(caption, x, y, w, h, columnHeader, rowHeader, verticalScroll, horizonScroll);
  // Range example: with 0 rows the vertical bar still gets a maximum of 1, never 0.
  UpdateScrollRanges();
  // The bars do not take focus, so clicking them leaves focus where it was.
  verticalScroll->SetFocusable(0);
  horizonScroll->SetFocusable(0);
  rowHeader->SetDataList(data->GetDataList());
  rowHeader->SetVertScroll(verticalScroll);
  rowHeader->SetData(data);
}

VoTableControlX::~VoTableControlX() {
  for (VoControl* c : {(VoControl*)columnHeader, (VoControl*)rowHeader, (VoControl*)corner, (VoControl*)data,
                       (VoControl*)verticalScroll, (VoControl*)horizonScroll}) {
    VoDestroyAndDelete(c);
  }
}

void VoTableControlX::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablecontrlx", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoTableControlX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // Headers and corner take ids 1 to 3, while the data panel shares the table's own id; the bars
  // use the fixed ids that OnCommand switches on.
  columnHeader->Show(hwnd, 1);
  rowHeader->Show(hwnd, 2);
  corner->Show(hwnd, 3);
  data->Show(hwnd, (int)(INT_PTR)hMenu);
  verticalScroll->Show(hwnd, vo_cmd::kVerticalBar);
  horizonScroll->Show(hwnd, vo_cmd::kHorizontalBar);
  // Visibility flags set before the window existed are applied here, right after the bars are
  // created.
  if (!viewVertScroll && verticalScroll->GetHWND()) ShowWindow(verticalScroll->GetHWND(), SW_HIDE);
  if (!viewHoriScroll && horizonScroll->GetHWND()) ShowWindow(horizonScroll->GetHWND(), SW_HIDE);
  return 0;
}

void VoTableControlX::LayOut(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  int W = client.right;
  int H = client.bottom;
  // The corner takes its size from the row header's width and the column header's height, so
  // resizing either header moves the rest.
  int cornerW = rowHeader->GetWidth();
  int cornerH = columnHeader->GetHeight();
  // A hidden bar frees its strip: data and headers then reach the window edge.
  int vBar = viewVertScroll ? kBar : 0;
  int hBar = viewHoriScroll ? kBar : 0;
  corner->Move(0, 0, cornerW, cornerH, TRUE);
  rowHeader->Move(0, cornerH, cornerW, H - cornerH - hBar, TRUE);
  columnHeader->Move(cornerW, 0, W - cornerW - vBar, cornerH, TRUE);
  // Example: client 500 x 300 with 25-pixel headers and both bars gives data at (25, 25) sized 458
  // x 258, vertical bar at (483, 0) sized 17 x 283, and horizontal bar at (0, 283) sized 483 x 17.
  data->Move(cornerW, cornerH, W - cornerW - vBar, H - cornerH - hBar, TRUE);
  // Each bar leaves the bottom-right square free, also when the other bar is hidden.
  if (viewVertScroll) verticalScroll->Move(W - kBar, 0, kBar, H - kBar, TRUE);
  if (viewHoriScroll) horizonScroll->Move(0, H - kBar, W - kBar, kBar, TRUE);
}

int VoTableControlX::OnSize(HWND hwnd, WPARAM, LPARAM) {
  LayOut(hwnd);
  return 0;
}

void VoTableControlX::SetViewVertScroll(int v) {
  // The flag is stored even before the bar has a window, and OnCreate reads it then; the layout is
  // redone only when the table window exists.
  viewVertScroll = v;
  if (verticalScroll->GetHWND() == nullptr) return;
  ShowWindow(verticalScroll->GetHWND(), v ? SW_SHOW : SW_HIDE);
  if (hWnd) LayOut(hWnd);
}

void VoTableControlX::SetViewHoriScroll(int v) {
  viewHoriScroll = v;
  if (horizonScroll->GetHWND() == nullptr) return;
  ShowWindow(horizonScroll->GetHWND(), v ? SW_SHOW : SW_HIDE);
  if (hWnd) LayOut(hWnd);
}

void VoTableControlX::SetListener(HWND hwnd) {
  // Kept here and also passed to the data panel.
  listener = hwnd;
  data->SetListener(hwnd);
}

void VoTableControlX::SetRowHeight(int h) {
  // Header and data are given the same height so header rows stay level with data rows.
  rowHeader->SetRowHeight(h);
  data->SetRowHeight(h);
}

void VoTableControlX::ResizeColumn() {
  Refresh(columnHeader);
  Refresh(data);
}

int VoTableControlX::GetColumnMaxRight() { return GetColumnHeaderList()->GetTotalWidth(); }
// Right edge of the last column in table coordinates: for example, columns totalling 300 with a
// 25-wide corner give 325.
int VoTableControlX::GetDataRight() { return GetColumnMaxRight() + corner->GetWidth(); }
int VoTableControlX::GetRowMaxBottom() { return GetRowHeaderList()->GetTotalHeight(); }
int VoTableControlX::GetDataBottom() { return GetRowMaxBottom() + corner->GetHeight(); }

void VoTableControlX::UpdateScrollRanges() {
  int rows = GetRowHeaderList()->GetCount();
  int columns = GetColumnHeaderList()->GetCount();
  verticalScroll->SetMaxRimit(rows < 1 ? 1 : rows);
  horizonScroll->SetMaxRimit(columns < 1 ? 1 : columns);
}

void VoTableControlX::UpdateControl() {
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
  // Ranges are updated before the bars recompute their layout so they use the new row and column
  // counts.
  UpdateScrollRanges();
  for (VoScrollControl* bar : {(VoScrollControl*)verticalScroll, (VoScrollControl*)horizonScroll}) {
    if (bar->GetHWND()) bar->OnSize(bar->GetHWND(), 0, 0);
  }
  // The headers start where the bars now stand.
  rowHeader->SetDrawStart(verticalScroll->GetSriderPosition());
  columnHeader->SetDrawStart(horizonScroll->GetSriderPosition());
  Refresh(columnHeader);
  Refresh(rowHeader);
  data->ClearSelection();
  // An editor still open on a cell of the old model lets it go.
  VoTableXEdit* edit = data->GetEdit();
  edit->SetElement(nullptr);
  if (edit->GetHWND()) ShowWindow(edit->GetHWND(), SW_HIDE);
  Refresh(data);
  Refresh(corner);
  for (VoControl* bar : {(VoControl*)verticalScroll, (VoControl*)horizonScroll}) {
    if (bar->GetHWND()) InvalidateRect(bar->GetHWND(), nullptr, TRUE);
  }
}

void VoTableControlX::DeleteRow(int n) {
  // Row headers and data rows are deleted at the same index so the two lists stay aligned.
  GetRowHeaderList()->Delete(n);
  GetDataList()->Delete(n);
}

void VoTableControlX::DeleteColumn(int n) {
  GetColumnHeaderList()->Delete(n);
  // Column n is removed from the header list and then from each data row's cells.
  for (VoListXElement* e = GetDataList()->GetFirstElement(); e; e = e->GetNextElement()) {
    ((VoTableXDataRow*)e)->Delete(n);
  }
}

void VoTableControlX::UpdateRowsTop() {
  GetDataList()->UpdateRowsTop();
  VoTableXUpdateHeaderTops(GetRowHeaderList());
}

int VoTableControlX::IsUpdate() {
  for (VoListXElement* e = GetDataList()->GetFirstElement(); e; e = e->GetNextElement()) {
    for (VoTableXDataElement* c = ((VoTableXDataRow*)e)->GetFirstElement(); c;
         c = (VoTableXDataElement*)c->GetNextElement()) {
      // The first nonzero cell value is returned unchanged; the sort and changed flags are checked
      // only when no cell reports an update.
      int u = c->IsUpdate();
      if (u) return u;
    }
  }
  if (rowHeader->GetSoated() || data->GetChanged()) return 1;
  return 0;
}

void VoTableControlX::DataUpdateFalse() {
  for (VoListXElement* e = GetDataList()->GetFirstElement(); e; e = e->GetNextElement()) {
    for (VoTableXDataElement* c = ((VoTableXDataRow*)e)->GetFirstElement(); c;
         c = (VoTableXDataElement*)c->GetNextElement()) {
      // The data panel's changed flag is not cleared here, so IsUpdate can still return 1 after
      // this.
      c->IsUpdated(0);
    }
  }
  rowHeader->SetSoated(0);
}

void VoTableControlX::Draw(HDC hdc, RECT* r) {
  VoSelectObject pen(hdc, GetGray2Pen());
  VoSelectObject brush(hdc, GetStockObject(NULL_BRUSH));
  // With a null brush only the frame is drawn; starting it at top - 1 keeps the top edge outside
  // the client area, so only the left, right and bottom lines show.
  Rectangle(hdc, r->left, r->top - 1, r->right, r->bottom);
}

void VoTableControlX::ReorderRows() {
  int from = rowHeader->GetLbOn();
  int to = rowHeader->GetLbOff();
  VoTableXDataList* rows = GetDataList();
  RowHeaderList* headers = GetRowHeaderList();
  // All four elements are looked up before either list changes, so both lists are edited at the
  // same positions.
  VoListXElement* rowA = rows->GetIndexElement(from);
  VoListXElement* rowB = rows->GetIndexElement(to);
  VoListXElement* headA = headers->GetIndexElement(from);
  VoListXElement* headB = headers->GetIndexElement(to);
  // Swapping takes precedence over inserting; when neither is allowed the lists stay as they are,
  // but row tops are still recomputed.
  if (rowHeader->GetSoatable()) {
    rows->Irekae(rowA, rowB);
    headers->Irekae(headA, headB);
  } else if (rowHeader->GetInsertable()) {
    rows->Insert(rowA, rowB);
    headers->Insert(headA, headB);
  }
  UpdateRowsTop();
}

int VoTableControlX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case vo_cmd::kVerticalBar: {
      // Vertical positions are ignored while the vertical bar is hidden; horizontal ones have no
      // such check.
      if (!viewVertScroll) return 1;
      // lParam is the bar's new position, used as the first row or column to draw.
      rowHeader->SetDrawStart((int)lParam);
      Refresh(rowHeader);
      Refresh(data);
      return 1;
    }
    case vo_cmd::kHorizontalBar: {
      columnHeader->SetDrawStart((int)lParam);
      Refresh(columnHeader);
      Refresh(data);
      return 1;
    }
    case kVoTableXRowsReordered: {
      ReorderRows();
      Refresh(rowHeader);
      Refresh(data);
      // The parent is told about the reorder with this table as lParam.
      SendMessageA(GetParent(hwnd), WM_COMMAND, kVoTableXRowsReordered, (LPARAM)this);
      return 1;
    }
    default: {
      // Any other command goes to the parent, and the parent's result is returned.
      return (int)SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
    }
  }
}

int VoTableControlX::OnMouseWheel(HWND, WPARAM wParam, LPARAM lParam) {
  // When another control is set, it takes every wheel turn and this table does not scroll.
  if (otherScroll) return otherScroll->OnMouseWheel(otherScroll->GetHWND(), wParam, lParam);
  if (!viewVertScroll || verticalScroll->GetHWND() == nullptr) return 1;
  // The delta's sign says the direction: away from the user scrolls up, towards scrolls down.
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta == 0) return 1;
  SendMessageA(verticalScroll->GetHWND(), WM_COMMAND, delta > 0 ? kStepUp : kStepDown, 0);
  return 1;
}

void VoTableControlX::InsertableSort(int column, int ascending) {
  // Row headers and data rows are sorted together by the given column, and then both are redrawn.
  VoTableXSortRows(GetRowHeaderList(), GetDataList(), column, ascending);
  Refresh(data);
  Refresh(rowHeader);
}

void VoTableControlX::CopyVoTableControlX(VoTableControlX* source) {
  // A null source or copying from itself does nothing.
  if (source == nullptr || source == this) return;
  VoTableXCopyModel(GetColumnHeaderList(), GetRowHeaderList(), GetDataList(), source->GetColumnHeaderList(),
                    source->GetRowHeaderList(), source->GetDataList());
}

int IsDifferTable(VoTableControlX* a, VoTableControlX* b) {
  // Two nulls count as equal and return 0; only one null returns 1.
  if (a == nullptr || b == nullptr) return a != b ? 1 : 0;
  return VoTableXModelsDiffer(a->GetColumnHeaderList(), a->GetRowHeaderList(), a->GetDataList(),
                              b->GetColumnHeaderList(), b->GetRowHeaderList(), b->GetDataList());
}
