// The sizable dialog frame: its layout, what it hands its listener (the close request above
// all, which never closes it), the modal shadow over a visible base, the dressing in the
// application's dialog colours, and the data-folder dialog's body.
#include "base/VoCompat.h"
#include "app/VoDialogControlX.h"
#include <shlobj.h>
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "ThemedApli.h"
#include <gtest/gtest.h>
#include <string>

namespace VoDialogControlX_test {

namespace {
char kCaption[] = "ダイアログ";
char kEmpty[] = "";

// GetWindowRect gives screen coordinates; MapWindowPoints with a null source converts both corners
// of the RECT into the parent's client coordinates.
RECT PlaceIn(HWND child, HWND parent) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
  return r;
}

// A minimal body control whose Show makes a 10 by 10 child with the given id, so any other size it
// ends up with comes from the frame's layout.
class Body : public VoControl {
 public:
  Body() : VoControl(kEmpty, 0, 0, 0, 0) {}
  void Show(HWND parent, int id) override {
    // The window id comes from the id passed to Show, cast to HMENU as child windows require.
    hWnd = CreateVoControlWindow("h27body", caption, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, (HMENU)(INT_PTR)id,
                                 GetModuleHandleA(nullptr), nullptr);
  }
};

// Members are built in declaration order, so main exists before its handle is given to the
// application object, and both exist before the frame that is given that object.
struct FrameRig {
  FrameRig() : main(40, 40, 640, 480), listener(700, 40), themed(RGB(1, 2, 3), RGB(40, 50, 60)) {
    themed.apli.SetApliHWND(main.hwnd());
    frame = new VoDialogControlX(kCaption, 100, 100, 400, 300, &themed.apli);
  }
  // The frame window is destroyed only when Show made one, and before the frame object is deleted.
  ~FrameRig() {
    if (frame->GetHWND()) DestroyWindow(frame->GetHWND());
    delete frame;
  }
  // The listener is set after Show, so the window already exists when messages start being
  // forwarded to the listener.
  void Show() {
    frame->Show(main.hwnd(), 7);
    frame->SetListener(listener.hwnd());
  }
  RecordingWindow main;
  RecordingWindow listener;
  ThemedApli themed;
  VoDialogControlX* frame;
};
}  // namespace

