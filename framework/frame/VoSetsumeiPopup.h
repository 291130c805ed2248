// The hover-explanation balloon: a translucent top-level popup that shows one short text.
// Its owner (see Popupable) creates it without a window, gives it a window in the owner's
// WM_CREATE and moves it in screen coordinates to make it slide open and shut.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPopupControl.h"

class VOFC_API VoSetsumeiPopup : public VoPopupControl {
 public:
  VoSetsumeiPopup(char* caption, int x, int y, int width, int height);
  ~VoSetsumeiPopup() override;

  void Show(HWND owner, int id) override;
  void SetCaption(char* text) override;
  void Draw() override;
  using VoPopupControl::Draw;

 private:
  HPEN pen;      // owned
  HBRUSH brush;  // owned
};
