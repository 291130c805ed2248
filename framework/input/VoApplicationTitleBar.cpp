// Application title bars: the window items report their clicks to the bar, which minimises,
// maximises onto the work area, restores or closes its parent. The rectangle saved before a
// minimise or maximise is where the restore item returns the parent.
#include "base/VoCompat.h"
#include "input/VoApplicationTitleBar.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowPlace.h"

namespace {
char kEmpty[] = "";
const int kItemWidth = 40;
const int kItemHeight = 30;
const int kTabRowTop = 6;
const int kTabRowHeight = 25;
const int kTabConLeft = 200;
const int kTabControlId = 1;
const int kFileNamePoints = 9;
const int kFileNameGap = 10;  // between the file name and the minimise item
const COLORREF kBarPenCr = 0xE0E0E0;

void DestroyAndDelete(VoControl* c) {
  VoDestroyOwnWindow(c);
  delete c;
}

// Clears an item's hover look before its command acts, and redraws it without erasing.
void Settle(VoDrawIconItem* item) {
  item->isMouseOver(0);
  if (item->GetHWND()) InvalidateRect(item->GetHWND(), nullptr, FALSE);
}
}  // namespace

// ---- application title bar ----

VoApplicationTitleBar::VoApplicationTitleBar(char* caption, int x, int y, int width, int height)
    : VoMoveTitleBar(caption, x, y, width, height),
      savedRect{0, 0, 0, 0},
      minimumItem(new VoMinimumWindowItem(kEmpty, 0, 0, 0, 0)),
      maximumItem(new VoMaximumWindowItem(kEmpty, 0, 0, 0, 0)),
      closeItem(new VoCloseWindowItem(kEmpty, 0, 0, 0, 0)),
      restoreItem(new VoRestoreWindowItem(kEmpty, 0, 0, 0, 0)),
      itemList(new VoControlList()) {
  itemList->AddControl(minimumItem);
  itemList->AddControl(maximumItem);
  itemList->AddControl(closeItem);
  itemList->AddControl(restoreItem);
}

VoApplicationTitleBar::~VoApplicationTitleBar() {
  DestroyAndDelete(minimumItem);
  DestroyAndDelete(maximumItem);
  DestroyAndDelete(closeItem);
  DestroyAndDelete(restoreItem);
  delete itemList;
}

void VoApplicationTitleBar::Show(HWND parent, int id) { ShowAs("voapplicationtitlebar", parent, id); }

// GetWindowRect gives screen coordinates, the same space the restore step passes back to
// VoMoveWindowOnScreen.
void VoApplicationTitleBar::SaveParentRect(HWND hwnd) { GetWindowRect(GetParent(hwnd), &savedRect); }

int VoApplicationTitleBar::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Base creation comes first, so the bar's window exists as the items' parent.
  VoControl::OnCreate(hwnd, wParam, lParam);
  minimumItem->Show(hwnd, kMinimize);
  maximumItem->Show(hwnd, kMaximize);
  closeItem->Show(hwnd, kClose);
  restoreItem->Show(hwnd, kRestore);
  // Restore and maximise share one slot (see OnSize), and only one of them is visible at a time;
  // maximise shows first.
  if (restoreItem->GetHWND()) ShowWindow(restoreItem->GetHWND(), SW_HIDE);
  // Gives savedRect a real value from the start.
  SaveParentRect(hwnd);
  return 1;
}

int VoApplicationTitleBar::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  int top = client.top;
  // Items are laid out from the right. For a 400-pixel client, minimise sits at 280, maximise and
  // restore both at 320, and close at 360.
  if (minimumItem->GetHWND()) minimumItem->Move(client.right - 3 * kItemWidth, top, kItemWidth, kItemHeight, TRUE);
  if (maximumItem->GetHWND()) maximumItem->Move(client.right - 2 * kItemWidth, top, kItemWidth, kItemHeight, TRUE);
  if (restoreItem->GetHWND()) restoreItem->Move(client.right - 2 * kItemWidth, top, kItemWidth, kItemHeight, TRUE);
  if (closeItem->GetHWND()) closeItem->Move(client.right - kItemWidth, top, kItemWidth, kItemHeight, TRUE);
  return 1;
}

