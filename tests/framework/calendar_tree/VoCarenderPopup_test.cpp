// The month-calendar popup with real windows: its parts and their places, stepping months,
// the slide-open driven by its timer, and its reports to a listener control or element when a
// day is clicked (through the grid's own tracking loop, fed with posted messages) or when it
// loses the focus. Also what the grid paints for the marked and the hovered day.
#include "base/VoCompat.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "window/VoPanelControlElement.h"
#include "CalendarTestSupport.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoCarenderPopup_test {

namespace {
// A writable empty caption for constructors that take a plain char pointer.
char kEmpty[] = "";

// One message a listener received, with the grid's chosen day copied at that moment.
struct Report {
  UINT message;
  HWND window;  // the window the report was addressed to
  WPARAM wParam;
  LPARAM lParam;
  int year, month, day;  // the grid's chosen day when the report came; 0 when none
};

// The three date fields are cleared first, so they stay 0 when there is no popup or no selected
// day.
void ReadChosenDay(VoCarenderPopup* popup, Report* r) {
  r->year = r->month = r->day = 0;
  DayElement* day = popup ? popup->GetCarenderDay()->GetSelectDay() : nullptr;
  if (!day) return;
  r->year = day->GetYear();
  r->month = day->GetMonth();
  r->day = day->GetDay();
}

// The reports of one kind, in order: a loss of focus may be reported at any time another
// window of the desktop takes the focus, so tests of clicks look at clicks only.
std::vector<Report> Only(const std::vector<Report>& all, UINT message) {
  std::vector<Report> some;
  for (const Report& r : all)
    if (r.message == message) some.push_back(r);
  return some;
}

// A control listening to the popup, as the date box does.
class ListenerControl : public VoControl {
 public:
  ListenerControl() : VoControl(kEmpty, 0, 0, 20, 20) {}
  // This makes a real child window of the parent. The id is stored in hMenu, which is where Win32
  // keeps a child window's control id, so the window can be told apart by id.
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("vocaltestlistener", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
  // Both overrides record the message and return 1.
  int OnLButtonUp(HWND hwnd, WPARAM w, LPARAM l) override { return Add(WM_LBUTTONUP, hwnd, w, l); }
  int OnKillFocus(HWND hwnd, WPARAM w, LPARAM l) override { return Add(WM_KILLFOCUS, hwnd, w, l); }
  // The chosen day is read when the report arrives, which is how the tests learn which day a click
  // picked.
  int Add(UINT msg, HWND hwnd, WPARAM w, LPARAM l) {
    Report r = {msg, hwnd, w, l};
    ReadChosenDay(popup, &r);
    reports.push_back(r);
    return 1;
  }
  VoCarenderPopup* popup = nullptr;
  std::vector<Report> reports;
};

// A canvas element listening to the popup, as the canvas date element does.
class ListenerElement : public VoPanelControlElement {
 public:
  // The same recording as the control listener, for the element form of listener.
  int OnLButtonUp(HWND hwnd, WPARAM w, LPARAM l) override { return Add(WM_LBUTTONUP, hwnd, w, l); }
  int OnKillFocus(HWND hwnd, WPARAM w, LPARAM l) override { return Add(WM_KILLFOCUS, hwnd, w, l); }
  int Add(UINT msg, HWND hwnd, WPARAM w, LPARAM l) {
    Report r = {msg, hwnd, w, l};
    ReadChosenDay(popup, &r);
    reports.push_back(r);
    return 1;
  }
  VoCarenderPopup* popup = nullptr;
  std::vector<Report> reports;
};

// A parent window holds the popup, a listener control and a listener element. Both listeners read
// the popup's chosen day whenever they hear from it.
struct PopupFixture : testing::Test {
  void SetUp() override {
    popup.Show(parent.hwnd(), 1);
    ASSERT_NE(nullptr, popup.GetHWND());
    listener.Show(parent.hwnd(), 20);
    // The control listener needs the popup before any report can arrive, so it is set right after
    // its window is made.
    listener.popup = &popup;
    element.popup = &popup;
    element.Show(parent.hwnd(), 30);
    // A popup window takes the focus when it is made; the tests give it the focus themselves.
    SetFocus(parent.hwnd());
  }
  void TearDown() override {
    DestroyWindow(listener.GetHWND());
    DestroyWindow(popup.GetHWND());
  }
  // Opens at full size, showing the month.
  void Open(int year, int month) {
    popup.SetYearMonth(year, month);
    // This goes straight to the full 200 by 173 size, skipping the timer-driven slide.
    popup.Move(100, 100, 200, 173, TRUE);
    // UpdateControl refreshes the parts so the grid shows the month just set.
    popup.UpdateControl();
  }
  HWND Grid() { return popup.GetCarenderDay()->GetHWND(); }
  // A point inside the cell at 1-based row and column of the grid.
  LPARAM CellPoint(int row, int column) {
    VoCarenderDay* grid = popup.GetCarenderDay();
    // The point is 3 pixels in from the cell's top-left corner. With 28 by 20 cells, row 2 column
    // 3 gives (2 × 28 + 3, 1 × 20 + 3) = (59, 23).
    return MAKELPARAM((column - 1) * grid->GetColumnWidth() + 3, (row - 1) * grid->GetRowHeight() + 3);
  }
  RecordingWindow parent{40, 40, 400, 300};
  VoCarenderPopup popup{kEmpty, 0, 0, 0, 0};
  ListenerControl listener;
  ListenerElement element;
};

RECT ChildRectIn(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  // With a null source window, the rectangle is mapped from screen coordinates. The count of 2
  // maps both corners of the RECT.
  MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
  return r;
}

TEST_F(PopupFixture, StartsEmptyWithTodayMarkedAndItsFixedSizes) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  EXPECT_EQ(now.wYear, popup.GetTodayDays()->GetYear());
  EXPECT_EQ(now.wMonth, popup.GetTodayDays()->GetMonth());
  EXPECT_EQ(now.wDay, popup.GetTodayDays()->GetDay());
  EXPECT_EQ(173, popup.GetPopHeight());
  EXPECT_EQ(200, popup.GetPopWidth());
  RECT r;
  GetWindowRect(popup.GetHWND(), &r);
  // Before it is opened, the popup window has zero height.
  EXPECT_EQ(0, r.bottom - r.top);
  // No day is selected until one is hovered.
  EXPECT_EQ(nullptr, popup.GetCarenderDay()->GetSelectDay());
  CarenderColumnList* names = popup.GetVoCarenderColumn()->GetColumnList();
  ASSERT_EQ(7, names->GetCount());
  const char* const kNames[7] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int i = 0; i < 7; ++i) {
    // The header list is 1-based, and its names start from Sunday.
    auto* e = static_cast<CarenderColumnElement*>(names->GetIndexElement(i + 1));
    EXPECT_STREQ(kNames[i], e->GetStr());
  }
}

