// GDI+ for the pictures of the framework: one session started on first use and kept for the
// life of the process (GDI+ may not be shut down while the library unloads), and the UTF-16
// form of an ANSI path that GDI+ reads files by.
#pragma once
#include "base/VoCompat.h"
#include <string>

// Starts GDI+ once per process; 1 when it runs.
VOFC_API int VoStartGdiplus();

// path converted from the system ANSI code page; empty for a null or unconvertible path.
VOFC_API std::wstring VoAnsiPathToWide(const char* path);
