// Menu bar and menu line: thin drawing and pass-through of the buttons' reports.
#include "base/VoCompat.h"
#include "frame/VoMenuBar.h"

#include "base/VoScopeGuard.h"
#include "window/VoWindowInstance.h"
#include "gdi/VoSharedResources.h"

namespace {
const int kCtrlLeft = 10;

void Line(HDC hdc, COLORREF colour, int x1, int y1, int x2, int y2) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
  VoSelectObject select(hdc, pen);
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}
}  // namespace

// ---- menu bar ----

VoMenuBar::VoMenuBar(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      controlList(new VoControlList()),
      ctrlLeft(kCtrlLeft),
      topBl(1),
      lineBl(1),
      lineCr(GetGray2Cr()) {
  backGroundC->SetDefCr(GetGray3Cr());
}

VoMenuBar::~VoMenuBar() { delete controlList; }

void VoMenuBar::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vomenubar", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

// The line runs to the client's right edge in both cases: the stored width goes stale when
// the owner sizes the window without Move, and a line cut short of the edge shows a gap.
void VoMenuBar::Draw(HDC hdc, RECT* rect) {
  if (!lineBl) return;
  if (topBl) {
    Line(hdc, lineCr, 0, rect->bottom - 1, rect->right, rect->bottom - 1);
  } else {
    Line(hdc, lineCr, 0, 0, rect->right, 0);
  }
}

int VoMenuBar::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) { return VoControl::OnCreate(hwnd, wParam, lParam); }
int VoMenuBar::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) { return VoControl::OnSize(hwnd, wParam, lParam); }

int VoMenuBar::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

int VoMenuBar::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_LBUTTONUP, wParam, lParam);
  return 1;
}

int VoMenuBar::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), BM_SETCHECK, wParam, lParam);
  return 1;
}

// ---- menu line ----

VoMenuLine::VoMenuLine(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {}

VoMenuLine::~VoMenuLine() {}

void VoMenuLine::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("vomenuline", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoMenuLine::Draw(HDC hdc, RECT* rect) {
  {
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(hdc, rect, brush);
  }
  int x = rect->right / 2;
  Line(hdc, penC->GetDefCr(), x, rect->top, x, rect->bottom);
}
