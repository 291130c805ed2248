// The formula edit element: its value as shown, its place in its table, and the reading and
// rewriting of the cell references of its formula. References are found with the patterns the
// table sheet uses for the same texts, on a copy of the caption whose double-byte characters
// are blanked, so that a trail byte that reads as a letter never starts a reference.
#include "base/VoCompat.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "canvas/VoPanelLabelElements.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "base/VoSjis.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "input/VoSuusikiEdit.h"
#include "lists/VoTypedListElements.h"
#include "text/VoCellFormula.h"
#include "text/VoCellText.h"
#include "text/VoNumberText.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoPanelElementList.h"

namespace {

char kEmptyText[] = "";
char kFontFace[] = "ＭＳ Ｐゴシック";
const char kError[] = "error";
const char kColumnError[] = "colmunerror";
const char kRowError[] = "rowerror";
const int kMaxColumn = 702;  // ZZ
// A row number longer than this would overflow an int.
const size_t kMaxRowDigits = 9;
// The number texts of the value functions: 255 bytes and a terminator.
const int kNumberTextSize = 256;

const std::regex& ReferencePattern() {
  static const std::regex pattern("(([$][A-Z]+)|([A-Z]+))(([$][0-9]+)|([0-9]+))", std::regex::icase);
  return pattern;
}
const std::regex& ColumnPattern() {
  static const std::regex pattern("(([$][A-Z]+)|([A-Z]+))", std::regex::icase);
  return pattern;
}
const std::regex& RowPattern() {
  static const std::regex pattern("(([$][0-9]+)|([0-9]+))");
  return pattern;
}

// The text with every byte of its double-byte characters replaced by a blank: positions stay,
// and no pattern can match inside such a character.
std::string BlankDoubleBytes(const char* text) {
  std::string blanked = text;
  for (size_t i = 0; i < blanked.size();) {
    size_t n = VoSjisCharLength(blanked.c_str() + i);
    if (n == 2) {
      blanked[i] = ' ';
      blanked[i + 1] = ' ';
    }
    i += n == 0 ? 1 : n;
  }
  return blanked;
}

// The last match of pattern in text, "" when none.
std::string LastMatch(const std::string& text, const std::regex& pattern) {
  std::string last;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) last = it->str();
  return last;
}

// A reference cut into its column part and its row part, "$" marks kept.
struct ReferenceParts {
  std::string column;
  std::string row;
};

ReferenceParts SplitReference(const char* reference) {
  ReferenceParts parts;
  if (reference == nullptr) return parts;
  std::string text = BlankDoubleBytes(reference);
  try {
    parts.column = LastMatch(text, ColumnPattern());
    parts.row = LastMatch(text, RowPattern());
  } catch (const std::exception&) {
    parts = ReferenceParts();  // the matcher ran out of resources: no reference
  }
  return parts;
}

bool Fixed(const std::string& part) { return !part.empty() && part[0] == '$'; }

std::string WithoutMark(const std::string& part) { return Fixed(part) ? part.substr(1) : part; }

// The column number of letters, 0 when they name no column.
int ColumnNumber(const std::string& letters) {
  if (letters.empty() || letters.size() > 2) return 0;
  std::string copy = letters;
  return GetCountToColumnAlphabet(&copy[0]);
}

// The row number of digits, 0 when they name no row.
int RowNumber(const std::string& digits) {
  if (digits.empty() || digits.size() > kMaxRowDigits) return 0;
  return atoi(digits.c_str());
}

std::string ColumnText(int column) {
  if (column < 1 || column > kMaxColumn) return kColumnError;
  char letters[4] = "";
  GetColumnAlphabetToCount(column, letters);
  return letters;
}

std::string RowText(int row) {
  if (row < 1) return kRowError;
  return std::to_string(row);
}

// The column part of a reference moved so that its number becomes moved(number); "$" keeps it.
template <typename Fn>
std::string MoveColumn(const std::string& part, Fn moved) {
  if (Fixed(part)) return part;
  int number = ColumnNumber(part);
  return number == 0 ? std::string(kColumnError) : ColumnText(moved(number));
}

