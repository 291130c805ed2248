// Picture elements: loading through GDI+, their faces, the image element's reports, and the
// redraw request of the image element's thread procedure.
#include "base/VoCompat.h"
#include "canvas/VoPanelGazouElements.h"

#include <gdiplus.h>
#include <string>

#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelElementHit.h"
#include "canvas/VoPanelFileElements.h"
#include "gdi/VoGdiplusSession.h"
#include "lists/VoIntListX.h"
#include "lists/VoStringList.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"

namespace gdi = Gdiplus::DllExports;

namespace {
// Pen width of the image element's frame, in pixels.
const int kImageFramePen = 3;
// Pixels added to every side of the image element's frame in the selection and select states.
const int kSelectedGrow = 2;
const int kScreenDivisor = 72;
// The endings the image element's accepted list starts with. Each is added as its own entry, so
// upper and lower case forms are listed separately.
const char* const kImageExtensions[] = {".jpg", ".JPG", ".JPEG", ".png", ".PNG"};

// The file's picture, or null; the caller disposes it.
Gdiplus::GpImage* LoadPicture(const char* path) {
  // Returns null in three cases: GDI+ cannot be started, the path converts to an empty wide
  // string, or loading fails. Every caller checks for null before drawing.
  if (!VoStartGdiplus()) return nullptr;
  std::wstring wide = VoAnsiPathToWide(path);
  if (wide.empty()) return nullptr;
  Gdiplus::GpImage* image = nullptr;
  // On success the caller owns the image and must release it with GdipDisposeImage, as SetPath's
  // destructor and both loading Draw methods do.
  if (gdi::GdipLoadImageFromFile(wide.c_str(), &image) != Gdiplus::Ok) return nullptr;
  return image;
}

// Draws image with its top-left corner at (x, y): scaled when width and height are both set,
// else at its own pixel size.
void DrawImageAt(HDC dc, Gdiplus::GpImage* image, int x, int y, int width, int height) {
  if (image == nullptr) return;
  Gdiplus::GpGraphics* g = nullptr;
  // If no graphics object can be made for the DC, the call draws nothing and reports nothing.
  if (gdi::GdipCreateFromHDC(dc, &g) != Gdiplus::Ok || g == nullptr) return;
  // Both sizes must be non-zero to scale. A width of 100 with a height of 0 falls through to the
  // image's own pixel size.
  if (width != 0 && height != 0) {
    gdi::GdipDrawImageRectI(g, image, x, y, width, height);
  } else {
    UINT w = 0, h = 0;
    gdi::GdipGetImageWidth(image, &w);
    gdi::GdipGetImageHeight(image, &h);
    // At its own pixel size, whatever resolution the file declares.
    gdi::GdipDrawImageRectI(g, image, x, y, (INT)w, (INT)h);
  }
  // One graphics object is created and deleted per call, so none is kept between drawings.
  gdi::GdipDeleteGraphics(g);
}

// Pen and brush are declared before their selection guards, so the guards are destroyed first,
// before the objects they selected.
void FrameRect(HDC dc, const RECT& r, int penWidth, COLORREF penCr, COLORREF backCr) {
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, penWidth, penCr));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backCr));
  VoSelectObject selectPen(dc, pen);
  VoSelectObject selectBrush(dc, brush);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}
}  // namespace

// ---- picture element ----

VoPanelGazouPngElement::VoPanelGazouPngElement()
    : gazouWidth(0),
      gazouHeight(0),
      picture(nullptr),
      leftTopElm(nullptr),
      id(0),
      rangeLeft(0),
      rangeTop(0),
      drawimgWidth(0),
      drawimgHeight(0) {
  // The path starts empty, so GetPath gives an empty text before SetPath runs.
  path[0] = '\0';
  SetMyClassName("VoPanelGazouPngElement");
}

VoPanelGazouPngElement::~VoPanelGazouPngElement() {
  if (picture) gdi::GdipDisposeImage((Gdiplus::GpImage*)picture);
}

// The class name is applied again after the base Show has run.
void VoPanelGazouPngElement::Show(HWND area, int n) {
  VoPanelControlElement::Show(area, n);
  SetMyClassName("VoPanelGazouPngElement");
}

// The old picture is freed and the size zeroed before loading. A file that fails to load then
// leaves no picture and 0 by 0, not the previous picture.
void VoPanelGazouPngElement::SetPath(char* text) {
  VoStrCopyTo(path, text);
  if (picture) gdi::GdipDisposeImage((Gdiplus::GpImage*)picture);
  picture = nullptr;
  gazouWidth = gazouHeight = 0;
  Gdiplus::GpImage* image = LoadPicture(path);
  if (image == nullptr) return;
  UINT w = 0, h = 0;
  gdi::GdipGetImageWidth(image, &w);
  gdi::GdipGetImageHeight(image, &h);
  picture = image;
  gazouWidth = (int)w;
  gazouHeight = (int)h;
}

