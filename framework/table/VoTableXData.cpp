// The grid's cell area: construction, drawing, the pointer (clicks, drag selection, double
// clicks, the context menu) and the commands the cells send to open the editors.
#include "base/VoCompat.h"
#include "table/VoTableXData.h"
#include "base/VoScopeGuard.h"
#include "calendar_tree/DayElement.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "table/VoTableXDataInternal.h"
#include "table/VoTableXHeaders.h"
#include "text/VoDate.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"

namespace {
// A writable char array, because the child constructors take char*.
char kNoCaption[] = "";
// A new grid starts with 10 rows of 5 string cells.
const int kInitialRows = 10;
const int kInitialColumns = 5;
// The colour of the frame drawn around the current cell.
const COLORREF kCurrentFrame = RGB(32, 32, 32);
// The timer id set on the popup windows so they slide open; kSlideMs is its period.
const int kComboSlideTimer = 32894;
const UINT kSlideMs = 20;
const DWORD kEdgeScrollPauseMs = 1;
// Scroll-bar commands: one step back or forward.
const int kStepUp = 32780, kStepDown = 32781, kStepLeft = 32778, kStepRight = 32779;
}  // namespace

// ---- VoTableXData ----

VoTableXData::VoTableXData(char* caption, int x, int y, int w, int h, VoTableXColumnHeader* columnHeader,
                           VoTableXRowHeader* rowHeader, VoScrollControl* vertical, VoScrollControl* horizontal)
    : VoBitMapControl(caption, x, y, w, h),
      columnHeader(columnHeader),
      rowHeader(rowHeader),
      dataList(new VoTableXDataList()),
      edit(new VoTableXEdit(kNoCaption, 0, 0, 0, 0)),
      dragArea(new DragArea(kNoCaption, 0, 0, 0, 0)),
      vertScroll(vertical),
      horiScroll(horizontal),
      focusRow(0),
      editLine(1),
      dragBrush(GetMenuBrush()),
      pressX(0),
      pressY(0),
      selectList(new VoTableSelectNumberList()),
      rightSusumu(0),
      enterStartColumn(1),
      noEditCr(RGB(255, 255, 255)),
      dragFileOk(0),
      dragFileStrColumn(1),
      douchiOk(0),
      sakujyoOk(0),
      douchiIjyoOk(0),
      sounyuOk(0),
      listener(nullptr),
      changed(0),
      comboBox(new VoComboPopup(kNoCaption, 0, 0, 0, 0)),
      comboElm(nullptr),
      carenderPop(new VoCarenderPopup(kNoCaption, 0, 0, 0, 0)),
      carenderElm(nullptr) {
  // The pointer state is reset before any rows exist; it depends only on numbers, not on cells.
  InitMouse();
  // The list reports its changes to this area.
  dataList->SetListenerControl(this);
  char empty[] = "";
  for (int r = 0; r < kInitialRows; ++r) {
    VoTableXDataRow* row = dataList->CreateRowElm();
    // Every initial cell is created with the same arguments and empty text.
    for (int c = 0; c < kInitialColumns; ++c) row->CreateStrElm(1, empty, 0x8024, 0);
  }
  // The popups take the area as their listener; OnLButtonUp treats a message whose lParam is a
  // popup's window as that popup's choice.
  comboBox->SetListener((VoControl*)this);
  carenderPop->SetListener((VoControl*)this);
  backGroundC->SetDefCr(RGB(255, 255, 255));
  backGroundC->SetOverCr(GetGray5Cr());
  backGroundC->SetSelectCr(GetGray3Cr());
  fontable->SetFontSize(10);
}

// Only the children the constructor made are freed; the headers and scroll bars passed in are not
// deleted here.
VoTableXData::~VoTableXData() {
  VoDestroyAndDelete(carenderPop);
  delete selectList;
  delete dataList;
  VoDestroyAndDelete(dragArea);
  VoDestroyAndDelete(edit);
  VoDestroyAndDelete(comboBox);
}

void VoTableXData::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablexdata", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

