// The rich-edit panel and its in-cell editor on real windows: the editor's hidden edge, the
// panel relaying the editor's notifications and keys, the keys that leave the cell, a collapsed
// panel reopened by typing, the live mirror and formula mode, and the per-character colours.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <richedit.h>
#include <string.h>
#include <string>

#include "DibDC.h"
#include "EditProbe.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "lists/VoFontInfoListX.h"
#include "window/VoPanelControlElement.h"
#include "HeldKeys.h"
#include "window/VoCommands.h"

namespace VoRichEditPanel_test {

namespace {

// Casts away const for constructors that take char*. The text is a literal, so the callee must
// never write to it.
char* Text(const char* s) { return const_cast<char*>(s); }

// The ID the panel gives its editor, checked below. HandBackCommands uses it to pick out the
// editor's commands.
const int kEditorId = 456;

// As the canvas area does: the panel's relayed WM_COMMAND of the editor goes back to the editor.
void HandBackCommands(RecordingWindow* area, VoRichEditPanel* panel) {
  // Returning true marks the message as handled. The GetHWND check lets commands that arrive after
  // the editor window is gone fall through to default handling.
  area->SetHandler([panel](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_COMMAND && LOWORD(wParam) == kEditorId && panel->GetEdit()->GetHWND()) {
      panel->GetEdit()->OnCommand(hwnd, wParam, lParam);
      *result = 0;
      return true;
    }
    return false;
  });
}

// Each byte goes as one WM_CHAR through SendMessageA, so it is processed before the call returns.
// The unsigned char cast keeps bytes above 0x7F from sign-extending into a huge WPARAM.
void Type(HWND h, const char* text) {
  for (const char* p = text; *p; p++) SendMessageA(h, WM_CHAR, (unsigned char)*p, 0);
}

// The child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

TEST(VoRichEditPanel, EditorIsARichEditLineTwoPixelsBeyondEachEdge) {
  RecordingWindow area(40, 40, 300, 200);
  VoRichEditPanel panel(Text(""), 10, 20, 120, 30);
  panel.Show(area.hwnd(), 456);
  ASSERT_NE(panel.GetHWND(), nullptr);
  HWND editor = panel.GetEdit()->GetHWND();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(GetParent(editor), panel.GetHWND());
  EXPECT_EQ(GetDlgCtrlID(editor), kEditorId);
  EXPECT_EQ(GetDlgCtrlID(panel.GetHWND()), 456);
  EXPECT_EQ(panel.GetEdit()->GetPn(), &panel);
  char cls[64] = {0};
  GetClassNameA(editor, cls, sizeof(cls));
  EXPECT_STREQ(cls, "RichEdit20A");
  EXPECT_TRUE(SendMessageA(editor, EM_GETEVENTMASK, 0, 0) & ENM_CHANGE);

  struct Size {
    const char* id;
    int w, h;
  };
  // The editor is always 4 wider and 4 taller than the panel, even at height 0. For example, a 200
  // by 44 panel holds a 204 by 48 editor at -2,-2, and a collapsed panel still holds an editor 4
  // tall.
  const Size sizes[] = {{"as_built", 120, 30}, {"moved_larger", 200, 44}, {"collapsed", 200, 0}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.id);
    // The as-built case skips Move, so it checks the layout that Show alone produced.
    if (s.w != 120 || s.h != 30) panel.Move(10, 20, s.w, s.h, 1);
    RECT r = RectInParent(editor);
    EXPECT_EQ(r.left, -2);
    EXPECT_EQ(r.top, -2);
    EXPECT_EQ(r.right - r.left, s.w + 4);
    EXPECT_EQ(r.bottom - r.top, s.h + 4);
  }
  DestroyWindow(panel.GetHWND());
}

