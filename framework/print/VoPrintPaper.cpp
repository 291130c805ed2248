// The print papers.
#include "base/VoCompat.h"
#include "print/VoPrintPaper.h"

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "gdi/VoSharedResources.h"
#include "print/VoPaperSize.h"
#include "print/VoPrintPropertyBasePanel.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelControlElement.h"
#include "window/VoWindowInstance.h"
#include <cstdio>
#include <cstring>

namespace {
// Writable empty text handed to the canvas panel's constructor in place of a caption.
char kEmpty[] = "";
// Grey used as the default pen colour by both papers, so sheet outlines and content outlines share
// it.
const COLORREF kPaperPenCr = RGB(198, 198, 198);
const COLORREF kPaperTextCr = RGB(32, 32, 32);
// Light grey for the dotted margin guides drawn by DrawYohakuSen.
const COLORREF kGuideCr = RGB(233, 233, 233);

// One position choice and its DrawText flags. Header text sits on the band's bottom edge, next to
// the draw area, and footer text sits on its top edge, also next to the draw area.
struct Place {
  const char* position;
  UINT headerFormat;
  UINT footerFormat;
};
// Matched by exact string comparison in VoPaperTextPlace, so these position texts must equal the
// combo box items the options panels fill in, byte for byte.
const Place kPlaces[] = {
    {"左寄せ", DT_END_ELLIPSIS | DT_SINGLELINE | DT_BOTTOM | DT_LEFT,
     DT_END_ELLIPSIS | DT_SINGLELINE | DT_TOP | DT_LEFT},
    {"中央", DT_END_ELLIPSIS | DT_SINGLELINE | DT_BOTTOM | DT_CENTER,
     DT_END_ELLIPSIS | DT_SINGLELINE | DT_TOP | DT_CENTER},
    {"右寄せ", DT_END_ELLIPSIS | DT_SINGLELINE | DT_BOTTOM | DT_RIGHT,
     DT_END_ELLIPSIS | DT_SINGLELINE | DT_TOP | DT_RIGHT},
};

// A missing check box counts as unticked, so an option element that was never set turns its text
// off.
bool Ticked(VoPanelCheckBoxElement* box) { return box && box->isSelect(); }

// The element's caption, "" for a missing element.
const char* CaptionOf(VoPanelControlElement* e) {
  if (!e) return "";
  // A null caption also becomes "", which VoPaperTextPlace rejects, so nothing is drawn.
  char* text = e->GetCaption();
  return text ? text : "";
}

// Draws one segment with whatever pen is selected and leaves the current position at the end
// point.
void Line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveToEx(hdc, x1, y1, nullptr);
  LineTo(hdc, x2, y2);
}
}  // namespace

// The outputs are written only on success; on false, inHeader and format keep whatever the caller
// put there. Example: area "フッター" with position "中央" gives inHeader false and the footer format
// with DT_TOP | DT_CENTER.
bool VoPaperTextPlace(const char* area, const char* position, bool* inHeader, UINT* format) {
  if (!area || !position) return false;
  bool header = strcmp(area, "ヘッダー") == 0;
  if (!header && strcmp(area, "フッター") != 0) return false;
  // The position texts in kPlaces are distinct, so at most one entry can match.
  for (const Place& p : kPlaces) {
    if (strcmp(p.position, position) != 0) continue;
    *inHeader = header;
    *format = header ? p.headerFormat : p.footerFormat;
    return true;
  }
  return false;
}

// ---- the plain paper ----

VoPrintPaper::VoPrintPaper(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), scale(0.75f) {
  // The outline pen colour read by Draw. The 0.75 scale is only stored and returned here.
  penC->SetDefCr(kPaperPenCr);
}

VoPrintPaper::~VoPrintPaper() {}

void VoPrintPaper::Show(HWND parent, int id) {
  // The control id travels as the child window's menu handle, which is how Win32 carries a child's
  // id.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("voprintpaper", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent, hMenu,
                               VoWindowInstance(parent), nullptr);
}

