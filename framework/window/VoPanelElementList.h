// The list that owns the elements of a canvas form, in creation order. Every element kind has
// a factory here, CreateVoPanel<Kind>Element(name, x, y, width, height), written with
// CreateElementOf: it makes the element, places it, gives it name as its initial value and
// value, and appends it. The list's factories do not point the element at the form's scroll
// offsets nor show it; the form's factories of the same names do that.
//
// The list lives here because the colour panel (input area) uses it too, but most kinds belong
// to the canvas area, which this area cannot include: their factories are defined beside each
// kind's class, in the canvas file that makes it:
//   colour swatch                             window/VoPanelElementList.cpp
//   edit, half-width edits, password edit     canvas/VoPanelEditElement.cpp
//   combo box, font combo, edit combo         canvas/VoPanelComboBoxElements.cpp
//   check box, radio button                   canvas/VoPanelCheckElements.cpp
//   date                                      canvas/VoPanelCarenderElement.cpp
//   multi-line edit                           canvas/VoPanelMultiLineEditElement.cpp
//   labels, header labels, label buttons      canvas/VoPanelLabelElements.cpp
//   formula edit                              canvas/VoPanelSuusikiEditElement.cpp
//   formula drop-down                         canvas/VoPanelSuusikiComboEditElement.cpp
//   table edit and table check cells          canvas/VoPanelTableEditElement.cpp
//   table reference cell                      canvas/VoPanelTableSansyoEditElement.cpp
//   select button                             canvas/VoPanelSelectButtonElement.cpp
//   sheet tab                                 canvas/VoPanelTabBElement.cpp
//   up-down buttons                           canvas/VoPanelUpDownBtElement.cpp
// A program that links VoFC has them all; a factory is declared once, here.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "window/VoPanelControlElement.h"

