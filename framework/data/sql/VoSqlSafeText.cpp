// Result values as export texts.
#include "base/VoCompat.h"
#include "data/sql/VoSqlSafeText.h"

#include <cstdio>

#include "data/sql/SQLList.h"

std::string VoSafeRealText::operator()(SQLListElement* element) const {
  if (element == nullptr) return std::string();
  double value = element->GetDoubleValue();
  // "%f" of the largest doubles runs past 300 characters: the text is sized first.
  int n = snprintf(nullptr, 0, "%f", value);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  snprintf(&text[0], text.size(), "%f", value);
  text.resize(static_cast<size_t>(n));
  return text;
}

std::string VoSafeIntText::operator()(SQLListElement* element) const {
  if (element == nullptr) return std::string();
  char text[16];
  snprintf(text, sizeof(text), "%d", element->GetValue());
  return text;
}
