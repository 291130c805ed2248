// Keys and mouse buttons marked down in the calling thread's key table, as GetKeyState reads
// them, without real input: held-button repeats and Ctrl shortcuts are driven with plain
// messages. The whole table is put back when the holder goes, so the next test in the process
// starts with nothing held.
#pragma once
#include "base/VoCompat.h"
#include <cstring>
#include <initializer_list>
#include <vector>

class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<BYTE> keys) : keys_(keys) {
    GetKeyboardState(saved_);
    Hold();
  }
  ~HeldKeys() { SetKeyboardState(saved_); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

  void Hold() { Set(0x80); }
  void Release() { Set(0); }

 private:
  void Set(BYTE value) {
    BYTE state[256];
    memcpy(state, saved_, sizeof(state));
    for (BYTE key : keys_) state[key] = value;
    SetKeyboardState(state);
  }
  std::vector<BYTE> keys_;
  BYTE saved_[256];
};

// The left mouse button held, as the spin and scroll buttons' repeat timers read it.
class HeldLeftButton : public HeldKeys {
 public:
  HeldLeftButton() : HeldKeys({VK_LBUTTON}) {}
};

// Ctrl held, both the generic and the left key as the keyboard leaves them.
class CtrlHeld : public HeldKeys {
 public:
  CtrlHeld() : HeldKeys({VK_CONTROL, VK_LCONTROL}) {}
};
