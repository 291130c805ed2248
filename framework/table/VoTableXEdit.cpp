// The grid's in-cell editor and the list of selected cells.
#include "base/VoCompat.h"
#include "table/VoTableXData.h"
#include "base/VoSjis.h"
#include "table/VoTableXDataInternal.h"

#include <stdlib.h>

namespace {
// Snapshot of the last left press noted on a grid area: the area window, the time of the message
// that carried it, and its screen point.
struct Press {
  HWND area;
  LONG time;
  POINT screen;
};
// An area of nullptr means no first press is waiting; VoTableXIsSecondPress clears it again after
// a match.
Press g_lastPress = {nullptr, 0, {0, 0}};
}  // namespace

// Overwrites any earlier press, so only the most recent press on any area can start a pair.
void VoTableXNotePress(HWND area, POINT screen) { g_lastPress = {area, GetMessageTime(), screen}; }

// A press counts as second only on the same area, within the double-click time, and within half
// the double-click box on each axis of the noted point.
bool VoTableXIsSecondPress(HWND area, POINT screen) {
  Press first = g_lastPress;
  if (first.area == nullptr || first.area != area) return false;
  // The difference is taken as DWORD, so a tick count that wraps between the presses still gives
  // the small elapsed value; a first press at 1000 and this one at 1300 give 300 ms.
  if ((DWORD)(GetMessageTime() - first.time) > GetDoubleClickTime()) return false;
  // With a 4-pixel double-click box, a move of 3 pixels in x fails (3 > 2) and a move of 2 passes.
  if (abs(screen.x - first.screen.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
      abs(screen.y - first.screen.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2) {
    return false;
  }
  // Consuming the first press makes a third quick press start a new pair instead of forming a
  // second double click.
  g_lastPress.area = nullptr;
  return true;
}

// ---- VoTableSelectNumberElement / VoTableSelectNumberList ----

VoTableSelectNumberElement::VoTableSelectNumberElement() : rowNum(0), columnNum(0), next(nullptr), prev(nullptr) {}
VoTableSelectNumberElement::~VoTableSelectNumberElement() {}

// Resets the cell numbers and drops both links without touching the neighbours they pointed at.
void VoTableSelectNumberElement::initialize() {
  rowNum = columnNum = 0;
  next = prev = nullptr;
}

// head is a sentinel that never holds a cell; last starts at it so CreateElm can always link after
// last.
VoTableSelectNumberList::VoTableSelectNumberList() : head(new VoTableSelectNumberElement()), last(nullptr) {
  last = head;
}

VoTableSelectNumberList::~VoTableSelectNumberList() {
  Release();
  delete head;
}

// Deletes every element after the sentinel, then empties the list; the sentinel itself is kept for
// reuse.
void VoTableSelectNumberList::Release() {
  VoTableSelectNumberElement* e = head->GetNextElm();
  while (e) {
    VoTableSelectNumberElement* next = e->GetNextElm();
    delete e;
    e = next;
  }
  head->SetNextElm(nullptr);
  last = head;
}

void VoTableSelectNumberList::initialize() {
  head->initialize();
  last = head;
}

// Appends after last in constant time; the same row and column may be added more than once.
VoTableSelectNumberElement* VoTableSelectNumberList::CreateElm(int row, int column) {
  VoTableSelectNumberElement* e = new VoTableSelectNumberElement();
  e->SetRowNum(row);
  e->SetColumnNum(column);
  last->SetNextElm(e);
  e->SetPrevElm(last);
  last = e;
  return e;
}

// Returns 0 for an empty list, and also when no column number is above 0.
int VoTableSelectNumberList::GetLastColumnNumber() {
  int most = 0;
  for (VoTableSelectNumberElement* e = head->GetNextElm(); e; e = e->GetNextElm()) {
    if (e->GetColumnNum() > most) most = e->GetColumnNum();
  }
  return most;
}

// Walks the whole chain on every call.
int VoTableSelectNumberList::GetCount() {
  int n = 0;
  for (VoTableSelectNumberElement* e = head->GetNextElm(); e; e = e->GetNextElm()) ++n;
  return n;
}

// ---- VoTableXEdit ----

VoTableXEdit::VoTableXEdit(char* caption, int x, int y, int w, int h) : VoEdit(caption, x, y, w, h), element(nullptr) {}

// ES_AUTOHSCROLL lets text longer than the cell scroll instead of stopping input.
void VoTableXEdit::Show(HWND parent, int id) {
  CreateEditWindow(parent, id, 0, "EDIT", GetCaption(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL);
}

// Returns 1 to let the edit handle the key itself, or 0 after passing it to the parent area so the
// area moves between cells.
int VoTableXEdit::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  bool toArea = wParam == VK_RETURN || wParam == VK_UP || wParam == VK_DOWN;
  if (wParam == VK_LEFT || wParam == VK_RIGHT) {
    int charPos = 0, lineLength = 0;
    // Left leaves the editor only with the caret at position 0, and right only at the line's end,
    // so arrows still move the caret inside the text.
    CaretPlace(hwnd, &charPos, &lineLength);
    toArea = (wParam == VK_LEFT && charPos == 0) || (wParam == VK_RIGHT && charPos == lineLength);
  }
  if (!toArea) return 1;
  SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
  return 0;
}

int VoTableXEdit::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnSetFocus(hwnd, wParam, lParam);
  if (element == nullptr) return 1;
  // Number-only cells and cells with IME off have the input context detached; other cells get it
  // back and drop the number-only mode.
  if (element->GetNumberOnly() || !element->GetIMEon()) {
    DetachContext(hwnd);
  } else {
    RestoreContext(hwnd);
    SetNumberOnly(0);
  }
  return 1;
}

int VoTableXEdit::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoEdit::OnKillFocus(hwnd, wParam, lParam);
  VoTableXDataStrElement* cell = element;
  // The cell is let go at once: the model may be replaced before the editor is used again.
  element = nullptr;
  if (cell) {
    if (cell->GetEditOk() && !cell->GetLocked()) {
      char* whole = ReadWholeText(hwnd);
      char text[kTextSize];
      // The copy is capped at kTextSize - 1 bytes, leaving room for the terminator in the
      // kTextSize buffer.
      VoStrCopyN(text, sizeof(text), whole, kTextSize - 1);
      delete[] whole;
      cell->SetStr(text);
    }
    // Reattaches the context that OnSetFocus detached for cells with IME off.
    if (!cell->GetIMEon()) RestoreContext(hwnd);
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  HWND area = GetParent(hwnd);
  // The area is told of the loss with the editor's window as lParam.
  if (area) SendMessageA(area, WM_KILLFOCUS, 0, (LPARAM)hwnd);
  return 1;
}

LRESULT VoTableXEdit::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    POINT screen = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Screen coordinates let this press be compared with presses noted in the area's own client
    // coordinates.
    ClientToScreen(hwnd, &screen);
    if (VoTableXIsSecondPress(GetParent(hwnd), screen)) message = WM_LBUTTONDBLCLK;
  }
  if (message == WM_LBUTTONDBLCLK) {
    HWND area = GetParent(hwnd);
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The point is mapped before the edit handles the click; the IsWindow check below skips the
    // repeat if the editor window is gone by then.
    MapWindowPoints(hwnd, area, &pt, 1);
    LRESULT rc = VoEdit::VoControlWndProc(hwnd, message, wParam, lParam);
    if (area && IsWindow(hwnd))
      SendMessageA(area, WM_LBUTTONDBLCLK, wParam, MAKELPARAM((WORD)(SHORT)pt.x, (WORD)(SHORT)pt.y));
    return rc;
  }
  return VoEdit::VoControlWndProc(hwnd, message, wParam, lParam);
}