// Right and bottom are exclusive edges, hence the -1: the outline is the rectangle's innermost
// ring of pixels.
void VoPrintPaper::Draw(HDC hdc, RECT* rect) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject select(hdc, pen);
  MoveToEx(hdc, rect->left, rect->top, nullptr);
  LineTo(hdc, rect->left, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, rect->bottom - 1);
  LineTo(hdc, rect->right - 1, rect->top);
  LineTo(hdc, rect->left, rect->top);
}

// Only defers to the default window procedure.
int VoPrintPaper::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
}

int VoPrintPaper::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
}

// ---- the bitmap paper ----

VoBitMapPrintPaper::VoBitMapPrintPaper(char* caption, int x, int y, int width, int height, VoApliElement* apliElement)
    : VoBitMapControl(caption, x, y, width, height),
      apli(apliElement),
      scale(1.0f),
      paperWidth(VoMillimetresToPixels(210, GetLogPixelX())),
      paperHeight(VoMillimetresToPixels(297, GetLogPixelY())),
      pageNum(1),
      printOptions(nullptr),
      printHeader(nullptr),
      copyPanel(nullptr),
      drawPointList(new VoPointListX()),
      canpusPanel(new VoCanpusPanelX(kEmpty, 0, 0, 0, 0, apliElement)),
      pageList(new VoPanelControlWrapListList()),
      rightBottomList(new VoPointListX()),
      titleFontSize(8),
      pageFontSize(7),
      hidukeFontSize(8) {
  // The bands and the draw area stack down the sheet: header from y 15 to 40, draw area from 40 to
  // paperHeight-40, footer from paperHeight-40 to paperHeight-15, all inset 40 on the sides. They
  // are set only here, so SetPaperWidth or SetPaperHeight leave them as they are.
  drawArea = {kMargin, kMargin, paperWidth - kMargin, paperHeight - kMargin};
  headerRc = {kMargin, kBandEdge, paperWidth - kMargin, kMargin};
  footerRc = {kMargin, paperHeight - kMargin, paperWidth - kMargin, paperHeight - kBandEdge};
  // Both texts start empty, so the date draws nothing until SetTime is called.
  timeText[0] = '\0';
  secondText[0] = '\0';
  penC->SetDefCr(kPaperPenCr);
  fontable->GetFontC()->SetDefCr(kPaperTextCr);
}

VoBitMapPrintPaper::~VoBitMapPrintPaper() {
  delete rightBottomList;
  delete pageList;
  delete drawPointList;
  delete canpusPanel;
}

void VoBitMapPrintPaper::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoBitMapPrintPaper", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

void VoBitMapPrintPaper::SetTime(char* text) { VoStrCopyTo(timeText, text); }

// Paints the whole sheet-sized bitmap with the background colour. It does nothing before
// CreateControlBitMap has made memHDC.
void VoBitMapPrintPaper::FillBitmap() {
  if (!memHDC) return;
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  VoSelectObject select(memHDC, brush);
  PatBlt(memHDC, 0, 0, paperWidth, paperHeight, PATCOPY);
}

// The bitmap takes the paper's size, not the window's; OnPaint stretches it to the window.
// bitWidth and bitHeight record the size built, so ReSizeBitMap can spot a change of paper size.
void VoBitMapPrintPaper::CreateControlBitMap(HWND hwnd) {
  bitWidth = paperWidth;
  bitHeight = paperHeight;
  VoWindowDC windowDC(hwnd);
  memHDC = CreateCompatibleDC(windowDC);
  memHBIT = CreateCompatibleBitmap(windowDC, paperWidth, paperHeight);
  SelectObject(memHDC, memHBIT);
  FillBitmap();
}

