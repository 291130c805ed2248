// The drawing area's Delete, Ctrl+C and Ctrl+V on a shown form, with the keys sent to the area
// as the shared edits send them (the Ctrl state set on the test thread): Delete clears the
// selected enabled elements, copy puts their tab-separated values on the clipboard (and says
// so when it cannot), paste writes lines and values into the key grid from each selected
// element, shows the loading popup past 100 lines and never writes a disabled element.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "input/VoYomikomiPopupX2.h"
#include "ClipboardGuard.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string.h>

#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace VoCanpusPanelXAreaKeys_test {

namespace {
char kEmpty[] = "";
char kOld[] = "old";

// A form of plain elements that keeps the commands the area sends it.
class KeyForm : public VoCanpusPanelX {
 public:
  explicit KeyForm(VoApliElement* apli = nullptr) : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, apli) {}
  VoPanelControlElement* Add(int x, int y, const char* value = "old") {
    std::string v = value;
    VoPanelControlElement* e = CreateMouseElement<VoPanelControlElement>(&v[0], x, y, 40, 20);
    area->GetFocusElmList()->AddVoPanelControlWrapElement(e);
    return e;
  }
  // One key-grid row of the given elements.
  void Row(std::vector<VoPanelControlElement*> row) {
    VoPanelControlWrapList* r = area->GetKeyDownListList()->CreateVoPanelControlWrapList();
    for (VoPanelControlElement* e : row) r->AddVoPanelControlWrapElement(e);
  }
  void Select(std::vector<VoPanelControlElement*> elements) {
    for (VoPanelControlElement* e : elements) area->GetSelectionTrueList()->AddVoPanelControlWrapElement(e);
  }
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({wParam, lParam});
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int Count(WPARAM id) {
    int n = 0;
    for (auto& c : commands) n += c.first == id;
    return n;
  }
  std::vector<std::pair<WPARAM, LPARAM>> commands;
};

struct Shown {
  RecordingWindow parent{40, 40, 320, 220};
  KeyForm& form;
  explicit Shown(KeyForm& f) : form(f) {
    form.Show(parent.hwnd(), 7);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  }
  ~Shown() { DestroyWindow(form.GetHWND()); }
  HWND area() { return form.GetCanpusPanelArea()->GetHWND(); }
};

// Holds Ctrl down in the test thread's key state, as a held key would.
class CtrlHeld {
 public:
  CtrlHeld() {
    GetKeyboardState(saved_);
    BYTE state[256];
    memcpy(state, saved_, sizeof(state));
    state[VK_CONTROL] = 0x80;
    SetKeyboardState(state);
  }
  ~CtrlHeld() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256];
};

int Key(HWND area, WPARAM key) { return (int)SendMessageA(area, WM_KEYDOWN, key, 0); }
}  // namespace

// ---- Delete ----

TEST(VoCanpusPanelXAreaDelete, ClearsTheSelectedEnabledElementsOnly) {
  KeyForm form;
  VoPanelControlElement* a = form.Add(10, 10);
  VoPanelControlElement* b = form.Add(60, 10);
  VoPanelControlElement* locked = form.Add(110, 10);
  locked->isEnable(0);
  Shown s(form);
  form.Select({a, b, locked});
  Key(s.area(), VK_DELETE);
  EXPECT_STREQ(a->GetCaption(), "");
  EXPECT_STREQ(b->GetCaption(), "");
  EXPECT_STREQ(locked->GetCaption(), "old");
  EXPECT_EQ(form.Count(32922), 1);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetChangeList()->GetCount(), 2);
}

TEST(VoCanpusPanelXAreaDelete, WithoutSelectionTheFocusedElementUnlessDisabled) {
  KeyForm form;
  VoPanelControlElement* a = form.Add(10, 10);
  form.Row({a});
  Shown s(form);
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  // The focused element is the one a press made current.
  area->SetMouseOnElement(a);
  area->PrepareMouseOnElmLbt(s.area(), WM_LBUTTONDOWN, 0);
  area->GetSelectionTrueList()->Release();
  area->GetSelectionTrueList()->initialize();
  a->isEnable(0);
  Key(s.area(), VK_DELETE);
  EXPECT_STREQ(a->GetCaption(), "old");
  EXPECT_EQ(area->GetChangeList()->GetCount(), 0);
  a->isEnable(1);
  Key(s.area(), VK_DELETE);
  EXPECT_STREQ(a->GetCaption(), "");
  EXPECT_EQ(form.Count(32922), 2);
}

// ---- copy ----

