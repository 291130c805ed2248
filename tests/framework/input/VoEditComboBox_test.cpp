// Drop-down boxes with a text field: the framed edit combo opens from its triangle strip only,
// slides the shared list open under it with its own timer, takes a chosen row as its text and
// keeps at most 260 bytes of the edit's text at the edit's leaving; the combo boxes with an
// inner edit write a chosen row into the edit and leave their caption.
#include "base/VoCompat.h"
#include "input/VoEditComboBox.h"
#include "ComboFixture.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoEditComboBox_test {

using combotest::FillRows;

namespace {
char kEmpty[] = "";

std::string Text(HWND h) {
  char text[600] = "";
  GetWindowTextA(h, text, sizeof text);
  return text;
}
}  // namespace

class EditComboFixture : public ComboFixture {
 protected:
  // Ticks the box's own slide timer until it stops; the number of ticks sent.
  int Slide(HWND box) {
    int ticks = 0;
    while (ticks < 30) {
      ++ticks;
      SendMessageA(box, WM_TIMER, VoEditComboBox::kSlideTimer, 0);
      if (!KillTimer(box, VoEditComboBox::kSlideTimer)) break;
    }
    return ticks;
  }
};

struct EditOpenCase {
  const char* id;
  int rows;
  int height;
  bool bar;
};
inline void PrintTo(const EditOpenCase& c, std::ostream* os) { *os << c.id; }

class EditComboOpen : public EditComboFixture, public testing::WithParamInterface<EditOpenCase> {};

TEST_P(EditComboOpen, TriangleStripOpensTheListUnderTheBox) {
  const EditOpenCase& c = GetParam();
  VoEditComboBox box(kEmpty, 20, 20, 160, 26);
  Attach(&box);
  FillRows(box.GetStringList(), c.rows);
  box.SetComboPopHeight(100);
  box.Show(parent.hwnd(), 51);
  HWND h = box.GetHWND();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 12));
  EXPECT_EQ(0, box.isSelect()) << "a press on the edit's part opens nothing";
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(154, 12));
  EXPECT_EQ(1, box.isSelect());
  EXPECT_EQ((VoControl*)&box, popup->GetListenerCtrl());
  EXPECT_LT(Slide(h), 30);
  EXPECT_EQ(c.height, WindowHeight(popup->GetHWND()));
  RECT r;
  GetWindowRect(popup->GetHWND(), &r);
  POINT under = {0, 26};
  ClientToScreen(h, &under);
  EXPECT_EQ(under.x, r.left);
  EXPECT_EQ(under.y, r.top);
  EXPECT_EQ(c.bar, IsWindowVisible(popup->GetVertScroll()->GetHWND()) != FALSE);

  popup->SetMovingRow(1);
  popup->Draw();
  SendMessageA(popup->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 30));
  EXPECT_EQ("row1", Text(box.GetEdit()->GetHWND()));
  const RecordedMessage* m = parent.FindCommand(51, 0x111);
  ASSERT_NE(nullptr, m) << parent.Dump();
  EXPECT_EQ((LPARAM)h, m->lParam);
  EXPECT_FALSE(IsWindowVisible(popup->GetHWND()));
  DestroyWindow(h);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditComboOpen,
                         testing::Values(EditOpenCase{"twelve_rows_limit_and_bar", 12, 100, true},
                                         EditOpenCase{"three_rows_fit", 3, 60, false}),
                         [](const testing::TestParamInfo<EditOpenCase>& info) { return std::string(info.param.id); });

// 130 two-byte characters are 260 bytes: the caption keeps the whole characters that fit.
TEST_F(EditComboFixture, CaptionKeepsAtMost260BytesOfTheEditsText) {
  VoEditComboBox box(kEmpty, 20, 20, 160, 26);
  box.Show(parent.hwnd(), 52);
  std::string longText;
  for (int i = 0; i < 140; ++i) longText += "表";
  SetWindowTextA(box.GetEdit()->GetHWND(), longText.c_str());
  SendMessageA(box.GetHWND(), WM_KILLFOCUS, 0, (LPARAM)box.GetEdit()->GetHWND());
  std::string stored = box.VoControl::GetCaption();
  EXPECT_EQ(258u, stored.size());
  EXPECT_EQ(longText.substr(0, 258), stored);
  DestroyWindow(box.GetHWND());
}

TEST_F(ComboFixture, ComboWithEditWritesTheChoiceIntoItsEdit) {
  char caption[] = "box caption";
  VoComboBoxXEdit plain(caption, 20, 20, 160, 24);
  VoComboBoxXHankakuEdit halfWidth(caption, 20, 60, 160, 24);
  struct {
    VoComboBoxXEditParent* box;
    const char* className;
    int id;
  } rows[] = {{&plain, "vocomboboxxedit", 61}, {&halfWidth, "vocomboboxxhankakuedit", 62}};
  for (auto& row : rows) {
    Make(row.box, row.id, 4);
    HWND h = row.box->GetHWND();
    char name[40] = "";
    GetClassNameA(h, name, sizeof name);
    EXPECT_STREQ(row.className, name);
    ASSERT_NE(nullptr, row.box->GetEdit()->GetHWND());
    RECT r;
    GetWindowRect(row.box->GetEdit()->GetHWND(), &r);
    EXPECT_EQ(149, r.right - r.left) << row.className;
    EXPECT_EQ(21, r.bottom - r.top) << row.className;
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 12));
    // The list slides open on its own window's timer; rows are drawn once it has a height.
    SlideOpen();
    ASSERT_EQ(80, WindowHeight(popup->GetHWND()));
    popup->SetMovingRow(3);
    popup->Draw();
    SendMessageA(popup->GetHWND(), WM_LBUTTONUP, 0, MAKELPARAM(10, 70));
    EXPECT_EQ("row3", Text(row.box->GetEdit()->GetHWND())) << row.className;
    EXPECT_STREQ("box caption", row.box->GetCaption()) << row.className;
    EXPECT_EQ(1, parent.CountCommands(row.id, 0x111)) << parent.Dump();
    DestroyWindow(h);
  }
}

}  // namespace VoEditComboBox_test
