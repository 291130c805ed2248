// Result lists on their own: numbering, look-ups with their remembered positions (also after
// the remembered value is deleted), value comparison with leading zeros, copies, and the list
// of named lists.
#include "base/VoCompat.h"
#include "data/sql/SQLList.h"

#include <gtest/gtest.h>

#include <string>

namespace SQLList_test {

namespace {

// The list API takes char* for names and texts; this cast lets the tests pass string literals to
// it.
char* C(const char* text) { return const_cast<char*>(text); }

// Appends one row holding a text value "code" and an integer value "n", and returns it so callers
// can add more values; the list numbers its rows, so the first row on an empty list gets id 1.
SQLListRow* AddCodeRow(SQLList* list, const char* code, int n) {
  SQLListRow* row = list->CreateElm();
  row->CreateElm(C("code"), kSqlTypeText)->SetText(C(code));
  row->CreateElm(C("n"), kSqlTypeInt)->SetValue(n);
  return row;
}

// Every lookup in the steps below starts from the element the previous hit left cached, so their
// order matters: forward, backward past the cache, a miss, then forward and the same element
// again.
TEST(SQLListRow, ValuesAreNumberedAndFoundByNameFromTheLastHit) {
  SQLListRow row;
  // A fresh row reports 1 here, while rows that a batch has sent report 0.
  EXPECT_EQ(row.GetResult(), 1);
  EXPECT_EQ(row.GetFirstElement(), nullptr);
  // An empty row has no first element, but its last element is the dummy head rather than null;
  // the first real element's previous link points back to that head.
  EXPECT_EQ(row.GetLastElement(), row.GetDummyElement());
  const char* names[] = {"a", "b", "c", "d"};
  for (const char* name : names) row.CreateElm(C(name), kSqlTypeInt);
  ASSERT_EQ(row.GetCount(), 4);

  struct Step {
    const char* id;
    const char* name;
    unsigned expectId;  // 0: not found
  } steps[] = {
      {"in-order-a", "a", 1}, {"in-order-b", "b", 2},
      {"in-order-d", "d", 4}, {"backward-to-b", "b", 2},  // behind the cached d: found walking back
      {"missing", "zz", 0},                               // a miss keeps the cache at b
      {"forward-c", "c", 3},  {"self", "c", 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.id);
    // A miss returns null; the steps expect it to leave the cache at the last hit, so the next
    // lookup of "c" walks forward from "b".
    SQLListElement* e = row.GetKeyElement(C(s.name));
    if (s.expectId == 0) {
      EXPECT_EQ(e, nullptr);
    } else {
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->GetId(), s.expectId);
      EXPECT_STREQ(e->GetKey(), s.name);
    }
  }
  // Lookup by 1-based id, in any order relative to the cache; id 9 is past the four values and
  // gives null.
  EXPECT_EQ(row.GetIndexElementTemp(1)->GetKey()[0], 'a');
  EXPECT_EQ(row.GetIndexElementTemp(4)->GetKey()[0], 'd');
  EXPECT_EQ(row.GetIndexElementTemp(2)->GetKey()[0], 'b');
  EXPECT_EQ(row.GetIndexElementTemp(9), nullptr);
}

TEST(SQLListRow, DeletingTheCachedValueLeavesLookupsSound) {
  SQLListRow row;
  row.CreateElm(C("a"), kSqlTypeInt)->SetValue(1);
  row.CreateElm(C("b"), kSqlTypeInt)->SetValue(2);
  row.CreateElm(C("c"), kSqlTypeInt)->SetValue(3);
  SQLListElement* c = row.GetKeyElement(C("c"));
  ASSERT_NE(c, nullptr);
  row.DeleteElm(c);  // last and cached
  EXPECT_EQ(row.GetCount(), 2);
  // With "c" gone, the last pointer moves back to "b", and a lookup of "c" misses instead of
  // finding the removed element through the cache.
  EXPECT_STREQ(row.GetLastElement()->GetKey(), "b");
  EXPECT_EQ(row.GetKeyElement(C("c")), nullptr);
  EXPECT_EQ(row.GetKeyElement(C("a"))->GetValue(), 1);
  row.DeleteElm(row.GetKeyElement(C("a")));  // first and cached
  // "b" is now first, and its previous link is the dummy head, as on an untouched row.
  EXPECT_EQ(row.GetFirstElement()->GetValue(), 2);
  EXPECT_EQ(row.GetFirstElement()->GetPrevElement(), row.GetDummyElement());
  // A new value is numbered after the last one; renumbering closes the gaps.
  EXPECT_EQ(row.CreateElm(C("e"), kSqlTypeInt)->GetId(), 3u);
  // Before renumbering, the values are b (id 2) and e (id 3); renumbering assigns 1..n in list
  // order, so b becomes 1 and e becomes 2.
  row.UpdateIdStruct();
  EXPECT_EQ(row.GetKeyElement(C("e"))->GetId(), 2u);

  // Release frees the values and initialize resets the row, so the next value is numbered 1 again.
  row.Release();
  row.initialize();
  EXPECT_EQ(row.GetCount(), 0);
  EXPECT_EQ(row.GetFirstElement(), nullptr);
  EXPECT_EQ(row.CreateElm(C("f"), kSqlTypeInt)->GetId(), 1u);
}

TEST(SQLListElement, TextsAreOwnedCopies) {
  SQLListElement e;
  // An element with no text reads as an empty string, not null.
  EXPECT_STREQ(e.GetText(), "");
  char source[] = "株式";
  e.SetText(source);
  // Changing the caller's buffer after SetText leaves the stored text alone, so SetText stores a
  // copy.
  source[0] = 'X';
  char* first = e.GetText();
  EXPECT_STREQ(first, "株式");
  char* second = e.GetText();
  EXPECT_STREQ(second, "株式");
  // Passing null resets the text to the empty string.
  e.SetText(nullptr);
  EXPECT_STREQ(e.GetText(), "");

  // Setting the element's own text again keeps it (it must not be freed before the copy).
  e.SetText(const_cast<char*>("東京証券取引所プライム市場の銘柄コード"));
  e.SetText(const_cast<char*>(e.PeekText()));
  EXPECT_STREQ(e.GetText(), "東京証券取引所プライム市場の銘柄コード");

  // A 99-character key goes in and 63 characters come back, so keys are cut to 63 characters.
  char longKey[100];
  memset(longKey, 'k', sizeof(longKey) - 1);
  longKey[99] = '\0';
  e.SetKey(longKey);
  EXPECT_EQ(strlen(e.GetKey()), 63u);
}

// The expected results follow one rule: a probe matches a stored value if the two are equal, or if
// they are equal once the stored value's leading zeros are dropped; the probe's own zeros are
// never dropped. For example, stored "0123" matches probe "123", but stored "123" does not match
// probe "0123". Stored "000" drops to "" and matches the empty probe.
TEST(SQLList, KeyLookupTreatsLeadingZerosOneWay) {
  struct Case {
    const char* id;
    const char* stored;
    const char* probe;
    bool found;
  } cases[] = {
      {"same", "123", "123", true},
      {"stored-zero-probe-plain", "0123", "123", true},
      {"stored-zeros-probe-plain", "00123", "123", true},
      {"stored-plain-probe-zero", "123", "0123", false},
      {"both-zero", "0123", "0123", true},
      {"different", "0124", "123", false},
      {"zero-only", "000", "", true},
      {"japanese", "株式", "株式", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SQLList list;
    // A row with another value comes first, so a match must be found past it and must be row 2.
    AddCodeRow(&list, "9999", 0);
    AddCodeRow(&list, c.stored, 1);
    SQLListRow* row = list.GetIndexKeyStr(C("code"), C(c.probe));
    if (c.found) {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->GetId(), 2u);
    } else {
      EXPECT_EQ(row, nullptr);
    }
  }
}

TEST(SQLList, RowLookups) {
  SQLList list;
  AddCodeRow(&list, "1301", 10);
  AddCodeRow(&list, "1332", 20);
  AddCodeRow(&list, "1333", 20);
  AddCodeRow(&list, "1332", 30);
  ASSERT_EQ(list.GetCount(), 4);

  // Asking for row 3 first leaves it cached, so the lookup of row 1 must search back from the
  // cache.
  EXPECT_EQ(list.GetIndexRow(3)->GetId(), 3u);
  EXPECT_EQ(list.GetIndexRow(1)->GetId(), 1u);  // before the cached row
  EXPECT_EQ(list.GetIndexRow(5), nullptr);
  // Rows are searched in order and the first match is returned; n = 30 is only in row 4.
  EXPECT_EQ(list.GetIndexKeyInt(C("n"), 30)->GetId(), 4u);
  EXPECT_EQ(list.GetIndexKeyInt(C("n"), 99), nullptr);
  EXPECT_EQ(list.GetIndexKeyInt(C("missing"), 10), nullptr);

  // The two-pair form needs both pairs to match; rows 2 and 3 both have n = 20, and row 2 comes
  // first.
  EXPECT_EQ(list.GetIndexKeyInt(C("n"), 20, C("n"), 20)->GetId(), 2u);
  SQLListRow* both = list.GetIndexKeyStr(C("code"), C("1332"), C("code"), C("1332"));
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->GetId(), 2u);

