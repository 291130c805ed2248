// The search box borrows the area's shared edit and shared drop-down list. While the user
// edits, the keys stay in the edit and the suggestions slide open under the box at the full
// list height; Enter on the box opens them at the rows' height and hands them the keys. The
// list never closes itself: it reports a pick or its loss of the focus to the box (each with
// its own window as lParam, which tells its reports from the edit's), and the box folds it.
#include "base/VoCompat.h"
#include "canvas/VoPanelSearchEditElement.h"

#include <string.h>

#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelElementHit.h"
#include "canvas/VoPanelElementMenu.h"
#include "frame/VoComboPopup.h"
#include "gdi/VoColorable.h"
#include "gdi/VoSharedResources.h"
#include "input/ComboPopupable.h"
#include "input/VoEditInCanpus.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoHitTest.h"
#include "window/VoPanelElementList.h"

namespace {
const unsigned kSlidePeriod = 20;
const int kListWidth = 150;
const int kListHeight = 100;
const int kRowHeight = 20;
const int kIconZone = 30;
const int kScreenDivisor = 72;
// The edit leaves the icon zone visible.
const int kEditRightGap = 30;
const int kIconSize = 16;
const int kIconFromRight = 22;
const int kIconFromTop = 5;
const COLORREF kDisabledPen = RGB(0xE0, 0xE0, 0xE0);
const COLORREF kDisabledFill = RGB(0xEE, 0xEE, 0xEE);
// A picked row is read whole before it is cut at its first space.
const int kChosenSize = 1024;

}  // namespace

VoPanelSearchEditElement::VoPanelSearchEditElement()
    : polpenC(new Colorable()),
      polbuckC(new Colorable()),
      comboPopup(nullptr),
      comboTime(kSlidePeriod),
      ueSlideBl(0),
      comboPopWidth(kListWidth),
      anchor{0, 0},
      comboPopHeight(kListHeight),
      spare(0),
      shownHeight(kListHeight),
      rowHeight(kRowHeight),
      stringList(new VoStringList()),
      sansyoList(nullptr),
      voEdit(nullptr),
      editX(0),
      editY(0),
      rSakujyoBl(0),
      rMenu(kMenuResource),
      editRight(kIconZone),
      icon(GetSearch16Icon()) {
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  VoFillDefaultStrings(stringList);
}

VoPanelSearchEditElement::~VoPanelSearchEditElement() {
  delete stringList;
  delete polpenC;
  delete polbuckC;
}

void VoPanelSearchEditElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelSearchEditElement");
}

void VoPanelSearchEditElement::SetComboPopRowHeight(int h) {
  rowHeight = h;
  if (comboPopup) comboPopup->SetRowHeight(h);
}

void VoPanelSearchEditElement::RenewPopup() { VoRenewComboPopup(comboPopup); }

// ---- the list ----

void VoPanelSearchEditElement::OpenList(bool rowsHeight) {
  RECT r = VoElementDrawnRect(this);
  POINT origin = {r.left, ueSlideBl ? r.top : r.bottom};
  if (GetHWND()) ClientToScreen(GetHWND(), &origin);
  anchor = origin;
  // A list whose window was never made (no element needed it when the area's window was
  // created) has nothing to show.
  if (!comboPopup || !comboPopup->GetHWND()) return;
  HWND list = comboPopup->GetHWND();
  // The element that had the list before hears that it lost it, and folds it; this element
  // keeps its own state when it opens the list again.
  if (comboPopup->GetListenerElm() != this) comboPopup->OnKillFocus(list, 0, 0);
  comboPopup->SetListener((VoPanelControlElement*)this);
  comboPopup->SetComboPopHeight(comboPopHeight);
  comboPopup->SetRowHeight(rowHeight);
  VoStringList* rows = sansyoList ? sansyoList : stringList;
  comboPopup->SetStringList(rows);
  comboPopup->SetStartRow(0);
  comboPopup->SetMovingRow(0);
  if (comboPopWidth == 0) comboPopWidth = GetWidth();
  if (rowsHeight) {
    int all = rows->GetElmCount() * rowHeight;
    shownHeight = all < comboPopHeight ? all : comboPopHeight;
  } else {
    shownHeight = comboPopHeight;
  }
  PreparePrevCaption();
  comboPopup->SetMaxHeight(shownHeight);
  comboPopup->SetUeSlideBl(ueSlideBl);
  comboPopup->SetComboPopWidth(comboPopWidth);
  comboPopup->SetComboPoint(anchor);
  // Shown without activation: while the user edits, the keys stay in the edit.
  ShowWindow(list, rowsHeight ? SW_SHOW : SW_SHOWNOACTIVATE);
  SetTimer(list, kSlideTimer, comboTime, nullptr);
  if (rowsHeight) SetFocus(list);
}