int VoTableXData::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnCreate(hwnd, wParam, lParam);
  // The editor and the popups are child windows created hidden; each is shown only when a cell
  // opens it.
  edit->Show(hwnd, 1);
  if (edit->GetHWND()) ShowWindow(edit->GetHWND(), SW_HIDE);
  dragArea->Show(hwnd, 1);
  // Dropped files are accepted only if dragFileOk was set before the window was created.
  if (dragFileOk) DragAcceptFiles(hwnd, TRUE);
  comboBox->Show(hwnd, 1);
  if (comboBox->GetHWND()) ShowWindow(comboBox->GetHWND(), SW_HIDE);
  carenderPop->Show(hwnd, 1);
  if (carenderPop->GetHWND()) ShowWindow(carenderPop->GetHWND(), SW_HIDE);
  return 1;
}

void VoTableXData::InitMouse() {
  // Hover 0 means no cell is under the pointer; the current cell, anchor and spare numbers all
  // start at cell (1,1).
  onMouseColumn = onMouseRow = 0;
  selectColumn = selectRow = 1;
  anchorColumn = anchorRow = 1;
  spareColumn = spareRow = 1;
  mouseLeft = mouseTop = mouseRight = mouseBottom = 0;
  selLeft = selTop = selRight = selBottom = 0;
  focusRow = 0;
}

void VoTableXData::SetRowHeight(int h) {
  int i = 0;
  // Rows are stacked from 0, so row i gets top i*h. For example, with h = 20 the third row starts
  // at 40.
  for (VoListXElement* e = dataList->GetFirstElement(); e; e = e->GetNextElement(), ++i) {
    ((VoTableXDataRow*)e)->SetHeight(h);
    ((VoTableXDataRow*)e)->SetTop(i * h);
  }
}

// Maps a client point to 1-based row and column numbers. Each gives 0 past the last row or column.
// Sums start at minus the scroll offset. For example, minusHeight 40, rows of 20 and y = 5 give
// running bottoms -20, 0, 20, so the row is 3.
void VoTableXData::CellAt(int x, int y, int* row, int* column) {
  *row = 0;
  *column = 0;
  int top = -(rowHeader ? rowHeader->GetMinusHeight() : 0);
  int n = 1;
  for (VoListXElement* e = dataList->GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    top += ((VoTableXDataRow*)e)->GetHeight();
    if (top > y) {
      *row = n;
      break;
    }
  }
  // Without a column header the row is still found and the column stays 0.
  if (columnHeader == nullptr) return;
  int left = -columnHeader->GetMinusWidth();
  n = 1;
  for (VoListXElement* e = columnHeader->GetColumnList()->GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    left += ((ColumnHeaderElement*)e)->GetWidth();
    if (left > x) {
      *column = n;
      return;
    }
  }
}

void VoTableXData::MoveSelectCell() {
  // The hover cell becomes the current cell, and both headers highlight the same numbers.
  selectRow = onMouseRow;
  selectColumn = onMouseColumn;
  if (columnHeader) columnHeader->SetSelectData(selectColumn);
  if (rowHeader) rowHeader->SetSelectData(selectRow);
}

void VoTableXData::SelectCurrent(int row, int column) {
  selectRow = row;
  selectColumn = column;
  if (columnHeader) columnHeader->SetSelectData(column);
  if (rowHeader) rowHeader->SetSelectData(row);
}

void VoTableXData::ClearSelection() {
  // Clears the flag on each listed cell before the list is emptied; numbers whose cell no longer
  // exists are skipped.
  for (VoTableSelectNumberElement* e = selectList->GetFirstElm(); e; e = e->GetNextElm()) {
    VoTableXDataElement* c = dataList->GetCell(e->GetRowNum(), e->GetColumnNum());
    if (c) c->IsSelect(0);
  }
  selectList->Release();
  selectList->initialize();
}

void VoTableXData::Repaint() {
  if (hWnd) InvalidateRect(hWnd, nullptr, FALSE);
}