  // The count covers every matching row: rows 2 and 4 have code "1332".
  EXPECT_EQ(list.GetCountStr(C("code"), C("1332")), 2);
  EXPECT_EQ(list.GetCountStr(C("code"), C("0000")), 0);
  // "n" holds integers, so a text probe of "20" counts no rows, although rows 2 and 3 hold 20.
  EXPECT_EQ(list.GetCountStr(C("n"), C("20")), 0);

  // Deleting the cached row must not leave the cache pointing at it.
  SQLListRow* cached = list.GetIndexRow(4);
  // Row 4 is both the last row and the cached row.
  list.DeleteElm(cached);
  EXPECT_EQ(list.GetIndexRow(4), nullptr);
  EXPECT_EQ(list.GetIndexRow(2)->GetId(), 2u);
  // The deleted row's number is reused, because a new row is numbered after the current last row,
  // which is row 3.
  EXPECT_EQ(list.CreateElm()->GetId(), 4u);  // numbered after the last row
}

TEST(SQLList, InitSqlListEmptiesNameColumnsAndRows) {
  SQLList list;
  list.SetListName(C("prices"));
  list.GetColumnList()->CreateElm(C("code"), kSqlTypeText);
  AddCodeRow(&list, "1301", 1);
  // Caching row 1 before the reset checks that InitSqlList drops the cached row as well as the
  // rows.
  list.GetIndexRow(1);
  list.InitSqlList();
  EXPECT_STREQ(list.GetListName(), "");
  EXPECT_EQ(list.GetColumnList()->GetCount(), 0);
  EXPECT_EQ(list.GetColumnList()->GetColumnKeyElement(C("code")), nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetIndexRow(1), nullptr);
  // Row numbering starts again from 1 after the reset.
  EXPECT_EQ(list.CreateElm()->GetId(), 1u);
}

