// Entry of every test executable: COM for the tests that need it, then GoogleTest. A crash
// must end the test program with a message and a failing status at once: left to itself,
// Wine starts its debugger on an unhandled exception and the test waits for its time-out.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <cstdio>

namespace {

const UINT kCrashExitCode = 0xC0DE;

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD* rec = info->ExceptionRecord;
  fprintf(stderr, "\nunhandled exception 0x%08lx at %p\n", rec->ExceptionCode, rec->ExceptionAddress);
  fflush(stderr);
  fflush(stdout);
  TerminateProcess(GetCurrentProcess(), kCrashExitCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(ReportCrash);
  OleInitialize(nullptr);
  testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  OleUninitialize();
  return rc;
}