void VoPanelSearchEditElement::FoldList() {
  if (!comboPopup || !comboPopup->GetHWND()) return;
  comboPopup->Move(anchor.x, anchor.y, comboPopWidth, 0, 1);
  VoVerticalScroll* bar = comboPopup->GetVertScroll();
  if (bar && bar->GetHWND()) bar->Move(comboPopWidth - bar->GetWidth(), 0, bar->GetWidth(), 0, 1);
}

bool VoPanelSearchEditElement::Editing() {
  if (!voEdit || !voEdit->GetHWND() || voEdit->GetListenerElm() != this) return false;
  RECT r;
  GetWindowRect(voEdit->GetHWND(), &r);
  return r.bottom - r.top >= 1;
}

void VoPanelSearchEditElement::ReportChange() {
  char* prev = GetPrevCaption();
  if (!GetListener() || prev == nullptr) return;
  if (lstrcmpA(GetCaption(), prev) == 0) return;
  SendToListener(kVoElementValueChanged);
  PreparePrevCaption();
}

// ---- focus ----

void VoPanelSearchEditElement::isFocus(int focus) {
  VoPanelControlElement::isFocus(focus);
  if (focus) {
    if (!voEdit) return;
    HWND editWindow = voEdit->GetHWND();
    // Another element still editing in the same shared edit gives its text back first;
    // otherwise its typing would be taken over by this element.
    VoPanelControlElement* other = voEdit->GetListenerElm();
    if (other && other != this && editWindow && GetFocus() == editWindow && GetHWND()) SetFocus(GetHWND());
    RECT r = VoElementDrawnRect(this);
    editX = r.left + 1;
    editY = r.top + 1;
    voEdit->SetListenerElm(this);
    if (GetHWND()) voEdit->SetCharChangeListener(GetParent(GetHWND()));
    // An edit whose window was never made cannot be laid anywhere.
    if (editWindow) voEdit->Move(editX, editY, GetWidth() - kEditRightGap, GetHeight() - 2, 1);
    Fontable* mine = GetFontable();
    Fontable* edits = voEdit->GetFontable();
    edits->SetFontSize(mine->GetFontSize());
    edits->SetFontWeight(mine->GetFontWeight());
    edits->SetFontMenu(mine->GetFontMenu());
    PreparePrevCaption();
    SendToListener(kVoElementActivated);
    if (editWindow) {
      // Taking the focus is what makes the edit show the element's value.
      SetFocus(editWindow);
      voEdit->UpdateFont();
      // The list, when it held the keys, has just reported losing them to this element.
      VoPanelControlElement::isFocus(1);
    }
    OpenList(false);
    return;
  }
  FoldList();
  if (!Editing()) {
    SendToForm(kVoElementRedraw);
    ReportChange();
    return;
  }
  HWND editWindow = voEdit->GetHWND();
  // Taking the focus from the edit makes it write its text back into the element (and end the
  // editing through OnKillFocus); a focus that went to another window is not taken back.
  if (GetFocus() == editWindow && GetHWND()) SetFocus(GetHWND());
  if (!Editing()) return;
  ReportChange();
  voEdit->Move(editX, editY, GetWidth() - 2, 0, 1);
  voEdit->SetListenerElm(nullptr);
  SendToForm(kVoElementRedraw);
}

void VoPanelSearchEditElement::isMouseOver(int over) {
  VoPanelControlElement::isMouseOver(over);
  bool inZone = false;
  if (GetHWND()) {
    POINT p = VoCursorIn(GetHWND());
    ReleaseCapture();
    RECT r = VoElementDrawnRect(this);
    inZone = VoStrictlyInside(r, p) && p.x >= r.right - editRight;
  }
  HICON next = inZone ? GetSearch16OnIcon() : GetSearch16Icon();
  if (next == icon) return;
  icon = next;
  SendToForm(kVoElementRedraw);
}

