// Table cells: drawing (state box, display text or coloured runs, four borders, drop-down
// arrow), editing in the area's rich-edit panel, the drop-down list, and the check cell. The
// element list's factories for the three table kinds live here too.
#include "base/VoCompat.h"
#include "canvas/VoPanelTableEditElement.h"

#include <string.h>

#include <string>

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoComboPopup.h"
#include "input/ComboPopupable.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "input/VoSuusikiEdit.h"
#include "lists/VoFontInfoListX.h"
#include "lists/VoStringList.h"
#include "text/VoCellDisplay.h"
#include "text/VoCellFormula.h"
#include "text/VoNumberText.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelElementList.h"
#include "window/VoHitTest.h"

namespace {
// These are the drop-down arrow's normal, hover and select colours. ResetArrowColours writes all
// three into polpenC and polbuckC, but DrawDropDownArrow reads only the normal one from each.
const COLORREF kArrowDefCr = RGB(0xB2, 0xB2, 0xB2);
const COLORREF kArrowOverCr = RGB(0x8A, 0x8A, 0x8A);
const COLORREF kArrowSelectCr = RGB(0x6F, 0x6F, 0x6F);
// A disabled cell draws its box in these two colours, whatever its Colorable settings are.
const COLORREF kDisabledPen = RGB(0xE0, 0xE0, 0xE0);
const COLORREF kDisabledFill = RGB(0xEE, 0xEE, 0xEE);
// Draw switches the text to this colour when VoCellDisplayText returns true.
const COLORREF kNegativeText = RGB(255, 0, 0);
const COLORREF kCheckFrame = RGB(0xE0, 0xE0, 0xE0);
const COLORREF kCheckFill = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kCheckMark = RGB(0xB2, 0xB2, 0xB2);
// The check box is a 16 by 16 square centred in the cell.
const int kCheckHalf = 8;
const int kDefaultSlideTime = 20;
// The list's default width, height cap and row height. OpenDropDown shows min(rows*20, 100): 3
// rows give 60, and 7 rows give 140, capped to 100.
const int kDefaultPopWidth = 150;
const int kDefaultPopHeight = 100;
const int kDefaultRowHeight = 20;
// Runs are drawn and measured with the same flags, so each measured width matches what was drawn.
const unsigned kRunFormat = DT_SINGLELINE | DT_END_ELLIPSIS;
const unsigned kBlankCellFormat = 0x8024;  // centred vertically, left, one line, ellipsis
char kDefaultFace[] = "ＭＳ Ｐゴシック";
char kEmptyText[] = "";

void ResetArrowColours(Colorable* c) {
  c->SetDefCr(kArrowDefCr);
  c->SetOverCr(kArrowOverCr);
  c->SetSelectCr(kArrowSelectCr);
}

// The test is inclusive on all four edges, so a point exactly on r.right or r.bottom is inside.
bool Holds(const RECT& r, POINT p) { return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom; }

// Holds one side's border settings, taken from its SenBl, PenStyle, PenWidth, PenCr, PStyle and
// CStyle fields.
struct Border {
  int on;
  int style;
  int width;
  COLORREF colour;
  const DWORD* pattern;
  int count;
};

// One border line; a style that Windows refuses (a user style without a pattern) draws none.
void DrawBorderLine(HDC dc, const Border& b, int x0, int y0, int x1, int y1) {
  LOGBRUSH brush = {BS_SOLID, b.colour, 0};
  // Style 0 means solid. Flat end caps keep a wide line from reaching past its end points.
  DWORD style = PS_GEOMETRIC | PS_ENDCAP_FLAT | (b.style ? (DWORD)b.style : PS_SOLID);
  VoGdiObject<HPEN> pen(ExtCreatePen(style, (DWORD)b.width, &brush, b.style ? (DWORD)b.count : 0,
                                     b.style && b.count > 0 ? b.pattern : nullptr));
  // If ExtCreatePen fails, no line is drawn and the context is left untouched.
  if (!pen) return;
  VoSelectObject use(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}
}  // namespace

// ---- table cell ----

VoPanelTableEditElement::VoPanelTableEditElement()
    : richEdit(nullptr),
      tableFontInfoLi(new VoFontInfoListX()),
      hidukeKeisiki(0),
      comoboAddBl(0),
      polpenC(new Colorable()),
      polbuckC(new Colorable()),
      popUp(nullptr),
      slideTime(kDefaultSlideTime),
      ueSlideBl(0),
      comboPopWidth(kDefaultPopWidth),
      comboPoint{0, 0},
      comboPopHeight(kDefaultPopHeight),
      spare1(0),
      shownHeight(kDefaultPopHeight),
      comboRowHeight(kDefaultRowHeight),
      // A sheet builds some 20,000 cells and opens the drop-down of a few: the sample rows
      // (seven list entries, a third of a cell's memory) wait until the list is asked for.
      stringList(nullptr),
      sansyoStringList(nullptr),
      connectViewBl(0),
      connectHideBl(0),
      rightBottomElement(nullptr),
      leftTopElement(nullptr),
      leftElm(nullptr),
      topElm(nullptr),
      rightElm(nullptr),
      bottomElm(nullptr),
      createFocusWrapelm(nullptr),
      focusWrapelm(nullptr),
      selectionWrapelm(nullptr),
      editWrapElm(nullptr),
      colEditList(nullptr),
      copyMotoRow(0),
      copyMotoColumn(0),
      spare2(0),
      spare3(0) {
  // All four sides start off, one pixel wide, black and solid.
  ResetBorders();
  comboSyurui[0] = '\0';
  ResetArrowColours(polpenC);
  ResetArrowColours(polbuckC);
  // A focused cell keeps its normal fill.
  GetBackGroundC()->SetFocusCr(GetBackGroundC()->GetDefCr());
}

VoPanelTableEditElement::~VoPanelTableEditElement() {
  // Only the objects this cell made are deleted. sansyoStringList, richEdit and popUp are left
  // alone.
  delete tableFontInfoLi;
  delete stringList;
  delete polpenC;
  delete polbuckC;
}

VoStringList* VoPanelTableEditElement::GetStringList() {
  // The first call builds the list and fills it with the default entries. After
  // initializeForConnect the list exists but is empty, so the defaults are not added again.
  if (!stringList) {
    stringList = new VoStringList();
    VoFillDefaultStrings(stringList);
  }
  return stringList;
}

void VoPanelTableEditElement::ResetBorders() {
  leftSenBl = topSenBl = rightSenBl = bottomSenBl = 0;
  leftPenStyle = topPenStyle = rightPenStyle = bottomPenStyle = 0;
  leftPenWidth = topPenWidth = rightPenWidth = bottomPenWidth = 1;
  leftPenCr = topPenCr = rightPenCr = bottomPenCr = 0;
  leftCStyle = topCStyle = rightCStyle = bottomCStyle = 0;
  memset(leftPStyle, 0, sizeof(leftPStyle));
  memset(topPStyle, 0, sizeof(topPStyle));
  memset(rightPStyle, 0, sizeof(rightPStyle));
  memset(bottomPStyle, 0, sizeof(bottomPStyle));
}

// Returns a reused cell to a blank state: flags off but enabled, links to neighbours dropped,
// borders, runs, number formats, drop-down settings and formula references reset, empty caption,
// and black text on white. The connect flags, the anchor cells and the copy source survive;
// initialize clears those as well.
void VoPanelTableEditElement::initializeForConnect() {
  isSelect(0);
  isMouseOver(0);
  isOnLbtDown(0);
  // This calls the base's isFocus directly, not the class's own override.
  VoPanelControlElement::isFocus(0);
  isSelection(0);
  isEnable(1);
  SetInitSelect(0);
  SetCanpusRect(nullptr);
  SetMouseOnWrapelm(nullptr);
  leftElm = topElm = rightElm = bottomElm = nullptr;
  ResetBorders();
  editX = editY = 0;
  startSel = endSel = 0;
  // Each owned list is emptied with Release and then made ready again with initialize; stringList
  // and the references follow the same pattern.
  tableFontInfoLi->Release();
  tableFontInfoLi->initialize();
  SetKanmaBl(0);
  SetYenBl(0);
  // -1 marks the decimal places as unset. UpdateFormulaData fills them in only from that state.
  SetKanmaIchi(-1);
  hidukeKeisiki = 0;
  comoboAddBl = 0;
  comboSyurui[0] = '\0';
  ResetArrowColours(polpenC);
  ResetArrowColours(polbuckC);
  slideTime = kDefaultSlideTime;
  ueSlideBl = 0;
  comboPopWidth = kDefaultPopWidth;
  comboPopHeight = kDefaultPopHeight;
  shownHeight = kDefaultPopHeight;
  comboRowHeight = kDefaultRowHeight;
  // The constructor's sample rows go too: the drop-down then shows only what the panel adds.
  if (stringList) {
    stringList->Release();
    stringList->initialize();
  } else {
    stringList = new VoStringList();
  }
  // The reference list is only unhooked here, never deleted.
  sansyoStringList = nullptr;
  SetEditRight(kComboButtonWidth);
  IsSuusikiBl(0);
  SetCaption(kEmptyText);
  GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  Fontable* font = GetFontable();
  font->GetFontC()->SetDefCr(RGB(0, 0, 0));
  font->SetFontMenu(kDefaultFace);
  font->SetFontWeight(FW_NORMAL);
  font->SetFormat(kBlankCellFormat);
  VoSuusikiRowColList* references = GetSuusikiRowColList();
  references->Release();
  references->initialize();
}

void VoPanelTableEditElement::initialize() {
  // Call initialize for a fresh cell. Call initializeForConnect where the connection data must
  // stay.
  initializeForConnect();
  connectViewBl = 0;
  connectHideBl = 0;
  rightBottomElement = nullptr;
  leftTopElement = nullptr;
  copyMotoRow = 0;
  copyMotoColumn = 0;
}

void VoPanelTableEditElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelTableEditElement");
}

