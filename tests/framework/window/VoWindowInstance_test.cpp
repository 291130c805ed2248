// The instance a framework window is created with: its parent's, or the program's own module
// for a window made without a parent or owner (never a null instance).
#include "base/VoCompat.h"
#include "window/VoWindowInstance.h"
#include <gtest/gtest.h>

namespace VoWindowInstance_test {

TEST(VoWindowInstance, TheParentsInstanceOrTheProgramsModuleWithoutOne) {
  EXPECT_EQ(GetModuleHandleA(nullptr), VoWindowInstance(nullptr));
  // A window created with the library's instance, so that the answer cannot be the program's.
  HINSTANCE library = GetModuleHandleA("VoFC.dll");
  ASSERT_NE(nullptr, library);
  ASSERT_NE(GetModuleHandleA(nullptr), library);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, library, nullptr);
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(library, VoWindowInstance(window));
  DestroyWindow(window);
}

}  // namespace VoWindowInstance_test
