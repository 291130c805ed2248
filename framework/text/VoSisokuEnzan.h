// The four basic operations over decimal numbers written as text: the one evaluator behind
// cell formulas, canvas element formulas and the chart's price formulas. Values travel as
// Shift-JIS texts, computed ones as "%.8f", failures as "error". Callers reduce groups first:
// while a "(" is left, SikiNedanKakko at the last "(", then (unless the text holds "error"
// and when isEnzan accepts it) SikiNedanSisokuEnzan on the rest.
#pragma once
#include "base/VoCompat.h"
#include <string>

// 1 when the text is not empty and every character is a digit, '.', '+', '-', '*' or '/'.
VOFC_API int isEnzan(const char* text);
// As isEnzan, with '(' and ')' accepted too.
VOFC_API int isEnzanKakko(char* text);
// 1 when the text is not empty and holds none of '+', '-', '*', '/'.
VOFC_API int isSisokuFukumanai(char* text);

// The value of a text without parentheses: '*' and '/' before '+' and '-', each left to right;
// an operand counts as its leading number (0 when it has none). A '+' or '-' at the start or
// right after another operator is the sign of the number that follows ("3*-2" is -6). A text
// without any operator comes back unchanged, an empty text as an empty text. "error" for a
// division by zero, an operator without a right operand, an operand longer than 259
// characters or a value whose text would pass 255 characters. The result lives in a
// per-thread buffer that the next call overwrites: copy it first.
VOFC_API const char* SikiNedanSisokuEnzan(const char* expr);

// Replaces the first parenthesised group at or after pos, together with whatever stands
// between pos and its "(", by the group's value. When no complete group follows pos, or the
// group is longer than 259 characters, the text from pos on becomes "error".
VOFC_API void SikiNedanKakko(std::string* expr, int pos);

// Reduces every group of expr (last "(" first) and evaluates the rest. Returns 1 with the value
// in *value when the text is arithmetic; 0 with "error" when a step failed or the reduced text
// is not arithmetic.
VOFC_API int VoEvaluateArithmetic(const char* text, std::string* value);
