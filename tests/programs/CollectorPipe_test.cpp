// The collector program, started as a process, answers on its named pipe: today's price
// through the quote program beside it, and SQL over its price database.
#include "base/VoCompat.h"
#include "MessagePump.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

#include "net/VoPipeClient.h"

namespace CollectorPipe_test {

namespace {
std::string BesideTest(const char* file) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of('\\') + 1) + file;
}

const char kPipe[] = "\\\\.\\pipe\\dunmorrowPipe";
}  // namespace

TEST(CollectorProgram, AnswersOnItsPipeUntilItEnds) {
  // The same lock as the start test: one collector at a time.
  HANDLE lock = CreateMutexA(nullptr, FALSE, "dunmorrow");
  ASSERT_NE(lock, nullptr);
  WaitForSingleObject(lock, 120000);
  std::string exe = BesideTest("dunmorrow.exe");
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  std::string command = "\"" + exe + "\"";
  ASSERT_TRUE(CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  HWND main = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (main = FindWindowA("dunmorrow", "dunmorrow")) != nullptr; }, 20000));

  std::string today;
  std::string sql;
  for (int attempt = 0; attempt < 100; ++attempt) {
    today = SendCommandToPipe(kPipe, "TODAY 7203");
    if (today.compare(0, 7, "ERROR: ") != 0) break;
    Sleep(100);
  }
  sql = SendCommandToPipe(kPipe, "SELECT * FROM kabukadb WHERE code = 'none'");
  EXPECT_EQ(today.substr(0, 5), "7203,") << today;
  EXPECT_EQ(std::count(today.begin(), today.end(), ','), 6) << today;
  EXPECT_EQ(sql, "ERROR: データは存在しませんでした。");

  if (main) PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
  if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // Once the program has ended nobody answers.
  EXPECT_EQ(SendCommandToPipe(kPipe, "TODAY 7203"), "ERROR: Pipe に接続できませんでした");
  ReleaseMutex(lock);
  CloseHandle(lock);
}

}  // namespace CollectorPipe_test
