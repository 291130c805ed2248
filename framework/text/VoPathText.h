// Paths and file sizes: joining a folder and a name, the "." and ".." entries of a folder
// listing, turning "\" into "/" and back for FTP and URL paths, and joining the two halves of a
// file size. Double-byte characters are stepped over, so the trail byte 0x5C of "表" or "ソ" is
// never taken for a separator.
#pragma once
#include "base/VoCompat.h"
#include <stddef.h>

// folder + "\" + name into out of cap bytes (terminator included). A path that does not fit
// is refused, never cut (a cut path names another file or folder): out is then left empty
// (when cap > 0) and the result is false; a null folder or name is refused the same way. out
// may be folder itself; name must not overlap out.
VOFC_API bool VoJoinPath(char* out, size_t cap, const char* folder, const char* name);

// True for the "." and ".." entries a folder listing gives for the folder and its parent.
VOFC_API bool VoIsDotEntry(const char* name);

// Copies in to the same positions of out with every "\" turned into "/". The terminator is
// not written: out is in itself or a zero-filled buffer longer than in.
VOFC_API void ConvYENtoSlash(char* in, char* out);
// As ConvYENtoSlash, every "/" turned into "\".
VOFC_API void ConvSlashtoYEN(char* in, char* out);

// (high << 32) | low: the two halves of a file size.
VOFC_API __int64 GetLongSize(DWORD high, DWORD low);
