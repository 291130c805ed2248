// Size bars: the hover loop keeps the zone's cursor while the pointer rests on a bar; a press
// starts a drag in which only the shadow follows the pointer, and the release moves the owner
// once. The new rectangle starts as the owner's own at every press, so a press and release
// without movement leaves the owner where it is.
#include "base/VoCompat.h"
#include "frame/VoSizeBar.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoHitTest.h"
#include "window/VoStandbyPopup.h"
#include "window/VoWindowInstance.h"
#include "window/VoWindowPlace.h"

namespace {
char kEmpty[] = "";
const int kShadowAlpha = 100;
const int kCornerLength = 15;
const int kShadowId = 1;

HCURSOR SystemCursor(LPCSTR id) { return LoadCursorA(nullptr, id); }

RECT XYWH(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

// The point of the move a drag step is handled for, in screen coordinates, while it is handled.
thread_local bool gMoveHandled = false;
thread_local POINT gMovePoint = {0, 0};

// Holds a move's own point (client coordinates of the bar, as a move under the bar's capture
// carries it) for the drag step it starts.
class MoveBeingHandled {
 public:
  MoveBeingHandled(HWND bar, LPARAM lParam) {
    POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(bar, &p);
    gMovePoint = p;
    gMoveHandled = true;
  }
  ~MoveBeingHandled() { gMoveHandled = false; }
};

// A polyline in the bar's edge colour.
void EdgeLine(HDC hdc, COLORREF colour, const POINT* points, int count) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
  VoSelectObject select(hdc, pen);
  Polyline(hdc, points, count);
}

}  // namespace

// ---- shadow ----

ShadowAppli::ShadowAppli(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), crKey(0), brush(CreateSolidBrush(RGB(0, 0, 0))) {
  backGroundC->SetDefCr(crKey);
}

ShadowAppli::~ShadowAppli() { DeleteObject(brush); }

void ShadowAppli::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindowEx(WS_EX_LAYERED, "shadowappli", caption, WS_POPUP | WS_VISIBLE, left, top, width, height,
                                 owner, nullptr, VoWindowInstance(owner), nullptr);
  if (hWnd) SetLayeredWindowAttributes(hWnd, 0, kShadowAlpha, LWA_ALPHA);
}

void VoLimitSizeRect(const RECT& owner, int* x, int* y, int* width, int* height) {
  if (*width < kVoMinSize) *width = kVoMinSize;
  if (*height < kVoMinSize) *height = kVoMinSize;
  if (*x > owner.right - kVoMinSize) *x = owner.right - kVoMinSize;
  if (*y > owner.bottom - kVoMinSize) *y = owner.bottom - kVoMinSize;
}

// ---- size bar ----

VoSizeBar::VoSizeBar(char* caption, int x, int y, int width, int height)
    : VoFutiBar(caption, x, y, width, height),
      defCursor(SystemCursor((LPCSTR)IDC_ARROW)),
      edgeCursor(nullptr),
      corner1Cursor(nullptr),
      corner2Cursor(nullptr),
      newLeft(0),
      newTop(0),
      newWidth(0),
      newHeight(0),
      mouseOver(0),
      selectArea(0),
      cornerLength(kCornerLength),
      reserved1(0),
      reserved2(0),
      shadow(new ShadowAppli(kEmpty, 0, 0, 0, 0)),
      fuchiLine(0),
      fuchiPen(GetGray1Pen()) {}

VoSizeBar::~VoSizeBar() {
  VoDestroyOwnWindow(shadow);
  delete shadow;
}

void VoSizeBar::Show(HWND, int) {}

void VoSizeBar::Draw(HDC, RECT*) {}

void VoSizeBar::ResizeWindowSize(HWND) {}

void VoSizeBar::SelectCursor(POINT) {}

void VoSizeBar::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

HWND VoSizeBar::Owner(HWND hwnd) { return GetParent(hwnd); }

RECT VoSizeBar::BarRect() {
  RECT bar = {0, 0, width, height};
  if (hWnd) GetClientRect(hWnd, &bar);
  return bar;
}

