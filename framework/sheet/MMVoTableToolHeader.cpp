// The master page's tool bar: the sheet tool bar laid out with three buttons only.
#include "base/VoCompat.h"
#include "sheet/MMVoTableToolHeader.h"

MMVoTableToolHeader::MMVoTableToolHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoTableToolHeader(caption, x, y, width, height, apli), mmApplication(apli) {}

MMVoTableToolHeader::~MMVoTableToolHeader() {}

void MMVoTableToolHeader::Show(HWND parent, int id) { ShowAs("MMVoTableToolHeader", parent, id); }

int MMVoTableToolHeader::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoTableToolHeader::OnCreate(hwnd, wParam, lParam);
}

// The base layout runs first; every element is then shrunk to zero size at the origin, so it stays
// in the list but takes no room and cannot be seen, and only the three buttons are placed again.
int MMVoTableToolHeader::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The full layout also gives the cell label its address caption.
  VoTableToolHeader::OnSize(hwnd, wParam, lParam);
  for (VoListXElement* e = elmList->GetFirstElement(); e; e = e->GetNextElement()) {
    static_cast<VoPanelControlElement*>(e)->Move(0, 0, 0, 0, 0);
  }
  RECT c = {0, 0, 0, 0};
  // Without a window the rectangle stays empty, so c.right is 0 and save lands 60 pixels left of
  // the drawing origin.
  if (hwnd) GetClientRect(hwnd, &c);
  const int x0 = DrawLeft - 1, y0 = DrawTop - 1;
  VoPanelIconButtonElement* save = GetToolButton(vo_cmd::kToolSave);
  VoPanelIconButtonElement* undo = GetToolButton(vo_cmd::kToolUndo);
  VoPanelIconButtonElement* redo = GetToolButton(vo_cmd::kToolRedo);
  // Save starts 60 pixels in from the right edge; with 16-pixel buttons and 5-pixel gaps the row
  // is 16+5+16+5+16 = 58 wide and ends 2 pixels short of the edge.
  save->Move(x0 + c.right - 60, y0 + 8, 16, 16, 0);
  undo->Move(save->GetRight() + 5, save->GetTop(), 16, 16, 0);
  redo->Move(undo->GetRight() + 5, save->GetTop(), 16, 16, 0);
  RedrawArea();
  return 1;
}
