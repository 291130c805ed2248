// The FTP listing parser: the text of a LIST reply in the UNIX long-listing form (type and
// permissions, links, owner, group, size, month, day, time or year, name) becomes entries of
// an FtpFileList, with a "yyyy/mm/dd hh:mm" write time and the local time as seconds since 1970.
#pragma once
#include "base/VoCompat.h"
#include "net/FtpFileList.h"

// Appends one entry per complete line (ended by CR LF) of text (Shift-JIS); year is the current
// year as text. Lines of 256 bytes or more and lines without a name are skipped.
VOFC_API void SetFtpFileList(FtpFileList* list, char* text, char* year);
// The same; each entry's path becomes folder + "/" + name (a line whose path would not fit
// 260 bytes is skipped).
VOFC_API void SetFtpFileList(FtpFileList* list, char* text, char* year, char* folder);

// "Jan" to "Dec" into "01" to "12" in out (3 bytes or more); other texts leave out unchanged.
VOFC_API void GetUnixMonthConvert(char* month, char* out);
