// The formula table area: reference mode (clicked cells become addresses in the formula being
// typed), the list of formula cells and their redraw.
#include "base/VoCompat.h"
#include "canvas/VoSimpleTableCPXArea.h"

#include <stdio.h>
#include <string.h>

#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include "input/VoSansyoEditInCanpus.h"
#include "input/VoSuusikiEdit.h"
#include "window/VoWindowInstance.h"

namespace {
// The formula list only needs to know how a caption begins; the caption is read into a buffer
// of the cell-text size the table keeps.
const size_t kFormulaProbeSize = 256;

// Used only by NoteReferenceClick: a null element, or one whose class name is neither of these
// two, is never noted as the reference-mode click.
bool IsReferenceTarget(VoPanelControlElement* e) {
  if (!e) return false;
  const char* kind = e->GetMyClassName();
  return strcmp(kind, "VoPanelTableEditElement") == 0 || strcmp(kind, "VoPanelSuusikiEditElement") == 0;
}

// The column and row texts of a formula cell ("B" and "3" give "B3"), or false for an element
// that is no formula cell.
bool CellAddress(VoPanelControlElement* e, char* out, size_t cap) {
  // Any element that is not a SuusikiElm gives false. A missing column or row text counts as
  // empty, so column "B" with no row writes "B". snprintf cuts the text to cap - 1 bytes.
  SuusikiElm* cell = dynamic_cast<SuusikiElm*>(e);
  if (!cell || cap == 0) return false;
  const char* column = cell->GetColumnS();
  const char* row = cell->GetRowS();
  snprintf(out, cap, "%s%s", column ? column : "", row ? row : "");
  return true;
}
}  // namespace

VoSimpleTableCPXArea::VoSimpleTableCPXArea(char* caption, int x, int y, int width, int height,
                                           VoPanelElementList* elements, VoScrollControl2* vertical,
                                           VoScrollControl2* horizontal, VoApliElement* apli)
    : VoCanpusPanelXArea(caption, x, y, width, height, elements, vertical, horizontal, apli),
      sansyoClickElement(nullptr),
      sansyoEditElement(nullptr),
      sikiList(nullptr),
      rowHeaderList(nullptr),
      columnHeaderList(nullptr),
      editListList(nullptr) {}

VoSimpleTableCPXArea::~VoSimpleTableCPXArea() {}

void VoSimpleTableCPXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoSimpleTableCPXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int VoSimpleTableCPXArea::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelXArea::OnCommand(hwnd, wParam, lParam);
  // The base handles every command first. IsWindow keeps the formula redraw off a window that no
  // longer exists by then. The function returns 1 whatever the command.
  if (LOWORD(wParam) == kVoElementRedraw && IsWindow(hwnd)) {
    DrawSiki();
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return 1;
}

void VoSimpleTableCPXArea::DrawSiki() {
  if (!memHDC || !hWnd) return;
  RECT client;
  GetClientRect(hWnd, &client);
  // The client rectangle is the visible part that each listed formula cell is tested against.
  // Nothing is drawn without the back bitmap's DC and a window.
  VoForEachWrapped(sikiList, [this, &client](VoPanelControlElement* e) { DrawIfVisible(e, &client); });
}

void VoSimpleTableCPXArea::PrepareSuusikiList(VoPanelSuusikiEditElement* cell) {
  if (!cell || !sikiList) return;
  char start[kFormulaProbeSize];
  // Only the first byte is read. An empty caption leaves '\0' there, so the cell leaves the list.
  // For example, "=A1+1" joins the list and "12" leaves it.
  VoStrCopy(start, sizeof(start), cell->GetCaption());
  VoPanelControlWrapElement* entry = sikiList->GetControlWrapElement(cell);
  if (start[0] == '=') {
    // The lookup just above keeps a cell from entering the list twice.
    if (!entry) sikiList->AddVoPanelControlWrapElement(cell);
  } else if (entry) {
    sikiList->DeleteElm(entry);
  }
}

void VoSimpleTableCPXArea::InitControl() {
  VoCanpusPanelXArea::InitControl();
  // A reset ends any reference click; the next release must not read a deleted cell.
  sansyoClickElement = nullptr;
  // The reference edit element is forgotten only when it is one of the elements in elmList; a
  // reference edit outside that list stays set.
  VoForEachElement(elmList, [this](VoPanelControlElement* e) {
    if (e == sansyoEditElement) sansyoEditElement = nullptr;
  });
}

void VoSimpleTableCPXArea::SetFocusWrapElement(VoPanelControlElement* e) {
  VoPanelControlWrapElement* entry = e ? keyDownListList->GetControlWrapElement(e) : nullptr;
  // A null element, or one in no row of keyDownListList, leaves the current focus cell unchanged.
  if (entry) focusWrapElement = entry;
}

