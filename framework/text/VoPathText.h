// Paths, file sizes and the program's folder: joining a folder and a name, the "." and ".."
// entries of a folder listing, turning "\" into "/" and back for FTP and URL paths, joining the
// two halves of a file size, and the one look-up of the folder the running program lies in.
// Double-byte characters are stepped over, so the trail byte 0x5C of "表" or "ソ" is never
// taken for a separator.
#pragma once
#include "base/VoCompat.h"
#include <stddef.h>

// folder + "\" + name into out of cap bytes (terminator included). A path that does not fit
// is refused, never cut (a cut path names another file or folder): out is then left empty
// (when cap > 0) and the result is false; a null folder or name is refused the same way. out
// may be folder itself; name must not overlap out.
VOFC_API bool VoJoinPath(char* out, size_t cap, const char* folder, const char* name);

// True when path names folder itself or something inside it ("C:\a" holds "C:\a\b" but not
// "C:\ab"). Letters are compared without case, as the file system does; a separator at the end
// of either text is ignored; "/" counts as "\". Copying a folder into a path for which this is
// true would copy it into itself without end.
VOFC_API bool VoPathIsWithin(const char* path, const char* folder);

// True for the "." and ".." entries a folder listing gives for the folder and its parent.
VOFC_API bool VoIsDotEntry(const char* name);

// Copies in to the same positions of out with every "\" turned into "/". The terminator is
// not written: out is in itself or a zero-filled buffer longer than in.
VOFC_API void ConvYENtoSlash(char* in, char* out);
// As ConvYENtoSlash, every "/" turned into "\".
VOFC_API void ConvSlashtoYEN(char* in, char* out);

// (high << 32) | low: the two halves of a file size.
VOFC_API __int64 GetLongSize(DWORD high, DWORD low);

// The folder of the running program: its module path without the file name and the separator
// before it (a program at a drive's root gives the root, "C:\"). false, with out empty, when
// the path cannot be read or does not fit in outSize bytes.
VOFC_API bool VoProgramFolder(char* out, size_t outSize);
