// The grid's cell area from the keyboard and the clipboard: keys that move the current cell,
// typing and input-method starts that open the editor, copy and paste of cell rectangles as
// TAB-separated text, bitmaps from the clipboard and file paths dropped on a column.
#include "base/VoCompat.h"
#include "table/VoTableXData.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "table/VoTableXHeaders.h"
#include "table/VoTableXModelOps.h"

#include <string>
#include <vector>

namespace {
// A pasted field is cut to at most this many bytes, at a character boundary; the four step values
// are WM_COMMAND ids that MoveByKey sends to a scroll bar to move it one step.
const int kFieldBytes = 259;  // a pasted field keeps at most this much
const int kStepUp = 32780, kStepDown = 32781, kStepLeft = 32778, kStepRight = 32779;

// GetKeyState sets the high bit while the key is down, so the value is negative only while Ctrl is
// held.
bool ControlHeld() { return GetKeyState(VK_CONTROL) < 0; }

// The field without its double-byte characters, for cells that take half-width text only.
std::string WithoutDoubleByte(const std::string& field) {
  std::string out;
  // Walks by character length so a trail byte is never taken for a single-byte character. Example:
  // "A", one double-byte character, then "B" gives "AB".
  for (const char* p = field.c_str(); *p;) {
    size_t n = VoSjisCharLength(p);
    if (n == 1) out += *p;
    p += n;
  }
  return out;
}

// Splits clipboard text into lines of TAB-separated fields. CR LF (or a bare LF) ends a line;
// a last line without one is a line too, so a single value copied from another program pastes.
std::vector<std::vector<std::string>> SplitClipText(const char* text) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> fields;
  std::string field;
  // Set by any character or TAB after the last line end. A text ending in CR LF adds no empty last
  // line, while "a\t" still gives the line ["a", ""].
  bool pending = false;
  for (const char* p = text; *p;) {
    size_t n = VoSjisCharLength(p);
    if (n == 1 && (*p == '\t')) {
      fields.push_back(field);
      field.clear();
      pending = true;
    } else if (n == 1 && (*p == '\n' || (*p == '\r' && p[1] == '\n'))) {
      fields.push_back(field);
      lines.push_back(fields);
      fields.clear();
      field.clear();
      pending = false;
      // Skips the CR so that the step below passes the LF too.
      if (*p == '\r') ++p;
    } else {
      field.append(p, n);
      pending = true;
    }
    p += n;
  }
  if (pending) {
    fields.push_back(field);
    lines.push_back(fields);
  }
  for (auto& line : lines) {
    // Each field is cut here, after splitting, so the cut never moves a TAB or a line end.
    for (auto& f : line) f.resize(VoSjisFitLength(f.c_str(), kFieldBytes));
  }
  return lines;
}
}  // namespace

// ---- keys ----

void VoTableXData::MoveByKey(HWND hwnd, WPARAM key) {
  // Rows and columns count from 1; the bounds below keep the current cell inside 1..rows and
  // 1..columns.
  int rows = dataList->GetCount();
  int columns = columnHeader ? columnHeader->GetColumnList()->GetCount() : 0;
  int row = selectRow;
  int column = selectColumn;
  switch (key) {
    case VK_RETURN: {
      // With rightSusumu, Enter moves right and wraps to enterStartColumn of the next row.
      // Example: with 5 columns, (3,5) becomes (4, enterStartColumn). On the last column of the
      // last row it stays put.
      if (rightSusumu) {
        if (column < columns) {
          ++column;
        } else if (row < rows) {
          ++row;
          column = enterStartColumn;
        }
      } else if (row < rows) {
        ++row;
      }
      break;
    }
    case VK_DOWN: {
      if (row < rows) ++row;
      break;
    }
    case VK_UP: {
      if (row > 1) --row;
      break;
    }
    case VK_LEFT: {
      if (column > 1) --column;
      break;
    }
    case VK_RIGHT: {
      if (column < columns) ++column;
      break;
    }
    default: {
      break;
    }
  }
  // The old selection is dropped and only the new current cell is put in selectList, so copy and
  // Delete then act on that one cell.
  ClearSelection();
  SelectCurrent(row, column);
  VoTableXDataElement* cell = dataList->GetCell(row, column);
  if (cell) {
    cell->IsSelect(1);
    selectList->CreateElm(row, column);
  }
  RefreshAll();
  // Moving onto an editable, unlocked text cell opens the editor over it at once.
  if (cell && cell->GetEditOk() && !cell->GetLocked() && cell->IsTextKind()) {
    OpenEditor((VoTableXDataStrElement*)cell, false);
  }
  if (!IsWindow(hwnd)) return;
  // One step towards a current cell that lies outside the area.
  RECT client;
  GetClientRect(hwnd, &client);
  VoScrollControl* bar = nullptr;
  int step = 0;
  // Only the first matching direction gets a step, vertical before horizontal. Example: a cell
  // both below and left of the area only scrolls down; the next move scrolls again.
  if (selBottom > client.bottom) {
    bar = vertScroll, step = kStepDown;
  } else if (selTop < 0) {
    bar = vertScroll, step = kStepUp;
  } else if (selLeft < 0) {
    bar = horiScroll, step = kStepLeft;
  } else if (selRight > client.right) {
    bar = horiScroll, step = kStepRight;
  }
  if (bar && bar->GetHWND()) SendMessageA(bar->GetHWND(), WM_COMMAND, step, 0);
}

