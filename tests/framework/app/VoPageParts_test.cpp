// The pages' shared command route: what a page's form serves itself and what climbs to the
// parent, unchanged.
#include "base/VoCompat.h"
#include "app/VoPageParts.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>

namespace VoPageParts_test {

namespace {
char kEmpty[] = "";

class Form : public VoCanpusPanelX {
 public:
  Form() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
};
}  // namespace

TEST(VoPageParts, TheFormServesItsBarsAndRedrawsAndHandsEveryOtherCommandOnUnchanged) {
  RecordingWindow parent(40, 40, 400, 300);
  Form form;
  form.Show(parent.hwnd(), 1);
  HWND page = form.GetHWND();
  ASSERT_NE(nullptr, page);
  VoPanelLabelElement* label = form.CreateVoPanelLabelElement(kEmpty, 0, 0, 50, 20);
  PumpMessages(10);
  parent.Clear();

  // The bars' positions reach the form itself; an element's redraw stays with it, since a
  // panel above would paint the element into its own bitmap.
  EXPECT_EQ(1, ServePageCommand(&form, page, vo_cmd::kVerticalBar, 30));
  EXPECT_EQ(1, ServePageCommand(&form, page, vo_cmd::kHorizontalBar, 12));
  EXPECT_EQ(1, ServePageCommand(&form, page, kVoElementRedraw, (LPARAM)label));
  EXPECT_EQ(30, form.GetDrawTop());
  EXPECT_EQ(12, form.GetDrawLeft());
  EXPECT_EQ(0, parent.Count(WM_COMMAND)) << parent.Dump();

  // Anything else climbs as it came, its high word and lParam kept.
  EXPECT_EQ(1, ServePageCommand(&form, page, MAKEWPARAM(777, 3), 5));
  ASSERT_EQ(1, parent.Count(WM_COMMAND)) << parent.Dump();
  const RecordedMessage* passed = parent.FindCommand(777, 3);
  ASSERT_NE(nullptr, passed) << parent.Dump();
  EXPECT_EQ(5, passed->lParam);
  EXPECT_EQ(30, form.GetDrawTop());
  DestroyWindow(page);
}

}  // namespace VoPageParts_test