// With 3-pixel side bars and a 30-pixel title on a 400 by 300 client, the body runs from 33 down
// to 33 + (300 - 3 - 3 - 30) = 297, level with the top of the bottom bar.
TEST(VoDialogControlX, BarsTitleAndBodyLaidOutFromTheClient) {
  FrameRig rig;
  Body body;
  rig.frame->SetControler(&body);
  rig.Show();
  HWND h = rig.frame->GetHWND();
  char name[32] = "";
  GetClassNameA(h, name, sizeof name);
  EXPECT_STREQ("vodialogcontrolx", name);
  struct Case {
    HWND w;
    RECT place;
  } cases[] = {
      {rig.frame->GetLeftBar()->GetHWND(), {0, 0, 3, 300}},
      {rig.frame->GetRightBar()->GetHWND(), {397, 0, 400, 300}},
      {rig.frame->GetTopBar()->GetHWND(), {3, 0, 397, 3}},
      {rig.frame->GetBottomBar()->GetHWND(), {3, 297, 397, 300}},
      {rig.frame->GetTitleBar()->GetHWND(), {3, 3, 397, 33}},
      {body.GetHWND(), {3, 33, 397, 300 - 3 - 3 - 30 + 33}},
  };
  for (const Case& c : cases) {
    RECT r = PlaceIn(c.w, h);
    EXPECT_TRUE(EqualRect(&r, &c.place)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
  // The loading popup was made a child of the frame.
  EXPECT_EQ(h, GetAncestor(rig.frame->GetYomikomiPopup()->GetHWND(), GA_PARENT));
  // Destroys the frame and then the body's own window.
  DestroyWindow(h);
  DestroyWindow(body.GetHWND());
}

TEST(VoDialogControlX, ForwardsCommandsAndMouseToTheListener) {
  FrameRig rig;
  rig.Show();
  // The mouse messages are registered with the listener's recorder before they are sent.
  rig.listener.Record(WM_MOUSEMOVE);
  rig.listener.Record(WM_LBUTTONDOWN);
  rig.listener.Record(WM_LBUTTONUP);
  HWND h = rig.frame->GetHWND();
  const UINT messages[] = {WM_COMMAND, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP};
  for (UINT m : messages) {
    // Distinct wParam and lParam values show each message reaches the listener with both values
    // unchanged.
    SendMessageA(h, m, 0x1234, 0x5678);
    const RecordedMessage* r = rig.listener.Find(m);
    ASSERT_NE(nullptr, r) << m;
    EXPECT_EQ((WPARAM)0x1234, r->wParam);
    EXPECT_EQ((LPARAM)0x5678, r->lParam);
  }
}

TEST(VoDialogControlX, CloseGoesToTheListenerAndTheFrameStays) {
  FrameRig rig;
  rig.Show();
  HWND h = rig.frame->GetHWND();
  // The frame answers 0 and stays open; the pump gives the listener time to receive a posted
  // request.
  EXPECT_EQ(0, SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0));
  PumpMessages(10);
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(IsWindowVisible(h));
  const RecordedMessage* r = rig.listener.Find(WM_SYSCOMMAND);
  ASSERT_NE(nullptr, r) << rig.listener.Dump();
  // The low four bits of a WM_SYSCOMMAND wParam are masked off before comparing with SC_CLOSE;
  // lParam carries the frame object itself.
  EXPECT_EQ((WPARAM)SC_CLOSE, r->wParam & 0xFFF0);
  EXPECT_EQ((LPARAM)rig.frame, r->lParam);
  // Without a listener the request is dropped as well.
  rig.frame->SetListener(nullptr);
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(h));
}

