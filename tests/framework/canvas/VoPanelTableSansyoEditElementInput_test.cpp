// Editing in the reference edit element with the real keyboard focus (so these run alone):
// focus lays the area's reference field over it with its value, a clicked cell's reference goes
// in at the caret, and ending the edit hands the text back, reports it and collapses the field.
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
#include "window/VoCommands.h"

namespace VoPanelTableSansyoEditElementInput_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::Listener;
using canvas_rig::RectInParent;
using canvas_rig::TextOf;
char kValue[] = "=A1";

using Form = canvas_rig::CommandForm<>;

TEST(VoPanelTableSansyoEditElement, EditingTakesAReferenceAndHandsTheTextBack) {
  struct Case {
    const char* id;
    const char* reference;  // null: the value is left as it was
    const char* after;
  };
  const Case cases[] = {
      {"reference_at_the_caret", "B2", "=A1+B2"},
      {"unchanged_is_still_reported", nullptr, "=A1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 400, 300);
    // The form's parent listens too: a second top-level window would take the activation, and
    // with it the focus, away from the field.
    RecordingWindow& listenerWindow = parent;
    Listener listener(parent.hwnd());
    Form form;
    VoPanelTableSansyoEditElement* e = form.CreateVoPanelTableSansyoEditElement(kValue, 30, 40, 100, 24);
    e->SetListener(&listener);
    form.Show(parent.hwnd(), 7);
    VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
    e->Show(area->GetHWND(), 21);
    form.SetDrawLeft(11);
    form.SetDrawTop(21);
    VoSansyoEditInCanpus* field = area->GetVoSansyoEdit();
    HWND h = field->GetHWND();

    e->isFocus(1);
    EXPECT_EQ(e->isFocus(), 1);
    EXPECT_EQ(GetFocus(), h);
    EXPECT_EQ(field->GetListenerElm(), e);
    EXPECT_EQ(TextOf(h), "=A1");
    RECT r = RectInParent(h);
    EXPECT_EQ(r.left, 30 - 11 + 1);
    EXPECT_EQ(r.top, 40 - 21 + 1);
    EXPECT_EQ(r.right - r.left, 98);
    EXPECT_EQ(r.bottom - r.top, 22);
    EXPECT_EQ(CountCommand(listenerWindow, 32918, e), 1);

    if (c.reference) {
      SendMessageA(h, EM_SETSEL, 3, 3);
      SendMessageA(h, WM_CHAR, '+', 0);
      field->ConnectCell(const_cast<char*>(c.reference));
    }
    e->isFocus(0);
    EXPECT_EQ(e->isFocus(), 0);
    EXPECT_STREQ(e->GetCaption(), c.after);
    EXPECT_EQ(GetFocus(), area->GetHWND());
    EXPECT_EQ(CountCommand(listenerWindow, vo_cmd::kValueChanged, e), 1);
    EXPECT_GE(form.Count(vo_cmd::kElementRedraw, e), 1);
    EXPECT_EQ(field->GetListenerElm(), nullptr);
    r = RectInParent(h);
    EXPECT_EQ(r.bottom - r.top, 0);
    EXPECT_EQ(r.right - r.left, 98);
    DestroyWindow(form.GetHWND());
  }
}

}  // namespace

}  // namespace VoPanelTableSansyoEditElementInput_test
