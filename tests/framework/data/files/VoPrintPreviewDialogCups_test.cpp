// The data-set preview's 印刷 against the cups fixture's PDF queue: the file has as many pages
// as the page control counts, and a printed page looks like its preview (4 x 4 grey averages).
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoPrintPreviewDialog.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "PrintPeers.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace VoPrintPreviewDialogCups_test {

namespace {
std::string Text(HWND hwnd) {
  char text[64] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

void Fill(VoDataSet* set, int rows) {
  set->GetColumnList()->CreateColumn(1, 120, "コード");
  set->GetColumnList()->CreateColumn(2, 300, "銘柄");
  set->GetColumnList()->CreateColumn(3, 200, "終値");
  for (int r = 1; r <= rows; ++r) {
    VoRow* row = set->GetRowList()->CreateRow();
    row->SetCell(1, std::to_string(1000 + r).c_str());
    row->SetCell(2, ("銘柄" + std::to_string(r)).c_str());
    row->SetCell(3, std::to_string(r * 7).c_str());
  }
}

// The grey grid of what a window's client shows within the rectangle (0, 0, w, h).
std::vector<int> WindowGrid(const PixelImage& img, int w, int h, int n) {
  std::vector<unsigned char> bgrx((size_t)w * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      COLORREF c = img.At(x, y);
      unsigned char* p = &bgrx[((size_t)y * w + x) * 4];
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  return DibGrayGrid(bgrx.data(), w * 4, w, h, n);
}
}  // namespace

TEST(PrintPreviewCups, PrintedPagesMatchThePageControlAndThePreview) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  VoDataSet set;
  Fill(&set, 100);
  RecordingWindow owner(0, 0, 60, 60);
  std::string caption = UniqueName("preview");
  VoPrintPreviewDialog dialog(&caption[0], 0, 0, 1000, 1000, owner.hwnd(), &set);
  dialog.Show(owner.hwnd(), 101);
  ASSERT_NE(nullptr, dialog.GetHWND());
  // At scale 1.0 the sheet shows its pixels one to one.
  dialog.GetPaper()->SetScale(1.0f);
  dialog.GetPageControl()->SetNowEditText(const_cast<char*>("2"));
  PumpMessages(100);
  dialog.UpDate();
  PumpMessages(100);
  int pages = atoi(Text(dialog.GetPageControl()->GetLastEdit()->GetHWND()).c_str());
  EXPECT_GE(pages, 3);
  HWND sheet = dialog.GetPaper()->GetHWND();
  PixelImage shown = ReadWindow(sheet);
  // The part of the sheet the dialog shows.
  RECT visible;
  GetClientRect(dialog.GetScrollablePanel()->GetHWND(), &visible);
  int w = std::min((int)visible.right - 10, shown.width());
  int h = std::min((int)visible.bottom - 10, shown.height());
  ASSERT_GT(w, 400);
  ASSERT_GT(h, 400);

  DialogAnswerer answerer;
  answerer.Answer(IDOK);  // the print dialog, all pages, the default printer (the cups queue)
  SendMessageA(dialog.GetHWND(), WM_COMMAND, MAKEWPARAM(kVoPreviewPrint, 0), 0);
  ASSERT_EQ(1, answerer.count());
  std::string pdf = peers.WaitPrinted(caption);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(pages, peers.Pages(pdf));
  GrayPage printed;
  ASSERT_TRUE(peers.Render(pdf, 2, 96, &printed)) << peers.error();
  GrayPage part;
  part.width = std::min(w, printed.width);
  part.height = std::min(h, printed.height);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) part.pixels.push_back((unsigned char)printed.At(x, y));
  std::vector<int> a = GrayGrid(part, 4);
  std::vector<int> b = WindowGrid(shown, part.width, part.height, 4);
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 64) ++differing;
  EXPECT_LE(differing * 100, 2 * (int)a.size()) << "cells differing by more than 64 levels";
  DestroyWindow(dialog.GetHWND());
}

}  // namespace VoPrintPreviewDialogCups_test
