// The preview's sheet and its background.
#include "base/VoCompat.h"
#include "print/PreviewPaper.h"

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "print/VoPaperSize.h"
#include "window/VoWindowInstance.h"

namespace {
char kEmpty[] = "";
const char kDefaultPaper[] = "A4";
const char kDefaultMargin[] = "標準";
// The paper starts shrunk to three quarters, portrait, A4, with every margin at the "標準" name and
// the page and last page at 0.
const float kDefaultScale = 0.75f;
const COLORREF kBuckCr = RGB(244, 244, 244);
}  // namespace

PreviewPaper::PreviewPaper(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), scale(kDefaultScale), vertical(1), page(0), lastPage(0) {
  VoStrCopyTo(paperName, kDefaultPaper);
  VoStrCopyTo(leftMargin, kDefaultMargin);
  VoStrCopyTo(topMargin, kDefaultMargin);
  VoStrCopyTo(rightMargin, kDefaultMargin);
  VoStrCopyTo(bottomMargin, kDefaultMargin);
}

PreviewPaper::~PreviewPaper() {}

void PreviewPaper::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("previewpaper", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width,
                               height, parent, hMenu, VoWindowInstance(parent), nullptr);
}

void PreviewPaper::SetPaperSize(char* name) { VoStrCopyTo(paperName, name); }
void PreviewPaper::SetLeftMargin(char* name) { VoStrCopyTo(leftMargin, name); }
void PreviewPaper::SetTopMargin(char* name) { VoStrCopyTo(topMargin, name); }
void PreviewPaper::SetRightMargin(char* name) { VoStrCopyTo(rightMargin, name); }
void PreviewPaper::SetBottomMargin(char* name) { VoStrCopyTo(bottomMargin, name); }

// VoPaperMillimetres gives the sheet's millimetres for the name and orientation, and these are
// turned into pixels with the horizontal resolution here and the vertical one for the height.
int PreviewPaper::GetPaperWidth() {
  int w = 0, h = 0;
  VoPaperMillimetres(paperName, vertical, &w, &h);
  return VoMillimetresToPixels(w, GetLogPixelX());
}

int PreviewPaper::GetPaperHeight() {
  int w = 0, h = 0;
  VoPaperMillimetres(paperName, vertical, &w, &h);
  return VoMillimetresToPixels(h, GetLogPixelY());
}

// Each margin name becomes millimetres through VoPreviewMarginMillimetres, then pixels on its own
// axis.
int PreviewPaper::GetLeftMargin() {
  return VoMillimetresToPixels(VoPreviewMarginMillimetres(leftMargin), GetLogPixelX());
}
int PreviewPaper::GetRightMargin() {
  return VoMillimetresToPixels(VoPreviewMarginMillimetres(rightMargin), GetLogPixelX());
}
int PreviewPaper::GetTopMargin() {
  return VoMillimetresToPixels(VoPreviewMarginMillimetres(topMargin), GetLogPixelY());
}
int PreviewPaper::GetBottomMargin() {
  return VoMillimetresToPixels(VoPreviewMarginMillimetres(bottomMargin), GetLogPixelY());
}

void PreviewPaper::Draw(HDC hdc, RECT*) {
  // A scale of zero or less would divide by zero or reverse the picture, so nothing is drawn.
  if (!hWnd || scale <= 0.0f) return;
  VoWindowDC own(hWnd);
  int srcW = (int)(width / scale), srcH = (int)(height / scale);
  // Only the sheet's own pixels can be read: shrunk, a source beyond the window would copy
  // whatever the screen shows around the sheet (the scroll bars, the dialog) into the preview.
  if (srcW > width) srcW = width;
  if (srcH > height) srcH = height;
  // For example, a window of 800 by 1100 at scale 0.75 asks for 1066 by 1466, is clamped to 800 by
  // 1100, and is drawn at 600 by 825. At scale 2 it reads 400 by 550 and fills the whole window.
  int dstW = (int)(srcW * scale), dstH = (int)(srcH * scale);
  // HALFTONE averages pixels as they shrink; the previous mode is put back afterwards.
  int oldMode = SetStretchBltMode(hdc, HALFTONE);
  StretchBlt(hdc, 0, 0, dstW, dstH, own, 0, 0, srcW, srcH, SRCCOPY);
  SetStretchBltMode(hdc, oldMode);
  // The rest of the window is blank paper.
  VoGdiObject<HBRUSH> blank(CreateSolidBrush(backGroundC->GetDefCr()));
  RECT right = {dstW, 0, width, height};
  // The strip below covers only the picture's width, so it does not overlap the strip on the
  // right, which already covers the full height.
  RECT below = {0, dstH, dstW, height};
  FillRect(hdc, &right, blank);
  FillRect(hdc, &below, blank);
}

int PreviewPaper::OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Returning 1 tells Windows the background is handled, so no default erase clears the page drawn
  // on the window.
  OnPaint(hwnd, wParam, lParam);
  return 1;
}

void PreviewPaper::CrearHDC() {
  if (!hWnd) return;
  VoWindowDC dc(hWnd);
  RECT c;
  GetClientRect(hWnd, &c);
  // PATCOPY paints with whatever brush is selected in the window's device context; none is
  // selected here.
  PatBlt(dc, 0, 0, c.right, c.bottom, PATCOPY);
}

PreviewBuckPanel::PreviewBuckPanel(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height),
      paper(new PreviewPaper(kEmpty, 0, 0, VoMillimetresToPixels(210, GetLogPixelX()),
                             VoMillimetresToPixels(297, GetLogPixelY()))),
      scale(1.0f) {
  // The background and pen share the grey, so the panel shows no visible outline.
  backGroundC->SetDefCr(kBuckCr);
  penC->SetDefCr(kBuckCr);
}

PreviewBuckPanel::~PreviewBuckPanel() { VoDestroyAndDelete(paper); }

void PreviewBuckPanel::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // The sheet keeps the pixels it is given: the background never paints over it.
  hWnd = CreateVoControlWindow("previewbuckpanel", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                               left, top, width, height, parent, hMenu, VoWindowInstance(parent), nullptr);
}

int PreviewBuckPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  paper->Show(hwnd, (int)(INT_PTR)hMenu + 1);
  return 1;
}

int PreviewBuckPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The paper's scale is used here, not this panel's scale field. Below 1, the window keeps the
  // sheet's size and the paper's Draw shrinks the picture.
  float s = paper->GetScale();
  int w = paper->GetPaperWidth(), h = paper->GetPaperHeight();
  if (s > 1.0f) {
    w = (int)(w * s);
    h = (int)(h * s);
  }
  // In the panel's own coordinates: the scrolling parent moves the panel, and a paper placed
  // from the panel's position would move twice as far as the scroll.
  if (paper->GetHWND()) paper->Move(kPaperGap, kPaperGap, w, h, 1);
  // For example, with a sheet of 800 by 1100 at scale 0.75 placed at (10, 10), the bottom edge is
  // 1110, so the view height is 1110 × 0.75 + 20 = 852, and the width is 810 × 0.75 + 20 = 627.
  SetViewHeight((int)((paper->GetBottom()) * s + kViewRoom));
  SetViewWidth((int)((paper->GetRight()) * s + kViewRoom));
  return 1;
}

void PreviewBuckPanel::Draw(HDC hdc, RECT* rect) {
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  VoSelectObject select(hdc, brush);
  // The background brush is painted from the panel's corner to the right and bottom of rect;
  // WS_CLIPCHILDREN keeps it off the sheet.
  PatBlt(hdc, 0, 0, rect->right, rect->bottom, PATCOPY);
}
