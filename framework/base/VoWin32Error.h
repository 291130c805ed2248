// Texts of Win32 error codes for reports and logs: the symbolic name, the code in parentheses,
// a colon and the Japanese system message, from a table built into the library (no system
// call, no dependence on the user's language).
#pragma once
#include "base/VoCompat.h"

// Copies the entry of code into text, or "不明なエラー" when the table has none (negative
// codes included). Nothing else is appended. Any buffer of 451 bytes holds every entry.
VOFC_API void VoGetLastError(int code, char* text);
