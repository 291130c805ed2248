// Passwords kept in the settings database: sealed with the user's data-protection key
// (CryptProtectData), so that the file alone does not give them away, and written as text:
// "dpapi:" followed by the sealed bytes in hexadecimal. A value without the prefix was stored
// as typed by an earlier version and is read as it stands.
#pragma once
#include "base/VoCompat.h"

#include <cstddef>

// Seals plain into out (cap bytes). 1 when sealed and it fitted; 0 leaves out empty.
int ProtectSecretText(const char* plain, char* out, size_t cap);
// Opens a stored value into out (cap bytes): a sealed one is unsealed, any other is copied.
// 1 on success; 0 when a sealed value cannot be opened (another user's, damaged) or the text
// does not fit, and out is left empty.
int UnprotectSecretText(const char* stored, char* out, size_t cap);
