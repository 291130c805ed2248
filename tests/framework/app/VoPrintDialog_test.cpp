// The print dialog on real windows: the options dialog's slide out and back step by step, a 戻る
// during the slide in, the buttons a plain dialog leaves alone, and the vertical variant's split at x 500.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoPrintDialog.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoPrintDialog_test {

namespace {
char kCaption[] = "印刷";

// Steps a slide by calling the timer as Windows would, until the timer's work is done.
std::vector<int> Slide(VoPrintDialog& d, int command, int timer) {
  std::vector<int> widths;
  HWND hwnd = d.GetHWND();
  SendMessageA(hwnd, WM_COMMAND, command, 0);
  KillTimer(hwnd, timer);  // the steps are taken here, not by the clock
  for (int i = 0; i < 30; ++i) {
    int before = d.GetPrintPropertyDialog()->GetWidth();
    d.OnTimer(hwnd, timer, 0);
    int after = d.GetPrintPropertyDialog()->GetWidth();
    widths.push_back(after);
    if (after == before || after == 1 || after == d.GetPrintPropertyDialog()->GetAccordWidth()) break;
  }
  KillTimer(hwnd, timer);
  return widths;
}
}  // namespace

TEST(VoPrintDialog, TheOptionsSlideOutAndBackByHalves) {
  VoApliElement apli;
  RecordingWindow owner(0, 0, 100, 100);
  VoPrintDialog d(kCaption, 100, 50, 900, 650, &apli);
  d.Show(owner.hwnd(), 1);
  ASSERT_NE(nullptr, d.GetHWND());
  d.ViewDialog();
  PumpMessages(30);
  EXPECT_EQ(1, d.GetPrintPropertyDialog()->GetWidth());

  std::vector<int> out = Slide(d, vo_cmd::kPrintSettings, kVoPrintDialogSlideIn);
  EXPECT_EQ((std::vector<int>{170, 255, 297, 318, 329, 334, 337, 338, 339, 340}), out);
  EXPECT_EQ(340, d.GetPrintPropertyDialog()->GetAccordWidth());
  // The options dialog stands at the dialog's right edge, as high as the dialog.
  RECT w, o;
  GetWindowRect(d.GetHWND(), &w);
  GetWindowRect(d.GetPrintPropertyDialog()->GetHWND(), &o);
  EXPECT_EQ(w.right, o.right);
  EXPECT_EQ(340, o.right - o.left);
  EXPECT_EQ(w.bottom - w.top, o.bottom - o.top);

  std::vector<int> back = Slide(d, vo_cmd::kPageBack, kVoPrintDialogSlideOut);
  EXPECT_EQ((std::vector<int>{170, 85, 42, 21, 10, 5, 2, 1}), back);
  d.HideDialog();
  DestroyWindow(d.GetHWND());
}

// 戻る in the middle of the slide in: the slide in stops with it, and a tick that was already queued
// neither brings the options page up again nor lets the slide out end anywhere but closed.
TEST(VoPrintDialog, BackDuringTheSlideInStopsIt) {
  VoApliElement apli;
  RecordingWindow owner(0, 0, 100, 100);
  VoPrintDialog d(kCaption, 100, 50, 900, 650, &apli);
  d.Show(owner.hwnd(), 1);
  ASSERT_NE(nullptr, d.GetHWND());
  d.ViewDialog();
  PumpMessages(30);
  HWND hwnd = d.GetHWND();
  VoPropertyDialog* options = d.GetPrintPropertyDialog();
  SendMessageA(hwnd, WM_COMMAND, vo_cmd::kPrintSettings, 0);
  VoPanelX* page = options->GetPropertyPanel();
  ASSERT_NE(nullptr, page);
  ASSERT_NE(nullptr, page->GetHWND());
  d.OnTimer(hwnd, kVoPrintDialogSlideIn, 0);
  d.OnTimer(hwnd, kVoPrintDialogSlideIn, 0);
  ASSERT_EQ(255, options->GetWidth());
  ASSERT_FALSE(IsWindowVisible(page->GetHWND()));

  SendMessageA(hwnd, WM_COMMAND, vo_cmd::kPageBack, 0);
  // The slide in's timer is gone: killing it again finds nothing.
  EXPECT_FALSE(KillTimer(hwnd, kVoPrintDialogSlideIn));
  d.OnTimer(hwnd, kVoPrintDialogSlideIn, 0);  // the tick queued before the close
  EXPECT_FALSE(IsWindowVisible(page->GetHWND()));
  EXPECT_EQ(255, options->GetWidth());

  PumpMessages(400);
  EXPECT_EQ(1, options->GetWidth());
  EXPECT_FALSE(IsWindowVisible(page->GetHWND()));
  // The options still open again after the interrupted slide.
  SendMessageA(hwnd, WM_COMMAND, vo_cmd::kPrintSettings, 0);
  PumpMessages(400);
  EXPECT_EQ(340, options->GetWidth());
  EXPECT_TRUE(IsWindowVisible(page->GetHWND()));
  d.HideDialog();
  DestroyWindow(hwnd);
}

// A plain dialog leaves the header's print and PDF buttons to a derived one: nothing shows.
TEST(VoPrintDialog, APlainDialogIgnoresPrintAndPdf) {
  VoApliElement apli;
  RecordingWindow owner(0, 0, 100, 100);
  VoPrintDialog d(kCaption, 100, 50, 900, 650, &apli);
  d.Show(owner.hwnd(), 1);
  DialogAnswerer answerer;
  SendMessageA(d.GetHWND(), WM_COMMAND, vo_cmd::kPrint, 0);
  SendMessageA(d.GetHWND(), WM_COMMAND, vo_cmd::kPrintPdf, 0);
  PumpMessages(30);
  EXPECT_EQ(0, answerer.count());
  DestroyWindow(d.GetHWND());
}

TEST(VoPrintDialog, TheVerticalVariantSplitsAt500) {
  VoApliElement apli;
  RecordingWindow owner(0, 0, 100, 100);
  VoPrintDialogVertical d(kCaption, 50, 50, 1000, 650, &apli);
  d.Show(owner.hwnd(), 1);
  ASSERT_NE(nullptr, d.GetHWND());
  PumpMessages(30);
  RECT preview, options;
  GetWindowRect(d.GetVoPrintPanel()->GetHWND(), &preview);
  GetWindowRect(d.GetPrintPropertyPanel()->GetHWND(), &options);
  EXPECT_EQ(500, preview.right - preview.left);
  EXPECT_GT(options.left, preview.right - 1);
  RECT divider;
  GetWindowRect(d.GetVertDivider()->GetHWND(), &divider);
  EXPECT_EQ(divider.right, options.right);
  DestroyWindow(d.GetHWND());
}

}  // namespace VoPrintDialog_test
