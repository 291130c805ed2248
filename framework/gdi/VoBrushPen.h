// A border pen description: whether the line is drawn at all, its PS_ style, width, colour and
// an optional dash pattern. Users make a geometric pen of it only while drawing
// (VoCreatePenFromBrushPen) and draw nothing when the paint flag is 0.
#pragma once
#include "base/VoCompat.h"

class VOFC_API BrushPen {
 public:
  static const int kStyleEntries = 16;

  BrushPen();
  virtual ~BrushPen();
  virtual void SetPenStyle(int style);
  virtual void SetPenWidth(int width);
  virtual void SetPenCr(COLORREF cr);
  virtual void SetPaintBl(int paint);

  int GetPaintBl() const { return paintBl; }
  int GetPenStyle() const { return penStyle; }
  int GetPenWidth() const { return penWidth; }
  COLORREF GetPenCr() const { return penCr; }
  DWORD* GetPStyle() { return pStyle; }
  // Entry i of the dash pattern; 0 outside the array.
  DWORD GetPStyle(int i) const { return (i >= 0 && i < kStyleEntries) ? pStyle[i] : 0; }
  int GetCStyle() const { return cStyle; }
  // Entries in use, kept within the array.
  void SetCStyle(int count);

 protected:
  int paintBl;   // 0: the line is not drawn
  int penStyle;  // PS_ style; PS_USERSTYLE uses pStyle
  int penWidth;  // pixels
  COLORREF penCr;
  DWORD pStyle[kStyleEntries];  // dash and gap lengths
  int cStyle;                   // entries of pStyle in use
};

// The pen a BrushPen describes, or null when its paint flag is 0 (nothing is to be drawn) or
// the pen cannot be made. The caller deletes the pen.
VOFC_API HPEN VoCreatePenFromBrushPen(BrushPen* pen);
