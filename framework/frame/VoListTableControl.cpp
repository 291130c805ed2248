// The list views and their label editing.
#include "base/VoCompat.h"
#include "frame/VoListTableControl.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

#include <cstdio>
#include <cstring>

namespace {
// Edited labels are cut to 63 bytes plus the terminator.
const int kLabelBytes = 63;

// Shows GetLastError as a decimal number in a message box; CreateList, InsItem and InsSubItem call
// it on failure.
void ShowListError() {
  char number[16];
  snprintf(number, sizeof number, "%lu", GetLastError());
  MessageBoxA(VoModalOwner(nullptr), number, "CreateWindowEx:error", MB_OK);
}

// The edit control of the label edit under way; one edit runs at a time.
HWND g_labelEdit = nullptr;
}  // namespace

VoListTableControl::VoListTableControl(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), imageList(nullptr) {
  // Both records are reused by later calls, so fields a call does not set stay zero.
  memset(&column, 0, sizeof column);
  memset(&item, 0, sizeof item);
}

void VoListTableControl::CreateList(HWND parent, int id, DWORD style, DWORD exStyle) {
  hMenu = (HMENU)(INT_PTR)id;
  InitCommonControls();
  hWnd = CreateWindowExA(0, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT | style, left, top, width, height,
                         parent, hMenu, VoWindowInstance(parent), nullptr);
  // On failure hWnd stays null, so the image and style helpers and GetRowsCount then do nothing.
  if (hWnd == nullptr) {
    ShowListError();
    return;
  }
  (void)exStyle;
}

void VoListTableControl::InstallImages(std::initializer_list<HICON> icons, int initial, int grow) {
  if (hWnd == nullptr) return;
  // 16 by 16 masked images, room for initial and growing by grow; icons are added in order, so
  // their positions are the image indexes rows use.
  imageList = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR32, initial, grow);
  for (HICON icon : icons) ImageList_AddIcon(imageList, icon);
  SendMessageA(hWnd, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)imageList);
}

