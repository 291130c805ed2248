// Fiscal years: the lookup of the period that holds a month, the readers of the fiscal-year
// file, and the fiscal-year page's save and load against a real "kaisyanendojyouhou.mst":
// every complete row is kept, in one transaction that keeps the old rows when anything fails.
#include "base/VoCompat.h"
#include "KaisyaNendo.h"
#include "lists/VoStringElement.h"
#include "VoSetteiKaisyaPages.h"
#include "DialogAnswerer.h"
#include "SettingsRig.h"
#include "base/VoTextArg.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace KaisyaNendo_test {

using settings_rig::SettingsFiles;

namespace {

// ---- lookup ----

struct MonthCase {
  // The case's name; PrintTo and the instantiation's name generator both use it, so each id must
  // be unique and a valid test-name identifier.
  const char* id;
  int year, month;
  int found;  // 0 none, else the period's number
};
// Lets gtest name a failing case by its id instead of dumping the struct's bytes.
void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.id; }

class KaisyaNendoLookup : public testing::TestWithParam<MonthCase> {};

TEST_P(KaisyaNendoLookup, FindsThePeriodThatHoldsTheMonth) {
  // Two back-to-back periods numbered 1 and 2, so the number the lookup returns tells which period
  // held the month.
  KaisyaNendoList list;
  // 2024-04 to 2025-03, then 2025-04 to 2026-03.
  int periods[][4] = {{2024, 4, 2025, 3}, {2025, 4, 2026, 3}};
  for (int i = 0; i < 2; ++i) {
    KaisyaNendoElement* e = list.CreateElm();
    e->SetKisuu(i + 1);
    e->SetKisyuHajimeYear(periods[i][0]);
    e->SetKisyuHajimeMonth(periods[i][1]);
    e->SetKisyuOwariYear(periods[i][2]);
    e->SetKisyuOwariMonth(periods[i][3]);
  }
  const MonthCase& c = GetParam();
  KaisyaNendoElement* e = list.GetKaisyaNendoElmYearMonth(c.year, c.month);
  // A null result is compared as 0, which matches the "none" meaning of found == 0.
  EXPECT_EQ(e ? e->GetKisuu() : 0, c.found);
}

// Both edges of period 1 are checked, as is the month right after it (2025-04, the first month of
// period 2); one month before the first period and one after the last must find nothing.
const MonthCase kMonths[] = {
    {"FirstMonth", 2024, 4, 1},  {"LastMonth", 2025, 3, 1}, {"MonthAfterIsTheNextPeriod", 2025, 4, 2},
    {"MonthBefore", 2024, 3, 0}, {"AfterAll", 2026, 4, 0},  {"MidPeriod", 2024, 12, 1},
};
INSTANTIATE_TEST_SUITE_P(Months, KaisyaNendoLookup, testing::ValuesIn(kMonths),
                         [](const testing::TestParamInfo<MonthCase>& info) { return std::string(info.param.id); });

// Only one period, with no number set, so the pointer itself is compared.
TEST(KaisyaNendoLookupAlone, APeriodEndingInMarchDoesNotHoldApril) {
  KaisyaNendoList list;
  KaisyaNendoElement* e = list.CreateElm();
  e->SetKisyuHajimeYear(2024);
  e->SetKisyuHajimeMonth(4);
  e->SetKisyuOwariYear(2025);
  e->SetKisyuOwariMonth(3);
  EXPECT_EQ(list.GetKaisyaNendoElmYearMonth(2024, 4), e);
  EXPECT_EQ(list.GetKaisyaNendoElmYearMonth(2025, 3), e);
  EXPECT_EQ(list.GetKaisyaNendoElmYearMonth(2025, 4), nullptr);
  // The count stays 1, which shows that the lookups added no element.
  EXPECT_EQ(list.GetCount(), 1);
}

