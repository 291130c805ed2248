// Up-down element: stepping the number element and the fixed arrow.
#include "base/VoCompat.h"
#include "canvas/VoPanelUpDownBtElement.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/VoScopeGuard.h"
#include "canvas/VoPanelElementHit.h"
#include "gdi/VoStateColour.h"
#include "window/VoPanelElementList.h"

// The repeat period starts at kRepeatPeriod (150 ms) and the direction at up; both arrow colour
// sets get the arrow greys before the first drawing.
VoPanelUpDownBtElement::VoPanelUpDownBtElement()
    : polpenC(new Colorable()), polbuckC(new Colorable()), point(kUp), time(kRepeatPeriod), numElm(nullptr) {
  for (POINT& p : arrow) p = POINT{0, 0};
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
}

VoPanelUpDownBtElement::~VoPanelUpDownBtElement() {
  delete polbuckC;
  delete polpenC;
}

void VoPanelUpDownBtElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelUpDownBtElement");
}

void VoPanelUpDownBtElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  // An 8 by 4 triangle at a fixed place from the top-left corner, not centred.
  if (point == kUp) {
    // For a cell drawn at (0,0) the up arrow has its tip at (12,5) and its base from (8,9) to
    // (16,9); the down arrow swaps the two rows.
    arrow[0] = POINT{r.left + 12, r.top + 5};
    arrow[1] = POINT{r.left + 8, r.top + 9};
    arrow[2] = POINT{r.left + 16, r.top + 9};
  } else {
    arrow[0] = POINT{r.left + 12, r.top + 9};
    arrow[1] = POINT{r.left + 8, r.top + 5};
    arrow[2] = POINT{r.left + 16, r.top + 5};
  }
  // Pressed shows as selected; no focus or selection look.
  VoDrawState state = VoPickDrawState(isEnable(), isSelect(), 0, 0, isMouseOver());
  VoDrawArrowFace(dc, r, GetPenC(), GetBackGroundC(), arrow, 3, polpenC, polbuckC, state);
}

bool VoPanelUpDownBtElement::Step() {
  if (numElm == nullptr) return false;
  // A caption that is not a number reads as 0 through atoi, so an up step turns it into 1, while a
  // down step fails because 0 is not above 1.
  int n = atoi(numElm->GetCaption());
  // At the ends nothing moves: "99" stepped up or "1" stepped down returns false and leaves the
  // caption as it is.
  if (point == kUp && n < kLargest) {
    ++n;
  } else if (point == kDown && n > kSmallest) {
    --n;
  } else {
    return false;
  }
  char text[16];
  snprintf(text, sizeof(text), "%d", n);
  numElm->SetCaption(text);
  HWND area = GetHWND();
  // The redraw request goes to the area's parent, with the number element as lParam; it is skipped
  // while the element has no window or that window has no parent.
  if (area != nullptr && GetParent(area) != nullptr) {
    SendMessageA(GetParent(area), WM_COMMAND, kVoElementRedraw, (LPARAM)numElm);
  }
  return true;
}

int VoPanelUpDownBtElement::OnLButtonDown(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isSelect(1);
  Step();
  // The form is told on every enabled press, even when Step changed nothing at 1 or 99.
  SendToForm(LOWORD((UINT_PTR)GetHMenu()));
  // Pressing again while the timer runs reuses id kRepeatTimer, which replaces the running timer
  // instead of adding a second one.
  if (area != nullptr && IsWindow(area)) SetTimer(area, kRepeatTimer, time, nullptr);
  return 1;
}

int VoPanelUpDownBtElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  // The timer is left running here; the next tick sees the released button and stops it.
  if (isEnable()) isSelect(0);
  return 1;
}

int VoPanelUpDownBtElement::OnTimer(HWND area, WPARAM wParam, LPARAM) {
  // The area also runs timers of its own and of other elements.
  if (wParam != kRepeatTimer) return 1;
  // GetKeyState is negative while the button is held, so the repeat ends on the first tick after
  // release, wherever the button was let go.
  if (GetKeyState(VK_LBUTTON) < 0) {
    Step();
    SendToForm(LOWORD((UINT_PTR)GetHMenu()));
    return 1;
  }
  KillTimer(area, kRepeatTimer);
  return 1;
}

VoPanelUpDownBtElement* VoPanelElementList::CreateVoPanelUpDownBtElement(char* name, int x, int y, int width,
                                                                         int height) {
  return CreateElementOf<VoPanelUpDownBtElement>(name, x, y, width, height);
}
