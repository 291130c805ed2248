// Test support for the edits: a probe subclass that slips a recorder under the object's
// routing, in place of the saved EDIT procedure, so that a test sees which messages the EDIT
// control itself still received after the object's handlers had their say.
#pragma once
#include "base/VoCompat.h"
#include <string>
#include <vector>

template <class Edit>
class EditProbe : public Edit {
 public:
  using Edit::Edit;

  void Show(HWND parent, int id) override {
    Edit::Show(parent, id);
    HWND hwnd = this->GetHWND();
    if (!hwnd) return;
    original_ = this->editProc;
    SetPropA(hwnd, kProp, (HANDLE)this);
    this->editProc = &EditProbe::Recorder;
  }

  // Characters the EDIT control received, in order.
  const std::vector<WPARAM>& chars() const { return chars_; }
  // Key-down messages the EDIT control received, in order.
  const std::vector<WPARAM>& keys() const { return keys_; }
  int killFocusSeen() const { return killFocus_; }
  void ClearSeen() {
    chars_.clear();
    keys_.clear();
    killFocus_ = 0;
  }

 private:
  static constexpr const char* kProp = "EditProbe";

  static LRESULT CALLBACK Recorder(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    EditProbe* probe = (EditProbe*)GetPropA(hwnd, kProp);
    if (!probe) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_CHAR) probe->chars_.push_back(wParam);
    if (msg == WM_KEYDOWN) probe->keys_.push_back(wParam);
    if (msg == WM_KILLFOCUS) probe->killFocus_++;
    WNDPROC original = probe->original_;
    if (msg == WM_NCDESTROY) RemovePropA(hwnd, kProp);
    return CallWindowProcA(original, hwnd, msg, wParam, lParam);
  }

  WNDPROC original_ = nullptr;
  std::vector<WPARAM> chars_;
  std::vector<WPARAM> keys_;
  int killFocus_ = 0;
};

// Window text as a std::string.
inline std::string EditText(HWND hwnd) {
  int n = GetWindowTextLengthA(hwnd);
  std::string s(n + 1, '\0');
  GetWindowTextA(hwnd, &s[0], n + 1);
  s.resize(n);
  return s;
}
