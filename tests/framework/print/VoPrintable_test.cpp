// The printing mix-in's choices that need no printer: which pages the print dialog's answer
// selects, and what a DEVMODE takes from the orientation and paper names.
#include "base/VoCompat.h"
#include "print/VoPrintable.h"
#include "DialogAnswerer.h"
#include <gtest/gtest.h>

namespace VoPrintable_test {

namespace {
const DWORD kPageNums = 0x2;  // PD_PAGENUMS, set when the user picks the range
}

TEST(VoPrintable, TheDialogsFlagsDecideBetweenAllPagesAndTheRange) {
  struct {
    const char* id;
    DWORD flags;
    int from, to, min, max;
    int first, last;
  } cases[] = {
      {"left at all pages", kVoPrintDialogFlags, 3, 10, 1, 10, 1, 10},
      {"typed 2 to 4", kVoPrintDialogFlags | kPageNums, 2, 4, 1, 10, 2, 4},
      {"range picked, numbers kept", kVoPrintDialogFlags | kPageNums, 3, 10, 1, 10, 3, 10},
      {"range turned round", kVoPrintDialogFlags | kPageNums, 5, 2, 1, 10, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    VoPrintPages p = VoChoosePrintPages(c.flags, c.from, c.to, c.min, c.max);
    EXPECT_EQ(c.first, p.first);
    EXPECT_EQ(c.last, p.last);
  }
}

TEST(VoPrintable, TheDevmodeTakesOnlyWhatTheNamesSay) {
  struct {
    const char* id;
    const char* orientation;
    const char* paper;
    int forcePortrait;
    short wantOrientation;  // 0: left as it was
    short wantPaper;        // 0: left as it was
  } cases[] = {
      {"landscape A3", "横", "A3", 1, DMORIENT_LANDSCAPE, DMPAPER_A3},
      {"portrait B5 on the print path", "縦", "B5", 1, DMORIENT_PORTRAIT, DMPAPER_B5},
      {"portrait left on the PDF path", "縦", "B4", 0, 0, DMPAPER_B4},
      {"unknown paper keeps the printer's", "横", "Letter", 0, DMORIENT_LANDSCAPE, 0},
      {"empty texts", "", "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    DEVMODEA mode;
    memset(&mode, 0, sizeof mode);
    mode.dmOrientation = 77;
    mode.dmPaperSize = 88;
    VoApplyPaper(&mode, c.orientation, c.paper, c.forcePortrait);
    EXPECT_EQ(c.wantOrientation ? c.wantOrientation : 77, mode.dmOrientation);
    EXPECT_EQ(c.wantOrientation != 0, (mode.dmFields & DM_ORIENTATION) != 0);
    EXPECT_EQ(c.wantPaper ? c.wantPaper : 88, mode.dmPaperSize);
    EXPECT_EQ(c.wantPaper != 0, (mode.dmFields & DM_PAPERSIZE) != 0);
  }
}

// Without a printer called "Microsoft Print to PDF" (none in this prefix) and with no pages
// the operations return without a dialog: any dialog they showed (the print dialog, the save
// dialog, a message box) is answered, closed and counted.
TEST(VoPrintable, NothingIsShownWithoutPagesOrWithoutThePdfPrinter) {
  VoPrintable p;
  char orientation[] = "縦", paper[] = "A4", name[] = "doc";
  DialogAnswerer answerer;
  p.OutputPrint(nullptr, nullptr, 1, 0, orientation, paper, name);
  EXPECT_EQ(0, answerer.count()) << "no pages: no print dialog";
  p.OutputPDF(nullptr, nullptr, 1, 0, orientation, paper, name);
  EXPECT_EQ(0, answerer.count()) << "no pages: no save dialog";
  p.OutputPDF(nullptr, nullptr, 1, 3, orientation, paper, name);
  EXPECT_EQ(0, answerer.count()) << "no PDF printer: nothing to ask";
}

}  // namespace VoPrintable_test
