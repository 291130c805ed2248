// Drop-down list: rows drawn into the back bitmap, hover row, keys, wheel, and the scroll bar
// that the slide's last tick shows when the rows do not fit.
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoElementDraw.h"
#include "window/VoHitTest.h"
#include "window/VoPanelControlElement.h"
#include "window/VoCaptureLoop.h"
#include "window/VoCommands.h"
#include "window/VoWindowInstance.h"
#include "window/VoStandbyPopup.h"

namespace {
char kBarName[] = "verticalscroll";
const int kIconSize = 16;
// Text moves 20 pixels right when a 16-pixel icon is drawn 2 pixels in.
const int kIconTextShift = 20;
// The pen sample runs from 50 pixels in to 5 pixels before the row's right edge.
const int kPenSampleLeft = 50;
const int kPenSampleRightGap = 5;
const int kCheckRowRightGap = 8;
const int kCheckTextLeft = 18;
const COLORREF kHoverCr = RGB(244, 244, 244);
const COLORREF kCheckFillCr = RGB(255, 255, 255);
const COLORREF kCheckTickCr = RGB(178, 178, 178);

// The line sample of a pen row across the middle of the row.
void DrawPenSample(HDC hdc, const RECT& row, VoStringPenElement* pen) {
  // The pen's colour as a solid brush, which ExtCreatePen needs for a geometric pen.
  LOGBRUSH lb = {BS_SOLID, pen->GetPenCr(), 0};
  int middle = row.top + (row.bottom - row.top) / 2;
  HPEN made;
  // Style 0 gives a solid line of the row's width. Any other style is passed on with the row's own
  // dash pattern.
  if (pen->GetPenStyle() == 0) {
    made = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, pen->GetPenWidth(), &lb, 0, nullptr);
  } else {
    int n = pen->GetCStyle();
    // The pattern count is kept between 0 and the pattern size, so ExtCreatePen never reads past
    // the stored pattern. A count of 0 passes no pattern.
    if (n < 0) n = 0;
    if (n > VoStringPenElement::kPatternSize) n = VoStringPenElement::kPatternSize;
    made = ExtCreatePen(PS_GEOMETRIC | (DWORD)pen->GetPenStyle() | PS_ENDCAP_FLAT, pen->GetPenWidth(), &lb, (DWORD)n,
                        n ? pen->GetPStyle() : nullptr);
  }
  // Declared before the selection guard, so the pen is taken back out of the DC before it is
  // deleted.
  VoGdiObject<HPEN> guard(made);
  VoSelectObject select(hdc, guard);
  MoveToEx(hdc, row.left + kPenSampleLeft, middle, nullptr);
  LineTo(hdc, row.right - kPenSampleRightGap, middle);
}

// The text of a row in the row's own font.
void DrawFontRow(HDC hdc, RECT* row, VoStringFontElement* fontRow) {
  Fontable* f = fontRow->GetFontable();
  // The row's own font description takes the same format and position values the popup's own gets
  // in the constructor, so its text sits in the row like the text of the other rows.
  f->SetFormat(0x8024);
  f->SetVIchi(4);
  f->SetHIchi(0);
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, f));
  VoSelectObject select(hdc, font);
  DrawTextA(hdc, fontRow->GetStr(), -1, row, f->GetFormat());
}
}  // namespace

VoComboPopup::VoComboPopup(char* caption, int x, int y, int width, int height)
    : VoPopupControl(caption, x, y, width, height),
      stringList(nullptr),
      rowHeight(20),
      movingRow(0),
      startRow(0),
      lastRow(0),
      hoverBrush(CreateSolidBrush(kHoverCr)),
      selFontElm(nullptr),
      selPenElm(nullptr),
      vertScroll(new VoVerticalScroll(kBarName, 0, 0, 17, 0)),
      scrollWidth(17) {
  memset(selStr, 0, sizeof(selStr));
  backGroundC->SetDefCr(RGB(255, 255, 255));
  backGroundC->SetOverCr(kHoverCr);
  penC->SetDefCr(GetGray1Cr());
  fontable->GetFontC()->SetDefCr(RGB(0, 0, 0));
  fontable->SetLeftIndent(2);
  fontable->SetFontSize(9);
  fontable->SetFormat(0x8024);
  fontable->SetVIchi(4);
  fontable->SetHIchi(0);
  // The bar takes no focus, so keys stay with the popup.
  vertScroll->SetFocusable(0);
}