int VoApplicationTitleBar::OnCommand(HWND hwnd, WPARAM wParam, LPARAM) {
  HWND parent = GetParent(hwnd);
  switch (LOWORD(wParam)) {
    case kMinimize: {
      Settle(minimumItem);
      // Saved before minimising so that restore returns here. The minimise itself is the parent's
      // SC_MINIMIZE handling, with lParam the bar.
      SaveParentRect(hwnd);
      SendMessageA(parent, WM_SYSCOMMAND, SC_MINIMIZE, (LPARAM)this);
      return 1;
    }
    case kMaximize: {
      Settle(maximumItem);
      // Swaps the visible item to restore before the parent moves.
      if (restoreItem->GetHWND()) ShowWindow(restoreItem->GetHWND(), SW_SHOW);
      if (maximumItem->GetHWND()) ShowWindow(maximumItem->GetHWND(), SW_HIDE);
      // Saved before the move, so restore returns to the rectangle from before the maximise.
      SaveParentRect(hwnd);
      RECT work;
      // The work area excludes the taskbar, so the parent fills it rather than the full screen.
      SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
      // Example: a work area of (0, 0, 1920, 1040) gives a 1920 by 1040 parent at the origin.
      VoMoveWindowOnScreen(parent, work.left, work.top, work.right - work.left, work.bottom - work.top, TRUE);
      return 1;
    }
    case kClose: {
      Settle(closeItem);
      // The parent may destroy this bar while handling it: nothing of the bar is touched after.
      SendMessageA(parent, WM_SYSCOMMAND, SC_CLOSE, (LPARAM)this);
      return 1;
    }
    case kRestore: {
      Settle(restoreItem);
      if (restoreItem->GetHWND()) ShowWindow(restoreItem->GetHWND(), SW_HIDE);
      if (maximumItem->GetHWND()) ShowWindow(maximumItem->GetHWND(), SW_SHOW);
      // Returns to the rectangle saved at the last minimise, maximise or creation.
      VoMoveWindowOnScreen(parent, savedRect.left, savedRect.top, savedRect.right - savedRect.left,
                           savedRect.bottom - savedRect.top, TRUE);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

int VoApplicationTitleBar::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  // Capture keeps move messages coming while the pointer leaves the bar during a drag.
  SetCapture(hwnd);
  MSG msg;
  while (VoCaptureLoopNext(hwnd, &msg)) {
    if (msg.message != WM_MOUSEMOVE) {
      // Other messages are dispatched. When dispatch says to stop, the handler returns at once,
      // skipping the release below.
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    // A move with the left button up ends the drag: the cursor goes back to normal and capture is
    // released.
    if (!(msg.wParam & MK_LBUTTON)) {
      SetCursor(normalCursor);
      break;
    }
    // The move's own point: read late on a busy machine, the cursor's present place may already
    // lie past the release.
    DragStep(hwnd, msg.pt);
  }
  // Released only if still held, since a dispatched message may already have changed the capture.
  if (GetCapture() == hwnd) ReleaseCapture();
  return 1;
}

// ---- with tabs ----

VoTabHaveApplicationTitleBar::VoTabHaveApplicationTitleBar(char* caption, int x, int y, int width, int height)
    : VoApplicationTitleBar(caption, x, y, width, height),
      tabControl(new VoTabControlX(kEmpty, 0, 0, 0, 0)),
      fileName{0},
      tabConLeft(kTabConLeft) {
  // The bar and its tab control share the pen colour of the bottom line.
  penC->SetDefCr(kBarPenCr);
  tabControl->GetPenC()->SetDefCr(kBarPenCr);
  // The tab control reports to the bar.
  tabControl->SetListener(this);
}

VoTabHaveApplicationTitleBar::~VoTabHaveApplicationTitleBar() { DestroyAndDelete(tabControl); }

void VoTabHaveApplicationTitleBar::Show(HWND parent, int id) { ShowAs("VoTabHaveApplicationTitleBar", parent, id); }

void VoTabHaveApplicationTitleBar::SetFileName(char* name) {
  VoStrCopyTo(fileName, name);
  // Redrawn with erase, so a shorter name clears the tail of the old one.
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

int VoTabHaveApplicationTitleBar::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoApplicationTitleBar::OnCreate(hwnd, wParam, lParam);
  tabControl->Show(hwnd, kTabControlId);
  return 1;
}

int VoTabHaveApplicationTitleBar::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoApplicationTitleBar::OnSize(hwnd, wParam, lParam);
  // Sizing can come before the tab control's window exists; then only the items are placed.
  if (!tabControl->GetHWND()) return 1;
  RECT client;
  GetClientRect(hwnd, &client);
  // The row ends where its last tab ends; a hidden tab keeps a stale place and is passed over.
  // With no tab the row has no width, and the whole strip drags the window.
  int rowWidth = 0;
  VoTabXList* tabs = tabControl->GetList();
  for (VoTabX* t = tabs->GetFirstTab(); t; t = tabs->GetNextTab(t)) {
    // The last visible tab in list order sets the width. Tabs at 0–80 and 80–160 give a row 160
    // wide.
    if (!t->isHidden()) rowWidth = t->GetLeft() + t->GetWidth();
  }
  // The row starts tabConLeft pixels in, 200 by default.
  tabControl->Move(tabConLeft + client.left, client.top + kTabRowTop, rowWidth, kTabRowHeight, TRUE);
  return 1;
}

void VoTabHaveApplicationTitleBar::Draw(HDC hdc, RECT* rect) {
  VoTitleBar::Draw(hdc, rect);
  if (fileName[0]) {
    // The font size is set to 9 just to create the font and then put back, so the caption keeps
    // its own size.
    int points = fontable->GetFontSize();
    fontable->SetFontSize(kFileNamePoints);
    VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
    fontable->SetFontSize(points);
    VoSelectObject selectFont(hdc, font);
    int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
    COLORREF oldColour = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
    // The file name is right-aligned between the tab row's right end and 10 pixels before the
    // minimise item, and cut with an ellipsis.
    RECT text = {tabControl->GetLeft() + tabControl->GetWidth(), rect->top, minimumItem->GetLeft() - kFileNameGap,
                 rect->bottom};
    DrawTextA(hdc, fileName, -1, &text, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
  }
  // A one-pixel line across the full width of the bar's last row.
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject selectPen(hdc, pen);
  MoveToEx(hdc, 0, rect->bottom - 1, nullptr);
  LineTo(hdc, rect->right, rect->bottom - 1);
}
