// The property dialog: a popup that slides out beside a main window and hosts property pages in
// a scrollable body. Its owner puts the pages into its page list (the dialog owns them), shows
// the dialog, brings one page up at a time and animates the dialog's width towards the accord
// width. Every command reaching the dialog, from its pages through the body, goes on to the
// listener window unchanged. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/ShadowPanel.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollablePanelX.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoControl.h"
#include "window/VoControlList.h"

#include <functional>

class VoApliElement;

class VOFC_API VoPropertyDialog : public VoControl {
 public:
  VoPropertyDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys and deletes the wait popup, every page of the page list, the body and the shadow.
  ~VoPropertyDialog() override;

  // Class "VoPropertyDialog", a visible popup without a child id.
  void Show(HWND parent, int id) override;
  // A one-pixel border in the pen colour.
  void Draw(HDC hdc, RECT* rect) override;
  // The body, every listed page inside the body's container, the shadow (hidden), the popup.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The body fills the client less one pixel on every side.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Passes the command on to the listener window unchanged; dropped without one.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // Stores the width the owner opens the dialog to; the dialog itself does not use it.
  virtual void SetAccordWidth(int width);
  // The page becomes the current page and the body's view; the accord width becomes the page's
  // view width plus 10.
  virtual void SetPropertyPanel(VoPanelX* page);

  int GetAccordWidth() { return accordWidth; }
  VoScrollablePanelX* GetScrollablePn() { return body; }
  VoControlList* GetPropCtrlList() { return pageList; }
  void SetListener(HWND listener) { listenerWnd = listener; }
  VoPanelX* GetPropertyPanel() { return currentPage; }
  ShadowPanel* GetShadowPanel() { return shadowPanel; }
  // The owner's slide timers take one step each tick. In: while the width is more than 2 below
  // the accord width it grows by half the distance (1: more steps follow); then the current page
  // is prepared and shown and the width becomes the accord width (0). Out: while the width is
  // at least 2 above the accord width it halves (1); then the page is hidden and the width is 1
  // (0). The owner places the window after each step.
  int SlideInStep();
  int SlideOutStep();
  VoYomikomiPopupX2* GetYomikomiPopup() { return yomikomiPopup; }

 protected:
  VoApliElement* apli;       // not owned
  VoScrollablePanelX* body;  // owned
  int accordWidth;
  VoControlList* pageList;           // owned, with the pages in it
  HWND listenerWnd;                  // not owned
  VoPanelX* currentPage;             // not owned: one of the listed pages
  ShadowPanel* shadowPanel;          // owned
  VoYomikomiPopupX2* yomikomiPopup;  // owned
  RECT windowRect;                   // screen; the wait popup lays itself over it
};

// The owner's two timers that step the side dialog's slide (SlideInStep, SlideOutStep each
// tick), with their paces.
struct VoSideSlideTimers {
  HWND owner;  // not owned
  UINT_PTR inTimer;
  UINT inTickMs;
  UINT_PTR outTimer;
  UINT outTickMs;
};

// The side dialog's open, close and "is it open", one way for every program's main panel: one
// page at a time, the shared shadow over the rest of the host, the slide on the owner's timers.
// Open, or sliding in: the accord width is a page's; a closing or closed dialog's is 1 (its
// width still shrinks through the slide out).
VOFC_API bool VoSideDialogOpen(VoPropertyDialog* dialog);
// Brings the page up: a slide out still under way is stopped (at its end it would hide the new
// page, and its fade the shadow), every listed page hidden, the page made current with the accord
// width given (0: the page's own, SetPropertyPanel's), the shadow fading in over the host beside
// the dialog's open width (bottomUncovered pixels at the bottom left free), the dialog shown
// without taking the focus and the owner's in-timer started. host: screen rectangle.
VOFC_API void VoOpenSideDialog(VoPropertyDialog* dialog, VoPanelX* page, int accordWidth, ShadowPanel* shadow,
                               const RECT& host, int bottomUncovered, const VoSideSlideTimers& timers);
// Starts the slide out: true at once when the dialog is not open; false, with nothing changed,
// when the page has unsaved edits and the person keeps them (VoAskLeaveUnsaved over
// questionOwner with the page's caption); otherwise a slide in still under way is stopped (its
// next tick would bring the page up again), the shadow fades out and the dialog narrows to 1 on
// the owner's out-timer (true).
VOFC_API bool VoCloseSideDialog(VoPropertyDialog* dialog, ShadowPanel* shadow, const VoSideSlideTimers& timers,
                                HWND questionOwner);
// Where the owner puts the dialog (and the shadow beside it) after a step of the slide: repaint
// as MoveWindow's; closing for the steps of the slide out.
typedef std::function<void(BOOL repaint, bool closing)> VoSideDialogPlacer;
// The owner's handler of both slide timers; false, with nothing done, for any other timer. A
// step on the way in is placed without repainting, on the way out with it; at the slide in's end
// the dialog is placed, repainted, and the in-timer stops; at the slide out's end the dialog is
// hidden and the out-timer stops. An in-tick that finds the dialog closing only stops its timer.
VOFC_API bool VoSideDialogSlideTick(VoPropertyDialog* dialog, const VoSideSlideTimers& timers, UINT_PTR timer,
                                    const VoSideDialogPlacer& place);
// The question both programs ask before unsaved edits are left: a yes/no box over owner under
// caption, "No" first. true at "Yes" (leave them unsaved).
VOFC_API bool VoAskLeaveUnsaved(HWND owner, const char* caption);
