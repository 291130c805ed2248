// The drop target on a real form: which dropped file becomes its value (the first only, its
// name's ending compared without case, a path too long refused whole) and the redraw report
// after every drop; double clicks that open only existing files of enabled elements, recorded
// through the shell opener; the faces of the drop target; the file labels' press and their
// registration by the form's factories.
#include "base/VoCompat.h"
#include "base/VoShellFiles.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelFileElements.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "DropFiles.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "lists/VoStringList.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelFileElements_test {

namespace {
// Empty caption, also used to empty a value.
char kName[] = "";
// The drop target's starting value, which stays whenever a drop is refused.
char kOld[] = "C:\\old\\kept.csv";

// Filled by RecordOpen instead of opening files.
std::vector<std::string> opened;
void RecordOpen(HWND, const char* path) { opened.push_back(path); }

// Records what would be opened while it lives.
struct OpenerRecorder {
  // The opener in force before, put back on destruction so later tests open files normally.
  VoShellOpener previous;
  OpenerRecorder() {
    opened.clear();
    previous = VoSetShellOpener(RecordOpen);
  }
  ~OpenerRecorder() { VoSetShellOpener(previous); }
};

// The form on a parent window, without the cursor handling of the menu tests.
struct FileFormRig {
  RecordingWindow parent{40, 40, 340, 260};
  canvas_rig::CommandForm<300, 200> form;
  HWND area = nullptr;
  void Show() {
    form.Show(parent.hwnd(), 7);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    area = form.GetCanpusPanelArea()->GetHWND();
  }
  // Destroys the form window only if Show created it.
  ~FileFormRig() {
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};

// accepted endings go into the element's ok list, dropped are the paths in the drop, value is the
// caption expected afterwards.
struct DropCase {
  const char* id;
  std::vector<std::string> accepted;
  std::vector<std::string> dropped;
  std::string value;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelFileDrop : public testing::TestWithParam<DropCase> {};

TEST_P(VoPanelFileDrop, TakesTheFirstAcceptedFileAndAlwaysAsksForARedraw) {
  const DropCase& c = GetParam();
  FileFormRig rig;
  VoPanelFileDroperElement* drop = rig.form.CreateVoPanelFileDroperElement(kOld, 11, 11, 200, 24);
  // const_cast because CreateStringElm takes a non-const char pointer.
  for (const std::string& a : c.accepted) drop->GetOkList()->CreateStringElm(const_cast<char*>(a.c_str()));
  rig.Show();
  drop->Show(rig.area, 31);
  // OnDropFiles returns 1 whether or not the file is taken.
  EXPECT_EQ(drop->OnDropFiles(rig.area, (WPARAM)MakeDrop(c.dropped), 0), 1);
  EXPECT_EQ(drop->GetCaption(), c.value);
  // One redraw report per drop, refused ones included.
  EXPECT_EQ(rig.form.Count(kVoElementRedraw, drop), 1);
}

// Only the first dropped file is tried: with a.txt first, the .csv after it is never taken. For
// the length rows, "C:\\" is 3 characters, plus 250 a's and ".t" makes 255, 256 bytes with the
// terminator, taken whole; with 251 a's the value stays kOld rather than a cut path.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelFileDrop,
    testing::Values(DropCase{"text_file_refused", {".csv"}, {"C:\\x\\a.txt"}, kOld},
                    DropCase{"csv_taken", {".csv"}, {"C:\\x\\a.csv"}, "C:\\x\\a.csv"},
                    DropCase{"upper_case_taken", {".csv"}, {"C:\\x\\A.CSV"}, "C:\\x\\A.CSV"},
                    DropCase{"csv_inside_the_name_refused", {".csv"}, {"C:\\x\\a.csv.exe"}, kOld},
                    DropCase{"csv_folder_refused", {".csv"}, {"C:\\x.csv\\a.txt"}, kOld},
                    DropCase{"only_the_first_of_several", {".csv"}, {"C:\\x\\a.txt", "C:\\x\\b.csv"}, kOld},
                    DropCase{"first_of_several_taken", {".csv"}, {"C:\\x\\b.csv", "C:\\x\\a.txt"}, "C:\\x\\b.csv"},
                    DropCase{"empty_list_takes_anything", {}, {"C:\\x\\a.txt"}, "C:\\x\\a.txt"},
                    DropCase{"second_ending_taken", {".jpg", ".png"}, {"C:\\x\\a.PNG"}, "C:\\x\\a.PNG"},
                    DropCase{"longest_that_fits",
                             {},
                             {"C:\\" + std::string(250, 'a') + ".t"},
                             "C:\\" + std::string(250, 'a') + ".t"},
                    DropCase{"too_long_refused_not_cut", {}, {"C:\\" + std::string(251, 'a') + ".t"}, kOld}),
    [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.id); });

TEST(VoPanelFileDrop, DoubleClickOpensOnlyAnExistingFileOfAnEnabledTarget) {
  ScopedTempDir dir;
  std::string file = dir.File("a.csv");
  // An empty file is enough; only its existence matters.
  FILE* f = fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  std::string missing = dir.File("missing.csv");
  // Installed before the first double click, so no file is really opened.
  OpenerRecorder recorder;
  // A standalone element with no form, double clicked with a null window handle.
  VoPanelFileDroperElement drop;
  drop.SetCaption(const_cast<char*>(file.c_str()));
  // The existing file of an enabled target is opened, once.
  EXPECT_EQ(drop.OnLbuttonDclick(nullptr, 0, 0), 1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], file);
  // Disabled, then a missing file, then an empty caption: none of these opens anything.
  drop.isEnable(0);
  drop.OnLbuttonDclick(nullptr, 0, 0);
  drop.isEnable(1);
  drop.SetCaption(const_cast<char*>(missing.c_str()));
  drop.OnLbuttonDclick(nullptr, 0, 0);
  drop.SetCaption(kName);
  drop.OnLbuttonDclick(nullptr, 0, 0);
  EXPECT_EQ(opened.size(), 1u);
}

