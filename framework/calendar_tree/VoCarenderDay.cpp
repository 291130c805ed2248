// Day grid. Every draw recomputes the cell size from the client, colours each cell for the
// month shown, marks the marked date and the hovered cell, and lets the cell paint itself into
// the bitmap. Hover tracking runs a local loop while the mouse is captured; a release inside
// is posted back to the grid so that it reaches the popup after the loop has ended.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderDay.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"

namespace {
// Grey text for cells whose month value is not 1, which are the neighbouring months' days.
const COLORREF kOtherMonthCr = RGB(198, 198, 198);
// Text colour when no header is linked or it lacks the weekday's cell.
const COLORREF kDefaultDayCr = RGB(32, 32, 32);
// Row height before the first draw; every draw recomputes it from the client.
const int kFirstRowHeight = 20;
}  // namespace

VoCarenderDay::VoCarenderDay(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      rows(new DayRowList()),
      rowHeight(kFirstRowHeight),
      columnWidth(0),
      column(nullptr),
      onColumn(0),
      onRow(0),
      todayDays(nullptr),
      selectDay(nullptr) {
  // The 42 cells are created once; each month change only refills them.
  for (int r = 0; r < kRows; ++r) {
    DayElementList* row = rows->CreateElm();
    for (int c = 0; c < kColumns; ++c) {
      DayElement* day = row->CreateDayElement();
      day->SetYoubi(c);
      day->GetBackGroundC()->SetEnableCr(day->GetBackGroundC()->GetDefCr());
      day->GetPenC()->SetEnableCr(day->GetPenC()->GetDefCr());
    }
  }
}

VoCarenderDay::~VoCarenderDay() { delete rows; }

void VoCarenderDay::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("vocalenderday", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               instance, nullptr);
}

// Weekday 0 to 6 maps to header element 1 to 7.
COLORREF VoCarenderDay::WeekdayColor(int youbi) {
  if (!column) return kDefaultDayCr;
  VoListXElement* e = column->GetColumnList()->GetIndexElement(youbi + 1);
  return e ? static_cast<CarenderColumnElement*>(e)->GetDefFColor() : kDefaultDayCr;
}

// The last column ends at the client's right edge, so no unpainted strip remains.
void VoCarenderDay::Draw() {
  if (!hWnd || !memHDC) return;
  RECT client;
  GetClientRect(hWnd, &client);
  DrawDays(client, client.right);
}

DayElement* VoCarenderDay::DrawDays(const RECT& client, int lastColumnRight) {
  {
    HBRUSH brush = CreateSolidBrush(backGroundC->GetDefCr());
    FillRect(memHDC, &client, brush);
    DeleteObject(brush);
  }
  int nColumns = column ? column->GetColumnList()->GetCount() : kColumns;
  if (nColumns <= 0) nColumns = kColumns;
  // Example: a 175 by 120 client with 7 header cells gives cells 25 wide and 20 high; TrackPoint
  // then maps the point (60,45) to row 3, column 3.
  columnWidth = client.right / nColumns;
  rowHeight = client.bottom / kRows;
  DayElement* hovered = nullptr;
  int r = 1;
  for (DayElementList* row = rows->GetFirstRow(); row; row = DayRowList::NextRow(row), ++r) {
    int c = 1;
    for (DayElement* day = row->GetFirstDay(); day; day = DayElementList::NextDay(day), ++c) {
      RECT cell = {(c - 1) * columnWidth, (r - 1) * rowHeight, c == kColumns ? lastColumnRight : c * columnWidth,
                   r == kRows ? client.bottom : r * rowHeight};
      // A month value of 1 marks a day of the month shown.
      COLORREF text = day->GetMonthValue() == 1 ? WeekdayColor(day->GetYoubi()) : kOtherMonthCr;
      day->GetFontable()->GetFontC()->SetDefCr(text);
      // Marks are cleared on every draw so that earlier marks do not linger.
      day->isSelect(0);
      day->isMouseOver(0);
      if (todayDays && day->GetYear() == todayDays->GetYear() && day->GetMonth() == todayDays->GetMonth() &&
          day->GetDay() == todayDays->GetDay()) {
        day->isSelect(1);
      }
      // selectDay changes only when a cell is hovered; otherwise it keeps the cell of an earlier
      // draw.
      if (r == onRow && c == onColumn) {
        day->isMouseOver(1);
        selectDay = day;
        hovered = day;
      }
      day->DrawElm(memHDC, &cell);
    }
  }
  return hovered;
}

// Refuses until a draw has set nonzero cell sizes.
int VoCarenderDay::TrackPoint(int x, int y) {
  RECT client;
  GetClientRect(hWnd, &client);
  if (x < 0 || x > client.right || y < 0 || y > client.bottom) return 0;
  if (rowHeight <= 0 || columnWidth <= 0) return 0;
  int row = y / rowHeight + 1;
  int col = x / columnWidth + 1;
  // An unchanged cell returns 0 so the caller skips a redraw.
  if (row == onRow && col == onColumn) return 0;
  onRow = row;
  onColumn = col;
  return 1;
}

int VoCarenderDay::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  // The move that starts tracking counts too: a click without a further move chooses the cell
  // the mouse came to rest on.
  if (TrackPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
    Draw();
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  // From here the grid keeps the mouse and reads its messages in its own loop.
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    // A false return ends tracking.
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == hwnd) {
      int x = GET_X_LPARAM(msg.lParam);
      int y = GET_Y_LPARAM(msg.lParam);
      RECT client;
      GetClientRect(hwnd, &client);
      // Leaving the client releases the capture; the next move inside enters OnMouseMove again.
      if (x < 0 || x > client.right || y < 0 || y > client.bottom) {
        ReleaseCapture();
        return 1;
      }
      if (TrackPoint(x, y)) {
        Draw();
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      continue;
    }
    if (msg.message == WM_LBUTTONUP && msg.hwnd == hwnd) {
      ReleaseCapture();
      // Posted with lParam 0: the position is not needed, since the choice is the remembered hover
      // cell.
      PostMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 1;
    }
    // Any other message is dispatched; tracking ends when dispatch fails or another window takes
    // the capture.
    if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
    if (GetCapture() != hwnd) return 1;
  }
}

int VoCarenderDay::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The parent is the popup, whose OnLButtonUp reports the release to its listener.
  SendMessageA(GetParent(hwnd), WM_LBUTTONUP, wParam, lParam);
  return 1;
}
