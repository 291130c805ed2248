// The icon buttons that serve an edit or a dialog. The three that carry no tip put their icon on
// the button themselves and subclass it without the shared font.
#include "base/VoCompat.h"
#include "input/VoEditIconButtons.h"

#include <cstring>

#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "input/VoEdit.h"
#include "text/VoFolder.h"

namespace {
char kDefaultComment[] = "フォルダを選択してください。";
char kUpTip[] = "ひとつ上の階層へ";
// What the folder browser fills: MAX_PATH bytes.
const int kBrowsePathSize = 260;

void ShowPassword(VoEdit* edit, char mark) {
  if (!edit || !edit->GetHWND()) return;
  SendMessageA(edit->GetHWND(), EM_SETPASSWORDCHAR, (WPARAM)(unsigned char)mark, 0);
  InvalidateRect(edit->GetHWND(), nullptr, FALSE);
}
}  // namespace

// ==== password ====

VoPassWordButton::VoPassWordButton(char* caption, int x, int y, int width, int height)
    : VoIconButton(caption, x, y, width, height), edit(nullptr) {
  SetIcon(VoGetPasswordIcon());
}

VoPassWordButton::~VoPassWordButton() {}

void VoPassWordButton::Show(HWND parent, int id) {
  CreateButtonWindow(parent, id, BS_ICON);
  if (!hWnd) return;
  SendMessageA(hWnd, BM_SETIMAGE, IMAGE_ICON, (LPARAM)icon);
  BindAndSubclass();
  ShowPassword(edit, '*');
}

int VoPassWordButton::OnLButtonDown(HWND hwnd, WPARAM, LPARAM) {
  // Held by the capture: the text hides again wherever the button is let go.
  SetCapture(hwnd);
  ShowPassword(edit, '\0');
  return 1;
}

int VoPassWordButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  if (GetCapture() == hwnd) ReleaseCapture();
  ShowPassword(edit, '*');
  return 1;
}

// ==== one folder up ====

VoDirUpButton::VoDirUpButton(char* caption, int x, int y, int width, int height)
    : VoIconHtoolButton(caption, x, y, width, height), setterEdit(nullptr) {
  SetIcon(GetUpFolderIcon());
  SetToolText(kUpTip);
}

VoDirUpButton::~VoDirUpButton() {}

// ==== file search ====

VoFileSearchButton::VoFileSearchButton(char* caption, int x, int y, int width, int height)
    : VoIconButton(caption, x, y, width, height), setterEdit(nullptr), ofn() {
  file[0] = '\0';
  SetIcon(GetFolderIcon());
}

VoFileSearchButton::~VoFileSearchButton() {}

void VoFileSearchButton::Show(HWND parent, int id) {
  CreateButtonWindow(parent, id, BS_ICON);
  if (!hWnd) return;
  SendMessageA(hWnd, BM_SETIMAGE, IMAGE_ICON, (LPARAM)icon);
  BindAndSubclass();
}

int VoFileSearchButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  if (!setterEdit) return 1;
  ReleaseCapture();
  file[0] = '\0';
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = VoModalOwner(hwnd);
  ofn.lpstrFile = file;
  ofn.nMaxFile = kFileSize;
  ofn.nMaxFileTitle = kFileSize;
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetOpenFileNameA(&ofn)) return -1;
  if (file[0] != '\0' && setterEdit->GetHWND()) SetWindowTextA(setterEdit->GetHWND(), file);
  return 1;
}

// ==== folder combo ====

VoFolderComboButton::VoFolderComboButton(char* caption, int x, int y, int width, int height)
    : VoIconButton(caption, x, y, width, height) {
  memset(folderPath, 0, sizeof folderPath);
  VoStrCopyTo(comment, kDefaultComment);
  SetIcon(GetOpenFolderIcon());
}

VoFolderComboButton::~VoFolderComboButton() {}

void VoFolderComboButton::Show(HWND parent, int id) {
  CreateButtonWindow(parent, id, BS_ICON);
  if (!hWnd) return;
  SendMessageA(hWnd, BM_SETIMAGE, IMAGE_ICON, (LPARAM)icon);
  BindAndSubclass();
}

int VoFolderComboButton::SetFolderPath(char* path) {
  if (!path || strlen(path) >= sizeof folderPath) return 0;
  VoStrCopyTo(folderPath, path);
  return 1;
}

void VoFolderComboButton::SetComment(char* text) { VoStrCopyTo(comment, text); }

int VoFolderComboButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  if (!clickArmed) return 1;
  char path[kBrowsePathSize] = "";
  FolderDlg(hwnd, comment, path);
  // A folder the field cannot hold whole is not kept; the click is still reported.
  if (path[0] != '\0') SetFolderPath(path);
  ReportClick(hwnd);
  return 1;
}
