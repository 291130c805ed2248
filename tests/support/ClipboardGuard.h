// The clipboard is one per session and test processes run in parallel: every clipboard case
// holds the machine-wide lock for its whole run, and a hidden top-level window of the test
// thread owns the clipboard (and receives what the code under test sends its owner).
#pragma once
#include "base/VoCompat.h"
#include <string.h>
#include <string>

#include "window/VoPanelControlElement.h"

// Holds a machine-wide named mutex for its lifetime (an abandoned one counts as taken).
class NamedLock {
 public:
  explicit NamedLock(const char* name) : mutex_(CreateMutexA(nullptr, FALSE, name)) {
    if (mutex_ != nullptr) WaitForSingleObject(mutex_, 120000);
  }
  ~NamedLock() {
    if (mutex_ == nullptr) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }
  NamedLock(const NamedLock&) = delete;
  NamedLock& operator=(const NamedLock&) = delete;

 private:
  HANDLE mutex_;  // owned
};

class ClipboardLock {
 private:
  NamedLock lock_{"VoTestClipboardLock"};
};

class ClipboardOwnerWindow {
 public:
  ClipboardOwnerWindow()
      : hwnd_(CreateWindowExA(0, "STATIC", "clip", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr)) {}
  ~ClipboardOwnerWindow() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  }
  ClipboardOwnerWindow(const ClipboardOwnerWindow&) = delete;
  ClipboardOwnerWindow& operator=(const ClipboardOwnerWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Another program of the session may hold the clipboard for a moment: retry for about 1 s.
  bool Open() const {
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (OpenClipboard(hwnd_)) return true;
      Sleep(20);
    }
    return false;
  }

 private:
  HWND hwnd_;  // owned
};

// Puts the text on the clipboard as the owner; false when the clipboard did not open.
inline bool PutClipboardText(const ClipboardOwnerWindow& owner, const std::string& text) {
  if (!owner.Open()) return false;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
  return true;
}

// The clipboard's text, "<no text>" without any and "<no clipboard>" when it did not open.
inline std::string ClipboardText(const ClipboardOwnerWindow& owner) {
  if (!owner.Open()) return "<no clipboard>";
  std::string text = "<no text>";
  HANDLE data = GetClipboardData(CF_TEXT);
  if (data) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// Pastes text over the whole value of a canvas element as a person does: the element starts
// editing in its shared edit, Ctrl+A and Ctrl+V go there, and the element ends editing. False
// when the clipboard did not open or no edit took the focus.
inline bool PasteOverElement(const ClipboardOwnerWindow& owner, VoPanelControlElement* element,
                             const std::string& text) {
  if (!PutClipboardText(owner, text)) return false;
  element->isFocus(1);
  HWND edit = GetFocus();
  char kind[16] = "";
  GetClassNameA(edit, kind, sizeof kind);
  if (_stricmp(kind, "Edit") != 0) return false;
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, WM_PASTE, 0, 0);
  element->isFocus(0);
  return true;
}
