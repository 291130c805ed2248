// The comment line of the loading popup: a label that keeps a long text in a buffer of its
// own, so a worker's progress texts never reallocate the caption the window may be drawing.
#pragma once
#include "base/VoCompat.h"
#include "input/VoLabelX.h"

class VOFC_API VoYomikomiLabelX : public VoLabelX {
 public:
  // The caption given here is not shown: only SetCaption fills the text.
  VoYomikomiLabelX(char* caption, int x, int y, int width, int height);
  ~VoYomikomiLabelX() override;
  char* GetCaption() override;
  // Cut to the buffer at a character boundary; repaints when the window exists.
  void SetCaption(char* text) override;
  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;

 protected:
  char text[4096];
};
