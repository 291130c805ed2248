// Drop-down elements over the drawing area's shared list. Opening hands the list this element's
// rows, sizes and anchor and lets the slide run on the list's own timer; closing folds it to
// height 0 at the anchor. The list never closes itself: it reports a chosen row or its loss of
// the focus to the element serving it, which closes it. The editable combo also lays the
// area's shared edit over its left part and takes the typed text back when that edit lets go.
#include "base/VoCompat.h"
#include "canvas/VoPanelComboBoxElements.h"

#include <string.h>

#include "base/VoScopeGuard.h"
#include "canvas/VoPanelElementMenu.h"
#include "gdi/VoSharedResources.h"
#include "input/ComboPopupable.h"
#include "input/VoEditInCanpus.h"
#include "window/VoElementDraw.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"
#include "canvas/VoPanelElementHit.h"
#include "gdi/VoColorable.h"
#include "window/VoHitTest.h"
#include "text/VoPathText.h"

namespace {
const int kSlidePeriod = 20;
const int kListWidth = 150;
const int kListHeight = 100;
const int kRowHeight = 20;
const int kEditZone = 50;
const int kScreenDivisor = 72;
// The search pattern of a folder listing.
const int kPathSize = 260;
char kEmptyText[] = "";

// A drop-down element's state: the held button shows as pressed.
VoDrawState BoxState(VoPanelControlElement* e) {
  return VoPickDrawState(e->isEnable(), e->isOnLbtDown(), e->isSelection(), e->isFocus(), e->isMouseOver());
}

// A pen as the list's own line samples make it: geometric, flat ends, the row's dash pattern.
HPEN CreateSamplePen(VoStringPenElement* pen) {
  LOGBRUSH lb = {BS_SOLID, pen->GetPenCr(), 0};
  int width = pen->GetPenWidth() > 0 ? pen->GetPenWidth() : 1;
  if (pen->GetPenStyle() == 0) {
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, width, &lb, 0, nullptr);
  }
  int n = pen->GetCStyle();
  if (n < 0) n = 0;
  if (n > VoStringPenElement::kPatternSize) n = VoStringPenElement::kPatternSize;
  return ExtCreatePen(PS_GEOMETRIC | (DWORD)pen->GetPenStyle() | PS_ENDCAP_FLAT, width, &lb, (DWORD)n,
                      n ? pen->GetPStyle() : nullptr);
}

bool ListHolds(VoStringList* list, VoStringElement* row) {
  if (!list || !row) return false;
  for (VoStringElement* e = list->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
    if (e == row) return true;
  }
  return false;
}
}  // namespace

// The list steps both drop-down kinds share; they read and write the same fields of either.
struct VoDropDownSteps {
  template <typename E>
  static POINT Anchor(E* e) {
    RECT r = VoElementDrawnRect(e);
    POINT p = {r.left, e->ueSlideBl ? r.top : r.bottom};
    if (e->GetHWND()) ClientToScreen(e->GetHWND(), &p);
    return p;
  }

  template <typename E>
  static HWND ListWindow(E* e) {
    return e->comboPopup ? e->comboPopup->GetHWND() : nullptr;
  }

  template <typename E>
  static VoStringList* OfferedRows(E* e) {
    return e->sansyoList ? e->sansyoList : e->stringList;
  }

  template <typename E>
  static void Open(E* e) {
    e->comboPoint = Anchor(e);
    VoComboPopup* list = e->comboPopup;
    HWND window = ListWindow(e);
    // A list whose window was never made (no drop-down element existed when the area's window
    // was created) has nothing to show.
    if (!window) return;
    // The element that had the list before hears that it lost it, and closes; this element
    // keeps its own open state when it opens the list again.
    if (list->GetListenerElm() != e) list->OnKillFocus(window, 0, 0);
    list->SetListener((VoPanelControlElement*)e);
    list->SetComboPopHeight(e->comboPopHeight);
    list->SetRowHeight(e->rowHeight);
    VoStringList* rows = OfferedRows(e);
    list->SetStringList(rows);
    list->SetStartRow(0);
    list->SetMovingRow(0);
    if (e->comboPopWidth == 0) e->comboPopWidth = e->GetWidth();
    int all = (rows ? rows->GetElmCount() : 0) * e->rowHeight;
    e->targetHeight = all < e->comboPopHeight ? all : e->comboPopHeight;
    e->PreparePrevCaption();
    list->SetMaxHeight(e->targetHeight);
    list->SetUeSlideBl(e->ueSlideBl);
    list->SetComboPopWidth(e->comboPopWidth);
    list->SetComboPoint(e->comboPoint);
    ShowWindow(window, SW_SHOW);
    SetTimer(window, E::kSlideTimer, e->slideInterval, nullptr);
    SetFocus(window);
  }