int VoPanelSearchEditElement::OnSetFocus(HWND, WPARAM, LPARAM) {
  isFocus(1);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelSearchEditElement::OnKillFocus(HWND, WPARAM, LPARAM lParam) {
  VoPanelControlElement::isFocus(0);
  SendToForm(kVoElementRedraw);
  HWND lost = (HWND)lParam;
  if (lost && comboPopup && lost == comboPopup->GetHWND()) {
    isSelect(0);
    FoldList();
    SendToForm(kVoElementRedraw);
    ReportChange();
    return 1;
  }
  if (lost && voEdit && lost == voEdit->GetHWND()) isFocus(0);
  return 1;
}

// ---- mouse and keys ----

int VoPanelSearchEditElement::OnLButtonDown(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  POINT p = VoCursorIn(area);
  ReleaseCapture();
  RECT r = VoElementDrawnRect(this);
  if (!VoStrictlyInside(r, p)) return 1;
  if (p.x < r.right - editRight) {
    isFocus(1);
  } else {
    SendToForm(kVoSearchCommand);
  }
  return 1;
}

int VoPanelSearchEditElement::OnLButtonUp(HWND, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  if (!comboPopup || !comboPopup->GetHWND() || (HWND)lParam != comboPopup->GetHWND()) return 1;
  char chosen[kChosenSize];
  VoStrCopyTo(chosen, comboPopup->GetSelStr());
  // A row "code name" gives the code; a row without a space is taken whole.
  const char* space = VoSjisFindChar(chosen, ' ');
  size_t length = space ? (size_t)(space - chosen) : strlen(chosen);
  char picked[kPickedMax + 1];
  VoStrCopyN(picked, sizeof(picked), chosen, length);
  isFocus(0);
  SetCaption(picked);
  FoldList();
  SendToForm(kVoSearchCommand);
  SendToForm(kVoElementRedraw);
  ReportChange();
  return 1;
}

int VoPanelSearchEditElement::OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  if (wParam != VK_RETURN || !isFocus()) return 1;
  if (!isEnable()) return 0;
  // The list is about to take the keys: the editing ends first, with the typed text back in
  // the field, rather than through the edit losing the focus, which would fold the list again.
  if (Editing()) isFocus(0);
  OpenList(true);
  return 1;
}

int VoPanelSearchEditElement::OnRButtonUp(HWND area, WPARAM, LPARAM) {
  VoTrackElementMenu(area, rMenu, rSakujyoBl && isEnable());
  return 1;
}

// ---- drawing ----

void VoPanelSearchEditElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  COLORREF pen = kDisabledPen;
  COLORREF fill = kDisabledFill;
  if (isEnable()) {
    VoDrawState state = VoDrawState::kNormal;
    if (isSelection()) {
      state = VoDrawState::kSelection;
    } else if (isFocus()) {
      state = VoDrawState::kFocus;
    } else if (isMouseOver()) {
      state = VoDrawState::kOver;
    }
    pen = VoStateColour(GetPenC(), state);
    fill = VoStateColour(GetBackGroundC(), state);
  }
  {
    VoGdiObject<HPEN> framePen(CreatePen(PS_SOLID, 1, pen));
    VoGdiObject<HBRUSH> fillBrush(CreateSolidBrush(fill));
    VoSelectObject selectPen(dc, framePen);
    VoSelectObject selectBrush(dc, fillBrush);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
  }
  Fontable* font = GetFontable();
  RECT text = r;
  text.left += font->GetLeftIndent();
  text.right -= font->GetLeftIndent();
  {
    VoGdiObject<HFONT> hfont(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
    VoSelectObject selectFont(dc, hfont);
    int oldMode = SetBkMode(dc, font->GetMojiBKMode());
    COLORREF colour = isEnable() ? font->GetFontC()->GetDefCr() : font->GetFontC()->GetEnableCr();
    COLORREF oldColour = SetTextColor(dc, colour);
    DrawTextA(dc, GetCaption(), -1, &text, font->GetFormat());
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
  }
  if (icon) {
    DrawIconEx(dc, text.right - kIconFromRight, r.top + kIconFromTop, icon, kIconSize, kIconSize, 0, nullptr,
               DI_NORMAL);
  }
}

VoPanelSearchEditElement* VoPanelElementList::CreateVoPanelSearchEditElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelSearchEditElement>(name, x, y, width, height);
}