TEST(VoRichEditPanel, DrawsABlueOnePixelOutline) {
  VoRichEditPanel panel(Text(""), 0, 0, 20, 10);
  DibDC dib(30, 20, RGB(255, 255, 255));
  // Right and bottom are exclusive, so the outline lies on x = 2 and 21 and on y = 3 and 12, and x
  // = 22 and y = 13 stay white.
  RECT r = {2, 3, 22, 13};
  panel.Draw(dib.dc(), &r);
  PixelImage image = dib.Image();
  const COLORREF blue = RGB(0, 0, 255);
  const COLORREF white = RGB(255, 255, 255);
  struct Pixel {
    const char* id;
    int x, y;
    COLORREF colour;
  };
  const Pixel pixels[] = {
      {"top_left", 2, 3, blue},          {"bottom_right", 21, 12, blue}, {"left_edge", 2, 8, blue},
      {"right_edge", 21, 8, blue},       {"top_edge", 10, 3, blue},      {"bottom_edge", 10, 12, blue},
      {"inside_unfilled", 10, 8, white}, {"past_right", 22, 8, white},   {"past_bottom", 10, 13, white},
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(SameColour(p.colour, image.At(p.x, p.y)));
  }
}

TEST(VoRichEditPanel, RelaysTheEditorsChangeAndKeysToItsParent) {
  RecordingWindow area(40, 40, 300, 200);
  VoRichEditPanel panel(Text(""), 10, 20, 120, 30);
  panel.Show(area.hwnd(), 456);
  HWND editor = panel.GetEdit()->GetHWND();
  SetFocus(editor);
  // With ENM_CHANGE set, one typed character makes the editor send EN_CHANGE to the panel, and the
  // test checks that it arrives at the area with the editor's ID and handle.
  Type(editor, "a");
  const RecordedMessage* change = area.FindCommand(kEditorId, EN_CHANGE);
  ASSERT_NE(change, nullptr) << area.Dump();
  EXPECT_EQ(change->lParam, (LPARAM)editor);
  area.Clear();
  // A key sent to the panel itself must reach the area unchanged, lParam 1234 included.
  SendMessageA(panel.GetHWND(), WM_KEYDOWN, VK_F5, 1234);
  ASSERT_EQ(area.Count(WM_KEYDOWN), 1) << area.Dump();
  EXPECT_EQ(area.Find(WM_KEYDOWN)->wParam, (WPARAM)VK_F5);
  EXPECT_EQ(area.Find(WM_KEYDOWN)->lParam, 1234);
  DestroyWindow(panel.GetHWND());
}

// caret is a position in "abc", from 0 to 3.
struct RichKeyCase {
  const char* id;
  int caret;
  WPARAM key;
  bool ctrl;
  WPARAM areaKey;  // 0: the key stays in the editor
};

TEST(VoRichEditInCanpus, KeysThatLeaveTheCellReachTheAreaThroughThePanel) {
  // Right leaves the cell only at position 3, the end of "abc", and left only at 0. Ctrl+C, V, A
  // and X go out at any caret position. Enter goes out as VK_RIGHT, the advance key set below.
  const RichKeyCase cases[] = {
      {"enter_is_the_advance_key", 1, VK_RETURN, false, VK_RIGHT},
      {"up", 1, VK_UP, false, VK_UP},
      {"down", 1, VK_DOWN, false, VK_DOWN},
      {"right_at_end", 3, VK_RIGHT, false, VK_RIGHT},
      {"right_inside", 1, VK_RIGHT, false, 0},
      {"left_at_start", 0, VK_LEFT, false, VK_LEFT},
      {"left_inside", 2, VK_LEFT, false, 0},
      {"delete_inside", 1, VK_DELETE, false, 0},
      {"ctrl_c_inside", 1, 'C', true, 'C'},
      {"ctrl_v_inside", 2, 'V', true, 'V'},
      {"ctrl_a_at_end", 3, 'A', true, 'A'},
      {"ctrl_x_at_start", 0, 'X', true, 'X'},
      {"ctrl_z_stays", 1, 'Z', true, 0},
      {"letter_stays", 1, 'Q', false, 0},
  };
  for (const RichKeyCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case builds a fresh area and panel, so no recorded message or editor state carries
    // over.
    RecordingWindow area(40, 40, 300, 200);
    VoRichEditPanel panel(Text(""), 10, 20, 120, 30);
    // Set before Show. With it, Enter reaches the area as VK_RIGHT.
    panel.GetEdit()->SetSusumuIchi(VK_RIGHT);
    panel.Show(area.hwnd(), 456);
    HWND editor = panel.GetEdit()->GetHWND();
    SetWindowTextA(editor, "abc");
    SetFocus(editor);
    SendMessageA(editor, EM_SETSEL, c.caret, c.caret);
    area.Clear();
    {
      // The object lives only across the one send. When the case needs no Ctrl the pointer is
      // null, and deleting nullptr does nothing.
      CtrlHeld* ctrl = c.ctrl ? new CtrlHeld() : nullptr;
      SendMessageA(editor, WM_KEYDOWN, c.key, 0x00010001);
      delete ctrl;
    }
    if (c.areaKey) {
      ASSERT_EQ(area.Count(WM_KEYDOWN), 1) << area.Dump();
      EXPECT_EQ(area.Find(WM_KEYDOWN)->wParam, c.areaKey);
      // Keys that leave the cell carry the editor's handle as lParam, unlike the 1234 the panel
      // relayed unchanged above.
      EXPECT_EQ(area.Find(WM_KEYDOWN)->lParam, (LPARAM)editor);
    } else {
      EXPECT_EQ(area.Count(WM_KEYDOWN), 0) << area.Dump();
    }
    // No navigation report: the rich editor's canvas needs none.
    EXPECT_EQ(area.CountCommands(vo_cmd::kEditNavigation), 0);
    DestroyWindow(panel.GetHWND());
  }
}

