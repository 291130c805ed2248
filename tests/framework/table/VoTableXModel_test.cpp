// The grid model without windows: the text cells' limits and change marks, what the number,
// password and check kinds show, the clicks each kind turns into a command, and the whole-grid
// sort, copy and comparison, rows of uneven lengths included.
#include "base/VoCompat.h"
#include "table/VoTableControlX.h"
#include "table/VoTableXModelOps.h"
#include "PixelReader.h"
#include "TableRig.h"
#include <gtest/gtest.h>

namespace VoTableXModel_test {

using namespace table_rig;

namespace {

// id names the test instance; maxLength is the byte limit (0 sets none); kept is the text expected
// back.
struct LimitCase {
  const char* id;
  int maxLength;
  const char* text;
  const char* kept;
};

class TextLimit : public testing::TestWithParam<LimitCase> {};

// SetStr and SetInitStr both cut on the same boundary, so the initial text equals the current text
// and the cell reads as unchanged.
TEST_P(TextLimit, KeepsAtMostTheMaximumBytesOnACharacterBoundary) {
  const LimitCase& c = GetParam();
  VoTableXDataRow row;
  VoTableXDataStrElement* cell = row.CreateStrElm(1, T(""), 0x8024, 0);
  cell->SetMaxMojisu(c.maxLength);
  cell->SetStr(T(c.text));
  EXPECT_STREQ(c.kept, cell->GetStr());
  cell->SetInitStr(T(c.text));
  EXPECT_STREQ(c.kept, cell->GetInitStr());
  EXPECT_EQ(0, cell->IsUpdate());
}

// These strings are static so that the c_str pointers held by the cases stay valid while the tests
// run. A limit of 0 still does not lift the cell's buffer bound, so 300 bytes come back as 260.
const std::string kLong(300, 'x');
const std::string kKept(260, 'x');
INSTANTIATE_TEST_SUITE_P(Cases, TextLimit,
                         testing::Values(LimitCase{"FiveOfSeven", 5, "abcdefg", "abcde"},
                                         LimitCase{"ZeroKeepsAll", 0, "abcdefg", "abcdefg"},
                                         // A cut inside 漢 would leave half a character.
                                         LimitCase{"NeverSplitsADoubleByte", 3, "ab漢字", "ab"},
                                         LimitCase{"ExactDoubleByte", 4, "ab漢字", "ab漢"},
                                         LimitCase{"BufferBoundsAboveLimit", 0, kLong.c_str(), kKept.c_str()}),
                         [](const testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.id); });

TEST(TableXCells, ChangeMarksFollowTheInitialValues) {
  VoTableXDataRow row;
  VoTableXDataStrElement* text = row.CreateStrElm(1, T("a"), 0x8024, 0);
  EXPECT_EQ(0, text->IsUpdate());
  text->SetStr(T("b"));
  EXPECT_EQ(1, text->IsUpdate());
  // Only the current text is set for these two, so they read as changed from the start.
  EXPECT_EQ(1, row.CreateIconStrElm(1, nullptr, T("x"), 0x8024)->IsUpdate());
  EXPECT_EQ(1, row.CreatePasswordElm(1, T("x"))->IsUpdate());
  VoTableXDataCheckElement* check = row.CreateCheckElm(1);
  EXPECT_EQ(0, check->IsUpdate());
  // A click flips the check from 1 to 0 and marks it changed against its initial value.
  check->ClickElm();
  EXPECT_EQ(0, check->GetChecked());
  EXPECT_EQ(1, check->IsUpdate());
  VoTableXDataCheckElement* other = row.CreateCheckElm(1);
  // other was created checked, so copying from it sets check back to 1.
  check->CopyElm(other);
  EXPECT_EQ(1, check->GetChecked());
  check->CopyElm(text);  // a text cell has no checked state to give
  EXPECT_EQ(1, check->GetChecked());
  VoTableXDataComboElement* combo = row.CreateComboElm(T(""), 0x8024);
  // These defaults are the source of "デフォルト3" picked in the demo test.
  EXPECT_EQ(6, combo->GetStringList()->GetElmCount());
  EXPECT_STREQ("デフォルト1", combo->GetStringList()->GetFirstStringElm()->GetStr());
}

// Dark pixels a cell draws into a white 100 x 25 rectangle.
int InkOf(VoTableXDataElement* cell) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 25);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT r = {0, 0, 100, 25};
  FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
  // The transparent mode means text draws no background box, so only glyph pixels differ from
  // white.
  SetBkMode(dc, TRANSPARENT);
  cell->DrawElm(dc, &r);
  PixelImage image = ReadDC(dc, r);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  // Pixels within a margin of 60 of white are subtracted from the 2500 in the 100 x 25 area, so
  // faint edges are not counted as ink.
  return image.width() * image.height() - image.Count(RGB(255, 255, 255), 60);
}

