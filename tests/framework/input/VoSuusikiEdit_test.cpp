// The formula edit and the reference field: formula mode from a leading "=", cell references
// inserted at the caret, the live mirror into the cell, the keys the reference field hands to
// the cell's canvas, and the value handed back when the focus leaves.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <richedit.h>
#include <string>

#include "EditProbe.h"
#include "RecordingWindow.h"
#include "input/VoSansyoEditInCanpus.h"
#include "input/VoSuusikiEdit.h"
#include "window/VoPanelControlElement.h"
#include "window/VoCommands.h"

namespace VoSuusikiEdit_test {

namespace {

// Casts away const for calls that take char*. The literal must never be written through.
char* Text(const char* s) { return const_cast<char*>(s); }

// The IDs given to the formula edit and to the reference field when they are shown.
const int kFormulaId = 594;
const int kReferenceId = 480;

// As the canvas area does: WM_COMMAND of the edit window goes back to the edit.
void HandBackCommands(RecordingWindow* area, VoEditInCanpus* edit, int id) {
  // The id check and the live-handle check keep other controls' commands, and commands that arrive
  // after the edit window is gone, away from OnCommand.
  area->SetHandler([edit, id](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_COMMAND && LOWORD(wParam) == id && edit->GetHWND()) {
      edit->OnCommand(hwnd, wParam, lParam);
      *result = 0;
      return true;
    }
    return false;
  });
}

// Sends one WM_CHAR per byte, synchronously, and casts to unsigned char so that high bytes are not
// sign-extended.
void Type(HWND h, const char* text) {
  for (const char* p = text; *p; p++) SendMessageA(h, WM_CHAR, (unsigned char)*p, 0);
}

TEST(VoSuusikiEdit, LeadingEqualsSignSwitchesToFormulaModeAndOnlyThenTakesReferences) {
  struct Case {
    const char* id;
    const char* typed;
    int mode;
    const char* afterClick;
  };
  // Only a leading "=" turns formula mode on. ConnectCell("B2") changes the text only in that
  // mode: "=1+" becomes "=1+B2", while "1+" and "1=" stay as typed.
  const Case cases[] = {
      {"formula", "=1+", 1, "=1+B2"},
      {"plain_number", "1+", 0, "1+"},
      {"equals_later_is_no_formula", "1=", 0, "1="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow area(40, 40, 300, 100);
    RecordingWindow listener(400, 40, 100, 100);
    VoSuusikiEdit edit(Text(""), 0, 0, 200, 20);
    HandBackCommands(&area, &edit, kFormulaId);
    edit.Show(area.hwnd(), kFormulaId);
    // A listener is set so that any text-changed report would be counted. The check below expects
    // none.
    edit.SetCharChangeListener(listener.hwnd());
    HWND h = edit.GetHWND();
    SetFocus(h);
    Type(h, c.typed);
    EXPECT_EQ(edit.IsSuusikimodeBl(), c.mode);
    edit.ConnectCell(Text("B2"));
    EXPECT_EQ(EditText(h), c.afterClick);
    // The formula edit mirrors instead of reporting changes.
    EXPECT_EQ(listener.CountCommands(vo_cmd::kEditTextChanged), 0);
    DestroyWindow(h);
  }
}

TEST(VoSuusikiEdit, ReferenceReplacesTheSelectionAndTheCaretFollowsIt) {
  RecordingWindow area(40, 40, 300, 100);
  VoSuusikiEdit edit(Text(""), 0, 0, 200, 20);
  HandBackCommands(&area, &edit, kFormulaId);
  edit.Show(area.hwnd(), kFormulaId);
  HWND h = edit.GetHWND();
  SetFocus(h);
  Type(h, "=A1+C3");
  // Selects positions 4 to 6, the "C3" of "=A1+C3". The 5-character reference replaces it, so the
  // text becomes "=A1+A1:B3" and the caret lands at 4 + 5 = 9.
  SendMessageA(h, EM_SETSEL, 4, 6);
  edit.ConnectCell(Text("A1:B3"));
  EXPECT_EQ(EditText(h), "=A1+A1:B3");
  DWORD start = 0, end = 0;
  SendMessageA(h, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  EXPECT_EQ(start, 9u);
  EXPECT_EQ(end, 9u);
  DestroyWindow(h);
}

TEST(VoSuusikiEdit, MirrorsTypingIntoTheCellAndForgetsItWhenTheFocusLeaves) {
  RecordingWindow area(40, 40, 300, 100);
  VoPanelControlElement cell;
  cell.Show(area.hwnd(), 5);
  VoSuusikiEdit edit(Text(""), 0, 0, 200, 20);
  HandBackCommands(&area, &edit, kFormulaId);
  edit.Show(area.hwnd(), kFormulaId);
  // The same cell is both the listener and the reference, so typing is mirrored into it and
  // leaving the field hands the text back to it.
  edit.SetListenerElm(&cell);
  edit.SetSansyoElm(&cell);
  HWND h = edit.GetHWND();
  SetFocus(h);
  Type(h, "=A");
  EXPECT_STREQ(cell.GetCaption(), "=A");
  EXPECT_EQ(edit.IsSuusikimodeBl(), 1);
  Type(h, "1");
  EXPECT_STREQ(cell.GetCaption(), "=A1");
  SetFocus(area.hwnd());
  EXPECT_STREQ(cell.GetCaption(), "=A1");
  // Leaving the field keeps the caption but clears the reference and turns formula mode off.
  EXPECT_EQ(edit.GetSansyoElm(), nullptr);
  EXPECT_EQ(edit.IsSuusikimodeBl(), 0);
  // Typing after the focus left touches no cell any more.
  Type(h, "9");
  EXPECT_STREQ(cell.GetCaption(), "=A1");
  DestroyWindow(h);
}

TEST(VoSuusikiEdit, TypedNumberGivesTheCellItsDecimalPlaces) {
  struct Case {
    const char* text;
    int places;
  };
  // Counts the digits after a single point. A sign and a leading point are accepted ("-0.5" gives
  // 1, ".25" gives 2). Nine decimals give 8. No digits after the point, two points, letters, a
  // formula or an empty string give -1.
  const Case cases[] = {
      {"1.2345", 4}, {"1.123456789", 8}, {"-0.5", 1},   {"12", -1}, {"12.", -1},
      {".25", 2},    {"abc", -1},        {"1.2.3", -1}, {"", -1},   {"=A1", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VoTypedDecimalPlaces(c.text), c.places);
  }
}

TEST(VoSansyoEditInCanpus, IsARichEditLineThatReportsChanges) {
  RecordingWindow area(40, 40, 300, 100);
  // The caption passed here does not become the field's text, as the empty text checked below
  // shows.
  VoSansyoEditInCanpus edit(Text("not shown"), 0, 0, 200, 22);
  edit.Show(area.hwnd(), kReferenceId);
  HWND h = edit.GetHWND();
  ASSERT_NE(h, nullptr);
  char cls[64] = {0};
  GetClassNameA(h, cls, sizeof(cls));
  EXPECT_STREQ(cls, "RichEdit20A");
  EXPECT_TRUE(GetWindowLongPtrA(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_TRUE(SendMessageA(h, EM_GETEVENTMASK, 0, 0) & ENM_CHANGE);
  EXPECT_EQ(EditText(h), "");
  DestroyWindow(h);
}

struct ReferenceKeyCase {
  const char* id;
  int caret;
  WPARAM key;
  WPARAM cellAreaKey;  // 0: nothing reaches the cell's canvas
};

TEST(VoSansyoEditInCanpus, NavigationKeysGoToTheCanvasOfTheCell) {
  // With no advance key set, Enter goes out as VK_DOWN. Left and right go out only at the start
  // (0) or the end (3) of "abc".
  const ReferenceKeyCase cases[] = {
      {"enter", 1, VK_RETURN, VK_DOWN},        {"up", 1, VK_UP, VK_UP},          {"down", 1, VK_DOWN, VK_DOWN},
      {"right_at_end", 3, VK_RIGHT, VK_RIGHT}, {"right_inside", 1, VK_RIGHT, 0}, {"left_at_start", 0, VK_LEFT, VK_LEFT},
      {"left_inside", 2, VK_LEFT, 0},
  };
  for (const ReferenceKeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow bar(40, 40, 300, 60);
    // The cell lives on a window other than the field's parent, so the checks show that keys go to
    // the referenced cell's window and never to the bar.
    RecordingWindow cellArea(40, 140, 300, 100);
    VoPanelControlElement cell;
    cell.Show(cellArea.hwnd(), 5);
    VoSansyoEditInCanpus edit(Text(""), 0, 0, 200, 22);
    edit.Show(bar.hwnd(), kReferenceId);
    edit.SetSansyoElm(&cell);
    HWND h = edit.GetHWND();
    SetWindowTextA(h, "abc");
    SetFocus(h);
    SendMessageA(h, EM_SETSEL, c.caret, c.caret);
    SendMessageA(h, WM_KEYDOWN, c.key, 0x00010001);
    if (c.cellAreaKey) {
      ASSERT_EQ(cellArea.Count(WM_KEYDOWN), 1) << cellArea.Dump();
      EXPECT_EQ(cellArea.Find(WM_KEYDOWN)->wParam, c.cellAreaKey);
      // The forwarded key carries the field's handle as lParam.
      EXPECT_EQ(cellArea.Find(WM_KEYDOWN)->lParam, (LPARAM)h);
    } else {
      EXPECT_EQ(cellArea.Count(WM_KEYDOWN), 0) << cellArea.Dump();
    }
    EXPECT_EQ(bar.Count(WM_KEYDOWN), 0) << bar.Dump();
    DestroyWindow(h);
  }
}

TEST(VoSansyoEditInCanpus, ShowsTheCellValueTakesReferencesAndHandsTheTextBack) {
  RecordingWindow bar(40, 40, 300, 60);
  RecordingWindow cellArea(40, 140, 300, 100);
  VoPanelControlElement hostElement;
  hostElement.SetCaption(Text("=A1"));
  hostElement.Show(cellArea.hwnd(), 6);
  VoSansyoEditInCanpus edit(Text(""), 0, 0, 200, 22);
  edit.Show(bar.hwnd(), kReferenceId);
  edit.SetListenerElm(&hostElement);
  edit.SetSansyoElm(&hostElement);
  HWND h = edit.GetHWND();
  SetFocus(h);
  // Taking the focus loads the cell's caption into the field.
  EXPECT_EQ(EditText(h), "=A1");
  // Puts the caret at the end of "=A1", so the "+" and then the reference are added after it.
  SendMessageA(h, EM_SETSEL, 3, 3);
  SendMessageA(h, WM_CHAR, '+', 0);
  // Reference fields take clicked cells without a formula mode of their own.
  edit.ConnectCell(Text("C2"));
  EXPECT_EQ(EditText(h), "=A1+C2");
  SetFocus(bar.hwnd());
  // Losing the focus writes the field's text into the cell and clears the reference.
  EXPECT_STREQ(hostElement.GetCaption(), "=A1+C2");
  EXPECT_EQ(edit.GetSansyoElm(), nullptr);
  DestroyWindow(h);
}

}  // namespace

}  // namespace VoSuusikiEdit_test
