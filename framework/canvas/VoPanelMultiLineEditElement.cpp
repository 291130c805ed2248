// Multi-line edit element. Starting to edit binds the shared multi-line edit to the element and
// lays it over the box; the edit shows the element's value when it takes the focus. Ending
// makes the host take the keyboard focus, which is what makes the edit write its text back and
// call the element's focus loss, then collapses the edit and unbinds it, so that a later focus
// of the edit never writes into an element that stopped editing (or was deleted since).
#include "base/VoCompat.h"
#include "canvas/VoPanelMultiLineEditElement.h"

#include <string.h>

#include "base/VoScopeGuard.h"
#include "input/VoEditBox.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelElementList.h"

VoPanelMultiLineEditElement::VoPanelMultiLineEditElement()
    : voEdit(nullptr), editX(0), editY(0), sizeFitVert(0), expandEdit(0) {}

VoPanelMultiLineEditElement::~VoPanelMultiLineEditElement() {}

void VoPanelMultiLineEditElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelMultiLineEditElement");
}

RECT VoPanelMultiLineEditElement::DrawnRect() {
  RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  return r;
}

void VoPanelMultiLineEditElement::PlaceEdit() {
  int w = GetWidth() - 2;
  int h = GetHeight() - 2;
  if (expandEdit) {
    // Word-wrapping formats wrap at the edit's own width and grow downwards; a single-line
    // text grows to the right.
    RECT text = {0, 0, w > 0 ? w : 0, h > 0 ? h : 0};
    VoWindowDC dc(GetHWND());
    if (dc.Get()) GetRectAreaText(dc, &text, GetFontable(), GetCaption(), kExpandMeasureSize);
    if (text.right - text.left > w) w = text.right - text.left;
    if (text.bottom - text.top > h) h = text.bottom - text.top;
  }
  voEdit->Move(editX, editY, w, h, 1);
}

void VoPanelMultiLineEditElement::isFocus(int focus) {
  if (focus) {
    VoPanelControlElement::isFocus(1);
    RECT r = DrawnRect();
    editX = r.left + 1;
    editY = r.top + 1;
    if (!voEdit) return;
    HWND editWindow = voEdit->GetHWND();
    // Another element still editing in the same shared edit gives its text back first;
    // otherwise its typing would be taken over by this element.
    VoPanelControlElement* other = voEdit->GetListenerPanelElm();
    if (other && other != this && editWindow && GetFocus() == editWindow && GetHWND()) SetFocus(GetHWND());
    voEdit->SetListener(this);
    // An edit whose window was never made (the element came after the area's window) cannot
    // be laid anywhere; moving it would only raise the missing-window error box.
    if (editWindow) PlaceEdit();
    Fontable* mine = GetFontable();
    Fontable* edits = voEdit->GetFontable();
    edits->SetFontSize(mine->GetFontSize());
    edits->SetFontWeight(mine->GetFontWeight());
    edits->SetFontMenu(mine->GetFontMenu());
    if (editWindow) voEdit->UpdateFont();
    PreparePrevCaption();
    SendToListener(kVoElementActivated);
    // Taking the focus is what makes the edit show the element's value.
    if (editWindow) SetFocus(editWindow);
    return;
  }
  VoPanelControlElement::isFocus(0);
  HWND editWindow = voEdit ? voEdit->GetHWND() : nullptr;
  // Only an edit that still holds the focus has a text to give back; a focus that already went
  // elsewhere (another program, another control) is not taken back.
  if (editWindow && GetFocus() == editWindow && GetHWND()) SetFocus(GetHWND());
  char* prev = GetPrevCaption();
  if (GetListener() && prev != nullptr && strcmp(GetCaption(), prev) != 0) {
    SendToListener(kVoElementValueChanged);
    PreparePrevCaption();
  }
  if (voEdit) {
    if (editWindow) voEdit->Move(editX, editY, GetWidth() - 2 > 0 ? GetWidth() - 2 : 0, 0, 1);
    // The edit may already serve another element that started editing since.
    if (voEdit->GetListenerElm() == this) voEdit->SetListenerElm(nullptr);
    if (voEdit->GetListenerPanelElm() == this) voEdit->SetListener((VoPanelControlElement*)nullptr);
  }
  SendToForm(kVoElementRedraw);
}

void VoPanelMultiLineEditElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (!dc) return;
  RECT r = DrawnRect();
  DrawVoEditBoxSen(dc, &r, GetPenC(), GetBackGroundC(), GetFuchiC(), GetFontable(), GetCaption(), isSelect(),
                   isMouseOver(), isEnable(), isFocus(), isSelection(), GetCaptionSizeFitBl(), sizeFitVert,
                   GetOverRangeBl(), GetInitLabel(), GetInitLabelCr());
}

int VoPanelMultiLineEditElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  isOnLbtDown(1);
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(host, &p);
  ReleaseCapture();
  RECT r = DrawnRect();
  if (r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom) isFocus(1);
  return 1;
}

int VoPanelMultiLineEditElement::OnLButtonUp(HWND, WPARAM, LPARAM) { return 1; }

int VoPanelMultiLineEditElement::OnSetFocus(HWND, WPARAM, LPARAM) {
  isFocus(1);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelMultiLineEditElement::OnKillFocus(HWND, WPARAM, LPARAM) {
  isFocus(0);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelMultiLineEditElement::OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  if (wParam != VK_RETURN || !isFocus()) return 1;
  if (!isEnable()) return 0;
  if (!isSelect()) isSelect(1);
  return 1;
}

// ---- the element list's factory ----

VoPanelMultiLineEditElement* VoPanelElementList::CreateVoPanelMultiLineEditElement(char* name, int x, int y, int width,
                                                                                   int height) {
  return CreateElementOf<VoPanelMultiLineEditElement>(name, x, y, width, height);
}
