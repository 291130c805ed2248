// Date elements on a real canvas form with the area's real calendar popup: the factory makes
// the popup's window and binds it; Enter opens the popup under the element on the caption's
// date (today's month for an empty or unreadable caption); a day chosen in the popup becomes
// the caption with the separator, updates the weekday label and is reported; the popup's lost
// focus closes the element; a second date element takes the popup over; the right-click menu
// greys "削除" unless deleting is allowed; the box is drawn in the colours of its state.
// Presses on the box need the real cursor: see the Input tests.
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPanelLabelElements.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "CanvasFormRig.h"
#include "MenuProbe.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelCarenderElement_test {

namespace {
using canvas_rig::CountCommand;
using canvas_rig::Listener;
// A writable empty caption for the factory calls, which take char*.
char kEmpty[] = "";

using DateForm = canvas_rig::CommandForm<>;

// The window's rectangle in screen coordinates; the popup's height is read from it.
RECT ScreenRect(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

// The first in-month cell of the popup's grid: the month it shows.
DayElement* FirstOfMonth(VoCarenderPopup* popup) {
  DayRowList* rows = popup->GetCarenderDay()->GetDayRowList();
  // Goes through the rows, then the cells of each row, so the cell returned is the first in-month
  // one in grid order.
  for (DayElementList* row = rows->GetFirstRow(); row; row = DayRowList::NextRow(row)) {
    for (DayElement* day = row->GetFirstDay(); day; day = DayElementList::NextDay(day)) {
      if (day->GetMonthValue() == 1) return day;
    }
  }
  // A grid with no in-month cell gives null, which the tests assert against.
  return nullptr;
}

// A form with one date element at content (20, 30), 120 x 24, shown on a real parent.
struct DateRig {
  // The caption goes through a std::string because the factory takes char*. The element is made
  // before the form is shown, and the area's window is read only after form.Show.
  explicit DateRig(const char* caption = "2024-03-05") : listener(parent.hwnd()) {
    std::string text = caption;
    e = form.CreateVoPanelCarenderElement(&text[0], 20, 30, 120, 24);
    e->SetSeparator(const_cast<char*>("-"));
    // The listener is bound to the recorded parent, so kValueChanged reports are counted there.
    e->SetListener(&listener);
    form.Show(parent.hwnd(), 7);
    area = form.GetCanpusPanelArea()->GetHWND();
    popup = form.GetCanpusPanelArea()->GetCarenderPop();
    e->Show(area, 9);
  }
  ~DateRig() { DestroyWindow(form.GetHWND()); }
  // Enter on the focused element.
  int Enter() {
    // The qualified call sets the base class's focus flag directly; Enter acts only on a focused
    // element.
    e->VoPanelControlElement::isFocus(1);
    return e->OnKeyDown(area, VK_RETURN, 0);
  }
  // Chooses the cell at 1-based row and column of the open popup as a click on it would.
  void Choose(int row, int column) {
    // Opening leaves row and column at 0, meaning no cell. It is the release on the day grid's
    // window that turns the marked cell into the element's date.
    popup->GetCarenderDay()->SetOnRow(row);
    popup->GetCarenderDay()->SetOnColumn(column);
    popup->UpdateControl();
    SendMessageA(popup->GetCarenderDay()->GetHWND(), WM_LBUTTONUP, 0, 0);
  }
  int PopupHeight() {
    RECT r = ScreenRect(popup->GetHWND());
    return r.bottom - r.top;
  }

  // Members are built in this order because the listener needs the parent's window; the destructor
  // takes the form's window down before the parent member goes.
  RecordingWindow parent{40, 40, 400, 300};
  Listener listener;
  DateForm form;
  VoPanelCarenderElement* e = nullptr;
  HWND area = nullptr;
  VoCarenderPopup* popup = nullptr;
};

// The local date, used to check the cases where a caption gives no valid date.
SYSTEMTIME Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now;
}
}  // namespace

// ---- the form's factory ----

