// A ruled table area that also draws paper elements (page outlines) over the canvas, so that
// the pages a print would make show over the table. The panel sets the list of papers and
// switches the drawing on.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoTableCPXArea.h"

class VOFC_API VoTableAndPaperXArea : public VoTableCPXArea {
 public:
  VoTableAndPaperXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                       VoScrollControl2* vertical, VoScrollControl2* horizontal, VoApliElement* apli);

  void Show(HWND parent, int id) override;
  // The drawing area's hover and drag; then the papers in the visible rows are drawn again.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The drawing area's picture, then the visible papers over it.
  void Draw() override;
  using VoBitMapControl::Draw;

  void SetPaperList(VoPanelControlWrapList* list) { paperList = list; }
  VoPanelControlWrapList* GetPaperList() { return paperList; }
  int IsDrawPaperBl() { return drawPaperBl; }
  void IsDrawPaperBl(int on) { drawPaperBl = on; }

 protected:
  VoPanelControlWrapList* paperList;  // not owned: the panel's papers
  int drawPaperBl;
};
