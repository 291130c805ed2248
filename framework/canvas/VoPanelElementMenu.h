// The right-click menu of the drop-down and search elements: a menu of the library's resources
// whose "削除" an element enables only when deleting is allowed. Library-internal.
#pragma once
#include "base/VoCompat.h"

// The command of "削除" in the library's element menus.
const int kVoElementMenuDelete = 256;

// Tracks the first pop-up of the library's menu resource at the cursor plus (10, 10), owned by
// host, with "削除" greyed unless deleteEnabled; the chosen command comes back to host as
// WM_COMMAND. A resource the library does not have opens nothing.
void VoTrackElementMenu(HWND host, int resource, bool deleteEnabled);
