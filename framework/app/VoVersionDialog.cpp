// The version windows. Both forms share their frame, shadow and heading through the helpers
// below, so that a fix reaches both without adding a field or a virtual to either.
#include "base/VoCompat.h"
#include "app/VoVersionDialog.h"

#include "app/VoApliElement.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoWindowInstance.h"

namespace {
// Writable array because the control constructors take a non-const char*.
char kEmpty[] = "";
char kScrollCaption[] = "verticalscroll";
const char kTitleSuffix[] = "のバーション情報";
const char kHistoryHeading[] = "バージョン履歴";
const int kFrame = 3;
const int kTitleHeight = 30;
const int kHeadingHeight = 50;
const int kTitleSize = 256;

// Appends text to a terminated text in a buffer of size cap, cut at a character boundary.
void Append(char* buffer, size_t cap, const char* text) {
  // Appends only while a byte is left beside the terminator: with cap 256 and 255 bytes used, used
  // + 1 equals cap and the text is dropped.
  size_t used = strlen(buffer);
  if (used + 1 < cap) VoStrCopy(buffer + used, cap - used, text);
}

// A font of the given size from every other setting of the description.
HFONT FontOfSize(HDC dc, Fontable* f, int points) {
  // A negative height asks for the character height: 8 points at 96 dots per inch gives -MulDiv(8,
  // 96, 72) = -11, the rounded 10.67.
  int height = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
  return CreateFontA(height, f->GetFontWSize(), f->GetnEscapement(), f->GetnOrientation(), f->GetFontWeight(),
                     f->GetfdwItalic(), f->GetfdwUnderline(), f->GetfdwStrikeOut(), f->GetfdwCharSet(),
                     f->GetfdwOutputPrecision(), f->GetfdwClipPrecision(), f->GetfdwQuality(),
                     f->GetfdwPitchAndFamily(), f->GetFontMenu());
}

// Makes any of the four size bars: a border line in the application's size-bar colour, black when
// there is no application.
template <class Bar>
Bar* MakeSizeBar(VoApliElement* apli) {
  Bar* bar = new Bar(kEmpty, 0, 0, 0, 0);
  bar->isFuchiLine(1);
  bar->GetFuchiC()->SetDefCr(apli ? apli->GetSizeFuchiBarCr() : RGB(0, 0, 0));
  return bar;
}

// The title bar of a version window: the application's title and the version words, black.
VoApplicationTitleBar* MakeTitleBar(char* caption, VoApliElement* apli) {
  VoApplicationTitleBar* bar = new VoApplicationTitleBar(caption, 0, 0, 0, 0);
  // Without an application the title holds only the suffix; the caption given to the constructor
  // is replaced either way.
  char title[kTitleSize] = "";
  if (apli) VoStrCopy(title, sizeof(title), apli->GetApliTitle());
  Append(title, sizeof(title), kTitleSuffix);
  bar->SetCaption(title);
  bar->GetFontable()->GetFontC()->SetDefCr(RGB(0, 0, 0));
  return bar;
}

// The frame pointers of either class, gathered so the helpers serve both classes without a shared
// base.
struct Frame {
  VoApplicationTitleBar* title;
  VoControl* left;
  VoControl* top;
  VoControl* right;
  VoControl* bottom;
};

// The title bar and the size bars, in the order they were made.
void DestroyFrame(const Frame& f) {
  // The cast gives the braced list a single element type.
  for (VoControl* c : {static_cast<VoControl*>(f.title), f.left, f.top, f.right, f.bottom}) VoDestroyAndDelete(c);
}

// The title bar with its close item only, the size bars, and the shadow made hidden.
void ShowFrame(HWND hwnd, const Frame& f, ShadowPanel* shadow, VoApliElement* apli) {
  f.title->Show(hwnd, 1);
  // Buttons the title bar has not made, or made without a window, are skipped.
  VoControl* hidden[] = {f.title->GetMinimumButton(), f.title->GetMaximumButton(), f.title->GetRestoreButton()};
  for (VoControl* item : hidden)
    if (item && item->GetHWND()) ShowWindow(item->GetHWND(), SW_HIDE);
  for (VoControl* bar : {f.left, f.top, f.right, f.bottom}) bar->Show(hwnd, 1);
  // The shadow is made owned by the main window and hidden at once; ViewDialog shows it later.
  shadow->Show(apli ? apli->GetApliHWND() : nullptr, 1);
  ShowWindow(shadow->GetHWND(), SW_HIDE);
}

// Places the bars along the client edge and the title bar inside them, skipping any without a
// window; for a 400 by 300 client the right bar sits at x 397, the top and bottom bars are 394
// wide, and the title bar spans (3, 3) to (397, 33).
void LayOutFrame(HWND hwnd, const Frame& f) {
  RECT c;
  GetClientRect(hwnd, &c);
  if (f.left->GetHWND()) f.left->Move(0, 0, kFrame, c.bottom, TRUE);
  if (f.right->GetHWND()) f.right->Move(c.right - kFrame, 0, kFrame, c.bottom, TRUE);
  if (f.top->GetHWND()) f.top->Move(kFrame, 0, c.right - 2 * kFrame, kFrame, TRUE);
  if (f.bottom->GetHWND()) f.bottom->Move(kFrame, c.bottom - kFrame, c.right - 2 * kFrame, kFrame, TRUE);
  if (f.title->GetHWND()) f.title->Move(kFrame, kFrame, c.right - 2 * kFrame, kTitleHeight, TRUE);
}

// Lays the shadow, disabled, over a visible main window so that it takes the main window's
// clicks while the version window is open.
void ShowShadowOverMain(VoApliElement* apli, ShadowPanel* shadow) {
  HWND main = apli ? apli->GetApliHWND() : nullptr;
  // Nothing is shown when there is no main window, when it is hidden, or when the shadow could not
  // be placed over it.
  if (!main || !IsWindowVisible(main) || !VoPlaceShadowOver(shadow, main)) return;
  ShowWindow(shadow->GetHWND(), SW_SHOW);
  EnableWindow(shadow->GetHWND(), FALSE);
}

void HideWithShadow(HWND hwnd, ShadowPanel* shadow) {
  HWND s = shadow->GetHWND();
  if (s) {
    if (IsWindowVisible(s)) ShowWindow(s, SW_HIDE);
    // Enabled again even when already hidden, undoing the disable done by ShowShadowOverMain.
    EnableWindow(s, TRUE);
  }
  if (hwnd) ShowWindow(hwnd, SW_HIDE);
}

// Background, heading (title and version in the theme colour) and the word-wrapped free text;
// returns the free text's rectangle.
RECT DrawHeadingAndText(HDC dc, int bitWidth, int bitHeight, RECT client, COLORREF back, Fontable* f,
                        VoApliElement* apli, int titleBottom, const char* freeText, int freeHeight) {
  // Fills the whole bitmap, which may be larger than the client, so no earlier drawing shows
  // through.
  RECT all = {0, 0, bitWidth, bitHeight};
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(back));
  FillRect(dc, &all, brush);
  int oldMode = SetBkMode(dc, f->GetMojiBKMode());
  // Heading font: 21 points (-28 at 96 dots per inch), weight 900, Shift-JIS character set, face
  // taken from the description.
  VoGdiObject<HFONT> headingFont(CreateFontA(-MulDiv(21, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, 900, 0, 0, 0,
                                             SHIFTJIS_CHARSET, 0, 0, 0, 0, f->GetFontMenu()));
  // For a 400-wide client and a title bar ending at 33, the heading spans x 10 to 380 and y 33 to
  // 83.
  RECT heading = {client.left + 10, titleBottom, client.right - 20, titleBottom + kHeadingHeight};
  // Twice the title size leaves room for the title, a space and the version; each Append stops
  // once the buffer is full.
  char text[kTitleSize * 2] = "";
  if (apli) {
    VoStrCopy(text, sizeof(text), apli->GetApliTitle());
    Append(text, sizeof(text), " ");
    Append(text, sizeof(text), apli->GetVersion());
  }
  {
    // The selection is scoped to this block, so it ends before the font object's scope does.
    VoSelectObject keep(dc, headingFont);
    SetTextColor(dc, apli ? apli->GetApliThema1Cr() : RGB(0, 0, 0));
    DrawTextA(dc, text, -1, &heading, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
  // The free text starts under the heading and is freeHeight tall; DrawTextA clips whatever wraps
  // beyond it.
  RECT free = {heading.left, heading.bottom, heading.right, heading.bottom + freeHeight};
  VoGdiObject<HFONT> textFont(FontOfSize(dc, f, 8));
  {
    VoSelectObject keep(dc, textFont);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, freeText, -1, &free, DT_WORDBREAK | DT_EDITCONTROL);
  }
  SetBkMode(dc, oldMode);
  // Returned so that VoVersionDialog can place its history under the free text.
  return free;
}
}  // namespace

VoVersionDialog2::VoVersionDialog2(char* caption, int x, int y, int width, int height, VoApliElement* application)
    : VoBitMapControl(caption, x, y, width, height),
      apli(application),
      titleBar(MakeTitleBar(caption, application)),
      leftBar(MakeSizeBar<VoLeftSizeBar>(application)),
      topBar(MakeSizeBar<VoTopSizeBar>(application)),
      rightBar(MakeSizeBar<VoRightSizeBar>(application)),
      bottomBar(MakeSizeBar<VoBottomSizeBar>(application)),
      reservStrHeight(20),
      shadow(new ShadowPanel(kEmpty, 0, 0, 0, 0)),
      scrollWidth(17),
      firstRow(0),
      rowHeight(50) {
  // An empty free text until SetReservStr, so an early Draw draws none.
  reservStr[0] = '\0';
}

VoVersionDialog2::~VoVersionDialog2() {
  VoDestroyAndDelete(shadow);
  DestroyFrame(Frame{titleBar, leftBar, topBar, rightBar, bottomBar});
}

void VoVersionDialog2::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoVersionDialog2", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner,
                               nullptr, VoWindowInstance(owner), nullptr);
}

