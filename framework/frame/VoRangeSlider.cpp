// Range sliders: the handle and its drag, the groove, the two orientations, the repeating plus
// and minus button and the rounded band.
#include "base/VoCompat.h"
#include "frame/VoRangeSlider.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoStateColour.h"
#include "window/VoHeldRepeat.h"
#include "window/VoWindowInstance.h"

namespace {
// A writable empty caption for the handle, since the constructors take char* and a string literal
// cannot bind to that in C++.
char kNoName[] = "";
// The outline grey is shared by handle and groove; the other colours are the defaults of handle
// fill, groove fill, the button's sign lines and the band's frame and fill.
const COLORREF kOutline = RGB(178, 178, 178);
const COLORREF kHandleFill = RGB(238, 238, 238);
const COLORREF kGrooveFill = RGB(199, 199, 199);
const COLORREF kButtonLine = RGB(177, 177, 177);
const COLORREF kBandFrame = RGB(211, 211, 211);
const COLORREF kBandFill = RGB(244, 244, 244);
// Corners go to RoundRect as both ellipse width and height, and the band reuses the handle's
// corner; the insets narrow groove and band across their length, and the sign margin keeps the
// button's lines off its edges.
const int kHandleCorner = 5;
const int kGrooveCorner = 3;
const int kGrooveInset = 5;
const int kBandInset = 6;
const int kSignMargin = 6;

// RoundRect outlines with the DC's current pen and fills with its current brush, which objects
// holds in the given colours for the length of the call.
void DrawRounded(HDC hdc, const RECT& r, int corner, COLORREF pen, COLORREF fill) {
  VoPenAndBrush objects(hdc, pen, fill);
  RoundRect(hdc, r.left, r.top, r.right, r.bottom, corner, corner);
}

// The rectangle drawn smaller across a control's length: top and bottom for one lying along x,
// else left and right.
RECT InsetAcross(RECT r, bool alongX, int inset) {
  // For a groove along x in a 100 x 20 rectangle with inset 5, the result runs from top 5 to
  // bottom 15 and keeps its full length.
  if (alongX) {
    r.top += inset;
    r.bottom -= inset;
  } else {
    r.left += inset;
    r.right -= inset;
  }
  return r;
}

// The parent hears the control's id, with the control's window.
void TellParent(HWND hwnd, HMENU id) { SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)id), (LPARAM)hwnd); }

// The cursor in the client coordinates of hwnd.
POINT CursorIn(HWND hwnd) {
  // The drag code reads the cursor itself because the handle's command carries no point, and it
  // needs that point in the control's client rather than the handle's.
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  return p;
}

// The two axes along which a slider moves its handle.
struct AlongX {
  // The handle's id serves as its window id and, read back in the groove's Draw, as the sign of
  // the orientation.
  static const int kHandleId = kVoRangeHorizonHandleId;
  static int Along(POINT p) { return p.x; }
  static int Length(VoControl* c) { return c->GetWidth(); }
  static int Start(VoControl* c) { return c->GetLeft(); }
  static void SetStart(VoControl* c, int v) { c->SetLeft(v); }
  // The handle across the whole client, at its offset along the groove.
  static void Place(VoControl* handle, const RECT& client) {
    // The handle keeps its own left, spans the client's full height and is 8 wide; the last
    // argument is the repaint flag that Move takes.
    handle->Move(handle->GetLeft(), 0, kVoRangeHandleLength, client.bottom, 1);
  }
};

// The same axis with x and y exchanged: the handle's top moves, and it spans the client's width.
struct AlongY {
  static const int kHandleId = kVoRangeVerticalHandleId;
  static int Along(POINT p) { return p.y; }
  static int Length(VoControl* c) { return c->GetHeight(); }
  static int Start(VoControl* c) { return c->GetTop(); }
  static void SetStart(VoControl* c, int v) { c->SetTop(v); }
  static void Place(VoControl* handle, const RECT& client) {
    handle->Move(0, handle->GetTop(), client.right, kVoRangeHandleLength, 1);
  }
};
}  // namespace

