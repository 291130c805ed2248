// The settings tab of the running chart program under the real pointer, as a new user meets it,
// with taps (one move and the click at once, as a quick hand or a pointer moved by keys makes
// them): from the tab "設定", which still holds the mouse, onto the page tree's row
// "KABU+設定情報", whose page opens; and from that row, where the tree's hover holds the mouse,
// onto the page's user ID box, which then takes the letters typed.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "ProgramWindows.h"
#include "ScreenShot.h"

namespace ChartProgramSetteiInput_test {

using namespace chart_rig;
using program_rig::At;
using program_rig::FirstVisible;
using program_rig::MoveTo;
using program_rig::PersonClick;
using program_rig::ShownTab;
using program_rig::TapAt;
using program_rig::Type;

namespace {

// The tree's rows, 25 pixels high from its top: "銘柄コード", "KABU+設定情報", "だんもろう".
const int kRowHeight = 25;
// The KABU+ page's user ID box in its drawing area: right of its 170-pixel label, which sits
// 10 pixels in and 10 under the section label (the page head: icon 64 high at 10, section
// label 10 under it, 25 high); 400 by 25.
const int kIdBoxLeft = 202;
const int kIdBoxTop = 121;

// What the window server keeps of the program's UI thread: its focus and capture.
GUITHREADINFO ThreadWindows(HWND main) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) {
    ZeroMemory(&info, sizeof(info));
  }
  return info;
}

// The settings tab shown and its page tree, from a press on the tab.
HWND OpenSetteiTab(HWND main, DWORD pid) {
  HWND tab = ShownTab(main, pid, "設定");
  if (tab == nullptr) return nullptr;
  RECT r;
  GetWindowRect(tab, &r);
  PersonClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  HWND tree = nullptr;
  PumpUntil([&] { return (tree = FirstVisible(main, pid, "votreexdataarea")) != nullptr; }, 10000);
  return tree;
}

}  // namespace

TEST(ChartProgramSetteiInput, ARowClickedWithASingleMoveFromTheTabOpensItsPage) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  HWND tree = OpenSetteiTab(main, pid);
  ASSERT_NE(tree, nullptr) << "the settings tab shows its page tree";
  PumpMessages(500);
  EXPECT_EQ(FirstVisible(main, pid, "VoSetteiKabukaDataPanel"), nullptr) << "the KABU+ page is not open yet";

  // The pointer rests on the tab, whose hover holds the mouse: the one move goes to the tab,
  // which lets the mouse go, and the press alone reaches the tree.
  TapAt(At(tree, 40, kRowHeight + kRowHeight / 2));
  EXPECT_TRUE(PumpUntil([&] { return FirstVisible(main, pid, "VoSetteiKabukaDataPanel") != nullptr; }, 10000))
      << "the KABU+ page opens";
  PumpMessages(300);
  SaveScreenShotIfAsked("program_settei_kabuplus");
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

// The KABU+ page opened from its row; the pointer rests there, where the tree's hover holds the
// mouse. A tap on the user ID box puts the caret there: the letters typed next are the box's.
TEST(ChartProgramSetteiInput, ATapFromTheTreeOntoTheUserIdBoxTakesTheLettersTypedNext) {
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ChartProcess p;
  HWND main = p.StartInFront(folder.path());
  ASSERT_NE(main, nullptr);
  const DWORD pid = p.Id();

  HWND tree = OpenSetteiTab(main, pid);
  ASSERT_NE(tree, nullptr) << "the settings tab shows its page tree";
  const POINT row = At(tree, 40, kRowHeight + kRowHeight / 2);
  PersonClick(row);
  HWND page = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (page = FirstVisible(main, pid, "VoSetteiKabukaDataPanel")) != nullptr; }, 10000))
      << "the KABU+ page opens";
  HWND area = FirstVisible(page, pid, "VoCanpusPanelXArea");
  ASSERT_NE(area, nullptr);
  MoveTo({row.x + 2, row.y});
  ASSERT_TRUE(PumpUntil([&] { return ThreadWindows(main).hwndCapture == tree; }, 5000))
      << "the tree's hover holds the mouse";
  PumpMessages(300);

  TapAt(At(area, kIdBoxLeft + 60, kIdBoxTop + kRowHeight / 2));
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        box = ThreadWindows(main).hwndFocus;
        char cls[16] = "";
        GetClassNameA(box, cls, sizeof cls);
        return _stricmp(cls, "Edit") == 0 && IsChild(area, box);
      },
      5000))
      << "the user ID box takes the caret under the tap";
  Type("QUILL");
  char text[32] = "";
  ASSERT_TRUE(PumpUntil(
      [&] {
        // Asked of the edit itself: for another process's window GetWindowText gives only the
        // text the window was made with.
        DWORD_PTR got = 0;
        text[0] = '\0';
        SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_NORMAL, 1000, &got);
        return strcmp(text, "quill") == 0;
      },
      5000))
      << "the box holds \"" << text << "\"";
  SaveScreenShotIfAsked("program_settei_kabuplus_id_typed");
  EXPECT_TRUE(p.Close(main));
  RemoveTree(DataRoot());
}

}  // namespace ChartProgramSetteiInput_test
