// Handing a file to the shell, and the two questions asked before a file is handed over or
// taken from a drop: does the path name something, and does a file name end with an accepted
// extension. Every element that opens files goes through VoShellOpenFile, whose opener can be
// replaced (tests record what would have been opened instead of starting programs).
#pragma once
#include "base/VoCompat.h"

// What opens a path for its owner window with the verb "open".
typedef void (*VoShellOpener)(HWND owner, const char* path);

// Opens path with the shell (ShellExecute, "open", SW_SHOWNORMAL) through the current opener.
VOFC_API void VoShellOpenFile(HWND owner, const char* path);
// Replaces the opener (null restores the shell's); returns the previous one.
VOFC_API VoShellOpener VoSetShellOpener(VoShellOpener opener);

// 1 when path is not empty and names an existing file or folder (FindFirstFile).
VOFC_API int VoPathExists(const char* path);
// 1 when path names an existing file (not a folder).
VOFC_API int VoFileExists(const char* path);

// 1 when the file name of path ends with ending, ASCII letters compared without case; the
// path is scanned as Shift-JIS, so a trail byte never starts a match.
VOFC_API int VoPathEndsWith(const char* path, const char* ending);
