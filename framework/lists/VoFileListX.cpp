// The local file list and its shell operations. The clipboard gets a DROPFILES block sized
// exactly from the paths; the drag hands the shell its own data object for the first file
// and our TDropSource; deletion goes through SHFileOperationA one path at a time so that
// one failing path does not stop the others.
#include "base/VoCompat.h"
#include "lists/VoFileListX.h"
#include "base/TDropSource.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"

#include <string.h>
#include <vector>

namespace {

const size_t kPathSize = VoFileListXElement::kTextSize;
// DROPFILES header (20 bytes), the list's terminating NUL and one spare byte.
const size_t kDropExtra = 22;
const DWORD kDropFilesHeader = 20;
static_assert(sizeof(DROPFILES) == kDropFilesHeader, "DROPFILES layout");
// Another program may hold the clipboard for a moment after its own copy.
const int kClipboardOpenTries = 5;
const DWORD kClipboardRetryMs = 20;
const FILEOP_FLAGS kRecycleFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;

void DestroyEntryIcon(VoListXElement* element) {
  VoFileListXElement* entry = static_cast<VoFileListXElement*>(element);
  if (entry->GetIcon() != nullptr) {
    DestroyIcon(entry->GetIcon());
    entry->SetIcon(nullptr);
  }
}

typedef char* (VoFileListXElement::*KeyGetter)();

// Insertion sort: every entry moves towards the front past the earlier entries that must
// follow it; equal keys never pass each other, so the sort is stable.
void InsertionSort(VoFileListX* list, KeyGetter key, int ascending) {
  VoListXElement* sentinel = list->GetDummyElement();
  VoListXElement* first = list->GetFirstElement();
  if (first == nullptr) return;
  VoListXElement* e = first->GetNextElement();
  while (e != nullptr) {
    VoListXElement* next = e->GetNextElement();
    char* eKey = (static_cast<VoFileListXElement*>(e)->*key)();
    VoListXElement* target = nullptr;
    for (VoListXElement* p = e->GetPrevElement(); p != nullptr && p != sentinel; p = p->GetPrevElement()) {
      int rc = lstrcmpA((static_cast<VoFileListXElement*>(p)->*key)(), eKey);
      bool mustFollow = ascending ? rc > 0 : rc < 0;
      if (!mustFollow) break;
      target = p;
    }
    if (target != nullptr) list->Insert(e, target);
    e = next;
  }
}

// Shift-JIS to UTF-16 in the thread's ANSI code page; empty on failure.
std::vector<wchar_t> ToWide(const char* text, size_t length) {
  std::vector<wchar_t> wide;
  int n = MultiByteToWideChar(CP_ACP, 0, text, (int)length, nullptr, 0);
  if (n <= 0) return wide;
  wide.resize((size_t)n + 1, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, (int)length, wide.data(), n);
  return wide;
}

}  // namespace

VoFileListX::VoFileListX() {}

VoFileListX::~VoFileListX() {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) DestroyEntryIcon(e);
}

void VoFileListX::Release() {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) DestroyEntryIcon(e);
  VoListX::Release();
}

void VoFileListX::DeleteElm(VoListXElement* element) {
  if (element == nullptr) return;
  DestroyEntryIcon(element);
  VoListX::DeleteElm(element);
}

VoFileListXElement* VoFileListX::CreateElm() {
  VoFileListXElement* entry = new VoFileListXElement();
  AppendElement(entry);
  return entry;
}

VoFileListXElement* VoFileListX::CreateElm(VoFileListXElement* source) {
  VoFileListXElement* entry = CreateElm();
  if (source == nullptr) return entry;
  entry->SetFileName(source->GetFileName());
  entry->SetFilePath(source->GetFilePath());
  entry->SetParentFolder(source->GetParentFolder());
  entry->SetFileSize(source->GetFileSize());
  entry->SetFileSizeInt64(source->GetFileSizeInt64());
  entry->SetKousinbi(source->GetKousinbi());
  entry->isFolder(source->isFolder());
  entry->SetModifiTime(source->GetModifiTime());
  if (source->GetIcon() != nullptr) entry->SetIcon(CopyIcon(source->GetIcon()));
  return entry;
}

VoTmpFileListXElement* VoFileListX::CreateTmpElm() {
  VoTmpFileListXElement* entry = new VoTmpFileListXElement();
  AppendElement(entry);
  return entry;
}

VoCopyFileListXElement* VoFileListX::CreateCopyElm() {
  VoCopyFileListXElement* entry = new VoCopyFileListXElement();
  AppendElement(entry);
  return entry;
}

VoFileListXElement* VoFileListX::SearchFilePath(char* path) {
  if (path == nullptr) return nullptr;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoFileListXElement* entry = static_cast<VoFileListXElement*>(e);
    if (lstrcmpA(entry->GetFilePath(), path) == 0) return entry;
  }
  return nullptr;
}

VoFileListXElement* VoFileListX::SearchFileElm(char* name) {
  if (name == nullptr) return nullptr;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoFileListXElement* entry = static_cast<VoFileListXElement*>(e);
    if (lstrcmpA(entry->GetFileName(), name) == 0) return entry;
  }
  return nullptr;
}

void VoFileListX::InsertableSortFileName(int ascending) {
  InsertionSort(this, &VoFileListXElement::GetFileName, ascending);
}

void VoFileListX::InsertableSortFileKousinbi(int ascending) {
  InsertionSort(this, &VoFileListXElement::GetKousinbi, ascending);
}

void VoFileListX::InsertableSortFileSize(int ascending) {
  InsertionSort(this, &VoFileListXElement::GetFileSize, ascending);
}