TEST(VoCanpusPanelXAreaCopy, SelectedValuesGoToTheClipboardAsRows) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  KeyForm form;
  VoPanelControlElement* a = form.Add(10, 10, "a");
  VoPanelControlElement* b = form.Add(60, 10, "b");
  VoPanelControlElement* c = form.Add(10, 30, "c");
  Shown s(form);
  form.Select({a, b, c});
  {
    CtrlHeld ctrl;
    EXPECT_EQ(form.GetCanpusPanelArea()->OnKeyDown(s.area(), 'C', 0), 1);
  }
  EXPECT_EQ(ClipboardText(owner), "a\tb\r\nc\r\n");
  // An empty selection copies an empty text.
  form.GetCanpusPanelArea()->GetSelectionTrueList()->Release();
  form.GetCanpusPanelArea()->GetSelectionTrueList()->initialize();
  {
    CtrlHeld ctrl;
    EXPECT_EQ(form.GetCanpusPanelArea()->OnKeyDown(s.area(), 'C', 0), 1);
  }
  EXPECT_EQ(ClipboardText(owner), "");
}

TEST(VoCanpusPanelXAreaCopy, AClipboardHeldElsewhereFailsTheCopyAndKeepsItsText) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ASSERT_TRUE(PutClipboardText(owner, "kept"));
  KeyForm form;
  VoPanelControlElement* a = form.Add(10, 10, "a");
  Shown s(form);
  form.Select({a});
  // Another thread's window holds the clipboard open while the area copies.
  std::atomic<int> state{0};
  std::thread holder([&state] {
    HWND w = CreateWindowExA(0, "STATIC", "holder", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    bool open = false;
    for (int i = 0; i < 50 && !open; ++i) {
      open = OpenClipboard(w) != FALSE;
      if (!open) Sleep(20);
    }
    state = open ? 1 : -1;
    while (state == 1) Sleep(5);
    if (open) CloseClipboard();
    DestroyWindow(w);
  });
  while (state == 0) Sleep(5);
  ASSERT_EQ(state, 1);
  int copied;
  {
    CtrlHeld ctrl;
    copied = form.GetCanpusPanelArea()->OnKeyDown(s.area(), 'C', 0);
  }
  state = 2;
  holder.join();
  EXPECT_EQ(copied, 0);
  EXPECT_EQ(ClipboardText(owner), "kept");
}

// ---- paste ----