int VoVersionDialog2::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // Set here as well as in Show, since messages sent during creation arrive before
  // CreateVoControlWindow returns the handle.
  hWnd = hwnd;
  // The bitmap must come first, because Draw returns early without memHDC.
  CreateControlBitMap(hwnd);
  ShowFrame(hwnd, Frame{titleBar, leftBar, topBar, rightBar, bottomBar}, shadow, apli);
  return 1;
}

int VoVersionDialog2::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  // The bitmap is resized before drawing so Draw fills the new size; the frame is laid out before
  // Draw because the heading starts at the title bar's bottom.
  ReSizeBitMap(hwnd);
  LayOutFrame(hwnd, Frame{titleBar, leftBar, topBar, rightBar, bottomBar});
  Draw();
  return 1;
}

int VoVersionDialog2::OnCommand(HWND, WPARAM, LPARAM) { return 1; }

int VoVersionDialog2::OnSysCommand(HWND, WPARAM wParam, LPARAM) {
  // The low four bits of wParam are used by the system, so they are masked off before comparing.
  // Close only hides the window, so ViewDialog can show the same window again.
  if ((wParam & 0xFFF0) == SC_CLOSE) HideDialog();
  return 1;
}

void VoVersionDialog2::ViewDialog() {
  // The shadow goes up even when the window has no handle yet.
  ShowShadowOverMain(apli, shadow);
  if (!hWnd) return;
  ShowWindow(hWnd, SW_SHOW);
  Draw();
  // FALSE skips erasing, since the bitmap covers the whole client.
  InvalidateRect(hWnd, nullptr, FALSE);
}