  // Folds the list to height 0 at the anchor, its bar with it.
  template <typename E>
  static void Close(E* e) {
    if (!ListWindow(e)) return;
    e->comboPopup->Move(e->comboPoint.x, e->comboPoint.y, e->comboPopWidth, 0, 1);
    VoVerticalScroll* bar = e->comboPopup->GetVertScroll();
    if (bar && bar->GetHWND()) bar->Move(e->comboPopWidth - bar->GetWidth(), 0, bar->GetWidth(), 0, 1);
  }

  template <typename E>
  static void Toggle(E* e) {
    if (e->isSelect()) {
      e->isSelect(0);
      Close(e);
    } else {
      e->isSelect(1);
      Open(e);
    }
  }

  // 32916 to the listener when the caption is no longer the one kept at the start; the kept
  // caption then follows.
  template <typename E>
  static void ReportChange(E* e) {
    char* prev = e->GetPrevCaption();
    if (!e->GetListener() || !prev) return;
    if (lstrcmpA(e->GetCaption(), prev) == 0) return;
    e->SendToListener(kVoElementValueChanged);
    e->PreparePrevCaption();
  }

  template <typename E>
  static bool FromList(E* e, LPARAM lParam) {
    HWND window = ListWindow(e);
    return window && (HWND)lParam == window;
  }

  template <typename E>
  static void TakeChoice(E* e, HWND host) {
    e->SetCaption(e->comboPopup->GetSelectStr());
    if (host) InvalidateRect(host, nullptr, FALSE);
  }

  template <typename E>
  static void Renew(E* e) {
    VoRenewComboPopup(e->comboPopup);
  }

  template <typename E>
  static void SetRowHeight(E* e, int h) {
    e->rowHeight = h;
    if (e->comboPopup) e->comboPopup->SetRowHeight(h);
  }

  static void StoreRows(VoPanelComboBoxElement* e) {
    e->movingRow = e->comboPopup->GetMovingRow();
    e->startRow = e->comboPopup->GetStartRow();
  }
};

// ---- combo box ----

VoPanelComboBoxElement::VoPanelComboBoxElement()
    : polpenC(new Colorable()),
      polbuckC(new Colorable()),
      comboPopup(nullptr),
      slideInterval(kSlidePeriod),
      ueSlideBl(0),
      comboPopWidth(kListWidth),
      comboPoint{0, 0},
      comboPopHeight(kListHeight),
      reserved(0),
      targetHeight(kListHeight),
      rowHeight(kRowHeight),
      stringList(new VoStringList()),
      sansyoList(nullptr),
      sansyoListX(nullptr),
      rSakujyoBl(0),
      rMenu(0),
      movingRow(0),
      startRow(0) {
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  VoFillDefaultStrings(stringList);
}

VoPanelComboBoxElement::~VoPanelComboBoxElement() {
  delete stringList;
  delete polpenC;
  delete polbuckC;
}

void VoPanelComboBoxElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelComboBoxElement");
}

void VoPanelComboBoxElement::isFocus(int focus) {
  VoPanelControlElement::isFocus(focus);
  if (focus) return;
  HWND window = VoDropDownSteps::ListWindow(this);
  // Only the list that serves this element is this element's to close.
  if (!window || comboPopup->GetListenerElm() != this || !IsWindowVisible(window)) return;
  RECT r;
  GetWindowRect(window, &r);
  if (r.bottom - r.top > 0) {
    VoDropDownSteps::Close(this);
    VoDropDownSteps::StoreRows(this);
  }
  KillTimer(window, kSlideTimer);
  ShowWindow(window, SW_HIDE);
}

void VoPanelComboBoxElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  DrawVoComboBoxX(dc, &r, GetPenC(), GetBackGroundC(), polpenC, polbuckC, GetFontable(), GetCaption(), isOnLbtDown(),
                  isMouseOver(), isEnable(), isFocus(), isSelection(), GetCaptionSizeFitBl(), GetInitLabel(),
                  GetInitLabelCr());
}

int VoPanelComboBoxElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  ReleaseCapture();
  if (VoStrictlyInside(VoElementDrawnRect(this), VoCursorIn(host))) {
    isOnLbtDown(1);
    PreparePopup();
  }
  return 1;
}

int VoPanelComboBoxElement::OnLButtonUp(HWND host, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  isOnLbtDown(0);
  if (!VoDropDownSteps::FromList(this, lParam)) return 1;
  VoDropDownSteps::TakeChoice(this, host);
  VoDropDownSteps::Close(this);
  VoDropDownSteps::StoreRows(this);
  SendToForm(kVoElementRedraw);
  VoDropDownSteps::ReportChange(this);
  return 1;
}

int VoPanelComboBoxElement::OnSetFocus(HWND host, WPARAM, LPARAM) {
  VoPanelControlElement::isFocus(1);
  SetFocus(host);
  SendToForm(kVoElementRedraw);
  PreparePopup();
  return 1;
}

int VoPanelComboBoxElement::OnKillFocus(HWND, WPARAM, LPARAM lParam) {
  isFocus(0);
  SendToForm(kVoElementRedraw);
  if (!VoDropDownSteps::FromList(this, lParam)) return 1;
  isSelect(0);
  VoDropDownSteps::Close(this);
  VoDropDownSteps::StoreRows(this);
  SendToForm(kVoElementRedraw);
  VoDropDownSteps::ReportChange(this);
  return 1;
}

int VoPanelComboBoxElement::OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  if (wParam != VK_RETURN) return 1;
  // Enter opens the list of the element that holds the focus only.
  if (!isEnable() || !isFocus()) return 0;
  isSelect(1);
  VoDropDownSteps::Open(this);
  return 1;
}

int VoPanelComboBoxElement::OnRButtonUp(HWND host, WPARAM, LPARAM) {
  if (rMenu == 0) return 0;
  VoTrackElementMenu(host, rMenu, rSakujyoBl && isEnable());
  return 1;
}

void VoPanelComboBoxElement::PreparePopup() { VoDropDownSteps::Toggle(this); }
void VoPanelComboBoxElement::RenewPopup() { VoDropDownSteps::Renew(this); }
void VoPanelComboBoxElement::SetComboPopRowHeight(int h) { VoDropDownSteps::SetRowHeight(this, h); }

