// Bitmap scroll bars. The arrows and thumb are elements drawn into the bar's back bitmap and
// hit-tested through the bar's own list; their commands come back to the bar, which turns them
// into position changes and reports. Holding an arrow at the end runs a timer of the bar's:
// at the maximum the range grows by one per tick, at the minimum the parent is told.
#include "base/VoCompat.h"
#include "canvas/VoScrollControl2.h"

#include <windowsx.h>

#include "base/VoScopeGuard.h"
#include "frame/VoScrollMath.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoHitTest.h"
#include "window/VoWindowInstance.h"

namespace {
char kTop[] = "topbutton";
char kBottom[] = "bottombutton";
char kLeft[] = "leftbutton";
char kRight[] = "rightbutton";
char kThumb[] = "slider";
const int kLeftId = 32778, kRightId = 32779, kUpId = 32780, kDownId = 32781, kThumbId = 32782;
const int kThumbThickness = 15;

bool LeftButtonDown() { return GetKeyState(VK_LBUTTON) < 0; }
}  // namespace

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

VoScrollControl2::~VoScrollControl2() {
  delete mouseCheckList;
  delete panelElmList;
}

void VoScrollControl2::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoScrollControl2", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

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
int VoScrollControl2::GetSriderMovableRange() { return GetSridMinRimit() + GetSridMaxRimit(); }

void VoScrollControl2::SetFocusable(int v) {
  focusable = v;
  smallBt->SetFocusable(v);
  largeBt->SetFocusable(v);
  srider->SetFocusable(v);
}

void VoScrollControl2::SriderPositionUpdate() {}
void VoScrollControl2::InitControl() {}
int VoScrollControl2::OnSriderMsg(HWND, UINT, LPARAM) { return 1; }

int VoScrollControl2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoBitMapControl::OnSize(hwnd, wParam, lParam);
}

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
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)position);
}

void VoScrollControl2::Repaint(HWND hwnd) {
  if (!IsWindow(hwnd)) return;
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
}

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
    case kRightId:
    case kDownId: {
      if (position == maximum) {
        SetTimer(hwnd, kGrowTimer, nextTime, nullptr);
      } else {
        OnSridbtAddMsg(hwnd, id, amount);
      }
      return 1;
    }
    case kLeftId:
    case kUpId: {
      if (position == minimum) {
        SetTimer(hwnd, kStartTimer, nextTime, nullptr);
      } else {
        OnSridbtRedMsg(hwnd, id, amount);
      }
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
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    if (!VoCaptureLoopNext(hwnd, &msg)) return 1;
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
    if (mouseOnElm) {
      mouseOnElm->isMouseOver(0);
      mouseOnElm = nullptr;
      Repaint(hwnd);
    }
  }
}

int VoScrollControl2::PressAt(HWND hwnd, POINT p, WPARAM wParam, LPARAM lParam, bool vertical) {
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
  int at = vertical ? p.y : p.x;
  int thumbStart = vertical ? srider->GetTop() : srider->GetLeft();
  int thumbLength = vertical ? srider->GetHeight() : srider->GetWidth();
  int newStart = at > thumbStart + thumbLength ? at - thumbLength : at;
  if (vertical) {
    srider->SetTop(newStart);
  } else {
    srider->SetLeft(newStart);
  }
  int arrow = vertical ? smallBt->GetHeight() : smallBt->GetWidth();
  position = VoScrollPositionAt(newStart - arrow, GetSriderMovableRange(), minimum, maximum);
  OnSize(hwnd, 0, 0);
  Report(hwnd);
  return 1;
}

int VoScrollControl2::DragTo(HWND hwnd, bool vertical) {
  POINT c = VoCursorIn(hwnd);
  int arrow = vertical ? smallBt->GetHeight() : smallBt->GetWidth();
  int t = (vertical ? c.y : c.x) - arrow - (vertical ? srider->GetClickPoint().y : srider->GetClickPoint().x);
  int freeTrack = GetSriderMovableRange();
  if (t <= 1) t = 0;
  if (t > freeTrack) t = freeTrack;
  if (vertical) {
    srider->SetTop(t + arrow);
  } else {
    srider->SetLeft(t + arrow);
  }
  position = VoScrollPositionAt(t, freeTrack, minimum, maximum);
  OnSize(hwnd, 0, 0);
  Report(hwnd);
  return 1;
}

int VoScrollControl2::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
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
      SetMaxRimit(maximum + 1);
      position = VoScrollClamp(position + step, minimum, maximum);
      SriderPositionUpdate();
      Report(hwnd);
      Repaint(hwnd);
      return 1;
    }
    case kStartTimer: {
      if (LeftButtonDown() && position == minimum) {
        SendMessageA(GetParent(hwnd), WM_COMMAND, kAtStart, (LPARAM)this);
      }
      return 1;
    }
    default: {
      if (!mouseOnElm || lstrcmpA(mouseOnElm->GetMyClassName(), "VoPanelScrollButtonElement") != 0) return 1;
      int id = LOWORD((UINT_PTR)mouseOnElm->GetHMenu());
      bool towardStart = id == kLeftId || id == kUpId;
      if (towardStart ? position == minimum : position == maximum) return 1;
      return mouseOnElm->OnTimer(hwnd, wParam, lParam);
    }
  }
}

// ---- vertical ----

VoVerticalScroll2::VoVerticalScroll2(char* caption, int x, int y, int width, int height)
    : VoScrollControl2(caption, x, y, width, height) {
  smallBt = CreateVoPanelScrollButtonElement(kTop, 0, 0, SCROLLMARGE, SCROLLMARGE);
  smallBt->SetPoint(kUpId);
  largeBt = CreateVoPanelScrollButtonElement(kBottom, 0, 0, SCROLLMARGE, SCROLLMARGE);
  largeBt->SetPoint(kDownId);
  srider = CreateVoPanelScrollSliderElement(kThumb, 1, 0, kThumbThickness, kVoScrollThumbFloor);
}

