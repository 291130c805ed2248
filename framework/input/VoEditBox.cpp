// Collecting boxes and the canvas multi-line field.
#include "base/VoCompat.h"
#include "input/VoEditBox.h"

#include <string.h>

#include "window/VoPanelControlElement.h"

namespace {
// Wraps long lines (no ES_AUTOHSCROLL) and scrolls vertically with a bar; VoEditBox uses it, and
// so does VoEditMultiLine when viewScroll is set.
const DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE;
// No scroll bar and no border: lines scroll sideways instead of wrapping.
const DWORD kGrowingStyle = WS_CHILD | WS_VISIBLE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE;
}  // namespace

void VoAppendEditText(HWND hwnd, int maxStr, const char* text) {
  if (!hwnd) return;
  if (!text) text = "";
  // Counted in long long so that the length plus the addition cannot overflow. With maxStr 100, 95
  // bytes held and 10 added, 105 passes the limit and the box is emptied.
  long long current = GetWindowTextLengthA(hwnd);
  // The window refuses what passes its limit: emptying it first keeps the new text whole
  // instead of silently dropping it once the box is full.
  if (current > maxStr || current + (long long)strlen(text) > maxStr) SetWindowTextA(hwnd, "");
  // Read again because the box may just have been emptied. Collapsing the selection to the end
  // makes EM_REPLACESEL insert there instead of replacing what the user selected.
  int end = GetWindowTextLengthA(hwnd);
  SendMessageA(hwnd, EM_SETSEL, (WPARAM)end, (LPARAM)end);
  SendMessageA(hwnd, EM_REPLACESEL, FALSE, (LPARAM)text);
  SendMessageA(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
}

VoEditBox::VoEditBox(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height), maxStr(kDefaultMaxStr) {
  fontable->SetFontSize(10);
}

VoEditBox::~VoEditBox() {}

void VoEditBox::Show(HWND parent, int id) {
  HWND hwnd = CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), kBoxStyle);
  // The limit is taken from maxStr only here, so SetMaxStr must come before Show.
  if (hwnd) SendMessageA(hwnd, EM_LIMITTEXT, (WPARAM)maxStr, 0);
}

LRESULT VoEditBox::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only hover is routed: keys, characters and focus go straight to the EDIT procedure, so Enter
  // inserts a line and no focus clean-ups run.
  return RouteEditMessage(hwnd, message, wParam, lParam, kRouteMouseMove);
}

void VoEditBox::SetText(char* text) { VoAppendEditText(hWnd, maxStr, text); }

VoEditMultiLine::VoEditMultiLine(char* caption, int x, int y, int width, int height)
    : VoEdit(caption, x, y, width, height),
      maxStr(kDefaultMaxStr),
      listenerPanelElm(nullptr),
      viewScroll(0),
      expandEdit(0) {
  fontable->SetFontSize(10);
}

VoEditMultiLine::~VoEditMultiLine() {}

void VoEditMultiLine::Show(HWND parent, int id) {
  HWND hwnd = CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), viewScroll ? kBoxStyle : kGrowingStyle);
  if (hwnd) SendMessageA(hwnd, EM_LIMITTEXT, (WPARAM)maxStr, 0);
}

LRESULT VoEditMultiLine::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RouteEditMessage(hwnd, message, wParam, lParam,
                          kRouteSetFocus | kRouteKillFocus | kRouteKeyDown | kRouteMouseMove);
}

int VoEditMultiLine::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM) {
  // Enter asks for a height kGrowStep taller and still returns 1 below, so the EDIT procedure also
  // adds the line.
  if (expandEdit && wParam == VK_RETURN) Move(left, top, width, height + kGrowStep, TRUE);
  if (wParam != VK_UP && wParam != VK_DOWN && wParam != VK_LEFT && wParam != VK_RIGHT) return 1;
  POINT caret = {0, 0};
  GetCaretPos(&caret);
  LRESULT place = SendMessageA(hwnd, EM_CHARFROMPOS, 0, MAKELPARAM(caret.x, caret.y));
  int charPos = LOWORD(place);
  int line = HIWORD(place);
  int lineCount = (int)SendMessageA(hwnd, EM_GETLINECOUNT, 0, 0);
  // EM_LINELENGTH with 0 answers the length of the first line. For the text "abc" with the caret
  // after c, charPos 3 equals 3, so Right leaves the field.
  int firstLineLength = (int)SendMessageA(hwnd, EM_LINELENGTH, 0, 0);
  bool leaves = (wParam == VK_UP && line == 0) || (wParam == VK_DOWN && line == lineCount - 1) ||
                (wParam == VK_LEFT && charPos == 0) || (wParam == VK_RIGHT && charPos == firstLineLength);
  if (!leaves) return 1;
  // The parent gets the arrow with this window in lParam; returning 0 keeps the key from the edit.
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, (LPARAM)hwnd);
  return 0;
}

int VoEditMultiLine::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  TakeElementValue(listenerPanelElm, hwnd, wParam, lParam);
  return 1;
}

int VoEditMultiLine::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  GiveElementText(listenerPanelElm, hwnd, wParam, lParam);
  return 1;
}

void VoEditMultiLine::SetText(char* text) { VoAppendEditText(hWnd, maxStr, text); }
