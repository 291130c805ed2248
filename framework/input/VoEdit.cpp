// The edit wrapper: binding of the EDIT window, message routing, key hand-over, input-method
// control and the focus-loss clean-ups. Texts are read whole (sized by the window's text
// length) and cut only where a fixed field takes them, at a character boundary.
#include "base/VoCompat.h"
#include "input/VoEdit.h"

#include <imm.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "window/VoPanelControlElement.h"
#include "window/VoWindowInstance.h"

namespace {
// The limits the shared edits had before an element's own limit replaced them, by window.
std::map<HWND, LRESULT>& OwnLimits() {
  static std::map<HWND, LRESULT> limits;
  return limits;
}
// The byte limits of the elements the shared edits serve now, by window.
std::map<HWND, int>& ByteLimits() {
  static std::map<HWND, int> limits;
  return limits;
}

// The messages after which the edit may hold more text than before: typing, the input method,
// pasting and undo by key or message, and a text set whole. An input method's text counts only
// once it is taken: the edit keeps where an unfinished composition stands, and trimming it
// then would let the next composition step replace text past the caret.
bool MayAddText(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_IME_COMPOSITION:
      return (lParam & GCS_RESULTSTR) != 0;
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_KEYDOWN:
    case WM_PASTE:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL:
    case WM_SETTEXT:
      return true;
    default:
      return false;
  }
}

// The edit counts its limit in characters (Wine's does, whatever the window's code page), but a
// field kept in a fixed buffer keeps bytes: a text past the bytes loses what came in last, the
// characters before the caret where an insertion ends (the end for a text set whole), whole
// characters only.
void KeepWithinByteLimit(HWND hwnd) {
  static thread_local bool trimming = false;
  auto found = ByteLimits().find(hwnd);
  if (found == ByteLimits().end() || trimming) return;
  const int limit = found->second;
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= limit / 2) return;
  std::wstring text((size_t)length + 1, L'\0');
  text.resize((size_t)GetWindowTextW(hwnd, &text[0], length + 1));
  auto bytesOf = [](const wchar_t* from, int count) {
    return count > 0 ? WideCharToMultiByte(CP_ACP, 0, from, count, nullptr, 0, nullptr, nullptr) : 0;
  };
  int excess = bytesOf(text.data(), (int)text.size()) - limit;
  if (excess <= 0) return;
  DWORD selEnd = 0;
  SendMessageW(hwnd, EM_GETSEL, 0, (LPARAM)&selEnd);
  int end = (int)selEnd < (int)text.size() ? (int)selEnd : (int)text.size();
  if (end == 0) end = (int)text.size();
  int from = end;
  while (from > 0 && excess > 0) {
    // A surrogate pair is one character, and one substitute byte.
    int step = from >= 2 && IS_LOW_SURROGATE(text[from - 1]) && IS_HIGH_SURROGATE(text[from - 2]) ? 2 : 1;
    from -= step;
    excess -= bytesOf(&text[from], step);
  }
  trimming = true;
  SendMessageW(hwnd, EM_SETSEL, (WPARAM)from, (LPARAM)end);
  SendMessageW(hwnd, EM_REPLACESEL, FALSE, (LPARAM)L"");
  trimming = false;
}
}  // namespace

VoEdit::VoEdit(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      editProc(nullptr),
      furiganaEdit(nullptr),
      cutZero(0),
      hankakuNum(0),
      font(nullptr),
      saveHimc(nullptr),
      listener(nullptr),
      listenerElm(nullptr) {
  backGroundC->SetDefCr(0);
  backGroundC->SetOverCr(0);
  backGroundC->SetSelectCr(0);
  fontable->SetFontSize(10);
}

VoEdit::~VoEdit() {
  // A window still bound to this object (its owner deleted the object first, or a variant
  // that does not route WM_DESTROY) is handed back to the EDIT procedure, so no later message
  // reaches the deleted object. The window itself stays the owner's.
  if (hWnd && IsWindow(hWnd) && editProc && (VoEdit*)GetWindowLongPtrA(hWnd, GWLP_USERDATA) == this) {
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)editProc);
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
  }
  if (font) DeleteObject(font);
}

