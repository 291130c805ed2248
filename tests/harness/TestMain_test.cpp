// The test programs' entry: a whole program runs in one process, so a case that hangs or
// crashes must be named in the output and end the program with a status of its own. The
// checks run this program again on a probe case that hangs or crashes on purpose (disabled
// probes, so that a normal run never starts them) and read what it printed.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <string>

namespace TestMain_test {

namespace {

struct ChildRun {
  std::string output;
  DWORD exitCode = 0;
  bool ended = false;
};

// Runs this program with the given arguments and one more environment variable, collecting
// its standard output and error; gives it timeoutMs to end.
ChildRun RunSelf(const std::string& args, const char* name, const char* value, DWORD timeoutMs) {
  ChildRun run;
  char self[MAX_PATH];
  if (GetModuleFileNameA(nullptr, self, sizeof(self)) == 0) return run;
  SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = writeEnd;
  si.hStdError = writeEnd;
  PROCESS_INFORMATION pi = {};
  std::string commandLine = "\"" + std::string(self) + "\" " + args;
  // The child takes the variable from this process's environment, which is put back at once.
  SetEnvironmentVariableA(name, value);
  // Probes must not be sharded away by the entry's own shard settings.
  char shards[16] = "", index[16] = "";
  GetEnvironmentVariableA("GTEST_TOTAL_SHARDS", shards, sizeof(shards));
  GetEnvironmentVariableA("GTEST_SHARD_INDEX", index, sizeof(index));
  SetEnvironmentVariableA("GTEST_TOTAL_SHARDS", nullptr);
  SetEnvironmentVariableA("GTEST_SHARD_INDEX", nullptr);
  BOOL started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableA(name, nullptr);
  if (shards[0]) SetEnvironmentVariableA("GTEST_TOTAL_SHARDS", shards);
  if (index[0]) SetEnvironmentVariableA("GTEST_SHARD_INDEX", index);
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    return run;
  }
  char buffer[4096];
  DWORD got = 0;
  // The read ends when the child (and whatever it started) has closed the pipe.
  while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) run.output.append(buffer, got);
  CloseHandle(readEnd);
  if (WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0) {
    run.ended = true;
    GetExitCodeProcess(pi.hProcess, &run.exitCode);
  } else {
    TerminateProcess(pi.hProcess, 1);
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return run;
}

const char kProbeArgs[] = "--gtest_also_run_disabled_tests --gtest_filter=";

TEST(TestMain, AHungCaseIsNamedAndEndsItsProgram) {
  DWORD start = GetTickCount();
  ChildRun run = RunSelf(std::string(kProbeArgs) + "TestMainProbe.DISABLED_NeverEnds", "VO_CASE_TIMEOUT", "1", 30000);
  ASSERT_TRUE(run.ended) << run.output;
  EXPECT_LT(GetTickCount() - start, 20000u);
  EXPECT_NE(run.output.find("[  HUNG    ] TestMainProbe.DISABLED_NeverEnds did not end within 1 s"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.exitCode, 0x4A46u);
}

TEST(TestMain, ACrashNamesTheRunningCase) {
  ChildRun run = RunSelf(std::string(kProbeArgs) + "TestMainProbe.DISABLED_Crashes", "VO_CASE_TIMEOUT", "60", 30000);
  ASSERT_TRUE(run.ended) << run.output;
  EXPECT_NE(run.output.find("TestMainProbe.DISABLED_Crashes"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("0xc0000005"), std::string::npos) << run.output;
  EXPECT_NE(run.exitCode, 0u);
}

TEST(TestMainProbe, DISABLED_NeverEnds) { Sleep(INFINITE); }

TEST(TestMainProbe, DISABLED_Crashes) {
  volatile int* nowhere = nullptr;
  *nowhere = 1;
}

}  // namespace

}  // namespace TestMain_test