// The two bytes at 258 and 259 form one double-byte character; an expected length of 258 means the
// whole pair is dropped rather than keeping the lead byte alone.
TEST(KaisyaNendoElementFields, TextsAreCutAtACharacterBoundary) {
  KaisyaNendoElement e;
  std::string longName(300, 'a');
  longName[258] = '\x95';  // a lead byte at the last place would be split
  longName[259] = '\x5c';
  e.SetKimei(VoTextArg(longName.c_str()));
  EXPECT_EQ(strlen(e.GetKimei()), 258u);
  // initialize empties the name again.
  e.initialize();
  EXPECT_STREQ(e.GetKimei(), "");
}

// ---- the page against the file ----

VoPanelEditElement* RowEdit(VoSetteiKaisyaNendoJyouhou& page, int row, int column) {
  // Columns 0 to 6 follow the order of the Row fields.
  return settings_rig::NendoRowEdit(page, row, column);
}

using Row = std::vector<const char*>;  // name, number, era, first year, first month, last year, last month

// Members are built in declaration order, and both file and page read from files, so files must
// stay first.
struct NendoRig {
  SettingsFiles files;
  std::string file = files.File("kaisyanendojyouhou.mst");
  VoSetteiKaisyaNendoJyouhou page{VoTextArg("年度"), 0, 0, 800, 600, &files.apli};

  void Fill(int row, const Row& values) {
    // Reads exactly seven values, so every Row passed in must have at least seven entries.
    for (int c = 0; c < 7; ++c) RowEdit(page, row, c)->SetCaption(VoTextArg(values[c]));
  }
  // The file as the program's readers see it.
  void Stored(SQLList* rows) {
    // Reads back through the program's own reader, ordered by id, so Ids can be compared as a
    // sequence.
    SetKaisyanendoJyouhouSQLList(VoTextArg("SELECT * FROM kaisyanendojyouhou_tb order by id;"),
                                 VoTextArg(files.dir().c_str()), rows);
  }
};

// A row without an id column gives -1, so a missing key shows up as a mismatch rather than a null
// dereference.
std::vector<int> Ids(SQLList& rows) {
  std::vector<int> ids;
  for (VoListXElement* r = rows.GetFirstElement(); r; r = r->GetNextElement()) {
    SQLListElement* id = static_cast<SQLListRow*>(r)->GetKeyElement(VoTextArg("id"));
    ids.push_back(id ? id->GetValue() : -1);
  }
  return ids;
}

// The expected ids {1,2,4} line up with the rows filled at indexes 1, 2 and 4.
const Row kFirst = {"第1期", "1", "令和", "2024", "4", "2025", "3"};
const Row kSecond = {"第2期", "2", "令和", "2025", "4", "2026", "3"};
const Row kFourth = {"第4期", "4", "令和", "2027", "4", "2028", "3"};

