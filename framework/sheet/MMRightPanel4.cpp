// The page stack of the master maintenance panel.
#include "base/VoCompat.h"
#include "sheet/MMRightPanel4.h"

#include "app/VoApliElement.h"
#include "window/VoControlList.h"

// Keeps the master maintenance pages, lent as a control list through SetVoControlList, stacked on
// one panel. Each page is created here and hidden, sized to the same inset rectangle, and has its
// commands forwarded to the parent. The list must be set before the window is created, because
// only OnCreate makes the pages.
MMRightPanel4::MMRightPanel4(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPanelX(caption, x, y, width, height), application(apli), pages(nullptr) {
  if (apli) {
    backGroundC->SetDefCr(apli->GetPanel2Cr());
    penC->SetDefCr(apli->GetPanel2Cr());
  }
}

MMRightPanel4::~MMRightPanel4() {}

void MMRightPanel4::Show(HWND parent, int id) { ShowAs("MMRightPanel4", parent, id); }

int MMRightPanel4::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // Without a list no pages are made, and null controls in the list are skipped.
  if (!pages) return 1;
  for (VoControlListElement* e = pages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    VoControl* page = e->GetControl();
    if (!page) continue;
    page->Show(hwnd, 1);
    if (page->GetHWND()) ShowWindow(page->GetHWND(), SW_HIDE);
  }
  return 1;
}

int MMRightPanel4::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  if (!pages) return 1;
  // A client area under 20 pixels in either direction gives a size of 0, not a negative one.
  const int w = c.right - 20 > 0 ? c.right - 20 : 0, h = c.bottom - 20 > 0 ? c.bottom - 20 : 0;
  for (VoControlListElement* e = pages->GetFirstControlElm(); e; e = e->GetNextElement()) {
    if (e->GetControl()) e->GetControl()->Move(10, 10, w, h, TRUE);
  }
  return 1;
}

int MMRightPanel4::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}
