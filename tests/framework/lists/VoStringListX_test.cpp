// Rows and tables of texts: numbering of texts and rows, searches, Release()/initialize(), and
// the real clipboard both ways: a row concatenated onto it, and clipboard text split into rows
// at TAB and CR LF with double-byte cells ("表示", "ソフト") coming back unchanged. Test processes
// run in parallel, so every clipboard case holds a machine-wide named mutex.
#include "base/VoCompat.h"
#include "lists/VoStringListX.h"
#include "ClipboardGuard.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoStringListX_test {

namespace {

using Table = std::vector<std::vector<std::string>>;

// A hidden top-level window to own the clipboard and receive the invalidation.
class ClipboardFixture : public testing::Test {
 protected:
  void SetUp() override {
    window_ = owner_.hwnd();
    ASSERT_NE(nullptr, window_);
  }

  // Places text (or nothing, for null) on the clipboard. The clipboard may be held for a moment
  // by another program of the session, so opening is retried a few times.
  bool PutText(const char* text) {
    if (!owner_.Open()) return false;
    EmptyClipboard();
    bool ok = true;
    if (text != nullptr) {
      size_t size = strlen(text) + 1;
      HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
      memcpy(GlobalLock(memory), text, size);
      GlobalUnlock(memory);
      ok = SetClipboardData(CF_TEXT, memory) != nullptr;
    }
    CloseClipboard();
    return ok;
  }

  std::string GetText() {
    std::string out = "<none>";
    if (!OpenClipboard(window_)) return "<not opened>";
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data != nullptr) {
      out = static_cast<const char*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return out;
  }

  static Table Rows(VoStringListXList& table) {
    Table out;
    for (VoListXElement* r = table.GetFirstElement(); r != nullptr; r = r->GetNextElement()) {
      VoStringListX* row = static_cast<VoStringListX*>(r);
      std::vector<std::string> cells;
      for (VoListXElement* c = row->GetFirstElement(); c != nullptr; c = c->GetNextElement())
        cells.push_back(static_cast<VoStringXElement*>(c)->GetStr());
      out.push_back(cells);
    }
    return out;
  }

