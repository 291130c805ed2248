// The picture element of canvas forms: a framed box that shows a bitmap pasted into it (the
// area hands it the clipboard's bitmap on Ctrl+V) or given by its owner, stretched inside a
// 20-pixel margin. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelBitmapElement : public VoPanelControlElement {
 public:
  // Writes the class name at once, before Show.
  VoPanelBitmapElement();
  // Deletes the element's copy of the bitmap.
  ~VoPanelBitmapElement() override;

  void Show(HWND area, int id) override;
  // Forgets the bitmap (deletes the element's copy); the caption stays.
  void SelectedClear() override;
  // Keeps a copy: the clipboard's bitmap dies at the clipboard's next emptying.
  void PasteClipBoradBitMap(HBITMAP bitmap) override;
  using VoPanelControlElement::isFocus;
  // Taking the focus tells the listener that editing began (32918).
  void isFocus(int focus) override;
  // Frame and fill by state (disabled, selection, focus, over, normal), then the bitmap
  // stretched into the box less 20 pixels on every side, when that leaves any room.
  void Draw(HDC dc) override;
  // Disabled: 0. Otherwise held and focused.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;

  // The element's own copy, valid until the next SetBitMap, paste or clear.
  HBITMAP GetBitmap() { return bitmap; }
  // Keeps a copy of bitmap (null forgets it); the caller keeps its own handle.
  void SetBitMap(HBITMAP bitmap);

 protected:
  HBITMAP bitmap;  // owned: a copy of the bitmap given or pasted
};
