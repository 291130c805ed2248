// The two drawing helpers of the element base that the element kinds call from Draw(HDC):
// the background in the colours of the current state, and the value text in the element's
// font. Both draw into the memory DC that Draw stored, at the scrolled screen position.
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include "window/VoElementDrawInternal.h"

namespace {
const int kScreenDivisor = 72;
}  // namespace

void VoPanelControlElement::DrawElementBack() {
  if (memHDC == nullptr) return;
  VoDrawState state = VoPickDrawState(enable, 0, selection, focus, mouseOver);
  // A disabled element ignores its colour sets and shows the shared greys.
  bool disabled = state == VoDrawState::kDisabled;
  COLORREF pen = disabled ? GetGray2Cr() : VoStateColour(penC, state);
  COLORREF brush = disabled ? GetGray3Cr() : VoStateColour(backGroundC, state);
  int x = left - GetDrawLeft();
  int y = top - GetDrawTop();
  VoDrawFramedRect(memHDC, RECT{x, y, x + width, y + height}, pen, brush);
}

void VoPanelControlElement::DrawElementStr(char* text) {
  if (memHDC == nullptr || text == nullptr) return;
  Fontable* font = fontable;
  COLORREF textCr = enable ? font->GetFontC()->GetDefCr() : font->GetFontC()->GetEnableCr();
  int x = left - GetDrawLeft();
  int y = top - GetDrawTop();
  RECT textRect = {x + font->GetLeftIndent(), y, x + width - font->GetLeftIndent(), y + height};

  VoGdiObject<HFONT> base(VoCreateElementFont(memHDC, font, font->GetFontSize(), kScreenDivisor));
  VoGdiObject<HFONT> fitted;
  VoSelectObject selFont(memHDC, base);
  SetBkMode(memHDC, font->GetMojiBKMode());
  SetTextColor(memHDC, textCr);

  RECT target = textRect;
  if (overRangeBl) {
    // The text may run over the neighbours, up to the area's right edge or from its left one.
    if (font->GetHIchi() == DT_LEFT) {
      RECT client = {};
      if (hWnd != nullptr) GetClientRect(hWnd, &client);
      target.right = client.right - GetDrawLeft();
    } else if (font->GetHIchi() == DT_RIGHT) {
      target.left = 0;
    }
  } else if (captionSizeFitBl) {
    RECT measured;
    VoShrinkFontToFit(memHDC, font, text, textRect, false, kScreenDivisor, &fitted, &measured);
  }
  DrawTextA(memHDC, text, -1, &target, font->GetFormat());
}
