// The lists the chart program reads at start after its databases and the data server: the
// analysis-graph definitions (the table merged with the downloaded defaults), the codes with
// user price files, the codes' splits, and the recent chart documents.
#pragma once
#include "base/VoCompat.h"

class ChartApliElement;

// The code list in use into the master list. A file that is missing or yields no code is not
// taken: the last list taken is read in its place (KeepTakenCodeList) when there is one, the
// log says why and which list is in use, and 0 with the same words in notice (at most size
// bytes) tells the caller to say them where the person looks. 1 otherwise.
int ReadCodeListStart(ChartApliElement* apli, char* notice, int size);
// Keeps the master list just taken beside the settings, for a start whose list yields no code.
void KeepTakenCodeList(ChartApliElement* apli);

// "bunseki.csv" (UTF-8, TAB; graphmei, hyouji_bl, cr, width, sensyu, siki, sonota1..3) into
// "bunseki.db": a graph only in the file is added; a graph in both keeps the user's name,
// colour, width, style and formula and takes the file's last three columns. Then the table
// into the application object's definitions. A line of the file with a field longer than the
// reader takes (255 bytes) is left out, with a log line naming it. 1 when the database opened.
int ReadBunsekiStart(ChartApliElement* apli);

// usercsvtb of "usergraph.db": each code of the working list named there gets the file's path
// and its user-file flag. Returns the number of codes marked, -1 when the database did not
// open.
int ReadUserCsvStart(ChartApliElement* apli);

// "bunkatsudata.csv" of the "others" folder into the split lists of the working list's codes,
// when the file is there. Only the working list carries splits (its copies are made without
// them), so this follows every time the working list is built anew; on a list that already
// holds the splits it would add each a second time.
void ReadBunkatsuStart(ChartApliElement* apli);

// The recent-document list from "fileopenhis.db" (at most five existing files, newest first).
// Returns the number listed, -1 when the database did not open.
int ReadRecentStart(ChartApliElement* apli);

// The files of a leftover folder that the data root lacks are copied into it (sub-folders
// too); a file the data root already has is never replaced, so a leftover cannot overwrite the
// user's price database. A copy that fails shows the destination path. 1 when every missing
// file was copied.
int CopyMissingFiles(const char* source, const char* target);
