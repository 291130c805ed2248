// The table area with page outlines: the papers are drawn over the table picture when the
// panel switched them on; a hover or drag that redrew cells draws the papers of the visible
// rows again, so that no cell covers an outline.
#include "base/VoCompat.h"
#include "canvas/VoTableAndPaperXArea.h"

#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "window/VoWindowInstance.h"

VoTableAndPaperXArea::VoTableAndPaperXArea(char* caption, int x, int y, int width, int height,
                                           VoPanelElementList* elements, VoScrollControl2* vertical,
                                           VoScrollControl2* horizontal, VoApliElement* apli)
    : VoTableCPXArea(caption, x, y, width, height, elements, vertical, horizontal, apli),
      paperList(nullptr),
      drawPaperBl(0) {}

void VoTableAndPaperXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTableAndPaperXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

void VoTableAndPaperXArea::Draw() {
  VoTableCPXArea::Draw();
  if (!drawPaperBl || !paperList || !memHDC || !hWnd) return;
  RECT client;
  GetClientRect(hWnd, &client);
  VoForEachWrapped(paperList, [this, &client](VoPanelControlElement* e) { DrawIfVisible(e, &client); });
}

int VoTableAndPaperXArea::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoTableCPXArea::OnMouseMove(hwnd, wParam, lParam);
  if (!IsWindow(hwnd) || !drawPaperBl || !paperList || !memHDC) return 1;
  RECT client;
  GetClientRect(hwnd, &client);
  int drawTop = GetDrawTop();
  VoForEachWrapped(paperList, [&](VoPanelControlElement* e) {
    if (drawTop < e->GetBottom() && e->GetTop() < drawTop + client.bottom) e->Draw(memHDC);
  });
  return 1;
}
