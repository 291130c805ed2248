// Date and time helpers for the dates the programs keep as texts (yyyy-mm-dd in the price tables,
// yyyymmdd as integers, 年月日 on screen): splitting and joining date texts, weekdays, month
// lengths, day differences, the current date and time as text, and week numbers of the years
// before 1970 that the run-time library cannot convert. Everything is local time through the
// run-time library's 64-bit time functions.
#pragma once
#include "base/VoCompat.h"
#include <time.h>
#include <string>

class VoStringListX;

// Week number (Monday to Sunday weeks, week 1 holds 1 January) of a date before 1970 given as
// year*10000 + month*100 + day. Below 19490103 gives 1, from 19691229 on gives 0 (the caller
// uses the system's week number from 1970 on).
VOFC_API int GetWeekNum1970(int yyyymmdd);

// The Monday that opens the week (Monday to Sunday) of a date given as year*10000 + month*100
// + day, in the same form; exact for any Gregorian date, before 1970 included.
VOFC_API int VoWeekMonday(int yyyymmdd);

// 28 to 31 by the Gregorian rule; 0 for year 0 or a month outside 1-12.
VOFC_API int GetDaysOfMonth(int year, int month);
// Weekday 0 (Sunday) to 6 of the date as mktime normalises it; -1 when it cannot be converted.
VOFC_API int GetDayOfYoubi(int year, int month, int day);
VOFC_API int GetDayStrOfYoubi(char* text, char separator);
// Writes "%04d-%02d-%02d" of the n-th given weekday of the month (the last one when the month
// has fewer); leaves out unwritten when there is none or the month cannot be converted.
VOFC_API void SetDayOfYoubiNumber(int year, int month, char* out, int n, int weekday);
// Days from b to a (positive when a is later), truncated toward zero.
VOFC_API int GetDifferDay(char* a, char* b, char separator);
// These fill a time structure (hour, minute, second 0, daylight flag -1) and leave the
// normalisation of the shifted field to the caller's mktime.
VOFC_API void GetDayOfDifferDay(char* date, tm* out, int days);
VOFC_API void GetDayOfDifferMonth(int year, int month, tm* out, int months);
VOFC_API void GetDayOfDifferMonth(int year, int month, int day, tm* out, int months);

// Pieces of a date text: out receives at most 63 bytes and a terminator.
VOFC_API void SetCarenderConvYear(char* text, char separator, char* out);
VOFC_API void SetCarenderConvMonth(char* text, char separator, char* out);
VOFC_API void SetCarenderConvDay(char* text, char separator, char* out);
VOFC_API int ConvertCarenderToInt(char* text, char separator);
// out needs the length of text plus one; it never receives more.
VOFC_API void RemoveHyfunCarender(char* text, char separator, char* out);
VOFC_API __int64 ConvertCarenderTimeToLong(char* text, char separator);
VOFC_API void SeparateTime(char* text, int* before, int* after);
// Appends count month labels to the list: "%s年%s月" of the two texts as given, then "%d年%d月"
// for each following month (December is followed by January of the next year).
VOFC_API void CreateNenTsukiSl(char* year, char* month, int count, VoStringListX* list);
// "%04d年%02d月%02d日%02d時%02d分%02d秒" of the file's last write, local time (out: 29 bytes or
// more); out is left unwritten when the file cannot be opened.
VOFC_API void SetFileUpdateTimeStr(char* path, char* out);

// The current date and time as text in a 256-byte buffer of the calling thread: GetNowNen has a
// buffer of its own, the others share one, so the next call on the same thread overwrites it.
VOFC_API char* GetNowTime();
VOFC_API char* GetNowTimeNenGaPpiByou();
VOFC_API char* GetNowJiPun();
VOFC_API char* GetNowJiPunJPN();
VOFC_API char* GetNowTimeNenGaPpi(char separator);
VOFC_API char* GetNowTimeNenGaPpiDifferMonth(char separator, int months);
VOFC_API char* GetNowNen();
VOFC_API char* GetNowTsuki();
VOFC_API char* GetNowNichi();

// Dates of 64-bit time values (seconds since 1970), shown in local time.
VOFC_API void formatDate(__int64 time, const char* format, char* out, unsigned size);
VOFC_API void formatDateWithWeekday(__int64 time, const char* format, const char* language, char* out, unsigned size);
VOFC_API int isSunday(__int64 time);
VOFC_API int isSaturday(__int64 time);
VOFC_API std::string getTodayDate();
// Whether the text has the shape of a table's date, yyyy-mm-dd with digits where digits belong
// (the day itself is not checked against the calendar).
VOFC_API bool VoIsIsoDateText(const char* text);
VOFC_API std::string getYesterdayDate();
VOFC_API std::string getTomorrowDate();
