// The state colours of one control: normal, hover, selected, mouse-down, disabled, focus and
// selection. Controls hold this description instead of GDI brushes and make brushes of the
// colour that fits their state while they draw.
#pragma once
#include "base/VoCompat.h"

class VOFC_API Colorable {
 public:
  Colorable();
  virtual ~Colorable();

  COLORREF GetDefCr() const { return defCr; }
  void SetDefCr(COLORREF cr) { defCr = cr; }
  COLORREF GetOverCr() const { return overCr; }
  void SetOverCr(COLORREF cr) { overCr = cr; }
  COLORREF GetSelectCr() const { return selectCr; }
  void SetSelectCr(COLORREF cr) { selectCr = cr; }
  COLORREF GetOnLbtDownCr() const { return onLbtDownCr; }
  void SetOnLbtDownCr(COLORREF cr) { onLbtDownCr = cr; }
  COLORREF GetEnableCr() const { return enableCr; }
  void SetEnableCr(COLORREF cr) { enableCr = cr; }
  COLORREF GetFocusCr() const { return focusCr; }
  void SetFocusCr(COLORREF cr) { focusCr = cr; }
  COLORREF GetSelectionCr() const { return selectionCr; }
  void SetSelectionCr(COLORREF cr) { selectionCr = cr; }

 protected:
  COLORREF defCr;        // normal
  COLORREF overCr;       // mouse over
  COLORREF selectCr;     // selected
  COLORREF onLbtDownCr;  // left button down
  COLORREF enableCr;     // disabled
  COLORREF focusCr;      // focused
  COLORREF selectionCr;  // selection band
};

// The grey of the arrows (fill and outline) that drop-down, date, spin and scroll controls draw:
// normal, hover, pressed.
VOFC_API void VoSetArrowGreys(Colorable* c);
