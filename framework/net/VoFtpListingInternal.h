// The listing parser with the current month given instead of read from the clock: the
// exported SetFtpFileList forms call it with today's month, and the tests with the months that
// decide which year a recent entry belongs to. The programs use SetFtpFileList.
#pragma once
#include "base/VoCompat.h"
#include "net/FtpFileList.h"

// As SetFtpFileList; a line that shows a clock time belongs to year, or to the year before
// when its month comes after currentMonth (1 to 12).
VOFC_API void VoParseFtpListingInMonth(FtpFileList* list, const char* text, const char* year, const char* folder,
                                       int currentMonth);
// As VoParseFtpListingInMonth, and an entry of the current month dated more than a day after
// currentDay also belongs to the year before.
VOFC_API void VoParseFtpListingOnDay(FtpFileList* list, const char* text, const char* year, const char* folder,
                                     int currentMonth, int currentDay);
