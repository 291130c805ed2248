// A canvas form prepared as a version history: a header row "日付", "バージョン", "内容" pinned
// to the top of the drawing area while the rows below it scroll, the rows being ordinary
// elements its owner adds. The form sizes its content and the vertical bar's range from its
// lowest element at every layout. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"

class VoPanelLabelElement;

class VOFC_API VoVersionCanpusPanelX : public VoCanpusPanelX {
 public:
  static const int kHeaderHeight = 20;
  static const int kDateWidth = 100;
  static const int kVersionWidth = 100;

  VoVersionCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // The headers belong to the form's element list and go with it.
  ~VoVersionCanpusPanelX() override;

  void Show(HWND parent, int id) override;
  // Shows the area and the three headers on it; rows are shown by their owner.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Headers across the top, the content height and the vertical range from the lowest element.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelLabelElement* GetDateHeader() { return dateHeader; }
  VoPanelLabelElement* GetVersionHeader() { return versionHeader; }
  VoPanelLabelElement* GetContentHeader() { return contentHeader; }

 protected:
  VoPanelLabelElement* dateHeader;     // owned by the element list
  VoPanelLabelElement* versionHeader;  // owned by the element list
  VoPanelLabelElement* contentHeader;  // owned by the element list
};
