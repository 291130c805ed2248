// The password of the outside price-CSV service as the settings database keeps it: protected
// with the user's own data-protection key (CryptProtectData), so the settings file alone does
// not give it away, and written as text ("dpapi:" and the protected bytes in hex).
#pragma once
#include "base/VoCompat.h"

#include <string>

// The stored text of a typed password; empty for an empty password or when the system
// refuses to protect it (nothing is then stored rather than the password as typed).
std::string ProtectServicePassword(const char* password);

// The typed password back from its stored text into out (outSize bytes). A text without the
// "dpapi:" mark (written before the password was protected) is taken as it stands. 0, with out
// empty, when the stored bytes do not decrypt for this user or do not fit.
int UnprotectServicePassword(const char* stored, char* out, size_t outSize);
