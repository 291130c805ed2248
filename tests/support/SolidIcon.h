// An icon of one colour, opaque over its whole square, so that a test can find where an
// element drew it by reading pixels. The test owns it (DestroyIcon at the end of its scope).
#pragma once
#include "base/VoCompat.h"
#include <vector>

namespace canvas_rig {

class SolidIcon {
 public:
  SolidIcon(COLORREF colour, int size = 16) {
    std::vector<DWORD> pixels((size_t)size * size,
                              0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour));
    HBITMAP colourBits = CreateBitmap(size, size, 1, 32, pixels.data());
    std::vector<BYTE> mask((size_t)((size + 15) / 16) * 2 * size, 0);  // all 0: opaque
    HBITMAP maskBits = CreateBitmap(size, size, 1, 1, mask.data());
    ICONINFO info = {TRUE, 0, 0, maskBits, colourBits};
    icon_ = CreateIconIndirect(&info);
    DeleteObject(colourBits);
    DeleteObject(maskBits);
  }
  ~SolidIcon() {
    if (icon_) DestroyIcon(icon_);
  }
  SolidIcon(const SolidIcon&) = delete;
  SolidIcon& operator=(const SolidIcon&) = delete;
  HICON get() const { return icon_; }
  operator HICON() const { return icon_; }

 private:
  HICON icon_;  // owned
};

// The box of pixels of one colour in an image: left, top, right, bottom (exclusive); all -1
// when there is none.
template <typename Image>
RECT BoxOf(const Image& image, COLORREF colour) {
  RECT box = {-1, -1, -1, -1};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.At(x, y) != colour) continue;
      if (box.left < 0 || x < box.left) box.left = x;
      if (box.top < 0) box.top = y;
      if (x + 1 > box.right) box.right = x + 1;
      box.bottom = y + 1;
    }
  }
  return box;
}

}  // namespace canvas_rig