TEST_F(PopupFixture, PartsTakeTheirPlacesAndACollapsedPopupGivesTheGridNoHeight) {
  Open(2024, 3);
  HWND pop = popup.GetHWND();
  struct Place {
    const char* id;
    HWND child;
    RECT want;
  } places[] = {
      {"previous", popup.GetPrevButton()->GetHWND(), {1, 1, 26, 26}},
      {"next", popup.GetNextButton()->GetHWND(), {174, 1, 199, 26}},
      {"header", popup.GetVoCarenderColumn()->GetHWND(), {1, 28, 199, 48}},
      {"grid", Grid(), {1, 49, 199, 172}},
  };
  for (const Place& p : places) {
    RECT got = ChildRectIn(pop, p.child);
    EXPECT_TRUE(EqualRect(&p.want, &got))
        << p.id << " at " << got.left << "," << got.top << "," << got.right << "," << got.bottom;
  }
  // The sizes are rounded down: 123 / 6 = 20 pixels a row and 198 / 7 = 28 pixels a column.
  EXPECT_EQ(123 / 6, popup.GetCarenderDay()->GetRowHeight());
  EXPECT_EQ(198 / 7, popup.GetCarenderDay()->GetColumnWidth());
  // Collapsing the popup to zero height leaves the grid with zero client height.
  popup.Move(100, 100, 200, 0, TRUE);
  RECT grid;
  GetClientRect(Grid(), &grid);
  EXPECT_EQ(0, grid.bottom);
}

