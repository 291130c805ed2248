// Title bars: drawing of icon and caption, and the drag of the parent window. The drag runs in
// a loop of its own under capture, so the parent follows the cursor even where the pointer
// outruns the bar; every other message is dispatched meanwhile.
#include "base/VoCompat.h"
#include "frame/VoTitleBar.h"

#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCaptureLoop.h"
#include "window/VoHitTest.h"
#include "window/VoWindowInstance.h"
#include "window/VoWindowPlace.h"

namespace {
const COLORREF kCaptionCr = 0x00FFFF;
const int kCaptionIndent = 5;
const int kCaptionPoints = 10;
const unsigned kCaptionFormat = 0x8024;  // single line, vertically centred, end ellipsis, left
const int kIconPlace = 2;
const int kIconSize = 24;

}  // namespace

// ---- plain title bar ----

VoTitleBar::VoTitleBar(char* caption, int x, int y, int width, int height) : VoControl(caption, x, y, width, height) {
  fontable->GetFontC()->SetDefCr(kCaptionCr);
  fontable->SetLeftIndent(kCaptionIndent);
  fontable->SetFontSize(kCaptionPoints);
  fontable->SetFormat(kCaptionFormat);
  fontable->SetVIchi(4);
  fontable->SetHIchi(0);
  defIconLeft = kIconPlace;
  defIconTop = kIconPlace;
  defIconWidth = kIconSize;
  defIconHeight = kIconSize;
}

VoTitleBar::~VoTitleBar() {}

void VoTitleBar::ShowAs(const char* className, HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow(className, caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

void VoTitleBar::Show(HWND parent, int id) { ShowAs("votitlebar", parent, id); }

void VoTitleBar::Draw(HDC hdc, RECT* rect) {
  VoGdiObject<HFONT> font(VoCreateFontFromFontable(hdc, fontable));
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(hdc, fontable->GetFontC()->GetDefCr());
  RECT text = *rect;
  text.left += fontable->GetLeftIndent();
  if (defIcon) {
    DrawIconEx(hdc, defIconLeft, defIconTop, defIcon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
    text.left = fontable->GetLeftIndent() + defIconLeft + defIconWidth;
  }
  DrawTextA(hdc, caption, -1, &text, fontable->GetFormat());
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

// ---- movable title bar ----

VoMoveTitleBar::VoMoveTitleBar(char* caption, int x, int y, int width, int height)
    : VoTitleBar(caption, x, y, width, height),
      clickptLeftIndent(0),
      clickptTopIndent(0),
      normalCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)),
      exitRc1{0, 0, 0, 0},
      exitRc2{0, 0, 0, 0},
      exitHWnd(nullptr) {}

VoMoveTitleBar::~VoMoveTitleBar() {}

void VoMoveTitleBar::Show(HWND parent, int id) { ShowAs("vomovetitlebar", parent, id); }

bool VoMoveTitleBar::OverExit(POINT screen) {
  return VoStrictlyInside(exitRc1, screen) || VoStrictlyInside(exitRc2, screen);
}

int VoMoveTitleBar::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  SetFocus(hwnd);
  // The press's own point: handled late on a busy machine, the cursor has already moved on
  // with the drag, and a grab taken there would leave the window short of the release.
  clickptLeftIndent = GET_X_LPARAM(lParam);
  clickptTopIndent = GET_Y_LPARAM(lParam);
  if (exitHWnd) GetWindowRect(exitHWnd, &exitRc1);
  return 1;
}

int VoMoveTitleBar::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  SetCursor(normalCursor);
  POINT p;
  GetCursorPos(&p);
  if (OverExit(p)) SendMessageA(GetParent(hwnd), WM_COMMAND, kDragEnded, (LPARAM)hwnd);
  return 1;
}

// The grabbed point of the bar goes back under the cursor: the parent moves by the cursor's
// travel since the grabbed point was last under it, whatever the bar's place inside the parent
// and the parent's frame, and keeps its size.
void VoMoveTitleBar::DragStep(HWND hwnd, POINT cursor) {
  HWND parent = GetParent(hwnd);
  POINT grabbed = {clickptLeftIndent, clickptTopIndent};
  ClientToScreen(hwnd, &grabbed);
  RECT r;
  GetWindowRect(parent, &r);
  int dx = cursor.x - grabbed.x, dy = cursor.y - grabbed.y;
  if (dx || dy) VoMoveWindowOnScreen(parent, r.left + dx, r.top + dy, r.right - r.left, r.bottom - r.top, TRUE);
  SetCursor(OverExit(cursor) ? VoGetFrameCursor() : normalCursor);
}

// Presses and releases reach OnLButtonDown and OnLButtonUp through the loop's dispatch; the
// loop itself only follows the moves. It ends once the cursor is off the bar without the button.
int VoMoveTitleBar::OnMouseMove(HWND hwnd, WPARAM, LPARAM) {
  SetCapture(hwnd);
  MSG msg;
  while (VoCaptureLoopNext(hwnd, &msg)) {
    if (msg.message != WM_MOUSEMOVE) {
      if (!VoCaptureLoopDispatch(hwnd, &msg)) return 1;
      continue;
    }
    // The move's own point: read late on a busy machine, the cursor's present place may already
    // lie past the release.
    POINT p = msg.pt;
    if (msg.wParam & MK_LBUTTON) {
      DragStep(hwnd, p);
      continue;
    }
    SetCursor(normalCursor);
    ScreenToClient(hwnd, &p);
    RECT bar;
    GetClientRect(hwnd, &bar);
    if (p.x < 0 || p.x > bar.right || p.y < 0 || p.y > bar.bottom) {
      ReleaseCapture();
      break;
    }
  }
  return 1;
}
