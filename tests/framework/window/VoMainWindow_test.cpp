// The main window opens as a pop-up at the fixed place and size; VoDoEvents never blocks.
#include "base/VoCompat.h"
#include "window/VoMainWindow.h"
#include "MainWindowShape.h"
#include <gtest/gtest.h>

namespace VoMainWindow_test {

namespace {
LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
}  // namespace

TEST(VoMainWindow, OpensPopupAtFixedRectangle) {
  static char title[] = "テスト主窓";
  static char cls[] = "VoMainWindowTestClass";
  WNDCLASSEXA wc;
  ZeroMemory(&wc, sizeof(wc));
  wc.cbSize = sizeof(wc);
  HINSTANCE inst = GetModuleHandleA(nullptr);
  VoSetWndClass(&wc, inst, nullptr, nullptr, cls, PlainProc);
  EXPECT_EQ(wc.style, 3u);
  EXPECT_EQ(wc.hbrBackground, (HBRUSH)6);
  EXPECT_GE(wc.cbWndExtra, (int)sizeof(LONG_PTR));
  ASSERT_NE(RegisterClassExA(&wc), 0);
  EXPECT_EQ(GetApliHInst(), inst);

  HWND hwnd = VoInitInstanceHWND(title, cls, inst, SW_SHOWNORMAL);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_STREQ(GetApliTitle(), title);
  EXPECT_STREQ(GetApliWindowClass(), cls);
  EXPECT_TRUE(IsFreshMainWindow(hwnd));
  DestroyWindow(hwnd);
}

TEST(VoMainWindow, DoEventsReturnsOnEmptyQueue) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  DWORD start = GetTickCount();
  VoDoEvents();
  EXPECT_LT(GetTickCount() - start, 500u);
}

}  // namespace VoMainWindow_test
