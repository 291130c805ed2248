// A control that paints into an off-screen bitmap of its client size and copies the damaged
// part to the window on WM_PAINT: the derived class draws the whole picture in Draw() into the
// memory DC, so painting never flickers. The bitmap is remade when the client size changes.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoBitMapControl : public VoControl {
 public:
  VoBitMapControl(char* caption, int x, int y, int width, int height);
  virtual ~VoBitMapControl();

  void SetCaption(char* text) override;
  void Move(int x, int y, int width, int height, int repaint) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // Paints the whole picture into the memory DC; empty here.
  virtual void Draw();
  // Makes the memory DC and a bitmap of the control's size, filled with the background colour.
  virtual void CreateControlBitMap(HWND hwnd);
  // Remakes them when the client size differs from the bitmap's.
  virtual void ReSizeBitMap(HWND hwnd);
  // Takes over the client size and clears the picture; the bitmap's pixel size stays.
  virtual void ReNewBitMap(HWND hwnd);

  using VoControl::Draw;

  HDC GetMemHDC() { return memHDC; }
  HBITMAP GetMemHBIT() { return memHBIT; }
  void SetMemHBIT(HBITMAP bitmap) { memHBIT = bitmap; }
  int GetBitWidth() { return bitWidth; }
  void SetBitWidth(int v) { bitWidth = v; }
  int GetBitHeight() { return bitHeight; }
  void SetBitHeight(int v) { bitHeight = v; }
  RECT GetRect() { return rect; }

 protected:
  HDC memHDC;       // owned; holds memHBIT selected
  HBITMAP memHBIT;  // owned
  int bitWidth;     // size the bitmap was made for
  int bitHeight;
  RECT rect;  // the last client rectangle read
};
