// Flashing and the modal-window callbacks on real windows of this thread, and the live-window
// counter seen through a framework window's real WM_CREATE.
#include "base/VoCompat.h"
#include <vector>
#include <gtest/gtest.h>
#include "base/VoCounters.h"
#include "window/VoControl.h"
#include "window/VoWindowCallbacks.h"

namespace VoWindowCallbacks_test {

// Pop-up test windows with one pointer-sized extra value (the modal base) and user data.
class ModalWindows : public testing::Test {
 protected:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

  void SetUp() override {
    WNDCLASSEXA wc;
    ZeroMemory(&wc, sizeof(wc));
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Proc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassExA(&wc);
  }

  void TearDown() override {
    for (HWND h : made_)
      if (IsWindow(h)) DestroyWindow(h);
    UnregisterClassA(kClass, GetModuleHandleA(nullptr));
  }

  HWND Make(HWND base, LONG_PTR userData) {
    HWND h =
        CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(h, 0, (LONG_PTR)base);
    SetWindowLongPtrA(h, GWLP_USERDATA, userData);
    made_.push_back(h);
    return h;
  }

  // Only this thread's windows: the enumeration must not touch other test processes.
  static void Enumerate(WNDENUMPROC proc, HWND value) { EnumThreadWindows(GetCurrentThreadId(), proc, (LPARAM)value); }

  static constexpr const char* kClass = "VoWindowCallbacksModalTest";
  std::vector<HWND> made_;
};

TEST_F(ModalWindows, EnableDisablesOnlyWindowsModalToTheBase) {
  HWND base = Make(nullptr, 0);
  HWND other = Make(nullptr, 0);
  HWND bound = Make(base, 1);
  HWND unbound = Make(base, 0);
  HWND elsewhere = Make(other, 1);
  Enumerate(EnumEnableWindowProc, base);
  EXPECT_FALSE(IsWindowEnabled(bound));
  EXPECT_FALSE(IsWindowEnabled(unbound));
  EXPECT_TRUE(IsWindowEnabled(elsewhere));
  EXPECT_TRUE(IsWindowEnabled(base));  // its own extra value is 0
  // A zero base names no window: windows without a base stay enabled.
  Enumerate(EnumEnableWindowProc, nullptr);
  EXPECT_TRUE(IsWindowEnabled(other));

  Enumerate(EnumAbleWindowProc, bound);
  EXPECT_TRUE(IsWindowEnabled(bound));
  EXPECT_FALSE(IsWindowEnabled(unbound));

  Enumerate(EnumAllAbleWindowProc, nullptr);
  EXPECT_TRUE(IsWindowEnabled(unbound));
  EXPECT_TRUE(EnumAbleWindowProc(base, 0));
}

TEST_F(ModalWindows, DestroyTakesOnlyBoundWindowsOfTheBaseAndNeverTheBase) {
  HWND base = Make(nullptr, 1);
  SetWindowLongPtrA(base, 0, (LONG_PTR)base);  // a base that names itself is still spared
  HWND other = Make(nullptr, 0);
  HWND bound = Make(base, 1);
  HWND unbound = Make(base, 0);
  HWND elsewhere = Make(other, 1);
  Enumerate(EnumDestroyWindowProc, base);
  EXPECT_FALSE(IsWindow(bound));
  EXPECT_TRUE(IsWindow(unbound));
  EXPECT_TRUE(IsWindow(elsewhere));
  EXPECT_TRUE(IsWindow(base));
}

// A minimal framework window, so that the live-window counter sees a real WM_CREATE.
class CountedControl : public VoControl {
 public:
  CountedControl() : VoControl((char*)"", 0, 0, 30, 30) {}
  void Show(HWND parent, int) override {
    SetHWND(CreateVoControlWindow("VoWindowCallbacksCounted", "", WS_POPUP, 0, 0, 30, 30, parent, nullptr,
                                  GetModuleHandleA(nullptr), nullptr));
  }
};

TEST(VoWindowCallbacks, HandleCountCanBeResetWhileWindowsLive) {
  CountedControl control;
  int before = GetHandleCount();
  control.Show(nullptr, 0);
  ASSERT_NE(control.GetHWND(), nullptr);
  EXPECT_EQ(GetHandleCount(), before + 1);
  VoSetHandleCount(0);
  EXPECT_EQ(GetHandleCount(), 0);
  EXPECT_TRUE(IsWindow(control.GetHWND()));
  DestroyWindow(control.GetHWND());
  EXPECT_EQ(GetHandleCount(), -1);
  VoSetHandleCount(0);
}

TEST(VoWindowCallbacks, FlashControlBlocksForTheEightFlashes) {
  CountedControl control;
  control.Show(nullptr, 0);
  ASSERT_NE(control.GetHWND(), nullptr);
  DWORD start = GetTickCount();
  FlashControl(&control);
  DWORD elapsed = GetTickCount() - start;
  EXPECT_GE(elapsed, 300u);
  EXPECT_LT(elapsed, 3000u);
  DestroyWindow(control.GetHWND());
  VoSetHandleCount(0);
  FlashControl(nullptr);  // no window to flash: returns without touching anything
}

}  // namespace VoWindowCallbacks_test
