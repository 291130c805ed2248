#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "input/VoLogEdit.h"

class CollectorApliElement;

// The log pane: one read-only log window that fills it.
class LogPanel : public VoPanelX {
 public:
  LogPanel(char* caption, int x, int y, int width, int height);
  ~LogPanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  VoLogEdit* GetLogEdit() { return logEdit; }

 protected:
  VoLogEdit* logEdit;  // owned
};
