// A plain bar with rounded corners that a program places above or beside a canvas form to hold
// its menu buttons. It paints only its background; its shape is its window region, made again
// at every resize so that the corners are cut at any size. Field and virtual order are a
// contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VoApliElement;

class VOFC_API VoCanpusPanelMenuBar : public VoControl {
 public:
  // Side of the ellipses that cut the corners.
  static const int kCorner = 20;

  VoCanpusPanelMenuBar(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the bar brush.
  ~VoCanpusPanelMenuBar() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A new rounded region over the client, handed to the window.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoApliElement* GetApliElement() { return apli; }
  COLORREF GetBarCr() { return barCr; }
  HBRUSH GetBarBrush() { return barBrush; }

 protected:
  VoApliElement* apli;  // not owned
  COLORREF barCr;
  HBRUSH barBrush;  // owned
};