TEST(VoPanelCarenderFactory, BindsTheAreasPopupWhoseWindowTheAreaMakes) {
  // The element is the first entry in the area's mouse-check list, and its caption doubles as the
  // initial caption. Offsets set on the form after the element was made still reach it.
  DateRig rig;
  VoCanpusPanelXArea* area = rig.form.GetCanpusPanelArea();
  ASSERT_NE(rig.popup->GetHWND(), nullptr);
  EXPECT_EQ(rig.e->GetCarenderPop(), rig.popup);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(rig.e), 1);
  EXPECT_EQ(rig.form.GetPanelElmList()->GetCount(), 1);
  EXPECT_STREQ(rig.e->GetCaption(), "2024-03-05");
  EXPECT_STREQ(rig.e->GetInitCaption(), "2024-03-05");
  EXPECT_EQ(rig.e->IsUpdate(), 0);
  rig.form.SetDrawLeft(5);
  rig.form.SetDrawTop(8);
  EXPECT_EQ(rig.e->GetDrawLeft(), 5);
  EXPECT_EQ(rig.e->GetDrawTop(), 8);
  EXPECT_STREQ(rig.e->GetMyClassName(), "VoPanelCarenderElement");
  // Defaults of a new element.
  EXPECT_EQ(rig.e->GetRMenu(), 259);
  EXPECT_EQ(rig.e->GetRSakujyoBl(), 0);
  EXPECT_EQ(rig.e->GetSelectDayElm()->GetYear(), 0);
  EXPECT_EQ(rig.e->GetPolpenC()->GetDefCr(), RGB(178, 178, 178));
  EXPECT_EQ(rig.e->GetPolbuckC()->GetOverCr(), RGB(138, 138, 138));
  EXPECT_EQ(rig.e->GetPolbuckC()->GetSelectCr(), RGB(111, 111, 111));
}

// With no date element, the popup object exists but gets no window.
TEST(VoPanelCarenderFactory, AFormWithoutDateElementsMakesNoPopupWindow) {
  RecordingWindow parent(40, 40, 400, 300);
  DateForm form;
  form.CreateVoPanelEditElement(kEmpty, 0, 0, 50, 20);
  form.Show(parent.hwnd(), 7);
  EXPECT_EQ(form.GetCanpusPanelArea()->GetCarenderPop()->GetHWND(), nullptr);
  DestroyWindow(form.GetHWND());
}

// A date element added after Show still gets the popup's window, and Enter opens it.
TEST(VoPanelCarenderFactory, AfterShowTheElementStillGetsTheCalendar) {
  RecordingWindow parent(40, 40, 400, 300);
  DateForm form;
  form.Show(parent.hwnd(), 7);
  VoPanelCarenderElement* e = form.CreateVoPanelCarenderElement(kEmpty, 10, 10, 100, 24);
  e->Show(form.GetCanpusPanelArea()->GetHWND(), 9);
  EXPECT_EQ(e->GetCarenderPop(), form.GetCanpusPanelArea()->GetCarenderPop());
  EXPECT_NE(e->GetCarenderPop()->GetHWND(), nullptr);
  e->VoPanelControlElement::isFocus(1);
  EXPECT_EQ(e->OnKeyDown(e->GetHWND(), VK_RETURN, 0), 1);
  EXPECT_EQ(e->isSelect(), 1);
  EXPECT_EQ(e->GetCarenderPop()->GetListenerElement(), e);
  DestroyWindow(form.GetHWND());
}

// ---- opening with Enter ----

struct EnterCase {
  const char* id;
  // The caption is read with the rig's "-" separator.
  const char* caption;
  int year, month, day;  // 0: today's date
};
inline void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.id; }

class VoPanelCarenderEnter : public testing::TestWithParam<EnterCase> {};

