// The eye button shows a password only while it is held. A release that never reaches the
// element would leave the password readable: the host's release may land outside the area,
// another window may take the capture, or the focus may go. So, while the password shows, the
// button watches the host window (a subclass installed at the press and removed when the
// password is masked again) for the loss of the capture or of the focus.
#include "base/VoCompat.h"
#include "canvas/VoPanelPassIconButtonElement.h"

#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelElementHit.h"
#include "gdi/VoSharedResources.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelElementList.h"
#include "window/VoWindowInstance.h"

namespace {
const int kIconPlace = 2;
const int kIconSize = 16;
char kNoText[] = "";
}  // namespace

VoPanelPassIconButtonElement::VoPanelPassIconButtonElement() : passToolInfo(), passTool(nullptr), passElm(nullptr) {
  SetDefIcon(VoGetPasswordViewIcon());
  SetOverIcon(VoGetPasswordViewOverIcon());
  SetSelectIcon(VoGetPasswordViewOverIcon());
  SetDefIconLeft(kIconPlace);
  SetDefIconTop(kIconPlace);
  SetDefIconWidth(kIconSize);
  SetDefIconHeight(kIconSize);
}

VoPanelPassIconButtonElement::~VoPanelPassIconButtonElement() {
  // The linked element may be gone already (the form's list deletes in creation order): only
  // the watch on the host is undone here.
  HWND host = GetHWND();
  if (host && IsWindow(host)) RemoveWindowSubclass(host, WatchHost, (UINT_PTR)this);
  if (passTool && IsWindow(passTool)) DestroyWindow(passTool);
}

void VoPanelPassIconButtonElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelPassIconButtonElement");
  // Shown again: one tooltip window, not one per Show.
  if (passTool && IsWindow(passTool)) DestroyWindow(passTool);
  passTool = nullptr;
  if (!host) return;
  HINSTANCE instance = VoWindowInstance(host);
  passTool = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, host, nullptr, instance, nullptr);
  ZeroMemory(&passToolInfo, sizeof(passToolInfo));
  // The layout every comctl32 version accepts.
  passToolInfo.cbSize = TTTOOLINFOA_V2_SIZE;
  passToolInfo.uFlags = TTF_SUBCLASS;
  passToolInfo.hwnd = host;
  GetClientRect(host, &passToolInfo.rect);
  // The tooltip copies the text; the caption copy it came from does not outlive the next
  // GetCaption, so the kept record does not point at it.
  passToolInfo.lpszText = GetCaption();
  if (passTool) SendMessageA(passTool, TTM_ADDTOOLA, 0, (LPARAM)&passToolInfo);
  passToolInfo.lpszText = kNoText;
}

void VoPanelPassIconButtonElement::RenewToolInfoRect() {
  SetRect(&passToolInfo.rect, GetLeft(), GetTop(), GetLeft() + GetWidth(), GetTop() + GetHeight());
  if (passTool) SendMessageA(passTool, TTM_NEWTOOLRECTA, 0, (LPARAM)&passToolInfo);
}

void VoPanelPassIconButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  DrawVoIconButtonX(dc, &r, GetPenC(), GetBackGroundC(), enableIcon, selectIcon, overIcon, defIcon, isSelect(),
                    isMouseOver(), isEnable(), defIconLeft, defIconTop, defIconWidth, defIconHeight);
}

int VoPanelPassIconButtonElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isSelect(1);
  if (passElm) {
    passElm->SetViewPass(1);
    if (passElm->GetMemHDC()) passElm->Draw(passElm->GetMemHDC());
    if (host && IsWindow(host)) {
      // Held, the release comes to the host wherever the pointer is then.
      if (GetCapture() != host) SetCapture(host);
      SetWindowSubclass(host, WatchHost, (UINT_PTR)this, (DWORD_PTR)this);
    }
  }
  if (host) InvalidateRect(host, nullptr, FALSE);
  return 1;
}

int VoPanelPassIconButtonElement::OnLButtonUp(HWND host, WPARAM, LPARAM) {
  bool inside = host && VoCursorStrictlyInside(this, host);
  Conceal();
  if (host && GetCapture() == host) ReleaseCapture();
  if (isEnable()) {
    isSelect(0);
    if (inside) {
      WORD id = LOWORD((UINT_PTR)GetHMenu());
      SendToForm(id);
      SendToListener(id);
    }
  }
  if (host) InvalidateRect(host, nullptr, FALSE);
  return 1;
}

int VoPanelPassIconButtonElement::OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) {
  Conceal();
  return VoPanelControlElement::OnKillFocus(host, wParam, lParam);
}

void VoPanelPassIconButtonElement::Conceal() {
  HWND host = GetHWND();
  if (host && IsWindow(host)) RemoveWindowSubclass(host, WatchHost, (UINT_PTR)this);
  if (!passElm || !passElm->GetViewPass()) return;
  passElm->SetViewPass(0);
  if (passElm->GetMemHDC()) passElm->Draw(passElm->GetMemHDC());
  if (host && IsWindow(host)) InvalidateRect(host, nullptr, FALSE);
}

LRESULT CALLBACK VoPanelPassIconButtonElement::WatchHost(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                         UINT_PTR id, DWORD_PTR data) {
  VoPanelPassIconButtonElement* button = (VoPanelPassIconButtonElement*)data;
  switch (message) {
    case WM_CAPTURECHANGED: {
      // Taking again the capture the host holds is no loss.
      if ((HWND)lParam != hwnd) button->Conceal();
      return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    case WM_KILLFOCUS: {
      button->Conceal();
      return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    case WM_NCDESTROY: {
      RemoveWindowSubclass(hwnd, WatchHost, id);
      return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    default: {
      return DefSubclassProc(hwnd, message, wParam, lParam);
    }
  }
}

VoPanelPassIconButtonElement* VoPanelElementList::CreateVoPanelPassIconButtonElement(char* name, int x, int y,
                                                                                     int width, int height) {
  return CreateElementOf<VoPanelPassIconButtonElement>(name, x, y, width, height);
}
