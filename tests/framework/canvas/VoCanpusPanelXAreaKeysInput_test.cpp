// Copy and Delete with the real mouse and keyboard: a sweep selects three edit elements and
// gives the area the keyboard focus, Ctrl+C puts their values on the clipboard as one row, and
// Delete empties the two enabled ones and tells the form. Which editing edits hand the keys to
// the area after a sweep (all but the reference edit, whose sweeps pick cells) sets the real
// keyboard focus, so it runs here too.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "ClipboardGuard.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace VoCanpusPanelXAreaKeysInput_test {

namespace {
char kEmpty[] = "";
char kA[] = "a";
char kB[] = "b";
char kC[] = "c";

class SweepForm : public VoCanpusPanelX {
 public:
  SweepForm() : VoCanpusPanelX(kEmpty, 0, 0, 360, 200, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == 32922) ++changed;
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int changed = 0;
};

}  // namespace

TEST(VoCanpusPanelXAreaKeysInput, SweepCopyAndDeleteWithTheRealKeys) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 380, 220);
  SweepForm form;
  VoPanelEditElement* a = form.CreateVoPanelEditElement(kA, 20, 20, 80, 24);
  VoPanelEditElement* b = form.CreateVoPanelEditElement(kB, 110, 20, 80, 24);
  VoPanelEditElement* c = form.CreateVoPanelEditElement(kC, 200, 20, 80, 24);
  c->isEnable(0);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  for (VoPanelControlElement* e : {(VoPanelControlElement*)a, (VoPanelControlElement*)b, (VoPanelControlElement*)c}) {
    area->GetSelectionList()->AddVoPanelControlWrapElement(e);
  }
  form.Show(parent.hwnd(), 7);
  SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  int id = 10;
  for (VoPanelControlElement* e : {(VoPanelControlElement*)a, (VoPanelControlElement*)b, (VoPanelControlElement*)c}) {
    e->Show(area->GetHWND(), id++);
  }
  PumpMessages(30);
  {
    InputDriver input(area->GetHWND());
    input.StepGap(40);
    input.MoveTo(10, 10).LeftDown().MoveTo(150, 40).MoveTo(295, 50).LeftUp().Pause(80);
    input.KeyDown(VK_CONTROL).Key('C').KeyUp(VK_CONTROL).Pause(80);
    input.MoveTo(-25, 100).Pause(80);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_EQ(area->GetSelectionTrueList()->GetCount(), 3);
  EXPECT_EQ(GetFocus(), area->GetHWND()) << "a sweep over several elements hands the keys to the area";
  EXPECT_EQ(ClipboardText(owner), "a\tb\tc\r\n");
  {
    InputDriver input(area->GetHWND());
    input.Key(VK_DELETE).Pause(80);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  EXPECT_STREQ(a->GetCaption(), "");
  EXPECT_STREQ(b->GetCaption(), "");
  EXPECT_STREQ(c->GetCaption(), "c") << "a disabled element keeps its value";
  EXPECT_EQ(form.changed, 1);
  SetCursorPos(0, 0);
  DestroyWindow(form.GetHWND());
}

// ---- which edits give the keys to the area after a sweep ----

namespace {
struct FocusCase {
  const char* id;
  HWND (*window)(VoCanpusPanelXArea*);
  bool areaTakesTheKeys;
};
inline void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoCanpusPanelXAreaSweepFocus : public testing::TestWithParam<FocusCase> {};

TEST_P(VoCanpusPanelXAreaSweepFocus, AnEditingEditHandsTheKeysToTheAreaUnlessItRefersToCells) {
  const FocusCase& c = GetParam();
  RecordingWindow parent(40, 40, 380, 220);
  SweepForm form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  area->IsEditCreateBl(1);
  area->IsEditMultiCreateBl(1);
  area->IsSuusikiEditCreateBl(1);
  area->IsRichEditCreateBl(1);
  area->IsSansyoEditCreateBl(1);
  form.Show(parent.hwnd(), 7);
  SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  VoPanelControlElement* a = form.CreateVoPanelEditElement(kA, 20, 20, 80, 24);
  VoPanelControlElement* b = form.CreateVoPanelEditElement(kB, 110, 20, 80, 24);
  HWND editing = c.window(area);
  ASSERT_TRUE(editing);
  SetForegroundWindow(parent.hwnd());
  SetFocus(editing);
  ASSERT_EQ(GetFocus(), editing);
  // One selected element leaves the focus where it is.
  area->GetSelectionTrueList()->AddVoPanelControlWrapElement(a);
  area->DragAndRenewFocus(area->GetHWND());
  EXPECT_EQ(GetFocus(), editing);
  area->GetSelectionTrueList()->AddVoPanelControlWrapElement(b);
  area->DragAndRenewFocus(area->GetHWND());
  EXPECT_EQ(GetFocus() == area->GetHWND(), c.areaTakesTheKeys);
  EXPECT_EQ(GetFocus() == editing, !c.areaTakesTheKeys);
  DestroyWindow(form.GetHWND());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoCanpusPanelXAreaSweepFocus,
    testing::Values(
        FocusCase{"shared_edit", [](VoCanpusPanelXArea* a) { return a->GetVoEdit()->GetHWND(); }, true},
        FocusCase{"multi_line", [](VoCanpusPanelXArea* a) { return a->GetVoEditMultiLine()->GetHWND(); }, true},
        FocusCase{"formula", [](VoCanpusPanelXArea* a) { return a->GetVoSuusikiEdit()->GetHWND(); }, true},
        FocusCase{"rich_edit_inside_its_panel",
                  [](VoCanpusPanelXArea* a) { return a->GeVoRichEdit()->GetEdit()->GetHWND(); }, true},
        FocusCase{"reference_keeps_it", [](VoCanpusPanelXArea* a) { return a->GetVoSansyoEdit()->GetHWND(); }, false}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.id); });

}  // namespace VoCanpusPanelXAreaKeysInput_test
