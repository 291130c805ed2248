// Start and end of the collector's engine, as the main window's creation and destruction run
// them: folders, the price database with its tables, the log, the reference imports and the
// pipe server.
#pragma once
#include "base/VoCompat.h"

#include <string>

class CollectorApliElement;

// Builds the folders under appFolder, opens the price database and the log, starts Winsock and
// the TLS context, mirrors the reference files of the data server, imports the market days and
// splits whose files exist, fills the day list, reads the code list into the symbol table, and
// starts the pipe server. The busy marker
// "updating.txt" exists while this runs. A price database that does not open, a TLS context
// that cannot be made and a data server that cannot be reached are written to the log, and
// the start goes on without them. false when the pipe server could not start.
// seedFolder (may be null): the program's own folder, whose "tmp" seed folder is consumed
// before the price database opens (SeedFromFolder). The temporary folder starts empty.
// A code list that is missing or yields no code is not taken: the symbol table keeps the list
// last taken, which becomes the code list, and codeListNotice (when not null) gets the log's
// words for the caller to show, which say so, or that there is no list when the table is empty.
bool StartCollectorEngine(CollectorApliElement* app, const char* appFolder, const char* seedFolder = nullptr,
                          std::string* codeListNotice = nullptr);

// When seedFolder holds a folder "tmp": its "kabukadb" is copied into the data folder and its
// "marketday" into the application folder (each only when present), and "tmp" is deleted, so
// a seed delivered with the program is taken once. True when a seed was consumed.
bool SeedFromFolder(CollectorApliElement* app, const char* seedFolder);

// Imports the market-day calendars of the marketday folder and the split file of the others
// folder into the price database, each only when its file exists.
void ImportReferenceFiles(CollectorApliElement* app);

struct ReferenceRenewal {
  // A data server is configured but could not be reached: the copies at hand were imported.
  bool serverMissed = false;
  // One text for the calendars that end before today, or empty.
  std::string calendarEnd;
};
// Run at the start of every update, on its thread: the reference files are mirrored again over
// the data-server connection (made again when the server dropped it) and imported, so that a
// run works with the market days and splits the server has now, not those of the program's
// start. today is "%Y-%m-%d". The update's stop (the cancel flag) ends the renewal's waits on
// the server within kVoStopGraceMs, and its wait while the code-list page's fetch talks on the
// connection, and skips the import.
ReferenceRenewal RenewReferenceFiles(CollectorApliElement* app, const std::string& today);

// The temporary folder deleted with what it holds and created again empty (start), or only
// deleted (exit).
void RenewTempFolder(CollectorApliElement* app);
void DeleteTempFolder(CollectorApliElement* app);

// Writes the end line, deletes the busy marker, stops the pipe server, ends the data-server
// connection, frees the TLS context and ends Winsock. false when a pipe
// thread outlived the bound: the caller must then keep the application object alive.
bool StopCollectorEngine(CollectorApliElement* app);
