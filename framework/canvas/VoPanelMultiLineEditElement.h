// The multi-line text field of canvas forms (memo texts): drawn as an edit box; while it has
// the focus the drawing area's one shared multi-line edit is laid over it, grown to the text
// with the expand flag, and the typed text comes back into the element when that edit loses
// the focus. Field and virtual order are a contract: the programs compile the inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VoEditMultiLine;

class VOFC_API VoPanelMultiLineEditElement : public VoPanelControlElement {
 public:
  // Point size the text is measured at when the edit grows to it.
  static const int kExpandMeasureSize = 20;

  VoPanelMultiLineEditElement();
  // Nothing of its own to free: the shared edit is the area's.
  ~VoPanelMultiLineEditElement() override;

  void Show(HWND host, int id) override;
  using VoPanelControlElement::isFocus;
  // 1 lays the shared edit over the element and starts editing; 0 ends it (the edit gives the
  // text back first).
  void isFocus(int focus) override;
  void Draw(HDC dc) override;
  // Disabled: 0. Starts editing when the cursor lies strictly inside the drawn box.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Enter on a focused element sets its select flag; disabled: 0.
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;

  void SetVoEditMultiLine(VoEditMultiLine* edit) { voEdit = edit; }
  VoEditMultiLine* GetVoEdit() { return voEdit; }
  void SetSizeFitVert(int v) { sizeFitVert = v; }
  int GetSizeFitVert() { return sizeFitVert; }
  void SetExpandEdit(int v) { expandEdit = v; }
  int GetExpandEdit() { return expandEdit; }
  void PrepareEdit() { isFocus(1); }

 protected:
  // The element's rectangle as drawn on the host, less the scroll offsets.
  RECT DrawnRect();
  // Lays the shared edit at the edit position: the element's size less 2, or, with the
  // expand flag, at least the size of the caption measured at kExpandMeasureSize points.
  void PlaceEdit();

  VoEditMultiLine* voEdit;  // not owned: the drawing area's shared multi-line edit
  int editX;
  int editY;
  int sizeFitVert;
  int expandEdit;
};
