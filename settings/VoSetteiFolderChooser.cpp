// The folder pages' chooser and the universal names of folders on network drives.
#include "base/VoCompat.h"
#include "VoSetteiFolderChooser.h"
#include "base/VoSjis.h"
#include "text/VoFolder.h"
#include <shlwapi.h>
#include <winnetwk.h>
#include <string.h>

namespace {
// The browser writes up to MAX_PATH bytes; the pages keep 255 of them.
const size_t kBrowserPathSize = MAX_PATH;
const DWORD kUniversalNameSize = 1024;
char kChooserTitle[] = "フォルダを選択してください。";
}  // namespace

void SetteiFolderDisplayName(const char* folder, char* out, size_t cap) {
  VoStrCopy(out, cap, folder);
  char root[kBrowserPathSize];
  VoStrCopy(root, sizeof(root), folder);
  PathStripToRootA(root);
  if (GetDriveTypeA(root) != DRIVE_REMOTE) return;
  // UNIVERSAL_NAME_INFO is followed by the text it points at, inside the same buffer.
  alignas(UNIVERSAL_NAME_INFOA) char buffer[kUniversalNameSize];
  DWORD size = sizeof(buffer);
  DWORD rc = WNetGetUniversalNameA(folder, UNIVERSAL_NAME_INFO_LEVEL, buffer, &size);
  if (rc != NO_ERROR) return;
  const UNIVERSAL_NAME_INFOA* info = reinterpret_cast<const UNIVERSAL_NAME_INFOA*>(buffer);
  // A universal name too long to keep whole would name another folder: the drive path stays.
  if (info->lpUniversalName != nullptr && strlen(info->lpUniversalName) < cap)
    VoStrCopy(out, cap, info->lpUniversalName);
}

int ChooseSetteiFolder(VoCanpusPanelX* page, VoPanelLabelElement* label, WPARAM wParam) {
  if (page == nullptr || label == nullptr) return 1;
  char chosen[kBrowserPathSize] = "";
  FolderDlg2(page->GetHWND(), kChooserTitle, chosen);
  // Cancelled; a longer folder than the pages keep is refused rather than cut into another one.
  if (chosen[0] == '\0' || strlen(chosen) >= kVoSetteiFolderSize) return 1;
  char shown[kVoSetteiFolderSize];
  SetteiFolderDisplayName(chosen, shown, sizeof(shown));
  label->SetCaption(shown);
  HWND area = page->GetCanpusPanelArea()->GetHWND();
  if (area) {
    page->GetCanpusPanelArea()->RedrawElm(label);
  }
  HWND parent = page->GetHWND() ? GetParent(page->GetHWND()) : nullptr;
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, (LPARAM)page->GetHWND());
  return 1;
}
