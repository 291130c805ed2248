// The drawing area's keys: Tab, the arrows and Enter move the focus over the key grid (the
// shared edits hand these keys to the area, so navigation works while an element is edited),
// Delete clears the selected elements, Ctrl+C copies their values as tab-separated text and
// Ctrl+V pastes a picture and such text into the grid. Disabled elements are never changed.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoCanpusPanelXAreaModel.h"
#include "canvas/VoScrollControl2.h"
#include "input/VoYomikomiPopupX2.h"
#include "lists/VoStringListX.h"

namespace {
char kNoCaption[] = "";
// A paste of more lines than this shows the loading popup while it runs.
const int kLoadingPopupLines = 100;

VoLoadingPopupOf gLoadingPopupOf = nullptr;

}  // namespace

void VoSetLoadingPopupOf(VoLoadingPopupOf find) { gLoadingPopupOf = find; }

int VoCanpusPanelXArea::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case VK_TAB:
    case VK_RIGHT:
    case VK_LEFT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN: {
      return MoveFocus(hwnd, (int)wParam);
    }
    case VK_DELETE: {
      ClearElements(hwnd);
      return 1;
    }
    default: {
      break;
    }
  }
  if (wParam == 'C' && VoCtrlHeld()) return CopySelection(hwnd);
  if (wParam == 'V' && VoCtrlHeld()) {
    PasteClipboard(hwnd);
    return 1;
  }
  VoPanelControlElement* focused = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
  if (focused) focused->OnKeyDown(hwnd, wParam, lParam);
  return 1;
}

int VoCanpusPanelXArea::MoveFocus(HWND hwnd, int key) {
  Empty(selectionTrueList);
  VoPanelControlElement* f = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
  if (!f) return 0;
  VoKeyGridView view = {GetDrawLeft(), GetDrawTop(), fixLeft, fixTop, fixRight, left + width, height};
  VoKeyGridStep step = VoKeyGridMove(keyDownListList, f, key, view);
  if (step.scrollCommand) {
    bool horizontal = step.scrollCommand == kVoScrollLeft || step.scrollCommand == kVoScrollRight;
    VoScrollControl2* bar = horizontal ? horizonBar : verticalBar;
    int thickness = bar ? (horizontal ? bar->GetHeight() : bar->GetWidth()) : 0;
    if (bar && bar->GetHWND() && thickness > 0) {
      SendMessageA(bar->GetHWND(), WM_COMMAND, step.scrollCommand, step.scrollAmount);
    }
    if (!IsWindow(hwnd)) return step.handled;
    // The focus stays; its edit follows the scrolled element.
    f->OnSetFocus(hwnd, 0, 0);
    DrawGazouPnlList();
    return step.handled;
  }
  if (!step.target) return step.handled;
  VoPanelControlElement* t = step.target;
  f->isFocus(0);
  RedrawElm(f);
  t->OnSetFocus(hwnd, 0, 0);
  DrawGazouPnlList();
  focusWrapElement = keyDownListList->GetControlWrapElement(t);
  return step.handled;
}

void VoCanpusPanelXArea::ClearElements(HWND hwnd) {
  Empty(changeList);
  if (edit->GetHWND()) edit->SetCaption(kNoCaption);
  auto clear = [this](VoPanelControlElement* e) {
    // A disabled element keeps its value, however it was chosen.
    if (!e->isEnable()) return;
    e->SelectedClear();
    changeList->AddVoPanelControlWrapElement(e);
    RedrawElm(e);
  };
  if (selectionTrueList->GetCount() > 0) {
    VoForEachWrapped(selectionTrueList, clear);
  } else if (focusWrapElement && focusWrapElement->GetVoPanelControlElement()) {
    clear(focusWrapElement->GetVoPanelControlElement());
  }
  DrawGazouPnlList();
  InvalidateRect(hwnd, nullptr, FALSE);
  SendMessageA(GetParent(hwnd), WM_COMMAND, kVoAreaElementsChanged, 0);
}

