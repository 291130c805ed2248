// A panel that shows a view panel larger than itself and scrolls it with first-generation
// scroll bars by moving the view panel's window inside a container. The bars are sized from
// the view panel's view size (SetViewHeight, SetViewWidth), which its owner keeps current;
// every resize lays the bars out again and scrolls the view back to its start.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollControl.h"
#include "window/VoCommands.h"

// The container the view panel lives in. Setting the view panel asks the scrollable panel
// (the container's parent) to lay everything out again.
class VOFC_API VoScrollableContaner : public VoPanelX {
 public:
  VoScrollableContaner(char* caption, int x, int y, int width, int height);

  void Show(HWND parent, int id) override;

  VoControl* GetViewPanel() { return viewPanel; }
  // The caller shows the view panel as a child of the container's window.
  void SetViewPanel(VoControl* panel);

 protected:
  VoControl* viewPanel;  // not owned
};

class VOFC_API VoScrollablePanelX : public VoPanelX {
 public:
  VoScrollablePanelX(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the container, the horizontal bar and the vertical bar, in that order.
  ~VoScrollablePanelX() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32783 and 32784 (the bars) move the view panel; every other command goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // One step of 5 pixels per notch, while there is a vertical bar.
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The layout of a resize with these bar positions (clamped) instead of the start; places
  // the thumbs but leaves the view panel where it is.
  void UpdateContanerPosition(int vertical, int horizontal);
  // Scrolls to the positions (clamped to each bar's range) and moves the view panel there.
  void SetViewPanelIchi(int horizontal, int vertical);

  VoScrollableContaner* GetScrollablecontaner() { return contaner; }
  // Takes ownership of c; the previous container is destroyed and deleted.
  void SetVoScrollableContaner(VoScrollableContaner* c);
  VoVerticalScroll* GetVertScroll() { return vScroll; }
  VoHorizonScroll* GetHorizonScroll() { return hScroll; }
  void SetCenterViewBl(int flag) { centerViewBl = flag; }

 protected:
  // Lays out bars and container for the view panel; keepV and keepH are the positions to keep,
  // or 0 to go back to the start. Returns 0 without a view panel.
  int LayOut(HWND hwnd, int keepV, int keepH);

  VoScrollableContaner* contaner;  // owned
  VoVerticalScroll* vScroll;       // owned
  VoHorizonScroll* hScroll;        // owned
  int centerViewBl;
};