// Offsets 6 and 11 move the drawn box. The popup must sit under the drawn bottom-left corner in
// screen coordinates, show the caption's year and month with its day marked, and have no cell
// chosen yet.
TEST_P(VoPanelCarenderEnter, OpensUnderTheElementOnTheCaptionsDate) {
  const EnterCase& c = GetParam();
  DateRig rig(c.caption);
  rig.form.SetDrawLeft(6);
  rig.form.SetDrawTop(11);
  EXPECT_EQ(rig.Enter(), 1);
  EXPECT_EQ(rig.e->isSelect(), 1);
  EXPECT_EQ(rig.popup->GetListenerElement(), rig.e);
  SYSTEMTIME now = Now();
  int year = c.year ? c.year : now.wYear;
  int month = c.year ? c.month : now.wMonth;
  int day = c.year ? c.day : now.wDay;
  EXPECT_EQ(rig.popup->GetDays()->GetYear(), year);
  EXPECT_EQ(rig.popup->GetDays()->GetMonth(), month);
  EXPECT_EQ(rig.popup->GetTodayDays()->GetDay(), day);
  // The grid's first in-month cell must belong to the same month the popup reports.
  DayElement* first = FirstOfMonth(rig.popup);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetYear(), year);
  EXPECT_EQ(first->GetMonth(), month);
  // Under the drawn bottom-left corner: content (20, 30 + 24) less the offsets.
  POINT anchor = {20 - 6, 54 - 11};
  // Worked through: (20 - 6, 54 - 11) = (14, 43) in the area, turned into screen coordinates to
  // compare with the element's anchor and the popup's point.
  ClientToScreen(rig.area, &anchor);
  EXPECT_EQ(rig.e->GetAnchor().x, anchor.x);
  EXPECT_EQ(rig.e->GetAnchor().y, anchor.y);
  EXPECT_EQ(rig.popup->GetPopPoint().x, anchor.x);
  EXPECT_EQ(rig.popup->GetPopPoint().y, anchor.y);
  EXPECT_TRUE(IsWindowVisible(rig.popup->GetHWND()));
  // Row and column 0: opening chooses no cell.
  EXPECT_EQ(rig.popup->GetCarenderDay()->GetOnRow(), 0);
  EXPECT_EQ(rig.popup->GetCarenderDay()->GetOnColumn(), 0);
}

// A date is taken only when it is real and written with the set separator. Month 13, 30 February
// 2023, "/" against "-", an empty caption and "abc" all fall back to today.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelCarenderEnter,
                         testing::Values(EnterCase{"year_end", "2023-12-31", 2023, 12, 31},
                                         EnterCase{"leap_day", "2024-02-29", 2024, 2, 29},
                                         EnterCase{"empty", "", 0, 0, 0}, EnterCase{"not_a_date", "abc", 0, 0, 0},
                                         EnterCase{"month_13", "2024-13-01", 0, 0, 0},
                                         EnterCase{"day_30_of_february", "2023-02-30", 0, 0, 0},
                                         EnterCase{"other_separator", "2024/03/05", 0, 0, 0}),
                         [](const testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.id); });

// Enter on an unfocused element and Space on a focused one both return 1 without opening; a
// disabled element returns 0 and leaves the popup without a listener.
TEST(VoPanelCarenderKeys, OnlyEnterOnAFocusedEnabledElementOpens) {
  DateRig rig;
  EXPECT_EQ(rig.e->OnKeyDown(rig.area, VK_RETURN, 0), 1);
  EXPECT_EQ(rig.e->isSelect(), 0) << "not focused";
  rig.e->VoPanelControlElement::isFocus(1);
  EXPECT_EQ(rig.e->OnKeyDown(rig.area, VK_SPACE, 0), 1);
  EXPECT_EQ(rig.e->isSelect(), 0) << "another key";
  rig.e->isEnable(0);
  EXPECT_EQ(rig.e->OnKeyDown(rig.area, VK_RETURN, 0), 0);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(rig.popup->GetListenerElement(), nullptr);
  rig.e->isEnable(1);
  // Enter on an open element opens again instead of closing.
  EXPECT_EQ(rig.Enter(), 1);
  EXPECT_EQ(rig.Enter(), 1);
  EXPECT_EQ(rig.e->isSelect(), 1);
  EXPECT_EQ(rig.e->isFocus(), 1);
}

