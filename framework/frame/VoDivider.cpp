// Splitter bar: hover loop with cursors and shadow, press, release with the drag limits and
// the fold button, and the fold button's small drawing.
#include "base/VoCompat.h"
#include "frame/VoDivider.h"

#include <windowsx.h>

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoWindowInstance.h"
#include "window/VoStandbyPopup.h"

namespace {
// This is a writable array because the shadow's constructor takes a char pointer for its caption.
char kEmpty[] = "";
const int kLoopSlack = 5;   // the hover loop lets the pointer stray this far before the bar
const int kLoopReach = 10;  // ... and this far past it
const COLORREF kMarkCr = RGB(138, 138, 138);

// A null handle gives an all-zero rectangle instead of an error.
RECT ClientOf(HWND hwnd) {
  RECT r = {0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &r);
  return r;
}

RECT WindowOf(HWND hwnd) {
  RECT r = {0, 0, 0, 0};
  if (hwnd) GetWindowRect(hwnd, &r);
  return r;
}

// The upper bound is applied first and the lower one last, so when high is below low the result is
// low. For example, Clamp(5, 10, 3) first gives 3 and then 10.
int Clamp(int v, int low, int high) {
  if (v > high) v = high;
  if (v < low) v = low;
  return v;
}

void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}
}  // namespace

// ---- shadow ----

ShadowDivider::ShadowDivider(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), colorKey(0), brush(CreateSolidBrush(RGB(0, 0, 0))) {
  backGroundC->SetDefCr(colorKey);
}

ShadowDivider::~ShadowDivider() { DeleteObject(brush); }

void ShadowDivider::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "shadowdivider", caption, WS_POPUP, left, top, width, height, parent,
                                 nullptr, VoWindowInstance(parent), nullptr);
  // The layered style with kAlpha makes the shadow translucent. The alpha is set only when the
  // window was actually created.
  if (hWnd) SetLayeredWindowAttributes(hWnd, 0, kAlpha, LWA_ALPHA);
  VoKeepStandbyPopup(hWnd);
}

// ---- bar ----

Divider::Divider(char* caption, int x, int y, int width, int height, int vertical)
    : VoControl(caption, x, y, width, height),
      sizeCursor(LoadCursorA(nullptr, (LPCSTR)(vertical ? IDC_SIZEWE : IDC_SIZENS))),
      arrowCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)),
      vertical(vertical),
      dragTop(0),
      dragLeft(0),
      shadow(new ShadowDivider(kEmpty, 0, 0, 0, 0)),
      prevPosition(0),
      acordingLength(12),
      acording(1) {
  for (int& v : line) v = 0;
  backGroundC->SetDefCr(GetGray3Cr());
  penC->SetDefCr(GetGray2Cr());
}

// The shadow's window is destroyed before its object is deleted.
Divider::~Divider() {
  VoDestroyOwnWindow(shadow);
  delete shadow;
}

void Divider::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("divider", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

// The shadow is a popup owned by the bar and is hidden as soon as it exists. Only a press outside
// the fold zone shows it.
int Divider::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCreate(hwnd, wParam, lParam);
  shadow->Show(hwnd, 1);
  if (shadow->GetHWND()) ShowWindow(shadow->GetHWND(), SW_HIDE);
  return 1;
}

int Divider::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) { return VoControl::OnSize(hwnd, wParam, lParam); }

POINT Divider::CursorInBar(HWND hwnd) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  return p;
}

bool Divider::InFoldZone(HWND hwnd, POINT p) {
  if (vertical) return p.y < acordingLength;
  return p.x > ClientOf(hwnd).right - acordingLength;
}