VoComboPopup::~VoComboPopup() {
  DeleteObject(hoverBrush);
  // The bar's window goes before the object is deleted.
  VoDestroyOwnWindow(vertScroll);
  delete vertScroll;
}

void VoComboPopup::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // Created without WS_VISIBLE, unlike the key popup.
  hWnd = CreateVoControlWindow("vocombopopup", caption, WS_POPUP, left, top, width, height, owner, nullptr,
                               VoWindowInstance(owner), nullptr);
  VoKeepStandbyPopup(hWnd);
}

int VoComboPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base creation runs first. The bar then becomes a child whose commands come to OnCommand
  // under kVerticalBar.
  VoBitMapControl::OnCreate(hwnd, wParam, lParam);
  vertScroll->Show(hwnd, vo_cmd::kVerticalBar);
  return 1;
}

int VoComboPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoBitMapControl::OnSize(hwnd, wParam, lParam);
}

void VoComboPopup::InitElm() {
  VoPopupControl::InitElm();
  // The list pointer is only dropped, not deleted.
  stringList = nullptr;
}

char* VoComboPopup::GetSelectStr() { return selStr; }
void VoComboPopup::InitStringList() {}

// False both when there is no bar window and when the bar is hidden.
bool VoComboPopup::BarVisible() { return vertScroll->GetHWND() && IsWindowVisible(vertScroll->GetHWND()); }

void VoComboPopup::InvalidateRows(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  // The bar's strip is left out, so repainting the rows does not repaint the bar.
  if (BarVisible()) r.right -= scrollWidth;
  InvalidateRect(hwnd, &r, FALSE);
}

void VoComboPopup::ScrollBack() { vertScroll->OnSridbtRedMsg(vertScroll->GetHWND(), vo_cmd::kScrollUp, 0); }
void VoComboPopup::ScrollForward() { vertScroll->OnSridbtAddMsg(vertScroll->GetHWND(), vo_cmd::kScrollDown, 0); }

void VoComboPopup::PlaceBar() {
  int count = stringList ? stringList->GetElmCount() : 0;
  HWND bar = vertScroll->GetHWND();
  if (!bar) return;
  // The bar shows only when the rows are taller than the maximum height, and rowHeight > 0 keeps
  // the division defined. For 10 rows of 20 and a maximum height of 100, 200 > 100, so the limit
  // is 10 - 5 + 1 = 6.
  if (rowHeight > 0 && maxHeight < rowHeight * count) {
    vertScroll->SetMaxRimit(count - maxHeight / rowHeight + 1);
    // The bar goes at the right edge of the popup's width, over the full height.
    vertScroll->Move(comboPopWidth - scrollWidth, 0, scrollWidth, height, 1);
    ShowWindow(bar, SW_SHOW);
  } else {
    // When the bar is not needed it is sized 0 pixels high and hidden, so BarVisible is false.
    vertScroll->Move(comboPopWidth - scrollWidth, 0, scrollWidth, 0, 1);
    ShowWindow(bar, SW_HIDE);
  }
}

int VoComboPopup::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  // Any other timer is ignored.
  if (wParam != kSlideTimer) return 1;
  if (SlideAtEnd(hwnd)) {
    // The bar is placed only after the popup takes its target, not during the slide.
    PlaceAtTarget();
    PlaceBar();
    EndSlide(hwnd);
  } else {
    GrowSlide();
  }
  return 1;
}

int VoComboPopup::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != vo_cmd::kVerticalBar) return 1;
  // The bar's position is 1-based: position 1 shows the list from the first row.
  startRow = (int)lParam - 1;
  Draw();
  InvalidateRows(hwnd);
  return 1;
}

