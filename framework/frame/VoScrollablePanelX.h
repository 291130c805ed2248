// A panel that shows a view panel larger than itself inside a container and scrolls it with
// two first-generation scroll bars by moving the view panel's window. The bars are sized from
// the view panel's view width and height, which its owner keeps up to date; every resize
// scrolls back to the start. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollControl.h"

// The window between the scrollable panel and its view panel; commands pass through it.
class VOFC_API VoScrollableContaner : public VoPanelX {
 public:
  VoScrollableContaner(char* caption, int x, int y, int width, int height);
  ~VoScrollableContaner() override;

  void Show(HWND parent, int id) override;

  VoControl* GetViewPanel() { return viewPanel; }
  // Stores the view panel (not owned) and has the scrollable panel lay itself out again.
  void SetViewPanel(VoControl* panel);

 private:
  VoControl* viewPanel;  // not owned: its owner creates, shows and deletes it
};

class VOFC_API VoScrollablePanelX : public VoPanelX {
 public:
  static const int kVerticalId = 32783;
  static const int kHorizontalId = 32784;

  VoScrollablePanelX(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the container, the horizontal bar and the vertical bar, in that order.
  ~VoScrollablePanelX() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The bars' commands move the view panel; every other command goes on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // One step of the vertical bar per notch; nothing while that bar is hidden.
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The resize layout with the given positions in place of the start, each clamped to its
  // bar's range; places the thumbs, does not move the view panel.
  void UpdateContanerPosition(int vertical, int horizontal);
  // Sets both positions (clamped), places the thumbs and moves the view panel there.
  void SetViewPanelIchi(int horizontal, int vertical);

  VoScrollableContaner* GetScrollablecontaner() { return container; }
  void SetVoScrollableContaner(VoScrollableContaner* c) { container = c; }
  VoVerticalScroll* GetVertScroll() { return vertical; }
  VoHorizonScroll* GetHorizonScroll() { return horizontal; }
  void SetCenterViewBl(int flag) { centre = flag; }

 private:
  // Places the container and the bars for the client rectangle; the positions are reset to
  // the start unless given. Returns false while there is no view panel.
  bool LayOut(const int* verticalPosition, const int* horizontalPosition);

  VoScrollableContaner* container;  // owned
  VoVerticalScroll* vertical;       // owned
  VoHorizonScroll* horizontal;      // owned
  int centre;
};
