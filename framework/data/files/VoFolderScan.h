// Reading a local folder into a file list. Every function walks folder + "\*.*" with
// FindFirstFileA / FindNextFileA, never takes "." or "..", keeps the file system's order and
// builds full paths as folder + "\" + name; an entry whose full path would not fit in 260
// bytes is skipped rather than cut. A folder that cannot be listed leaves the list as the
// function's first step left it (emptied, or unchanged for the appending functions).
#pragma once
#include "base/VoCompat.h"
#include "data/files/LocalFileList.h"
#include "lists/VoFileListX.h"

// Empties the list, then appends one entry per subfolder: name, path, folder flag 1.
VOFC_API void SetVoFileListXDirectory(VoFileListX* list, char* folder);

// Empties the list, then appends one entry per file: name, path, folder flag 0 and the update
// time text. Sizes, modification time and icon stay empty.
VOFC_API void SetVoFileListXFile(VoFileListX* list, char* folder);

// Appends without emptying: each file as a VoCopyFileListXElement (copy fields empty) with
// name, path, update time text, modification time, size text, size and its small shell icon;
// each subfolder as a plain entry with name, path, update time text and the generic small
// folder icon. The list owns the icons.
VOFC_API void SetCurrentVoFileListX(VoFileListX* list, char* folder);

// Copies into out (260 bytes) the name of the first subfolder whose name contains part
// (case-sensitive, matched on character boundaries); out is unchanged when none does.
VOFC_API void SetSearchDirectory(char* folder, char* part, char* out);

// Appends one element per file: name, update time text and the size with its digits grouped
// by three with ",".
VOFC_API void SetLocalFileList(LocalFileList* list, char* folder);