// Example with limit 92: travel 50 gives 50, travel 120 gives 92, travel 1 gives 0; a negative
// limit gives 0 for any travel, because the minimum falls below 0 and is raised.
int VoRangeSliderDragOffset(int travel, int limit) {
  if (travel <= 1) return 0;
  int offset = travel < limit ? travel : limit;
  return offset > 0 ? offset : 0;
}

// Example: offset 46 over movable 92 gives 0.5.
float VoRangeSliderFraction(int offset, int movable) {
  if (movable <= 0) return 0.0f;
  return (float)offset / (float)movable;
}

int VoRangeSliderOffsetAt(float fraction, int movable) {
  // Written as !(fraction > 0) so that negative fractions and NaN both give 0. Example: 0.5 over
  // 92 gives 46; 1.5 gives 138, cut back to 92.
  if (movable <= 0 || !(fraction > 0.0f)) return 0;
  int offset = (int)((float)movable * fraction);
  return offset < movable ? offset : movable;
}

// ---- handle ----

VoRangeSlider::VoRangeSlider(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), outlineCr(kOutline), fillCr(kHandleFill) {
  // Zero until the first press stores the point where the handle was grasped.
  clickPoint.x = 0;
  clickPoint.y = 0;
}

VoRangeSlider::~VoRangeSlider() {}

void VoRangeSlider::Show(HWND parent, int id) {
  // The id is stored before the window exists, because it goes to CreateVoControlWindow as the
  // child id that the handle's reports carry.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vorangesrider", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoRangeSlider::Draw(HDC hdc, RECT* rect) { DrawRounded(hdc, *rect, kHandleCorner, outlineCr, fillCr); }

int VoRangeSlider::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  // Capture keeps moves and the release coming to the handle when the cursor leaves its narrow
  // window during a drag.
  SetCapture(hwnd);
  SetFocus(hwnd);
  isSelect(1);
  // The short casts keep the sign of client coordinates. DragAlong subtracts this point from the
  // cursor, so the handle keeps the spot where it was grasped.
  SetClickPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
  InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int VoRangeSlider::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // With the button down, every move reports to the control, whose DragAlong moves the handle
  // after the cursor.
  if (wParam & MK_LBUTTON) {
    TellParent(hwnd, hMenu);
    return 1;
  }
  return VoStateControl::OnMouseMove(hwnd, wParam, lParam);
}

int VoRangeSlider::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // Capture is released only when this window holds it, so a release arriving without a press
  // leaves another window's capture alone.
  if (GetCapture() == hwnd) ReleaseCapture();
  isSelect(0);
  InvalidateRect(hwnd, nullptr, TRUE);
  // The last place of the drag: the release may lie beyond the last move.
  TellParent(hwnd, hMenu);
  return 1;
}

// ---- control ----

VoRangeSliderControl::VoRangeSliderControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      movableLength(0),
      wariai(0.0f),
      srider(new VoRangeSlider(kNoName, 0, 0, 0, 0)),
      grooveOutlineCr(kOutline),
      grooveFillCr(kGrooveFill) {}

// The handle's window is destroyed first, while the object it belongs to still exists, then the
// object is deleted.
VoRangeSliderControl::~VoRangeSliderControl() {
  VoDestroyOwnWindow(srider);
  delete srider;
}

void VoRangeSliderControl::Draw(HDC hdc, RECT* rect) {
  // The orientation comes from the handle's id, which CreateAlong gives it: a horizontal groove is
  // inset top and bottom, a vertical one left and right.
  bool alongX = LOWORD((UINT_PTR)srider->GetHMenu()) == kVoRangeHorizonHandleId;
  DrawRounded(hdc, InsetAcross(*rect, alongX, kGrooveInset), kGrooveCorner, grooveOutlineCr, grooveFillCr);
}

int VoRangeSliderControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The low word of wParam is the child's id; lParam, the reporting child's window where it sends
  // one, is passed on.
  switch (LOWORD(wParam)) {
    case kVoRangePlusId: {
      return OnSridbtAddMsg(hwnd, WM_COMMAND, lParam);
    }
    case kVoRangeMinusId: {
      return OnSridbtRedMsg(hwnd, WM_COMMAND, lParam);
    }
    case kVoRangeHorizonHandleId:
    case kVoRangeVerticalHandleId: {
      return OnSriderMsg(hwnd, WM_COMMAND, lParam);
    }
    // Commands from any other child are answered with 1 and change nothing.
    default: {
      return 1;
    }
  }
}

