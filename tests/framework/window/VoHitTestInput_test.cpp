// The cursor read in a window's client coordinates and tested strictly inside its size. It sets
// the shared cursor, so it runs alone; the cursor is put back where it was.
#include "base/VoCompat.h"
#include "window/VoHitTest.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoHitTestInput_test {

namespace {
class CursorPlaced {
 public:
  CursorPlaced() { GetCursorPos(&saved_); }
  ~CursorPlaced() { SetCursorPos(saved_.x, saved_.y); }
  CursorPlaced(const CursorPlaced&) = delete;
  CursorPlaced& operator=(const CursorPlaced&) = delete;

 private:
  POINT saved_;
};

struct CursorCase {
  const char* id;
  POINT client;
  bool inside;  // of the 80 x 40 rectangle at the client origin
};
}  // namespace

TEST(VoHitTest, TheCursorInClientCoordinatesAndStrictlyInsideTheSize) {
  CursorPlaced restore;
  RecordingWindow window(100, 120, 200, 100);
  const CursorCase cases[] = {
      {"inside", {30, 20}, true},      {"left-edge", {0, 20}, false},    {"top-edge", {30, 0}, false},
      {"right-edge", {80, 20}, false}, {"bottom-edge", {30, 40}, false}, {"last-inside", {79, 39}, true},
      {"beyond", {120, 60}, false},
  };
  for (const CursorCase& c : cases) {
    POINT screen = c.client;
    ClientToScreen(window.hwnd(), &screen);
    ASSERT_TRUE(SetCursorPos(screen.x, screen.y)) << c.id;
    POINT read = VoCursorIn(window.hwnd());
    EXPECT_EQ(c.client.x, read.x) << c.id;
    EXPECT_EQ(c.client.y, read.y) << c.id;
    EXPECT_EQ(c.inside, VoCursorStrictlyInside(window.hwnd(), 80, 40)) << c.id;
  }
}

}  // namespace VoHitTestInput_test
