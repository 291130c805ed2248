// The strip along the bottom of a main window. VoStatusBar shows its caption right-aligned under
// a thin top line; VoOperateStatusBar, the one both programs use, adds a progress bar at its
// left, an animated "loading.gif" beside it while a job of unknown length runs, and a progress
// comment after them. The picture's thread only advances the frame number and posts 612: the
// bar selects the frame and draws it on the UI thread.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoProgressBarX.h"
#include "window/VoControl.h"
#include "window/VoControlList.h"
#include <atomic>
#include <thread>

class VOFC_API VoStatusBar : public VoControl {
 public:
  VoStatusBar(char* caption, int x, int y, int width, int height);
  ~VoStatusBar() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  // Passes every command on to the parent unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoControlList* GetControlList() { return controlList; }
  void SetCtrlLeft(int x) { ctrlLeft = x; }
  int GetCtrlLeft() { return ctrlLeft; }

 protected:
  void ShowAs(const char* className, HWND parent, int id);
  // The caption right-aligned, 10 pixels before the right edge, cut with an ellipsis.
  void DrawCaption(HDC hdc, RECT* rect);
  void DrawTopLine(HDC hdc);

  VoControlList* controlList;  // owned (the entries, never the controls)
  int ctrlLeft;
  COLORREF lineCr;
};

class VoOperateStatusBar;
// A picture thread for callers that start their own: returns when the bar's wait flag is
// cleared. The bar already runs one player of its own while the flag is set, and a picture has
// one player at a time: this thread plays (posts WM_COMMAND 612 to the bar and advances the
// frame every 100 ms) only when no other does, and otherwise just waits for the flag.
VOFC_API DWORD WINAPI DrawStatusBarWaitImg(LPVOID bar);

class VOFC_API VoOperateStatusBar : public VoStatusBar {
 public:
  // Loads "loading.gif" from the current directory; without it the bar shows no picture.
  VoOperateStatusBar(char* caption, int x, int y, int width, int height);
  // Stops and joins the picture's thread, then destroys the progress bar and the picture.
  ~VoOperateStatusBar() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 612 redraws the picture's frame; every other command goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  char* GetMessageA() { return message; }
  VoProgressBarX* GetProgressBar() { return progressBar; }
  // Takes ownership of bar; the previous bar is destroyed and deleted.
  void SetProgressBar(VoProgressBarX* bar);
  void SetProgComment(char* text);
  char* GetProgComment() { return progComment; }
  void* GetWaitIMG() { return waitImg; }
  int IsWaitThread() { return waitFlag; }
  // Setting the flag starts the picture's thread when none runs; clearing it lets the thread
  // end within one pass (100 ms). The thread is joined when it is restarted or the bar goes.
  void IsWaitThread(int flag);
  // Clears the flag and waits for the thread to end.
  void StopWaitThread();
  // Jobs under way that show their progress in the comment without the picture (a download, a
  // registration), counted from their start to their end on the window thread: a word said
  // meanwhile by other roads leaves the comment to them.
  void JobCommentBegins() { ++commentJobs; }
  void JobCommentEnds() {
    if (commentJobs > 0) --commentJobs;
  }
  // A job under way shows the comment: the picture's or one counted above.
  bool CommentIsAJobs() { return waitFlag != 0 || commentJobs > 0; }
  // The rectangle of the progress comment, for callers to invalidate after SetProgComment.
  void SetProgCommentRect(RECT* out);
  RECT GetWaitImgRect() { return RECT{imgX, imgY, imgX + imgWidth, imgY + imgHeight}; }
  // The frame the picture shows next; advanced by the thread.
  unsigned GetWaitFrame() { return frameIndex; }

  // One pass of the picture's thread: post 612, wait 100 ms, advance the frame number.
  void WaitTick();
  // The body of DrawStatusBarWaitImg.
  void RunCallerWaitThread();

 protected:
  // The body of the bar's own picture thread.
  void AnimateWaitImg();
  // The right edge of the progress bar in the status bar's client coordinates.
  int ProgressRight();

  char message[64];
  VoProgressBarX* progressBar;  // owned
  char progComment[256];
  void* waitImg;  // owned: a GDI+ image, or null without "loading.gif"
  int imgX;
  int imgY;
  int imgWidth;
  int imgHeight;
  std::atomic<int> waitFlag;

  // The picture's thread and what it shares with the UI thread.
  std::thread waitThread;
  std::atomic<unsigned> frameIndex;
  unsigned frameCount;
  GUID frameDimension;
  int threadRunning;  // under the wait lock: the bar's thread has not yet decided to end
  int commentJobs;    // window thread only
};