void VoSizeBar::SetZoneCursors(LPCSTR edge, LPCSTR corner1, LPCSTR corner2) {
  edgeCursor = SystemCursor(edge);
  corner1Cursor = SystemCursor(corner1);
  corner2Cursor = SystemCursor(corner2);
}

void VoSizeBar::DrawEdgeLine(HDC hdc, const POINT* points, int count) {
  if (fuchiLine) EdgeLine(hdc, fuchiC->GetDefCr(), points, count);
}

void VoSizeBar::TakeOwnerRect(HWND hwnd) {
  RECT o;
  if (!GetWindowRect(Owner(hwnd), &o)) return;
  newLeft = o.left;
  newTop = o.top;
  newWidth = o.right - o.left;
  newHeight = o.bottom - o.top;
}

int VoSizeBar::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCreate(hwnd, wParam, lParam);
  // Hidden until a press shows it without activation.
  VoShowHidden(shadow, hwnd, kShadowId);
  TakeOwnerRect(hwnd);
  return 1;
}

void VoSizeBar::PickZone(int along, int length, int first, int middle, int second) {
  if (along < cornerLength) {
    selectArea = first;
    SetCursor(corner1Cursor);
  } else if (along > length - cornerLength) {
    selectArea = second;
    SetCursor(corner2Cursor);
  } else {
    selectArea = middle;
    SetCursor(edgeCursor);
  }
}

void VoSizeBar::ApplyNewRect(const RECT& owner, const RECT& result) {
  int x = result.left, y = result.top;
  int w = result.right - result.left, h = result.bottom - result.top;
  VoLimitSizeRect(owner, &x, &y, &w, &h);
  newLeft = x;
  newTop = y;
  newWidth = w;
  newHeight = h;
  if (shadow->GetHWND()) MoveWindow(shadow->GetHWND(), x, y, w, h, TRUE);
}

// The loop keeps the capture so that the zone's cursor stays (a window without it gets its
// class cursor back at every move). It ends when the pointer leaves, at a press (whose capture
// the drag keeps from then on) or a move with the button held, and when a quit request comes.
int VoSizeBar::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam & MK_LBUTTON) {
    // Only a drag that began with a press on this bar reshapes anything.
    if (GetCapture() == hwnd) {
      mouseOver = 0;
      MoveBeingHandled at(hwnd, lParam);
      ResizeWindowSize(hwnd);
    }
    return 1;
  }
  MSG msg;
  for (;;) {
    POINT p = VoCursorIn(hwnd);
    RECT bar;
    GetClientRect(hwnd, &bar);
    if (p.x < 0 || p.x > bar.right || p.y < 0 || p.y > bar.bottom) {
      if (mouseOver) InvalidateRect(hwnd, nullptr, TRUE);
      mouseOver = 0;
      SetCursor(defCursor);
      selectArea = 0;
      if (GetCapture() == hwnd) ReleaseCapture();
      return 1;
    }
    if (!mouseOver) InvalidateRect(hwnd, nullptr, TRUE);
    mouseOver = 1;
    // A release dispatched below gave the capture up; the hover keeps going under it.
    if (GetCapture() != hwnd) SetCapture(hwnd);
    SelectCursor(p);
    if (!VoHoverLoopNext(hwnd, &msg)) {
      SetCursor(defCursor);
      selectArea = 0;
      mouseOver = 0;
      return 1;
    }
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      // A press on the bar starts a drag under the capture it took. The pointer may already be
      // off the bar when this loop looks again (the drag's first move is on its way), and the
      // hover would then give the capture up and lose the drag.
      if (msg.message == WM_LBUTTONDOWN && msg.hwnd == hwnd) {
        mouseOver = 0;
        return 1;
      }
      continue;
    }
    if (msg.wParam & MK_LBUTTON) {
      mouseOver = 0;
      if (GetCapture() == hwnd) {
        MoveBeingHandled at(hwnd, msg.lParam);
        ResizeWindowSize(hwnd);
      }
      return 1;
    }
  }
}

POINT VoSizeBar::DragPoint() {
  if (gMoveHandled) return gMovePoint;
  POINT p;
  GetCursorPos(&p);
  return p;
}

