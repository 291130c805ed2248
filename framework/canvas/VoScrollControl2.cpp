// Bitmap scroll bars. The arrows and thumb are elements drawn into the bar's back bitmap and
// hit-tested through the bar's own list; their commands come back to the bar, which turns them
// into position changes and reports. Holding an arrow at the end runs a timer of the bar's:
// at the maximum the range grows by one per tick, at the minimum the parent is told.
#include "base/VoCompat.h"
#include "canvas/VoScrollControl2.h"

#include <windowsx.h>

#include "base/VoScopeGuard.h"
#include "frame/VoScrollAxis.h"
#include "frame/VoScrollMath.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCommands.h"
#include "window/VoCaptureLoop.h"
#include "window/VoHitTest.h"
#include "window/VoWindowInstance.h"

namespace {
// Name of the thumb element.
char kThumb[] = "slider";
// The command id the thumb is shown with; OnCommand and the drag step both use it to reach
// OnSriderMsg.
const int kThumbId = 32782;

// A negative GetKeyState value means the left button is down; the hold timers check this on every
// tick.
bool LeftButtonDown() { return GetKeyState(VK_LBUTTON) < 0; }
}  // namespace

// The range starts at 1..1 with position 1. genkaiMaxRimit is the ceiling that SetMaxRimit and the
// grow timer respect. nextTime is the hold timers' period in milliseconds.
VoScrollControl2::VoScrollControl2(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height),
      smallBt(nullptr),
      largeBt(nullptr),
      srider(nullptr),
      position(1),
      step(1),
      minimum(1),
      maximum(1),
      panelElmList(new VoPanelElementList()),
      mouseCheckList(new VoPanelControlWrapList()),
      drawLeft(0),
      drawTop(0),
      mouseOnElm(nullptr),
      spare(0),
      nextTime(300),
      focusable(1),
      genkaiMaxRimit(2147483647) {
  backGroundC->SetDefCr(GetGray2Cr());
  penC->SetDefCr(GetGray2Cr());
}

// The hit-test list goes before the element list whose elements it refers to.
VoScrollControl2::~VoScrollControl2() {
  delete mouseCheckList;
  delete panelElmList;
}

void VoScrollControl2::Show(HWND parent, int id) {
  // The id is kept in hMenu; Report sends it to the parent as the command.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoScrollControl2", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

// Each element joins two lists: panelElmList for drawing, mouseCheckList for hit-testing. It gets
// drawLeft and drawTop by address, so it sees later changes to them.
VoPanelScrollButtonElement* VoScrollControl2::CreateVoPanelScrollButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelScrollButtonElement* e = panelElmList->CreateElementOf<VoPanelScrollButtonElement>(name, x, y, w, h);
  mouseCheckList->AddVoPanelControlWrapElement(e);
  e->SetDrawLeft(&drawLeft);
  e->SetDrawTop(&drawTop);
  return e;
}

VoPanelScrollSliderElement* VoScrollControl2::CreateVoPanelScrollSliderElement(char* name, int x, int y, int w, int h) {
  VoPanelScrollSliderElement* e = panelElmList->CreateElementOf<VoPanelScrollSliderElement>(name, x, y, w, h);
  mouseCheckList->AddVoPanelControlWrapElement(e);
  e->SetDrawLeft(&drawLeft);
  e->SetDrawTop(&drawTop);
  return e;
}

// Example: n 0 resets the range to 1..1 and the position to 1; n 50 with position 80 gives maximum
// 50 and position 50; an n above genkaiMaxRimit is cut to it. minimum is left untouched.
void VoScrollControl2::SetMaxRimit(int n) {
  if (n <= 0) {
    maximum = 1;
    position = 1;
    return;
  }
  maximum = n > genkaiMaxRimit ? genkaiMaxRimit : n;
  if (position > maximum) position = maximum;
}

void VoScrollControl2::SetSriderPosition(int n) { position = VoScrollClamp(n, minimum, maximum); }
void VoScrollControl2::AddSriderCount() { AddSriderCount(step); }
void VoScrollControl2::AddSriderCount(int n) { position = VoScrollClamp(position + n, minimum, maximum); }
void VoScrollControl2::ReduceSriderCount() { ReduceSriderCount(step); }
void VoScrollControl2::ReduceSriderCount(int n) { position = VoScrollClamp(position - n, minimum, maximum); }
// The free track: the room before the thumb plus the room after it. PressAlong and DragAlong use
// it to map pixels to positions.
int VoScrollControl2::GetSriderMovableRange() { return GetSridMinRimit() + GetSridMaxRimit(); }

