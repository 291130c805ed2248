// The drawing area of lists of message rows: a lean redraw (background, elements, fixed header
// band) and a selection made of whole rows, by click or by a band: a band that touches part of
// a row selects the whole row and every element inside the rows it spans.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"

class VOFC_API VoMessageRowCPXArea : public VoCanpusPanelXArea {
 public:
  VoMessageRowCPXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                      VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);
  ~VoMessageRowCPXArea() override;

  void Show(HWND parent, int id) override;
  // Background, the visible elements, the fixed header band; no frame, pictures or right band.
  void Draw() override;
  using VoBitMapControl::Draw;
  void DrawFix() override;
  // A press selects the row under the mouse (Ctrl keeps the others, the row decides itself).
  void PrepareMouseOnElmLbt(HWND hwnd, UINT message, LPARAM lParam) override;
  // The release after a band selects the rows the band touches, whole.
  void DragAndRenewSelectionList(HWND hwnd) override;

  // Added virtual operation: the element becomes the only selected one.
  virtual void SelectionElem(VoPanelControlElement* e);

 private:
  // Whether the band window is still the 1-pixel mark the press left (no drag happened).
  bool IsUnstretchedBand(const RECT& band);
};
