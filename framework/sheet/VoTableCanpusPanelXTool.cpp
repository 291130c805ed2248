// The sheet's services to its tool bar: the bar builds its steps from the sheet's row builders
// and records them through the sheet's own step frame, so a step that cannot be written whole
// leaves nothing behind.
#include "base/VoCompat.h"
#include "sheet/VoTableCanpusPanelX.h"

#include "app/VoSheetDocument.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelGazouElements.h"
#include "canvas/VoTableCPXArea.h"

// RecordStep runs fn as one history step under the label `what`. When it reports failure,
// RefleshdUpdCnt runs before false is returned. PlacePicture and ApplyBorder read that result to
// skip their follow-up work.
bool VoTableCanpusPanelX::RecordToolStep(const char* what, const std::function<bool()>& fn) {
  if (RecordStep(what, fn)) return true;
  RefleshdUpdCnt();
  return false;
}

// Passes the bar's statement and rows to WriteRows and returns its result unchanged, so a step
// closure can end with it.
bool VoTableCanpusPanelX::WriteToolRows(char* statement, SQLList* rows) { return WriteRows(statement, rows); }

// A cell missing either label leaves the document untouched and returns false. Otherwise the
// result is true only when VoSheetClearListBeyond returns SQLITE_OK for the cell's row and column
// at the current GetUpdCnt. ApplyColour passes kept = 0 after emptying a cell's runs.
bool VoTableCanpusPanelX::ClearToolRunsBeyond(VoPanelTableEditElement* cell, int kept) {
  if (!cell || !cell->GetRowLb() || !cell->GetColumnLb()) return false;
  return VoSheetClearListBeyond(GetMMSqlElm(), kSheetRuns, RowOf(cell->GetRowLb()), ColumnOf(cell->GetColumnLb()), kept,
                                GetUpdCnt()) == SQLITE_OK;
}

void VoTableCanpusPanelX::DiscardToolPicture(VoPanelGazouPngElement* picture) {
  if (picture) RemovePicture(picture);
}

// The result is one past the largest id in the history table and the live picture list. With
// history max 4 and live pictures 2 and 7, it returns 8. With no database, a failed query or no
// pictures at all, it returns 1.
int VoTableCanpusPanelX::NextToolPictureId() {
  int highest = 0;
  // Pictures removed in the history keep their numbers: an undo would bring them back.
  sqlite3* db = GetMMSqlElm() ? *GetMMSqlElm()->GetDb() : nullptr;
  sqlite3_stmt* st = nullptr;
  if (db &&
      sqlite3_prepare_v2(db, "SELECT max(gazouid) FROM history_tablegazoutable;", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    highest = sqlite3_column_int(st, 0);
  }
  sqlite3_finalize(st);
  // Only elements that cast to VoPanelGazouPngElement count; anything else in gazouList is
  // skipped.
  for (VoListXElement* e = gazouList->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelGazouPngElement* p = dynamic_cast<VoPanelGazouPngElement*>(static_cast<VoPanelControlElement*>(e));
    if (p && p->GetId() > highest) highest = p->GetId();
  }
  return highest + 1;
}

// Rebuilds the keisen block as the bounding rectangle of the selected cells, one wrap list per
// row.
bool VoTableCanpusPanelX::PrepareToolBlock() {
  VoPanelControlWrapListList* block = TableArea()->GetKeisenListList();
  block->Release();
  block->initialize();
  // Zero means unset, because a cell with row or column below 1 is skipped.
  int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
  VoForEachWrapped(area->GetSelectionTrueList(), [&](VoPanelControlElement* e) {
    VoPanelTableEditElement* cell = dynamic_cast<VoPanelTableEditElement*>(e);
    if (!cell || !cell->GetRowLb() || !cell->GetColumnLb()) return;
    int r = RowOf(cell->GetRowLb()), c = ColumnOf(cell->GetColumnLb());
    if (r < 1 || c < 1) return;
    if (r1 == 0 || r < r1) r1 = r;
    if (r > r2) r2 = r;
    if (c1 == 0 || c < c1) c1 = c;
    if (c > c2) c2 = c;
  });
  if (r1 == 0 || c1 == 0) return false;
  // With selected cells B2 and D3 the block spans rows 2..3 and columns 2..4. That gives two row
  // lists holding every visible cell in that range, selected or not.
  for (int r = r1; r <= r2; ++r) {
    VoPanelControlWrapList* row = block->CreateVoPanelControlWrapList();
    for (int c = c1; c <= c2; ++c) {
      // A position with no visible cell is left out, so a row list can be shorter than the column
      // span.
      VoPanelTableEditElement* cell = VisibleCellAt(r, c, nullptr);
      if (cell) row->AddVoPanelControlWrapElement(cell);
    }
  }
  return true;
}
