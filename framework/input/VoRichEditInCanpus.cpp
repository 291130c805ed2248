// The in-cell rich editor: keys that reopen a collapsed panel and leave the cell, the live
// mirror into the cell, formula mode, and the per-character colour helpers.
#include "base/VoCompat.h"
#include "input/VoRichEditInCanpus.h"
#include "base/VoModalOwner.h"

#include <richedit.h>
#include <new>

#include "input/VoRichEditPanel.h"
#include "input/VoSuusikiEdit.h"
#include "lists/VoFontInfoListX.h"
#include "window/VoPanelControlElement.h"

namespace {
// Only the start of the text decides formula mode.
const int kModeProbeSize = 8;

bool IsClipboardOrSelectAllKey(WPARAM key) { return key == 'A' || key == 'C' || key == 'X' || key == 'V'; }

void SelectChar(HWND richEdit, int index) {
  CHARRANGE range = {index, index + 1};
  SendMessageA(richEdit, EM_EXSETSEL, 0, (LPARAM)&range);
}
}  // namespace

VoRichEditInCanpus::VoRichEditInCanpus(char* caption, int x, int y, int width, int height)
    : VoEditInCanpus(caption, x, y, width, height), sansyoElm(nullptr), pn(nullptr), suusikiModeBl(0) {
  fontable->SetFontSize(10);
}

VoRichEditInCanpus::~VoRichEditInCanpus() {}

void VoRichEditInCanpus::Show(HWND parent, int id) {
  // The rich-edit library is loaded when VoFC loads; without it the class is missing and the
  // creation fails into the box.
  HWND hwnd = CreateEditWindow(parent, id, WS_EX_CLIENTEDGE, "RichEdit20A", "",
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL);
  if (!hwnd) return;
  LRESULT mask = SendMessageA(hwnd, EM_GETEVENTMASK, 0, 0);
  SendMessageA(hwnd, EM_SETEVENTMASK, 0, mask | ENM_CHANGE);
}

int VoRichEditInCanpus::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  // A single click leaves the panel at height 0: typing opens it over the cell.
  if (pn && pn->GetHWND() && pn->GetHeight() < 1 && !ctrl) {
    pn->Move(pn->GetLeft(), pn->GetTop(), pn->GetWidth(), pn->GetRealHeight(), 1);
  }
  HWND parent = GetParent(hwnd);
  if (wParam == VK_RETURN || wParam == VK_UP || wParam == VK_DOWN) {
    WPARAM key = wParam == VK_RETURN ? (WPARAM)susumuIchi : wParam;
    SendMessageA(parent, WM_KEYDOWN, key, (LPARAM)hwnd);
    return 0;
  }
  if (wParam == VK_RIGHT || wParam == VK_LEFT || wParam == VK_DELETE || ctrl) {
    CHARRANGE range = {0, 0};
    SendMessageA(hwnd, EM_EXGETSEL, 0, (LPARAM)&range);
    LRESULT firstLine = SendMessageA(hwnd, EM_LINEFROMCHAR, 0, 0);
    LRESULT lineLength = SendMessageA(hwnd, EM_LINELENGTH, (WPARAM)firstLine, 0);
    // The canvas copies, cuts, pastes and selects whole cells, wherever the caret is.
    bool leaves = (wParam == VK_RIGHT && range.cpMin == lineLength) || (wParam == VK_LEFT && range.cpMin == 0) ||
                  (ctrl && IsClipboardOrSelectAllKey(wParam));
    if (leaves) {
      SendMessageA(parent, WM_KEYDOWN, wParam, (LPARAM)hwnd);
      return 0;
    }
  }
  return VoControl::OnKeyDown(hwnd, wParam, lParam);
}

int VoRichEditInCanpus::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  suusikiModeBl = 0;
  TakeElementValue(listenerElm, hwnd, wParam, lParam);
  return 1;
}

int VoRichEditInCanpus::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (listenerElm) {
    char* text = ReadWholeText(hwnd);
    listenerElm->SetCaption(text);
    delete[] text;
  }
  // The cell is told with this window as the one that lost the focus; a table cell updates its
  // formula data and colours from the window then.
  VoEditInCanpus::OnKillFocus(hwnd, wParam, lParam);
  sansyoElm = nullptr;
  suusikiModeBl = 0;
  return 1;
}

void VoRichEditInCanpus::Fontinitialize() { VoEdit::Fontinitialize(); }

void VoRichEditInCanpus::OnEnChange() {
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

void VoRichEditInCanpus::ConnectCell(char* reference) {
  if (!suusikiModeBl) return;
  VoInsertCellReference(hWnd, reference);
}

void VoRecyncFontList(HWND richEdit, VoFontInfoListX* list) {
  if (!richEdit || !list || list->GetCount() < 1) return;
  list->Release();
  list->initialize();
  int length = GetWindowTextLengthA(richEdit);
  char* text = new (std::nothrow) char[length + 1];
  if (!text) return;
  GetWindowTextA(richEdit, text, length + 1);
  int index = 0;
  for (int pos = 0; text[pos];) {
    // Rich-edit positions count a double-byte character once.
    int bytes = (IsDBCSLeadByteEx(932, (BYTE)text[pos]) && text[pos + 1]) ? 2 : 1;
    SelectChar(richEdit, index);
    CHARFORMATA format;
    ZeroMemory(&format, sizeof(format));
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    if (!SendMessageA(richEdit, EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&format)) {
      MessageBoxA(VoModalOwner(richEdit), "EM_GETCHARFORMAT失敗です", "Error", MB_OK);
    }
    char piece[3] = {text[pos], bytes == 2 ? text[pos + 1] : '\0', '\0'};
    VoFontInfoListXElement* entry = list->CreateElm();
    entry->SetCr(format.crTextColor);
    entry->SetModiStr(piece);
    pos += bytes;
    index++;
  }
  delete[] text;
}

void VoApplyFontList(HWND richEdit, VoFontInfoListX* list, COLORREF normal) {
  if (!richEdit || !list || list->GetCount() < 1) return;
  int index = 0;
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement(), index++) {
    COLORREF colour = ((VoFontInfoListXElement*)e)->GetCr();
    if (colour == normal) continue;
    SelectChar(richEdit, index);
    CHARFORMATA format;
    ZeroMemory(&format, sizeof(format));
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.crTextColor = colour;
    if (!SendMessageA(richEdit, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&format)) {
      MessageBoxA(VoModalOwner(richEdit), "失敗です", "Error", MB_OK);
    }
  }
  CHARRANGE start = {0, 0};
  SendMessageA(richEdit, EM_EXSETSEL, 0, (LPARAM)&start);
}
