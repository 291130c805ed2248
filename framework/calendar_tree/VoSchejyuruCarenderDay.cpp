// Schedule grid and popup. Both follow the mouse one message at a time: a move captures the
// mouse and handles the next message, then lets the capture go, so that once the popup covers
// the cell the pointer's next moves reach the popup itself. A release is posted back to the
// window it happened in, so it is handled after the capture has been given up.
#include "base/VoCompat.h"
#include "calendar_tree/VoSchejyuruCarenderDay.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"
#include <string.h>

namespace {
const int kRowHeight = 20;
const int kPopupSpare = 20;  // added to the widest entry when the cell is narrower
// This is the fallback background for disabled entries when the popup has no cell, and it is also
// the disabled colour given to every schedule cell.
const COLORREF kDisabledBackCr = RGB(244, 244, 244);

// Waits for the next message while hwnd holds the capture and handles it with onMove for a
// move over hwnd; a release over hwnd is posted back to it. False when hwnd went away.
template <class OnMove>
bool HandleOneMessage(HWND hwnd, OnMove onMove) {
  // Capturing first makes the next message arrive here even when the pointer has left hwnd.
  SetCapture(hwnd);
  MSG msg;
  if (!VoHoverLoopNext(hwnd, &msg)) return false;
  if (msg.message == WM_MOUSEMOVE && msg.hwnd == hwnd) {
    onMove(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
  } else if (msg.message == WM_LBUTTONUP && msg.hwnd == hwnd) {
    // The capture is given up before the release is posted, so the reposted WM_LBUTTONUP reaches
    // OnLButtonUp through normal dispatch, with zero wParam and lParam.
    ReleaseCapture();
    PostMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    return true;
  } else if (!VoCaptureLoopDispatch(hwnd, &msg)) {
    return false;
  }
  // The capture lasts for one message only, so a later move over another window, such as the popup
  // now covering the cell, goes to that window.
  if (IsWindow(hwnd) && GetCapture() == hwnd) ReleaseCapture();
  return true;
}
}  // namespace

// ---- VoSchejyuruPopup ----

VoSchejyuruPopup::VoSchejyuruPopup(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      listener(nullptr),
      keySl(nullptr),
      movingRow(0),
      rowHeight(kRowHeight),
      tabWidth(0),
      overHeight(0),
      onElm(nullptr),
      selectElm(nullptr) {
  selStr[0] = '\0';
  selKey[0] = '\0';
  fontable->SetFontSize(9);
}

VoSchejyuruPopup::~VoSchejyuruPopup() {}

void VoSchejyuruPopup::Show(HWND parent, int id) {
  // For a WS_POPUP window the hMenu argument is a menu handle, not a child id, so none is passed
  // and id is ignored.
  hMenu = nullptr;
  (void)id;
  hWnd = CreateVoControlWindow("VoSchejyuruPopup", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, parent,
                               nullptr, VoWindowInstance(parent), nullptr);
}

int VoSchejyuruPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoBitMapControl::OnCreate(hwnd, wParam, lParam);
}

int VoSchejyuruPopup::TrackRow(int x, int y) {
  RECT client;
  GetClientRect(hWnd, &client);
  // Outside the client area, or with no row height, movingRow keeps its value and nothing is
  // redrawn.
  if (x < 0 || x > client.right || y < 0 || y > client.bottom || rowHeight <= 0) return 0;
  // The first row is the day header, so entry 0 is one row down: with rowHeight 20, y 45 gives 45
  // / 20 - 1 = 1, the second entry, while any y below 20 gives -1, which is no entry.
  movingRow = y / rowHeight - 1;
  Draw();
  InvalidateRect(hWnd, nullptr, FALSE);
  return 1;
}

int VoSchejyuruPopup::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  TrackRow(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  HandleOneMessage(hwnd, [this](int x, int y) { TrackRow(x, y); });
  return 1;
}

int VoSchejyuruPopup::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  selectElm = nullptr;
  // movingRow is matched by walking the list; an index past its end leaves selectElm null, which
  // is reported as kNoneCommand.
  if (keySl && movingRow >= 0) {
    int row = 0;
    for (SchejyuruElement* e = keySl->GetFirstSchejyuru(); e; e = SchejyuruList::NextSchejyuru(e), ++row) {
      if (row == movingRow) {
        selectElm = e;
        break;
      }
    }
  }
  if (listener && listener->GetHWND()) {
    SendMessageA(listener->GetHWND(), WM_COMMAND, selectElm ? kChosenCommand : kNoneCommand, (LPARAM)hwnd);
  }
  return 1;
}

int VoSchejyuruPopup::OnMouseWheel(HWND, WPARAM wParam, LPARAM lParam) {
  // The wheel is passed on to the listener so that it is not lost while the popup has the focus.
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_MOUSEWHEEL, wParam, lParam);
  return 1;
}

int VoSchejyuruPopup::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  ShowWindow(hwnd, SW_SHOW);
  return 1;
}

int VoSchejyuruPopup::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  ShowWindow(hwnd, SW_HIDE);
  return 1;
}

