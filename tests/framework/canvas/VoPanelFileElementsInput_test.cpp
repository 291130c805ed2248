// Menus and releases of the file, message-row and picture elements under the real cursor: the
// conversation label greys the items its flags switch off, the message row and the picture
// element open the library's menus beside the cursor; a file label reports its id when released
// inside while enabled.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelFileElements.h"
#include "canvas/VoPanelGazouElements.h"
#include "canvas/VoPanelMessageRowElement.h"
#include "CanvasFormRig.h"
#include "MenuProbe.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelFileElementsInput_test {

namespace {
// An empty caption for every element made here.
char kName[] = "";

// Moves the real cursor in its tests, so it saves the cursor position on construction and puts it
// back on destruction.
struct MenuFormRig {
  POINT saved;
  // parent is declared before form, so it is built first and destroyed last.
  RecordingWindow parent{40, 40, 340, 260};
  canvas_rig::CommandForm<300, 200> form;
  HWND area = nullptr;
  MenuFormRig() { GetCursorPos(&saved); }
  void Show() {
    form.Show(parent.hwnd(), 7);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    // area holds the panel window only after Show; before it, it stays null.
    area = form.GetCanpusPanelArea()->GetHWND();
  }
  // Show may never have run, so the form window is destroyed only if it exists.
  ~MenuFormRig() {
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
    SetCursorPos(saved.x, saved.y);
  }
};

// Ids of the greyed items, in menu order, for comparing with a case's list.
std::vector<UINT> Greyed(const MenuSeen& seen) {
  std::vector<UINT> ids;
  for (const MenuItemSeen& item : seen.items) {
    if (item.grayed) ids.push_back(item.id);
  }
  return ids;
}

// del, check and download go to the three flag setters; greyed is the expected Greyed result.
struct KaiwaCase {
  const char* id;
  int del, check, download;
  std::vector<UINT> greyed;
};
void PrintTo(const KaiwaCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelFileKaiwaMenu : public testing::TestWithParam<KaiwaCase> {};

TEST_P(VoPanelFileKaiwaMenu, GreysTheItemsItsFlagsSwitchOff) {
  const KaiwaCase& c = GetParam();
  MenuFormRig rig;
  VoPanelFileKaiwaLabelElement* e = rig.form.CreateVoPanelFileKaiwaLabelElement(kName, 11, 11, 100, 40);
  e->SetRSakujyoBl(c.del);
  e->SetRCheckBl(c.check);
  e->SetRDownLoadBl(c.download);
  rig.Show();
  e->Show(rig.area, 3);
  // The menu must open beside this point: 10 right and 10 down of (300, 300) gives the (310, 310)
  // checked below.
  SetCursorPos(300, 300);
  int result = 0;
  // ReadMenuWhile returns what the popup opened during the call showed.
  MenuSeen seen = ReadMenuWhile([&] { result = e->OnRButtonUp(rig.area, 0, 0); });
  EXPECT_EQ(result, 1);
  ASSERT_TRUE(seen.opened);
  ASSERT_EQ(seen.items.size(), 3u);
  // Each item is greyed exactly when its flag is 0.
  EXPECT_EQ(seen.items[0], (MenuItemSeen{385, "削除", c.del == 0}));
  EXPECT_EQ(seen.items[1], (MenuItemSeen{386, "チェックボックス", c.check == 0}));
  EXPECT_EQ(seen.items[2], (MenuItemSeen{392, "ダウンロード", c.download == 0}));
  EXPECT_EQ(Greyed(seen), c.greyed);
  EXPECT_EQ(seen.place.left, 310);
  EXPECT_EQ(seen.place.top, 310);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelFileKaiwaMenu,
                         testing::Values(KaiwaCase{"all_on", 1, 1, 1, {}}, KaiwaCase{"download_off", 1, 1, 0, {392}},
                                         KaiwaCase{"delete_off", 0, 1, 1, {385}},
                                         KaiwaCase{"all_off", 0, 0, 0, {385, 386, 392}}),
                         [](const testing::TestParamInfo<KaiwaCase>& info) { return std::string(info.param.id); });

TEST(VoPanelElementMenus, MessageRowAndPictureOpenTheirMenusBesideTheCursor) {
  MenuFormRig rig;
  VoPanelMessageRowElement* message = rig.form.CreateVoPanelMessageRowElement(kName, 11, 41, 200, 20);
  // The message row is given the picture menu; the picture element opens its own with no setup.
  message->SetRMenu(kVoPictureMenu);
  VoPanelGazouPngElement* picture = rig.form.CreateVoPanelGazouPngElement(kName, 11, 71, 40, 40);
  rig.Show();
  SetCursorPos(200, 250);
  int result = 0;
  MenuSeen messageMenu = ReadMenuWhile([&] { result = message->OnRButtonUp(rig.area, 0, 0); });
  EXPECT_EQ(result, 1);
  ASSERT_EQ(messageMenu.items.size(), 2u);
  EXPECT_EQ(messageMenu.items[0].id, 482u);
  // Cursor x 200 plus 10.
  EXPECT_EQ(messageMenu.place.left, 210);
  MenuSeen pictureMenu = ReadMenuWhile([&] { picture->OnRButtonUp(rig.area, 0, 0); });
  ASSERT_EQ(pictureMenu.items.size(), 2u);
  EXPECT_EQ(pictureMenu.items[1], (MenuItemSeen{483, "最前面へ", false}));
}

TEST(VoPanelFileReleases, LabelsReportOnlyEnabledReleasesInside) {
  MenuFormRig rig;
  VoPanelFileLabelElement* label =
      rig.form.CreateVoPanelFileLabelElement(kName, 11, 11, 100, 20);  // (10, 10)-(110, 30)
  rig.Show();
  // The release report carries the id given to Show, 44, which Count looks up.
  label->Show(rig.area, 44);

  canvas_rig::CursorAt(rig.area, 50, 20);
  label->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(label->OnLButtonUp(rig.area, 0, 0), 1);
  // A release inside reports once and clears the selection.
  EXPECT_EQ(label->isSelect(), 0);
  EXPECT_EQ(rig.form.Count(44, label), 1);
  canvas_rig::CursorAt(rig.area, 110, 20);  // the right edge is outside
  label->OnLButtonDown(rig.area, 0, 0);
  label->OnLButtonUp(rig.area, 0, 0);
  // Outside, the selection is still cleared but nothing more is reported.
  EXPECT_EQ(label->isSelect(), 0);
  EXPECT_EQ(rig.form.Count(44, label), 1);
  canvas_rig::CursorAt(rig.area, 50, 20);
  // Selected but disabled: the release neither clears the selection nor reports.
  label->isSelect(1);
  label->isEnable(0);
  label->OnLButtonUp(rig.area, 0, 0);
  EXPECT_EQ(label->isSelect(), 1);
  EXPECT_EQ(rig.form.Count(44, label), 1);
}

}  // namespace VoPanelFileElementsInput_test
