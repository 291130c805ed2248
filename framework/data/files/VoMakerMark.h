// A folder one program fills while others may look at it or clear it. Its maker holds a mark
// file beside the folder ("<folder>.lock") open without sharing, from before the folder is made
// until after it is renamed or removed, so another program can tell a folder being filled from
// one whose maker is gone: a killed maker's handle closes with its process and its mark goes
// with it. The mark sits beside the folder, not inside it, because Windows refuses to rename a
// folder while a file in it is open.
#pragma once
#include "base/VoCompat.h"

// Takes folder's mark; the handle is the caller's to close (closing it deletes the mark).
// INVALID_HANDLE_VALUE when the mark cannot be made, another maker's included.
VOFC_API HANDLE VoTakeMakerMark(const char* folder);

// true while a maker holds folder's mark.
VOFC_API bool VoMakerAtWork(const char* folder);

// Deletes folder, everything in it and its mark, unless a maker holds the mark; true when
// nothing of them is left.
VOFC_API bool VoRemoveIfMakerGone(const char* folder);
