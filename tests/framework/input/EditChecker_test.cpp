// Edit arrays: the first empty edit, reading every text into rows, and emptying them all.
#include "base/VoCompat.h"
#include "input/EditChecker.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace EditChecker_test {

namespace {
char kEmpty[] = "";

struct NullCase {
  const char* id;
  std::vector<const char*> texts;
  int count;  // how many of the edits to check
  int expected;
};

// Three edits on a recording parent holding the given texts.
class EditRow {
 public:
  explicit EditRow(const std::vector<const char*>& texts) : parent(40, 40, 400, 200) {
    int y = 10;
    for (const char* t : texts) {
      edits_.emplace_back(new VoEdit(kEmpty, 10, y, 200, 24));
      edits_.back()->Show(parent.hwnd(), 10 + (int)edits_.size());
      SetWindowTextA(edits_.back()->GetHWND(), t);
      ptrs.push_back(edits_.back().get());
      y += 30;
    }
  }
  ~EditRow() {
    for (auto& e : edits_) DestroyWindow(e->GetHWND());
  }
  RecordingWindow parent;
  std::vector<VoEdit*> ptrs;

 private:
  std::vector<std::unique_ptr<VoEdit>> edits_;
};
}  // namespace

TEST(EditChecker, FindsTheFirstEmptyEdit) {
  const NullCase cases[] = {
      {"second_empty", {"a", "", "c"}, 3, 1},  {"all_filled", {"a", "b", "c"}, 3, -1},
      {"first_empty", {"", "", "c"}, 3, 0},    {"count_zero", {"", "b", "c"}, 0, -1},
      {"beyond_count", {"a", "b", ""}, 2, -1},
  };
  EditChecker checker;
  for (const NullCase& c : cases) {
    EditRow row(c.texts);
    EXPECT_EQ(c.expected, checker.CheckEditNull(row.ptrs.data(), c.count)) << c.id;
  }
}

TEST(EditChecker, ReadsEveryTextAndEmptiesEveryEdit) {
  EditRow row({"東京", "", "osaka"});
  EditChecker checker;
  char texts[3][256];
  memset(texts, 'x', sizeof texts);
  checker.SetEditStr(row.ptrs.data(), texts, 3);
  EXPECT_STREQ("東京", texts[0]);
  EXPECT_STREQ("", texts[1]);
  EXPECT_STREQ("osaka", texts[2]);
  // A text longer than a row: at most 255 bytes.
  std::string longText(300, 'z');
  SetWindowTextA(row.ptrs[1]->GetHWND(), longText.c_str());
  checker.SetEditStr(row.ptrs.data(), texts, 3);
  EXPECT_EQ(255u, strlen(texts[1]));
  checker.InitEditStr(row.ptrs.data(), 3);
  EXPECT_EQ(0, checker.CheckEditNull(row.ptrs.data(), 3));
  for (VoEdit* e : row.ptrs) EXPECT_EQ(0, GetWindowTextLengthA(e->GetHWND()));
}

}  // namespace EditChecker_test
