// A thumbnail cell under the real cursor: a release inside flips its selection and reports 261
// then 262 to the parent (and its id to the listener); a release outside only redraws; the
// pointer entering the cell reports 263.
#include "base/VoCompat.h"
#include "input/VoImageControls.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>

namespace VoImageControlsInput_test {

namespace {
char kEmpty[] = "";

class ListenerControl : public VoControl {
 public:
  explicit ListenerControl(HWND hwnd) : VoControl(kEmpty, 0, 0, 0, 0) { SetHWND(hwnd); }
  void Show(HWND, int) override {}
};

int Count(RecordingWindow& w, WPARAM id, LPARAM from) {
  int n = 0;
  for (auto& m : w.messages()) n += m.msg == WM_COMMAND && m.wParam == id && m.lParam == from;
  return n;
}

struct CellRig {
  POINT saved;
  RecordingWindow parent{40, 40, 400, 300};
  RecordingWindow listenerWindow{500, 40, 100, 100};
  ListenerControl listener{listenerWindow.hwnd()};
  VoGDIImageControlElement cell{kEmpty, 20, 20, 120, 100};
  CellRig() {
    GetCursorPos(&saved);
    cell.Show(parent.hwnd(), 6);
    cell.SetListener(&listener);
  }
  ~CellRig() {
    if (GetCapture() == cell.GetHWND()) ReleaseCapture();
    DestroyWindow(cell.GetHWND());
    SetCursorPos(saved.x, saved.y);
  }
  void CursorAt(int x, int y) {
    POINT p = {x, y};
    ClientToScreen(cell.GetHWND(), &p);
    SetCursorPos(p.x, p.y);
  }
};
}  // namespace

TEST(VoGDIImageCellClick, ReleasesInsideToggleAndReportOutsideOnlyRedraw) {
  CellRig rig;
  rig.CursorAt(2, 2);  // on the frame, outside the picture
  SendMessageA(rig.cell.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(rig.cell.isSelect(), 1);
  EXPECT_EQ(Count(rig.parent, kVoImageCellSelected, (LPARAM)&rig.cell), 1);
  EXPECT_EQ(Count(rig.listenerWindow, 6, (LPARAM)rig.cell.GetHWND()), 1);
  SendMessageA(rig.cell.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(rig.cell.isSelect(), 0);
  EXPECT_EQ(Count(rig.parent, kVoImageCellUnselected, (LPARAM)&rig.cell), 1);
  rig.CursorAt(0, 50);  // the edge is outside
  SendMessageA(rig.cell.GetHWND(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(rig.cell.isSelect(), 0);
  EXPECT_EQ(Count(rig.listenerWindow, 6, (LPARAM)rig.cell.GetHWND()), 2);
}

TEST(VoGDIImageCellHover, EnteringReportsOnceLeavingReleasesTheCapture) {
  CellRig rig;
  rig.CursorAt(-30, 50);
  // A move that finds the pointer outside ends at once, reporting nothing.
  SendMessageA(rig.cell.GetHWND(), WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(Count(rig.parent, kVoImageCellEntered, (LPARAM)&rig.cell), 0);
  EXPECT_NE(GetCapture(), rig.cell.GetHWND());
  // Inside: reported once; the loop then ends when the pointer leaves.
  rig.CursorAt(3, 50);
  PostMessageA(rig.cell.GetHWND(), WM_MOUSEMOVE, 0, 0);
  SetTimer(rig.parent.hwnd(), 77, 100, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hwnd, id);
    SetCursorPos(5, 5);
  });
  PumpMessages(600);
  KillTimer(rig.parent.hwnd(), 77);
  EXPECT_EQ(Count(rig.parent, kVoImageCellEntered, (LPARAM)&rig.cell), 1);
  EXPECT_EQ(rig.cell.isMouseOver(), 0);
  EXPECT_NE(GetCapture(), rig.cell.GetHWND());
}

}  // namespace VoImageControlsInput_test