int VoFileListX::WriteClipFile(HWND owner) {
  size_t size = kDropExtra;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    size_t length = strnlen(static_cast<VoFileListXElement*>(e)->GetFilePath(), kPathSize - 1);
    // An empty path would read as the end of the list and hide the paths after it.
    if (length > 0) size += length + 1;
  }

  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  char* block = memory != nullptr ? static_cast<char*>(GlobalLock(memory)) : nullptr;
  if (block == nullptr) {
    if (memory != nullptr) GlobalFree(memory);
    MessageBoxA(VoModalOwner(owner), "GlobalAlloc Error", "WriteClipFile", MB_OK);
    return -1;
  }
  DROPFILES* header = reinterpret_cast<DROPFILES*>(block);
  header->pFiles = kDropFilesHeader;
  header->pt.x = 0;
  header->pt.y = 0;
  header->fNC = FALSE;
  header->fWide = FALSE;
  size_t offset = kDropFilesHeader;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    const char* path = static_cast<VoFileListXElement*>(e)->GetFilePath();
    size_t length = strnlen(path, kPathSize - 1);
    if (length == 0) continue;
    memcpy(block + offset, path, length);
    offset += length + 1;  // the NUL is already there (zero-filled)
  }
  GlobalUnlock(memory);

  BOOL opened = FALSE;
  for (int attempt = 0; attempt < kClipboardOpenTries && !opened; ++attempt) {
    if (attempt > 0) Sleep(kClipboardRetryMs);
    opened = OpenClipboard(owner);
  }
  if (!opened) {
    GlobalFree(memory);
    MessageBoxA(VoModalOwner(owner), "Clipbord Open Error", "Copy & Paste", MB_OK);
    return -1;
  }
  EmptyClipboard();
  HANDLE placed = SetClipboardData(CF_HDROP, memory);
  CloseClipboard();
  if (placed == nullptr) {
    // The clipboard did not take the memory, so it is still ours to free.
    GlobalFree(memory);
    return -1;
  }
  return 0;
}

int VoFileListX::WriteClipFileDrop(HWND owner) {
  WriteClipFile(owner);
  VoFileListXElement* first = static_cast<VoFileListXElement*>(GetFirstElement());
  if (first == nullptr) return -1;

  // DoDragDrop needs OLE on this thread; a nested initialisation is harmless and balanced.
  HRESULT oleRc = OleInitialize(nullptr);
  int rc = -1;
  IDataObject* data = GetFilePathDataObject(first->GetFilePath());
  if (data != nullptr) {
    TDropSource* source = new TDropSource();
    source->AddRef();
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data, source, DROPEFFECT_COPY, &effect);
    source->Release();
    data->Release();
    rc = 0;
  }
  if (SUCCEEDED(oleRc)) OleUninitialize();
  return rc;
}

void VoFileListX::RemoveFile() {
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    const char* path = static_cast<VoFileListXElement*>(e)->GetFilePath();
    size_t length = strnlen(path, kPathSize - 1);
    if (length == 0) continue;
    char from[kPathSize + 1];  // double-NUL-terminated source list
    memset(from, 0, sizeof(from));
    memcpy(from, path, length);
    SHFILEOPSTRUCTA op;
    memset(&op, 0, sizeof(op));
    op.hwnd = nullptr;
    op.wFunc = FO_DELETE;
    op.pFrom = from;
    op.pTo = nullptr;
    op.fFlags = kRecycleFlags;
    SHFileOperationA(&op);
  }
}

IDataObject* GetFilePathDataObject(char* path) {
  if (path == nullptr) return nullptr;
  size_t length = strnlen(path, kPathSize);
  if (length == 0 || length >= kPathSize) return nullptr;  // not a path this library makes
  const char* slash = VoSjisFindLastChar(path, '\\');
  if (slash == nullptr || slash[1] == '\0') return nullptr;
  size_t folderLength = (size_t)(slash - path);
  // "C:\name": the folder is the drive's root, which needs its backslash.
  if (folderLength == 2 && path[1] == ':') folderLength = 3;
  std::vector<wchar_t> folder = ToWide(path, folderLength);
  std::vector<wchar_t> name = ToWide(slash + 1, strlen(slash + 1));
  if (folder.empty() || name.empty()) return nullptr;

  IShellFolder* desktop = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop)) || desktop == nullptr) return nullptr;
  IDataObject* data = nullptr;
  LPITEMIDLIST folderIds = nullptr;
  IShellFolder* folderObject = nullptr;
  LPITEMIDLIST itemIds = nullptr;
  if (SUCCEEDED(desktop->ParseDisplayName(nullptr, nullptr, folder.data(), nullptr, &folderIds, nullptr)) &&
      SUCCEEDED(
          desktop->BindToObject(folderIds, nullptr, __uuidof(IShellFolder), reinterpret_cast<void**>(&folderObject))) &&
      SUCCEEDED(folderObject->ParseDisplayName(nullptr, nullptr, name.data(), nullptr, &itemIds, nullptr))) {
    LPCITEMIDLIST items[1] = {itemIds};
    if (FAILED(folderObject->GetUIObjectOf(nullptr, 1, items, __uuidof(IDataObject), nullptr,
                                           reinterpret_cast<void**>(&data)))) {
      data = nullptr;
    }
  }
  if (itemIds != nullptr) CoTaskMemFree(itemIds);
  if (folderObject != nullptr) folderObject->Release();
  if (folderIds != nullptr) CoTaskMemFree(folderIds);
  desktop->Release();
  return data;
}
