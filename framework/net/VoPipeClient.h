// Client half of the named-pipe link between the two programs: one request per connection, the
// raw command bytes out, a 4-byte little-endian length and that many bytes back.
#pragma once
#include "base/VoCompat.h"
#include <string>

// The reply text byte for byte, or a text beginning with "ERROR: " when the pipe cannot be
// opened, the request cannot be written or the reply cannot be read. Blocks until the whole
// reply has arrived, the server closes the pipe or 10 s pass without the server sending (or
// taking) a byte: call it from a worker thread.
VOFC_API std::string SendCommandToPipe(const std::string& pipeName, const std::string& command);
// The same exchange for a request the server may take long to answer: the reply's first bytes
// may take up to replyWaitMs (every other wait keeps the 10 s bound), and setting cancelEvent
// (may be null) ends the call at once with "ERROR: 要求を取り消しました".
VOFC_API std::string SendCommandToPipe(const std::string& pipeName, const std::string& command, DWORD replyWaitMs,
                                       HANDLE cancelEvent);
