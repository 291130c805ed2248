// The colour icon button of canvas forms: a colour swatch that shows an icon above a bar of its
// colour and toggles its selected state on a release strictly inside. It reports coming over
// it like the swatch. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"
#include "window/VoPanelColorChoseElement.h"

class VOFC_API VoPanelColorIConElement : public VoPanelColorChoseElement, public IconWriter {
 public:
  // Icon none (the owner sets it), placed at (3, 2), 16 x 16.
  VoPanelColorIConElement();
  ~VoPanelColorIConElement() override;

  void Show(HWND area, int id) override;
  // Frame and fill in the over colours while the mouse is over it, else the normal ones; the
  // icon; then the colour bar along the bottom.
  void Draw(HDC dc) override;
  // Leaves the selected state alone: the swatch's press sets it, and the release that toggles
  // it would then always end unselected.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Strictly inside (enabled or not): the selected state flips, the command goes to the form
  // and to the listener (high word 0).
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
};
