// A translucent popup base with a listener: the notice popups derive from it and draw their
// own face. The window's close command (Alt+F4, the system menu) goes to the listener instead
// of closing the popup: the listener decides whether it hides or destroys it.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"

class VOFC_API VoToumeiPopup : public VoBitMapControl {
 public:
  VoToumeiPopup(char* caption, int x, int y, int width, int height);
  ~VoToumeiPopup() override;

  // A layered top-level window owned by parent, drawn at opacity 220.
  void Show(HWND parent, int id) override;
  // SC_CLOSE: focus to the popup and WM_SYSCOMMAND (lParam the popup) to the listener; the
  // popup never closes itself. Other system commands get the default processing.
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoControl* c) { listenerCtrl = c; }
  VoControl* GetListenerCtrl() { return listenerCtrl; }
  int GetAccordWidth() { return accordWidth; }
  void SetAccordWidth(int v) { accordWidth = v; }
  COLORREF GetLayerCr() { return layerCr; }
  int GetLastWidth() { return lastWidth; }
  void SetLastWidth(int v) { lastWidth = v; }
  int GetLastHeight() { return lastHeight; }
  void SetLastHeight(int v) { lastHeight = v; }

 protected:
  VoControl* listenerCtrl;  // not owned
  int accordWidth;
  COLORREF layerCr;
  int lastWidth;
  int lastHeight;
};