void VoTableXData::RefreshAll() {
  // The headers are drawn before the area, so all three show the same current cell.
  for (VoBitMapControl* c : {(VoBitMapControl*)columnHeader, (VoBitMapControl*)rowHeader}) {
    if (c == nullptr) continue;
    c->Draw();
    if (c->GetHWND()) InvalidateRect(c->GetHWND(), nullptr, FALSE);
  }
  Draw();
  Repaint();
}

// ---- drawing ----

void VoTableXData::Draw() {
  // Drawing goes only into the memory DC; before it exists nothing is painted.
  if (!memHDC) return;
  HDC dc = memHDC;
  {
    VoGdiObject<HBRUSH> back(CreateSolidBrush(GetGray3Cr()));
    RECT all = {0, 0, width, height};
    // The gray background shows below the last row and right of the last column.
    FillRect(dc, &all, back);
  }
  VoSelectObject selPen(dc, GetGray2Pen());
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(dc, fontable));
  VoSelectObject selFont(dc, font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  // The brushes are made for each paint and freed when VoGdiObject leaves scope.
  VoGdiObject<HBRUSH> white(CreateSolidBrush(backGroundC->GetDefCr()));
  VoGdiObject<HBRUSH> hover(CreateSolidBrush(backGroundC->GetOverCr()));
  VoGdiObject<HBRUSH> noEdit(CreateSolidBrush(noEditCr));
  int minusHeight = rowHeader ? rowHeader->GetMinusHeight() : 0;
  int minusWidth = columnHeader ? columnHeader->GetMinusWidth() : 0;
  int drawStartColumn = columnHeader ? columnHeader->GetDrawStart() : 1;
  ColumnHeaderList* columns = columnHeader ? columnHeader->GetColumnList() : nullptr;
  int indent = fontable->GetLeftIndent();
  int y = 0;
  int rowNumber = 1;
  // Nothing is drawn without a column list. rowNumber counts every row, including skipped ones, so
  // it can be compared with focusRow.
  for (VoListXElement* e = dataList->GetFirstElement(); e && columns; e = e->GetNextElement(), ++rowNumber) {
    VoTableXDataRow* row = (VoTableXDataRow*)e;
    // Rows above the scroll offset are skipped, and drawing starts at y = 0 with the first row
    // shown.
    if (row->GetTop() < minusHeight) continue;
    int x = 0;
    int col = 1;
    VoGdiObject<HBRUSH> emphasis(row->IsKyotyoRow() ? CreateSolidBrush(row->GetKyotyoCr()) : nullptr);
    for (VoListXElement* ce = columns->GetFirstElement(); ce; ce = ce->GetNextElement(), ++col) {
      // Columns before the header's draw start are skipped, so the first one drawn sits at x = 0.
      if (col < drawStartColumn) continue;
      if (x > width) break;
      int w = ((ColumnHeaderElement*)ce)->GetWidth();
      VoTableXDataElement* cell = row->GetIndexElement(col);
      RECT rc = {x, y, x + w, y + row->GetHeight()};
      if (cell) {
        // Brush precedence: selected, then updated, then the focus row, a gray row, an emphasised
        // row, and finally white for editable cells or noEditCr for the rest.
        HBRUSH brush;
        if (cell->IsSelect()) {
          brush = dragBrush;
        } else if (cell->IsUpdated()) {
          brush = GetFocusStcBrush();
        } else if (rowNumber == focusRow) {
          brush = hover;
        } else if (row->IsGrayRow()) {
          brush = GetGray5Brush();
        } else if (row->IsKyotyoRow()) {
          brush = emphasis;
        } else {
          brush = cell->GetEditOk() ? (HBRUSH)white : (HBRUSH)noEdit;
        }
        FillRect(dc, &rc, brush);
      }
      // Grid lines run along each cell's bottom and right edges, even where a row has no cell in
      // that column.
      MoveToEx(dc, rc.left, rc.bottom - 1, nullptr);
      LineTo(dc, rc.right - 1, rc.bottom - 1);
      LineTo(dc, rc.right - 1, rc.top - 1);
      if (cell) {
        // The text is indented on both sides.
        RECT inner = {rc.left + indent, rc.top, rc.right - indent, rc.bottom};
        cell->DrawElm(dc, &inner);
      }
      x += w;
    }
    y += row->GetHeight();
    // Drawing stops once a row reaches past the bottom of the area.
    if (y > height) break;
  }
  SetBkMode(dc, oldMode);

  // The current cell's rectangle in client pixels.
  int top = -minusHeight;
  // The second pass places the current cell whatever rows were drawn: the heights of the rows
  // before selectRow are summed from -minusHeight. For example, selectRow 3, rows of 20 and
  // minusHeight 20 give a top of 20.
  int n = 1;
  int cellHeight = 0;
  for (VoListXElement* e = dataList->GetFirstElement(); e; e = e->GetNextElement(), ++n) {
    if (n == selectRow) {
      cellHeight = ((VoTableXDataRow*)e)->GetHeight();
      break;
    }
    top += ((VoTableXDataRow*)e)->GetHeight();
  }
  int leftEdge = -minusWidth;
  int cellWidth = 0;
  n = 1;
  for (VoListXElement* e = columns ? columns->GetFirstElement() : nullptr; e; e = e->GetNextElement(), ++n) {
    if (n == selectColumn) {
      cellWidth = ((ColumnHeaderElement*)e)->GetWidth();
      break;
    }
    leftEdge += ((ColumnHeaderElement*)e)->GetWidth();
  }
  // The sel* edges are kept for OpenCombo and OpenCarender to place their popups. A selectRow or
  // selectColumn beyond the lists leaves a size of 0, so no frame is drawn.
  selLeft = leftEdge;
  selTop = top;
  selRight = leftEdge + cellWidth;
  selBottom = top + cellHeight;
  if (editLine && cellWidth > 0 && cellHeight > 0) {
    VoGdiObject<HPEN> frame(CreatePen(PS_SOLID, 1, kCurrentFrame));
    VoSelectObject selFrame(dc, frame);
    VoSelectObject selBrush(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, selLeft, selTop, selRight, selBottom);
  }
  if (edit->GetHWND()) {
    // The editor is kept over the current cell, inset inside its frame.
    SetWindowPos(edit->GetHWND(), nullptr, selLeft + 1, selTop + 2, cellWidth - 3, cellHeight - 4,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// ---- opening the editors ----

void VoTableXData::OpenEditor(VoTableXDataStrElement* cell, bool emptyText) {
  if (cell == nullptr || edit->GetHWND() == nullptr) return;
  HWND e = edit->GetHWND();
  // A cell still open in the editor takes its text before the editor serves another.
  if (GetFocus() == e && edit->GetElement() != cell) SetFocus(hWnd);
  edit->SetElement(cell);
  edit->SetNumberOnly(cell->GetNumberOnly());
  int limit = cell->StoredLimit();
  // The cell's limit is clamped to the editor's buffer, less one place for the terminator.
  SendMessageA(e, EM_LIMITTEXT, limit < VoTableXEdit::kTextSize - 1 ? limit : VoTableXEdit::kTextSize - 1, 0);
  SetWindowTextA(e, emptyText ? "" : cell->GetStr());
  Draw();
  ShowWindow(e, SW_SHOW);
  SetFocus(e);
  // All the text is selected, so typing replaces it.
  SendMessageA(e, EM_SETSEL, 0, -1);
}

void VoTableXData::OpenCombo(VoTableXDataComboElement* cell) {
  if (cell == nullptr || comboBox->GetHWND() == nullptr) return;
  comboElm = cell;
  Draw();
  // Draw has just refreshed sel*, so the popup opens at the bottom-left corner of the current
  // cell, in screen coordinates.
  POINT below = {selLeft, selBottom};
  ClientToScreen(hWnd, &below);
  VoStringList* choices = cell->GetStringList();
  comboBox->SetStringList(choices);
  comboBox->SetMovingRow(0);
  comboBox->SetStartRow(0);
  // The full height is the number of choices times the row height; for example, 6 choices of 18
  // pixels give 108. The popup is placed with height 0, and the timer started below runs on its
  // window every kSlideMs.
  int target = choices->GetElmCount() * comboBox->GetRowHeight();
  comboBox->SetMaxHeight(target);
  comboBox->SetComboPopHeight(target);
  comboBox->SetComboPopWidth(selRight - selLeft);
  comboBox->SetComboPoint(below);
  comboBox->Move(below.x, below.y, selRight - selLeft, 0, TRUE);
  comboBox->Draw();
  InvalidateRect(comboBox->GetHWND(), nullptr, FALSE);
  ShowWindow(comboBox->GetHWND(), SW_SHOW);
  SetTimer(comboBox->GetHWND(), kComboSlideTimer, kSlideMs, nullptr);
  SetFocus(comboBox->GetHWND());
}

void VoTableXData::OpenCarender(VoTableXDataCarenderElement* cell) {
  if (cell == nullptr || carenderPop->GetHWND() == nullptr) return;
  carenderElm = cell;
  Draw();
  POINT below = {selLeft, selBottom};
  ClientToScreen(hWnd, &below);
  int year, month, day;
  // An empty cell opens on today's date; otherwise its text is parsed. tm holds years from 1900
  // and months from 0, hence the corrections.
  if (cell->GetStr()[0]) {
    tm date = {};
    GetDayOfDifferDay(cell->GetStr(), &date, 0);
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
  // The day marked in the calendar is the date chosen above.
  VoDaysX* marked = carenderPop->GetTodayDays();
  marked->SetYear(year);
  marked->SetMonth(month);
  marked->SetDay(day);
  carenderPop->SetYearMonth(year, month);
  // No day starts under the pointer.
  carenderPop->GetCarenderDay()->SetOnRow(0);
  carenderPop->GetCarenderDay()->SetOnColumn(0);
  carenderPop->SetPopPoint(below);
  carenderPop->UpdateControl();
  ShowWindow(carenderPop->GetHWND(), SW_SHOW);
  SetTimer(carenderPop->GetHWND(), VoCarenderPopup::kSlideTimer, kSlideMs, nullptr);
  SetFocus(carenderPop->GetHWND());
}

// ---- commands ----

void VoTableXData::CopyValueAlong(int direction) {
  // Copies the right-clicked cell's value into the same column of the rows after it (direction >
  // 0) or before it, skipping locked cells. For example, a right-click on row 4 of 10 with
  // direction 1 fills rows 5..10.
  VoTableXDataRow* source = dataList->GetRow(onMouseRow);
  if (source == nullptr) return;
  VoTableXDataElement* from = source->GetIndexElement(onMouseColumn);
  if (from == nullptr) return;
  VoListXElement* e = direction > 0 ? source->GetNextElement() : source->GetPrevElement();
  VoListXElement* head = dataList->GetDummyElement();
  // The walk stops at the list's dummy head or at null, whichever comes first.
  for (; e && e != head; e = direction > 0 ? e->GetNextElement() : e->GetPrevElement()) {
    VoTableXDataElement* to = ((VoTableXDataRow*)e)->GetIndexElement(onMouseColumn);
    if (to && !to->GetLocked()) to->CopyElm(from);
  }
  Draw();
  Repaint();
}

int VoTableXData::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    // lParam carries the cell that sent the command.
    case kVoTableXOpenCombo: {
      OpenCombo((VoTableXDataComboElement*)lParam);
      return 1;
    }
    case kVoTableXOpenEdit: {
      OpenEditor((VoTableXDataStrElement*)lParam, false);
      return 1;
    }
    case kVoTableXOpenCarender: {
      OpenCarender((VoTableXDataCarenderElement*)lParam);
      return 1;
    }
    case kVoTableXDouchi: {
      CopyValueAlong(1);
      return 1;
    }
    case kVoTableXDouchiIjyo: {
      CopyValueAlong(-1);
      return 1;
    }
    // Insert and delete do not change the rows here: they mark the grid changed and pass the
    // command on, with the area's window as lParam.
    case kVoTableXSounyu:
    case kVoTableXSakujyo: {
      changed = 1;
      if (listener) SendMessageA(listener, WM_COMMAND, LOWORD(wParam), (LPARAM)hwnd);
      return 1;
    }
    case kVoTableXListenerCmd: {
      if (listener) SendMessageA(listener, WM_COMMAND, LOWORD(wParam), (LPARAM)hwnd);
      return 1;
    }
    // Unknown commands are swallowed.
    default: {
      return 1;
    }
  }
}

// ---- the pointer ----

bool VoTableXData::TrackMove(HWND hwnd, const MSG& msg) {
  // One step of a drag, returning true while tracking should go on. The pointer's place is read
  // again instead of taken from msg; only msg.wParam is used.
  POINT screen;
  GetCursorPos(&screen);
  POINT pt = screen;
  ScreenToClient(hwnd, &pt);
  RECT client;
  GetClientRect(hwnd, &client);
  if (msg.wParam & MK_LBUTTON) {
    // The rubber band spans from the press to the pointer in screen coordinates; a zero width or
    // height leaves it where it was.
    int l = screen.x < pressX ? screen.x : pressX;
    int t = screen.y < pressY ? screen.y : pressY;
    int w = abs(screen.x - pressX);
    int h = abs(screen.y - pressY);
    if (w > 0 && h > 0 && dragArea->GetHWND()) {
      SetWindowPos(dragArea->GetHWND(), nullptr, l, t, w, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    VoScrollControl* bar = nullptr;
    int step = 0;
    VoBitMapControl* header = nullptr;
    // A pointer outside the client scrolls one step toward it. x is tested first, so a pointer
    // outside on both axes scrolls only horizontally.
    if (pt.x > client.right) {
      bar = horiScroll, step = kStepRight, header = columnHeader;
    } else if (pt.x < 0) {
      bar = horiScroll, step = kStepLeft, header = columnHeader;
    } else if (pt.y > client.bottom) {
      bar = vertScroll, step = kStepDown, header = rowHeader;
    } else if (pt.y < 0) {
      bar = vertScroll, step = kStepUp, header = rowHeader;
    }
    if (bar && bar->GetHWND()) {
      SendMessageA(bar->GetHWND(), WM_COMMAND, step, 0);
      // The scroll command runs handlers that may destroy the window, so it is checked before the
      // repaint.
      Sleep(kEdgeScrollPauseMs);
      if (!IsWindow(hwnd)) return false;
      UpdateWindow(hwnd);
      if (header && header->GetHWND()) UpdateWindow(header->GetHWND());
    }
    CellAt(pt.x, pt.y, &onMouseRow, &onMouseColumn);
    return true;
  }
  // The button is no longer held, so tracking ends and the capture is released; a pointer outside
  // gets a redraw to clear the hover.
  if (pt.x < 0 || pt.y < 0 || pt.x > client.right || pt.y > client.bottom) {
    Draw();
    Repaint();
  } else {
    CellAt(pt.x, pt.y, &onMouseRow, &onMouseColumn);
  }
  ReleaseCapture();
  return false;
}

int VoTableXData::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A move without the button only updates the hover cell.
  if (!(wParam & MK_LBUTTON)) {
    CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &onMouseRow, &onMouseColumn);
    return 1;
  }
  // While a tracking loop already holds the capture, moves are left to it.
  if (GetCapture() == hwnd) return 1;
  SetCapture(hwnd);
  MSG first = {};
  first.wParam = wParam;
  // The first step uses this move's button state.
  if (!TrackMove(hwnd, first)) return 1;
  MSG msg;
  for (;;) {
    // A modal loop that runs until the loop helper reports false.
    if (!VoCaptureLoopNext(hwnd, &msg)) return 1;
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONUP || msg.message == WM_LBUTTONDBLCLK) {
      ReleaseCapture();
      // The button message goes to the area as if the capture had never been taken, at the
      // pointer's place in the area's client coordinates.
      POINT pt = msg.pt;
      ScreenToClient(hwnd, &pt);
      PostMessageA(hwnd, msg.message, msg.wParam, MAKELPARAM((WORD)(SHORT)pt.x, (WORD)(SHORT)pt.y));
      return 1;
    }
    if (msg.message == WM_MOUSEMOVE) {
      if (!TrackMove(hwnd, msg)) return 1;
      continue;
    }
    // Other messages are dispatched; losing the capture to someone else ends the loop.
    if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
    if (GetCapture() != hwnd) return 1;
  }
}

int VoTableXData::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  SetFocus(hwnd);
  // Each press starts a new selection.
  ClearSelection();
  POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  CellAt(pt.x, pt.y, &onMouseRow, &onMouseColumn);
  MoveSelectCell();
  // The anchor is one corner of the rectangle selected on release.
  anchorRow = onMouseRow;
  anchorColumn = onMouseColumn;
  POINT screen = pt;
  ClientToScreen(hwnd, &screen);
  pressX = screen.x;
  pressY = screen.y;
  VoTableXNotePress(hwnd, screen);
  if (dragArea->GetHWND()) {
    // The rubber band starts as a 1x1 window 5 pixels off the press.
    SetWindowPos(dragArea->GetHWND(), nullptr, pressX + 5, pressY + 5, 1, 1,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  VoTableXDataElement* cell = dataList->GetCell(onMouseRow, onMouseColumn);
  if (cell) {
    cell->IsSelect(1);
    selectList->CreateElm(onMouseRow, onMouseColumn);
    // Locked cells are selected but not clicked. ClickElm may send commands that run other
    // handlers, so the window is checked before the refresh.
    if (!cell->GetLocked()) cell->ClickElm(pt);
  }
  if (!IsWindow(hwnd)) return 1;
  RefreshAll();
  return 1;
}

int VoTableXData::OnLButtonUp(HWND hwnd, WPARAM, LPARAM lParam) {
  // A release from the combo popup is its choice, written into the cell that opened it.
  if (comboBox->GetHWND() && (HWND)lParam == comboBox->GetHWND()) {
    if (comboElm) comboElm->SetStr(comboBox->GetSelStr());
    ShowWindow(comboBox->GetHWND(), SW_HIDE);
    comboElm = nullptr;
    SetFocus(hwnd);
    Draw();
    Repaint();
    return 1;
  }
  if (carenderPop->GetHWND() && (HWND)lParam == carenderPop->GetHWND()) {
    DayElement* day = carenderPop->GetCarenderDay()->GetSelectDay();
    if (day && carenderElm) {
      char text[64];
      char separator[] = "-";
      // The chosen day is written with "-" between its parts into the cell.
      SetDayElementStr(day, text, separator);
      carenderElm->SetStr(text);
    }
    ShowWindow(carenderPop->GetHWND(), SW_HIDE);
    carenderElm = nullptr;
    SetFocus(hwnd);
    Draw();
    Repaint();
    return 1;
  }
  HWND focus = GetFocus();
  // The keyboard stays with a popup that has it.
  if (focus != comboBox->GetHWND() && focus != carenderPop->GetHWND()) SetFocus(hwnd);
  if (dragArea->GetHWND()) SetWindowPos(dragArea->GetHWND(), nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  ClearSelection();
  int row, column;
  CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &row, &column);
  // Selects the rectangle from the anchor to the release. For example, anchor (2,3) and release
  // (4,1) give rows 2..4 by columns 1..3, which is 9 cells. A release outside any cell (a 0)
  // selects nothing.
  if (row > 0 && column > 0 && anchorRow > 0 && anchorColumn > 0) {
    int r0 = anchorRow < row ? anchorRow : row, r1 = anchorRow < row ? row : anchorRow;
    int c0 = anchorColumn < column ? anchorColumn : column, c1 = anchorColumn < column ? column : anchorColumn;
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        VoTableXDataElement* cell = dataList->GetCell(r, c);
        if (cell == nullptr) continue;
        cell->IsSelect(1);
        selectList->CreateElm(r, c);
      }
    }
  }
  Draw();
  Repaint();
  return 1;
}

