// The listing parser on the lines a UNIX-style FTP server sends: folders and files, names with
// blanks and Japanese names, a clock time or a year, unknown months, lines that must be left
// out (a last line without CR LF, over-long lines, lines without a name), and the bounded
// fields.
#include "base/VoCompat.h"
#include "net/VoFtpListing.h"
#include "net/VoFtpListingInternal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VoFtpListing_test {

namespace {

// The local date and time (run-time library's view, as every file time of the library) that a
// modification time stands for, as "yyyy/mm/dd hh:mm:ss".
std::string LocalText(__int64 seconds) {
  // Converts with the run-time library's local time, or returns "invalid" when conversion fails,
  // so the checks hold in any time zone.
  tm local = {};
  if (_localtime64_s(&local, &seconds) != 0) return "invalid";
  char text[32];
  snprintf(text, sizeof(text), "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
           local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// Collects the elements in list order, so tests can check both order and count.
std::vector<FtpFileElement*> Entries(FtpFileList& list) {
  std::vector<FtpFileElement*> out;
  for (VoListXElement* e = list.GetFirstElement(); e; e = e->GetNextElement()) out.push_back((FtpFileElement*)e);
  return out;
}

struct LineCase {
  const char* id;
  // The expected values below are the fields as the parser stores them, each as text.
  const char* line;  // with its CR LF
  int folder;
  const char* permissions;
  const char* links;
  const char* owner;
  const char* group;
  const char* size;
  const char* name;
  const char* writeTime;
};

// An unknown month leaves the month part empty between its two slashes, blanks inside a name are
// kept, and a link line stays a non-folder whose name keeps " -> target".
const LineCase kLines[] = {
    {"folder-with-space", "drwxr-xr-x    2 1000     1000         4096 Mar 05  2019 my folder\r\n", 1, "rwxr-xr-x", "2",
     "1000", "1000", "4096", "my folder", "2019/03/05 00:00"},
    {"file-with-year", "-rw-r--r--    1 999      0              9 Mar 05  2020 old.txt\r\n", 0, "rw-r--r--", "1", "999",
     "0", "9", "old.txt", "2020/03/05 00:00"},
    {"japanese-name", "-rw-r--r--    1 ftp      ftp           20 Nov 30  2022 日本語ファイル.txt\r\n", 0, "rw-r--r--",
     "1", "ftp", "ftp", "20", "日本語ファイル.txt", "2022/11/30 00:00"},
    {"unknown-month", "-rw-r--r--    1 ftp      ftp            5 Foo 07  2021 x.txt\r\n", 0, "rw-r--r--", "1", "ftp",
     "ftp", "5", "x.txt", "2021//07 00:00"},
    {"blanks-inside-name", "-rw-r--r-- 1 a b 1 Jan 01  2018 two  blanks  here\r\n", 0, "rw-r--r--", "1", "a", "b", "1",
     "two  blanks  here", "2018/01/01 00:00"},
    {"link-line", "lrwxrwxrwx 1 a b 7 Feb 02  2017 link -> target\r\n", 0, "rwxrwxrwx", "1", "a", "b", "7",
     "link -> target", "2017/02/02 00:00"},
};

}  // namespace

TEST(VoFtpListing, FieldsOfEachLineForm) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.id);
    FtpFileList list;
    // The given year does not apply to these lines, since each carries its own year, which the
    // expected write times use.
    SetFtpFileList(&list, (char*)c.line, (char*)"2024", (char*)"/base");
    std::vector<FtpFileElement*> entries = Entries(list);
    ASSERT_EQ(entries.size(), 1u);
    FtpFileElement* e = entries[0];
    EXPECT_EQ(e->GetDirectoryBL(), c.folder);
    EXPECT_STREQ(e->GetPermition(), c.permissions);
    EXPECT_STREQ(e->GetDircount(), c.links);
    EXPECT_STREQ(e->GetOwner(), c.owner);
    EXPECT_STREQ(e->GetOwnerGroup(), c.group);
    EXPECT_STREQ(e->GetSize(), c.size);
    EXPECT_STREQ(e->GetName(), c.name);
    EXPECT_EQ(std::string(e->GetPath()), std::string("/base/") + c.name);
    EXPECT_STREQ(e->GetWriteTime(), c.writeTime);
    // A freshly parsed entry never asks for an update.
    EXPECT_EQ(e->IsNeedUpdate(), 0);
  }
}

