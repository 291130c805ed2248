// The message box that shows the progress of a piece of work: a progress bar and a line of
// text under it, both set by the owner as the work goes on. Field and virtual order are a
// contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoMessageBox.h"
#include "frame/VoProgressBar.h"
#include "input/VoLabelX.h"

class VOFC_API VoProgressMessageBox : public VoMessageBox {
 public:
  VoProgressMessageBox(char* caption, int x, int y, int width, int height);
  // Destroys the windows of the label and the progress bar and deletes each, then as
  // VoMessageBox.
  ~VoProgressMessageBox() override;

  void Show(HWND owner, int id) override;
  // The background only: the text lives in the label.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The bar a little above the middle across the box, the label under it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoLabelX* GetLabel() { return label; }
  VoProgressBar* GetVoProgressBar() { return progressBar; }

 protected:
  VoLabelX* label;             // owned
  VoProgressBar* progressBar;  // owned
};
