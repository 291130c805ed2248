// A data set printed on the cups fixture's queue in a document the caller started, as a program
// does: on every path (pages printed, no page asked, a data set without its column list) the
// document is ended and the printer's context deleted, so no job is left open in the spooler;
// columns whose ids skip a number are printed on the pages they need.
#include "base/VoCompat.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoDataSetPrint.h"
#include "PrintPeers.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoDataSetPrintCups_test {

namespace {
// Whether the spooler still holds the job (a document started and not ended).
bool JobOpen(const std::string& queue, int job) {
  std::string name = queue;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(&name[0], &printer, nullptr)) return false;
  DWORD need = 0;
  BOOL found = GetJobA(printer, (DWORD)job, 1, nullptr, 0, &need);
  bool open = found || GetLastError() == ERROR_INSUFFICIENT_BUFFER;
  ClosePrinter(printer);
  return open;
}
}  // namespace

TEST(DataSetPrintCups, ThePrintersDocumentEndsOnEveryPath) {
  PrintPeers peers;
  ASSERT_TRUE(peers.Load()) << peers.error();
  struct {
    const char* id;
    bool columnList;
    int lastPage;
    int laidOut;
  } cases[] = {
      {"ids that skip numbers: two pages", true, 999, 2},
      {"no page asked", true, 0, 0},
      {"a data set without its column list", false, 999, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    VoDataSet set;
    const int columns[][2] = {{1, 100}, {3, 300}, {5, 250}, {8, 200}};
    for (const auto& column : columns) {
      set.GetColumnList()->CreateColumn(column[0], column[1], ("列" + std::to_string(column[0])).c_str());
    }
    for (int r = 1; r <= 10; ++r) {
      VoRow* row = set.GetRowList()->CreateRow();
      for (const auto& column : columns) row->SetCell(column[0], std::to_string(r * 100 + column[0]).c_str());
    }
    if (!c.columnList) set.SetColumnList(nullptr);

    HDC dc = CreateDCA("WINSPOOL", peers.Queue().c_str(), nullptr, nullptr);
    ASSERT_NE(nullptr, dc);
    std::string doc = UniqueName("dataset");
    DOCINFOA info = {sizeof info, doc.c_str(), nullptr, nullptr, 0};
    int job = StartDocA(dc, &info);
    ASSERT_GT(job, 0);
    ASSERT_TRUE(JobOpen(peers.Queue(), job)) << "the spooler shows a started document";
    // The page laid out at 96 dpi, as the programs lay out theirs.
    int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 96, 96, nullptr);
    SetViewportExtEx(dc, dpi, dpi, nullptr);
    int right = MulDiv(GetDeviceCaps(dc, HORZRES), 96, dpi);
    int bottom = MulDiv(GetDeviceCaps(dc, VERTRES), 96, dpi);
    char title[] = "一覧";
    int laidOut =
        DrawDataSetHDC(dc, 1, c.lastPage, &set, 1, right, bottom, 40, 40, 40, 60, 2, 20, title, 1, 1, 40, bottom - 50);
    EXPECT_EQ(c.laidOut, laidOut);
    bool deleted = GetObjectType(dc) == 0;
    EXPECT_TRUE(deleted) << "the printer's context is deleted";
    EXPECT_FALSE(JobOpen(peers.Queue(), job)) << "the document is ended";
    if (!deleted) {
      // Leave nothing open in the spooler for the tests after this one.
      EndDoc(dc);
      DeleteDC(dc);
    }
    // Every document goes through the queue and out of it (one without pages as a blank sheet),
    // so none is left for the tests after this one.
    std::string pdf = peers.WaitPrinted(doc);
    ASSERT_FALSE(pdf.empty()) << peers.error();
    if (c.laidOut > 0) EXPECT_EQ(c.laidOut, peers.Pages(pdf)) << "the column after the gap has a page of its own";
  }
}

}  // namespace VoDataSetPrintCups_test