void VoBitMapPrintPaper::ReSizeBitMap(HWND hwnd) {
  GetClientRect(hwnd, &rect);
  // The window's client size alone never forces a new bitmap; only a change of paperWidth or
  // paperHeight since the last build does, for example after SetPaperWidth.
  if (bitWidth == paperWidth && bitHeight == paperHeight) return;
  if (bitWidth != paperWidth) {
    bitWidth = paperWidth;
    width = rect.right;
  }
  if (bitHeight != paperHeight) {
    bitHeight = paperHeight;
    height = rect.bottom;
  }
  // The old DC and bitmap are released before new ones are made at the paper size. The new bitmap
  // is only filled blank, so the sheet has to be drawn again.
  if (memHDC) DeleteDC(memHDC);
  if (memHBIT) DeleteObject(memHBIT);
  VoWindowDC windowDC(hwnd);
  memHDC = CreateCompatibleDC(windowDC);
  memHBIT = CreateCompatibleBitmap(windowDC, paperWidth, paperHeight);
  SelectObject(memHDC, memHBIT);
  FillBitmap();
}

// Keeps the existing bitmap and only records paperWidth by paperHeight as its dimension through
// SetBitmapDimensionEx; the bitmap's pixel size stays as it was.
void VoBitMapPrintPaper::ReNewBitMap(HWND hwnd) {
  GetClientRect(hwnd, &rect);
  if (bitWidth != paperWidth) {
    bitWidth = paperWidth;
    width = rect.right;
  }
  if (bitHeight != paperHeight) {
    bitHeight = paperHeight;
    height = paperHeight;
  }
  // On failure the Win32 error code is shown in a message box under hwnd's modal owner, and the
  // bitmap is left unfilled.
  if (!SetBitmapDimensionEx(memHBIT, paperWidth, paperHeight, nullptr)) {
    char text[16];
    snprintf(text, sizeof text, "%lu", GetLastError());
    MessageBoxA(VoModalOwner(hwnd), text, "Moveメソッドエラー", MB_OK);
    return;
  }
  FillBitmap();
}

int VoBitMapPrintPaper::OnPaint(HWND hwnd, WPARAM, LPARAM) {
  VoPaintDC dc(hwnd);
  RECT c;
  GetClientRect(hwnd, &c);
  // The zoom happens here: the paper-sized bitmap is stretched over the whole client area with
  // HALFTONE. For example, a sheet 800 wide in a client 400 wide shows at half size. The old
  // stretch mode is restored afterwards.
  int oldMode = SetStretchBltMode(dc, HALFTONE);
  StretchBlt(dc, 0, 0, c.right, c.bottom, memHDC, 0, 0, paperWidth, paperHeight, SRCCOPY);
  SetStretchBltMode(dc, oldMode);
  return 1;
}

// Rebuilds the blank sheet in order: fill, outline, then guides. Band texts and page data come
// from the other Draw operations, which the caller runs for a given page.
void VoBitMapPrintPaper::Draw() {
  if (!memHDC) return;
  FillBitmap();
  RECT sheet = {0, 0, paperWidth, paperHeight};
  DrawPaperSen(memHDC, sheet);
  DrawYohakuSen(memHDC, sheet);
}

void VoBitMapPrintPaper::DrawPaperSen(HDC hdc, RECT r) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject select(hdc, pen);
  MoveToEx(hdc, r.left, r.top, nullptr);
  LineTo(hdc, r.left, r.bottom - 1);
  LineTo(hdc, r.right - 1, r.bottom - 1);
  LineTo(hdc, r.right - 1, r.top);
  LineTo(hdc, r.left, r.top);
}

void VoBitMapPrintPaper::DrawYohakuSen(HDC, RECT r) {
  // The guides belong to the preview only: they go on the sheet's own bitmap, never on a
  // printer's page.
  if (!memHDC) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_DOT, 1, kGuideCr));
  VoSelectObject select(memHDC, pen);
  // Vertical guides at the draw area's left and right edges span the full sheet height.
  Line(memHDC, drawArea.left, r.top, drawArea.left, r.bottom - 1);
  Line(memHDC, drawArea.right, r.top, drawArea.right, r.bottom - 1);
  // The draw area's top and bottom are also the header's lower edge and the footer's upper edge.
  // Adding the bands' outer edges gives four lines that frame both bands.
  int rows[] = {drawArea.top, drawArea.bottom, headerRc.top, footerRc.bottom};
  for (int y : rows) Line(memHDC, r.left, y, r.right - 1, y);
}