// Pressed wins over focus, and focus over hover. A pressed, focused element takes the select
// colours.
void VoPanelGazouPngElement::DrawFrame(HDC dc) {
  VoDrawState state = isOnLbtDown()   ? VoDrawState::kSelect
                      : isFocus()     ? VoDrawState::kFocus
                      : isMouseOver() ? VoDrawState::kOver
                                      : VoDrawState::kNormal;
  FrameRect(dc, VoElementDrawnRect(this), 1, VoStateColour(GetPenC(), state), VoStateColour(GetBackGroundC(), state));
}

void VoPanelGazouPngElement::DrawPicture(HDC dc, void* image, int x, int y) {
  // The element's draw size decides scaling; with either one at 0 the picture is drawn at its own
  // size.
  DrawImageAt(dc, (Gdiplus::GpImage*)image, x, y, drawimgWidth, drawimgHeight);
}

// Base drawing first, then the frame, then the picture over it at the drawn rectangle's top-left.
// A null picture leaves just the frame.
void VoPanelGazouPngElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  DrawFrame(dc);
  RECT r = VoElementDrawnRect(this);
  DrawPicture(dc, picture, r.left, r.top);
}

int VoPanelGazouPngElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  isOnLbtDown(1);
  return 1;
}

int VoPanelGazouPngElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  isOnLbtDown(0);
  return 1;
}

// No item is greyed; the menu's commands go to the area window.
int VoPanelGazouPngElement::OnRButtonUp(HWND area, WPARAM, LPARAM) {
  VoTrackElementMenu(area, kVoPictureMenu, nullptr, 0);
  return 1;
}

// ---- picture element that loads at every drawing ----

VoPanelGazouPngElement2::VoPanelGazouPngElement2() { SetMyClassName("VoPanelGazouPngElement2"); }

void VoPanelGazouPngElement2::Show(HWND area, int n) {
  VoPanelControlElement::Show(area, n);
  SetMyClassName("VoPanelGazouPngElement2");
}

// Neither the picture nor its size is touched, so the inherited picture stays null and the base
// destructor has nothing to free.
void VoPanelGazouPngElement2::SetPath(char* text) { VoStrCopyTo(path, text); }

// The file is read at each drawing and freed at once, so a missing or unreadable file leaves only
// the frame.
void VoPanelGazouPngElement2::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  DrawFrame(dc);
  Gdiplus::GpImage* image = LoadPicture(path);
  if (image == nullptr) return;
  RECT r = VoElementDrawnRect(this);
  DrawPicture(dc, image, r.left, r.top);
  gdi::GdipDisposeImage(image);
}

// ---- image element ----

VoPanelImageElement::VoPanelImageElement()
    : drawimgWidth(0),
      drawimgHeight(0),
      rMenu(0),
      unenableMenuList(new VoIntListX()),
      okList(new VoStringList()),
      hDrop(nullptr) {
  path[0] = '\0';
  // CreateStringElm takes a non-const text, hence the cast. The list is seeded with the five
  // endings above.
  for (const char* ext : kImageExtensions) okList->CreateStringElm(const_cast<char*>(ext));
  SetMyClassName("VoPanelImageElement");
}

// The drop handle is not finished here; it belongs to the form.
VoPanelImageElement::~VoPanelImageElement() {
  delete unenableMenuList;
  delete okList;
}

void VoPanelImageElement::Show(HWND area, int n) {
  VoPanelControlElement::Show(area, n);
  SetMyClassName("VoPanelImageElement");
}

void VoPanelImageElement::SetPath(char* text) { VoStrCopyTo(path, text); }

void VoPanelImageElement::SetRMenu(int menu) { rMenu = menu; }

// With the path empty, the next Draw loads nothing and shows only the frame and caption.
void VoPanelImageElement::SelectedClear() { path[0] = '\0'; }

