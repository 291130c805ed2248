// Spin buttons and the communication progress box.
#include "base/VoCompat.h"
#include "frame/VoUpDownBt.h"

#include <initializer_list>

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include "window/VoHeldRepeat.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoWindowInstance.h"

namespace {
// Caption for the two spin buttons, which draw no text.
char kNoName[] = "";

struct TriangleShape {
  int kind;
  POINT points[3];
};
// An 8 by 4 triangle at a fixed place in the button, not centred.
const TriangleShape kTriangles[] = {
    {kVoSpinUp, {{12, 5}, {8, 9}, {16, 9}}},
    {kVoSpinDown, {{12, 9}, {8, 5}, {16, 5}}},
};

// Copies the triangle of kind into out. An unknown kind, such as kNoArrow, returns false and
// leaves out untouched.
bool TriangleOf(int kind, POINT out[3]) {
  for (const TriangleShape& t : kTriangles) {
    if (t.kind != kind) continue;
    for (int i = 0; i < 3; ++i) out[i] = t.points[i];
    return true;
  }
  return false;
}

}  // namespace

// ---- one spin button ----

VoUpDownBtElement::VoUpDownBtElement(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      point(kNoArrow),
      time(kFirstPeriod),
      polpenC(new Colorable()),
      polbuckC(new Colorable()) {
  // Zeroed so that a button whose kind has no triangle keeps a defined set of points.
  for (POINT& p : triangle) p = POINT{0, 0};
  backGroundC->SetDefCr(RGB(255, 255, 255));
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
}

VoUpDownBtElement::~VoUpDownBtElement() {
  delete polbuckC;
  delete polpenC;
}

void VoUpDownBtElement::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voupdownbtelement", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoUpDownBtElement::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The triangle is fixed at creation, so SetPoint has to come before Show. For the up kind the
  // apex is at (12, 5) and the base runs from x 8 to 16 on row 9.
  TriangleOf(point, triangle);
  return VoControl::OnCreate(hwnd, wParam, lParam);
}

// Draw covers the whole client: erasing first would only flicker.
int VoUpDownBtElement::OnEraseBkgnd(HWND, WPARAM, LPARAM) { return 1; }

// Pressed, else hover, else normal, as the scroll arrows.
void VoUpDownBtElement::Draw(HDC hdc, RECT* rect) {
  VoDrawState state = VoPickDrawState(1, isSelect(), 0, 0, isMouseOver());
  POINT probe[3];
  // The probe only counts the points: a kind without a triangle passes 0 points, so no arrow is
  // drawn.
  int nPoints = TriangleOf(point, probe) ? 3 : 0;
  VoDrawArrowFace(hdc, *rect, penC, backGroundC, triangle, nPoints, polpenC, polbuckC, state);
}

int VoUpDownBtElement::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // Capture keeps the button up message coming to this button even if the mouse leaves it while
  // held.
  SetCapture(hwnd);
  select = 1;
  InvalidateRect(hwnd, nullptr, FALSE);
  // The first report goes out at once. LOWORD of hMenu is the id the pair gave the button, 32910
  // or 32911.
  SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd);
  // The parent's answer may have destroyed the pair.
  if (!IsWindow(hwnd)) return 1;
  // The repeat starts at the current period, 150 ms after a fresh start.
  SetTimer(hwnd, kRepeatTimer, time, nullptr);
  return 1;
}

int VoUpDownBtElement::OnTimer(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam != kRepeatTimer) return 1;
  // Other timers are ignored. Each repeat shortens the period by 10 ms, so from 150 ms it reaches
  // the 10 ms floor after 14 repeats.
  VoHeldRepeatTick(hwnd, kRepeatTimer, &time, {kFirstPeriod, kPeriodStep, kShortestPeriod},
                   [&] { SendMessageA(GetParent(hwnd), WM_COMMAND, LOWORD((UINT_PTR)hMenu), (LPARAM)hwnd); });
  return 1;
}

int VoUpDownBtElement::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  // The timer is not killed here. The next tick finds the button up and stops it, as OnTimer
  // describes.
  if (GetCapture() == hwnd) ReleaseCapture();
  select = 0;
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

// ---- the pair ----

VoUpDownBt::VoUpDownBt(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      upBt(new VoUpDownBtElement(kNoName, 0, 0, width, kButtonHeight)),
      downBt(new VoUpDownBtElement(kNoName, 0, kButtonHeight - 1, width, kButtonHeight)) {
  upBt->SetPoint(kVoSpinUp);
  downBt->SetPoint(kVoSpinDown);
  // Both button frames use the library's second grey.
  upBt->GetPenC()->SetDefCr(GetGray2Cr());
  downBt->GetPenC()->SetDefCr(GetGray2Cr());
}

VoUpDownBt::~VoUpDownBt() {
  VoDestroyOwnWindow(downBt);
  delete downBt;
  VoDestroyOwnWindow(upBt);
  delete upBt;
}

void VoUpDownBt::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voupdownbt", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

int VoUpDownBt::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int rc = VoControl::OnCreate(hwnd, wParam, lParam);
  // The ids are fixed whatever id the pair itself was shown with, so they are the commands the
  // parent receives.
  upBt->Show(hwnd, kVoSpinUp);
  downBt->Show(hwnd, kVoSpinDown);
  return rc;
}

int VoUpDownBt::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  RECT client;
  GetClientRect(hwnd, &client);
  // A button whose window failed to appear keeps its place for nothing; Move would complain.
  if (upBt->GetHWND()) upBt->Move(0, 0, client.right, kButtonHeight, 1);
  if (downBt->GetHWND()) {
    // For example, with the up button at top 0 and height 13, the down button goes to 12, the same
    // size as the up button.
    downBt->Move(0, upBt->GetTop() + upBt->GetHeight() - 1, upBt->GetWidth(), upBt->GetHeight(), 1);
  }
  return 1;
}

int VoUpDownBt::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // wParam is passed on unchanged, so the parent sees the buttons' own ids and, in lParam, the
  // button's window.
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

// ---- communication progress box ----

VoTusinProgress::VoTusinProgress(char* caption, int x, int y, int width, int height)
    : VoBitMapControl(caption, x, y, width, height) {
  // The progress box is filled with the library's first grey.
  backGroundC->SetDefCr(GetGray1Cr());
}

VoTusinProgress::~VoTusinProgress() {}

void VoTusinProgress::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("votusinprogress", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

void VoTusinProgress::Draw() {
  if (!memHDC) return;
  // The bitmap's size, not the window's: the first WM_SIZE comes before the window handle is
  // stored.
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  // The shared pen belongs to the library: selected, never deleted.
  VoSelectObject selectPen(memHDC, GetGray2Pen());
  VoSelectObject selectBrush(memHDC, brush);
  // Rectangle draws the frame with the selected pen and fills the inside with the selected brush
  // in one call.
  Rectangle(memHDC, 0, 0, bitWidth, bitHeight);
}
