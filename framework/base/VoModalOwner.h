// The owner of a box or dialog shown from a window's handler, and the question a close asks
// before it ends a window. A modal box disables its owner while it stands: owned by the
// handler's top-level window, nothing of that window answers (a second click, a close from the
// taskbar or the window manager) until the box is answered, and the objects the handler works
// on outlive the box's loop. A close posted from outside reaches even a disabled window: the
// programs' main windows ask VoModalBoxStands first and refuse it.
#pragma once
#include "base/VoCompat.h"

// The top-level window of from. For code given no window (a file or database helper called
// from some handler): the calling thread's active window, null on a thread with none (a worker,
// or a program before its first window), where the box stays unowned as before.
VOFC_API HWND VoModalOwner(HWND from);

// Whether a modal box or dialog stands over the calling thread's windows: top (a top-level
// window of the thread) is disabled under one, or one of the system's boxes or dialogs (a
// message box, the file, print, colour and folder dialogs) is shown by the thread, over whatever
// window it was given. The box's caller is still inside a handler of that window's objects.
VOFC_API bool VoModalBoxStands(HWND top);
