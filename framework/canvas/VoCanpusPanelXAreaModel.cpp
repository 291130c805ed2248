// The drawing area's key-grid and copy-text rules; see the header.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXAreaModel.h"
#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"

#include <string.h>

#include <string>

namespace {
// A copied value with its separator fits a 260-byte cell buffer with its terminator.
const size_t kCellBytes = 260;

VoKeyGridStep Nothing(int handled) { return VoKeyGridStep{handled, nullptr, 0, 0}; }
VoKeyGridStep Scroll(int command, int amount) { return VoKeyGridStep{1, nullptr, command, amount}; }
VoKeyGridStep MoveTo(VoPanelControlElement* t) { return VoKeyGridStep{1, t, 0, 0}; }

// Up and Down: the element at the same position of the next row in the direction; a shorter
// row gives its last element as it is; an element that cannot take the focus makes the search
// go on to the rows beyond, which ends at a row without that position.
VoPanelControlElement* Vertical(VoPanelControlWrapListList* grid, int r, int c, int direction) {
  VoPanelControlWrapList* next = VoGridRow(grid, r + direction);
  if (!next) return nullptr;
  if (next->GetCount() < c) {
    VoPanelControlWrapElement* last = next->GetCount() > 0 ? next->GetLastElement() : nullptr;
    return last ? last->GetVoPanelControlElement() : nullptr;
  }
  for (int k = r + direction;; k += direction) {
    VoPanelControlWrapList* row = VoGridRow(grid, k);
    if (!row || row->GetCount() < c) return nullptr;
    VoPanelControlElement* t = VoGridElement(row, c);
    if (VoKeyGridUsable(t)) return t;
  }
}
}  // namespace

int VoKeyGridUsable(VoPanelControlElement* e) {
  return e && e->GetWidth() != 0 && e->GetHeight() != 0 && e->isEnable() ? 1 : 0;
}

VoKeyGridStep VoKeyGridMove(VoPanelControlWrapListList* grid, VoPanelControlElement* f, int key,
                            const VoKeyGridView& v) {
  if (!f || !grid) return Nothing(0);
  int r = grid->GetControlWrapElementIndex(f);
  VoPanelControlWrapList* row = VoGridRow(grid, r);
  int c = row ? row->GetControlWrapElementIndex(f) : 0;
  switch (key) {
    case VK_TAB:
    case VK_RIGHT: {
      if (!row) return Nothing(1);
      VoPanelControlElement* t = nullptr;
      for (int k = c + 1; k <= row->GetCount() && !t; ++k) {
        if (VoKeyGridUsable(VoGridElement(row, k))) t = VoGridElement(row, k);
      }
      if (!t) {
        if (f->GetLeft() - v.drawLeft - f->GetWidth() + 1 > v.fixLeft) return Scroll(kVoScrollRight, f->GetWidth());
        return Nothing(1);
      }
      int limit = v.fixRight != 0 ? v.fixRight : v.areaRight;
      if (t->GetLeft() - v.drawLeft + t->GetWidth() > limit) return Scroll(kVoScrollRight, t->GetWidth());
      return MoveTo(t);
    }
    case VK_LEFT: {
      if (!row) return Nothing(1);
      VoPanelControlElement* t = nullptr;
      for (int k = c - 1; k >= 1 && !t; --k) {
        if (VoKeyGridUsable(VoGridElement(row, k))) t = VoGridElement(row, k);
      }
      if (!t) return Nothing(0);
      if (v.drawLeft > 1 && t->GetLeft() - v.drawLeft + 1 < v.fixLeft) return Scroll(kVoScrollLeft, t->GetWidth());
      return MoveTo(t);
    }
    case VK_UP: {
      // An element in no row acts as one in the first row.
      if (r <= 1) {
        if (f->GetTop() > v.fixTop) return Scroll(kVoScrollUp, f->GetHeight());
        return Nothing(1);
      }
      VoPanelControlElement* t = Vertical(grid, r, c, -1);
      if (!t) return Nothing(1);
      if (t->GetTop() - v.drawTop + 1 < v.fixTop) return Scroll(kVoScrollUp, t->GetHeight());
      return MoveTo(t);
    }
    case VK_DOWN:
    case VK_RETURN: {
      if (!row) return Nothing(1);
      if (r >= grid->GetCount()) {
        if (f->GetTop() - v.drawTop - f->GetHeight() + 1 > v.fixTop) return Scroll(kVoScrollDown, f->GetHeight());
        return Nothing(1);
      }
      VoPanelControlElement* t = Vertical(grid, r, c, 1);
      if (!t) return Nothing(1);
      if (t->GetTop() - v.drawTop + 1 + t->GetHeight() > v.areaHeight) return Scroll(kVoScrollDown, t->GetHeight());
      return MoveTo(t);
    }
    default: {
      return Nothing(1);
    }
  }
}

size_t VoElementCopyText(VoPanelControlWrapList* selection, char* out, size_t cap) {
  std::string text;
  bool lineOpen = false;
  int lineTop = 0;
  VoPanelControlElement* previous = nullptr;
  // Each value is written when the element after it is known, which decides its separator.
  auto flush = [&](VoPanelControlElement* e, VoPanelControlElement* next) {
    if (!lineOpen) {
      lineTop = e->GetTop();
      lineOpen = true;
    }
    const char* separator = next && next->GetTop() == lineTop ? "\t" : "\r\n";
    if (separator[0] == '\r') lineOpen = false;
    char cell[kCellBytes];
    VoStrCopy(cell, kCellBytes - strlen(separator), e->GetCaption());
    text += cell;
    text += separator;
  };
  VoForEachWrapped(selection, [&](VoPanelControlElement* e) {
    if (previous) flush(previous, e);
    previous = e;
  });
  if (previous) flush(previous, nullptr);
  if (out && cap > 0) VoStrCopy(out, cap, text.c_str());
  return text.size();
}
