// What the drop-down element tests, with and without the real input, share: a form on a real
// window whose parent is also the elements' listener, and the probes of the shared list.
#pragma once
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "canvas/VoPanelComboBoxElements.h"
#include <string>

namespace canvas_rig {

using DropForm = CommandForm<360, 260>;

inline void FillRows(VoStringList* list, int n) {
  list->Release();
  list->initialize();
  for (int i = 0; i < n; ++i) {
    std::string text = "row" + std::to_string(i);
    list->CreateStringElm(const_cast<char*>(text.c_str()));
  }
}

// Ticks the list's slide until it stops its own timer.
inline void SlideOpen(HWND list) {
  for (int i = 0; i < 30; ++i) {
    SendMessageA(list, WM_TIMER, VoPopupControl::kSlideTimer, 0);
    if (!KillTimer(list, VoPopupControl::kSlideTimer)) return;
    SetTimer(list, VoPopupControl::kSlideTimer, 100000, nullptr);
  }
}

inline int WindowHeight(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return r.bottom - r.top;
}

// A form on a real window whose parent also listens: a second top-level window would take the
// activation, and with it the focus, away from the shared windows. SettleMs is how long the
// shown form is given to settle; the tests under the real input give it longer.
template <DWORD SettleMs>
struct DropFormRig {
  RecordingWindow parent{40, 40, 420, 320};
  Listener listener{parent.hwnd()};
  DropForm form;
  HWND area = nullptr;

  void Show() {
    form.Show(parent.hwnd(), 7);
    PumpMessages(SettleMs);
    area = form.GetCanpusPanelArea()->GetHWND();
  }
  template <typename E>
  E* Ready(E* e, int id) {
    e->Show(area, id);
    e->SetListener(&listener);
    return e;
  }
  VoComboPopup* List() { return form.GetCanpusPanelArea()->GetComboPop(); }
  ~DropFormRig() {
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};

}  // namespace canvas_rig
