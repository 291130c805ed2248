// Fixtures shared by the tests of both tab families, so that the two check their tabs through
// the same eyes: a listener standing in for a window, child rectangles as text, the tabs of a
// list in order, and the colours and states the drawing tests paint with.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "DibDC.h"
#include "PixelReader.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tabtest {

// A control object standing for an existing window (a listener).
class WindowStandIn : public VoControl {
 public:
  explicit WindowStandIn(HWND hwnd) : VoControl(EmptyCaption(), 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}

 private:
  static char* EmptyCaption() {
    static char empty[] = "";
    return empty;
  }
};

// The window rectangle of a child in its parent's client coordinates.
inline RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

inline std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

template <class Tab, class List>
std::vector<Tab*> Tabs(List* list) {
  std::vector<Tab*> out;
  for (Tab* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) out.push_back(t);
  return out;
}

// Colours no default uses, so that each state's drawing shows as its own.
const COLORREF kPen = RGB(0, 0, 255);
const COLORREF kNormalText = RGB(200, 0, 0);
const COLORREF kHoverText = RGB(0, 150, 0);
const COLORREF kSelectText = RGB(150, 0, 150);
const COLORREF kDisabledText = RGB(120, 120, 0);
const COLORREF kPaper = RGB(255, 255, 255);

template <class Tab>
void StyleForDrawing(Tab& tab) {
  tab.GetPenC()->SetDefCr(kPen);
  Colorable* text = tab.GetFontable()->GetFontC();
  text->SetDefCr(kNormalText);
  text->SetOverCr(kHoverText);
  text->SetSelectCr(kSelectText);
  text->SetEnableCr(kDisabledText);
}

// The tab drawn in the given state over an 80 x 24 paper, its caption checked to show in the
// expected colour and in no other state's colour.
template <class Tab>
PixelImage DrawInState(Tab& tab, int enabled, int selected, int hover, COLORREF expectedText) {
  tab.isEnable(enabled);
  tab.isSelect(selected);
  tab.isMouseOver(hover);
  DibDC dc(80, 24, kPaper);
  RECT r = {0, 0, 80, 24};
  tab.Draw(dc.dc(), &r);
  PixelImage image = dc.Image();
  EXPECT_GT(image.Count(expectedText), 20) << "caption in its colour";
  for (COLORREF other : {kNormalText, kHoverText, kSelectText, kDisabledText}) {
    if (other == expectedText) continue;
    EXPECT_EQ(0, image.Count(other)) << ColourText(other);
  }
  return image;
}

}  // namespace tabtest
