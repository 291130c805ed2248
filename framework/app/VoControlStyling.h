// The styling functions: each takes the application object and one new control and writes
// the theme's colours, font sizes, indents, placements and the shared pop-ups into it. They
// create nothing but list items, draw nothing, and give the same result however often they are
// called, taking up theme colours changed in between.
#pragma once
#include "base/VoCompat.h"

class VoApliElement;
class VoBitmap;
class VoButtonX;
class VoCarenderBox;
class VoCheckBoxX;
class VoColorEditBox;
class VoColorItem;
class VoComboBoxX;
class VoEditBoxSen;
class VoEditComboBox;
class VoIconButtonX;
class VoIconButtonXStr;
class VoLabelX;
class VoPanelButtonElement;
class VoRadioButtonX;

VOFC_API void InitRadioButton(VoApliElement* apli, VoRadioButtonX* control);
VOFC_API void InitCheckBox(VoApliElement* apli, VoCheckBoxX* control);
VOFC_API void InitLabelPanel(VoApliElement* apli, VoLabelX* control);
VOFC_API void InitButtonPanel(VoApliElement* apli, VoButtonX* control);
VOFC_API void InitButtonElmPanel(VoApliElement* apli, VoPanelButtonElement* element);
VOFC_API void InitColorEditBox(VoApliElement* apli, VoColorEditBox* control);
VOFC_API void InitComboBox(VoApliElement* apli, VoComboBoxX* control);
VOFC_API void InitComboCheckBox(VoApliElement* apli, VoComboBoxX* control);
VOFC_API void InitVoEditComboBox(VoApliElement* apli, VoEditComboBox* control);
VOFC_API void InitVoIconButtonStrMenuBar(VoApliElement* apli, VoIconButtonXStr* control);
VOFC_API void InitVoIconButtonMenuBar(VoApliElement* apli, VoIconButtonX* control);
VOFC_API void InitCarender(VoApliElement* apli, VoCarenderBox* control);
VOFC_API void InitVoBitmap(VoApliElement* apli, VoBitmap* control);
VOFC_API void InitEditBoxSen(VoApliElement* apli, VoEditBoxSen* control);
VOFC_API void InitVoColorItem(VoApliElement* apli, VoColorItem* control);

// Fills the combo box's list with the names of the folder's sub-folders, in the order the
// file system gives them; the list is left empty when nothing can be listed, and a folder
// path too long for the search pattern's 260 bytes is refused (empty list) rather than cut.
VOFC_API void SetComboxFolderList(VoComboBoxX* combo, char* folder);

// Drop-down elements: white box, grey-2 frame, theme colours, font size 10, a list 360 pixels
// high as wide as the element, and the six sample items.
class VoPanelComboBoxElement;
class VoPanelEditComboElement;
VOFC_API void InitComboBoxElm(VoApliElement* apli, VoPanelComboBoxElement* element);
// As InitComboBoxElm, with a left indent of 5 and the grey-2 frame kept in the selection.
VOFC_API void InitEditComboElm(VoApliElement* apli, VoPanelEditComboElement* element);

// Check and radio elements: the panel colour around the box, theme 1 on the box's frame and
// tick under the mouse, held and focused, theme 2 inside while held or focused.
class VoPanelCheckBoxElement;
class VoPanelRadioButtonElement;
VOFC_API void InitCheckBoxElm(VoApliElement* apli, VoPanelCheckBoxElement* element);
// As InitCheckBoxElm, and the element is left unselected.
VOFC_API void InitRadioButtonElm(VoApliElement* apli, VoPanelRadioButtonElement* element);

// Date, multi-line edit and edit elements. The formula and table edit cells are edit elements
// and take the edit element's look under their own names.
class VoPanelCarenderElement;
class VoPanelEditElement;
class VoPanelMultiLineEditElement;
VOFC_API void InitCarenderElm(VoApliElement* apli, VoPanelCarenderElement* element);
VOFC_API void InitMultiLineEditElm(VoApliElement* apli, VoPanelMultiLineEditElement* element);
VOFC_API void InitEditElm(VoApliElement* apli, VoPanelEditElement* element);
VOFC_API void InitSuusikiEditElm(VoApliElement* apli, VoPanelEditElement* element);
VOFC_API void InitTableEditElm(VoApliElement* apli, VoPanelEditElement* element);

// Label elements: right-aligned single line on the panel colour with a light grey frame.
class VoPanelControlElement;
class VoPanelLabelElement;
VOFC_API void InitLabelElmPanel(VoApliElement* apli, VoPanelLabelElement* element);
// The same look for the file label, which is an element of its own beside the label kind: it
// takes any element, since it writes only what every element has.
VOFC_API void InitFileLabelElm(VoApliElement* apli, VoPanelControlElement* element);

// Tab controls: the tabs of VoTabControlX and VoTabControlB.
class VoTabX;
class VoTabB;
VOFC_API void InitVoTabX(VoApliElement* apli, VoTabX* tab);
VOFC_API void InitVoTabB(VoApliElement* apli, VoTabB* tab);

// Spin buttons and the up-down element.
class VoUpDownBt;
class VoPanelUpDownBtElement;
VOFC_API void InitUpDownButton(VoApliElement* apli, VoUpDownBt* control);
VOFC_API void InitUpDownButtonElm(VoApliElement* apli, VoPanelUpDownBtElement* element);

// The theme both programs set on their application object at start: dialog, size-bar, tab,
// progress and menu colours and the seven shared theme colours.
VOFC_API void VoSetProgramColours(VoApliElement* apli);
