// The edge strip of the frameless windows and boxes: a child window that draws nothing itself
// and so shows the background colour it is erased with. It keeps a set of edge colours for the
// size bars built on it. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoFutiBar : public VoControl {
 public:
  VoFutiBar(char* caption, int x, int y, int width, int height);
  // Deletes the edge colours, then as VoControl.
  ~VoFutiBar() override;

  void Show(HWND parent, int id) override;

  Colorable* GetFuchiC() { return fuchiC; }

 protected:
  Colorable* fuchiC;  // owned: edge colours, normal RGB(178, 178, 178)
};
