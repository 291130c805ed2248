// Record files: register, modify and delete by key on a real data-set file, unknown keys,
// keys cut to 15 characters, failed reads and writes reported, and the entry list that stops
// at the first entry returning 0. The form's key edit and mode selector are stood in for by
// the test form's own key and mode (the save step below them is the library's).
#include "base/VoCompat.h"
#include "data/files/FileOperater.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoDataSetFile.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace FileOperater_test {

namespace {

// A form keeping (key, value) records; SaveFile saves with the form's current mode and key,
// or returns 0 when it has no mode (no selector).
class RecordForm : public HasRadioFileOperater {
 public:
  explicit RecordForm(std::vector<std::string>* calls = nullptr, const char* name = "") : calls_(calls), name_(name) {}
  int SaveFile() override {
    if (calls_) calls_->push_back(std::string("save ") + name_);
    if (mode_ == 0) return 0;
    return SaveRecord(mode_, key_.c_str());
  }
  int SetData() override {
    if (calls_) calls_->push_back(std::string("set ") + name_);
    return setResult_;
  }
  int ClearData() override {
    if (calls_) calls_->push_back(std::string("clear ") + name_);
    return 1;
  }
  void SetRowData(VoRow* row) override {
    row->SetCell(1, key_.c_str());
    row->SetCell(2, value_.c_str());
  }

  int mode_ = 0;
  std::string key_, value_;
  int setResult_ = 1;

 private:
  std::vector<std::string>* calls_;
  const char* name_;
};

std::string Records(VoDataSet* set) {
  std::string out;
  for (VoListElement* e = set->GetRowList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoRow* row = static_cast<VoRow*>(e);
    if (!out.empty()) out += ";";
    VoCell* k = row->GetIndexCell(1);
    VoCell* v = row->GetIndexCell(2);
    out += std::string(k ? k->GetStr() : "") + "=" + (v ? v->GetStr() : "");
  }
  return out;
}

TEST(FileOperater, RecordsByModeAndKey) {
  struct Step {
    const char* id;
    int mode;
    const char* key;
    const char* value;
    const char* records;  // in memory and, read back, in the file
  };
  const Step steps[] = {
      {"register-first", HasRadioFileOperater::kRegister, "k1", "one", "k1=one"},
      {"register-goes-on-top", HasRadioFileOperater::kRegister, "k2", "two", "k2=two;k1=one"},
      {"modify-known", HasRadioFileOperater::kModify, "k1", "uno", "k2=two;k1=uno"},
      {"modify-unknown-adds-on-top", HasRadioFileOperater::kModify, "k9", "nine", "k9=nine;k2=two;k1=uno"},
      {"delete-unknown-changes-nothing", HasRadioFileOperater::kDelete, "zz", "", "k9=nine;k2=two;k1=uno"},
      {"delete-known", HasRadioFileOperater::kDelete, "k2", "", "k9=nine;k1=uno"},
      {"register-15", HasRadioFileOperater::kRegister, "ABCDEFGHIJKLMNO", "15", "ABCDEFGHIJKLMNO=15;k9=nine;k1=uno"},
      // A 17-character key finds the row by its first 15; the form then stores all 17.
      {"modify-by-first-15", HasRadioFileOperater::kModify, "ABCDEFGHIJKLMNOPQ", "17",
       "ABCDEFGHIJKLMNOPQ=17;k9=nine;k1=uno"},
      {"delete-compares-whole-stored-key", HasRadioFileOperater::kDelete, "ABCDEFGHIJKLMNOPQ", "",
       "ABCDEFGHIJKLMNOPQ=17;k9=nine;k1=uno"},
      {"delete-last-left", HasRadioFileOperater::kDelete, "k1", "", "ABCDEFGHIJKLMNOPQ=17;k9=nine"},
  };
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("records.dat");
  RecordForm form;
  form.SetFilePath(&path[0]);
  for (const Step& s : steps) {
    form.mode_ = s.mode;
    form.key_ = s.key;
    form.value_ = s.value;
    EXPECT_EQ(1, form.SaveFile()) << s.id;
    EXPECT_EQ(s.records, Records(form.GetDataSet())) << s.id;
    RecordForm reader;
    reader.SetFilePath(&path[0]);
    ASSERT_EQ(1, reader.ReadFile()) << s.id;
    EXPECT_EQ(s.records, Records(reader.GetDataSet())) << s.id;
  }
  EXPECT_EQ(0, boxes.count());
}

TEST(FileOperater, UnknownModeWritesNothing) {
  ScopedTempDir dir;
  std::string path = dir.File("none.dat");
  RecordForm form;
  form.SetFilePath(&path[0]);
  form.mode_ = 12345;
  form.key_ = "k";
  EXPECT_EQ(1, form.SaveFile());
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
}

TEST(FileOperater, FailedFileOperationsAreReported) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  RecordForm form;
  std::string missing = dir.File("missing.dat");
  form.SetFilePath(&missing[0]);
  EXPECT_EQ(0, form.ReadFile());
  EXPECT_EQ(-7, form.GetFile()->GetResult());
  // A folder stands where the file should be written.
  std::string folder = dir.File("folder");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  form.SetFilePath(&folder[0]);
  form.mode_ = HasRadioFileOperater::kRegister;
  form.key_ = "k";
  EXPECT_EQ(0, form.SaveFile());
  EXPECT_EQ(-7, form.GetFile()->GetResult());
  ASSERT_EQ(3, boxes.count());  // two for the read, one for the write
  EXPECT_EQ("書込みエラー", boxes.last()->caption);
}

