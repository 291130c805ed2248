// The file-list row: the size column's text, the double click on enabled rows whose entry
// exists (32920 for a folder, the shell opener for a file), the face in its state colours
// with the three columns, and the form's factory.
#include "base/VoCompat.h"
#include "base/VoShellFiles.h"
#include "canvas/VoCanpusPanelX.h"
#include "lists/VoFileListXElement.h"
#include "data/files/VoPanelFileExpRowElement.h"
#include "DibDC.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelFileExpRowElement_test {

namespace {
char kEmpty[] = "";

struct SizeCase {
  const char* id;
  unsigned __int64 bytes;
  const char* text;
};
// Lets gtest print a failing case by its id instead of dumping the struct's raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.id; }

// Keeps every path handed to the shell opener hook. It is global because the hook is a plain
// function pointer with no context of its own.
std::vector<std::string> opened;
void RecordOpen(HWND, const char* path) { opened.push_back(path); }

// A form whose commands are kept, with one row on it.
class RowForm : public VoCanpusPanelX {
 public:
  RowForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
  // Each command is recorded as its (wParam, lParam) pair before the base panel handles it.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    commands.push_back({wParam, lParam});
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  // Counts the recorded commands whose id matches and whose lParam is the given pointer. Each
  // comparison adds 0 or 1.
  int Count(WPARAM id, void* from) {
    int n = 0;
    for (auto& c : commands) n += c.first == id && c.second == (LPARAM)from;
    return n;
  }
  std::vector<std::pair<WPARAM, LPARAM>> commands;
};
}  // namespace

class VoFileRowSize : public testing::TestWithParam<SizeCase> {};

TEST_P(VoFileRowSize, KilobytesRoundedDown) {
  const SizeCase& c = GetParam();
  char text[64];
  VoFileRowSizeText(c.bytes, text, sizeof(text));
  EXPECT_STREQ(text, c.text);
}

// Sizes are divided by 1024 and rounded down: 1536 gives 1 kb, 1023 and 0 give 0 kb, and 5 GiB
// gives 5242880 kb, a byte count that needs the 64-bit input. The name lambda turns each case's id
// into its test name.
INSTANTIATE_TEST_SUITE_P(Cases, VoFileRowSize,
                         testing::Values(SizeCase{"one_and_a_half_kb", 1536, "1 kb"},
                                         SizeCase{"just_below_1kb", 1023, "0 kb"}, SizeCase{"empty", 0, "0 kb"},
                                         SizeCase{"beyond_4gb", 5ull * 1024 * 1024 * 1024, "5242880 kb"}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.id); });

TEST(VoPanelFileExpRow, DoubleClickOpensExistingEntriesOfEnabledRowsOnly) {
  ScopedTempDir dir;
  std::string file = dir.File("a.txt");
  FILE* f = fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fclose(f);
  RecordingWindow parent(40, 40, 340, 260);
  RowForm form;
  VoPanelFileExpRowElement* row = form.CreateVoPanelFileExpRowElement(kEmpty, 1, 1, 250, 20);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  row->Show(area, 4);
  opened.clear();
  // Between here and the restore below, opening a file only records its path through RecordOpen.
  // The previous opener is kept so it can be put back.
  VoShellOpener previous = VoSetShellOpener(RecordOpen);

  // Without an entry the double click still reports 1 and opens nothing.
  EXPECT_EQ(row->OnLbuttonDclick(area, 0, 0), 1);  // no entry
  VoFileListXElement entry;
  entry.SetFilePath(const_cast<char*>(file.c_str()));
  row->SetVoFileListXElement(&entry);
  // Of the four double clicks on the file, only this one (enabled row, existing file) may reach
  // the opener. The disabled row and the missing file are both ignored.
  row->OnLbuttonDclick(area, 0, 0);
  row->isEnable(0);
  row->OnLbuttonDclick(area, 0, 0);
  row->isEnable(1);
  std::string missing = dir.File("missing.txt");
  entry.SetFilePath(const_cast<char*>(missing.c_str()));
  row->OnLbuttonDclick(area, 0, 0);
  EXPECT_EQ(opened, std::vector<std::string>{file});

  // A folder entry does not go through the shell opener. Instead it sends the folder command with
  // the row as lParam, so opened keeps its single path.
  entry.SetFilePath(const_cast<char*>(dir.path().c_str()));
  entry.isFolder(1);
  row->OnLbuttonDclick(area, 0, 0);
  EXPECT_EQ(form.Count(kVoFileRowFolderOpened, row), 1);
  EXPECT_EQ(opened.size(), 1u);
  row->isEnable(0);
  row->OnLbuttonDclick(area, 0, 0);
  EXPECT_EQ(form.Count(kVoFileRowFolderOpened, row), 1);

  VoSetShellOpener(previous);
  // The factory must also have registered the row in the canvas area's mouse check list.
  EXPECT_NE(form.GetCanpusPanelArea()->GetMouseCheckList()->GetControlWrapElement(row), nullptr);
  EXPECT_STREQ(row->GetMyClassName(), "VoPanelFileExpRowElement");
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelFileExpRow, DrawsItsColumnsAndKeepsTheLastColumnsFont) {
  const COLORREF kText = RGB(200, 0, 0);
  // Draws a new row on a black canvas with a white pen and background, red text and three
  // 100-pixel columns. It can leave out the entry or disable the row.
  auto inkColumns = [&](bool withEntry, int enabled, PixelImage* out) {
    DibDC canvas(300, 30, RGB(0, 0, 0));
    VoPanelFileExpRowElement row;
    row.Move(0, 0, 300, 30, 0);
    row.GetPenC()->SetDefCr(RGB(255, 255, 255));
    row.GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
    row.GetFontable()->GetFontC()->SetDefCr(kText);
    row.GetFontable()->GetFontC()->SetEnableCr(kText);
    row.SetNameWidth(100);
    row.SetKousinWidth(100);
    row.SetSizeWidth(100);
    row.isEnable(enabled);
    VoFileListXElement entry;
    char name[] = "name.txt", date[] = "2026/12/12 10:00";
    entry.SetFileName(name);
    entry.SetKousinbi(date);
    entry.SetFileSizeInt64(1536);
    if (withEntry) row.SetVoFileListXElement(&entry);
    row.Draw(canvas.dc());
    *out = canvas.Image();
    // After drawing an entry, the font size must be 8 and the format 0x8025. Without an entry the
    // size check compares the value with itself, so it always passes.
    EXPECT_EQ(row.GetFontable()->GetFontSize(), withEntry ? 8 : row.GetFontable()->GetFontSize());
    if (withEntry) EXPECT_EQ(row.GetFontable()->GetFormat(), 0x8025u);
  };
  PixelImage img;
  inkColumns(true, 1, &img);
  // The name column is checked from x 16, and each column must hold some pixels within 40 of the
  // text colour.
  RECT name = {16, 0, 100, 30}, date = {100, 0, 200, 30}, size = {200, 0, 300, 30};
  EXPECT_GT(img.Count(kText, name, 40), 0);
  EXPECT_GT(img.Count(kText, date, 40), 0);
  EXPECT_GT(img.Count(kText, size, 40), 0);
  inkColumns(false, 1, &img);
  // With no entry set, no pixel anywhere may be in the text colour.
  EXPECT_EQ(img.Count(kText, 40), 0);
  inkColumns(true, 0, &img);
  // A disabled row paints its own state colours instead of the white defaults, checked at a
  // left-edge point and at a point near the top of the middle column.
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(0, 15)));
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), img.At(150, 2)));
}

}  // namespace VoPanelFileExpRowElement_test
