// CSV files to and from a table of text rows: one row per line, one text per field, no
// quoting (the delimiter always separates). The reader takes "UTF-16", "UTF-8" or
// "Shift-JIS" files, each with or without a byte-order mark, and delivers Shift-JIS texts;
// the writer produces UTF-8 or the code page's own bytes, never a byte-order mark.
#pragma once
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include "lists/VoStringListX.h"

#include <vector>

// Appends the file's lines to list as rows (the list is never emptied). A line ends at CR LF
// or at a lone LF; a lone CR stays in its field, and so does a LF between drop characters. Fields hold at most
// 255 bytes; the rest of a longer field is dropped, never splitting a double-byte character.
// A line ending in a delimiter has no empty last field. An unknown encoding name appends one
// empty row. 1 when read; -1 when the file cannot be opened or read, is empty, or memory runs
// out, and then the list is unchanged.
VOFC_API int ReadCsvFileInfo(VoStringListXList* list, char* path, char* encoding, char delimiter);
// The same, leaving every drop character (a quote) out of the fields.
VOFC_API int ReadCsvFileInfo(VoStringListXList* list, char* path, char* encoding, char delimiter, char drop);
// The same for a file that names no character code (VoDecodeUnnamedText): read in its own code,
// or refused whole, -1 with fault (when not null) telling why and on which line; a file that
// cannot be opened or is empty gives -1 and the fault kNone.
VOFC_API int ReadCsvFileInfoOwnCode(VoStringListXList* list, const char* path, char delimiter, VoDecodeFault* fault);
// The same as the first form, but a line with a field longer than 255 bytes is left out whole
// instead of cut, for files whose every field must arrive as written; the 1-based numbers of
// the lines left out go to skipped (emptied first).
VOFC_API int ReadCsvFileInfoWhole(VoStringListXList* list, char* path, char* encoding, char delimiter,
                                  std::vector<int>* skipped);

// Writes every row as its texts joined by the delimiter and ended by CR LF: in UTF-8 for the
// encoding "UTF-8", else in the code page's bytes. 1 when every line was written; -1 when the
// file cannot be created or a write or conversion fails (the file may then be incomplete).
VOFC_API int WriteCsvFileInfo(VoStringListXList* list, char* path, char* encoding, char delimiter);
