// The thumbnail strip under the real pointer: a click on a cell selects its element and tells
// the parent 261, the next click 262, also when a quick hand brought the pointer there with one
// move from a control that held the mouse; with the strip scrolled, the cell under the pointer
// is still counted from the first element.
#include "base/VoCompat.h"
#include "input/VoButtonX.h"
#include "input/VoImageListControl.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "PictureFiles.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VoImageListControlInput_test {

namespace {
char kEmpty[] = "";

struct Rig {
  ScopedTempDir dir{"vothumbinput"};
  RecordingWindow parent{40, 40, 420, 240};
  VoImageListControl strip{kEmpty, 0, 0, 400, 180};
  std::vector<std::string> files;
  Rig() {
    files = {dir.File("一.png"), dir.File("二.jpg"), dir.File("三.png")};
    picture_files::WritePicture(files[0], 20, 20, RGB(200, 0, 0), L"image/png");
    picture_files::WritePicture(files[1], 20, 20, RGB(0, 200, 0), L"image/jpeg");
    picture_files::WritePicture(files[2], 20, 20, RGB(0, 0, 200), L"image/png");
    for (std::string& f : files) strip.GetImageList()->CreateElm(150, &f[0], 0);
    parent.Record(WM_COMMAND);
    strip.Show(parent.hwnd(), 5);
    PumpMessages(20);
  }
  ~Rig() { DestroyWindow(strip.GetHWND()); }
  void ClickAt(int x, int y) {
    InputDriver input(strip.GetHWND());
    input.StepGap(40);
    input.MoveTo(x - 5, y).Pause(60).MoveTo(x, y).Pause(60).LeftClick(x, y).MoveTo(-30, 250).Pause(100);
    ASSERT_TRUE(input.Run()) << input.error();
    PumpMessages(30);
  }
  // The commands the parent heard: (id, element).
  std::vector<std::pair<int, LPARAM>> Heard() {
    std::vector<std::pair<int, LPARAM>> out;
    for (const RecordedMessage& m : parent.messages()) {
      if (m.msg == WM_COMMAND) out.push_back({(int)LOWORD(m.wParam), m.lParam});
    }
    return out;
  }
};
}  // namespace

TEST(VoImageListControlInput, AClickTogglesTheCellsElementAndTellsTheParent) {
  SetCursorPos(0, 0);
  Rig rig;
  VoImageElement* second = rig.strip.GetImageList()->GetIndexElement(2);
  rig.ClickAt(200, 60);
  rig.ClickAt(210, 80);
  using Heard = std::vector<std::pair<int, LPARAM>>;
  EXPECT_EQ((Heard{{261, (LPARAM)second}, {262, (LPARAM)second}}), rig.Heard());
  EXPECT_EQ(0, second->GetSelect());
  EXPECT_EQ(0, rig.strip.GetOnMouse()) << "the pointer left";
  // Right of the last element nothing is chosen.
  rig.strip.GetImageList()->Release();
  rig.strip.GetImageList()->CreateElm(150, &rig.files[0][0], 0);
  rig.parent.Clear();
  rig.ClickAt(300, 60);
  EXPECT_TRUE(rig.Heard().empty());
}

// The pointer rests on a button under the strip, whose hover holds the mouse, and comes onto the
// second cell with one move and clicks: the move goes to the button, and the press alone
// reaches the strip.
TEST(VoImageListControlInput, AClickWithASingleMoveFromAControlThatHeldTheMouseTogglesTheCellUnderIt) {
  SetCursorPos(0, 0);
  Rig rig;
  VoButtonX button(kEmpty, 0, 200, 100, 30);
  button.Show(rig.parent.hwnd(), 6);
  const DWORD uiThread = GetCurrentThreadId();
  // The move and the press are sent together, as a quick hand makes them: both wait in the
  // queue while the button's hover takes the move.
  InputDriver input(rig.strip.GetHWND());
  input.StepGap(0).MoveTo(40, 60).Pause(60).MoveTo(48, 215).Pause(60).MoveTo(50, 215).WaitUntil(
      [&] { return ThreadInputState(uiThread).hwndCapture == button.GetHWND(); }, 3000);
  input.Pause(60).MoveTo(200, 60).LeftDown().Pause(40).LeftUp().Pause(60).MoveTo(-30, 300).Pause(100);
  ASSERT_TRUE(input.Run()) << input.error();
  PumpMessages(30);
  VoImageElement* second = rig.strip.GetImageList()->GetIndexElement(2);
  using Heard = std::vector<std::pair<int, LPARAM>>;
  EXPECT_EQ((Heard{{261, (LPARAM)second}}), rig.Heard());
  EXPECT_EQ(1, second->GetSelect());
  // A press that no move of the strip's own came before: the third cell's.
  rig.parent.Clear();
  SendMessageA(rig.strip.GetHWND(), WM_LBUTTONDOWN, 0, MAKELPARAM(350, 60));
  VoImageElement* third = rig.strip.GetImageList()->GetIndexElement(3);
  EXPECT_EQ((Heard{{261, (LPARAM)third}}), rig.Heard());
  DestroyWindow(button.GetHWND());
}

TEST(VoImageListControlInput, AScrolledStripCountsTheCellsFromTheFirstElement) {
  SetCursorPos(0, 0);
  Rig rig;
  rig.strip.SetDrawStart(2);
  InvalidateRect(rig.strip.GetHWND(), nullptr, FALSE);
  rig.ClickAt(40, 60);
  VoImageElement* second = rig.strip.GetImageList()->GetIndexElement(2);
  using Heard = std::vector<std::pair<int, LPARAM>>;
  EXPECT_EQ((Heard{{261, (LPARAM)second}}), rig.Heard());
  EXPECT_EQ(1, second->GetSelect());
}

}  // namespace VoImageListControlInput_test
