// The notice popup: its two buttons report to the listener with the popup as lParam and the
// popup stays open; the buttons' places; the notice text under the title line only when an
// icon is set; deleting through the icon part.
#include "base/VoCompat.h"
#include "gdi/VoSharedResources.h"
#include "input/VoApliPopup.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoApliPopup_test {

namespace {
char kEmpty[] = "";
// The notice text colour is pure green, so its pixels can be told apart from the rest of the
// popup.
const COLORREF kCommentCr = RGB(0, 255, 0);

// A framework control that stands in as listener and logs commands and system commands.
class NoticeListener : public VoControl {
 public:
  NoticeListener() : VoControl(kEmpty, 0, 0, 10, 10) {}
  // Creates a real child window with id as its control id, so the listener has a handle like any
  // shown control.
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("votestnoticelistener", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
  // Each command is logged with its wParam and lParam, so the test can check which button was
  // reported and from whom.
  int OnCommand(HWND, WPARAM wParam, LPARAM lParam) override {
    log.push_back({WM_COMMAND, wParam, lParam});
    return 1;
  }
  int OnSysCommand(HWND, WPARAM wParam, LPARAM lParam) override {
    log.push_back({WM_SYSCOMMAND, wParam, lParam});
    return 0;
  }
  struct Entry {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Entry> log;
};

// First row holding a pixel of colour, or -1.
int FirstRowWith(const PixelImage& img, COLORREF colour) {
  // Scans from the top row down, so the first match is the topmost row; colours within 60 count as
  // equal.
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (ColoursMatch(img.At(x, y), colour, 60)) return y;
    }
  }
  return -1;
}
}  // namespace

