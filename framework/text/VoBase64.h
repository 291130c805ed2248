// Base64 of RFC 4648 (standard alphabet, '=' padding, no line breaks), used for the
// credentials of HTTP Basic authentication.
#pragma once
#include "base/VoCompat.h"
#include <string>

VOFC_API std::string Base64Encode(const std::string& bytes);
