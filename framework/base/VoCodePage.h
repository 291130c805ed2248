// Code-page conversions: Shift-JIS (the thread's ANSI code page) to and from UTF-8 on the
// way to SQLite and FTP, UTF-16 for the readers that need it, and URL-encoded UTF-8 names.
// Every conversion sizes its result first; the forms with an output size never write past
// it and cut a longer result at a character boundary, and the string forms are never cut.
#pragma once
#include "base/VoCompat.h"
#include <string>

// Why a strict VoDecodeText refused a text, and where.
struct VoDecodeFault {
  enum Kind {
    kNone,
    kUnknownCode,  // the character code's name is none of the three
    kOddUtf16,     // UTF-16 bytes of an odd count
    kBadUtf8,      // a byte that starts no well-formed UTF-8 sequence
    kBadSjis,      // a byte Shift-JIS cannot read
  };
  Kind kind;
  int line;  // the line (from 1) holding the fault; 0 when no line is to blame
  // Not a refusal: the first line (from 1) of a text that was read where a character Shift-JIS
  // lacks became its nearest Shift-JIS form or the substitute; 0 when none did.
  int replacedLine;
};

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

// A file's bytes in the named character code as Shift-JIS text: "UTF-16" (with either
// byte-order mark, little-endian without one), "UTF-8" (with or without its mark) or
// "Shift-JIS" (taken as it is). A character Shift-JIS lacks (the wave dash and the minus as
// converters outside Windows write them, a character outside the BMP) becomes its nearest
// Shift-JIS form where Windows has one (〜 as ～, − as －), else the code page's substitute;
// with a fault, replacedLine names the first line where that happened. Without a fault the
// decode is lenient: an odd last UTF-16 byte is dropped, a byte the code cannot read becomes
// the substitute, an unknown name gives an empty text, and false means only that a conversion
// failed. With a fault each of those refuses the text: false with the fault's kind and line.
VOFC_API bool VoDecodeText(const std::string& bytes, const char* encoding, std::string* text, VoDecodeFault* fault);

// The same, strict, for a file that names no character code (a list saved by a spreadsheet or
// written by hand): UTF-16 by its byte-order mark, else UTF-8 when every byte reads as UTF-8
// (or it carries the UTF-8 mark), else Shift-JIS. When it reads as neither, false with the
// fault of the code that read further into the file.
VOFC_API bool VoDecodeUnnamedText(const std::string& bytes, std::string* text, VoDecodeFault* fault);

// Why a strict decode refused a text, in the words the person reads ("UTF-8として読めない文字が
// あります"); "" for kNone, and for kUnknownCode, whose words need the code's name.
VOFC_API const char* VoDecodeFaultReason(VoDecodeFault::Kind kind);
// The fault for a message after what was refused: "（3行目: UTF-8として読めない文字があります）",
// or "" when no line is to blame. out gets at most size bytes.
VOFC_API void VoDecodeFaultNote(const VoDecodeFault& fault, char* out, int size);
// The log line for a file that was read with characters Shift-JIS lacks replaced, naming the
// file and the first such line (VoDecodeFault::replacedLine); "" for line 0. out gets at most
// size bytes.
VOFC_API void VoDecodeReplacedNote(const char* path, int replacedLine, char* out, int size);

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
