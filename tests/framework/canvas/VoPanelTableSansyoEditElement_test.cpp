// The reference edit element on a real canvas form: its factory binds it to the area's rich-edit
// reference field; without a field, focus only turns the flag. Editing is in the Input tests.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RecordingWindow.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include "input/VoSansyoEditInCanpus.h"
#include "window/VoPanelControlWrapList.h"

namespace VoPanelTableSansyoEditElement_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::Listener;
using canvas_rig::RectInParent;
char kValue[] = "=A1";

using Form = canvas_rig::CommandForm<>;

TEST(VoPanelTableSansyoEditElement, FactoryBindsTheAreasReferenceField) {
  RecordingWindow parent(40, 40, 400, 300);
  Form form;
  VoPanelTableSansyoEditElement* e = form.CreateVoPanelTableSansyoEditElement(kValue, 30, 40, 100, 24);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  EXPECT_EQ(area->IsSansyoEditCreateBl(), 1);
  EXPECT_EQ(e->GetVoEdit(), area->GetVoSansyoEdit());
  EXPECT_STREQ(e->GetCaption(), "=A1");
  EXPECT_STREQ(e->GetInitCaption(), "=A1");
  EXPECT_NE(area->GetMouseCheckList()->GetControlWrapElement(e), nullptr);
  form.SetDrawLeft(5);
  EXPECT_EQ(e->GetDrawLeft(), 5);
  form.Show(parent.hwnd(), 7);
  e->Show(area->GetHWND(), 21);
  EXPECT_STREQ(e->GetMyClassName(), "VoPanelTableSansyoEditElement");
  char cls[64] = {0};
  GetClassNameA(area->GetVoSansyoEdit()->GetHWND(), cls, sizeof(cls));
  EXPECT_STREQ(cls, "RichEdit20A");
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelTableSansyoEditElement, WithoutAReferenceFieldFocusOnlyTurnsTheFlag) {
  VoPanelTableSansyoEditElement e;
  e.isFocus(1);
  EXPECT_EQ(e.isFocus(), 1);
  e.isFocus(0);
  EXPECT_EQ(e.isFocus(), 0);
}

}  // namespace

}  // namespace VoPanelTableSansyoEditElement_test
