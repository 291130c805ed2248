// The file-list row under the real cursor: its menu greys the listed items beside the cursor,
// and a release inside an enabled row reports 32921 to the form.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "data/files/VoPanelFileExpRowElement.h"
#include "lists/VoIntListX.h"
#include "MenuProbe.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoPanelFileExpRowElementInput_test {

namespace {
char kName[] = "";

// RowForm counts a click only when the command carries the row-click id and a nonzero lParam, then
// passes every command on to the base panel so its own handling still runs.
class RowForm : public VoCanpusPanelX {
 public:
  RowForm() : VoCanpusPanelX(kName, 0, 0, 300, 200, nullptr) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    if (wParam == (WPARAM)kVoFileRowClicked && lParam != 0) ++clicks;
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  int clicks = 0;
};

struct RowRig {
  POINT saved;
  RecordingWindow parent{40, 40, 340, 260};
  RowForm form;
  VoPanelFileExpRowElement* row;
  HWND area = nullptr;
  // The real cursor position is saved before anything moves it, and the destructor restores it, so
  // a later test does not start wherever this one left the mouse.
  RowRig() {
    GetCursorPos(&saved);
    row = form.CreateVoPanelFileExpRowElement(kName, 11, 41, 100, 20);  // (10, 40)-(110, 60)
    form.Show(parent.hwnd(), 7);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    area = form.GetCanpusPanelArea()->GetHWND();
    row->Show(area, 45);
  }
  ~RowRig() {
    DestroyWindow(form.GetHWND());
    SetCursorPos(saved.x, saved.y);
  }
  // Takes a point in the canvas area's client coordinates and converts it to screen coordinates,
  // because SetCursorPos works in screen coordinates.
  void CursorAt(int x, int y) {
    POINT p = {x, y};
    ClientToScreen(area, &p);
    SetCursorPos(p.x, p.y);
  }
};
}  // namespace

TEST(VoPanelFileExpRowMenu, GreysTheListedItemsBesideTheCursor) {
  RowRig rig;
  rig.row->SetRMenu(384);
  rig.row->GetUnenableMenuList()->CreateElm(386);
  // The cursor is put at screen (200, 250), and the menu is expected 10 pixels to the right and
  // below it, at (210, 260).
  SetCursorPos(200, 250);
  int result = 0;
  MenuSeen seen = ReadMenuWhile([&] { result = rig.row->OnRButtonUp(rig.area, 0, 0); });
  EXPECT_EQ(result, 1);
  // Menu 384 shows three items, and only the middle one, id 386, is greyed, because it is the only
  // id in the row's unenable list.
  ASSERT_EQ(seen.items.size(), 3u);
  EXPECT_FALSE(seen.items[0].grayed);
  EXPECT_TRUE(seen.items[1].grayed);
  EXPECT_EQ(seen.items[1].id, 386u);
  EXPECT_FALSE(seen.items[2].grayed);
  EXPECT_EQ(seen.place.left, 210);
  EXPECT_EQ(seen.place.top, 260);
}

TEST(VoPanelFileExpRowRelease, ReportsOnlyEnabledReleasesInside) {
  RowRig rig;
  // Area point (50, 50) lies inside the row's box (10, 40)-(110, 60), so this release counts once.
  rig.CursorAt(50, 50);
  EXPECT_EQ(rig.row->OnLButtonUp(rig.area, 0, 0), 1);
  EXPECT_EQ(rig.form.clicks, 1);
  rig.row->isEnable(0);
  // A release on the disabled row must not reach the form.
  rig.row->OnLButtonUp(rig.area, 0, 0);
  rig.row->isEnable(1);
  rig.CursorAt(50, 60);  // the bottom edge is outside
  rig.row->OnLButtonUp(rig.area, 0, 0);
  // Neither the disabled release nor the one on the bottom edge added a click, so the count is
  // still 1.
  EXPECT_EQ(rig.form.clicks, 1);
}

}  // namespace VoPanelFileExpRowElementInput_test
