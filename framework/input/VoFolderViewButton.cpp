// The folder browse button.
#include "base/VoCompat.h"
#include "input/VoFolderViewButton.h"

#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "input/VoEdit.h"
#include "text/VoFolder.h"
#include <cstring>

namespace {
char kDefaultComment[] = "フォルダを選択してください。";
char kToolTip[] = "フォルダ選択";
// What the browser fills: MAX_PATH bytes.
const int kBrowsePathSize = 260;
}  // namespace

// The folder path starts empty. The browser's title is the default comment.
VoFolderViewButton::VoFolderViewButton(char* caption, int x, int y, int width, int height)
    : VoIconHtoolButton(caption, x, y, width, height), setterEdit(nullptr) {
  memset(folderPath, 0, sizeof folderPath);
  VoStrCopyTo(comment, kDefaultComment);
  SetIcon(GetFolderIcon());
  SetToolText(kToolTip);
}

VoFolderViewButton::~VoFolderViewButton() {}

// The path must fit with its terminator, so at most 255 characters.
int VoFolderViewButton::SetFolderPath(char* path) {
  if (!path || strlen(path) >= sizeof folderPath) return 0;
  VoStrCopyTo(folderPath, path);
  return 1;
}

void VoFolderViewButton::SetComment(char* text) { VoStrCopyTo(comment, text); }

// The capture is released even for an unarmed click. A click is reported after browsing, whether a
// folder was chosen or not.
int VoFolderViewButton::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  if (!clickArmed) return 1;
  if (setterEdit) {
    char path[kBrowsePathSize] = "";
    FolderDlg(hwnd, comment, path);
    // The chosen folder goes only into the edit; folderPath is left unchanged.
    if (path[0] != '\0' && setterEdit->GetHWND()) SetWindowTextA(setterEdit->GetHWND(), path);
  }
  ReportClick(hwnd);
  return 1;
}
