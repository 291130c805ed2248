// The table-and-canvas areas: their keys (no merge rules; Tab runs on into the next row), and
// their copy and paste of text blocks into the cells themselves. A paste writes every line it
// is given, skips cells that are disabled or missing, and tells the form which cells changed
// (32922 with the change list), as the drawing area's own paste does.
#include "base/VoCompat.h"
#include "canvas/VoTableAndCanpasCPXArea.h"

#include <string.h>

#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoCanpusPanelXAreaModel.h"
#include "window/VoWindowInstance.h"

namespace {
// A pasted cell holds at most this many bytes, terminator excluded.
const size_t kPasteCellMax = 259;

// The clipboard's text, copied out so that the clipboard is closed at once; false without one.
bool ClipboardText(HWND hwnd, std::string* text) {
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(hwnd)) return false;
  bool got = false;
  HANDLE data = GetClipboardData(CF_TEXT);
  const char* locked = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
  if (locked) {
    // The block may lack its terminator: read no further than its size.
    SIZE_T size = GlobalSize(data);
    text->assign(locked, strnlen(locked, size));
    GlobalUnlock(data);
    got = true;
  }
  CloseClipboard();
  return got;
}
}  // namespace

void VoSplitTableText(const char* text, std::vector<std::vector<std::string>>* rows) {
  rows->clear();
  if (!text) return;
  std::vector<std::string> row;
  std::string cell;
  bool cellOpen = false;
  bool cellFull = false;
  for (const char* p = text; *p;) {
    if (*p == '\t') {
      row.push_back(cell);
      cell.clear();
      cellOpen = false;
      cellFull = false;
      ++p;
      continue;
    }
    if (p[0] == '\r' && p[1] == '\n') {
      row.push_back(cell);
      rows->push_back(row);
      row.clear();
      cell.clear();
      cellOpen = false;
      cellFull = false;
      p += 2;
      continue;
    }
    int bytes = (IsDBCSLeadByteEx(932, (BYTE)*p) && p[1]) ? 2 : 1;
    // A character that does not fit whole is dropped with the rest of the cell.
    if (!cellFull && cell.size() + bytes <= kPasteCellMax) {
      cell.append(p, bytes);
    } else {
      cellFull = true;
    }
    cellOpen = true;
    p += bytes;
  }
  // The last line counts even without its CR LF.
  if (cellOpen || !row.empty()) {
    row.push_back(cell);
    rows->push_back(row);
  }
}

int VoTableCPXArea::CanpasKeyDown(HWND hwnd, WPARAM key, LPARAM lParam, int enterKey) {
  VoPanelControlElement* focused = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
  switch (key) {
    case VK_TAB:
    case VK_RIGHT:
    case VK_LEFT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN: {
      if (!focused) return 1;
      return CanpasMove(hwnd, key == VK_RETURN ? enterKey : (int)key);
    }
    case VK_DELETE: {
      return VoTableCPXArea::OnKeyDown(hwnd, key, lParam);
    }
    default: {
      break;
    }
  }
  if (VoCtrlHeld() && key == 'A') return VoTableCPXArea::OnKeyDown(hwnd, key, lParam);
  if (VoCtrlHeld() && key == 'C') return CopySelection(hwnd);
  if (VoCtrlHeld() && key == 'V') {
    CanpasPaste(hwnd);
    return 1;
  }
  if (focused) focused->OnKeyDown(hwnd, key, lParam);
  return 1;
}

