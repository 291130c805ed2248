// File-based undo history and the clean-up of working copies at exit. Snapshot n of a live
// database is the file "%d.hdb" with n in a history folder, written and restored with SQLite's
// online backup. Undo and redo restore a snapshot only when it exists, opened read-only: a
// missing snapshot leaves the live database and the step as they were, and the move reports 0.
// The undo and redo buttons are any element type with isEnable(int) (the canvas's icon button
// elements), so the button-driving functions are templates over that type.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "data/sql/VoSqlElement.h"
#include "lists/VoStringListX.h"
#include "window/VoBitMapControl.h"

// Button states after a history move: 1 enable, 0 disable, -1 leave as it is.
struct VoHistoryButtons {
  int undo;
  int redo;
};

// Writes the live database db as snapshot *step in folder (the step is not changed).
VOFC_API void BuckupHistoryFile(int* step, char* folder, VoSqlElement* db);
// A new step: *step + 1, and every snapshot from the new step on (the redo side) deleted with
// its label (labels may be null).
VOFC_API VoHistoryButtons VoHistoryNewStep(int* step, char* folder, VoStringListX* labels);
// Undo: restores snapshot *step - 1 over db; *ok is 1 when it was restored.
VOFC_API VoHistoryButtons VoHistoryUndo(int* step, char* folder, VoSqlElement* db, int* ok);
// Redo: restores snapshot *step + 1 over db; *ok is 1 when it was restored.
VOFC_API VoHistoryButtons VoHistoryRedo(int* step, char* folder, VoSqlElement* db, int* ok);
// Redraws the view's bitmap and invalidates its window without erasing; null is ignored.
VOFC_API void VoHistoryRedraw(VoBitMapControl* view);
// Deletes every listed working copy whose edit lock still names this user.
VOFC_API void CleanMyCreateTmpFile(VoApliElement* application);

template <class Button>
void VoHistoryApply(const VoHistoryButtons& states, Button* undo, Button* redo) {
  if (undo != nullptr && states.undo >= 0) undo->isEnable(states.undo);
  if (redo != nullptr && states.redo >= 0) redo->isEnable(states.redo);
}

// Starts a new step: advances *step, enables undo, disables redo, deletes the redo snapshots.
template <class Button>
void IncrementHistoryFile(int* step, char* folder, Button* undo, Button* redo, VoSqlElement* db, VoBitMapControl* view,
                          VoStringListX* labels) {
  (void)db;
  VoHistoryApply(VoHistoryNewStep(step, folder, labels), undo, redo);
  VoHistoryRedraw(view);
}

// Undo; 1 when a snapshot was restored.
template <class Button>
int DecrementHistoryFile(int* step, char* folder, Button* undo, Button* redo, VoSqlElement* db, VoBitMapControl* view) {
  int ok = 0;
  VoHistoryApply(VoHistoryUndo(step, folder, db, &ok), undo, redo);
  VoHistoryRedraw(view);
  return ok;
}

// Redo; 1 when a snapshot was restored.
template <class Button>
int ReIncrementHistoryFile(int* step, char* folder, Button* undo, Button* redo, VoSqlElement* db,
                           VoBitMapControl* view) {
  int ok = 0;
  VoHistoryApply(VoHistoryRedo(step, folder, db, &ok), undo, redo);
  VoHistoryRedraw(view);
  return ok;
}
