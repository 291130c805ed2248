// The sheet tool bar's commands. A command that changes cells changes the selected cells, redraws
// them and records their whole new state as one history step of the sheet, so that undo and redo
// restore exactly what the bar did. Commands that need a page go to the parent.
#include "base/VoCompat.h"
#include "sheet/VoTableToolHeader.h"

#include <commctrl.h>
#include <commdlg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "app/VoApliElement.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelGazouElements.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "canvas/VoTableCPXArea.h"
#include "frame/VoComboPopup.h"
#include "input/VoEdit.h"
#include "input/VoColorPanel.h"
#include "lists/VoFontInfoListX.h"
#include "lists/VoStringList.h"
#include "sheet/VoTableCanpusPanelX.h"
#include "text/VoCellText.h"
#include "input/VoYomikomiPopupX2.h"

namespace {
const char kPictureTitle[] = "pngファイルを配置します。";
const char kPictureFilter[] = "pngファイル(*.png)\0*.png\0\0";
const char kPictureUnreadable[] = "画像を読み込めませんでした。PNGファイルを選んでください。";
const int kPathSize = 260;

// The table cells of the area's selection, in list order.
std::vector<VoPanelTableEditElement*> SelectedCells(VoCanpusPanelXArea* area) {
  std::vector<VoPanelTableEditElement*> cells;
  VoForEachWrapped(area->GetSelectionTrueList(), [&](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
    // A cell past the sheet's last row or column is disabled and takes no format.
    if (cell && cell->isEnable() && cell->GetRowLb() && cell->GetColumnLb()) cells.push_back(cell);
  });
  return cells;
}

void RedrawCell(VoCanpusPanelXArea* area, VoPanelControlElement* cell) {
  if (area->GetMemHDC()) area->RedrawElm(cell);
}

// The row of a drop-down list chosen last: the list has collapsed when its arrow reports the
// choice, which empties its selected text, but the row under the pointer still names it.
const char* ChosenRow(VoComboPopup* popup, VoStringList* list) {
  int index = popup->GetStartRow() + popup->GetMovingRow();
  int i = 0;
  for (VoStringElement* e = list->GetFirstStringElm(); e; e = e->GetNextStringElm(), ++i) {
    if (i == index) return e->GetStr();
  }
  return "";
}

// Which sides a border entry draws, on or off, at which width.
struct BorderEntry {
  const char* text;
  bool left, top, right, bottom, innerH, innerV;
  int on;
  int width;
};
const BorderEntry kBorderEntries[] = {
    {"下線", false, false, false, true, false, false, 1, 1},
    {"上線", false, true, false, false, false, false, 1, 1},
    {"右線", false, false, true, false, false, false, 1, 1},
    {"左線", true, false, false, false, false, false, 1, 1},
    {"外枠", true, true, true, true, false, false, 1, 1},
    {"太い外枠", true, true, true, true, false, false, 1, 2},
    {"格子", true, true, true, true, true, true, 1, 1},
    {"線なし", true, true, true, true, true, true, 0, 1},
    {"下太線", false, false, false, true, false, false, 1, 2},
    {"上太線", false, true, false, false, false, false, 1, 2},
    {"その他の線", false, false, false, false, false, false, 0, 0},
};
const char kOtherLines[] = "その他の線";

// Makes one run per character of the caption, coloured inside [start, end) and with the cell's
// font colour outside; a double-byte character is one run.
void MakeRuns(VoPanelTableEditElement* cell, int start, int end, COLORREF colour) {
  VoFontInfoListX* runs = cell->GetFontInfoLi();
  COLORREF normal = cell->GetFontable()->GetFontC()->GetDefCr();
  const char* p = cell->GetCaption();
  for (int i = 0; *p; ++i) {
    int n = (IsDBCSLeadByteEx(CP_ACP, (BYTE)*p) && p[1]) ? 2 : 1;
    char one[3] = {p[0], n == 2 ? p[1] : '\0', '\0'};
    VoFontInfoListXElement* run = runs->CreateElm();
    run->SetModiStr(one);
    run->SetCr(i >= start && i < end ? colour : normal);
    p += n;
  }
}
}  // namespace

