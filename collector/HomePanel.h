#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "AdContainerPanel.h"
#include "HomeHeadPanel.h"
#include "LogPanel.h"

class CollectorApliElement;

// The home pane: tool bar, log pane and the web-view area at the right.
class HomePanel : public VoPanelX {
 public:
  HomePanel(char* caption, int x, int y, int width, int height, CollectorApliElement* app);
  // Destroys and deletes the log pane, the tool bar and the web-view area.
  ~HomePanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;

  HomeHeadPanel* GetHeadPanel() { return headPanel; }
  LogPanel* GetLogPanel() { return logPanel; }
  AdContainerPanel* GetWebArea() { return webArea; }

 protected:
  CollectorApliElement* app;  // not owned
  HomeHeadPanel* headPanel;   // owned
  LogPanel* logPanel;         // owned
  AdContainerPanel* webArea;  // owned: the maker's web view, showing its blog page
};
