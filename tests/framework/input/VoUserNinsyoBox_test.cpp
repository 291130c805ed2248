// Login boxes: the rows and buttons laid out on the box, the captions and label style, OK and
// cancel passed on to the owner with the box's window (and nothing else passed on), and the
// fields' text readable by the owner when OK arrives.
#include "base/VoCompat.h"
#include "input/VoUserNinsyoBox.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoUserNinsyoBox_test {

namespace {
// A writable empty caption for the constructors that take char*.
char kEmpty[] = "";

// Maps both corners of the control's screen rectangle into its parent's client coordinates and
// formats them as x,y,width,height; a field at client (92,60) that is 150 by 25 gives
// "92,60,150,25".
std::string ChildRect(VoControl* c) {
  RECT r;
  GetWindowRect(c->GetHWND(), &r);
  MapWindowPoints(nullptr, GetParent(c->GetHWND()), (POINT*)&r, 2);
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
         std::to_string(r.bottom - r.top);
}

std::string WindowText(HWND hwnd) {
  char text[260] = "";
  GetWindowTextA(hwnd, text, sizeof(text));
  return text;
}

// The child of the box whose window text is the caption.
HWND ChildWithText(HWND box, const char* caption) {
  // Walks only the box's direct children in z-order and returns the first whose text matches, or
  // nullptr when none does.
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (WindowText(c) == caption) return c;
  }
  return nullptr;
}

// Reads the VoControl pointer that the test expects each control's window to keep in its user
// data.
VoControl* ControlOf(HWND hwnd) { return (VoControl*)GetWindowLongPtrA(hwnd, GWLP_USERDATA); }
}  // namespace