TEST(VoApliPopup, ButtonsReportToTheListenerAndThePopupStaysOpen) {
  RecordingWindow owner(40, 40, 300, 200);
  NoticeListener listener;
  listener.Show(owner.hwnd(), 5);
  VoApliPopup popup(kEmpty, 100, 100, 300, 160);
  popup.Show(owner.hwnd(), 0);
  ASSERT_NE(nullptr, popup.GetHWND());
  VoCloseWindowItem* close = popup.GetCloseButton();
  VoLabelButtonX* open = popup.GetOpenLb();
  // The two buttons carry these control ids, and the WM_COMMANDs below are sent with the same ids.
  EXPECT_EQ(32898, GetDlgCtrlID(close->GetHWND()));
  EXPECT_EQ(595, GetDlgCtrlID(open->GetHWND()));
  // The close item sits at left 258 with width 40, so its right edge is at 298, two pixels inside
  // the 300-wide popup, flush with the top.
  EXPECT_EQ(300 - 42, close->GetLeft());
  EXPECT_EQ(0, close->GetTop());
  EXPECT_EQ(40, close->GetWidth());
  EXPECT_EQ(30, close->GetHeight());
  EXPECT_EQ(10, open->GetLeft());
  // The open button at top 120 with height 35 ends at 155, five pixels above the bottom of the
  // 160-high popup.
  EXPECT_EQ(160 - 40, open->GetTop());
  EXPECT_EQ(70, open->GetWidth());
  EXPECT_EQ(35, open->GetHeight());

  // Without a listener a click on the close item only redraws it.
  close->isMouseOver(1);
  SendMessageA(popup.GetHWND(), WM_COMMAND, 32898, (LPARAM)close->GetHWND());
  EXPECT_EQ(0, close->isMouseOver());
  EXPECT_TRUE(listener.log.empty());

  popup.SetListenerCtrl(&listener);
  SendMessageA(popup.GetHWND(), WM_COMMAND, 595, (LPARAM)open->GetHWND());
  SendMessageA(popup.GetHWND(), WM_COMMAND, 32898, (LPARAM)close->GetHWND());
  ASSERT_EQ(2u, listener.log.size());
  EXPECT_EQ((UINT)WM_COMMAND, listener.log[0].msg);
  EXPECT_EQ(595u, LOWORD(listener.log[0].wParam));
  // lParam carries the popup object's address, not the button's window handle.
  EXPECT_EQ((LPARAM)&popup, listener.log[0].lParam);
  EXPECT_EQ((UINT)WM_SYSCOMMAND, listener.log[1].msg);
  // The close item reaches the listener as the system command SC_CLOSE, not as a command.
  EXPECT_EQ((WPARAM)SC_CLOSE, listener.log[1].wParam);
  EXPECT_EQ((LPARAM)&popup, listener.log[1].lParam);
  // Alt+F4 takes the same road.
  SendMessageA(popup.GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_EQ(3u, listener.log.size());
  EXPECT_EQ((LPARAM)&popup, listener.log[2].lParam);
  EXPECT_TRUE(IsWindowVisible(popup.GetHWND()));
  DestroyWindow(popup.GetHWND());
  DestroyWindow(listener.GetHWND());
}

TEST(VoApliPopup, NoticeStartsAtTheTopWithoutAnIconAndUnderTheTitleWithOne) {
  RecordingWindow owner(40, 40, 300, 200);
  char notice[] = "新しいバージョンがあります";
  for (int withIcon : {0, 1}) {
    VoApliPopup popup(kEmpty, 100, 100, 300, 160);
    popup.GetFontable()->GetFontC()->SetDefCr(kCommentCr);
    // The red selection colour does not match the green searched for, so only text in the normal
    // colour is found.
    popup.GetFontable()->GetFontC()->SetSelectCr(RGB(255, 0, 0));
    if (withIcon) {
      // A 16x16 icon at (5, 5); with it, the notice is expected to start between rows 30 and 44.
      popup.SetDefIcon(GetTopPageIcon());
      popup.SetDefIconLeft(5);
      popup.SetDefIconTop(5);
      popup.SetDefIconWidth(16);
      popup.SetDefIconHeight(16);
    }
    popup.Show(owner.hwnd(), 0);
    popup.SetComment(notice);
    EXPECT_STREQ(notice, popup.GetComment());
    PixelImage img = ReadDC(popup.GetMemHDC(), RECT{0, 0, 300, 160});
    int first = FirstRowWith(img, kCommentCr);
    if (withIcon) {
      EXPECT_GE(first, 30) << "under the title line";
      EXPECT_LT(first, 45);
    } else {
      EXPECT_GE(first, 0);
      EXPECT_LT(first, 15) << "from the top";
    }
    // A new notice replaces the old one.
    char other[] = "x";
    popup.SetComment(other);
    PixelImage again = ReadDC(popup.GetMemHDC(), RECT{0, 0, 300, 160});
    // Fewer green pixels after the one-letter notice show that the longer old text was erased, not
    // drawn over.
    EXPECT_LT(again.Count(kCommentCr, 60), img.Count(kCommentCr, 60));
    DestroyWindow(popup.GetHWND());
  }
}

namespace {
class CountedPopup : public VoApliPopup {
 public:
  // Records its own destruction through the counter it is given.
  explicit CountedPopup(int* deleted) : VoApliPopup(kEmpty, 100, 100, 300, 160), deleted_(deleted) {}
  ~CountedPopup() override { ++*deleted_; }

 private:
  int* deleted_;
};
}  // namespace

TEST(VoApliPopup, DeletingThroughTheIconPartReachesTheDestructor) {
  RecordingWindow owner(40, 40, 300, 200);
  int deleted = 0;
  CountedPopup* popup = new CountedPopup(&deleted);
  popup->Show(owner.hwnd(), 0);
  // The window goes first, and the object is deleted afterwards through a base pointer.
  DestroyWindow(popup->GetHWND());
  IconWriter* icons = popup;
  // Deletes through IconWriter*; the count reaches 1 only if this reaches CountedPopup's
  // destructor.
  delete icons;
  EXPECT_EQ(1, deleted);
}

}  // namespace VoApliPopup_test