template <typename Fn>
std::string MoveRow(const std::string& part, Fn moved) {
  if (Fixed(part)) return part;
  int number = RowNumber(part);
  return number == 0 ? std::string(kRowError) : RowText(moved(number));
}

void WriteReference(char* out, const std::string& column, const std::string& row) {
  if (out == nullptr) return;
  VoStrCopy(out, VoPanelSuusikiEditElement::kReferenceOutSize, (column + row).c_str());
}

char* HeaderCaption(VoPanelHeaderLabelElement* label) {
  if (label == nullptr) return kEmptyText;
  return label->GetCaption();
}

VoPanelSuusikiEditElement* CellOf(VoPanelControlWrapElement* entry) {
  if (entry == nullptr) return nullptr;
  return dynamic_cast<VoPanelSuusikiEditElement*>(entry->GetVoPanelControlElement());
}

VoPanelSuusikiEditElement* FirstCellOf(VoListXElement* column) {
  return CellOf(static_cast<VoPanelControlWrapList*>(column)->GetFirstElement());
}

// The number cut (rounded) to decimals; -1 and 8 leave it as it is.
std::string CutDecimals(const std::string& number, int decimals) {
  if (number.size() >= (size_t)kNumberTextSize) return number;
  char out[kNumberTextSize] = "";
  ConvertSuujiSyosuten(out, number.c_str(), decimals);
  return out;
}

// A value of exactly "0" is shown as an empty cell.
char* HideZero(char* text) { return strcmp(text, "0") == 0 ? kEmptyText : text; }

// The formula edit lies in a lower area: it learns how to hand text to a cell when the library
// loads.
const bool kFormulaTextTakenSet = (VoSetFormulaTextTaken(VoTakeFormulaText), true);

}  // namespace

// ---- the reference list ----

VoSuusikiRowColElement::VoSuusikiRowColElement() : column(0), row(0) {}
VoSuusikiRowColElement::~VoSuusikiRowColElement() {}

VoSuusikiRowColList::VoSuusikiRowColList() {}
VoSuusikiRowColList::~VoSuusikiRowColList() {}

VoSuusikiRowColElement* VoSuusikiRowColList::CreateVoSuusikiRowColElement() {
  VoSuusikiRowColElement* e = new VoSuusikiRowColElement();
  AppendElement(e);
  return e;
}

// ---- life ----

VoPanelSuusikiEditElement::VoPanelSuusikiEditElement()
    : rowLb(nullptr),
      columnLb(nullptr),
      yenBl(0),
      tableEditList(nullptr),
      kanmaIchi(-1),
      editRight(14),
      suusikiBl(0),
      id(0),
      rowColList(new VoSuusikiRowColList()) {
  suusikiElmData = 0;
  GetBackGroundC()->SetFocusCr(GetBackGroundC()->GetDefCr());
}

VoPanelSuusikiEditElement::~VoPanelSuusikiEditElement() { delete rowColList; }