HWND VoEdit::CreateEditWindow(HWND parent, int id, DWORD exStyle, const char* className, const char* text,
                              DWORD style) {
  hMenu = (HMENU)(INT_PTR)id;
  hInst = VoWindowInstance(parent);
  HWND hwnd = CreateWindowExA(exStyle, className, text, style, left, top, width, height, parent, hMenu, hInst, nullptr);
  hWnd = hwnd;
  if (!hwnd) {
    char number[16];
    snprintf(number, sizeof(number), "%lu", GetLastError());
    MessageBoxA(VoModalOwner(parent), number, "CreateWindow:error", MB_OK);
    return nullptr;
  }
  BindWindow();
  return hwnd;
}

void VoEdit::BindWindow() {
  SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)this);
  Fontinitialize();
  editProc = (WNDPROC)GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
  SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)VoControl::DispatchVoControlWndProc);
}

// No ES_AUTOHSCROLL: a single-line field takes no more text than fits its width.
void VoEdit::Show(HWND parent, int id) {
  CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER);
}

void VoEdit::initialize() {
  if (!hWnd) return;
  BindWindow();
}

LRESULT VoEdit::CallEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!editProc) return DefWindowProcA(hwnd, message, wParam, lParam);
  LRESULT result = CallWindowProcA(editProc, hwnd, message, wParam, lParam);
  if (MayAddText(message, lParam)) KeepWithinByteLimit(hwnd);
  return result;
}

LRESULT VoEdit::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RouteEditMessage(
      hwnd, message, wParam, lParam,
      kRouteDestroy | kRouteSetFocus | kRouteKillFocus | kRouteKeyDown | kRouteChar | kRouteTimer | kRouteMouseMove);
}

LRESULT VoEdit::RouteEditMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned routes) {
  switch (message) {
    case WM_DESTROY: {
      // A later window may get the same handle: it must not be given this one's own limit back.
      OwnLimits().erase(hwnd);
      ByteLimits().erase(hwnd);
      // OnDestroy puts the EDIT procedure back; the saved copy still answers this message.
      if (routes & kRouteDestroy) OnDestroy(hwnd, wParam, lParam);
      return CallEditProc(hwnd, message, wParam, lParam);
    }
    case WM_SETFOCUS: {
      if ((routes & kRouteSetFocus) && !OnSetFocus(hwnd, wParam, lParam)) return 0;
      return CallEditProc(hwnd, message, wParam, lParam);
    }
    case WM_KILLFOCUS: {
      if ((routes & kRouteKillFocus) && !OnKillFocus(hwnd, wParam, lParam)) return 0;
      return CallEditProc(hwnd, message, wParam, lParam);
    }
    case WM_KEYDOWN: {
      if ((routes & kRouteKeyDown) && !OnKeyDown(hwnd, wParam, lParam)) return 0;
      return CallEditProc(hwnd, message, wParam, lParam);
    }
    case WM_CHAR: {
      if ((routes & kRouteChar) && !OnChar(hwnd, wParam, lParam)) return 0;
      return CallEditProc(hwnd, message, wParam, lParam);
    }
    case WM_TIMER: {
      if (routes & kRouteTimer) OnTimer(hwnd, wParam, lParam);
      return CallEditProc(hwnd, message, wParam, lParam);
    }
    case WM_MOUSEMOVE: {
      if (routes & kRouteMouseMove) OnMouseMove(hwnd, wParam, lParam);
      return CallEditProc(hwnd, message, wParam, lParam);
    }
    default: {
      return CallEditProc(hwnd, message, wParam, lParam);
    }
  }
}

int VoEdit::OnDestroy(HWND hwnd, WPARAM, LPARAM) {
  if (editProc) SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)editProc);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  VoUncountWindow(hwnd);
  return 1;
}

int VoEdit::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (GetFocus() != hwnd) SendMessageA(GetParent(hwnd), WM_MOUSEMOVE, wParam, lParam);
  return 1;
}

int VoEdit::OnLButtonDown(HWND, WPARAM, LPARAM) { return 1; }

int VoEdit::OnTimer(HWND, WPARAM, LPARAM) { return 1; }

