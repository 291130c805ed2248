// The gradient progress bar: a position from 0 to 100 percent drawn into the back bitmap as a
// two-band blue gradient inside a grey frame, as a child control or as a popup. Its run flag
// is polled by the thread that animates it.
#pragma once
#include "base/VoCompat.h"
#include "window/VoBitMapControl.h"

class VOFC_API VoProgressBar : public VoBitMapControl {
 public:
  VoProgressBar(char* caption, int x, int y, int width, int height);
  ~VoProgressBar() override;

  void Show(HWND parent, int id) override;
  void Draw() override;
  using VoBitMapControl::Draw;

  int GetPosition() { return position; }
  // Values over 100 are stored as 100; a negative value is kept and draws nothing.
  void SetPosition(int p) { position = p <= 100 ? p : 100; }
  int IsThFlag() { return thFlag; }
  void IsThFlag(int v) { thFlag = v; }

 protected:
  int position;
  int thFlag;
  COLORREF firstCr;
  COLORREF secondCr;
};

class VOFC_API VoProgressBarPopup : public VoProgressBar {
 public:
  VoProgressBarPopup(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
};
