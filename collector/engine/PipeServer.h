// The collector's named-pipe server. The chart program sends "TODAY " and codes to get today's
// price through the first quote program, or one SELECT over the price database; every reply
// is a 4-byte little-endian length and that many bytes. One today's-price request is current
// at a time: a newer one cancels it and its client gets no reply; SQL requests are answered
// on their own. Accepting threads wait on the stop event and their connect event together,
// and the stop joins every thread (bounded) before the application object may go.
#pragma once
#include "base/VoCompat.h"
#include <sqlite3.h>

#include <string>

class CollectorApliElement;

// Removes leading and trailing blanks and tabs in place.
void TrimSpaceTab(char* text);

// True when the codes hold only letters, digits and the signs of quote symbols and code lists
// (". , ^ - _ ="); an empty text is valid (the program then gets no code).
bool IsValidQuoteCodes(const char* codes);

// The quote program's output for "codes today", or an "ERROR: " text. The process information
// is filled as soon as the program runs; the caller owns its handles. The run ends when the
// cancel event is set (checked at least every 100 ms), after a time-out, or when the output
// passes its bound ("ERROR: Reply too large.").
std::string RunTodayQuotes(const char* codes, HANDLE cancelEvent, PROCESS_INFORMATION* process);

// The reply to an SQL request, run on a read-only connection: only one SELECT is accepted.
// Rows come back as "code,date,open,high,low,close,volume" lines ended by CR LF, prices with
// six decimals, NULL as an empty field. A reply past its bound is refused with "ERROR: Reply
// too large."; the cancel event (may be null) stops the request as it steps, with "ERROR: SQL
// execution failed.". Either way the statement and its read lock end before this returns.
std::string RunPipeSql(sqlite3* readOnlyDb, const char* request, HANDLE cancelEvent = nullptr);

DWORD WINAPI PipeServerThreadProc(LPVOID application);
DWORD WINAPI PipeClientThreadProc(LPVOID record);

// Opens the pipe's read-only connection to "kabuka.db", creates the stop event and the pipe
// lock and starts the server thread on the application object's pipe name. false when the
// thread cannot start.
bool StartPipeServer(CollectorApliElement* app);
// Sets the stop event, cancels the current request, waits at most 3000 ms for the server and
// its client threads, then closes the event, the lock and the connection. true when every
// thread ended within the bound.
bool StopPipeServer(CollectorApliElement* app);
