// Code-page conversions: Shift-JIS (the thread's ANSI code page) to and from UTF-8 on the
// way to SQLite and FTP, UTF-16 for the readers that need it, and URL-encoded UTF-8 names.
// Every conversion sizes its result first; the forms with an output size never write past
// it and cut a longer result at a character boundary, and the string forms are never cut.
#pragma once
#include "base/VoCompat.h"
#include <string>

// UTF-8 to Shift-JIS. The two-argument form trusts the caller's buffer to hold the whole
// result; a null text writes nothing.
VOFC_API void ConvUTFtoSJIS(char* utf8, char* out);
VOFC_API void ConvUTFtoSJIS(char* utf8, char* out, int outSize);

// Shift-JIS to UTF-8; as ConvUTFtoSJIS.
VOFC_API void ConvSJIStoUTF(char* sjis, char* out);
VOFC_API void ConvSJIStoUTF(char* sjis, char* out, int outSize);

// Shift-JIS to UTF-8 and back into a string sized to the text: nothing is cut however long
// the text is. A null text, or one the code page cannot convert, gives "".
VOFC_API std::string VoSjisToUtf8(const char* sjis);
VOFC_API std::string VoUtf8ToSjis(const char* utf8);

// A zero-ended UTF-16 text, passed as bytes, to Shift-JIS.
VOFC_API void ConvUTF16toSJIS(char* utf16, char* out);
VOFC_API void ConvUTF16toSJIS(char* utf16, char* out, int outSize);

// UTF-8 to UTF-16; the returned string's length counts the terminating zero as well.
VOFC_API std::wstring StringToTChar(const std::string& utf8);

// Percent-decodes text into bytes and reads them as UTF-8 into out (when not null); returns
// the UTF-16 characters of the result including the terminator. The result never has more
// characters than text, so an out of text's length plus one always suffices; a first call
// with a null out gives the size.
VOFC_API int UrlDecode(const wchar_t* text, wchar_t* out);
