// The element menus are loaded for each use and destroyed after tracking: destroying the menu
// destroys its pop-up with it.
#include "base/VoCompat.h"
#include "canvas/VoPanelElementMenu.h"

#include "gdi/VoSharedResources.h"

namespace {
const int kMenuOffset = 10;
}  // namespace

void VoTrackElementMenu(HWND host, int resource, bool deleteEnabled) {
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(resource));
  if (!menu) return;
  HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    EnableMenuItem(popup, kVoElementMenuDelete, MF_BYCOMMAND | (deleteEnabled ? MF_ENABLED : MF_GRAYED));
    POINT pt;
    GetCursorPos(&pt);
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, host, nullptr);
  }
  DestroyMenu(menu);
}
