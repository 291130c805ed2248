// The drop-target windows: which dropped file each kind takes (the name's ending, letters
// compared without case), the message box that answers a refused file while the previous
// path stays, paths too long refused whole, and the white box with the file's icon and path.
#include "base/VoCompat.h"
#include "input/VoFileDroper.h"
#include "DialogAnswerer.h"
#include "DropFiles.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace VoFileDroper_test {

namespace {
// Every droper starts with this path as its caption, so a drop that is not taken shows up as the
// caption still reading it.
char kOld[] = "C:\\old\\kept.csv";

// One value per droper class that Make builds; kAny builds the base class, which takes any ending.
enum Kind { kAny, kJpg, kJpgPng, kPdf, kPdfPng, kCsv };

// Builds the droper for a kind. Each one gets kOld as its caption and the same 200 x 24 box at
// (10, 10). Any kind not listed, kAny included, falls to the base VoFileDroper.
std::unique_ptr<VoFileDroper> Make(Kind kind) {
  switch (kind) {
    case kJpg:
      return std::unique_ptr<VoFileDroper>(new VoJpgFileDroper(kOld, 10, 10, 200, 24));
    case kJpgPng:
      return std::unique_ptr<VoFileDroper>(new VoJpgPngFileDroper(kOld, 10, 10, 200, 24));
    case kPdf:
      return std::unique_ptr<VoFileDroper>(new VoPdfFileDroper(kOld, 10, 10, 200, 24));
    case kPdfPng:
      return std::unique_ptr<VoFileDroper>(new VoPdfPngFileDroper(kOld, 10, 10, 200, 24));
    case kCsv:
      return std::unique_ptr<VoFileDroper>(new VoCsvFileDroper(kOld, 10, 10, 200, 24));
    default:
      return std::unique_ptr<VoFileDroper>(new VoFileDroper(kOld, 10, 10, 200, 24));
  }
}

// One drop: the class to build, its expected window class name, the path dropped first, whether
// the caption should become that path, and the text of the box expected on refusal.
struct DroperCase {
  const char* id;
  Kind kind;
  const char* className;
  std::string dropped;
  bool taken;
  const char* message;  // "" when no box is expected
};
// Lets gtest print a case by its id alone instead of dumping every field.
void PrintTo(const DroperCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoFileDroperDrop : public testing::TestWithParam<DroperCase> {};

TEST_P(VoFileDroperDrop, TakesAcceptedFilesAndTellsOfOthers) {
  const DroperCase& c = GetParam();
  RecordingWindow parent(40, 40, 300, 200);
  std::unique_ptr<VoFileDroper> droper = Make(c.kind);
  droper->Show(parent.hwnd(), 5);
  HWND hwnd = droper->GetHWND();
  ASSERT_NE(hwnd, nullptr);
  char className[64] = {0};
  GetClassNameA(hwnd, className, sizeof(className));
  EXPECT_STREQ(className, c.className);
  // Windows delivers dropped files only to a window with this extended style, so the droper must
  // set it when shown.
  EXPECT_TRUE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  DialogAnswerer answerer;
  // The box is modal, so the SendMessageA below would not return until it closes. The answerer is
  // armed with OK beforehand, and only for cases that expect a box.
  if (c.message[0]) answerer.Answer(IDOK);
  // Only the first file counts. The second is always a .csv, yet csv_refuses_text is still
  // refused, and a taken case shows the first path, not the second.
  SendMessageA(hwnd, WM_DROPFILES, (WPARAM)MakeDrop({c.dropped, "C:\\second.csv"}), 0);
  // A refused or silently kept drop leaves the caption at kOld; it is never cleared.
  EXPECT_EQ(std::string(droper->GetCaption()), c.taken ? c.dropped : std::string(kOld));
  if (c.message[0]) {
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.last()->text, c.message);
    EXPECT_EQ(answerer.last()->caption, "");
    EXPECT_TRUE(answerer.last()->expected);
  } else {
    // An accepted drop, and an over-long one dropped on the base droper, must raise no box at all.
    EXPECT_EQ(answerer.count(), 0);
  }
  DestroyWindow(hwnd);
}

// Endings are compared without case (csv_upper, csv_mixed) and only at the very end of the full
// path, so a .csv folder or a.csv.exe is refused. The long CSV path is 3 + 252 + 4 = 259
// characters and is refused with the CSV message rather than cut short. The base droper's
// 263-character path is kept out without a box.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoFileDroperDrop,
    testing::Values(
        DroperCase{"any_takes_text", kAny, "vofiledroper", "C:\\x\\a.txt", true, ""},
        DroperCase{"csv_lower", kCsv, "VoCsvFileDroper", "C:\\x\\a.csv", true, ""},
        DroperCase{"csv_upper", kCsv, "VoCsvFileDroper", "C:\\x\\A.CSV", true, ""},
        DroperCase{"csv_mixed", kCsv, "VoCsvFileDroper", "C:\\x\\a.Csv", true, ""},
        DroperCase{"csv_refuses_text", kCsv, "VoCsvFileDroper", "C:\\x\\a.txt", false,
                   ".csvファイル以外は受け付けることはできません。"},
        DroperCase{"csv_refuses_csv_folder", kCsv, "VoCsvFileDroper", "C:\\x.csv\\a.txt", false,
                   ".csvファイル以外は受け付けることはできません。"},
        DroperCase{"csv_refuses_csv_exe", kCsv, "VoCsvFileDroper", "C:\\x\\a.csv.exe", false,
                   ".csvファイル以外は受け付けることはできません。"},
        DroperCase{"jpg", kJpg, "vojpgfiledroper", "C:\\x\\a.JPG", true, ""},
        DroperCase{"jpg_refuses_png", kJpg, "vojpgfiledroper", "C:\\x\\a.png", false,
                   ".jpgファイル以外は受け付けることはできません。"},
        DroperCase{"jpgpng_png", kJpgPng, "vojpgpngfiledroper", "C:\\x\\a.png", true, ""},
        DroperCase{"jpgpng_refuses_pdf", kJpgPng, "vojpgpngfiledroper", "C:\\x\\a.pdf", false,
                   ".jpg及び.pngファイル以外は受け付けることはできません。"},
        DroperCase{"pdf", kPdf, "vopdffiledroper", "C:\\x\\a.pdf", true, ""},
        DroperCase{"pdf_refuses_png", kPdf, "vopdffiledroper", "C:\\x\\a.png", false,
                   ".pdfファイル以外は受け付けることはできません。"},
        DroperCase{"pdfpng_png", kPdfPng, "vopdfpngfiledroper", "C:\\x\\a.PNG", true, ""},
        DroperCase{"pdfpng_refuses_jpg", kPdfPng, "vopdfpngfiledroper", "C:\\x\\a.jpg", false,
                   ".pdfファイル及び.pngファイル以外は受け付けることはできません。"},
        DroperCase{"too_long_refused_whole", kCsv, "VoCsvFileDroper", "C:\\" + std::string(252, 'a') + ".csv", false,
                   ".csvファイル以外は受け付けることはできません。"},
        DroperCase{"any_too_long_kept_silently", kAny, "vofiledroper", "C:\\" + std::string(260, 'a'), false, ""}),
    [](const testing::TestParamInfo<DroperCase>& info) { return std::string(info.param.id); });

// The frame is one pixel wide. The inside rectangle from (1, 1) to (199, 23) is 198 x 22 pixels,
// all white while the caption is empty, with the grey frame at x = 0.
TEST(VoFileDroperDraw, WhiteBoxWithGreyFrameAndTheShownFile) {
  RecordingWindow parent(40, 40, 300, 200);
  char empty[] = "";
  VoCsvFileDroper droper(empty, 10, 10, 200, 24);
  droper.Show(parent.hwnd(), 5);
  PixelImage blank = ReadWindow(droper.GetHWND());
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), blank.At(0, 10)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), blank.At(100, 10)));
  RECT inside = {1, 1, 199, 23};
  EXPECT_EQ(blank.Count(RGB(255, 255, 255), inside), 198 * 22);
  // This file is found on standard Windows installs, so the box has an icon and text to draw, and
  // fewer inside pixels stay white.
  char path[] = "C:\\windows\\notepad.exe";
  droper.SetCaption(path);
  PixelImage shown = ReadWindow(droper.GetHWND());
  EXPECT_LT(shown.Count(RGB(255, 255, 255), inside), 198 * 22);
  DestroyWindow(droper.GetHWND());
}

}  // namespace VoFileDroper_test
