// A canvas form for the pages of the master maintenance panel whose content is free: its
// scroll range follows its elements, so that the furthest right and the lowest element can
// always be scrolled to. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"

class VOFC_API MMVoCanpusPanelX : public VoCanpusPanelX {
 public:
  MMVoCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~MMVoCanpusPanelX() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The content size becomes the area's gaps plus the furthest right edge and the lowest
  // bottom of the elements; the bars' limits follow.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 private:
  VoApliElement* apliElement;  // not owned
};
