// The server-folder list: each folder owns its listing, is found by its exact path, and keeps
// its path within its field; initialize() empties the listing but keeps the list object.
#include "base/VoCompat.h"
#include "net/FtpPathFileList.h"
#include <gtest/gtest.h>
#include <string.h>
#include <string>

namespace FtpPathFileList_test {

namespace {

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

}  // namespace FtpPathFileList_test