void VoPanelTableEditElement::isFocus(int focus) { VoPanelEditElement::isFocus(focus); }

void VoPanelTableEditElement::SetComboSyurui(const char* kind) { VoStrCopyTo(comboSyurui, kind); }

void VoPanelTableEditElement::isConnectViewElm(int on) {
  connectViewBl = on;
  // Turning the flag on keeps any rightBottomElement already set; turning it off clears it.
  if (!on) rightBottomElement = nullptr;
}

void VoPanelTableEditElement::isConnectHideElm(int on) {
  connectHideBl = on;
  // Turning the flag on clears rightBottomElement; turning it off clears leftTopElement.
  if (on) {
    rightBottomElement = nullptr;
  } else {
    leftTopElement = nullptr;
  }
}

void VoPanelTableEditElement::SetLeftElm(VoPanelTableEditElement* e) {
  leftElm = e;
  // The link is made both ways. Passing null clears only this cell's side.
  if (e) e->SetRightElm(this);
}

void VoPanelTableEditElement::SetTopElm(VoPanelTableEditElement* e) {
  topElm = e;
  if (e) e->SetBottomElm(this);
}

void VoPanelTableEditElement::SetLeftPenStyle(int style) { leftPenStyle = style; }
void VoPanelTableEditElement::SetLeftPenWidth(int width) { leftPenWidth = width; }
void VoPanelTableEditElement::SetLeftPenCr(COLORREF colour) { leftPenCr = colour; }
void VoPanelTableEditElement::SetLeftSenBl(int on) { leftSenBl = on; }
void VoPanelTableEditElement::SetRightPenStyle(int style) { rightPenStyle = style; }
void VoPanelTableEditElement::SetRightPenWidth(int width) { rightPenWidth = width; }
void VoPanelTableEditElement::SetRightPenCr(COLORREF colour) { rightPenCr = colour; }
void VoPanelTableEditElement::SetRightSenBl(int on) { rightSenBl = on; }
void VoPanelTableEditElement::SetTopPenStyle(int style) { topPenStyle = style; }
void VoPanelTableEditElement::SetTopPenWidth(int width) { topPenWidth = width; }
void VoPanelTableEditElement::SetTopPenCr(COLORREF colour) { topPenCr = colour; }
void VoPanelTableEditElement::SetTopSenBl(int on) { topSenBl = on; }
void VoPanelTableEditElement::SetBottomPenStyle(int style) { bottomPenStyle = style; }
void VoPanelTableEditElement::SetBottomPenWidth(int width) { bottomPenWidth = width; }
void VoPanelTableEditElement::SetBottomPenCr(COLORREF colour) { bottomPenCr = colour; }
void VoPanelTableEditElement::SetBottomSenBl(int on) { bottomSenBl = on; }
void VoPanelTableEditElement::SetVoEdit(VoRichEditPanel* panel) { richEdit = panel; }
VoRichEditPanel* VoPanelTableEditElement::GetRichVoEdit() { return richEdit; }

