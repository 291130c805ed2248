// The loading popup: a layered, dark, translucent window with an animated picture, a comment
// line, a progress bar and optional cancel and minimise buttons, shown over an area while
// long work runs. One animation thread per popup fades it in, advances the picture and fades
// it out; it only posts commands and invalidates, so all drawing stays on the UI thread.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoProgressBarX.h"
#include "input/VoButtonX.h"
#include "input/VoYomikomiLabelX.h"
#include "window/VoControl.h"
#include <atomic>
#include <mutex>
#include <thread>

class VoYomikomiPopupX2;
// Thread bodies; the popup's own thread (RunThread) runs one of them. 3 also redraws the bar.
VOFC_API void DrawVoYomikomiThread2(VoYomikomiPopupX2* p);
VOFC_API void DrawVoYomikomiThread3(VoYomikomiPopupX2* p);

class VOFC_API VoYomikomiPopupX2 : public VoControl {
 public:
  // Loads "wait.gif" from the current directory; without it the popup has no picture.
  VoYomikomiPopupX2(char* caption, int x, int y, int width, int height);
  // Stops and joins the animation thread before any window or picture goes.
  ~VoYomikomiPopupX2() override;
  void Show(HWND owner, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 557 and 568 go on to the listener; 610 sets the opacity (0 also hides the popup).
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32903 fades in, 32904 fades out.
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Starts the animation for a task: the run flag must already be set (Isthread(1)). While
  // the popup's thread is still playing it is reused; a thread already fading out is waited
  // for first, so at most one thread runs. withBar makes each pass redraw the progress bar.
  void RunThread(int withBar);
  // Clears the run flag and waits for the animation thread to play its fade-out and end, so
  // that nothing the thread touches goes before it.
  void StopThread();

  COLORREF GetCrKey() { return crKey; }
  void SetCrKey(COLORREF c);
  void SetLabelCrKey(COLORREF c);
  int Isthread() { return run; }
  // Stores the run flag; a set flag with an area rectangle moves the popup over the area.
  void Isthread(int value);
  int GetYomikomiWidth() { return yomikomiWidth; }
  void SetYomikomiWidth(int v) { yomikomiWidth = v; }
  int GetYomikomiHeight() { return yomikomiHeight; }
  void SetYomikomiHeight(int v) { yomikomiHeight = v; }
  int GetAlpha() { return alpha; }
  int GetMaxAlpha() { return maxAlpha; }
  void SetMaxAlpha(int v) { maxAlpha = v; }
  int GetTime() { return time; }
  void SetAwrc(RECT* r) { awrc = r; }
  HBRUSH GetDefBrush() { return defBrush; }
  int IsPrintDlgBl() { return printDlgBl; }
  void IsPrintDlgBl(int v) { printDlgBl = v; }
  void SetListenerCtrl(VoControl* c) { listenerCtrl = c; }
  int IsCancelBl() { return cancelBl; }
  void IsCancelBl(int v) { cancelBl = v; }
  VoLabelButtonX* GetCancelBt() { return cancelBt; }
  VoYomikomiLabelX* GetCommentLb() { return commentLb; }
  VoProgressBarX* GetProgressBar() { return progressBar; }
  int IsMinimumBl() { return minimumBl; }
  void IsMinimumBl(int v) { minimumBl = v; }
  VoLabelButtonX* GetMinimumBt() { return minimumBt; }
  void* GetWaitIMG() { return waitImg; }

  // The body of the animation thread; runs until the fade-out after the run flag clears.
  void Animate(int withBar);

 protected:
  // Sets the window's opacity.
  void SetOpacity(int value);
  // Under the phase lock: leaves the frame loop, and marks the thread as fading out, when
  // the run flag is clear.
  bool LeaveLoopIfStopped();

  COLORREF crKey;
  COLORREF labelCrKey;
  std::atomic<int> run;  // written by the UI thread, polled by the animation thread
  int yomikomiWidth;
  int yomikomiHeight;
  std::atomic<int> alpha;  // also read by the animation thread as it starts
  int maxAlpha;
  int time;
  RECT* awrc;       // not owned
  HBRUSH defBrush;  // owned only during Draw
  int printDlgBl;
  VoControl* listenerCtrl;  // not owned
  int cancelBl;
  VoLabelButtonX* cancelBt;     // owned
  VoYomikomiLabelX* commentLb;  // owned
  VoProgressBarX* progressBar;  // owned
  int minimumBl;
  VoLabelButtonX* minimumBt;  // owned
  void* waitImg;              // owned: a GDI+ image, or null without "wait.gif"

  // The animation thread and what it shares with the UI thread.
  std::thread animator;
  std::mutex phaseLock;
  int phase;                    // under phaseLock: kIdle, kPlaying or kFadingOut
  std::atomic<int> frameIndex;  // advanced by the thread, selected by Draw
  unsigned frameCount;
  GUID frameDimension;
};

// The one guard of a loading popup that several jobs share (the application's, a chart's):
// every job that shows it begins one use and ends it once, on the thread that owns the popup.
// The first use sets the run flag and starts the animation (withBar: each pass also redraws
// the bar); later uses only count, so one job's end never hides the popup under another that
// still runs; the last use stops the animation and waits for its fade-out. The cancel button
// shows while a use that asked for it (cancelButton) runs; the end names the same flag. A null
// popup is no use at all.
VOFC_API void VoBeginYomikomiUse(VoYomikomiPopupX2* popup, int withBar = 0, bool cancelButton = false);
VOFC_API void VoEndYomikomiUse(VoYomikomiPopupX2* popup, bool cancelButton = false);
// The uses running on the popup (0 for null or none).
VOFC_API int VoYomikomiUses(VoYomikomiPopupX2* popup);

// One use for the life of a scope.
class VOFC_API VoYomikomiUse {
 public:
  explicit VoYomikomiUse(VoYomikomiPopupX2* popup, int withBar = 0) : popup_(popup) {
    VoBeginYomikomiUse(popup_, withBar);
  }
  ~VoYomikomiUse() { VoEndYomikomiUse(popup_); }
  VoYomikomiUse(const VoYomikomiUse&) = delete;
  VoYomikomiUse& operator=(const VoYomikomiUse&) = delete;

 private:
  VoYomikomiPopupX2* popup_;  // not owned
};