int VoRangeSliderControl::OnSridbtAddMsg(HWND, UINT, LPARAM) { return 1; }
int VoRangeSliderControl::OnSridbtRedMsg(HWND, UINT, LPARAM) { return 1; }
// Each orientation overrides this with its own axis; the base leaves the handle where it is.
void VoRangeSliderControl::SetSridPosision(float) {}
int VoRangeSliderControl::OnSriderMsg(HWND, UINT, LPARAM) { return 1; }

template <class Axis>
int VoRangeSliderControl::CreateAlong(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The default creation runs first; the handle is then shown as a child of hwnd under the axis
  // id, which needs the control's window to exist.
  int rc = VoControl::OnCreate(hwnd, wParam, lParam);
  srider->Show(hwnd, Axis::kHandleId);
  return rc;
}

template <class Axis>
void VoRangeSliderControl::LayOutAlong(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  // Before the handle has a window there is nothing to move, but the movable length is still
  // worked out. Example: a control 100 long with the 8-pixel handle gives 92.
  if (srider->GetHWND()) Axis::Place(srider, client);
  movableLength = Axis::Length(this) - Axis::Length(srider);
}

// The movable length is that of the last layout, or the one the layout will give when the
// control has no window yet.
template <class Axis>
void VoRangeSliderControl::PlaceAlong(float fraction) {
  // Without a window no layout has run, so the handle is taken at its fixed 8 pixels: a control
  // 100 long gives 92.
  if (!hWnd) movableLength = Axis::Length(this) - kVoRangeHandleLength;
  int offset = VoRangeSliderOffsetAt(fraction, movableLength);
  // A handle that already stands there keeps its window as it is: a layout moves the handle's
  // window, a round trip to the window system even when nothing moves, and holders that place
  // their sliders again at every refresh mostly find the handles where they stand.
  const bool moved = Axis::Start(srider) != offset;
  // Only the handle's field changes here; its window follows at the WM_SIZE below, when the
  // layout's Place reads that field.
  Axis::SetStart(srider, offset);
  // The fraction follows the handle, so that the parent reads the place it set.
  wariai = VoRangeSliderFraction(offset, movableLength);
  if (hWnd && moved) SendMessageA(hWnd, WM_SIZE, 0, 0);
}

template <class Axis>
int VoRangeSliderControl::DragAlong(HWND hwnd) {
  // The grasp point is in the handle's client and the cursor in the control's: grasped at 3 with
  // the cursor at 53, travel is 50 and the handle's start goes to 50.
  int travel = Axis::Along(CursorIn(hwnd)) - Axis::Along(srider->GetClickPoint());
  // The limit is worked out from the current lengths rather than taken from movableLength, which
  // the layout below refreshes.
  int offset = VoRangeSliderDragOffset(travel, Axis::Length(this) - Axis::Length(srider));
  Axis::SetStart(srider, offset);
  // The layout must run before the fraction: it moves the handle's window and refreshes
  // movableLength, which the fraction divides by.
  SendMessageA(hwnd, WM_SIZE, 0, 0);
  wariai = VoRangeSliderFraction(offset, movableLength);
  // The parent hears the control's own id, with 0 where the handle's reports carry a window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), 0);
  return 1;
}

// ---- the two orientations ----

VoHorizonRSControl::VoHorizonRSControl(char* caption, int x, int y, int width, int height)
    : VoRangeSliderControl(caption, x, y, width, height) {
  // Sizes are set before any window exists: 8 along x and the control's height across, which the
  // layout later sets to the client's height.
  srider->SetWidth(kVoRangeHandleLength);
  srider->SetHeight(height);
}

VoHorizonRSControl::~VoHorizonRSControl() {}

void VoHorizonRSControl::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vohorizonrscontrol", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoHorizonRSControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateAlong<AlongX>(hwnd, wParam, lParam);
}

int VoHorizonRSControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base handling runs first, then the handle is laid out along x.
  VoControl::OnSize(hwnd, wParam, lParam);
  LayOutAlong<AlongX>(hwnd);
  return 1;
}