// The parts take the bar's setting; MoveBy reads focusable to decide whether a step takes the
// focus.
void VoScrollControl2::SetFocusable(int v) {
  focusable = v;
  smallBt->SetFocusable(v);
  largeBt->SetFocusable(v);
  srider->SetFocusable(v);
}

// Hooks; the axis classes override SriderPositionUpdate and OnSriderMsg, and the table classes
// override InitControl.
void VoScrollControl2::SriderPositionUpdate() {}
void VoScrollControl2::InitControl() {}
int VoScrollControl2::OnSriderMsg(HWND, UINT, LPARAM) { return 1; }

int VoScrollControl2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoBitMapControl::OnSize(hwnd, wParam, lParam);
}

// Nothing is drawn until both the back bitmap and the window exist. Elements entirely above
// drawTop or below drawTop plus the client height are skipped. Example: with drawTop 0 and a
// client 100 high, an element spanning 120 to 140 is not drawn.
void VoScrollControl2::Draw() {
  if (!memHDC || !hWnd) return;
  RECT client;
  GetClientRect(hWnd, &client);
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    VoSelectObject sp(memHDC, pen);
    VoSelectObject sb(memHDC, brush);
    Rectangle(memHDC, client.left, client.top, client.right, client.bottom);
  }
  for (VoListXElement* x = panelElmList->GetFirstElement(); x; x = x->GetNextElement()) {
    VoPanelControlElement* e = static_cast<VoPanelControlElement*>(x);
    if (e->GetBottom() < drawTop || e->GetTop() > drawTop + client.bottom) continue;
    e->Draw(memHDC);
  }
}

void VoScrollControl2::Report(HWND hwnd) {
  // lParam carries the position, not a window handle.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)position);
}

// Draws into the back bitmap, then invalidates without erasing the background.
void VoScrollControl2::Repaint(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
}

// amount 0 means one step. Example: step 1, position 5, amount 3, direction -1 gives position 2
// (minimum allowing). The thumb is placed before the report and the repaint.
void VoScrollControl2::MoveBy(HWND hwnd, int direction, LPARAM amount) {
  if (focusable) SetFocus(hwnd);
  int n = amount ? (int)amount : step;
  position = VoScrollClamp(position + direction * n, minimum, maximum);
  SriderPositionUpdate();
  Report(hwnd);
  Repaint(hwnd);
}

int VoScrollControl2::OnSridbtAddMsg(HWND hwnd, UINT, LPARAM lParam) {
  MoveBy(hwnd, 1, lParam);
  return 1;
}

int VoScrollControl2::OnSridbtRedMsg(HWND hwnd, UINT, LPARAM lParam) {
  MoveBy(hwnd, -1, lParam);
  return 1;
}

int VoScrollControl2::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  // The bar's own arrows name themselves as lParam: one step, not an amount.
  LPARAM amount = (lParam == (LPARAM)smallBt || lParam == (LPARAM)largeBt) ? 0 : lParam;
  switch (id) {
    case vo_cmd::kScrollRight:
    case vo_cmd::kScrollDown: {
      // At the end no step is taken; a hold timer starts instead and ticks until OnLButtonUp kills
      // it.
      if (position == maximum) {
        SetTimer(hwnd, kGrowTimer, nextTime, nullptr);
      } else {
        OnSridbtAddMsg(hwnd, id, amount);
      }
      return 1;
    }
    case vo_cmd::kScrollLeft:
    case vo_cmd::kScrollUp: {
      if (position == minimum) {
        SetTimer(hwnd, kStartTimer, nextTime, nullptr);
      } else {
        OnSridbtRedMsg(hwnd, id, amount);
      }
      return 1;
    }
    case kThumbId: {
      // lParam is passed on unchanged.
      OnSriderMsg(hwnd, id, lParam);
      return 1;
    }
    // Other commands are swallowed and never reach the parent.
    default: {
      return 1;
    }
  }
}

// Element coordinates are in the bitmap, so the draw offsets are taken off before the comparison.
// Edges are inclusive: an element at left 0 with width 17 catches x from 0 to 17.
VoPanelControlElement* VoScrollControl2::ElementAt(POINT p) {
  for (VoPanelControlWrapElement* w = mouseCheckList->GetFirstElement(); w;
       w = static_cast<VoPanelControlWrapElement*>(w->GetNextElement())) {
    VoPanelControlElement* e = w->GetVoPanelControlElement();
    if (!e) continue;
    int l = e->GetLeft() - drawLeft, t = e->GetTop() - drawTop;
    if (l <= p.x && p.x <= l + e->GetWidth() && t <= p.y && p.y <= t + e->GetHeight()) return e;
  }
  return nullptr;
}

