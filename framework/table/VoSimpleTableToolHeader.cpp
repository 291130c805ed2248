// The formula bar: its layout, the function list and the insertion of a function into the
// formula field, and the link between the field and the cell whose address the bar shows.
#include "base/VoCompat.h"
#include "table/VoSimpleTableToolHeader.h"

#include <cstring>

#include "app/VoApliElement.h"
#include "base/VoCounters.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "frame/VoComboPopup.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "input/VoSansyoEditInCanpus.h"
#include "input/VoSuusikiEdit.h"
#include "lists/VoStringList.h"
#include "table/VoSimpleTableCanpusPanelX.h"

namespace {
const int kPopupWidth = 150;
const int kPopupLeft = 20;

struct Function {
  const char* word;  // what the list text holds
  const char* call;  // what goes into the field
  int caret;         // from the start of the call to just inside its parenthesis
};
const Function kFunctions[] = {
    {"合計", "SUM()", 4},         {"最大値", "MAX()", 4},   {"最小値", "MIN()", 4},
    {"数値の個数", "COUNT()", 6}, {"平均", "AVERAGE()", 8},
};
const char* const kFunctionTexts[] = {"合計 SUM()", "最大値 MAX()", "最小値 MIN()", "数値の個数 COUNT()",
                                      "平均 AVERAGE()"};

void SetStates(Colorable* c, COLORREF normal, COLORREF hover, COLORREF pressed) {
  c->SetDefCr(normal);
  c->SetOverCr(hover);
  c->SetSelectCr(pressed);
  c->SetOnLbtDownCr(pressed);
}

SuusikiElm* AsFormulaCell(VoPanelControlElement* e) { return e ? dynamic_cast<SuusikiElm*>(e) : nullptr; }

// The shared reference field the formula field is edited in.
VoSansyoEditInCanpus* FieldWindowOf(VoPanelTableSansyoEditElement* field) {
  return dynamic_cast<VoSansyoEditInCanpus*>(field->GetVoEdit());
}
}  // namespace

VoSimpleTableToolHeader::VoSimpleTableToolHeader(char* caption, int x, int y, int width, int height,
                                                 VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      apliElement(apli),
      kansuPopup(new VoComboPopup(VoTextArg(""), 0, 0, 0, 0)),
      kansuList(new VoStringList()),
      sheet(nullptr) {
  VoStrCopyTo(rowS, "1");
  VoStrCopyTo(columnS, "A");
  area->GetBackGroundC()->SetDefCr(GetGray5Cr());
  area->GetPenC()->SetDefCr(GetGray3Cr());
  penC->SetDefCr(GetGray3Cr());
  const COLORREF inPanel = apli ? apli->GetPanelInPanelCr() : GetGray4Cr();

  kansuBt = CreateVoPanelIconButtonElement(VoTextArg("関数"), 0, 0, 16, 16);
  kansuBt->SetDefIcon(GetKansuuIcon());
  kansuBt->SetOverIcon(GetKansuuOnIcon());
  kansuBt->SetDefIconWidth(16);
  kansuBt->SetDefIconHeight(16);
  SetStates(kansuBt->GetBackGroundC(), GetGray5Cr(), GetGray3Cr(), GetGray4Cr());
  SetStates(kansuBt->GetPenC(), GetGray5Cr(), GetGray3Cr(), GetGray4Cr());

  for (const char* text : kFunctionTexts) kansuList->CreateStringElm(VoTextArg(text));
  kansuPopup->SetStringList(kansuList);
  kansuArrow = CreateVoPanelSelectButtonElement(VoTextArg(""), 0, 0, 0, 0);
  kansuArrow->SetPopUp(kansuPopup);
  kansuArrow->SetComboPopWidth(kPopupWidth);
  kansuArrow->SetComboMinusLeft(kPopupLeft);
  kansuArrow->SetListener(this);
  SetStates(kansuArrow->GetBackGroundC(), GetGray5Cr(), GetGray3Cr(), GetGray4Cr());
  SetStates(kansuArrow->GetPenC(), GetGray5Cr(), GetGray3Cr(), GetGray4Cr());

  cellLb = CreateVoPanelLabelElement(VoTextArg(""), 0, 0, 0, 0);
  cellLb->GetFontable()->SetFormat(0x8025);
  cellLb->GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  cellLb->GetPenC()->SetDefCr(inPanel);

  cellEd = CreateVoPanelTableSansyoEditElement(VoTextArg(""), 0, 0, 0, 0);
  Colorable* frame = cellEd->GetPenC();
  frame->SetDefCr(GetGray2Cr());
  frame->SetOverCr(GetGray2Cr());
  frame->SetFocusCr(apli ? apli->GetApliThema1Cr() : GetGray2Cr());
  cellEd->GetFontable()->SetFormat(0x8024);
  cellEd->GetFontable()->SetLeftIndent(2);
  cellEd->GetFontable()->SetFontMenu(VoTextArg("ＭＳ Ｐゴシック"));
  cellEd->GetFontable()->SetFontSize(11);
  cellEd->SetListener(this);
}

VoSimpleTableToolHeader::~VoSimpleTableToolHeader() {
  VoDestroyOwnWindow(kansuPopup);
  delete kansuPopup;
  delete kansuList;
}

void VoSimpleTableToolHeader::Show(HWND parent, int id) { ShowAs("VoSimpleTableToolHeader", parent, id); }

int VoSimpleTableToolHeader::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  area->Show(hwnd, 1);
  HWND areaWnd = area->GetHWND();
  kansuBt->Show(areaWnd, kVoFunctionButton);
  kansuPopup->Show(hwnd, 1);
  // The list's row height is known once its window exists.
  kansuArrow->SetComboPopHeight(kansuList->GetElmCount() * kansuPopup->GetRowHeight());
  kansuArrow->Show(areaWnd, 1);
  cellLb->Show(areaWnd, 1);
  cellEd->Show(areaWnd, 1);
  return 1;
}

