// Splitter panels: layout of the panes around the bar and the hand-on of notifications.
#include "base/VoCompat.h"
#include "frame/VoDividerPanel.h"

#include "frame/VoOwnedWindow.h"

namespace {
// A writable array rather than a literal, because the Divider constructors take a non-const char*
// caption.
char kEmpty[] = "";
const int kBarThickness = 7;
const int kBarStart = 200;
const int kFoldedGap = 10;  // a second-kind bar folds this far inside the right edge

// A null handle gives an empty rectangle, so the clamps in the OnSize methods, which test right or
// bottom above zero, skip a panel without a parent.
RECT ClientOf(HWND hwnd) {
  RECT r = {0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &r);
  return r;
}

// A pane the owner has not set, or not yet shown, is skipped, so layout may run before both panes
// exist.
void MovePane(VoControl* pane, int x, int y, int w, int h) {
  if (pane && pane->GetHWND()) pane->Move(x, y, w, h, 1);
}
}  // namespace

VoDividerPanel::VoDividerPanel(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height), divider(nullptr), control1(nullptr), control2(nullptr), divHosei(1) {}

VoDividerPanel::~VoDividerPanel() { DeleteDivider(); }

// The pointer is reset to null, so the base destructor's second call after a derived one does not
// delete the bar twice.
void VoDividerPanel::DeleteDivider() {
  VoDestroyOwnWindow(divider);
  delete divider;
  divider = nullptr;
}

// The listed messages go to the parent through SendMessageA and return 1 without reaching
// VoPanelX, so the parent handles the bar's kReleased WM_COMMAND and the panes' clicks as if they
// were its own children.
LRESULT VoDividerPanel::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_CONTEXTMENU:
    case WM_NOTIFY:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_CTLCOLORSTATIC:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN: {
      SendMessageA(GetParent(hwnd), message, wParam, lParam);
      return 1;
    }
    default: {
      return VoPanelX::VoControlWndProc(hwnd, message, wParam, lParam);
    }
  }
}

// The bar becomes a child of the panel only here, after the derived constructor has stored it in
// divider; a panel without a bar creates no child.
int VoDividerPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCreate(hwnd, wParam, lParam);
  if (divider) divider->Show(hwnd, kBarId);
  return 1;
}

// ---- side by side ----

VoVerticalDivider::VoVerticalDivider(char* caption, int x, int y, int width, int height)
    : VoVerticalDivider(caption, x, y, width, height, new Divider(kEmpty, kBarStart, 0, kBarThickness, height, 1)) {}

VoVerticalDivider::VoVerticalDivider(char* caption, int x, int y, int width, int height, Divider* bar)
    : VoDividerPanel(caption, x, y, width, height) {
  divider = bar;
  divider->SetLine(0, 1, 0, 1);
}

VoVerticalDivider::~VoVerticalDivider() { DeleteDivider(); }

void VoVerticalDivider::Show(HWND parent, int id) { ShowAs("voverticaldivider", parent, id); }

// Example: a client width of 600 and a bar at 200 that is 7 wide give the left pane 0 to 200 and
// the right pane from 207, 393 wide.
void VoVerticalDivider::LayPanes(HWND hwnd) {
  RECT client = ClientOf(hwnd);
  int h = client.bottom;
  MovePane(control1, 0, 0, divider->GetLeft(), h);
  if (divider->GetHWND()) divider->Move(divider->GetLeft(), 0, divider->GetWidth(), h, 1);
  MovePane(control2, divider->GetLeft() + divider->GetWidth(), 0,
           client.right - divider->GetLeft() - divider->GetWidth(), h);
}

// Nothing is laid out until the bar has a window, so a WM_SIZE during creation is ignored.
int VoVerticalDivider::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  if (!divider->GetHWND()) return 1;
  int h = ClientOf(hwnd).bottom;
  if (divHosei) {
    // The clamp uses the parent's client area, not the panel's. Example: a parent 500 wide and a
    // bar at 520 that is 7 wide move the bar to 493.
    RECT r = ClientOf(GetParent(hwnd));
    if (r.right > 0 && divider->GetLeft() >= r.right) {
      divider->Move(r.right - divider->GetWidth(), 0, divider->GetWidth(), h, 1);
    }
    if (divider->GetLeft() < r.left) divider->Move(r.left, 0, divider->GetWidth(), h, 1);
  }
  LayPanes(hwnd);
  return 1;
}

VoVerticalDivider2::VoVerticalDivider2(char* caption, int x, int y, int width, int height)
    : VoVerticalDivider(caption, x, y, width, height, new Divider2(kEmpty, kBarStart, 0, kBarThickness, height, 1)) {}

VoVerticalDivider2::~VoVerticalDivider2() {}

void VoVerticalDivider2::Show(HWND parent, int id) { ShowAs("VoVerticalDivider2", parent, id); }

// The bar is kept inside the panel's own client area and, when folded, is pinned to one edge.
// Example: a client 800 wide, folded with GetMainP() 1, puts the bar at 790; any other value puts
// it at 0.
int VoVerticalDivider2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  if (!divider->GetHWND()) return 1;
  RECT r = ClientOf(hwnd);
  int h = r.bottom;
  if (divHosei) {
    if (r.right > 0 && divider->GetLeft() >= r.right) {
      divider->Move(r.right - kFoldedGap, 0, divider->GetWidth(), h, 1);
    }
    if (divider->GetLeft() < r.left) divider->Move(r.left, 0, divider->GetWidth(), h, 1);
  }
  // This panel's constructor always passes a Divider2, and the cast relies on it.
  Divider2* bar = static_cast<Divider2*>(divider);
  if (bar->IsCloseBl()) {
    int x = bar->GetMainP() == 1 ? r.right - kFoldedGap : 0;
    bar->Move(x, bar->GetTop(), bar->GetWidth(), bar->GetHeight(), 1);
  }
  LayPanes(hwnd);
  return 1;
}

// ---- one above the other ----

VoHorizonDivider::VoHorizonDivider(char* caption, int x, int y, int width, int height)
    : VoDividerPanel(caption, x, y, width, height) {
  // The bar starts as wide as the panel; every OnSize stretches it to the current client width.
  divider = new Divider(kEmpty, 0, kBarStart, width, kBarThickness, 0);
  divider->SetLine(1, 0, 1, 0);
}

VoHorizonDivider::~VoHorizonDivider() { DeleteDivider(); }

void VoHorizonDivider::Show(HWND parent, int id) { ShowAs("vohorizondivider", parent, id); }

int VoHorizonDivider::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  if (!divider->GetHWND()) return 1;
  RECT client = ClientOf(hwnd);
  int w = client.right;
  if (divHosei) {
    RECT r = ClientOf(GetParent(hwnd));
    if (r.bottom > 0 && divider->GetTop() >= r.bottom) {
      divider->Move(0, r.bottom - divider->GetHeight(), w, divider->GetHeight(), 1);
    }
    if (divider->GetTop() < r.top) divider->Move(0, r.top, w, divider->GetHeight(), 1);
  }
  // The width is set again on every resize, so control1 below takes its width from the bar.
  // Example: a client of 400 by 300 with the bar at 200, 7 high, gives the top pane 200 rows and
  // the bottom pane 93 rows from 207.
  divider->Move(0, divider->GetTop(), w, divider->GetHeight(), 1);
  MovePane(control1, 0, 0, divider->GetWidth(), divider->GetTop());
  MovePane(control2, 0, divider->GetTop() + divider->GetHeight(), w,
           client.bottom - divider->GetTop() - divider->GetHeight());
  return 1;
}