int VoScrollControl2::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  // Capture is held while the pointer crosses the bar, so the loop sees it leave. Non-move
  // messages go to VoCaptureLoopDispatch, and a false from either helper ends the loop.
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoHoverLoopNext(hwnd, &msg)) return 1;
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    if (msg.wParam & MK_LBUTTON) {
      // A drag step: the thumb under the pointer follows it.
      if (srider->isMouseOver()) SendMessageA(hwnd, WM_COMMAND, kThumbId, (LPARAM)hwnd);
      return 1;
    }
    POINT p = VoCursorIn(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    // The pointer is outside the client: capture is released and any hover is cleared.
    if (p.x < 0 || p.x > client.right || p.y < 0 || p.y > client.bottom) {
      ReleaseCapture();
      if (mouseOnElm) {
        mouseOnElm->isMouseOver(0);
        mouseOnElm = nullptr;
        Repaint(hwnd);
      }
      return 1;
    }
    VoPanelControlElement* e = ElementAt(p);
    // A repaint happens only when the hovered element changes; capture is released and the loop
    // ends.
    if (e) {
      e->isMouseOver(1);
      if (e != mouseOnElm) {
        if (mouseOnElm) mouseOnElm->isMouseOver(0);
        mouseOnElm = e;
        Repaint(hwnd);
      }
      ReleaseCapture();
      return 1;
    }
    // Over empty track any hover is cleared, and the loop goes on holding capture.
    if (mouseOnElm) {
      mouseOnElm->isMouseOver(0);
      mouseOnElm = nullptr;
      Repaint(hwnd);
    }
  }
}

int VoScrollControl2::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The release stops both hold timers, so a held arrow stops growing or reporting. The element
  // hovered or pressed last gets the release.
  if (GetCapture() == hwnd) ReleaseCapture();
  KillTimer(hwnd, kGrowTimer);
  KillTimer(hwnd, kStartTimer);
  if (mouseOnElm) {
    mouseOnElm->OnLButtonUp(hwnd, wParam, lParam);
    Repaint(hwnd);
  }
  return 1;
}

int VoScrollControl2::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case kGrowTimer: {
      // At the upper limit nothing grows any more, and nothing is reported.
      if (!LeftButtonDown() || position != maximum || maximum >= genkaiMaxRimit) return 1;
      // Example: maximum 10, position 10, step 1: maximum becomes 11, position 11, and 11 is
      // reported. Position again equals maximum, so the next tick grows it again.
      SetMaxRimit(maximum + 1);
      position = VoScrollClamp(position + step, minimum, maximum);
      SriderPositionUpdate();
      Report(hwnd);
      Repaint(hwnd);
      return 1;
    }
    case kStartTimer: {
      // Only the parent is told (kAtStart, with the bar as lParam); position and range stay. This
      // repeats on each tick while the button is held.
      if (LeftButtonDown() && position == minimum) {
        SendMessageA(GetParent(hwnd), WM_COMMAND, kAtStart, (LPARAM)this);
      }
      return 1;
    }
    default: {
      // Any other timer belongs to the hovered element. Only a scroll button gets the tick, and
      // not when the position already sits at the end it points toward.
      if (!mouseOnElm || lstrcmpA(mouseOnElm->GetMyClassName(), "VoPanelScrollButtonElement") != 0) return 1;
      int id = LOWORD((UINT_PTR)mouseOnElm->GetHMenu());
      bool towardStart = id == vo_cmd::kScrollLeft || id == vo_cmd::kScrollUp;
      if (towardStart ? position == minimum : position == maximum) return 1;
      return mouseOnElm->OnTimer(hwnd, wParam, lParam);
    }
  }
}

// ---- along an axis ----

static_assert(VoScrollControl2::SCROLLMARGE == voscroll::kArrowSide, "the arrows are as the shared layout places them");

template <class Axis>
void VoScrollControl2::BuildParts() {
  // Arrows are SCROLLMARGE square at the origin until the layout moves them; the thumb takes its
  // first box from the shared layout. The constructors call this, so the parts exist before Show.
  smallBt = CreateVoPanelScrollButtonElement(Axis::FirstArrowName(), 0, 0, SCROLLMARGE, SCROLLMARGE);
  smallBt->SetPoint(Axis::kToStart);
  largeBt = CreateVoPanelScrollButtonElement(Axis::SecondArrowName(), 0, 0, SCROLLMARGE, SCROLLMARGE);
  largeBt->SetPoint(Axis::kToEnd);
  voscroll::Box b = voscroll::FirstThumbBox<Axis>();
  srider = CreateVoPanelScrollSliderElement(kThumb, b.x, b.y, b.width, b.height);
}

