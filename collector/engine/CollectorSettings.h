// The collector's settings database "settei.db": the saved main-window rectangle and the keys
// of koumokutb that the code-list page and the timer page write.
#pragma once
#include "base/VoCompat.h"

#include <string>

class CollectorApliElement;

// The scheduler's keys, in the order the timer page writes them.
const int kSchedulerKeyCount = 12;
extern const char* const kSchedulerKeys[kSchedulerKeyCount];
// The application object's text (260 bytes) of the scheduler key at the index.
char* SchedulerText(CollectorApliElement* app, int index);

// Opens (or creates) the settings database, reads the window rectangle into the application
// object and copies every stored key over its default; a missing koumokutb is created and the
// defaults stay. With the code-list auto flag on, the code list is the symbol table whatever
// path was stored. 1 when the database opened.
int ReadCollectorSettings(CollectorApliElement* app);

// Saves the main-window rectangle into the settings database; 1 when it opened.
int SaveCollectorWindowRect(CollectorApliElement* app);

// The timer page's save: opens the existing settings database and REPLACEs the twelve scheduler
// keys into koumokutb as one batch; when every row was written the values (Shift-JIS, in the
// order of kSchedulerKeys) become the application object's. False, the object unchanged, when
// the database does not open or a row was not written.
bool SaveSchedulerSettings(CollectorApliElement* app, const std::string (&values)[kSchedulerKeyCount]);

// Stores the day of the scheduler's run ("lastrun_date" of koumokutb, read back by
// ReadCollectorSettings), once that run has ended whole, and makes it the application object's. False when the settings
// database does not open or the row is not written.
bool SaveLastAutoRunDate(CollectorApliElement* app, const char* date);

// The server accounts from "dunmorrow.cfg" in the folder (see VoReadServerConfig): the data
// server's host, port, user, password and certificate name, the update server's account and
// the trusted authorities' file. Keys the file does not hold keep the built-in hosts and ports and an
// empty account, with which no login is tried. 1 when the file was read.
int ReadCollectorServerConfig(CollectorApliElement* app, const char* folder);