TEST(VoRichEditInCanpus, AKeyReopensACollapsedPanelToItsRealHeightUnlessCtrlIsHeld) {
  struct Case {
    const char* id;
    int height;
    bool ctrl;
    int heightAfter;
  };
  // The real height of 24 is set after Show. A key opens only a collapsed panel, an open panel
  // keeps its own 30, and holding Ctrl keeps it at 0.
  const Case cases[] = {
      {"collapsed_opens", 0, false, 24},
      {"collapsed_with_ctrl_stays", 0, true, 0},
      {"open_keeps_its_height", 30, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow area(40, 40, 300, 200);
    VoRichEditPanel panel(Text(""), 10, 20, 120, c.height);
    panel.Show(area.hwnd(), 456);
    panel.SetRealHeight(24);
    HWND editor = panel.GetEdit()->GetHWND();
    SetFocus(editor);
    {
      CtrlHeld* ctrl = c.ctrl ? new CtrlHeld() : nullptr;
      SendMessageA(editor, WM_KEYDOWN, 'Q', 0x00010001);
      delete ctrl;
    }
    // Both the stored height and the real window height are checked. The position and width must
    // not change either.
    EXPECT_EQ(panel.GetHeight(), c.heightAfter);
    RECT r = RectInParent(panel.GetHWND());
    EXPECT_EQ(r.bottom - r.top, c.heightAfter);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right - r.left, 120);
    DestroyWindow(panel.GetHWND());
  }
}

