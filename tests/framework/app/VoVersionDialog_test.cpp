// The version window: its title, the one title-bar item it keeps, closing that only hides it
// with its shadow, showing it again, and the heading drawn in the theme colour.
#include "base/VoCompat.h"
#include "app/VoVersionDialog.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>
#include <string>

namespace VoVersionDialog_test {

namespace {
char kCaption[] = "バージョン";
char kTitle[] = "Quillmarket";
char kVersion[] = "1.0.3";

// A program's start: the main window, its application object and the version window made once.
struct VersionRig {
  VersionRig() : main(40, 40, 640, 480), themed(RGB(200, 30, 40), RGB(10, 20, 30)) {
    themed.apli.SetApliTitle(kTitle);
    themed.apli.SetVersion(kVersion);
    themed.apli.SetApliHWND(main.hwnd());
    dialog = new VoVersionDialog2(kCaption, 100, 100, 400, 300, &themed.apli);
    dialog->Show(main.hwnd(), 5);
    ShowWindow(dialog->GetHWND(), SW_HIDE);
  }
  ~VersionRig() {
    DestroyWindow(dialog->GetHWND());
    delete dialog;
  }
  RecordingWindow main;
  ThemedApli themed;
  VoVersionDialog2* dialog;
};
}  // namespace

TEST(VoVersionDialog2, TitleIsTheApplicationsFollowedByTheVersionWords) {
  VersionRig rig;
  EXPECT_STREQ("Quillmarketのバーション情報", rig.dialog->GetTitleBar()->GetCaption());
  char name[32] = "";
  GetClassNameA(rig.dialog->GetHWND(), name, sizeof name);
  EXPECT_STREQ("VoVersionDialog2", name);
}

TEST(VoVersionDialog2, ALongTitleIsCutWholeCharactersFirst) {
  RecordingWindow main(40, 40, 200, 200);
  ThemedApli themed(0, 0);
  // 130 double-byte characters: 260 bytes do not fit the 256-byte title with its words.
  std::string longTitle;
  for (int i = 0; i < 129; ++i) longTitle += "株";
  themed.apli.SetApliTitle(&longTitle[0]);
  VoVersionDialog2 dialog(kCaption, 0, 0, 100, 100, &themed.apli);
  std::string title = dialog.GetTitleBar()->GetCaption();
  EXPECT_LT(title.size(), 256u);
  // Every byte pair is a whole character: no lead byte left at the end.
  size_t i = 0;
  while (i < title.size()) i += IsDBCSLeadByteEx(932, (BYTE)title[i]) ? 2 : 1;
  EXPECT_EQ(title.size(), i);
}

TEST(VoVersionDialog2, TheFreeTextKeepsWholeCharactersWithinItsField) {
  RecordingWindow main(40, 40, 200, 200);
  ThemedApli themed(0, 0);
  VoVersionDialog2 dialog(kCaption, 0, 0, 100, 100, &themed.apli);
  // Double-byte characters only: the 2047-byte limit falls inside the 1024th.
  std::string text;
  for (int i = 0; i < 1100; ++i) text += "株";
  dialog.SetReservStr(&text[0]);
  std::string kept = dialog.GetReservStr();
  EXPECT_EQ(2046u, kept.size());
  EXPECT_EQ(0, text.compare(0, kept.size(), kept));
  size_t i = 0;
  while (i < kept.size()) i += IsDBCSLeadByteEx(932, (BYTE)kept[i]) ? 2 : 1;
  EXPECT_EQ(kept.size(), i);
}

TEST(VoVersionDialog2, OnlyTheCloseItemShows) {
  VersionRig rig;
  rig.dialog->ViewDialog();
  VoApplicationTitleBar* bar = rig.dialog->GetTitleBar();
  EXPECT_FALSE(IsWindowVisible(bar->GetMinimumButton()->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(bar->GetMaximumButton()->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(bar->GetRestoreButton()->GetHWND()));
  EXPECT_TRUE(IsWindowVisible(bar->GetCloseButton()->GetHWND()));
}

TEST(VoVersionDialog2, CloseHidesWindowAndShadowAndViewShowsBothAgain) {
  VersionRig rig;
  HWND h = rig.dialog->GetHWND();
  HWND shadow = rig.dialog->GetShadowPanel()->GetHWND();
  ASSERT_NE(nullptr, shadow);
  EXPECT_FALSE(IsWindowVisible(shadow));
  for (int round = 0; round < 2; ++round) {
    rig.dialog->ViewDialog();
    EXPECT_TRUE(IsWindowVisible(h)) << round;
    EXPECT_TRUE(IsWindowVisible(shadow)) << round;
    EXPECT_FALSE(IsWindowEnabled(shadow)) << round;
    RECT s, m;
    GetWindowRect(shadow, &s);
    GetWindowRect(rig.main.hwnd(), &m);
    EXPECT_TRUE(EqualRect(&s, &m)) << round;
    // What the title bar's close item sends.
    SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(h)) << round;
    EXPECT_FALSE(IsWindowVisible(h)) << round;
    EXPECT_FALSE(IsWindowVisible(shadow)) << round;
    EXPECT_TRUE(IsWindowEnabled(shadow)) << round;
  }
}

TEST(VoVersionDialog2, WithTheMainWindowHiddenNoShadow) {
  VersionRig rig;
  ShowWindow(rig.main.hwnd(), SW_HIDE);
  rig.dialog->ViewDialog();
  EXPECT_TRUE(IsWindowVisible(rig.dialog->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.dialog->GetShadowPanel()->GetHWND()));
}

TEST(VoVersionDialog2, TheCloseItemHidesTheWindow) {
  VersionRig rig;
  rig.dialog->ViewDialog();
  // What the close item reports to its bar when it is clicked.
  VoApplicationTitleBar* bar = rig.dialog->GetTitleBar();
  SendMessageA(bar->GetHWND(), WM_COMMAND, VoApplicationTitleBar::kClose, (LPARAM)bar->GetCloseButton()->GetHWND());
  PumpMessages(20);
  EXPECT_TRUE(IsWindow(rig.dialog->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.dialog->GetHWND()));
}

TEST(VoVersionDialog2, FrameLaidOutAndHeadingInTheThemeColour) {
  VersionRig rig;
  rig.dialog->SetReservStr(const_cast<char*>("Copyright"));
  rig.dialog->ViewDialog();
  HWND h = rig.dialog->GetHWND();
  RECT c;
  GetClientRect(h, &c);
  struct Bar {
    VoControl* bar;
    RECT place;
  } bars[] = {{rig.dialog->GetTitleBar(), {3, 3, c.right - 3, 33}}};
  for (const Bar& b : bars) {
    RECT r;
    GetWindowRect(b.bar->GetHWND(), &r);
    MapWindowPoints(nullptr, h, (POINT*)&r, 2);
    EXPECT_TRUE(EqualRect(&r, &b.place)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
  // Some pixel of the heading band (below the title bar, 50 high) has the theme colour.
  PixelImage img = ReadDC(rig.dialog->GetMemHDC(), RECT{0, 0, c.right, c.bottom});
  int themed = 0;
  for (int y = 33; y < 83; ++y)
    for (int x = 13; x < c.right - 20; ++x) themed += img.At(x, y) == RGB(200, 30, 40);
  EXPECT_GT(themed, 20);
}

namespace {
// The earlier version window with a history of n rows "row 0", "row 1", ... from first on.
struct HistoryRig {
  HistoryRig(int n, int height, int first = 0) : main(40, 40, 640, 600), themed(RGB(200, 30, 40), 0) {
    themed.apli.SetApliTitle(kTitle);
    themed.apli.SetApliHWND(main.hwnd());
    dialog = new VoVersionDialog(kCaption, 100, 60, 400, height, &themed.apli);
    for (int i = first; i < first + n; ++i) {
      std::string text = "row " + std::to_string(i);
      dialog->GetStringList()->CreateStringElm(&text[0]);
    }
    dialog->Show(main.hwnd(), 5);
    ShowWindow(dialog->GetHWND(), SW_HIDE);
  }
  ~HistoryRig() {
    DestroyWindow(dialog->GetHWND());
    delete dialog;
  }
  PixelImage Picture() {
    RECT c;
    GetClientRect(dialog->GetHWND(), &c);
    return ReadDC(dialog->GetMemHDC(), c);
  }
  RecordingWindow main;
  ThemedApli themed;
  VoVersionDialog* dialog;
};
}  // namespace

TEST(VoVersionDialog, AShortHistoryNeedsNoScrollBar) {
  HistoryRig rig(2, 500);
  rig.dialog->ViewDialog();
  EXPECT_TRUE(IsWindowVisible(rig.dialog->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.dialog->GetScrollBar()->GetHWND()));
  EXPECT_EQ(0, rig.dialog->GetFirstRow());
  EXPECT_EQ(2, rig.dialog->GetScrollBar()->GetMaxRimit());
}

TEST(VoVersionDialog, ALongHistoryScrollsRowByRow) {
  HistoryRig rig(20, 300);
  rig.dialog->ViewDialog();
  EXPECT_TRUE(IsWindowVisible(rig.dialog->GetScrollBar()->GetHWND()));
  EXPECT_EQ(20, rig.dialog->GetScrollBar()->GetMaxRimit());
  // The bar reports position 4: the drawing starts with the fourth entry.
  SendMessageA(rig.dialog->GetHWND(), WM_COMMAND, vo_cmd::kVerticalBar, 4);
  EXPECT_EQ(3, rig.dialog->GetFirstRow());
  // The same picture as a history that begins with that entry.
  HistoryRig shifted(17, 300, 3);
  shifted.dialog->ViewDialog();
  PixelImage a = rig.Picture();
  PixelImage b = shifted.Picture();
  RECT c;
  GetClientRect(rig.dialog->GetHWND(), &c);
  int differing = 0;
  // Left of the scroll bar, below the title bar.
  for (int y = 40; y < c.bottom - 4; ++y)
    for (int x = 4; x < c.right - 30; ++x) differing += a.At(x, y) != b.At(x, y);
  EXPECT_EQ(0, differing);
  // SC_CLOSE only hides the earlier form too.
  SendMessageA(rig.dialog->GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(rig.dialog->GetHWND()));
  EXPECT_FALSE(IsWindowVisible(rig.dialog->GetHWND()));
}

}  // namespace VoVersionDialog_test
