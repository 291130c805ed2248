// The table sheet's exchange with the spreadsheet application: an import reads a rectangle of
// a worksheet (values, formats, merges, widths, heights and page setup) into the sheet's
// history as one step; an export writes the sheet as shown at its current step (cells, widths,
// heights, merges framed by their top-left cell's borders) into a new workbook. Progress shows
// in the application's status bar and its loading popup; the caller refreshes the sheet after
// an import (the state is read from the history then).
#pragma once
#include "base/VoCompat.h"
#include "app/FileOperater2.h"

class VoApliElement;
class VoExcel;

// Imports rows 1 to rows and columns 1 to columns of the worksheet named sheet of the workbook
// at path as one new step of document (application: status bar, popup; may be null). Nothing
// for an empty sheet name. Opens the step only once the workbook opened; all rows of the
// import or none, and a failed import leaves the history rows and the step numbers as they
// were (the redo tail included). Closes the workbook unsaved and quits the application. 1 when
// imported.
VOFC_API int VoSheetImportExcel(FileOperater2* document, VoApliElement* application, int rows, int columns,
                                const char* path, const char* sheet);

// The export into a new workbook of a new spreadsheet application, left open and visible for
// the user. 1 when written.
VOFC_API int VoSheetExportExcel(FileOperater2* document, VoApliElement* application);

// The export's writing, into the worksheet excel has selected: the state at the document's
// current step. 1 when every record was written.
VOFC_API int VoSheetWriteExcel(FileOperater2* document, VoExcel* excel);