int VoSimpleTableCPXArea::IsSimpleReferenceMode() {
  // The formula edit must have been created, exist, and be in formula mode.
  return IsSuusikiEditCreateBl() && suusikiEdit && suusikiEdit->IsSuusikimodeBl() ? 1 : 0;
}

void VoSimpleTableCPXArea::NoteReferenceClick() {
  // This only ever sets the field. A press on any other element leaves it as it was, which is null
  // after EndReferenceClick or InitControl.
  if (IsReferenceTarget(mouseOnElement)) sansyoClickElement = mouseOnElement;
}

int VoSimpleTableCPXArea::OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A press on an armed column or row edge starts the resize, as on any drawing area.
  if (!IsResizing()) return VoCanpusPanelXArea::OnLButtonDown(hwnd, wParam, lParam);
  CreateWantedSharedWindows(hwnd);
  // The capture makes the release come back to this area even when the pointer has left it.
  // OnLButtonUp releases it.
  SetCapture(hwnd);
  PrepareDragStart(hwnd, WM_LBUTTONDOWN, lParam);
  if (IsSimpleReferenceMode()) {
    NoteReferenceClick();
    // In reference mode the press is not handed on to the element under the pointer, so the cell
    // is neither edited nor focused.
    return 1;
  }
  PrepareMouseOnElmLbt(hwnd, WM_LBUTTONDOWN, lParam);
  return 1;
}

size_t VoSimpleTableCPXArea::SelectionAddress(char* out, size_t cap) {
  if (!out || cap == 0) return 0;
  out[0] = '\0';
  // With one selected cell, a non-formula cell leaves out empty and returns 0. With no selection
  // the function also returns 0.
  if (selectionTrueList->GetCount() == 1) {
    VoPanelControlWrapElement* only = selectionTrueList->GetFirstElement();
    if (!CellAddress(only->GetVoPanelControlElement(), out, cap)) out[0] = '\0';
    return strlen(out);
  }
  if (selectionTrueList->GetCount() < 2) return 0;
  char first[kVoCellAddressMax + 1];
  char last[kVoCellAddressMax + 1];
  if (!CellAddress(GetSelectionLeftTopElm(), first, sizeof(first)) ||
      !CellAddress(GetSelectionRightBottomElm(), last, sizeof(last))) {
    return 0;
  }
  // For example, top-left B3 and bottom-right D5 give "B3:D5" and a return of 5. A smaller cap
  // gives a shorter, cut text, and the length returned is that of the cut text.
  snprintf(out, cap, "%s:%s", first, last);
  return strlen(out);
}

VoSansyoEditInCanpus* VoSimpleTableCPXArea::FocusedReferenceField() {
  VoSansyoEditInCanpus* field =
      sansyoEditElement ? dynamic_cast<VoSansyoEditInCanpus*>(sansyoEditElement->GetVoEdit()) : nullptr;
  // The result is null when no element is set, its edit is not a VoSansyoEditInCanpus, the edit
  // has no window, or the focus is elsewhere.
  if (!field || !field->GetHWND() || GetFocus() != field->GetHWND()) return nullptr;
  return field;
}

void VoSimpleTableCPXArea::EndReferenceClick(HWND hwnd) {
  // The area is first redrawn into the back bitmap and then invalidated, so the repaint shows the
  // new state.
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  sansyoClickElement = nullptr;
}

int VoSimpleTableCPXArea::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A resize began as on any drawing area, and ends so.
  if (columnResizeArmed || rowResizeArmed) return VoCanpusPanelXArea::OnLButtonUp(hwnd, wParam, lParam);
  ReleaseCapture();
  // When RenewResizeFixLb handles the release, that ends it: no selection or focus work follows.
  if (RenewResizeFixLb(hwnd, WM_LBUTTONUP, lParam)) return 1;
  InitDividerLbtOnElement();
  InitGazouLbtOnElement();
  // The selection is renewed from the drag before the address is read from it. Because the window
  // may be gone after this, IsWindow is checked next.
  DragAndRenewSelectionList(hwnd);
  if (!IsWindow(hwnd)) return 1;
  if (!IsSimpleReferenceMode()) {
    DragAndRenewFocus(hwnd);
    return 1;
  }
  // An address is written only when a reference target was pressed earlier.
  if (!sansyoClickElement) return 1;
  char address[kVoCellAddressMax + 1];
  if (SelectionAddress(address, sizeof(address)) > 0) {
    // The formula edit comes first when it has the focus. If neither edit has the focus, nothing
    // is written, but the click still ends.
    if (suusikiEdit->GetHWND() && GetFocus() == suusikiEdit->GetHWND()) {
      suusikiEdit->ConnectCell(address);
    } else if (VoSansyoEditInCanpus* field = FocusedReferenceField()) {
      field->ConnectCell(address);
    }
  }
  if (IsWindow(hwnd)) EndReferenceClick(hwnd);
  return 1;
}