// ---- drawing ----

void VoPanelTableEditElement::DrawCellBox(HDC dc, const RECT& r) {
  COLORREF pen = kDisabledPen;
  COLORREF fill = kDisabledFill;
  if (isEnable()) {
    Colorable* pens = GetPenC();
    Colorable* fills = GetBackGroundC();
    if (isFocus()) {
      pen = pens->GetFocusCr();
      fill = fills->GetFocusCr();
    } else if (isSelection()) {
      pen = pens->GetSelectionCr();
      fill = fills->GetSelectionCr();
    } else if (isMouseOver()) {
      pen = pens->GetOverCr();
      fill = fills->GetOverCr();
    } else {
      // In the normal state the pen matches the fill, so the box edge cannot be seen. Visible
      // lines then come only from DrawBorders.
      pen = fill = fills->GetDefCr();
    }
  }
  // The device context's own pen and brush take the colours: a window of cells is drawn
  // without making and deleting two objects for each of them.
  VoSelectObject usePen(dc, GetStockObject(DC_PEN));
  VoSelectObject useBrush(dc, GetStockObject(DC_BRUSH));
  // The previous DC pen and brush colours are saved and put back after the rectangle.
  COLORREF oldPen = SetDCPenColor(dc, pen);
  COLORREF oldFill = SetDCBrushColor(dc, fill);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SetDCPenColor(dc, oldPen);
  SetDCBrushColor(dc, oldFill);
}