int VoSimpleTableToolHeader::OnSize(HWND hwnd, WPARAM, LPARAM) {
  AdjustControl();
  char address[sizeof columnS + sizeof rowS];
  VoStrCopy(address, sizeof address, columnS);
  VoStrAppend(address, sizeof address, rowS);
  cellLb->SetCaption(address);
  RECT c = {0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &c);
  // Canvas coordinates start at the scroll offsets.
  const int x0 = DrawLeft - 1, y0 = DrawTop - 1;
  cellLb->Move(x0 + 5, y0 + 5, 80, 25, 0);
  kansuBt->Move(cellLb->GetRight() + 10, cellLb->GetTop(), 20, 25, 0);
  kansuArrow->Move(kansuBt->GetRight(), kansuBt->GetTop(), 12, kansuBt->GetHeight(), 0);
  int fieldLeft = kansuArrow->GetRight() + 2;
  int fieldRight = x0 + c.right - 4;
  cellEd->Move(fieldLeft, cellLb->GetTop(), fieldRight > fieldLeft ? fieldRight - fieldLeft : 0, 25, 0);
  RedrawArea();
  return 1;
}

void VoSimpleTableToolHeader::Draw(HDC dc, RECT* r) {
  VoCanpusPanelX::Draw(dc, r);
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, penC->GetDefCr()));
    VoSelectObject select(dc, pen);
    MoveToEx(dc, r->left, r->top, nullptr);
    LineTo(dc, r->left, r->bottom);
    MoveToEx(dc, r->right - 1, r->top, nullptr);
    LineTo(dc, r->right - 1, r->bottom);
  }
  VoGdiObject<HPEN> bottom(CreatePen(PS_SOLID, 1, apliElement ? apliElement->GetPanelInPanelCr() : GetGray4Cr()));
  VoSelectObject select(dc, bottom);
  MoveToEx(dc, r->left, r->bottom - 1, nullptr);
  LineTo(dc, r->right, r->bottom - 1);
}

void VoSimpleTableToolHeader::SetRowS(char* text) { VoStrCopyTo(rowS, text); }
void VoSimpleTableToolHeader::SetColumnS(char* text) { VoStrCopyTo(columnS, text); }