template <class Axis>
int VoScrollControl2::CreateAlong(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The parts are shown with the axis' command ids, so their commands come back to OnCommand; the
  // base creation runs last.
  smallBt->Show(hwnd, Axis::kToStart);
  largeBt->Show(hwnd, Axis::kToEnd);
  srider->Show(hwnd, kThumbId);
  return VoBitMapControl::OnCreate(hwnd, wParam, lParam);
}

template <class Axis>
int VoScrollControl2::LayOutAlong(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  // The second Draw paints the arrows and thumb after they have moved.
  Draw();
  RECT client;
  GetClientRect(hwnd, &client);
  voscroll::MoveFirstArrow<Axis>(smallBt, 0);
  voscroll::MoveSecondArrow<Axis>(largeBt, client, 0);
  SriderPositionUpdate();
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

template <class Axis>
int VoScrollControl2::RangeAlong() {
  // Taken from the bar's length along the axis and the two arrows.
  return voscroll::TrackLength<Axis>(Axis::BarLength(hWnd, width), smallBt, largeBt);
}

template <class Axis>
void VoScrollControl2::PlaceThumbAlong() {
  // Nothing is placed until the thumb has a window.
  if (!srider->GetHWND()) return;
  voscroll::PlaceThumb<Axis>(srider, largeBt, RangeAlong<Axis>(), position, minimum, maximum, 0);
}

template <class Axis>
int VoScrollControl2::PressAlong(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  POINT p = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  VoPanelControlElement* e = ElementAt(p);
  if (e) {
    // The release goes to the element pressed, even when no hover marked it.
    mouseOnElm = e;
    e->OnLButtonDown(hwnd, wParam, lParam);
    Repaint(hwnd);
    return 1;
  }
  SetCapture(hwnd);
  SetFocus(hwnd);
  int start = voscroll::ClickedStart<Axis>(srider, Axis::Along(p));
  Axis::SetStart(srider, start);
  position = voscroll::PositionAtStart<Axis>(start, smallBt, GetSriderMovableRange(), minimum, maximum);
  OnSize(hwnd, 0, 0);
  Report(hwnd);
  return 1;
}

template <class Axis>
int VoScrollControl2::DragAlong(HWND hwnd) {
  position = voscroll::DragThumb<Axis>(srider, smallBt, VoCursorIn(hwnd), GetSriderMovableRange(), minimum, maximum);
  OnSize(hwnd, 0, 0);
  Report(hwnd);
  return 1;
}

// ---- vertical ----

VoVerticalScroll2::VoVerticalScroll2(char* caption, int x, int y, int width, int height)
    : VoScrollControl2(caption, x, y, width, height) {
  // The parts are built in the constructor, before any Show.
  BuildParts<voscroll::Vertical>();
}

VoVerticalScroll2::~VoVerticalScroll2() {}

void VoVerticalScroll2::Show(HWND parent, int id) {
  // The same as the base Show, under this class's window name.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoVerticalScroll2", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoVerticalScroll2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateAlong<voscroll::Vertical>(hwnd, wParam, lParam);
}
int VoVerticalScroll2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return LayOutAlong<voscroll::Vertical>(hwnd, wParam, lParam);
}
int VoVerticalScroll2::GetRange() { return RangeAlong<voscroll::Vertical>(); }
void VoVerticalScroll2::SriderPositionUpdate() { PlaceThumbAlong<voscroll::Vertical>(); }
int VoVerticalScroll2::GetSridMinRimit() { return voscroll::FreeBefore<voscroll::Vertical>(srider, smallBt); }
int VoVerticalScroll2::GetSridMaxRimit() { return voscroll::FreeAfter<voscroll::Vertical>(srider, largeBt); }
int VoVerticalScroll2::OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return PressAlong<voscroll::Vertical>(hwnd, wParam, lParam);
}
int VoVerticalScroll2::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragAlong<voscroll::Vertical>(hwnd); }

// ---- horizontal ----

VoHorizonScroll2::VoHorizonScroll2(char* caption, int x, int y, int width, int height)
    : VoScrollControl2(caption, x, y, width, height) {
  // The parts are built in the constructor, before any Show.
  BuildParts<voscroll::Horizontal>();
}