void VoBitMapPrintPaper::DrawBandText(HDC hdc, const char* text, int fontSize, int resolution, char* faceName,
                                      const char* area, const char* position) {
  bool inHeader = false;
  UINT format = 0;
  // An unknown area or position text draws nothing. So does a zero resolution, which would
  // otherwise be a divisor in MulDiv.
  if (!VoPaperTextPlace(area, position, &inHeader, &format) || resolution == 0) return;
  Fontable* f = fontable;
  // The height is fontSize scaled from resolution to the target's LOGPIXELSY, negated so the
  // character height is matched. Example: size 8 at resolution 72 on a 96-dpi target gives
  // MulDiv(8, -96, 72) = -11. The other attributes come from the paper's fontable.
  VoGdiObject<HFONT> font(CreateFontA(MulDiv(fontSize, -GetDeviceCaps(hdc, LOGPIXELSY), resolution), f->GetFontWSize(),
                                      f->GetnEscapement(), f->GetnOrientation(), f->GetFontWeight(), f->GetfdwItalic(),
                                      f->GetfdwUnderline(), f->GetfdwStrikeOut(), f->GetfdwCharSet(),
                                      f->GetfdwOutputPrecision(), f->GetfdwClipPrecision(), f->GetfdwQuality(),
                                      f->GetfdwPitchAndFamily(), faceName));
  VoSelectObject select(hdc, font);
  // The background mode and text colour are put back after drawing, so the caller's DC keeps its
  // state.
  int oldMode = SetBkMode(hdc, f->GetMojiBKMode());
  COLORREF oldColour = SetTextColor(hdc, f->GetFontC()->GetDefCr());
  RECT band = inHeader ? headerRc : footerRc;
  DrawTextA(hdc, text, -1, &band, format);
  SetTextColor(hdc, oldColour);
  SetBkMode(hdc, oldMode);
}

void VoBitMapPrintPaper::DrawPage(HDC hdc, int page, int lastPage, int resolution, char* faceName) {
  // Skipped when there is no options panel or its page check box is off.
  if (!printOptions || !Ticked(printOptions->GetPageCh())) return;
  char text[32];
  // The text is "page / lastPage", for example "2 / 5". Two ints take at most 25 bytes, which fits
  // the buffer.
  snprintf(text, sizeof text, "%d / %d", page, lastPage);
  DrawBandText(hdc, text, pageFontSize, resolution, faceName, CaptionOf(printOptions->GetPageAreaCm()),
               CaptionOf(printOptions->GetPageFontIchiCm()));
}

void VoBitMapPrintPaper::DrawHiduke(HDC hdc, int resolution, char* faceName) {
  // Draws whatever text SetTime stored last; the text is empty if SetTime was never called.
  if (!printOptions || !Ticked(printOptions->GetHidukeCh())) return;
  DrawBandText(hdc, timeText, hidukeFontSize, resolution, faceName, CaptionOf(printOptions->GetHidukeAreaCm()),
               CaptionOf(printOptions->GetHidukeFontIchiCm()));
}

void VoBitMapPrintPaper::DrawTitle(HDC hdc, int resolution, char* faceName) {
  if (!printOptions || !Ticked(printOptions->GetTitleCh())) return;
  // The three captions are read one after the other: an element's caption copy lives until
  // its next GetCaption, and the title's text must outlive the list captions.
  char title[kTextSize];
  VoStrCopyTo(title, CaptionOf(printOptions->GetTitleEd()));
  DrawBandText(hdc, title, titleFontSize, resolution, faceName, CaptionOf(printOptions->GetTitleAreaCm()),
               CaptionOf(printOptions->GetTitleFontIchiCm()));
}

