// The drawing area's rich-edit panel on real windows: made only when its flag was raised (before
// the area's window, or after it at once), collapsed by a resize, its editor's change handed back to the editor
// through the area, and torn down with the area.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "MessagePump.h"
#include "RecordingWindow.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "window/VoPanelControlElement.h"

namespace VoCanpusPanelXAreaRichEdit_test {

namespace {
char kEmpty[] = "";

class Form : public VoCanpusPanelX {
 public:
  Form() : VoCanpusPanelX(kEmpty, 0, 0, 200, 120, nullptr) {}
};

TEST(VoCanpusPanelXAreaRichEdit, PanelWindowExistsOnlyWhenFlagged) {
  struct Case {
    const char* id;
    bool flagBefore;
    bool flagAfter;
    bool window;
  };
  const Case cases[] = {
      {"flag_before_show", true, false, true},
      {"no_flag", false, false, false},
      {"flag_after_show", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 300, 250);
    Form form;
    VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
    VoRichEditPanel* panel = area->GeVoRichEdit();
    ASSERT_NE(panel, nullptr);
    if (c.flagBefore) area->IsRichEditCreateBl(1);
    form.Show(parent.hwnd(), 7);
    if (c.flagAfter) area->IsRichEditCreateBl(1);
    EXPECT_EQ(panel->GetHWND() != nullptr, c.window);
    if (c.window) {
      EXPECT_EQ(GetParent(panel->GetHWND()), area->GetHWND());
      EXPECT_EQ(GetDlgCtrlID(panel->GetHWND()), 456);
      EXPECT_EQ(GetParent(panel->GetEdit()->GetHWND()), panel->GetHWND());
    }
    DestroyWindow(form.GetHWND());
  }
}

TEST(VoCanpusPanelXAreaRichEdit, ResizeCollapsesThePanelOverACell) {
  RecordingWindow parent(40, 40, 300, 250);
  Form form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  area->IsRichEditCreateBl(1);
  form.Show(parent.hwnd(), 7);
  VoRichEditPanel* panel = area->GeVoRichEdit();
  panel->Move(5, 6, 80, 20, 1);
  SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  RECT r;
  GetWindowRect(panel->GetHWND(), &r);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
  EXPECT_EQ(panel->GetHeight(), 0);
  DestroyWindow(form.GetHWND());
}

TEST(VoCanpusPanelXAreaRichEdit, TypingInTheEditorReachesTheCellThroughTheArea) {
  RecordingWindow parent(40, 40, 300, 250);
  Form form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  area->IsRichEditCreateBl(1);
  form.Show(parent.hwnd(), 7);
  VoPanelControlElement cell;
  cell.Show(area->GetHWND(), 5);
  VoRichEditInCanpus* editor = area->GeVoRichEdit()->GetEdit();
  editor->SetSansyoElm(&cell);
  HWND h = editor->GetHWND();
  SetFocus(h);
  SendMessageA(h, WM_CHAR, '7', 0);
  PumpMessages(10);
  EXPECT_STREQ(cell.GetCaption(), "7");
  // The editor's change is the area's business, not the form's parent's.
  EXPECT_EQ(parent.FindCommand(456), nullptr) << parent.Dump();
  SetFocus(area->GetHWND());
  DestroyWindow(form.GetHWND());
}

}  // namespace

}  // namespace VoCanpusPanelXAreaRichEdit_test
