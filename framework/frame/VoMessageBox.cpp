// Message box: layout of its chrome, the wrapped message, and bringing the box up and down
// over its dimming shadow. The shadow fades on its own timers; the box only starts them.
#include "base/VoCompat.h"
#include "frame/VoMessageBox.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"

namespace {
char kEmpty[] = "";
char kShadowCaption[] = "OK";
// Margins of the message inside the box: clear of the title bar above and of the buttons
// that derived boxes put below.
const int kTextSide = 20;
const int kTextTop = 60;
const int kTextBottom = 40;

void DestroyAndDelete(VoControl* c) {
  VoDestroyOwnWindow(c);
  delete c;
}
}  // namespace

VoMessageBox::VoMessageBox(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height),
      titleBar(new VoMoveTitleBar(kEmpty, 0, 0, 0, 0)),
      leftBar(new VoFutiBar(kEmpty, 0, 0, 0, 0)),
      topBar(new VoFutiBar(kEmpty, 0, 0, 0, 0)),
      rightBar(new VoFutiBar(kEmpty, 0, 0, 0, 0)),
      bottomBar(new VoFutiBar(kEmpty, 0, 0, 0, 0)),
      modal(1),
      baseHWnd(nullptr),
      shadow(new ShadowPanel(kShadowCaption, 0, 0, 0, 0)),
      panelRect{0, 0, 0, 0} {}

VoMessageBox::~VoMessageBox() {
  DestroyAndDelete(titleBar);
  DestroyAndDelete(leftBar);
  DestroyAndDelete(topBar);
  DestroyAndDelete(rightBar);
  DestroyAndDelete(bottomBar);
  DestroyAndDelete(shadow);
}

void VoMessageBox::ShowAs(const char* className, HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(owner);
  // A popup's menu argument is a menu handle, so the id is only stored.
  hWnd = CreateVoControlWindow(className, caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner, nullptr,
                               instance, nullptr);
}

void VoMessageBox::Show(HWND owner, int id) { ShowAs("vomessagebox", owner, id); }

int VoMessageBox::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnCreate(hwnd, wParam, lParam);
  COLORREF chrome = backGroundC->GetOverCr();
  VoControl* parts[] = {titleBar, leftBar, topBar, rightBar, bottomBar};
  for (VoControl* part : parts) {
    part->GetBackGroundC()->SetDefCr(chrome);
    part->Show(hwnd, 0);
  }
  shadow->Show(baseHWnd, 0);
  if (shadow->GetHWND()) ShowWindow(shadow->GetHWND(), SW_HIDE);
  return 1;
}

int VoMessageBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoControl::OnSize(hwnd, wParam, lParam);
  int w = LOWORD(lParam);
  int h = HIWORD(lParam);
  if (leftBar->GetHWND()) leftBar->Move(0, 0, kEdge, h, TRUE);
  if (rightBar->GetHWND()) rightBar->Move(w - kEdge, 0, kEdge, h, TRUE);
  if (topBar->GetHWND()) topBar->Move(kEdge, 0, w - 2 * kEdge, kEdge, TRUE);
  if (bottomBar->GetHWND()) bottomBar->Move(kEdge, h - kEdge, w - 2 * kEdge, kEdge, TRUE);
  if (titleBar->GetHWND()) titleBar->Move(kEdge, kEdge, w - 2 * kEdge, kTitleHeight, TRUE);
  return 1;
}

void VoMessageBox::Draw(HDC hdc, RECT* rect) {
  {
    RECT all = {0, 0, rect->right, rect->bottom};
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
    FillRect(hdc, &all, brush);
  }
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  RECT text = *rect;
  text.left += kTextSide;
  text.right -= kTextSide;
  text.top += kTextTop;
  text.bottom -= kTextBottom;
  DrawTextA(hdc, caption, -1, &text, DT_WORDBREAK | DT_EDITCONTROL);
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

// A box whose window could not be made has nothing to show: disabling the base window then
// would leave the program locked with no box to close.
void VoMessageBox::ViewMessage() {
  if (!hWnd) return;
  HWND shadowWnd = shadow->GetHWND();
  if (modal) {
    if (shadowWnd) EnableWindow(shadowWnd, FALSE);
    if (baseHWnd) EnableWindow(baseHWnd, FALSE);
  }
  shadow->SetAlpha(kShadowAlpha);
  if (shadowWnd) {
    // A fade-out still running would take the new shadow away again.
    KillTimer(shadowWnd, ShadowPanel::kFadeOutTimer);
    MoveWindow(shadowWnd, panelRect.left, panelRect.top, panelRect.right - panelRect.left,
               panelRect.bottom - panelRect.top, FALSE);
    ShowWindow(shadowWnd, SW_SHOWNOACTIVATE);
    SetTimer(shadowWnd, ShadowPanel::kFadeInTimer, shadow->GetTime(), nullptr);
  }
  ShowWindow(hWnd, SW_SHOW);
}

// The shadow stays disabled from a modal ViewMessage until here, so the base window is given
// back even when the modal flag was cleared while the box was up.
void VoMessageBox::HideMessage() {
  if (!hWnd) return;
  HWND shadowWnd = shadow->GetHWND();
  bool disabledByView = shadowWnd && !IsWindowEnabled(shadowWnd);
  if (modal || disabledByView) {
    if (shadowWnd) EnableWindow(shadowWnd, TRUE);
    if (baseHWnd) EnableWindow(baseHWnd, TRUE);
  }
  if (shadowWnd) {
    // A fade-in tick after the hide would bring the dimming back with no box in front.
    KillTimer(shadowWnd, ShadowPanel::kFadeInTimer);
    SetTimer(shadowWnd, ShadowPanel::kFadeOutTimer, shadow->GetTime(), nullptr);
  }
  ShowWindow(hWnd, SW_HIDE);
}

// The shadow was disabled by a modal ViewMessage and is enabled by HideMessage, so a disabled
// shadow here means the box goes while it is still up in front of a disabled base window.
int VoMessageBox::OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND shadowWnd = shadow->GetHWND();
  if (shadowWnd && IsWindow(shadowWnd) && GetWindowLongPtrA(shadowWnd, GWLP_USERDATA) == (LONG_PTR)shadow) {
    if (!IsWindowEnabled(shadowWnd)) {
      EnableWindow(shadowWnd, TRUE);
      if (baseHWnd && IsWindow(baseHWnd)) EnableWindow(baseHWnd, TRUE);
    }
    KillTimer(shadowWnd, ShadowPanel::kFadeInTimer);
    KillTimer(shadowWnd, ShadowPanel::kFadeOutTimer);
    ShowWindow(shadowWnd, SW_HIDE);
  }
  return VoControl::OnDestroy(hwnd, wParam, lParam);
}