// The first move takes the capture and runs a nested loop; any message other than a move is
// dispatched through the capture loop. The loop ends when no button is held and the pointer is
// away. With a vertical bar, p.x = -6 is away and p.x = 10 is not, while p.y may reach the
// parent's client bottom plus 10.
int Divider::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  HWND shadowWnd = shadow->GetHWND();
  MSG msg;
  for (;;) {
    if (!VoCaptureLoopNext(hwnd, &msg)) {
      if (IsWindow(shadowWnd)) ShowWindow(shadowWnd, SW_HIDE);
      return 1;
    }
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    HWND parent = GetParent(hwnd);
    // The move's own point: read late on a busy machine, the cursor's present place may already
    // lie past the release.
    POINT p = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    // A move addressed to another window carries that window's client coordinates, so the screen
    // point is converted into the bar's client coordinates instead.
    if (msg.hwnd != hwnd) {
      p = msg.pt;
      ScreenToClient(hwnd, &p);
    }
    RECT c = ClientOf(parent);
    RECT d = WindowOf(hwnd);
    RECT pw = WindowOf(parent);
    // Along the bar the pointer may stray past the parent's far edge; across it only a little.
    int across = vertical ? p.x : p.y;
    int along = vertical ? p.y : p.x;
    int alongEnd = vertical ? c.bottom : c.right;
    bool away = across < -kLoopSlack || across > kLoopReach || along < -kLoopSlack || along > alongEnd + kLoopReach;
    if (msg.wParam == 0 && away) {
      SetCursor(arrowCursor);
      ReleaseCapture();
      if (IsWindow(shadowWnd)) ShowWindow(shadowWnd, SW_HIDE);
      return 1;
    }
    // On a vertical bar the fold zone is its top acordingLength pixels. On a horizontal bar it is
    // measured against the parent's client right edge, not the bar's.
    bool foldZone = vertical ? p.y < acordingLength : p.x > c.right - acordingLength;
    if (foldZone) {
      SetCursor(arrowCursor);
      continue;
    }
    SetCursor(sizeCursor);
    // Only a press outside the fold button shows the shadow and starts a drag.
    if (!(msg.wParam & MK_LBUTTON) || !shadowWnd || !IsWindowVisible(shadowWnd)) continue;
    // dragLeft is in the parent's client coordinates: with left = 200 and p.x = -30 it becomes
    // 170. The shadow moves in screen coordinates, clamped between the parent window's left and
    // its right less kEdgeGap.
    if (vertical) {
      dragLeft = left + p.x;
      int x = Clamp(d.left + p.x, pw.left, pw.right - kEdgeGap);
      if (shadowWnd) shadow->Move(x, shadow->GetTop(), shadow->GetWidth(), shadow->GetHeight(), 0);
    } else {
      dragTop = top + p.y;
      int y = Clamp(d.top + p.y, pw.top, pw.bottom - kBottomGap);
      if (shadowWnd) shadow->Move(shadow->GetLeft(), y, shadow->GetWidth(), shadow->GetHeight(), 0);
    }
  }
}

int Divider::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  // A release with no drag in between keeps the bar where it is, wherever the press was.
  dragLeft = left;
  dragTop = top;
  POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // A press in the fold zone returns before the shadow shows, so the hover loop never drags from
  // it.
  if (acording && InFoldZone(hwnd, p)) return 1;
  RECT d = WindowOf(hwnd);
  RECT client = ClientOf(hwnd);
  if (shadow->GetHWND()) {
    // The shadow is laid over the bar in screen coordinates at the bar's client size.
    shadow->Move(d.left, d.top, client.right, client.bottom, 1);
    SetFocus(hwnd);
    ShowWindow(shadow->GetHWND(), SW_SHOWNOACTIVATE);
  }
  return 1;
}

// A vertical place is clamped to 0 through the parent's client width less kEdgeGap and is stored
// back in dragLeft. For example, with a width of 500, a dragLeft of 520 becomes 500 - kEdgeGap. A
// horizontal place is clamped from 1 and is not stored.
int Divider::DragReleasePlace(HWND hwnd) {
  RECT c = ClientOf(GetParent(hwnd));
  if (vertical) {
    dragLeft = Clamp(dragLeft, 0, c.right - kEdgeGap);
    return dragLeft;
  }
  return Clamp(dragTop, 1, c.bottom - kBottomGap);
}

// This toggles the bar. While its top is above the parent's bottom less the bar's height, the
// present top is remembered and the bar goes down. Otherwise the remembered top comes back.
int Divider::HorizontalFoldPlace(HWND hwnd) {
  RECT d = WindowOf(hwnd);
  RECT pw = WindowOf(GetParent(hwnd));
  if (d.top < pw.bottom - height) {
    prevPosition = top;
    // The parent window's bottom in screen terms; the panel pulls the bar back inside its own
    // parent when it lays the panes out.
    return pw.bottom - height;
  }
  return prevPosition;
}

// The new place is stored before the parent gets a WM_SIZE with zero parameters. The parent's
// layout then reads the new left or top.
void Divider::FinishRelease(HWND hwnd, int place) {
  if (vertical) {
    left = place;
  } else {
    top = place;
  }
  HWND parent = GetParent(hwnd);
  SendMessageA(parent, WM_SIZE, 0, 0);
  SetCursor(arrowCursor);
  // The parent's layout may have destroyed the bar; the release is still reported.
  if (IsWindow(hwnd)) {
    if (shadow->GetHWND() && IsWindow(shadow->GetHWND())) ShowWindow(shadow->GetHWND(), SW_HIDE);
    // A move of the same size keeps the old picture; the fold mark depends on the new place.
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  // The release is reported after the layout, so the parent sees the final place.
  SendMessageA(parent, WM_COMMAND, kReleased, (LPARAM)hwnd);
}

int Divider::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  POINT p = CursorInBar(hwnd);
  // The fold is decided by where the cursor is at release. A vertical fold toggles: a bar at 0 or
  // less returns to prevPosition, and any other bar remembers its place and goes to 0.
  bool fold = acording && (vertical ? p.y < acordingLength : p.x > ClientOf(GetParent(hwnd)).right - acordingLength);
  int place;
  if (!fold) {
    place = DragReleasePlace(hwnd);
  } else if (vertical) {
    if (left < 1) {
      place = prevPosition;
    } else {
      prevPosition = left;
      place = 0;
    }
  } else {
    place = HorizontalFoldPlace(hwnd);
  }
  FinishRelease(hwnd, place);
  return 1;
}

