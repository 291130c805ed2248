// A read-only, scrolling, multi-line log window to which a program appends lines. It holds at
// most its text limit: an append that does not fit rewrites the window with the newest text,
// never splitting a double-byte character. The collector's log pane is built on it. The
// window is created hidden and with size 0; its owner sizes and shows it.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoLogEdit : public VoControl {
 public:
  static const int kDefaultTextLimit = 65536;

  VoLogEdit(char* caption, int x, int y, int width, int height);
  // Deletes the font; the window is the owner's to destroy.
  ~VoLogEdit() override;

  // A hidden EDIT window of size 0 with id 1 (the id argument is not used).
  void Show(HWND parent, int id) override;
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // White background.
  int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Gives the window back to the EDIT procedure and unbinds it.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Appends at the end and scrolls to it; past the limit only the newest text is kept.
  void AppendText(const char* text);
  void ClearText();
  // Makes the window font from the Fontable and sets it into the window.
  void UpdateFont();

  int GetTextLimit() { return textLimit; }

 protected:
  int reserved;
  int textLimit;
  WNDPROC editProc;  // the EDIT class's procedure, saved at subclassing
  HFONT font;        // owned
};
