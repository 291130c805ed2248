// The operation dialog.
#include "base/VoCompat.h"
#include "frame/VoOperateDialog.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"

namespace {
char kEmpty[] = "";
// The progress worker sees its cleared flag within one step of its loop.
const DWORD kProgressStopMs = 2000;
const int kProgressWidth = 110;
const int kProgressHeight = 10;
// The progress bar's left, counted back from the status bar's right end.
const int kProgressFromRight = 250;

}  // namespace

VoOperateDialog::VoOperateDialog(char* caption, int x, int y, int width, int height, HWND base)
    : VoDialogControl(caption, x, y, width, height, base),
      statusBar(new VoStatusBar(kEmpty, 0, 0, 0, 0)),
      menuBar(new VoMenuBar(kEmpty, 0, 0, 0, 0)),
      progressBar(new VoProgressBar(kEmpty, 0, 0, 0, 0)),
      progressThread(nullptr) {
  progressBar->SetPosition(0);
  progressBar->IsThFlag(0);
}

VoOperateDialog::~VoOperateDialog() {
  VoDestroyAndDelete(statusBar);
  VoDestroyAndDelete(menuBar);
  progressBar->IsThFlag(0);
  // The worker reads the flag cleared above and returns. One still running past the bound
  // reads the bar, which is then left to the process end with it.
  if (VoEndThread(&progressThread, kProgressStopMs)) VoDestroyAndDelete(progressBar);
}

void VoOperateDialog::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoDialogControlWindow("vooperatedialog", caption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, left, top, width,
                                     height, owner, nullptr, VoWindowInstance(owner), nullptr);
}

int VoOperateDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = (int)(INT_PTR)hMenu;
  statusBar->Show(hwnd, id + 1);
  menuBar->Show(hwnd, id + 2);
  progressBar->Show(statusBar->GetHWND(), id + 1);
  ShowWindow(progressBar->GetHWND(), SW_HIDE);
  SendMessageA(ownerWnd, WM_COMMAND, kVoDialogCreated, (LPARAM)hwnd);
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoOperateDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The client, not the window size the object was made with: the frame takes its part of the
  // window, and a dialog the user resized has a new client.
  RECT c;
  GetClientRect(hwnd, &c);
  int w = c.right - c.left;
  if (menuBar->GetHWND()) menuBar->Move(0, 0, w, kBarHeight, TRUE);
  if (statusBar->GetHWND()) statusBar->Move(0, c.bottom - kBarHeight, w, kBarHeight, TRUE);
  if (progressBar->GetHWND())
    progressBar->Move(statusBar->GetWidth() - kProgressFromRight, 2, kProgressWidth, kProgressHeight, TRUE);
  return 1;
}

void VoOperateDialog::Draw(HDC hdc, RECT* client) {
  struct Edge {
    int x;
    COLORREF cr;
  } edges[] = {{client->left, RGB(138, 138, 138)}, {client->right - 2, RGB(255, 255, 255)}};
  for (const Edge& e : edges) {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(e.cr));
    RECT line = {e.x, client->top + kBarHeight, e.x + 2, client->bottom - kBarHeight};
    FillRect(hdc, &line, brush);
  }
}

DWORD WINAPI VoProgressBarOperateThread(LPVOID) { return 0; }
