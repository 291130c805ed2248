// Real input for tests: a script of mouse and keyboard steps, queued on the UI thread and sent
// with SendInput from a second thread while the UI thread keeps pumping (or sits in the modal
// loop of the code under test). Points are client coordinates of the target window.
// Test programs share one desktop, so a run holds a desktop-wide lock and keeps the target's
// top-level window topmost; keys are sent again when another program's window took the
// foreground before the UI thread could take them (the server then drops them).
#pragma once
#include "base/VoCompat.h"
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// What the window server keeps of a thread's input (its focus, capture and active window):
// safe to read from any thread, such as the driver's in a WaitUntil. All null when it cannot be
// read.
GUITHREADINFO ThreadInputState(DWORD thread);

class InputDriver {
 public:
  explicit InputDriver(HWND target);
  ~InputDriver();
  InputDriver(const InputDriver&) = delete;
  InputDriver& operator=(const InputDriver&) = delete;

  InputDriver& MoveTo(int x, int y);
  // A move to a screen point found when the step runs, on the driver thread: for a window
  // that an earlier step makes appear (a dialog, a dropped list), whose place the script cannot
  // know when it is written. where must only read what is safe from another thread
  // (GetWindowRect, messages sent to the UI thread while it pumps). A point of (-1, -1) fails
  // the step.
  InputDriver& MoveToFound(std::function<POINT()> where);
  InputDriver& LeftDown();
  InputDriver& LeftUp();
  InputDriver& RightDown();
  InputDriver& RightUp();
  InputDriver& LeftClick(int x, int y);
  // A tap at a client point: the move there, the left press and the release in one SendInput,
  // the button events carrying no move of their own, as a quick hand or a pointer moved by keys
  // makes them. All three wait in the queue together, so a control that holds the mouse when
  // the move comes may take the press as well.
  InputDriver& Tap(int x, int y);
  InputDriver& RightClick(int x, int y);
  // One turn of the wheel by delta (WHEEL_DELTA a notch away from the user, negative towards).
  InputDriver& Wheel(int delta);
  InputDriver& KeyDown(WORD vk);
  InputDriver& KeyUp(WORD vk);
  InputDriver& Key(WORD vk);
  InputDriver& Pause(DWORD ms);
  // Runs on the driver thread: holds the script until pred() is true; the run fails after
  // timeoutMs. pred must only read what is safe to read from another thread (FindWindow,
  // IsWindowVisible, atomics).
  InputDriver& WaitUntil(std::function<bool()> pred, DWORD timeoutMs = 5000);
  // Pause after every step (default 20 ms), so that each event is handled before the next.
  InputDriver& StepGap(DWORD ms);

  // Takes the desktop, raises the target and starts the script; returns at once, so the test
  // can call code that runs its own modal loop. Call it on the target's thread.
  void Start();
  // Pumps the calling thread until the script has run and the sent input is handled. False
  // when a step failed or the time ran out (see error()). A button or key the script left
  // down is released at its end.
  bool Finish(DWORD timeoutMs = 10000);
  bool Run(DWORD timeoutMs = 10000);

  const std::string& error() const { return error_; }

 private:
  struct Step {
    enum Kind { kMove, kMouse, kKey, kPause, kWait, kWheel, kTap } kind;
    int x, y;                      // kMove, kTap: client point; kWheel: x the delta
    DWORD flags;                   // kMouse: MOUSEEVENTF_*; kKey: KEYEVENTF_KEYUP or 0
    WORD vk;                       // kKey
    DWORD ms;                      // kPause, kWait
    std::function<bool()> pred;    // kWait
    std::function<POINT()> where;  // kMove: the screen point, when set
  };

  InputDriver& Add(Step step);
  void ThreadMain();
  bool SendStep(const Step& step, std::string* why);
  bool SendKey(WORD vk, bool up, std::string* why);
  bool SendMouse(DWORD buttonFlags, std::string* why);
  bool KeepDragPoint(std::string* why);
  bool KeysReachUiThread() const;
  bool EnsureForeground();
  static LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam);
  void WaitPressHandled(HWND under, int before);
  void ReleaseHeld();
  void Fail(const std::string& why);
  void Release();

  HWND target_;                // not owned
  HWND root_;                  // not owned: the target's top-level window
  HANDLE lock_ = nullptr;      // owned: desktop input mutex
  HHOOK keyHook_ = nullptr;    // owned: sees the keys the UI thread takes from its queue
  HHOOK mouseHook_ = nullptr;  // owned: sees the button messages the UI thread takes
  DWORD uiThread_ = 0;
  bool lockHeld_ = false;
  bool wasTopmost_ = false;
  DWORD gapMs_ = 20;
  std::vector<Step> steps_;
  std::thread thread_;
  std::atomic<int> done_{0};
  std::atomic<int> abort_{0};
  std::atomic<int> taken_[512] = {};  // keys taken by the UI thread: vk, vk + 256 for key-up
  std::atomic<int> buttonsTaken_{0};  // button messages taken by the UI thread
  bool moveFollows_ = false;          // driver thread: the step after this one moves the pointer
  POINT point_ = {0, 0};              // driver thread: client point of the last MoveTo
  bool hasPoint_ = false;
  bool pointReached_ = false;       // the cursor was seen at the last move's point
  std::vector<DWORD> heldButtons_;  // driver thread: MOUSEEVENTF_*DOWN still down
  std::vector<WORD> heldKeys_;      // driver thread
  std::string error_;               // written by the driver thread before done_
};
