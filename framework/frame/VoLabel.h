// A framework window that paints one line of its own text on its background: left aligned,
// vertically centred, cut with an ellipsis. The text, not the caption, is what it shows.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoLabel : public VoControl {
 public:
  static const int kTextSize = 260;

  VoLabel(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;

  char* GetStr() { return str; }
  // Cut at a character boundary to the 259 bytes the text holds; no repaint.
  void SetStr(char* text);

 private:
  char str[kTextSize];
};