void VoVersionDialog2::HideDialog() { HideWithShadow(hWnd, shadow); }

void VoVersionDialog2::SetReservStr(char* text) { VoStrCopyTo(reservStr, text ? text : ""); }

void VoVersionDialog2::Draw() {
  if (!memHDC) return;
  RECT client = {0, 0, bitWidth, bitHeight};
  // Without a window the bitmap's size is used as the client.
  if (hWnd) GetClientRect(hWnd, &client);
  DrawHeadingAndText(memHDC, bitWidth, bitHeight, client, backGroundC->GetDefCr(), fontable, apli,
                     titleBar->GetBottom(), reservStr, reservStrHeight);
}

VoVersionDialog::VoVersionDialog(char* caption, int x, int y, int width, int height, VoApliElement* application)
    : VoBitMapControl(caption, x, y, width, height),
      apli(application),
      titleBar(MakeTitleBar(caption, application)),
      leftBar(MakeSizeBar<VoLeftSizeBar>(application)),
      topBar(MakeSizeBar<VoTopSizeBar>(application)),
      rightBar(MakeSizeBar<VoRightSizeBar>(application)),
      bottomBar(MakeSizeBar<VoBottomSizeBar>(application)),
      reservStrHeight(20),
      shadow(new ShadowPanel(kEmpty, 0, 0, 0, 0)),
      scrollWidth(17),
      history(new VoStringList()),
      firstRow(0),
      scrollBar(new VoVerticalScroll(kScrollCaption, 0, 0, 17, 0)),
      rowHeight(50),
      contentBottom(0) {
  reservStr[0] = '\0';
  scrollBar->SetFocusable(0);
}

VoVersionDialog::~VoVersionDialog() {
  delete history;
  VoDestroyAndDelete(scrollBar);
  VoDestroyAndDelete(shadow);
  DestroyFrame(Frame{titleBar, leftBar, topBar, rightBar, bottomBar});
}

void VoVersionDialog::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoVersionDialog", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, owner,
                               nullptr, VoWindowInstance(owner), nullptr);
}

int VoVersionDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  CreateControlBitMap(hwnd);
  ShowFrame(hwnd, Frame{titleBar, leftBar, topBar, rightBar, bottomBar}, shadow, apli);
  // The bar's commands come back with vo_cmd::kVerticalBar, which OnCommand answers.
  scrollBar->Show(hwnd, vo_cmd::kVerticalBar);
  return 1;
}