struct StepCase {
  const char* id;
  int year, month;
  int command;
  int wantYear, wantMonth;
};
inline void PrintTo(const StepCase& c, std::ostream* os) { *os << c.id; }

// 32778 steps back and 32779 steps forward, crossing the year at January and at December. Any
// other command id leaves the month as it was.
const StepCase kSteps[] = {
    {"back_from_january", 2024, 1, 32778, 2023, 12},     {"back_within_year", 2024, 3, 32778, 2024, 2},
    {"forward_from_december", 2024, 12, 32779, 2025, 1}, {"forward_within_year", 2024, 3, 32779, 2024, 4},
    {"other_command_ignored", 2024, 3, 5, 2024, 3},
};

class PopupStep : public PopupFixture, public testing::WithParamInterface<StepCase> {};

TEST_P(PopupStep, StepsTheShownMonthAndRefillsTheGrid) {
  const StepCase& c = GetParam();
  Open(c.year, c.month);
  // A hovered cell is set first, so the step can be seen to clear it.
  popup.GetCarenderDay()->SetOnRow(3);
  popup.GetCarenderDay()->SetOnColumn(4);
  SendMessageA(popup.GetHWND(), WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
  EXPECT_EQ(c.wantYear, popup.GetDays()->GetYear());
  EXPECT_EQ(c.wantMonth, popup.GetDays()->GetMonth());
  // The ignored command is only checked for not moving the month; the grid is not refilled.
  if (c.command == 5) return;
  EXPECT_EQ(0, popup.GetCarenderDay()->GetOnRow());
  EXPECT_EQ(0, popup.GetCarenderDay()->GetOnColumn());
  // The 1st of the new month lies in the first row.
  bool found = false;
  for (int col = 1; col <= 7; ++col) {
    DayElement* d = CellAt(popup.GetCarenderDay()->GetDayRowList(), 1, col);
    // Row 1 must hold day 1 of the new month and year.
    found = found || (d->GetMonth() == c.wantMonth && d->GetDay() == 1 && d->GetYear() == c.wantYear);
  }
  EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(VoCarenderPopup, PopupStep, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.id); });

// The title box (x = 50 to 150, y = 5 to 25 of a 200-wide popup) as the popup paints it, and as
// a plain DrawText of the given text paints it in the popup's font and colour.
PixelImage PopupTitle(VoCarenderPopup* popup) {
  DibDC dib(200, 173);
  // A white background means only the title's own pixels differ between the two images.
  PatBlt(dib.dc(), 0, 0, 200, 173, WHITENESS);
  RECT all = {0, 0, 200, 173};
  popup->Draw(dib.dc(), &all);
  RECT box = {50, 5, 150, 25};
  // Only the title box is read, so the buttons and the grid play no part in the comparison.
  return ReadDC(dib.dc(), box);
}

PixelImage TextTitle(VoCarenderPopup* popup, const char* text) {
  DibDC dib(200, 173);
  PatBlt(dib.dc(), 0, 0, 200, 173, WHITENESS);
  // The reference text uses the popup's own font, blue colour, transparent background and format
  // flags in the same box. A pixel-for-pixel match therefore means the same text was drawn.
  HFONT font = VoCreateFontFromFontable(dib.dc(), popup->GetFontable());
  HGDIOBJ old = SelectObject(dib.dc(), font);
  SetTextColor(dib.dc(), RGB(0, 0, 255));
  SetBkMode(dib.dc(), TRANSPARENT);
  RECT box = {50, 5, 150, 25};
  DrawTextA(dib.dc(), text, -1, &box, popup->GetFontable()->GetFormat());
  SelectObject(dib.dc(), old);
  DeleteObject(font);
  return ReadDC(dib.dc(), box);
}

