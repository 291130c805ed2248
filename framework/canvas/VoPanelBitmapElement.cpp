// The picture element owns a copy of every bitmap it is given. The handle the clipboard hands
// out belongs to the clipboard and is deleted at its next emptying, so keeping that handle
// would leave the element drawing (and a later owner deleting) a dead object.
#include "base/VoCompat.h"
#include "canvas/VoPanelBitmapElement.h"

#include "base/VoScopeGuard.h"
#include "canvas/VoPanelElementHit.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"

namespace {
const int kMargin = 20;

VoDrawState PictureState(VoPanelControlElement* e) {
  if (!e->isEnable()) return VoDrawState::kDisabled;
  if (e->isSelection()) return VoDrawState::kSelection;
  if (e->isFocus()) return VoDrawState::kFocus;
  if (e->isMouseOver()) return VoDrawState::kOver;
  return VoDrawState::kNormal;
}
}  // namespace

VoPanelBitmapElement::VoPanelBitmapElement() : bitmap(nullptr) { SetMyClassName("VoPanelBitmapElement"); }

VoPanelBitmapElement::~VoPanelBitmapElement() {
  if (bitmap) DeleteObject(bitmap);
}

void VoPanelBitmapElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelBitmapElement");
}

void VoPanelBitmapElement::SetBitMap(HBITMAP source) {
  // Copied before the old one goes: the source may be the element's own bitmap.
  HBITMAP copy = source ? (HBITMAP)CopyImage(source, IMAGE_BITMAP, 0, 0, 0) : nullptr;
  if (bitmap) DeleteObject(bitmap);
  bitmap = copy;
}

void VoPanelBitmapElement::PasteClipBoradBitMap(HBITMAP source) { SetBitMap(source); }

void VoPanelBitmapElement::SelectedClear() { SetBitMap(nullptr); }

void VoPanelBitmapElement::isFocus(int focus) {
  VoPanelControlElement::isFocus(focus);
  if (focus) SendToListener(kVoElementActivated);
}

int VoPanelBitmapElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  isOnLbtDown(1);
  isFocus(1);
  return 1;
}

void VoPanelBitmapElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  VoDrawState state = PictureState(this);
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, VoStateColour(GetPenC(), state)));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(VoStateColour(GetBackGroundC(), state)));
    VoSelectObject selectPen(dc, pen);
    VoSelectObject selectBrush(dc, brush);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  }
  int width = GetWidth() - 2 * kMargin;
  int height = GetHeight() - 2 * kMargin;
  // A box no larger than its margins has no room: a negative size would mirror the picture
  // over the frame.
  if (!bitmap || width <= 0 || height <= 0) return;
  BITMAP info = {};
  if (!GetObjectA(bitmap, sizeof(info), &info)) return;
  VoOwnedDC source(CreateCompatibleDC(dc));
  VoSelectObject selectBitmap(source, bitmap);
  int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, r.left + kMargin, r.top + kMargin, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  SetStretchBltMode(dc, oldMode);
}

VoPanelBitmapElement* VoPanelElementList::CreateVoPanelBitmapElement(char* name, int x, int y, int width, int height) {
  return CreateElementOf<VoPanelBitmapElement>(name, x, y, width, height);
}