int VoSizeBar::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  TakeOwnerRect(hwnd);
  if (HWND shadowWnd = shadow->GetHWND()) {
    MoveWindow(shadowWnd, newLeft, newTop, newWidth, newHeight, FALSE);
    // Not activated: the owner keeps the activation and the bar takes the focus below.
    ShowWindow(shadowWnd, SW_SHOWNA);
  }
  SetFocus(hwnd);
  SetCapture(hwnd);
  // The zone of the press itself: by the time the press is handled the pointer may already be
  // on its way, out of the corner it was pressed in.
  SelectCursor(POINT{(short)LOWORD(lParam), (short)HIWORD(lParam)});
  return 1;
}

int VoSizeBar::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // A release that ends a press elsewhere (dragged onto the bar) moves nothing.
  bool pressed = GetCapture() == hwnd;
  if (pressed) ReleaseCapture();
  if (shadow->GetHWND()) ShowWindow(shadow->GetHWND(), SW_HIDE);
  if (pressed) VoMoveWindowOnScreen(Owner(hwnd), newLeft, newTop, newWidth, newHeight, TRUE);
  return 1;
}

// ---- side bars ----

VoWidthBar::VoWidthBar(char* caption, int x, int y, int width, int height) : VoSizeBar(caption, x, y, width, height) {}

void VoWidthBar::SelectCursor(POINT p) { PickZone(p.y, BarRect().bottom, kWidthFirst, kWidthMiddle, kWidthSecond); }

void VoWidthBar::ResizeWindowSize(HWND hwnd) {
  DragStep(hwnd, [this](POINT p, RECT bar, RECT owner, RECT* result) {
    if (selectArea == kWidthFirst) {
      ResizeTop(p, bar, owner, owner, result);
    } else if (selectArea == kWidthSecond) {
      ResizeBottom(p, bar, owner, owner, result);
    } else {
      ResizeWidth(p, bar, owner, owner, result);
    }
  });
}

void VoWidthBar::ResizeTop(POINT, RECT, RECT, RECT, RECT*) {}
void VoWidthBar::ResizeBottom(POINT, RECT, RECT, RECT, RECT*) {}
void VoWidthBar::ResizeWidth(POINT, RECT, RECT, RECT, RECT*) {}

// ---- top and bottom bars ----

VoHeightBar::VoHeightBar(char* caption, int x, int y, int width, int height)
    : VoSizeBar(caption, x, y, width, height) {}

void VoHeightBar::SelectCursor(POINT p) { PickZone(p.x, BarRect().right, kHeightFirst, kHeightMiddle, kHeightSecond); }

void VoHeightBar::ResizeWindowSize(HWND hwnd) {
  DragStep(hwnd, [this](POINT p, RECT bar, RECT owner, RECT* result) {
    if (selectArea == kHeightFirst) {
      ResizeLeft(p, bar, owner, owner, result);
    } else if (selectArea == kHeightSecond) {
      ResizeRight(p, bar, owner, owner, result);
    } else {
      ResizeHeight(p, bar, owner, owner, result);
    }
  });
}

void VoHeightBar::ResizeLeft(POINT, RECT, RECT, RECT, RECT*) {}
void VoHeightBar::ResizeRight(POINT, RECT, RECT, RECT, RECT*) {}
void VoHeightBar::ResizeHeight(POINT, RECT, RECT, RECT, RECT*) {}

// ---- the four edges ----
// In the rules, H is the bar's own length: a side bar laid along the whole edge gives the
// owner's height back unchanged when only the width is dragged.

VoLeftSizeBar::VoLeftSizeBar(char* caption, int x, int y, int width, int height)
    : VoWidthBar(caption, x, y, width, height) {
  SetZoneCursors((LPCSTR)IDC_SIZEWE, (LPCSTR)IDC_SIZENWSE, (LPCSTR)IDC_SIZENESW);
}

void VoLeftSizeBar::Show(HWND parent, int id) { ShowAs("voleftsizebar", parent, id); }

void VoLeftSizeBar::Draw(HDC hdc, RECT* r) {
  POINT points[] = {{r->right, 0}, {0, 0}, {0, r->bottom - 1}, {r->right, r->bottom - 1}};
  DrawEdgeLine(hdc, points, 4);
}