int VoComboPopup::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  // Lights the row under a client point; false off the rows, where the tracking ends. The bar's
  // strip counts as off whether or not the bar shows.
  auto track = [this, hwnd](POINT pt) {
    // A negative row means the point is off the rows or on the bar's strip.
    int row = VoRowAt(hwnd, pt, rowHeight, scrollWidth);
    if (row < 0) return false;
    // Only a change of row causes a redraw.
    if (row != movingRow) {
      movingRow = row;
      Draw();
      InvalidateRows(hwnd);
    }
    return true;
  };
  // Each move lights the row where it happened, the one that starts the tracking too: a quick
  // hand moves the pointer onto a row and clicks with that single move, and the click has to
  // choose the row it lands on, not the row lit before.
  if (!track({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 1;
  // Capture keeps the moves coming when the pointer leaves the popup, so leaving is seen and ends
  // the tracking.
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    // The message's own position: the pointer may be elsewhere by the time it is read.
    POINT pt = msg.pt;
    ScreenToClient(hwnd, &pt);
    if (msg.message == WM_LBUTTONUP) {
      ReleaseCapture();
      // The release chooses the row under it, wherever the moves before it were merged.
      track(pt);
      // Posted, not sent, so OnLButtonUp runs after this loop has returned, with selStr taken from
      // the redraw of the row just lit.
      PostMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 1;
    }
    if (msg.message != WM_MOUSEMOVE) {
      // Other messages are dispatched inside the loop, and a false return ends the tracking.
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    // A move off the rows ends the tracking and gives the capture back.
    if (!track(pt)) {
      ReleaseCapture();
      return 1;
    }
  }
}

int VoComboPopup::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The chosen row is looked up by the hover row's text held in selStr.
  VoStringElement* row = stringList ? stringList->SeachStringElm(selStr) : nullptr;
  // A pen or font row is also remembered as the chosen pen or font; other rows leave those as they
  // were.
  if (VoStringPenElement* pen = dynamic_cast<VoStringPenElement*>(row)) selPenElm = pen;
  if (VoStringFontElement* font = dynamic_cast<VoStringFontElement*>(row)) selFontElm = font;
  return VoPopupControl::OnLButtonUp(hwnd, wParam, lParam);
}

int VoComboPopup::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case VK_UP: {
      // movingRow counts visible rows from startRow. At the top row the list scrolls instead, but
      // only when the bar shows.
      if (movingRow > 0) {
        movingRow--;
      } else if (BarVisible()) {
        ScrollBack();
      }
      Draw();
      InvalidateRows(hwnd);
      return 0;
    }
    case VK_DOWN: {
      int count = stringList ? stringList->GetElmCount() : 0;
      // lastRow is the last row the previous Draw fitted. The count check stops the hover at the
      // last entry of a list shorter than the view.
      if (movingRow < lastRow) {
        if (movingRow < count - 1) movingRow++;
      } else if (BarVisible()) {
        ScrollForward();
      }
      Draw();
      InvalidateRows(hwnd);
      return 0;
    }
    case VK_RETURN: {
      // The listener hears the choice as a button release with 13, the Enter key code. Telling it
      // may end the popup's window, so the steps after it check IsWindow first.
      NotifyListener(WM_LBUTTONUP, 13);
      // An element's area moves its focus on to the next element.
      if (!listenerCtrl && listenerElm && IsWindow(hwnd)) {
        SendMessageA(listenerElm->GetHWND(), WM_KEYDOWN, VK_RIGHT, (LPARAM)hwnd);
      }
      // The owner moves its focus on, as after any field's Down key.
      if (IsWindow(hwnd)) VoControl::OnKeyDown(hwnd, VK_DOWN, lParam);
      return 0;
    }
    case VK_LEFT:
    case VK_RIGHT: {
      // Left and Right reach only an element listener; with a control listener, or with none, they
      // are swallowed.
      if (!listenerCtrl && listenerElm) SendMessageA(listenerElm->GetHWND(), WM_KEYDOWN, wParam, (LPARAM)hwnd);
      return 0;
    }
    // Other keys return 1, while the keys handled above return 0.
    default: {
      return 1;
    }
  }
}

int VoComboPopup::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  if (!BarVisible()) return 1;
  // The delta is signed in the high word and is positive when the wheel is rolled away from the
  // user, which scrolls back. Each message moves one step, whatever its size.
  short delta = (short)HIWORD(wParam);
  if (delta > 0) ScrollBack();
  if (delta < 0) ScrollForward();
  return 1;
}

void VoComboPopup::Draw() { DrawRows(kRowsByKind); }