VoTableCanpusPanelX* VoTableToolHeader::Sheet() {
  tableSheet = dynamic_cast<VoTableCanpusPanelX*>(GetListenerCtrl());
  return tableSheet;
}

int VoTableToolHeader::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // A function goes into the cell the person is on: the bar names it before its list opens.
  if ((id == kVoFunctionButton && lParam == (LPARAM)GetKansuBt()) ||
      (id == vo_cmd::kSelectOpening && lParam == (LPARAM)GetKansuArrow())) {
    TakeSheetCell();
  }
  VoSimpleTableToolHeader::OnCommand(hwnd, wParam, lParam);
  switch (id) {
    case vo_cmd::kSelectOpening: {
      TakeColourTarget(lParam);
      return 1;
    }
    case vo_cmd::kEditNavigation: {
      if (lParam != (LPARAM)GetCellEd()) return 1;
      // Leaving the field hands its text to the cell it names; the cell then records it.
      VoCanpusPanelXArea* sheetArea = Sheet() ? tableSheet->GetCanpusPanelArea() : nullptr;
      if (sheetArea && sheetArea->GetHWND()) SetFocus(sheetArea->GetHWND());
      RecordFieldCell();
      return 1;
    }
    case VoColorPanel::kSwatchCommand: {
      if (HIWORD(wParam) != VoPanelColorChoseElement::kClickCode || !colorTarget) return 1;
      VoPanelColorChoseElement* swatch = colorPopup->GetColorPanel()->GetColorCho((VoPanelControlElement*)lParam);
      if (swatch) ApplyColour(colorTarget == fontIConCho, swatch->GetMyCR());
      return 1;
    }
    case VoColorPanel::kChooserCommand: {
      if (colorTarget) ApplyColour(colorTarget == fontIConCho, colorPopup->GetColorPanel()->GetSonotaCho()->GetMyCR());
      return 1;
    }
    case vo_cmd::kValueChanged: {
      if (lParam == (LPARAM)fontCm || lParam == (LPARAM)fontSizeCm) {
        ApplyFont((VoPanelComboBoxElement*)lParam);
      } else if (lParam == (LPARAM)keisenSbt && HIWORD(wParam) != vo_cmd::kClosedWithoutChoice) {
        ApplyBorder(ChosenRow(keisenPopup, keisenList));
      } else if (lParam == (LPARAM)GetCellEd()) {
        // The field lost the focus to a click elsewhere (another tab, a button, a cell): its
        // text already shows in the cell, so the document takes it too, as an edit ended in
        // the cell itself is recorded.
        RecordFieldCell();
      }
      return 1;
    }
    default: {
      break;
    }
  }
  // The rest are the buttons' own commands; the same numbers from anything else are not theirs.
  VoPanelIconButtonElement* button = GetToolButton(id);
  if (!button || lParam != (LPARAM)button) return 1;
  switch (id) {
    case vo_cmd::kToolAlignLeft:
    case vo_cmd::kToolAlignCenter:
    case vo_cmd::kToolAlignRight:
    case vo_cmd::kToolAlignTop:
    case vo_cmd::kToolAlignMiddle:
    case vo_cmd::kToolAlignBottom:
    case vo_cmd::kToolBold:
    case vo_cmd::kToolComma:
    case vo_cmd::kToolYen:
    case vo_cmd::kToolMorePlaces:
    case vo_cmd::kToolFewerPlaces:
    case vo_cmd::kToolDateFormat: {
      ApplyCellFormat(id);
      return 1;
    }
    case vo_cmd::kToolMerge: {
      Merge();
      return 1;
    }
    case vo_cmd::kToolUndo: {
      if (Sheet()) tableSheet->ModoruHistory();
      return 1;
    }
    case vo_cmd::kToolRedo: {
      if (Sheet()) tableSheet->SusumuHistory();
      return 1;
    }
    case vo_cmd::kToolPicture: {
      AskPicture(hwnd);
      return 1;
    }
    case vo_cmd::kToolCut:
    case vo_cmd::kToolCopy:
    case vo_cmd::kToolPaste: {
      // The sheet's own clipboard commands do the work, each paste as one step.
      const int sheetCommand = id == vo_cmd::kToolCut    ? vo_cmd::kTableCut
                               : id == vo_cmd::kToolCopy ? vo_cmd::kTableCopy
                                                         : vo_cmd::kTablePaste;
      if (Sheet() && tableSheet->GetHWND()) SendMessageA(tableSheet->GetHWND(), WM_COMMAND, sheetCommand, 0);
      return 1;
    }
    case vo_cmd::kToolSave: {
      Save(hwnd, wParam, lParam);
      return 1;
    }
    case vo_cmd::kToolBorders:
    case vo_cmd::kToolDropDown:
    case vo_cmd::kToolPageSetup:
    case vo_cmd::kToolImport:
    case vo_cmd::kToolExport: {
      Forward(hwnd, id);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

LRESULT CALLBACK VoTableToolHeader::FieldEnterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                                   DWORD_PTR data) {
  VoTableToolHeader* bar = (VoTableToolHeader*)data;
  switch (msg) {
    case WM_KEYDOWN: {
      if (wParam != VK_RETURN || !bar->GetHWND()) break;
      SendMessageA(bar->GetHWND(), WM_COMMAND, vo_cmd::kEditNavigation, (LPARAM)bar->GetCellEd());
      return 0;
    }
    case WM_CHAR: {
      // The Enter key's character is not typed into the formula.
      if (wParam == '\r') return 0;
      break;
    }
    case WM_NCDESTROY: {
      RemoveWindowSubclass(hwnd, FieldEnterProc, id);
      break;
    }
    default: {
      break;
    }
  }
  return DefSubclassProc(hwnd, msg, wParam, lParam);
}

void VoTableToolHeader::RecordFieldCell() {
  if (!Sheet() || !tableSheet->GetHWND()) return;
  // Only the cell at the label's address may take the field's text.
  VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(CellAtAddress());
  if (!cell) return;
  // A field left as it showed when it took the focus holds no text of the person's: it may
  // stand empty beside a cell that holds one (after a deletion, at the first open).
  char* shown = GetCellEd()->GetPrevCaption();
  if (shown && strcmp(shown, GetCellEd()->GetCaption()) == 0) return;
  if (strcmp(cell->GetCaption(), GetCellEd()->GetCaption()) != 0) cell->SetCaption(GetCellEd()->GetCaption());
  // A formula keeps its references, as when it is typed in the cell itself.
  if (cell->GetCaption()[0] == '=') {
    cell->IsSuusikiBl(1);
    cell->SubstringSuusikiRowColList();
  }
  // Enter ends the field's editing twice (the focus leaves it, then the key itself), and a
  // click into the field and out again changes nothing: neither makes a step.
  if (!tableSheet->RecordsCaption(cell, cell->GetCaption()))
    SendMessageA(tableSheet->GetHWND(), WM_COMMAND, vo_cmd::kSheetRecordCell, (LPARAM)cell);
  // The cell's own edit, still open under the field, ends later: what the field recorded is
  // no change to it, or the same text would be a second step.
  cell->PreparePrevCaption();
  SendMessageA(tableSheet->GetHWND(), WM_COMMAND, kVoElementRedraw, (LPARAM)cell);
}

void VoTableToolHeader::TakeSheetCell() {
  if (!Sheet()) return;
  VoSimpleTableCPXArea* table = dynamic_cast<VoSimpleTableCPXArea*>(tableSheet->GetCanpusPanelArea());
  if (!table) return;
  VoPanelControlWrapElement* focus = table->GetFocusWrapElement();
  VoPanelControlElement* cell = focus ? focus->GetVoPanelControlElement() : nullptr;
  if (!dynamic_cast<VoPanelTableEditElement*>(cell)) {
    std::vector<VoPanelTableEditElement*> cells = SelectedCells(table);
    cell = cells.empty() ? nullptr : cells.front();
  }
  VoPanelTableEditElement* tableCell = dynamic_cast<VoPanelTableEditElement*>(cell);
  if (tableCell && tableCell->GetRowLb() && tableCell->GetColumnLb()) TakeEditedCell(tableCell);
}

void VoTableToolHeader::FollowCell(VoPanelTableEditElement* cell) {
  if (!cell || !cell->GetRowLb() || !cell->GetColumnLb()) return;
  Fontable* font = cell->GetFontable();
  // A face the list does not offer leaves the combo as it was.
  for (VoStringElement* e = fontCm->GetStringList()->GetFirstStringElm(); e; e = e->GetNextStringElm()) {
    if (strcmp(e->GetStr(), font->GetFontMenu()) == 0) {
      fontCm->SetCaption(e->GetStr());
      break;
    }
  }
  char size[16];
  snprintf(size, sizeof size, "%d", font->GetFontSize());
  fontSizeCm->SetCaption(size);
  // Field text, address and the field's link to the cell; the bar is laid out again.
  TakeEditedCell(cell);
}

void VoTableToolHeader::NameFirstCell() {
  GetCellEd()->SetCaption(VoTextArg(""));
  SetRowS(VoTextArg("1"));
  SetColumnS(VoTextArg("A"));
  if (hWnd) OnSize(hWnd, 1, 1);
}

void VoTableToolHeader::ShowAddressText() {
  if (!Sheet()) return;
  VoEdit* field = GetCellEd()->GetVoEdit();
  if (field && field->GetHWND() && GetFocus() == field->GetHWND()) return;
  std::string text;
  if (!tableSheet->RecordedCaption(atoi(GetRowS()), GetCountToColumnAlphabet(GetColumnS()), &text)) return;
  if (text == GetCellEd()->GetCaption()) return;
  GetCellEd()->SetCaption(&text[0]);
  if (hWnd) OnSize(hWnd, 1, 1);
}

void VoTableToolHeader::Forward(HWND hwnd, int id) {
  HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  if (parent) SendMessageA(parent, WM_COMMAND, id, (LPARAM)this);
}

void VoTableToolHeader::ApplyCellFormat(int id) {
  if (!Sheet()) return;
  VoCanpusPanelXArea* sheetArea = tableSheet->GetCanpusPanelArea();
  std::vector<VoPanelTableEditElement*> cells = SelectedCells(sheetArea);
  if (cells.empty()) return;
  tableSheet->RecordToolStep("書式", [&]() {
    SQLList rows;
    for (VoPanelTableEditElement* cell : cells) {
      Fontable* f = cell->GetFontable();
      switch (id) {
        case vo_cmd::kToolAlignLeft:
          f->SetFormat(f->GetVIchi() | 0x8020);
          break;
        case vo_cmd::kToolAlignCenter:
          f->SetFormat(f->GetVIchi() | 0x8021);
          break;
        case vo_cmd::kToolAlignRight:
          f->SetFormat(f->GetVIchi() | 0x8022);
          break;
        case vo_cmd::kToolAlignTop:
          f->SetFormat(f->GetHIchi() | 0x8020);
          break;
        case vo_cmd::kToolAlignMiddle:
          f->SetFormat(f->GetHIchi() | 0x8024);
          break;
        case vo_cmd::kToolAlignBottom:
          f->SetFormat(f->GetHIchi() | 0x8028);
          break;
        case vo_cmd::kToolBold:
          f->SetFontWeight(f->GetFontWeight() == FW_NORMAL ? FW_BOLD : FW_NORMAL);
          break;
        case vo_cmd::kToolComma:
          cell->SetKanmaBl(cell->GetKanmaBl() ? 0 : 1);
          break;
        case vo_cmd::kToolYen:
          cell->SetYenBl(cell->GetYenBl() ? 0 : 1);
          break;
        case vo_cmd::kToolMorePlaces:
          cell->SetKanmaIchi(cell->GetKanmaIchi() + 1);
          break;
        case vo_cmd::kToolFewerPlaces:
          cell->SetKanmaIchi(cell->GetKanmaIchi() - 1);
          break;
        case vo_cmd::kToolDateFormat:
          cell->SetHidukeKeisiki((cell->GetHidukeKeisiki() + 1) % 3);
          break;
        default:
          break;
      }
      RedrawCell(sheetArea, cell);
      tableSheet->CreateSQRowElm(&rows, cell);
    }
    char statement[VoTableCanpusPanelX::kStatementSize];
    tableSheet->InsertElmText(statement);
    return tableSheet->WriteToolRows(statement, &rows);
  });
  if (sheetArea->GetHWND()) InvalidateRect(sheetArea->GetHWND(), nullptr, FALSE);
  RedrawTools();
}

void VoTableToolHeader::ApplyFont(VoPanelComboBoxElement* combo) {
  if (!Sheet()) return;
  VoCanpusPanelXArea* sheetArea = tableSheet->GetCanpusPanelArea();
  std::vector<VoPanelTableEditElement*> cells = SelectedCells(sheetArea);
  if (cells.empty()) return;
  const bool face = combo == fontCm;
  const int size = atoi(fontSizeCm->GetCaption());
  if (!face && size <= 0) return;
  tableSheet->RecordToolStep(face ? "フォント" : "フォントサイズ", [&]() {
    SQLList rows;
    for (VoPanelTableEditElement* cell : cells) {
      if (face) {
        cell->GetFontable()->SetFontMenu(fontCm->GetCaption());
      } else {
        cell->GetFontable()->SetFontSize(size);
      }
      RedrawCell(sheetArea, cell);
      tableSheet->CreateSQRowElm(&rows, cell);
    }
    char statement[VoTableCanpusPanelX::kStatementSize];
    tableSheet->InsertElmText(statement);
    return tableSheet->WriteToolRows(statement, &rows);
  });
  if (sheetArea->GetHWND()) InvalidateRect(sheetArea->GetHWND(), nullptr, FALSE);
}

void VoTableToolHeader::TakeColourTarget(LPARAM arrow) {
  if (arrow == (LPARAM)fontSbt) {
    colorTarget = fontIConCho;
  } else if (arrow == (LPARAM)haikeiSbt) {
    colorTarget = haikeiIConCho;
  } else {
    return;
  }
  colorPopup->GetColorPanel()->SetColorChoListener(this);
}

void VoTableToolHeader::ApplyColour(int font, COLORREF colour) {
  VoPanelColorChoseElement* target = font ? (VoPanelColorChoseElement*)fontIConCho : haikeiIConCho;
  target->SetMyCR(colour);
  RedrawTools();
  if (!Sheet()) return;
  VoCanpusPanelXArea* sheetArea = tableSheet->GetCanpusPanelArea();
  std::vector<VoPanelTableEditElement*> cells = SelectedCells(sheetArea);
  if (cells.empty()) return;
  // A character range means something only in the one cell being edited.
  if (font && cells.size() > 1) {
    for (VoPanelTableEditElement* cell : cells) {
      cell->SetStartSel(0);
      cell->SetEndSel(0);
    }
  }
  tableSheet->RecordToolStep(font ? "フォント色" : "背景色", [&]() {
    SQLList rows;
    bool ok = true;
    bool whole = false;
    char statement[VoTableCanpusPanelX::kStatementSize];
    for (VoPanelTableEditElement* cell : cells) {
      if (!font) {
        cell->GetBackGroundC()->SetDefCr(colour);
        cell->isSelection(0);
        whole = true;
        tableSheet->CreateSQRowElm(&rows, cell);
        RedrawCell(sheetArea, cell);
        continue;
      }
      int start = cell->GetStartSel(), end = cell->GetEndSel();
      if (start > end) std::swap(start, end);
      VoFontInfoListX* runs = cell->GetFontInfoLi();
      if (start == end) {
        cell->GetFontable()->GetFontC()->SetDefCr(colour);
        runs->Release();
        runs->initialize();
        whole = true;
        tableSheet->CreateSQRowElm(&rows, cell);
        ok = ok && tableSheet->ClearToolRunsBeyond(cell, 0);
      } else {
        if (runs->GetCount() == 0) {
          MakeRuns(cell, start, end, colour);
        } else {
          int i = 0;
          for (VoListXElement* e = runs->GetFirstElement(); e; e = e->GetNextElement(), ++i) {
            if (i >= start && i < end) static_cast<VoFontInfoListXElement*>(e)->SetCr(colour);
          }
        }
        SQLList runRows;
        tableSheet->CreateSQRowFontInfoElm(&runRows, cell);
        tableSheet->InsertElmFontColor(statement);
        ok = ok && tableSheet->WriteToolRows(statement, &runRows);
      }
      RedrawCell(sheetArea, cell);
    }
    if (whole) {
      tableSheet->InsertElmText(statement);
      ok = ok && tableSheet->WriteToolRows(statement, &rows);
    }
    return ok;
  });
  if (sheetArea->GetHWND()) InvalidateRect(sheetArea->GetHWND(), nullptr, FALSE);
}

void VoTableToolHeader::ApplyBorder(const char* entry) {
  if (!Sheet() || !entry) return;
  VoTableCPXArea* table = dynamic_cast<VoTableCPXArea*>(tableSheet->GetCanpusPanelArea());
  if (!table) return;
  const BorderEntry* chosen = nullptr;
  for (const BorderEntry& b : kBorderEntries) {
    if (strcmp(b.text, entry) == 0) chosen = &b;
  }
  if (!chosen) return;
  VoPanelControlWrapListList* block = table->GetKeisenListList();
  if (!tableSheet->PrepareToolBlock() || block->GetCount() == 0) return;
  bool recorded = tableSheet->RecordToolStep("罫線", [&]() {
    const int on = chosen->on, w = chosen->width;
    if (chosen->innerH) table->DrawNakaHorizonLine(block, on, PS_SOLID, w, 0, nullptr);
    if (chosen->innerV) table->DrawNakaVerticalLine(block, on, PS_SOLID, w, 0, nullptr);
    if (chosen->left) table->DrawLeftLine(block, on, PS_SOLID, w, 0, nullptr);
    if (chosen->top) table->DrawTopLine(block, on, PS_SOLID, w, 0, nullptr);
    if (chosen->right) table->DrawRightLine(block, on, PS_SOLID, w, 0, nullptr);
    if (chosen->bottom) table->DrawBottomLine(block, on, PS_SOLID, w, 0, nullptr);
    if (table->GetMemHDC()) table->Draw();
    // The whole block is the step, also when no line changed: the ruled-line page records its
    // lines into it.
    SQLList rows;
    for (VoListXElement* r = block->GetFirstElement(); r; r = r->GetNextElement()) {
      VoForEachWrapped(static_cast<VoPanelControlWrapList*>(r),
                       [&](VoPanelControlElement* e) { tableSheet->CreateSQRowElm(&rows, e); });
    }
    char statement[VoTableCanpusPanelX::kStatementSize];
    tableSheet->InsertElmText(statement);
    return tableSheet->WriteToolRows(statement, &rows);
  });
  if (table->GetHWND()) InvalidateRect(table->GetHWND(), nullptr, FALSE);
  if (recorded && strcmp(entry, kOtherLines) == 0) Forward(hWnd, vo_cmd::kToolBorders);
}

void VoTableToolHeader::Merge() {
  if (!Sheet()) return;
  VoTableCPXArea* table = dynamic_cast<VoTableCPXArea*>(tableSheet->GetCanpusPanelArea());
  if (!table) return;
  char statement[VoTableCanpusPanelX::kStatementSize];
  // The merge changes on screen before the step is written; a failed step shows the history.
  if (VoPanelTableEditElement* merged = table->IsConnectViewElmAble()) {
    tableSheet->RecordToolStep("結合の解除", [&]() {
      table->UnConnectElm(merged);
      SQLList rows;
      tableSheet->CreateSQRowUnConnectElm(&rows, merged);
      tableSheet->InsertElmUnConnect(statement);
      return tableSheet->WriteToolRows(statement, &rows);
    });
  } else {
    VoPanelTableEditElement* topLeft = table->GetConnectLeftTopElm();
    VoPanelTableEditElement* bottomRight = table->GetConnectRightBottomElm();
    if (topLeft && bottomRight && topLeft != bottomRight) {
      tableSheet->RecordToolStep("結合", [&]() {
        table->ConnectElm(topLeft, bottomRight);
        SQLList rows;
        tableSheet->CreateSQRowConnectElm(&rows, topLeft, bottomRight);
        tableSheet->InsertElmConnect(statement);
        return tableSheet->WriteToolRows(statement, &rows);
      });
    }
  }
  VoPanelControlWrapList* selected = table->GetSelectionTrueList();
  VoForEachWrapped(selected, [](VoPanelControlElement* e) { e->isSelection(0); });
  selected->Release();
  selected->initialize();
  if (table->GetHWND()) SetFocus(table->GetHWND());
  if (tableSheet->GetHWND()) tableSheet->OnSize(tableSheet->GetHWND(), 1, 1);
  if (table->GetMemHDC()) table->Draw();
  if (table->GetHWND()) InvalidateRect(table->GetHWND(), nullptr, FALSE);
}

void VoTableToolHeader::AskPicture(HWND owner) {
  char path[kPathSize] = "";
  OPENFILENAMEA ofn;
  ZeroMemory(&ofn, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = VoModalOwner(owner);
  ofn.lpstrFilter = kPictureFilter;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof path;
  ofn.lpstrTitle = kPictureTitle;
  ofn.lpstrDefExt = "png";
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetOpenFileNameA(&ofn) || path[0] == '\0') return;
  PlacePicture(path);
}

int VoTableToolHeader::PlacePicture(char* path) {
  if (!Sheet() || !path || !path[0]) return 0;
  VoCanpusPanelXArea* sheetArea = tableSheet->GetCanpusPanelArea();
  std::vector<VoPanelTableEditElement*> cells = SelectedCells(sheetArea);
  if (cells.empty()) return 0;
  VoPanelTableEditElement* anchor = cells.front();
  const int id = tableSheet->NextToolPictureId();
  VoPanelGazouPngElement* picture = tableSheet->CreateVoPanelGazouPngElement(VoTextArg(""), 0, 0, 0, 0);
  picture->SetPath(path);
  if (picture->GetGazouWidth() <= 0 || picture->GetGazouHeight() <= 0) {
    tableSheet->DiscardToolPicture(picture);
    MessageBoxA(VoModalOwner(hWnd), kPictureUnreadable, "", MB_OK | MB_ICONWARNING);
    return 0;
  }
  picture->SetId(id);
  picture->Move(anchor->GetLeft(), anchor->GetTop(), picture->GetGazouWidth(), picture->GetGazouHeight(), 0);
  picture->SetLeftTopElm(anchor);
  picture->SetRangeLeft(0);
  picture->SetRangeTop(0);
  bool recorded = tableSheet->RecordToolStep("画像", [&]() {
    SQLList rows;
    tableSheet->CreateSQRowGazouElm(&rows, anchor, picture);
    char statement[VoTableCanpusPanelX::kStatementSize];
    tableSheet->InsertElmGazou(statement);
    return tableSheet->WriteToolRows(statement, &rows);
  });
  // The failed step read the sheet again: that emptied the picture list, the new picture with
  // the rest, and drew the document's own. The pointer is gone; freeing it again here would
  // free a picture twice, or the stored picture that took its place.
  if (!recorded) return 0;
  if (sheetArea->GetHWND()) picture->Show(sheetArea->GetHWND(), 0);
  if (sheetArea->GetMemHDC()) sheetArea->Draw();
  if (sheetArea->GetHWND()) InvalidateRect(sheetArea->GetHWND(), nullptr, FALSE);
  return 1;
}

int VoTableToolHeader::Save(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!Sheet()) return 0;
  {
    VoYomikomiUse loading(application ? application->GetVoYomikomiPopupX2() : nullptr);
    // A failed save keeps the working copy, the in-memory document and its history as they
    // are; the user was told, and the parent hears nothing.
    if (!tableSheet->CopyTmpCopydToBaseFileFile()) return 0;
    tableSheet->PrepareConnectMemoryDb();
    tableSheet->InitEditList();
    tableSheet->YomikomiTableDb();
    if (tableSheet->GetHWND()) tableSheet->OnSize(tableSheet->GetHWND(), 1, 1);
    VoCanpusPanelXArea* sheetArea = tableSheet->GetCanpusPanelArea();
    if (sheetArea->GetMemHDC()) sheetArea->Draw();
    if (sheetArea->GetHWND()) InvalidateRect(sheetArea->GetHWND(), nullptr, FALSE);
  }
  HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}
