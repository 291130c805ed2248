// Snapshots are whole-database copies by SQLite's online backup. A restore opens the snapshot
// read-only and only when the file is there: opening a missing one would create an empty
// database and the backup would then wipe the live document.
#include "base/VoCompat.h"
#include "app/VoHistoryFile.h"
#include "app/FileOperater2.h"
#include "lists/VoFileListX.h"
#include "lists/VoFileListXElement.h"
#include "text/VoFolder.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlTables.h"
#include <stdio.h>
#include <string.h>

namespace {

// Builds "<folder>\<n>.hdb" into out, which must hold MAX_PATH bytes. Returns false when snprintf
// fails or the path would be cut: with n = 3, a 254-character folder gives 260 written characters
// and is rejected.
bool SnapshotPath(char* out, const char* folder, int n) {
  int written = snprintf(out, MAX_PATH, "%s\\%d.hdb", folder, n);
  return written > 0 && written < MAX_PATH;
}

// Only an existing regular file counts. A directory of that name, or a path that does not fit,
// counts as missing.
bool SnapshotExists(const char* folder, int n) {
  char path[MAX_PATH];
  if (!SnapshotPath(path, folder, n)) return false;
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Copies snapshot n over db; false, with db untouched, when the snapshot is missing or
// cannot be read.
bool RestoreSnapshot(const char* folder, int n, VoSqlElement* db) {
  if (!SnapshotExists(folder, n)) return false;
  char path[MAX_PATH];
  // This call cannot fail here, because SnapshotExists has already built the same path.
  SnapshotPath(path, folder, n);
  VoSqlElement snapshot;
  // A read-only open never creates a file, and the snapshot is the backup's source.
  if (SQL_Open(path, snapshot.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK) {
    // If the failed open still left a handle, it is closed before returning.
    if (*snapshot.GetDb() != nullptr) SQL_Close(&snapshot);
    return false;
  }
  int ok = BackupDb(db, &snapshot);
  SQL_Close(&snapshot);
  // Only a BackupDb result of 1 counts as restored.
  return ok == 1;
}

}  // namespace

void BuckupHistoryFile(int* step, char* folder, VoSqlElement* db) {
  // Null arguments do nothing, and a path too long to build writes no snapshot.
  if (step == nullptr || folder == nullptr || db == nullptr) return;
  char path[MAX_PATH];
  if (!SnapshotPath(path, folder, *step)) return;
  VoSqlElement snapshot;
  // Opening with create makes the step's file when it is new. An existing file of the same step is
  // the backup's destination and is written over.
  if (SQL_Open(path, snapshot.GetDb(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK) {
    // BackupDb stores the result as the source's: db's last result, as callers read it.
    BackupDb(&snapshot, db);
  }
  // The handle is closed even when the open failed but left one.
  if (*snapshot.GetDb() != nullptr) SQL_Close(&snapshot);
}

VoHistoryButtons VoHistoryNewStep(int* step, char* folder, VoStringListX* labels) {
  // A new step always enables undo and disables redo, even when step is null.
  VoHistoryButtons states = {1, 0};
  if (step == nullptr) return states;
  // The step advances before the folder check, so a null folder still moves the counter but
  // deletes nothing.
  ++*step;
  if (folder == nullptr) return states;
  // Deletes from the new step upward and stops at the first missing number. For example, a step
  // going 2 → 3 with 3.hdb and 4.hdb present removes both and stops at 5. A gap ends the sweep
  // early.
  for (int i = *step; SnapshotExists(folder, i); ++i) {
    char path[MAX_PATH];
    SnapshotPath(path, folder, i);
    DeleteFileA(path);
    if (labels == nullptr) continue;
    VoStringXElement* dummy = labels->GetDummyElement();
    // Walks the labels from the last one back to the list's dummy element. It stops at the first
    // id below i, and the first id equal to i is removed.
    for (VoListXElement* e = labels->GetLastElement(); e != nullptr && e != dummy; e = e->GetPrevElement()) {
      VoStringXElement* label = static_cast<VoStringXElement*>(e);
      if ((int)label->GetId() < i) break;
      if ((int)label->GetId() == i) {
        labels->DeleteElm(label);
        break;
      }
    }
  }
  return states;
}

VoHistoryButtons VoHistoryUndo(int* step, char* folder, VoSqlElement* db, int* ok) {
  // -1 leaves both buttons as they are unless the undo succeeds or there is nothing to undo.
  VoHistoryButtons states = {-1, -1};
  if (ok) *ok = 0;
  if (step == nullptr) return states;
  // At step 0 or below there is nothing to restore, so undo is disabled, redo is left alone and
  // *ok stays 0.
  if (*step <= 0) {
    states.undo = 0;
    return states;
  }
  // A failed restore leaves the step, db and both buttons unchanged.
  if (folder == nullptr || db == nullptr || !RestoreSnapshot(folder, *step - 1, db)) return states;
  --*step;
  states.redo = 1;
  // For example, undo from step 1 restores 0.hdb, reaches step 0 and disables undo.
  if (*step == 0) states.undo = 0;
  if (ok) *ok = 1;
  return states;
}

VoHistoryButtons VoHistoryRedo(int* step, char* folder, VoSqlElement* db, int* ok) {
  VoHistoryButtons states = {-1, -1};
  if (ok) *ok = 0;
  if (step == nullptr || folder == nullptr || db == nullptr) return states;
  // Redo needs snapshot *step + 1; without it nothing changes.
  if (!RestoreSnapshot(folder, *step + 1, db)) return states;
  ++*step;
  states.undo = 1;
  // Redo stays enabled only while a further snapshot exists. For example, after a redo to step 2,
  // the presence of 3.hdb keeps it on.
  if (!SnapshotExists(folder, *step + 1)) states.redo = 0;
  if (ok) *ok = 1;
  return states;
}

void VoHistoryRedraw(VoBitMapControl* view) {
  if (view == nullptr) return;
  view->Draw();
  // FALSE skips the background erase. A view without a window is only drawn, not invalidated.
  if (view->GetHWND() != nullptr) InvalidateRect(view->GetHWND(), nullptr, FALSE);
}

void CleanMyCreateTmpFile(VoApliElement* application) {
  if (application == nullptr || application->GetMyCreateTmpFileList() == nullptr) return;
  VoFileListX* list = application->GetMyCreateTmpFileList();
  VoSqlElement db;
  // Entries are marked in this pass and deleted in the second, so no file is deleted while the
  // loop holds it open.
  for (VoListXElement* e = list->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoTmpFileListXElement* entry = dynamic_cast<VoTmpFileListXElement*>(e);
    // Skips entries of other types and files that are no longer there.
    if (entry == nullptr || !isliveFile(entry->GetFilePath())) continue;
    if (SQL_Open(entry->GetFilePath(), db.GetDb(), SQLITE_OPEN_READONLY) == SQLITE_OK) {
      char owner[MAX_PATH];
      char date[MAX_PATH];
      // An entry is marked only when its edit lock can be read and the lock's owner equals the
      // application's user name exactly.
      if (VoReadEditLock(&db, owner, date) && strcmp(owner, application->GetCpUserName()) == 0) entry->isDel(1);
    }
    // The single handle is closed on every round, including after a failed open, so each entry
    // opens on a fresh one.
    if (*db.GetDb() != nullptr) SQL_Close(&db);
  }
  for (VoListXElement* e = list->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoTmpFileListXElement* entry = dynamic_cast<VoTmpFileListXElement*>(e);
    // Only entries marked in the first pass are deleted.
    if (entry != nullptr && entry->isDel()) DeleteFileA(entry->GetFilePath());
  }
}
