// Drop-down fields of the combo-like controls.
#include "base/VoCompat.h"
#include "input/ComboPopupable.h"
#include <cstdio>

// Appends "デフォルト1" to "デフォルト6" in order. Each text is formatted into a 32-byte buffer before
// CreateStringElm adds it.
void VoFillDefaultStrings(VoStringList* list) {
  for (int i = 1; i <= 6; ++i) {
    char text[32];
    snprintf(text, sizeof text, "デフォルト%d", i);
    list->CreateStringElm(text);
  }
}

void VoRenewComboPopup(VoComboPopup* popup) {
  if (!popup) return;
  VoVerticalScroll* bar = popup->GetVertScroll();
  if (bar) {
    // The position is the minimum limit but at least 1, or the maximum limit when that is 0 or
    // less. For example, min 0 and max 10 give 1, min 3 gives 3, and max 0 gives 0.
    int position = bar->GetMinRimit() > 1 ? bar->GetMinRimit() : 1;
    if (bar->GetMaxRimit() <= 0) position = bar->GetMaxRimit();
    bar->SetSriderPosition(position);
  }
  popup->SetMovingRow(0);
  popup->SetStartRow(0);
}

ComboPopupable::ComboPopupable()
    : comboPopup(nullptr),
      borrowedList(0),
      slideInterval(20),
      anchor{0, 0},
      rowHeight(20),
      stringList(new VoStringList()),
      comboPopHeight(100),
      slideHeight(0),
      targetHeight(100),
      comboPopWidth(150) {
  // Every new mix-in owns a fresh list of placeholders; with borrowedList at 0 the destructor
  // deletes it.
  VoFillDefaultStrings(stringList);
}

ComboPopupable::~ComboPopupable() {
  if (!borrowedList) delete stringList;
}

void ComboPopupable::SetComboPopRowHeight(int h) {
  // The height is stored even when no list is attached.
  rowHeight = h;
  if (comboPopup) comboPopup->SetRowHeight(h);
}

void ComboPopupable::RenewPopup() { VoRenewComboPopup(comboPopup); }