// ---- choosing a day ----

// The popup opens on March 2024: row 2, column 3 is Tuesday 5 March.
struct ChooseCase {
  const char* id;
  const char* caption;
  const char* separator;
  int row, column;
  const char* expect;
  // The expected text of the weekday label.
  const char* youbi;
  int changes;
};
inline void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.id; }

class VoPanelCarenderChoose : public testing::TestWithParam<ChooseCase> {};

// The form's commands and the parent's records are cleared after opening, so only the redraws and
// reports of the choice are counted.
TEST_P(VoPanelCarenderChoose, WritesTheDayWithTheSeparatorAndReportsIt) {
  const ChooseCase& c = GetParam();
  DateRig rig(c.caption);
  rig.e->SetSeparator(const_cast<char*>(c.separator));
  // The label is made through the form's list and tied to the element as its weekday label.
  VoPanelLabelElement* label = rig.form.GetPanelElmList()->CreateVoPanelLabelElement(kEmpty, 150, 30, 30, 24);
  rig.e->SetYoubiLb(label);
  rig.Enter();
  rig.form.commands.clear();
  rig.parent.Clear();
  rig.Choose(c.row, c.column);
  EXPECT_STREQ(rig.e->GetCaption(), c.expect);
  EXPECT_STREQ(label->GetCaption(), c.youbi);
  EXPECT_EQ(rig.form.Count(vo_cmd::kElementRedraw, label), 1);
  EXPECT_GE(rig.form.Count(vo_cmd::kElementRedraw, rig.e), 1);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, rig.e), c.changes);
  // The popup collapses at once; the element stays marked open until the popup loses the focus.
  EXPECT_EQ(rig.PopupHeight(), 0);
  EXPECT_EQ(rig.e->isSelect(), 1);
}

// March 2024 starts on a Friday, so row 1 runs from Sunday 25 February to Saturday 2 March. Row 2
// column 3 is 5 March, row 4 column 7 is 23 March and row 6 column 7 is 6 April. The same day
// written with "/" or with no separator still reports because the text changes; only
// same_day_again writes the old text and reports nothing.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelCarenderChoose,
                         testing::Values(ChooseCase{"slash", "2024-03-05", "/", 2, 3, "2024/03/05", "火", 1},
                                         ChooseCase{"no_separator", "2024-03-05", "", 2, 3, "20240305", "火", 1},
                                         ChooseCase{"same_day_again", "2024-03-05", "-", 2, 3, "2024-03-05", "火", 0},
                                         ChooseCase{"day_above_nine", "2024-03-05", "-", 4, 7, "2024-03-23", "土", 1},
                                         ChooseCase{"next_months_cell", "2024-03-05", "-", 6, 7, "2024-04-06", "土", 1},
                                         ChooseCase{"long_separator", "2024-03-05", "<sep>::", 1, 1,
                                                    "2024<sep>::02<sep>::25", "日", 1}),
                         [](const testing::TestParamInfo<ChooseCase>& info) { return std::string(info.param.id); });

// A separator longer than 7 characters is cut to its first 7. The chosen day is kept as its own
// date, and the element counts as updated.
TEST(VoPanelCarenderChoice, TheChosenDayIsKeptAndTheSeparatorCut) {
  DateRig rig;
  rig.e->SetSeparator(const_cast<char*>("12345678"));
  EXPECT_STREQ(rig.e->GetSeparator(), "1234567");
  rig.e->SetSeparator(const_cast<char*>("."));
  rig.Enter();
  rig.Choose(2, 3);
  DayElement* kept = rig.e->GetSelectDayElm();
  EXPECT_EQ(kept->GetYear(), 2024);
  EXPECT_EQ(kept->GetMonth(), 3);
  EXPECT_EQ(kept->GetDay(), 5);
  EXPECT_EQ(rig.e->IsUpdate(), 1);
}