  ClipboardOwnerWindow owner_;
  HWND window_ = nullptr;
};

struct ClipCase {
  const char* id;
  std::string text;
  Table expected;
};

TEST_F(ClipboardFixture, ClipboardTextSplitsIntoRows) {
  const std::string cell300(300, 'x');
  std::string hyo200;
  for (int i = 0; i < 200; ++i) hyo200 += "表";
  const ClipCase cases[] = {
      {"tab-and-crlf", "a\tb\r\nc\r\n", {{"a", "b"}, {"c"}}},
      {"no-line-end", "a\tb", {{"a", "b"}}},
      {"trailing-tab", "a\t", {{"a"}}},
      {"empty-line-in-middle", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
      {"three-tabs", "a\t\t\tb", {{"a", "", "", "b"}}},
      {"lone-cr-stays", "x\ry\r\n", {{"x\ry"}}},
      {"double-byte-cells", "表示\tソフト\r\n能力\r\n", {{"表示", "ソフト"}, {"能力"}}},
      {"long-cell-cut", cell300 + "\tb", {{std::string(259, 'x'), "b"}}},
      // 129 characters fill 258 bytes; the 130th would straddle the 259-byte limit.
      {"long-double-byte-cell", hyo200 + "\r\nz", {{hyo200.substr(0, 258)}, {"z"}}},
  };
  ClipboardLock lock;
  for (const ClipCase& c : cases) {
    ASSERT_TRUE(PutText(c.text.c_str())) << c.id;
    VoStringListXList table;
    EXPECT_EQ(1, table.CreateClipBordTEXT(window_)) << c.id;
    EXPECT_EQ(c.expected, Rows(table)) << c.id;
    EXPECT_EQ(static_cast<int>(c.expected.size()), table.GetCount()) << c.id;
  }
}

TEST_F(ClipboardFixture, NoClipboardTextAddsNothing) {
  ClipboardLock lock;
  ASSERT_TRUE(PutText(nullptr));
  VoStringListXList table;
  table.CreateVoStringListX();
  EXPECT_EQ(0, table.CreateClipBordTEXT(window_));
  EXPECT_EQ(1, table.GetCount());

  // With text, rows are appended after what the table holds and numbered on from it.
  ASSERT_TRUE(PutText("p\tq"));
  EXPECT_EQ(1, table.CreateClipBordTEXT(window_));
  ASSERT_EQ(2, table.GetCount());
  VoStringListX* appended = static_cast<VoStringListX*>(table.GetIndexElementTemp(2));
  ASSERT_NE(nullptr, appended);
  EXPECT_STREQ("q", appended->GetIndexElement(2)->GetStr());
}

TEST_F(ClipboardFixture, RowGoesToClipboardConcatenated) {
  ClipboardLock lock;
  VoStringListX row;
  char tab[] = "\t";
  char crlf[] = "\r\n";
  char a[] = "表示";
  char b[] = "ソフト";
  row.CreateElm(a);
  row.CreateElm(tab);
  row.CreateElm(b);
  row.CreateElm(crlf);
  EXPECT_EQ(1, row.ClipBordCopy());
  EXPECT_EQ("表示\tソフト\r\n", GetText());

  // And back: the round trip keeps the double-byte cells whole.
  VoStringListXList table;
  EXPECT_EQ(1, table.CreateClipBordTEXT(window_));
  EXPECT_EQ((Table{{"表示", "ソフト"}}), Rows(table));

  VoStringListX empty;
  EXPECT_EQ(1, empty.ClipBordCopy());
  EXPECT_EQ("", GetText());
}

TEST(VoStringListXTest, TextsAreNumberedFromThePreviousLast) {
  VoStringListX row;
  char t[] = "t";
  EXPECT_EQ(1u, row.CreateElm()->GetId());
  EXPECT_EQ(2u, row.CreateElm(t)->GetId());
  EXPECT_EQ(3u, row.CreateBoolElm()->GetId());
  row.Delete(3);
  EXPECT_EQ(3u, row.CreateIdElm()->GetId());
  char key[] = "k";
  VoStringXKeyElement* k = row.CreateKeyElm(key, t);
  EXPECT_EQ(4u, k->GetId());
  EXPECT_STREQ("k", k->GetKey());
  EXPECT_EQ(77u, row.CreateIdElm(77, t)->GetId());
  EXPECT_EQ(78u, row.CreateElm()->GetId());
  EXPECT_EQ(6, row.GetCount());
  EXPECT_EQ(nullptr, row.GetIndexElement(0));
  EXPECT_EQ(nullptr, row.GetIndexElement(7));

  std::string longText(300, 'L');
  VoStringXIdElement* cut = row.CreateIdElm(1, &longText[0]);
  EXPECT_EQ(259u, strlen(cut->GetStr()));
  VoStringXKeyElement* cutKey = row.CreateKeyElm(&longText[0], &longText[0]);
  EXPECT_EQ(259u, strlen(cutKey->GetKey()));
}

TEST(VoStringListXTest, SearchesAndCounts) {
  VoStringListX row;
  char a[] = "abc";
  char b[] = "表示";
  char absent[] = "zz";
  VoStringXElement* first = row.CreateElm(a);
  row.CreateElm(b);
  row.CreateElm(a);
  EXPECT_EQ(first, row.FindStr(a));
  EXPECT_EQ(nullptr, row.FindStr(absent));
  EXPECT_EQ(3 + 4 + 3, row.GetAllStringCount());

  row.DeleteElm(row.GetLastElement());
  EXPECT_EQ(2, row.GetCount());
  EXPECT_STREQ("表示", row.GetLastElement()->GetStr());
  EXPECT_EQ(nullptr, row.GetLastElement()->GetNextElement());
}

TEST(VoStringListXTest, ReleaseAndInitializeOfRowsAndTables) {
  VoStringListX row;
  char t[] = "t";
  row.CreateElm(t);
  row.CreateElm(t);
  row.Release();
  EXPECT_EQ(2, row.GetCount());  // left for initialize()
  row.initialize();
  EXPECT_EQ(0, row.GetCount());
  EXPECT_EQ(row.GetDummyElement(), row.GetLastElement());
  EXPECT_EQ(nullptr, row.GetFirstElement());
  EXPECT_EQ(1u, row.CreateElm(t)->GetId());

  VoStringListXList table;
  VoStringListX* r1 = table.CreateVoStringListX();
  VoStringListX* r2 = table.CreateVoStringListX();
  EXPECT_EQ(1u, r1->GetId());
  EXPECT_EQ(2u, r2->GetId());
  r2->CreateElm(t);
  EXPECT_EQ(r2, table.GetIndexElementTemp(2));
  table.Release();
  table.initialize();
  EXPECT_EQ(0, table.GetCount());
  EXPECT_EQ(1u, table.CreateVoStringListX()->GetId());
}

}  // namespace

}  // namespace VoStringListX_test