void VoSchejyuruPopup::Draw() {
  if (!hWnd || !memHDC) return;
  RECT client;
  GetClientRect(hWnd, &client);
  {
    // The background is the default colour, which PreparePopup sets to the hovered cell's
    // GetNowCr.
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(memHDC, &client, brush);
  }
  // Without a cell there is no header and lineTop starts at the bottom, so neither the highlight
  // nor any entry is drawn.
  int lineTop = client.bottom;
  if (onElm) {
    DayCarenderSchejyuruElement* day = dynamic_cast<DayCarenderSchejyuruElement*>(onElm);
    VoGdiObject<HFONT> font(VoCreateFontFromFontable(memHDC, fontable));
    VoSelectObject selectFont(memHDC, font);
    COLORREF oldText = SetTextColor(memHDC, onElm->GetFontable()->GetFontC()->GetDefCr());
    RECT header = {client.left + 1, client.top + 1, client.right, client.top + 1 + rowHeight};
    DrawSchejyuruDayHeader(memHDC, onElm, day ? day->GetDayName() : "", header);
    SetTextColor(memHDC, oldText);
    lineTop = header.bottom;
  }
  if (keySl && keySl->GetCount() > 0) {
    int top = lineTop + movingRow * rowHeight;
    if (movingRow >= 0 && top < client.bottom) {
      VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetOverCr()));
      VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetOverCr()));
      VoSelectObject selectBrush(memHDC, brush);
      VoSelectObject selectPen(memHDC, pen);
      Rectangle(memHDC, client.left + fontable->GetLeftIndent() + 1, top, client.right - 1, top + rowHeight);
    }
  }
  // selStr and selKey are rebuilt on every draw and stay empty when movingRow names no drawn
  // entry; entries that would start below the client area are not drawn.
  selStr[0] = '\0';
  selKey[0] = '\0';
  if (keySl) {
    // Entries take their disabled look when the hovered cell is disabled, drawn over that cell's
    // enable colour.
    int disabled = onElm && !onElm->isEnable();
    COLORREF disabledBack = onElm ? onElm->GetBackGroundC()->GetEnableCr() : kDisabledBackCr;
    int row = 0;
    for (SchejyuruElement* e = keySl->GetFirstSchejyuru(); e && lineTop < client.bottom;
         e = SchejyuruList::NextSchejyuru(e), ++row, lineTop += rowHeight) {
      RECT line = {client.left + e->GetFontable()->GetLeftIndent(), lineTop, client.right - 1, lineTop + rowHeight};
      DrawSchejyuruLine(memHDC, e, line, disabled, disabledBack);
      if (row == movingRow) {
        VoStrCopy(selStr, sizeof(selStr), e->GetStr());
        VoStrCopy(selKey, sizeof(selKey), e->GetKey());
      }
    }
  }
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, penC->GetDefCr()));
  VoSelectObject selectPen(memHDC, pen);
  MoveToEx(memHDC, 1, client.top - 1, nullptr);
  LineTo(memHDC, 1, client.bottom - 1);
  LineTo(memHDC, client.right - 1, client.bottom - 1);
  LineTo(memHDC, client.right - 1, client.top + 1);
  LineTo(memHDC, 0, client.top + 1);
}

// ---- VoSchejyuruCarenderDay ----

VoSchejyuruCarenderDay::VoSchejyuruCarenderDay(char* caption, int x, int y, int width, int height)
    : VoCarenderDay(caption, x, y, width, height),
      onRowRow(0),
      mousePoint{0, 0},
      onDay(nullptr),
      onLeft(0),
      onTop(0),
      onRight(0),
      onBottom(0),
      popup(nullptr) {
  // The base grid's rows are dropped and rebuilt as kRows by kColumns schedule cells, and
  // selectDay is cleared along with them.
  rows->Release();
  rows->initialize();
  selectDay = nullptr;
  for (int r = 0; r < kRows; ++r) {
    DayElementList* row = rows->CreateElm();
    for (int c = 0; c < kColumns; ++c) {
      DayCarenderSchejyuruElement* day = row->CreateDayCarenderSchejyuruElement();
      day->SetYoubi(c);
      Colorable* pen = day->GetPenC();
      pen->SetDefCr(GetGray3Cr());
      pen->SetOverCr(GetGray3Cr());
      pen->SetSelectCr(GetGray3Cr());
      pen->SetEnableCr(GetGray3Cr());
      day->GetBackGroundC()->SetEnableCr(kDisabledBackCr);
      // Every cell points at the one shared mousePoint, which TrackMove updates.
      day->SetMPoint(&mousePoint);
    }
  }
  popup = new VoSchejyuruPopup(const_cast<char*>(""), 0, 0, 0, 0);
}

VoSchejyuruCarenderDay::~VoSchejyuruCarenderDay() {
  // The popup window is destroyed before the object that handles its messages is deleted.
  if (popup->GetHWND()) DestroyWindow(popup->GetHWND());
  delete popup;
}

void VoSchejyuruCarenderDay::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoSchejyuruCarenderDay", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