// Images of different sizes count as different; otherwise every pixel must be equal.
bool SamePixels(const PixelImage& a, const PixelImage& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

TEST_F(PopupFixture, SteppingBackFromJanuary2024ShowsTheTitle2023Dash12) {
  Open(2024, 1);
  // Stepping back from January wraps to December of the year before.
  SendMessageA(popup.GetHWND(), WM_COMMAND, MAKEWPARAM(vo_cmd::kScrollLeft, 0), 0);
  PixelImage title = PopupTitle(&popup);
  // More than 10 blue pixels prove a title was drawn before the images are compared.
  EXPECT_GT(title.Count(RGB(0, 0, 255), 80), 10);
  EXPECT_TRUE(SamePixels(TextTitle(&popup, "2023 - 12"), title));
  // The wrong title must differ, so the comparison really depends on the text.
  EXPECT_FALSE(SamePixels(TextTitle(&popup, "2024 - 1"), title));
}

TEST_F(PopupFixture, TitleWritesTheMonthWithoutALeadingZero) {
  Open(2024, 3);
  PixelImage title = PopupTitle(&popup);
  EXPECT_TRUE(SamePixels(TextTitle(&popup, "2024 - 3"), title));
  // "2024 - 03" must differ, so the month is written without a leading zero.
  EXPECT_FALSE(SamePixels(TextTitle(&popup, "2024 - 03"), title));
}

TEST_F(PopupFixture, ButtonReleaseStepsTheMonthThroughThePopup) {
  Open(2024, 1);
  // A press then a release on the previous button steps back once.
  SendMessageA(popup.GetPrevButton()->GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
  SendMessageA(popup.GetPrevButton()->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(2023, popup.GetDays()->GetYear());
  EXPECT_EQ(12, popup.GetDays()->GetMonth());
  // Two releases on the next button, with no press, still step forward twice: from December 2023
  // to February 2024.
  SendMessageA(popup.GetNextButton()->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  SendMessageA(popup.GetNextButton()->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(2024, popup.GetDays()->GetYear());
  EXPECT_EQ(2, popup.GetDays()->GetMonth());
}

TEST_F(PopupFixture, SlideOpenStepsToTheFullHeightByTimerTicks) {
  POINT at = {120, 130};
  popup.SetPopPoint(at);
  popup.SetYearMonth(2024, 3);
  // The opener's timer; its ticks are sent here instead of waited for.
  SetTimer(popup.GetHWND(), 32894, 10000, nullptr);
  std::vector<int> heights;
  for (int tick = 0; tick < 12; ++tick) {
    SendMessageA(popup.GetHWND(), WM_TIMER, 32894, 0);
    RECT r;
    GetWindowRect(popup.GetHWND(), &r);
    heights.push_back(r.bottom - r.top);
    if (tick == 8) {
      EXPECT_EQ(120, r.left);
      EXPECT_EQ(130, r.top);
      EXPECT_EQ(200, r.right - r.left);
    }
  }
  // The heights match adding half the remaining gap each tick, rounded down but at least one
  // pixel: 173 / 2 = 86, 86 + 87 / 2 = 129, 129 + 22 = 151, and so on, until 172 + 1 = 173. From
  // the ninth tick on the height stays full.
  std::vector<int> want = {86, 129, 151, 162, 167, 170, 171, 172, 173, 173, 173, 173};
  EXPECT_EQ(want, heights);
  // The last step killed the timer.
  EXPECT_FALSE(KillTimer(popup.GetHWND(), 32894));
  // Other timers are no slide.
  popup.Move(120, 130, 200, 0, TRUE);
  // Timer id 7 is not the slide's, so the collapsed popup stays at zero height.
  SendMessageA(popup.GetHWND(), WM_TIMER, 7, 0);
  RECT r;
  GetWindowRect(popup.GetHWND(), &r);
  EXPECT_EQ(0, r.bottom - r.top);
}

struct ClickCase {
  const char* id;
  int row, column;
  int year, month, day;
};
inline void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.id; }

// March 2024 starts on a Friday: the grid runs from 25 February to 6 April.
const ClickCase kClicks[] = {
    {"day_of_month", 2, 3, 2024, 3, 5},
    {"leading_day_of_february", 1, 1, 2024, 2, 25},
    {"trailing_day_of_april", 6, 7, 2024, 4, 6},
    {"last_of_month", 6, 1, 2024, 3, 31},
};

class PopupClick : public PopupFixture, public testing::WithParamInterface<ClickCase> {};

TEST_P(PopupClick, HoveredDayIsReportedToTheListenerControl) {
  const ClickCase& c = GetParam();
  popup.SetListener(&listener);
  Open(2024, 3);
  // The grid's loop gets the release first and posts its own WM_LBUTTONUP to the grid.
  PostMessageA(Grid(), WM_LBUTTONUP, 0, CellPoint(c.row, c.column));
  // The move is sent, not posted, so the hovered cell is set and tracking runs. The posted release
  // is already waiting in the queue for that loop.
  SendMessageA(Grid(), WM_MOUSEMOVE, 0, CellPoint(c.row, c.column));
  // The report comes back through the queue, so messages are pumped for up to 2000 ms until a
  // click report appears.
  ASSERT_TRUE(PumpUntil([&] { return !Only(listener.reports, WM_LBUTTONUP).empty(); }, 2000));
  const Report r = Only(listener.reports, WM_LBUTTONUP)[0];
  EXPECT_EQ((UINT)WM_LBUTTONUP, r.message);
  EXPECT_EQ(listener.GetHWND(), r.window);
  // lParam carries the popup's window, which is how the date box tells the popup's releases from
  // others.
  EXPECT_EQ((LPARAM)popup.GetHWND(), r.lParam);
  EXPECT_EQ(c.year, r.year);
  EXPECT_EQ(c.month, r.month);
  EXPECT_EQ(c.day, r.day);
  // The capture was released when tracking ended.
  EXPECT_EQ(nullptr, GetCapture());
}

INSTANTIATE_TEST_SUITE_P(VoCarenderPopup, PopupClick, testing::ValuesIn(kClicks),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.id); });

TEST_F(PopupFixture, ClickBeforeAnyHoverReportsWithoutADay) {
  popup.SetListener(&listener);
  Open(2024, 3);
  // A release with no earlier hover still reaches the listener, with no chosen day, so the day
  // reads 0.
  SendMessageA(Grid(), WM_LBUTTONUP, 0, 0);
  std::vector<Report> clicks = Only(listener.reports, WM_LBUTTONUP);
  ASSERT_EQ(1u, clicks.size());
  EXPECT_EQ(0, clicks[0].day);
}

TEST_F(PopupFixture, ElementListenerIsCalledWithItsAreaWindowAndThePopup) {
  popup.SetListener(&listener);
  popup.SetListener(&element);
  // Setting an element replaces the control listener, and GetListenerControl then returns null.
  EXPECT_EQ(nullptr, popup.GetListenerControl());
  Open(2024, 3);
  popup.GetCarenderDay()->SetOnRow(2);
  popup.GetCarenderDay()->SetOnColumn(3);
  popup.UpdateControl();
  // wParam 9 is passed to the element unchanged, as the check below shows.
  SendMessageA(Grid(), WM_LBUTTONUP, 9, 0);
  popup.OnKillFocus(popup.GetHWND(), 0, 0);
  std::vector<Report> clicks = Only(element.reports, WM_LBUTTONUP);
  std::vector<Report> losses = Only(element.reports, WM_KILLFOCUS);
  ASSERT_EQ(1u, clicks.size());
  ASSERT_FALSE(losses.empty());
  EXPECT_TRUE(listener.reports.empty());
  // The element is called with the parent's window, the area it lives in, not the grid's window.
  EXPECT_EQ(parent.hwnd(), clicks[0].window);
  EXPECT_EQ(9u, clicks[0].wParam);
  EXPECT_EQ((LPARAM)popup.GetHWND(), clicks[0].lParam);
  // Row 2, column 3 of the March 2024 grid is 5 March.
  EXPECT_EQ(5, clicks[0].day);
  EXPECT_EQ((LPARAM)popup.GetHWND(), losses.back().lParam);
  // Back to a control listener: the element hears nothing more.
  size_t heard = element.reports.size();
  popup.SetListener(&listener);
  popup.OnKillFocus(popup.GetHWND(), 0, 0);
  // After the switch back, the element hears nothing more, not even the loss of focus.
  EXPECT_EQ(heard, element.reports.size());
  ASSERT_FALSE(Only(listener.reports, WM_KILLFOCUS).empty());
  EXPECT_TRUE(Only(listener.reports, WM_LBUTTONUP).empty());
}

TEST_F(PopupFixture, ReportsWithoutAListenerAreDropped) {
  Open(2024, 3);
  SendMessageA(Grid(), WM_LBUTTONUP, 0, 0);
  // With no listener set, neither the click nor the loss of focus reaches anything.
  popup.OnKillFocus(popup.GetHWND(), 0, 0);
  EXPECT_TRUE(listener.reports.empty());
  EXPECT_TRUE(element.reports.empty());
}

TEST_F(PopupFixture, LosingTheFocusTellsTheCurrentListener) {
  popup.SetListener(&listener);
  Open(2024, 3);
  SetFocus(popup.GetHWND());
  ASSERT_EQ(popup.GetHWND(), GetFocus());
  SetFocus(parent.hwnd());
  // Pumping lets any queued report reach the listener before the reports are read.
  PumpMessages(50);
  std::vector<Report> losses = Only(listener.reports, WM_KILLFOCUS);
  ASSERT_FALSE(losses.empty());
  EXPECT_EQ((LPARAM)popup.GetHWND(), losses[0].lParam);
}

TEST_F(PopupFixture, MovingOutOfTheGridEndsTrackingAndKeepsTheHoveredDay) {
  popup.SetListener(&listener);
  Open(2024, 3);
  PostMessageA(Grid(), WM_MOUSEMOVE, 0, CellPoint(3, 2));
  // Both moves wait in the queue for the tracking loop: first one over row 3 column 2, then one
  // left of the grid.
  PostMessageA(Grid(), WM_MOUSEMOVE, 0, MAKELPARAM(-4, 10));
  // This sent move starts the tracking. The out-of-grid move ends it, and the last day hovered
  // inside, 11 March, stays hovered.
  SendMessageA(Grid(), WM_MOUSEMOVE, 0, CellPoint(2, 3));
  EXPECT_EQ(nullptr, GetCapture());
  EXPECT_EQ(3, popup.GetCarenderDay()->GetOnRow());
  EXPECT_EQ(2, popup.GetCarenderDay()->GetOnColumn());
  DayElement* day = popup.GetCarenderDay()->GetSelectDay();
  ASSERT_NE(nullptr, day);
  EXPECT_EQ(11, day->GetDay());
  // No button went up, so no click was reported.
  EXPECT_TRUE(Only(listener.reports, WM_LBUTTONUP).empty());
}

TEST_F(PopupFixture, QuitDuringTrackingIsPostedAgainForTheProgramsLoop) {
  Open(2024, 3);
  // The quit message is already waiting in the queue when tracking starts.
  PostQuitMessage(3);
  SendMessageA(Grid(), WM_MOUSEMOVE, 0, CellPoint(1, 1));
  // The loop stops on the quit and posts it again with its exit code, 3, for the program's own
  // loop to find.
  EXPECT_EQ(nullptr, GetCapture());
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(3u, msg.wParam);
}

// What the grid paints: the marked day in the selected colour only inside the shown month, the
// hovered cell in the hover colour, everything else white.
struct MarkCase {
  const char* id;
  int markYear, markMonth, markDay;
  int row, column;  // the marked day's cell in the March 2024 grid
  COLORREF want;
};
inline void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.id; }

// Only 5 March is shaded. 2 April and 26 February are in the grid but outside the shown month, so
// they stay white.
const MarkCase kMarks[] = {
    {"marked_in_month", 2024, 3, 5, 2, 3, RGB(224, 224, 224)},
    {"marked_in_next_month_part", 2024, 4, 2, 6, 3, RGB(255, 255, 255)},
    {"marked_in_previous_month_part", 2024, 2, 26, 1, 2, RGB(255, 255, 255)},
};

class GridMark : public PopupFixture, public testing::WithParamInterface<MarkCase> {};

TEST_P(GridMark, MarkedDayShowsSelectedOnlyInsideTheMonth) {
  const MarkCase& c = GetParam();
  popup.GetTodayDays()->SetYear(c.markYear);
  popup.GetTodayDays()->SetMonth(c.markMonth);
  popup.GetTodayDays()->SetDay(c.markDay);
  // Row 4 column 5 is 21 March, which is painted in the hover colour.
  popup.GetCarenderDay()->SetOnRow(4);
  popup.GetCarenderDay()->SetOnColumn(5);
  Open(2024, 3);
  VoCarenderDay* grid = popup.GetCarenderDay();
  // The grid's memory bitmap is read instead of the screen, so overlapping windows cannot change
  // the pixels.
  PixelImage image = ReadBitmap(grid->GetMemHBIT());
  int w = grid->GetColumnWidth(), h = grid->GetRowHeight();
  // Samples are taken 2 pixels into each cell, away from its edges.
  EXPECT_TRUE(SameColour(c.want, image.At((c.column - 1) * w + 2, (c.row - 1) * h + 2)));
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), image.At(4 * w + 2, 3 * h + 2)));
  // Row 5 column 1, 24 March, is neither marked nor hovered and stays white.
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(2, 4 * h + 2)));
}

