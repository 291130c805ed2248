// The in-cell rich editor with the real keyboard focus (so these run alone: another test's
// window taking the activation would end the editing): focus gain takes the cell's value and
// ends a formula mode left over, focus loss hands the text back and forgets the cell.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "window/VoPanelControlElement.h"

namespace VoRichEditInCanpusInput_test {

namespace {

char* Text(const char* s) { return const_cast<char*>(s); }

const int kEditorId = 456;

// As the canvas area does: the panel's relayed WM_COMMAND of the editor goes back to the editor.
void HandBackCommands(RecordingWindow* area, VoRichEditPanel* panel) {
  area->SetHandler([panel](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_COMMAND && LOWORD(wParam) == kEditorId && panel->GetEdit()->GetHWND()) {
      panel->GetEdit()->OnCommand(hwnd, wParam, lParam);
      *result = 0;
      return true;
    }
    return false;
  });
}

void Type(HWND h, const char* text) {
  for (const char* p = text; *p; p++) SendMessageA(h, WM_CHAR, (unsigned char)*p, 0);
}

TEST(VoRichEditInCanpus, FocusTakesTheCellValueAndLeavingGivesItBackAndEndsFormulaMode) {
  RecordingWindow area(40, 40, 300, 200);
  VoPanelControlElement cell;
  cell.SetCaption(Text("12"));
  cell.Show(area.hwnd(), 5);
  VoRichEditPanel panel(Text(""), 10, 20, 120, 30);
  HandBackCommands(&area, &panel);
  panel.Show(area.hwnd(), 456);
  VoRichEditInCanpus* edit = panel.GetEdit();
  HWND editor = edit->GetHWND();
  edit->IsSuusikimodeBl(1);
  edit->SetListenerElm(&cell);
  edit->SetSansyoElm(&cell);
  SetFocus(editor);
  // A formula mode left over from another cell ends when the editor takes the focus.
  EXPECT_EQ(edit->IsSuusikimodeBl(), 0);
  EXPECT_EQ(EditText(editor), "12");
  SendMessageA(editor, EM_SETSEL, 0, -1);
  Type(editor, "=A1");
  EXPECT_EQ(edit->IsSuusikimodeBl(), 1);
  SetFocus(area.hwnd());
  EXPECT_STREQ(cell.GetCaption(), "=A1");
  EXPECT_EQ(edit->GetSansyoElm(), nullptr);
  EXPECT_EQ(edit->IsSuusikimodeBl(), 0);
  // Typing after the focus left touches the cell no more.
  Type(editor, "9");
  EXPECT_STREQ(cell.GetCaption(), "=A1");
  DestroyWindow(panel.GetHWND());
}

}  // namespace

}  // namespace VoRichEditInCanpusInput_test