TEST(SQLList, CopiesAreIndependent) {
  SQLList source;
  source.GetColumnList()->CreateElm(C("code"), kSqlTypeText);
  source.GetColumnList()->CreateElm(C("price"), kSqlTypeReal);
  // This blob value points at the caller's array and is sized separately; the copy below is
  // expected to keep the same pointer.
  unsigned char shared[] = {1, 2, 3};
  SQLListRow* row = AddCodeRow(&source, "1301", 5);
  row->CreateElm(C("price"), kSqlTypeReal)->SetDoubleValue(12.5);
  SQLListElement* blob = row->CreateElm(C("shared"), kSqlTypeBlob);
  blob->SetByteData(shared);
  blob->SetDataSize(3);
  SQLListElement* owned = row->CreateElm(C("owned"), kSqlTypeBlob);
  // CopyBytesIn gives the element its own buffer, which the copy duplicates.
  owned->CopyBytesIn("xyz", 3);

  SQLList target;
  // The target starts with a column and a row of its own, so the asserts below show that
  // CopySqlList replaces both instead of merging.
  target.GetColumnList()->CreateElm(C("old"), kSqlTypeInt);
  AddCodeRow(&target, "old", 0);
  CopySqlList(&source, &target);
  ASSERT_EQ(target.GetColumnList()->GetCount(), 2);
  EXPECT_EQ(target.GetColumnList()->GetColumnKeyElement(C("price"))->GetDataGata(), kSqlTypeReal);
  EXPECT_EQ(target.GetColumnList()->GetColumnKeyElement(C("old")), nullptr);
  ASSERT_EQ(target.GetCount(), 1);
  SQLListRow* copy = target.GetIndexRow(1);
  ASSERT_NE(copy, nullptr);
  // Five values were copied: code, n, price, shared and owned.
  EXPECT_EQ(copy->GetCount(), 5);
  EXPECT_EQ(copy->GetKeyElement(C("n"))->GetValue(), 5);
  EXPECT_DOUBLE_EQ(copy->GetKeyElement(C("price"))->GetDoubleValue(), 12.5);
  EXPECT_EQ(copy->GetKeyElement(C("shared"))->GetByteData(), shared);  // shared, not copied
  SQLListElement* ownedCopy = copy->GetKeyElement(C("owned"));
  // The owned bytes were placed in a new buffer, with the same contents.
  EXPECT_NE(ownedCopy->GetByteData(), owned->GetByteData());
  EXPECT_EQ(memcmp(ownedCopy->GetByteData(), "xyz", 3), 0);

  // Changing or deleting the source leaves the copy's texts and owned bytes alone.
  row->GetKeyElement(C("code"))->SetText(C("XXXX"));
  // InitSqlList on the source frees its rows; the copy's text and owned bytes must survive it.
  source.InitSqlList();
  EXPECT_STREQ(copy->GetKeyElement(C("code"))->GetText(), "1301");
  EXPECT_EQ(memcmp(copy->GetKeyElement(C("owned"))->GetByteData(), "xyz", 3), 0);

  // AddSqlList appends numbered rows; CopySqlListColumnList leaves rows alone.
  SQLList more;
  AddCodeRow(&more, "7203", 1);
  AddCodeRow(&more, "7267", 2);
  // AddSqlList copies from the first list to the end of the second; the target already has row 1,
  // so the new rows are numbered 2 and 3 and "7267" gets id 3.
  AddSqlList(&more, &target);
  ASSERT_EQ(target.GetCount(), 3);
  EXPECT_EQ(target.GetIndexKeyStr(C("code"), C("7267"))->GetId(), 3u);
  // "more" has no columns, so copying its column list empties the target's two columns and leaves
  // its three rows.
  CopySqlListColumnList(&more, &target);
  EXPECT_EQ(target.GetColumnList()->GetCount(), 0);
  EXPECT_EQ(target.GetCount(), 3);
}

TEST(SQLListList, NamedListsAreFoundAndOwned) {
  SQLListList lists;
  SQLList* a = lists.CreateElm();
  a->SetListName(C("jpn"));
  AddCodeRow(a, "1301", 1);
  SQLList* b = lists.CreateElm();
  b->SetListName(C("usa"));
  AddCodeRow(b, "AAPL", 2);
  EXPECT_EQ(lists.GetCount(), 2);
  EXPECT_EQ(lists.GetSQLList(C("usa")), b);
  EXPECT_EQ(lists.GetSQLList(C("jpn")), a);
  EXPECT_EQ(lists.GetSQLList(C("eur")), nullptr);
  EXPECT_STREQ(lists.GetSQLList(C("usa"))->GetIndexRow(1)->GetKeyElement(C("code"))->GetText(), "AAPL");
  // Delete takes a 1-based position; "jpn" was created first, and "usa" can still be found at the
  // same address afterwards.
  lists.Delete(1);
  EXPECT_EQ(lists.GetSQLList(C("jpn")), nullptr);
  EXPECT_EQ(lists.GetSQLList(C("usa")), b);
}

}  // namespace

}  // namespace SQLList_test
