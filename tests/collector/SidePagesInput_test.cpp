// The side pages under the real pointer: the home pane's tool-bar buttons open their pages, and
// the timer page's box, choices and save button, and the CSV page's choices, react to clicks as
// a user makes them.
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include "DownloadDayUpdatePP.h"
#include "ExportCsvPP.h"
#include "LogPP.h"
#include "InputDriver.h"
#include "MainPanelRig.h"
#include "UploadTimerPP.h"

namespace {
// The tool-bar button that sends the command.
VoPanelControlElement* ToolButton(MainPanelRig* rig, int command) {
  HomeHeadPanel* bar = rig->panel->GetHomePanel()->GetHeadPanel();
  for (VoListXElement* e = bar->GetPanelElmList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    if ((int)(INT_PTR)element->GetHMenu() == command) return element;
  }
  return nullptr;
}

// Clicks a point inside the element, in its drawing area's client coordinates.
bool Click(VoCanpusPanelX* form, VoPanelControlElement* e, int dx = 8, int dy = 12) {
  InputDriver input(form->GetCanpusPanelArea()->GetHWND());
  input.LeftClick(e->GetLeft() - form->GetDrawLeft() + 1 + dx, e->GetTop() - form->GetDrawTop() + 1 + dy);
  return input.Run();
}

bool ClickTool(MainPanelRig* rig, int command) {
  VoPanelControlElement* button = ToolButton(rig, command);
  if (!button) return false;
  return Click(rig->panel->GetHomePanel()->GetHeadPanel(), button, 11, 11);
}
}  // namespace

TEST(SidePagesInput, TheTimerButtonOpensThePageWhoseBoxAndSaveStopTheScheduler) {
  MainPanelRig rig;
  UploadTimerPP* page = rig.side()->GetTimerPage();
  ASSERT_TRUE(ClickTool(&rig, 274));
  ASSERT_TRUE(PumpUntil([&] { return rig.side()->GetPropertyPanel() == page && rig.side()->GetWidth() == 510; }, 5000));

  ASSERT_TRUE(Click(page, page->GetWeekdayRadio()));
  EXPECT_EQ(page->GetWeekdayRadio()->isSelect(), 1);
  EXPECT_EQ(page->GetDayRadio()->isSelect(), 0);
  EXPECT_EQ(page->GetWeekdayCheck(2)->isEnable(), 1);
  ASSERT_TRUE(Click(page, page->GetWeekdayCheck(2)));
  EXPECT_EQ(page->GetWeekdayCheck(2)->isSelect(), 1);

  ASSERT_TRUE(Click(page, page->GetTimerCheck()));
  EXPECT_EQ(page->GetTimerCheck()->isSelect(), 0);
  EXPECT_EQ(page->GetWeekdayCheck(2)->isEnable(), 0);
  EXPECT_EQ(page->GetHourBox()->isEnable(), 0);

  ASSERT_TRUE(Click(page, page->GetSaveButton(), 50, 12));
  EXPECT_STREQ(page->GetResultLabel()->GetCaption(), "タイマーの設定を保存しました");
  EXPECT_STREQ(rig.app.active_ch, "0");
  EXPECT_STREQ(rig.app.tyu_ch, "1");
  EXPECT_FALSE(rig.TakeTimer(640)) << "saved with the timer off";
}

TEST(SidePagesInput, TheCsvButtonOpensThePageWhoseChoicesSwitchTheirFields) {
  MainPanelRig rig;
  ExportCsvPP* page = rig.side()->GetExportCsvPage();
  ASSERT_TRUE(ClickTool(&rig, 614));
  ASSERT_TRUE(PumpUntil([&] { return rig.side()->GetPropertyPanel() == page && rig.side()->GetWidth() == 510; }, 5000));
  ASSERT_TRUE(Click(page, page->GetCodeRadio()));
  EXPECT_EQ(page->GetCodeRadio()->isSelect(), 1);
  EXPECT_EQ(page->GetCodeEdit()->isEnable(), 1);
  EXPECT_EQ(page->GetDateField()->isEnable(), 0);
  ASSERT_TRUE(Click(page, page->GetDayRadio()));
  EXPECT_EQ(page->GetDayRadio()->isSelect(), 1);
  EXPECT_EQ(page->GetCodeEdit()->isEnable(), 0);
  EXPECT_EQ(page->GetDateField()->isEnable(), 1);

  // The shadow over the main window takes its clicks while a page is open: "戻る" first, then
  // the next button.
  const struct {
    int command;
    VoPropertyPanelCanpusBase* page;
  } others[] = {{379, (VoPropertyPanelCanpusBase*)rig.side()->GetDayUpdatePage()},
                {324, (VoPropertyPanelCanpusBase*)rig.side()->GetLogPage()}};
  VoPropertyPanelCanpusBase* shown = page;
  for (const auto& o : others) {
    ASSERT_TRUE(Click(shown, shown->GetModuruBt(), 10, 10)) << o.command;
    ASSERT_TRUE(PumpUntil([&] { return rig.side()->GetWidth() == 1; }, 5000)) << o.command;
    PumpMessages(300);
    ASSERT_TRUE(ClickTool(&rig, o.command)) << o.command;
    EXPECT_TRUE(
        PumpUntil([&] { return rig.side()->GetPropertyPanel() == o.page && IsWindowVisible(o.page->GetHWND()); }, 5000))
        << o.command;
    shown = o.page;
  }
}