// Returns 1 for every key, including the ones it ignores.
int VoTableXData::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM) {
  switch (wParam) {
    case VK_RETURN:
    case VK_DOWN:
    case VK_UP:
    case VK_LEFT:
    case VK_RIGHT: {
      SetFocus(hwnd);
      MoveByKey(hwnd, wParam);
      return 1;
    }
    case VK_DELETE: {
      SetFocus(hwnd);
      // Delete acts on each selected cell. Locked cells are skipped, editable text cells are
      // emptied, and cells that take bitmaps lose theirs. Other cells stay as they are.
      for (VoTableSelectNumberElement* e = selectList->GetFirstElm(); e; e = e->GetNextElm()) {
        VoTableXDataElement* cell = dataList->GetCell(e->GetRowNum(), e->GetColumnNum());
        if (cell == nullptr || cell->GetLocked()) continue;
        // A writable buffer, since SetStr takes a char pointer.
        char empty[] = "";
        if (cell->GetEditOk() && cell->IsTextKind()) {
          ((VoTableXDataStrElement*)cell)->SetStr(empty);
        } else if (cell->GetBitmapOk()) {
          ((VoTableXDataBitmapElement*)cell)->SetBitMap(nullptr);
        }
      }
      RefreshAll();
      return 1;
    }
    // 'C' or 'V' without Ctrl is swallowed without effect.
    case 'C': {
      if (ControlHeld()) CopyToClipboard(hwnd);
      return 1;
    }
    case 'V': {
      if (ControlHeld()) PasteFromClipboard(hwnd);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

int VoTableXData::OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Enter and TAB never start editing here.
  if (wParam == VK_RETURN || wParam == VK_TAB) return 1;
  VoTableXDataElement* cell = dataList->GetCell(selectRow, selectColumn);
  if (cell == nullptr || cell->GetLocked()) return 1;
  // The cell's keyboard action, if its kind has one; a nonzero result means the drawing changed.
  if (cell->ClickElm()) {
    Draw();
    Repaint();
  }
  // 22 is the character WM_CHAR carries for Ctrl+V. It and the other control characters below 0x20
  // never open the editor.
  const WPARAM kCtrlV = 22;
  if (wParam == kCtrlV || wParam < 0x20 || !cell->GetEditOk() || !cell->IsTextKind()) return 1;
  // The character starts a new text; a number-only or half-width cell keeps it too.
  VoTableXDataStrElement* text = (VoTableXDataStrElement*)cell;
  char empty[] = "";
  // The editor opens, the cell text is emptied, and the typed character is sent on to the editor
  // so it becomes the first character of the new text.
  OpenEditor(text, true);
  text->SetStr(empty);
  if (edit->GetHWND() && IsWindow(hwnd)) SendMessageA(edit->GetHWND(), WM_CHAR, wParam, lParam);
  return 1;
}

int VoTableXData::OnIMEStartComposition(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HIMC himc = ImmGetContext(hwnd);
  bool open = himc && ImmGetOpenStatus(himc);
  // The context is only needed for the open status, so it is released at once.
  if (himc) ImmReleaseContext(hwnd, himc);
  VoTableXDataElement* cell = dataList->GetCell(selectRow, selectColumn);
  // Only an open input method on an editable, unlocked text cell that allows IME and is not
  // number-only opens the editor. Every other case gets the default handling.
  if (open && cell && !cell->GetLocked() && cell->GetEditOk() && cell->IsTextKind()) {
    VoTableXDataStrElement* text = (VoTableXDataStrElement*)cell;
    if (text->GetIMEon() && !text->GetNumberOnly()) {
      char empty[] = "";
      OpenEditor(text, true);
      text->SetStr(empty);
      return 0;
    }
  }
  DefWindowProcA(hwnd, WM_IME_STARTCOMPOSITION, wParam, lParam);
  return 0;
}

void VoTableXData::SetHankakuNyuuryokuEdit() {
  HWND e = edit->GetHWND();
  if (e == nullptr) return;
  HIMC himc = ImmGetContext(e);
  if (himc == nullptr) return;
  DWORD conversion = 0, sentence = 0;
  ImmGetConversionStatus(himc, &conversion, &sentence);
  // A nonzero conversion mode makes the IME open and switch to conversion mode 0 (alphanumeric).
  // Mode 0 is left as it is.
  if (conversion != 0) {
    ImmSetOpenStatus(himc, TRUE);
    ImmSetConversionStatus(himc, 0, 2);
  }
  ImmReleaseContext(e, himc);
}

// ---- clipboard ----

void VoTableXData::CreateClipDataListToDataList(VoStringList* list) {
  // Each selected cell becomes one string with its separator: CR LF after a cell in the last
  // selected column, TAB after any other. Example: a 2×2 selection gives "a\t", "b\r\n", "c\t",
  // "d\r\n".
  int lastColumn = selectList->GetLastColumnNumber();
  for (VoTableSelectNumberElement* e = selectList->GetFirstElm(); e; e = e->GetNextElm()) {
    std::string piece = VoTableXCellText(dataList->GetCell(e->GetRowNum(), e->GetColumnNum()));
    piece += e->GetColumnNum() == lastColumn ? "\r\n" : "\t";
    list->CreateStringElm((char*)piece.c_str());
  }
}

void VoTableXData::CopyToClipboard(HWND hwnd) {
  std::string all;
  {
    int lastColumn = selectList->GetLastColumnNumber();
    for (VoTableSelectNumberElement* e = selectList->GetFirstElm(); e; e = e->GetNextElm()) {
      all += VoTableXCellText(dataList->GetCell(e->GetRowNum(), e->GetColumnNum()));
      all += e->GetColumnNum() == lastColumn ? "\r\n" : "\t";
    }
  }
  // One extra byte for the terminating NUL. The clipboard needs a movable global block.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, all.size() + 1);
  if (block == nullptr) return;
  char* p = (char*)GlobalLock(block);
  if (p == nullptr) {
    GlobalFree(block);
    return;
  }
  memcpy(p, all.c_str(), all.size() + 1);
  GlobalUnlock(block);
  // If the clipboard cannot be opened, nobody owns the block, so it is freed here.
  if (!OpenClipboard(hwnd)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // The clipboard owns the block only once SetClipboardData took it.
  if (SetClipboardData(CF_TEXT, block) == nullptr) GlobalFree(block);
  CloseClipboard();
  // A short flash of the copied cells, then the owner's selection brush again.
  HBRUSH kept = dragBrush;
  dragBrush = GetFocusStcBrush();
  Draw();
  Repaint();
  UpdateWindow(hwnd);
  dragBrush = kept;
  Draw();
  Repaint();
}

void VoTableXData::PasteFromClipboard(HWND hwnd) {
  // Text is preferred when the clipboard holds both text and a bitmap.
  if (IsClipboardFormatAvailable(CF_TEXT)) {
    if (!OpenClipboard(hwnd)) return;
    std::string text;
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data) {
      const char* p = (const char*)GlobalLock(data);
      if (p) {
        // strnlen is bounded by the block size, so text without a terminator does not read past
        // the block.
        size_t cap = GlobalSize(data);
        text.assign(p, strnlen(p, cap));
        GlobalUnlock(data);
      }
    }
    // The text was copied out because the handle is only valid while the clipboard is open; the
    // cells change after closing.
    CloseClipboard();
    if (data == nullptr) return;
    SetClipDataToDataList((char*)text.c_str());
    return;
  }
  if (IsClipboardFormatAvailable(CF_BITMAP)) {
    if (!OpenClipboard(hwnd)) return;
    HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
    if (bitmap) SetClipDataToDataList(bitmap);
    CloseClipboard();
  }
}

void VoTableXData::SetClipDataToDataList(char* text) {
  if (text == nullptr) return;
  std::vector<std::vector<std::string>> lines = SplitClipText(text);
  // Line l goes to row selectRow+l and field f to column selectColumn+f. Example: from (2,3),
  // "a\tb\r\nc" sets (2,3)=a, (2,4)=b and (3,3)=c. Lines past the last row are dropped, and fields
  // past a row's end find no cell.
  for (size_t l = 0; l < lines.size(); ++l) {
    VoTableXDataRow* row = dataList->GetRow(selectRow + (int)l);
    if (row == nullptr) break;
    for (size_t f = 0; f < lines[l].size(); ++f) {
      VoTableXDataElement* cell = row->GetIndexElement(selectColumn + (int)f);
      if (cell == nullptr || !cell->GetStrOk() || !cell->IsTextKind() || !cell->GetEditOk() || cell->GetLocked()) {
        continue;
      }
      VoTableXDataStrElement* s = (VoTableXDataStrElement*)cell;
      // Cells without IME get only the single-byte characters of the field.
      std::string value = s->GetIMEon() ? lines[l][f] : WithoutDoubleByte(lines[l][f]);
      s->SetStr((char*)value.c_str());
    }
  }
  Draw();
  Repaint();
}

void VoTableXData::SetClipDataToDataList(HBITMAP bitmap) {
  VoTableXDataElement* cell = dataList->GetCell(selectRow, selectColumn);
  // Only the current cell takes a bitmap; SetBitMap keeps its own copy of the clipboard's bitmap.
  if (cell == nullptr || !cell->GetBitmapOk() || cell->GetLocked()) return;
  ((VoTableXDataBitmapElement*)cell)->SetBitMap(bitmap);
  Draw();
  Repaint();
}

// ---- dropped files ----

int VoTableXData::OnDropFiles(HWND, WPARAM wParam, LPARAM lParam) {
  HDROP drop = (HDROP)wParam;
  // With a listener window the drop is handed to it untouched.
  if (listener) {
    SendMessageA(listener, WM_DROPFILES, wParam, lParam);
    return 1;
  }
  // Finds the last row whose cell in dragFileStrColumn has text, searching from the end. The files
  // fill the rows after it, one path per row, starting at the first row when no cell has text.
  VoListXElement* after = dataList->GetDummyElement();
  for (VoListXElement* e = dataList->GetLastElement(); e && e != dataList->GetDummyElement(); e = e->GetPrevElement()) {
    VoTableXDataElement* c = ((VoTableXDataRow*)e)->GetIndexElement(dragFileStrColumn);
    if (VoTableXCellText(c)[0] != '\0') {
      after = e;
      break;
    }
  }
  // 0xFFFFFFFF asks for the number of dropped files.
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  VoListXElement* row = after->GetNextElement();
  // Stops when the rows run out. Example: text in rows 1–3, six rows, five files: rows 4–6 get the
  // first three paths.
  for (UINT i = 0; i < count && row; ++i, row = row->GetNextElement()) {
    // The length excludes the NUL, hence the extra byte.
    UINT length = DragQueryFileA(drop, i, nullptr, 0);
    std::vector<char> path(length + 1, '\0');
    DragQueryFileA(drop, i, path.data(), length + 1);
    VoTableXDataElement* c = ((VoTableXDataRow*)row)->GetIndexElement(dragFileStrColumn);
    // The cell cuts the path to its length at a character boundary.
    if (c && c->IsTextKind()) ((VoTableXDataStrElement*)c)->SetStr(path.data());
  }
  DragFinish(drop);
  Draw();
  Repaint();
  return 1;
}
