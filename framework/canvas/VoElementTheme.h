// The theme lives in the application object, which is built in an area above the canvas forms,
// the print panels and the file explorer. Those forms reach the theme's colours and the looks of
// their elements through this table, which the application's area fills once when the library
// loads. A form made without an application object keeps its own look.
#pragma once
#include "base/VoCompat.h"

class VoApliElement;
class VoPanelCheckBoxElement;
class VoPanelComboBoxElement;
class VoPanelUpDownBtElement;

struct VoElementTheme {
  COLORREF (*menuCr)(VoApliElement* apli);
  COLORREF (*panel2Cr)(VoApliElement* apli);
  COLORREF (*panelInPanelCr)(VoApliElement* apli);
  COLORREF (*gray2Cr)(VoApliElement* apli);
  COLORREF (*thema1Cr)(VoApliElement* apli);
  COLORREF (*thema2Cr)(VoApliElement* apli);
  void (*styleComboBox)(VoApliElement* apli, VoPanelComboBoxElement* element);
  void (*styleCheckBox)(VoApliElement* apli, VoPanelCheckBoxElement* element);
  void (*styleUpDownButton)(VoApliElement* apli, VoPanelUpDownBtElement* element);
};

// Returns the table it replaced.
VOFC_API const VoElementTheme* VoSetElementTheme(const VoElementTheme* theme);
// The table for this application object, or null when there is no object or no table: callers
// then keep the element's own look.
VOFC_API const VoElementTheme* VoThemeOf(VoApliElement* apli);
