// The framed option panels on real windows: the caption cell, the radio panels' defaults,
// sizes and kept choice, and the icon buttons' press timer and tool tip.
#include "base/VoCompat.h"
#include "frame/VoIconButton.h"
#include "frame/VoSurroundPanel.h"
#include "gdi/VoSharedResources.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "LookPause.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VoSurroundPanel_test {

namespace {
char kEmpty[] = "";
char kEightWide[] = "文字コードの種別";  // 8 double-byte characters, 16 bytes

// Screen coordinates of the child mapped into the client area of in; passing two points converts
// both corners.
RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

// Returns at most 255 characters; an empty string if nothing is read, since the buffer starts
// empty.
std::string Text(HWND hwnd) {
  char text[256] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// kugiri selects the delimiter panel over the character-code panel; the other fields are the
// expected captions and control ids.
struct RadioCase {
  const char* id;
  bool kugiri;
  const char* first;
  const char* second;
  int firstId, secondId;
};
}  // namespace

TEST(VoSurroundPanel, TheCaptionCellIsSevenPixelsABytePlusTen) {
  RecordingWindow parent(40, 40, 300, 200);
  VoSurroundPanel panel(kEightWide, 5, 5, 200, 60);
  panel.Show(parent.hwnd(), 30);
  ASSERT_NE(nullptr, panel.GetHWND());
  char cls[64] = "";
  GetClassNameA(panel.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("vosurroundpanel", cls);
  // 8 double-byte characters are 16 bytes: 16 × 7 + 10 = 122.
  EXPECT_EQ(122, panel.GetCaptionCellWidth());
  // A child's command goes on to the parent unchanged.
  parent.Record(WM_COMMAND);
  // Exactly one command reaches the parent, with wParam and lParam unchanged.
  SendMessageA(panel.GetHWND(), WM_COMMAND, MAKEWPARAM(77, BN_CLICKED), 1234);
  ASSERT_EQ(1, parent.Count(WM_COMMAND));
  EXPECT_EQ(MAKEWPARAM(77, BN_CLICKED), parent.Find(WM_COMMAND)->wParam);
  EXPECT_EQ(1234, parent.Find(WM_COMMAND)->lParam);
  DestroyWindow(panel.GetHWND());
}

TEST(VoSurroundPanel, RadioPanelsStartWithTheFirstButtonAndKeepTheChoiceSilently) {
  const RadioCase cases[] = {
      {"character code", false, "Unicode", "Shift_JIS", kVoUnicodeRadio, kVoShiftJisRadio},
      {"delimiter", true, "カンマ", "タブ", kVoKanmaRadio, kVoTabRadio},
  };
  for (const RadioCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 400, 200);
    parent.Record(BM_SETCHECK);
    parent.Record(WM_COMMAND);
    // Both panels are built each time; only the one the case picks is ever shown.
    VoMojisyuPanel mojisyu(kEmpty, 0, 0, 0, 0);
    VoKugiriPanel kugiri(kEmpty, 0, 0, 0, 0);
    VoControl* panel = c.kugiri ? (VoControl*)&kugiri : (VoControl*)&mojisyu;
    VoRadioButton* first = c.kugiri ? (VoRadioButton*)kugiri.GetKanmaRadio() : mojisyu.GetUnicodeRadio();
    VoRadioButton* second = c.kugiri ? kugiri.GetTabRadio() : mojisyu.GetJisRadio();
    auto selected = [&]() { return c.kugiri ? kugiri.GetSelectRadio() : mojisyu.GetSelectRadio(); };
    // Before Show there is no choice yet.
    EXPECT_EQ(nullptr, selected());
    // Both buttons are in the list before any window exists.
    EXPECT_EQ(2, (c.kugiri ? kugiri.GetControlList() : mojisyu.GetControlList())->GetCount());
    panel->Show(parent.hwnd(), 40);
    ASSERT_NE(nullptr, panel->GetHWND());
    char cls[64] = "";
    GetClassNameA(panel->GetHWND(), cls, sizeof cls);
    EXPECT_STREQ(c.kugiri ? "vokugiripanel" : "vomojisyupanel", cls);
    EXPECT_EQ(c.first, Text(first->GetHWND()));
    EXPECT_EQ(c.second, Text(second->GetHWND()));
    EXPECT_EQ(c.firstId, GetDlgCtrlID(first->GetHWND()));
    EXPECT_EQ(c.secondId, GetDlgCtrlID(second->GetHWND()));
    // Show checks the first button and makes it the choice.
    EXPECT_EQ(1, first->GetValue());
    EXPECT_EQ(first, selected());

    // The panel takes its own size around the buttons: 10 + 100 + 2 + 100 + 10 by 20 + 20 + 10.
    panel->Move(5, 5, 999, 999, 1);
    // 999 is ignored: 10 + 100 + 2 + 100 + 10 = 222 wide and 20 + 20 + 10 = 50 high.
    RECT r = RectIn(panel->GetHWND(), parent.hwnd());
    EXPECT_EQ(5, r.left);
    EXPECT_EQ(5, r.top);
    EXPECT_EQ(222, r.right - r.left);
    EXPECT_EQ(50, r.bottom - r.top);
    RECT b = RectIn(second->GetHWND(), panel->GetHWND());
    // The second button starts at 10 + 100 + 2 = 112.
    EXPECT_EQ(112, b.left);
    EXPECT_EQ(20, b.top);

    // A user's click on the second button: it becomes the choice, and the parent hears only the
    // standard click notification handed on, no check report.
    SendMessageA(second->GetHWND(), BM_CLICK, 0, 0);
    PumpMessages(10);
    EXPECT_EQ(second, selected());
    EXPECT_EQ(c.secondId, GetDlgCtrlID(selected()->GetHWND()));
    EXPECT_EQ(0, first->GetValue());
    EXPECT_EQ(0, parent.Count(BM_SETCHECK));
    // An unchecked report changes nothing.
    SendMessageA(panel->GetHWND(), BM_SETCHECK, 1, (LPARAM)first->GetHWND());
    EXPECT_EQ(second, selected());
    DestroyWindow(panel->GetHWND());
  }
}

// The key-file and order panels: their captions, ids, sizes and default choice, the size they
// take, and a click that changes the choice without telling the parent.
TEST(VoSurroundPanel, KeyFileAndOrderPanelsKeepTheirDefaultsAndTheChoice) {
  // Expected caption, control id, left edge and width of one button.
  struct Button {
    const char* text;
    int id, x, width;
  };
  struct PanelCase {
    const char* id;
    const char* windowClass;
    std::function<VoControl*()> make;
    std::function<std::vector<VoRadioButton*>(VoControl*)> buttons;
    std::function<VoRadioButton*(VoControl*)> selected;
    std::vector<Button> expected;
    int checked;  // index of the default
    int width;    // the size the panel takes
  };
  // The key-file panel's default is its second button, the order panel's its first.
  const PanelCase cases[] = {
      {"key file",
       "vomojisyupanel",
       [] { return (VoControl*)new VoMainKeyPanel(kEmpty, 0, 0, 0, 0); },
       [](VoControl* p) {
         auto* k = (VoMainKeyPanel*)p;
         return std::vector<VoRadioButton*>{k->GetMainkeyRadio(), k->GetConnectkeyRadio()};
       },
       [](VoControl* p) { return ((VoMainKeyPanel*)p)->GetSelectRadio(); },
       {{"主キーを保存するファイル", 32848, 10, 170}, {"関連データを保存するファイル", 32849, 182, 190}},
       1,
       10 + 170 + 2 + 190 + 10},
      {"order",
       "vojyunbanpanel",
       [] { return (VoControl*)new VoJyunbanPanel(kEmpty, 0, 0, 0, 0); },
       [](VoControl* p) {
         auto* j = (VoJyunbanPanel*)p;
         return std::vector<VoRadioButton*>{j->GetIdRadio(), j->GetGojyuonRadio(), j->GetNenreiRadio()};
       },
       [](VoControl* p) { return ((VoJyunbanPanel*)p)->GetSelectRadio(); },
       {{"ID順", 32850, 10, 70}, {"五十音順", 32851, 82, 70}, {"年齢順", 32856, 154, 70}},
       0,
       10 + 70 + 2 + 70 + 2 + 70 + 10},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 500, 200);
    parent.Record(BM_SETCHECK);
    parent.Record(WM_COMMAND);
    std::unique_ptr<VoControl> panel(c.make());
    EXPECT_EQ(nullptr, c.selected(panel.get()));
    // The list is reached through VoControlListable and already holds every expected button before
    // Show.
    EXPECT_EQ((int)c.expected.size(), dynamic_cast<VoControlListable*>(panel.get())->GetControlList()->GetCount());
    panel->Show(parent.hwnd(), 40);
    ASSERT_NE(nullptr, panel->GetHWND());
    char cls[64] = "";
    GetClassNameA(panel->GetHWND(), cls, sizeof cls);
    EXPECT_STREQ(c.windowClass, cls);
    panel->Move(5, 5, 999, 999, 1);
    RECT r = RectIn(panel->GetHWND(), parent.hwnd());
    EXPECT_EQ(c.width, r.right - r.left);
    EXPECT_EQ(50, r.bottom - r.top);
    std::vector<VoRadioButton*> buttons = c.buttons(panel.get());
    for (size_t i = 0; i < buttons.size(); ++i) {
      const Button& b = c.expected[i];
      SCOPED_TRACE(b.text);
      EXPECT_EQ(b.text, Text(buttons[i]->GetHWND()));
      EXPECT_EQ(b.id, GetDlgCtrlID(buttons[i]->GetHWND()));
      RECT place = RectIn(buttons[i]->GetHWND(), panel->GetHWND());
      // Each left edge is the previous one plus its width plus a 2-pixel gap: 10, 82, 154 for the
      // order panel.
      EXPECT_EQ(b.x, place.left);
      EXPECT_EQ(20, place.top);
      EXPECT_EQ(b.width, place.right - place.left);
      EXPECT_EQ(20, place.bottom - place.top);
      EXPECT_EQ((int)i == c.checked ? 1 : 0, buttons[i]->GetValue());
    }
    EXPECT_EQ(buttons[c.checked], c.selected(panel.get()));
    PauseToLook();
    // If the default is the first button the last is clicked, otherwise the first: the key-file
    // panel clicks button 0, the order panel button 2.
    VoRadioButton* other = buttons[c.checked == 0 ? buttons.size() - 1 : 0];
    SendMessageA(other->GetHWND(), BM_CLICK, 0, 0);
    PumpMessages(10);
    EXPECT_EQ(other, c.selected(panel.get()));
    // The choice changes, yet the parent gets no check report.
    EXPECT_EQ(0, parent.Count(BM_SETCHECK));
    DestroyWindow(panel->GetHWND());
  }
}

