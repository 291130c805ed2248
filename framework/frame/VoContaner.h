// First-generation containers that hold child controls without a focus list (VoPanelX has
// one): VoContaner passes commands and keys on to its parent, so a key a child forwards with
// its own pointer reaches the panel above unchanged; VoVerticalContaner keeps a list of
// controls its owner places; VoPanel hosts one content control; VoPopupPanel stretches its
// content over its client area and reports commands to a listener first.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoControlList.h"

class VOFC_API VoContaner : public VoControl {
 public:
  VoContaner(char* caption, int x, int y, int width, int height);

  void Show(HWND parent, int id) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A click on the container's own area takes the keyboard focus.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 protected:
  void ShowAs(const char* className, HWND parent, int id);
};

class VOFC_API VoVerticalContaner : public VoContaner {
 public:
  VoVerticalContaner(char* caption, int x, int y, int width, int height);
  // Deletes the list, never the listed controls.
  ~VoVerticalContaner() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Only the default processing: the owner places the listed controls.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void add(VoControl* control);
  VoControlList* GetControlList() { return controlList; }

 protected:
  VoControlList* controlList;  // owned (the entries only)
};

class VOFC_API VoPanel : public VoContaner {
 public:
  VoPanel(char* caption, int x, int y, int width, int height);

  void Show(HWND parent, int id) override;
  // Forgets the content, unbinds the object and counts the window down.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetControl(VoControl* c) { control = c; }
  VoControl* GetControl() { return control; }

 protected:
  VoControl* control;  // not owned
};

class VOFC_API VoPopupPanel : public VoPanel {
 public:
  VoPopupPanel(char* caption, int x, int y, int width, int height);

  void Show(HWND parent, int id) override;
  // The content, when set, covers the whole panel.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // To the listener first, then to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListener(VoControl* c) { listener = c; }

 protected:
  VoControl* listener;  // not owned
};