void VoEdit::CaretPlace(HWND hwnd, int* charPos, int* lineLength) {
  POINT caret = {0, 0};
  GetCaretPos(&caret);
  LRESULT place = SendMessageA(hwnd, EM_CHARFROMPOS, 0, MAKELPARAM(caret.x, caret.y));
  *charPos = LOWORD(place);
  *lineLength = (int)SendMessageA(hwnd, EM_LINELENGTH, (WPARAM)*charPos, 0);
}

int VoEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case VK_RETURN:
    case VK_UP:
    case VK_DOWN: {
      // Enter moves on like Down.
      WPARAM key = wParam == VK_RETURN ? VK_DOWN : wParam;
      SendMessageA(GetParent(hwnd), WM_KEYDOWN, key, (LPARAM)this);
      return 0;
    }
    case VK_RIGHT:
    case VK_LEFT: {
      int charPos = 0;
      int lineLength = 0;
      CaretPlace(hwnd, &charPos, &lineLength);
      if (wParam == VK_RIGHT && charPos == lineLength) return VoControl::OnKeyDown(hwnd, VK_DOWN, lParam);
      if (wParam == VK_LEFT && charPos == 0) return VoControl::OnKeyDown(hwnd, VK_UP, lParam);
      return VoControl::OnKeyDown(hwnd, wParam, lParam);
    }
    default: {
      return VoControl::OnKeyDown(hwnd, wParam, lParam);
    }
  }
}

int VoEdit::OnChar(HWND, WPARAM wParam, LPARAM) {
  if (wParam == VK_RETURN || wParam == VK_TAB) return 0;
  return 1;
}

void VoEdit::DetachContext(HWND hwnd) {
  HIMC previous = ImmAssociateContext(hwnd, nullptr);
  // A window already detached answers null: keep the context it had before, or it is lost.
  if (previous) saveHimc = previous;
}

void VoEdit::RestoreContext(HWND hwnd) {
  if (!saveHimc) return;
  ImmAssociateContext(hwnd, saveHimc);
  saveHimc = nullptr;
}

int VoEdit::OnSetFocus(HWND hwnd, WPARAM, LPARAM) {
  if (GetWindowLongPtrA(hwnd, GWL_STYLE) & ES_NUMBER) DetachContext(hwnd);
  return 1;
}

char* VoEdit::ReadWholeText(HWND hwnd) {
  int length = GetWindowTextLengthA(hwnd);
  if (length < 0) length = 0;
  // A rich edit answers its length in characters, not bytes: room for two bytes each, or a
  // Japanese text would come back cut in half.
  int room = length * 2 + 1;
  char* text = new char[room]();
  GetWindowTextA(hwnd, text, room);
  return text;
}

int VoEdit::OnKillFocus(HWND hwnd, WPARAM, LPARAM) {
  if (cutZero) {
    // The whole text is cleaned: cutting it to a fixed buffer first would drop its tail.
    char* text = ReadWholeText(hwnd);
    const char* start = text;
    while (*start == '0') start++;
    SetWindowTextA(hwnd, start);
    delete[] text;
  }
  if (hankakuNum) {
    // Written back unchanged: the rewrite resets the caret and tells the parent of a change.
    char* text = ReadWholeText(hwnd);
    SetWindowTextA(hwnd, text);
    delete[] text;
  }
  if (GetWindowLongPtrA(hwnd, GWL_STYLE) & ES_NUMBER) RestoreContext(hwnd);
  return 1;
}

int VoEdit::OnIME_Composition(HWND hwnd, WPARAM, LPARAM lParam) {
  if (!furiganaEdit) return 1;
  HIMC himc = ImmGetContext(hwnd);
  if (himc && (lParam & GCS_RESULTREADSTR)) {
    char reading[kFuriganaSize] = {0};
    LONG bytes = ImmGetCompositionStringA(himc, GCS_RESULTREADSTR, nullptr, 0);
    if (bytes > 0) {
      // The reading is taken whole and cut at a character boundary, never mid-character.
      char* whole = new char[bytes + 1]();
      LONG got = ImmGetCompositionStringA(himc, GCS_RESULTREADSTR, whole, bytes);
      if (got > 0 && got <= bytes) {
        whole[got] = '\0';
        VoStrCopy(reading, sizeof(reading), whole);
      }
      delete[] whole;
    }
    HWND partner = furiganaEdit->GetHWND();
    char* old = ReadWholeText(partner);
    char joined[kFuriganaSize] = {0};
    VoStrCopy(joined, sizeof(joined), old);
    VoStrAppend(joined, sizeof(joined), reading);
    delete[] old;
    SetWindowTextA(partner, joined);
  }
  if (himc) ImmReleaseContext(hwnd, himc);
  return 1;
}