int VoSimpleTableToolHeader::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case kVoFunctionButton: {
      if (lParam == (LPARAM)kansuBt) ToggleFunctionList();
      return 1;
    }
    case vo_cmd::kValueChanged: {
      if (lParam == (LPARAM)kansuArrow && HIWORD(wParam) != vo_cmd::kClosedWithoutChoice) {
        InsertFunction(ChosenFunctionText());
      }
      return 1;
    }
    case kVoElementActivated: {
      if (lParam == (LPARAM)cellEd) CellAtAddress();
      return 1;
    }
    default: {
      return 1;
    }
  }
}

const char* VoSimpleTableToolHeader::ChosenFunctionText() {
  // The list has already collapsed when the arrow reports the choice, which empties its
  // selected text: the row under the pointer at the release still names the choice.
  int index = kansuPopup->GetStartRow() + kansuPopup->GetMovingRow();
  int i = 0;
  for (VoStringElement* e = kansuList->GetFirstStringElm(); e; e = e->GetNextStringElm(), ++i) {
    if (i == index) return e->GetStr();
  }
  return "";
}

void VoSimpleTableToolHeader::ToggleFunctionList() {
  HWND popup = kansuPopup->GetHWND();
  if (!popup || !area->GetHWND()) return;
  if (kansuArrow->isSelect()) {
    // Closing is the arrow's own business, as when the list loses the focus.
    kansuArrow->OnKillFocus(area->GetHWND(), 0, (LPARAM)popup);
    return;
  }
  // The list opens under the arrow exactly as a press on the arrow opens it: the area lets go
  // of the pointer it took with the press, so the list gets it.
  ReleaseCapture();
  RECT r = {kansuArrow->GetLeft() - DrawLeft, kansuArrow->GetTop() - DrawTop, 0, 0};
  POINT at = {r.left - kansuArrow->GetComboMinusLeft(), r.top + kansuArrow->GetHeight()};
  ClientToScreen(area->GetHWND(), &at);
  kansuArrow->isSelect(1);
  kansuPopup->SetListener((VoPanelControlElement*)kansuArrow);
  kansuPopup->SetComboPopHeight(kansuArrow->GetComboPopHeight());
  kansuPopup->SetMaxHeight(kansuArrow->GetComboPopHeight());
  kansuPopup->SetComboPopWidth(kansuArrow->GetComboPopWidth());
  kansuPopup->SetUeSlideBl(0);
  kansuPopup->SetComboPoint(at);
  ShowWindow(popup, SW_SHOW);
  SetTimer(popup, VoPopupControl::kSlideTimer, kansuArrow->GetSlideInterval(), nullptr);
  SetFocus(popup);
}

void VoSimpleTableToolHeader::InsertFunction(const char* choice) {
  const Function* chosen = nullptr;
  for (const Function& f : kFunctions) {
    if (choice && VoSjisStrStr(choice, f.word)) {
      chosen = &f;
      break;
    }
  }
  char caption[kVoFormulaFieldSize];
  VoStrCopyTo(caption, cellEd->GetCaption());
  char text[kVoFormulaFieldSize];
  text[0] = '\0';
  if (caption[0] != '=') VoStrCopyTo(text, "=");
  VoStrAppend(text, sizeof text, caption);
  const size_t n = strlen(text);
  // A call that no longer fits whole is left out: a cut one would be a name no formula knows.
  if (chosen && n + strlen(chosen->call) >= sizeof text) chosen = nullptr;
  if (chosen) VoStrAppend(text, sizeof text, chosen->call);
  size_t caret = n + (chosen ? (size_t)chosen->caret : 0);
  if (caret > strlen(text)) caret = strlen(text);
  // Only the cell the label names may take the text; the field is linked to it first.
  VoPanelControlElement* cell = CellAtAddress();
  // The field takes the focus with the text it had, then the function: the chosen text is a
  // change of the person's, which the cell takes when the field is left.
  if (area->GetHWND()) cellEd->isFocus(1);
  cellEd->SetCaption(text);
  if (area->GetHWND()) {
    VoEdit* field = cellEd->GetVoEdit();
    if (field && field->GetHWND()) {
      SetWindowTextA(field->GetHWND(), text);
      SendMessageA(field->GetHWND(), EM_SETSEL, caret, caret);
    }
  }
  if (!cell) return;
  cell->SetCaption(VoTextArg("="));
  if (cell->GetMemHDC()) cell->Draw(cell->GetMemHDC());
  if (cell->GetHWND()) InvalidateRect(cell->GetHWND(), nullptr, FALSE);
  VoSimpleTableCPXArea* table = sheet ? dynamic_cast<VoSimpleTableCPXArea*>(sheet->GetCanpusPanelArea()) : nullptr;
  if (table && !table->GetFocusWrapElement()) table->SetFocusWrapElement(cell);
}