void VoPanelSuusikiEditElement::initialize() {
  VoPanelEditElement::initialize();
  isSelect(0);
  VoPanelControlElement::isMouseOver(0);
  isOnLbtDown(0);
  VoPanelControlElement::isEnable(1);
  // The flag only: the edit element's isFocus would start or end editing.
  VoPanelControlElement::isFocus(0);
  isSelection(0);
  SetInitSelect(0);
  SetCanpusRect(nullptr);
  SetMouseOnWrapelm(nullptr);
  SetKanmaBl(0);
  yenBl = 0;
  kanmaIchi = -1;
  editRight = 14;
  suusikiBl = 0;
  SetCaption(kEmptyText);
  GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  Fontable* font = GetFontable();
  font->GetFontC()->SetDefCr(RGB(0, 0, 0));
  font->SetFontMenu(kFontFace);
  font->SetFontWeight(400);
  font->SetVIchi(DT_VCENTER);
  font->SetHIchi(DT_LEFT);
  font->SetFormat(DT_VCENTER | DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
  rowColList->Release();
  rowColList->initialize();
  SetLeft(0);
  SetTop(0);
  SetWidth(0);
  SetHeight(0);
}

void VoPanelSuusikiEditElement::Show(HWND area, int id) {
  VoPanelEditElement::Show(area, id);
  SetMyClassName("VoPanelSuusikiEditElement");
}

// ---- value and drawing ----

char* VoPanelSuusikiEditElement::GetElementStrValue() {
  static thread_local char shown[kStrValueMax + 1];
  std::string text;
  ConvertCopyMotoCaption();
  std::string caption = GetCaption();
  if (VoIsFormulaText(caption.c_str())) {
    std::string value = GetSikiValue(&caption[0], this);
    // A failure, a negative number or a word is shown as it came.
    if (value.find(kError) == std::string::npos && isSuuji(value.c_str())) {
      text = CutDecimals(value, kanmaIchi);
    } else {
      text = value;
    }
  } else if (isSuujiMinus(caption.c_str())) {
    double number = 0;
    if (kanmaIchi == -1 || !VoReadWholeNumber(caption.c_str(), &number)) {
      text = caption;
    } else {
      char eight[512];
      snprintf(eight, sizeof(eight), "%.8f", number);
      text = CutDecimals(eight, kanmaIchi);
    }
  } else {
    text = caption;
  }

  char formatted[kNumberTextSize];
  if (VoApplyValueFormat(GetValueFormat(), text.c_str(), formatted)) text = formatted;

  if ((yenBl || GetKanmaBl()) && text.size() < (size_t)kNumberTextSize) {
    char converted[kNumberTextSize * 2] = "";
    std::string plain = text;
    if (yenBl) {
      ConvertStrYen(&plain[0], converted);
    } else {
      ConvertStrKanma(&plain[0], converted);
    }
    if (converted[0] != '\0') text = converted;
  }
  VoStrCopy(shown, sizeof(shown), text.c_str());
  return shown;
}

void VoPanelSuusikiEditElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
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

// ---- the formula cell ----

char* VoPanelSuusikiEditElement::GetRowS() { return HeaderCaption(rowLb); }
char* VoPanelSuusikiEditElement::GetColumnS() { return HeaderCaption(columnLb); }

SuusikiElm* VoPanelSuusikiEditElement::GetSuusikiElementRowColumn(char* row, char* column) {
  VoPanelSuusikiEditElement* cell = GetVoPanelTableEditElementRowColumn(row, column);
  return cell ? static_cast<SuusikiElm*>(cell) : nullptr;
}

char* VoPanelSuusikiEditElement::GetSuusikiCaption() { return GetCaption(); }

// ---- cells of the table ----

VoPanelSuusikiEditElement* VoPanelSuusikiEditElement::GetVoPanelTableEditElementRowColumn(char* row, char* column) {
  if (tableEditList == nullptr || row == nullptr || column == nullptr) return nullptr;
  for (VoListXElement* c = tableEditList->GetFirstElement(); c != nullptr; c = c->GetNextElement()) {
    VoPanelSuusikiEditElement* first = FirstCellOf(c);
    if (first == nullptr || strcmp(first->GetColumnS(), column) != 0) continue;
    VoPanelControlWrapList* cells = static_cast<VoPanelControlWrapList*>(c);
    for (VoListXElement* n = cells->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
      VoPanelSuusikiEditElement* cell = CellOf(static_cast<VoPanelControlWrapElement*>(n));
      if (cell != nullptr && strcmp(cell->GetRowS(), row) == 0) return cell;
    }
    return nullptr;
  }
  return nullptr;
}

VoPanelSuusikiEditElement* VoPanelSuusikiEditElement::GetVoPanelTableEditElementRowColumn(int row, int column) {
  if (tableEditList == nullptr) return nullptr;
  VoPanelControlWrapList* cells = static_cast<VoPanelControlWrapList*>(tableEditList->GetIndexElement(column));
  if (cells == nullptr) return nullptr;
  return CellOf(cells->GetIndexElement(row));
}

VoPanelSuusikiEditElement* VoPanelSuusikiEditElement::GetVoPanelTableEditElementId(int wanted) {
  if (tableEditList == nullptr) return nullptr;
  for (VoListXElement* c = tableEditList->GetFirstElement(); c != nullptr; c = c->GetNextElement()) {
    VoPanelControlWrapList* cells = static_cast<VoPanelControlWrapList*>(c);
    for (VoListXElement* n = cells->GetFirstElement(); n != nullptr; n = n->GetNextElement()) {
      VoPanelSuusikiEditElement* cell = CellOf(static_cast<VoPanelControlWrapElement*>(n));
      if (cell != nullptr && cell->GetId() == wanted) return cell;
    }
  }
  return nullptr;
}

int VoPanelSuusikiEditElement::GetVoPanelTableEditElementColumnIndex(char* column) {
  if (tableEditList == nullptr || column == nullptr) return 0;
  int position = 1;
  for (VoListXElement* c = tableEditList->GetFirstElement(); c != nullptr; c = c->GetNextElement(), ++position) {
    VoPanelSuusikiEditElement* first = FirstCellOf(c);
    if (first != nullptr && strcmp(first->GetColumnS(), column) == 0) return position;
  }
  return 0;
}

int VoPanelSuusikiEditElement::GetVoPanelTableEditElementRowIndex(char* row) {
  if (tableEditList == nullptr || row == nullptr) return 0;
  VoPanelControlWrapList* cells = static_cast<VoPanelControlWrapList*>(tableEditList->GetFirstElement());
  if (cells == nullptr) return 0;
  int position = 1;
  for (VoListXElement* n = cells->GetFirstElement(); n != nullptr; n = n->GetNextElement(), ++position) {
    VoPanelSuusikiEditElement* cell = CellOf(static_cast<VoPanelControlWrapElement*>(n));
    if (cell != nullptr && strcmp(cell->GetRowS(), row) == 0) return position;
  }
  return 0;
}

// ---- references ----

int VoPanelSuusikiEditElement::OwnColumn() { return ColumnNumber(GetColumnS()); }
int VoPanelSuusikiEditElement::OwnRow() { return RowNumber(GetRowS()); }

void VoPanelSuusikiEditElement::SubstringSuusikiRowColList() {
  std::string caption = GetCaption();
  if (caption.size() < 2 || caption[0] != '=') return;
  rowColList->Release();
  rowColList->initialize();
  std::string text = BlankDoubleBytes(caption.c_str());
  try {
    for (std::sregex_iterator it(text.begin(), text.end(), ReferencePattern()), end; it != end; ++it) {
      std::string reference = it->str();
      ConvertSuusikiRowColToSuusiki(&reference[0], rowColList->CreateVoSuusikiRowColElement());
    }
  } catch (const std::exception&) {
    // The matcher ran out of resources: the references found so far stay.
  }
}

void VoPanelSuusikiEditElement::ConvertSuusikiRowColToSuusiki(char* reference, VoSuusikiRowColElement* out) {
  if (out == nullptr) return;
  ReferenceParts parts = SplitReference(reference);
  out->SetColumn(ColumnNumber(WithoutMark(parts.column)) - OwnColumn());
  out->SetRow(RowNumber(WithoutMark(parts.row)) - OwnRow());
}

void VoPanelSuusikiEditElement::ConvertSuusikiRowColToSuusiki(char* reference, char* out, int columnOffset,
                                                              int rowOffset) {
  ReferenceParts parts = SplitReference(reference);
  std::string column = Fixed(parts.column) ? parts.column : ColumnText(OwnColumn() + columnOffset);
  std::string row = Fixed(parts.row) ? parts.row : RowText(OwnRow() + rowOffset);
  WriteReference(out, column, row);
}

void VoPanelSuusikiEditElement::ConvertSansyoCellToSuusiki(char* reference, char* out, int fromColumn, int fromRow,
                                                           int toColumn, int toRow) {
  ReferenceParts parts = SplitReference(reference);
  std::string column = MoveColumn(parts.column, [=](int n) { return toColumn + (n - fromColumn); });
  std::string row = MoveRow(parts.row, [=](int n) { return toRow + (n - fromRow); });
  WriteReference(out, column, row);
}

void VoPanelSuusikiEditElement::ConvertSansyoCellToSuusiki(char* reference, char* out,
                                                           VoPanelSuusikiEditElement* source, int toColumn, int toRow) {
  if (source == nullptr) {
    WriteReference(out, kColumnError, kRowError);
    return;
  }
  // The source's column comes from its column letters, whatever kind its column label is.
  ConvertSansyoCellToSuusiki(reference, out, source->OwnColumn(), source->OwnRow(), toColumn, toRow);
}

void VoPanelSuusikiEditElement::ConvertSansyoCellToSuusiki(char* reference, char* out,
                                                           VoPanelSuusikiEditElement* source) {
  ConvertSansyoCellToSuusiki(reference, out, source, OwnColumn(), OwnRow());
}

void VoPanelSuusikiEditElement::ConvertSansyoCellToSuusikiColumn(char* reference, char* out, int delta) {
  ReferenceParts parts = SplitReference(reference);
  WriteReference(out, MoveColumn(parts.column, [=](int n) { return n + delta; }), parts.row);
}

void VoPanelSuusikiEditElement::ConvertSansyoCellToSuusikiRow(char* reference, char* out, int delta) {
  ReferenceParts parts = SplitReference(reference);
  WriteReference(out, parts.column, MoveRow(parts.row, [=](int n) { return n + delta; }));
}

void VoPanelSuusikiEditElement::ConvertSuusikiCaptionColumn(int delta) { ConvertSuusikiCaption(delta, true); }

void VoPanelSuusikiEditElement::ConvertSuusikiCaptionRow(int delta) { ConvertSuusikiCaption(delta, false); }

void VoPanelSuusikiEditElement::ConvertSuusikiCaptionMoved(int fromColumn, int fromRow, int toColumn, int toRow) {
  RewriteCaptionReferences([&](char* reference, char* out) {
    ConvertSansyoCellToSuusiki(reference, out, fromColumn, fromRow, toColumn, toRow);
  });
}

void VoPanelSuusikiEditElement::ConvertSuusikiCaption(int delta, bool columns) {
  RewriteCaptionReferences([&](char* reference, char* out) {
    if (columns) {
      ConvertSansyoCellToSuusikiColumn(reference, out, delta);
    } else {
      ConvertSansyoCellToSuusikiRow(reference, out, delta);
    }
  });
}

void VoPanelSuusikiEditElement::RewriteCaptionReferences(const std::function<void(char*, char*)>& convert) {
  std::string caption = GetCaption();
  std::string text = BlankDoubleBytes(caption.c_str());
  struct Match {
    size_t at;
    size_t length;
  };
  std::vector<Match> matches;
  try {
    for (std::sregex_iterator it(text.begin(), text.end(), ReferencePattern()), end; it != end; ++it)
      matches.push_back({static_cast<size_t>(it->position()), static_cast<size_t>(it->length())});
  } catch (const std::exception&) {
    return;  // the matcher ran out of resources: the caption stays as it was
  }
  // From the last match back, so that a replacement of another length leaves the places of
  // the earlier matches as they were.
  for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
    std::string reference = caption.substr(m->at, m->length);
    char out[kReferenceOutSize] = "";
    convert(&reference[0], out);
    caption.replace(m->at, m->length, out);
  }
  SetCaption(&caption[0]);
}

// ---- the element list's factory ----

VoPanelSuusikiEditElement* VoPanelElementList::CreateVoPanelSuusikiEditElement(char* name, int x, int y, int width,
                                                                               int height) {
  return CreateElementOf<VoPanelSuusikiEditElement>(name, x, y, width, height);
}

// What a formula cell does with the text the formula edit hands it: a formula sets the formula
// flag and rebuilds the references; anything else clears both; a number typed into a cell
// without decimals of its own gives it the typed decimals.
void VoTakeFormulaText(VoPanelControlElement* element, const char* text) {
  VoPanelSuusikiEditElement* cell = dynamic_cast<VoPanelSuusikiEditElement*>(element);
  if (cell == nullptr || text == nullptr) return;
  if (text[0] == '=') {
    cell->IsSuusikiBl(1);
    cell->SubstringSuusikiRowColList();
  } else {
    cell->IsSuusikiBl(0);
    cell->GetSuusikiRowColList()->Release();
    cell->GetSuusikiRowColList()->initialize();
  }
  if (cell->GetKanmaIchi() == -1) {
    int places = VoTypedDecimalPlaces(text);
    if (places >= 0) cell->SetKanmaIchi(places);
  }
}
