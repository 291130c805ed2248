// Input driver: SendInput queues hardware events in the wineserver in order; the driver thread
// converts points (absolute units, 0..65535 over the primary screen), paces the steps and
// remembers what it holds down. What other test programs on the same desktop do to the cursor
// and the foreground is repaired step by step: every mouse event carries its point, and every
// key is confirmed by a keyboard hook on the UI thread or sent again.
#include "base/VoCompat.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include <algorithm>

namespace {

// Every test program of a run shares one desktop: one driver at a time may own the cursor.
const char kDesktopLockName[] = "VoTestDesktopInputLock";
const DWORD kLockTimeoutMs = 120000;
const DWORD kForegroundTimeoutMs = 5000;
// Start only offers the foreground; keys wait for it themselves, mouse steps need none.
const DWORD kStartForegroundMs = 500;
// How often a lost foreground is asked for again while waiting for it.
const DWORD kForegroundRetryMs = 100;
const int kMoveAttempts = 3;
// After the last event, time for the messages it causes (activation, WM_COMMAND) to settle.
const DWORD kSettleMs = 30;
// A key not taken this long after the UI thread regained the foreground was dropped.
const DWORD kRedeliverGraceMs = 150;
const DWORD kUntakenMs = 1000;
const int kKeyAttempts = 5;
// How long a press the UI thread should take is waited for before the script moves on.
const DWORD kPressTakenMs = 2000;

// The driver whose UI thread the keyboard hook reports to (one run at a time per process:
// the desktop lock serialises runs).
std::atomic<InputDriver*> sHooked{nullptr};

bool IsExtendedKey(WORD vk) {
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

// Screen pixel p of a screen n pixels wide, as SendInput's absolute units: the smallest value
// that maps back to p under the pixel = units * n / 65536 rule.
LONG Normalise(int p, int n) { return (LONG)(((long long)p * 65536 + n - 1) / n); }

DWORD UpFlagFor(DWORD downFlag) { return downFlag == MOUSEEVENTF_LEFTDOWN ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP; }

}  // namespace

InputDriver::InputDriver(HWND target) : target_(target), root_(GetAncestor(target, GA_ROOT)) {}

InputDriver::~InputDriver() {
  if (thread_.joinable() || lockHeld_) Finish(2000);
}

InputDriver& InputDriver::Add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

InputDriver& InputDriver::MoveTo(int x, int y) { return Add({Step::kMove, x, y, 0, 0, 0, nullptr}); }
InputDriver& InputDriver::MoveToFound(std::function<POINT()> where) {
  Step step = {Step::kMove, 0, 0, 0, 0, 0, nullptr};
  step.where = std::move(where);
  return Add(std::move(step));
}
InputDriver& InputDriver::LeftDown() { return Add({Step::kMouse, 0, 0, MOUSEEVENTF_LEFTDOWN, 0, 0, nullptr}); }
InputDriver& InputDriver::LeftUp() { return Add({Step::kMouse, 0, 0, MOUSEEVENTF_LEFTUP, 0, 0, nullptr}); }
InputDriver& InputDriver::RightDown() { return Add({Step::kMouse, 0, 0, MOUSEEVENTF_RIGHTDOWN, 0, 0, nullptr}); }
InputDriver& InputDriver::RightUp() { return Add({Step::kMouse, 0, 0, MOUSEEVENTF_RIGHTUP, 0, 0, nullptr}); }
InputDriver& InputDriver::LeftClick(int x, int y) { return MoveTo(x, y).LeftDown().LeftUp(); }
InputDriver& InputDriver::Tap(int x, int y) { return Add({Step::kTap, x, y, 0, 0, 0, nullptr}); }
InputDriver& InputDriver::Wheel(int delta) { return Add({Step::kWheel, delta, 0, 0, 0, 0, nullptr}); }

InputDriver& InputDriver::RightClick(int x, int y) { return MoveTo(x, y).RightDown().RightUp(); }
InputDriver& InputDriver::KeyDown(WORD vk) { return Add({Step::kKey, 0, 0, 0, vk, 0, nullptr}); }
InputDriver& InputDriver::KeyUp(WORD vk) { return Add({Step::kKey, 0, 0, KEYEVENTF_KEYUP, vk, 0, nullptr}); }
InputDriver& InputDriver::Key(WORD vk) { return KeyDown(vk).KeyUp(vk); }
InputDriver& InputDriver::Pause(DWORD ms) { return Add({Step::kPause, 0, 0, 0, 0, ms, nullptr}); }
InputDriver& InputDriver::WaitUntil(std::function<bool()> pred, DWORD timeoutMs) {
  return Add({Step::kWait, 0, 0, 0, 0, timeoutMs, std::move(pred)});
}
InputDriver& InputDriver::StepGap(DWORD ms) {
  gapMs_ = ms;
  return *this;
}

void InputDriver::Start() {
  error_.clear();
  done_ = 0;
  abort_ = 0;
  lock_ = CreateMutexA(nullptr, FALSE, kDesktopLockName);
  if (lock_) {
    // Other programs may send to this thread's windows meanwhile: sent messages are answered,
    // but nothing posted is dispatched (see the foreground below).
    DWORD start = GetTickCount();
    for (;;) {
      DWORD rc = MsgWaitForMultipleObjects(1, &lock_, FALSE, 50, QS_SENDMESSAGE);
      if (rc == WAIT_OBJECT_0 || rc == WAIT_ABANDONED_0) {
        lockHeld_ = true;
        break;
      }
      MSG msg;
      PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
      if (GetTickCount() - start > kLockTimeoutMs) break;
    }
  }
  if (!lockHeld_) {
    Fail("desktop input lock not taken");
    done_ = 1;
    return;
  }
  uiThread_ = GetCurrentThreadId();
  hasPoint_ = false;
  for (auto& n : taken_) n = 0;
  buttonsTaken_ = 0;
  sHooked = this;
  keyHook_ = SetWindowsHookExA(WH_KEYBOARD, KeyboardHook, nullptr, uiThread_);
  mouseHook_ = SetWindowsHookExA(WH_MOUSE, MouseHook, nullptr, uiThread_);
  if (root_) {
    wasTopmost_ = (GetWindowLongA(root_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    SetWindowPos(root_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(root_);
  }
  // Nothing is dispatched here: a control under the resting pointer may start a hover loop of
  // its own on the first move it is given, and only the script's moves can end that loop. The
  // driver thread waits for the foreground while the caller pumps or sits in its loop.
  thread_ = std::thread(&InputDriver::ThreadMain, this);
}

bool InputDriver::Finish(DWORD timeoutMs) {
  if (thread_.joinable()) {
    if (!PumpUntil([this] { return done_ != 0; }, timeoutMs)) {
      abort_ = 1;
      // The driver thread stops at its next step or poll; it never waits on this thread.
      thread_.join();
      if (error_.empty()) error_ = "input script timed out";
    } else {
      thread_.join();
    }
    PumpUntil([] { return GetQueueStatus(QS_INPUT) == 0; }, timeoutMs);
    PumpMessages(kSettleMs);
  }
  Release();
  return error_.empty();
}

bool InputDriver::Run(DWORD timeoutMs) {
  Start();
  return Finish(timeoutMs);
}

LRESULT CALLBACK InputDriver::KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  InputDriver* self = sHooked;
  // HC_ACTION: the message leaves the queue; HC_NOREMOVE is only a look at it.
  if (code == HC_ACTION && self) self->taken_[(wParam & 0xFF) + ((lParam >> 31) & 1 ? 256 : 0)]++;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK InputDriver::MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  InputDriver* self = sHooked;
  if (code == HC_ACTION && self) {
    switch (wParam) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_RBUTTONDBLCLK:
      case WM_NCLBUTTONDOWN:
      case WM_NCLBUTTONUP:
      case WM_NCLBUTTONDBLCLK:
      case WM_NCRBUTTONDOWN:
      case WM_NCRBUTTONUP:
      case WM_NCRBUTTONDBLCLK:
        self->buttonsTaken_++;
        break;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void InputDriver::Release() {
  if (keyHook_) UnhookWindowsHookEx(keyHook_);
  keyHook_ = nullptr;
  if (mouseHook_) UnhookWindowsHookEx(mouseHook_);
  mouseHook_ = nullptr;
  InputDriver* self = this;
  sHooked.compare_exchange_strong(self, nullptr);
  if (root_ && lockHeld_ && !wasTopmost_ && IsWindow(root_)) {
    SetWindowPos(root_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (lockHeld_) ReleaseMutex(lock_);
  lockHeld_ = false;
  if (lock_) CloseHandle(lock_);
  lock_ = nullptr;
}

void InputDriver::Fail(const std::string& why) {
  if (error_.empty()) error_ = why;
}

void InputDriver::ThreadMain() {
  if (root_) {
    DWORD start = GetTickCount();
    while (!abort_ && GetForegroundWindow() != root_ && GetTickCount() - start < kStartForegroundMs) Sleep(5);
  }
  for (size_t i = 0; i < steps_.size() && !abort_; ++i) {
    std::string why;
    size_t next = i + 1;
    while (next < steps_.size() && steps_[next].kind == Step::kPause) ++next;
    moveFollows_ = next < steps_.size() && steps_[next].kind == Step::kMove;
    if (!SendStep(steps_[i], &why)) {
      Fail("step " + std::to_string(i) + ": " + why);
      break;
    }
    if (gapMs_) Sleep(gapMs_);
  }
  ReleaseHeld();
  done_ = 1;
}

// Keys go to the focus of the foreground thread. A thread that regains the foreground is
// active before its focus comes back (while it handles WM_ACTIVATE), and a key sent in between
// would arrive as a system key at the active window: so the focus counts too.
bool InputDriver::KeysReachUiThread() const {
  HWND fg = GetForegroundWindow();
  if (!fg || GetWindowThreadProcessId(fg, nullptr) != uiThread_) return false;
  return ThreadInputState(uiThread_).hwndFocus != nullptr;
}

GUITHREADINFO ThreadInputState(DWORD thread) {
  GUITHREADINFO info;
  ZeroMemory(&info, sizeof(info));
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(thread, &info)) {
    ZeroMemory(&info, sizeof(info));
    info.cbSize = sizeof(info);
  }
  return info;
}

// Any other test program that shows a window takes the foreground: claim it back. A window of
// the target's own thread in front (a message box of the code under test) is where keys go.
bool InputDriver::EnsureForeground() {
  if (!root_) return true;
  if (KeysReachUiThread()) return true;
  DWORD start = GetTickCount();
  DWORD asked = 0;
  bool everAsked = false;
  while (!KeysReachUiThread()) {
    if (abort_ || GetTickCount() - start > kForegroundTimeoutMs) return false;
    HWND fg = GetForegroundWindow();
    bool oursInFront = fg && GetWindowThreadProcessId(fg, nullptr) == uiThread_;
    // Taken again while waiting for the focus: ask again, but not on every look.
    if (!oursInFront && (!everAsked || GetTickCount() - asked > kForegroundRetryMs)) {
      HWND want = GetLastActivePopup(root_);
      SetForegroundWindow(want && IsWindowVisible(want) ? want : root_);
      asked = GetTickCount();
      everAsked = true;
    }
    Sleep(5);
  }
  return true;
}

// Sends one key event and waits until the UI thread takes it. The server queues a key for
// the thread in the foreground; if that thread loses the foreground before taking it, it loses
// its focus first (sent messages come before input) and the server drops the key. So a key
// not taken after the foreground came and went is sent again.
bool InputDriver::SendKey(WORD vk, bool up, std::string* why) {
  const int slot = (vk & 0xFF) + (up ? 256 : 0);
  for (int attempt = 1; attempt <= kKeyAttempts; ++attempt) {
    if (!EnsureForeground()) {
      *why = "target thread not in the foreground with a focus for a key";
      return false;
    }
    int before = taken_[slot];
    INPUT in;
    ZeroMemory(&in, sizeof(in));
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    if (SendInput(1, &in, sizeof(INPUT)) != 1) {
      *why = "SendInput failed, error " + std::to_string(GetLastError());
      return false;
    }
    if (!up && std::find(heldKeys_.begin(), heldKeys_.end(), vk) == heldKeys_.end()) heldKeys_.push_back(vk);
    if (up) heldKeys_.erase(std::remove(heldKeys_.begin(), heldKeys_.end(), vk), heldKeys_.end());
    // The foreground can also go and come back between two looks (another program's window
    // shown and destroyed at once), so a key still not taken after kUntakenMs counts as
    // dropped too; a UI thread that pumps takes a key within milliseconds.
    DWORD sent = GetTickCount();
    DWORD regained = 0;
    bool lost = false;
    while (taken_[slot] == before) {
      if (abort_) return true;
      if (!KeysReachUiThread()) {
        lost = true;
        if (!EnsureForeground()) {
          *why = "target thread not in the foreground with a focus for a key";
          return false;
        }
        regained = GetTickCount();
      }
      if (lost && GetTickCount() - regained > kRedeliverGraceMs) break;
      if (GetTickCount() - sent > kUntakenMs) break;
      Sleep(1);
    }
    if (taken_[slot] != before) return true;
  }
  *why = "key " + std::to_string(vk) + " dropped " + std::to_string(kKeyAttempts) + " times";
  return false;
}

// Every mouse event carries the point of the last MoveTo. Other programs' windows that appear
// under the X pointer make Wine move the cursor to where X last saw it, so a bare button event
// could land somewhere else; and a move that such an event undid is sent again.
bool InputDriver::SendMouse(DWORD buttonFlags, std::string* why) {
  INPUT in;
  ZeroMemory(&in, sizeof(in));
  in.type = INPUT_MOUSE;
  POINT screen = point_;
  if (hasPoint_) {
    if (!ClientToScreen(target_, &screen)) {
      *why = "target window gone";
      return false;
    }
    in.mi.dx = Normalise(screen.x, GetSystemMetrics(SM_CXSCREEN));
    in.mi.dy = Normalise(screen.y, GetSystemMetrics(SM_CYSCREEN));
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  }
  in.mi.dwFlags |= buttonFlags;
  // A press that starts a drag is handled before the pointer moves on (WaitPressHandled).
  bool press = buttonFlags == MOUSEEVENTF_LEFTDOWN || buttonFlags == MOUSEEVENTF_RIGHTDOWN;
  HWND under = nullptr;
  int before = buttonsTaken_;
  if (press && moveFollows_) {
    POINT at = screen;
    if (hasPoint_ || GetCursorPos(&at)) under = WindowFromPoint(at);
    HWND capture = ThreadInputState(uiThread_).hwndCapture;
    if (capture) under = capture;
    if (under && GetWindowThreadProcessId(under, nullptr) != uiThread_) under = nullptr;
  }
  for (int attempt = 1; attempt <= kMoveAttempts; ++attempt) {
    if (SendInput(1, &in, sizeof(INPUT)) != 1) {
      *why = "SendInput failed, error " + std::to_string(GetLastError());
      return false;
    }
    // Button events are never repeated: a second press would be a double click.
    if (buttonFlags || !hasPoint_) break;
    POINT now;
    pointReached_ = GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
    if (pointReached_) break;
    Sleep(5);
  }
  if (under) WaitPressHandled(under, before);
  if (buttonFlags == MOUSEEVENTF_LEFTDOWN || buttonFlags == MOUSEEVENTF_RIGHTDOWN) {
    heldButtons_.push_back(buttonFlags);
  } else if (buttonFlags) {
    DWORD down = buttonFlags == MOUSEEVENTF_LEFTUP ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
    auto it = std::find(heldButtons_.begin(), heldButtons_.end(), down);
    if (it != heldButtons_.end()) heldButtons_.erase(it);
  }
  return true;
}

// A press handler may read the pointer's place (GetCursorPos) rather than its message's: on a
// busy machine the UI thread took the press after the script's next move had already moved
// the pointer, and a caption drag began a pixel off. So before a move that follows a press on a
// window of the UI thread, the driver waits until the UI thread has taken the press (the mouse
// hook) and come back to its queue (a message sent to the window returns then: a drag loop
// reads its queue, a plain handler has returned). A press that goes elsewhere (a window shown
// under the pointer meanwhile) is waited for no longer than kPressTakenMs.
void InputDriver::WaitPressHandled(HWND under, int before) {
  DWORD start = GetTickCount();
  while (buttonsTaken_ == before && !abort_ && GetTickCount() - start < kPressTakenMs) Sleep(1);
  if (buttonsTaken_ == before) return;
  DWORD_PTR ignored;
  SendMessageTimeoutA(under, WM_NULL, 0, 0, SMTO_NORMAL, kPressTakenMs, &ignored);
}

// While a button is held, the pointer stays where the script last moved it. On a busy machine
// the X server's report of an earlier move can reach Wine after the move that followed it
// (after SendMouse's own check), and Wine then moves the cursor back there: a drag's last move
// was undone and the release (which a size or move loop does not read the point of) ended the
// drag short. So a held drag's point is checked again while the script pauses or waits, and
// before the next button event, and sent again when it was undone.
bool InputDriver::KeepDragPoint(std::string* why) {
  // A point the cursor never reached (off the screen) is not insisted on.
  if (!hasPoint_ || !pointReached_ || heldButtons_.empty()) return true;
  POINT screen = point_;
  POINT now;
  if (!ClientToScreen(target_, &screen) || !GetCursorPos(&now)) return true;
  if (now.x == screen.x && now.y == screen.y) return true;
  return SendMouse(0, why);
}

bool InputDriver::SendStep(const Step& step, std::string* why) {
  if (step.kind == Step::kMouse && !KeepDragPoint(why)) return false;
  switch (step.kind) {
    case Step::kMove: {
      point_ = {step.x, step.y};
      if (step.where) {
        POINT screen = step.where();
        if (screen.x == -1 && screen.y == -1) {
          *why = "no point found to move to";
          return false;
        }
        point_ = screen;
        if (!ScreenToClient(target_, &point_)) {
          *why = "target window gone";
          return false;
        }
      }
      hasPoint_ = true;
      return SendMouse(0, why);
    }
    case Step::kWheel: {
      INPUT in;
      ZeroMemory(&in, sizeof(in));
      in.type = INPUT_MOUSE;
      in.mi.dwFlags = MOUSEEVENTF_WHEEL;
      in.mi.mouseData = static_cast<DWORD>(step.x);
      if (SendInput(1, &in, sizeof(INPUT)) == 1) return true;
      *why = "SendInput failed, error " + std::to_string(GetLastError());
      return false;
    }
    case Step::kMouse: {
      return SendMouse(step.flags, why);
    }
    case Step::kTap: {
      point_ = {step.x, step.y};
      hasPoint_ = true;
      pointReached_ = false;
      POINT screen = point_;
      if (!ClientToScreen(target_, &screen)) {
        *why = "target window gone";
        return false;
      }
      INPUT in[3];
      ZeroMemory(in, sizeof(in));
      for (INPUT& i : in) i.type = INPUT_MOUSE;
      in[0].mi.dx = Normalise(screen.x, GetSystemMetrics(SM_CXSCREEN));
      in[0].mi.dy = Normalise(screen.y, GetSystemMetrics(SM_CYSCREEN));
      in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
      in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
      in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
      if (SendInput(3, in, sizeof(INPUT)) == 3) return true;
      *why = "SendInput failed, error " + std::to_string(GetLastError());
      return false;
    }
    case Step::kKey: {
      return SendKey(step.vk, (step.flags & KEYEVENTF_KEYUP) != 0, why);
    }
    case Step::kPause: {
      for (DWORD waited = 0; waited < step.ms && !abort_; waited += 10) {
        Sleep(10);
        if (!KeepDragPoint(why)) return false;
      }
      return true;
    }
    case Step::kWait: {
      DWORD start = GetTickCount();
      while (!step.pred()) {
        if (abort_) return true;
        if (GetTickCount() - start > step.ms) {
          *why = "condition not met in time";
          return false;
        }
        Sleep(10);
        if (!KeepDragPoint(why)) return false;
      }
      return true;
    }
  }
  return true;
}

// No script may leave a button or key down for the next test program.
void InputDriver::ReleaseHeld() {
  for (DWORD down : heldButtons_) {
    INPUT in;
    ZeroMemory(&in, sizeof(in));
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = UpFlagFor(down);
    SendInput(1, &in, sizeof(INPUT));
  }
  for (WORD vk : heldKeys_) {
    INPUT in;
    ZeroMemory(&in, sizeof(in));
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = KEYEVENTF_KEYUP | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    SendInput(1, &in, sizeof(INPUT));
  }
  heldButtons_.clear();
  heldKeys_.clear();
}