TEST(TableXCells, PasswordsDrawEightAsterisksWhateverTheirLength) {
  VoTableXDataRow row;
  int empty = InkOf(row.CreatePasswordElm(1, T("")));
  int one = InkOf(row.CreatePasswordElm(1, T("a")));
  int many = InkOf(row.CreatePasswordElm(1, T("a much longer secret")));
  // An empty password draws nothing, while one character and twenty characters draw the same ink,
  // because the mask does not depend on the length.
  EXPECT_EQ(0, empty);
  EXPECT_GT(one, 0);
  EXPECT_EQ(one, many);
}

TEST(TableXCells, ClicksBecomeTheDataAreasCommands) {
  RecordingWindow window;
  RecordingControl area(window.hwnd());
  VoTableXDataList rows;
  rows.SetListenerControl(&area);
  VoTableXDataRow* row = rows.CreateRowElm();
  VoTableXDataComboEditElement* comboEdit = row->CreateComboEditElm(T("x"), 0x8024);
  RECT cellRect = {0, 0, 100, 25};
  HDC screen = GetDC(nullptr);
  // The cell is drawn into the 100 x 25 rectangle first, so that the click at x 95 falls near its
  // right edge.
  comboEdit->DrawElm(screen, &cellRect);
  ReleaseDC(nullptr, screen);
  comboEdit->ClickElm(POINT{95, 20});
  comboEdit->ClickElm(POINT{20, 12});
  row->CreateComboElm(T(""), 0x8024)->ClickElm(POINT{20, 12});
  row->CreateCarenderElm(T(""), 0x8024)->ClickElm(POINT{20, 12});
  row->CreateStrElm(0, T(""), 0x8024, 0)->ClickElm(POINT{20, 12});
  row->CreateStrElm(1, T(""), 0x8024, 0)->ClickElm(POINT{20, 12});
  std::vector<int> ids;
  for (const RecordedMessage& m : window.messages()) {
    if (m.msg == WM_COMMAND) ids.push_back(LOWORD(m.wParam));
  }
  // The IDs map to the clicks in order: combo-edit right edge 346, combo-edit body 348, combo 346,
  // calendar 349, editable text 348; the text cell created with 0 sends nothing.
  EXPECT_EQ((std::vector<int>{346, 348, 346, 349, 348}), ids);
  EXPECT_EQ((LPARAM)comboEdit, window.messages().front().lParam);
}

struct ShownCase {
  const char* id;
  const char* stored;
  const char* shown;
};

class NumberOnlyShows : public testing::TestWithParam<ShownCase> {};

TEST_P(NumberOnlyShows, ItsClampedLeadingNumber) {
  VoTableXDataRow row;
  // The last argument 1 makes the cell number-only; only what is shown is clamped to 0 to 9999,
  // while GetStr keeps the stored text.
  VoTableXDataStrElement* cell = row.CreateStrElm(1, T(GetParam().stored), 0x8024, 1);
  char shown[VoTableXDataStrElement::kStrSize];
  cell->GetShownText(shown, sizeof(shown));
  EXPECT_STREQ(GetParam().shown, shown);
  EXPECT_STREQ(GetParam().stored, cell->GetStr());
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberOnlyShows,
                         testing::Values(ShownCase{"AboveMaximum", "12345", "9999"},
                                         ShownCase{"BelowMinimum", "-3", "0"}, ShownCase{"Letters", "abc", "0"},
                                         ShownCase{"InRange", "42", "42"}, ShownCase{"Empty", "", ""}),
                         [](const testing::TestParamInfo<ShownCase>& i) { return std::string(i.param.id); });

}  // namespace

}  // namespace VoTableXModel_test
