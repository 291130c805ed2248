// Texts of Winsock error codes: the symbolic name, the code in parentheses (not for the six
// overlapped-I/O codes), a colon and the Japanese description of the published Winsock list.
// The socket layer reports its failures through them.
#pragma once
#include "base/VoCompat.h"

// Selects the text of a Winsock error and hands it to the debugger output, where the socket
// layer's failures can be read; codes outside the table give nothing.
VOFC_API void VoWSAGetLastError(int code);

// Copies the text of a Winsock error into text (256 bytes); an empty text for a code outside
// the table. Returns 1 when the code has a text.
VOFC_API int VoWSAGetLastError(int code, char* text);
