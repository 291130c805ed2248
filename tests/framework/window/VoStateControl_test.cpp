// The state base: the erase colour follows the state, the initial selection, and the hover
// loop neither swallows a quit request nor touches a destroyed window.
#include "base/VoCompat.h"
#include "window/VoStateControl.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "StateControlTestSupport.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoStateControl_test {

using namespace statetest;

TEST(VoStateControl, HoverLoopPassesQuitOnAndStopsForDestroyedWindow) {
  RecordingWindow parent(40, 40, 300, 200);
  {
    TestState ctrl(20, 20, 100, 40);
    ctrl.Show(parent.hwnd(), 5);
    PostQuitMessage(3);
    SendMessageA(ctrl.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, (WPARAM)3);
    DestroyWindow(ctrl.GetHWND());
  }
  {
    TestState ctrl(20, 20, 100, 40);
    ctrl.Show(parent.hwnd(), 6);
    HWND hwnd = ctrl.GetHWND();
    // WM_CLOSE reaches the default procedure, which destroys the window inside the loop.
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_NE(GetCapture(), hwnd);
  }
}

struct EraseCase {
  const char* id;
  int enable, pressed, selected, hover;
  COLORREF expect;
};
// Test names show the row id instead of the bytes of the row.
inline void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.id; }

class VoStateControlErase : public testing::TestWithParam<EraseCase> {};

TEST_P(VoStateControlErase, ErasesInTheColourOfTheFirstHoldingState) {
  const EraseCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 200);
  TestState ctrl(20, 20, 60, 30);
  Colorable* bg = ctrl.GetBackGroundC();
  bg->SetDefCr(RGB(10, 10, 10));
  bg->SetOverCr(RGB(20, 20, 20));
  bg->SetSelectCr(RGB(30, 30, 30));
  bg->SetOnLbtDownCr(RGB(40, 40, 40));
  bg->SetEnableCr(RGB(50, 50, 50));
  ctrl.Show(parent.hwnd(), 5);
  ctrl.isEnable(c.enable);
  ctrl.isOnLbtDown(c.pressed);
  ctrl.isSelect(c.selected);
  ctrl.VoStateControl::isMouseOver(c.hover);
  RedrawWindow(ctrl.GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
  PixelImage img = ReadWindow(ctrl.GetHWND());
  ASSERT_FALSE(img.empty());
  EXPECT_TRUE(SameColour(c.expect, img.At(30, 15)));
  // The class keeps its own background: nothing is installed into it.
  EXPECT_EQ(GetClassLongPtrA(ctrl.GetHWND(), GCLP_HBRBACKGROUND), (LONG_PTR)(COLOR_WINDOW + 1));
  DestroyWindow(ctrl.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(Cases, VoStateControlErase,
                         testing::Values(EraseCase{"normal", 1, 0, 0, 0, RGB(10, 10, 10)},
                                         EraseCase{"hover", 1, 0, 0, 1, RGB(20, 20, 20)},
                                         EraseCase{"selected_over_hover", 1, 0, 1, 1, RGB(30, 30, 30)},
                                         EraseCase{"pressed_over_selected", 1, 1, 1, 1, RGB(40, 40, 40)},
                                         EraseCase{"disabled_over_all", 0, 1, 1, 1, RGB(50, 50, 50)}),
                         [](const testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.id); });

TEST(VoStateControl, InitialSelectionAndUpdate) {
  TestState ctrl(0, 0, 10, 10);
  ctrl.SetInitSelect(1);
  EXPECT_EQ(ctrl.isSelect(), 1);
  EXPECT_EQ(ctrl.GetInitSelect(), 1);
  ctrl.isSelect(0);
  EXPECT_NE(ctrl.isSelect(), ctrl.GetInitSelect());
}

}  // namespace VoStateControl_test