// Right after opening no cell is chosen, so the release only collapses the popup; the caption,
// redraws and reports stay untouched.
TEST(VoPanelCarenderChoice, AReleaseWithoutAChosenDayOnlyCollapses) {
  DateRig rig;
  rig.Enter();
  rig.form.commands.clear();
  rig.parent.Clear();
  SendMessageA(rig.popup->GetCarenderDay()->GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_STREQ(rig.e->GetCaption(), "2024-03-05");
  EXPECT_EQ(rig.form.Count(vo_cmd::kElementRedraw, rig.e), 0);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, rig.e), 0);
  EXPECT_EQ(rig.PopupHeight(), 0);
}

// Called directly, the release clears the held flag and returns 1; a disabled element returns 0
// even when lParam names the popup's window.
TEST(VoPanelCarenderChoice, AReleaseNotFromThePopupChangesNothingButTheHeldFlag) {
  DateRig rig;
  rig.Enter();
  rig.e->isOnLbtDown(1);
  EXPECT_EQ(rig.e->OnLButtonUp(rig.area, 0, 0), 1);
  EXPECT_EQ(rig.e->isOnLbtDown(), 0);
  EXPECT_STREQ(rig.e->GetCaption(), "2024-03-05");
  rig.e->isEnable(0);
  EXPECT_EQ(rig.e->OnLButtonUp(rig.area, 0, (LPARAM)rig.popup->GetHWND()), 0);
}

// ---- closing ----

TEST(VoPanelCarenderClose, ThePopupsLostFocusClosesTheElement) {
  DateRig rig;
  rig.Enter();
  // Opened to its full size, as the slide timer leaves it.
  POINT at = rig.e->GetAnchor();
  rig.popup->Move(at.x, at.y, 200, 173, 1);
  rig.form.commands.clear();
  // A focus loss that is not the popup's only drops the focus.
  rig.e->OnKillFocus(rig.area, 0, 0);
  EXPECT_EQ(rig.e->isFocus(), 0);
  EXPECT_EQ(rig.e->isSelect(), 1);
  EXPECT_EQ(rig.PopupHeight(), 173);
  EXPECT_EQ(rig.form.Count(vo_cmd::kElementRedraw, rig.e), 1);
  // The popup's focus loss closes the element and collapses the popup. That brings the element's
  // redraws to 3 in all, with no value reported.
  rig.popup->OnKillFocus(rig.popup->GetHWND(), 0, 0);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(rig.PopupHeight(), 0);
  EXPECT_EQ(rig.form.Count(vo_cmd::kElementRedraw, rig.e), 3);
  EXPECT_EQ(CountCommand(rig.parent, vo_cmd::kValueChanged, rig.e), 0);
}

TEST(VoPanelCarenderClose, ASecondDateElementTakesThePopupOverAndClosesTheFirst) {
  // The second element sits at (20, 80), below the first. Opening it while the first is open moves
  // the popup's listener over and closes the first.
  DateRig rig;
  VoPanelCarenderElement* second = rig.form.CreateVoPanelCarenderElement(kEmpty, 20, 80, 120, 24);
  second->Show(rig.area, 10);
  rig.Enter();
  ASSERT_EQ(rig.popup->GetListenerElement(), rig.e);
  second->VoPanelControlElement::isFocus(1);
  second->OnKeyDown(rig.area, VK_RETURN, 0);
  EXPECT_EQ(rig.e->isSelect(), 0);
  EXPECT_EQ(second->isSelect(), 1);
  EXPECT_EQ(rig.popup->GetListenerElement(), second);
  // The first element's later reports do not reach it any more: a choice goes to the second.
  rig.Choose(2, 3);
  EXPECT_STREQ(rig.e->GetCaption(), "2024-03-05");
  EXPECT_STRNE(second->GetCaption(), "");
}