void VoPanelTableEditElement::DrawBorders(HDC dc, const RECT& r) {
  // A thick border moves one pixel up or left, and the thin borders drawn after it follow.
  int offset = 0;
  if (leftSenBl) {
    if (leftPenWidth >= 3) offset = -1;
    // With a left neighbour, the line sits on that cell's right edge, turned into this cell's
    // drawing coordinates; without one it sits one pixel left. Lines run from top-1 to bottom so
    // the corners meet. For example, a 3-wide left border shifts the left line and the thin right
    // line after it by -1, to r.right-1.
    int x = (leftElm ? leftElm->GetRight() - GetDrawLeft() : r.left - 1) + offset;
    DrawBorderLine(dc, {1, leftPenStyle, leftPenWidth, leftPenCr, leftPStyle, leftCStyle}, x, r.top - 1, x, r.bottom);
  }
  if (topSenBl) {
    if (topPenWidth >= 3) offset = -1;
    int y = (topElm ? topElm->GetBottom() - GetDrawTop() : r.top - 1) + offset;
    DrawBorderLine(dc, {1, topPenStyle, topPenWidth, topPenCr, topPStyle, topCStyle}, r.left - 1, y, r.right, y);
  }
  if (rightSenBl) {
    if (rightPenWidth >= 3) offset = -1;
    int x = r.right + offset;
    DrawBorderLine(dc, {1, rightPenStyle, rightPenWidth, rightPenCr, rightPStyle, rightCStyle}, x, r.top - 1, x,
                   r.bottom);
  }
  if (bottomSenBl) {
    if (bottomPenWidth >= 3) offset = -1;
    int y = r.bottom + offset;
    DrawBorderLine(dc, {1, bottomPenStyle, bottomPenWidth, bottomPenCr, bottomPStyle, bottomCStyle}, r.left - 1, y,
                   r.right, y);
  }
}

