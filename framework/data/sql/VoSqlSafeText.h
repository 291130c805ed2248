// Texts of result values for export lines: a real with "%f" (six decimals), an integer as a
// decimal with a leading "-" for negatives, and nothing at all for a value the row does not
// hold (a NULL column leaves no element). Used as constant function objects, safeReal(e).
#pragma once
#include "base/VoCompat.h"
#include <string>

class SQLListElement;

struct VOFC_API VoSafeRealText {
  // "" for null; any finite or infinite double fits, so the text is never cut.
  std::string operator()(SQLListElement* element) const;
};

struct VOFC_API VoSafeIntText {
  std::string operator()(SQLListElement* element) const;
};

const VoSafeRealText safeReal = VoSafeRealText();
const VoSafeIntText safeInt = VoSafeIntText();