TEST(VoPanelCarenderClose, AnElementDeletedWhileServedLeavesThePopupWithoutListener) {
  // InitControl on the form drops the element while the popup serves it; the popup must then hold
  // no listener.
  DateRig rig;
  rig.Enter();
  rig.form.InitControl();
  EXPECT_EQ(rig.popup->GetListenerElement(), nullptr);
  // A later choice or focus loss of the popup reaches no freed element.
  rig.Choose(2, 3);
  rig.popup->OnKillFocus(rig.popup->GetHWND(), 0, 0);
  EXPECT_EQ(rig.PopupHeight(), 0);
}

TEST(VoPanelCarenderClose, WithoutAPopupEnterOnlyMarksTheElementOpen) {
  // A bare element list has no area and so no popup; Enter, the release and the focus loss all
  // still return 1.
  RecordingWindow parent(40, 40, 400, 300);
  VoPanelElementList list;
  VoPanelCarenderElement* e = list.CreateVoPanelCarenderElement(kEmpty, 0, 0, 100, 24);
  int one = 1;
  e->SetDrawLeft(&one);
  e->SetDrawTop(&one);
  e->Show(parent.hwnd(), 3);
  e->VoPanelControlElement::isFocus(1);
  EXPECT_EQ(e->OnKeyDown(parent.hwnd(), VK_RETURN, 0), 1);
  EXPECT_EQ(e->isSelect(), 1);
  EXPECT_EQ(e->OnLButtonUp(parent.hwnd(), 0, 0), 1);
  EXPECT_EQ(e->OnKillFocus(parent.hwnd(), 0, 0), 1);
}

// ---- right-click menu ----

namespace {
struct MenuCase {
  const char* id;
  int deleteAllowed;
  int enabled;
  bool greyed;
};
inline void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelCarenderMenu : public testing::TestWithParam<MenuCase> {};

// ReadMenuWhile reads the menu shown during the release: a single item, id 256, the delete entry.
TEST_P(VoPanelCarenderMenu, OffersDeleteGreyedUnlessAllowed) {
  const MenuCase& c = GetParam();
  DateRig rig;
  rig.e->SetRSakujyoBl(c.deleteAllowed);
  rig.e->isEnable(c.enabled);
  MenuSeen seen = ReadMenuWhile([&] { EXPECT_EQ(rig.e->OnRButtonUp(rig.area, 0, 0), 1); });
  ASSERT_EQ(seen.items.size(), 1u);
  EXPECT_EQ(seen.items[0].id, 256u);
  EXPECT_EQ(seen.items[0].text, "削除");
  EXPECT_EQ(seen.items[0].grayed, c.greyed);
}

// The delete item is live only when deleting is allowed and the element is enabled.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelCarenderMenu,
                         testing::Values(MenuCase{"not_allowed", 0, 1, true}, MenuCase{"allowed", 1, 1, false},
                                         MenuCase{"allowed_but_disabled", 1, 0, true}),
                         [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.id); });

// With menu id 1 no menu is found, yet the release still returns 1.
TEST(VoPanelCarenderMenuNone, AMenuIdTheLibraryLacksOpensNothing) {
  DateRig rig;
  rig.e->SetRMenu(1);
  EXPECT_EQ(rig.e->OnRButtonUp(rig.area, 0, 0), 1);
}

// ---- drawing ----

namespace {
// Each table holds the normal, over, select and disabled colours, all distinct, so a pixel tells
// which state drew it.
const COLORREF kFrame[4] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(90, 90, 0)};
const COLORREF kFill[4] = {RGB(250, 240, 230), RGB(230, 250, 240), RGB(240, 230, 250), RGB(200, 200, 200)};
const COLORREF kArrow[4] = {RGB(10, 100, 100), RGB(100, 10, 100), RGB(100, 100, 10), RGB(60, 60, 60)};

// Normal, over, select and disabled colours of a set, from one of the tables above.
void Paint(Colorable* c, const COLORREF (&cr)[4]) {
  c->SetDefCr(cr[0]);
  c->SetOverCr(cr[1]);
  c->SetSelectCr(cr[2]);
  c->SetEnableCr(cr[3]);
}

