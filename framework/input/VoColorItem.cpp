// Colour items keep three views of one colour in step: the COLORREF, its pen and brush, and
// the "r,g,b" text that is both the caption (the item's value) and the tool tip.
#include "base/VoCompat.h"
#include "input/VoColorItem.h"

#include <commdlg.h>
#include <cstdio>

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "frame/VoSetsumeiPopup.h"
#include "input/VoIconButtonX.h"
#include "input/VoItemPopup.h"
#include "window/VoHitTest.h"
#include "window/VoWindowInstance.h"

namespace {
// Every chooser opens the dialog through this one slot, never ChooseColorA by name.
VoColorDialogProc sColorDialog = ChooseColorA;

// Subclass id given to both SetWindowSubclass and RemoveWindowSubclass; this procedure and this id
// together name the subclass, so removal takes off only what OnLButtonUp added.
const UINT_PTR kColorOkSubclass = 0x436F6C4F;

// Wine's colour dialog asks its owner whether OK may close it (the registered COLOROKSTRING
// message: non-zero keeps the dialog open). The framework's procedure answers 1 to every
// message it does not know, which would make OK do nothing, so while the dialog is up its
// owner (the chooser's top-level window) answers that one question here: the colour is accepted.
LRESULT CALLBACK AcceptColorOk(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Registered on the first message only; the same string gives the same message number for the
  // whole session, so the cached value stays right.
  static const UINT kColorOk = RegisterWindowMessageA(COLOROKSTRINGA);
  if (msg == kColorOk) return 0;
  return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

// Returns the previous procedure so a caller can put it back; a null proc is stored as
// ChooseColorA, so the slot is never null when a chooser calls it.
VoColorDialogProc VoSetColorDialog(VoColorDialogProc proc) {
  VoColorDialogProc previous = sColorDialog;
  sColorDialog = proc ? proc : ChooseColorA;
  return previous;
}

// The item starts black: the caption, pen, brush and valueText all stand for 0,0,0, and hTool
// stays null until ShowAs.
VoColorItem::VoColorItem(char* caption, int x, int y, int width, int height)
    : VoStateControl(caption, x, y, width, height),
      myColor(0),
      myPen(nullptr),
      myBrush(nullptr),
      toolInfo(),
      hTool(nullptr) {
  backGroundC->SetDefCr(RGB(255, 255, 255));
  SetCaption((char*)"0,0,0");
  RemakePenBrush();
  snprintf(valueText, sizeof(valueText), "0,0,0");
}

VoColorItem::~VoColorItem() {
  DeleteObject(myPen);
  DeleteObject(myBrush);
}

// Old handles are deleted before new ones are made; on the constructor's first call both are null
// and nothing is deleted.
void VoColorItem::RemakePenBrush() {
  if (myPen) DeleteObject(myPen);
  if (myBrush) DeleteObject(myBrush);
  myPen = CreatePen(PS_SOLID, 1, myColor);
  myBrush = CreateSolidBrush(myColor);
}

// The tool tip is made only once the item's window exists, owned by it; its text points into
// valueText, which RenewToolInfo rewrites in place.
void VoColorItem::ShowAs(const char* className, HWND parent, int id) {
  VoShowChild(this, className, parent, id);
  if (!hWnd) return;
  hTool = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, hWnd, nullptr, VoWindowInstance(parent), nullptr);
  toolInfo.cbSize = TTTOOLINFOA_V1_SIZE;
  toolInfo.uFlags = TTF_SUBCLASS;
  toolInfo.hwnd = hWnd;
  GetClientRect(hWnd, &toolInfo.rect);
  toolInfo.lpszText = valueText;
  if (hTool) SendMessageA(hTool, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
}

void VoColorItem::Show(HWND parent, int id) { ShowAs("vocoloritem", parent, id); }

int VoColorItem::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoColorItem::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  return 1;
}

// Colour first, then pen and brush, then text: RenewToolInfo reads the channels back from myColor,
// so it must follow the store. Nothing is repainted here; callers invalidate.
void VoColorItem::SetMyCR(COLORREF cr) {
  myColor = cr;
  RemakePenBrush();
  RenewToolInfo();
}

// For example (300, -5, 128) is stored as RGB(255, 0, 128), and the caption becomes "255,0,128".
void VoColorItem::SetMyCR(int red, int green, int blue) {
  SetMyCR(RGB(VoClampChannel(red), VoClampChannel(green), VoClampChannel(blue)));
}

void VoColorItem::SetRGBs(char* text) {
  int r, g, b;
  VoParseRGBs(text, &r, &g, &b);
  SetMyCR(r, g, b);
}

// SetRGBs leaves the clamped form as caption, while SetInitCaption gets the text as passed:
// "300,0,0" gives colour and caption 255,0,0 but hands "300,0,0" on.
void VoColorItem::SetInitRGBs(char* text) {
  SetRGBs(text);
  SetInitCaption(text);
}

void VoColorItem::RenewToolInfo() {
  snprintf(valueText, sizeof(valueText), "%d,%d,%d", GetRmyColor(), GetGmyColor(), GetBmyColor());
  SetCaption(valueText);
  toolInfo.lpszText = valueText;
  if (hTool) {
    // Registered again, not twice: the old record goes first.
    SendMessageA(hTool, TTM_DELTOOLA, 0, (LPARAM)&toolInfo);
    SendMessageA(hTool, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
  }
}

// Select colours win over hover colours. The state pen and brush live in an inner block so they
// are deselected and deleted before the item's own are selected; the colour fills a rectangle
// inset 2 pixels, 2,2 to 18,18 in a 20 by 20 client.
void VoColorItem::Draw(HDC hdc, RECT*) {
  RECT r;
  GetClientRect(hWnd, &r);
  COLORREF penCr = penC->GetDefCr(), backCr = backGroundC->GetDefCr();
  if (isSelect()) {
    penCr = penC->GetSelectCr();
    backCr = backGroundC->GetSelectCr();
  } else if (isMouseOver()) {
    penCr = penC->GetOverCr();
    backCr = backGroundC->GetOverCr();
  }
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penCr));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backCr));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Rectangle(hdc, r.left, r.top, r.right, r.bottom);
  }
  VoSelectObject selectPen(hdc, myPen);
  VoSelectObject selectBrush(hdc, myBrush);
  Rectangle(hdc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
}