int VoTableXData::OnLbuttonDclick(HWND hwnd, WPARAM, LPARAM lParam) {
  CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &onMouseRow, &onMouseColumn);
  MoveSelectCell();
  VoTableXDataElement* cell = dataList->GetCell(onMouseRow, onMouseColumn);
  // An empty or locked cell opens no editor and sends no notification.
  if (cell == nullptr || cell->GetLocked()) return 1;
  // Only editable text cells get the editor, but the parent hears of a double click on any
  // unlocked cell.
  if (cell->GetEditOk() && cell->IsTextKind()) OpenEditor((VoTableXDataStrElement*)cell, false);
  SendMessageA(GetParent(hwnd), WM_COMMAND, kVoTableXDoubleClick, (LPARAM)hwnd);
  return 1;
}

void VoTableXData::ShowContextMenu(HWND hwnd) {
  // The menu comes from the framework's own module.
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(kVoTableXMenu));
  if (menu == nullptr) return;
  HMENU popup = GetSubMenu(menu, 0);
  struct Item {
    int id;
    int allowed;
  } items[] = {{kVoTableXDouchi, douchiOk},
               {kVoTableXDouchiIjyo, douchiIjyoOk},
               {kVoTableXSounyu, sounyuOk},
               {kVoTableXSakujyo, sakujyoOk}};
  // Each item is greyed unless its flag allows it.
  for (const Item& it : items) EnableMenuItem(popup, it.id, MF_BYCOMMAND | (it.allowed ? MF_ENABLED : MF_GRAYED));
  POINT pt;
  GetCursorPos(&pt);
  // The choice is carried out at once, for the cell right-clicked: a posted command would meet
  // whatever cell the pointer passed over in between.
  int command = (int)TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, pt.x + 10, pt.y + 10, 0,
                                    hwnd, nullptr);
  DestroyMenu(menu);
  // The menu loop may have destroyed the window, so it is checked before sending the command.
  if (command != 0 && IsWindow(hwnd)) SendMessageA(hwnd, WM_COMMAND, command, 0);
}