struct DrawCase {
  const char* id;
  // These flags are fed to isMouseOver, isSelect and isEnable.
  int over, open, enabled;
  int state;  // index into the colour tables
};
inline void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelCarenderDraw : public testing::TestWithParam<DrawCase> {};

// Element at content (11, 6), 100 x 24, offsets 1: drawn at (10, 5) to (110, 29).
TEST_P(VoPanelCarenderDraw, BoxAndArrowTakeTheStatesColours) {
  const DrawCase& c = GetParam();
  VoPanelElementList list;
  VoPanelCarenderElement* e = list.CreateVoPanelCarenderElement(kEmpty, 11, 6, 100, 24);
  int one = 1;
  e->SetDrawLeft(&one);
  e->SetDrawTop(&one);
  Paint(e->GetPenC(), kFrame);
  Paint(e->GetBackGroundC(), kFill);
  Paint(e->GetPolpenC(), kArrow);
  Paint(e->GetPolbuckC(), kArrow);
  e->isMouseOver(c.over);
  e->isSelect(c.open);
  e->isEnable(c.enabled);
  DibDC canvas(130, 40, RGB(255, 255, 255));
  e->Draw(canvas.dc());
  PixelImage image = canvas.Image();
  // Left frame at x 10, top frame at y 5, and fill three rows inside the top.
  EXPECT_TRUE(SameColour(kFrame[c.state], image.At(10, 17)));
  EXPECT_TRUE(SameColour(kFrame[c.state], image.At(60, 5)));
  EXPECT_TRUE(SameColour(kFill[c.state], image.At(60, 8)));
  // The arrow: r = 110, m = 5 + 24 / 2 = 17; top edge on m - 2, inside on m - 1.
  EXPECT_TRUE(SameColour(kArrow[c.state], image.At(103, 15)));
  EXPECT_TRUE(SameColour(kArrow[c.state], image.At(103, 16)));
  // Two rows below m the box shows fill again.
  EXPECT_TRUE(SameColour(kFill[c.state], image.At(103, 19)));
  // Nothing outside the box.
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(9, 17)));
  // Row 29 lies just past the box's 24 rows that start at y 5.
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), image.At(60, 29)));
}

// An open box is drawn as open even under the mouse, and a disabled one as disabled even when over
// and open.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelCarenderDraw,
                         testing::Values(DrawCase{"normal", 0, 0, 1, 0}, DrawCase{"over", 1, 0, 1, 1},
                                         DrawCase{"open", 0, 1, 1, 2}, DrawCase{"open_wins_over_hover", 1, 1, 1, 2},
                                         DrawCase{"disabled", 1, 1, 0, 3}),
                         [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.id); });

TEST(VoPanelCarenderDrawText, ThePlaceholderShowsOnlyForAnEmptyDate) {
  const COLORREF placeholder = RGB(255, 0, 255);
  // Each draw makes its own list and element. Magenta placeholder and black text are counted only
  // in x 10 to 100, left of the arrow drawn near x 103.
  auto draw = [&](const char* caption) {
    VoPanelElementList list;
    std::string text = caption;
    VoPanelCarenderElement* e = list.CreateVoPanelCarenderElement(&text[0], 11, 6, 100, 24);
    int one = 1;
    e->SetDrawLeft(&one);
    e->SetDrawTop(&one);
    e->SetInitLabel("日付");
    e->SetInitLabelCr(placeholder);
    e->GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
    DibDC canvas(130, 40, RGB(255, 255, 255));
    e->Draw(canvas.dc());
    PixelImage image = canvas.Image();
    return std::make_pair(image.Count(placeholder, RECT{10, 5, 100, 29}, 40),
                          image.Count(RGB(0, 0, 0), RECT{10, 5, 100, 29}, 40));
  };
  auto empty = draw("");
  EXPECT_GT(empty.first, 0);
  EXPECT_EQ(empty.second, 0);
  auto dated = draw("2024-03-05");
  EXPECT_EQ(dated.first, 0);
  EXPECT_GT(dated.second, 0);
}

}  // namespace VoPanelCarenderElement_test
