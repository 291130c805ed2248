// Mix-in that gives a control the drop-down fields of the combo boxes: the borrowed shared
// list window, the texts it shows and the sizes of the slide-open. The control opens and
// closes the list itself. Field order is a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"
#include "lists/VoStringList.h"

class VOFC_API ComboPopupable {
 public:
  ComboPopupable();
  // Deletes the string list unless it is borrowed.
  virtual ~ComboPopupable();
  ComboPopupable(const ComboPopupable&) = delete;
  ComboPopupable& operator=(const ComboPopupable&) = delete;

  void SetPopUp(VoComboPopup* p) { comboPopup = p; }
  VoComboPopup* GetPopUp() { return comboPopup; }
  VoStringList* GetStringList() { return stringList; }
  void SetComboPopHeight(int h) { comboPopHeight = h; }
  void SetComboPopWidth(int w) { comboPopWidth = w; }
  // Also the attached list's row height.
  void SetComboPopRowHeight(int h);
  // The attached list back at its first row, its bar at its lowest position.
  void RenewPopup();

 protected:
  VoComboPopup* comboPopup;  // not owned: the application's shared list
  int borrowedList;          // when set the string list belongs to someone else
  int slideInterval;         // ms between slide steps
  POINT anchor;              // screen point the list opens from
  int rowHeight;
  VoStringList* stringList;  // owned unless borrowedList
  int comboPopHeight;        // height limit
  int slideHeight;           // height reached by the running slide
  int targetHeight;
  int comboPopWidth;
};

// The six placeholder texts a new drop-down shows until its owner fills it.
VOFC_API void VoFillDefaultStrings(VoStringList* list);
// RenewPopup's reset, shared with the combo boxes.
VOFC_API void VoRenewComboPopup(VoComboPopup* popup);
