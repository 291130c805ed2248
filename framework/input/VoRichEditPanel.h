// The frame in which a canvas area shows the rich in-cell editor of table cells. The panel owns
// the editor and keeps it two pixels larger than itself on every side, so the editor's sunken
// edge lies outside the panel and only its text shows. The area moves the panel over a cell and
// collapses it to height 0 when idle; the real height is what a key gives back to it. The
// editor's notifications and keys pass through the panel to the area.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VoRichEditInCanpus;

// The editor's id inside the panel: the area routes its EN_CHANGE by this number.
const int kVoRichEditorId = 456;

class VOFC_API VoRichEditPanel : public VoControl {
 public:
  VoRichEditPanel(char* caption, int x, int y, int width, int height);
  // Destroys the editor's window and deletes the editor.
  ~VoRichEditPanel() override;

  void Show(HWND parent, int id) override;
  // A one-pixel outline in the pen's normal colour.
  void Draw(HDC hdc, RECT* rect) override;
  // Shows the editor inside the panel.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Keeps the editor 2 pixels beyond each edge of the client area.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The editor's WM_COMMAND and keys go on, unchanged, to the panel's parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation (slot 51).
  virtual void SetRealHeight(int h);

  int GetRealHeight() { return realHeight; }
  VoRichEditInCanpus* GetEdit() { return edit; }

 protected:
  VoRichEditInCanpus* edit;  // owned
  int realHeight;
};
