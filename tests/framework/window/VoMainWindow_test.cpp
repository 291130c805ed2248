// The main window opens as a pop-up at the fixed place and size; VoDoEvents never blocks.
#include "base/VoCompat.h"
#include "window/VoMainWindow.h"
#include "MainWindowShape.h"
#include <gtest/gtest.h>
#include <cstdio>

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

// The first holder of the name keeps it; a second start is refused, also when the mutex is held
// by an instance whose rights let this process not even open it.
TEST(VoMainWindow, SingleInstanceIsRefusedWhileAnotherHoldsTheMutex) {
  char name[80];
  snprintf(name, sizeof(name), "VoMainWindowTest.Single.%lu", GetCurrentProcessId());
  EXPECT_TRUE(VoHoldSingleInstance(name));
  EXPECT_FALSE(VoHoldSingleInstance(name));

  // A descriptor with an empty access list grants no one the right to open the mutex.
  SECURITY_DESCRIPTOR closed;
  ASSERT_TRUE(InitializeSecurityDescriptor(&closed, SECURITY_DESCRIPTOR_REVISION));
  ACL empty;
  ASSERT_TRUE(InitializeAcl(&empty, sizeof(empty), ACL_REVISION));
  ASSERT_TRUE(SetSecurityDescriptorDacl(&closed, TRUE, &empty, FALSE));
  SECURITY_ATTRIBUTES attributes = {sizeof(attributes), &closed, FALSE};
  snprintf(name, sizeof(name), "VoMainWindowTest.Closed.%lu", GetCurrentProcessId());
  HANDLE held = CreateMutexA(&attributes, FALSE, name);
  ASSERT_NE(held, nullptr);
  HANDLE opened = CreateMutexA(nullptr, FALSE, name);
  DWORD error = GetLastError();
  if (opened != nullptr) CloseHandle(opened);
  ASSERT_EQ(opened, nullptr);
  ASSERT_EQ(error, (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_FALSE(VoHoldSingleInstance(name));
  CloseHandle(held);
}

}  // namespace VoMainWindow_test
