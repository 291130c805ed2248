// The four-operation arithmetic behind every computed value: cell formulas, canvas elements
// whose value is a formula over other elements, and the chart program's analysis graphs.
// Numbers travel as texts; a computed value is written "%.8f" and a failure is the word
// "error", which then travels inside the caller's text (so callers test for it before the
// last evaluation). Groups in parentheses are reduced one at a time, the last "(" first.
#pragma once
#include "base/VoCompat.h"
#include <string>

// 1 when the text is not empty and holds only digits and . + - * /; else 0.
VOFC_API int isEnzan(const char* text);
// The same, with ( and ) also accepted.
VOFC_API int isEnzanKakko(const char* text);
// 1 when the text is not empty and holds none of + - * /; else 0.
VOFC_API int isSisokuFukumanai(const char* text);

// Evaluates a text without parentheses: * and / first, then + and -, each left to right. An
// operand reads as its leading number (0 when it has none). A text without any operator comes
// back unchanged; "error" for a division by zero, an operator without a right operand, or a
// value whose text would pass 255 characters. The result stays valid until the next call on
// the same thread; the caller copies it and never frees it.
VOFC_API const char* SikiNedanSisokuEnzan(const char* text);

// Replaces the group whose "(" is the first one at or after pos, together with whatever stood
// between pos and that "(", by the value of the text inside it. Without a "(" or a ")" after
// pos, the rest of the text from pos becomes "error".
VOFC_API void SikiNedanKakko(std::string* expr, int pos);

// Reduces every group of expr (last "(" first) and evaluates the rest. Returns 1 with the value
// in *value when the text is arithmetic; 0 with "error" when a step failed or the reduced text
// is not arithmetic.
VOFC_API int VoEvaluateArithmetic(const char* text, std::string* value);
