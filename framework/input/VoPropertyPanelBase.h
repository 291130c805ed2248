// Property pages built of windows: an icon, a title, an explanation and a close button (302),
// and the same page with a save button (337). A page created inside the property dialog passes
// the commands it does not handle up to the dialog, which hands them to its listener. Derived
// pages override Update() and EnableControlCheck(). Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "input/VoIconButtonX.h"
#include "input/VoLabelX.h"
#include "window/VoCommands.h"

class VOFC_API VoPropertyPanelBase : public VoPanelX {
 public:
  VoPropertyPanelBase(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the close button, the explanation, the title and the icon.
  ~VoPropertyPanelBase() override;

  void Show(HWND parent, int id) override;
  // The parts as children (the close button with 302 and its "閉じる" tooltip).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Tells the listener (339, lParam the page), then EnableControlCheck().
  void InitPanel() override;

  // Added virtual operations, in their contract order; both empty here.
  virtual void Update();
  virtual void EnableControlCheck();

  VoIconLabel* GetIConLb() { return icon; }
  VoLabelX* GetDaimeiLb() { return daimeiLb; }
  void SetListener(VoControl* c) { listener = c; }
  VoControl* GetListener() { return listener; }

 protected:
  // The look both page buttons share: 25 x 25, a 24-pixel icon at (2, 2), white in every state.
  static void StylePageButton(VoIconButtonXStr* button);
  // A tooltip owned by the button's window that shows text over it.
  void AddButtonTip(VoControl* button, const char* text);

  VoIconLabel* icon;              // owned
  VoLabelX* daimeiLb;             // owned: the title
  VoLabelX* setsumeiLb;           // owned: the explanation
  VoIconButtonXStr* closeButton;  // owned
  VoControl* listener;            // not owned
};

class VOFC_API VoPropertyPanel : public VoPropertyPanelBase {
 public:
  VoPropertyPanel(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the save button, then as the base.
  ~VoPropertyPanel() override;

  void Show(HWND parent, int id) override;
  // The base parts, then the save button (337) with its "保存" tooltip.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The save button 70 pixels from the right, the close button 10 pixels past it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  VoIconButtonXStr* hozonButton;  // owned
};
