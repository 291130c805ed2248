// The operation dialog: a first-generation dialog with a menu bar along its top, a status bar
// along its bottom and a small progress bar inside the status bar, for work that runs while the
// dialog is shown. The bars follow the client area, so a dialog the user resizes keeps them at
// its edges. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoDialogControl.h"
#include "frame/VoMenuBar.h"
#include "frame/VoProgressBar.h"
#include "frame/VoStatusBar.h"

class VOFC_API VoOperateDialog : public VoDialogControl {
 public:
  static const int kBarHeight = 25;

  VoOperateDialog(char* caption, int x, int y, int width, int height, HWND base);
  // Destroys and deletes the status bar and the menu bar, stops the progress bar, waits for a
  // progress thread and closes its handle, then destroys and deletes the progress bar.
  ~VoOperateDialog() override;

  // Class "vooperatedialog", otherwise as VoDialogControl.
  void Show(HWND owner, int id) override;
  // Grey and white edges between the bars.
  void Draw(HDC hdc, RECT* client) override;
  // The bars (status id + 1, menu id + 2, progress inside the status bar, hidden), then the
  // owner hears 32818.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoStatusBar* GetStatusBar() { return statusBar; }
  VoMenuBar* GetMenuBar() { return menuBar; }
  VoProgressBar* GetProgressBar() { return progressBar; }

 protected:
  VoStatusBar* statusBar;      // owned
  VoMenuBar* menuBar;          // owned
  VoProgressBar* progressBar;  // owned
  HANDLE progressThread;       // owned: a worker a derived dialog started; joined by the destructor
};

// The thread procedure derived dialogs start (the dialog as argument) while they show the
// progress bar; it returns at once with 0.
VOFC_API DWORD WINAPI VoProgressBarOperateThread(LPVOID dialog);
