// The reference field: rich-edit window, keys to the cell's canvas, value in and out.
#include "base/VoCompat.h"
#include "input/VoSansyoEditInCanpus.h"

#include <richedit.h>

#include "input/VoSuusikiEdit.h"
#include "window/VoPanelControlElement.h"

VoSansyoEditInCanpus::VoSansyoEditInCanpus(char* caption, int x, int y, int width, int height)
    : VoEditInCanpus(caption, x, y, width, height), sansyoElm(nullptr) {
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
  TakeElementValue(listenerElm, hwnd, wParam, lParam);
  return 1;
}

int VoSansyoEditInCanpus::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  GiveElementText(listenerElm, hwnd, wParam, lParam);
  sansyoElm = nullptr;
  return 1;
}

void VoSansyoEditInCanpus::Fontinitialize() { VoEdit::Fontinitialize(); }

void VoSansyoEditInCanpus::OnEnChange() {}

void VoSansyoEditInCanpus::ConnectCell(char* reference) { VoInsertCellReference(hWnd, reference); }
