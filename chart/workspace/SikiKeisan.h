// Price formulas of the analysis graphs: numbers, + - * /, parentheses, the price functions
// TAKANE( YASUNE( OWARINE( HAJIMENE( over bars counted from the bar being computed (0 that
// bar, -1 the one before, 1 the one after), and MAX( MIN( AVERAGE( over the values they
// give. A formula that cannot be computed gives -1.
#pragma once
#include "base/VoCompat.h"
#include <string>

class KeisenElm;

// The price a function reads.
enum SikiField { kSikiOpen, kSikiHigh, kSikiLow, kSikiClose };

// Room of the steps: the values one price function lists, one argument of a price function,
// and the text between a "(" and its ")" that the arithmetic step takes.
const size_t kSikiListRoom = 65535;
const size_t kSikiArgumentRoom = 259;
const size_t kSikiGroupRoom = 259;

// The value of the formula at the bar, -1 when it cannot be computed.
double SikiKeisan(const char* formula, KeisenElm* bar);

// Replaces every call of the price function (name with its "(") by the list of its values;
// a malformed call, an empty range or a list beyond its room turns the rest of the text into
// "error", a bar without the price into "nullerror".
void ReplaceSikiFunction(std::string* text, KeisenElm* bar, const char* name, SikiField field);
// Replaces the AVERAGE( call at or after pos by the mean of its non-zero values (an empty
// text when there are none); without ")" the rest becomes "error". Returns 1 when a call was
// found.
int ReplaceSikiAverage(std::string* text, size_t pos);
// The field's values of the bars from offset `from` to offset `to` (from <= to), oldest
// first, joined by ","; "nullerror" when one of them has no value; empty when the range
// starts beyond the oldest bar.
std::string KeisenRangeValue(KeisenElm* bar, int from, int to, SikiField field);
