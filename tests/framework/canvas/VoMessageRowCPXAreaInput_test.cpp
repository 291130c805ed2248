// The message-row area under the real mouse: a band dragged over the middle of two rows selects
// both rows whole and every element lying inside them, and with Ctrl held the earlier
// selection stays.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "canvas/VoMessageRowCPXArea.h"
#include "canvas/VoPanelMessageRowElement.h"

namespace VoMessageRowCPXAreaInput_test {

namespace {
using Form = canvas_rig::CommandForm<320, 200>;

struct Rows {
  RecordingWindow parent{40, 40, 340, 220};
  Form form;
  VoPanelMessageRowElement* row[3] = {};
  VoPanelMessageRowElement* inner = nullptr;  // lies inside the first row, away from the band
  Rows() {
    form.CreateVoMessageRowCPXArea();
    for (int i = 0; i < 3; ++i) {
      row[i] = form.CreateVoPanelMessageRowElement(const_cast<char*>(""), 10, 10 + i * 35, 260, 30);
    }
    inner = form.CreateVoPanelMessageRowElement(const_cast<char*>(""), 200, 15, 40, 20);
    VoPanelControlWrapList* selectable = form.GetCanpusPanelArea()->GetSelectionList();
    for (VoPanelMessageRowElement* e : {row[0], row[1], row[2], inner}) selectable->AddVoPanelControlWrapElement(e);
    form.Show(parent.hwnd(), 7);
    MoveWindow(form.GetHWND(), 0, 0, 320, 200, TRUE);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    int id = 10;
    for (VoPanelMessageRowElement* e : {row[0], row[1], row[2], inner}) e->Show(area(), id++);
    PumpMessages(30);
  }
  ~Rows() { DestroyWindow(form.GetHWND()); }
  HWND area() { return form.GetCanpusPanelArea()->GetHWND(); }
  void Gesture(const std::function<void(InputDriver&)>& steps) {
    InputDriver input(area());
    input.StepGap(40);
    steps(input);
    input.MoveTo(-25, 150).Pause(120);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(30);
  }
  std::vector<VoPanelControlElement*> Selected() {
    std::vector<VoPanelControlElement*> out;
    VoPanelControlWrapList* list = form.GetCanpusPanelArea()->GetSelectionTrueList();
    for (VoListXElement* n = list->GetFirstElement(); n; n = n->GetNextElement()) {
      out.push_back(static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement());
    }
    return out;
  }
};

TEST(VoMessageRowCPXAreaBand, ABandOverTheMiddleOfTwoRowsSelectsBothWhole) {
  SetCursorPos(0, 0);
  Rows r;
  // From inside the first row to inside the second, in the middle of both.
  r.Gesture([](InputDriver& in) { in.MoveTo(100, 30).Pause(80).LeftDown().MoveTo(125, 45).MoveTo(150, 60).LeftUp(); });
  EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[0], r.row[1], r.inner}));
  EXPECT_EQ(r.row[0]->isSelect(), 1);
  EXPECT_EQ(r.row[1]->isSelect(), 1);
  EXPECT_EQ(r.inner->isSelect(), 1);
  EXPECT_EQ(r.row[2]->isSelect(), 0);
  EXPECT_EQ(r.form.GetCanpusPanelArea()->GetDragArea()->GetWidth(), 0) << "the band is hidden after the release";
}

TEST(VoMessageRowCPXAreaBand, WithCtrlTheEarlierSelectionStays) {
  SetCursorPos(0, 0);
  Rows r;
  r.Gesture([](InputDriver& in) { in.MoveTo(100, 95).Pause(80).LeftDown().LeftUp(); });
  ASSERT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[2]}));
  // Ctrl goes down again before the release: a pointer move under Xvfb makes Wine read the
  // keyboard state from the X server, which knows nothing of a key sent with SendInput.
  r.Gesture([](InputDriver& in) {
    in.MoveTo(100, 30).Pause(80).KeyDown(VK_CONTROL).LeftDown().MoveTo(125, 45).MoveTo(150, 60).Pause(50);
    in.KeyDown(VK_CONTROL).LeftUp().KeyUp(VK_CONTROL);
  });
  EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[2], r.row[0], r.row[1], r.inner}));
  EXPECT_EQ(r.row[2]->isSelect(), 1);
  // Without Ctrl a band starts afresh.
  r.Gesture([](InputDriver& in) { in.MoveTo(100, 65).Pause(80).LeftDown().MoveTo(120, 80).MoveTo(140, 90).LeftUp(); });
  EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[1], r.row[2]}));
  EXPECT_EQ(r.row[0]->isSelect(), 0);
}

// A click selects the row it lands in, also in the row's last pixels (rows 45..74, clicks at
// 72 and 74), and one between rows selects nothing.
TEST(VoMessageRowCPXAreaBand, AClickInARowsLastPixelsSelectsThatRow) {
  SetCursorPos(0, 0);
  Rows r;
  for (int y : {72, 74}) {
    r.Gesture([y](InputDriver& in) { in.MoveTo(100, y).Pause(80).LeftDown().LeftUp(); });
    EXPECT_EQ(r.Selected(), (std::vector<VoPanelControlElement*>{r.row[1]})) << "click at y " << y;
    EXPECT_EQ(r.row[1]->isSelect(), 1);
    EXPECT_EQ(r.row[2]->isSelect(), 0);
  }
  r.Gesture([](InputDriver& in) { in.MoveTo(100, 77).Pause(80).LeftDown().LeftUp(); });
  EXPECT_TRUE(r.Selected().empty());
}

}  // namespace

}  // namespace VoMessageRowCPXAreaInput_test