INSTANTIATE_TEST_SUITE_P(VoCarenderDay, GridMark, testing::ValuesIn(kMarks),
                         [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.id); });

TEST_F(PopupFixture, GridDaysTakeTheHeaderColoursInMonthAndGreyOutside) {
  Open(2024, 3);
  DayRowList* rows = popup.GetCarenderDay()->GetDayRowList();
  EXPECT_EQ(RGB(255, 127, 127), CellAt(rows, 2, 1)->GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(RGB(127, 127, 255), CellAt(rows, 2, 7)->GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(RGB(32, 32, 32), CellAt(rows, 2, 3)->GetFontable()->GetFontC()->GetDefCr());
  // In the popup's grid, the days of the neighbouring months get RGB(198, 198, 198), not the
  // lighter grey that FillDayRowList alone gives them.
  EXPECT_EQ(RGB(198, 198, 198), CellAt(rows, 1, 1)->GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(RGB(198, 198, 198), CellAt(rows, 6, 7)->GetFontable()->GetFontC()->GetDefCr());
}

TEST(VoCarenderScrollButton, TriangleCornersFollowTheArrowAndPaintGrey) {
  RecordingWindow parent(40, 40, 200, 100);
  struct Arrow {
    int point;
    POINT corners[3];
    POINT inside;
  } arrows[] = {
      {vo_cmd::kScrollLeft, {{5, 12}, {15, 2}, {15, 22}}, {12, 12}},
      {vo_cmd::kScrollRight, {{19, 12}, {9, 2}, {9, 22}}, {12, 12}},
  };
  for (const Arrow& a : arrows) {
    VoCarenderScrollButton button(kEmpty, 10, 10, 25, 25);
    button.SetPoint(a.point);
    // The arrow's direction value doubles as the button's command id.
    button.Show(parent.hwnd(), a.point);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(a.corners[i].x, button.GetCorner(i).x) << a.point;
      EXPECT_EQ(a.corners[i].y, button.GetCorner(i).y) << a.point;
    }
    DibDC dib(25, 25);
    PatBlt(dib.dc(), 0, 0, 25, 25, WHITENESS);
    RECT all = {0, 0, 25, 25};
    button.Draw(dib.dc(), &all);
    PixelImage image = dib.Image();
    EXPECT_TRUE(SameColour(RGB(178, 178, 178), image.At(a.inside.x, a.inside.y))) << a.point;
    // (2, 22) lies outside both triangles and stays white.
    EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(2, 22))) << a.point;
    DestroyWindow(button.GetHWND());
  }
}

