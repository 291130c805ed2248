// The reference field: rich-edit window, keys to the cell's canvas, value in and out, and the
// live mirror into the current cell.
#include "base/VoCompat.h"
#include "input/VoSansyoEditInCanpus.h"

#include <richedit.h>

#include <cstring>

#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "input/VoSuusikiEdit.h"
#include "window/VoPanelControlElement.h"

namespace {
VoSansyoCellReader gReadCell = nullptr;
// The field whose text the focus is filling in: that change is the element's text shown, not
// typing, and is not mirrored into the cell (an empty field beside a cell that holds a text).
HWND gFilling = nullptr;

bool ReadCell(VoPanelControlElement* element, VoSansyoCell* cell) {
  *cell = VoSansyoCell{nullptr, nullptr, nullptr, nullptr};
  return element && gReadCell && gReadCell(element, cell);
}

VoRichEditInCanpus* RichEditorOf(const VoSansyoCell& cell) { return cell.panel ? cell.panel->GetEdit() : nullptr; }

// The formula mode of the editor the cell is edited in, which decides whether the field still
// writes into the cell while it is typed in.
int FormulaMode(const VoSansyoCell& cell) {
  if (VoRichEditInCanpus* editor = RichEditorOf(cell)) return editor->IsSuusikimodeBl();
  return cell.formulaEdit ? cell.formulaEdit->IsSuusikimodeBl() : 0;
}

void SetFormulaMode(const VoSansyoCell& cell, int on) {
  if (VoRichEditInCanpus* editor = RichEditorOf(cell)) editor->IsSuusikimodeBl(on);
  if (cell.formulaEdit) cell.formulaEdit->IsSuusikimodeBl(on);
}

// The cell shows the text at once, in its own area.
void GiveCellText(VoPanelControlElement* cell, char* text) {
  cell->SetCaption(text);
  if (cell->GetMemHDC()) cell->Draw(cell->GetMemHDC());
  if (cell->GetHWND()) InvalidateRect(cell->GetHWND(), nullptr, FALSE);
}
}  // namespace

void VoSetSansyoCellReader(VoSansyoCellReader read) { gReadCell = read; }

VoSansyoEditInCanpus::VoSansyoEditInCanpus(char* caption, int x, int y, int width, int height)
    : VoEditInCanpus(caption, x, y, width, height), sansyoElm(nullptr), cellAtFocus(nullptr) {
  fontable->SetFontSize(10);
}

VoSansyoEditInCanpus::~VoSansyoEditInCanpus() {}

void VoSansyoEditInCanpus::Show(HWND parent, int id) {
  // The rich-edit library is loaded when VoFC loads; without it the class is missing and the
  // creation fails into the box.
  HWND hwnd = CreateEditWindow(parent, id, WS_EX_CLIENTEDGE, "RichEdit20A", "",
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL);
  if (!hwnd) return;
  LRESULT mask = SendMessageA(hwnd, EM_GETEVENTMASK, 0, 0);
  SendMessageA(hwnd, EM_SETEVENTMASK, 0, mask | ENM_CHANGE);
}

int VoSansyoEditInCanpus::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Without a cell there is no canvas to move in: the keys stay with the field.
  if (!sansyoElm) return VoControl::OnKeyDown(hwnd, wParam, lParam);
  HWND cellArea = sansyoElm->GetHWND();
  WPARAM key = wParam == VK_RETURN ? (WPARAM)susumuIchi : wParam;
  bool leaves = wParam == VK_RETURN || wParam == VK_UP || wParam == VK_DOWN;
  if (!leaves && (wParam == VK_RIGHT || wParam == VK_LEFT)) {
    CHARRANGE range = {0, 0};
    SendMessageA(hwnd, EM_EXGETSEL, 0, (LPARAM)&range);
    LRESULT firstLine = SendMessageA(hwnd, EM_LINEFROMCHAR, 0, 0);
    LRESULT lineLength = SendMessageA(hwnd, EM_LINELENGTH, (WPARAM)firstLine, 0);
    leaves = (wParam == VK_RIGHT && range.cpMin == lineLength) || (wParam == VK_LEFT && range.cpMin == 0);
  }
  if (leaves) {
    SendMessageA(cellArea, WM_KEYDOWN, key, (LPARAM)hwnd);
    return 0;
  }
  return VoControl::OnKeyDown(hwnd, wParam, lParam);
}

int VoSansyoEditInCanpus::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoSansyoCell cell;
  // Typing here starts afresh: a formula begun in the cell's own editor no longer holds the
  // mirror back.
  bool known = ReadCell(sansyoElm, &cell);
  if (known) SetFormulaMode(cell, 0);
  cellAtFocus = known ? sansyoElm : nullptr;
  cellTextAtFocus = cellAtFocus ? cellAtFocus->GetCaption() : "";
  gFilling = hwnd;
  TakeElementValue(listenerElm, hwnd, wParam, lParam);
  gFilling = nullptr;
  return 1;
}

int VoSansyoEditInCanpus::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoSansyoCell cell;
  char* text = ReadWholeText(hwnd);
  // The field shows its element's text, which need not be the cell's (emptied after a deletion,
  // or before any cell was named): only a text the person changed goes into the cell.
  char* shown = listenerElm ? listenerElm->GetPrevCaption() : nullptr;
  bool changed = !shown || strcmp(shown, text) != 0;
  if (listenerElm && changed && ReadCell(sansyoElm, &cell) && cell.takeFormula) {
    sansyoElm->SetCaption(text);
    cell.takeFormula(sansyoElm, hwnd);
    if (sansyoElm->GetMemHDC()) sansyoElm->Draw(sansyoElm->GetMemHDC());
    if (sansyoElm->GetHWND()) InvalidateRect(sansyoElm->GetHWND(), nullptr, FALSE);
  } else if (listenerElm && !changed && sansyoElm && sansyoElm == cellAtFocus && ReadCell(sansyoElm, &cell)) {
    // Typed and erased back: the keys went into the cell one by one, the last of them left it
    // with a text it never held ("", or what the field showed instead of the cell's own).
    SetFormulaMode(cell, 0);
    if (cellTextAtFocus != sansyoElm->GetCaption()) GiveCellText(sansyoElm, &cellTextAtFocus[0]);
  }
  delete[] text;
  GiveElementText(listenerElm, hwnd, wParam, lParam);
  sansyoElm = nullptr;
  return 1;
}

void VoSansyoEditInCanpus::Fontinitialize() {
  VoEdit::Fontinitialize();
  VoSansyoCell cell;
  if (hWnd && ReadCell(sansyoElm, &cell) && cell.fonts) {
    VoApplyFontList(hWnd, cell.fonts, fontable->GetFontC()->GetDefCr());
  }
}

void VoSansyoEditInCanpus::OnEnChange() {
  VoSansyoCell cell;
  if (!hWnd || hWnd == gFilling || !ReadCell(sansyoElm, &cell)) return;
  // Once a formula is begun, the cell keeps its value until the field hands the formula over.
  if (FormulaMode(cell)) return;
  char* text = ReadWholeText(hWnd);
  GiveCellText(sansyoElm, text);
  delete[] text;
  if (sansyoElm->GetCaption()[0] != '=') return;
  SetFormulaMode(cell, 1);
  // The panel counts as open at the height it has now, so that clicks on cells insert their
  // addresses here (the table area's reference mode).
  if (cell.panel) cell.panel->SetRealHeight(cell.panel->GetHeight());
}

void VoSansyoEditInCanpus::ConnectCell(char* reference) { VoInsertCellReference(hWnd, reference); }
