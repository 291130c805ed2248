// The older text list: each element kind's creation, position and text searches (the contained
// text search matching only on character boundaries), number searches, the stable insertion
// sort, moves, Release()/initialize(), and each variant's initialize() touching only its own
// fields.
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "lists/VoStringList.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoStringList_test {

namespace {

// Walks forward, collecting texts, and checks each back link against the element visited just
// before (the sentinel for the first one); then checks that the last pointer and the element count
// agree with the walk.
std::vector<std::string> Texts(VoStringList& list) {
  std::vector<std::string> out;
  VoStringElement* prev = list.GetDummyStringElm();
  for (VoStringElement* e = list.GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    EXPECT_EQ(prev, e->GetPrevStringElm()) << e->GetStr();
    out.push_back(e->GetStr());
    prev = e;
  }
  EXPECT_EQ(prev, list.GetLastStringElm());
  EXPECT_EQ(static_cast<int>(out.size()), list.GetElmCount());
  return out;
}

// t is a by-value copy so that &t[0] is a writable buffer. The buffer is destroyed after each
// iteration, so Texts() can only read the texts back if the list stored a copy of its own.
void Fill(VoStringList& list, const std::vector<std::string>& texts) {
  for (std::string t : texts) list.CreateStringElm(&t[0]);
}

struct SortCase {
  const char* id;
  std::vector<std::string> input;
  int order;
  std::vector<std::string> expected;
};

TEST(VoStringListTest, InsertableSortRelinksInOrder) {
  // The table expects order 0 to sort descending and both 1 and 7 to sort ascending.
  const SortCase cases[] = {
      {"ascending", {"b", "a", "c"}, 1, {"a", "b", "c"}},
      {"descending", {"b", "a", "c"}, 0, {"c", "b", "a"}},
      {"other-order-value-ascends", {"z", "y", "x", "w"}, 7, {"w", "x", "y", "z"}},
      {"reverse-input", {"e", "d", "c", "b", "a"}, 1, {"a", "b", "c", "d", "e"}},
      {"single", {"q"}, 1, {"q"}},
      {"empty", {}, 1, {}},
  };
  for (const SortCase& c : cases) {
    VoStringList list;
    Fill(list, c.input);
    list.InsertableSort(c.order);
    EXPECT_EQ(c.expected, Texts(list)) << c.id;
  }

  // Equal texts keep their order: the elements are relinked, never copied.
  VoStringList list;
  char b[] = "b";
  char a[] = "a";
  // b1 and b2 are compared by identity, not by text: "b a b" sorted ascending becomes "a b b",
  // with b1 at position 2 and b2 at position 3.
  VoStringElement* b1 = list.CreateStringElm(b);
  list.CreateStringElm(a);
  VoStringElement* b2 = list.CreateStringElm(b);
  list.InsertableSort(1);
  EXPECT_EQ(b1, list.GetIndexStringElm(2));
  EXPECT_EQ(b2, list.GetIndexStringElm(3));
  EXPECT_EQ(b2, list.GetLastStringElm());
}

TEST(VoStringListTest, InsertMovesAsTheXLists) {
  const struct {
    const char* id;
    int a, b;
    std::vector<std::string> expected;
  } cases[] = {
      {"later-onto-earlier", 5, 2, {"1", "5", "2", "3", "4"}},
      {"earlier-onto-later", 2, 5, {"1", "3", "4", "5", "2"}},
      {"last-onto-previous", 5, 4, {"1", "2", "3", "5", "4"}},
      {"same", 3, 3, {"1", "2", "3", "4", "5"}},
  };
  for (const auto& c : cases) {
    VoStringList list;
    Fill(list, {"1", "2", "3", "4", "5"});
    // A later element moved onto an earlier one lands just before it (5 onto 2 gives 1 5 2 3 4).
    // An earlier element moved onto a later one lands just after it (2 onto 5 gives 1 3 4 5 2).
    list.Insert(list.GetIndexStringElm(c.a), list.GetIndexStringElm(c.b));
    EXPECT_EQ(c.expected, Texts(list)) << c.id;
  }
}

TEST(VoStringListTest, PositionsAndSearches) {
  VoStringList list;
  Fill(list, {"12", "x", "7", "-3"});
  VoStringElement stranger;
  // GetIndexElm counts from 0, so the third element gives 2. An element not in the list also gives
  // 0, so a result of 0 alone cannot tell the first element from a stranger.
  EXPECT_EQ(0, list.GetIndexElm(list.GetFirstStringElm()));
  EXPECT_EQ(2, list.GetIndexElm(list.GetIndexStringElm(3)));
  EXPECT_EQ(0, list.GetIndexElm(&stranger));
  EXPECT_EQ(nullptr, list.GetIndexStringElm(0));
  EXPECT_EQ(nullptr, list.GetIndexStringElm(5));
  // As in the X lists, the last element wins against an element that is not in the list.
  EXPECT_EQ(list.GetIndexStringElm(4), list.GetRateElement(list.GetIndexStringElm(4), &stranger));
  // The total is a sum of byte lengths: "12" is 2, "x" is 1, "7" is 1 and "-3" is 2, giving 6.
  EXPECT_EQ(2 + 1 + 1 + 2, list.GetAllStringCount());

  // The largest of 12, 7 and -3 is 12. An empty list and a list holding only -5 also give 0, so 0
  // doubles as "nothing found".
  EXPECT_EQ(12, list.SeachMaximumStringElmAble());
  const struct {
    const char* id;
    std::vector<std::string> texts;
    int limit;
    int expected;
  } below[] = {
      {"largest-below", {"12", "3", "9"}, 10, 9},
      {"none-below", {"12", "30"}, 10, 0},
      {"negatives-only", {"-4", "-1"}, 10, 0},
      {"limit-excluded", {"10", "4"}, 10, 4},
  };
  // Each case expects the largest value strictly below the limit, or 0 when there is none;
  // "limit-excluded" shows that 10 itself does not count.
  for (const auto& c : below) {
    VoStringList l;
    Fill(l, c.texts);
    EXPECT_EQ(c.expected, l.SeachTchisaiStringElmAble(c.limit)) << c.id;
  }
  VoStringList empty;
  EXPECT_EQ(0, empty.SeachMaximumStringElmAble());
  VoStringList negative;
  Fill(negative, {"-5"});
  EXPECT_EQ(0, negative.SeachMaximumStringElmAble());

  VoStringList words;
  Fill(words, {"\\", "フト", "abc", "abc"});
  char soft[] = "ソフト";
  char xabcx[] = "xabcx";
  char abc[] = "abc";
  char none[] = "none";
  // "ソ" ends in the byte of '\', which must not count as containing "\".
  EXPECT_EQ(words.GetIndexStringElm(2), words.SeachStringElmAble(soft));
  // The contained search returns the first element whose text appears inside the argument. "abc"
  // lies inside "xabcx", so the element at position 3 is returned, not its duplicate at position
  // 4.
  EXPECT_EQ(words.GetIndexStringElm(3), words.SeachStringElmAble(xabcx));
  // The exact search also returns the first of two equal texts.
  EXPECT_EQ(words.GetIndexStringElm(3), words.SeachStringElm(abc));
  EXPECT_EQ(nullptr, words.SeachStringElm(none));
  EXPECT_EQ(nullptr, words.SeachStringElmAble(none));
  VoStringList withEmpty;
  Fill(withEmpty, {""});
  // An empty text counts as contained in any argument, so it matches even "none".
  EXPECT_EQ(withEmpty.GetFirstStringElm(), withEmpty.SeachStringElmAble(none));
}

TEST(VoStringListTest, ElementKindsAndTheirInitialize) {
  VoStringKeyList list;
  char text[] = "text";
  std::string longKey(300, 'k');
  VoStringKeyElement* k = static_cast<VoStringKeyElement*>(list.CreateStringElm(text, &longKey[0]));
  // Keys are cut at 255 bytes, shorter than the 259 bytes kept for texts.
  EXPECT_EQ(std::string(255, 'k'), k->GetKeyStr());
  VoStringCheckElement* c = static_cast<VoStringCheckElement*>(list.CreateCheckElm(text, 1));
  VoStringIconElement* i = list.CreateIconStringElm(text, LoadIcon(nullptr, IDI_APPLICATION));
  VoStringPenElement* p = list.CreatePenStringElm(text, PS_DASH, 3, RGB(1, 2, 3));
  VoStringFontElement* f = list.CreateFontStringElm(text);
  VoStringColorElement* col = list.CreateColorStringElm(text, RGB(9, 8, 7));
  VoStringElement* plain = list.CreateStringElm(text);
  EXPECT_EQ(7, list.GetElmCount());

  EXPECT_EQ(1, c->GetChecked());
  EXPECT_NE(nullptr, i->GetDefIcon());
  EXPECT_EQ(PS_DASH, p->GetPenStyle());
  EXPECT_EQ(3, p->GetPenWidth());
  EXPECT_EQ(RGB(1, 2, 3), p->GetPenCr());
  EXPECT_EQ(10, f->GetFontable()->GetFontSize());
  EXPECT_EQ(RGB(9, 8, 7), col->GetColorable()->GetDefCr());
  // GetPStyle() with no argument gives a writable array. The indexed getter reads slot 15 but
  // returns 0 for 16 and for -1.
  p->GetPStyle()[15] = 6;
  EXPECT_EQ(6u, p->GetPStyle(15));
  EXPECT_EQ(0u, p->GetPStyle(16));
  EXPECT_EQ(0u, p->GetPStyle(-1));

  // Each variant resets only what it adds: text and links stay.
  VoStringElement* kNext = k->GetNextStringElm();
  k->initialize();
  EXPECT_STREQ("", k->GetKeyStr());
  EXPECT_STREQ("text", k->GetStr());
  EXPECT_EQ(kNext, k->GetNextStringElm());
  c->initialize();
  EXPECT_EQ(0, c->GetChecked());
  EXPECT_STREQ("text", c->GetStr());
  i->initialize();
  EXPECT_EQ(nullptr, i->GetDefIcon());
  p->SetCStyle(2);
  // The pen's initialize() resets its style to 0, its width to 1, its colour and the style slots
  // to 0, and the CStyle value set just above to 0.
  p->initialize();
  EXPECT_EQ(0, p->GetPenStyle());
  EXPECT_EQ(1, p->GetPenWidth());
  EXPECT_EQ(0u, p->GetPenCr());
  EXPECT_EQ(0u, p->GetPStyle(15));
  EXPECT_EQ(0, p->GetCStyle());
  f->GetFontable()->SetFontSize(30);
  f->initialize();
  // The font's initialize() restores the default size of 10, not 0.
  EXPECT_EQ(10, f->GetFontable()->GetFontSize());
  col->initialize();
  // The colour resets to 0xFFFFFF, not to zero.
  EXPECT_EQ(0xFFFFFFu, col->GetColorable()->GetDefCr());
  EXPECT_STREQ("text", col->GetStr());
  EXPECT_EQ(plain, list.GetLastStringElm());

  std::string longText(400, 't');
  plain->SetStr(&longText[0]);
  EXPECT_EQ(259u, strlen(plain->GetStr()));
  plain->initialize();
  EXPECT_STREQ("", plain->GetStr());
  // Unlike the variants above, the plain element's initialize() also clears its links.
  EXPECT_EQ(nullptr, plain->GetPrevStringElm());
  // plain was last and is now cut loose: reset the list before reuse.
  list.Release();
  list.initialize();
  EXPECT_EQ(0, list.GetElmCount());
  EXPECT_EQ(nullptr, list.GetFirstStringElm());
  list.CreateCheckElm(text, 0);
  EXPECT_EQ(1, list.GetElmCount());
}

}  // namespace

}  // namespace VoStringList_test
