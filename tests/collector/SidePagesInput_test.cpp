// The side pages under the real pointer: the home pane's tool-bar buttons open their pages, and
// the timer page's box, choices and save button, and the CSV page's choices, react to clicks as
// a user makes them.
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include <string>

#include "CollectorTestSupport.h"
#include "DialogAnswerer.h"
#include "DownloadDayUpdatePP.h"
#include "ExportCsvPP.h"
#include "LogPP.h"
#include "InputDriver.h"
#include "MainPanelRig.h"
#include "UploadTimerPP.h"
#include "XStacking.h"
#include "base/VoCodePage.h"
#include "window/VoCommands.h"

namespace SidePagesInput_test {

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

// The side dialog is owned by the main window, not by the panel inside it: a child window
// cannot own a pop-up, and the page is to stack with the window a person brings forward. A page
// that opens shows above the main window on a display without a window manager too, where X
// stacks the main window, shown after its panels made their windows, above the waiting dialog.
TEST(SidePagesInput, TheSideDialogBelongsToTheMainWindowAndOpensAboveIt) {
  MainPanelRig rig;
  HWND main = rig.host.hwnd();
  HWND side = rig.side()->GetHWND();
  ShowWindow(main, SW_HIDE);
  ShowWindow(main, SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return VoXStackIndex(main) > VoXStackIndex(side); }, 3000))
      << "main " << VoXStackIndex(main) << ", side " << VoXStackIndex(side);
  // Between pages it waits hidden: shown one pixel wide, it stood out beside the main window.
  EXPECT_FALSE(IsWindowVisible(side));
  ASSERT_TRUE(rig.Open(324, rig.side()->GetLogPage()));
  EXPECT_EQ(GetWindow(side, GW_OWNER), main);
  EXPECT_TRUE(IsWindowVisible(side));
  EXPECT_TRUE(PumpUntil([&] { return VoXStackIndex(side) > VoXStackIndex(main); }, 3000))
      << "side " << VoXStackIndex(side) << ", main " << VoXStackIndex(main);
  PageCommand(rig.side()->GetLogPage(), vo_cmd::kPageBack, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return rig.side()->GetWidth() == 1 && !IsWindowVisible(side); }, 5000))
      << "the side dialog still shows, " << rig.side()->GetWidth() << " wide, after its page closed";
}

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

// The timer page's hour and minute lists, as a quick hand uses them: the box clicked, the
// pointer put straight onto a row of the list that opened with one move, and the click; the
// box takes the row the click lands on.
TEST(SidePagesInput, AListRowClickedWithASingleMoveFromItsBoxIsTaken) {
  MainPanelRig rig;
  UploadTimerPP* page = rig.side()->GetTimerPage();
  ASSERT_TRUE(ClickTool(&rig, 274));
  ASSERT_TRUE(PumpUntil([&] { return rig.side()->GetPropertyPanel() == page && rig.side()->GetWidth() == 510; }, 5000));
  const int kRowHeight = 20;
  const struct {
    VoPanelComboBoxElement* box;
    int row;
    const char* taken;
  } cases[] = {{page->GetHourBox(), 5, "05"}, {page->GetMinuteBox(), 12, "12"}, {page->GetHourBox(), 0, "00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken);
    ASSERT_TRUE(Click(page, c.box, 10, 12));
    HWND list = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
          RECT r;
          list = c.box->GetPopUp() ? c.box->GetPopUp()->GetHWND() : nullptr;
          return list && IsWindowVisible(list) && GetWindowRect(list, &r) && r.bottom - r.top == 360;
        },
        5000))
        << "the list opens under its box";
    InputDriver input(list);
    input.StepGap(60).MoveTo(20, c.row * kRowHeight + kRowHeight / 2).LeftDown().LeftUp().Pause(60);
    ASSERT_TRUE(input.Run()) << input.error();
    EXPECT_TRUE(PumpUntil([&] { return std::string(c.box->GetCaption()) == c.taken; }, 3000))
        << "the box shows " << c.box->GetCaption();
    PumpMessages(200);
  }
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

TEST(SidePagesInput, ACodeTypedIntoTheCsvPageIsExportedByItsRunButton) {
  MainPanelRig rig;
  sqlite3_exec(rig.app.GetKabukaConnection(),
               VoSjisToUtf8("INSERT INTO stockinfo VALUES ('7203','トヨタ自動車','','東証プライム','7203.T');"
                            "INSERT INTO kabukadb VALUES ('7203','2025-08-18',2345.6,2350.4,2300,2345.6,12000);")
                   .c_str(),
               nullptr, nullptr, nullptr);
  ExportCsvPP* page = rig.side()->GetExportCsvPage();
  ASSERT_TRUE(ClickTool(&rig, 614));
  ASSERT_TRUE(PumpUntil([&] { return rig.side()->GetPropertyPanel() == page && rig.side()->GetWidth() == 510; }, 5000));
  ASSERT_TRUE(Click(page, page->GetCodeRadio()));
  ASSERT_EQ(page->GetCodeEdit()->isEnable(), 1);

  std::string path = rig.dir.File("typed.csv");
  DialogAnswerer answerer;
  std::string proposed;
  answerer.AnswerWith([&](HWND dialog) {
    char text[512] = "";
    if (!GetDlgItemTextA(dialog, 0x47c, text, sizeof(text))) GetDlgItemTextA(dialog, 0x480, text, sizeof(text));
    proposed = text;
    SetDlgItemTextA(dialog, 0x47c, path.c_str());
    SetDlgItemTextA(dialog, 0x480, path.c_str());
    return IDOK;
  });
  VoPanelControlElement* edit = page->GetCodeEdit();
  VoPanelControlElement* run = page->GetRunButton();
  InputDriver input(page->GetCanpusPanelArea()->GetHWND());
  input.LeftClick(edit->GetLeft() + 20, edit->GetTop() + 12);
  for (WORD key : {(WORD)'7', (WORD)'2', (WORD)'0', (WORD)'3'}) input.Key(key);
  input.LeftClick(run->GetLeft() + 50, run->GetTop() + 12);
  ASSERT_TRUE(input.Run()) << input.error();
  ASSERT_TRUE(PumpUntil([&] { return answerer.count() == 1; }, 5000));
  EXPECT_STREQ(page->GetCodeEdit()->GetCaption(), "7203");
  EXPECT_EQ(proposed, "dunmorrow_export_7203.csv");
  EXPECT_EQ(ReadTextFile(path), "2025-08-18,2345.600000,2350.400000,2300.000000,2345.600000,12000\r\n");
  EXPECT_EQ(std::string(page->GetResultLabel()->GetCaption()), "CSVファイルに出力しました: \r\n" + path);
}

}  // namespace SidePagesInput_test