void VoLeftSizeBar::ResizeTop(POINT p, RECT bar, RECT o, RECT, RECT* result) {
  *result = XYWH(p.x, p.y, o.right - p.x, o.top - p.y + bar.bottom);
}

void VoLeftSizeBar::ResizeBottom(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(p.x, o.top, o.right - p.x, p.y - o.top);
}

void VoLeftSizeBar::ResizeWidth(POINT p, RECT bar, RECT o, RECT, RECT* result) {
  *result = XYWH(p.x, o.top, o.right - p.x, bar.bottom);
}

VoRightSizeBar::VoRightSizeBar(char* caption, int x, int y, int width, int height)
    : VoWidthBar(caption, x, y, width, height) {
  SetZoneCursors((LPCSTR)IDC_SIZEWE, (LPCSTR)IDC_SIZENESW, (LPCSTR)IDC_SIZENWSE);
}

void VoRightSizeBar::Show(HWND parent, int id) { ShowAs("vorightsizebar", parent, id); }

void VoRightSizeBar::Draw(HDC hdc, RECT* r) {
  POINT points[] = {{0, 0}, {r->right - 1, 0}, {r->right - 1, r->bottom - 1}, {-1, r->bottom - 1}};
  DrawEdgeLine(hdc, points, 4);
}

void VoRightSizeBar::ResizeTop(POINT p, RECT bar, RECT o, RECT, RECT* result) {
  *result = XYWH(o.left, p.y, p.x - o.left, o.top - p.y + bar.bottom);
}

void VoRightSizeBar::ResizeBottom(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(o.left, o.top, p.x - o.left, p.y - o.top);
}

void VoRightSizeBar::ResizeWidth(POINT p, RECT bar, RECT o, RECT, RECT* result) {
  *result = XYWH(o.left, o.top, p.x - o.left, bar.bottom);
}

VoTopSizeBar::VoTopSizeBar(char* caption, int x, int y, int width, int height)
    : VoHeightBar(caption, x, y, width, height) {
  SetZoneCursors((LPCSTR)IDC_SIZENS, (LPCSTR)IDC_SIZENWSE, (LPCSTR)IDC_SIZENESW);
}

void VoTopSizeBar::Show(HWND parent, int id) { ShowAs("votopsizebar", parent, id); }

void VoTopSizeBar::Draw(HDC hdc, RECT* r) {
  POINT points[] = {{0, 0}, {r->right, 0}};
  DrawEdgeLine(hdc, points, 2);
}

void VoTopSizeBar::ResizeLeft(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(p.x, p.y, o.right - p.x, o.bottom - p.y);
}

void VoTopSizeBar::ResizeRight(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(o.left, p.y, p.x - o.left, o.bottom - p.y);
}

void VoTopSizeBar::ResizeHeight(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(o.left, p.y, o.right - o.left, o.bottom - p.y);
}

VoBottomSizeBar::VoBottomSizeBar(char* caption, int x, int y, int width, int height)
    : VoHeightBar(caption, x, y, width, height) {
  SetZoneCursors((LPCSTR)IDC_SIZENS, (LPCSTR)IDC_SIZENESW, (LPCSTR)IDC_SIZENWSE);
}

void VoBottomSizeBar::Show(HWND parent, int id) { ShowAs("vobottomsizebar", parent, id); }

void VoBottomSizeBar::Draw(HDC hdc, RECT* r) {
  POINT points[] = {{0, r->bottom - 1}, {r->right, r->bottom - 1}};
  DrawEdgeLine(hdc, points, 2);
}

void VoBottomSizeBar::ResizeLeft(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(p.x, o.top, o.right - p.x, p.y - o.top);
}

void VoBottomSizeBar::ResizeRight(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(o.left, o.top, p.x - o.left, p.y - o.top);
}

void VoBottomSizeBar::ResizeHeight(POINT p, RECT, RECT o, RECT, RECT* result) {
  *result = XYWH(o.left, o.top, o.right - o.left, p.y - o.top);
}