// The option panels' own box for a move without a window, not the window base's.
TEST(VoSurroundPanel, MoveBeforeTheWindowExistsIsRefusedWithThePanelsBox) {
  // Built with left 1 and width 3 and never shown, so no window exists.
  VoKugiriPanel kugiri(kEmpty, 1, 2, 3, 4);
  VoMojisyuPanel mojisyu(kEmpty, 1, 2, 3, 4);
  VoMainKeyPanel mainKey(kEmpty, 1, 2, 3, 4);
  VoJyunbanPanel jyunban(kEmpty, 1, 2, 3, 4);
  for (VoControl* panel : std::vector<VoControl*>{&kugiri, &mojisyu, &mainKey, &jyunban}) {
    // A fresh answerer for each panel, so its count starts again at 0.
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    panel->Move(5, 5, 0, 0, 1);
    ASSERT_EQ(1, answerer.count());
    // Each panel shows the error box with this caption and text.
    EXPECT_EQ("エラー", answerer.last()->caption);
    EXPECT_EQ("VoControl::Move__hWndがNULLです。", answerer.last()->text);
    // The refused move leaves the stored left and width as they were.
    EXPECT_EQ(1, panel->GetLeft());
    EXPECT_EQ(3, panel->GetWidth());
  }
}

TEST(VoIconButton, AnArmedReleaseReportsAndAHeldOneDoesNot) {
  RecordingWindow parent(40, 40, 200, 100);
  parent.Record(WM_LBUTTONUP);
  VoIconButton button(kEmpty, 10, 10, 24, 24);
  button.SetIcon(GetFolderIcon());
  // 0x12345 is given, but the report carries 0x2345: only the low 16 bits reach the parent.
  button.Show(parent.hwnd(), 0x12345);
  ASSERT_NE(nullptr, button.GetHWND());
  EXPECT_TRUE(GetWindowLongA(button.GetHWND(), GWL_STYLE) & BS_ICON);
  // The owner puts the icon on: none until then.
  EXPECT_EQ(0, SendMessageA(button.GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));

  SendMessageA(button.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  // A press takes the mouse capture, and the release gives it back and reports to the parent once.
  EXPECT_EQ(button.GetHWND(), GetCapture());
  SendMessageA(button.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(nullptr, GetCapture());
  ASSERT_EQ(1, parent.Count(WM_LBUTTONUP));
  EXPECT_EQ((WPARAM)0x2345, parent.Find(WM_LBUTTONUP)->wParam);
  EXPECT_EQ((LPARAM)button.GetHWND(), parent.Find(WM_LBUTTONUP)->lParam);

  // The hold timer fires while the button is still down: the release is no click.
  parent.Clear();
  // A copy of the keyboard state with the left button marked down, so the timer handler sees the
  // button still held.
  BYTE keys[256], held[256];
  GetKeyboardState(keys);
  memcpy(held, keys, sizeof held);
  held[VK_LBUTTON] = 0x80;
  SendMessageA(button.GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SetKeyboardState(held);
  // The hold timer's message is sent straight away instead of waiting for it, and the real key
  // state is restored right after.
  SendMessageA(button.GetHWND(), WM_TIMER, VoIconButton::kHoldTimer, 0);
  SetKeyboardState(keys);
  // A held timer disarms the click, so the release that follows reports nothing.
  EXPECT_EQ(0, button.IsClickArmed());
  SendMessageA(button.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(0, parent.Count(WM_LBUTTONUP));
  DestroyWindow(button.GetHWND());
}

TEST(VoIconButton, TheToolTipButtonShowsItsIconAndTipAtOnce) {
  RecordingWindow parent(40, 40, 200, 100);
  VoIconHtoolButton button(kEmpty, 10, 10, 24, 24);
  button.SetIcon(GetFolderIcon());
  // 40 double-byte characters into a 64-byte field: whole characters only.
  std::string tip;
  for (int i = 0; i < 40; ++i) tip += "表";
  button.SetToolText(&tip[0]);
  // 40 characters are 80 bytes; 62 bytes keep 31 whole characters plus the terminator in 64 bytes,
  // with no half character.
  EXPECT_EQ(62u, strlen(button.GetToolText()));
  button.SetToolText(const_cast<char*>("フォルダ選択"));
  button.Show(parent.hwnd(), 5);
  ASSERT_NE(nullptr, button.GetHWND());
  // The icon is already on the button right after Show.
  EXPECT_EQ((LRESULT)GetFolderIcon(), SendMessageA(button.GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));
  ASSERT_NE(nullptr, button.GetToolWindow());
  // Exactly one tool is registered.
  EXPECT_EQ(1, SendMessageA(button.GetToolWindow(), TTM_GETTOOLCOUNT, 0, 0));
  char text[80] = "";
  TTTOOLINFOA info = {};
  info.cbSize = sizeof info;
  // The tool is looked up by the button's window and id 0.
  info.hwnd = button.GetHWND();
  info.uId = 0;
  info.lpszText = text;
  SendMessageA(button.GetToolWindow(), TTM_GETTEXTA, sizeof text, (LPARAM)&info);
  EXPECT_STREQ("フォルダ選択", text);
  HWND tool = button.GetToolWindow();
  DestroyWindow(button.GetHWND());
  // The tip goes with its button.
  EXPECT_FALSE(IsWindow(tool));
}

}  // namespace VoSurroundPanel_test