void VoBitMapPrintPaper::DrawData(HDC hdc, int page, int resolution) {
  // pageList holds one wrap list per page, counted from 1.
  if (page < 1 || page > pageList->GetCount()) return;
  VoPanelControlWrapList* row = (VoPanelControlWrapList*)pageList->GetIndexElement(page);
  if (!row) return;
  // Null entries, and entries without an element, are skipped rather than ending the loop. Each
  // element is drawn as a label from its own geometry, colours, font, caption and state, using its
  // stored position without offset or scale.
  for (int i = 1; i <= row->GetCount(); ++i) {
    VoPanelControlWrapElement* entry = row->GetIndexElement(i);
    VoPanelControlElement* e = entry ? entry->GetVoPanelControlElement() : nullptr;
    if (!e) continue;
    RECT r = {e->GetLeft(), e->GetTop(), e->GetLeft() + e->GetWidth(), e->GetTop() + e->GetHeight()};
    int fit = e->GetCaptionSizeFitBl();
    DrawVoLabelX2(hdc, &r, e->GetPenC(), e->GetBackGroundC(), e->GetFontable(), e->GetCaption(), e->isSelect(),
                  e->isMouseOver(), e->isEnable(), fit, fit, resolution, e->GetLeftBrushPen(), e->GetTopBrushPen(),
                  e->GetRightBrushPen(), e->GetBottomBrushPen());
  }
}

POINT* VoBitMapPrintPaper::PagePoint(int page) {
  // rightBottomList is indexed like pageList: entry n holds page n's lower-right content corner.
  if (page < 1 || page > rightBottomList->GetCount()) return nullptr;
  VoPointListXElement* e = (VoPointListXElement*)rightBottomList->GetIndexElement(page);
  return e ? e->GetPt() : nullptr;
}

void VoBitMapPrintPaper::DrawBuck(HDC hdc, int page) {
  POINT* p = PagePoint(page);
  if (!p) return;
  VoGdiObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  // Four overlapping strips whiten everything outside the rectangle from drawArea's top-left to
  // the page's corner. Example: with left and top 40 and corner (500, 600), only x 40..499 and y
  // 40..599 keep their pixels.
  RECT strips[] = {
      {0, 0, drawArea.left, p->y},         // left of the content
      {0, 0, p->x, drawArea.top},          // above it
      {p->x, 0, paperWidth, paperHeight},  // right of it
      {0, p->y, paperWidth, paperHeight},  // below it
  };
  // The brush is passed straight to FillRect, so nothing is selected into hdc.
  for (const RECT& s : strips) FillRect(hdc, &s, white);
}

void VoBitMapPrintPaper::DrawDataSen(HDC hdc, int page) {
  POINT* p = PagePoint(page);
  if (!p) return;
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
  VoSelectObject select(hdc, pen);
  // Traces the same rectangle that DrawBuck keeps: from drawArea's top-left down to the page's
  // corner and back.
  MoveToEx(hdc, drawArea.left, drawArea.top, nullptr);
  LineTo(hdc, drawArea.left, p->y);
  LineTo(hdc, p->x, p->y);
  LineTo(hdc, p->x, drawArea.top);
  LineTo(hdc, drawArea.left, drawArea.top);
}

// The count comes from pageList alone, so it stays 0 until a derived paper fills the list.
int VoBitMapPrintPaper::GetMaxPage() { return pageList->GetCount(); }

void VoBitMapPrintPaper::PrepareCtrlSizeing() {}

// Only stores the pointer. The Draw operations read it at draw time, so a null panel turns the
// page number, date and title off.
void VoBitMapPrintPaper::SetVoPrintPropertyPanel(VoPrintPropertyBasePanel* panel) { printOptions = panel; }

void VoBitMapPrintPaper::SetVoPrintHeader(VoPrintHeader* header) { printHeader = header; }
