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

// Spin buttons and the up-down element.
class VoUpDownBt;
class VoPanelUpDownBtElement;
VOFC_API void InitUpDownButton(VoApliElement* apli, VoUpDownBt* control);
VOFC_API void InitUpDownButtonElm(VoApliElement* apli, VoPanelUpDownBtElement* element);
