// The rectangle elements of canvas forms: filled frames used as backgrounds and group boxes
// behind other elements: the plain rectangle, the rounded one (5 by 5 corners) and the
// mouse-on rectangle, which the form registers for mouse input but which looks the same in
// every state. They hold no value of their own and report nothing. Field and virtual order
// are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelRectElement : public VoPanelControlElement {
 public:
  VoPanelRectElement();
  ~VoPanelRectElement() override;

  void Show(HWND area, int id) override;
  // A 1-pixel frame in the pen's normal colour filled with the background's normal colour,
  // whatever the state flags say.
  void Draw(HDC dc) override;
};

class VOFC_API VoPanelRoundRectElement : public VoPanelControlElement {
 public:
  VoPanelRoundRectElement();
  ~VoPanelRoundRectElement() override;

  void Show(HWND area, int id) override;
  // As the rectangle, with 5 by 5 corners.
  void Draw(HDC dc) override;

 protected:
  int cornerWidth;
  int cornerHeight;
};

class VOFC_API VoPanelMouseOnRectElement : public VoPanelRectElement {
 public:
  VoPanelMouseOnRectElement();
  ~VoPanelMouseOnRectElement() override;

  // Writes "VoPanelRectElement", then its own name.
  void Show(HWND area, int id) override;
  void Draw(HDC dc) override;
};
