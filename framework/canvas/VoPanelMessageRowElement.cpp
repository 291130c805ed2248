// Message-row element: the two drawing passes over its cells, the cell and row reports and
// the right-click menu; and the panel list entry.
#include "base/VoCompat.h"
#include "canvas/VoPanelMessageRowElement.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelElementHit.h"
#include "gdi/VoSharedResources.h"
#include "lists/VoStringListX.h"
#include "lists/VoTypedListElements.h"
#include "text/VoTextSplit.h"
#include "window/VoPanelElementList.h"

namespace {
const int kMenuOffset = 10;
const int kIconTopGap = 2;
const int kShiftJisCharset = 128;
// Put between the lines of a cell text that holds CR LF, so that it stays on one line.
const char kLineJoin[] = "　";

// The cell text on one line: the lines joined by a full-width space, cut to out's size.
void JoinLines(char* text, char* out, size_t cap) {
  // out is cleared first because the join path only appends to it.
  out[0] = '\0';
  // A text without CR LF is copied as it is, cut to cap.
  if (VoSjisStrStr(text, "\r\n") == nullptr) {
    VoStrCopy(out, cap, text);
    return;
  }
  VoStringListX lines;
  SeparateRNStringList(text, &lines);
  for (VoStringXElement* line = lines.GetFirstElement(); line != nullptr;
       line = static_cast<VoStringXElement*>(line->GetNextElement())) {
    // The separator goes before every line but the first. Each append is bounded by cap, so a long
    // text is cut.
    if (line != lines.GetFirstElement()) VoStrAppend(out, cap, kLineJoin);
    VoStrAppend(out, cap, line->GetStr());
  }
}
}  // namespace

// The cell list is owned and deleted with the element.
VoPanelMessageRowElement::VoPanelMessageRowElement() : mrList(new VoMessageRowListX()), rMenu(0) {}

VoPanelMessageRowElement::~VoPanelMessageRowElement() { delete mrList; }

void VoPanelMessageRowElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelMessageRowElement");
}

void VoPanelMessageRowElement::SetRMenu(int menu) { rMenu = menu; }

void VoPanelMessageRowElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  // Only the vertical scroll applies to the row's top and bottom.
  int t = GetTop() - GetDrawTop();
  int b = GetTop() + GetHeight() - GetDrawTop();
  // Pass 0 draws the scrolling cells and pass 1 the fixed ones, so a fixed cell is painted over
  // any scrolled cell it overlaps.
  for (int fixedPass = 0; fixedPass < 2; ++fixedPass) {
    for (VoListXElement* e = mrList->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
      VoMessageRowElement* cell = static_cast<VoMessageRowElement*>(e);
      if ((cell->IsFix() != 0) == (fixedPass != 0)) DrawCell(dc, cell, t, b);
    }
  }
}

