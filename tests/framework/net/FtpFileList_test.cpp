// The server listing's entry list: copying an entry, finding one by its exact name, bounded
// setters, and emptying the list for reuse.
#include "base/VoCompat.h"
#include "net/FtpFileList.h"

#include <gtest/gtest.h>

#include <string>

namespace FtpFileList_test {

TEST(FtpFileList, SearchFindsTheExactName) {
  FtpFileList list;
  list.CreateFileElm()->SetName((char*)"other.csv");
  FtpFileElement* data = list.CreateFileElm();
  data->SetName((char*)"Data.csv");
  EXPECT_EQ(list.SearchFileElm((char*)"Data.csv"), data);
  EXPECT_EQ(list.SearchFileElm((char*)"data.csv"), nullptr);
  EXPECT_EQ(list.SearchFileElm((char*)"Data"), nullptr);
}

TEST(FtpFileList, CopyOfAnEntryHasEveryFieldButTheLinks) {
  FtpFileList list;
  FtpFileElement* source = list.CreateFileElm();
  source->SetDirectoryBL(1);
  source->SetPermition((char*)"rwxr-xr-x");
  source->SetDircount((char*)"3");
  source->SetOwner((char*)"owner");
  source->SetOwnerGroup((char*)"group");
  source->SetSize((char*)"4096");
  source->SetWriteTime((char*)"2024/05/01 09:05");
  source->SetName((char*)"名前");
  source->SetPath((char*)"/a/名前");
  source->IsNeedUpdate(1);
  source->SetModifiTime(1714521900);
  FtpFileElement* copy = list.CreateFileElm(source);
  ASSERT_NE(copy, source);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(copy->GetPrevElement(), source);
  EXPECT_EQ(copy->GetNextElement(), nullptr);
  EXPECT_EQ(copy->GetDirectoryBL(), 1);
  EXPECT_STREQ(copy->GetPermition(), "rwxr-xr-x");
  EXPECT_STREQ(copy->GetDircount(), "3");
  EXPECT_STREQ(copy->GetOwner(), "owner");
  EXPECT_STREQ(copy->GetOwnerGroup(), "group");
  EXPECT_STREQ(copy->GetSize(), "4096");
  EXPECT_STREQ(copy->GetWriteTime(), "2024/05/01 09:05");
  EXPECT_STREQ(copy->GetName(), "名前");
  EXPECT_STREQ(copy->GetPath(), "/a/名前");
  EXPECT_EQ(copy->IsNeedUpdate(), 1);
  EXPECT_EQ(copy->GetModifiTime(), 1714521900);
}

// Each setter keeps within its field, cutting a Shift-JIS text between characters, and the
// neighbouring fields stay as they were.
TEST(FtpFileList, SettersKeepWithinTheirFields) {
  FtpFileElement e;
  e.SetOwner((char*)"owner");
  e.SetOwnerGroup((char*)"group");
  e.SetSize((char*)"123");
  std::string longText(400, 'z');
  e.SetDircount(&longText[0]);
  e.SetOwner(&longText[0]);
  EXPECT_EQ(std::string(e.GetDircount()), longText.substr(0, 7));
  EXPECT_EQ(std::string(e.GetOwner()), longText.substr(0, 15));
  EXPECT_STREQ(e.GetOwnerGroup(), "group");
  EXPECT_STREQ(e.GetSize(), "123");
  // "あ" is two bytes: seven of them fill 14 bytes, the eighth would split at byte 16.
  e.SetPermition((char*)"ああああああああ");
  EXPECT_STREQ(e.GetPermition(), "あああああああ");
  e.SetName(&longText[0]);
  EXPECT_EQ(strlen(e.GetName()), 259u);
}

TEST(FtpFileList, ReleaseThenInitializeEmptiesForReuse) {
  FtpFileList list;
  for (int i = 0; i < 3; ++i) list.CreateFileElm()->SetName((char*)"x");
  list.Release();
  list.initialize();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetFirstElement(), nullptr);
  FtpFileElement* e = list.CreateFileElm();
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetFirstElement(), e);
  EXPECT_STREQ(e->GetName(), "");
}

}  // namespace FtpFileList_test
