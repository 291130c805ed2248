// A table sheet without a window: the sheet's own document functions (open, record, save, the
// history) on its in-memory copy, for the tests and benchmarks that need no screen.
#pragma once
#include "base/VoCompat.h"
#include "base/VoTextArg.h"
#include "data/sql/VoSqlElement.h"
#include "sheet/VoTableCanpusPanelX.h"

#include <sqlite3.h>

class WindowlessSheet : public VoTableCanpusPanelX {
 public:
  explicit WindowlessSheet(VoApliElement* apli) : VoTableCanpusPanelX(VoTextArg(""), 0, 0, 0, 0, apli) {}
  // The in-memory copy's connection (null before it is opened).
  sqlite3* Memory() { return *GetMMSqlElm()->GetDb(); }
};
