// Icon elements. The icon button acts on the press: its notification is sent while a push
// button shows selected, so the form's handler sees which button it was, and the button is
// plain again when the handler returns. The captioned kinds choose one state, in the order
// disabled, selected, over, normal, for the frame, the fill, the text and the icon alike.
#include "base/VoCompat.h"
#include "canvas/VoPanelIconElements.h"

#include <shellapi.h>

#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelElementHit.h"
#include "window/VoElementDraw.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"

namespace {
const int kScreenDivisor = 72;
// Room between the captioned button's icon and its caption.
const int kCaptionGap = 10;
// The plain and file labels place their icon this far below the element's top.
const int kIconDrop = 2;
// The file label's icon offset from the element's left and its width; the constructor sets the
// height to 0.
const int kFileIconLeft = 2;
const int kFileIconWidth = 16;

// The command is the low 16 bits of the value held as the element's menu handle; 0x12345 gives
// 0x2345.
WORD CommandOf(VoPanelControlElement* e) { return LOWORD((UINT_PTR)e->GetHMenu()); }

// Disabled wins over select, and select over hover. Focus is not considered, so a focused label
// draws as normal.
VoDrawState LabelState(VoPanelControlElement* e) {
  if (!e->isEnable()) return VoDrawState::kDisabled;
  if (e->isSelect()) return VoDrawState::kSelect;
  if (e->isMouseOver()) return VoDrawState::kOver;
  return VoDrawState::kNormal;
}

// The disabled state takes the icon GetEnableIcon returns. Every state without a case, focus
// included, takes the default icon.
HICON IconOfState(IconEnableSelectWriter* icons, VoDrawState state) {
  switch (state) {
    case VoDrawState::kDisabled:
      return icons->GetEnableIcon();
    case VoDrawState::kSelect:
      return icons->GetSelectIcon();
    case VoDrawState::kOver:
      return icons->GetOverIcon();
    default:
      return icons->GetDefIcon();
  }
}

void FrameIn(HDC dc, const RECT& r, VoPanelControlElement* e, VoDrawState state) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, VoStateColour(e->GetPenC(), state)));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(VoStateColour(e->GetBackGroundC(), state)));
  VoSelectObject selectPen(dc, pen);
  VoSelectObject selectBrush(dc, brush);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

// The caption in the element's font and the state's text colour, in textRect.
void CaptionIn(HDC dc, RECT textRect, VoPanelControlElement* e, VoDrawState state) {
  Fontable* font = e->GetFontable();
  VoGdiObject<HFONT> hfont(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selectFont(dc, hfont);
  // The old background mode and text colour are restored, so later drawing on the same DC is
  // unaffected.
  int oldMode = SetBkMode(dc, font->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(dc, VoStateColour(font->GetFontC(), state));
  DrawTextA(dc, e->GetCaption(), -1, &textRect, font->GetFormat());
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}
}  // namespace

// ---- icon button ----

VoPanelIconButtonElement::VoPanelIconButtonElement() : selectSwitch(0) {}

VoPanelIconButtonElement::~VoPanelIconButtonElement() {}

void VoPanelIconButtonElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelIconButtonElement");
}

// Every change of hover, entering or leaving, sends kVoAreaToolText to the element's own window,
// with the element in lParam. Nothing is sent before the element has a window.
void VoPanelIconButtonElement::isMouseOver(int over) {
  VoPanelControlElement::isMouseOver(over);
  if (GetHWND()) SendMessageA(GetHWND(), WM_COMMAND, kVoAreaToolText, (LPARAM)this);
}

void VoPanelIconButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  // Centres the icon in the element. A width of 40 with a 16-pixel icon gives 20 − 8 = 12.
  int iconX = GetWidth() / 2 - defIconWidth / 2;
  int iconY = GetHeight() / 2 - defIconHeight / 2;
  DrawVoIconButtonX(dc, &r, GetPenC(), GetBackGroundC(), enableIcon, selectIcon, overIcon, defIcon, isSelect(),
                    isMouseOver(), isEnable(), iconX, iconY, defIconWidth, defIconHeight);
}

// With selectSwitch at 0 (push), the button is selected, the form then the listener are told, and
// it is unselected before returning. Otherwise it toggles and stays toggled. A disabled button
// swallows the press.
int VoPanelIconButtonElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  if (selectSwitch == 0) {
    isSelect(1);
  } else {
    isSelect(isSelect() ? 0 : 1);
  }
  SendToForm(CommandOf(this));
  SendToListener(CommandOf(this));
  if (selectSwitch == 0) isSelect(0);
  return 1;
}

int VoPanelIconButtonElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  if (isEnable() && selectSwitch == 0) isSelect(0);
  return 1;
}

// The second click of a double click acts as a press too, so a toggle flips again and a push
// button notifies again.
int VoPanelIconButtonElement::OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam) {
  return OnLButtonDown(area, wParam, lParam);
}

