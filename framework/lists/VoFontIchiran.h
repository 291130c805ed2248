// The installed font faces of the Shift-JIS character set, for the face choosers of the
// settings pages and the drawing tools.
#pragma once
#include "base/VoCompat.h"

class VoStringList;

// Appends a VoStringFontElement per face (its Fontable takes the reported LOGFONT); the
// vertical-writing faces (names with "@") are left out. Sets the C locale to the user's.
VOFC_API void GetFontIchiran(VoStringList* list);