void VoPanelTableEditElement::Draw(HDC dc) {
  // The context is stored before any drawing is done.
  SetMemHDC(dc);
  RECT r = DrawnRect();
  DrawCellBox(dc, r);

  Fontable* font = GetFontable();
  COLORREF textColour = isEnable() ? font->GetFontC()->GetDefCr() : font->GetFontC()->GetEnableCr();
  char* caption = GetCaption();
  const char* formulaValue = nullptr;
  // A formula caption is displayed through its computed value, not its text.
  if (VoIsFormulaText(caption)) formulaValue = GetSikiValue(caption, this);
  VoCellDisplayForm form = {GetKanmaBl(), GetYenBl(), GetKanmaIchi(), hidukeKeisiki};
  // This heap buffer is freed on both the early return and the full path.
  char* shown = new char[kVoCellDisplaySize];
  if (VoCellDisplayText(caption, formulaValue, form, shown, kVoCellDisplaySize)) textColour = kNegativeText;
  // The early path still draws borders and then the arrow, in the same order as the full path, so
  // each sits over what came before.
  if (shown[0] == '\0' && tableFontInfoLi->GetCount() == 0) {
    // Most cells of a window are empty: no font is made for a text that draws nothing.
    delete[] shown;
    DrawBorders(dc, r);
    DrawDropDownArrow(dc, r);
    return;
  }

  VoGdiObject<HFONT> fontObject(VoCreateFontFromFontable(dc, font));
  VoSelectObject useFont(dc, fontObject);
  int oldMode = SetBkMode(dc, font->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(dc, textColour);
  int margin = font->GetLeftIndent();
  // The indent is applied to both sides: a 4-pixel indent on a 100-wide cell leaves 92.
  RECT text = {r.left + margin, r.top, r.right - margin, r.bottom};
  // When runs exist, the runs' own strings are drawn, not the formatted text.
  if (tableFontInfoLi->GetCount() > 0) {
    // Coloured runs, one after another; the whole text sets where the first one starts.
    std::string whole;
    for (VoListXElement* e = tableFontInfoLi->GetFirstElement(); e; e = e->GetNextElement()) {
      whole += ((VoFontInfoListXElement*)e)->GetModiStr();
    }
    RECT measured = text;
    DrawTextA(dc, whole.c_str(), -1, &measured, DT_CALCRECT | kRunFormat);
    int total = measured.right - measured.left;
    int x = text.left;
    if (font->GetHIchi() == DT_RIGHT) x = text.right - total;
    // Any value other than right or centre aligns left. For example, in a 100-wide area with 60 of
    // text, centring gives x = left+20.
    if (font->GetHIchi() == DT_CENTER) x = text.left + (text.right - text.left - total) / 2;
    for (VoListXElement* e = tableFontInfoLi->GetFirstElement(); e; e = e->GetNextElement()) {
      VoFontInfoListXElement* run = (VoFontInfoListXElement*)e;
      // Each run is drawn from x up to the right edge. It is then measured, and x moves past it.
      RECT piece = {x, text.top, text.right, text.bottom};
      SetTextColor(dc, run->GetCr());
      DrawTextA(dc, run->GetModiStr(), -1, &piece, font->GetVIchi() | kRunFormat);
      RECT size = piece;
      DrawTextA(dc, run->GetModiStr(), -1, &size, DT_CALCRECT | kRunFormat);
      x += size.right - size.left;
    }
  } else {
    DrawTextA(dc, shown, -1, &text, font->GetFormat());
  }
  // The context's text colour and background mode are put back for whatever draws after this cell.
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  delete[] shown;

  DrawBorders(dc, r);
  DrawDropDownArrow(dc, r);
}

void VoPanelTableEditElement::DrawDropDownArrow(HDC dc, const RECT& r) {
  // The arrow shows only on a hovered cell that has a drop-down.
  if (!isMouseOver() || !comoboAddBl) return;
  int m = r.top + (r.bottom - r.top) / 2;
  // A downward triangle 6 wide and 3 tall, ending 4 pixels from the right edge. With top 0 and
  // bottom 20, m is 10 and the points are (right-10,8), (right-4,8) and (right-7,11).
  POINT arrow[3] = {{r.right - 10, m - 2}, {r.right - 4, m - 2}, {r.right - 7, m + 1}};
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, polpenC->GetDefCr()));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(polbuckC->GetDefCr()));
  VoSelectObject usePen(dc, pen);
  VoSelectObject useBrush(dc, brush);
  Polygon(dc, arrow, 3);
}

// ---- mouse, keys and editing ----

int VoPanelTableEditElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  // Returns 0 for a disabled cell, and 1 in every other case.
  if (!isEnable()) return 0;
  POINT p = VoCursorIn(host);
  ReleaseCapture();
  RECT r = DrawnRect();
  if (!Holds(r, p)) return 1;
  bool strictlyInside = r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
  // Editing starts on a cell without a drop-down, or strictly inside a cell left of the button
  // strip. A press on the strip, or on the exact edge of a drop-down cell, opens the list.
  if (!comoboAddBl || (strictlyInside && p.x < r.right - kComboButtonWidth)) {
    VoPanelControlElement::isFocus(1);
    // A single click places the editor with height 0. A double click uses the full inner height.
    PrepareEdit(0);
    return 1;
  }
  OpenDropDown(host);
  return 1;
}

void VoPanelTableEditElement::OpenDropDown(HWND host) {
  RECT r = DrawnRect();
  comboPoint.x = r.left;
  // The list hangs below the cell by default. With ueSlideBl set it is anchored at the top
  // instead.
  comboPoint.y = ueSlideBl ? r.top : r.bottom;
  ClientToScreen(host, &comboPoint);
  // comboPoint is updated even when there is no pop-up.
  if (!popUp) return;
  HWND list = popUp->GetHWND();
  // An open list closes first and tells its old owner.
  if (list) popUp->OnKillFocus(list, 0, 0);
  popUp->SetListener(this);
  popUp->SetComboPopHeight(comboPopHeight);
  popUp->SetRowHeight(comboRowHeight);
  // The form is asked once for reference rows and the pointer is checked again. If it is still
  // null, the cell's own list is used.
  if (!sansyoStringList) SendToForm(kVoTableComboWanted);
  VoStringList* rows = sansyoStringList ? sansyoStringList : GetStringList();
  popUp->SetStringList(rows);
  VoRenewComboPopup(popUp);
  // A width of 0 takes the cell's width and keeps it for later openings.
  if (comboPopWidth == 0) comboPopWidth = GetWidth();
  int rowsHeight = rows->GetElmCount() * comboRowHeight;
  shownHeight = rowsHeight < comboPopHeight ? rowsHeight : comboPopHeight;
  popUp->SetMaxHeight(shownHeight);
  popUp->SetUeSlideBl(ueSlideBl);
  popUp->SetComboPopWidth(comboPopWidth);
  popUp->SetComboPoint(comboPoint);
  // Without a list window the settings are stored but nothing is shown. Otherwise the list appears
  // without being activated, its slide timer starts, and it takes the focus.
  if (!list) return;
  ShowWindow(list, SW_SHOWNA);
  SetTimer(list, VoPopupControl::kSlideTimer, (UINT)slideTime, nullptr);
  SetFocus(list);
}

void VoPanelTableEditElement::CollapseDropDown() {
  if (!popUp || !popUp->GetHWND()) return;
  // The list is closed by moving it to zero height at its anchor, not by hiding it. Its scroll bar
  // follows at the right edge.
  popUp->Move(comboPoint.x, comboPoint.y, comboPopWidth, 0, 1);
  VoVerticalScroll* bar = popUp->GetVertScroll();
  if (bar && bar->GetHWND()) bar->Move(comboPopWidth - bar->GetWidth(), 0, bar->GetWidth(), 0, 1);
}

int VoPanelTableEditElement::OnLButtonUp(HWND host, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  // Only a release whose lParam is the list's window counts as a pick. Then the selected string
  // becomes the caption and the list collapses.
  if (!popUp || !popUp->GetHWND() || (HWND)lParam != popUp->GetHWND()) return 1;
  SetCaption(popUp->GetSelectStr());
  InvalidateRect(host, nullptr, FALSE);
  CollapseDropDown();
  SendToForm(kVoElementRedraw);
  SendToListener(kVoElementValueChanged);
  return 1;
}

int VoPanelTableEditElement::OnLbuttonDclick(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  if (!Holds(DrawnRect(), VoCursorIn(host))) return 1;
  VoPanelControlElement::isFocus(1);
  // Height-2 matches the real height set in PrepareEdit, so the editor covers the cell inside its
  // border.
  PrepareEdit(GetHeight() - 2);
  return 1;
}

