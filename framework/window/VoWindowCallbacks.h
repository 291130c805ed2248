// Window behaviour shared by framework dialogs: flashing a control to draw the eye, and the
// EnumWindows callbacks that disable, re-enable and close the windows modal to a base window.
#pragma once
#include "base/VoCompat.h"

class VoControl;

// Brings the control's window to the top, beeps and flashes it 8 times; blocks about 320 ms.
VOFC_API void FlashControl(VoControl* control);

// EnumWindows callbacks for modal framework dialogs. A dialog keeps in its first extra window
// value (pointer-sized, offset 0) the window it is modal to. Each returns TRUE.
// Disables every window whose first extra value is non-zero and equals `base`.
VOFC_API BOOL CALLBACK EnumEnableWindowProc(HWND hwnd, LPARAM base);
// Destroys every framework window (non-zero user data) other than `base` whose first extra
// value is non-zero and equals `base`.
VOFC_API BOOL CALLBACK EnumDestroyWindowProc(HWND hwnd, LPARAM base);
// Enables the window equal to `window`.
VOFC_API BOOL CALLBACK EnumAbleWindowProc(HWND hwnd, LPARAM window);
// Enables every window.
VOFC_API BOOL CALLBACK EnumAllAbleWindowProc(HWND hwnd, LPARAM unused);