int VoTableCPXArea::CanpasMove(HWND hwnd, int key) {
  VoPanelControlElement* f = focusWrapElement->GetVoPanelControlElement();
  VoPanelControlWrapListList* grid = keyDownListList;
  int r = grid->GetControlWrapElementIndex(f);
  VoPanelControlWrapList* row = VoGridRow(grid, r);
  if (!row) return 1;
  int c = row->GetControlWrapElementIndex(f);
  VoPanelControlElement* t = nullptr;
  switch (key) {
    case VK_TAB:
    case VK_RIGHT: {
      if (c == row->GetCount()) {
        // The last entry of a row: on to the first entry of the next, whatever it is.
        t = VoGridElement(VoGridRow(grid, r + 1), 1);
        break;
      }
      for (int k = c + 1; k <= row->GetCount() && !t; ++k) {
        if (VoKeyGridUsable(VoGridElement(row, k))) t = VoGridElement(row, k);
      }
      break;
    }
    case VK_LEFT: {
      int k = c - 1;
      // The first entry of a row: back from the last entry of the previous one.
      if (c == 1) {
        row = VoGridRow(grid, r - 1);
        k = row ? row->GetCount() : 0;
      }
      for (; k >= 1 && !t; --k) {
        if (VoKeyGridUsable(VoGridElement(row, k))) t = VoGridElement(row, k);
      }
      break;
    }
    case VK_DOWN:
    case VK_UP: {
      bool down = key == VK_DOWN;
      if (!down && r < 2) return 1;
      for (int k = down ? r + 1 : r - 1; k >= 1 && k <= grid->GetCount() && !t; k += down ? 1 : -1) {
        VoPanelControlWrapList* next = VoGridRow(grid, k);
        VoPanelControlElement* e = VoGridElement(next, c);
        if (!e && k == (down ? r + 1 : r - 1) && next->GetCount() > 0) e = VoGridElement(next, next->GetCount());
        if (!e) break;
        if (VoKeyGridUsable(e)) t = e;
      }
      break;
    }
    default: {
      break;
    }
  }
  if (!t || t == f) return 1;
  f->isFocus(0);
  RedrawElm(f);
  int drawLeft = GetDrawLeft(), drawTop = GetDrawTop();
  if (t->GetRight() - drawLeft > left + width) {
    ScrollBy(kVoScrollRight, t->GetWidth());
  } else if (t->GetLeft() - drawLeft < fixLeft) {
    ScrollBy(kVoScrollLeft, t->GetWidth());
  }
  if (!IsWindow(hwnd)) return 1;
  if (t->GetBottom() - drawTop > height) {
    ScrollBy(kVoScrollDown, t->GetHeight());
  } else if (t->GetTop() - drawTop < fixTop) {
    ScrollBy(kVoScrollUp, t->GetHeight());
  }
  if (!IsWindow(hwnd)) return 1;
  t->OnSetFocus(hwnd, 0, 0);
  DrawGazouPnlList();
  focusWrapElement = grid->GetControlWrapElement(t);
  return 1;
}

void VoTableCPXArea::CanpasPaste(HWND hwnd) {
  SetFocus(hwnd);
  focusWrapElement = nullptr;
  std::string text;
  if (!ClipboardText(hwnd, &text)) return;
  InvalidateRect(hwnd, nullptr, TRUE);
  VoPanelControlElement* start = GetSelectionLeftTopElm();
  int r = start ? keyDownListList->GetControlWrapElementIndex(start) : 0;
  if (r == 0) return;
  int c = VoGridRow(keyDownListList, r)->GetControlWrapElementIndex(start);
  std::vector<std::vector<std::string>> rows;
  VoSplitTableText(text.c_str(), &rows);
  Empty(changeList);
  for (size_t i = 0; i < rows.size(); ++i) {
    VoPanelControlWrapList* gridRow = VoGridRow(keyDownListList, r + (int)i);
    if (!gridRow) break;
    for (size_t k = 0; k < rows[i].size(); ++k) {
      VoPanelControlElement* target = VoGridElement(gridRow, c + (int)k);
      // A disabled cell keeps its value, as with the drawing area's paste.
      if (!target || !target->isEnable()) continue;
      target->SetCaption(const_cast<char*>(rows[i][k].c_str()));
      changeList->AddVoPanelControlWrapElement(target);
    }
  }
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  SendMessageA(GetParent(hwnd), WM_COMMAND, kVoAreaElementsChanged, 0);
}

// ---- the two areas ----

VoTableAndCanpasCPXArea::VoTableAndCanpasCPXArea(char* caption, int x, int y, int width, int height,
                                                 VoPanelElementList* elements, VoScrollControl2* vertical,
                                                 VoScrollControl2* horizontal, VoApliElement* apli)
    : VoTableCPXArea(caption, x, y, width, height, elements, vertical, horizontal, apli) {}

void VoTableAndCanpasCPXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTableAndCanpasCPXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

int VoTableAndCanpasCPXArea::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CanpasKeyDown(hwnd, wParam, lParam, VK_DOWN);
}

VoTableAndCanpasCPEnterRightXArea::VoTableAndCanpasCPEnterRightXArea(char* caption, int x, int y, int width, int height,
                                                                     VoPanelElementList* elements,
                                                                     VoScrollControl2* vertical,
                                                                     VoScrollControl2* horizontal, VoApliElement* apli)
    : VoTableCPXArea(caption, x, y, width, height, elements, vertical, horizontal, apli) {}

void VoTableAndCanpasCPEnterRightXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTableAndCanpasCPEnterRightXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width,
                               height, parent, hMenu, VoWindowInstance(parent), nullptr);
}

int VoTableAndCanpasCPEnterRightXArea::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CanpasKeyDown(hwnd, wParam, lParam, VK_TAB);
}
