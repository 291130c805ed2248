// The canvas in-place edit against a stand-in canvas area (a recording window that hands the
// edit's change notifications back, as the real area does) and a real element: value in and
// out around the focus, change and navigation reports, and the keys that leave the field.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoEditInCanpus.h"
#include "window/VoPanelControlElement.h"
#include "HeldKeys.h"
#include "window/VoCommands.h"

namespace VoEditInCanpus_test {

namespace {

// Casts away const so that literals can be passed to the constructors and setters that take char*.
char* Text(const char* s) { return const_cast<char*>(s); }

// Show uses this id, and HandBackCommands passes on only a WM_COMMAND whose low word matches it.
const int kEditId = 454;

// The area passes every WM_COMMAND of its edit window back to the edit's OnCommand.
void HandBackCommands(RecordingWindow* area, VoEditInCanpus* edit) {
  // A handled command sets the result to 0 and returns true, so the recording window takes it no
  // further; every other message returns false. The GetHWND check leaves commands alone while the
  // edit has no window.
  area->SetHandler([edit](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_COMMAND && LOWORD(wParam) == kEditId && edit->GetHWND()) {
      edit->OnCommand(hwnd, wParam, lParam);
      *result = 0;
      return true;
    }
    return false;
  });
}

TEST(VoEditInCanpus, DefaultsAndTheTextLimitGivenAtCreation) {
  RecordingWindow area(40, 40, 300, 100);
  VoEditInCanpus edit(Text(""), 0, 0, 100, 20);
  // Defaults before Show: a limit of 65536 characters, the down arrow as the advance key and a
  // font size of 10.
  EXPECT_EQ(edit.GetMaxStr(), 65536);
  EXPECT_EQ(edit.GetSusumuIchi(), VK_DOWN);
  EXPECT_EQ(edit.GetFontable()->GetFontSize(), 10);
  // A limit set before Show is given to the window when it is created, so EM_GETLIMITTEXT reads
  // back 5.
  edit.SetMaxStr(5);
  edit.Show(area.hwnd(), kEditId);
  HWND h = edit.GetHWND();
  EXPECT_EQ(SendMessageA(h, EM_GETLIMITTEXT, 0, 0), 5);
  LONG_PTR style = GetWindowLongPtrA(h, GWL_STYLE);
  // WS_BORDER is in the mask but not in the expected value, so the check proves the four listed
  // bits are set and the border is absent.
  EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | WS_BORDER),
            (LONG_PTR)(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL));
  DestroyWindow(h);
}

// advanceKey goes to SetSusumuIchi, caret is the position set before the key, and editSees says
// whether the EDIT itself got the WM_KEYDOWN.
struct CanvasKeyCase {
  const char* id;
  int advanceKey;
  const char* text;
  int caret;
  WPARAM key;
  bool ctrl;
  WPARAM areaKey;  // 0: the area hears nothing
  int navigation;  // 32919 reports to the change listener
  bool editSees;
};

TEST(VoEditInCanpus, NavigationKeysGoToTheCanvasWithTheFieldWindow) {
  // Enter sends the advance key to the area, so it becomes VK_RIGHT once SetSusumuIchi(VK_RIGHT)
  // is set. Left and right leave only at the start or end of the text, and Ctrl+V at the start
  // goes to the area as a paste of cells while inside the text it stays with the edit. Only Enter,
  // up and down also report navigation.
  const CanvasKeyCase cases[] = {
      {"enter_moves_down", VK_DOWN, "abc", 1, VK_RETURN, false, VK_DOWN, 1, false},
      {"enter_moves_right_when_set", VK_RIGHT, "abc", 1, VK_RETURN, false, VK_RIGHT, 1, false},
      {"up", VK_DOWN, "abc", 1, VK_UP, false, VK_UP, 1, false},
      {"down", VK_DOWN, "abc", 1, VK_DOWN, false, VK_DOWN, 1, false},
      {"right_at_end", VK_DOWN, "abc", 3, VK_RIGHT, false, VK_RIGHT, 0, false},
      {"right_inside", VK_DOWN, "abc", 1, VK_RIGHT, false, 0, 0, true},
      {"left_at_start", VK_DOWN, "abc", 0, VK_LEFT, false, VK_LEFT, 0, false},
      {"left_inside", VK_DOWN, "abc", 2, VK_LEFT, false, 0, 0, true},
      {"delete_at_end", VK_DOWN, "abc", 3, VK_DELETE, false, 0, 0, true},
      {"ctrl_v_at_start_pastes_cells", VK_DOWN, "abc", 0, 'V', true, 'V', 0, false},
      {"ctrl_v_inside_pastes_text", VK_DOWN, "abc", 1, 'V', true, 0, 0, true},
      {"letter", VK_DOWN, "abc", 0, 'V', false, 0, 0, true},
  };
  for (const CanvasKeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow area(40, 40, 300, 100);
    RecordingWindow listener(400, 40, 100, 100);
    EditProbe<VoEditInCanpus> edit(Text(c.text), 0, 0, 200, 20);
    edit.SetSusumuIchi(c.advanceKey);
    edit.Show(area.hwnd(), kEditId);
    HWND h = edit.GetHWND();
    // The listener is set after Show, on the live field.
    edit.SetCharChangeListener(listener.hwnd());
    SetFocus(h);
    SendMessageA(h, EM_SETSEL, c.caret, c.caret);
    // Probe, area and listener are cleared after setup, so only the one key press is counted.
    edit.ClearSeen();
    area.Clear();
    listener.Clear();
    {
      // A CtrlHeld object exists only around the single WM_KEYDOWN, and only in the cases that ask
      // for Ctrl.
      CtrlHeld* ctrl = c.ctrl ? new CtrlHeld() : nullptr;
      SendMessageA(h, WM_KEYDOWN, c.key, 0x00010001);
      delete ctrl;
    }
    if (c.areaKey) {
      ASSERT_EQ(area.Count(WM_KEYDOWN), 1) << area.Dump();
      EXPECT_EQ(area.Find(WM_KEYDOWN)->wParam, c.areaKey);
      // The area gets the field's HWND as lParam, unlike VoEdit's parent, which gets the object's
      // address.
      EXPECT_EQ(area.Find(WM_KEYDOWN)->lParam, (LPARAM)h);
    } else {
      EXPECT_EQ(area.Count(WM_KEYDOWN), 0) << area.Dump();
    }
    EXPECT_EQ(listener.CountCommands(vo_cmd::kEditNavigation), c.navigation) << listener.Dump();
    // The navigation report carries the edit object's address, not its window.
    if (c.navigation) EXPECT_EQ(listener.FindCommand(vo_cmd::kEditNavigation)->lParam, (LPARAM)&edit);
    EXPECT_EQ(edit.keys().size(), c.editSees ? 1u : 0u);
    DestroyWindow(h);
  }
}

