// Owners of boxes and dialogs, and whether one stands; see the header.
#include "base/VoCompat.h"
#include "base/VoModalOwner.h"

#include <cstring>

namespace {
// The class of every box and dialog the system shows: message boxes and the common dialogs.
// The programs make no window of that class themselves.
const char kSystemDialogClass[] = "#32770";

BOOL CALLBACK FindShownSystemDialog(HWND hwnd, LPARAM found) {
  char name[16] = "";
  if (!IsWindowVisible(hwnd) || !GetClassNameA(hwnd, name, sizeof name)) return TRUE;
  if (strcmp(name, kSystemDialogClass) != 0) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}
}  // namespace

HWND VoModalOwner(HWND from) {
  if (from == nullptr) from = GetActiveWindow();
  if (from == nullptr || !IsWindow(from)) return nullptr;
  HWND top = GetAncestor(from, GA_ROOT);
  return top != nullptr ? top : from;
}

bool VoModalBoxStands(HWND top) {
  if (top != nullptr && IsWindow(top) && !IsWindowEnabled(top)) return true;
  bool found = false;
  EnumThreadWindows(GetCurrentThreadId(), FindShownSystemDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}
