// Pop-ups kept for later wait hidden, open when sized and close when sized to nothing, without
// taking the focus; and a window they are owned by comes above its owner's X window when it is
// brought to the top of Windows' order on a display without a window manager.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MessagePump.h"
#include "XStacking.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "frame/VoComboPopup.h"
#include "frame/VoDivider.h"
#include "input/DragArea.h"
#include "input/VoColorPanel.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoStandbyPopup.h"

namespace VoStandbyPopup_test {

namespace {
char kEmpty[] = "";

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

const char* PlainClass() {
  static const char* name = [] {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.lpszClassName = "VoStandbyPopupTestPlain";
    RegisterClassA(&wc);
    return wc.lpszClassName;
  }();
  return name;
}

struct WindowCloser {
  void operator()(HWND hwnd) const {
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  }
};
using OwnedWindow = std::unique_ptr<std::remove_pointer<HWND>::type, WindowCloser>;

OwnedWindow MakeWindow(DWORD style, int x, int y, int w, int h, HWND owner) {
  return OwnedWindow(CreateWindowExA(0, PlainClass(), "standby test", style, x, y, w, h, owner, nullptr,
                                     GetModuleHandleA(nullptr), nullptr));
}

struct Kind {
  const char* name;
  std::function<VoControl*()> make;
};

const Kind kKinds[] = {
    {"drop-down list", [] { return (VoControl*)new VoComboPopup(kEmpty, 0, 0, 0, 0); }},
    {"check list", [] { return (VoControl*)new VoComboCheckPopup(kEmpty, 0, 0, 0, 0); }},
    {"calendar", [] { return (VoControl*)new VoCarenderPopup(kEmpty, 0, 0, 0, 0); }},
    {"divider shadow", [] { return (VoControl*)new ShadowDivider(kEmpty, 0, 0, 0, 0); }},
    {"drag area", [] { return (VoControl*)new DragArea(kEmpty, 0, 0, 0, 0); }},
    {"colour pop-up", [] { return (VoControl*)new VoColorPopup(kEmpty, 0, 0, 0, 0); }},
    {"loading pop-up", [] { return (VoControl*)new VoYomikomiPopupX2(kEmpty, 0, 0, 0, 0); }},
};

void Destroy(VoControl* c) {
  if (c->GetHWND() && IsWindow(c->GetHWND())) DestroyWindow(c->GetHWND());
  delete c;
}
}  // namespace

// Every kind: hidden after it is made, shown by the move that opens it and hidden by the move
// that closes it, the owner keeping the activation and the focus throughout; shown or hidden by
// hand, a later move at a size leaves it as it was.
TEST(VoStandbyPopup, WaitsHiddenOpensAndClosesBySizeKeepingTheFocus) {
  OwnedWindow owner = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 400, 300, nullptr);
  ASSERT_TRUE(owner);
  SetForegroundWindow(owner.get());
  SetFocus(owner.get());
  PumpMessages(50);
  ASSERT_EQ(GetFocus(), owner.get());
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    VoControl* popup = kind.make();
    popup->Show(owner.get(), 1);
    HWND hwnd = popup->GetHWND();
    ASSERT_TRUE(hwnd);
    PumpMessages(20);
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "waiting";
    EXPECT_EQ(GetFocus(), owner.get());

    popup->Move(100, 100, 120, 80, 1);
    PumpMessages(20);
    EXPECT_TRUE(IsWindowVisible(hwnd)) << "opened by its move";
    EXPECT_EQ(GetFocus(), owner.get());
    EXPECT_EQ(GetActiveWindow(), owner.get());

    popup->Move(100, 100, 120, 60, 1);
    EXPECT_TRUE(IsWindowVisible(hwnd)) << "a move while open";

    popup->Move(0, 0, 0, 0, 1);
    PumpMessages(20);
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "closed by its move";
    EXPECT_EQ(GetFocus(), owner.get());

    // Hidden by hand at a size: a move does not open it; shown by hand it stays shown.
    popup->Move(100, 100, 120, 80, 1);
    ShowWindow(hwnd, SW_HIDE);
    popup->Move(110, 100, 120, 80, 1);
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "hidden by hand";
    ShowWindow(hwnd, SW_SHOWNA);
    popup->Move(100, 100, 130, 80, 1);
    EXPECT_TRUE(IsWindowVisible(hwnd)) << "shown by hand";
    popup->Move(0, 0, 0, 0, 1);
    EXPECT_FALSE(IsWindowVisible(hwnd)) << "closed again";
    Destroy(popup);
  }
}

// A side window owned by the main window, with a pop-up of its own waiting: the main window is
// shown after it, so X stacks the main window on top. Brought to the top of Windows' order, the
// side window must come above the main window on the X display too; Wine restacks it only when
// no shown window comes before it, and its own waiting pop-ups come before it.
TEST(VoStandbyPopup, OwnedWindowComesAboveItsOwnerOnTheDisplay) {
  ASSERT_FALSE(VoXRootChildrenBottomToTop().empty()) << "the display's stacking order could not be read";
  OwnedWindow main = MakeWindow(WS_OVERLAPPEDWINDOW, 40, 40, 700, 500, nullptr);
  ASSERT_TRUE(main);
  OwnedWindow side = MakeWindow(WS_POPUP | WS_BORDER, 500, 60, 200, 400, main.get());
  ASSERT_TRUE(side);
  VoComboPopup list(kEmpty, 0, 0, 0, 0);
  list.Show(side.get(), 1);
  DragArea drag(kEmpty, 0, 0, 0, 0);
  drag.Show(side.get(), 1);
  ShowWindow(side.get(), SW_SHOWNOACTIVATE);
  PumpMessages(100);
  ShowWindow(main.get(), SW_SHOW);
  SetForegroundWindow(main.get());
  ASSERT_TRUE(PumpUntil([&] { return VoXStackIndex(main.get()) > VoXStackIndex(side.get()); }, 3000))
      << "the main window, shown last, is on top in X";

  // Opened and closed once, as a person uses them, before the side window comes forward.
  list.Move(520, 100, 150, 120, 1);
  list.Move(0, 0, 0, 0, 1);
  SetWindowPos(side.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(PumpUntil([&] { return VoXStackIndex(side.get()) > VoXStackIndex(main.get()); }, 3000))
      << "side " << VoXStackIndex(side.get()) << ", main " << VoXStackIndex(main.get());
  EXPECT_EQ(GetActiveWindow(), main.get());
  DestroyWindow(list.GetHWND());
  DestroyWindow(drag.GetHWND());
}

}  // namespace VoStandbyPopup_test
