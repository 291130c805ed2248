// Layered popups: the translucent base hands the close command to its listener and stays
// open; the floating label's background is its colour key; the explanation balloon keeps its
// 10-pixel margin on every side.
#include "base/VoCompat.h"
#include "frame/VoPopupLabel.h"
#include "frame/VoSetsumeiPopup.h"
#include "frame/VoToumeiPopup.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <vector>

namespace VoToumeiPopup_test {

namespace {
char kEmpty[] = "";

// A framework control that stands in as listener and logs its system commands.
class SysCommandListener : public VoControl {
 public:
  SysCommandListener() : VoControl(kEmpty, 0, 0, 10, 10) {}
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("votestsyslistener", "", WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
  int OnSysCommand(HWND, WPARAM wParam, LPARAM lParam) override {
    log.push_back({wParam, lParam});
    return 0;
  }
  std::vector<std::pair<WPARAM, LPARAM>> log;
};
}  // namespace

TEST(VoToumeiPopup, CloseCommandGoesToTheListenerAndThePopupStaysOpen) {
  RecordingWindow owner(40, 40, 300, 200);
  SysCommandListener listener;
  listener.Show(owner.hwnd(), 5);
  VoToumeiPopup popup(kEmpty, 80, 80, 200, 100);
  popup.Show(owner.hwnd(), 0);
  ASSERT_NE(nullptr, popup.GetHWND());
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(popup.GetHWND(), nullptr, &alpha, &flags));
  EXPECT_EQ(220, alpha);
  EXPECT_EQ((DWORD)LWA_ALPHA, flags & (LWA_ALPHA | LWA_COLORKEY));
  EXPECT_EQ(GetWindow(popup.GetHWND(), GW_OWNER), owner.hwnd());

  // Without a listener nothing happens, and the window is not closed.
  EXPECT_EQ(0, SendMessageA(popup.GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0));
  EXPECT_TRUE(IsWindowVisible(popup.GetHWND()));
  EXPECT_TRUE(listener.log.empty());

  popup.SetListenerCtrl(&listener);
  // The low four bits of a system command are the system's own.
  SendMessageA(popup.GetHWND(), WM_SYSCOMMAND, SC_CLOSE | 2, 0);
  ASSERT_EQ(1u, listener.log.size());
  EXPECT_EQ((WPARAM)(SC_CLOSE | 2), listener.log[0].first);
  EXPECT_EQ((LPARAM)&popup, listener.log[0].second);
  EXPECT_TRUE(IsWindow(popup.GetHWND()));
  EXPECT_TRUE(IsWindowVisible(popup.GetHWND()));
  DestroyWindow(popup.GetHWND());
  DestroyWindow(listener.GetHWND());
}

TEST(VoPopupLabel, BackgroundIsTheColourKeyAndOnlyTheTextShows) {
  RecordingWindow owner(40, 40, 300, 200);
  char text[] = "Label text";
  VoPopupLabel label(text, 80, 80, 200, 40);
  EXPECT_EQ(RGB(255, 255, 1), label.GetCrKey());
  label.Show(owner.hwnd(), 0);
  ASSERT_NE(nullptr, label.GetHWND());
  COLORREF key = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(label.GetHWND(), &key, nullptr, &flags));
  EXPECT_EQ(RGB(255, 255, 1), key);
  EXPECT_EQ((DWORD)LWA_COLORKEY, flags & (LWA_ALPHA | LWA_COLORKEY));
  // What the label paints over its erased background: the key everywhere but the yellow text.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT r = {0, 0, 200, 40};
  HBRUSH key1Brush = CreateSolidBrush(RGB(255, 255, 1));
  FillRect(dc, &r, key1Brush);
  DeleteObject(key1Brush);
  label.Draw(dc, &r);
  PixelImage img = ReadDC(dc, r);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  int keyPixels = img.Count(RGB(255, 255, 1));
  EXPECT_GT(img.Count(RGB(255, 255, 0)), 0) << "yellow text";
  EXPECT_GT(keyPixels, 200 * 40 / 2);
  EXPECT_EQ(200 * 40, img.Count(RGB(255, 255, 0), 1)) << "nothing but key and text colour";
  DestroyWindow(label.GetHWND());
}

TEST(VoSetsumeiPopup, LongExplanationWrapsInsideATenPixelMarginOnEverySide) {
  RecordingWindow owner(40, 40, 300, 200);
  char text[] = "WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW";
  VoSetsumeiPopup popup(text, 60, 60, 120, 60);
  popup.Show(owner.hwnd(), 0);
  ASSERT_NE(nullptr, popup.GetHWND());
  popup.Draw();
  PixelImage img = ReadDC(popup.GetMemHDC(), RECT{0, 0, 120, 60});
  const COLORREF yellow = RGB(255, 255, 0);
  int inside = img.Count(yellow, RECT{10, 10, 110, 50}, 60);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(inside, img.Count(yellow, RECT{0, 0, 120, 60}, 60)) << "no text in the margin";
  DestroyWindow(popup.GetHWND());
}

}  // namespace VoToumeiPopup_test
