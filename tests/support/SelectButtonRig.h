// A window select button on a recording parent, with a pop-up of its own made hidden. The end
// stops the pop-up's slide timer and destroys both windows, so that a test leaves none behind.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPopupControl.h"
#include "frame/VoSelectButton.h"
#include "window/VoStateControl.h"
#include "RecordingWindow.h"

// A plain state control to put inside the button as its inner control.
struct SelectInnerLabel : VoStateControl {
  using VoStateControl::VoStateControl;
  void Show(HWND parent, int id) override {
    hMenu = (HMENU)(INT_PTR)id;
    hWnd = CreateVoControlWindow("voselectinner", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                                 hMenu, GetModuleHandleA(nullptr), nullptr);
  }
};

struct SelectButtonRig {
  char caption[1] = {'\0'};  // before the controls, which read it
  RecordingWindow parent{40, 40, 400, 300};
  VoSelectButton button{caption, 20, 30, 120, 24};
  VoPopupControl popup{caption, 0, 0, 0, 0};

  explicit SelectButtonRig(int buttonId) {
    popup.Show(parent.hwnd(), 0);
    ShowWindow(popup.GetHWND(), SW_HIDE);
    button.SetPopUp(&popup);
    button.Show(parent.hwnd(), buttonId);
  }
  ~SelectButtonRig() {
    KillTimer(popup.GetHWND(), VoPopupControl::kSlideTimer);
    DestroyWindow(button.GetHWND());
    DestroyWindow(popup.GetHWND());
  }
  SelectButtonRig(const SelectButtonRig&) = delete;
  SelectButtonRig& operator=(const SelectButtonRig&) = delete;

  RECT PopupRect() {
    RECT r;
    GetWindowRect(popup.GetHWND(), &r);
    return r;
  }
  static int Height(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r.bottom - r.top;
  }
};
