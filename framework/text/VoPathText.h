// Path separators, file sizes and the program's folder: turning "\" into "/" and back for FTP
// and URL paths, joining the two halves of a file size, and the one look-up of the folder the
// running program lies in. Double-byte characters are stepped over, so the trail byte 0x5C of
// "表" or "ソ" is never taken for a separator.
#pragma once
#include "base/VoCompat.h"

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
