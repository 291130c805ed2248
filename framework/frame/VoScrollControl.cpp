// First-generation scroll bars. The thumb's place is computed from the position on every
// layout; track clicks and drags go the other way, from a thumb offset to a position, through
// the shared arithmetic of VoScrollMath. Both orientations are one body over their axis.
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"

#include <windowsx.h>

#include <initializer_list>

#include "frame/VoOwnedWindow.h"
#include "frame/VoScrollAxis.h"
#include "frame/VoScrollMath.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCommands.h"
#include "window/VoWindowInstance.h"
#include "window/VoHitTest.h"

namespace {
char kVThumb[] = "vscrollSrider";
char kHThumb[] = "hscrollSrider";
// The thumb's child-window id. OnCommand sends a WM_COMMAND carrying this id to OnSriderMsg, so it
// must differ from the arrow ids.
const int kThumbId = 32782;

}  // namespace

// Position, minimum and maximum all start at 1, so the range stays empty until SetMaxRimit widens
// it. The children stay null until a derived constructor calls BuildParts.
VoScrollControl::VoScrollControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      smallBt(nullptr),
      largeBt(nullptr),
      srider(nullptr),
      position(1),
      step(1),
      minimum(1),
      maximum(1),
      focusable(1) {
  backGroundC->SetDefCr(GetGray2Cr());
}

VoScrollControl::~VoScrollControl() {
  // The cast gives the initializer list one element type. The order is the thumb, then the second
  // arrow, then the first. Each child's window is destroyed before the object is deleted, so no
  // window is left pointing at freed memory.
  for (VoControl* c : {(VoControl*)srider, (VoControl*)largeBt, (VoControl*)smallBt}) {
    if (!c) continue;
    VoDestroyOwnWindow(c);
    delete c;
  }
  // OnDestroy leaves the window bound; a window that outlives the object must not reach it.
  if (hWnd && IsWindow(hWnd) && GetWindowLongPtrA(hWnd, GWLP_USERDATA) == (LONG_PTR)this) {
    SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
  }
}

int VoScrollControl::OnDestroy(HWND, WPARAM, LPARAM) { return 1; }

// The base places no thumb. Each orientation overrides this, and MoveBy and LayOutAlong reach that
// override through this virtual call.
void VoScrollControl::SriderPositionUpdate() {}

void VoScrollControl::Report(HWND hwnd) {
  // The parent receives the id from hMenu (set in Show) in the low word of wParam and the new
  // position in lParam. The scrollable panels read lParam as the bar's position.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)position);
}

void VoScrollControl::MoveBy(HWND hwnd, int direction, LPARAM amount) {
  if (focusable) SetFocus(hwnd);
  // An amount of 0 means one step. For example, with step 5, position 3 and maximum 20, a move by
  // +1 with amount 0 gives clamp(8) = 8.
  int n = amount ? (int)amount : step;
  position = VoScrollClamp(position + direction * n, minimum, maximum);
  // The thumb is placed before the report, so the parent's handler already sees the thumb where
  // the position says.
  SriderPositionUpdate();
  Report(hwnd);
}

int VoScrollControl::OnSridbtAddMsg(HWND hwnd, UINT, LPARAM lParam) {
  MoveBy(hwnd, 1, lParam);
  return 1;
}

int VoScrollControl::OnSridbtRedMsg(HWND hwnd, UINT, LPARAM lParam) {
  MoveBy(hwnd, -1, lParam);
  return 1;
}

// The base ignores thumb drags. Each orientation overrides this with DragAlong.
int VoScrollControl::OnSriderMsg(HWND, UINT, LPARAM) { return 1; }

int VoScrollControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  // An arrow command at its own limit is dropped without a report, so the parent hears nothing
  // when nothing changed. All other ids are swallowed here and are not forwarded to the parent.
  switch (id) {
    case vo_cmd::kScrollLeft:
    case vo_cmd::kScrollUp: {
      if (position != minimum) OnSridbtRedMsg(hwnd, id, lParam);
      return 1;
    }
    case vo_cmd::kScrollRight:
    case vo_cmd::kScrollDown: {
      if (position != maximum) OnSridbtAddMsg(hwnd, id, lParam);
      return 1;
    }
    case kThumbId: {
      OnSriderMsg(hwnd, id, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

void VoScrollControl::SetMaxRimit(int n) {
  if (n <= 0) {
    maximum = 1;
    position = 1;
    return;
  }
  maximum = n;
  if (position > maximum) position = maximum;
}

// Only the stored position changes in these setters. No thumb is placed and nothing is reported,
// so callers follow with SriderPositionUpdate when the thumb must move.
void VoScrollControl::SetSriderPosition(int n) { position = VoScrollClamp(n, minimum, maximum); }
void VoScrollControl::AddSriderCount() { AddSriderCount(step); }
void VoScrollControl::AddSriderCount(int n) { position = VoScrollClamp(position + n, minimum, maximum); }
void VoScrollControl::ReduceSriderCount() { ReduceSriderCount(step); }
void VoScrollControl::ReduceSriderCount(int n) { position = VoScrollClamp(position - n, minimum, maximum); }
// The free track before the thumb plus the free track after it. This is the distance the thumb can
// travel, and clicks and drags divide by it.
int VoScrollControl::GetSriderMovableRange() { return GetSridMinRimit() + GetSridMaxRimit(); }

// All three children are dereferenced here, so this may be called only after a derived constructor
// has built them.
void VoScrollControl::SetFocusable(int v) {
  focusable = v;
  smallBt->SetFocusable(v);
  largeBt->SetFocusable(v);
  srider->SetFocusable(v);
}

// ---- along an axis ----

static_assert(VoScrollControl::SCROLLMARGE == voscroll::kArrowSide, "the arrows are as the shared layout places them");

template <class Axis>
void VoScrollControl::BuildParts(char* thumbName) {
  // The arrows are square SCROLLMARGE buttons built at (0,0). LayOutAlong moves them to the ends
  // of the bar.
  smallBt = new VoScrollButton(Axis::FirstArrowName(), 0, 0, SCROLLMARGE, SCROLLMARGE);
  smallBt->SetPoint(Axis::kToStart);
  largeBt = new VoScrollButton(Axis::SecondArrowName(), 0, 0, SCROLLMARGE, SCROLLMARGE);
  largeBt->SetPoint(Axis::kToEnd);
  voscroll::Box b = voscroll::FirstThumbBox<Axis>();
  srider = new VoScrollSrider(thumbName, b.x, b.y, b.width, b.height, Axis::kIsVertical);
}

template <class Axis>
int VoScrollControl::CreateAlong(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The children are created during the bar's own WM_CREATE, before the base handler runs, so they
  // exist by the first layout.
  smallBt->Show(hwnd, Axis::kToStart);
  largeBt->Show(hwnd, Axis::kToEnd);
  srider->Show(hwnd, kThumbId);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

template <class Axis>
int VoScrollControl::LayOutAlong(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base size handling runs first. The client rectangle read next gives the far end for the
  // second arrow.
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  // An arrow without a window yet is skipped, so a WM_SIZE that arrives before the children are
  // created does nothing to them.
  if (smallBt->GetHWND()) voscroll::MoveFirstArrow<Axis>(smallBt, 1);
  if (largeBt->GetHWND()) voscroll::MoveSecondArrow<Axis>(largeBt, client, 1);
  // The thumb is placed last because its placement reads the second arrow's new place.
  SriderPositionUpdate();
  return 1;
}

template <class Axis>
int VoScrollControl::RangeAlong() {
  return voscroll::TrackLength<Axis>(Axis::BarLength(hWnd, width), smallBt, largeBt);
}

template <class Axis>
void VoScrollControl::PlaceThumbAlong() {
  // Before the thumb window exists there is nothing to place.
  if (!srider->GetHWND()) return;
  voscroll::PlaceThumb<Axis>(srider, largeBt, GetRange(), position, minimum, maximum, 1);
}

template <class Axis>
int VoScrollControl::ClickAlong(HWND hwnd, int at, bool halfWay) {
  if (focusable) SetFocus(hwnd);
  // With halfWay, the thumb goes to the midpoint, truncated toward zero. For example, start 40 and
  // target 100 give 70, and start 100 and target 41 give 100 + (-59)/2 = 71.
  int start = Axis::Start(srider);
  int target = voscroll::ClickedStart<Axis>(srider, at);
  // Only the thumb's recorded place moves; its window follows at the next layout.
  Axis::SetStart(srider, halfWay ? start + (target - start) / 2 : target);
  // The position is read back from the thumb's new start over the movable range, so the reported
  // value follows where the thumb was recorded, not the click point itself.
  position = voscroll::PositionAtStart<Axis>(Axis::Start(srider), smallBt, GetSriderMovableRange(), minimum, maximum);
  InvalidateRect(hwnd, nullptr, TRUE);
  Report(hwnd);
  return 1;
}

template <class Axis>
int VoScrollControl::DragAlong(HWND hwnd) {
  // The cursor is read in this bar's client coordinates. The re-layout through the virtual OnSize
  // then places the thumb to match the new position before the report.
  position = voscroll::DragThumb<Axis>(srider, smallBt, VoCursorIn(hwnd), GetSriderMovableRange(), minimum, maximum);
  OnSize(hwnd, 0, 0);
  Report(hwnd);
  return 1;
}

// ---- vertical ----

VoVerticalScroll::VoVerticalScroll(char* caption, int x, int y, int width, int height)
    : VoScrollControl(caption, x, y, width, height) {
  // The children are built here and not in the base constructor, because only the derived class
  // knows its axis.
  BuildParts<voscroll::Vertical>(kVThumb);
}

VoVerticalScroll::~VoVerticalScroll() {}

void VoVerticalScroll::Show(HWND parent, int id) {
  // The id is stored before the window is created, because Report reads it from hMenu.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voverticalscroll", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoVerticalScroll::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateAlong<voscroll::Vertical>(hwnd, wParam, lParam);
}
int VoVerticalScroll::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return LayOutAlong<voscroll::Vertical>(hwnd, wParam, lParam);
}
int VoVerticalScroll::GetRange() { return RangeAlong<voscroll::Vertical>(); }
void VoVerticalScroll::SriderPositionUpdate() { PlaceThumbAlong<voscroll::Vertical>(); }
int VoVerticalScroll::GetSridMinRimit() { return voscroll::FreeBefore<voscroll::Vertical>(srider, smallBt); }
int VoVerticalScroll::GetSridMaxRimit() { return voscroll::FreeAfter<voscroll::Vertical>(srider, largeBt); }
int VoVerticalScroll::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  // A vertical track click takes the cursor's y and moves the thumb the full way to it.
  return ClickAlong<voscroll::Vertical>(hwnd, GET_Y_LPARAM(lParam), false);
}
int VoVerticalScroll::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragAlong<voscroll::Vertical>(hwnd); }

// ---- horizontal ----

VoHorizonScroll::VoHorizonScroll(char* caption, int x, int y, int width, int height)
    : VoScrollControl(caption, x, y, width, height) {
  BuildParts<voscroll::Horizontal>(kHThumb);
}

VoHorizonScroll::~VoHorizonScroll() {}

void VoHorizonScroll::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vohorizonscroll", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoHorizonScroll::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateAlong<voscroll::Horizontal>(hwnd, wParam, lParam);
}
int VoHorizonScroll::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return LayOutAlong<voscroll::Horizontal>(hwnd, wParam, lParam);
}
int VoHorizonScroll::GetRange() { return RangeAlong<voscroll::Horizontal>(); }
void VoHorizonScroll::SriderPositionUpdate() { PlaceThumbAlong<voscroll::Horizontal>(); }
int VoHorizonScroll::GetSridMinRimit() { return voscroll::FreeBefore<voscroll::Horizontal>(srider, smallBt); }
int VoHorizonScroll::GetSridMaxRimit() { return voscroll::FreeAfter<voscroll::Horizontal>(srider, largeBt); }
// Unlike the vertical bar, the thumb goes only half-way toward the click.
int VoHorizonScroll::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  return ClickAlong<voscroll::Horizontal>(hwnd, GET_X_LPARAM(lParam), true);
}
int VoHorizonScroll::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragAlong<voscroll::Horizontal>(hwnd); }
