// The preview's page control.
#include "base/VoCompat.h"
#include "print/PageControl.h"
#include "window/VoMoveBox.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoComboControl.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The labels are writable arrays because the control constructors take char*.
char kEmpty[] = "";
char kFirstPage[] = "1";
char kPageCount[] = "500";
// lastSent starts as "0" while the current page's edit starts at "1", so the first SendListener
// finds different text and reports page 1.
const char kNothingSent[] = "0";
// The page count's edit stands this far right of the current page's.
const int kEditGap = 10;
// Room after the count for "ページ".
const int kTailWidth = 40;
}  // namespace

// The six child controls are created with zero geometry; OnSize places them. Their icons are set
// here, but they reach the button windows only in OnCreate through BM_SETIMAGE.
PageControl::PageControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      topButton(new VoIconButton(kEmpty, 0, 0, 0, 0)),
      prevButton(new VoIconButton(kEmpty, 0, 0, 0, 0)),
      nextButton(new VoIconButton(kEmpty, 0, 0, 0, 0)),
      lastButton(new VoIconButton(kEmpty, 0, 0, 0, 0)),
      nowEdit(new VoEdit(kFirstPage, 0, 0, 0, 0)),
      lastEdit(new VoEdit(kPageCount, 0, 0, 0, 0)),
      listener(nullptr) {
  VoStrCopyTo(lastSent, kNothingSent);
  topButton->SetIcon(GetTopPageIcon());
  prevButton->SetIcon(GetPrevPageIcon());
  nextButton->SetIcon(GetNextPageIcon());
  lastButton->SetIcon(GetLastPageIcon());
  VoControl* parts[] = {topButton, prevButton, nextButton, lastButton, nowEdit, lastEdit};
  for (VoControl* c : parts) controlList->AddControl(c);
}

// Each of the six child controls is destroyed and deleted; the listener is not owned and is left
// alone.
PageControl::~PageControl() {
  VoDestroyAndDelete(topButton);
  VoDestroyAndDelete(prevButton);
  VoDestroyAndDelete(nextButton);
  VoDestroyAndDelete(lastButton);
  VoDestroyAndDelete(nowEdit);
  VoDestroyAndDelete(lastEdit);
}

void PageControl::Show(HWND parent, int id) {
  // The id is kept in hMenu so that OnCreate can number the children from it and OnCommand can
  // recognise their notifications.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("printdirection", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width,
                               height, parent, hMenu, VoWindowInstance(parent), nullptr);
}

int PageControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  int id = (int)(INT_PTR)hMenu;
  VoIconButton* buttons[] = {topButton, prevButton, nextButton, lastButton};
  // With id 100, the buttons get ids 101 to 104, the current page's edit 105 and the count's edit
  // 106, which matches the tests in OnCommand.
  for (int i = 0; i < 4; ++i) {
    buttons[i]->Show(hwnd, id + 1 + i);
    if (buttons[i]->GetHWND())
      SendMessageA(buttons[i]->GetHWND(), BM_SETIMAGE, IMAGE_ICON, (LPARAM)buttons[i]->GetIcon());
  }
  nowEdit->Show(hwnd, id + 5);
  if (nowEdit->GetHWND()) {
    nowEdit->SetNoJapanese(1);
    nowEdit->SetNumberOnly(1);
    nowEdit->SetESRight(1);
  }
  lastEdit->Show(hwnd, id + 6);
  if (lastEdit->GetHWND()) {
    lastEdit->SetNoJapanese(1);
    lastEdit->SetNumberOnly(1);
    // The count's edit is read-only, so the user can change only the current page.
    lastEdit->SetReadOnly(1);
  }
  return 1;
}

int PageControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  VoIconButton* buttons[] = {topButton, prevButton, nextButton, lastButton};
  int x = 0;
  // x advances even when a button has no window, so the other buttons keep fixed places at 0, 21,
  // 42 and 63, leaving one pixel between 20-pixel buttons.
  for (VoIconButton* b : buttons) {
    if (b->GetHWND()) b->Move(x, 0, kButtonSide, kButtonSide, 1);
    x += kButtonSide + 1;
  }
  if (nowEdit->GetHWND())
    nowEdit->Move(lastButton->GetRight() + 1, lastButton->GetTop() + 1, kEditWidth, kEditHeight, 1);
  if (lastEdit->GetHWND())
    lastEdit->Move(nowEdit->GetRight() + kEditGap, nowEdit->GetTop(), kEditWidth, kEditHeight, 1);
  return 1;
}

