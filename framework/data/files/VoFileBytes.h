// Whole-file reads and checked writes for the file classes of this folder; only the plain save
// is exported, for the programs' own exports. Saving goes through a temporary file in the
// target's folder that replaces the target only when every byte was written, so a failed save
// leaves the old file as it was.
#pragma once
#include "base/VoCompat.h"
#include "base/VoFCApi.h"
#include <string>

// Reads from the handle's current position to the end. False when a read fails.
bool VoReadAllBytes(HANDLE file, std::string* bytes);

// Writes all of data. False when a write fails or writes nothing.
bool VoWriteAllBytes(HANDLE file, const std::string& data);

// Saves data at path as the caller's CreateFileA arguments allow, through a temporary file:
// the target is first opened with those arguments (an existing target with OPEN_EXISTING
// instead of a truncating disposition, so it keeps its contents until the replacement), the
// bytes go to a temporary file beside it, which then replaces the target (when another handle
// keeps the target from being replaced, or no temporary file can be made beside it, the complete
// bytes are written over it; a target the save made is taken away again when it fails). On
// success *held is the target opened again with the caller's access and sharing, positioned at
// its start. False on any failure; the error code is in *error (GetLastError at the failing call).
bool VoSaveThroughTemp(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                       DWORD creationDisposition, DWORD flagsAndAttributes, const std::string& data, HANDLE* held,
                       DWORD* error);

// VoSaveThroughTemp for a caller that keeps no handle: the file at path, made when missing,
// holds data afterwards; shareMode is what the save lets other handles of the file do while it
// writes. The target is not opened again once replaced, so true whenever the bytes are there.
// False when they are not; the error code is in *error.
VOFC_API bool VoReplaceFileBytes(const char* path, const std::string& data, DWORD shareMode, DWORD* error);
