// The spreadsheet stand-in's window under the real keyboard: Ctrl+S pressed there saves the
// new workbook, read back with openpyxl.
#include "base/VoCompat.h"
#include "data/automation/VoExcel.h"
#include "DialogAnswerer.h"
#include "ExcelTestSupport.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace VoExcelInput_test {

using namespace excel_test;

namespace {

// Ctrl+S pressed in the application's window saves the new workbook as the user's
// Documents\Book1.xlsx, with what was put into it.
TEST(VoExcel, CtrlSInTheApplicationsWindowSavesTheNewWorkbook) {
  DialogAnswerer answers;
  std::string saved = DocumentsBook("Book1.xlsx");
  DeleteFileA(saved.c_str());
  VoExcel excel;
  ASSERT_EQ(excel.AddBook(), 1);
  ASSERT_EQ(excel.SelectSheet(1), 1);
  ASSERT_EQ(excel.SelectCell(2, 3), 1);
  char text[] = "キー保存";
  excel.PutCellStr(text);
  HWND window = (HWND)(LONG_PTR)excel.GetHWND();
  ASSERT_TRUE(IsWindow(window));
  RECT r;
  GetWindowRect(window, &r);
  // The pointer first, then the keys: a move after Ctrl would lose it.
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Sleep(100);
  SetForegroundWindow(window);
  Sleep(200);
  INPUT keys[4] = {};
  WORD vks[4] = {VK_CONTROL, 'S', 'S', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = vks[i];
    keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  ASSERT_EQ(SendInput(4, keys, sizeof(INPUT)), 4u);
  DWORD until = GetTickCount() + 10000;
  while (GetFileAttributesA(saved.c_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount() < until) Sleep(100);
  ASSERT_NE(GetFileAttributesA(saved.c_str()), INVALID_FILE_ATTRIBUTES) << "Ctrl+S saved nothing";
  Sleep(300);
  excel.CloseFile(1);
  EXPECT_EQ(answers.count(), 0);
  std::map<std::string, std::string> f = ReadWithOpenpyxl(saved);
  ASSERT_EQ(f.count("error"), 0u) << f["error"];
  EXPECT_EQ(f["Sheet1!B3.value"], "キー保存");
}

}  // namespace

}  // namespace VoExcelInput_test
