#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelLineElements.h"

class CollectorApliElement;

// The tool bar of the home pane: six icon buttons that the update locks.
class HomeHeadPanel : public VoCanpusPanelX {
 public:
  HomeHeadPanel(char* caption, int x, int y, int width, int height, CollectorApliElement* app);
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes to the parent window.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelIconButtonElement* GetUpdateButton() { return updateBt; }
  VoPanelIconButtonElement* GetStopButton() { return stopBt; }

 protected:
  VoPanelIconButtonElement* AddButton(const char* caption, int command, HICON icon, HICON disabled);

  VoPanelLineElement* bottomLine;      // owned by the element list
  VoPanelLineElement* rightLine;       // owned by the element list
  VoPanelIconButtonElement* updateBt;  // owned by the element list
  VoPanelIconButtonElement* stopBt;
  VoPanelIconButtonElement* dayBt;
  VoPanelIconButtonElement* csvBt;
  VoPanelIconButtonElement* timerBt;
  VoPanelIconButtonElement* logBt;
};
