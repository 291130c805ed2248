// A borderless floating text: a layered popup whose background colour is its colour key, so
// only the yellow text shows over whatever lies below it.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoPopupLabel : public VoControl {
 public:
  VoPopupLabel(char* caption, int x, int y, int width, int height);
  ~VoPopupLabel() override;

  void Show(HWND parent, int id) override;
  // The caption in the description's font, colour and format; the erase has already filled
  // the background with the colour key.
  void Draw(HDC hdc, RECT* rect) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  COLORREF GetCrKey() { return crKey; }

 protected:
  int spare1;
  COLORREF crKey;
  HBRUSH keyBrush;  // owned
  int spare2;
  int spare3;
};