// The state order is selection, select, focus, hover, normal. The hidden check comes after the
// base Draw.
void VoPanelImageElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (isHidden()) return;
  Fontable* font = GetFontable();
  RECT r = VoElementDrawnRect(this);
  RECT frame = r;
  VoDrawState state = isSelection()   ? VoDrawState::kSelection
                      : isSelect()    ? VoDrawState::kSelect
                      : isFocus()     ? VoDrawState::kFocus
                      : isMouseOver() ? VoDrawState::kOver
                                      : VoDrawState::kNormal;
  // The selection keeps the text in its normal colour; every other state colours it too.
  COLORREF textCr =
      state == VoDrawState::kSelection ? font->GetFontC()->GetDefCr() : VoStateColour(font->GetFontC(), state);
  // A 100 by 50 rectangle grows to 104 by 54 in these two states.
  if (state == VoDrawState::kSelection || state == VoDrawState::kSelect)
    InflateRect(&frame, kSelectedGrow, kSelectedGrow);
  FrameRect(dc, frame, kImageFramePen, VoStateColour(GetPenC(), state), VoStateColour(GetBackGroundC(), state));
  // The bottom moves down by the same indent as the top, so the box keeps the element's height.
  // With top 10, bottom 60 and indent 4, the text box runs from 14 to 64.
  RECT text = {r.left + font->GetLeftIndent(), r.top + font->GetTopIndent(), r.right - font->GetLeftIndent(),
               r.bottom + font->GetTopIndent()};
  {
    // The font lives only in this block, so it is deselected and released before GDI+ draws the
    // picture.
    VoGdiObject<HFONT> hfont(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
    VoSelectObject selectFont(dc, hfont);
    SetBkMode(dc, font->GetMojiBKMode());
    SetTextColor(dc, textCr);
    DrawTextA(dc, GetCaption(), -1, &text, font->GetFormat());
  }
  Gdiplus::GpImage* image = LoadPicture(path);
  if (image == nullptr) return;
  // The picture's top-left is the caption box's top-left, so it sits at the indented point, not at
  // the frame corner.
  DrawImageAt(dc, image, text.left, text.top, drawimgWidth, drawimgHeight);
  gdi::GdipDisposeImage(image);
}

int VoPanelImageElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  isOnLbtDown(1);
  return 1;
}

int VoPanelImageElement::OnLButtonUp(HWND, WPARAM, LPARAM) {
  isOnLbtDown(0);
  return 1;
}

int VoPanelImageElement::OnLbuttonDclick(HWND area, WPARAM, LPARAM) {
  if (isEnable() && VoPathExists(path)) VoShellOpenFile(area, path);
  return 1;
}

// Only the handle is kept. The form reads the file names through GetHDrop while handling the
// report.
int VoPanelImageElement::OnDropFiles(HWND, WPARAM wParam, LPARAM) {
  hDrop = (HDROP)wParam;
  SendToForm(kVoImageDropped);
  return 1;
}

int VoPanelImageElement::OnRButtonUp(HWND, WPARAM, LPARAM) {
  SendToForm(kVoImageRightClicked);
  return 1;
}

// A null element, or one with no window or no parent, posts nothing. The element travels in
// lParam, so it must still exist when the form handles the posted message.
DWORD WINAPI DrawVoPanelImageElement(LPVOID element) {
  VoPanelImageElement* e = static_cast<VoPanelImageElement*>(element);
  HWND area = e ? e->GetHWND() : nullptr;
  HWND form = area ? GetParent(area) : nullptr;
  if (form) PostMessageA(form, WM_COMMAND, kVoElementRedraw, (LPARAM)e);
  return 0;
}

VoPanelGazouPngElement* VoPanelElementList::CreateVoPanelGazouPngElement(char* name, int x, int y, int width,
                                                                         int height) {
  // Each factory creates and registers its kind through the list's CreateElementOf template.
  return CreateElementOf<VoPanelGazouPngElement>(name, x, y, width, height);
}

VoPanelGazouPngElement2* VoPanelElementList::CreateVoPanelGazouPngElement2(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelGazouPngElement2>(name, x, y, width, height);
}

VoPanelImageElement* VoPanelElementList::CreateVoPanelImageElement(char* name, int x, int y, int width, int height) {
  return CreateElementOf<VoPanelImageElement>(name, x, y, width, height);
}

// A picture dropped on the drawing area keeps the element it landed at the left top of; the
// area learns here how to record it.
namespace {
void RecordLeftTop(VoPanelControlElement* e, VoPanelControlElement* leftTop) {
  // Only picture elements, including the kind that loads at every drawing, record the element; any
  // other element is ignored.
  VoPanelGazouPngElement* picture = dynamic_cast<VoPanelGazouPngElement*>(e);
  if (picture) picture->SetLeftTopElm(leftTop);
}
struct RegisterWithDrawingArea {
  // This static object's constructor runs when the module is initialised, so the writer is
  // registered before any drop can be handled.
  RegisterWithDrawingArea() { VoSetPictureLeftTopWriter(RecordLeftTop); }
} registerWithDrawingArea;
}  // namespace
