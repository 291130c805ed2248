// The print preview's header under the real mouse: its spin buttons step the page shown on the
// paper and stop at 1 and at the page count; a click on an icon is one command to the listener.
// With VO_DEMO_HOLD_MS set, the header and preview
// stay on screen that long first.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "print/VoPrintPanel.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "ComboPopupTestSupport.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace VoPrintPanelInput_test {

namespace {
char kEmpty[] = "";
}  // namespace

TEST(VoPrintHeaderInput, SpinButtonsStepThePageWithinTheCount) {
  VoApliElement apli;
  RecordingWindow window(40, 40, 900, 400);
  VoPrintHeader header(kEmpty, 0, 0, 0, 0, &apli);
  VoPrintPanel panel(kEmpty, 0, 0, 0, 0, &apli);
  header.SetListenerCtrl(&panel);
  panel.SetVoPrintHeader(&header);
  header.Show(window.hwnd(), 1);
  header.Move(0, 0, 900, 30, 1);
  panel.Show(window.hwnd(), 2);
  panel.Move(0, 30, 900, 370, 1);
  for (int i = 0; i < 3; ++i) panel.GetPrintPaper()->GetPrintCtrlListList()->CreateVoPanelControlWrapList();
  panel.InitPanel();
  PumpMessages(30);
  if (const char* hold = getenv("VO_DEMO_HOLD_MS")) PumpMessages((DWORD)atoi(hold));

  HWND area = header.GetCanpusPanelArea()->GetHWND();
  ASSERT_NE(nullptr, area);
  VoPanelUpDownBtElement* up = header.GetUpBt();
  VoPanelUpDownBtElement* down = header.GetDownBt();
  POINT upAt = {up->GetLeft() + up->GetWidth() / 2, up->GetTop() + 4};
  POINT downAt = {down->GetLeft() + down->GetWidth() / 2, down->GetBottom() - 3};
  struct {
    const char* id;
    POINT at;
    const char* page;
  } steps[] = {{"up", upAt, "2"},     {"up again", upAt, "3"},     {"up at the count", upAt, "3"},
               {"down", downAt, "2"}, {"down again", downAt, "1"}, {"down at 1", downAt, "1"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    InputDriver input(area);
    // Apart by more than the double-click time: a second press at once is a double click,
    // which the drawing area does not hand to the spin button.
    input.Pause(GetDoubleClickTime() + 100).MoveTo(s.at.x, s.at.y).LeftDown().Pause(40).LeftUp().Pause(80);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(20);
    EXPECT_EQ(s.page, std::string(header.GetPageEdit()->GetCaption()));
    EXPECT_EQ(atoi(s.page), panel.GetPrintPaper()->GetPageNum());
  }
  DestroyWindow(panel.GetHWND());
  DestroyWindow(header.GetHWND());
}

// Twice, the print dialog or the PDF file's question would open again after the first.
TEST(VoPrintHeaderInput, AClickOnAnIconIsOneCommand) {
  VoApliElement apli;
  RecordingWindow window(40, 40, 600, 60);
  RecordingWindow listenerWindow(40, 300, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  VoPrintHeader header(kEmpty, 0, 0, 0, 0, &apli);
  header.Show(window.hwnd(), 1);
  header.Move(0, 0, 600, 30, 1);
  header.SetListenerCtrl(&listener);
  PumpMessages(30);
  HWND area = header.GetCanpusPanelArea()->GetHWND();
  ASSERT_NE(nullptr, area);
  struct {
    VoPanelControlElement* button;
    int command;
  } icons[] = {{header.GetPrintBt(), vo_cmd::kPrint},
               {header.GetPdfBt(), vo_cmd::kPrintPdf},
               {header.GetSetteiBt(), vo_cmd::kPrintSettings}};
  for (const auto& icon : icons) {
    int x = icon.button->GetLeft() + icon.button->GetWidth() / 2;
    int y = icon.button->GetTop() + icon.button->GetHeight() / 2;
    InputDriver input(area);
    input.StepGap(40).MoveTo(x - 2, y).MoveTo(x, y).LeftClick(x, y).Pause(100).MoveTo(x, 200);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(50);
    EXPECT_EQ(1, listenerWindow.CountCommands(icon.command)) << icon.command;
  }
  DestroyWindow(header.GetHWND());
}

}  // namespace VoPrintPanelInput_test
