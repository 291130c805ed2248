// The master maintenance page canvas whose scroll range follows its elements.
#include "base/VoCompat.h"
#include "table/MMVoCanpusPanelX.h"

#include "base/VoCounters.h"

MMVoCanpusPanelX::MMVoCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli), apliElement(apli) {}

MMVoCanpusPanelX::~MMVoCanpusPanelX() {}

void MMVoCanpusPanelX::Show(HWND parent, int id) { ShowAs("MMVoCanpusPanelX", parent, id); }

int MMVoCanpusPanelX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Lets the default window procedure handle the creation first, then counts it with
  // VoIncrementBitMapCount and creates the drawing area as a child window with id 1. Returning 1
  // lets creation continue.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  area->Show(hwnd, 1);
  return 1;
}

int MMVoCanpusPanelX::OnSize(HWND, WPARAM, LPARAM) {
  // Lays the controls out before the elements are measured. The second call below runs after the
  // view size changes, so the bars see the new content size.
  AdjustControl();
  VoPanelControlElement* rightmost = nullptr;
  VoPanelControlElement* lowest = nullptr;
  // Tracks two elements at once: the one with the largest right edge and the one with the largest
  // bottom.
  for (VoListXElement* n = elmList->GetFirstElement(); n; n = n->GetNextElement()) {
    VoPanelControlElement* e = static_cast<VoPanelControlElement*>(n);
    // The earlier element wins a tie.
    if (!rightmost || e->GetRight() > rightmost->GetRight()) rightmost = e;
    if (!lowest || e->GetBottom() > lowest->GetBottom()) lowest = e;
  }
  // With no elements both stay null and the view keeps its size. Otherwise, with a left gap of 5
  // and a rightmost edge of 300, the view width becomes 305.
  if (rightmost && lowest) {
    SetViewWidth(area->GetDrawSukimaLeft() + rightmost->GetRight());
    SetViewHeight(area->GetDrawSukimaTop() + lowest->GetBottom());
  }
  AdjustControl();
  if (verticalBar->GetHWND()) {
    // The vertical limit is the lowest element's top, not its bottom, less the top gap. For
    // example, a top of 400 and a gap of 10 gives 390.
    if (lowest) verticalBar->SetMaxRimit(lowest->GetTop() - area->GetDrawSukimaTop());
    verticalBar->SriderPositionUpdate();
    verticalBar->Draw();
    InvalidateRect(verticalBar->GetHWND(), nullptr, FALSE);
  }
  if (horizonBar->GetHWND()) {
    // The horizontal limit is the rightmost edge with no gap added.
    if (rightmost) horizonBar->SetMaxRimit(rightmost->GetRight());
    horizonBar->SriderPositionUpdate();
    horizonBar->Draw();
    InvalidateRect(horizonBar->GetHWND(), nullptr, FALSE);
  }
  RedrawArea();
  return 1;
}