int VoTableXData::OnRButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &onMouseRow, &onMouseColumn);
  // The hover numbers are updated even when no item is allowed and no menu is shown.
  if (!douchiOk && !douchiIjyoOk && !sounyuOk && !sakujyoOk) return 1;
  ShowContextMenu(hwnd);
  return 1;
}

int VoTableXData::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Here lParam holds the child window that lost the focus.
  HWND lost = (HWND)lParam;
  if (lost == nullptr) return 1;
  if (lost == edit->GetHWND()) {
    // When the low word of wParam is 32900, the current cell follows the hover cell as the editor
    // closes.
    if (LOWORD(wParam) == 32900) MoveSelectCell();
    ShowWindow(lost, SW_HIDE);
    RefreshAll();
  } else if (lost == comboBox->GetHWND() || lost == carenderPop->GetHWND()) {
    ShowWindow(lost, SW_HIDE);
    if (lost == comboBox->GetHWND()) comboElm = nullptr;
    if (lost == carenderPop->GetHWND()) carenderElm = nullptr;
  }
  (void)hwnd;
  return 1;
}

// ---- VoTableXMasterData ----

VoTableXMasterData::VoTableXMasterData(char* caption, int x, int y, int w, int h, VoTableXColumnHeader* columnHeader,
                                       VoTableXRowHeader* rowHeader, VoScrollControl* vertical,
                                       VoScrollControl* horizontal)
    : VoTableXData(caption, x, y, w, h, columnHeader, rowHeader, vertical, horizontal) {}

void VoTableXMasterData::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votablexmasterdata", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoTableXMasterData::OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The master area shows no menu of its own; it passes right-clicks to its parent unchanged.
  SendMessageA(GetParent(hwnd), WM_RBUTTONDOWN, wParam, lParam);
  return 1;
}