VoPanelControlElement* VoSimpleTableToolHeader::CellAtAddress() {
  if (!sheet) {
    cellEd->SetSansyoEdit(nullptr);
    return nullptr;
  }
  VoLinkFormulaField(sheet->GetEditListList(), this, cellEd, rowS, columnS);
  return cellEd->GetSansyoEdit();
}

void VoSimpleTableToolHeader::TakeEditedCell(VoPanelControlElement* cell) {
  SuusikiElm* formula = AsFormulaCell(cell);
  if (!formula) return;
  cellEd->SetCaption(cell->GetCaption());
  SetRowS(formula->GetRowS());
  SetColumnS(formula->GetColumnS());
  VoPanelEditElement* edit = dynamic_cast<VoPanelEditElement*>(cell);
  if (VoSuusikiEdit* own = edit ? dynamic_cast<VoSuusikiEdit*>(edit->GetVoEdit()) : nullptr) {
    // Typing in the cell shows in the bar; the cell still takes the text when editing ends.
    own->SetSansyoElm(cellEd);
    own->SetListenerElm(cell);
  }
  // A table cell is typed into through its rich edit: that edit shows in the bar the same way.
  VoPanelTableEditElement* tableCell = dynamic_cast<VoPanelTableEditElement*>(cell);
  VoRichEditPanel* panel = tableCell ? tableCell->GetRichVoEdit() : nullptr;
  if (VoRichEditInCanpus* editor = panel ? panel->GetEdit() : nullptr) {
    editor->SetSansyoElm(cellEd);
    editor->SetListenerElm(cell);
  }
  cellEd->SetSansyoEdit((VoPanelTableEditElement*)cell);
  if (hWnd) OnSize(hWnd, 1, 1);
}

int VoLinkFormulaField(VoPanelControlWrapListList* columns, VoSimpleTableToolHeader* bar,
                       VoPanelTableSansyoEditElement* field, char* row, char* column) {
  VoPanelControlElement* found = nullptr;
  for (VoListXElement* l = columns ? columns->GetFirstElement() : nullptr; l && !found; l = l->GetNextElement()) {
    VoPanelControlWrapList* cells = static_cast<VoPanelControlWrapList*>(l);
    VoPanelControlWrapElement* first = cells->GetFirstElement();
    SuusikiElm* top = first ? AsFormulaCell(first->GetVoPanelControlElement()) : nullptr;
    if (!top || strcmp(top->GetColumnS(), column) != 0) continue;
    for (VoListXElement* e = cells->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelControlElement* cell = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
      SuusikiElm* formula = AsFormulaCell(cell);
      if (formula && strcmp(formula->GetRowS(), row) == 0) {
        found = cell;
        break;
      }
    }
    // Only the first column of that name is looked at.
    break;
  }
  // A link to a cell that no longer stands at the address is dropped, never kept.
  field->SetSansyoEdit((VoPanelTableEditElement*)found);
  if (VoSansyoEditInCanpus* window = FieldWindowOf(field)) window->SetSansyoElm(found);
  if (!found) return 0;
  VoPanelEditElement* edit = dynamic_cast<VoPanelEditElement*>(found);
  if (VoSuusikiEdit* own = edit ? dynamic_cast<VoSuusikiEdit*>(edit->GetVoEdit()) : nullptr) {
    own->SetSansyoElm(bar ? (VoPanelControlElement*)bar->GetCellEd() : nullptr);
    own->SetListenerElm(found);
  }
  return 1;
}
