// Copy, cut and paste of the cells of a table sheet through the Windows clipboard. A copy puts
// the selected cells on the clipboard as plain text (CF_TEXT: captions, TAB between the cells
// of a line, CR LF after each line) and in the library's format "CF_TABLE_EDIT" (the same
// layout with the cells' element ids), and keeps what the copied cells held then: their place,
// value, formats, coloured runs and formula references. A paste never changes a cell element:
// it records the pasted state as history rows of the step its caller opened, and the sheet
// refreshes from the history afterwards. A paste in the registered formats takes what was
// copied, even when the sheet scrolled since and the copied elements now show other cells; a
// cut empties the copied places (not the elements) within the paste's step.
#pragma once
#include "base/VoCompat.h"
#include "app/FileOperater2.h"

class VoTableCPXArea;
struct VoSheetExtents;

// What the clipboard operations work on: the sheet's parts, lent for the call.
struct VoSheetClipSheet {
  HWND window = nullptr;              // the sheet's window: the clipboard is opened with it
  VoTableCPXArea* area = nullptr;     // the selected cells (in selection order) and the cut flag
  FileOperater2* document = nullptr;  // the in-memory copy and its current step
  // Whole columns and rows chosen by their headers: a copied single cell is pasted into every
  // cell of them (rows 1 to 65,536 of a column, columns 1 to 702 of a row).
  const int* wholeColumns = nullptr;
  int wholeColumnCount = 0;
  const int* wholeRows = nullptr;
  int wholeRowCount = 0;
  // The sheet's count behind its scroll extents, when it has one: a paste hands it how far the
  // pasted cells reach instead of leaving their rows to be read again.
  VoSheetExtents* extents = nullptr;
};

// Copy (command 514): the selection in CF_TEXT (emptying the clipboard first), then in
// "CF_TABLE_EDIT". 1 when both were handed to the clipboard, else 0 (nothing is kept of a copy
// the clipboard did not take).
VOFC_API int VoSheetCopyClipboard(const VoSheetClipSheet& sheet);
// One format of the copy; empty non-zero empties the clipboard first. 0 when the clipboard
// could not be opened, the memory not allocated or SetClipboardData refused it (the memory is
// then freed), else 1.
VOFC_API int VoSheetCopyClipboardFormat(const VoSheetClipSheet& sheet, UINT format, int empty);
// Cut (command 515): the copy, then the area's cut flag; 1 when the copy was taken.
VOFC_API int VoSheetCutClipboard(const VoSheetClipSheet& sheet);
// Paste (command 516, after the caller opened the step): "CF_TABLE_EDIT" or
// "CF_TABLE_EDITCOL" when on the clipboard, else CF_TEXT. 1 when done or nothing to paste,
// -2 when the clipboard gave no data, 0 when the history write failed (nothing of it is kept).
VOFC_API int VoSheetPasteClipboard(const VoSheetClipSheet& sheet);
// The paste of one format: 1 when the format is not on the clipboard (nothing done) or after a
// paste, -2 without data, 0 on a failed write.
VOFC_API int VoSheetPasteClipboardFormat(const VoSheetClipSheet& sheet, UINT format);
// Where the cell element id stood when the library's last copy of this sheet's document took it
// (a pasted id names the element, which shows another cell once the sheet scrolled): 1 with its
// row and column, 0 when that copy holds no such cell.
VOFC_API int VoSheetCopiedPlace(const VoSheetClipSheet& sheet, int id, int* row, int* column);