void VoComboPopup::DrawRows(RowMode mode) {
  // Drawing needs both the back bitmap's DC and the window.
  if (!memHDC || !hWnd) return;
  // The base draws first, and the rows go over it.
  VoPopupControl::Draw();
  RECT client;
  GetClientRect(hWnd, &client);
  HDC hdc = memHDC;
  // The font guard outlives the selection guard, so the font is deselected before it is deleted.
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  SetBkMode(hdc, fontable->GetMojiBKMode());
  SetTextColor(hdc, fontable->GetFontC()->GetDefCr());

  int rowLeft = client.left + fontable->GetLeftIndent();
  // Check rows stop 8 pixels short of the right edge.
  int rowRight = mode == kCheckRows ? client.right - kCheckRowRightGap : client.right;
  RECT hover = {rowLeft, client.top + movingRow * rowHeight, rowRight, client.top + (movingRow + 1) * rowHeight};
  // The hover box is drawn only when it lies wholly inside the client area.
  if (hover.top >= client.top && hover.bottom <= client.bottom) {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetOverCr()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, hoverBrush);
    Rectangle(hdc, hover.left, hover.top, hover.right, hover.bottom);
  }

  // selStr is cleared on every draw and refilled only when the hover row is drawn, so a hover past
  // the last row leaves it empty.
  memset(selStr, 0, sizeof(selStr));
  if (!stringList || rowHeight <= 0) return;
  int placed = 0;
  int i = 0;
  lastRow = 0;
  for (VoStringElement* e = stringList->GetFirstStringElm(); e; e = e->GetNextStringElm(), ++i) {
    // startRow counts list entries, and the entries before it are skipped.
    if (i < startRow) continue;
    RECT row = {rowLeft, client.top + placed * rowHeight, rowRight, client.top + (placed + 1) * rowHeight};
    // A row that would cross the bottom is not drawn. With 100 pixels and rows of 20, five rows
    // fit and lastRow ends at 4.
    if (row.bottom > client.bottom) break;
    lastRow = placed;
    RECT text = row;
    if (mode == kCheckRows) {
      VoStringCheckElement* check = dynamic_cast<VoStringCheckElement*>(e);
      // A 14-pixel box, 2 pixels in from the row's corner. An element that is not a check element
      // draws unticked.
      RECT box = {rowLeft + 2, row.top + 2, rowLeft + 16, row.top + 16};
      DrawCheckBox(hdc, &box, GetGray2Cr(), kCheckFillCr, kCheckTickCr, check ? check->GetChecked() : 0);
      text.left = rowLeft + kCheckTextLeft;
      DrawTextA(hdc, e->GetStr(), -1, &text, fontable->GetFormat());
    } else if (mode == kKeyRows) {
      DrawTextA(hdc, e->GetStr(), -1, &text, fontable->GetFormat());
    } else if (VoStringIconElement* icon = dynamic_cast<VoStringIconElement*>(e)) {
      if (icon->GetDefIcon()) {
        // The icon sits 2 pixels from the client's left edge, not at rowLeft, and the text shifts
        // only when there is an icon.
        DrawIconEx(hdc, 2, row.top + 2, icon->GetDefIcon(), kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
        text.left += kIconTextShift;
      }
      DrawTextA(hdc, e->GetStr(), -1, &text, fontable->GetFormat());
    } else if (VoStringPenElement* pen = dynamic_cast<VoStringPenElement*>(e)) {
      DrawPenSample(hdc, row, pen);
      DrawTextA(hdc, e->GetStr(), -1, &text, fontable->GetFormat());
    } else if (VoStringFontElement* fontRow = dynamic_cast<VoStringFontElement*>(e)) {
      DrawFontRow(hdc, &text, fontRow);
    } else if (VoStringColorElement* colour = dynamic_cast<VoStringColorElement*>(e)) {
      SetTextColor(hdc, colour->GetColorable()->GetDefCr());
      DrawTextA(hdc, e->GetStr(), -1, &text, fontable->GetFormat());
      // The default text colour comes back for the rows after this one.
      SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
    } else {
      DrawTextA(hdc, e->GetStr(), -1, &text, fontable->GetFormat());
    }
    if (placed == movingRow) {
      char* chosen = e->GetStr();
      // In key rows selStr takes the key string, not the shown text. A row that is not a key
      // element gives an empty string.
      if (mode == kKeyRows) {
        VoStringKeyElement* key = dynamic_cast<VoStringKeyElement*>(e);
        chosen = key ? key->GetKeyStr() : const_cast<char*>("");
      }
      // The copy is bounded by the size of selStr.
      VoStrCopy(selStr, sizeof(selStr), chosen);
    }
    placed++;
  }
}

// ---- key rows ----

VoComboKeyPopup::VoComboKeyPopup(char* caption, int x, int y, int width, int height)
    : VoComboPopup(caption, x, y, width, height) {}

VoComboKeyPopup::~VoComboKeyPopup() {}

void VoComboKeyPopup::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // Unlike the plain popup, this one is made visible and is not kept with VoKeepStandbyPopup.
  hWnd = CreateVoControlWindow("vocombokeypopup", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner,
                               nullptr, VoWindowInstance(owner), nullptr);
}

void VoComboKeyPopup::Draw() { DrawRows(kKeyRows); }
