// The folder path panel on real windows: its children's places and ids, the size it takes,
// read-only edits, and the bounded texts of the panel and its folder button.
#include "base/VoCompat.h"
#include "input/VoFolderViewButton.h"
#include "input/VoPathSetPanel.h"
#include "DialogAnswerer.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {
char kCaption[] = "ファイル設定";
char kEmpty[] = "";

RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

std::string Repeat(const char* piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}
}  // namespace

TEST(VoFolderPathSetPanel, PlacesItsChildrenAndTakesItsOwnSize) {
  RecordingWindow parent(40, 40, 600, 200);
  VoFolderPathSetPanel panel(kCaption, 0, 0, 0, 0);
  panel.SetSearchStr(const_cast<char*>("保存場所:"));
  panel.SetBaseStr(const_cast<char*>("ファイル名:"));
  panel.Show(parent.hwnd(), 50);
  ASSERT_NE(nullptr, panel.GetHWND());
  char cls[64] = "";
  GetClassNameA(panel.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("vofolderpathSetpanel", cls);
  panel.Move(5, 5, 999, 999, 1);
  RECT r = RectIn(panel.GetHWND(), parent.hwnd());
  EXPECT_EQ(5, r.left);
  EXPECT_EQ(5, r.top);
  EXPECT_EQ(490, r.right - r.left);
  EXPECT_EQ(71, r.bottom - r.top);

  struct Child {
    const char* id;
    VoControl* control;
    int ctrlId, x, y, w, h;
  } children[] = {
      {"search edit", panel.GetSearchEdit(), 51, 110, 20, 350, 18},
      {"browse button", panel.GetButton(), kVoFolderViewButtonId, 462, 20, 18, 18},
      {"base edit", panel.GetBaseEdit(), 52, 110, 43, 350, 18},
  };
  for (const Child& c : children) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(nullptr, c.control->GetHWND());
    EXPECT_EQ(c.ctrlId, GetDlgCtrlID(c.control->GetHWND()));
    RECT cr = RectIn(c.control->GetHWND(), panel.GetHWND());
    EXPECT_EQ(c.x, cr.left);
    EXPECT_EQ(c.y, cr.top);
    EXPECT_EQ(c.w, cr.right - cr.left);
    EXPECT_EQ(c.h, cr.bottom - cr.top);
  }
  EXPECT_TRUE(GetWindowLongA(panel.GetSearchEdit()->GetHWND(), GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(GetWindowLongA(panel.GetBaseEdit()->GetHWND(), GWL_STYLE) & ES_READONLY);
  // The browse button fills the search edit and titles the browser for saving.
  EXPECT_EQ(panel.GetSearchEdit(), panel.GetFolderButton()->GetSetterEdit());
  EXPECT_STREQ("保存する場所を選択してください。", panel.GetFolderButton()->GetComment());
  EXPECT_STREQ("フォルダ選択", panel.GetFolderButton()->GetToolText());
  VoControlList* list = panel.GetControlList();
  ASSERT_EQ(3, list->GetCount());
  DestroyWindow(panel.GetHWND());
}

TEST(VoFolderPathSetPanel, LabelsAreCutAtACharacterBoundary) {
  VoFolderPathSetPanel panel(kCaption, 0, 0, 0, 0);
  std::string label = Repeat("表", 20);  // 40 bytes into a 32-byte field
  panel.SetSearchStr(&label[0]);
  panel.SetBaseStr(&label[0]);
  EXPECT_EQ(Repeat("表", 15), panel.GetSearchStr());
  EXPECT_EQ(Repeat("表", 15), panel.GetBaseStr());
}

TEST(VoFolderViewButton, APathThatDoesNotFitIsRefusedAndACommentIsCutWhole) {
  VoFolderViewButton button(kEmpty, 0, 0, 18, 18);
  EXPECT_STREQ("", button.GetFolderPath());
  EXPECT_STREQ("フォルダを選択してください。", button.GetComment());
  struct PathCase {
    const char* id;
    std::string path;
    int taken;
  } cases[] = {
      {"255 bytes fit", "C:\\" + std::string(252, 'a'), 1},
      {"256 bytes refused", "D:\\" + std::string(253, 'b'), 0},
      {"double-byte path too long refused", "E:\\" + Repeat("表", 130), 0},
  };
  std::string kept;
  for (PathCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.taken, button.SetFolderPath(&c.path[0]));
    if (c.taken) kept = c.path;
    EXPECT_EQ(kept, button.GetFolderPath());
  }
  std::string comment = Repeat("表", 40);  // 80 bytes into 64
  button.SetComment(&comment[0]);
  EXPECT_EQ(Repeat("表", 31), button.GetComment());
}
