// The file explorer panel and its two canvas forms. The folder scan, the sorting, the clipboard
// format and the recycle bin belong to the file list; the rows and headers are canvas elements.
// Rows are rebuilt from the file list after every change, so the selection (kept in the area's
// file selection list as copies of the entries) starts afresh with them.
#include "base/VoCompat.h"
#include "data/files/VoFileExproler.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "canvas/VoElementTheme.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelLabelElements.h"
#include "data/files/VoFolderScan.h"
#include "data/files/VoPanelFileExpRowElement.h"
#include "frame/VoOwnedWindow.h"
#include "lists/VoFileListX.h"
#include "lists/VoStringListX.h"
#include "text/VoPathText.h"
#include "window/VoPanelControlWrapList.h"

namespace {
char kNoCaption[] = "";
char kNameText[] = "名前";
char kKousinText[] = "更新日時";
char kSizeText[] = "サイズ";
const char kRowClassName[] = "VoPanelFileExpRowElement";
const COLORREF kTopBackCr = RGB(244, 244, 244);
const int kKousinWidth = 100;
const int kSizeWidth = 70;
// The name column takes what the two others leave of the width.
const int kNameWidthLess = kKousinWidth + kSizeWidth;
const int kHeaderPoints = 9;
const unsigned kHeaderFormat = 0x8025;  // centred both ways, one line, end ellipsis
const unsigned kHeaderVIchi = 4;
const unsigned kHeaderHIchi = 1;
const int kRowStep = 25;  // the vertical bar's step: one row

// Release frees the entries and initialize leaves the list empty and usable again, so a refill
// starts from nothing.
void EmptyList(VoFileListX* list) {
  list->Release();
  list->initialize();
}

void EmptyList(VoPanelControlWrapList* list) {
  list->Release();
  list->initialize();
}
}  // namespace

// ==== the top strip ====

VoFileExprolerTop::VoFileExprolerTop(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli) {
  // The strip's default background is a light grey, set apart from the themed headers of the list
  // below.
  area->GetBackGroundC()->SetDefCr(kTopBackCr);
}

VoFileExprolerTop::~VoFileExprolerTop() {}

void VoFileExprolerTop::Show(HWND parent, int id) { ShowAs("VoFileExprolerTop", parent, id); }

// ==== the list ====

VoFileExprolerBottom::VoFileExprolerBottom(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      apliElm(apli),
      nameHeader(nullptr),
      kousinHeader(nullptr),
      sizeHeader(nullptr),
      fileList(new VoFileListX()),
      rowList(new VoPanelControlWrapList()),
      okList(new VoStringListX()),
      rMenu(kVoExplorerRowMenu),
      sortDirection(1) {
  // An empty current means no folder is shown yet; Reload and CopyAccepted check for this before
  // reading or copying.
  current[0] = '\0';
  // The area is made first because PreapareCreateControl places headers and rows on it and empties
  // its selection list.
  CreateVoTableCPXArea();
  PreapareCreateControl();
}

VoFileExprolerBottom::~VoFileExprolerBottom() {
  delete rowList;
  delete fileList;
  delete okList;
}

void VoFileExprolerBottom::Show(HWND parent, int id) { ShowAs("VoFileExprolerBottom", parent, id); }

int VoFileExprolerBottom::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  // Shell drops on this window arrive as WM_DROPFILES and are handled by OnDropFiles.
  DragAcceptFiles(hwnd, TRUE);
  HWND areaWindow = area->GetHWND();
  // Headers and rows made in the constructor had no area window to show on, so every element is
  // shown here.
  VoForEachElement(elmList, [areaWindow](VoPanelControlElement* e) { e->Show(areaWindow, 1); });
  return 1;
}

void VoFileExprolerBottom::SetRMenu(int menu) { rMenu = menu; }

int VoFileExprolerBottom::SetCurrent(char* path) {
  // One byte is kept for the terminator: a 255-character path fits, and a 256-character one is
  // refused without touching the shown folder.
  if (!path || strlen(path) >= sizeof(current)) return 0;
  VoStrCopyTo(current, path);
  // SetCurrentVoFileListX appends, so the old entries go first.
  EmptyList(fileList);
  SetCurrentVoFileListX(fileList, current);
  return 1;
}

