// The reference edit of a table: a plain edit element edited in the drawing area's shared
// reference field (a rich-edit line), into which the table area writes the addresses of the
// cells the user clicks while it has the focus. It remembers the table cell it belongs to.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelEditElement.h"

class VoPanelTableEditElement;

class VOFC_API VoPanelTableSansyoEditElement : public VoPanelEditElement {
 public:
  VoPanelTableSansyoEditElement();
  ~VoPanelTableSansyoEditElement() override;

  void Show(HWND host, int id) override;
  using VoPanelEditElement::isFocus;
  // 1 lays the reference field over the element and gives it the focus; 0 takes the focus
  // back to the area (the field hands its text to the element), always reports the value and
  // collapses and unbinds the field.
  void isFocus(int focus) override;

  // Added virtual operation.
  virtual void SetSansyoEdit(VoPanelTableEditElement* cell);
  VoPanelTableEditElement* GetSansyoEdit() { return sansyoEdit; }

 protected:
  VoPanelTableEditElement* sansyoEdit;  // not owned: the cell this reference edit belongs to
};