class VoPanelColorChoseElement;
// Kinds of higher areas (see above for where their factories are defined).
class VoPanelEditElement;
class VoPanelPassEditElement;
// Drop-down elements.
class VoPanelComboBoxElement;
class VoPanelFontComboBoxElement;
class VoPanelEditComboElement;
// Check and radio elements.
class VoPanelCheckBoxElement;
class VoPanelRadioButtonElement;
// Label and header elements.
class VoPanelLabelElement;
class VoPanelMouseMoveLabelElement;
class VoPanelLabelButtonElement;
class VoPanelHeaderLabelElement;
class VoPanelColumnHeaderLabelElement;
class VoPanelRowHeaderLabelElement;
class VoPanelRowHeaderSecondNameLabelElement;
// Formula edit element.
class VoPanelSuusikiEditElement;
// Formula drop-down element.
class VoPanelSuusikiComboEditElement;
// Table cell elements.
class VoPanelTableEditElement;
class VoPanelTableCheckElement;
class VoPanelTableSansyoEditElement;
// Select button, sheet tab and up-down elements.
class VoPanelSelectButtonElement;
class VoPanelTabBElement;
class VoPanelUpDownBtElement;
// Button, scroll and paper elements.
class VoPanelButtonElement;
class VoPanelLbtButtonElement;
class VoPanelLeftRightButtonElement;
class VoPanelPlusButtonElement;
class VoPanelScrollButtonElement;
class VoPanelScrollSliderElement;
class VoPanelPaperElement;
// The password eye button.
class VoPanelPassIconButtonElement;
// Colour icon, picture and divider elements.
class VoPanelColorIConElement;
class VoPanelBitmapElement;
class VoPanelDividerElement;
class VoPanelCaptionDividerElement;
// Icon elements.
class VoPanelIconButtonElement;
class VoPanelIconLabelElement;
class VoPanelIconButtonLabelElement;
class VoPanelFileIconLabelElement;
// Search edit element.
class VoPanelSearchEditElement;
// Line and rectangle elements.
class VoPanelLineElement;
class VoPanelTableLineElement;
class VoPanelKeisenLineElement;
class VoPanelRectElement;
class VoPanelRoundRectElement;
class VoPanelMouseOnRectElement;
// Message-row element.
class VoPanelMessageRowElement;
// File elements.
class VoPanelFileDroperElement;
class VoPanelFileLabelElement;
class VoPanelFileKaiwaLabelElement;
class VoPanelFileExpRowElement;
// Picture elements.
class VoPanelGazouPngElement;
class VoPanelGazouPngElement2;
class VoPanelImageElement;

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
  // Drop-down elements: the combo box, the font combo and the editable combo.
  VoPanelComboBoxElement* CreateVoPanelComboBoxElement(char* name, int x, int y, int width, int height);
  VoPanelFontComboBoxElement* CreateVoPanelFontComboBoxElement(char* name, int x, int y, int width, int height);
  VoPanelEditComboElement* CreateVoPanelEditComboElement(char* name, int x, int y, int width, int height);
  // Check and radio elements: a name of "1" starts the box checked (its caption stays empty); a
  // radio element's name becomes its label.
  VoPanelCheckBoxElement* CreateVoPanelCheckBoxElement(char* name, int x, int y, int width, int height);
  VoPanelRadioButtonElement* CreateVoPanelRadioButtonElement(char* name, int x, int y, int width, int height);
  // Date and multi-line edit elements (kinds of a higher area, named here only).
  class VoPanelCarenderElement* CreateVoPanelCarenderElement(char* name, int x, int y, int width, int height);
  class VoPanelMultiLineEditElement* CreateVoPanelMultiLineEditElement(char* name, int x, int y, int width, int height);
  // Label and header elements.
  VoPanelLabelElement* CreateVoPanelLabelElement(char* name, int x, int y, int width, int height);
  VoPanelHeaderLabelElement* CreateVoPanelHeaderLabelElement(char* name, int x, int y, int width, int height);
  VoPanelColumnHeaderLabelElement* CreateVoPanelColumnHeaderLabelElement(char* name, int x, int y, int width,
                                                                         int height);
  VoPanelRowHeaderLabelElement* CreateVoPanelRowHeaderLabelElement(char* name, int x, int y, int width, int height);
  VoPanelRowHeaderSecondNameLabelElement* CreateVoPanelRowHeaderSecondNameLabelElement(char* name, int x, int y,
                                                                                       int width, int height);
  VoPanelLabelButtonElement* CreateVoPanelLabelButtonElement(char* name, int x, int y, int width, int height);
  VoPanelMouseMoveLabelElement* CreateVoPanelMouseMoveLabelElement(char* name, int x, int y, int width, int height);
  // Formula edit element.
  VoPanelSuusikiEditElement* CreateVoPanelSuusikiEditElement(char* name, int x, int y, int width, int height);
  // Formula drop-down element.
  VoPanelSuusikiComboEditElement* CreateVoPanelSuusikiComboEditElement(char* name, int x, int y, int width, int height);
  // Table cell elements.
  VoPanelTableEditElement* CreateVoPanelTableEditElement(char* name, int x, int y, int width, int height);
  VoPanelTableCheckElement* CreateVoPanelTableCheckElement(char* name, int x, int y, int width, int height);
  VoPanelTableSansyoEditElement* CreateVoPanelTableSansyoEditElement(char* name, int x, int y, int width, int height);
  // Select button, sheet tab and up-down elements.
  VoPanelSelectButtonElement* CreateVoPanelSelectButtonElement(char* name, int x, int y, int width, int height);
  VoPanelTabBElement* CreateVoPanelTabBElement(char* name, int x, int y, int width, int height);
  VoPanelUpDownBtElement* CreateVoPanelUpDownBtElement(char* name, int x, int y, int width, int height);
  // Button, scroll and paper elements.
  VoPanelButtonElement* CreateVoPanelButtonElement(char* name, int x, int y, int width, int height);
  VoPanelLbtButtonElement* CreateVoPanelLbtButtonElement(char* name, int x, int y, int width, int height);
  VoPanelLeftRightButtonElement* CreateVoPanelLeftRightButtonElement(char* name, int x, int y, int width, int height);
  VoPanelPlusButtonElement* CreateVoPanelPlusButtonElement(char* name, int x, int y, int width, int height);
  VoPanelScrollButtonElement* CreateVoPanelScrollButtonElement(char* name, int x, int y, int width, int height);
  VoPanelScrollSliderElement* CreateVoPanelScrollSliderElement(char* name, int x, int y, int width, int height);
  VoPanelPaperElement* CreateVoPanelPaperElement(char* name, int x, int y, int width, int height);
  // The password eye button.
  VoPanelPassIconButtonElement* CreateVoPanelPassIconButtonElement(char* name, int x, int y, int width, int height);
  // Colour icon, picture and divider elements.
  VoPanelColorIConElement* CreateVoPanelColorIConElement(char* name, int x, int y, int width, int height);
  VoPanelBitmapElement* CreateVoPanelBitmapElement(char* name, int x, int y, int width, int height);
  VoPanelDividerElement* CreateVoPanelDividerElement(char* name, int x, int y, int width, int height);
  VoPanelCaptionDividerElement* CreateVoPanelCaptionDividerElement(char* name, int x, int y, int width, int height);
  // Icon elements.
  VoPanelIconButtonElement* CreateVoPanelIconButtonElement(char* name, int x, int y, int width, int height);
  VoPanelIconLabelElement* CreateVoPanelIconLabelElement(char* name, int x, int y, int width, int height);
  VoPanelIconButtonLabelElement* CreateVoPanelIconButtonLabelElement(char* name, int x, int y, int width, int height);
  VoPanelFileIconLabelElement* CreateVoPanelFileIconLabelElement(char* name, int x, int y, int width, int height);
  // Search edit element.
  VoPanelSearchEditElement* CreateVoPanelSearchEditElement(char* name, int x, int y, int width, int height);
  // Line and rectangle elements; the mouse-move rectangle factory makes a mouse-on rectangle.
  VoPanelLineElement* CreateVoPanelLineElement(char* name, int x, int y, int width, int height);
  VoPanelTableLineElement* CreateVoPanelTableLineElement(char* name, int x, int y, int width, int height);
  VoPanelKeisenLineElement* CreateVoPanelKeisenLineElement(char* name, int x, int y, int width, int height);
  VoPanelRectElement* CreateVoPanelRectElement(char* name, int x, int y, int width, int height);
  VoPanelRoundRectElement* CreateVoPanelRoundRectElement(char* name, int x, int y, int width, int height);
  VoPanelMouseOnRectElement* CreateVoPanelMouseMoveRectElement(char* name, int x, int y, int width, int height);
  // Message-row element, with an empty cell list.
  VoPanelMessageRowElement* CreateVoPanelMessageRowElement(char* name, int x, int y, int width, int height);
  // File elements: the drop target, the file-name label, the conversation label and the
  // file-list row.
  VoPanelFileDroperElement* CreateVoPanelFileDroperElement(char* name, int x, int y, int width, int height);
  VoPanelFileLabelElement* CreateVoPanelFileLabelElement(char* name, int x, int y, int width, int height);
  VoPanelFileKaiwaLabelElement* CreateVoPanelFileKaiwaLabelElement(char* name, int x, int y, int width, int height);
  VoPanelFileExpRowElement* CreateVoPanelFileExpRowElement(char* name, int x, int y, int width, int height);
  // Picture elements.
  VoPanelGazouPngElement* CreateVoPanelGazouPngElement(char* name, int x, int y, int width, int height);
  VoPanelGazouPngElement2* CreateVoPanelGazouPngElement2(char* name, int x, int y, int width, int height);
  VoPanelImageElement* CreateVoPanelImageElement(char* name, int x, int y, int width, int height);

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
