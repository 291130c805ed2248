// What both programs' help menus share, one of each: the product's web pages opened in the
// browser, the question asked before an update that ends the program, and the main window
// brought back from the tray when the user answers the update notice. The menus' rows, their
// order and what each program does after an answer stay the program's own.
#pragma once
#include "base/VoCompat.h"

// Opens host followed by path (the address cut to 511 bytes) in the browser; when the shell
// cannot, says so in a message box owned by owner (null: no owner).
VOFC_API void VoOpenWebPage(HWND owner, const char* host, const char* path);
// Asks whether the program may close now for its update (the default answer is no); true when
// the user answered yes.
VOFC_API bool VoAskUpdateNow(HWND owner);
// Shows the main window when the tray hid it; true when it was hidden, so that the caller
// places what docks to it again.
VOFC_API bool VoRevealMainWindow(HWND main);
