// A print dialog as the programs derive it, against the cups fixture: with page 3 of 8 in its
// header, the print button prints 1 to 8 when the user keeps all pages, and the PDF button
// writes 3 to 8 through "Microsoft Print to PDF" (PostScript under Wine, read after Ghostscript).
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoPrintDialog.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelEditElement.h"
#include "DialogAnswerer.h"
#include "FixtureState.h"
#include "MessagePump.h"
#include "PrintPeers.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoPrintDialogCups_test {

namespace {
// A writable array, since the dialog's constructor takes char*.
char kCaption[] = "印刷";

// Sends the print and PDF commands to the toolbar handlers, and records each page number in the
// order printed before the base class draws it.
class RoutedDialog : public VoPrintDialog {
 public:
  RoutedDialog(VoApliElement* apli) : VoPrintDialog(kCaption, 100, 50, 900, 650, apli) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == vo_cmd::kPrint) return OnCommandToolBarPrintIcon(hwnd, WM_COMMAND, lParam);
    if (LOWORD(wParam) == vo_cmd::kPrintPdf) return OnCommandToolBarPDFIcon(hwnd, WM_COMMAND, lParam);
    return VoPrintDialog::OnCommand(hwnd, wParam, lParam);
  }
  void PrintPage(HDC dc, RECT r, int page, int last, int resolution) override {
    pages.push_back(page);
    VoPrintDialog::PrintPage(dc, r, page, last, resolution);
  }
  std::vector<int> pages;
};

// Inclusive at both ends: PageRun(3, 8) is {3, 4, 5, 6, 7, 8}, six pages.
std::vector<int> PageRun(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}
}  // namespace

TEST(VoPrintDialogCups, PageThreeOfEightPrintsAllOrWritesFromThree) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  std::string why;
  ASSERT_TRUE(EnsurePdfPrinter(peers.Queue(), &why)) << why;
  VoApliElement apli;
  RecordingWindow owner(0, 0, 100, 100);
  RoutedDialog d(&apli);
  d.Show(owner.hwnd(), 1);
  ASSERT_NE(nullptr, d.GetHWND());
  VoBitMapPrintPaper* paper = d.GetVoPrintPanel()->GetPrintPaper();
  // Eight control lists make eight pages; InitPanel then lays them out, which sets the last-page
  // label checked below.
  for (int i = 0; i < 8; ++i) paper->GetPrintCtrlListList()->CreateVoPanelControlWrapList();
  d.GetVoPrintPanel()->InitPanel();
  // The page edit shows page 3. Printing all pages ignores it, and the PDF button starts from it.
  d.GetPrintHeader()->GetPageEdit()->SetCaption(const_cast<char*>("3"));
  PumpMessages(30);
  ASSERT_STREQ("8", d.GetPrintHeader()->GetPageLastLb()->GetCaption());

  // A unique name lets WaitPrinted pick out this job and no earlier one in the queue.
  std::string doc = UniqueName("dialog");
  VoStrCopy(d.GetDocumentName(), VoPrintDialog::kDocumentNameSize, doc.c_str());
  {
    // The answerer is scoped, so it answers only the dialogs of this one command.
    DialogAnswerer answerer;
    answerer.Answer(IDOK);  // Wine's print dialog: all pages, the cups queue
    SendMessageA(d.GetHWND(), WM_COMMAND, vo_cmd::kPrint, 0);
    EXPECT_EQ(1, answerer.count());
  }
  EXPECT_EQ(PageRun(1, 8), d.pages);
  // The busy popup's thread must have ended once printing returns.
  EXPECT_EQ(0, d.GetYomikomiPopup()->Isthread());
  std::string pdf = peers.WaitPrinted(doc);
  ASSERT_FALSE(pdf.empty()) << peers.error();
  EXPECT_EQ(8, peers.Pages(pdf));

  std::string folder = WinePath(peers.TestsDir()) + "\\" + UniqueName("dialogpdf");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  std::string path = folder + "\\" + doc;
  VoStrCopy(d.GetDocumentName(), VoPrintDialog::kDocumentNameSize, path.c_str());
  d.pages.clear();
  {
    DialogAnswerer answerer;
    answerer.Answer(IDOK);  // the save dialog keeps the proposed name
    SendMessageA(d.GetHWND(), WM_COMMAND, vo_cmd::kPrintPdf, 0);
    EXPECT_EQ(1, answerer.count());
  }
  EXPECT_EQ(PageRun(3, 8), d.pages);
  std::string ps = LinuxPathOf(path) + ".pdf";
  // The written file is PostScript, so its pages are counted after conversion.
  ASSERT_TRUE(peers.PsToPdf(ps, ps + ".gs.pdf")) << peers.error();
  EXPECT_EQ(6, peers.Pages(ps + ".gs.pdf"));
  DestroyWindow(d.GetHWND());
}

// Saving over an existing file asks first; cancelling the print dialog prints nothing and
// stops the busy popup.
TEST(VoPrintDialogCups, AnExistingPdfIsReplacedOnlyAfterAskingAndACancelPrintsNothing) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  std::string why;
  ASSERT_TRUE(EnsurePdfPrinter(peers.Queue(), &why)) << why;
  VoApliElement apli;
  RecordingWindow owner(0, 0, 100, 100);
  RoutedDialog d(&apli);
  d.Show(owner.hwnd(), 1);
  VoBitMapPrintPaper* paper = d.GetVoPrintPanel()->GetPrintPaper();
  // Two pages, so the replaced file must hold pages 1 and 2.
  for (int i = 0; i < 2; ++i) paper->GetPrintCtrlListList()->CreateVoPanelControlWrapList();
  d.GetVoPrintPanel()->InitPanel();
  std::string folder = WinePath(peers.TestsDir()) + "\\" + UniqueName("overwrite");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  std::string path = folder + "\\old.pdf";
  // A file already in place is what makes the save ask before replacing it.
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fputs("old", f);
  fclose(f);
  VoStrCopy(d.GetDocumentName(), VoPrintDialog::kDocumentNameSize, path.c_str());
  {
    DialogAnswerer answerer;
    answerer.Answer(IDOK);   // the save dialog
    // The second answer is for the replace question, hence the count of 2.
    answerer.Answer(IDYES);  // "replace it?"
    SendMessageA(d.GetHWND(), WM_COMMAND, vo_cmd::kPrintPdf, 0);
    EXPECT_EQ(2, answerer.count());
  }
  EXPECT_EQ(PageRun(1, 2), d.pages);
  // Zeroed and read for only 2 bytes, so head stays a terminated string. "%!" at the start shows
  // that the old text was replaced.
  char head[4] = "";
  f = fopen(path.c_str(), "rb");
  ASSERT_NE(nullptr, f);
  fread(head, 1, 2, f);
  fclose(f);
  EXPECT_STREQ("%!", head);

  d.pages.clear();
  {
    DialogAnswerer answerer;
    // A cancelled print dialog must print no page and leave no busy thread running.
    answerer.Answer(IDCANCEL);
    SendMessageA(d.GetHWND(), WM_COMMAND, vo_cmd::kPrint, 0);
    EXPECT_EQ(1, answerer.count());
  }
  EXPECT_TRUE(d.pages.empty());
  EXPECT_EQ(0, d.GetYomikomiPopup()->Isthread());
  DestroyWindow(d.GetHWND());
}

}  // namespace VoPrintDialogCups_test
