// A framed box that shows a picture pasted from the clipboard (Ctrl+V) and drops it on
// Delete, with an optional bold caption over the box. Every change the user makes reaches
// the parent as WM_COMMAND. A pasted picture is the box's own copy: the clipboard's bitmap
// belongs to the clipboard and dies with its next content.
#pragma once
#include "base/VoCompat.h"
#include "window/VoStateControl.h"

class VOFC_API VoBitmap : public VoStateControl {
 public:
  VoBitmap(char* caption, int x, int y, int width, int height);
  // Frees a picture the box made itself.
  ~VoBitmap() override;

  void Show(HWND parent, int id) override;
  void Draw(HDC hdc, RECT* rect) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The picture shown, or null; valid until the box replaces or clears it.
  HBITMAP GetBitmap() { return bitmap; }
  // Shows the caller's picture (without repainting); the caller keeps it and frees it after
  // the box has let it go.
  void SetBitMap(HBITMAP picture);

 private:
  // Drops the current picture, freeing it when the box made it.
  void ReleasePicture();
  // Takes a copy of the clipboard's bitmap; false when there is none.
  bool PasteFromClipboard(HWND hwnd);

  HBITMAP bitmap;
  int ownsBitmap;  // 1 when bitmap is the box's own pasted copy
};
