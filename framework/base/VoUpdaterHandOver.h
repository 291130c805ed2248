// What a program hands the updater when it closes: the command line, the updater program's
// text and whether to run it at all. One copy per process, filled by the update check and
// read at exit. Texts are copied into the library's own 4096-byte buffers, cut at a character
// boundary.
#pragma once
#include "base/VoCompat.h"

VOFC_API void SetUpdCmdLine(char* text);
// The library's buffer.
VOFC_API char* GetUpdCmdLine();
VOFC_API void SetUpdUpSoft(char* text);
VOFC_API char* GetUpdUpSoft();
VOFC_API void SetUpdDoUpdate(int flag);
VOFC_API int GetUpdDoUpdate();