TEST(VoEditInCanpus, EveryChangeIsReportedToTheChangeListenerUntilTheFocusLeaves) {
  RecordingWindow area(40, 40, 300, 100);
  RecordingWindow listener(400, 40, 100, 100);
  VoEditInCanpus edit(Text(""), 0, 0, 200, 20);
  // Each WM_CHAR changes the text, so the EDIT notifies the area, which hands the command to
  // OnCommand, and that reports to the listener: two characters give two reports.
  HandBackCommands(&area, &edit);
  edit.Show(area.hwnd(), kEditId);
  HWND h = edit.GetHWND();
  SetFocus(h);
  edit.SetCharChangeListener(listener.hwnd());
  SendMessageA(h, WM_CHAR, 'a', 0);
  SendMessageA(h, WM_CHAR, 'b', 0);
  EXPECT_EQ(listener.CountCommands(vo_cmd::kEditTextChanged), 2) << listener.Dump();
  EXPECT_EQ(listener.FindCommand(vo_cmd::kEditTextChanged)->lParam, (LPARAM)&edit);
  // Losing the focus clears the listener, so the third character adds no report and the count
  // stays at 2.
  SetFocus(area.hwnd());
  EXPECT_EQ(edit.GetCharChangeListener(), nullptr);
  SendMessageA(h, WM_CHAR, 'c', 0);
  EXPECT_EQ(listener.CountCommands(vo_cmd::kEditTextChanged), 2);
  DestroyWindow(h);
}

TEST(VoEditInCanpus, TakesTheElementsValueAndGivesTheTypedTextBack) {
  RecordingWindow form(40, 40, 400, 200);
  RecordingWindow listener(500, 40, 100, 100);
  VoPanelControlElement element;
  element.SetCaption(Text("山田"));
  RecordingWindow* area = &form;
  element.Show(area->hwnd(), 3);
  VoEditInCanpus edit(Text(""), 0, 0, 200, 20);
  edit.Show(area->hwnd(), kEditId);
  HWND h = edit.GetHWND();
  // With the element as listener, the focus gain puts the element's caption into both the window
  // text and the edit's caption.
  edit.SetListenerElm(&element);
  edit.SetCharChangeListener(listener.hwnd());
  SetFocus(h);
  EXPECT_EQ(EditText(h), "山田");
  EXPECT_STREQ(edit.GetCaption(), "山田");
  SetWindowTextA(h, "山田太郎");
  // The element's focus is set by hand so the test can see the edit clear it when editing ends.
  element.isFocus(1);
  // Losing the focus writes the typed text back into the element's caption.
  SetFocus(area->hwnd());
  EXPECT_STREQ(element.GetCaption(), "山田太郎");
  // The element heard of the end of editing: its focus is gone.
  EXPECT_EQ(element.isFocus(), 0);
  DestroyWindow(h);
}

TEST(VoEditInCanpus, CutZeroStillAppliesAfterTheValueWasHandedOver) {
  RecordingWindow area(40, 40, 400, 200);
  VoPanelControlElement element;
  element.Show(area.hwnd(), 3);
  VoEditInCanpus edit(Text(""), 0, 0, 200, 20);
  edit.Show(area.hwnd(), kEditId);
  // The element gets "0042" untouched, while the edit's own text is then cut to "42": the value is
  // handed over before the zeros are cut.
  edit.IsCutZero(1);
  edit.SetListenerElm(&element);
  HWND h = edit.GetHWND();
  SetFocus(h);
  SetWindowTextA(h, "0042");
  SetFocus(area.hwnd());
  EXPECT_STREQ(element.GetCaption(), "0042");
  EXPECT_EQ(EditText(h), "42");
  DestroyWindow(h);
}

}  // namespace

}  // namespace VoEditInCanpus_test
