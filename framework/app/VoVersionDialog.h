// The version window: a frameless popup with the framework's title bar (only its close item),
// four size bars, a heading of the application's title and version in the theme colour and a
// free text, shown over a translucent shadow that blocks the main window while it is open. It
// is made once, hidden, and shown with ViewDialog; closing only hides it again. Field and
// virtual order are a contract with the programs. VoVersionDialog is the earlier form of the
// window, which also lists a version history under "バージョン履歴" with a scroll bar.
#pragma once
#include "base/VoCompat.h"
#include "frame/ShadowPanel.h"
#include "frame/VoScrollControl.h"
#include "frame/VoSizeBar.h"
#include "gdi/VoIconWriter.h"
#include "input/VoApplicationTitleBar.h"
#include "lists/VoStringList.h"
#include "window/VoBitMapControl.h"
#include "window/VoCommands.h"

class VoApliElement;

class VOFC_API VoVersionDialog2 : public VoBitMapControl, public IconWriter {
 public:
  static const int kReservStrSize = 2048;
  static const int kTitleSize = 256;

  // The title bar reads the application's title followed by "のバーション情報".
  VoVersionDialog2(char* caption, int x, int y, int width, int height, VoApliElement* application);
  // Destroys and deletes the shadow, the title bar and the four size bars.
  ~VoVersionDialog2() override;

  // Class "VoVersionDialog2", a visible popup owned by owner.
  void Show(HWND owner, int id) override;
  // The bitmap, the title bar with only its close item, the size bars, the shadow (hidden).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Nothing here moves; every command is ignored.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // SC_CLOSE hides the window and the shadow; other system commands are ignored.
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Background, heading and free text into the bitmap.
  void Draw() override;
  using VoBitMapControl::Draw;

  // The shadow over a visible main window, then the window itself, freshly drawn.
  void ViewDialog();
  // The shadow hidden and enabled again, the window hidden.
  void HideDialog();
  // Copies at most 2047 bytes, never splitting a double-byte character.
  void SetReservStr(char* text);
  void SetReservStrHeight(int h) { reservStrHeight = h; }
  char* GetReservStr() { return reservStr; }
  VoApplicationTitleBar* GetTitleBar() { return titleBar; }
  ShadowPanel* GetShadowPanel() { return shadow; }

 protected:
  VoApliElement* apli;              // not owned
  VoApplicationTitleBar* titleBar;  // owned
  VoLeftSizeBar* leftBar;           // owned
  VoTopSizeBar* topBar;             // owned
  VoRightSizeBar* rightBar;         // owned
  VoBottomSizeBar* bottomBar;       // owned
  char reservStr[kReservStrSize];
  int reservStrHeight;
  ShadowPanel* shadow;  // owned
  int scrollWidth;
  int firstRow;
  int rowHeight;
};

class VOFC_API VoVersionDialog : public VoBitMapControl, public IconWriter {
 public:
  static const int kReservStrSize = 2048;

  VoVersionDialog(char* caption, int x, int y, int width, int height, VoApliElement* application);
  // Deletes the history, destroys and deletes the scroll bar, then as VoVersionDialog2.
  ~VoVersionDialog() override;

  // Class "VoVersionDialog", otherwise as VoVersionDialog2.
  void Show(HWND owner, int id) override;
  // As VoVersionDialog2, and the scroll bar (32783).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // As VoVersionDialog2; the scroll bar shows only while the rows reach the client's bottom.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32783: the history starts at the bar's position; other commands are ignored.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // As VoVersionDialog2, then the history heading and the rows from the first shown one.
  void Draw() override;
  using VoBitMapControl::Draw;

  void ViewDialog();
  void HideDialog();
  void SetReservStr(char* text);
  void SetReservStrHeight(int h) { reservStrHeight = h; }
  VoApplicationTitleBar* GetTitleBar() { return titleBar; }
  VoStringList* GetStringList() { return history; }
  ShadowPanel* GetShadowPanel() { return shadow; }
  VoVerticalScroll* GetScrollBar() { return scrollBar; }
  int GetFirstRow() { return firstRow; }
  int GetContentBottom() { return contentBottom; }

 protected:
  // Shows the bar while the drawn rows reach the client's bottom; otherwise hides it and
  // starts the history at its first row again.
  void ShowScrollWhenNeeded();

  VoApliElement* apli;              // not owned
  VoApplicationTitleBar* titleBar;  // owned
  VoLeftSizeBar* leftBar;           // owned
  VoTopSizeBar* topBar;             // owned
  VoRightSizeBar* rightBar;         // owned
  VoBottomSizeBar* bottomBar;       // owned
  char reservStr[kReservStrSize];
  int reservStrHeight;
  ShadowPanel* shadow;  // owned
  int scrollWidth;
  VoStringList* history;  // owned: one text per row, in display order
  int firstRow;
  VoVerticalScroll* scrollBar;  // owned
  int rowHeight;
  int contentBottom;  // just below the last drawn row
};