void VoPanelTableEditElement::PrepareEdit(int h) {
  // Nothing happens without a rich-edit panel.
  if (!richEdit) return;
  VoRichEditInCanpus* editor = richEdit->GetEdit();
  HWND editorWindow = editor->GetHWND();
  // A cell still being edited in the shared editor gives its text back first; otherwise this
  // cell would take over the other one's typing.
  VoPanelControlElement* other = editor->GetListenerElm();
  if (other && other != this && editorWindow && GetFocus() == editorWindow && GetHWND()) SetFocus(GetHWND());
  editor->SetListenerElm(this);
  editor->SetSansyoElm(this);
  RECT r = DrawnRect();
  // The editor goes one pixel inside the cell. Its width leaves out the button strip, or the two
  // border pixels when there is no drop-down.
  editX = r.left + 1;
  editY = r.top + 1;
  int w = comoboAddBl ? GetWidth() - kComboButtonWidth : GetWidth() - 2;
  if (richEdit->GetHWND()) richEdit->Move(editX, editY, w, h, 1);
  richEdit->SetRealHeight(GetHeight() - 2);
  Fontable* mine = GetFontable();
  Fontable* edits = editor->GetFontable();
  // The editor takes this cell's size, weight and face before the text comes back.
  edits->SetFontSize(mine->GetFontSize());
  edits->SetFontWeight(mine->GetFontWeight());
  edits->SetFontMenu(mine->GetFontMenu());
  if (editorWindow) {
    SetFocus(editorWindow);
    editor->Fontinitialize();
    // The cell's coloured characters come back into the editor.
    VoApplyFontList(editorWindow, tableFontInfoLi, edits->GetFontC()->GetDefCr());
  }
  // The caption is saved before editing so a later comparison can tell whether it changed.
  PreparePrevCaption();
  SendToListener(kVoElementActivated);
  startSel = 0;
  endSel = 0;
}

void VoPanelTableEditElement::UpdateFormulaData(HWND editorWindow) {
  char* caption = GetCaption();
  // Only a leading '=' marks a formula here. Any other caption empties the reference list.
  if (caption[0] == '=') {
    IsSuusikiBl(1);
    SubstringSuusikiRowColList();
  } else {
    IsSuusikiBl(0);
    VoSuusikiRowColList* references = GetSuusikiRowColList();
    references->Release();
    references->initialize();
  }
  DWORD start = 0;
  DWORD end = 0;
  // The editor's selection is kept so it can be restored on the next edit.
  SendMessageA(editorWindow, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  startSel = (int)start;
  endSel = (int)end;
  VoRecyncFontList(editorWindow, tableFontInfoLi);
  if (GetKanmaIchi() == -1) {
    int places = VoTypedDecimalPlaces(caption);
    // A negative count leaves the places unset.
    if (places >= 0) SetKanmaIchi(places);
  }
}

int VoPanelTableEditElement::OnKillFocus(HWND, WPARAM, LPARAM lParam) {
  // The cell always drops focus and asks for a redraw. lParam then chooses the follow-up: the
  // editor's window updates the formula data, and the list's window collapses it and reports a
  // change.
  isFocus(0);
  SendToForm(kVoElementRedraw);
  HWND lost = (HWND)lParam;
  if (!lost) return 1;
  if (richEdit && lost == richEdit->GetEdit()->GetHWND()) {
    // The editor has just handed the text over: the formula data follow it.
    UpdateFormulaData(lost);
    return 1;
  }
  if (popUp && lost == popUp->GetHWND()) {
    CollapseDropDown();
    SendToForm(kVoElementRedraw);
    SendToListener(kVoElementValueChanged);
  }
  return 1;
}

int VoPanelTableEditElement::ForwardToPanel(UINT message, WPARAM wParam, LPARAM lParam) {
  // Keys go to the panel's window, not the cell. The result is 1 even when no panel exists.
  if (richEdit && richEdit->GetHWND()) SendMessageA(richEdit->GetHWND(), message, wParam, lParam);
  return 1;
}

int VoPanelTableEditElement::OnChar(HWND, WPARAM wParam, LPARAM lParam) {
  return ForwardToPanel(WM_CHAR, wParam, lParam);
}
int VoPanelTableEditElement::OnIMEChar(HWND, WPARAM wParam, LPARAM lParam) {
  return ForwardToPanel(WM_IME_CHAR, wParam, lParam);
}
int VoPanelTableEditElement::OnIMEComposition(HWND, WPARAM wParam, LPARAM lParam) {
  return ForwardToPanel(WM_IME_CHAR, wParam, lParam);
}
int VoPanelTableEditElement::OnIMEStartComposition(HWND, WPARAM wParam, LPARAM lParam) {
  return ForwardToPanel(WM_IME_STARTCOMPOSITION, wParam, lParam);
}
int VoPanelTableEditElement::OnIMEKeyDown(HWND, WPARAM wParam, LPARAM lParam) {
  return ForwardToPanel(WM_IME_KEYDOWN, wParam, lParam);
}
int VoPanelTableEditElement::OnIMENotify(HWND, WPARAM wParam, LPARAM lParam) {
  return ForwardToPanel(WM_IME_NOTIFY, wParam, lParam);
}

// ---- check cell ----

VoPanelTableCheckElement::VoPanelTableCheckElement() {}
VoPanelTableCheckElement::~VoPanelTableCheckElement() {}

void VoPanelTableCheckElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelTableCheckElement");
}

