// The framework's own message box: a borderless popup with a movable title bar, 3-pixel edge
// bars and a shadow panel of its own that dims the window behind it. The caption is the
// message, drawn word-wrapped. The owner sets the base window, the area to dim and the modal
// flag, shows the box once, then brings it up and down with ViewMessage and HideMessage; a
// modal box disables the base window while it is up. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/ShadowPanel.h"
#include "frame/VoFutiBar.h"
#include "frame/VoTitleBar.h"
#include "window/VoControl.h"

class VOFC_API VoMessageBox : public VoControl {
 public:
  static const int kEdge = 3;  // edge bars
  static const int kTitleHeight = 25;
  static const int kShadowAlpha = 180;  // the shadow's opacity when the box comes up

  VoMessageBox(char* caption, int x, int y, int width, int height);
  // Destroys the windows of the title bar, the edge bars and the shadow panel and deletes
  // each, then as VoControl.
  ~VoMessageBox() override;

  void Show(HWND owner, int id) override;
  // The background, then the message wrapped at words inside its margins.
  void Draw(HDC hdc, RECT* rect) override;
  // Shows the title and edge bars in the box's hover colour and the shadow panel, hidden.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Lays the edge bars along the four edges and the title bar inside them.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A box that goes while it is up gives the base window back.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Dims the panel rectangle, disables the base window when modal and shows the box. Nothing
  // happens before Show has made the box's window.
  void ViewMessage();
  // Enables the base window again when modal, fades the shadow out and hides the box.
  void HideMessage();

  VoMoveTitleBar* GetTitleBar() { return titleBar; }
  int isModal() { return modal; }
  void SetModal(int v) { modal = v; }
  HWND GetBaseHWND() { return baseHWnd; }
  void SetBaseHWND(HWND hwnd) { baseHWnd = hwnd; }
  void SetPanelRect(RECT r) { panelRect = r; }

 protected:
  // Creates the popup of the given class at the stored rectangle, owned by owner.
  void ShowAs(const char* className, HWND owner, int id);

  VoMoveTitleBar* titleBar;  // owned
  VoFutiBar* leftBar;        // owned
  VoFutiBar* topBar;         // owned
  VoFutiBar* rightBar;       // owned
  VoFutiBar* bottomBar;      // owned
  int modal;
  HWND baseHWnd;        // not owned: the window behind the box, owner of the shadow
  ShadowPanel* shadow;  // owned
  RECT panelRect;       // screen: the area the shadow covers
};