VoColorItemChooser::VoColorItemChooser(char* caption, int x, int y, int width, int height)
    : VoColorItem(caption, x, y, width, height) {}

void VoColorItemChooser::Show(HWND parent, int id) { ShowAs("vocoloritemchooser", parent, id); }

// The selection flips on every release, whether or not a colour is chosen. rgbResult is black
// under CC_RGBINIT, so the dialog opens on black, not on the item's current colour.
int VoColorItemChooser::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  onLbtDown = 0;
  isSelect(!isSelect());
  // The custom colours start white in each call; they are not kept between calls.
  COLORREF custom[16];
  for (COLORREF& c : custom) c = RGB(255, 255, 255);
  CHOOSECOLORA choose = {};
  choose.lStructSize = sizeof(choose);
  HWND owner = VoModalOwner(hwnd);
  choose.hwndOwner = owner;
  choose.rgbResult = RGB(0, 0, 0);
  choose.lpCustColors = custom;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN;
  // On before the modal call and off after it, so the owner answers the OK question only while
  // this dialog is up.
  SetWindowSubclass(owner, AcceptColorOk, kColorOkSubclass, 0);
  BOOL chosen = sColorDialog(&choose);
  // A window destroyed meanwhile took its subclasses with it.
  if (IsWindow(owner)) RemoveWindowSubclass(owner, AcceptColorOk, kColorOkSubclass);
  if (!chosen) return 0;
  // The item's window may have gone while the dialog was up; then nothing more is done.
  if (!IsWindow(hwnd)) return 1;
  SetMyCR(choose.rgbResult);
  // Listeners are told after the colour is stored, so GetMyCR already gives the new one; the
  // notification may destroy the window, hence the check before repainting.
  VoNotifyClick(this, hwnd);
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

VoColorItemChooserPopup::VoColorItemChooserPopup(char* caption, int x, int y, int width, int height)
    : VoColorItemChooser(caption, x, y, width, height), Popupable() {}

VoColorItemChooserPopup::~VoColorItemChooserPopup() {}
void VoColorItemChooserPopup::Show(HWND parent, int id) { ShowAs("vocoloritemchooserpopup", parent, id); }

int VoColorItemChooserPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return popOnCreate(hwnd, wParam, lParam);
}

int VoColorItemChooserPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  return popOnSize(hwnd, wParam, lParam);
}

int VoColorItemChooserPopup::OnMouseMove(HWND hwnd, WPARAM, LPARAM) { return VoRunPopupHover(this, this, hwnd, true); }

int VoColorItemChooserPopup::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return popOnTimer(hwnd, wParam, lParam);
}

int VoColorItemChooserPopup::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return popOnKillFocus(hwnd, wParam, lParam);
}

VoColorItemICon::VoColorItemICon(char* caption, int x, int y, int width, int height)
    : VoColorItem(caption, x, y, width, height), IconWriter() {
  SetDefIconLeft(3);
  SetDefIconTop(2);
  SetDefIconWidth(16);
  SetDefIconHeight(16);
}

VoColorItemICon::~VoColorItemICon() {}
void VoColorItemICon::Show(HWND parent, int id) { ShowAs("VoColorItemICon", parent, id); }

// Only hover changes the frame colours; the icon sits at 3,2 at 16 by 16, and the colour shows as
// a bar near the bottom, from y 19 to 22 in a client 24 high.
void VoColorItemICon::Draw(HDC hdc, RECT*) {
  RECT r;
  GetClientRect(hWnd, &r);
  bool over = isMouseOver() != 0;
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, over ? penC->GetOverCr() : penC->GetDefCr()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(over ? backGroundC->GetOverCr() : backGroundC->GetDefCr()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Rectangle(hdc, r.left, r.top, r.right, r.bottom);
  }
  if (GetDefIcon()) DrawIconEx(hdc, 3, 2, GetDefIcon(), 16, 16, 0, nullptr, DI_NORMAL);
  VoSelectObject selectPen(hdc, myPen);
  VoSelectObject selectBrush(hdc, myBrush);
  Rectangle(hdc, r.left + 2, r.bottom - 5, r.right - 2, r.bottom - 2);
}

// No dialog opens here: the selection flips and listeners are told only when the release is
// strictly inside the window; it is repainted either way.
int VoColorItemICon::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  onLbtDown = 0;
  if (VoCursorStrictlyInside(hwnd, width, height)) {
    isSelect(!isSelect());
    VoNotifyClick(this, hwnd);
  }
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}