namespace {
void AddExStyles(HWND hwnd, DWORD exStyle) {
  if (hwnd == nullptr) return;
  // The current extended styles are read and ORed with the new ones, so earlier ones stay.
  DWORD current = (DWORD)SendMessageA(hwnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
  SendMessageA(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, current | exStyle);
}
}  // namespace

void VoListTableControl::Show(HWND parent, int id) {
  CreateList(parent, id, 0, 0);
  AddExStyles(hWnd, LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
}

// index is both the insertion position and the subitem number, so column 2 shows subitem 2's text.
void VoListTableControl::InsColumn(char* text, int width, int index, int format) {
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  column.fmt = format;
  column.cx = width;
  column.pszText = text;
  column.iSubItem = index;
  SendMessageA(hWnd, LVM_INSERTCOLUMNA, index, (LPARAM)&column);
}

// Fills the shared item record from the arguments; state, stateMask and textMax are ignored, and
// the record's state fields stay zero.
int VoListTableControl::InsItem(unsigned mask, int itemIndex, int subItem, unsigned, unsigned, char* text, int,
                                int image, long param) {
  item.mask = mask;
  item.iItem = itemIndex;
  item.iSubItem = subItem;
  item.pszText = text;
  item.iImage = image;
  item.lParam = param;
  // The list view returns the row's index, which may differ from itemIndex, or -1, which brings up
  // the error box and is returned.
  int at = (int)SendMessageA(hWnd, LVM_INSERTITEMA, 0, (LPARAM)&item);
  if (at == -1) ShowListError();
  return at;
}

void VoListTableControl::InsSubItem(unsigned mask, int itemIndex, int subItem, unsigned, unsigned, char* text, int,
                                    int image, long) {
  // A local record, so the shared item record keeps what InsItem set; param is ignored.
  LVITEMA cell;
  memset(&cell, 0, sizeof cell);
  cell.mask = mask;
  cell.iItem = itemIndex;
  cell.iSubItem = subItem;
  cell.pszText = text;
  cell.iImage = image;
  // LVM_SETITEMA returns zero on failure, for example for a row that does not exist.
  if (!SendMessageA(hWnd, LVM_SETITEMA, 0, (LPARAM)&cell)) ShowListError();
}

int VoListTableControl::GetRowsCount() { return hWnd ? (int)SendMessageA(hWnd, LVM_GETITEMCOUNT, 0, 0) : 0; }

// Scans every row in order, comparing the column's text case-sensitively; texts are read cut to
// 260 bytes, so only that much of a cell is compared.
int VoListTableControl::GetIndexStr(int columnIndex, char* text) {
  int rows = GetRowsCount();
  for (int r = 0; r < rows; ++r) {
    char cell[kCellTextSize] = "";
    LVITEMA get;
    memset(&get, 0, sizeof get);
    get.iSubItem = columnIndex;
    get.pszText = cell;
    get.cchTextMax = sizeof cell;
    SendMessageA(hWnd, LVM_GETITEMTEXTA, r, (LPARAM)&get);
    if (lstrcmpA(cell, text) == 0) return r;
  }
  return -1;
}

int VoListTableControl::GetIndexStr(int columnIndex, int row, char* out) {
  // The column count comes from the header control, 0 with no list view, so every call then
  // returns -1.
  HWND header = hWnd ? (HWND)SendMessageA(hWnd, LVM_GETHEADER, 0, 0) : nullptr;
  int columns = header ? (int)SendMessageA(header, HDM_GETITEMCOUNT, 0, 0) : 0;
  // With 3 rows and 2 columns, row 3 or column 2 is out of range.
  if (row < 0 || row >= GetRowsCount() || columnIndex < 0 || columnIndex >= columns) return -1;
  char cell[kCellOutSize] = "";
  LVITEMA get;
  memset(&get, 0, sizeof get);
  get.iSubItem = columnIndex;
  get.pszText = cell;
  get.cchTextMax = sizeof cell;
  SendMessageA(hWnd, LVM_GETITEMTEXTA, row, (LPARAM)&get);
  VoStrCopy(out, kCellOutSize, cell);
  return 1;
}

// ---- VoListTableCheckControl ----

VoListTableCheckControl::VoListTableCheckControl(char* caption, int x, int y, int width, int height)
    : VoListTableControl(caption, x, y, width, height) {}

void VoListTableCheckControl::Show(HWND parent, int id) {
  // LVS_EDITLABELS allows label editing, handled in OnNotify; no header dragging here.
  CreateList(parent, id, LVS_EDITLABELS, 0);
  AddExStyles(hWnd, LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
}

int VoListTableCheckControl::InsItem(unsigned mask, int itemIndex, int subItem, unsigned state, unsigned stateMask,
                                     char* text, int textMax, int image, long param, int checked) {
  int at = VoListTableControl::InsItem(mask, itemIndex, subItem, state, stateMask, text, textMax, image, param);
  if (at < 0) return at;
  // The mark goes to the row the list view really inserted, which a sorted list may place
  // elsewhere than asked.
  LVITEMA mark;
  memset(&mark, 0, sizeof mark);
  mark.stateMask = LVIS_STATEIMAGEMASK;
  // State image 2 is the ticked box and 1 the empty one.
  mark.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageA(hWnd, LVM_SETITEMSTATE, at, (LPARAM)&mark);
  return at;
}

int VoListTableCheckControl::OnNotify(HWND hwnd, WPARAM, LPARAM lParam) {
  NMHDR* header = (NMHDR*)lParam;
  if (header == nullptr) return 1;
  if (header->code == LVN_BEGINLABELEDITA) {
    // The edit control is kept so the end of the edit can read its text.
    g_labelEdit = (HWND)SendMessageA(hwnd, LVM_GETEDITCONTROL, 0, 0);
  } else if (header->code == LVN_ENDLABELEDITA) {
    NMLVDISPINFOA* info = (NMLVDISPINFOA*)lParam;
    // A cancelled edit (Escape) hands no text: the row keeps the one it had.
    if (info->item.pszText != nullptr && g_labelEdit != nullptr) {
      char whole[kCellOutSize] = "";
      // The text is read from the edit control itself, up to 263 bytes, then cut to at most 63 in
      // text.
      GetWindowTextA(g_labelEdit, whole, sizeof whole);
      char text[kLabelBytes + 1];
      VoStrCopy(text, sizeof text, whole);
      LVITEMA set;
      memset(&set, 0, sizeof set);
      set.iSubItem = 0;
      set.pszText = text;
      // Only column 0 of the edited row is set.
      SendMessageA(hwnd, LVM_SETITEMTEXTA, info->item.iItem, (LPARAM)&set);
    }
    // Cleared after every end, cancelled or not, ready for the next edit.
    g_labelEdit = nullptr;
  }
  return 1;
}

// ---- the file variants ----

VoFileListTableControl::VoFileListTableControl(char* caption, int x, int y, int width, int height)
    : VoListTableCheckControl(caption, x, y, width, height) {}

void VoFileListTableControl::Show(HWND parent, int id) {
  CreateList(parent, id, 0, 0);
  // Image 0 is the closed folder, 1 the file, 2 the drive.
  InstallImages({GetCloseFolderIcon(), GetFileIcon(), GetDriveIcon()}, 3, 3);
  AddExStyles(hWnd, LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
}

VoFtpFileListTableControl::VoFtpFileListTableControl(char* caption, int x, int y, int width, int height)
    : VoListTableControl(caption, x, y, width, height) {}

void VoFtpFileListTableControl::Show(HWND parent, int id) {
  CreateList(parent, id, 0, 0);
  // Folder and file only, no drive, and no check boxes.
  InstallImages({GetCloseFolderIcon(), GetFileIcon()}, 2, 2);
  AddExStyles(hWnd, LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
}

VoFileListNoCheckControl::VoFileListNoCheckControl(char* caption, int x, int y, int width, int height)
    : VoListTableControl(caption, x, y, width, height) {}

void VoFileListNoCheckControl::Show(HWND parent, int id) {
  // Like the file list but bordered and without check boxes.
  CreateList(parent, id, WS_BORDER, 0);
  InstallImages({GetCloseFolderIcon(), GetFileIcon(), GetDriveIcon()}, 3, 3);
  AddExStyles(hWnd, LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
}