void VoPanelMessageRowElement::DrawCell(HDC dc, VoMessageRowElement* cell, int t, int b) {
  COLORREF penCr, backCr;
  // The element's states outrank the cell's own colours: select first, then selection, then hover.
  if (isSelect()) {
    penCr = GetPenC()->GetSelectCr();
    backCr = GetBackGroundC()->GetSelectCr();
  } else if (isSelection()) {
    penCr = GetPenC()->GetSelectionCr();
    backCr = GetBackGroundC()->GetSelectionCr();
  } else if (isMouseOver()) {
    penCr = GetPenC()->GetOverCr();
    backCr = GetBackGroundC()->GetOverCr();
  } else {
    penCr = cell->GetPenColor();
    backCr = cell->GetBuckColor();
  }
  int left = cell->GetLeft();
  int right = left + cell->GetWidth();
  {
    // The fill and the two lines stand at the cell's own x, without the horizontal scroll.
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(backCr));
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penCr));
    VoSelectObject selectBrush(dc, brush);
    VoSelectObject selectPen(dc, pen);
    // PatBlt fills with the selected brush. The two lines mark the top row and the last row of
    // pixels.
    PatBlt(dc, left, t, cell->GetWidth(), b - t, PATCOPY);
    MoveToEx(dc, left, t, nullptr);
    LineTo(dc, right, t);
    MoveToEx(dc, left, b - 1, nullptr);
    LineTo(dc, right, b - 1);
  }
  // Fixed cells ignore the horizontal scroll for their content. Example: left 100, width 80,
  // indent 4 and scroll 20 give content from 84 to 156.
  int shift = cell->IsFix() ? 0 : GetDrawLeft();
  RECT content = {left + cell->GetLeftIndent() - shift, t, right - cell->GetLeftIndent() - shift, b};
  // An indent of half the cell or more leaves no room, so neither an icon nor text is drawn.
  if (content.left >= content.right) return;
  if (cell->IsIcon()) {
    // The icon is centred across the content by its default width, 2 pixels below the row's top.
    int x = content.left + ((content.right - content.left) / 2 - cell->GetDefIconWidth() / 2);
    int y = t + kIconTopGap;
    if (cell->GetDefIcon()) {
      DrawIconEx(dc, x, y, cell->GetDefIcon(), cell->GetDefIconWidth(), cell->GetDefIconHeight(), 0, nullptr,
                 DI_NORMAL);
    }
    // The place is stored even when the cell has no icon handle.
    cell->SetDefIconLeft(x);
    cell->SetDefIconTop(y);
    return;
  }
  Fontable* font = GetFontable();
  // Points become a logical height: 10 points at 96 pixels per inch gives MulDiv(10, -96, 72) =
  // -13, a character height of 13.
  VoGdiObject<HFONT> hfont(CreateFontA(MulDiv(cell->GetFontSize(), -GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                                       cell->GetFontWeight(), 0, 0, 0, kShiftJisCharset, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, font->GetFontMenu()));
  VoSelectObject selectFont(dc, hfont);
  SetBkMode(dc, font->GetMojiBKMode());
  SetTextColor(dc, cell->GetDefColor());
  char shown[VoMessageRowElement::kStrSize];
  // CR LF lines are joined so the text stays on one line, cut to the cell's string size; DrawTextA
  // uses the cell's own format flags.
  JoinLines(cell->GetStr(), shown, sizeof(shown));
  DrawTextA(dc, shown, -1, &content, cell->GetFormat());
}

int VoPanelMessageRowElement::OnLButtonDown(HWND area, WPARAM, LPARAM) {
  // When disabled or outside, the press is handled but nothing is reported.
  if (!isEnable() || !VoCursorStrictlyInside(this, area)) return 1;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(area, &p);
  for (VoListXElement* e = mrList->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoMessageRowElement* cell = static_cast<VoMessageRowElement*>(e);
    int l = cell->GetLeft() - GetDrawLeft();
    // The bounds are strict and use the scroll-shifted left. The first matching cell is sent, as
    // lParam, to the parent of the element's window.
    if (l < p.x && p.x < l + cell->GetWidth()) {
      SendMessageA(GetParent(GetHWND()), WM_COMMAND, kVoMessageRowCellClicked, (LPARAM)cell);
      break;
    }
  }
  return 1;
}

int VoPanelMessageRowElement::OnLbuttonDclick(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  // The select flag is cleared on any enabled double click, inside or not.
  isSelect(0);
  if (VoCursorStrictlyInside(this, area)) {
    SendMessageA(GetParent(GetHWND()), WM_COMMAND, kVoMessageRowDoubleClicked, (LPARAM)this);
  }
  return 1;
}

int VoPanelMessageRowElement::OnRButtonUp(HWND area, WPARAM, LPARAM) {
  // With rMenu at 0 this returns 0 (unhandled), unlike the other paths, which return 1.
  if (rMenu == 0) return 0;
  // The low word of rMenu is the menu's resource id in the framework's module.
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(LOWORD(rMenu)));
  if (!menu) return 1;
  HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    POINT pt;
    GetCursorPos(&pt);
    // The pop-up opens 10 pixels right of and below the cursor, with the area as its owner. The
    // call returns once the menu closes, so it can be destroyed right after.
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, area, nullptr);
  }
  // Destroying the menu destroys its pop-up with it.
  DestroyMenu(menu);
  return 1;
}

VoPanelListXElement::VoPanelListXElement(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height) {}

VoPanelListXElement::~VoPanelListXElement() {}

void VoPanelListXElement::Show(HWND, int) {}

VoPanelMessageRowElement* VoPanelElementList::CreateVoPanelMessageRowElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelMessageRowElement>(name, x, y, width, height);
}
