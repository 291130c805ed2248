// Check drop-down: a click ticks or unticks the hover row and the popup stays open; the value
// handed to the listener is the ticked rows' texts joined by ",". The row menu copies the hover
// row's tick to the rows below or above it.
#include "base/VoCompat.h"
#include "frame/VoComboPopup.h"

#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoPanelControlElement.h"
#include "window/VoWindowInstance.h"
#include "window/VoStandbyPopup.h"

namespace {
const int kSameBelow = 354;
const int kSameAbove = 357;
const int kPassOn = 359;
const int kMenuOffset = 10;

int CheckedOf(VoStringElement* e) {
  VoStringCheckElement* c = dynamic_cast<VoStringCheckElement*>(e);
  return c ? c->GetChecked() : 0;
}

void SetCheckedOf(VoStringElement* e, int flag) {
  if (VoStringCheckElement* c = dynamic_cast<VoStringCheckElement*>(e)) c->SetChecked(flag);
}
}  // namespace

VoComboCheckPopup::VoComboCheckPopup(char* caption, int x, int y, int width, int height)
    : VoComboPopup(caption, x, y, width, height), rMenu(358), commandCtrl(nullptr) {}

VoComboCheckPopup::~VoComboCheckPopup() {}

void VoComboCheckPopup::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoComboCheckPopup", caption, WS_POPUP, left, top, width, height, owner, nullptr,
                               VoWindowInstance(owner), nullptr);
  VoKeepStandbyPopup(hWnd);
}

void VoComboCheckPopup::Draw() { DrawRows(kCheckRows); }

void VoComboCheckPopup::InitStringList() {
  if (!stringList) return;
  for (VoStringElement* e = stringList->GetFirstStringElm(); e; e = e->GetNextStringElm()) SetCheckedOf(e, 0);
}

std::string VoComboCheckPopup::CheckedValue() {
  std::string value;
  if (!stringList) return value;
  for (VoStringElement* e = stringList->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
    if (!CheckedOf(e)) continue;
    if (!value.empty()) value += ",";
    value += e->GetStr();
  }
  return value;
}

void VoComboCheckPopup::GetSelectStr(char* out) {
  if (!out || !stringList) return;
  size_t length = strlen(out);
  bool first = true;
  for (VoStringElement* e = stringList->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
    if (!CheckedOf(e)) continue;
    size_t piece = strlen(e->GetStr()) + (first ? 0 : 1);
    // Whole rows only, so a cut never leaves half a name (or half a character) in the value.
    if (length + piece < (size_t)kValueSize) {
      if (!first) out[length++] = ',';
      memcpy(out + length, e->GetStr(), strlen(e->GetStr()) + 1);
      length = strlen(out);
    }
    first = false;
  }
}

void VoComboCheckPopup::GiveValue(bool redrawElement) {
  // The listener's caption takes every ticked row; it is not bound by the caller's buffer.
  std::string value = CheckedValue();
  char* text = const_cast<char*>(value.c_str());
  if (listenerCtrl) {
    listenerCtrl->SetCaption(text);
    return;
  }
  if (!listenerElm) return;
  listenerElm->SetCaption(text);
  if (!redrawElement) return;
  if (listenerElm->GetMemHDC()) listenerElm->Draw(listenerElm->GetMemHDC());
  if (listenerElm->GetHWND()) InvalidateRect(listenerElm->GetHWND(), nullptr, FALSE);
}

int VoComboCheckPopup::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  VoStringElement* row = stringList ? stringList->SeachStringElm(selStr) : nullptr;
  if (!row) return 1;
  SetCheckedOf(row, !CheckedOf(row));
  Draw();
  InvalidateRows(hwnd);
  GiveValue(true);
  return 1;
}

int VoComboCheckPopup::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  switch (id) {
    case vo_cmd::kVerticalBar: {
      return VoComboPopup::OnCommand(hwnd, wParam, lParam);
    }
    case kSameBelow:
    case kSameAbove: {
      VoStringElement* row = stringList ? stringList->SeachStringElm(selStr) : nullptr;
      if (!row) return 1;
      int flag = CheckedOf(row);
      bool passed = false;
      for (VoStringElement* e = stringList->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
        if (e == row) {
          passed = true;
          continue;
        }
        if ((id == kSameBelow && passed) || (id == kSameAbove && !passed)) SetCheckedOf(e, flag);
      }
      Draw();
      InvalidateRows(hwnd);
      GiveValue(false);
      return 1;
    }
    case kPassOn: {
      if (commandCtrl && commandCtrl->GetHWND()) SendMessageA(commandCtrl->GetHWND(), WM_COMMAND, wParam, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

int VoComboCheckPopup::OnRButtonDown(HWND hwnd, WPARAM, LPARAM) {
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(rMenu));
  if (!menu) return 1;
  POINT pt;
  GetCursorPos(&pt);
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, hwnd, nullptr);
  // Destroying the menu destroys its sub-menu with it.
  DestroyMenu(menu);
  return 1;
}
