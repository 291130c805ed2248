// The list that owns the elements of a canvas form, in creation order. Every element kind has
// a factory here, CreateVoPanel<Kind>Element(name, x, y, width, height), written with
// CreateElementOf: it makes the element, places it, gives it name as its initial value and
// value, and appends it. The list's factories do not point the element at the form's scroll
// offsets nor show it; the form's factories of the same names do that.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "window/VoPanelControlElement.h"

class VoPanelColorChoseElement;
// Kinds of higher areas: their factories are defined with the classes, so that this list only
// names them.
class VoPanelEditElement;
class VoPanelPassEditElement;
// Select button, sheet tab and up-down elements.
class VoPanelSelectButtonElement;
class VoPanelTabBElement;
class VoPanelUpDownBtElement;

class VOFC_API VoPanelElementList : public VoListX {
 public:
  VoPanelElementList();
  // Deletes every element.
  ~VoPanelElementList() override;

  // The first element, walking from the head, whose item name equals name; null when there is
  // none. An empty name finds the first element without an item name.
  VoPanelControlElement* GetVoPanelControlElementKoumokuName(char* name);
  // The first element, walking from the head, whose scrolled rectangle holds p, all four
  // edges included; hidden, disabled and zero-sized elements count too. Null when none does.
  VoPanelControlElement* GetPointElement(POINT p);

  // The steps every factory takes, for a kind T with a constructor without arguments.
  // A colour swatch with name as its caption and initial caption; the list owns it.
  VoPanelColorChoseElement* CreateVoPanelColorChoseElement(char* name, int x, int y, int width, int height);
  // The three plain edit factories make the same element; the form's factories of these names
  // differ by the shared edit they bind it to.
  VoPanelEditElement* CreateVoPanelEditElement(char* name, int x, int y, int width, int height);
  VoPanelEditElement* CreateVoPanelHankakuEditElement(char* name, int x, int y, int width, int height);
  VoPanelEditElement* CreateVoPanelHankakuNumberEditElement(char* name, int x, int y, int width, int height);
  VoPanelPassEditElement* CreateVoPanelPassEditElement(char* name, int x, int y, int width, int height);
  // Select button, sheet tab and up-down elements.
  VoPanelSelectButtonElement* CreateVoPanelSelectButtonElement(char* name, int x, int y, int width, int height);
  VoPanelTabBElement* CreateVoPanelTabBElement(char* name, int x, int y, int width, int height);
  VoPanelUpDownBtElement* CreateVoPanelUpDownBtElement(char* name, int x, int y, int width, int height);

  template <typename T>
  T* CreateElementOf(char* name, int x, int y, int width, int height) {
    T* element = new T();
    element->SetLeft(x);
    element->SetTop(y);
    element->SetWidth(width);
    element->SetHeight(height);
    element->SetInitCaption(name);
    AppendElement(element);
    return element;
  }
};
