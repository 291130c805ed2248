// The table sheet's document without its window: the eight tables of a sheet file, the
// history kept in the "history_" twins of the in-memory copy (every edit adds rows stamped
// with its step; the state at step N is, per key, the row of the greatest step not above N,
// and a row whose value column is NULL clears the key), the write-back of that state into the
// working copy, and the rewrites that move every kind of content when columns or rows are
// inserted or deleted. The sheet panel calls these from its document-store slots; each works
// on a connection the caller has open and returns an SQLite result code (also kept as the
// element's last result).
#pragma once
#include "base/VoCompat.h"
#include "data/sql/VoSqlElement.h"

// Which lines an insertion or deletion moves.
enum VoSheetAxis {
  kSheetColumns = 0,
  kSheetRows = 1,
};

// The sheet's limits: columns "A" to "ZZ" and rows 1 to 65,536.
const int kSheetMaxColumn = 702;
const int kSheetMaxRow = 65536;

// Creates the eight document tables when missing, in their fixed order; with drop non-zero
// each is dropped first, right before its own create.
VOFC_API int VoSheetCreateTables(VoSqlElement* db, int drop);

// Drops the history rows of steps n and later from the eight twins (the redo tail), in one
// transaction.
VOFC_API int VoSheetDeleteFromStep(VoSqlElement* memory, int n);

// Writes the state at step into the database open on file: for every key changed since loading
// (a row of any step from 1 on, also of steps above step), a key cleared or absent at step is
// deleted and a set one inserted or updated (what an earlier write-back of a later step left in
// the file goes); then "updcnt" = step and "max_updcnt" = highest go into koumokutable. Runs
// inside the caller's transaction when file has one open, else in its own; on failure the
// file's result code is not SQLITE_OK and nothing of this call is kept.
VOFC_API int VoSheetWriteBack(VoSqlElement* memory, VoSqlElement* file, int step, int highest);

// Records, as part of step, the insertion of count empty columns (or rows) before line at:
// cells, runs, merges, formula references, pictures and the axis' sizes move, merges spanning
// the point widen, references keep pointing at the same cells (the formula texts are rewritten to
// name them, "$" parts kept), and clearing rows empty what was vacated. All of it or nothing: on
// a failure the step holds no row of this call.
VOFC_API int VoSheetInsertLines(VoSqlElement* memory, VoSheetAxis axis, int at, int count, int step);

// Records, as part of step, the deletion of the count lines from at on: their content is
// cleared, what follows moves back, merges lose the deleted part, references keep their cells
// (a reference into the deleted lines ends count lines further back; in the formula text it
// reads "colmunerror" or "rowerror", and a range loses only its deleted part), and a picture of a
// deleted line moves with the rest but never before line 1. All of it or nothing.
VOFC_API int VoSheetDeleteLines(VoSqlElement* memory, VoSheetAxis axis, int at, int count, int step);

// Which per-cell list a clearing concerns.
enum VoSheetCellList {
  kSheetRuns = 0,        // tablefontcolortable, numbered by f_ind
  kSheetReferences = 1,  // tablesuusikirowcoltable, numbered by s_ind
};

// Records, as part of step, clearing rows for every entry of the cell's list numbered above
// kept that is set in the state: a cell re-recorded with fewer runs or references (or cleared,
// kept 0) shows none of the old ones again.
VOFC_API int VoSheetClearListBeyond(VoSqlElement* memory, VoSheetCellList list, int row, int column, int kept,
                                    int step);

struct VoSheetExtents;

// Records, as part of step, one copied cell pasted onto whole lines: every cell of the given
// columns (rows 1 to 65,536) or rows (columns 1 to 702) takes the source cell's value, formats,
// runs and references as they were at sourceStep, with the source's place as copy source; runs
// and references the targets had beyond the source's count are cleared. An empty source empties
// the targets. All of it or nothing. With extents, a count that was up to date before the paste
// takes the pasted lines' reach from it and is up to date after it, without reading its rows.
VOFC_API int VoSheetPasteCellOnLines(VoSqlElement* memory, int sourceRow, int sourceColumn, int sourceStep,
                                     VoSheetAxis axis, const int* lines, int nLines, int step,
                                     VoSheetExtents* extents = nullptr);

// Records, as one part of step, the paste of copied columns (or rows): count empty lines are
// inserted before line at (as VoSheetInsertLines), and the cells, runs and references of the
// copied lines (numbered as when copied) are copied into the new lines in order, as they were
// before this step, the references with their source line as copy source. The copies are
// history rows, so the sheet shows and saves them and an undo takes them back. All or nothing.
VOFC_API int VoSheetCopyPasteLines(VoSqlElement* memory, VoSheetAxis axis, const int* sources, int count, int at,
                                   int step);

// The rows and columns a sheet's cells ever reached while it is open, counted without reading
// the whole history again: the first count (and one after Forget, on another connection, or
// when the history lost rows) reads the document table and every history row, a later one only
// the history rows added since (by rowid, which grows with every insert). An owner that drops
// history rows trims the count (the redo tail) or forgets it (a rolled-back step); a writer that
// knows how far its rows reach hands that over instead of leaving them to the next count.
struct VoSheetExtents {
  sqlite3* db = nullptr;   // the in-memory copy counted; not owned
  sqlite3_int64 mark = 0;  // rowid of the last history row counted
  int row = 0;             // the greatest row counted
  int column = 0;          // the greatest column counted
};

// Brings extents up to date with the cells of memory's document and history; an SQLite result.
VOFC_API int VoSheetCountExtents(VoSqlElement* memory, VoSheetExtents* extents);
inline void VoSheetForgetExtents(VoSheetExtents* extents) { *extents = VoSheetExtents(); }

// The rowid of the cells' last history row (0 when none): what a writer notes before and after
// it adds rows, to hand their reach to the count.
VOFC_API sqlite3_int64 VoSheetLastCellRowid(sqlite3* db);
// A writer added the cells' history rows after rowid before up to rowid after, reaching at most
// row and column (0 for rows that only restate cells the history held already). A count of db
// that stood at before takes the reach and stands at after; any other count is left to read
// those rows itself.
VOFC_API void VoSheetExtendExtents(VoSheetExtents* extents, sqlite3* db, sqlite3_int64 before, sqlite3_int64 after,
                                   int row, int column);
// The history of extents' connection lost its newest rows (the redo tail was dropped): the
// reach counted stays, as a sheet's extents never shrink while it is open, and the count goes
// back to the last row kept, so that rows taking the dropped rowids are counted.
VOFC_API void VoSheetTrimExtents(VoSheetExtents* extents);
