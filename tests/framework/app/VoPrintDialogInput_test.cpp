// The print dialog under the real pointer: a click on the header's settings button slides the
// options out at the dialog's right edge, and the screen there shows them (not the preview they
// cover); a click on the page's arrow button slides them back and the preview shows again.
#include "base/VoCompat.h"
#include "app/VoPrintDialog.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelIconElements.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "ScreenShot.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>

namespace VoPrintDialogInput_test {

namespace {
char kCaption[] = "印刷";
// Below and right of the dialog, over no window of the test.
const POINT kAway = {1250, 1000};

// Clicks the middle of an element of a canvas form, then leaves it.
void ClickElement(VoCanpusPanelX* form, VoPanelControlElement* e) {
  HWND area = form->GetCanpusPanelArea()->GetHWND();
  int x = e->GetLeft() + e->GetWidth() / 2, y = e->GetTop() + e->GetHeight() / 2;
  POINT away = kAway;
  ScreenToClient(area, &away);
  InputDriver input(area);
  input.StepGap(40).MoveTo(x - 2, y).MoveTo(x, y).LeftClick(x, y).Pause(100).MoveTo(away.x, away.y);
  ASSERT_TRUE(input.Run()) << input.error();
}

// The share of the screen's pixels over the window that are the window's own drawing.
double ShownShare(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  HDC screen = GetDC(nullptr);
  PixelImage onScreen = ReadDC(screen, r);
  ReleaseDC(nullptr, screen);
  HDC own = GetWindowDC(window);
  PixelImage drawn = ReadDC(own, RECT{0, 0, r.right - r.left, r.bottom - r.top});
  ReleaseDC(window, own);
  int same = 0, all = 0;
  for (int y = 0; y < drawn.height(); y += 3)
    for (int x = 0; x < drawn.width(); x += 3, ++all)
      if (ColoursMatch(drawn.At(x, y), onScreen.At(x, y), 8)) ++same;
  return all ? (double)same / all : 0;
}
}  // namespace

TEST(VoPrintDialogInput, TheOptionsSlideOutWhereAPersonSeesThemAndBack) {
  SetCursorPos(kAway.x, kAway.y);
  ThemedApli themed(RGB(0, 120, 215), RGB(99, 184, 255));
  RecordingWindow owner(0, 0, 100, 100);
  VoPrintDialog d(kCaption, 60, 40, 1000, 700, &themed.apli);
  d.Show(owner.hwnd(), 1);
  ASSERT_NE(nullptr, d.GetHWND());
  d.ViewDialog();
  PumpMessages(100);
  VoPrintPropertyDialog* options = d.GetPrintPropertyDialog();
  ASSERT_EQ(1, options->GetWidth());

  ClickElement(d.GetPrintHeader(), d.GetPrintHeader()->GetSetteiBt());
  ASSERT_TRUE(PumpUntil([&] { return options->GetWidth() == options->GetAccordWidth(); }, 3000))
      << "the options slide out";
  PumpMessages(300);
  SaveScreenShotIfAsked("printdialog_options");
  RECT w, o;
  GetWindowRect(d.GetHWND(), &w);
  GetWindowRect(options->GetHWND(), &o);
  EXPECT_EQ(w.right, o.right);
  EXPECT_EQ(340, o.right - o.left);
  EXPECT_GT(ShownShare(options->GetHWND()), 0.95) << "the screen shows the options over the preview";

  // The page's arrow button (302) closes them; the preview shows there again.
  VoPrintPropertyPP* page = d.GetPrintPP();
  ClickElement(page, page->GetModuruBt());
  ASSERT_TRUE(PumpUntil([&] { return options->GetWidth() == 1; }, 3000)) << "the options slide back";
  PumpMessages(200);
  EXPECT_GT(ShownShare(d.GetHWND()), 0.95) << "the screen shows the whole dialog again";
  d.HideDialog();
  DestroyWindow(d.GetHWND());
}

}  // namespace VoPrintDialogInput_test