void VoPanelComboBoxElement::SetComboxFolderList(char* folder) {
  stringList->Release();
  stringList->initialize();
  if (!folder) return;
  char pattern[kPathSize];
  // A path cut to fit would list another folder: a folder too long is not listed at all.
  if (!VoJoinPath(pattern, sizeof pattern, folder, "*.*")) return;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (VoIsDotEntry(found.cFileName)) continue;
    stringList->CreateStringElm(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// ---- font combo ----

VoPanelFontComboBoxElement::VoPanelFontComboBoxElement() : spare(0) {}
VoPanelFontComboBoxElement::~VoPanelFontComboBoxElement() {}

void VoPanelFontComboBoxElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelFontComboBoxElement");
}

void VoPanelFontComboBoxElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  VoDrawState state = BoxState(this);
  VoDrawState inner = VoInnerState(state);
  VoDrawFramedRect(dc, r, VoStateColour(GetPenC(), state), VoStateColour(GetBackGroundC(), state));
  Fontable* font = GetFontable();
  VoGdiObject<HFONT> hfont(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selFont(dc, hfont);
  int textLeft = r.left + font->GetLeftIndent();
  int middle = r.top + (r.bottom - r.top) / 2;
  VoStringPenElement* chosen = comboPopup ? comboPopup->GetSelPenElm() : nullptr;
  // The list keeps the pen row chosen last from whatever rows it showed: only a row this
  // element offers is drawn, so a row another element's list has deleted is never read.
  if (chosen && ListHolds(VoDropDownSteps::OfferedRows(this), chosen)) {
    VoGdiObject<HPEN> sample(CreateSamplePen(chosen));
    VoSelectObject selSample(dc, sample);
    MoveToEx(dc, textLeft + 5, middle + 1, nullptr);
    LineTo(dc, r.right - 15, middle + 1);
  } else {
    RECT text = {textLeft, r.top, r.right, r.bottom};
    int oldMode = SetBkMode(dc, font->GetMojiBKMode());
    COLORREF oldColour = SetTextColor(dc, VoStateColour(font->GetFontC(), inner));
    DrawTextA(dc, GetCaption(), -1, &text, font->GetFormat());
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
  }
  VoDrawDropArrow(dc, r.right, middle, VoStateColour(polpenC, inner), VoStateColour(polbuckC, inner));
}

// ---- editable combo ----

VoPanelEditComboElement::VoPanelEditComboElement()
    : polpenC(new Colorable()),
      polbuckC(new Colorable()),
      comboPopup(nullptr),
      slideInterval(kSlidePeriod),
      ueSlideBl(0),
      comboPopWidth(kListWidth),
      comboPoint{0, 0},
      comboPopHeight(kListHeight),
      reserved(0),
      targetHeight(kListHeight),
      rowHeight(kRowHeight),
      stringList(new VoStringList()),
      sansyoList(nullptr),
      sansyoListX(nullptr),
      voEdit(nullptr),
      editX(0),
      editY(0),
      rSakujyoBl(0),
      rMenu(VoPanelComboBoxElement::kComboMenu),
      editRight(kEditZone) {
  VoSetArrowGreys(polpenC);
  VoSetArrowGreys(polbuckC);
  VoFillDefaultStrings(stringList);
  SetInitLabel(kEmptyText);
}

VoPanelEditComboElement::~VoPanelEditComboElement() {
  delete stringList;
  delete polpenC;
  delete polbuckC;
}

void VoPanelEditComboElement::Show(HWND host, int id) {
  VoPanelControlElement::Show(host, id);
  SetMyClassName("VoPanelEditComboElement");
}

bool VoPanelEditComboElement::Editing() {
  if (!voEdit || !voEdit->GetHWND() || voEdit->GetListenerElm() != this) return false;
  RECT r;
  GetWindowRect(voEdit->GetHWND(), &r);
  return r.bottom - r.top > 0;
}

void VoPanelEditComboElement::isFocus(int focus) {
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
    // An edit whose window was never made cannot be laid anywhere.
    if (editWindow) voEdit->Move(editX, editY, GetWidth() - 2, GetHeight() - 2, 0);
    Fontable* mine = GetFontable();
    Fontable* edits = voEdit->GetFontable();
    edits->SetFontSize(mine->GetFontSize());
    edits->SetFontWeight(mine->GetFontWeight());
    edits->SetFontMenu(mine->GetFontMenu());
    PreparePrevCaption();
    SendToListener(kVoElementActivated);
    if (!editWindow) return;
    // Taking the focus is what makes the edit show the element's value.
    SetFocus(editWindow);
    voEdit->UpdateFont();
    return;
  }
  // The edit may lie over another element by now: then there is nothing here to end.
  if (!Editing()) {
    SendToForm(kVoElementRedraw);
    VoDropDownSteps::ReportChange(this);
    return;
  }
  HWND editWindow = voEdit->GetHWND();
  // Taking the focus from the edit makes it write its text back into the element; a focus
  // that already went elsewhere is not taken back.
  if (GetFocus() == editWindow && GetHWND()) SetFocus(GetHWND());
  VoDropDownSteps::ReportChange(this);
  voEdit->Move(editX, editY, GetWidth() - 2, 0, 1);
  if (voEdit->GetListenerElm() == this) voEdit->SetListenerElm(nullptr);
  SendToForm(kVoElementRedraw);
}

void VoPanelEditComboElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  DrawVoComboBoxX(dc, &r, GetPenC(), GetBackGroundC(), polpenC, polbuckC, GetFontable(), GetCaption(), isOnLbtDown(),
                  isMouseOver(), isEnable(), isFocus(), isSelection(), GetCaptionSizeFitBl(), GetInitLabel(),
                  GetInitLabelCr());
}

int VoPanelEditComboElement::OnLButtonDown(HWND host, WPARAM, LPARAM) {
  if (!isEnable()) return 0;
  ReleaseCapture();
  RECT r = VoElementDrawnRect(this);
  POINT p = VoCursorIn(host);
  if (!VoStrictlyInside(r, p)) return 1;
  if (p.x < r.right - editRight) {
    isFocus(1);
  } else {
    isSelect(1);
    VoDropDownSteps::Open(this);
  }
  return 1;
}

int VoPanelEditComboElement::OnLButtonUp(HWND host, WPARAM, LPARAM lParam) {
  if (!isEnable()) return 0;
  if (!VoDropDownSteps::FromList(this, lParam)) return 1;
  VoDropDownSteps::TakeChoice(this, host);
  VoDropDownSteps::Close(this);
  SendToForm(kVoElementRedraw);
  VoDropDownSteps::ReportChange(this);
  return 1;
}

int VoPanelEditComboElement::OnSetFocus(HWND, WPARAM, LPARAM) {
  isFocus(1);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelEditComboElement::OnKillFocus(HWND, WPARAM, LPARAM lParam) {
  VoPanelControlElement::isFocus(0);
  SendToForm(kVoElementRedraw);
  if (VoDropDownSteps::FromList(this, lParam)) {
    isSelect(0);
    VoDropDownSteps::Close(this);
    SendToForm(kVoElementRedraw);
    VoDropDownSteps::ReportChange(this);
    return 1;
  }
  if (voEdit && voEdit->GetHWND() && (HWND)lParam == voEdit->GetHWND()) isFocus(0);
  return 1;
}

int VoPanelEditComboElement::OnKeyDown(HWND, WPARAM wParam, LPARAM) {
  if (wParam != VK_RETURN) return 1;
  if (!isEnable() || !isFocus()) return 0;
  isSelect(1);
  VoDropDownSteps::Open(this);
  return 1;
}

int VoPanelEditComboElement::OnRButtonUp(HWND host, WPARAM, LPARAM) {
  VoTrackElementMenu(host, rMenu, rSakujyoBl && isEnable());
  return 1;
}

void VoPanelEditComboElement::DrawElementBack() {
  VoPanelControlElement::DrawElementBack();
  DrawPoligon();
}

void VoPanelEditComboElement::DrawPoligon() {
  HDC dc = GetMemHDC();
  if (!dc) return;
  RECT r = VoElementDrawnRect(this);
  VoDrawState inner = VoInnerState(BoxState(this));
  VoDrawDropArrow(dc, r.right, r.top + GetHeight() / 2, VoStateColour(polpenC, inner), VoStateColour(polbuckC, inner));
}

void VoPanelEditComboElement::PreparePopup() { VoDropDownSteps::Toggle(this); }
void VoPanelEditComboElement::RenewPopup() { VoDropDownSteps::Renew(this); }
void VoPanelEditComboElement::SetComboPopRowHeight(int h) { VoDropDownSteps::SetRowHeight(this, h); }

// ---- the element list's factories for the drop-down kinds ----

VoPanelComboBoxElement* VoPanelElementList::CreateVoPanelComboBoxElement(char* name, int x, int y, int width,
                                                                         int height) {
  return CreateElementOf<VoPanelComboBoxElement>(name, x, y, width, height);
}

VoPanelFontComboBoxElement* VoPanelElementList::CreateVoPanelFontComboBoxElement(char* name, int x, int y, int width,
                                                                                 int height) {
  return CreateElementOf<VoPanelFontComboBoxElement>(name, x, y, width, height);
}

VoPanelEditComboElement* VoPanelElementList::CreateVoPanelEditComboElement(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelEditComboElement>(name, x, y, width, height);
}
