// The older linked file list: links, Release()/initialize() reuse and bounded text fields.
#include "base/VoCompat.h"
#include "data/files/LocalFileList.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace LocalFileList_test {

namespace {

// Names walks from GetFirstFileElm along the next links until null, so the dummy element is never
// listed; the vector's order is the link order the test compares.
std::vector<std::string> Names(LocalFileList& list) {
  std::vector<std::string> names;
  for (LocalFileElement* e = list.GetFirstFileElm(); e != nullptr; e = e->GetNextFileElm())
    names.push_back(e->GetName());
  return names;
}

// An empty list has no first element, yet its last element is the dummy, so CreateFileElm always
// has an element to link after; the first real element then points back to the dummy, not to null.
TEST(LocalFileListTest, AppendsLinksAndReusesAfterReleaseAndInitialize) {
  LocalFileList list;
  EXPECT_EQ(list.GetDummyFileElm(), list.GetLastFileElm());
  EXPECT_EQ(nullptr, list.GetFirstFileElm());
  char a[] = "表示.txt", b[] = "ソフト";
  LocalFileElement* first = list.CreateFileElm();
  first->SetName(a);
  LocalFileElement* second = list.CreateFileElm();
  second->SetName(b);
  EXPECT_EQ(list.GetDummyFileElm(), first->GetPrevFileElm());
  EXPECT_EQ(first, second->GetPrevFileElm());
  EXPECT_EQ(second, list.GetLastFileElm());
  EXPECT_EQ((std::vector<std::string>{"表示.txt", "ソフト"}), Names(list));

  // Release followed by initialize must bring the list back to the same empty state checked at the
  // start, and CreateFileElm must work again afterwards.
  list.Release();
  list.initialize();
  EXPECT_EQ(nullptr, list.GetFirstFileElm());
  EXPECT_EQ(list.GetDummyFileElm(), list.GetLastFileElm());
  list.CreateFileElm()->SetName(b);
  EXPECT_EQ(std::vector<std::string>{"ソフト"}, Names(list));
}

// Each field is cut to its width less one byte for the terminator; with the name's 260 a 500-byte
// text keeps 259 bytes.
TEST(LocalFileListTest, FieldsAreBoundedAndInitializeClearsThem) {
  struct CutCase {
    const char* id;
    void (LocalFileElement::*set)(char*);
    char* (LocalFileElement::*get)();
    size_t width;
  };
  // The widths are in bytes: 260 for the name, 64 for the write time, 32 for the size.
  const CutCase cases[] = {
      {"name", &LocalFileElement::SetName, &LocalFileElement::GetName, 260},
      {"writeTime", &LocalFileElement::SetWriteTime, &LocalFileElement::GetWriteTime, 64},
      {"size", &LocalFileElement::SetSize, &LocalFileElement::GetSize, 32},
  };
  for (const CutCase& c : cases) {
    LocalFileElement e;
    std::string longText(500, 'x');
    (e.*c.set)(&longText[0]);
    EXPECT_EQ(std::string(c.width - 1, 'x'), (e.*c.get)()) << c.id;
    // A double-byte character across the last byte is left out whole.
    std::string edge = std::string(c.width - 2, 'y') + "表";
    (e.*c.set)(&edge[0]);
    // With width-2 'y' bytes the double-byte character would fill the last two bytes and leave no
    // room for the terminator, so the field keeps only the 'y' bytes, e.g. 258 for the name.
    EXPECT_EQ(std::string(c.width - 2, 'y'), (e.*c.get)()) << c.id;
    // Pointing the next link at the element itself shows that initialize clears the link as well
    // as the text fields.
    e.SetNextFileElm(&e);
    e.initialize();
    EXPECT_STREQ("", (e.*c.get)()) << c.id;
    EXPECT_EQ(nullptr, e.GetNextFileElm()) << c.id;
  }
}

}  // namespace

}  // namespace LocalFileList_test
