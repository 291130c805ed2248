// A PDF's page count against what pdfinfo says of the same file: files from Ghostscript, from
// qpdf with object streams (the page tree compressed), hand-made page trees with outlines whose
// /Count is larger than the pages, and the scanner's edge texts.
#include "base/VoCompat.h"
#include "print/VoPdfPageCount.h"
#include "FixtureState.h"
#include "PrintPeers.h"
#include <gtest/gtest.h>

namespace VoPdfPageCountCups_test {

namespace {
class PdfPageCount : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(peers.Load()) << peers.error(); }
  std::string Fixture(const char* name) { return WinePath(peers.PdfsDir() + "/" + name); }
  PrintPeers peers;
};
}  // namespace

TEST_F(PdfPageCount, MatchesPdfinfoOnRealFiles) {
  const char* files[] = {"gs7.pdf", "gs12.pdf", "qpdf12.pdf", "nested.pdf", "nested_objstm.pdf", "outline2.pdf"};
  for (const char* f : files) {
    SCOPED_TRACE(f);
    int expected = peers.Pages(peers.PdfsDir() + "/" + f);
    ASSERT_GT(expected, 0) << peers.error();
    std::string path = Fixture(f);
    EXPECT_EQ(expected, GetPDFPageCount(&path[0]));
  }
}

TEST_F(PdfPageCount, OutlinesAndObjectStreamsGiveThePageTreesCount) {
  struct {
    const char* file;
    int pages;
  } cases[] = {{"nested.pdf", 12}, {"nested_objstm.pdf", 12}, {"outline2.pdf", 2}, {"qpdf12.pdf", 12},
               {"count8.txt", 8},  {"count7.txt", 7},         {"none.txt", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string path = Fixture(c.file);
    EXPECT_EQ(c.pages, GetPDFPageCount(&path[0]));
  }
  char missing[] = "Z:\\no\\such\\file.pdf";
  EXPECT_EQ(0, GetPDFPageCount(missing));
}

TEST(PdfPageCountBytes, StaysWithinTheBytesItIsGiven) {
  const char text[] = "<< /Type /Pages /Count 42 >> << /Type /Outlines /Count 99 >>";
  EXPECT_EQ(42, VoPdfPageCountOf(text, sizeof text - 1));
  // Cut inside the number: only the bytes given are read.
  EXPECT_EQ(4, VoPdfPageCountOf(text, 24));
  EXPECT_EQ(0, VoPdfPageCountOf(text, 10));
  const char pageNotPages[] = "<< /Type /Page /Count 3 >>";
  EXPECT_EQ(0, VoPdfPageCountOf(pageNotPages, sizeof pageNotPages - 1));
}

}  // namespace VoPdfPageCountCups_test