// ---- icon button with caption ----

VoPanelIconButtonLabelElement::VoPanelIconButtonLabelElement() : mojiRect{-2, 2, 0, 12} {}

VoPanelIconButtonLabelElement::~VoPanelIconButtonLabelElement() {}

void VoPanelIconButtonLabelElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelIconButtonLabelElement");
}

// The caption starts after the icon and a 10-pixel gap, or at the left edge when the state has no
// icon. With icon left 4 and width 16, the text starts 30 pixels in, plus the indent.
void VoPanelIconButtonLabelElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  VoDrawState state = LabelState(this);
  FrameIn(dc, r, this, state);
  int textLeft = r.left;
  HICON icon = IconOfState(this, state);
  if (icon) {
    DrawIconEx(dc, r.left + defIconLeft, r.top + defIconTop, icon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
    textLeft = r.left + defIconLeft + defIconWidth + kCaptionGap;
  }
  RECT text = {textLeft + GetFontable()->GetLeftIndent(), r.top, r.right, r.bottom};
  CaptionIn(dc, text, this, state);
}

int VoPanelIconButtonLabelElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  if (isEnable()) isSelect(1);
  return 1;
}

// The command goes out only on a release strictly inside, so pressing and dragging off cancels it,
// unlike the icon button, which acts on the press.
int VoPanelIconButtonLabelElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isSelect(0);
  if (area && VoCursorStrictlyInside(this, area)) {
    SendToForm(CommandOf(this));
    SendToListener(CommandOf(this));
  }
  return 1;
}

// ---- plain icon label ----

VoPanelIconLabelElement::VoPanelIconLabelElement() {
  path[0] = '\0';
  SetMyClassName("VoPanelIconLabelElement");
}

VoPanelIconLabelElement::~VoPanelIconLabelElement() {}

void VoPanelIconLabelElement::SetPath(const char* text) { VoStrCopyTo(path, text); }

// Draws no frame or caption, only the icon.
void VoPanelIconLabelElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (!defIcon) return;
  // The position is recomputed at each drawing and stored over defIconLeft/defIconTop. With left
  // 100, width 40, icon 16 and draw left 30, the icon lands at 82.
  defIconLeft = GetLeft() + GetWidth() / 2 - defIconWidth / 2 - GetDrawLeft();
  defIconTop = GetTop() + kIconDrop - GetDrawTop();
  DrawIconEx(dc, defIconLeft, defIconTop, defIcon, defIconWidth, defIconHeight, 0, nullptr, DI_NORMAL);
}

// ---- file icon label ----

VoPanelFileIconLabelElement::VoPanelFileIconLabelElement() {
  SetMyClassName("VoPanelFileIconLabelElement");
  defIconLeft = kFileIconLeft;
  defIconWidth = kFileIconWidth;
  defIconHeight = 0;
}

VoPanelFileIconLabelElement::~VoPanelFileIconLabelElement() {}

// The frame is always drawn, but an empty caption stops before the icon.
void VoPanelFileIconLabelElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  VoDrawState state = LabelState(this);
  FrameIn(dc, r, this, state);
  char* caption = GetCaption();
  if (caption[0] == '\0') return;
  if (defIcon) {
    DrawIconEx(dc, r.left + defIconLeft, r.top + kIconDrop, defIcon, defIconWidth, defIconHeight, 0, nullptr,
               DI_NORMAL);
  }
  // With the default offset 2 and width 16, the text starts 20 pixels past the left edge plus the
  // font indent.
  RECT text = {r.left + GetFontable()->GetLeftIndent() + 2 * defIconLeft + defIconWidth, r.top, r.right, r.bottom};
  CaptionIn(dc, text, this, state);
}

int VoPanelFileIconLabelElement::OnLbuttonDclick(HWND area, WPARAM, LPARAM) {
  // The shell reports its own failures; a path that names nothing is still handed over.
  if (path[0] != '\0') VoShellOpenFile(area, path);
  return 1;
}

// ---- the element list's factories ----

VoPanelIconButtonElement* VoPanelElementList::CreateVoPanelIconButtonElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelIconButtonElement>(name, x, y, width, height);
}

VoPanelIconLabelElement* VoPanelElementList::CreateVoPanelIconLabelElement(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelIconLabelElement>(name, x, y, width, height);
}

VoPanelIconButtonLabelElement* VoPanelElementList::CreateVoPanelIconButtonLabelElement(char* name, int x, int y,
                                                                                       int width, int height) {
  return CreateElementOf<VoPanelIconButtonLabelElement>(name, x, y, width, height);
}

VoPanelFileIconLabelElement* VoPanelElementList::CreateVoPanelFileIconLabelElement(char* name, int x, int y, int width,
                                                                                   int height) {
  return CreateElementOf<VoPanelFileIconLabelElement>(name, x, y, width, height);
}
