// Title bars of the frameless windows: a strip that draws an optional icon and the caption
// (VoTitleBar) and one by which the user drags its parent window across the screen, reporting
// when the button is released over a target rectangle (VoMoveTitleBar). Field and virtual
// order are a contract with the programs that derive from them.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"
#include "window/VoControl.h"
#include "window/VoCommands.h"

class VOFC_API VoTitleBar : public VoControl, public IconWriter {
 public:
  VoTitleBar(char* caption, int x, int y, int width, int height);
  ~VoTitleBar() override;

  void Show(HWND parent, int id) override;
  // The icon (when set) and the caption in the font description's font and format.
  void Draw(HDC hdc, RECT* rect) override;

 protected:
  // Creates the child window of the given class at the stored rectangle.
  void ShowAs(const char* className, HWND parent, int id);
};

class VOFC_API VoMoveTitleBar : public VoTitleBar {
 public:
  static const int kDragEnded = vo_cmd::kTitleDropped;  // reported when a release lies over an exit rectangle

  VoMoveTitleBar(char* caption, int x, int y, int width, int height);
  ~VoMoveTitleBar() override;

  void Show(HWND parent, int id) override;
  // Hover and drag: a loop of its own under capture that moves the parent with the cursor.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Takes the focus and the grab point; refreshes the first exit rectangle from the exit window.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Reports kDragEnded to the parent when the cursor lies strictly inside an exit rectangle.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  int GetClickptLeftIndent() { return clickptLeftIndent; }
  void SetClickptLeftIndent(int v) { clickptLeftIndent = v; }
  int GetClickptTopIndent() { return clickptTopIndent; }
  void SetClickptTopIndent(int v) { clickptTopIndent = v; }
  RECT* GetExitRc1() { return &exitRc1; }
  RECT* GetExitRc2() { return &exitRc2; }
  void SetExitHWND(HWND hwnd) { exitHWnd = hwnd; }

 protected:
  // The cursor lies strictly inside one of the two exit rectangles (screen coordinates).
  bool OverExit(POINT screen);
  // One step of a drag with the button held: the parent follows the cursor (screen).
  void DragStep(HWND hwnd, POINT cursor);

  int clickptLeftIndent;  // grab point, bar client coordinates
  int clickptTopIndent;
  HCURSOR normalCursor;  // not owned: a system cursor
  RECT exitRc1;          // screen; refreshed from exitHWnd at every press
  RECT exitRc2;          // screen; filled by the owner
  HWND exitHWnd;         // not owned
};