void VoFileExprolerBottom::PreapareCreateControl() {
  InitControl();
  EmptyList(rowList);
  // The rows are new: nothing of the old ones stays chosen.
  EmptyList(area->GetSelectVoFileListX());
  verticalBar->SetSridMovePower(kRowStep);
  HWND areaWindow = area->GetHWND();
  // Each new header is written back through these pointers into the fields that LayOut and
  // OnCommand compare against.
  VoPanelColumnHeaderLabelElement** headers[] = {&nameHeader, &kousinHeader, &sizeHeader};
  char* captions[] = {kNameText, kKousinText, kSizeText};
  for (int i = 0; i < 3; ++i) {
    VoPanelColumnHeaderLabelElement* h = CreateVoPanelColumnHeaderLabelElement(kNoCaption, 0, 0, 0, 0);
    Fontable* font = h->GetFontable();
    font->SetFontSize(kHeaderPoints);
    font->SetFormat(kHeaderFormat);
    font->SetVIchi(kHeaderVIchi);
    font->SetHIchi(kHeaderHIchi);
    // Without a theme, the headers keep their default colours.
    if (const VoElementTheme* theme = VoThemeOf(apliElm)) {
      h->GetBackGroundC()->SetDefCr(theme->panel2Cr(apliElm));
      h->GetPenC()->SetDefCr(theme->panelInPanelCr(apliElm));
    }
    // The headers stay at the top while the rows scroll; their widths are the explorer's.
    area->AddFixRowControlNonResize(h);
    h->SetListener(this);
    // Before the window exists, areaWindow is null and OnCreate shows them later.
    if (areaWindow) h->Show(areaWindow, 1);
    h->SetCaption(captions[i]);
    *headers[i] = h;
  }
  // There is one row per entry, in the list's present order, so a rebuild after sorting shows the
  // sorted order.
  for (VoListXElement* n = fileList->GetFirstElement(); n; n = n->GetNextElement()) {
    VoPanelFileExpRowElement* row = CreateVoPanelFileExpRowElement(kNoCaption, 0, 0, 0, 0);
    row->SetRMenu(rMenu);
    // The row points into fileList's entries, which is why rows are rebuilt every time fileList is
    // emptied and refilled.
    row->SetVoFileListXElement(static_cast<VoFileListXElement*>(n));
    if (areaWindow) row->Show(areaWindow, 1);
    rowList->AddVoPanelControlWrapElement(row);
  }
}

int VoFileExprolerBottom::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  LayOut();
  return 1;
}

void VoFileExprolerBottom::LayOut() {
  AdjustControl();
  // AdjustControl runs even without a window; the placing below needs the client rectangle.
  if (!hWnd) return;
  RECT r;
  GetClientRect(hWnd, &r);
  area->SetDrawSukimaTop(0);
  area->SetDrawSukimaLeft(0);
  // The name header gets the width the two fixed columns leave: for a client width of 500 it is
  // 500 - 170 = 330, and each following header starts one pixel past the previous right edge.
  nameHeader->Move(r.left, r.top, r.right - kNameWidthLess, kVoExplorerBand, 0);
  kousinHeader->Move(nameHeader->GetRight() + 1, nameHeader->GetTop(), kKousinWidth, kVoExplorerBand, 0);
  sizeHeader->Move(kousinHeader->GetRight() + 1, nameHeader->GetTop(), kSizeWidth, kVoExplorerBand, 0);
  area->SetFixTop(nameHeader->GetBottom());
  // Rows stack from just under the headers, each starting at the bottom of the one before, and
  // each takes its column widths from the headers.
  int y = nameHeader->GetBottom() + 1;
  VoForEachWrapped(rowList, [&](VoPanelControlElement* e) {
    VoPanelFileExpRowElement* row = static_cast<VoPanelFileExpRowElement*>(e);
    row->Move(nameHeader->GetLeft(), y, r.right, kVoExplorerBand, 0);
    row->SetNameWidth(nameHeader->GetWidth());
    row->SetKousinWidth(kousinHeader->GetWidth());
    row->SetSizeWidth(sizeHeader->GetWidth());
    y = row->GetBottom();
  });
  // The scroll range comes from the lowest bottom of any element on the form. With no elements,
  // the range and view height are left as they were.
  int lowest = 0;
  VoForEachElement(elmList, [&lowest](VoPanelControlElement* e) {
    if (e->GetBottom() > lowest) lowest = e->GetBottom();
  });
  if (elmList->GetCount() > 0) {
    SetViewHeight(area->GetDrawSukimaTop() + lowest);
    AdjustControl();
    verticalBar->SetMaxRimit(lowest - area->GetDrawSukimaTop());
    verticalBar->SriderPositionUpdate();
  }
  RedrawArea();
}

