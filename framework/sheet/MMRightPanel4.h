// The right side of the master maintenance panel: the stack of pages, of which the panel shows
// the one its chosen tree item names. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoPanelX.h"

class VoApliElement;

class VOFC_API MMRightPanel4 : public VoPanelX {
 public:
  MMRightPanel4(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~MMRightPanel4() override;

  void Show(HWND parent, int id) override;
  // Every page is made on this panel and hidden.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every page fills the panel less 10 pixels on each side.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The pages' commands go up unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoControlList* GetControlList() { return pages; }
  void SetVoControlList(VoControlList* list) { pages = list; }

 private:
  VoApliElement* application;  // not owned
  VoControlList* pages;        // not owned: the host's
};
