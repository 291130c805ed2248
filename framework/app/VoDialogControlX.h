// The sizable dialog frame of the second generation: a frameless popup with the framework's
// title bar, a 3-pixel size bar on each edge, an optional body control laid into the rest and a
// loading popup of its own. A modal frame dims its base window under the application's shadow
// while it shows. The frame owns no dialog logic: commands, mouse messages and the close
// request go to its listener window. DataDriveDialog is a ready-made frame whose body picks the
// data folder. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/ShadowPanel.h"
#include "frame/VoSizeBar.h"
#include "input/VoApplicationTitleBar.h"
#include "input/VoButtonX.h"
#include "input/VoLabelX.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoCommands.h"
#include "window/VoControl.h"

class VoApliElement;

class VOFC_API VoDialogControlX : public VoControl {
 public:
  static const int kBarSize = 3;
  static const int kTitleHeight = 30;

  VoDialogControlX(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys and deletes the loading popup, the title bar and the four size bars; the body
  // control is its owner's.
  ~VoDialogControlX() override;

  // Class "vodialogcontrolx", a visible popup owned by parent.
  void Show(HWND parent, int id) override;
  // Title bar, size bars and body (id 1); the loading popup made a child of the frame.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // These four go to the listener unchanged; 1 in every case.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Keeps the window rectangle and tells the body.
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // SC_CLOSE goes to the listener (lParam the frame) and never closes the frame; the other
  // system commands get the default processing.
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // A modal frame first lays the shadow over its visible base window; then the frame shows.
  virtual void ViewDialog();
  // A modal frame hides the shadow and enables it again; then the frame hides.
  virtual void HideDialog();
  virtual void SetModal(int modal);
  virtual void SetBaseHWND(HWND base);

  HWND GetListener() { return listener; }
  void SetListener(HWND w) { listener = w; }
  VoApplicationTitleBar* GetTitleBar() { return titleBar; }
  VoSizeBar* GetLeftBar() { return leftBar; }
  VoSizeBar* GetTopBar() { return topBar; }
  VoSizeBar* GetRightBar() { return rightBar; }
  VoSizeBar* GetBottomBar() { return bottomBar; }
  VoControl* GetControler() { return controler; }
  void SetControler(VoControl* c) { controler = c; }
  VoYomikomiPopupX2* GetYomikomiPopup() { return yomikomiPopup; }
  int isModal() { return modal; }
  HWND GetBaseHWND() { return baseWnd; }
  ShadowPanel* GetShadowPanel() { return shadowPanel; }
  void SetAccordWidth(int w) { accordWidth = w; }
  int GetAccordWidth() { return accordWidth; }

 protected:
  VoApliElement* apli;               // not owned
  HWND listener;                     // not owned
  VoApplicationTitleBar* titleBar;   // owned
  VoSizeBar* leftBar;                // owned
  VoSizeBar* topBar;                 // owned
  VoSizeBar* rightBar;               // owned
  VoSizeBar* bottomBar;              // owned
  VoControl* controler;              // not owned: the body control
  RECT secondRect;                   // kept for derived frames; unused here
  VoYomikomiPopupX2* yomikomiPopup;  // owned
  RECT windowRect;                   // screen, refreshed on every size and move
  int modal;
  HWND baseWnd;              // not owned
  ShadowPanel* shadowPanel;  // not owned: the application's shared shadow
  int accordWidth;
};

// Dresses a frame in the application's dialog colours, gives it the icon and makes the main
// window its base.
VOFC_API void InitDialogControl(VoApliElement* apli, VoDialogControlX* dialog, HICON icon);

// The body of DataDriveDialog: a caption, the chosen folder and a "参照" button that opens the
// folder browser; a folder chosen goes into the path label and is reported to the parent.
class VOFC_API DataDrivePanel : public VoControl {
 public:
  static const int kBrowseCommand = vo_cmd::kBrowse;
  static const int kPathSize = 256;

  DataDrivePanel(char* caption, int x, int y, int width, int height);
  ~DataDrivePanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 275: the folder browser; a chosen folder that fits the path field becomes the path label's
  // caption and the command goes on to the parent. Other commands are ignored.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoLabelX* GetDataDrivePathLb() { return pathLabel; }
  VoButtonX* GetSansyoButton() { return sansyoButton; }

 protected:
  VoLabelX* captionLabel;   // owned
  VoLabelX* pathLabel;      // owned
  VoButtonX* sansyoButton;  // owned
};

class VOFC_API DataDriveDialog : public VoDialogControlX {
 public:
  DataDriveDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys and deletes the panel, then as the frame.
  ~DataDriveDialog() override;
  // Class "datadrivedialog", otherwise as the frame.
  void Show(HWND parent, int id) override;

  DataDrivePanel* GetDataDrivePanel() { return panel; }

 protected:
  DataDrivePanel* panel;  // owned
};
