// The print options under the real mouse: a click on the date's "表示" box unticks it, the
// listener hears the change and a paper reading the panel leaves the date out; a click on the
// options page's back button hands the page itself to the parent.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "print/VoPrintPropertyPanel.h"
#include "canvas/VoPanelCheckElements.h"
#include "print/VoPrintPaper.h"
#include "ComboPopupTestSupport.h"
#include "DibDC.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoPrintPropertyPanelInput_test {

namespace {
// Writable, because the constructors take non-const char pointers.
char kEmpty[] = "";
char kFace[] = "ＭＳ Ｐゴシック";
}  // namespace

TEST(VoPrintPropertyPanelInput, AClickOnTheDatesBoxLeavesTheDateOffThePaper) {
  VoApliElement apli;
  RecordingWindow window(40, 40, 420, 520);
  RecordingWindow listenerWindow(40, 600, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  VoPrintPropertyPanel panel(kEmpty, 0, 0, 0, 0, &apli);
  panel.SetListenerCtrl(&listener);
  panel.Show(window.hwnd(), 1);
  panel.Move(0, 0, 400, 500, 1);
  PumpMessages(30);
  // This paper is never shown; it reads the panel's date box and draws straight into the DIB
  // below.
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 10, 10, &apli);
  paper.SetVoPrintPropertyPanel(&panel);
  paper.SetTime(const_cast<char*>("2026/12/13"));

  VoPanelCheckBoxElement* date = panel.GetHidukeCh();
  // The date box starts ticked, so one click must clear it.
  ASSERT_EQ(1, date->isSelect());
  HWND area = panel.GetCanpusPanelArea()->GetHWND();
  InputDriver input(area);
  // The press lands near the element's left edge, at half its height.
  input.MoveTo(date->GetLeft() + 8, date->GetTop() + date->GetHeight() / 2).LeftDown().Pause(40).LeftUp().Pause(80);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(20);
  EXPECT_EQ(0, date->isSelect());
  // The change reaches the listener as command 32916.
  EXPECT_NE(nullptr, listenerWindow.FindCommand(32916));

  DibDC dc(793, 1122, RGB(255, 255, 255));
  paper.DrawHiduke(dc.dc(), 96, kFace);
  // With the box cleared the date is left out and every pixel stays white, even though a time is
  // set.
  EXPECT_EQ(793 * 1122, dc.Image().Count(RGB(255, 255, 255)));
  DestroyWindow(panel.GetHWND());
}

TEST(VoPrintPropertyPPInput, TheBackButtonHandsThePageToTheParent) {
  VoApliElement apli;
  RecordingWindow window(40, 40, 420, 520);
  VoPrintPropertyPP page(kEmpty, 0, 0, 0, 0, &apli);
  page.Show(window.hwnd(), 1);
  page.Move(0, 0, 400, 500, 1);
  PumpMessages(30);
  // The page's back button, clicked at its centre.
  VoPanelIconButtonElement* back = page.GetModuruBt();
  HWND area = page.GetCanpusPanelArea()->GetHWND();
  InputDriver input(area);
  input.MoveTo(back->GetLeft() + back->GetWidth() / 2, back->GetTop() + back->GetHeight() / 2)
      .LeftDown()
      .Pause(40)
      .LeftUp()
      .Pause(80);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(20);
  // The parent gets command 302 with the page as its lParam; if it does not, the dump lists what
  // did arrive.
  const RecordedMessage* m = window.FindCommand(302);
  ASSERT_NE(nullptr, m) << window.Dump();
  // Compared as a VoControl pointer: converting to a base class can change a pointer's value, so
  // the cast gives the value that arrives.
  EXPECT_EQ((LPARAM)(VoControl*)&page, m->lParam);
  DestroyWindow(page.GetHWND());
}

}  // namespace VoPrintPropertyPanelInput_test
