// A windowless colour swatch of a canvas form or palette. Its value (the item value, not the
// caption) is the colour written as "r,g,b"; moving onto it is reported to its listener, and a
// release after a press to the form and, with the code 455 in the high word, to the listener.
// Opening a colour dialog is the listener's business. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelColorChoseElement : public VoPanelControlElement {
 public:
  // The high word of the click report the listener receives.
  static const int kClickCode = 455;
  static const int kRGBsSize = 64;

  VoPanelColorChoseElement();
  // Deletes the swatch's pen and brush.
  ~VoPanelColorChoseElement() override;

  void Show(HWND area, int id) override;
  using VoPanelControlElement::isMouseOver;
  // Coming over the swatch is reported to the listener (its command id, high word 0).
  void isMouseOver(int over) override;
  // The frame in the pen colours (pressed, else over, else normal) around the colour.
  void Draw(HDC dc) override;
  // Enabled: the swatch looks pressed until the release.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Enabled: wherever the cursor is, the command goes to the form and, with 455, to the
  // listener.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // The colour text "r,g,b"; held by the element.
  char* GetKoumokuValue() override;
  // Reads the text as SetRGBs does.
  void SetKoumokuValue(char* value) override;

  COLORREF GetMyCR() { return myCr; }
  void SetMyCR(COLORREF cr);
  // Each channel is kept within 0..255: 300 is full red, not the 44 of its low byte.
  void SetMyCR(int red, int green, int blue);
  char* GetRGBs() { return rgbs; }
  // Reads "r,g,b" (VoParseRGBs): a missing field is 0, a channel is clamped to 0..255.
  void SetRGBs(char* text);

 protected:
  COLORREF myCr;
  HPEN myPen;      // owned: 1 pixel, solid, in the colour
  HBRUSH myBrush;  // owned: solid, in the colour
  char rgbs[kRGBsSize];
};
