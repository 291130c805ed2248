// Two thin wrappers of the standard Win32 combo box, left to work on their own after Show (they
// send their CBN_ notifications to the parent): VoEditCombo, an edit field over an always open
// list in the edit font, and VoComboSimpleBox, an editable field with a drop-down list in the
// system font. The plain drop-down list VoComboBox lives with the captioned combo control.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoEditCombo : public VoControl {
 public:
  VoEditCombo(char* caption, int x, int y, int width, int height);
  // A "COMBOBOX" of style CBS_SIMPLE with a border; the shared edit font.
  void Show(HWND parent, int id) override;
};

class VOFC_API VoComboSimpleBox : public VoControl {
 public:
  VoComboSimpleBox(char* caption, int x, int y, int width, int height);
  // A "COMBOBOX" of style CBS_DROPDOWN; no font of its own.
  void Show(HWND parent, int id) override;
};