VoVerticalScroll2::~VoVerticalScroll2() {}

void VoVerticalScroll2::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoVerticalScroll2", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoVerticalScroll2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  smallBt->Show(hwnd, kUpId);
  largeBt->Show(hwnd, kDownId);
  srider->Show(hwnd, kThumbId);
  return VoBitMapControl::OnCreate(hwnd, wParam, lParam);
}

int VoVerticalScroll2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  Draw();
  RECT client;
  GetClientRect(hwnd, &client);
  smallBt->Move(0, 0, SCROLLMARGE, SCROLLMARGE, 0);
  largeBt->Move(0, client.bottom - SCROLLMARGE, SCROLLMARGE, SCROLLMARGE, 0);
  SriderPositionUpdate();
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

int VoVerticalScroll2::GetRange() {
  RECT client = {0, 0, 0, 0};
  if (hWnd) GetClientRect(hWnd, &client);
  return client.bottom - smallBt->GetHeight() - largeBt->GetHeight();
}

void VoVerticalScroll2::SriderPositionUpdate() {
  int track = GetRange();
  int length = track - (maximum - minimum);
  if (length < kVoScrollThumbFloor) length = kVoScrollThumbFloor;
  int offset = VoScrollThumbOffset(track, length, position, maximum);
  int thumbTop = SCROLLMARGE + offset;
  if (SCROLLMARGE + offset + length > largeBt->GetTop()) thumbTop = largeBt->GetTop() - length;
  if (srider->GetHWND()) srider->Move(srider->GetLeft(), thumbTop, kThumbThickness, length, 0);
}

int VoVerticalScroll2::GetSridMinRimit() { return srider->GetTop() - smallBt->GetHeight(); }
int VoVerticalScroll2::GetSridMaxRimit() { return largeBt->GetTop() - srider->GetTop() - srider->GetHeight(); }

int VoVerticalScroll2::OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return PressAt(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam, lParam, true);
}

int VoVerticalScroll2::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragTo(hwnd, true); }

// ---- horizontal ----

VoHorizonScroll2::VoHorizonScroll2(char* caption, int x, int y, int width, int height)
    : VoScrollControl2(caption, x, y, width, height) {
  smallBt = CreateVoPanelScrollButtonElement(kLeft, 0, 0, SCROLLMARGE, SCROLLMARGE);
  smallBt->SetPoint(kLeftId);
  largeBt = CreateVoPanelScrollButtonElement(kRight, 0, 0, SCROLLMARGE, SCROLLMARGE);
  largeBt->SetPoint(kRightId);
  srider = CreateVoPanelScrollSliderElement(kThumb, 0, 1, kVoScrollThumbFloor, kThumbThickness);
}

VoHorizonScroll2::~VoHorizonScroll2() {}

void VoHorizonScroll2::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoHorizonScroll2", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoHorizonScroll2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  smallBt->Show(hwnd, kLeftId);
  largeBt->Show(hwnd, kRightId);
  srider->Show(hwnd, kThumbId);
  return VoBitMapControl::OnCreate(hwnd, wParam, lParam);
}

int VoHorizonScroll2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  Draw();
  RECT client;
  GetClientRect(hwnd, &client);
  smallBt->Move(0, 0, SCROLLMARGE, SCROLLMARGE, 0);
  largeBt->Move(client.right - SCROLLMARGE, 0, SCROLLMARGE, SCROLLMARGE, 0);
  SriderPositionUpdate();
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

// The bar's width field: the owner's Move keeps it current.
int VoHorizonScroll2::GetRange() { return width - smallBt->GetWidth() - largeBt->GetWidth(); }

void VoHorizonScroll2::SriderPositionUpdate() {
  int track = GetRange();
  int length = track - (maximum - minimum);
  if (length < kVoScrollThumbFloor) length = kVoScrollThumbFloor;
  int offset = VoScrollThumbOffset(track, length, position, maximum);
  int thumbLeft = SCROLLMARGE + offset;
  if (SCROLLMARGE + offset + length > largeBt->GetLeft()) thumbLeft = largeBt->GetLeft() - length;
  if (srider->GetHWND()) srider->Move(thumbLeft, srider->GetTop(), length, kThumbThickness, 0);
}

int VoHorizonScroll2::GetSridMinRimit() { return srider->GetLeft() - smallBt->GetWidth(); }
int VoHorizonScroll2::GetSridMaxRimit() { return largeBt->GetLeft() - srider->GetLeft() - srider->GetWidth(); }

int VoHorizonScroll2::OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return PressAt(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam, lParam, false);
}

int VoHorizonScroll2::OnSriderMsg(HWND hwnd, UINT, LPARAM) { return DragTo(hwnd, false); }

// ---- table variants ----

namespace {
// After a table bar's step: the hold timer when the position sits at the end it moved toward.
void HoldAtEnd(HWND hwnd, int position, int end, int timer, int period) {
  if (position == end && IsWindow(hwnd)) SetTimer(hwnd, timer, period, nullptr);
}
}  // namespace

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
  minimum = 1;
  maximum = kStartMax;
  position = 1;
  step = 1;
  SriderPositionUpdate();
}

VoTableHorizonScroll::VoTableHorizonScroll(char* caption, int x, int y, int width, int height)
    : VoHorizonScroll2(caption, x, y, width, height) {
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
  minimum = 1;
  maximum = kStartMax;
  position = 1;
  step = 1;
  SriderPositionUpdate();
}
