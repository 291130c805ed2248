// Installing a holder's object: the holder's own is deleted once when the caller's comes, and
// the holder's own installed again stays the holder's, to be deleted when the holder ends it;
// the caller's is never deleted by the holder.
#include "base/VoCompat.h"
#include "base/VoGivenObject.h"
#include <gtest/gtest.h>

namespace VoGivenObject_test {

namespace {

struct Counted {
  explicit Counted(int* deletions) : deletions(deletions) {}
  ~Counted() { ++*deletions; }
  int* deletions;
};

// What a holder does with its object: its own at first, deleted at its end unless given.
struct Holder {
  explicit Holder(int* deletions) : held(new Counted(deletions)), given(0) {}
  ~Holder() {
    if (!given) delete held;
  }
  Counted* held;
  int given;
};

}  // namespace

TEST(VoInstallGiven, TheOwnObjectIsDeletedOnceAndTheCallersNever) {
  struct Case {
    const char* id;
    bool ownAgain;      // the holder's own object installed first
    bool callers;       // then the caller's
    bool callersAgain;  // and the caller's once more
  };
  const Case cases[] = {
      {"own again", true, false, false},
      {"own again, then the caller's", true, true, false},
      {"the caller's", false, true, false},
      {"the caller's twice", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    int own = 0, callerDeleted = 0;
    Counted caller(&callerDeleted);
    {
      Holder holder(&own);
      if (c.ownAgain) {
        EXPECT_FALSE(VoInstallGiven(holder.held, holder.given, holder.held)) << "nothing changes hands";
        EXPECT_EQ(0, holder.given);
        EXPECT_EQ(0, own);
      }
      if (c.callers) {
        EXPECT_TRUE(VoInstallGiven(holder.held, holder.given, &caller));
        EXPECT_EQ(&caller, holder.held);
        EXPECT_EQ(1, own) << "the own object goes when the caller's comes";
      }
      if (c.callersAgain) EXPECT_FALSE(VoInstallGiven(holder.held, holder.given, &caller));
    }
    EXPECT_EQ(1, own) << "the holder's own object is deleted exactly once";
    EXPECT_EQ(0, callerDeleted) << "the caller's object is the caller's to delete";
  }
}

}  // namespace VoGivenObject_test