void VoFileExprolerBottom::Reload() {
  EmptyList(fileList);
  // With no folder shown, the list stays empty and so no rows are made.
  if (current[0]) SetCurrentVoFileListX(fileList, current);
  PreapareCreateControl();
  LayOut();
}

bool VoFileExprolerBottom::Accepts(const char* path) {
  if (okList->GetCount() == 0) return true;
  for (VoStringXElement* e = okList->GetFirstElement(); e; e = static_cast<VoStringXElement*>(e->GetNextElement())) {
    // A part matches anywhere in the path, so ".csv" also lets "a.csv.bak" through.
    if (VoSjisStrStr(path, e->GetStr())) return true;
  }
  return false;
}

void VoFileExprolerBottom::CopyAccepted(const char* path) {
  // Nowhere to copy to before a folder is shown.
  if (!current[0] || !Accepts(path)) return;
  char full[MAX_PATH];
  char* name = nullptr;
  DWORD n = GetFullPathNameA(path, sizeof(full), full, &name);
  // A zero return is a failure. A return of at least the buffer size is the size needed, so the
  // path did not fit. A path ending in a separator gives no name part.
  if (n == 0 || n >= sizeof(full) || !name || !*name) return;
  char target[MAX_PATH];
  if (!VoJoinPath(target, sizeof(target), current, name)) return;
  // A file that cannot be copied is passed over; the others still come.
  CopyFileA(path, target, FALSE);
}

void VoFileExprolerBottom::ClearSelection() {
  EmptyList(area->GetSelectVoFileListX());
  VoForEachWrapped(rowList, [](VoPanelControlElement* e) { e->isSelection(0); });
}

void VoFileExprolerBottom::SelectRow(VoPanelFileExpRowElement* row, bool keepOthers) {
  // Without Ctrl, a click replaces the selection; with it, the row is added.
  if (!keepOthers) ClearSelection();
  VoFileListXElement* entry = row->GetVoFileListXElement();
  row->isSelection(1);
  VoFileListX* chosen = area->GetSelectVoFileListX();
  // A row chosen twice stays one entry, or its file would be copied or deleted twice.
  if (entry && !chosen->SearchFilePath(entry->GetFilePath())) chosen->CreateElm(entry);
}