void PageControl::Move(int x, int y, int, int, int repaint) {
  // The width is taken from where the count's edit stands now, so it is right only after OnSize
  // has placed the edits; the height is always one button side.
  VoMoveOrReport(this, x, y, lastEdit->GetRight() + kTailWidth, kButtonSide, repaint, kVoMoveBoxHwndNull);
}

void PageControl::Draw(HDC hdc, RECT* rect) {
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  VoSelectObject font(hdc, GetMidasiFont());
  // The slash is centred in the 10-pixel gap between the two edits, and the page word is drawn
  // from the count's right edge to the control's right edge.
  RECT slash = {nowEdit->GetRight(), 0, lastEdit->GetLeft(), rect->bottom};
  DrawTextA(hdc, "/", -1, &slash, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT tail = {lastEdit->GetRight(), 0, rect->right, rect->bottom};
  DrawTextA(hdc, "ページ", -1, &tail, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  SetBkMode(hdc, oldMode);
}

// At most kPageTextSize - 1 = 7 characters are read; atoi returns 0 for empty or non-numeric text,
// and for an edit without a window.
int PageControl::EditNumber(VoEdit* edit) {
  char text[kPageTextSize] = "";
  if (edit->GetHWND()) GetWindowTextA(edit->GetHWND(), text, sizeof text);
  return atoi(text);
}

int PageControl::GetNowPage() { return EditNumber(nowEdit); }
int PageControl::GetLastPage() { return EditNumber(lastEdit); }

void PageControl::SetNowEditText(char* text) {
  if (nowEdit->GetHWND()) SetWindowTextA(nowEdit->GetHWND(), text);
}

void PageControl::SetNowPage(int page) {
  char text[16];
  snprintf(text, sizeof text, "%d", page);
  SetNowEditText(text);
}

int PageControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Only the low words are compared because LOWORD(wParam) carries just 16 bits of the child's id;
  // masking (id + n) makes ids near the 16-bit limit wrap the same way.
  int id = LOWORD((UINT_PTR)hMenu);
  int from = LOWORD(wParam), code = HIWORD(wParam);
  int now = GetNowPage(), count = GetLastPage();
  if (code == BN_CLICKED && from == ((id + 1) & 0xFFFF)) {
    SetNowPage(1);
  } else if (code == BN_CLICKED && from == ((id + 2) & 0xFFFF)) {
    // Previous stops at page 1, and next stops at the count.
    if (now >= 2) SetNowPage(now - 1);
  } else if (code == BN_CLICKED && from == ((id + 3) & 0xFFFF)) {
    if (now < count) SetNowPage(now + 1);
  } else if (code == BN_CLICKED && from == ((id + 4) & 0xFFFF)) {
    SetNowPage(count);
  } else if (code == EN_KILLFOCUS && from == ((id + 5) & 0xFFFF)) {
    if (now > count)
      SetNowPage(count);
    else if (now <= 0)
      SetNowPage(1);
  } else {
    // Other commands go to default handling and produce no report.
    return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
  }
  // Every handled command asks for a report, but SendListener drops it when the text is unchanged,
  // so pressing previous on page 1 sends nothing.
  SendListener();
  return 0;
}

int PageControl::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND from = (HWND)lParam;
  VoIconButton* buttons[] = {topButton, prevButton, nextButton, lastButton};
  for (VoIconButton* b : buttons)
    if (from && from == b->GetHWND()) return OnCommand(hwnd, MAKEWPARAM(LOWORD(wParam), BN_CLICKED), lParam);
  return VoControl::OnLButtonUp(hwnd, wParam, lParam);
}

// The edit's text, not its number, is compared, so "05" and "5" count as different pages.
void PageControl::SendListener() {
  char text[kPageTextSize] = "";
  if (nowEdit->GetHWND()) GetWindowTextA(nowEdit->GetHWND(), text, sizeof text);
  if (strcmp(text, lastSent) == 0) return;
  // lastSent is updated before the listener is checked, so a change made while no listener is set
  // is never reported later.
  VoStrCopyTo(lastSent, text);
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_COMMAND, MAKEWPARAM(0, kVoPageChanged), (LPARAM)hWnd);
}
