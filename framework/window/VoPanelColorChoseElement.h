// A windowless colour swatch of a canvas form or palette. It keeps its colour also as the text
// "r,g,b"; moving onto it and clicking it are reported to its listener, the click also to the
// parent of its drawing area.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelColorChoseElement : public VoPanelControlElement {
 public:
  // The high word of the click report the listener receives.
  static const int kClickCode = 455;

  VoPanelColorChoseElement();
  ~VoPanelColorChoseElement() override;

  void Show(HWND area, int id) override;
  void isMouseOver(int over) override;
  using VoPanelControlElement::isMouseOver;
  void Draw(HDC dc) override;
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Each channel is kept within 0..255.
  void SetMyCR(COLORREF cr);
  COLORREF GetMyCR() { return myCr; }
  char* GetValueText() { return valueText; }

 private:
  COLORREF myCr;
  HPEN myPen;      // owned
  HBRUSH myBrush;  // owned
  char valueText[64];
};
