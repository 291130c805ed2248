// The reference edit element: editing in the area's reference field, and its list factory.
#include "base/VoCompat.h"
#include "canvas/VoPanelTableSansyoEditElement.h"

#include <typeinfo>

#include "canvas/VoPanelSuusikiComboEditElement.h"
#include "canvas/VoPanelTableEditElement.h"
#include "input/VoEdit.h"
#include "input/VoSansyoEditInCanpus.h"
#include "input/VoSuusikiEdit.h"
#include "window/VoPanelElementList.h"
#include "window/VoWindowPlace.h"

namespace {
// The element whose editing is ending: taking the focus back makes the field report its focus
// loss to the element, which would end the same editing a second time.
VoPanelTableSansyoEditElement* endingElement = nullptr;

int InnerSize(int size) { return VoNonNegative(size - 2); }

void TakeTableFormula(VoPanelControlElement* cell, HWND field) {
  static_cast<VoPanelTableEditElement*>(cell)->UpdateFormulaData(field);
}

void TakeFormula(VoPanelControlElement* cell, HWND field) {
  char* text = new char[GetWindowTextLengthA(field) + 1]();
  GetWindowTextA(field, text, GetWindowTextLengthA(field) + 1);
  VoTakeFormulaText(cell, text);
  delete[] text;
}

// The reference field writes into the three formula kinds, each by its exact kind: a kind
// derived from them (a check cell) is not written into.
bool ReadSansyoCell(VoPanelControlElement* e, VoSansyoCell* cell) {
  const std::type_info& kind = typeid(*e);
  if (kind == typeid(VoPanelTableEditElement)) {
    VoPanelTableEditElement* table = static_cast<VoPanelTableEditElement*>(e);
    cell->panel = table->GetRichVoEdit();
    cell->fonts = table->GetFontInfoLi();
    cell->takeFormula = TakeTableFormula;
    return true;
  }
  if (kind == typeid(VoPanelSuusikiEditElement) || kind == typeid(VoPanelSuusikiComboEditElement)) {
    cell->formulaEdit = dynamic_cast<VoSuusikiEdit*>(static_cast<VoPanelSuusikiEditElement*>(e)->GetVoEdit());
    cell->takeFormula = TakeFormula;
    return true;
  }
  return false;
}

// The field lies in a lower area: it learns how to read a cell when the library loads.
const bool kSansyoCellReaderSet = (VoSetSansyoCellReader(ReadSansyoCell), true);
}  // namespace

VoPanelTableSansyoEditElement::VoPanelTableSansyoEditElement() : sansyoEdit(nullptr) {}

VoPanelTableSansyoEditElement::~VoPanelTableSansyoEditElement() {
  if (endingElement == this) endingElement = nullptr;
}

void VoPanelTableSansyoEditElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelTableSansyoEditElement");
}

void VoPanelTableSansyoEditElement::SetSansyoEdit(VoPanelTableEditElement* cell) { sansyoEdit = cell; }

void VoPanelTableSansyoEditElement::isFocus(int focus) {
  if (endingElement == this) return;
  HWND editWindow = voEdit ? voEdit->GetHWND() : nullptr;
  if (focus) {
    VoPanelControlElement::isFocus(1);
    if (!voEdit) return;
    voEdit->SetListenerElm(this);
    // The field shows and writes this reference edit's cell: it must know it before it takes
    // the focus.
    if (VoSansyoEditInCanpus* field = dynamic_cast<VoSansyoEditInCanpus*>(voEdit)) field->SetSansyoElm(sansyoEdit);
    RECT r = DrawnRect();
    editX = r.left + 1;
    editY = r.top + 1;
    if (editWindow) voEdit->Move(editX, editY, InnerSize(GetWidth()), InnerSize(GetHeight()), 1);
    Fontable* mine = GetFontable();
    Fontable* edits = voEdit->GetFontable();
    edits->SetFontSize(mine->GetFontSize());
    edits->SetFontWeight(mine->GetFontWeight());
    edits->SetFontMenu(mine->GetFontMenu());
    // What the field shows as it takes the focus: a text still equal to it at the end was not
    // changed, and goes into no cell.
    PreparePrevCaption();
    SendToListener(kVoElementActivated);
    // Taking the focus is what makes the field show the element's value.
    if (editWindow) {
      SetFocus(editWindow);
      voEdit->Fontinitialize();
    }
    startSel = 0;
    endSel = 0;
    return;
  }
  VoPanelControlElement::isFocus(0);
  endingElement = this;
  // Only a field that still holds the focus is made to give it up. Left by a click on a cell,
  // the focus has already gone to the cell's editor: taken back from inside the field's focus
  // loss, it would leave that editor without ever showing the cell's text, and its leftover
  // text would go into the clicked cell.
  if (GetHWND() && editWindow && GetFocus() == editWindow) SetFocus(GetHWND());
  endingElement = nullptr;
  SendToListener(kVoElementValueChanged);
  if (voEdit) {
    if (editWindow) voEdit->Move(editX, editY, InnerSize(GetWidth()), 0, 1);
    if (voEdit->GetListenerElm() == this) voEdit->SetListenerElm(nullptr);
  }
  SendToForm(kVoElementRedraw);
}

VoPanelTableSansyoEditElement* VoPanelElementList::CreateVoPanelTableSansyoEditElement(char* name, int x, int y,
                                                                                       int width, int height) {
  return CreateElementOf<VoPanelTableSansyoEditElement>(name, x, y, width, height);
}
