// The table of formula cells: its lists, the area that reads them, and the two commands a
// formula cell sends it (editing began, redraw me).
#include "base/VoCompat.h"
#include "table/VoSimpleTableCanpusPanelX.h"

#include <string.h>

#include <initializer_list>

#include "base/VoCounters.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "table/VoSimpleTableToolHeader.h"

namespace {
// Matches kind exactly, character for character, against each name.
bool IsOneOf(const char* kind, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (strcmp(kind, n) == 0) return true;
  return false;
}
}  // namespace

VoSimpleTableCanpusPanelX::VoSimpleTableCanpusPanelX(char* caption, int x, int y, int width, int height,
                                                     VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      HeaderListable(),
      application(apli),
      editListList(new VoPanelControlWrapListList()),
      toolHeader(nullptr),
      suusikiList(new VoPanelControlWrapList()),
      secondNameList(new SecondNameList()) {
  // The three lists are already made by the initializers, so the wiring inside this call can hand
  // them to the area.
  CreateVoSimpleTableCPXArea();
  // The shared windows table cells borrow: drop-down, calendar, the edits of each kind, the
  // rich-edit panel cells are edited in, the formula edit, the rubber band and the size tip.
  area->IsComboCreateBl(1);
  area->IsCarenderPopCreateBl(1);
  area->IsEditCreateBl(1);
  area->IsEditHankakuCreateBl(1);
  area->IsEditNumberCreateBl(1);
  area->IsEditMultiCreateBl(1);
  area->IsRichEditCreateBl(1);
  area->IsSuusikiEditCreateBl(1);
  area->IsDragAreaCreateBl(1);
  area->IsRcCreateBl(1);
}

VoSimpleTableCanpusPanelX::~VoSimpleTableCanpusPanelX() {
  // The object deletes only the three lists it made itself.
  delete secondNameList;
  delete suusikiList;
  delete editListList;
}

void VoSimpleTableCanpusPanelX::Show(HWND parent, int id) { ShowAs("VoSimpleTableCanpusPanelX", parent, id); }

int VoSimpleTableCanpusPanelX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  // The area becomes a child of the new window with id 1, once that window exists.
  area->Show(hwnd, 1);
  return 1;
}

void VoSimpleTableCanpusPanelX::WireSimpleTableArea() {
  // This runs only after the caller's dynamic_cast has confirmed the area's type.
  VoSimpleTableCPXArea* table = static_cast<VoSimpleTableCPXArea*>(area);
  table->SetSikiList(suusikiList);
  table->SetRowHeaderList(GetRowHeaderWrapList());
  table->SetColumnHeaderList(GetColumnHeaderWrapList());
  table->SetEditListList(editListList);
}

void VoSimpleTableCanpusPanelX::CreateVoSimpleTableCPXArea() {
  VoCanpusPanelX::CreateVoSimpleTableCPXArea();
  // When the base makes an area of another kind, no lists are handed to it.
  if (dynamic_cast<VoSimpleTableCPXArea*>(area)) WireSimpleTableArea();
}

void VoSimpleTableCanpusPanelX::InitControl() {
  VoCanpusPanelX::InitControl();
  // Release followed by initialize empties each list. The same pair is used throughout this file.
  GetRowHeaderWrapList()->Release();
  GetRowHeaderWrapList()->initialize();
  GetColumnHeaderWrapList()->Release();
  GetColumnHeaderWrapList()->initialize();
  editListList->Release();
  editListList->initialize();
  suusikiList->Release();
  suusikiList->initialize();
  secondNameList->Release();
  secondNameList->initialize();
}

void VoSimpleTableCanpusPanelX::SetToolHeader(VoSimpleTableToolHeader* header) { toolHeader = header; }

int VoSimpleTableCanpusPanelX::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base handles the command first. Every path then returns 1.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case kVoElementActivated: {
      VoPanelControlElement* cell = (VoPanelControlElement*)lParam;
      // Only the two formula cell kinds start an edit. Any other element is ignored.
      if (!cell || !IsOneOf(cell->GetMyClassName(), {"VoPanelSuusikiEditElement", "VoPanelSuusikiComboEditElement"}))
        return 1;
      VoPanelControlWrapList* selected = area->GetSelectionTrueList();
      // Each previously selected element is unmarked and redrawn. The selection then holds only
      // the activated cell.
      VoForEachWrapped(selected, [this](VoPanelControlElement* e) {
        e->isSelection(0);
        area->RedrawElm(e);
      });
      selected->Release();
      selected->initialize();
      selected->AddVoPanelControlWrapElement(cell);
      if (toolHeader) toolHeader->TakeEditedCell(cell);
      return 1;
    }
    case kVoElementRedraw: {
      VoSimpleTableCPXArea* table = dynamic_cast<VoSimpleTableCPXArea*>(area);
      VoPanelControlElement* e = (VoPanelControlElement*)lParam;
      if (e && table &&
          IsOneOf(e->GetMyClassName(),
                  {"VoPanelTableEditElement", "VoPanelSuusikiEditElement", "VoPanelSuusikiComboEditElement"})) {
        // The formula list is prepared only for the three cell kinds. DrawSiki and the repaint run
        // for any element, provided the area is the table kind.
        table->PrepareSuusikiList(static_cast<VoPanelSuusikiEditElement*>(e));
      }
      if (table) table->DrawSiki();
      // The whole window is invalidated without erasing the background.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

void VoSimpleTableCanpusPanelX::RecyncToolCell(VoPanelTableSansyoEditElement* field, char* row, char* column) {
  VoLinkFormulaField(editListList, toolHeader, field, row, column);
}

void VoSimpleTableCanpusPanelX::SelectionRect(RECT r) {
  VoPanelControlWrapList* selected = area->GetSelectionTrueList();
  // Both lists are emptied and every candidate unmarked before the new rectangle is applied.
  selected->Release();
  selected->initialize();
  VoForEachWrapped(area->GetSelectionList(), [](VoPanelControlElement* e) { e->isSelection(0); });
  VoPanelControlWrapList* edits = area->GetEditElmList();
  edits->Release();
  edits->initialize();
  VoForEachWrapped(area->GetSelectionList(), [&](VoPanelControlElement* e) {
    // Only elements wholly inside r are selected, and edges count as inside. With r =
    // (0,0)-(60,40), an element at (10,10)-(50,30) is selected, but one at (10,10)-(70,30) is not.
    if (e->GetLeft() < r.left || e->GetTop() < r.top || e->GetRight() > r.right || e->GetBottom() > r.bottom) return;
    e->isSelection(1);
    selected->AddVoPanelControlWrapElement(e);
    // Only editable kinds also join the edit list.
    if (IsOneOf(e->GetMyClassName(), {"VoPanelEditElement", "VoPanelMultiLineEditElement", "VoPanelSuusikiEditElement",
                                      "VoPanelSuusikiComboEditElement", "VoPanelTableEditElement"})) {
      edits->AddVoPanelControlWrapElement(e);
    }
  });
}
