// The holiday editor's rules as plain functions over its month grids: a rule by date marks
// every day of the grids between two dates, a rule by weekday marks every such weekday, or the
// first to fourth or last one of each month, between two dates. Marking sets a day's holiday
// flag and name. Only the days that belong to their month count; neighbouring months' days
// shown in a grid are the other grid's to mark. Dates are "yyyy-mm-dd" texts.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayRowList.h"

// The date's key yyyymmdd after normalising it as a local date; 0 for an empty text.
VOFC_API int VoHolidayDateKey(const char* date);
// "日曜日" 0 to "土曜日" 6; any other text 0.
VOFC_API int VoHolidayWeekdayIndex(const char* weekday);
// "第1" to "第4" give 1 to 4; "最終" and any other text 0 (the last).
VOFC_API int VoHolidayOrdinal(const char* ordinal);

// Marks every enabled day of the grids whose date lies from startKey to endKey inclusive.
// Returns the number of days marked.
VOFC_API int ApplyHolidayDateRule(DayRowList* const* months, int nMonths, int startKey, int endKey, int holiday,
                                  const char* name);
// kind "毎週": every enabled day in range with the weekday. kind "毎月": per month, the
// ordinal-th such day in range (counted from the range's start within the start's month), or
// the last one in range when the ordinal is 0. Any other kind marks nothing. Returns the number
// of days marked.
VOFC_API int ApplyHolidayWeekdayRule(DayRowList* const* months, int nMonths, int startKey, int endKey, const char* kind,
                                     int weekday, int ordinal, int holiday, const char* name);

// The end of a period of count days from start: start + (count - 1) days, normalised, written
// "%04d-%02d-%02d" into out (at least 11 bytes), its weekday (0 Sunday) into *weekday. false
// and nothing written for an empty start or a count below 1.
VOFC_API bool VoKikanEndDate(const char* start, int count, char* out, size_t outSize, int* weekday);
