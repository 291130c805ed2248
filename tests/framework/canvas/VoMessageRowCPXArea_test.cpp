// The message-row area's selection without the mouse: SelectionElem makes one row the only
// selected one, and the release reads the band from the rubber band window itself, so a band
// placed by hand stands for a drag (the real drag is in the Input tests).
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include <vector>

#include "HeldKeys.h"
#include "RecordingWindow.h"
#include "canvas/VoMessageRowCPXArea.h"
#include "canvas/VoPanelMessageRowElement.h"

namespace VoMessageRowCPXArea_test {

namespace {
using Form = canvas_rig::CommandForm<320, 200>;

struct Rows {
  RecordingWindow parent{40, 40, 340, 220};
  Form form;
  VoPanelMessageRowElement* row[3] = {};
  Rows() {
    form.CreateVoMessageRowCPXArea();
    for (int i = 0; i < 3; ++i) {
      row[i] = form.CreateVoPanelMessageRowElement(const_cast<char*>(""), 10, 10 + i * 35, 260, 30);
      area()->GetSelectionList()->AddVoPanelControlWrapElement(row[i]);
    }
    form.Show(parent.hwnd(), 7);
    MoveWindow(form.GetHWND(), 0, 0, 320, 200, TRUE);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
  }
  ~Rows() { DestroyWindow(form.GetHWND()); }
  VoMessageRowCPXArea* area() { return static_cast<VoMessageRowCPXArea*>(form.GetCanpusPanelArea()); }
  // The band at (x, y, w, h) of the area's client area, then the release's selection step.
  void Band(int x, int y, int w, int h) {
    POINT p = {x, y};
    ClientToScreen(area()->GetHWND(), &p);
    area()->GetDragArea()->Move(p.x, p.y, w, h, 1);
    area()->DragAndRenewSelectionList(area()->GetHWND());
  }
  std::vector<VoPanelControlElement*> Selected() {
    std::vector<VoPanelControlElement*> out;
    for (VoListXElement* n = area()->GetSelectionTrueList()->GetFirstElement(); n; n = n->GetNextElement()) {
      out.push_back(static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement());
    }
    return out;
  }
};

TEST(VoMessageRowCPXArea, SelectionElemMakesOneRowTheOnlySelectedOne) {
  Rows r;
  r.area()->SelectionElem(r.row[0]);
  r.area()->SelectionElem(r.row[2]);
  EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[2]}));
  EXPECT_EQ(r.row[0]->isSelect(), 0);
  EXPECT_EQ(r.row[2]->isSelect(), 1);
}

TEST(VoMessageRowCPXArea, ABandTouchingRowsSelectsThemWholeAndCtrlKeepsTheRest) {
  Rows r;
  ASSERT_TRUE(r.area()->GetDragArea()->GetHWND());
  // A band in the middle of the second row only.
  r.Band(120, 50, 20, 10);
  EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[1]}));
  EXPECT_EQ(r.area()->GetDragArea()->GetWidth(), 0) << "the band is hidden afterwards";
  {
    CtrlHeld ctrl;
    r.Band(100, 100, 30, 10);
  }
  EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[1], r.row[2]}));
  EXPECT_EQ(r.row[1]->isSelect(), 1);
  r.Band(100, 30, 30, 10);
  EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[0]}));
  EXPECT_EQ(r.row[2]->isSelect(), 0);
}

}  // namespace

}  // namespace VoMessageRowCPXArea_test