int VoCanpusPanelXArea::CopySelection(HWND hwnd) {
  size_t length = VoElementCopyText(selectionTrueList, nullptr, 0);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, length + 1);
  if (!block) return 0;
  char* text = static_cast<char*>(GlobalLock(block));
  if (!text) {
    GlobalFree(block);
    return 0;
  }
  VoElementCopyText(selectionTrueList, text, length + 1);
  GlobalUnlock(block);
  // The area owns what it puts on the clipboard; a block the clipboard did not take is still
  // the area's to free, and the copy failed.
  if (!OpenClipboard(hwnd)) {
    GlobalFree(block);
    return 0;
  }
  bool handedOver = EmptyClipboard() && SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  if (!handedOver) {
    GlobalFree(block);
    return 0;
  }
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

void VoCanpusPanelXArea::PasteClipboard(HWND hwnd) {
  SetFocus(hwnd);
  Empty(changeList);
  if (IsClipboardFormatAvailable(CF_BITMAP) && OpenClipboard(hwnd)) {
    VoPanelControlElement* f = focusWrapElement ? focusWrapElement->GetVoPanelControlElement() : nullptr;
    bool pasted = false;
    if (f && f->isEnable()) {
      HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
      if (bitmap) {
        f->PasteClipBoradBitMap(bitmap);
        changeList->AddVoPanelControlWrapElement(f);
        RedrawElm(f);
        pasted = true;
      }
    }
    // Closed before the form hears of it: its handler may use the clipboard itself.
    CloseClipboard();
    if (pasted) {
      InvalidateRect(hwnd, nullptr, FALSE);
      SendMessageA(GetParent(hwnd), WM_COMMAND, kVoAreaElementsChanged, 0);
      if (!IsWindow(hwnd)) return;
    }
  }
  if (IsClipboardFormatAvailable(CF_TEXT)) PasteText(hwnd);
}

void VoCanpusPanelXArea::PasteText(HWND hwnd) {
  // The focused element keeps its mark, but the keys no longer start from it.
  focusWrapElement = nullptr;
  VoStringListXList lines;
  if (!lines.CreateClipBordTEXT(hwnd)) return;
  VoYomikomiPopupX2* popup = nullptr;
  if (lines.GetCount() > kLoadingPopupLines && apli && gLoadingPopupOf) {
    popup = gLoadingPopupOf(apli);
    VoBeginYomikomiUse(popup);
  }
  // From each selected element in the grid, line i goes to the grid row i further down and
  // value j to the position j further right; an element already written stops the block, so
  // every element changes at most once.
  VoForEachWrapped(selectionTrueList, [&](VoPanelControlElement* s) {
    int r = keyDownListList->GetControlWrapElementIndex(s);
    if (r == 0) return;
    VoPanelControlWrapList* first = static_cast<VoPanelControlWrapList*>(keyDownListList->GetIndexElement(r));
    int c = first->GetControlWrapElementIndex(s);
    int i = 0;
    for (VoListXElement* ln = lines.GetFirstElement(); ln; ln = ln->GetNextElement(), ++i) {
      if (r + i > keyDownListList->GetCount()) return;
      VoPanelControlWrapList* gridRow = static_cast<VoPanelControlWrapList*>(keyDownListList->GetIndexElement(r + i));
      VoStringListX* line = static_cast<VoStringListX*>(ln);
      int j = 0;
      for (VoListXElement* v = line->GetFirstElement(); v; v = v->GetNextElement(), ++j) {
        if (c + j > gridRow->GetCount()) break;
        VoPanelControlWrapElement* entry = gridRow->GetIndexElement(c + j);
        VoPanelControlElement* target = entry ? entry->GetVoPanelControlElement() : nullptr;
        if (!target) continue;
        if (changeList->GetControlWrapElement(target)) return;
        if (!target->isEnable()) continue;
        target->SetCaption(static_cast<VoStringXElement*>(v)->GetStr());
        changeList->AddVoPanelControlWrapElement(target);
      }
    }
  });
  // The animation thread ends by itself once it sees the flag down.
  VoEndYomikomiUse(popup);
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  SendMessageA(GetParent(hwnd), WM_COMMAND, kVoAreaElementsChanged, 0);
}
