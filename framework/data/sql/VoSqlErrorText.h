// Japanese texts for SQLite result codes. Two wordings exist side by side: the short one that
// callers show in their own messages, and the longer one of the batch writer's per-row error
// box. Both read "NAME(description)" with NAME taken from SQLite's list of result codes.
#pragma once
#include "base/VoCompat.h"

// The short text of an SQLite result code, "不明なエラー" for a code without one. Static storage.
VOFC_API const char* getSqliteErrorMessage(int code);

// The text of the batch writer's per-row error box. Extended codes are read by their primary
// code; a code without a text gives "不明なエラー". Static storage.
VOFC_API const char* VoSqliteRowErrorText(int code);
