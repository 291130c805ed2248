// The older base list and its instance-handle lists: appending and links, VoList never deleting
// its elements while the handle lists own theirs, initialize() of each element kind, and names
// cut to the 64-byte field.
#include "base/VoCompat.h"
#include "lists/VoList.h"
#include "lists/VohInstanceList.h"
#include <gtest/gtest.h>
#include <string>

namespace VoList_test {

namespace {

// Counts destructor runs of CountedElement, so the tests can tell whether a list deleted an
// element; the first test resets it to zero before use.
int g_destroyed = 0;
struct CountedElement : VoListElement {
  ~CountedElement() override { ++g_destroyed; }
};

TEST(VoListTest, BaseListLinksButNeverDeletes) {
  g_destroyed = 0;
  // The elements are heap-allocated outside the list, and the test deletes them itself once the
  // list is gone: a count of 0 after the scope and 2 after the two deletes shows that neither
  // Release() nor the list's destructor freed them.
  CountedElement* a = new CountedElement();
  CountedElement* b = new CountedElement();
  {
    VoList list;
    EXPECT_EQ(nullptr, list.GetFirstElement());
    // An empty VoList reports its sentinel, not null, as the last element, while its first element
    // is null.
    EXPECT_EQ(list.GetDummyElement(), list.GetLastElement());
    list.AddElement(a);
    list.AddElement(b);
    EXPECT_EQ(a, list.GetFirstElement());
    // The first element links back to the sentinel, not to null.
    EXPECT_EQ(list.GetDummyElement(), a->GetPrevElement());
    EXPECT_EQ(b, a->GetNextElement());
    EXPECT_EQ(a, b->GetPrevElement());
    EXPECT_EQ(b, list.GetLastElement());
    list.Release();
    EXPECT_EQ(0, g_destroyed);
    list.initialize();
    EXPECT_EQ(nullptr, list.GetFirstElement());
    EXPECT_EQ(list.GetDummyElement(), list.GetLastElement());
  }
  EXPECT_EQ(0, g_destroyed);
  delete a;
  delete b;
  EXPECT_EQ(2, g_destroyed);

  VoListElement e;
  e.SetID(4);
  // The self-link gives initialize() a non-null next pointer to clear.
  e.SetNextElement(&e);
  e.initialize();
  EXPECT_EQ(0, e.GetID());
  EXPECT_EQ(nullptr, e.GetNextElement());
}

TEST(VohInstanceListTest, HandleListsOwnTheirElements) {
  // Any valid module handle works as a value to store; a null module name gives the current
  // process's handle.
  HINSTANCE self = GetModuleHandleA(nullptr);
  VohInstanceList handles;
  VohInstanceElement* h = handles.CreateHInst();
  EXPECT_EQ(nullptr, h->GetHInst());
  h->SetHInst(self);
  h->SetID(3);
  h->initialize();  // only the handle is cleared
  EXPECT_EQ(nullptr, h->GetHInst());
  EXPECT_EQ(3, h->GetID());
  handles.CreateHInst();
  handles.Release();
  handles.initialize();
  EXPECT_EQ(nullptr, handles.GetFirstElement());

  VohInstTextList named;
  // Writable arrays are used because SetText and SeachElm take non-const char pointers.
  char alpha[] = "alpha";
  char beta[] = "beta";
  char gamma[] = "gamma";
  VohInstTextElement* a = named.CreateHInstText();
  a->SetText(alpha);
  a->SetHInst(self);
  VohInstTextElement* b = named.CreateHInstText();
  b->SetText(beta);
  EXPECT_STREQ("", named.CreateHInstText()->GetText());
  EXPECT_EQ(b, named.SeachElm(beta));
  EXPECT_EQ(nullptr, named.SeachElm(gamma));

  // 100 characters are more than the 64-byte field holds, so 63 bytes are kept and the last byte
  // holds the terminator.
  std::string longName(100, 'n');
  a->SetText(&longName[0]);
  EXPECT_EQ(std::string(63, 'n'), a->GetText());
  a->initialize();
  EXPECT_STREQ("", a->GetText());
  EXPECT_EQ(nullptr, a->GetHInst());
}

}  // namespace

}  // namespace VoList_test