TEST(KaisyaNendoPage, EveryCompleteRowIsSavedAndAnEmptyRowDoesNotEndTheCollection) {
  NendoRig rig;
  rig.Fill(1, kFirst);
  rig.Fill(2, kSecond);
  rig.Fill(4, kFourth);
  // Row 3 is left empty between rows 2 and 4, so the save must carry on past a gap.
  rig.Fill(5, {"途中", "5", "", "2029", "", "", ""});  // incomplete: not kept, and stays edited
  rig.page.Update();

  SQLList stored;
  rig.Stored(&stored);
  EXPECT_EQ(Ids(stored), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(rig.files.status.Text(), "登録しました");
  // A written row counts as unedited after the save; the unwritten row 5 keeps its edited flag.
  EXPECT_EQ(RowEdit(rig.page, 1, 0)->IsUpdate(), 0);
  EXPECT_EQ(RowEdit(rig.page, 5, 0)->IsUpdate(), 1) << "an incomplete row was not saved";

  // Read back into the program's list and into a fresh page.
  KaisyaNendoList list;
  SetListKaisyanendo(&stored, &list);
  // 2027-12 lies inside 2027-04 to 2028-03, so only the fourth period can hold it.
  KaisyaNendoElement* fourth = list.GetKaisyaNendoElmYearMonth(2027, 12);
  ASSERT_NE(fourth, nullptr);
  EXPECT_STREQ(fourth->GetKimei(), "第4期");
  EXPECT_EQ(fourth->GetKisuu(), 4);
  EXPECT_STREQ(fourth->GetNengo(), "令和");
  VoStringList names;
  SetStringListKaisyanendo(&stored, &names);
  ASSERT_EQ(names.GetElmCount(), 3);
  EXPECT_STREQ(names.GetIndexStringElm(2)->GetStr(), "第2期");

  VoSetteiKaisyaNendoJyouhou reloaded(VoTextArg("年度"), 0, 0, 800, 600, &rig.files.apli);
  reloaded.YomikomiSqlElement();
  for (int c = 0; c < 7; ++c) {
    EXPECT_STREQ(RowEdit(reloaded, 4, c)->GetCaption(), kFourth[c]) << c;
    // Row 4 comes back at row 4 and row 3 stays empty, so the gap survives a reload.
    EXPECT_STREQ(RowEdit(reloaded, 3, c)->GetCaption(), "") << c;
  }
  EXPECT_EQ(reloaded.IsUpdate(), 0) << "loaded texts are the initial texts";
}

// The file holds what the page shows: periods the user cleared do not come back at the next
// load. A row with only a name cannot be written and leaves the page edited.
TEST(KaisyaNendoPage, AnEmptiedPageEmptiesTheFile) {
  NendoRig rig;
  rig.Fill(1, kFirst);
  rig.Fill(2, kSecond);
  rig.page.Update();
  ASSERT_EQ(rig.files.status.Text(), "登録しました");

  // Row 1 is cleared and row 2 keeps only a name, which cannot be written.
  rig.Fill(1, {"", "", "", "", "", "", ""});
  rig.Fill(2, {"名だけ", "", "", "", "", "", ""});
  rig.page.Update();
  SQLList stored;
  rig.Stored(&stored);
  EXPECT_EQ(Ids(stored), (std::vector<int>{}));
  // The save reports failure because of the name-only row, yet the cleared period 1 and the
  // replaced period 2 are still gone from the file.
  EXPECT_EQ(rig.files.status.Text(), "登録できませんでした");
  EXPECT_EQ(RowEdit(rig.page, 1, 0)->IsUpdate(), 0) << "the emptied row is as the file holds it";
  EXPECT_EQ(rig.page.IsUpdate(), 1) << "the name-only row was not written";

  // With row 2 cleared too, no row is left unwritten, so the page reports itself unedited.
  rig.Fill(2, {"", "", "", "", "", "", ""});
  rig.page.Update();
  EXPECT_EQ(rig.page.IsUpdate(), 0);
  VoSetteiKaisyaNendoJyouhou reloaded(VoTextArg("年度"), 0, 0, 800, 600, &rig.files.apli);
  reloaded.YomikomiSqlElement();
  EXPECT_STREQ(RowEdit(reloaded, 1, 0)->GetCaption(), "");
  EXPECT_STREQ(RowEdit(reloaded, 2, 0)->GetCaption(), "");
}

// A CHECK constraint refuses the name 'bad', so the third insert fails after the first two
// succeeded.
TEST(KaisyaNendoPage, AFailingRowRollsTheWholeSaveBack) {
  NendoRig rig;
  // A table that refuses one name: the third row's insert fails after two were written.
  ASSERT_TRUE(settings_rig::RunSql(
      rig.file,
      "CREATE TABLE 'kaisyanendojyouhou_tb' (id INT PRIMARY KEY,kimei TEXT CHECK (kimei <> 'bad'),kisuu TEXT,nengo "
      "TEXT,kisyuhajime_nen TEXT,kisyuhajime_tuki TEXT,kisyuowari_nen TEXT,kisyuowari_tuki TEXT,sonota1 TEXT,sonota2 "
      "TEXT,sonota3 TEXT,sonota4 TEXT,sonota5 TEXT,sonota6 TEXT,sonota7 TEXT,sonota8 TEXT)"));
  // The old row has id 7, so a surviving old row cannot be confused with the new ids 1 to 3.
  ASSERT_TRUE(settings_rig::RunSql(rig.file,
                                   "INSERT INTO kaisyanendojyouhou_tb (id,kimei,kisyuhajime_nen,kisyuhajime_tuki,"
                                   "kisyuowari_nen,kisyuowari_tuki) VALUES (7,'old','2020','4','2021','3');"));
  rig.Fill(1, kFirst);
  rig.Fill(2, kSecond);
  rig.Fill(3, {"bad", "3", "", "2026", "4", "2027", "3"});
  // Answers the error box that the failing row raises, so Update does not block on it.
  DialogAnswerer answerer;  // the failing row's "dberror" box
  rig.page.Update();

  SQLList stored;
  rig.Stored(&stored);
  EXPECT_EQ(Ids(stored), (std::vector<int>{7})) << "the old rows stay, none of the new ones";
  EXPECT_EQ(rig.files.status.Text(), "登録できませんでした");
  // After the rollback the page still holds unsaved edits.
  EXPECT_EQ(rig.page.IsUpdate(), 1);
}

TEST(KaisyaNendoPage, AMissingFileLoadsAnEmptyTableAndIsNotCreated) {
  NendoRig rig;
  rig.page.YomikomiSqlElement();
  EXPECT_EQ(rig.page.IsUpdate(), 0);
  EXPECT_STREQ(RowEdit(rig.page, 1, 0)->GetCaption(), "");
  // Loading must not create the file: its attributes still read as missing.
  EXPECT_EQ(GetFileAttributesA(rig.file.c_str()), INVALID_FILE_ATTRIBUTES);
  SQLList untouched;
  // The target holds one element before the read, so an unchanged count proves the reader left it
  // alone.
  untouched.CreateElm();
  SetKaisyanendoJyouhouSQLList(VoTextArg("SELECT * FROM kaisyanendojyouhou_tb;"), VoTextArg(rig.files.dir().c_str()),
                               &untouched);
  EXPECT_EQ(untouched.GetCount(), 1) << "a file that does not open leaves the target as it was";
}

TEST(KaisyaNendoPage, RowsLieUnderTheirHeadersAndScrollUnderAFixedTop) {
  NendoRig rig;
  // A visible 900x700 parent that hosts the page, so real window geometry exists.
  HWND parent =
      CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700, nullptr, nullptr, nullptr, nullptr);
  rig.page.Show(parent, 3);
  ASSERT_TRUE(rig.page.GetHWND());
  // The size message runs the layout at 800x600 before any positions are read.
  SendMessageA(rig.page.GetHWND(), WM_SIZE, 0, MAKELPARAM(800, 600));
  VoPanelEditElement* name1 = RowEdit(rig.page, 1, 0);
  VoPanelEditElement* name2 = RowEdit(rig.page, 2, 0);
  VoPanelEditElement* year = RowEdit(rig.page, 1, 3);
  VoPanelEditElement* month = RowEdit(rig.page, 1, 4);
  // Icon 10..74, title to 74, header 84..109, column headers 119..144, first row one below.
  EXPECT_EQ(name1->GetTop(), 145);
  // Rows are 25 high but step by 24, so neighbouring rows share one border line.
  EXPECT_EQ(name2->GetTop(), 145 + 24);
  EXPECT_EQ(name1->GetHeight(), 25);
  EXPECT_EQ(name1->GetWidth(), 200);
  EXPECT_EQ(year->GetWidth(), 75);
  // Traced: the month edit's left is the year edit's right minus 1, plus a 25-pixel gap, minus 1.
  EXPECT_EQ(month->GetLeft(), year->GetRight() - 1 + 25 - 1);
  // The fixed top, 144, is the column headers' last line, one above the first row at 145.
  EXPECT_EQ(rig.page.GetCanpusPanelArea()->GetFixTop(), 144);
  EXPECT_EQ(rig.page.GetViewHeight(),
            rig.page.GetCanpusPanelArea()->GetTop() + RowEdit(rig.page, 200, 0)->GetBottom() - 1);
  EXPECT_TRUE(rig.page.GetVerticalScroll()->GetHWND()) << "200 rows do not fit";
  // The page is destroyed before its parent.
  DestroyWindow(rig.page.GetHWND());
  DestroyWindow(parent);
}

}  // namespace

}  // namespace KaisyaNendo_test
