// The older linked file list and the server-folder list: links, Release()/initialize() reuse,
// ownership of each folder's listing, look-up by path and bounded text fields.
#include "base/VoCompat.h"
#include "net/FtpPathFileList.h"
#include "data/files/LocalFileList.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(LocalFileList& list) {
  std::vector<std::string> names;
  for (LocalFileElement* e = list.GetFirstFileElm(); e != nullptr; e = e->GetNextFileElm()) names.push_back(e->GetName());
  return names;
}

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

  list.Release();
  list.initialize();
  EXPECT_EQ(nullptr, list.GetFirstFileElm());
  EXPECT_EQ(list.GetDummyFileElm(), list.GetLastFileElm());
  list.CreateFileElm()->SetName(b);
  EXPECT_EQ(std::vector<std::string>{"ソフト"}, Names(list));
}

TEST(LocalFileListTest, FieldsAreBoundedAndInitializeClearsThem) {
  struct CutCase {
    const char* id;
    void (LocalFileElement::*set)(char*);
    char* (LocalFileElement::*get)();
    size_t width;
  };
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
    EXPECT_EQ(std::string(c.width - 2, 'y'), (e.*c.get)()) << c.id;
    e.SetNextFileElm(&e);
    e.initialize();
    EXPECT_STREQ("", (e.*c.get)()) << c.id;
    EXPECT_EQ(nullptr, e.GetNextFileElm()) << c.id;
  }
}

TEST(FtpPathFileListTest, EachFolderOwnsItsListingAndIsFoundByPath) {
  FtpPathFileList list;
  char root[] = "/data/表示", other[] = "/data/ソフト", name[] = "Data.csv";
  VoFTPPathFileElement* first = list.CreateVoFTPPathFileElement();
  EXPECT_STREQ("", first->GetFilePath());
  ASSERT_NE(nullptr, first->GetFtpFileList());
  EXPECT_EQ(0, first->GetFtpFileList()->GetCount());
  first->SetFilePath(root);
  first->GetFtpFileList()->CreateFileElm()->SetName(name);
  VoFTPPathFileElement* second = list.CreateVoFTPPathFileElement();
  second->SetFilePath(other);
  EXPECT_NE(first->GetFtpFileList(), second->GetFtpFileList());

  struct FindCase {
    const char* id;
    const char* path;
    VoFTPPathFileElement* expected;
  };
  const FindCase cases[] = {
      {"first", "/data/表示", first},
      {"second", "/data/ソフト", second},
      {"prefix", "/data", nullptr},
      {"other-case", "/DATA/ソフト", nullptr},
  };
  for (const FindCase& c : cases) {
    char path[64];
    lstrcpynA(path, c.path, sizeof(path));
    EXPECT_EQ(c.expected, list.SearchVoFTPPathFileElement(path)) << c.id;
  }
  EXPECT_NE(nullptr, first->GetFtpFileList()->SearchFileElm(name));

  // initialize() clears the path and empties the listing but keeps the list object (on an
  // element of its own: it clears the links too).
  VoFTPPathFileElement alone;
  alone.SetFilePath(root);
  FtpFileList* listing = alone.GetFtpFileList();
  listing->CreateFileElm()->SetName(name);
  listing->CreateFileElm()->SetName(name);
  alone.initialize();
  EXPECT_STREQ("", alone.GetFilePath());
  EXPECT_EQ(listing, alone.GetFtpFileList());
  EXPECT_EQ(0, listing->GetCount());
  EXPECT_EQ(nullptr, listing->GetFirstElement());
  listing->CreateFileElm()->SetName(name);
  EXPECT_EQ(1, listing->GetCount());

  std::string longPath(400, 'p');
  second->SetFilePath(&longPath[0]);
  EXPECT_EQ(259u, strlen(second->GetFilePath()));
}

}  // namespace
