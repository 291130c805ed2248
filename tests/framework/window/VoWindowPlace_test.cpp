// The side dialog's dock at a host's right edge, as both programs place it: the chart's lowered
// dialog with its shadow clear of the status bar, the collector's dialog that folds to nothing.
#include "base/VoCompat.h"
#include "window/VoWindowPlace.h"
#include <gtest/gtest.h>

namespace VoWindowPlace_test {

namespace {

struct DockCase {
  const char* id;
  RECT host;
  int sideWidth, lowered, bottomUncovered;
  bool foldToNothing;
  VoScreenBox side, shadow;
};

const DockCase kDockCases[] = {
    {"open_dialog_over_a_status_bar",
     {100, 50, 1100, 850},
     500,
     0,
     25,
     false,
     {600, 50, 500, 800},
     {100, 50, 500, 775}},
    {"lowered_dialog", {0, 0, 800, 600}, 300, 31, 25, false, {500, 31, 300, 600}, {0, 0, 500, 575}},
    {"folding_dialog_open", {10, 20, 910, 720}, 500, 0, 0, true, {410, 20, 500, 700}, {10, 20, 400, 700}},
    {"folding_dialog_slid_away", {10, 20, 910, 720}, 1, 0, 0, true, {909, 20, 1, 0}, {10, 20, 899, 0}},
    {"slid_away_but_not_folding", {10, 20, 910, 720}, 1, 0, 0, false, {909, 20, 1, 700}, {10, 20, 899, 700}},
    {"dialog_wider_than_the_host", {0, 0, 300, 200}, 500, 0, 250, false, {-200, 0, 500, 200}, {0, 0, 0, 0}},
};

}  // namespace

TEST(VoWindowPlace, SideDialogDocksAtTheRightEdgeWithItsShadowOverTheRest) {
  for (const DockCase& c : kDockCases) {
    SCOPED_TRACE(c.id);
    VoSideDock d = VoDockAtRightEdge(c.host, c.sideWidth, c.lowered, c.bottomUncovered, c.foldToNothing);
    EXPECT_EQ(c.side.x, d.side.x);
    EXPECT_EQ(c.side.y, d.side.y);
    EXPECT_EQ(c.side.width, d.side.width);
    EXPECT_EQ(c.side.height, d.side.height);
    EXPECT_EQ(c.shadow.x, d.shadow.x);
    EXPECT_EQ(c.shadow.y, d.shadow.y);
    EXPECT_EQ(c.shadow.width, d.shadow.width);
    EXPECT_EQ(c.shadow.height, d.shadow.height);
  }
}

}  // namespace VoWindowPlace_test
