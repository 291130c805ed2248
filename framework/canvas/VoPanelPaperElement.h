// A page outline on a canvas form: a one-pixel rectangle outline in the pen colour, never
// filled. Forms keep these in their paper list; only the paper-drawing table area paints them
// over a table, so the outlines show where the printed pages would break.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelPaperElement : public VoPanelControlElement {
 public:
  VoPanelPaperElement();
  ~VoPanelPaperElement() override;

  void Show(HWND area, int id) override;
  // The outline covers columns x to x + width - 1 and rows y to y + height - 1, scrolled.
  void Draw(HDC dc) override;
};
