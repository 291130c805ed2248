// The mouse-on-focus area with the pointer placed (so these run alone): a move that reaches a
// new element gives the area window the keyboard focus and lights the element; a move within
// the same element leaves the focus where it is; a move off every element puts the light out.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "canvas/VoMouseOnFocusCPXArea.h"
#include "canvas/VoPanelButtonElements.h"

namespace VoMouseOnFocusCPXAreaInput_test {

namespace {
using Form = canvas_rig::CommandForm<>;

TEST(VoMouseOnFocusCPXArea, ReachingANewElementMovesTheKeyboardFocusToTheArea) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 320, 220);
  Form form;
  form.CreateVoMouseOnFocusCPXArea();
  VoPanelButtonElement* a = form.CreateVoPanelButtonElement(const_cast<char*>("a"), 20, 20, 80, 30);
  VoPanelButtonElement* b = form.CreateVoPanelButtonElement(const_cast<char*>("b"), 150, 20, 80, 30);
  form.Show(parent.hwnd(), 7);
  MoveWindow(form.GetHWND(), 0, 0, 300, 200, TRUE);
  SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  a->Show(area, 10);
  b->Show(area, 11);
  HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 180, 50, 18, parent.hwnd(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  // Each step takes the next queued move; the pointer is where the move says.
  auto moveTo = [area](int x, int y) {
    canvas_rig::CursorAt(area, x, y);
    PostMessageA(area, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    SendMessageA(area, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  };
  SetFocus(other);
  moveTo(40, 30);
  EXPECT_EQ(GetFocus(), area);
  EXPECT_EQ(a->isMouseOver(), 1);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetMouseOnElement(), a);
  SetFocus(other);
  moveTo(60, 35);
  EXPECT_EQ(GetFocus(), other) << "within the same element the focus stays";
  moveTo(170, 30);
  EXPECT_EQ(GetFocus(), area);
  EXPECT_EQ(a->isMouseOver(), 0);
  EXPECT_EQ(b->isMouseOver(), 1);
  moveTo(120, 120);
  EXPECT_EQ(b->isMouseOver(), 0);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetMouseOnElement(), nullptr);
  DestroyWindow(other);
  DestroyWindow(form.GetHWND());
  SetCursorPos(0, 0);
}

}  // namespace

}  // namespace VoMouseOnFocusCPXAreaInput_test
