#include "base/VoCompat.h"
#include "shell/ChartWndData.h"

#include <gtest/gtest.h>

#include <string>

namespace ChartWndClass_test {

// The class the program registers: the name FindWindow looks for at a second start, the menu
// name beside it, room for the window record and the arrow cursor.
TEST(ChartWndClass, IsRegisteredUnderTheProgramsNameWithItsMenuName) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc;
  FillChartWndClass(&wc, instance);
  ASSERT_NE(RegisterClassExA(&wc), 0);
  WNDCLASSEXA got;
  ZeroMemory(&got, sizeof(got));
  got.cbSize = sizeof(got);
  BOOL found = GetClassInfoExA(instance, "Quillmarket", &got);
  // The names point into the class: read them before it goes.
  std::string menuName = found && got.lpszMenuName != nullptr ? got.lpszMenuName : "<none>";
  UnregisterClassA("Quillmarket", instance);
  ASSERT_TRUE(found);
  EXPECT_EQ(menuName, "Quillmarket");
  EXPECT_EQ(got.lpfnWndProc, ChartWndProc);
  EXPECT_EQ(got.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
  EXPECT_GE(got.cbWndExtra, static_cast<int>(sizeof(ChartWndData*)));
}

}  // namespace ChartWndClass_test