TEST(VoRichEditInCanpus, MirrorsIntoTheCellAndTakesReferencesOnlyInFormulaMode) {
  struct Case {
    const char* id;
    const char* typed;
    int mode;
    const char* afterClick;
  };
  // Formula mode comes only from a leading "=" ("1=" stays plain). ConnectCell inserts the
  // reference at the caret only in that mode.
  const Case cases[] = {
      {"formula", "=1+", 1, "=1+B2"},
      {"plain", "1+", 0, "1+"},
      {"equals_later", "1=", 0, "1="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow area(40, 40, 300, 200);
    VoPanelControlElement cell;
    cell.Show(area.hwnd(), 5);
    VoRichEditPanel panel(Text(""), 10, 20, 120, 30);
    HandBackCommands(&area, &panel);
    panel.Show(area.hwnd(), 456);
    VoRichEditInCanpus* edit = panel.GetEdit();
    edit->SetSansyoElm(&cell);
    HWND editor = edit->GetHWND();
    SetFocus(editor);
    Type(editor, c.typed);
    // Each typed character is mirrored into the cell's caption while the editor has focus.
    EXPECT_STREQ(cell.GetCaption(), c.typed);
    EXPECT_EQ(edit->IsSuusikimodeBl(), c.mode);
    edit->ConnectCell(Text("B2"));
    EXPECT_EQ(EditText(editor), c.afterClick);
    DestroyWindow(panel.GetHWND());
  }
}

// Selects the characters [from, to) and colours that selection. The selection is left in place
// afterwards.
void Colour(HWND editor, int from, int to, COLORREF colour) {
  CHARRANGE range = {from, to};
  SendMessageA(editor, EM_EXSETSEL, 0, (LPARAM)&range);
  CHARFORMATA format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_COLOR;
  format.crTextColor = colour;
  SendMessageA(editor, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
}

struct Entry {
  std::string text;
  COLORREF colour;
};

// Walks the list in order. The cast assumes every element is a VoFontInfoListXElement.
std::vector<Entry> Entries(VoFontInfoListX* list) {
  std::vector<Entry> out;
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    VoFontInfoListXElement* f = (VoFontInfoListXElement*)e;
    out.push_back({f->GetModiStr(), f->GetCr()});
  }
  return out;
}

TEST(VoRichEditInCanpus, ColourListHoldsOneEntryPerCharacterOnlyWhenTheCellHasColours) {
  RecordingWindow area(40, 40, 300, 200);
  VoRichEditPanel panel(Text(""), 10, 20, 200, 30);
  panel.Show(area.hwnd(), 456);
  HWND editor = panel.GetEdit()->GetHWND();
  // "=A表1": the double-byte character is one position of the rich edit.
  SetWindowTextA(editor,
                 "=A\x95\x5c"
                 "1");
  // The text has five bytes but four positions. All four are made black, then positions 1 and 2
  // (the "A" and the double-byte character) red.
  Colour(editor, 0, 4, RGB(0, 0, 0));
  Colour(editor, 1, 3, RGB(255, 0, 0));

  VoFontInfoListX empty;
  // A list with no entries stays empty: the colours are read back only into a list that already
  // holds entries.
  VoRecyncFontList(editor, &empty);
  EXPECT_EQ(empty.GetCount(), 0);

  VoFontInfoListX list;
  list.CreateElm()->SetModiStr("x");
  VoRecyncFontList(editor, &list);
  std::vector<Entry> got = Entries(&list);
  // The single placeholder "x" is replaced rather than kept: exactly one entry per character, four
  // in all.
  ASSERT_EQ(got.size(), 4u);
  const Entry expected[] = {
      {"=", RGB(0, 0, 0)}, {"A", RGB(255, 0, 0)}, {"\x95\x5c", RGB(255, 0, 0)}, {"1", RGB(0, 0, 0)}};
  for (size_t i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].text, expected[i].text);
    EXPECT_EQ(got[i].colour, expected[i].colour);
  }

  // Applied to a fresh text, the list colours the same characters again.
  SetWindowTextA(editor,
                 "=A\x95\x5c"
                 "1");
  Colour(editor, 0, 4, RGB(0, 0, 0));
  // After applying the list, the selection must be back at 0,0, not on the last coloured range.
  VoApplyFontList(editor, &list, RGB(0, 0, 0));
  CHARRANGE caret = {-1, -1};
  SendMessageA(editor, EM_EXGETSEL, 0, (LPARAM)&caret);
  EXPECT_EQ(caret.cpMin, 0);
  EXPECT_EQ(caret.cpMax, 0);
  VoFontInfoListX again;
  // One entry, so that VoRecyncFontList fills the list rather than leaving it empty.
  again.CreateElm();
  VoRecyncFontList(editor, &again);
  std::vector<Entry> reread = Entries(&again);
  ASSERT_EQ(reread.size(), 4u);
  for (size_t i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    // Only the colours are compared: this checks that applying the list recoloured the same
    // positions.
    EXPECT_EQ(reread[i].colour, expected[i].colour);
  }
  DestroyWindow(panel.GetHWND());
}

}  // namespace

}  // namespace VoRichEditPanel_test
