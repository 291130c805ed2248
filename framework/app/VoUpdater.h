// The hand-over to the maker's updater program at a program's end: its command line is the
// program's own name, the update-server account and the quoted paths of the out-of-date files
// the update check left in the application object. Each account field is one argument by the
// usual rules of Windows command lines, so a blank or a quote inside it never splits it.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"

#include <string>

// One argument quoted by the rules CommandLineToArgvW reads back: left as it is when it holds
// no blank, tab or double quote (and is not empty); otherwise enclosed in double quotes, with
// each double quote escaped by a backslash and the backslashes before a quote or the closing
// quote doubled.
VOFC_API std::string VoQuoteArgument(const std::string& argument);

// "<program> <user> <password> <host> <port> <out-of-date files>", each of the first five
// quoted by VoQuoteArgument; the file list is taken as the update check wrote it. Empty when the
// line would not fit the 4,096-byte command-line buffer: a cut line would name half a file.
VOFC_API std::string VoUpdaterParameters(const char* program, VoApliElement* application);

// Starts "VoUpdater" of the uploader folder elevated ("runas") with VoUpdaterParameters.
// 1 when the shell started it; its result is not waited for.
VOFC_API int VoStartUpdater(const char* program, VoApliElement* application);
