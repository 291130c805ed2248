// Edit and password elements: a drawn box that hands its editing to the area's shared edit.
// Starting to edit binds the edit to the element and lays it over the box; ending makes the
// host take the keyboard focus, which is what makes the edit write its text back, then hides
// the edit and unbinds it. The element list's factories for these kinds live here too, so the
// list (a lower area) only needs to name the classes.
#include "base/VoCompat.h"
#include "canvas/VoPanelEditElement.h"

#include <string.h>

#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "input/VoEdit.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelElementList.h"

namespace {
char kEmptyText[] = "";
const COLORREF kPlaceholderCr = RGB(211, 211, 211);

// A value of exactly "0" is shown as an empty box (or the placeholder).
char* HideZero(char* text) { return strcmp(text, "0") == 0 ? kEmptyText : text; }

// A size the edit can be laid with: what the element leaves after its frame, or 2 when the
// element is too small to leave anything.
int InnerSize(int size) { return size - 2 < 0 ? 2 : size - 2; }
}  // namespace

VoPanelEditElement::VoPanelEditElement()
    : voEdit(nullptr), editX(0), editY(0), startSel(0), endSel(0), fontInfoLi(new VoFontInfoListX()), sizeFitVert(0) {
  GetBackGroundC()->SetFocusCr(GetBackGroundC()->GetDefCr());
  SetInitLabel("");
  SetInitLabelCr(kPlaceholderCr);
}

VoPanelEditElement::~VoPanelEditElement() { delete fontInfoLi; }

void VoPanelEditElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelEditElement");
}

RECT VoPanelEditElement::DrawnRect() {
  RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  return r;
}

void VoPanelEditElement::isFocus(int focus) {
  if (focus) {
    VoPanelControlElement::isFocus(1);
    HWND editWindow = voEdit ? voEdit->GetHWND() : nullptr;
    if (voEdit) {
      // Another element still editing in the same shared edit gives its text back first;
      // otherwise its typing would be taken over by this element.
      VoPanelControlElement* other = voEdit->GetListenerElm();
      if (other && other != this && editWindow && GetFocus() == editWindow && GetHWND()) SetFocus(GetHWND());
      voEdit->SetListenerElm(this);
      RECT r = DrawnRect();
      editX = r.left + 1;
      editY = r.top + 1;
      // An edit whose window was never made (its kind was created after the area's window)
      // cannot be laid anywhere; moving it would only raise the missing-window error box.
      if (editWindow) voEdit->Move(editX, editY, InnerSize(GetWidth()), InnerSize(GetHeight()), 0);
      Fontable* mine = GetFontable();
      Fontable* edits = voEdit->GetFontable();
      edits->SetFontSize(mine->GetFontSize());
      edits->SetFontWeight(mine->GetFontWeight());
      edits->SetFontMenu(mine->GetFontMenu());
      if (editWindow) voEdit->UpdateFont();
    }
    PreparePrevCaption();
    SendToListener(kVoElementActivated);
    // Taking the focus is what makes the edit show the element's value.
    if (editWindow) SetFocus(editWindow);
    startSel = 0;
    endSel = 0;
    return;
  }
  VoPanelControlElement::isFocus(0);
  HWND editWindow = voEdit ? voEdit->GetHWND() : nullptr;
  // Only an edit that still holds the focus has a text to give back; a focus that already went
  // elsewhere (another program, another control) is not taken back.
  if (editWindow && GetFocus() == editWindow && GetHWND()) SetFocus(GetHWND());
  char* prev = GetPrevCaption();
  if (prev != nullptr && strcmp(GetCaption(), prev) != 0) {
    SendToListener(kVoElementValueChanged);
    PreparePrevCaption();
  }
  if (voEdit) {
    if (editWindow) voEdit->Move(editX, editY, InnerSize(GetWidth()), 0, 1);
    // The edit may already serve another element that started editing since.
    if (voEdit->GetListenerElm() == this) voEdit->SetListenerElm(nullptr);
  }
  SendToForm(kVoElementRedraw);
}

void VoPanelEditElement::DrawBox(HDC dc, char* text) {
  RECT r = DrawnRect();
  DrawVoEditBoxSen(dc, &r, GetPenC(), GetBackGroundC(), GetFuchiC(), GetFontable(), text, 0, isMouseOver(), isEnable(),
                   isFocus(), isSelection(), GetCaptionSizeFitBl(), sizeFitVert, GetOverRangeBl(), GetInitLabel(),
                   GetInitLabelCr());
}

void VoPanelEditElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (isHidden()) return;
  VoPanelControlWrapList* row = GetTableCtlList();
  if (GetOverRangeBl() && row) {
    // An over-long value runs across its row: all backgrounds first, so no cell paints over
    // a neighbour's text.
    VoForEachWrapped(row, [dc](VoPanelControlElement* e) {
      e->SetMemHDC(dc);
      e->DrawElementBack();
    });
    VoForEachWrapped(row, [](VoPanelControlElement* e) { e->DrawElementStr(HideZero(e->GetElementStrValue())); });
    return;
  }
  DrawBox(dc, HideZero(GetElementStrValue()));
}

int VoPanelEditElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  isOnLbtDown(1);
  ReleaseCapture();
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(host, &p);
  RECT r = DrawnRect();
  if (r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom) isFocus(1);
  return 1;
}

int VoPanelEditElement::OnSetFocus(HWND, WPARAM, LPARAM) {
  isFocus(1);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelEditElement::OnKillFocus(HWND, WPARAM, LPARAM) {
  isFocus(0);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelEditElement::OnKeyDown(HWND, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  isSelect(1);
  return 1;
}

int VoPanelEditElement::Forward(UINT message, WPARAM wParam, LPARAM lParam) {
  if (voEdit && voEdit->GetHWND()) SendMessageA(voEdit->GetHWND(), message, wParam, lParam);
  return 1;
}

int VoPanelEditElement::OnChar(HWND, WPARAM wParam, LPARAM lParam) { return Forward(WM_CHAR, wParam, lParam); }
int VoPanelEditElement::OnIMEChar(HWND, WPARAM wParam, LPARAM lParam) { return Forward(WM_IME_CHAR, wParam, lParam); }
int VoPanelEditElement::OnIMEComposition(HWND, WPARAM wParam, LPARAM lParam) {
  return Forward(WM_IME_CHAR, wParam, lParam);
}
int VoPanelEditElement::OnIMEStartComposition(HWND, WPARAM wParam, LPARAM lParam) {
  return Forward(WM_IME_STARTCOMPOSITION, wParam, lParam);
}
int VoPanelEditElement::OnIMEKeyDown(HWND, WPARAM wParam, LPARAM lParam) {
  return Forward(WM_IME_KEYDOWN, wParam, lParam);
}
int VoPanelEditElement::OnIMENotify(HWND, WPARAM wParam, LPARAM lParam) {
  return Forward(WM_IME_NOTIFY, wParam, lParam);
}

char* VoPanelEditElement::GetElementStrValue() {
  // The base formats a whole-number caption with a checked format and adds the commas; the
  // text it hands out is the element's own, so cutting it in place is safe.
  char* shown = VoPanelControlElement::GetElementStrValue();
  shown[VoSjisFitLength(shown, kDisplayTextMax)] = '\0';
  return shown;
}

void VoPanelEditElement::SetVoEdit(VoEdit* edit) { voEdit = edit; }
VoEdit* VoPanelEditElement::GetVoEdit() { return voEdit; }

// ---- password ----

VoPanelPassEditElement::VoPanelPassEditElement() : viewPass(0) {}
VoPanelPassEditElement::~VoPanelPassEditElement() {}

void VoPanelPassEditElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelPassEditElement");
}

void VoPanelPassEditElement::Draw(HDC dc) {
  if (isHidden()) {
    VoPanelControlElement::Draw(dc);
    return;
  }
  VoPanelEditElement::Draw(dc);
  if (viewPass) {
    DrawBox(dc, GetCaption());
    return;
  }
  RECT r = DrawnRect();
  DrawVoPassEditBoxSen(dc, &r, GetPenC(), GetBackGroundC(), GetFuchiC(), GetFontable(), GetCaption(), 0, isMouseOver(),
                       isEnable(), isFocus(), isSelection());
}

// ---- the element list's factories for the edit kinds ----

VoPanelEditElement* VoPanelElementList::CreateVoPanelEditElement(char* name, int x, int y, int width, int height) {
  return CreateElementOf<VoPanelEditElement>(name, x, y, width, height);
}

VoPanelEditElement* VoPanelElementList::CreateVoPanelHankakuEditElement(char* name, int x, int y, int width,
                                                                        int height) {
  return CreateElementOf<VoPanelEditElement>(name, x, y, width, height);
}

VoPanelEditElement* VoPanelElementList::CreateVoPanelHankakuNumberEditElement(char* name, int x, int y, int width,
                                                                              int height) {
  return CreateElementOf<VoPanelEditElement>(name, x, y, width, height);
}

VoPanelPassEditElement* VoPanelElementList::CreateVoPanelPassEditElement(char* name, int x, int y, int width,
                                                                         int height) {
  return CreateElementOf<VoPanelPassEditElement>(name, x, y, width, height);
}
