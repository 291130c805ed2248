/*
 * Keeps one process-wide theme table: setting it returns the table it replaced, and a null
 * application object gets no table.
 */
#include "base/VoCompat.h"
#include "canvas/VoElementTheme.h"

namespace {
const VoElementTheme* gTheme = nullptr;
}

const VoElementTheme* VoSetElementTheme(const VoElementTheme* theme) {
  const VoElementTheme* old = gTheme;
  gTheme = theme;
  return old;
}

const VoElementTheme* VoThemeOf(VoApliElement* apli) { return apli ? gTheme : nullptr; }