namespace {
// enabled, selection, focus and over set the element's states; pen and fill are the expected frame
// and inside colours.
struct DropFaceCase {
  const char* id;
  int enabled, selection, focus, over;
  COLORREF pen, fill;
};
void PrintTo(const DropFaceCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelFileDropFace : public testing::TestWithParam<DropFaceCase> {};

TEST_P(VoPanelFileDropFace, StateColoursOfTheBox) {
  const DropFaceCase& c = GetParam();
  // Black canvas, so pixels outside the box stay black.
  DibDC canvas(120, 60, RGB(0, 0, 0));
  VoPanelFileDroperElement drop;
  int offset = 1;
  drop.SetDrawLeft(&offset);
  drop.SetDrawTop(&offset);
  drop.Move(11, 11, 100, 30, 0);  // drawn at (10, 10) to (110, 40)
  Colorable* pen = drop.GetPenC();
  Colorable* back = drop.GetBackGroundC();
  // Each state gets its own pen and background colour, so a pixel shows which state won.
  pen->SetDefCr(RGB(1, 1, 1));
  back->SetDefCr(RGB(250, 250, 250));
  pen->SetSelectionCr(RGB(2, 2, 2));
  back->SetSelectionCr(RGB(200, 0, 0));
  pen->SetFocusCr(RGB(3, 3, 3));
  back->SetFocusCr(RGB(0, 200, 0));
  pen->SetOverCr(RGB(4, 4, 4));
  back->SetOverCr(RGB(0, 0, 200));
  drop.isEnable(c.enabled);
  drop.isSelection(c.selection);
  drop.isFocus(c.focus);
  drop.isMouseOver(c.over);
  drop.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  // x 10 is the frame's left column, x 60 the inside, and x 110 just past the right edge.
  EXPECT_TRUE(SameColour(c.pen, img.At(10, 25)));
  EXPECT_TRUE(SameColour(c.fill, img.At(60, 25)));
  EXPECT_TRUE(SameColour(RGB(0, 0, 0), img.At(110, 25)));
}

// Selection wins over focus and focus over hover; disabled ignores all set colours and uses fixed
// greys.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelFileDropFace,
                         testing::Values(DropFaceCase{"normal", 1, 0, 0, 0, RGB(1, 1, 1), RGB(250, 250, 250)},
                                         DropFaceCase{"selection_first", 1, 1, 1, 1, RGB(2, 2, 2), RGB(200, 0, 0)},
                                         DropFaceCase{"focus_before_over", 1, 0, 1, 1, RGB(3, 3, 3), RGB(0, 200, 0)},
                                         DropFaceCase{"over", 1, 0, 0, 1, RGB(4, 4, 4), RGB(0, 0, 200)},
                                         DropFaceCase{"disabled_fixed_greys", 0, 1, 1, 1, RGB(224, 224, 224),
                                                      RGB(238, 238, 238)}),
                         [](const testing::TestParamInfo<DropFaceCase>& info) { return std::string(info.param.id); });

TEST(VoPanelFileDropFace, AShownFileBringsItsIconAndPathAnEmptyOneOnlyTheBox) {
  // Counts the non-white pixels strictly inside a one-pixel border: 218 by 38 is 8284 pixels,
  // minus the white ones. Pen and background are white, so only an icon or text leave ink.
  auto inkIn = [](const char* value) {
    DibDC canvas(220, 40, RGB(0, 0, 0));
    VoPanelFileDroperElement drop;
    drop.Move(0, 0, 220, 40, 0);
    drop.GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
    drop.GetPenC()->SetDefCr(RGB(255, 255, 255));
    drop.SetCaption(const_cast<char*>(value));
    drop.Draw(canvas.dc());
    RECT inside = {1, 1, 219, 39};
    return (219 - 1) * (39 - 1) - canvas.Image().Count(RGB(255, 255, 255), inside);
  };
  // An empty value draws only the box; a file path draws its icon and text.
  EXPECT_EQ(inkIn(""), 0);
  EXPECT_GT(inkIn("C:\\windows\\notepad.exe"), 0);
}

TEST(VoPanelFileLabel, PressSelectsOnlyAnEnabledLabel) {
  VoPanelFileLabelElement label;
  // A press on an enabled label returns 1 and selects it.
  EXPECT_EQ(label.OnLButtonDown(nullptr, 0, 0), 1);
  EXPECT_EQ(label.isSelect(), 1);
  label.isSelect(0);
  label.isEnable(0);
  // Disabled, the press leaves it unselected.
  label.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(label.isSelect(), 0);
  VoPanelFileKaiwaLabelElement kaiwa;
  // A conversation label starts with the right menu on, kVoKaiwaMenu, delete and check enabled and
  // download disabled.
  EXPECT_EQ(kaiwa.IsRight(), 1);
  EXPECT_EQ(kaiwa.GetRMenu(), kVoKaiwaMenu);
  EXPECT_EQ(kaiwa.GetRSakujyoBl(), 1);
  EXPECT_EQ(kaiwa.GetRCheckBl(), 1);
  EXPECT_EQ(kaiwa.GetRDownLoadBl(), 0);
}

TEST(VoPanelFileLabel, HoverColourShowsOnlyWithTheFileFlag) {
  // Counts the hover text colour in a label drawn with the mouse over it, with the file flag set
  // or not.
  auto fillAt = [](int fileFlag) {
    DibDC canvas(100, 30, RGB(0, 0, 0));
    VoPanelFileLabelElement label;
    label.Move(0, 0, 100, 30, 0);
    label.GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
    label.GetFontable()->GetFontC()->SetOverCr(RGB(0, 0, 250));
    char text[] = "WWWW";
    label.SetCaption(text);
    label.isMouseOver(1);
    label.IsFile(fileFlag);
    label.Draw(canvas.dc());
    return canvas.Image().Count(RGB(0, 0, 250), 60);
  };
  // Without the file flag the hover colour does not appear.
  EXPECT_EQ(fillAt(0), 0);
  EXPECT_GT(fillAt(1), 0);
}

TEST(VoPanelFileElementFactories, DropTargetsJoinThePictureMouseListLabelsTheMouseList) {
  FileFormRig rig;
  VoCanpusPanelXArea* area = rig.form.GetCanpusPanelArea();
  // Made before the form is shown.
  VoPanelFileDroperElement* drop = rig.form.CreateVoPanelFileDroperElement(kName, 1, 1, 10, 10);
  VoPanelFileLabelElement* label = rig.form.CreateVoPanelFileLabelElement(kName, 1, 1, 10, 10);
  VoPanelFileKaiwaLabelElement* kaiwa = rig.form.CreateVoPanelFileKaiwaLabelElement(kName, 1, 1, 10, 10);
  // The drop target is registered only in the picture mouse list, the labels in the mouse list;
  // all three count in the element list.
  EXPECT_NE(area->GetGazouMouseCheckList()->GetControlWrapElement(drop), nullptr);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElement(drop), nullptr);
  EXPECT_NE(area->GetMouseCheckList()->GetControlWrapElement(label), nullptr);
  EXPECT_NE(area->GetMouseCheckList()->GetControlWrapElement(kaiwa), nullptr);
  EXPECT_EQ(rig.form.GetPanelElmList()->GetCount(), 3);
  // Checks the drop target with a null area window.
  canvas_rig::ExpectFollowsTheFormAndIsNamedOnShow(rig.form, drop, nullptr, "VoPanelFileDroperElement");
  // Showing with a null window is enough to set the class name.
  label->Show(nullptr, 2);
  EXPECT_STREQ(label->GetMyClassName(), "VoPanelFileLabelElement");
  kaiwa->Show(nullptr, 2);
  EXPECT_STREQ(kaiwa->GetMyClassName(), "VoPanelFileKaiwaLabelElement");
}

}  // namespace VoPanelFileElements_test