void VoHorizonRSControl::SetSridPosision(float fraction) { PlaceAlong<AlongX>(fraction); }
int VoHorizonRSControl::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragAlong<AlongX>(hwnd); }

VoVerticalRSControl::VoVerticalRSControl(char* caption, int x, int y, int width, int height)
    : VoRangeSliderControl(caption, x, y, width, height) {
  // The mirror of the horizontal case: the control's width across, 8 along y.
  srider->SetWidth(width);
  srider->SetHeight(kVoRangeHandleLength);
}

VoVerticalRSControl::~VoVerticalRSControl() {}

void VoVerticalRSControl::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voverticalrscontrol", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoVerticalRSControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateAlong<AlongY>(hwnd, wParam, lParam);
}

int VoVerticalRSControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base handling runs first, then the handle is laid out along y.
  VoControl::OnSize(hwnd, wParam, lParam);
  LayOutAlong<AlongY>(hwnd);
  return 1;
}

void VoVerticalRSControl::SetSridPosision(float fraction) { PlaceAlong<AlongY>(fraction); }
int VoVerticalRSControl::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragAlong<AlongY>(hwnd); }

// ---- plus and minus button ----

VoRangeSliderButton::VoRangeSliderButton(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height), time(kFirstPeriod) {}

VoRangeSliderButton::~VoRangeSliderButton() {}

void VoRangeSliderButton::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vorangesliderbuttoncontrol", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

void VoRangeSliderButton::Draw(HDC hdc, RECT* rect) {
  // The pen lives for this call only and is selected into hdc while the lines are drawn.
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kButtonLine));
  VoSelectObject selectPen(hdc, pen);
  // Halves are taken from right and bottom, so the sign is centred when the rectangle starts at 0.
  // Example 17 x 17: midY is 8 and the line runs from x 6 to x 11.
  int midY = rect->bottom / 2;
  MoveToEx(hdc, rect->left + kSignMargin, midY, nullptr);
  LineTo(hdc, rect->right - kSignMargin, midY);
  // A minus button stops after the flat line; only the plus id adds the upright one.
  if (LOWORD((UINT_PTR)hMenu) != kVoRangePlusId) return;
  int midX = rect->right / 2;
  MoveToEx(hdc, midX, rect->top + kSignMargin, nullptr);
  LineTo(hdc, midX, rect->bottom - kSignMargin);
}

int VoRangeSliderButton::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  // The first report goes out at once on the press, before any timer tick.
  TellParent(hwnd, hMenu);
  // The parent's answer may have destroyed the button.
  if (!IsWindow(hwnd)) return 1;
  // The first repeat comes after the current period, 150 ms from the constructor.
  SetTimer(hwnd, kRepeatTimer, time, nullptr);
  return 1;
}

int VoRangeSliderButton::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  // Timers with other ids change nothing here.
  if (wParam != kRepeatTimer) return 1;
  // VoHeldRepeatTick gets the period to shorten through the pointer, and the lambda repeats the
  // press's report on each tick.
  VoHeldRepeatTick(hwnd, kRepeatTimer, &time, {kFirstPeriod, kPeriodStep, kShortestPeriod},
                   [&] { TellParent(hwnd, hMenu); });
  return 1;
}

int VoRangeSliderButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  if (GetCapture() == hwnd) ReleaseCapture();
  return 1;
}

// ---- band ----

VoRange::VoRange(char* caption, int x, int y, int width, int height) : VoStateControl(caption, x, y, width, height) {
  // Only the default colours are set, and Draw reads only those, so the band looks the same
  // whatever its state.
  penC->SetDefCr(kBandFrame);
  backGroundC->SetDefCr(kBandFill);
}

VoRange::~VoRange() {}

void VoRange::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vorange", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoRange::Draw(HDC hdc, RECT* rect) {
  // Only id 32883 draws the band as horizontal; any other id gives the vertical inset.
  bool alongX = LOWORD((UINT_PTR)hMenu) == kVoRangeHorizonBandId;
  DrawRounded(hdc, InsetAcross(*rect, alongX, kBandInset), kHandleCorner, penC->GetDefCr(), backGroundC->GetDefCr());
}