TEST(VoCarenderScrollButton, ReleaseReportsToTheParentAndRepeatStopsWhenTheButtonIsUp) {
  RecordingWindow parent(40, 40, 200, 100);
  VoCarenderScrollButton button(kEmpty, 10, 10, 25, 25);
  button.SetPoint(vo_cmd::kScrollRight);
  button.Show(parent.hwnd(), vo_cmd::kScrollRight);
  // The press selects the button.
  SendMessageA(button.GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(1, button.isSelect());
  // The release deselects it and reports to the parent with its own id and window.
  SendMessageA(button.GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(0, button.isSelect());
  const RecordedMessage* m = parent.FindCommand(vo_cmd::kScrollRight);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)button.GetHWND(), m->lParam);
  // With the mouse button up a repeat tick sends nothing and restores the interval.
  parent.Clear();
  SendMessageA(button.GetHWND(), WM_TIMER, 1, 0);
  EXPECT_EQ(0, parent.CountCommands(vo_cmd::kScrollRight));
  // The repeat interval is back at 150.
  EXPECT_EQ(150, button.GetInterval());
  DestroyWindow(button.GetHWND());
}

TEST(VoCarenderColumn, DrawsSevenCellsWithTheirEdgesAndWeekdayColours) {
  VoCarenderColumn header(kEmpty, 0, 0, 200, 20);
  // A green pen draws the cell edges, so they can be told apart from the text.
  header.GetPenC()->SetDefCr(RGB(0, 128, 0));
  header.GetFontable()->SetFontSize(11);
  DibDC dib(200, 20);
  RECT all = {0, 0, 200, 20};
  header.Draw(dib.dc(), &all);
  PixelImage image = dib.Image();
  // 200 / 7 = 28 pixels a cell; the last one takes the rest up to 200.
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(27, 10)));
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(14, 19)));
  EXPECT_TRUE(SameColour(RGB(0, 128, 0), image.At(199, 10)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(142, 2)));
  // The boxes stop short of each cell's edge lines, so only the name's pixels are counted.
  RECT sunday = {0, 0, 27, 19}, monday = {28, 0, 55, 19}, saturday = {168, 0, 199, 19};
  // The Sunday name is reddish and the Saturday name bluish; Monday's name uses neither colour.
  EXPECT_GT(image.Count(RGB(255, 127, 127), sunday, 40), 3);
  EXPECT_EQ(0, image.Count(RGB(255, 127, 127), monday, 40));
  EXPECT_GT(image.Count(RGB(127, 127, 255), saturday, 40), 3);
  EXPECT_EQ(0, image.Count(RGB(127, 127, 255), sunday, 40));
}

}  // namespace

}  // namespace VoCarenderPopup_test