// The mark shows the fold state. A folded vertical bar gets a small square and an open one two
// short lines. A horizontal bar gets lines while above the bottom and a square at the bottom. The
// guards deselect and free the pen and brush at the end of each branch.
void Divider::Draw(HDC hdc, RECT* rect) {
  if (!acording) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kMarkCr));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(kMarkCr));
  VoSelectObject selectPen(hdc, pen);
  VoSelectObject selectBrush(hdc, brush);
  const RECT& r = *rect;
  if (vertical) {
    if (left < 1) {
      Rectangle(hdc, r.left + 2, r.top + 2, r.left + 5, r.top + 5);
    } else {
      Line(hdc, r.left + 2, r.top + 2, r.left + 2, r.top + 10);
      Line(hdc, r.left + 3, r.top + 2, r.left + 3, r.top + 10);
    }
    return;
  }
  RECT d = WindowOf(hWnd);
  RECT pw = WindowOf(GetParent(hWnd));
  if (d.top < pw.bottom - height) {
    Line(hdc, r.right - 3, r.bottom - 3, r.right - 11, r.bottom - 3);
    Line(hdc, r.right - 3, r.bottom - 4, r.right - 11, r.bottom - 4);
  } else {
    Rectangle(hdc, r.right - 8, r.bottom - 5, r.right - 5, r.bottom - 2);
  }
}

// ---- bar with a main pane ----

Divider2::Divider2(char* caption, int x, int y, int width, int height, int vertical)
    : Divider(caption, x, y, width, height, vertical), mainP(1), closeBl(0) {}

Divider2::~Divider2() {}

void Divider2::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("Divider2", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

// mainP picks the fold side: 1 folds to the parent's right less kEdgeGap, and 2 folds to 0. Any
// other value keeps dragLeft, which OnLButtonDown set to the bar's left. closeBl is 1 while
// folded.
int Divider2::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!vertical) return Divider::OnLButtonUp(hwnd, wParam, lParam);
  POINT p = CursorInBar(hwnd);
  RECT c = ClientOf(GetParent(hwnd));
  int before = left;
  int place;
  if (acording && p.y < acordingLength) {
    if (mainP == 1) {
      if (left < c.right - kEdgeGap) {
        prevPosition = left;
        place = c.right - kEdgeGap;
        closeBl = 1;
      } else {
        place = prevPosition;
        closeBl = 0;
      }
    } else if (mainP == 2) {
      if (left > 0) {
        prevPosition = left;
        place = 0;
        closeBl = 1;
      } else {
        place = prevPosition;
        closeBl = 0;
      }
    } else {
      place = dragLeft;
    }
  } else {
    place = DragReleasePlace(hwnd);
    // A drag clears closeBl for mainP 1 when the place ends short of the right limit. For mainP 2
    // it clears it when the bar stood at 1 or more before the release.
    if (mainP == 1 && place < c.right - kEdgeGap) closeBl = 0;
    if (mainP == 2 && before >= 1) closeBl = 0;
  }
  FinishRelease(hwnd, place);
  return 1;
}

void Divider2::Draw(HDC hdc, RECT* rect) {
  if (!vertical) {
    Divider::Draw(hdc, rect);
    return;
  }
  if (!acording) return;
  RECT c = ClientOf(GetParent(hWnd));
  // The arrow points the way a click will move the bar. It points right for mainP 1 short of the
  // right limit, or for mainP 2 at 0 or less. Otherwise it points left.
  bool pointsRight = (mainP == 1 && left < c.right - kEdgeGap) || (mainP == 2 && left <= 0);
  const RECT& r = *rect;
  POINT right[3] = {{r.right - 5, r.top + 2}, {r.right - 1, r.top + 6}, {r.right - 5, r.top + 10}};
  POINT leftward[3] = {{r.right - 1, r.top + 2}, {r.right - 5, r.top + 6}, {r.right - 1, r.top + 10}};
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kMarkCr));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(kMarkCr));
  VoSelectObject selectPen(hdc, pen);
  VoSelectObject selectBrush(hdc, brush);
  Polygon(hdc, pointsRight ? right : leftward, 3);
}