void VoEdit::Fontinitialize() {
  VoWindowDC dc(hWnd);
  HFONT made = VoCreateFontFromFontable(dc, fontable);
  SendMessageA(hWnd, WM_SETFONT, (WPARAM)made, 0);
  // The old font is deleted only once the window has let go of it.
  if (font) DeleteObject(font);
  font = made;
}

void VoEdit::UpdateFont() { VoEdit::Fontinitialize(); }

int VoEdit::isReadOnly() { return (GetWindowLongPtrA(hWnd, GWL_STYLE) & ES_READONLY) ? 1 : 0; }

void VoEdit::SetReadOnly(int flag) { SendMessageA(hWnd, EM_SETREADONLY, (WPARAM)flag, 0); }

int VoEdit::isNumberOnly() { return (GetWindowLongPtrA(hWnd, GWL_STYLE) & ES_NUMBER) ? 1 : 0; }

namespace {
void ChangeStyle(HWND hwnd, LONG_PTR bits, int on) {
  LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
  style = on ? (style | bits) : (style & ~bits);
  SetWindowLongPtrA(hwnd, GWL_STYLE, style);
}
}  // namespace

void VoEdit::SetNumberOnly(int flag) {
  if (flag) {
    DetachContext(hWnd);
    ChangeStyle(hWnd, ES_NUMBER, 1);
  } else {
    RestoreContext(hWnd);
    ChangeStyle(hWnd, ES_NUMBER, 0);
  }
}

void VoEdit::SetNoJapanese(int flag) {
  if (flag) {
    DetachContext(hWnd);
  } else {
    RestoreContext(hWnd);
  }
}

void VoEdit::SetBorder(int flag) {
  ChangeStyle(hWnd, WS_BORDER, flag);
  InvalidateRect(hWnd, nullptr, TRUE);
}

void VoEdit::SetESRight(int flag) { ChangeStyle(hWnd, ES_RIGHT, flag); }

void VoEdit::SetESCenter(int flag) { ChangeStyle(hWnd, ES_CENTER, flag); }

namespace {
// Gives a lent edit the limit of the element it now serves, or its own limit back.
void LendLimit(HWND hwnd, const VoPanelControlElement* element) {
  if (!hwnd) return;
  // As many characters as bytes: a character is at least one, so the edit never stops earlier.
  const int limit = VoElementEditLimit(element);
  if (limit > 0 && VoElementEditLimitInBytes(element)) {
    ByteLimits()[hwnd] = limit;
  } else {
    ByteLimits().erase(hwnd);
  }
  auto own = OwnLimits().find(hwnd);
  if (limit > 0) {
    if (own == OwnLimits().end()) OwnLimits()[hwnd] = SendMessageA(hwnd, EM_GETLIMITTEXT, 0, 0);
    SendMessageA(hwnd, EM_LIMITTEXT, (WPARAM)limit, 0);
  } else if (own != OwnLimits().end()) {
    SendMessageA(hwnd, EM_LIMITTEXT, (WPARAM)own->second, 0);
    OwnLimits().erase(own);
  }
}
}  // namespace

void VoEdit::TakeElementValue(VoPanelControlElement* element, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (element) {
    LendLimit(hwnd, element);
    SetCaption(element->GetCaption());
  }
  VoEdit::OnSetFocus(hwnd, wParam, lParam);
}

void VoEdit::GiveElementText(VoPanelControlElement*& element, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (element) {
    char* text = ReadWholeText(hwnd);
    element->SetCaption(text);
    delete[] text;
  }
  VoEdit::OnKillFocus(hwnd, wParam, lParam);
  if (element) element->OnKillFocus(element->GetHWND(), 0, (LPARAM)hwnd);
}