TEST(VoDialogControlX, TheMinimiseCommandIsNotIntercepted) {
  FrameRig rig;
  rig.Show();
  SendMessageA(rig.frame->GetHWND(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  PumpMessages(10);
  // Minimise is left to default handling, so the frame becomes iconic and nothing is sent to the
  // listener.
  EXPECT_TRUE(IsIconic(rig.frame->GetHWND()));
  EXPECT_EQ(nullptr, rig.listener.Find(WM_SYSCOMMAND));
}

// The shadow appears only for a modal frame over a visible base, and it then covers the base
// window exactly.
TEST(VoDialogControlX, AModalFrameDimsItsVisibleBaseOnly) {
  struct Case {
    const char* id;
    int modal;
    bool baseVisible;
    bool shadowShown;
  } cases[] = {
      {"modal_visible_base", 1, true, true},
      {"modal_hidden_base", 1, false, false},
      {"not_modal", 0, true, false},
  };
  for (const Case& c : cases) {
    FrameRig rig;
    rig.Show();
    // The frame is hidden first so that only ViewDialog can make it visible.
    ShowWindow(rig.frame->GetHWND(), SW_HIDE);
    rig.frame->SetModal(c.modal);
    rig.frame->SetBaseHWND(rig.main.hwnd());
    if (!c.baseVisible) ShowWindow(rig.main.hwnd(), SW_HIDE);
    ShadowPanel* shadow = rig.themed.apli.GetShadowPanel();
    ASSERT_NE(nullptr, shadow->GetHWND()) << c.id;
    // The shadow starts hidden and disabled in every case, so whatever state it ends in comes from
    // ViewDialog and HideDialog.
    ShowWindow(shadow->GetHWND(), SW_HIDE);
    EnableWindow(shadow->GetHWND(), FALSE);
    rig.frame->ViewDialog();
    EXPECT_TRUE(IsWindowVisible(rig.frame->GetHWND())) << c.id;
    EXPECT_EQ(c.shadowShown, IsWindowVisible(shadow->GetHWND()) != 0) << c.id;
    if (c.shadowShown) {
      RECT s, m;
      GetWindowRect(shadow->GetHWND(), &s);
      GetWindowRect(rig.main.hwnd(), &m);
      EXPECT_TRUE(EqualRect(&s, &m)) << c.id;
      // The shadow is drawn at alpha 180 over the base.
      EXPECT_EQ(180, shadow->GetAlpha()) << c.id;
    }
    rig.frame->HideDialog();
    EXPECT_FALSE(IsWindowVisible(rig.frame->GetHWND())) << c.id;
    EXPECT_FALSE(IsWindowVisible(shadow->GetHWND())) << c.id;
    // A modal frame always gives the shadow its input back; another never touches it.
    EXPECT_EQ(c.modal != 0, IsWindowEnabled(shadow->GetHWND()) != 0) << c.id;
    EnableWindow(shadow->GetHWND(), TRUE);
  }
}

TEST(VoDialogControlX, InitDialogControlDressesTheFrame) {
  FrameRig rig;
  VoApliElement& apli = rig.themed.apli;
  // Every dialog colour gets its own distinct value, so each check names the setter that fed that
  // field.
  apli.SetDlgCr(RGB(10, 11, 12));
  apli.SetDlgFontCr(RGB(13, 14, 15));
  apli.SetDlgOverCr(RGB(16, 17, 18));
  apli.SetDlgCloseOverCr(RGB(19, 20, 21));
  apli.SetDlgItemCr(RGB(22, 23, 24));
  apli.SetDlgItemOverCr(RGB(25, 26, 27));
  apli.SetSizeBarCr(RGB(28, 29, 30));
  HICON icon = LoadIconA(nullptr, (LPCSTR)IDI_INFORMATION);
  InitDialogControl(&apli, rig.frame, icon);
  VoApplicationTitleBar* bar = rig.frame->GetTitleBar();
  EXPECT_STREQ(kCaption, bar->GetCaption());
  EXPECT_EQ(RGB(10, 11, 12), bar->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(RGB(13, 14, 15), bar->GetFontable()->GetFontC()->GetDefCr());
  EXPECT_EQ(icon, bar->GetDefIcon());
  EXPECT_EQ(RGB(16, 17, 18), bar->GetMinimumButton()->GetBackGroundC()->GetOverCr());
  EXPECT_EQ(RGB(19, 20, 21), bar->GetCloseButton()->GetBackGroundC()->GetOverCr());
  EXPECT_EQ(RGB(22, 23, 24), bar->GetCloseButton()->GetPenC()->GetDefCr());
  EXPECT_EQ(RGB(25, 26, 27), bar->GetMaximumButton()->GetPenC()->GetOverCr());
  EXPECT_EQ(RGB(28, 29, 30), rig.frame->GetLeftBar()->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(1, rig.frame->GetBottomBar()->isFuchiLine());
  // The top bar's edge takes the second theme colour, RGB(40, 50, 60), which FrameRig gave to the
  // application.
  EXPECT_EQ(RGB(40, 50, 60), rig.frame->GetTopBar()->GetFuchiC()->GetDefCr());
  // The base window is taken from the application's window handle, which is the main window here.
  EXPECT_EQ(rig.main.hwnd(), rig.frame->GetBaseHWND());
  EXPECT_EQ(icon, rig.frame->GetCnIcon());
}

// The data-folder dialog uses its own panel as the body, and the panel's command passes through
// the frame to the listener.
TEST(DataDriveDialog, ThePanelIsTheBodyAndItsCommandReachesTheListener) {
  RecordingWindow main(40, 40, 640, 480);
  RecordingWindow listener(700, 40);
  ThemedApli themed(0, 0);
  themed.apli.SetApliHWND(main.hwnd());
  DataDriveDialog dialog(kCaption, 100, 100, 520, 300, &themed.apli);
  dialog.Show(main.hwnd(), 7);
  dialog.SetListener(listener.hwnd());
  char name[32] = "";
  GetClassNameA(dialog.GetHWND(), name, sizeof name);
  EXPECT_STREQ("datadrivedialog", name);
  DataDrivePanel* panel = dialog.GetDataDrivePanel();
  EXPECT_EQ(panel, dialog.GetControler());
  EXPECT_EQ(dialog.GetHWND(), GetParent(panel->GetHWND()));
  // The path label sits 10 pixels in and 87 down with a width of 400, and the browse button
  // follows at 414 on the same top line.
  RECT label = PlaceIn(panel->GetDataDrivePathLb()->GetHWND(), panel->GetHWND());
  EXPECT_EQ(10, label.left);
  EXPECT_EQ(87, label.top);
  EXPECT_EQ(400, label.right - label.left);
  RECT button = PlaceIn(panel->GetSansyoButton()->GetHWND(), panel->GetHWND());
  EXPECT_EQ(414, button.left);
  EXPECT_EQ(87, button.top);
  // The browse button's control id, 275, is also the command the panel sends after a folder is
  // chosen.
  EXPECT_EQ(275, GetDlgCtrlID(panel->GetSansyoButton()->GetHWND()));
  // What the panel sends after a folder was chosen reaches the listener through the frame.
  SendMessageA(dialog.GetHWND(), WM_COMMAND, 275, (LPARAM)panel->GetHWND());
  EXPECT_NE(nullptr, listener.FindCommand(275));
  DestroyWindow(dialog.GetHWND());
}

TEST(DataDrivePanel, BrowsingSetsTheChosenFolderAndCancelChangesNothing) {
  RecordingWindow parent(40, 40, 640, 300);
  DataDrivePanel panel(kEmpty, 0, 0, 600, 200);
  panel.Show(parent.hwnd(), 4);
  VoLabelX* path = panel.GetDataDrivePathLb();
  // The answerer handles the modal folder dialog that the browse command opens; count shows how
  // many dialogs it has answered.
  DialogAnswerer answerer;

  // Cancelling leaves the path empty and sends no command to the parent.
  answerer.Answer(IDCANCEL);
  SendMessageA(panel.GetHWND(), WM_COMMAND, DataDrivePanel::kBrowseCommand, 0);
  ASSERT_EQ(1, answerer.count());
  EXPECT_STREQ("", path->GetCaption());
  EXPECT_EQ(nullptr, parent.FindCommand(DataDrivePanel::kBrowseCommand));

  std::string title;
  // Takes the text of the first Static child that has any text as the dialog's title, then selects
  // the Windows folder and confirms with OK.
  answerer.AnswerWith([&](HWND dialog) {
    char text[256] = "";
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char cls[32] = "";
      GetClassNameA(child, cls, sizeof(cls));
      if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof(text)) > 0 && title.empty()) title = text;
    }
    // The user picks the Windows folder.
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, sizeof folder);
    EXPECT_TRUE(SelectFolderInBrowser(dialog, folder)) << folder;
    return IDOK;
  });
  SendMessageA(panel.GetHWND(), WM_COMMAND, DataDrivePanel::kBrowseCommand, 0);
  ASSERT_EQ(2, answerer.count());
  // The dialog's prompt text must match this string exactly.
  EXPECT_EQ("データの作成先を選択してください。", title);
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  // Folder names are compared without regard to case, since the dialog may report the path in a
  // different case.
  EXPECT_EQ(0, lstrcmpiA(windows, path->GetCaption())) << path->GetCaption();
  const RecordedMessage* m = parent.FindCommand(DataDrivePanel::kBrowseCommand);
  ASSERT_NE(nullptr, m) << parent.Dump();
  // The command carries the panel's window in lParam, as the frame's listener test above also
  // sends it.
  EXPECT_EQ((LPARAM)panel.GetHWND(), m->lParam);
  DestroyWindow(panel.GetHWND());
}

}  // namespace VoDialogControlX_test
