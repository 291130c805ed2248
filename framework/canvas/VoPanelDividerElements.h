// Dividers of canvas forms: plain bars between two elements that the user drags to share the
// room between them (the drawing area runs the drag within the divider area and reports its
// end), and the captioned divider, a bar that also shows its caption as a section title.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelDividerElement : public VoPanelControlElement {
 public:
  // Writes the class name at once, before Show.
  VoPanelDividerElement();
  // The two elements are the owner's.
  ~VoPanelDividerElement() override;

  void Show(HWND area, int id) override;
  // Nothing while hidden; otherwise the bar in the colours of held, focus, over or normal.
  void Draw(HDC dc) override;
  // Pressing and releasing set and clear the held flag (enabled or not).
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  VoPanelControlElement* GetCtrl1Elm() { return ctrl1Elm; }
  void SetCtrl1Elm(VoPanelControlElement* e) { ctrl1Elm = e; }
  VoPanelControlElement* GetCtrl2Elm() { return ctrl2Elm; }
  void SetCtrl2Elm(VoPanelControlElement* e) { ctrl2Elm = e; }
  // Where the divider may be dragged, in content coordinates; the owner fills it.
  RECT* GetDividerArea() { return &dividerArea; }

 protected:
  VoPanelControlElement* ctrl1Elm;  // not owned
  VoPanelControlElement* ctrl2Elm;  // not owned
  RECT dividerArea;
};

class VOFC_API VoPanelCaptionDividerElement : public VoPanelDividerElement {
 public:
  VoPanelCaptionDividerElement();
  ~VoPanelCaptionDividerElement() override;

  void Show(HWND area, int id) override;
  // The divider's bar, then the caption inside the font's indents, its character height in
  // screen pixels equal to its point size (shrunk both ways to fit with the fit flag).
  void Draw(HDC dc) override;
};