TEST(FileOperater, PathIsBoundedAndTheFileIsBoundToTheDataSet) {
  RecordForm form;
  EXPECT_STREQ("", form.GetFilePath());
  std::string longPath = std::string(254, 'p') + "表";  // 256 bytes: the kanji does not fit
  form.SetFilePath(&longPath[0]);
  EXPECT_EQ(std::string(254, 'p'), form.GetFilePath());
  VoDataSetFile* file = static_cast<VoDataSetFile*>(form.GetFile());
  EXPECT_EQ(form.GetDataSet(), file->GetDataSet());
}

TEST(FileOperaterList, RunsEntriesInOrderUntilOneReturnsZero) {
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::vector<std::string> calls;
  RecordForm a(&calls, "a"), b(&calls, "b"), c(&calls, "c");
  std::string pa = dir.File("a.dat"), pb = dir.File("b.dat"), pc = dir.File("c.dat");
  a.SetFilePath(&pa[0]);
  b.SetFilePath(&pb[0]);
  c.SetFilePath(&pc[0]);
  a.mode_ = HasRadioFileOperater::kRegister;
  a.key_ = "x";
  c.mode_ = HasRadioFileOperater::kRegister;  // b has no mode: saving stops there
  {
    FileOperaterList list;
    list.AddElement(&a);
    list.AddElement(&b);
    list.AddElement(&c);
    EXPECT_EQ(&a, list.GetIndexFileOperaterList(1));
    EXPECT_EQ(&c, list.GetIndexFileOperaterList(3));
    EXPECT_EQ(nullptr, list.GetIndexFileOperaterList(0));
    EXPECT_EQ(nullptr, list.GetIndexFileOperaterList(4));

    list.SaveList();
    EXPECT_EQ((std::vector<std::string>{"save a", "save b"}), calls);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(pa.c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(pc.c_str()));

    calls.clear();
    b.setResult_ = 0;
    list.SetDataList();
    EXPECT_EQ((std::vector<std::string>{"set a", "set b"}), calls);
    calls.clear();
    list.ClearList();
    EXPECT_EQ((std::vector<std::string>{"clear a", "clear b", "clear c"}), calls);

    // a's file reads; b's is missing, so reading stops at b.
    list.ReadList();
    EXPECT_EQ("x=", Records(a.GetDataSet()));
    list.Release();  // the entries stay alive: they are not the list's
  }
  // The list is gone; the entries still work.
  EXPECT_EQ(1, a.ReadFile());
  EXPECT_EQ(2, boxes.count());  // b's failed read
}

}  // namespace

}  // namespace FileOperater_test