namespace {
struct PasteCase {
  const char* id;
  std::string text;
  int rows, columns;                          // the grid, every cell "old"
  std::vector<std::pair<int, int>> selected;  // row, column counted from 0
  std::vector<std::string> values;            // afterwards, row by row
};
inline void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoCanpusPanelXAreaPaste : public testing::TestWithParam<PasteCase> {};

TEST_P(VoCanpusPanelXAreaPaste, WritesLinesAndValuesIntoTheGrid) {
  const PasteCase& c = GetParam();
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ASSERT_TRUE(PutClipboardText(owner, c.text));
  KeyForm form;
  std::vector<std::vector<VoPanelControlElement*>> grid(c.rows);
  for (int r = 0; r < c.rows; ++r) {
    for (int col = 0; col < c.columns; ++col) grid[r].push_back(form.Add(10 + 50 * col, 10 + 30 * r));
    form.Row(grid[r]);
  }
  Shown s(form);
  for (auto& rc : c.selected) form.Select({grid[rc.first][rc.second]});
  {
    CtrlHeld ctrl;
    EXPECT_EQ(form.GetCanpusPanelArea()->OnKeyDown(s.area(), 'V', 0), 1);
  }
  std::vector<std::string> values;
  for (auto& row : grid) {
    std::string line;
    for (VoPanelControlElement* e : row) line += std::string(e->GetCaption()) + "|";
    values.push_back(line);
  }
  EXPECT_EQ(values, c.values);
  EXPECT_EQ(form.Count(32922), 1);
  EXPECT_EQ(GetFocus(), s.area());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoCanpusPanelXAreaPaste,
    testing::Values(
        // B1's own paste stops at once: B1 was written from A1 already.
        PasteCase{"two_values_two_selected", "x\ty", 1, 2, {{0, 0}, {0, 1}}, {"x|y|"}},
        PasteCase{"empty_middle_line", "a\r\n\r\nb", 3, 1, {{0, 0}}, {"a|", "|", "b|"}},
        PasteCase{"final_crlf_adds_no_line", "a\r\nb\r\n", 3, 1, {{0, 0}}, {"a|", "b|", "old|"}},
        PasteCase{"block_cut_at_grid_edges", "1\t2\t3\r\n4\t5\t6\r\n7\t8\t9", 2, 2, {{0, 1}}, {"old|1|", "old|4|"}},
        PasteCase{"nothing_selected_nothing_written", "x", 1, 1, {}, {"old|"}},
        // Each selected element fills from itself until it meets a cell written already.
        PasteCase{"two_starts_fill_until_written", "p\r\nq", 3, 1, {{0, 0}, {2, 0}}, {"p|", "q|", "p|"}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.id); });

TEST(VoCanpusPanelXAreaPasteDisabled, ADisabledCellKeepsItsValueAndTheRestIsWritten) {
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  ASSERT_TRUE(PutClipboardText(owner, "x\ty\tz"));
  KeyForm form;
  VoPanelControlElement* a = form.Add(10, 10);
  VoPanelControlElement* locked = form.Add(60, 10);
  VoPanelControlElement* c = form.Add(110, 10);
  locked->isEnable(0);
  form.Row({a, locked, c});
  Shown s(form);
  form.Select({a});
  {
    CtrlHeld ctrl;
    form.GetCanpusPanelArea()->OnKeyDown(s.area(), 'V', 0);
  }
  EXPECT_STREQ(a->GetCaption(), "x");
  EXPECT_STREQ(locked->GetCaption(), "old");
  EXPECT_STREQ(c->GetCaption(), "z");
}

namespace {
// Counts the opacity commands the loading popup's animation thread posts to its window.
std::atomic<int> gOpacityPosts{0};
HWND gPopupWindow = nullptr;
LRESULT CALLBACK CountOpacity(int code, WPARAM wParam, LPARAM lParam) {
  MSG* m = (MSG*)lParam;
  if (code >= 0 && wParam == PM_REMOVE && m->hwnd == gPopupWindow && m->message == WM_COMMAND &&
      LOWORD(m->wParam) == 610) {
    ++gOpacityPosts;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

class VoCanpusPanelXAreaPasteLoading : public testing::TestWithParam<int> {};

TEST_P(VoCanpusPanelXAreaPasteLoading, MoreThanAHundredLinesShowTheLoadingPopup) {
  int lines = GetParam();
  ClipboardLock lock;
  ClipboardOwnerWindow owner;
  std::string text;
  for (int i = 0; i < lines; ++i) text += std::to_string(i) + "\r\n";
  ASSERT_TRUE(PutClipboardText(owner, text));
  VoApliElement apli;
  KeyForm form(&apli);
  VoPanelControlElement* a = form.Add(10, 10);
  form.Row({a});
  Shown s(form);
  VoYomikomiPopupX2* popup = apli.GetVoYomikomiPopupX2();
  popup->Show(s.parent.hwnd(), 1);
  gPopupWindow = popup->GetHWND();
  gOpacityPosts = 0;
  HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, CountOpacity, nullptr, GetCurrentThreadId());
  form.Select({a});
  {
    CtrlHeld ctrl;
    form.GetCanpusPanelArea()->OnKeyDown(s.area(), 'V', 0);
  }
  EXPECT_STREQ(a->GetCaption(), "0");
  EXPECT_EQ(popup->Isthread(), 0) << "the run flag is down once the paste is done";
  bool shown = PumpUntil([] { return gOpacityPosts > 0; }, lines > 100 ? 3000 : 400);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(shown, lines > 100);
  // The animation ends by itself; the popup's destructor waits for it.
  DestroyWindow(popup->GetHWND());
  gPopupWindow = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Cases, VoCanpusPanelXAreaPasteLoading, testing::Values(100, 101),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "_lines"; });

// ---- drop-down elements and Enter ----

TEST(VoCanpusPanelXAreaComboEnter, EnterOpensTheListOfTheFocusedDropDownOnly) {
  KeyForm form;
  VoPanelComboBoxElement* combo = form.CreateVoPanelComboBoxElement(kEmpty, 10, 10, 100, 20);
  combo->GetStringList()->CreateStringElm(kOld);
  Shown s(form);
  combo->Show(s.area(), 11);
  EXPECT_EQ(combo->OnKeyDown(s.area(), VK_RETURN, 0), 0);
  EXPECT_EQ(combo->isSelect(), 0);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetComboPop()->GetListenerElm(), nullptr);
  combo->isFocus(1);
  EXPECT_EQ(combo->OnKeyDown(s.area(), VK_RETURN, 0), 1);
  EXPECT_EQ(combo->isSelect(), 1);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetComboPop()->GetListenerElm(), combo);
}

// ---- the corners of a selection ----

TEST(VoCanpusPanelXAreaCorners, LeftTopAndRightBottomOfTheSelection) {
  KeyForm form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  EXPECT_EQ(area->GetSelectionLeftTopElm(), nullptr);
  EXPECT_EQ(area->GetSelectionRightBottomElm(), nullptr);
  VoPanelControlElement* middle = form.Add(50, 50);
  VoPanelControlElement* lowLeft = form.Add(10, 60);
  VoPanelControlElement* topLeft = form.Add(10, 10);
  VoPanelControlElement* farRight = form.Add(90, 40);
  form.Select({middle, lowLeft, topLeft, farRight});
  // A later element replaces the corner only when it lies both ways beyond it.
  EXPECT_EQ(area->GetSelectionLeftTopElm(), topLeft);
  EXPECT_EQ(area->GetSelectionRightBottomElm(), middle);
  form.Select({form.Add(90, 70)});
  EXPECT_NE(area->GetSelectionRightBottomElm(), middle);
  EXPECT_EQ(area->GetSelectionRightBottomElm()->GetLeft(), 90);
}

}  // namespace VoCanpusPanelXAreaKeys_test
