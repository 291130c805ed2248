// Saving records through the form's own controls: the key comes from a real key edit and
// the mode from a real register / modify / delete selector, switched by clicks; an entry
// without a selector stops a list's saving.
#include "base/VoCompat.h"
#include "data/files/FileOperater.h"
#include "data/files/VoDataSet.h"
#include "frame/VoTourokuRadioButton.h"
#include "input/VoEdit.h"
#include "DialogAnswerer.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <string>

namespace FileOperaterSaveFile_test {

namespace {
// A writable empty text, because the controls' constructors take char*.
char kEmpty[] = "";

// Reads at most 259 characters plus the terminator, so longer window text is cut.
std::string WindowText(HWND h) {
  char text[260] = "";
  GetWindowTextA(h, text, sizeof text);
  return text;
}

// A form of two fields, key and value, with its mode selector; a row takes both texts.
class EditForm : public HasRadioFileOperater {
 public:
  // The key edit always becomes the main key edit. The selector is only shown and attached when
  // withSelector is true; without it the form has no mode, and SaveFile returns 0.
  explicit EditForm(HWND parent, bool withSelector = true) {
    keyEdit.Show(parent, 101);
    valueEdit.Show(parent, 102);
    SetMainKeyEdit(&keyEdit);
    if (withSelector) {
      selector.Show(parent, 103);
      SetTourokuRadioBt(&selector);
    }
  }
  // The selector is destroyed only if it has a window, since a form built without it never showed
  // it.
  ~EditForm() override {
    DestroyWindow(keyEdit.GetHWND());
    DestroyWindow(valueEdit.GetHWND());
    if (selector.GetHWND()) DestroyWindow(selector.GetHWND());
  }
  int SetData() override { return 1; }
  int ClearData() override { return 1; }
  // Column 1 takes the key edit's text and column 2 the value edit's, the same two columns that
  // Records reads.
  void SetRowData(VoRow* row) override {
    row->SetCell(1, WindowText(keyEdit.GetHWND()).c_str());
    row->SetCell(2, WindowText(valueEdit.GetHWND()).c_str());
  }
  // modeButton 0, 1 or 2 picks the register, modify or delete button. BM_CLICK switches the
  // selector as a user's click would, and this happens before both texts are set.
  void Type(int modeButton, const char* key, const char* value) {
    VoRadioButton* buttons[3] = {selector.GetAddButton(), selector.GetUpdButton(), selector.GetDelButton()};
    SendMessageA(buttons[modeButton]->GetHWND(), BM_CLICK, 0, 0);
    SetWindowTextA(keyEdit.GetHWND(), key);
    SetWindowTextA(valueEdit.GetHWND(), value);
  }

