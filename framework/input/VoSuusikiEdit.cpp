// The formula edit: mirror, formula mode and reference insertion.
#include "base/VoCompat.h"
#include "input/VoSuusikiEdit.h"

#include <string.h>

#include "text/VoNumberText.h"
#include "window/VoPanelControlElement.h"

namespace {
// Only the start of the text decides formula mode.
const int kModeProbeSize = 8;
// Formula cells show at most this many decimals.
const int kMaxDecimalPlaces = 8;

// It is set once through VoSetFormulaTextTaken; while it is null, a kill focus hands over the text
// but no formula data.
VoFormulaTextTaken gFormulaTextTaken = nullptr;
}  // namespace

void VoSetFormulaTextTaken(VoFormulaTextTaken taken) { gFormulaTextTaken = taken; }

// Counting stops at the first non-digit after the point: "-12.345" gives 3, "3.14159265358" is
// capped at 8, and "12." or "12" gives -1.
int VoTypedDecimalPlaces(const char* text) {
  if (!text || !isSuujiMinus(text)) return -1;
  const char* point = strchr(text, '.');
  if (!point) return -1;
  int places = 0;
  for (const char* p = point + 1; *p >= '0' && *p <= '9'; p++) places++;
  if (places == 0) return -1;
  return places > kMaxDecimalPlaces ? kMaxDecimalPlaces : places;
}

void VoInsertCellReference(HWND hwnd, const char* reference) {
  if (!hwnd || !reference) return;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(hwnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
  SendMessageA(hwnd, EM_REPLACESEL, TRUE, (LPARAM)reference);
  // The start is read before the replacement, so with "A1" selected as 3..5 and the reference
  // "B2", the caret ends at 5.
  WPARAM caret = (WPARAM)(start + strlen(reference));
  SendMessageA(hwnd, EM_SETSEL, caret, (LPARAM)caret);
  SendMessageA(hwnd, EM_SETSEL, caret, (LPARAM)caret);
}

VoSuusikiEdit::VoSuusikiEdit(char* caption, int x, int y, int width, int height)
    : VoEditInCanpus(caption, x, y, width, height), sansyoElm(nullptr), suusikiModeBl(0) {
  fontable->SetFontSize(10);
}

VoSuusikiEdit::~VoSuusikiEdit() {}

// Formula mode is switched on only here and off only in OnKillFocus, so a leading "=" later
// deleted keeps the edit in formula mode until the focus leaves.
void VoSuusikiEdit::OnEnChange() {
  if (sansyoElm) {
    char* text = ReadWholeText(hWnd);
    sansyoElm->SetCaption(text);
    delete[] text;
    sansyoElm->Draw(sansyoElm->GetMemHDC());
    InvalidateRect(sansyoElm->GetHWND(), nullptr, FALSE);
  }
  if (!suusikiModeBl) {
    char start[kModeProbeSize] = {0};
    GetWindowTextA(hWnd, start, sizeof(start));
    if (start[0] == '=') suusikiModeBl = 1;
  }
}

int VoSuusikiEdit::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (listenerElm) {
    char* text = ReadWholeText(hwnd);
    listenerElm->SetCaption(text);
    // The formula data (formula flag, references, decimals) follows the text handed over.
    if (gFormulaTextTaken) gFormulaTextTaken(listenerElm, text);
    delete[] text;
  }
  // The base handling runs after the element holds the text and its formula data; only then are
  // the cell and the mode cleared, so the next focus starts without either.
  VoEditInCanpus::OnKillFocus(hwnd, wParam, lParam);
  sansyoElm = nullptr;
  suusikiModeBl = 0;
  return 1;
}

void VoSuusikiEdit::ConnectCell(char* reference) {
  // Outside formula mode a clicked cell is ignored and the text stays as typed.
  if (!suusikiModeBl) return;
  VoInsertCellReference(hWnd, reference);
}
