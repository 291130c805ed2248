// The master-maintenance table's records, its row menu and the marks it sets.
#include "base/VoCompat.h"
#include "table/MasterMenteTable.h"
#include "base/VoSjis.h"
#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

#include <string.h>

namespace {
const char kModifySuffix[] = " 修正";
const char kDeleteSuffix[] = " 削除";
const COLORREF kModifyCr = RGB(0, 0, 255);
const COLORREF kDeleteCr = RGB(255, 0, 0);
}  // namespace

// ---- MMRowElm ----

MMRowElm::MMRowElm() { MMRowElm::initialize(); }
MMRowElm::~MMRowElm() {}

// Clears both links, empties both strings and zeroes the three flags. Both the constructor and the
// list's initialize use this reset.
void MMRowElm::initialize() {
  next = prev = nullptr;
  str[0] = updateStr[0] = '\0';
  writed = update = deleted = 0;
}

void MMRowElm::SetStr(char* text) { VoStrCopyTo(str, text); }
void MMRowElm::SetUpdateStr(char* text) { VoStrCopyTo(updateStr, text); }

// ---- MMRowList ----

MMRowList::MMRowList() : head(new MMRowElm()), last(nullptr) { last = head; }

MMRowList::~MMRowList() {
  Release();
  delete head;
}

// Saves each record's next link before deleting it. Afterwards the sentinel's link is cleared and
// last is reset, so CreateRowElm appends right after the sentinel again.
void MMRowList::Release() {
  MMRowElm* e = head->GetNextElement();
  while (e) {
    MMRowElm* next = e->GetNextElement();
    delete e;
    e = next;
  }
  head->SetNextElement(nullptr);
  last = head;
}

// Resets the sentinel, which drops its link to any records, and points last back at it.
void MMRowList::initialize() {
  head->initialize();
  last = head;
}

// Appends at the tail in constant time through last. The key goes into str and the stored flag
// into writed.
MMRowElm* MMRowList::CreateRowElm(char* key, int stored) {
  MMRowElm* e = new MMRowElm();
  e->SetStr(key);
  e->SetWrited(stored);
  last->SetNextElement(e);
  e->SetPrevElement(last);
  last = e;
  return e;
}

// Counting is 1-based: for n = 3 the loop steps twice from the first record. A value of n below 1,
// or one past the end, gives null.
MMRowElm* MMRowList::GetIndexElement(int n) {
  if (n < 1) return nullptr;
  MMRowElm* e = head->GetNextElement();
  for (int i = 1; e && i < n; ++i) e = e->GetNextElement();
  return e;
}

// The position counter advances with the walk. A record that is not found, including null, gives
// 0.
int MMRowList::GetIndex(MMRowElm* record) {
  int n = 1;
  for (MMRowElm* e = head->GetNextElement(); e; e = e->GetNextElement(), ++n) {
    if (e == record) return n;
  }
  return 0;
}

// ---- MasterMenteTable ----

MasterMenteTable::MasterMenteTable(char* caption, int x, int y, int w, int h)
    : VoTableControlX(caption, x, y, w, h), mmRowList(new MMRowList()), selectRow(nullptr) {
  rowHeader->SetSoatable(0);
}

// selectRow is cleared as well, because it pointed into the list that was just deleted.
MasterMenteTable::~MasterMenteTable() {
  delete mmRowList;
  mmRowList = nullptr;
  selectRow = nullptr;
}

void MasterMenteTable::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("mastermentetable", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, VoWindowInstance(parent), nullptr);
}

int MasterMenteTable::OnRButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // The row under the mouse is used as a 1-based index into the records, so record order must
  // match grid row order.
  MMRowElm* record = mmRowList->GetIndexElement(rowHeader->GetOnMouseRow());
  // Only stored rows (writed nonzero) get the menu. Other clicks are swallowed the same way,
  // returning 1.
  if (record == nullptr || !record->GetWrited()) return 1;
  selectRow = record;
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(kMasterMenteMenu));
  if (menu == nullptr) return 1;
  POINT pt;
  GetCursorPos(&pt);
  // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed, instead of
  // posting WM_COMMAND. The menu opens 10 pixels right of and below the cursor.
  int command = (int)TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, pt.x + 10,
                                    pt.y + 10, 0, hwnd, nullptr);
  DestroyMenu(menu);
  // The window may have been destroyed during the modal menu loop. The sent WM_COMMAND reaches
  // OnCommand, which calls MarkChosenRow.
  if (command != 0 && IsWindow(hwnd)) SendMessageA(hwnd, WM_COMMAND, command, 0);
  return 1;
}

void MasterMenteTable::MarkChosenRow(int command) {
  // The row right-clicked, found through its record: the pointer may have moved since.
  int position = mmRowList->GetIndex(selectRow);
  // Zero means selectRow is null or is no longer in the list.
  if (position == 0) return;
  bool remove = command == kMasterMenteDelete;
  const char* suffix = remove ? kDeleteSuffix : kModifySuffix;
  COLORREF colour = remove ? kDeleteCr : kModifyCr;
  char name[kHeaderNameSize];
  // Keeps room for the suffix and the terminator. With 64 bytes and a suffix of s bytes, at most
  // 63 - s bytes of the key are copied.
  size_t room = sizeof(name) - 1 - strlen(suffix);
  VoStrCopyN(name, sizeof(name), selectRow->GetStr(), room);
  VoStrAppend(name, sizeof(name), suffix);
  RowHeaderElement* header = (RowHeaderElement*)GetRowHeaderList()->GetIndexElement(position);
  if (header) {
    header->SetStr(name);
    header->SetDefFColor(colour);
  }
  // Cells of a deleted row are locked against editing. Choosing modify unlocks them again.
  VoTableXDataRow* row = GetDataList()->GetRow(position);
  for (VoTableXDataElement* c = row ? row->GetFirstElement() : nullptr; c;
       c = (VoTableXDataElement*)c->GetNextElement()) {
    c->SetDefFColor(colour);
    c->SetLocked(remove ? 1 : 0);
  }
  // The two flags are set as opposites, so a later choice replaces an earlier one.
  selectRow->SetDeleted(remove ? 1 : 0);
  selectRow->SetUpdate(remove ? 0 : 1);
  // Both the cells and the row header changed, so both are redrawn.
  data->Draw();
  if (data->GetHWND()) InvalidateRect(data->GetHWND(), nullptr, FALSE);
  rowHeader->Draw();
  if (rowHeader->GetHWND()) InvalidateRect(rowHeader->GetHWND(), nullptr, FALSE);
}

int MasterMenteTable::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The grid's handling passes every other id to the parent already: each id reaches it once.
  int rc = VoTableControlX::OnCommand(hwnd, wParam, lParam);
  int id = LOWORD(wParam);
  if (id == kMasterMenteModify || id == kMasterMenteDelete) MarkChosenRow(id);
  return rc;
}

// ---- MasterMenteTableControl ----

MasterMenteTableControl::MasterMenteTableControl(char* caption, int x, int y, int w, int h)
    : VoBitMapControl(caption, x, y, w, h), table(nullptr) {
  // A writable empty buffer, because the constructor takes a non-const char pointer.
  char empty[] = "";
  table = new MasterMenteTable(empty, 0, 0, 0, 0);
}

MasterMenteTableControl::~MasterMenteTableControl() { VoDestroyAndDelete(table); }

void MasterMenteTableControl::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("mastermentetablecontrol", caption, WS_CHILD | WS_VISIBLE, left, top, width, height,
                               parent, hMenu, VoWindowInstance(parent), nullptr);
}
