// Line, table line and ruled line elements: their segments and the ruled line's switch.
#include "base/VoCompat.h"
#include "canvas/VoPanelLineElements.h"

#include <cstring>

#include "base/VoScopeGuard.h"
#include "canvas/VoPanelElementHit.h"
#include "window/VoPanelElementList.h"

namespace {
// The geometric pen with flat ends that the ruled line's rule is drawn with.
const DWORD kGeometricFlat = PS_GEOMETRIC | PS_ENDCAP_FLAT;
}  // namespace

// A solid pen one pixel wide. The pattern is zeroed and cStyle is 0, so no user dashes are used
// until both are set.
VoPanelLineElement::VoPanelLineElement() : penStyle(PS_SOLID), penWidth(1), myPenCr(0), vertical(0), cStyle(0) {
  memset(pStyle, 0, sizeof(pStyle));
}

void VoPanelLineElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelLineElement");
}

void VoPanelLineElement::SetVertical(int v) { vertical = v; }
void VoPanelLineElement::SetPenStyle(int style) { penStyle = style; }
void VoPanelLineElement::SetPenWidth(int w) { penWidth = w; }
void VoPanelLineElement::SetMyPenCr(COLORREF cr) { myPenCr = cr; }

void VoPanelLineElement::DrawSegment(HDC dc, int x0, int y0, int x1, int y1) {
  // The colour is the pen colours' default; myPenCr is not used for plain segments.
  VoGdiObject<HPEN> pen(CreatePen(penStyle, penWidth, GetPenC()->GetDefCr()));
  // It is declared after the pen, so by reverse destruction order it leaves scope before the pen
  // does.
  VoSelectObject select(dc, pen);
  // Back to the start as well, so that both end pixels are drawn.
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  LineTo(dc, x0, y0);
}

void VoPanelLineElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (isHidden()) return;
  int x0 = GetLeft() - GetDrawLeft();
  int y0 = GetTop() - GetDrawTop();
  if (vertical) {
    // Example: top 10, height 20 and no scroll draw from y 10 to 29. The horizontal end has no
    // such minus one.
    DrawSegment(dc, x0, y0, x0, GetTop() + GetHeight() - GetDrawTop() - 1);
  } else {
    DrawSegment(dc, x0, y0, GetLeft() + GetWidth() - GetDrawLeft(), y0);
  }
}

VoPanelTableLineElement::VoPanelTableLineElement() : control1(nullptr), control2(nullptr) {}

void VoPanelTableLineElement::Show(HWND area, int id) {
  VoPanelLineElement::Show(area, id);
  SetMyClassName("VoPanelTableLineElement");
}

void VoPanelTableLineElement::SetControl1(VoPanelControlElement* e) { control1 = e; }
void VoPanelTableLineElement::SetControl2(VoPanelControlElement* e) { control2 = e; }

void VoPanelTableLineElement::Draw(HDC dc) {
  // The own line is drawn first, then the followed edge.
  VoPanelLineElement::Draw(dc);
  if (isHidden()) return;
  // control1 is preferred; control2 is used only while control1 is null.
  VoPanelControlElement* c = control1 ? control1 : control2;
  if (c == nullptr) {
    // No control to follow: the segment degenerates to the corner point.
    DrawSegment(dc, 0, 0, 0, 0);
    return;
  }
  // Each control is read with its own scroll offsets, so the rule follows the cell.
  int l = c->GetLeft() - c->GetDrawLeft();
  int t = c->GetTop() - c->GetDrawTop();
  int r = l + c->GetWidth();
  int b = t + c->GetHeight();
  bool first = c == control1;
  if (vertical) {
    // Example: control1 at left 40, scroll 10 and width 30 gives l 30 and r 60, so the vertical
    // rule runs at x 60 from t to b - 1.
    int x = first ? r : l;
    DrawSegment(dc, x, t, x, b - 1);
  } else {
    int y = first ? b : t;
    DrawSegment(dc, l, y, r, y);
  }
}

VoPanelKeisenLineElement::VoPanelKeisenLineElement() {}

void VoPanelKeisenLineElement::Show(HWND area, int id) {
  VoPanelLineElement::Show(area, id);
  SetMyClassName("VoPanelKeisenLineElement");
}

void VoPanelKeisenLineElement::Draw(HDC dc) {
  // The line is drawn before the box, so the box paints over it where they overlap.
  VoPanelLineElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  COLORREF penCr, backCr;
  // Disabled wins over hover. The select flag does not change the box colours; it only decides
  // whether the rule is drawn.
  if (!isEnable()) {
    penCr = GetPenC()->GetEnableCr();
    backCr = GetBackGroundC()->GetEnableCr();
  } else if (isMouseOver()) {
    penCr = GetPenC()->GetOverCr();
    backCr = GetBackGroundC()->GetOverCr();
  } else {
    penCr = GetPenC()->GetDefCr();
    backCr = GetBackGroundC()->GetDefCr();
  }
  {
    // These sit in their own block so that the box's pen and brush go out of scope before the
    // rule's are made.
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penCr));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backCr));
    VoSelectObject selectPen(dc, pen);
    VoSelectObject selectBrush(dc, brush);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  }
  // A disabled ruled line never shows its rule, even while it is switched on.
  if (!isEnable() || !isSelect()) return;
  LOGBRUSH lb = {BS_SOLID, myPenCr, 0};
  // A custom dash pattern is valid only with the user style; other styles take none.
  bool user = penStyle == PS_USERSTYLE && cStyle > 0;
  // A geometric pen in myPenCr at penWidth. The dash array and its count go in only with the user
  // style and a count above 0.
  VoGdiObject<HPEN> rule(
      ExtCreatePen(kGeometricFlat | (DWORD)penStyle, penWidth, &lb, user ? (DWORD)cStyle : 0, user ? pStyle : nullptr));
  VoGdiObject<HBRUSH> ruleBrush(CreateSolidBrush(myPenCr));
  VoSelectObject selectRule(dc, rule);
  VoSelectObject selectRuleBrush(dc, ruleBrush);
  if (vertical) {
    // Example: left 10 and right 31 give x = 10 + 21 / 2 = 20.
    int x = r.left + (r.right - r.left) / 2;
    MoveToEx(dc, x, r.top, nullptr);
    LineTo(dc, x, r.bottom);
  } else {
    int y = r.top + (r.bottom - r.top) / 2;
    MoveToEx(dc, r.left, y, nullptr);
    LineTo(dc, r.right, y);
  }
}

int VoPanelKeisenLineElement::OnLButtonDown(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isOnLbtDown(1);
  // Each enabled press flips the rule on or off.
  isSelect(isSelect() ? 0 : 1);
  // The area gets WM_COMMAND with the command id in the low word and this element as lParam,
  // before the listener is told.
  SendMessageA(area, WM_COMMAND, MAKEWPARAM(LOWORD((UINT_PTR)GetHMenu()), 0), (LPARAM)this);
  SendToListener(kVoElementValueChanged);
  return 1;
}

int VoPanelKeisenLineElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  // A disabled release leaves the press flag as it was.
  if (isEnable()) isOnLbtDown(0);
  return 1;
}

VoPanelLineElement* VoPanelElementList::CreateVoPanelLineElement(char* name, int x, int y, int width, int height) {
  return CreateElementOf<VoPanelLineElement>(name, x, y, width, height);
}

VoPanelTableLineElement* VoPanelElementList::CreateVoPanelTableLineElement(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelTableLineElement>(name, x, y, width, height);
}

VoPanelKeisenLineElement* VoPanelElementList::CreateVoPanelKeisenLineElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelKeisenLineElement>(name, x, y, width, height);
}
