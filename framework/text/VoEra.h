// Date fields of forms: a date typed as eight digits, with or without '-' or '/', is checked and
// shown western with Japanese units, western with hyphens or with the Japanese era name; a
// failed check writes an error word (error"year", error"month", error"day", error"mojilength").
#pragma once
#include "base/VoCompat.h"

// The era name and era year (令和6) of a western year 1900-3000; out (16 bytes or more) is left
// unwritten for other years.
VOFC_API void ConvertYearNengou(int year, char* out);
// Each writes at most 24 bytes with the terminator into out.
VOFC_API void ConvertHidukeSeireki(char* date, char* out);
VOFC_API void ConvertHidukeSeirekiHaifun(char* date, char* out);
VOFC_API void ConvertHidukeNengou(char* date, char* out);
