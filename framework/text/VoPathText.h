// Path separators and file sizes: turning "\" into "/" and back for FTP and URL paths, and
// joining the two halves of a file size. Double-byte characters are stepped over, so the
// trail byte 0x5C of "表" or "ソ" is never taken for a separator.
#pragma once
#include "base/VoCompat.h"

// Copies in to the same positions of out with every "\" turned into "/". The terminator is
// not written: out is in itself or a zero-filled buffer longer than in.
VOFC_API void ConvYENtoSlash(char* in, char* out);
// As ConvYENtoSlash, every "/" turned into "\".
VOFC_API void ConvSlashtoYEN(char* in, char* out);

// (high << 32) | low: the two halves of a file size.
VOFC_API __int64 GetLongSize(DWORD high, DWORD low);
