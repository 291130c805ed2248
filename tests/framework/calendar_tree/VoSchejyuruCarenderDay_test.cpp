// The schedule views: a day cell draws as many entries as fit below its header and the grey
// triangle when one more does not; a disabled day's entries take its disabled colours; the
// popup opened over a cell covers it or grows to hold every entry; a click in the popup reports
// the entry of its line (382) or none (383) to the listener.
#include "base/VoCompat.h"
#include "calendar_tree/VoSchejyuruCarenderDay.h"
#include "CalendarTestSupport.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoSchejyuruCarenderDay_test {

namespace {

char kEmpty[] = "";
char* T(const char* s) { return const_cast<char*>(s); }
const COLORREF kTriangle = RGB(178, 178, 178);

class Listener : public VoControl {
 public:
  explicit Listener(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

void AddEntries(DayCarenderSchejyuruElement* day, int n, const char* text = "会議") {
  for (int i = 0; i < n; ++i) {
    SchejyuruElement* e = day->GetKeySl()->CreateSchejyuruElm();
    std::string t = std::string(text) + std::to_string(i + 1);
    e->SetStr(T(t.c_str()));
    e->SetKey(T(("key" + std::to_string(i + 1)).c_str()));
    e->GetBackGroundC()->SetDefCr(RGB(200, 230, 255));
  }
}

// A cell 100 wide and 81 high holds the header line and three entry lines of 20.
PixelImage DrawCell(DayCarenderSchejyuruElement& day) {
  DibDC dc(100, 81, RGB(255, 255, 255));
  RECT cell = {0, 0, 100, 81};
  day.DrawElm(dc.dc(), &cell);
  return dc.Image();
}

TEST(SchejyuruCell, EntriesThatDoNotFitAreMarkedByTheTriangle) {
  RECT corner = {84, 66, 97, 73};
  DayCarenderSchejyuruElement day;
  day.SetDay(7);
  AddEntries(&day, 3);
  PixelImage fits = DrawCell(day);
  EXPECT_EQ(fits.Count(kTriangle, corner), 0);
  EXPECT_GT(fits.Count(RGB(200, 230, 255), RECT{3, 62, 97, 80}), 100) << "the third line is drawn";
  EXPECT_EQ(day.GetPopWidth() > 0, true);

  AddEntries(&day, 1, "追加");
  PixelImage over = DrawCell(day);
  EXPECT_GT(over.Count(kTriangle, corner), 10);
  EXPECT_EQ(day.GetKeySl()->GetCount(), 4);
}

TEST(SchejyuruCell, ADisabledDayDrawsItsEntriesInItsDisabledColours) {
  DayCarenderSchejyuruElement day;
  day.SetDay(30);
  day.isEnable(0);
  day.GetBackGroundC()->SetEnableCr(RGB(244, 244, 244));
  AddEntries(&day, 1);
  PixelImage image = DrawCell(day);
  EXPECT_EQ(image.Count(RGB(200, 230, 255)), 0);
  EXPECT_GT(image.Count(RGB(244, 244, 244), RECT{3, 22, 97, 40}), 100);
  EXPECT_EQ(day.GetNowCr(), RGB(244, 244, 244));
}

TEST(SchejyuruCell, InitialiseEmptiesTheDay) {
  DayCarenderSchejyuruElement day;
  AddEntries(&day, 2);
  day.isInitHoriday(1);
  day.SetDayName(T("祝日"));
  EXPECT_EQ(day.IsUpdate(), 1);
  day.InitSet();
  EXPECT_EQ(day.GetKeySl()->GetCount(), 0);
  EXPECT_EQ(day.IsUpdate(), 0);
  day.GetKeySl()->CreateSchejyuruElm()->SetStr(T("after"));
  EXPECT_EQ(day.GetKeySl()->GetCount(), 1) << "the emptied list takes entries again";
}

struct ScheduleGrid : testing::Test {
  void SetUp() override {
    grid.Show(owner.hwnd(), 5);
    FillDayRowList(2024, 5, grid.GetDayRowList());
    grid.GetVoSchejyuruPopup()->SetListener(&listener);
    SendMessageA(grid.GetHWND(), WM_SIZE, 0, MAKELPARAM(560, 360));
  }
  void TearDown() override { DestroyWindow(grid.GetHWND()); }
  DayCarenderSchejyuruElement* Cell(int row, int column) {
    return static_cast<DayCarenderSchejyuruElement*>(CellAt(grid.GetDayRowList(), row, column));
  }
  // The hovered cell as a mouse over it leaves it, then the popup opened over it.
  RECT Open(int row, int column) {
    grid.SetOnRow(row);
    grid.SetOnColumn(column);
    grid.Draw();
    grid.PreparePopup();
    RECT r;
    GetWindowRect(grid.GetVoSchejyuruPopup()->GetHWND(), &r);
    return r;
  }
  RecordingWindow owner{40, 40, 580, 380};
  RecordingWindow listenerWindow{700, 40, 100, 100};
  Listener listener{listenerWindow.hwnd()};
  VoSchejyuruCarenderDay grid{kEmpty, 10, 10, 560, 360};
};

TEST_F(ScheduleGrid, ThePopupCoversTheCellOrGrowsToHoldEveryEntry) {
  // Cells are 80 x 60: a header and two lines fit.
  DayCarenderSchejyuruElement* quiet = Cell(2, 3);
  RECT r = Open(2, 3);
  POINT origin = {160, 60};
  ClientToScreen(grid.GetHWND(), &origin);
  EXPECT_EQ(r.left, origin.x);
  EXPECT_EQ(r.top, origin.y);
  EXPECT_EQ(r.right - r.left, 80);
  EXPECT_EQ(r.bottom - r.top, 60) << "no entries: the cell's own size";
  EXPECT_EQ(grid.GetOnSchejyuruDay(), quiet);
  EXPECT_TRUE(IsWindowVisible(grid.GetVoSchejyuruPopup()->GetHWND()));

  DayCarenderSchejyuruElement* busy = Cell(3, 4);
  AddEntries(busy, 2, "とても長い予定の名前がここに入ります");
  AddEntries(busy, 2);
  grid.Draw();
  r = Open(3, 4);
  EXPECT_EQ(r.right - r.left, busy->GetPopWidth() + 20);
  EXPECT_GT(busy->GetPopWidth(), 80);
  EXPECT_EQ(r.bottom - r.top, 20 * (4 + 2));
}

TEST_F(ScheduleGrid, AClickInThePopupReportsTheEntryOfItsLine) {
  DayCarenderSchejyuruElement* day = Cell(2, 2);
  AddEntries(day, 3);
  Open(2, 2);
  VoSchejyuruPopup* popup = grid.GetVoSchejyuruPopup();
  HWND pw = popup->GetHWND();

  popup->SetMovingRow(1);
  popup->Draw();
  EXPECT_STREQ(popup->GetSelStr(), "会議2");
  EXPECT_STREQ(popup->GetSelKey(), "key2");
  SendMessageA(pw, WM_LBUTTONUP, 0, 0);
  ASSERT_EQ(listenerWindow.CountCommands(VoSchejyuruPopup::kChosenCommand), 1);
  EXPECT_EQ(listenerWindow.FindCommand(VoSchejyuruPopup::kChosenCommand)->lParam, (LPARAM)pw);
  ASSERT_NE(popup->GetSelectElm(), nullptr);
  EXPECT_STREQ(popup->GetSelectElm()->GetKey(), "key2");

  for (int row : {-1, 3, 7}) {
    popup->SetMovingRow(row);
    SendMessageA(pw, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(popup->GetSelectElm(), nullptr) << row;
  }
  EXPECT_EQ(listenerWindow.CountCommands(VoSchejyuruPopup::kNoneCommand), 3);
}

}  // namespace

// An entry's texts are kept within their fields: a title longer than its field is cut, and never
// in the middle of a double-byte character.
TEST(SchejyuruCell, AnEntrysLongTitleIsCutOnACharacterBoundary) {
  SchejyuruElement entry;
  std::string title = "a";
  for (int i = 0; i < 200; ++i) title += "\x93\xfa";  // 日 in Shift-JIS
  entry.SetTitle(&title[0]);
  std::string kept = entry.GetTitle();
  EXPECT_LT(kept.size(), static_cast<size_t>(SchejyuruElement::kTextSize));
  EXPECT_EQ(kept.size() % 2, 1u) << "the leading byte of a character was kept without its trail";
  EXPECT_EQ(kept, title.substr(0, kept.size()));
}

}  // namespace VoSchejyuruCarenderDay_test
