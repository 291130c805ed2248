// File drop targets: a small white box into which the user drags one file from the shell; it
// then shows the file's small shell icon and its full path, which the program reads from the
// caption. VoFileDroper takes any file; the subclasses take only files whose name ends with
// one of their extensions (letters compared without case) and answer any other with a message
// box. Only the first of several dropped files is read. Field and virtual order are a
// contract.
#pragma once
#include "base/VoCompat.h"
#include <shellapi.h>
#include "window/VoControl.h"

class VOFC_API VoFileDroper : public VoControl {
 public:
  // A dropped path must fit a buffer of this size; a longer one is refused whole.
  static const int kDropPathSize = 256;

  VoFileDroper(char* caption, int x, int y, int width, int height);
  // Releases the last icon fetched from the shell.
  ~VoFileDroper() override;

  void Show(HWND parent, int id) override;
  // The white box, then, when a path is shown, its icon and the path.
  void Draw(HDC hdc, RECT* rect) override;
  // Registers the window as a drop target.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // wParam is the drop handle; see Accept.
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  HICON GetIcon() { return icon; }
  void SetIcon(HICON h) { icon = h; }

 protected:
  // Shows the window of class className; the subclasses' Show.
  void ShowAs(const char* className, HWND parent, int id);
  // Takes the first dropped file when its name ends with one of the endings (all files when
  // there are none), otherwise tells the user message; then finishes the drop.
  void Accept(HWND hwnd, HDROP drop, const char* const* endings, int nEndings, const char* message);

  HICON icon;  // owned: the shell's copy for the shown file
  SHFILEINFOA fileInfo;
};

class VOFC_API VoJpgFileDroper : public VoFileDroper {
 public:
  VoJpgFileDroper(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoJpgPngFileDroper : public VoFileDroper {
 public:
  VoJpgPngFileDroper(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoPdfFileDroper : public VoFileDroper {
 public:
  VoPdfFileDroper(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoPdfPngFileDroper : public VoFileDroper {
 public:
  VoPdfPngFileDroper(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class VOFC_API VoCsvFileDroper : public VoFileDroper {
 public:
  VoCsvFileDroper(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