void VoFileExprolerBottom::DeleteChosen() {
  // Deleting acts only with the mouse on a row, recognised by its class name. That row joins the
  // selection, so right-clicking an unchosen row deletes it together with the rows already chosen.
  VoPanelControlElement* under = area->GetMouseOnElement();
  if (!under || strcmp(under->GetMyClassName(), kRowClassName) != 0) return;
  SelectRow(static_cast<VoPanelFileExpRowElement*>(under), true);
  VoFileListX* chosen = area->GetSelectVoFileListX();
  char question[320];
  VoFileListXElement* first = static_cast<VoFileListXElement*>(chosen->GetFirstElement());
  // One chosen entry is named in the question; more are counted.
  if (chosen->GetCount() == 1 && first) {
    snprintf(question, sizeof(question), "「%s」をごみ箱に移動します。よろしいですか？", first->GetFileName());
  } else {
    snprintf(question, sizeof(question), "選択した %d 個の項目をごみ箱に移動します。よろしいですか？",
             chosen->GetCount());
  }
  // The row just added shows as selected while the question is open.
  RedrawArea();
  // The default button is No; any answer but Yes leaves the files where they are.
  if (MessageBoxA(VoModalOwner(hWnd), question, "確認", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return;
  chosen->RemoveFile();
  // Reload also empties the selection, because PreapareCreateControl clears it.
  Reload();
}

void VoFileExprolerBottom::PasteClipboard() {
  // Without file data on the clipboard, or when it cannot be opened, nothing is copied and the
  // list is not reloaded.
  if (!IsClipboardFormatAvailable(CF_HDROP) || !OpenClipboard(hWnd)) return;
  HDROP drop = (HDROP)GetClipboardData(CF_HDROP);
  if (drop) {
    // Index 0xFFFFFFFF asks DragQueryFileA for the number of files instead of a name.
    UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      char path[MAX_PATH];
      // A path the buffer cannot hold whole is passed over.
      if (DragQueryFileA(drop, i, nullptr, 0) >= sizeof(path)) continue;
      if (DragQueryFileA(drop, i, path, sizeof(path)) > 0) CopyAccepted(path);
    }
  }
  // The clipboard still owns the drop: it is not finished here.
  CloseClipboard();
  Reload();
}

int VoFileExprolerBottom::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  switch (LOWORD(wParam)) {
    case kVoElementActivated: {
      // With fewer than two entries there is nothing to order, and the direction stays as it is.
      if (fileList->GetCount() < 2) return 1;
      // One direction is shared by all three headers and flips on every sorting click: starting
      // from 1, the first click sorts with 0, whichever header it is.
      sortDirection = sortDirection ? 0 : 1;
      VoPanelControlElement* header = (VoPanelControlElement*)lParam;
      if (header == nameHeader) {
        fileList->InsertableSortFileName(sortDirection);
      } else if (header == kousinHeader) {
        fileList->InsertableSortFileKousinbi(sortDirection);
      } else if (header == sizeHeader) {
        fileList->InsertableSortFileSize(sortDirection);
      }
      // Rows follow the newly sorted list; the selection is cleared with them.
      PreapareCreateControl();
      LayOut();
      return 1;
    }
    case kVoFileRowFolderOpened: {
      VoPanelFileExpRowElement* row = (VoPanelFileExpRowElement*)lParam;
      VoFileListXElement* entry = row ? row->GetVoFileListXElement() : nullptr;
      if (!entry) return 1;
      // Copied out first: the entry goes with the list it is read again into.
      char folder[kCurrentSize];
      // A subfolder path that does not fit current is ignored rather than cut.
      if (strlen(entry->GetFilePath()) >= sizeof(folder)) return 1;
      VoStrCopyTo(folder, entry->GetFilePath());
      // SetCurrent empties and rereads the file list, so the rows must be rebuilt from it straight
      // after.
      SetCurrent(folder);
      PreapareCreateControl();
      LayOut();
      return 1;
    }
    case kVoFileRowClicked: {
      if (!lParam) return 1;
      SelectRow((VoPanelFileExpRowElement*)lParam, VoCtrlHeld());
      RedrawArea();
      return 1;
    }
    case kVoExplorerDelete: {
      DeleteChosen();
      return 1;
    }
    case kVoExplorerCopy: {
      // Copying writes only when something is chosen, so an empty selection leaves the clipboard
      // as it was.
      if (area->GetSelectVoFileListX()->GetCount() > 0) area->GetSelectVoFileListX()->WriteClipFile(hwnd);
      return 1;
    }
    case kVoExplorerPaste: {
      PasteClipboard();
      return 1;
    }
    default: {
      // 284 "フォルダ作成" among them: the explorer makes no folders.
      return 1;
    }
  }
}

int VoFileExprolerBottom::OnDropFiles(HWND, WPARAM wParam, LPARAM) {
  HDROP drop = (HDROP)wParam;
  if (!drop) return 1;
  // This follows the same rules as PasteClipboard: too-long paths are skipped and each file goes
  // through CopyAccepted.
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char path[MAX_PATH];
    if (DragQueryFileA(drop, i, nullptr, 0) >= sizeof(path)) continue;
    if (DragQueryFileA(drop, i, path, sizeof(path)) > 0) CopyAccepted(path);
  }
  // Unlike the clipboard's drop, this one belongs to the window and is finished once read.
  DragFinish(drop);
  Reload();
  return 1;
}

// ==== the explorer ====

VoFileExproler::VoFileExproler(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoPanelX(caption, x, y, width, height),
      apliElm(apli),
      topPanel(new VoFileExprolerTop(kNoCaption, 0, 0, 0, 0, apli)),
      bottomPanel(new VoFileExprolerBottom(kNoCaption, 0, 0, 0, 0, apli)),
      headerViewBl(1) {}

VoFileExproler::~VoFileExproler() {
  VoDestroyAndDelete(bottomPanel);
  VoDestroyAndDelete(topPanel);
}

void VoFileExproler::Show(HWND parent, int id) { ShowAs("VoFileExproler", parent, id); }

int VoFileExproler::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // The top panel is shown before the list panel.
  topPanel->Show(hwnd, 1);
  bottomPanel->Show(hwnd, 1);
  return 1;
}

int VoFileExproler::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  // For a client area 400 high, the strip takes 25 and the list 375 below it; with the header view
  // off, the strip is 0 high and the list takes all 400.
  topPanel->Move(r.left, r.top, r.right, headerViewBl ? kVoExplorerBand : 0, 1);
  int below = topPanel->GetTop() + topPanel->GetHeight();
  bottomPanel->Move(topPanel->GetLeft(), below, topPanel->GetWidth(), r.bottom - below, 1);
  return 1;
}
