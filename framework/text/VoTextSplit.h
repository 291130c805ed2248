// Splitting Shift-JIS texts at a separator into a row of texts, and marking the elements of a
// check list named in a comma list. Separators are found only as whole single-byte
// characters, so no double-byte character is ever cut or split at its trail byte.
#pragma once
#include "base/VoCompat.h"

class VoStringListX;
class VoStringList;

// Each piece is appended with VoStringListX::CreateElm(char*); every separator ends a piece
// (two in a row give an empty piece) and the text after the last one is appended only when
// it is not empty. A piece longer than 259 bytes keeps its first 259 bytes (whole
// characters).
VOFC_API void SeparateKanmaStringList(char* text, VoStringListX* row);
// Splits at '/' from byte start of the text on (nothing when start lies outside the text).
VOFC_API void SeparateSlashStringList(int start, char* text, VoStringListX* row);
VOFC_API void SeparateUnderBarStringList(char* text, VoStringListX* row);
VOFC_API void SeparateSpaceStringList(char* text, VoStringListX* row);
// Splits at CR LF; a line whose last character is "\" loses it, a lone CR stays in the line.
VOFC_API void SeparateRNStringList(char* text, VoStringListX* row);

// Clears the check flag of every element (each a VoStringCheckElement), then sets it on the
// first element whose text equals each of the comma-separated names (first 1023 bytes).
VOFC_API void RecyncCheckStringList(VoStringList* list, char* names);