void VoVersionDialog::ShowScrollWhenNeeded() {
  // Until both windows exist there is nothing to show or hide.
  if (!hWnd || !scrollBar->GetHWND()) return;
  RECT c;
  GetClientRect(hWnd, &c);
  // contentBottom comes from the last Draw, so Draw must run first. Hiding the bar resets firstRow
  // to 0 without redrawing.
  if (contentBottom >= c.bottom) {
    ShowWindow(scrollBar->GetHWND(), SW_SHOW);
  } else {
    ShowWindow(scrollBar->GetHWND(), SW_HIDE);
    firstRow = 0;
  }
}

int VoVersionDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  // The heading hangs below the title bar: lay the frame out before drawing.
  LayOutFrame(hwnd, Frame{titleBar, leftBar, topBar, rightBar, bottomBar});
  Draw();
  RECT c;
  GetClientRect(hwnd, &c);
  // For a 400 by 300 client the bar sits at x 373, y 110, 17 wide and 180 tall.
  if (scrollBar->GetHWND()) scrollBar->Move(c.right - scrollWidth - 10, 110, scrollWidth, c.bottom - 120, TRUE);
  // Runs after Draw, so contentBottom reflects the new size.
  ShowScrollWhenNeeded();
  return 1;
}

int VoVersionDialog::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != vo_cmd::kVerticalBar) return 1;
  // The bar's position counts from 1: position 3 starts the history at row index 2.
  firstRow = (int)lParam - 1;
  Draw();
  RECT c;
  GetClientRect(hwnd, &c);
  // The right strip of scrollWidth is left out of the repaint.
  c.right -= scrollWidth;
  InvalidateRect(hwnd, &c, FALSE);
  return 1;
}

int VoVersionDialog::OnSysCommand(HWND, WPARAM wParam, LPARAM) {
  if ((wParam & 0xFFF0) == SC_CLOSE) HideDialog();
  return 1;
}

void VoVersionDialog::ViewDialog() {
  ShowShadowOverMain(apli, shadow);
  Draw();
  int rows = history->GetElmCount();
  // The limit is at least 1, even for an empty history.
  scrollBar->SetMaxRimit(rows > 0 ? rows : 1);
  scrollBar->SriderPositionUpdate();
  // Draw above has just set contentBottom for this check.
  ShowScrollWhenNeeded();
  if (!hWnd) return;
  ShowWindow(hWnd, SW_SHOW);
  InvalidateRect(hWnd, nullptr, FALSE);
}

void VoVersionDialog::HideDialog() { HideWithShadow(hWnd, shadow); }

void VoVersionDialog::SetReservStr(char* text) { VoStrCopyTo(reservStr, text ? text : ""); }

void VoVersionDialog::Draw() {
  if (!memHDC) return;
  RECT client = {0, 0, bitWidth, bitHeight};
  if (hWnd) GetClientRect(hWnd, &client);
  RECT free = DrawHeadingAndText(memHDC, bitWidth, bitHeight, client, backGroundC->GetDefCr(), fontable, apli,
                                 titleBar->GetBottom(), reservStr, reservStrHeight);
  // 10-point text for the history heading and rows; the selection below is declared later, so it
  // ends before the font is released.
  VoGdiObject<HFONT> font(FontOfSize(memHDC, fontable, 10));
  VoSelectObject keep(memHDC, font);
  SetTextColor(memHDC, RGB(0, 0, 0));
  // DrawHeadingAndText restored the mode it had set, so the mode is set again here.
  int oldMode = SetBkMode(memHDC, fontable->GetMojiBKMode());
  // The history heading is 20 tall and sits 10 below the free text.
  RECT heading = {free.left, free.bottom + 10, free.right, free.bottom + 30};
  DrawTextA(memHDC, kHistoryHeading, -1, &heading, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  // Rows before the first shown one take no room; the drawing stops at the client's bottom.
  RECT row = {heading.left, heading.bottom + 10, heading.right, heading.bottom + 10 + rowHeight};
  // With rowHeight 50 and the first slot at y 200 to 250, drawing two rows moves the slot twice,
  // so contentBottom ends at 350, one row height below the last drawn row's bottom at 300.
  contentBottom = row.bottom;
  int index = 0;
  for (VoStringElement* e = history->GetFirstStringElm(); e; e = e->GetNextStringElm(), ++index) {
    // A slot reaching past the client's bottom stops the loop; contentBottom already lies past the
    // bottom then, so ShowScrollWhenNeeded shows the bar.
    if (row.bottom > client.bottom) break;
    if (index >= firstRow) {
      DrawTextA(memHDC, e->GetStr(), -1, &row, DT_WORDBREAK | DT_EDITCONTROL);
      OffsetRect(&row, 0, rowHeight);
    }
    contentBottom = row.bottom;
  }
  SetBkMode(memHDC, oldMode);
}
