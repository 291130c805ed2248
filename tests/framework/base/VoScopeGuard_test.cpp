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

}  // namespace VoScopeGuard_test