TEST(VoUserNinsyoBox, RowsAndButtonsAreLaidOutOnTheBox) {
  RecordingWindow owner(40, 40, 700, 500);
  VoServerUserNinsyoBox box(kEmpty, 100, 100, 400, 260);
  box.SetBaseHWND(owner.hwnd());
  box.Show(owner.hwnd(), 0);
  ASSERT_NE(box.GetHWND(), nullptr);
  struct Case {
    const char* id;
    HWND window;
    const char* rect;
  };
  HWND box_ = box.GetHWND();
  // Fields are found through the edit's parent, the window the box lays out; the edit itself sits
  // one level lower.
  const Case cases[] = {
      {"user_label", ChildWithText(box_, "ユーザー:"), "10,60,80,25"},
      {"user_field", GetParent(box.GetUserEdit()->GetHWND()), "92,60,150,25"},
      {"pass_label", ChildWithText(box_, "パスワード:"), "10,95,80,25"},
      {"pass_field", GetParent(box.GetPassEdit()->GetHWND()), "92,95,150,25"},
      {"server_label", ChildWithText(box_, "サーバー:"), "10,130,80,25"},
      {"server_field", GetParent(box.GetServerEdit()->GetHWND()), "92,130,180,25"},
      {"port_label", ChildWithText(box_, "ポート:"), "10,165,80,25"},
      {"port_field", GetParent(box.GetPortEdit()->GetHWND()), "92,165,150,25"},
      {"ok", GetDlgItem(box_, VoUserNinsyoBox::kOk), "200,220,80,25"},
      {"cancel", GetDlgItem(box_, VoUserNinsyoBox::kCancel), "300,220,80,25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(c.window, nullptr);
    // Every row and button must be a direct child of the box, so all rectangles compare in the
    // box's client coordinates.
    EXPECT_EQ(GetParent(c.window), box_);
    EXPECT_EQ(ChildRect(ControlOf(c.window)), c.rect);
  }
  EXPECT_EQ(WindowText(GetDlgItem(box_, VoUserNinsyoBox::kOk)), "OK");
  EXPECT_EQ(WindowText(GetDlgItem(box_, VoUserNinsyoBox::kCancel)), "キャンセル");
  EXPECT_STREQ(box.GetTitleBar()->GetCaption(), "ユーザー認証");
  char cls[32] = "";
  GetClassNameA(box_, cls, sizeof(cls));
  // The server variant registers its own window class name.
  EXPECT_STREQ(cls, "voserveruserninsyobox");
  // Labels: 9 points, right-aligned on one line, in the box's colours.
  VoControl* label = ControlOf(ChildWithText(box_, "パスワード:"));
  EXPECT_EQ(label->GetFontable()->GetFontSize(), 9);
  EXPECT_EQ(label->GetFontable()->GetFormat(), 0x8026u);
  EXPECT_EQ(label->GetFontable()->GetHIchi(), 2u);
  EXPECT_EQ(label->GetBackGroundC()->GetDefCr(), box.GetBackGroundC()->GetDefCr());
  DestroyWindow(box_);
}

TEST(VoUserNinsyoBox, OnlyOkAndCancelReachTheOwner) {
  struct Case {
    const char* id;
    int command;
    bool passed;
  };
  // 32905 and 32907 are kOk and kCancel; 1 stands for a field's command and 32906 for an id
  // between them, and neither of these reaches the owner.
  const Case cases[] = {{"ok", 32905, true}, {"cancel", 32907, true}, {"field", 1, false}, {"other", 32906, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    RecordingWindow owner(40, 40, 700, 500);
    VoUserNinsyoBox box(kEmpty, 100, 100, 400, 200);
    box.SetBaseHWND(owner.hwnd());
    box.Show(owner.hwnd(), 0);
    owner.Clear();
    // lParam 0x4321 stands for a sender window; the forwarded copy must carry the box's window
    // instead, as checked below.
    SendMessageA(box.GetHWND(), WM_COMMAND, (WPARAM)c.command, (LPARAM)0x4321);
    ASSERT_EQ(owner.Count(WM_COMMAND), c.passed ? 1 : 0) << owner.Dump();
    if (c.passed) {
      const RecordedMessage* m = owner.Find(WM_COMMAND);
      EXPECT_EQ(m->wParam, (WPARAM)c.command);
      EXPECT_EQ((HWND)m->lParam, box.GetHWND());
    }
    DestroyWindow(box.GetHWND());
  }
}

TEST(VoUserNinsyoBox, OwnerReadsTheFieldsWhenOkArrives) {
  RecordingWindow owner(40, 40, 700, 500);
  VoServerUserNinsyoBox box(kEmpty, 100, 100, 400, 260);
  std::string user, pass, server, port;
  // The texts are read while the OK command is being delivered, so they must still be in the
  // fields when the box forwards it.
  owner.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND && LOWORD(wParam) == VoUserNinsyoBox::kOk) {
      user = WindowText(box.GetUserEdit()->GetHWND());
      pass = WindowText(box.GetPassEdit()->GetHWND());
      server = WindowText(box.GetServerEdit()->GetHWND());
      port = WindowText(box.GetPortEdit()->GetHWND());
    }
    return false;
  });
  box.SetBaseHWND(owner.hwnd());
  box.Show(owner.hwnd(), 0);
  SetWindowTextA(box.GetUserEdit()->GetHWND(), "山田");
  SetWindowTextA(box.GetPassEdit()->GetHWND(), "s3cret");
  SetWindowTextA(box.GetServerEdit()->GetHWND(), "ftp.example.jp");
  SetWindowTextA(box.GetPortEdit()->GetHWND(), "60000");
  // lParam is the OK button's own window, as a click would send.
  SendMessageA(box.GetHWND(), WM_COMMAND, VoUserNinsyoBox::kOk, (LPARAM)GetDlgItem(box.GetHWND(), 32905));
  EXPECT_EQ(user, "山田");
  EXPECT_EQ(pass, "s3cret");
  EXPECT_EQ(server, "ftp.example.jp");
  EXPECT_EQ(port, "60000");
  // The password field masks what it holds.
  EXPECT_NE(SendMessageA(box.GetPassEdit()->GetHWND(), EM_GETPASSWORDCHAR, 0, 0), 0);
  DestroyWindow(box.GetHWND());
}

}  // namespace VoUserNinsyoBox_test
