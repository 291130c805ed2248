// The report output dialog's base: its three buttons and tab control where a 600 x 400 dialog
// puts them, and what the library's own handlers do when the buttons are pressed.
#include "base/VoCompat.h"
#include "data/files/VoSakuhyoDialog.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoSakuhyoDialog_test {

namespace {
char kCaption[] = "帳票";

RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}
}  // namespace

TEST(VoSakuhyoDialog, ButtonsAndTabsSitWhereA600By400DialogPutsThem) {
  RecordingWindow owner(0, 0, 100, 100);
  VoSakuhyoDialog d(kCaption, 20, 20, 600, 400, owner.hwnd());
  d.Show(owner.hwnd(), 10);
  ASSERT_NE(nullptr, d.GetHWND());
  PumpMessages(20);
  char cls[64] = "";
  GetClassNameA(d.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("vosakuhyooperatedialog", cls);
  struct {
    const char* id;
    VoIconButton* b;
    int x, command;
    const char* caption;
  } cases[] = {{"画面出力", d.GetDisplayButton(), 270, kVoSakuhyoDisplay, "画面出力"},
               {"プレビュー", d.GetPreviewButton(), 380, kVoSakuhyoPreview, "プレビュー"},
               {"印刷", d.GetPrintButton(), 490, kVoSakuhyoPrint, "印刷"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    RECT r = RectIn(c.b->GetHWND(), d.GetHWND());
    EXPECT_EQ(c.x, r.left);
    EXPECT_EQ(350, r.top);
    EXPECT_EQ(100, r.right - r.left);
    EXPECT_EQ(22, r.bottom - r.top);
    EXPECT_EQ(c.command, GetDlgCtrlID(c.b->GetHWND()));
    char text[32] = "";
    GetWindowTextA(c.b->GetHWND(), text, sizeof text);
    EXPECT_STREQ(c.caption, text);
  }
  // The tab control's window is a derived dialog's to show; its place is kept already.
  VoTabControl* tab = d.GetTabControl();
  EXPECT_EQ(10, tab->GetLeft());
  EXPECT_EQ(35, tab->GetTop());
  EXPECT_EQ(580, tab->GetWidth());
  EXPECT_EQ(310, tab->GetHeight());
  DestroyWindow(d.GetHWND());
}

TEST(VoSakuhyoDialog, OnlyTheLibrarysPrintHandlerShowsSomething) {
  RecordingWindow owner(0, 0, 100, 100);
  VoSakuhyoDialog d(kCaption, 20, 20, 600, 400, owner.hwnd());
  d.Show(owner.hwnd(), 10);
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  // The icon buttons report a click as their id and window on a button release.
  SendMessageA(d.GetHWND(), WM_LBUTTONUP, kVoSakuhyoDisplay, (LPARAM)d.GetDisplayButton()->GetHWND());
  SendMessageA(d.GetHWND(), WM_LBUTTONUP, kVoSakuhyoPreview, (LPARAM)d.GetPreviewButton()->GetHWND());
  EXPECT_EQ(0, answerer.count());
  SendMessageA(d.GetHWND(), WM_LBUTTONUP, kVoSakuhyoPrint, (LPARAM)d.GetPrintButton()->GetHWND());
  ASSERT_EQ(1, answerer.count());
  EXPECT_EQ("test", answerer.last()->caption);
  EXPECT_EQ("OnJikkouBt", answerer.last()->text);
  DestroyWindow(d.GetHWND());
}

}  // namespace VoSakuhyoDialog_test
