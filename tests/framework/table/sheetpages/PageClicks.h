// Clicks of a person on a property page with the real pointer: an element at its middle, a
// row of one of the page's drop-downs. Each click ends with the pointer moved away, below the
// host, so that the element just clicked leaves its hover loop.
#pragma once
#include "base/VoCompat.h"

#include <gtest/gtest.h>

#include "InputDriver.h"
#include "MessagePump.h"
#include "canvas/VoCanpusPanelX.h"
#include "frame/VoComboPopup.h"

namespace page_clicks {

// Below the host, over no window of the test: a move there ends the hover loop of the element
// just clicked.
const POINT kAwayOnScreen = {1200, 940};

inline void ClickAt(HWND window, int x, int y) {
  POINT away = kAwayOnScreen;
  ScreenToClient(window, &away);
  InputDriver input(window);
  input.StepGap(50).MoveTo(x - 2, y).MoveTo(x, y).LeftClick(x, y).Pause(120);
  input.MoveTo(away.x, away.y).MoveTo(away.x + 5, away.y);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(80);
}

// A click on an element of a page at its middle (dx from the middle).
inline void ClickElement(VoCanpusPanelX* page, VoPanelControlElement* e, int dx = 0) {
  ClickAt(page->GetCanpusPanelArea()->GetHWND(), e->GetLeft() - e->GetDrawLeft() + e->GetWidth() / 2 + dx,
          e->GetTop() - e->GetDrawTop() + e->GetHeight() / 2);
}

// Opens a drop-down of the page with the pointer (at its arrow) and picks the row.
inline void PickFromDrop(VoCanpusPanelX* page, VoPanelControlElement* drop, int row) {
  ClickElement(page, drop, drop->GetWidth() / 2 - 6);
  VoComboPopup* list = page->GetCanpusPanelArea()->GetComboPop();
  HWND lw = list->GetHWND();
  int want = list->GetRowHeight() * (row + 1);
  ASSERT_TRUE(PumpUntil(
      [&] {
        RECT r;
        return IsWindowVisible(lw) && GetWindowRect(lw, &r) && r.bottom - r.top >= want;
      },
      3000))
      << "the list slides open";
  PumpMessages(100);
  ClickAt(lw, 20, list->GetRowHeight() * row + list->GetRowHeight() / 2);
}

}  // namespace page_clicks
