// Checks, reads and clears arrays of edit controls, as forms with several required fields do.
// Texts are read with WM_GETTEXT into 256-byte rows (at most 255 bytes each).
#pragma once
#include "base/VoCompat.h"
#include "input/VoEdit.h"

class VOFC_API EditChecker {
 public:
  EditChecker() {}
  virtual ~EditChecker();

  // The index (from 0) of the first edit whose text is empty, or -1 when none is (or count
  // is 0). An edit without a window counts as empty.
  int CheckEditNull(VoEdit* const* edits, int count);
  // Copies the text of edit i into row i of texts; a row of an edit without a window is empty.
  void SetEditStr(VoEdit* const* edits, char (*texts)[256], int count);
  // Empties every edit.
  void InitEditStr(VoEdit* const* edits, int count);
};
