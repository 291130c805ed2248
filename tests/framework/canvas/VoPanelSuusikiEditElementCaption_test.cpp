// The whole-formula rewrite of a formula cell after columns or rows were inserted or deleted
// before it: every reference moves in its own place, "$"-marked parts stay, a part moved
// before the first column or row becomes its error word, and a double-byte character whose
// trail byte reads as a letter never starts a reference.
#include "base/VoCompat.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include <gtest/gtest.h>
#include <string>

namespace VoPanelSuusikiEditElementCaption_test {

namespace {

struct Case {
  const char* caption;
  bool columns;
  int delta;
  const char* expected;
};

const Case kCases[] = {
    {"=A1+B1", true, 1, "=B1+C1"},
    {"=$A1+B$1", true, 1, "=$A1+C$1"},
    {"=SUM(A1:B2)*Z9", true, 2, "=SUM(C1:D2)*AB9"},
    {"=A1", true, -1, "=colmunerror1"},
    {"=A1*B2", false, 2, "=A3*B4"},
    {"=A$1+A2", false, 2, "=A$1+A4"},
    {"=B3", false, -3, "=Browerror"},
    // "ア" is 0x83 0x41: its trail byte and the 1 after it are no reference.
    {"=B1&\"ア1\"", true, 1, "=C1&\"ア1\""},
    {"plain 12", true, 1, "plain 12"},
};

TEST(VoPanelSuusikiEditElementCaption, ReferencesMoveInTheirOwnPlaces) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.caption);
    VoPanelSuusikiEditElement cell;
    std::string caption = c.caption;
    cell.SetCaption(&caption[0]);
    if (c.columns) {
      cell.ConvertSuusikiCaptionColumn(c.delta);
    } else {
      cell.ConvertSuusikiCaptionRow(c.delta);
    }
    EXPECT_STREQ(c.expected, cell.GetCaption());
  }
}

}  // namespace

}  // namespace VoPanelSuusikiEditElementCaption_test
