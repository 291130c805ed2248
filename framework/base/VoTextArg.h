// Many framework calls take char* for a text they only read (captions, names, SQL); a
// program's literal goes in through VoTextArg, the one cast for that meaning. Null becomes "".
#pragma once

inline char* VoTextArg(const char* text) { return const_cast<char*>(text != nullptr ? text : ""); }
