// The operation dialog: its bars follow the client area, also after the user resizes it, and
// its destruction joins a progress thread by its handle, within a bound past which the worker
// keeps the bar.
#include "base/VoCompat.h"
#include "frame/VoOperateDialog.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoOperateDialog_test {

namespace {
char kCaption[] = "操作";

RECT PlaceIn(HWND child, HWND parent) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
  return r;
}

// A derived dialog as the programs write them: it starts a worker while it shows its progress.
class WorkingDialog : public VoOperateDialog {
 public:
  WorkingDialog() : VoOperateDialog(kCaption, 50, 50, 600, 400, nullptr) {}
  void StartWorker(LPTHREAD_START_ROUTINE body, void* arg = nullptr) {
    progressThread = CreateThread(nullptr, 0, body, arg ? arg : this, 0, nullptr);
  }
  HANDLE Worker() { return progressThread; }
};

struct SizeCase {
  const char* id;
  int width, height;  // of the whole window
};
inline void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoOperateDialogLayout : public testing::TestWithParam<SizeCase> {};

TEST_P(VoOperateDialogLayout, BarsAtTheClientsEdgesAfterAResize) {
  const SizeCase& c = GetParam();
  RecordingWindow owner;
  WorkingDialog d;
  d.Show(owner.hwnd(), 40);
  HWND h = d.GetHWND();
  ASSERT_NE(nullptr, h);
  // The user drags the frame: the window changes without the object's Move.
  if (c.width) SetWindowPos(h, nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(h, &client);
  RECT menu = PlaceIn(d.GetMenuBar()->GetHWND(), h);
  EXPECT_EQ(0, menu.left);
  EXPECT_EQ(0, menu.top);
  EXPECT_EQ(client.right, menu.right);
  EXPECT_EQ(25, menu.bottom);
  RECT status = PlaceIn(d.GetStatusBar()->GetHWND(), h);
  EXPECT_EQ(0, status.left);
  EXPECT_EQ(client.bottom - 25, status.top);
  EXPECT_EQ(client.bottom, status.bottom);
  EXPECT_EQ(client.right, status.right);
  HWND progress = d.GetProgressBar()->GetHWND();
  EXPECT_EQ(d.GetStatusBar()->GetHWND(), GetParent(progress));
  RECT p = PlaceIn(progress, d.GetStatusBar()->GetHWND());
  EXPECT_EQ(client.right - 250, p.left);
  EXPECT_EQ(2, p.top);
  EXPECT_EQ(110, p.right - p.left);
  EXPECT_EQ(10, p.bottom - p.top);
  EXPECT_FALSE(IsWindowVisible(progress));
  DestroyWindow(h);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoOperateDialogLayout,
                         testing::Values(SizeCase{"as_made_600x400", 0, 0}, SizeCase{"resized_larger", 800, 560},
                                         SizeCase{"resized_smaller", 420, 300}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.id); });

TEST(VoOperateDialog, ItsPartsAndTheOwnersReport) {
  RecordingWindow owner;
  WorkingDialog d;
  d.Show(owner.hwnd(), 40);
  HWND h = d.GetHWND();
  char name[32] = "";
  GetClassNameA(h, name, sizeof name);
  EXPECT_STREQ("vooperatedialog", name);
  EXPECT_EQ(41, GetDlgCtrlID(d.GetStatusBar()->GetHWND()));
  EXPECT_EQ(42, GetDlgCtrlID(d.GetMenuBar()->GetHWND()));
  EXPECT_EQ(41, GetDlgCtrlID(d.GetProgressBar()->GetHWND()));
  // Told once, after the bars exist.
  EXPECT_EQ(1, owner.CountCommands(kVoDialogCreated));
  DestroyWindow(h);
  EXPECT_EQ(1, owner.CountCommands(kVoDialogDestroyed));
}

TEST(VoOperateDialog, EdgesBetweenTheBars) {
  WorkingDialog d;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 100, 100);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT all = {0, 0, 100, 100};
  FillRect(mem, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  d.Draw(mem, &all);
  struct Probe {
    int x, y;
    COLORREF cr;
  } probes[] = {{0, 50, RGB(138, 138, 138)},  {1, 50, RGB(138, 138, 138)},  {2, 50, RGB(0, 0, 0)},
                {98, 50, RGB(255, 255, 255)}, {99, 50, RGB(255, 255, 255)}, {97, 50, RGB(0, 0, 0)},
                {0, 24, RGB(0, 0, 0)},        {0, 25, RGB(138, 138, 138)},  {0, 75, RGB(0, 0, 0)}};
  for (const Probe& p : probes) EXPECT_EQ(p.cr, GetPixel(mem, p.x, p.y)) << p.x << "," << p.y;
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

namespace {
// Runs until the progress bar's flag is cleared, as a worker that watches it does.
DWORD WINAPI WatchFlag(LPVOID p) {
  VoOperateDialog* d = (VoOperateDialog*)p;
  while (d->GetProgressBar()->IsThFlag()) Sleep(5);
  Sleep(50);
  return 7;
}
}  // namespace

TEST(VoOperateDialog, DestructionJoinsTheProgressThread) {
  RecordingWindow owner;
  DWORD exitCode = 0;
  HANDLE copy = nullptr;
  {
    WorkingDialog d;
    d.Show(owner.hwnd(), 40);
    d.GetProgressBar()->IsThFlag(1);
    d.StartWorker(WatchFlag);
    ASSERT_NE(nullptr, d.Worker());
    DuplicateHandle(GetCurrentProcess(), d.Worker(), GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
    DestroyWindow(d.GetHWND());
  }
  // The object is gone only after the worker ended.
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(copy, 0));
  GetExitCodeThread(copy, &exitCode);
  EXPECT_EQ(7u, exitCode);
  CloseHandle(copy);
}

TEST(VoOperateDialog, TheProgressRoutineEndsAtOnce) {
  WorkingDialog d;
  d.StartWorker(VoProgressBarOperateThread);
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(d.Worker(), 5000));
  DWORD code = 1;
  GetExitCodeThread(d.Worker(), &code);
  EXPECT_EQ(0u, code);
}

namespace {
// A worker held past the dialog's bound: it reads the bar only once released.
struct HeldWorker {
  VoProgressBar* bar = nullptr;
  HANDLE release = nullptr;
  int flagSeen = -1;
};

DWORD WINAPI ReadTheBarWhenReleased(LPVOID param) {
  HeldWorker* w = static_cast<HeldWorker*>(param);
  WaitForSingleObject(w->release, 15000);
  w->flagSeen = w->bar->IsThFlag();
  return 0;
}
}  // namespace

TEST(VoOperateDialog, AWorkerPastTheBoundNeitherHoldsTheDestructionNorLosesTheBar) {
  HeldWorker worker;
  worker.release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  auto* d = new WorkingDialog();
  worker.bar = d->GetProgressBar();
  worker.bar->IsThFlag(1);
  d->StartWorker(ReadTheBarWhenReleased, &worker);
  HANDLE copy = nullptr;
  DuplicateHandle(GetCurrentProcess(), d->Worker(), GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
  ASSERT_NE(nullptr, copy);
  DWORD start = GetTickCount();
  delete d;
  DWORD took = GetTickCount() - start;
  EXPECT_LT(took, 5000u) << "the destruction waited for the held worker";
  EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(copy, 0));
  // Released, the worker still finds the bar, its flag cleared by the destruction.
  SetEvent(worker.release);
  ASSERT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(copy, 5000));
  EXPECT_EQ(0, worker.flagSeen);
  CloseHandle(copy);
  CloseHandle(worker.release);
}

}  // namespace VoOperateDialog_test