  VoEdit keyEdit{kEmpty, 0, 0, 200, 22};
  VoEdit valueEdit{kEmpty, 0, 30, 200, 22};
  VoTourokuRadioButton selector{kEmpty, 0, 60, 200, 30};
};

// Joins the rows in list order as key=value separated by ';'. A missing cell reads as empty.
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

// Reads a record file back, with no controls of its own.
class Reader : public HasRadioFileOperater {
 public:
  int SetData() override { return 1; }
  int ClearData() override { return 1; }
  void SetRowData(VoRow*) override {}
};

// A fresh Reader loads the file, so the check does not depend on the form's in-memory data set. A
// failed read gives "<unreadable>".
std::string ReadBack(const std::string& path) {
  Reader reader;
  std::string p = path;
  reader.SetFilePath(&p[0]);
  if (reader.ReadFile() != 1) return "<unreadable>";
  return Records(reader.GetDataSet());
}
}  // namespace

TEST(HasRadioFileOperaterSave, ModesAndKeyComeFromTheControls) {
  struct Step {
    const char* id;
    int modeButton;  // 0 register, 1 modify, 2 delete
    const char* key;
    const char* value;
    int mode;  // what the selector reports
    const char* records;
  };
  // New rows go on top. Modifying an unknown key registers it, and deleting an unknown key leaves
  // every record as it was.
  const Step steps[] = {
      {"register", 0, "k1", "one", 32830, "k1=one"},
      {"register_on_top", 0, "k2", "two", 32830, "k2=two;k1=one"},
      {"modify_known", 1, "k1", "uno", 32831, "k2=two;k1=uno"},
      {"modify_unknown_registers", 1, "k3", "three", 32831, "k3=three;k2=two;k1=uno"},
      {"delete_unknown_keeps_all", 2, "zz", "", 32832, "k3=three;k2=two;k1=uno"},
      {"delete_known", 2, "k2", "", 32832, "k3=three;k1=uno"},
      {"register_long_key", 0, "ABCDEFGHIJKLMNOPQ", "17", 32830, "ABCDEFGHIJKLMNOPQ=17;k3=three;k1=uno"},
      // Only the first 15 characters of the key edit are the key.
      {"modify_by_first_15", 1, "ABCDEFGHIJKLMNOxx", "new", 32831,
       "ABCDEFGHIJKLMNOxx=new;ABCDEFGHIJKLMNOPQ=17;k3=three;k1=uno"},
  };
  RecordingWindow parent(40, 40, 300, 200);
  ScopedTempDir dir;
  DialogAnswerer boxes;
  std::string path = dir.File("records.dat");
  EditForm form(parent.hwnd());
  form.SetFilePath(&path[0]);
  for (const Step& s : steps) {
    form.Type(s.modeButton, s.key, s.value);
    // Stops the run if the click did not switch the selector, because every later record would
    // then be wrong.
    ASSERT_EQ(s.mode, form.selector.GetSelectBt()) << s.id;
    EXPECT_EQ(1, form.SaveFile()) << s.id;
    EXPECT_EQ(s.records, Records(form.GetDataSet())) << s.id;
    // Each step is checked in memory and again after reading the file back, so a save that only
    // changed memory fails here.
    EXPECT_EQ(s.records, ReadBack(path)) << s.id;
  }
  // No message box is expected at any step.
  EXPECT_EQ(0, boxes.count());
}

TEST(HasRadioFileOperaterSave, WithoutASelectorNothingIsSaved) {
  RecordingWindow parent(40, 40, 300, 200);
  ScopedTempDir dir;
  std::string path = dir.File("none.dat");
  EditForm form(parent.hwnd(), false);
  form.SetFilePath(&path[0]);
  SetWindowTextA(form.keyEdit.GetHWND(), "k");
  EXPECT_EQ(0, form.SaveFile());
  // No attribute lookup succeeds because SaveFile returned 0 before creating the file.
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
}

TEST(HasRadioFileOperaterSave, ListStopsAtTheFirstEntryWithoutASelector) {
  RecordingWindow parent(40, 40, 300, 200);
  ScopedTempDir dir;
  DialogAnswerer boxes;
  // Only b is built without a selector. All three forms share one parent window.
  EditForm a(parent.hwnd()), b(parent.hwnd(), false), c(parent.hwnd());
  std::string pa = dir.File("a.dat"), pb = dir.File("b.dat"), pc = dir.File("c.dat");
  a.SetFilePath(&pa[0]);
  b.SetFilePath(&pb[0]);
  c.SetFilePath(&pc[0]);
  a.Type(0, "ka", "va");
  c.Type(0, "kc", "vc");
  FileOperaterList list;
  list.AddElement(&a);
  list.AddElement(&b);
  list.AddElement(&c);
  // SaveList saves a, then reaches b, which returns 0 because it has no selector, and stops there.
  // So c's file is never written, even though c has a mode and text.
  list.SaveList();
  EXPECT_EQ("ka=va", ReadBack(pa));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(pb.c_str()));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(pc.c_str()));
}

}  // namespace FileOperaterSaveFile_test
