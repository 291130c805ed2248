// The orientation choice of the data-set print preview: "向き：" with the radio buttons "縦" and
// "横". A radio button that becomes checked becomes the selected one, and the listener hears it
// as BM_SETCHECK with the control's window. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include "window/VoControl.h"

class VOFC_API PaperDirection : public VoControl {
 public:
  static const int kRadioLeft = 50;
  static const int kRadioWidth = 30;
  static const int kRadioHeight = 20;

  PaperDirection(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the two radio buttons.
  ~PaperDirection() override;

  // Class "printdirection", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS.
  void Show(HWND parent, int id) override;
  // "向き：" right-aligned before the radio buttons.
  void Draw(HDC hdc, RECT* rect) override;
  // Width and height are ignored: as wide as the radio buttons and 20 high.
  void Move(int x, int y, int width, int height, int repaint) override;
  // The radio buttons (id + 1 portrait, checked; id + 2 landscape).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // lParam is the radio button that reports its check.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoRadioButtonGroup* GetVerticalRadio() { return verticalRadio; }
  VoRadioButton* GetHorizonRadio() { return horizonRadio; }
  VoRadioButton* GetSelectRadio() { return selectRadio; }
  VoControl* GetListener() { return listener; }
  void SetListener(VoControl* c) { listener = c; }

 protected:
  VoRadioButtonGroup* verticalRadio;  // owned
  VoRadioButton* horizonRadio;        // owned
  VoRadioButton* selectRadio;         // one of the two
  VoControl* listener;                // not owned
};