// The check cell uses the control element's focus handling.
void VoPanelTableCheckElement::isFocus(int focus) { VoPanelControlElement::isFocus(focus); }

void VoPanelTableCheckElement::Draw(HDC dc) {
  SetMemHDC(dc);
  RECT r = DrawnRect();
  DrawCellBox(dc, r);
  int cx = r.left + (r.right - r.left) / 2;
  int cy = r.top + (r.bottom - r.top) / 2;
  // The box is a 16 by 16 square at the cell's centre, and no caption text is drawn. The box is
  // checked only when the caption is exactly "1".
  RECT box = {cx - kCheckHalf, cy - kCheckHalf, cx + kCheckHalf, cy + kCheckHalf};
  DrawCheckBox(dc, &box, kCheckFrame, kCheckFill, kCheckMark, strcmp(GetCaption(), "1") == 0);
  DrawBorders(dc, r);
}

void VoPanelTableCheckElement::ReportChange() {
  SendToForm(kVoElementRedraw);
  char* prev = GetPrevCaption();
  // A change is reported only when a saved caption exists and differs. Saving again afterwards
  // means a second report needs a new change.
  if (prev && strcmp(prev, GetCaption()) != 0) {
    SendToForm(kVoTableCheckChanged);
    PreparePrevCaption();
  }
}

int VoPanelTableCheckElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  if (!Holds(DrawnRect(), VoCursorIn(host))) return 1;
  VoPanelControlElement::isFocus(1);
  // The old caption is saved before the toggle so ReportChange sees the difference. A caption of
  // "1" becomes empty, and any other becomes "1".
  PreparePrevCaption();
  SendToListener(kVoElementValueChanged);
  char checked[] = "1";
  SetCaption(strcmp(GetCaption(), "1") == 0 ? kEmptyText : checked);
  ReportChange();
  return 1;
}

int VoPanelTableCheckElement::OnLButtonUp(HWND, WPARAM, LPARAM) { return 1; }
// The toggle happens on press only. The second press of a double click arrives here and is
// swallowed, so a fast double click toggles once.
int VoPanelTableCheckElement::OnLbuttonDclick(HWND, WPARAM, LPARAM) { return 1; }

int VoPanelTableCheckElement::OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  // Only '1', on the main row or the keypad, has an effect, and it only checks. ReportChange
  // compares against the caption saved at the last click or report.
  if (wParam != '1' && wParam != VK_NUMPAD1) return 1;
  char checked[] = "1";
  SetCaption(checked);
  ReportChange();
  return 1;
}

// ---- the element list's factories for the table kinds ----

VoPanelTableEditElement* VoPanelElementList::CreateVoPanelTableEditElement(char* name, int x, int y, int width,
                                                                           int height) {
  // These are the list's factories for the two table kinds, built through the same generic factory
  // as the tab.
  return CreateElementOf<VoPanelTableEditElement>(name, x, y, width, height);
}

VoPanelTableCheckElement* VoPanelElementList::CreateVoPanelTableCheckElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelTableCheckElement>(name, x, y, width, height);
}
