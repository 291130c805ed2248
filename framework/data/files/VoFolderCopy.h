// Keeping a copy of a folder tree: listing a source tree with the path of each entry's copy
// (making the copy's subfolders on the way), deciding per file whether its copy is missing or
// older, and removing from a folder what a reference folder lacks. Copying is the caller's.
// No walk ever descends into a junction or symbolic link, so nothing outside a tree is touched.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoFileListX.h"
#include "lists/VoFileListXElement.h"
#include "window/VoControl.h"

// Appends the tree under source to list, each entry followed by the contents of a subfolder
// before the next: name, path, update time text, copy path targetRoot\relative\name; files add
// their modification time, size text and size; subfolders are made at the copy path when
// missing. targetRoot\relative itself is not made. Entries whose path or copy path would not
// fit 260 bytes are skipped.
VOFC_API void CreateVoFileListXCurrent(VoFileListX* list, char* source, char* relative, char* targetRoot);

// Fills the entry's copy time and size from its copy and sets its need-update flag when the
// copy is missing or older to the second (never clears it). progress, when given, shows the
// copy path as its caption.
VOFC_API void HanteiCopyNeedUpdate(VoCopyFileListXElement* entry, VoControl* progress);

// Deletes from folder (top level only) every file whose name is missing in reference and every
// subfolder that reference lacks as a folder. Returns 1 when every such entry was deleted; 0
// when reference or folder cannot be listed (then nothing is deleted) or a deletion failed,
// and the walk went on.
VOFC_API int RecyncFile(char* folder, char* reference);
