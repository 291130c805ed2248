// The register / modify / delete selector.
#include "base/VoCompat.h"
#include "frame/VoTourokuRadioButton.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
char kTourokuText[] = "登録";
char kSyuseiText[] = "修正";
char kSakujyoText[] = "削除";

// The window is destroyed before the object is deleted. IsWindow guards the case where the child
// window already went with its parent.
void DestroyButton(VoButton* button) {
  if (button->GetHWND() && IsWindow(button->GetHWND())) DestroyWindow(button->GetHWND());
  delete button;
}
}  // namespace

// The buttons start with an empty rectangle; OnSize gives them their places. The pen and brush in
// use start as the register pair, matching selectBt.
VoTourokuRadioButton::VoTourokuRadioButton(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      addButton(new VoRadioButtonGroup(kTourokuText, 0, 0, 0, 0)),
      updButton(new VoRadioButton(kSyuseiText, 0, 0, 0, 0)),
      delButton(new VoRadioButton(kSakujyoText, 0, 0, 0, 0)),
      selectBt(kTouroku),
      addPen(CreatePen(PS_SOLID, 1, RGB(135, 206, 250))),
      updPen(CreatePen(PS_SOLID, 1, RGB(238, 238, 0))),
      delPen(CreatePen(PS_SOLID, 1, RGB(205, 0, 0))),
      addBrush(CreateSolidBrush(RGB(240, 248, 255))),
      updBrush(CreateSolidBrush(RGB(255, 255, 224))),
      delBrush(CreateSolidBrush(RGB(255, 174, 185))),
      controlList(new VoControlList()) {
  rectPen = addPen;
  rectBrush = addBrush;
  // The list only holds the three buttons; the destructor deletes them itself and then deletes the
  // list.
  controlList->AddControl(addButton);
  controlList->AddControl(updButton);
  controlList->AddControl(delButton);
}

VoTourokuRadioButton::~VoTourokuRadioButton() {
  DestroyButton(addButton);
  DestroyButton(updButton);
  DestroyButton(delButton);
  DeleteObject(addPen);
  DeleteObject(updPen);
  DeleteObject(delPen);
  DeleteObject(addBrush);
  DeleteObject(updBrush);
  DeleteObject(delBrush);
  delete controlList;
}

void VoTourokuRadioButton::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("votourokuradiobutton", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, instance, nullptr);
}

int VoTourokuRadioButton::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The button ids are fixed: they are the modes the owner reads.
  addButton->Show(hwnd, kTouroku);
  updButton->Show(hwnd, kSyusei);
  delButton->Show(hwnd, kSakujyo);
  // The register button starts checked, to agree with selectBt set in the constructor.
  if (addButton->GetHWND()) SendMessageA(addButton->GetHWND(), BM_SETCHECK, 1, 0);
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoTourokuRadioButton::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // Each button is 50 by 20, 5 pixels from the top, and each starts 5 pixels to the right of the
  // previous one's right edge.
  addButton->Move(10, 5, 50, 20, 1);
  updButton->Move(addButton->GetRight() + 5, 5, 50, 20, 1);
  delButton->Move(updButton->GetRight() + 5, 5, 50, 20, 1);
  return 1;
}

void VoTourokuRadioButton::Draw(HDC hdc, RECT* rect) {
  if (!hdc || !rect) return;
  VoSelectObject selectPen(hdc, rectPen);
  VoSelectObject selectBrush(hdc, rectBrush);
  // The field keeps the mode's colours: the outline uses rectPen and the fill uses rectBrush, with
  // 5-pixel rounded corners.
  RoundRect(hdc, rect->left, rect->top, rect->right, rect->bottom, 5, 5);
}

int VoTourokuRadioButton::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // lParam is the reporting button's window. Only a button that now reads as checked changes the
  // mode, so a notice that a button was unchecked leaves the mode and colours as they were.
  HWND button = (HWND)lParam;
  if (button && button == addButton->GetHWND() && addButton->GetValue()) {
    rectPen = addPen;
    rectBrush = addBrush;
    selectBt = kTouroku;
  } else if (button && button == updButton->GetHWND() && updButton->GetValue()) {
    rectPen = updPen;
    rectBrush = updBrush;
    selectBt = kSyusei;
  } else if (button && button == delButton->GetHWND() && delButton->GetValue()) {
    rectPen = delPen;
    rectBrush = delBrush;
    selectBt = kSakujyo;
  }
  // The buttons stand on the field: they take its new colour too.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  // The notice is passed on to the parent even when no branch matched.
  SendMessageA(GetParent(hwnd), BM_SETCHECK, wParam, lParam);
  return 1;
}

int VoTourokuRadioButton::OnCTLColorStatic(HWND, WPARAM wParam, LPARAM lParam) {
  HDC dc = (HDC)wParam;
  SetBkMode(dc, OPAQUE);
  // The focused child gets the shared background brush; every other child gets the mode's brush.
  HBRUSH brush = ChildBackBrush((HWND)lParam);
  SelectObject(dc, brush);
  LOGBRUSH colour;
  // The text background colour is taken from the brush itself, so text cells match the fill behind
  // them.
  if (GetObjectA(brush, sizeof(colour), &colour)) SetBkColor(dc, colour.lbColor);
  return 1;
}

HBRUSH VoTourokuRadioButton::ChildBackBrush(HWND child) {
  return child && GetFocus() == child ? GetBuckBrush() : rectBrush;
}

LRESULT VoTourokuRadioButton::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only WM_CTLCOLORSTATIC is handled here. For that message the window procedure's return value
  // must be the brush handle, which is why the brush is returned instead of OnCTLColorStatic's 1.
  if (message != WM_CTLCOLORSTATIC) return VoControl::VoControlWndProc(hwnd, message, wParam, lParam);
  OnCTLColorStatic(hwnd, wParam, lParam);
  // A button paints its background with the brush its parent answers: the mode's colour.
  return (LRESULT)ChildBackBrush((HWND)lParam);
}