TEST(VoFtpListing, YearLineModificationTimeIsLocalMidnight) {
  FtpFileList list;
  // The three-argument form: the modification time is the local midnight of the listed day.
  SetFtpFileList(&list, (char*)"-rw-r--r-- 1 a b 9 Mar 05  2020 old.txt\r\n", (char*)"2024");
  ASSERT_EQ(list.GetCount(), 1);
  FtpFileElement* e = (FtpFileElement*)list.GetFirstElement();
  EXPECT_EQ(LocalText(e->GetModifiTime()), "2020/03/05 00:00:00");
  // The three-argument form leaves the path empty.
  EXPECT_STREQ(e->GetPath(), "");
}

// A clock time means a recent entry: the given year's, or the year before when its month is
// still to come in the current month's year.
TEST(VoFtpListing, ClockTimeEntriesTakeTheGivenYearOrTheOneBefore) {
  // Rule traced by the cases: an entry month later than the current month means the year before
  // the given one, so Jul seen in month 6 and Dec seen in month 1 go back a year, while Jan seen
  // in month 12 keeps the given year.
  const struct {
    const char* id;
    int currentMonth;
    const char* entryMonth;
    const char* writeTime;
  } cases[] = {
      {"earlier-month", 6, "Mar", "2031/03/02 10:20"},
      {"same-month", 6, "Jun", "2031/06/02 10:20"},
      {"next-month", 6, "Jul", "2030/07/02 10:20"},
      {"december-seen-in-january", 1, "Dec", "2030/12/02 10:20"},
      {"january-seen-in-january", 1, "Jan", "2031/01/02 10:20"},
      {"january-seen-in-december", 12, "Jan", "2031/01/02 10:20"},
      {"december-seen-in-december", 12, "Dec", "2031/12/02 10:20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    std::string line = std::string("-rw-r--r-- 1 a b 3 ") + c.entryMonth + " 02 10:20 f.txt\r\n";
    FtpFileList list;
    // The current month is passed in, so the result does not depend on the clock.
    VoParseFtpListingInMonth(&list, line.c_str(), "2031", "/d", c.currentMonth);
    ASSERT_EQ(list.GetCount(), 1);
    FtpFileElement* e = (FtpFileElement*)list.GetFirstElement();
    EXPECT_STREQ(e->GetWriteTime(), c.writeTime);
    // The modification time shows the same local time as the write text, with seconds of zero.
    EXPECT_EQ(LocalText(e->GetModifiTime()), std::string(c.writeTime) + ":00");
    EXPECT_STREQ(e->GetPath(), "/d/f.txt");
  }
}

// Within the current month, an entry dated after today (beyond a day of time-zone slack) lies
// in the future and is last year's: fetched every time otherwise.
TEST(VoFtpListing, AnEntryLaterInTheCurrentMonthIsLastYears) {
  // The entry is on day 20 of the current month: current day 20 or 19 keeps the given year, while
  // 18 or 1 puts it in the year before, so more than one day ahead means last year.
  const struct {
    const char* id;
    int currentDay;
    const char* writeTime;
  } cases[] = {
      {"today", 20, "2031/06/20 10:20"},
      {"tomorrow-of-a-server-ahead", 19, "2031/06/20 10:20"},
      {"two-days-ahead", 18, "2030/06/20 10:20"},
      {"first-of-the-month", 1, "2030/06/20 10:20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    FtpFileList list;
    VoParseFtpListingOnDay(&list, "-rw-r--r-- 1 a b 3 Jun 20 10:20 f.txt\r\n", "2031", "/d", 6, c.currentDay);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_STREQ(((FtpFileElement*)list.GetFirstElement())->GetWriteTime(), c.writeTime);
  }
}

// The exported forms take the month from the clock: an entry of this month is this year's.
TEST(VoFtpListing, ExportedFormsUseTodaysMonth) {
  // wMonth runs from 1 to 12, so subtracting one indexes this table directly.
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::string line = std::string("-rw-r--r-- 1 a b 3 ") + kMonths[now.wMonth - 1] + " 02 10:20 f.txt\r\n";
  FtpFileList withFolder, withoutFolder;
  SetFtpFileList(&withFolder, &line[0], (char*)"2031", (char*)"/d");
  SetFtpFileList(&withoutFolder, &line[0], (char*)"2031");
  for (FtpFileList* list : {&withFolder, &withoutFolder}) {
    ASSERT_EQ(list->GetCount(), 1);
    // Only the year and its slash are checked, since day and time come straight from the line.
    EXPECT_EQ(std::string(((FtpFileElement*)list->GetFirstElement())->GetWriteTime()).substr(0, 5), "2031/");
  }
}

// Left out: "total 12", which has no name; a line of 256 bytes or more; a line with an empty name;
// and a last line with no CR LF.
TEST(VoFtpListing, LinesThatAreLeftOut) {
  std::string longName(300, 'n');
  std::string text =
      "total 12\r\n"                               // no name
      "-rw-r--r-- 1 a b 1 Jan 01  2018 first\r\n"  // kept
      "-rw-r--r-- 1 a b 1 Jan 01  2018 " +
      longName +
      "\r\n"                                        // 256 bytes or more
      "-rw-r--r-- 1 a b 1 Jan 01  2018 \r\n"        // blank name
      "-rw-r--r-- 1 a b 1 Jan 01  2018 second\r\n"  // kept
      "-rw-r--r-- 1 a b 1 Jan 01  2018 no-crlf";    // last, unended
  FtpFileList list;
  SetFtpFileList(&list, &text[0], (char*)"2024", (char*)"/x");
  std::vector<FtpFileElement*> entries = Entries(list);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_STREQ(entries[0]->GetName(), "first");
  EXPECT_STREQ(entries[1]->GetName(), "second");
}

// Cut widths shown by the expectations: permissions 15, links 7 ("123456789012" becomes
// "1234567"), owner 15 and size 31, while the fields after them still parse.
TEST(VoFtpListing, OverlongFieldsAreCutAtTheirWidth) {
  std::string owner(40, 'o');
  std::string size(50, '7');
  std::string text = "-rwxrwxrwxrwxrwxrwxrwx 123456789012 " + owner + " grp " + size + " Apr 09  2016 f\r\n";
  FtpFileList list;
  SetFtpFileList(&list, &text[0], (char*)"2024", (char*)"/p");
  ASSERT_EQ(list.GetCount(), 1);
  FtpFileElement* e = (FtpFileElement*)list.GetFirstElement();
  EXPECT_EQ(std::string(e->GetPermition()), std::string("rwxrwxrwxrwxrwxrwxrwx").substr(0, 15));
  EXPECT_STREQ(e->GetDircount(), "1234567");
  EXPECT_EQ(std::string(e->GetOwner()), owner.substr(0, 15));
  EXPECT_STREQ(e->GetOwnerGroup(), "grp");
  EXPECT_EQ(std::string(e->GetSize()), size.substr(0, 31));
  EXPECT_STREQ(e->GetName(), "f");
  EXPECT_STREQ(e->GetWriteTime(), "2016/04/09 00:00");
}

// The folder is 251 bytes: "/short" gives a 257-byte path that is kept, while the 24 bytes of the
// slash and longer name give 275, and that entry is dropped alone.
TEST(VoFtpListing, PathThatWouldNotFitIsLeftOut) {
  std::string folder = "/" + std::string(250, 'd');
  std::string text =
      "-rw-r--r-- 1 a b 1 Jan 01  2018 short\r\n"
      "-rw-r--r-- 1 a b 1 Jan 01  2018 a-name-that-is-too-long\r\n";
  FtpFileList list;
  SetFtpFileList(&list, &text[0], (char*)"2024", &folder[0]);
  std::vector<FtpFileElement*> entries = Entries(list);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(std::string(entries[0]->GetPath()), folder + "/short");
}

// A second parse adds to the list instead of replacing what it holds.
TEST(VoFtpListing, EntriesAreAppendedToWhatTheListHolds) {
  FtpFileList list;
  SetFtpFileList(&list, (char*)"-rw-r--r-- 1 a b 1 Jan 01  2018 one\r\n", (char*)"2024");
  SetFtpFileList(&list, (char*)"-rw-r--r-- 1 a b 1 Jan 01  2018 two\r\n", (char*)"2024");
  std::vector<FtpFileElement*> entries = Entries(list);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_STREQ(entries[1]->GetName(), "two");
}

// Only an exact capitalised three-letter abbreviation is converted to its two-digit number; any
// other text leaves out untouched.
TEST(VoFtpListing, MonthAbbreviations) {
  struct Case {
    const char* id;
    const char* month;
    const char* out;
  } cases[] = {
      {"jan", "Jan", "01"}, {"jun", "Jun", "06"},      {"dec", "Dec", "12"},   {"lower-case", "jan", "xx"},
      {"empty", "", "xx"},  {"long", "January", "xx"}, {"number", "01", "xx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // out starts as "xx", so an unchanged value shows that nothing was written.
    char out[8] = "xx";
    GetUnixMonthConvert((char*)c.month, out);
    EXPECT_STREQ(out, c.out);
  }
}

}  // namespace VoFtpListing_test