VoHorizonScroll2::~VoHorizonScroll2() {}

void VoHorizonScroll2::Show(HWND parent, int id) {
  // The same as the base Show, under this class's window name.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoHorizonScroll2", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoHorizonScroll2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return CreateAlong<voscroll::Horizontal>(hwnd, wParam, lParam);
}
int VoHorizonScroll2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return LayOutAlong<voscroll::Horizontal>(hwnd, wParam, lParam);
}
int VoHorizonScroll2::GetRange() { return RangeAlong<voscroll::Horizontal>(); }
void VoHorizonScroll2::SriderPositionUpdate() { PlaceThumbAlong<voscroll::Horizontal>(); }
int VoHorizonScroll2::GetSridMinRimit() { return voscroll::FreeBefore<voscroll::Horizontal>(srider, smallBt); }
int VoHorizonScroll2::GetSridMaxRimit() { return voscroll::FreeAfter<voscroll::Horizontal>(srider, largeBt); }
int VoHorizonScroll2::OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return PressAlong<voscroll::Horizontal>(hwnd, wParam, lParam);
}
int VoHorizonScroll2::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragAlong<voscroll::Horizontal>(hwnd); }

// ---- table variants ----

namespace {
// After a table bar's step: the hold timer when the position sits at the end it moved toward.
void HoldAtEnd(HWND hwnd, int position, int end, int timer, int period) {
  // The timer starts only while the window exists.
  if (position == end && IsWindow(hwnd)) SetTimer(hwnd, timer, period, nullptr);
}
}  // namespace

// Table bars start at 1..kStartMax with position 1; kRowLimit caps their growth.
VoTableVerticalScroll::VoTableVerticalScroll(char* caption, int x, int y, int width, int height)
    : VoVerticalScroll2(caption, x, y, width, height) {
  minimum = 1;
  maximum = kStartMax;
  position = 1;
  step = 1;
  genkaiMaxRimit = kRowLimit;
}

VoTableVerticalScroll::~VoTableVerticalScroll() {}

void VoTableVerticalScroll::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTableVerticalScroll", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}

int VoTableVerticalScroll::OnSridbtAddMsg(HWND hwnd, UINT, LPARAM) {
  // A table arrow always moves exactly one step and ignores lParam. Landing on the end starts the
  // hold timer at once. Example: maximum 10, position 9: the step reports 10 and starts the grow
  // timer, and while the button stays down each tick adds one row.
  MoveBy(hwnd, 1, 0);
  HoldAtEnd(hwnd, position, maximum, kGrowTimer, nextTime);
  return 1;
}

int VoTableVerticalScroll::OnSridbtRedMsg(HWND hwnd, UINT, LPARAM) {
  MoveBy(hwnd, -1, 0);
  HoldAtEnd(hwnd, position, minimum, kStartTimer, nextTime);
  return 1;
}

void VoTableVerticalScroll::InitControl() {
  // Resets to the starting range and places the thumb again; genkaiMaxRimit stays, and nothing is
  // reported or repainted.
  minimum = 1;
  maximum = kStartMax;
  position = 1;
  step = 1;
  SriderPositionUpdate();
}

VoTableHorizonScroll::VoTableHorizonScroll(char* caption, int x, int y, int width, int height)
    : VoHorizonScroll2(caption, x, y, width, height) {
  // Table bars start at 1..kStartMax with position 1; kColumnLimit caps their growth.
  minimum = 1;
  maximum = kStartMax;
  position = 1;
  step = 1;
  genkaiMaxRimit = kColumnLimit;
}

VoTableHorizonScroll::~VoTableHorizonScroll() {}

void VoTableHorizonScroll::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoTableHorizonScroll", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoTableHorizonScroll::OnSridbtAddMsg(HWND hwnd, UINT, LPARAM) {
  // As in the vertical table bar: one step at a time, with the hold timer started on reaching the
  // end.
  MoveBy(hwnd, 1, 0);
  HoldAtEnd(hwnd, position, maximum, kGrowTimer, nextTime);
  return 1;
}

int VoTableHorizonScroll::OnSridbtRedMsg(HWND hwnd, UINT, LPARAM) {
  MoveBy(hwnd, -1, 0);
  HoldAtEnd(hwnd, position, minimum, kStartTimer, nextTime);
  return 1;
}

void VoTableHorizonScroll::InitControl() {
  // Resets to the starting range and places the thumb again; nothing is reported or repainted.
  minimum = 1;
  maximum = kStartMax;
  position = 1;
  step = 1;
  SriderPositionUpdate();
}
