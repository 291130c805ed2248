// The first-generation dialog window: a framed, sizable top-level window owned by the window
// given to Show, which tells its owner of its creation (32818) and destruction (32819). A modal
// dialog has no loop of its own: it disables its base window and the other dialogs of that base
// while it lives, and gives back exactly the windows it disabled. Every dialog keeps its base
// window in its first extra window value, by which the others of the same base are found.
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

// Commands the owner receives, with the dialog's window as lParam.
const int kVoDialogCreated = 32818;
const int kVoDialogDestroyed = 32819;

class VOFC_API VoDialogControl : public VoControl {
 public:
  VoDialogControl(char* caption, int x, int y, int width, int height, HWND base);

  // Class "vodialogcontrol", WS_VISIBLE | WS_OVERLAPPEDWINDOW, owned by owner.
  void Show(HWND owner, int id) override;
  // Tells the owner (32818), then the default processing.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A modal dialog enables again what it disabled; then the owner hears 32819 and the object
  // is unbound from the window.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnQueriDragIcon(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The frame paints its caption from the text length the window answers: the text messages
  // return the default procedure's count here instead of the framework's plain 1, which
  // showed only the caption's first byte. Everything else as VoControl.
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Registers the class (an existing one is kept), creates the window with owner as its
  // owner, stores the base window in its extra value and, for a modal dialog, disables the
  // base and the other dialogs of that base. Null when the window could not be made.
  HWND CreateVoDialogControlWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
                                   int height, HWND owner, HMENU menu, HINSTANCE instance, void* param);

  void SetIcon(HICON icon) { smallIcon = icon; }
  HICON GetIcon() { return smallIcon; }
  void ModalDialog(int modal) { modalFlag = modal; }
  int isModal() { return modalFlag; }
  void SetBaseWnd(HWND base) { baseWnd = base; }
  HWND GetBaseWnd() { return baseWnd; }

 protected:
  HICON smallIcon;  // not owned: the small icon of the window class
  int modalFlag;
  HWND ownerWnd;  // not owned: receives 32818 and 32819
  HWND baseWnd;   // not owned: disabled while a modal dialog lives
};
