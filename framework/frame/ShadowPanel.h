// The dimming panel: a black layered popup laid over a window area while a box or dialog is in
// front of it. Its owner shows it and starts timer 32903 to fade it in (the opacity doubles
// each tick up to the maximum) or 32904 to fade it out (quartered each tick down to 0); once
// faded out the panel hides itself, so an invisible window never sits over the area.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoCommands.h"

class VOFC_API ShadowPanel : public VoControl {
 public:
  static const int kFadeInTimer = vo_cmd::kFadeInTimer;
  static const int kFadeOutTimer = vo_cmd::kFadeOutTimer;

  ShadowPanel(char* caption, int x, int y, int width, int height);
  // Deletes the brush, then as VoControl.
  ~ShadowPanel() override;
  // A layered popup owned by owner at the stored rectangle, at the current opacity; the id is
  // only stored.
  void Show(HWND owner, int id) override;
  // 32903 fades in, 32904 fades out.
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Non-zero: opacity 100 at the stored rectangle, shown and disabled (it takes the clicks
  // meant for the area below). Zero: hidden and enabled again.
  void ViewPanel(int show);

  COLORREF GetCrKey() { return crKey; }
  void SetCrKey(COLORREF c) { crKey = c; }
  int GetAlpha() { return alpha; }
  void SetAlpha(int a) { alpha = a; }
  int GetMaxAlpha() { return maxAlpha; }
  int GetTime() { return time; }

 protected:
  // SetLayeredWindowAttributes with the colour key (not in force) and LWA_ALPHA.
  void SetOpacity(int value);

  COLORREF crKey;  // also the background colour
  HBRUSH brush;    // owned: black
  int alpha;       // the current opacity
  int maxAlpha;
  int time;  // ms between fade ticks
};

// Lays the shadow over the window's rectangle (not shown, not raised); false when the shadow or
// the window has no window.
VOFC_API bool VoPlaceShadowOver(ShadowPanel* shadow, HWND window);