int VoSchejyuruCarenderDay::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoBitMapControl::OnCreate(hwnd, wParam, lParam);
  // The popup gets this window as its parent and is hidden at once; it shows only when
  // PreparePopup fills it.
  popup->Show(hwnd, 1);
  if (popup->GetHWND()) ShowWindow(popup->GetHWND(), SW_HIDE);
  return 1;
}

int VoSchejyuruCarenderDay::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoBitMapControl::OnSize(hwnd, wParam, lParam);
}

void VoSchejyuruCarenderDay::Draw() {
  if (!hWnd || !memHDC) return;
  RECT client;
  GetClientRect(hWnd, &client);
  // DrawDays returns the cell under the pointer, if any; when it returns none, the last hovered
  // cell and its rectangle are kept.
  DayElement* hovered = DrawDays(client, client.right - 1);
  if (hovered) {
    onDay = static_cast<DayCarenderSchejyuruElement*>(hovered);
    onLeft = hovered->GetLeft();
    onTop = hovered->GetTop();
    onRight = hovered->GetRight();
    onBottom = hovered->GetBottom();
  }
}

void VoSchejyuruCarenderDay::EmptyPopup() {
  // With no key list the popup draws no entries, so the previous cell's entries are not shown.
  popup->SetKeySl(nullptr);
  popup->Draw();
  if (popup->GetHWND()) InvalidateRect(popup->GetHWND(), nullptr, FALSE);
}

void VoSchejyuruCarenderDay::PreparePopup() {
  if (!onDay) return;
  popup->SetOnElm(onDay);
  popup->SetKeySl(onDay->GetKeySl());
  popup->GetBackGroundC()->SetDefCr(onDay->GetNowCr());
  int cellWidth = onRight - onLeft;
  int cellHeight = onBottom - onTop;
  int n = onDay->GetKeySl()->GetCount();
  int rowHeight = onDay->GetRowHeight();
  // For example, a cell 90 wide with a popup width of 120 gives 140, while a cell 150 wide gives
  // 150. The height needs a header row plus n entry rows: with row height 20 and 3 entries, a cell
  // 60 high is under 80, so the popup is 20 * 5 = 100 high.
  int w = cellWidth < onDay->GetPopWidth() ? onDay->GetPopWidth() + kPopupSpare : cellWidth;
  int h = cellHeight < rowHeight * (n + 1) ? rowHeight * (n + 2) : cellHeight;
  POINT origin = {onLeft, onTop};
  // The popup is a top-level window, so the cell's corner is converted to screen coordinates.
  ClientToScreen(hWnd, &origin);
  HWND pw = popup->GetHWND();
  if (!pw) return;
  // The picture is made for the new size before it shows.
  SetWindowPos(pw, HWND_TOP, origin.x, origin.y, w, h, SWP_NOACTIVATE);
  // The stored position and size are kept in step with the window before the bitmap is resized.
  popup->SetLeft(origin.x);
  popup->SetTop(origin.y);
  popup->SetWidth(w);
  popup->SetHeight(h);
  popup->ReSizeBitMap(pw);
  popup->Draw();
  InvalidateRect(pw, nullptr, FALSE);
  SetWindowPos(pw, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

bool VoSchejyuruCarenderDay::TrackMove(HWND hwnd, int x, int y) {
  RECT client;
  GetClientRect(hwnd, &client);
  // Leaving the client area ends the tracking: the capture is released, the popup is emptied, and
  // false tells OnMouseMove not to wait for another message.
  if (x < 0 || x > client.right || y < 0 || y > client.bottom) {
    if (GetCapture() == hwnd) ReleaseCapture();
    EmptyPopup();
    return false;
  }
  bool changed = false;
  if (rowHeight > 0 && columnWidth > 0) {
    // Rows and columns are counted from 1: with columnWidth 60, x 130 gives 130 / 60 + 1 = 3.
    int row = y / rowHeight + 1;
    int col = x / columnWidth + 1;
    if (row != onRow || col != onColumn) {
      onRow = row;
      onColumn = col;
      changed = true;
    }
  }
  if (x != mousePoint.x || y != mousePoint.y) {
    mousePoint.x = x;
    mousePoint.y = y;
    // The popup is prepared only on a move within the same cell, after a redraw has set onDay; the
    // first move into a cell only empties the popup and redraws.
    if (!changed && onDay) PreparePopup();
  }
  if (changed) {
    // onDay is cleared so that the old cell is not prepared; Draw sets it again from the cell now
    // under the pointer.
    onDay = nullptr;
    EmptyPopup();
    Draw();
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return true;
}

int VoSchejyuruCarenderDay::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!TrackMove(hwnd, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) return 1;
  HandleOneMessage(hwnd, [this, hwnd](int x, int y) { TrackMove(hwnd, x, y); });
  return 1;
}

int VoSchejyuruCarenderDay::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The release is forwarded to the parent with the same wParam and lParam, so its coordinates
  // stay relative to this window.
  SendMessageA(GetParent(hwnd), WM_LBUTTONUP, wParam, lParam);
  return 1;
}

int VoSchejyuruCarenderDay::OnMouseWheel(HWND, WPARAM wParam, LPARAM lParam) {
  VoControl* listener = popup->GetListener();
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_MOUSEWHEEL, wParam, lParam);
  return 1;
}
