// Controls follow the mouse in loops of their own while they hold the capture (hover tracking,
// drags). Such a loop must hand a quit request back to the program's loop, and must stop at
// once when a message it dispatched destroyed its window, whose object may be gone with it.
#pragma once
#include "base/VoCompat.h"

// Takes the next message for the capture loop of hwnd. False when the loop has to end: the
// queue gave WM_QUIT (posted again for the program's own loop) or failed; the capture is
// released then if hwnd still holds it.
VOFC_API bool VoCaptureLoopNext(HWND hwnd, MSG* msg);

// Translates and dispatches a message the loop does not handle itself. False when hwnd is gone
// afterwards, so that the loop returns without touching its object.
VOFC_API bool VoCaptureLoopDispatch(HWND hwnd, const MSG* msg);

// Whether the screen point, inside hwnd's client area, lies on another top-level window laid
// over hwnd (an owned pop-up such as a side dialog, another program's window). A loop that kept
// the capture there would take the presses meant for the window the person sees.
VOFC_API bool VoPointerOnOtherWindow(HWND hwnd, POINT screen);

// VoCaptureLoopNext for loops that track the hover and end when the pointer leaves. A move over
// another program's window (or another thread's) goes to that window even while hwnd holds the
// capture, so such a loop would wait for a move that never comes and keep its control lit.
// When the queue stays empty for a short while and the pointer is outside hwnd's client area,
// this gives a WM_MOUSEMOVE for hwnd made from the pointer and the key state, as a real move
// there would be.
// A press that comes to hwnd through the capture while the pointer is off hwnd (a tap: the
// move that leaves and the press wait in the queue together) is not given to the loop: the
// capture is let go so that the press reaches the window under the pointer, and the loop gets
// a move at the press's point, which ends it as the pointer leaving does. Every hover loop
// reads its messages through here, so that no press elsewhere is lost to a control that only
// followed the pointer.
VOFC_API bool VoHoverLoopNext(HWND hwnd, MSG* msg);

// VoHoverLoopNext for a loop over a large window that must not hold up its caller: when the
// queue stayed empty for the same short while and the pointer is still inside hwnd, it sets
// *idle and returns false. The caller keeps the capture, so the next move comes back to it;
// a loop that ended only when the pointer left would keep whatever loop dispatched the move
// that started it (a wait of the program's own) waiting as long as the pointer rests there.
VOFC_API bool VoHoverLoopNextOrIdle(HWND hwnd, MSG* msg, bool* idle);
