// The critical-section guard: another thread cannot take the section while the guard's scope
// runs, and can as soon as the scope is left.
#include "base/VoCompat.h"
#include "base/VoScopeGuard.h"
#include <gtest/gtest.h>
#include <thread>

namespace VoScopeGuard_test {

namespace {

// Whether a second thread could take the section at this moment (it leaves it again at once).
bool TakenByAnotherThread(CRITICAL_SECTION* section) {
  bool taken = false;
  std::thread other([&] {
    taken = TryEnterCriticalSection(section) != 0;
    if (taken) LeaveCriticalSection(section);
  });
  other.join();
  return taken;
}

TEST(VoScopeGuard, CriticalSectionIsHeldForTheScopeOnly) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  {
    VoCriticalSectionLock lock(&section);
    EXPECT_FALSE(TakenByAnotherThread(&section)) << "another thread entered while the guard held it";
  }
  EXPECT_TRUE(TakenByAnotherThread(&section)) << "the guard left the section held";
  DeleteCriticalSection(&section);
}

}  // namespace

// A thread that runs until its event is set, then ends with 3.
DWORD WINAPI RunUntilSet(LPVOID event) {
  WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
  return 3;
}

TEST(VoScopeGuard, AThreadPastItsBoundIsNeverKilled) {
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE thread = CreateThread(nullptr, 0, RunUntilSet, release, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  HANDLE mine = nullptr;
  DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &mine, 0, FALSE, DUPLICATE_SAME_ACCESS);

  // Past the bound the handle stays for the caller, the thread runs on.
  EXPECT_FALSE(VoJoinThreadWithin(&thread, 50));
  EXPECT_NE(nullptr, thread);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(mine, &code));
  EXPECT_EQ(static_cast<DWORD>(STILL_ACTIVE), code);

  // The owner going: the handle is dropped, the thread still runs to its own end.
  EXPECT_FALSE(VoEndThread(&thread, 50));
  EXPECT_EQ(nullptr, thread);
  SetEvent(release);
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(mine, 5000));
  ASSERT_TRUE(GetExitCodeThread(mine, &code));
  EXPECT_EQ(3u, code);

  // An ended thread is joined at once, its handle closed and cleared; no thread at all is ended.
  HANDLE ended = mine;
  EXPECT_TRUE(VoJoinThreadWithin(&ended, 0));
  EXPECT_EQ(nullptr, ended);
  EXPECT_TRUE(VoEndThread(&ended, 0));
  CloseHandle(release);
}

}  // namespace VoScopeGuard_test
